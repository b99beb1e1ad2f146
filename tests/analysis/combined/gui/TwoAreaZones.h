#pragma once
// The combined run the window tests share: one time zone, two area zones of
// 60 % and 40 % of 1000 m², the pair buttons given `a` and `b`, then OK.
#include "analysis/combined/gui/BatchWindow.h"
#include "analysis/combined/gui/ResultCoOpWindow.h"
#include "platform/UserDialogs.h"
#include "ui/mainwindow/MainWindow.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <filesystem>

namespace kd7::test {

// The results window of the run, or null.
inline ResultCoOp* RunTwoAreaZones(Batch& w, ScriptedUserDialogs& ui, MainWindow& main,
                                   const std::filesystem::path& a, const std::filesystem::path& b) {
    w.timeZones()->setValue(1);
    w.areaZones()->setValue(2);
    w.areaKind(0)->click();
    w.areaValue(1)->setText("60");
    w.areaValue(2)->setText("40");
    w.totalArea()->setText("1000");
    // A pair button asks for its file.
    ui.scriptText(a.string());
    w.pairButton(0)->click();
    ui.scriptText(b.string());
    w.pairButton(1)->click();
    ui.clear();
    w.okButton()->click();
    for (int i = 0; i < 5 && !main.programWindow("ResultCoOp"); ++i) QCoreApplication::processEvents();
    return qobject_cast<ResultCoOp*>(main.programWindow("ResultCoOp"));
}

}  // namespace kd7::test
