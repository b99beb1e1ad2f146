// The heat-supply windows opened as a user opens them, from the main
// window's items and from their parents' buttons, over a calculated project
// in English and in Swedish: every text they show (and every message they
// give on a simple step) holds no word of the other language, and their
// figures carry the program's decimal sign.
#include "model/supply/gui/DimEffekt.h"
#include "model/supply/gui/EnergiTillforsel_2.h"
#include "model/supply/gui/EnergyCurves.h"
#include "model/supply/gui/HeatSystemPartForms.h"
#include "model/supply/gui/SelectFuel.h"

#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "LanguageWords.h"
#include "DesktopFixture.h"
#include "QuietSession.h"
#include "RecordingSurface.h"
#include "TempDir.h"
#include "WindowTexts.h"

#include <WindowHands.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace kd7 {
namespace {

using test::Child;

struct Language {
    const char* file;
    test::ShownLanguage shown;
    const char* decimalSign;  // the program's, as the user set it
};

struct SupplyMenuWindows : test::DesktopOverSession, ::testing::WithParamInterface<Language> {
    std::vector<test::ShownText> shown;

    SupplyMenuWindows() { languageFile = GetParam().file; }
    bool english() const { return GetParam().shown == test::ShownLanguage::English; }
    void BeforeWindow() override { session->services().settings.DecimalSign = GetParam().decimalSign; }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DesktopOverSession::SetUp());
        ui.clear();
    }
    const std::string& decimalSign() const { return session->services().settings.DecimalSign; }
    QDialog* openFromMenu(const char* item, const char* window) {
        QAction* a = main->item(item);
        EXPECT_NE(a, nullptr) << item;
        if (!a) return nullptr;
        EXPECT_TRUE(a->isVisible() && a->isEnabled()) << item;
        a->trigger();
        QCoreApplication::processEvents();
        QDialog* w = main->programWindow(window);
        EXPECT_NE(w, nullptr) << window;
        return w;
    }
    void read(QWidget& w, const std::string& where) {
        for (const test::ShownText& t : test::WindowTexts(w, where)) shown.push_back(t);
    }
    // What the program said since the last call.
    void readSaid(const std::string& where) {
        for (const test::ShownText& t : test::SaidTexts(ui, 0, where)) shown.push_back(t);
        ui.clear();
    }
    // The modal window a click opens, read and closed by `answer` once it is shown.
    template <class W>
    bool Answer(const std::function<void()>& click, const std::function<void(W&)>& answer) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<W*>(QApplication::activeModalWidget());
            if (!d) return;
            seen = true;
            answer(*d);
        });
        click();
        QCoreApplication::processEvents();
        return seen;
    }
    void expectNoForeign(const std::vector<std::string>& names = {}) {
        EXPECT_EQ(test::ForeignTexts(shown, GetParam().shown, names), std::vector<std::string>{});
    }
};

void Choose(QComboBox* box, int line) {
    box->setCurrentIndex(line);
    emit box->activated(line);
}

// The heat-supply editor with each unit of the project and a unit of every
// kind the add panel offers, each with every line of its four value menus;
// the add panel itself, the File menu and the refusal of a set without units.
TEST_P(SupplyMenuWindows, TheHeatSupplyEditorInEveryPanelSpeaksTheChosenLanguage) {
    auto* w = qobject_cast<EnergiTillforsel_2*>(openFromMenu("MNU_HeatGeneration", "EnergiTillforsel_2"));
    ASSERT_NE(w, nullptr);
    read(*w, "EnergiTillforsel_2");
    HeatSupplyEditor& e = w->editor();
    std::vector<std::string> names;
    for (int u = 1; u <= e.WorkSet.UnitNr; ++u) names.push_back(e.WorkSet.Unit(u)->Name);
    auto menus = [&](const std::string& at) {
        for (const char* menu : {"PowerMenyLista", "COPmenyLista", "FuelMenyLista", "SysTempMenyLista"}) {
            QComboBox* box = Child<QComboBox>(*w, menu);
            if (!box || !box->isVisible()) continue;
            for (int line = 0; line < box->count(); ++line) {
                Choose(box, line);
                QCoreApplication::processEvents();
                read(*w, at + " " + menu + " " + std::to_string(line));
            }
        }
        readSaid(at);
    };
    for (int u = 0; u < e.WorkSet.UnitNr; ++u) {
        e.Select(u);
        w->refresh();
        menus("unit " + std::to_string(u + 1));
    }
    // A unit of each kind, added after the last.
    const int kinds = static_cast<int>(e.HeaterTypes().size());
    ASSERT_GT(kinds, 3);
    for (int k = 0; k < kinds && e.WorkSet.UnitNr < 25; ++k) {
        Child<QPushButton>(*w, "AddUnit")->click();
        QCoreApplication::processEvents();
        if (k == 0) read(*w, "add panel");
        Child<QListWidget>(*w, "SelectANewUnitTypelist")->setCurrentRow(k);
        Child<QRadioButton>(*w, "SelectANewUnitPrioritet_1")->click();
        Child<QPushButton>(*w, "SelectANewUnitPicOk")->click();
        QCoreApplication::processEvents();
        names.push_back(e.CurrentUnit.Name);
        menus("kind " + std::to_string(k));
    }
    // The File menu and its items.
    if (QMenuBar* bar = w->findChild<QMenuBar*>()) read(*bar, "menu bar");
    // OK with no units is refused with a message.
    QLineEdit* count = Child<QLineEdit>(*w, "NrOfUnits");
    count->setText("0");
    emit count->textEdited("0");
    emit count->editingFinished();
    Child<QPushButton>(*w, "ok")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(ui.said().empty());
    readSaid("ok without units");
    names.insert(names.end(), {"COP", "kWh", "MWh", "kW", "SCOP"});
    expectNoForeign(names);
    Child<QPushButton>(*w, "Cancel")->click();
    QCoreApplication::processEvents();
}

// The heat-supply editor's own windows and questions: the title of a unit's
// day schedule, every File menu item with its file question cancelled (the part
// dialogs read and closed), and the messages of a count above 25 and of a
// value that is no number.
TEST_P(SupplyMenuWindows, TheHeatSupplyEditorsSubWindowsAndQuestionsSpeakTheChosenLanguage) {
    auto* w = qobject_cast<EnergiTillforsel_2*>(openFromMenu("MNU_HeatGeneration", "EnergiTillforsel_2"));
    ASSERT_NE(w, nullptr);
    const std::string name = w->editor().CurrentUnit.Name;
    Child<QPushButton>(*w, "HeatUnitPattern")->click();
    QCoreApplication::processEvents();
    auto* pattern = w->findChild<QDialog*>("ScheduleEditorWindow");
    ASSERT_NE(pattern, nullptr);
    EXPECT_TRUE(pattern->isVisible());
    // The schedule editor's own controls are the schedule room's; the
    // heat-supply window gives it its title.
    shown.push_back({"ScheduleEditorWindow title", pattern->windowTitle().toStdString()});
    EXPECT_EQ(pattern->windowTitle().toStdString(),
              (english() ? "Schedule of heating unit " : "Schema för värmeenhet ") + name);
    pattern->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    readSaid("ScheduleEditorWindow");

    QMenuBar* bar = w->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    int items = 0;
    for (QAction* menu : bar->actions())
        for (QAction* a : menu->menu() ? menu->menu()->actions() : QList<QAction*>{}) {
            if (a->isSeparator() || !a->isEnabled()) continue;
            const std::string item = a->objectName().toStdString();
            ++items;
            ui.scriptCancel();
            // The part dialogs are modal: each is read and closed as it comes up.
            QTimer closer;
            closer.setInterval(20);
            QObject::connect(&closer, &QTimer::timeout, [&] {
                if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != w) {
                    read(*modal, item + ">" + modal->objectName().toStdString());
                    modal->close();
                }
            });
            closer.start();
            a->trigger();
            QCoreApplication::processEvents();
            closer.stop();
            readSaid(item);
        }
    EXPECT_GE(items, 6);
    QLineEdit* count = Child<QLineEdit>(*w, "NrOfUnits");
    count->setText("30");
    emit count->textEdited("30");
    emit count->editingFinished();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ui.said().empty());
    readSaid("count above 25");
    expectNoForeign({name, "KD7"});
    Child<QPushButton>(*w, "Cancel")->click();
    QCoreApplication::processEvents();
}

// The fuel chooser from "Bränsle …": the short list, every fuel's help line
// and the whole list.
TEST_P(SupplyMenuWindows, TheFuelChooserSpeaksTheChosenLanguage) {
    auto* w = qobject_cast<EnergiTillforsel_2*>(openFromMenu("MNU_HeatGeneration", "EnergiTillforsel_2"));
    ASSERT_NE(w, nullptr);
    std::vector<std::string> fuels;
    EXPECT_TRUE(Answer<SelectFuel>([&] { Child<QPushButton>(*w, "FuelChoose")->click(); }, [&](SelectFuel& c) {
        QListWidget* list = Child<QListWidget>(c, "StdFuels");
        for (bool all : {false, true}) {
            if (all) Child<QCheckBox>(c, "ShowAll")->click();
            for (int r = 0; r < list->count(); ++r) {
                list->setCurrentRow(r);
                fuels.push_back(list->item(r)->text().toStdString());
                read(c, std::string("SelectFuel ") + (all ? "all " : "") + std::to_string(r));
            }
        }
        Child<QPushButton>(c, "Cancelby")->click();
    }));
    ASSERT_FALSE(fuels.empty());
    // The fuels' names are the heat-plant data's of the language.
    fuels.insert(fuels.end(), {"kWh", "MJ", "kg", "m³"});
    expectNoForeign(fuels);
    Child<QPushButton>(*w, "Cancel")->click();
    QCoreApplication::processEvents();
}

// The design heating power window: as it opens, with each choice switched,
// its thirteen help buttons' messages, and the design outdoor temperatures
// it opens.
TEST_P(SupplyMenuWindows, TheDesignPowerWindowItsHelpAndItsTemperaturesSpeakTheChosenLanguage) {
    QDialog* w = openFromMenu("MNU_DimEff", "DimEffekt");
    ASSERT_NE(w, nullptr);
    read(*w, "DimEffekt");
    // The figures the window calculates, with the program's decimal sign.
    const char sign = decimalSign()[0];
    const char other = sign == ',' ? '.' : ',';
    for (const char* figure : {"TempDUT_Kd_0", "DUT_Eff_0", "EUT_Eff_0", "FreeEff_Kd_0", "EffTotal_0"}) {
        const QString t = Child<QLabel>(*w, figure)->text();
        EXPECT_TRUE(t.contains(QChar(sign))) << figure << " " << t.toStdString();
        EXPECT_FALSE(t.contains(QChar(other))) << figure << " " << t.toStdString();
    }
    for (const char* box : {"I_Temp_Kd", "UA_Kd", "DiffDay", "Temptyp", "Sort", "FreeEff"}) {
        Child<QCheckBox>(*w, box)->click();
        QCoreApplication::processEvents();
        read(*w, std::string("DimEffekt ") + box);
        readSaid(box);
    }
    for (int k = 0; k <= 12; ++k) {
        const std::string name = "hlp_" + std::to_string(k);
        Child<QPushButton>(*w, name.c_str())->click();
        QCoreApplication::processEvents();
        EXPECT_FALSE(ui.said().empty()) << name;
        readSaid(name);
    }
    Child<QPushButton>(*w, "DUT_Command")->click();
    QCoreApplication::processEvents();
    QDialog* temps = main->programWindow("DimUtetemp_Form");
    ASSERT_NE(temps, nullptr);
    read(*temps, "DimUtetemp_Form");
    temps->close();
    expectNoForeign({"UA", "DUT", "EUT", "W/m²", "kW"});
    Child<QPushButton>(*w, "Cancel")->click();
    QCoreApplication::processEvents();
}

// The design outdoor temperatures after a calculation: the captions in the
// language and the figures with the program's decimal sign.
TEST_P(SupplyMenuWindows, TheDesignOutdoorTemperaturesSpeakTheChosenLanguageWithTheProgramsDecimalSign) {
    QDialog* w = openFromMenu("mnu_dvut", "DimUtetemp_Form");
    ASSERT_NE(w, nullptr);
    read(*w, "DimUtetemp_Form");
    EXPECT_EQ(w->windowTitle().toStdString(), english() ? "Design outdoor temperature" : "Dimensionerande utetemperatur");
    const std::string site = session->project().climate.tables.Ks_SiteName;
    const QString oneHour = Child<QLabel>(*w, "OneHour_0")->text();
    const char sign = decimalSign()[0];
    const char other = sign == ',' ? '.' : ',';
    EXPECT_TRUE(oneHour.contains(QChar(sign))) << oneHour.toStdString();
    EXPECT_FALSE(oneHour.contains(QChar(other))) << oneHour.toStdString();
    expectNoForeign({site});
    w->close();
}

// The plant power curves of the last run, and the print panel a click on
// the drawing opens.
TEST_P(SupplyMenuWindows, ThePlantPowerCurvesSpeakTheChosenLanguage) {
    auto* w = qobject_cast<EnergyCurves*>(openFromMenu("MNUHeatProduceGraf", "EnergyCurves"));
    ASSERT_NE(w, nullptr);
    read(*w, "EnergyCurves");
    const QSize size = w->picture().size();
    w->picturePressed(QPointF(size.width() / 2.0, size.height() / 2.0), Qt::LeftButton);
    QCoreApplication::processEvents();
    read(*w, "EnergyCurves held");
    // What the window draws: its figures with the program's decimal sign and
    // its words (the temperature unit, the solar cells' mark) in the language.
    const PlantCurveOptions& o = w->options();
    EXPECT_EQ(o.decimalSign, decimalSign()[0]);
    EXPECT_EQ(o.temperatureText, english() ? "temperature" : "temperatur");
    EXPECT_EQ(o.electricityText, english() ? "Electricity" : "El");
    QComboBox* sort = Child<QComboBox>(*w, "Sort");
    for (int unit = 0; unit < sort->count(); ++unit) {
        sort->setCurrentIndex(unit);
        QCoreApplication::processEvents();
        PlantPowerCurves curves(session->project().run.SupplyRun.EnergySupply, session->project().building.Bv_Totalyta,
                                PlantCurveClimate{});
        curves.options = w->options();
        test::RecordingSurface drawn;
        curves.Draw(drawn);
        curves.DrawReadout(drawn, -11, curves.frame().axis.top / 2);
        for (const std::string& t : drawn.texts) shown.push_back({"EnergyCurves drawing " + std::to_string(unit), t});
        EXPECT_TRUE(std::any_of(drawn.texts.begin(), drawn.texts.end(),
                                [&](const std::string& t) { return t == std::string("-5") + decimalSign()[0] + "5 °C"; }));
    }
    std::vector<std::string> names;
    for (int u = 1; u <= session->project().supply.EnergySupply.UnitNr; ++u)
        names.push_back(session->project().supply.EnergySupply.Unit(u)->Name);
    expectNoForeign(names);
    w->close();
}

// The heating-system part dialogs of the main window: insert (with a file
// question cancelled) and save.
TEST_P(SupplyMenuWindows, TheHeatSystemPartDialogsSpeakTheChosenLanguage) {
    std::vector<std::string> names;
    for (int u = 1; u <= session->project().supply.EnergySupply.UnitNr; ++u)
        names.push_back(session->project().supply.EnergySupply.Unit(u)->Name);
    QAction* load = main->item("MNU_HeatSystem_LoadPart");
    ASSERT_NE(load, nullptr);
    EXPECT_TRUE(Answer<LoadHeatSystemParForm>([&] { load->trigger(); }, [&](LoadHeatSystemParForm& d) {
        read(d, "LoadHeatSystemParForm");
        ui.scriptCancel();
        Child<QPushButton>(d, "SelectFileCommand")->click();
        readSaid("select file");
        d.reject();
    }));
    QAction* save = main->item("MNU_HeatSystem_SavePart");
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(Answer<SaveHeatSystemParForm>([&] { save->trigger(); }, [&](SaveHeatSystemParForm& d) {
        Child<QListWidget>(d, "ListOfHeatSystem")->setCurrentRow(0);
        read(d, "SaveHeatSystemParForm");
        d.reject();
    }));
    expectNoForeign(names);
}

INSTANTIATE_TEST_SUITE_P(Languages, SupplyMenuWindows,
                         ::testing::Values(Language{"english.cod", test::ShownLanguage::English, "."},
                                           Language{"svenska.cod", test::ShownLanguage::Swedish, ","}),
                         [](const auto& info) {
                             return std::string(info.param.shown == test::ShownLanguage::English ? "English"
                                                                                                 : "Swedish");
                         });

}  // namespace
}  // namespace kd7
