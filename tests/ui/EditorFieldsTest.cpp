// Every editor as a user opens it from its menu item, offscreen, for each
// default set: every number a field shows is a number in the system's
// formats (no single-precision tail, at most the decimals of its quantity),
// the window fits a 1,366 × 768 screen at its first opening, and closing it
// with Cancel leaves the project as it was.
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"
#include "editors/FieldText.h"
#include "model/envelope/BuildingInput.h"
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/facades/FacadeRowBox.h"
#include "model/envelope/gui/constructions/Kon_Port.h"
#include "model/envelope/gui/constructions/Kon_roof.h"
#include "model/envelope/gui/constructions/Kon_wall.h"
#include "model/envelope/gui/constructions/Kon_win.h"
#include "model/ventilation/gui/calculators/IndoorTempTable.h"

#include <DesktopFixture.h>
#include <FiledProject.h>
#include <QuietSession.h>
#include <TempDir.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace kd7 {
namespace {

// The editors of the building, its site and climate, its users, its
// ventilation and its heat supply, by menu item.
const char* const kEditorItems[] = {
    "MNUBuilding_kon",      "MNUBuilding_user", "MNUVkv",          "MNU_INdoortemp_2",
    "MNUQtvv",              "MNU_DimEff",       "MNU_Extrael",     "MNU_HeatGeneration",
    "MNUMonthLimit",        "MNULoc_selinfo",   "MNUEdit_UcalcBase", "mnuHumValues",
    "MNU_EnergyLossis",     "MNULoc_sel",
    // The site and climate windows, the schedules, the input help and the
    // options windows.
    "mnusveby16",           "MNUClimateChange", "MNUKlimatOwn",    "MNULatentCool",
    "MNUSolFlyttning",      "mnu_dvut",         "MNU_buildingadministation", "MNUTypeIndata",
    "MNUOptionB",           "MNUScreenOptions", "MNUEdit_sun",     "MnuSchema",
    "MNU_tyngd",            "MNU_INdoortemp",   "MNUprov",         "MNU_CalcWind",
    "MNUWindPressur",       "MNUUM",
};

// A text that is a number as the editors write one: sign, digits, one
// decimal sign.
bool IsNumber(const QString& t) {
    static const QRegularExpression number(R"(^-?\d+([.,]\d+)?$)");
    return number.match(t).hasMatch();
}

// A number in exponent form ("1e+06", "2,5E-04"): no editor writes one for
// a value a box holds.
bool IsExponentForm(const QString& t) {
    static const QRegularExpression exponent(R"(^-?\d+([.,]\d+)?[eE][+-]?\d+$)");
    return exponent.match(t).hasMatch();
}

int Decimals(const QString& t) {
    const int at = std::max(t.indexOf('.'), t.indexOf(','));
    return at < 0 ? 0 : static_cast<int>(t.size()) - at - 1;
}

int SignificantDigits(const QString& t) {
    QString d;
    for (QChar c : t)
        if (c.isDigit()) d += c;
    while (d.startsWith('0')) d.remove(0, 1);
    return static_cast<int>(d.size());
}

struct EditorFields : test::DesktopWithParam<int> {
    EditorFields() {
        languageFile = "svenska.cod";
        kind = GetParam();
        mainWindowDialogs = true;
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != main.get() && w->isVisible()) w->close();
        QCoreApplication::processEvents();
    }

    // The program's windows and dialogs, on their own or inside the main window.
    std::vector<QWidget*> windows() const {
        std::vector<QWidget*> all;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != main.get()) all.push_back(w);
        for (QDialog* d : main->findChildren<QDialog*>())
            if (!d->isWindow()) all.push_back(d);
        return all;
    }
    // The windows the item opened (shown after it ran).
    std::vector<QWidget*> open(const char* item) {
        QSet<QWidget*> before;
        for (QWidget* w : windows())
            if (w->isVisible()) before.insert(w);
        QAction* a = main->item(item);
        EXPECT_NE(a, nullptr) << item;
        if (!a) return {};
        a->setEnabled(true);
        a->trigger();
        QCoreApplication::processEvents();
        std::vector<QWidget*> opened;
        for (QWidget* w : windows())
            if (w->isVisible() && !before.contains(w)) opened.push_back(w);
        return opened;
    }
};

// The window's first size, and every number its fields show.
void CheckWindow(QWidget* w) {
    SCOPED_TRACE(w->objectName().toStdString());
    const QSize frame = w->frameGeometry().size();
    EXPECT_LE(frame.width(), 1366);
    EXPECT_LE(frame.height(), 768);
    for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
        if (!box->isVisibleTo(w)) continue;
        const QString t = box->text().trimmed();
        EXPECT_FALSE(IsExponentForm(t)) << box->objectName().toStdString() << " = " << t.toStdString();
        if (!IsNumber(t)) continue;
        SCOPED_TRACE(box->objectName().toStdString() + " = " + t.toStdString());
        // No field's own format has more decimals; a single-precision tail
        // has more digits than a float holds.
        EXPECT_LE(Decimals(t), 5);
        EXPECT_LE(SignificantDigits(t), 7);
    }
}

TEST_P(EditorFields, EveryNumberIsInTheSystemsFormatsAndEveryWindowFitsTheScreen) {
    for (const char* item : kEditorItems) {
        SCOPED_TRACE(item);
        const auto opened = open(item);
        EXPECT_FALSE(opened.empty());
        for (QWidget* w : opened) {
            CheckWindow(w);
            w->close();
        }
        QCoreApplication::processEvents();
    }
}

TEST_P(EditorFields, TheOverviewsPartEditorsToo) {
    const auto opened = open("MNUBuilding_kon");
    ASSERT_EQ(opened.size(), 1u);
    QWidget* overview = opened.front();
    for (const char* button : {"FASADER", "WINDOWS", "ROOF", "DOORS", "BRIGES", "FloorEditor", "BFLOOR", "WallList"}) {
        SCOPED_TRACE(button);
        auto* b = overview->findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr);
        QSet<QWidget*> before;
        for (QWidget* w : overview->findChildren<QDialog*>()) before.insert(w);
        b->click();
        QCoreApplication::processEvents();
        for (QDialog* w : overview->findChildren<QDialog*>()) {
            if (before.contains(w) || !w->isVisible()) continue;
            CheckWindow(w);
            // Each wall of the wall list in the simple wall editor.
            if (auto* walls = w->findChild<QListWidget*>("Facade_List")) {
                for (int row = 0; row < walls->count(); ++row) {
                    SCOPED_TRACE(row);
                    walls->setCurrentRow(row);
                    w->findChild<QPushButton*>("Facade_Edit")->click();
                    QCoreApplication::processEvents();
                    auto* wall = w->findChild<QDialog*>("Wall_Simple");
                    ASSERT_NE(wall, nullptr);
                    CheckWindow(wall);
                    wall->close();
                    QCoreApplication::processEvents();
                }
            }
            w->close();
            QCoreApplication::processEvents();
        }
    }
}

// What an OK over an untouched editor writes by design: the construction
// overview settles an unset standard-construction choice and internal-mass
// class (-1) and derives the leakage growth; the hot-water editor stores its automatic rows as it computed
// them, its fixed method's parameters, the method it settled on, the
// values of rows it never shows (use time, the wizard's water per flat) and
// the simple model's tap temperature of 60 °C.
void KeepWhatOkSettles(const std::string& item, const KD7module& before, KD7module& after) {
    if (item == "MNUBuilding_kon") {
        for (int i = 0; i <= 4; ++i)
            if (before.building.Pl_stdkomp(i) == -1) after.building.Pl_stdkomp(i) = before.building.Pl_stdkomp(i);
        if (before.building.Bl_InternalMassKind == -1) after.building.Bl_InternalMassKind = -1;
        // Derived at OK from the two leakage figures.
        after.building.Bv_Leakfakt = before.building.Bv_Leakfakt;
    }
    if (item == "MNUQtvv") {
        const QVV_Class& q = before.loads.QVV;
        QVV_Class& a = after.loads.QVV;
        if (q.AreaAuto) a.Area = q.Area;
        if (q.ApartmentsAuto) a.Apartments = q.Apartments;
        if (q.NormFlowPerTapAuto) a.NormFlowPerTap = q.NormFlowPerTap;
        if (q.NormFlowAuto) a.NormFlow = q.NormFlow;
        if (q.ProbableFlowAuto) a.ProbableFlow = q.ProbableFlow;
        for (int i = 0; i <= 2; ++i) {
            if (q.DesignPowerAuto) a.Eff(i) = q.Eff(i);
            if (q.EnergyAuto) a.Ene(i) = q.Ene(i);
        }
        if (a.SizingMethod2 != 5) {
            a.FlowPerApartment = q.FlowPerApartment;
            a.MaxFlowPerApartment = q.MaxFlowPerApartment;
            a.FactorA = q.FactorA;
            a.FactorFi = q.FactorFi;
        }
        a.SizingMethod = q.SizingMethod;
        a.SizingMethod2 = q.SizingMethod2;
        a.UseTime = q.UseTime;
        if (q.AuxValue == 0) a.AuxValue = 0;
        // The simple model's fixed tap temperature.
        after.loads.HotWaterModel.HotWaterTemp = before.loads.HotWaterModel.HotWaterTemp;
    }
}

// The editor's own OK button ("OK" in either language).
QPushButton* OkButton(QWidget* w) {
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        QString t = b->text();
        t.remove('&');
        if (b->isVisibleTo(w) && b->isEnabled() && t.trimmed().compare("OK", Qt::CaseInsensitive) == 0) return b;
    }
    return nullptr;
}

// Each editor from its menu item, its numbers checked as CheckWindow does,
// then its OK over fields left as they opened: no stored value changes, the
// project file after it is the file before it, byte for byte. Windows that
// only show (no OK) are closed.
void ExpectEveryOkKeepsTheProject(EditorFields& t) {
    ProgramSettings& settings = t.session->services().settings;
    for (const char* item : kEditorItems) {
        SCOPED_TRACE(item);
        const KD7module before = t.session->project();
        for (QWidget* w : t.open(item)) {
            SCOPED_TRACE(w->objectName().toStdString());
            CheckWindow(w);
            QPointer<QWidget> kept = w;
            if (QPushButton* ok = OkButton(w)) ok->click();
            QCoreApplication::processEvents();
            if (kept && kept->isVisible()) kept->close();
            QCoreApplication::processEvents();
        }
        KD7module after = t.session->project();
        KeepWhatOkSettles(item, before, after);
        const Bytes a = test::FiledProject(before, settings, t.ui), b = test::FiledProject(after, settings, t.ui);
        EXPECT_TRUE(a == b) << test::FirstRecordThatDiffers(before, settings, t.ui, a, b);
    }
}

TEST_P(EditorFields, EveryEditorsOkWithoutAChangeKeepsTheProject) { ExpectEveryOkKeepsTheProject(*this); }

void GiveOddValues(BuildingInput& b);

// The same with stored values of more digits than a consultant types
// (kept in order with the values beside them): lowest indoor temperatures, the hot-water temperatures and parameters, a heat unit's
// efficiency, the building's parts.
void GiveManyDigits(KD7module& p) {
    GiveOddValues(p.building);
    for (int u = 1; u <= 2; ++u)
        for (int k = 1; k <= 2; ++k) p.ventilation.Lv_MinTillatenTemp(u, k) = 18.123457f + 0.1f * static_cast<float>(k);
    QVV_Class& q = p.loads.QVV;
    q.ColdWaterTemp = 8.765432f;
    q.HotWaterTemp = 55.55555f;
    q.AreaPerApartment = 71.23456f;
    q.RhoCp = 4.1868f;
    q.DayShare = 41.23456f;
    if (auto unit = p.supply.EnergySupply.Unit(1)) unit->Efficiency = 0.8765432f;
}

TEST_P(EditorFields, StoredValuesWithManyDigitsSurviveAnOkWithoutAChange) {
    GiveManyDigits(session->project());
    ExpectEveryOkKeepsTheProject(*this);
}

// A field's text read back as the editors read it (either decimal sign).
double Parsed(const QString& t) {
    QString c = t.trimmed();
    c.replace(',', '.');
    bool ok = false;
    const double v = c.toDouble(&ok);
    EXPECT_TRUE(ok) << t.toStdString();
    return v;
}

// What the part editors show is the draft's value within the precision
// shown: half a unit of the last decimal the text gives (a float's own
// rounding below that), with no more decimals than the field's format.
void ExpectShows(QLineEdit* box, double stored, int decimals = 5) {
    ASSERT_NE(box, nullptr);
    const QString t = box->text();
    SCOPED_TRACE(box->objectName().toStdString() + " = " + t.toStdString());
    ASSERT_TRUE(IsNumber(t.trimmed()));
    EXPECT_LE(Decimals(t.trimmed()), decimals);
    const double half = 0.5 * std::pow(10.0, -Decimals(t.trimmed()));
    EXPECT_LE(std::fabs(Parsed(t) - stored), half + 1e-6 * std::max(1.0, std::fabs(stored)));
}

// Stored values with more decimals than their fields show, the same on
// every facade (a row showing one value for all stores it on all).
void GiveOddValues(BuildingInput& b) {
    for (int k = 0; k < 4; ++k) {
        b.Bv_Window(k, 0) = 12.34567f;
        b.Bv_Window(k, 1) = 0.45678f;
        b.Bv_Window(k, 2) = 1.23456f;
        b.Bv_Window(k, 3) = 76.5432f;
        b.Bv_Wall(k, 2) = 0.123456f;
        b.Bv_PortArea(k) = 2.34567f;
        b.Bv_PortUVal(k) = 1.23456f;
    }
    b.Bv_Roof(2) = 0.0987654f;
    b.Bv_Roof(3) = 3.45678f;
    b.Bv_Roof(6) = 1.23456f;
    b.Bv_Totalyta *= 1.0000123f;
    b.Bv_VOLYM *= 1.0000123f;
    b.Bv_Leaking = 0.123456f;
}

// The quantities' decimals: window rows area, solar factor, U-value, glass
// share (%); facade rows area, U-value; roof fields area, U-value, window
// area, glass share (%), solar factor, window U.
constexpr int kWindowDecimals[4] = {2, 2, 3, 1};
constexpr std::pair<int, int> kWallRows[] = {{0, 2}, {2, 3}};
constexpr std::pair<int, int> kRoofFields[] = {{0, 2}, {2, 3}, {3, 2}, {4, 1}, {5, 2}, {6, 3}};

TEST_P(EditorFields, ThePartEditorsFieldsReadBackAsTheDraftsValues) {
    GiveOddValues(session->project().building);
    const auto opened = open("MNUBuilding_kon");
    ASSERT_EQ(opened.size(), 1u);
    auto* overview = qobject_cast<Bygg_kon*>(opened.front());
    ASSERT_NE(overview, nullptr);
    const BuildingInput& b = overview->presenter().draft.building;
    auto editor = [&](const char* button, const char* name) -> QDialog* {
        auto* c = overview->findChild<QPushButton*>(button);
        EXPECT_NE(c, nullptr) << button;
        if (!c) return nullptr;
        c->click();
        QCoreApplication::processEvents();
        return overview->findChild<QDialog*>(name);
    };
    // Each facade's own field of a row (the per-facade panel shows the
    // stored values as they are).
    auto facades = [](FacadeRowBox* row) {
        row->option(4)->click();
        return std::array<QLineEdit*, 4>{row->field(FacadeField::vs0), row->field(FacadeField::vo0),
                                         row->field(FacadeField::vv0), row->field(FacadeField::vn0)};
    };

    if (auto* e = static_cast<Kon_win*>(editor("WINDOWS", "Kon_win"))) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const auto f = facades(e->row(i));
            for (int k = 0; k < 4; ++k)
                ExpectShows(f[static_cast<std::size_t>(k)], b.Bv_Window(k, i), kWindowDecimals[i]);
        }
        e->close();
    } else {
        ADD_FAILURE() << "window editor";
    }
    if (auto* e = static_cast<Kon_wall*>(editor("FASADER", "Kon_wall"))) {
        for (auto [i, decimals] : kWallRows) {
            SCOPED_TRACE(i);
            const auto f = facades(e->row(i));
            for (int k = 0; k < 4; ++k) ExpectShows(f[static_cast<std::size_t>(k)], b.Bv_Wall(k, i), decimals);
        }
        e->close();
    } else {
        ADD_FAILURE() << "wall editor";
    }
    if (auto* e = static_cast<Kon_roof*>(editor("ROOF", "Kon_roof"))) {
        for (auto [i, decimals] : kRoofFields) ExpectShows(e->rvarde(i), b.Bv_Roof(i), decimals);
        e->close();
    } else {
        ADD_FAILURE() << "roof editor";
    }
    if (auto* e = static_cast<Kon_Port*>(editor("DOORS", "Kon_Port"))) {
        for (int k = 0; k < 4; ++k) {
            ExpectShows(e->findChild<QLineEdit*>(QStringLiteral("Area_%1").arg(k)), b.Bv_PortArea(k), 2);
            ExpectShows(e->findChild<QLineEdit*>(QStringLiteral("Uval_%1").arg(k)), b.Bv_PortUVal(k), 3);
        }
        e->close();
    } else {
        ADD_FAILURE() << "door editor";
    }
    QCoreApplication::processEvents();
    // The overview's own fields.
    auto field = [&](const char* name) { return overview->findChild<QLineEdit*>(name); };
    ExpectShows(field("totyta"), b.Bv_Totalyta, 2);
    ExpectShows(field("voltext"), b.Bv_VOLYM, 1);
    ExpectShows(field("leaking"), b.Bv_Leaking, 3);
}

// Each part editor's OK over fields left as they opened (their texts
// rounded to fewer decimals than the stored values hold) leaves the draft
// bit for bit as it was, and so does the overview's OK for the project's
// walls, windows, roof and doors.
TEST_P(EditorFields, ThePartEditorsOkWithoutAChangeKeepsTheStoredValues) {
    GiveOddValues(session->project().building);
    const BuildingInput stored = session->project().building;
    const auto opened = open("MNUBuilding_kon");
    ASSERT_EQ(opened.size(), 1u);
    auto* overview = qobject_cast<Bygg_kon*>(opened.front());
    ASSERT_NE(overview, nullptr);
    const BuildingInput before = overview->presenter().draft.building;
    for (auto [button, name] : {std::pair{"WINDOWS", "Kon_win"}, std::pair{"FASADER", "Kon_wall"},
                                std::pair{"ROOF", "Kon_roof"}, std::pair{"DOORS", "Kon_Port"}}) {
        SCOPED_TRACE(name);
        overview->findChild<QPushButton*>(button)->click();
        QCoreApplication::processEvents();
        QPointer<QDialog> e = overview->findChild<QDialog*>(name);
        ASSERT_NE(e, nullptr);
        e->findChild<QPushButton*>("ok")->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(!e || !e->isVisible());
        EXPECT_EQ(std::memcmp(&overview->presenter().draft.building, &before, sizeof(BuildingInput)), 0);
    }
    // Each wall of the wall list in the simple wall editor, then the list's OK.
    overview->findChild<QPushButton*>("WallList")->click();
    QCoreApplication::processEvents();
    auto* list = overview->findChild<QDialog*>("Walls");
    ASSERT_NE(list, nullptr);
    auto* walls = list->findChild<QListWidget*>("Facade_List");
    ASSERT_NE(walls, nullptr);
    for (int row = 0; row < walls->count(); ++row) {
        SCOPED_TRACE(row);
        walls->setCurrentRow(row);
        list->findChild<QPushButton*>("Facade_Edit")->click();
        QCoreApplication::processEvents();
        QPointer<QDialog> wall = list->findChild<QDialog*>("Wall_Simple");
        ASSERT_NE(wall, nullptr);
        wall->findChild<QPushButton*>("ok")->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(!wall || !wall->isVisible());
    }
    list->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(std::memcmp(&overview->presenter().draft.building, &before, sizeof(BuildingInput)), 0);
    overview->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    const BuildingInput& b = session->project().building;
    auto same = [](float x, float y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(same(b.Bv_Window(k, i), stored.Bv_Window(k, i))) << k << " " << i;
            EXPECT_TRUE(same(b.Bv_Wall(k, i), stored.Bv_Wall(k, i))) << k << " " << i;
        }
        EXPECT_TRUE(same(b.Bv_PortArea(k), stored.Bv_PortArea(k))) << k;
        EXPECT_TRUE(same(b.Bv_PortUVal(k), stored.Bv_PortUVal(k))) << k;
    }
    for (int i = 0; i <= 8; ++i) EXPECT_TRUE(same(b.Bv_Roof(i), stored.Bv_Roof(i))) << i;
    EXPECT_TRUE(same(b.Bv_Totalyta, stored.Bv_Totalyta));
    EXPECT_TRUE(same(b.Bv_VOLYM, stored.Bv_VOLYM));
    EXPECT_TRUE(same(b.Bv_Leaking, stored.Bv_Leaking));
    EXPECT_TRUE(same(b.Bv_Leaking2, stored.Bv_Leaking2));
    EXPECT_TRUE(same(b.Bv_Floor(0), stored.Bv_Floor(0)));
}

// The many-digit values of the system, design, heat-unit and hot-water
// editors, each box read back as its stored value within the precision it
// shows: temperatures in tenths, a unit's efficiency in hundredths, the
// hot-water parameters as stored.
TEST_P(EditorFields, TheSystemSupplyAndHotWaterBoxesShowTheStoredValues) {
    KD7module& p = session->project();
    GiveManyDigits(p);
    struct Shown {
        const char* item;
        const char* box;
        double stored;
        int decimals;
    };
    const QVV_Class& q = p.loads.QVV;
    const auto unit = p.supply.EnergySupply.Unit(1);
    ASSERT_TRUE(unit);
    const Shown shown[] = {
        {"MNUVkv", "tvarde_0", p.ventilation.Lv_MinTillatenTemp(1, 1), 1},
        {"MNUVkv", "tvarde_10", p.ventilation.Lv_MinTillatenTemp(1, 2), 1},
        {"MNU_HeatGeneration", "DetailDataText_1", unit->Efficiency, 2},
        {"MNUQtvv", "TempKallvatten", q.ColdWaterTemp, 7},
        {"MNUQtvv", "TempVarmvatten", q.HotWaterTemp, 7},
        {"MNUQtvv", "YtaPerlagenh", q.AreaPerApartment, 7},
        {"MNUQtvv", "racp", q.RhoCp, 7},
    };
    for (const Shown& f : shown) {
        SCOPED_TRACE(std::string(f.item) + " " + f.box);
        const auto opened = open(f.item);
        ASSERT_EQ(opened.size(), 1u);
        ExpectShows(opened.front()->findChild<QLineEdit*>(f.box), f.stored, f.decimals);
        opened.front()->close();
        QCoreApplication::processEvents();
    }
}

// The indoor temperature table shows each limit within its tenth.
TEST_P(EditorFields, TheIndoorTemperaturesReadBackAsTheProjectsLimits) {
    const auto opened = open("MNU_INdoortemp_2");
    ASSERT_EQ(opened.size(), 1u);
    const VentilationState& v = session->project().ventilation;
    for (int i = 0; i < 12; ++i) {
        auto* box = opened.front()->findChild<QLineEdit*>(QStringLiteral("Value_%1").arg(i));
        ASSERT_NE(box, nullptr) << i;
        if (!box->isVisibleTo(opened.front())) continue;
        ExpectShows(box, IndoorTempTable::Limit(v, i));
        EXPECT_LE(Decimals(box->text()), 1) << box->text().toStdString();
    }
}

// The overview's mean heaviness factor of the default dwelling, by hand:
// roof 237 m² and the four facades less windows (175, 98, 98, 175 m²) all
// at 0.02, so [237 · 0.02 + 546 · 0.02] / (237 + 546) = 0.02, a factor
// without a unit.
struct DwellingOverview : EditorFields {};

TEST_P(DwellingOverview, TheHeavinessFactorIsThePartsMeanByHand) {
    const BuildingInput& b = session->project().building;
    double num = b.Bv_Roof(1) * b.Bv_Roof(0), den = b.Bv_Roof(0);
    for (int k = 0; k <= 3; ++k) {
        num += (b.Bv_Wall(k, 0) - b.Bv_Window(k, 0)) * b.Bv_Wall(k, 1);
        den += b.Bv_Wall(k, 0) - b.Bv_Window(k, 0);
    }
    ASSERT_NEAR(num / den, 0.02, 1e-6);  // the default dwelling is as described above
    ASSERT_NEAR(den, 783, 1e-3);
    const auto opened = open("MNUBuilding_kon");
    ASSERT_EQ(opened.size(), 1u);
    auto* label = opened.front()->findChild<QLabel*>("ua_text_1");
    ASSERT_NE(label, nullptr);
    const QString t = label->text();
    EXPECT_TRUE(t.endsWith("0.02") || t.endsWith("0,02")) << t.toStdString();
    EXPECT_FALSE(t.contains("actv")) << t.toStdString();
}

// The heat-production editor lists the set's heat units beside the fields
// of the one chosen.
TEST_P(EditorFields, TheHeatProductionEditorListsItsUnits) {
    const auto opened = open("MNU_HeatGeneration");
    ASSERT_EQ(opened.size(), 1u);
    auto* list = opened.front()->findChild<QListWidget*>("SelectSystem");
    ASSERT_NE(list, nullptr);
    const int units = session->project().supply.EnergySupply.UnitNr;
    ASSERT_GT(units, 0);
    EXPECT_TRUE(list->isVisibleTo(opened.front()));
    EXPECT_GE(list->count(), units);
    for (int i = 0; i < list->count(); ++i) EXPECT_FALSE(list->item(i)->text().isEmpty()) << i;
    EXPECT_GE(list->currentRow(), 0);
}

// The climate data window of the built-in Stockholm climate gives the
// station's position, longitude east included (it gave 0).
TEST_P(DwellingOverview, TheClimateDataWindowGivesStockholmsPosition) {
    const auto opened = open("MNULoc_selinfo");
    ASSERT_EQ(opened.size(), 1u);
    auto text = [&](const char* name) {
        auto* l = opened.front()->findChild<QLabel*>(name);
        EXPECT_NE(l, nullptr) << name;
        return l ? l->text().replace(',', '.').toStdString() : std::string();
    };
    EXPECT_EQ(text("Longitud"), "18.1");
    EXPECT_EQ(text("Latitud"), "59.3");
}

// The hot-water editor of the default dwelling shows the design power of
// its first dwelling method, by hand: 600 m² at 80 m² per flat is 7.5, so 8
// flats (halves to even); Qm 0.2 l/s per flat gives Q = 1.6 l/s; with
// qm 0.15, Fi 0.015 and a 3.1 the probable flow is 0.15 + 0.015 · 1.45 +
// 3.1 · √(0.15 · 0.015) · √1.45 = 0.3488, shown 0.349 l/s; with 55 − 10 °C
// and 4.18 kJ/(l·°C) that is 65.647 kW, 109.41 W/m² of the 600 m². It showed
// 5.96 W/m² (the parameters stored beside the method, 0.01 l/s per flat)
// and an OK without a change stored that.
TEST_P(DwellingOverview, TheHotWaterDesignPowerIsItsMethodsByHand) {
    ASSERT_EQ(session->project().building.Bv_Totalyta, 600.0f);
    const auto opened = open("MNUQtvv");
    ASSERT_EQ(opened.size(), 1u);
    auto label = [&](const char* name) {
        auto* l = opened.front()->findChild<QLabel*>(name);
        EXPECT_NE(l, nullptr) << name;
        return l ? l->text().replace(',', '.').toStdString() : std::string();
    };
    EXPECT_EQ(label("LagenhL"), "8");
    EXPECT_EQ(label("NormflperL"), "0.200");
    EXPECT_EQ(label("NormflL"), "1.6");
    EXPECT_EQ(label("sannoflL"), "0.349");
    EXPECT_EQ(label("QtvvPowL"), "109.41");
    OkButton(opened.front())->click();
    QCoreApplication::processEvents();
    EXPECT_NEAR(session->project().loads.QVV.Eff(0), 109.41, 0.006);
}

// A stored float without decimals of its own opens in the fewest digits
// that read back as it, in plain form (the shortest form alone gives
// "1e+06" for a power of 1,000,000 and "1e-04" for a factor of 0.0001).
TEST(FieldText, TheFewestDigitsThatReadBackAndNeverAnExponent) {
    const std::pair<float, const char*> cases[] = {
        {1e6f, "1000000"},   {2e5f, "200000"},   {1e-4f, "0.0001"},          {0.1f, "0.1"},
        {0.2f, "0.2"},       {-0.0f, "0"},       {-18.07f, "-18.07"},        {123456.7f, "123456.7"},
        {12.34567f, "12.34567"}, {1.2e-5f, "0.000012"}, {0.2000000029f, "0.2"},
    };
    for (auto [v, text] : cases) EXPECT_EQ(FieldText(v), text) << v;
    EXPECT_EQ(FieldText(2.5f, ','), "2,5");
    // Over the magnitudes a box holds each value reads back as itself.
    for (double m = 1e-6; m < 1e12; m *= 1.37) {
        const float v = static_cast<float>(m * 1.2345678);
        const std::string t = FieldText(v);
        SCOPED_TRACE(t);
        float back = 0;
        const auto r = std::from_chars(t.data(), t.data() + t.size(), back);
        EXPECT_EQ(r.ptr, t.data() + t.size());
        EXPECT_EQ(back, v);
        EXPECT_EQ(t.find_first_of("eE"), std::string::npos);
    }
}

// The hot-water editor of a building of 200,000 m² typed in by hand.
TEST_P(DwellingOverview, ALargeAreaOpensInPlainDigits) {
    session->project().loads.QVV.AreaAuto = 0;
    session->project().loads.QVV.Area = 200000;
    const auto opened = open("MNUQtvv");
    ASSERT_EQ(opened.size(), 1u);
    auto* box = opened.front()->findChild<QLineEdit*>("AreaT");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisibleTo(opened.front()));
    EXPECT_EQ(box->text().toStdString(), "200000");
}

INSTANTIATE_TEST_SUITE_P(DefaultSets, EditorFields,
                         ::testing::Values(KindStandard, KindOffice, KindDwelling, KindSchool));
INSTANTIATE_TEST_SUITE_P(Dwelling, DwellingOverview, ::testing::Values(KindDwelling));

}  // namespace
}  // namespace kd7
