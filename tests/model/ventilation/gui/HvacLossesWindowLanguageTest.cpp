// One language at a time in the climate-control overview ("HVAC") and its
// system losses dialog ("Systemets förluster"): the overview's captions and
// buttons, the dialog's four tabs, their captions, options and tool tips,
// and the air-flow dialog the overview opens.
#include "model/ventilation/gui/overview/HvacAirFlowWindow.h"
#include "model/ventilation/gui/overview/HvacLossesWindow.h"
#include "model/ventilation/gui/overview/HvacSubDialogs.h"
#include "model/ventilation/gui/overview/HvacWindow.h"
#include "model/ventilation/gui/system/ClimateSystemPresenter.h"

#include "model/envelope/BuildingInput.h"
#include "model/ventilation/VentilationState.h"

#include <LanguageFiles.h>
#include <LanguageTable.h>
#include <LanguageWords.h>
#include <WindowTexts.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

namespace kd7 {
namespace {

TEST(HvacLossesWindow, SpeaksTheChosenLanguageOnly) {
    struct Case {
        const char* file;
        test::ShownLanguage shown;
        const char* cancel;  // the design's "CANCEL" is already English
    } cases[] = {{"svenska.cod", test::ShownLanguage::Swedish, "Avbryt"},
                 {"english.cod", test::ShownLanguage::English, "CANCEL"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto v = std::make_unique<VentilationState>();
        auto building = std::make_unique<BuildingInput>();
        const test::LanguageTable texts(c.file);
        HvacLossesWindow w(*v, 1, *building, &texts, '.');
        w.show();
        // Each tab in front in turn: all four are read.
        auto* tabs = w.findChild<QTabWidget*>("SSTab1");
        ASSERT_NE(tabs, nullptr);
        std::vector<test::ShownText> shown;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            for (test::ShownText& t : test::WindowTexts(w, "HVAC_Losses tab " + std::to_string(i))) shown.push_back(t);
        }
        EXPECT_EQ(w.findChild<QAbstractButton*>("CANCEL")->text().toStdString(), c.cancel);
        std::string lines;
        for (const std::string& l : test::ForeignTexts(shown, c.shown)) lines += "\n  " + l;
        EXPECT_TRUE(lines.empty()) << lines;
        EXPECT_GT(shown.size(), 30u);
    }
}

TEST(HvacWindow, TheOverviewSpeaksTheChosenLanguageOnly) {
    for (const auto& [file, language] : {std::pair{"svenska.cod", test::ShownLanguage::Swedish},
                                         std::pair{"english.cod", test::ShownLanguage::English}}) {
        SCOPED_TRACE(file);
        auto v = std::make_unique<VentilationState>();
        auto building = std::make_unique<BuildingInput>();
        for (int u = 1; u <= 2; ++u) v->Bv_Systemval(u) = 1;
        const test::LanguageTable texts(file);
        // The editor's own texts come from the language, as the program gives them.
        ClimateSystemPresenter::Services services;
        services.text = [&texts](int n) { return texts.Strings(n); };
        ClimateSystemPresenter model(*v, *building, std::move(services));
        HvacWindow w(model, 1, *building, &texts);
        w.show();
        const std::vector<test::ShownText> shown = test::WindowTexts(w, "HVAC");
        std::string lines;
        for (const std::string& l : test::ForeignTexts(shown, language)) lines += "\n  " + l;
        EXPECT_TRUE(lines.empty()) << lines;
        EXPECT_GT(shown.size(), 12u);

        // Its small dialogs, the heat exchanger's advanced page shown, opened for the day part.
        for (const char* form : {"HVAC_AirTemp", "HVAC_FanType", "HVAC_HeatExchange", "HVAC_Cooling",
                                 "HVAC_FreeCooling", "HVAC_NightCooling", "HVAC_SFP"}) {
            SCOPED_TRACE(form);
            std::unique_ptr<QDialog> d(NewHvacSubDialog(form, "Dagtid", &texts, nullptr));
            d->show();
            if (auto* advanced = d->findChild<QAbstractButton*>("AdvancedVVX_1")) advanced->click();
            const std::vector<test::ShownText> small = test::WindowTexts(*d, form);
            std::string found;
            for (const std::string& l : test::ForeignTexts(small, language)) found += "\n  " + l;
            EXPECT_TRUE(found.empty()) << found;
            EXPECT_GE(small.size(), 3u);
        }

        // The air-flow dialog behind "Luftflöde", for the whole day (the program's
        // flow chosen, its control points opened) and for the night part.
        for (const char* period : {"Flow_0", "Flow_2"}) {
            SCOPED_TRACE(period);
            w.findChild<QAbstractButton*>(period)->click();
            HvacAirFlowWindow* flow = nullptr;
            for (auto* f : w.findChildren<HvacAirFlowWindow*>())
                if (f->isVisible()) flow = f;
            ASSERT_NE(flow, nullptr);
            std::vector<test::ShownText> read;
            if (std::string(period) == "Flow_0") {
                flow->findChild<QAbstractButton*>("Auto_flow")->click();
                flow->findChild<QAbstractButton*>("ControlPoints")->click();
                auto* control = flow->findChild<QDialog*>("HVAC_AirFlow_Control");
                ASSERT_NE(control, nullptr);
                read = test::WindowTexts(*control, "HVAC_AirFlow_Control");
            }
            for (test::ShownText& t : test::WindowTexts(*flow, "HVAC_AirFlow")) read.push_back(std::move(t));
            std::string found;
            for (const std::string& l : test::ForeignTexts(read, language)) found += "\n  " + l;
            EXPECT_TRUE(found.empty()) << found;
            EXPECT_GE(read.size(), 6u);
        }
    }
}

// The losses dialog opened from the overview writes its figures with the
// program's decimal sign: the rest share, the fan power, the rises.
TEST(HvacWindow, TheLossesDialogWritesTheProgramsDecimalSign) {
    for (const auto& [sign, rest, fan, rise] : {std::tuple{',', "60,0", "2,5", "0,13°C"},
                                                std::tuple{'.', "60.0", "2.5", "0.13°C"}}) {
        SCOPED_TRACE(sign);
        auto v = std::make_unique<VentilationState>();
        auto building = std::make_unique<BuildingInput>();
        v->Bv_Systemval(1) = 1;
        for (int r : {3, 4}) {
            v->Bv_SysLossTable(1, r, 1) = 90;
            v->Bv_SysLossTable(1, r, 2) = 70;
            v->Bv_SysLossTable(1, r, 3) = 1;
        }
        const float shares[6] = {10, 20, 0, 0, 0, 10};
        for (int i = 0; i < 6; ++i) v->Bv_SysLossTable(1, 1 + i / 3, 1 + i % 3) = shares[i];
        ClimateSystemPresenter::Services services;
        services.decimalSign = sign;
        ClimateSystemPresenter model(*v, *building, services);
        const test::LanguageTable texts("english.cod");
        HvacWindow w(model, 1, *building, &texts);
        w.show();
        auto* open = w.findChild<QAbstractButton*>("Command5");
        ASSERT_NE(open, nullptr);
        open->click();
        auto* d = w.findChild<HvacLossesWindow*>();
        ASSERT_NE(d, nullptr);
        auto text = [d](const char* name) {
            auto* box = d->findChild<QLineEdit*>(name);
            if (box) return box->text().toStdString();
            auto* label = d->findChild<QLabel*>(name);
            return label ? label->text().toStdString() : std::string("?");
        };
        EXPECT_EQ(text("Lees_6"), rest);
        EXPECT_EQ(text("Lees_8"), fan);
        EXPECT_EQ(text("DiffTemp_0"), rise);
    }
}

// The small dialogs store nothing: controls that would take a setting are
// shown disabled with the reason, rather than taking a choice and dropping
// it; every OK and Cancel closes its dialog, the heat exchanger's too.
TEST(HvacSubDialogs, NothingIsTakenThatIsNotStoredAndEveryOkCloses) {
    for (const char* form : {"HVAC_AirTemp", "HVAC_FanType", "HVAC_HeatExchange", "HVAC_Cooling",
                             "HVAC_FreeCooling", "HVAC_NightCooling", "HVAC_SFP"}) {
        for (const char* button : {"ok", "Cancel"}) {
            SCOPED_TRACE(std::string(form) + " " + button);
            std::unique_ptr<QDialog> d(NewHvacSubDialog(form, "Dagtid", nullptr, nullptr));
            d->show();
            for (const char* inert : {"Fantype_0", "Fantype_1", "Fantype_2", "hlp_40", "invalue_0"}) {
                if (auto* w = d->findChild<QWidget*>(inert)) {
                    EXPECT_FALSE(w->isEnabled()) << inert;
                    EXPECT_FALSE(w->toolTip().isEmpty()) << inert;
                }
            }
            auto* b = d->findChild<QAbstractButton*>(button);
            ASSERT_NE(b, nullptr);
            QTest::mouseClick(b, Qt::LeftButton);
            EXPECT_FALSE(d->isVisible());
        }
    }
}

}  // namespace
}  // namespace kd7
