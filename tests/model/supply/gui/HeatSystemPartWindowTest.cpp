// Heating-system parts through the desktop program offscreen: the main
// window's items insert a part into the project (marked changed,
// recalculated) and save one of its units; the heat-supply editor's own
// items work on its working set, which reaches the project on OK only.
// The hand check: a part of efficiency 0.5 put first takes all the heat and
// buys heat / (0.5 × kWh per unit); the unit after it gives nothing.
#include "model/supply/gui/EnergiTillforsel_2.h"
#include "model/supply/gui/HeatSystemPartForms.h"

#include "files/SystemFile.h"
#include "platform/AtomicFile.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "DesktopFixture.h"
#include "QuietSession.h"
#include "TempDir.h"

#include <WindowHands.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Child;
using test::Shot;

// Runs `open`, answers the modal dialog it shows with `answer`.
template <class W>
bool Answer(const std::function<void()>& open, std::function<void(W&)> answer) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!d) return;
        shown = true;
        answer(*d);
        if (d->isVisible()) d->reject();
    });
    open();
    QCoreApplication::processEvents();
    return shown;
}

QStringList Lines(QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
}

struct HeatPartWindow : test::DesktopOverSession {
    fs::path part;
    PrimärEnergiUnits boiler;

    HeatPartWindow() { languageFile = "svenska.cod"; }  // a derived fixture may choose another
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DesktopOverSession::SetUp());
        // The part: the project's own unit at half its efficiency.
        boiler = *set().Unit(1);
        boiler.Name = "Reservpanna";
        boiler.Efficiency = 0.5f;
        part = tmp.path() / "reserv.bhp";
        WriteFileAtomic(part, WriteHeatPartFile(boiler, ui));
    }
    const Primärenergi& set() const { return session->project().supply.EnergySupply; }
    const Primärenergi& run() const { return session->project().run.SupplyRun.EnergySupply; }
    QAction* item(const char* name) {
        const auto& missing = main->missingItems();
        EXPECT_EQ(std::find(missing.begin(), missing.end(), name), missing.end()) << name;
        QAction* a = main->item(name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // The hand check of the part put first.
    // `whole`: the unit is the part as filed (the editor's OK stores its
    // panel into the unit, which may tidy values the part did not use).
    void expectPartFirst(double delivered, bool whole) {
        ASSERT_EQ(set().UnitNr, 2);
        EXPECT_EQ(set().Unit(1)->Name, "Reservpanna");
        EXPECT_FLOAT_EQ(set().Unit(1)->Efficiency, 0.5f);
        if (whole) {
            EXPECT_EQ(WriteHeatPartFile(*set().Unit(1), ui), WriteHeatPartFile(boiler, ui));
        }
        EXPECT_TRUE(session->project().results.ResultsCurrent);
        EXPECT_NEAR(run().Energy(0, 0, 2, 1), delivered, 1e-4 * delivered);
        EXPECT_NEAR(run().Energy(0, 0, 3, 1), delivered / (0.5 * boiler.Energy), 1e-4 * delivered);
        EXPECT_NEAR(run().Energy(0, 0, 2, 2), 0.0, 1e-6 * delivered);
    }
};

TEST_F(HeatPartWindow, APartInsertedFromTheMainMenuComesFirstAndTheProjectRecalculates) {
    const double delivered = run().Energy(0, 0, 2, 1);
    ASSERT_GT(delivered, 1.0);
    ASSERT_FALSE(session->Changed());
    QAction* load = item("MNU_HeatSystem_LoadPart");
    ASSERT_NE(load, nullptr);

    // Cancel after choosing the file and moving the part changes nothing.
    EXPECT_TRUE(Answer<LoadHeatSystemParForm>([load] { load->trigger(); }, [&](LoadHeatSystemParForm& d) {
        QListWidget* list = Child<QListWidget>(d, "ListOfHeatSystem");
        EXPECT_EQ(Lines(list), (QStringList{"Enhet 1 Fjärrvärme", "Ny del som ska läggas till"}));
        EXPECT_EQ(list->currentRow(), 1);
        EXPECT_FALSE(Child<QPushButton>(d, "ImplementCommand")->isEnabled());
        ui.scriptText(part.string());
        Child<QPushButton>(d, "SelectFileCommand")->click();
        EXPECT_TRUE(Child<QPushButton>(d, "ImplementCommand")->isEnabled());
        EXPECT_EQ(Child<QLabel>(d, "FullFileName")->text().toStdString(), part.string());
        Child<QPushButton>(d, "upp")->click();
        Child<QPushButton>(d, "Cancel")->click();
    }));
    EXPECT_EQ(set().UnitNr, 1);
    EXPECT_FALSE(session->Changed());

    EXPECT_TRUE(Answer<LoadHeatSystemParForm>([load] { load->trigger(); }, [&](LoadHeatSystemParForm& d) {
        ui.scriptText(part.string());
        Child<QPushButton>(d, "SelectFileCommand")->click();
        Child<QPushButton>(d, "upp")->click();
        Child<QPushButton>(d, "upp")->click();  // stays at 1
        QListWidget* list = Child<QListWidget>(d, "ListOfHeatSystem");
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(list->item(1)->text().toStdString(), "Enhet 2 Fjärrvärme");
        Shot(d, "heat-system-part-insert.png");
        Child<QPushButton>(d, "ImplementCommand")->click();
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_TRUE(session->Changed());
    // The run after it was the heat supply's.
    EXPECT_EQ(session->options().Ps_ChangedInput, "EnergyProduce");
    expectPartFirst(delivered, true);
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(HeatPartWindow, APartSavedFromTheMainMenuReadsBackAsTheSameUnit) {
    QAction* save = item("MNU_HeatSystem_SavePart");
    ASSERT_NE(save, nullptr);
    const fs::path file = tmp.path() / "fjv.bhp";
    const fs::path nowhere = tmp.path() / "saknas" / "fjv.bhp";
    EXPECT_TRUE(Answer<SaveHeatSystemParForm>([save] { save->trigger(); }, [&](SaveHeatSystemParForm& d) {
        QListWidget* list = Child<QListWidget>(d, "ListOfHeatSystem");
        QPushButton* button = Child<QPushButton>(d, "SaveCommand");
        EXPECT_EQ(Lines(list), QStringList{"Enhet 1 Fjärrvärme"});
        EXPECT_FALSE(button->isEnabled());
        // The user clicks the unit's line, then Save.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        EXPECT_TRUE(button->isEnabled());
        Shot(d, "heat-system-part-save.png");
        // A file that cannot be written is told, and nothing is left behind;
        // the dialog stays for another choice.
        ui.scriptText(nowhere.string());
        test::Press(d, "SaveCommand");
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(ui.saidContaining("Misslyckade att lagra Uppvärmningssystem"));
        EXPECT_FALSE(fs::exists(nowhere.parent_path()));
        ui.scriptText(file.string());
        test::Press(d, "SaveCommand");
        EXPECT_FALSE(d.isVisible());
    }));
    ASSERT_TRUE(fs::exists(file));
    // Only the written file is in the folder: no temporary copy stayed.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(tmp.path()))
        if (entry.is_regular_file() && entry.path() != part) ++files;
    EXPECT_EQ(files, 1);
    PrimärEnergiUnits back;
    ASSERT_EQ(ReadHeatPartFile(ReadFileBytes(file), back, ui), HeatPartRead::Read);
    EXPECT_EQ(WriteHeatPartFile(back, ui), WriteHeatPartFile(*set().Unit(1), ui));
    EXPECT_EQ(back.Name, "Fjärrvärme");
    EXPECT_EQ(back.TypeNr, set().Unit(1)->TypeNr);
    EXPECT_FLOAT_EQ(back.Efficiency, set().Unit(1)->Efficiency);
    EXPECT_FALSE(session->Changed());
}

// In the editor the part goes into the working set: Cancel leaves the
// project (and its saved file) as it was, OK takes the part and recalculates.
TEST_F(HeatPartWindow, TheEditorsItemsWorkOnItsWorkingSet) {
    const double delivered = run().Energy(0, 0, 2, 1);
    const fs::path saved = tmp.path() / "projekt.kd7";
    ui.scriptText(saved.string());
    main->item("MNUFile_save_as")->trigger();
    ASSERT_TRUE(fs::exists(saved));
    const std::string before = test::FileBytes(saved);
    ASSERT_FALSE(session->Changed());
    auto openEditor = [&] {
        item("MNU_HeatGeneration")->trigger();
        return qobject_cast<EnergiTillforsel_2*>(main->programWindow("EnergiTillforsel_2"));
    };
    auto insertFirst = [&](EnergiTillforsel_2& w) {
        auto* a = w.findChild<QAction*>("MNUFile_LoadPart");
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(Answer<LoadHeatSystemParForm>([a] { a->trigger(); }, [&](LoadHeatSystemParForm& d) {
            ui.scriptText(part.string());
            Child<QPushButton>(d, "SelectFileCommand")->click();
            Child<QPushButton>(d, "upp")->click();
            Child<QPushButton>(d, "ImplementCommand")->click();
        }));
        QListWidget* list = Child<QListWidget>(w, "SelectSystem");
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text().toStdString(), "Reservpanna");
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(w.editor().CurrentUnit.Name, "Reservpanna");
        EXPECT_EQ(w.editor().CountText(), "2");
        // Not yet in the project.
        EXPECT_EQ(set().UnitNr, 1);
    };

    EnergiTillforsel_2* w = openEditor();
    ASSERT_NE(w, nullptr);
    insertFirst(*w);
    // The save dialog lists the working set, part included.
    auto* savePart = w->findChild<QAction*>("MNUFile_SavePart");
    ASSERT_NE(savePart, nullptr);
    EXPECT_TRUE(Answer<SaveHeatSystemParForm>([savePart] { savePart->trigger(); }, [&](SaveHeatSystemParForm& d) {
        EXPECT_EQ(Lines(Child<QListWidget>(d, "ListOfHeatSystem")),
                  (QStringList{"Enhet 1 Reservpanna", "Enhet 2 Fjärrvärme"}));
        Child<QPushButton>(d, "Cancel")->click();
    }));
    Child<QPushButton>(*w, "Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(set().UnitNr, 1);
    EXPECT_FALSE(session->Changed());
    main->item("MNUFile_save")->trigger();
    EXPECT_EQ(test::FileBytes(saved), before);

    w = openEditor();
    ASSERT_NE(w, nullptr);
    insertFirst(*w);
    Child<QPushButton>(*w, "ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("EnergiTillforsel_2"), nullptr);
    EXPECT_TRUE(session->Changed());
    expectPartFirst(delivered, false);
}

// The part dialogs' captions, list lines, file questions and refusals, from
// the main menu and from the heat-production window, in the chosen language.
struct PartDialogWords {
    const char* file;
    const char* loadTitle;
    const char* saveTitle;
    const char* allFiles;
    const char* loadFailed;
    const char* cutFile;
    const char* insertCaption;
    const char* saveCaption;
    const char* newPartLine;
    const char* unit;  // a unit's line, before its place and name
};

struct HeatPartDialogLanguage : HeatPartWindow, ::testing::WithParamInterface<PartDialogWords> {
    HeatPartDialogLanguage() { languageFile = GetParam().file; }
};

TEST_P(HeatPartDialogLanguage, FileQuestionsAndRefusalsSpeakTheChosenLanguage) {
    const PartDialogWords& w = GetParam();
    const fs::path cut = tmp.path() / "kort.bhp";  // far too short for a part
    WriteFileAtomic(cut, Bytes{'n', 'o', 'n', 'e'});
    // The file questions asked since `from`, and the messages.
    auto check = [&](std::size_t from, const char* title) {
        std::vector<ScriptedUserDialogs::Said> files;
        for (std::size_t k = from; k < ui.said().size(); ++k)
            if (ui.said()[k].kind == "file") files.push_back(ui.said()[k]);
        ASSERT_EQ(files.size(), 1u) << title;
        EXPECT_EQ(files[0].text, title);
        EXPECT_NE(files[0].title.find(w.allFiles), std::string::npos) << files[0].title;
        EXPECT_NE(files[0].title.find("*.bhp"), std::string::npos) << files[0].title;
    };
    const std::string firstUnit = std::string(w.unit) + "1 " + set().Unit(1)->Name;
    auto lines = [](QDialog& d) {
        std::vector<std::string> out;
        auto* list = Child<QListWidget>(d, "ListOfHeatSystem");
        for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
        return out;
    };
    auto insertAndSave = [&](QAction* load, QAction* save) {
        ASSERT_NE(load, nullptr);
        ASSERT_NE(save, nullptr);
        std::size_t from = ui.said().size();
        EXPECT_TRUE(Answer<LoadHeatSystemParForm>([load] { load->trigger(); }, [&](LoadHeatSystemParForm& d) {
            EXPECT_EQ(d.windowTitle().toStdString(), w.insertCaption);
            EXPECT_EQ(lines(d), (std::vector<std::string>{firstUnit, w.newPartLine}));
            // Moved up, the list is built anew: still in the language.
            Child<QPushButton>(d, "upp")->click();
            EXPECT_EQ(lines(d),
                      (std::vector<std::string>{w.newPartLine, std::string(w.unit) + "2 " + set().Unit(1)->Name}));
            ui.scriptText(cut.string());
            Child<QPushButton>(d, "SelectFileCommand")->click();
        }));
        check(from, w.loadTitle);
        const std::vector<std::string> said = ui.messages();
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.back().rfind(std::string(w.loadFailed) + "\n", 0), 0u) << said.back();
        EXPECT_NE(said.back().find(w.cutFile), std::string::npos) << said.back();
        from = ui.said().size();
        EXPECT_TRUE(Answer<SaveHeatSystemParForm>([save] { save->trigger(); }, [&](SaveHeatSystemParForm& d) {
            EXPECT_EQ(d.windowTitle().toStdString(), w.saveCaption);
            EXPECT_EQ(lines(d), (std::vector<std::string>{firstUnit}));
            Child<QListWidget>(d, "ListOfHeatSystem")->setCurrentRow(0);
            ui.scriptCancel();
            Child<QPushButton>(d, "SaveCommand")->click();
        }));
        check(from, w.saveTitle);
    };
    {
        SCOPED_TRACE("main menu");
        insertAndSave(item("MNU_HeatSystem_LoadPart"), item("MNU_HeatSystem_SavePart"));
    }
    {
        SCOPED_TRACE("heat-production window");
        item("MNU_HeatGeneration")->trigger();
        QWidget* editor = main->programWindow("EnergiTillforsel_2");
        ASSERT_NE(editor, nullptr);
        insertAndSave(editor->findChild<QAction*>("MNUFile_LoadPart"), editor->findChild<QAction*>("MNUFile_SavePart"));
        Child<QPushButton>(*editor, "Cancel")->click();
    }
    EXPECT_EQ(set().UnitNr, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, HeatPartDialogLanguage,
    ::testing::Values(PartDialogWords{"english.cod", "Load heating system part", "Save heating system part", "All files",
                                      "Could not load the heating system", "is cut short or damaged",
                                      "Add a part to the heating system", "Save a part of the heating system",
                                      "New part to be added", "Unit "},
                      PartDialogWords{"svenska.cod", "Hämta Uppvärmningssystemsdel", "Spara uppvärmningssystems del",
                                      "Alla filer", "Misslyckade att hämta Uppvärmningssystem",
                                      "avkortad eller skadad", "Lägg till del till värmesystemet",
                                      "Spara del av värmesystemet", "Ny del som ska läggas till", "Enhet "}),
    [](const auto& info) { return std::string(info.param.file[0] == 'e' ? "english" : "svenska"); });

}  // namespace
}  // namespace kd7
