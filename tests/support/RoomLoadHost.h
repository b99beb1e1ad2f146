#pragma once
// The internal-heat window over a room type's loads of its own, without a
// project or main window: what the load editor tests open, with the texts
// of a language file, the decimal comma, and the changes and recalculations
// it asks for counted.
#include "model/loads/gui/roomtype/RoomTypeLoadWindow.h"
#include "platform/UserDialogs.h"
#include "settings/language/LanguageTexts.h"

#include <CodTable.h>

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kd7::test {

template <typename T>
T* Find(QWidget& w, const QString& name) {
    T* c = w.findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

struct RoomLoadHost {
    RoomTypeLoadInput project;  // a new project
    ShemaGrupp schedules;
    ScriptedUserDialogs ui;
    NumericInputContext numbers{ui, {}, ",", " ", ",", " ", {}};
    MapTextTable texts;
    std::vector<std::string> changes;
    int runs = 0;
    // The window shown as soon as it is made (a derived host sets it).
    bool showOnOpen = false;
    RoomLoadHost() { LoadCod(texts, "svenska.cod"); }
    std::unique_ptr<RoomTypeLoadWindow> open() {
        RoomTypeLoadEditor::Services s{ui, [this](int n) { return texts.Strings(n); }, {}, {}};
        s.hooks.inputChanged = [this](const std::string& n) { changes.push_back(n); };
        s.hooks.recalculate = [this] { ++runs; };
        auto w = std::make_unique<RoomTypeLoadWindow>(project, schedules, 1000.0f, std::move(s), numbers, &texts);
        if (showOnOpen) w->show();
        return w;
    }
};

}  // namespace kd7::test
