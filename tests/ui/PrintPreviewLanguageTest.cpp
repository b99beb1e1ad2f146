// One language at a time in the print preview, opened as a user opens it:
// from each sample button the print dialog shows, in English and in
// Swedish, over a project with three heat-production units so that a kind
// of several pages shows every button. The preview's caption, its buttons
// and what it says on its first show must hold no word of the other
// language and no text number the language lacks.
#include "model/supply/Primarenergi.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/PrintPreviewWindow.h"
#include "ui/mainwindow/MainWindow.h"
#include "SupplyUnits.h"

#include <DesktopFixture.h>
#include <LanguageWords.h>
#include <PrintDialogDriver.h>
#include <WindowTexts.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kd7 {
namespace {

using test::ShownLanguage;
using test::ShownText;

struct Case {
    const char* file;
    ShownLanguage shown;
};

struct PrintPreviewLanguage : test::DwellingDesktop, ::testing::WithParamInterface<Case> {
    PrintPreviewLanguage() { languageFile = GetParam().file; }
    void SetUp() override {
        DwellingDesktop::SetUp();
        Primärenergi& set = session->project().supply.EnergySupply;
        ASSERT_GE(set.UnitNr, 1);
        test::FitUnitSlots(set, 3);
        *set.Unit(2) = *set.Unit(1);
        *set.Unit(3) = *set.Unit(1);
        set.UnitNr = set.NrOfUnits = 3;
    }
};

TEST_P(PrintPreviewLanguage, EverySampleShowsThePreviewInTheChosenLanguage) {
    QDialog* d = test::OpenPrintDialog(*window);
    ASSERT_NE(d, nullptr);
    std::vector<std::string> samples;
    for (const QAbstractButton* b : d->findChildren<QAbstractButton*>(QRegularExpression("^Look\\d+$")))
        if (!b->isHidden()) samples.push_back(b->objectName().toStdString());
    ASSERT_FALSE(samples.empty());
    const QRegularExpression placeholder("<\\d+>");
    std::vector<std::string> faults;
    bool allButtons = false;
    for (const std::string& name : samples) {
        d = test::OpenPrintDialog(*window);
        ASSERT_NE(d, nullptr) << name;
        const std::size_t said = ui.said().size();
        // Pressed with the mouse on its centre, its tab brought forward first, as a user does.
        ASSERT_TRUE(test::PressControl(d->findChild<QAbstractButton*>(QString::fromStdString(name)))) << name;
        QCoreApplication::processEvents();
        auto* f = qobject_cast<PrePrintForm*>(window->programWindow("PrePrintForm"));
        ASSERT_NE(f, nullptr) << name;
        std::vector<ShownText> texts = test::WindowTexts(*f, name + ">PrePrintForm");
        const std::vector<ShownText> spoken = test::SaidTexts(ui, said, name);
        texts.insert(texts.end(), spoken.begin(), spoken.end());
        for (std::string& line : test::ForeignTexts(texts, GetParam().shown)) faults.push_back(line);
        for (const ShownText& t : texts)
            if (QString::fromStdString(t.text).contains(placeholder)) faults.push_back(t.where + ": '" + t.text + "'");
        int buttons = 0;
        for (const char* b : {"PreviusPage", "NextPage", "ok0", "ok1", "Cancel"})
            buttons += test::ShownIn(f->findChild<QPushButton*>(b), f) ? 1 : 0;
        allButtons = allButtons || buttons == 5;
        f->reject();
        QCoreApplication::processEvents();
    }
    // The unit pages come several to the kind: all five buttons were read.
    EXPECT_TRUE(allButtons);
    std::string all;
    for (const std::string& l : faults) all += "\n  " + l;
    EXPECT_TRUE(faults.empty()) << GetParam().file << ":" << all;
    if (session->Changed()) ui.scriptAnswer(AnswerNo);
    window->close();
}

INSTANTIATE_TEST_SUITE_P(Languages, PrintPreviewLanguage,
                         ::testing::Values(Case{"english.cod", ShownLanguage::English},
                                           Case{"svenska.cod", ShownLanguage::Swedish}),
                         [](const auto& info) {
                             return std::string(info.param.shown == ShownLanguage::English ? "english" : "svenska");
                         });

}  // namespace
}  // namespace kd7
