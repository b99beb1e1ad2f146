// Values a project file holds outside their quantity's bounds: a number that
// is no number or far too large anywhere in the records (the district-heating
// unit's figures, the zero-energy criterion's, a wall's), a free-heat limit
// outside the temperatures there are. Each is refused with its record (and its
// field where the record tells it), the value and the bounds, and the open
// project stays as it was; the sound file opens.
#include "files/ArchiveFile.h"
#include "files/ProjectFile.h"
#include "files/StoredValueBounds.h"
#include "files/FileMessages.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "simulation/project/KD7module.h"
#include "climate/standardyear/SVEBY16_DataClass.h"

#include "OpenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace kd7 {
namespace {

Bytes FloatBytes(float v) {
    BinaryWriter w;
    w.f32(v);
    return w.take();
}

// The first place at or behind `from` where the file holds `marker`.
std::size_t Find(const Bytes& file, const Bytes& marker, std::size_t from) {
    for (std::size_t i = from; i + marker.size() <= file.size(); ++i)
        if (std::memcmp(&file[i], marker.data(), marker.size()) == 0) return i;
    return file.size();
}

// The reader's refusal of `file`, empty when it reads the file.
std::string RefusalOf(const Bytes& file, ProjectFileContext& ctx) {
    KD7module scratch;
    try {
        ReadProjectBody(file, scratch, ctx);
    } catch (const FormatError& e) {
        return e.what();
    }
    return {};
}

using StoredValueBoundsFixture = OpenFixture;

TEST_F(StoredValueBoundsFixture, AValueOutsideItsBoundsRefusesTheFileByRecordFieldValueAndBounds) {
    // The written project carries a marker value in each field the cases
    // change, so that the field is found by its value.
    KD7module written;
    // A district-heating unit in the supply set, its energy factor marked.
    written.supply.EnergySupply.UnitNr = 1;
    written.supply.EnergySupply.Unit(1)->FuelNr = 1;
    written.supply.EnergySupply.Unit(1)->Energy = 9960.5f;
    written.Feby12.Nollenergihus.E_kyla_.Till = 123.25f;
    written.building.Bv_Wall(1, 1) = 0.4375f;
    written.record.Pv_FreeSolarTemp = 99.25f;
    written.building.Bv_Totalyta = 612.5f;  // filed twice, records 25 and 29
    ApplySaveRules(written);
    const Bytes whole = WriteProjectBody(written, pctx);
    const auto ends = ProjectRecordEnds(written, pctx);
    auto at = [&](int record, float marker) {
        const std::size_t i = Find(whole, FloatBytes(marker), ends[static_cast<std::size_t>(record - 2)]);
        EXPECT_LT(i, ends[static_cast<std::size_t>(record - 1)]) << "record " << record << " holds no " << marker;
        return i;
    };
    struct Case {
        const char* what;
        std::size_t offset;
        float value;
        std::vector<std::string> told;  // what the message names
    };
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"the heat-supply unit's energy factor at inf", at(123, 9960.5f), inf,
         {"Record 123 (supply.EnergySupply)", "is inf", "±1e+37"}},
        {"the heat-supply unit's energy factor at 3.4E38", at(123, 9960.5f), 3.4e38f,
         {"Record 123 (supply.EnergySupply)", "is 3.4e+38", "±1e+37"}},
        {"the zero-energy criterion's figure at 3.4E38", at(178, 123.25f), 3.4e38f,
         {"Record 178 (Feby12)", "is 3.4e+38", "±1e+37"}},
        {"a wall property that is no number", at(5, 0.4375f), nan, {"Record 5 (building.Bv_Wall(0..3, 1))", "is nan"}},
        {"the free-heat limit at 1000 °C", at(149, 99.25f), 1000,
         {"Record 149, record.Pv_OptionLimitA: the value 1000 is outside -100 … 100 °C"}},
        // The calculation and the windows take the second copy of the floor
        // area, a series the first: copies that differ tell which is which.
        {"the floor area's second copy × 0.1", at(29, 612.5f), 61.25f,
         {"Record 29: The floor area (building.Bv_Totalyta) is 61.25 m² here and 612.5 m² in record 25: the two "
          "copies differ."}},
        {"the floor area's first copy × 10", at(25, 612.5f), 6125,
         {"Record 29: The floor area (building.Bv_Totalyta) is 612.5 m² here and 6125 m² in record 25"}},
        {"the floor area's second copy 0.1 m² larger", at(29, 612.5f), 612.6f,
         {"Record 29: The floor area (building.Bv_Totalyta) is 612.6 m² here and 612.5 m² in record 25"}},
    };
    KD7module open_project;
    open_project.building.Bv_Totalyta = 999;
    open_project.ventilation.Bv_Fantal(2) = 7;
    const KD7module before = open_project;
    EditingState editing;
    files.Ps_AktuelProjectFile = file.string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LT(c.offset + 4, whole.size());
        Bytes bad = whole;
        const Bytes b = FloatBytes(c.value);
        std::copy(b.begin(), b.end(), bad.begin() + static_cast<std::ptrdiff_t>(c.offset));
        const std::string refused = RefusalOf(bad, pctx);
        EXPECT_FALSE(refused.empty()) << "read";
        for (const std::string& t : c.told) EXPECT_NE(refused.find(t), std::string::npos) << refused;
        // Opening: told, and the open project stays as it was.
        WriteFileAtomic(file, bad);
        m.ui.clear();
        OpenContext ctx = open();
        EXPECT_FALSE(OpenFileByType(open_project, editing, ctx));
        EXPECT_FALSE(m.ui.said().empty());
        EXPECT_TRUE(open_project.building == before.building);
        EXPECT_TRUE(open_project.ventilation == before.ventilation);
        EXPECT_TRUE(open_project.record == before.record);
    }
    // The sound file opens, its values as written.
    WriteFileAtomic(file, whole);
    OpenContext ctx = open();
    ASSERT_TRUE(OpenFileByType(open_project, editing, ctx));
    EXPECT_EQ(open_project.record.Pv_OptionLimitA, 99.25f);
    EXPECT_EQ(open_project.building.Bv_Totalyta, 612.5f);
}

// The adjoining building part's values, as a hand-edited file holds them (a
// number, finite and far below 10^37): an area, a U-value, a share, a
// temperature, a flow or an internal heat no part next to a building has is
// refused naming the part's section, the field, the value and the bounds,
// and the open project stays as it was; a value at its bound opens, and so
// do the results and blended columns each calculation fills again.
TEST_F(StoredValueBoundsFixture, AnAdjoiningPartsValueOutsideItsBoundsRefusesTheProjectByItsSection) {
    using Part = ExternalBuildingPart;
    struct Case {
        const char* what;
        std::function<void(Part&)> set;
        const char* told;  // empty: opens
    };
    const std::string section = "The section \"ExternalPart\", ventilation.ExternalPart.";
    const Case cases[] = {
        {"an area of -500 m²", [](Part& e) { e.Area(2) = -500; }, "Area(2): the value -500 is outside 0 … 100000 m²."},
        {"a U-value of 10^30", [](Part& e) { e.Uval(6) = 1e30f; },
         "Uval(6): the value 1e+30 is outside 0 … 10 W/m²·°C."},
        {"a temperature of 900 °C", [](Part& e) { e.Temp(0) = 900; }, "Temp(0): the value 900 is outside -60 … 60 °C."},
        {"a glazed share of 1.5", [](Part& e) { e.GlasPart(4) = 1.5f; },
         "GlasPart(4): the value 1.5 is outside 0 … 1."},
        {"a summer shading of -0.2", [](Part& e) { e.ShadeWarm(1) = -0.2f; },
         "ShadeWarm(1): the value -0.2 is outside 0 … 1."},
        {"a stored building temperature of 70 °C", [](Part& e) { e.BuildingTemp = 70; },
         "BuildingTemp: the value 70 is outside -60 … 60 °C."},
        {"a night's lowest temperature of -61 °C", [](Part& e) { e.LowTemp(1) = -61; },
         "LowTemp(1): the value -61 is outside -60 … 60 °C."},
        {"airing from 61 °C", [](Part& e) { e.StartAirtempcooltemp(0) = 61; },
         "StartAirtempcooltemp(0): the value 61 is outside -60 … 60 °C."},
        {"a flow of -1 l/s", [](Part& e) { e.Flow(3) = -1; }, "Flow(3): the value -1 is outside 0 … 1e+08 l/s."},
        {"a supply air of 100 °C", [](Part& e) { e.FlowTemp(2) = 100; },
         "FlowTemp(2): the value 100 is outside -60 … 60 °C."},
        {"an airing share of 2", [](Part& e) { e.AirCooling(0) = 2; },
         "AirCooling(0): the value 2 is outside 0 … 1."},
        {"an internal heat of -5 W", [](Part& e) { e.Internalload(2) = -5; },
         "Internalload(2): the value -5 is outside 0 … 1e+06 W."},
        {"a second internal heat of 2·10^6 W", [](Part& e) { e.InternalloadE(0) = 2e6f; },
         "InternalloadE(0): the value 2e+06 is outside 0 … 1e+06 W."},
        // At the bounds.
        {"the largest area, U-value and temperatures",
         [](Part& e) {
             e.Area(6) = 1e5f, e.Uval(0) = 10, e.Temp(5) = -60, e.MaxTemp(3) = 60, e.StopAirtempcooltemp(1) = 60;
             e.GlasPart(0) = 1, e.ShadeCold(5) = 1, e.AirCooling(3) = 0, e.Flow(0) = 0, e.InternalloadE(1) = 1e6f;
         },
         ""},
        // What each calculation fills again before it reads it.
        {"results and blended columns",
         [](Part& e) {
             e.Heat(-20) = -3.5e6f, e.Cool(40) = 1e20f, e.Flow(-1) = -5, e.LowTemp(-2) = 500;
             e.ShadeEffect(2, 1) = 7, e.SpareColumn(0) = -1;
         },
         ""},
    };
    KD7module open_project;
    open_project.ventilation.ExternalPart.Area(1) = 33;
    const KD7module before = open_project;
    EditingState editing;
    files.Ps_AktuelProjectFile = file.string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KD7module written;
        c.set(written.ventilation.ExternalPart);
        ApplySaveRules(written);
        const Bytes bytes = WriteProjectBody(written, pctx);
        if (!*c.told) {
            KD7module read;
            ASSERT_NO_THROW(ReadProjectBody(bytes, read, pctx));
            EXPECT_TRUE(read.ventilation.ExternalPart == written.ventilation.ExternalPart);
            continue;
        }
        EXPECT_EQ(RefusalOf(bytes, pctx), section + c.told);
        // Opening: told, and the open project stays as it was.
        WriteFileAtomic(file, bytes);
        m.ui.clear();
        OpenContext ctx = open();
        EXPECT_FALSE(OpenFileByType(open_project, editing, ctx));
        const std::vector<std::string> told = m.ui.messages();
        EXPECT_TRUE(std::any_of(told.begin(), told.end(),
                                [&](const std::string& t) { return t.find(c.told) != std::string::npos; }))
            << (told.empty() ? "nothing told" : told.front());
        EXPECT_TRUE(open_project.ventilation == before.ventilation);
    }
}

// Each bounded quantity's value out of its bounds, as a hand-edited file
// holds it (a number, finite and far below 10^37): the project file is
// refused with the record, the field, the value and the bounds, and a
// building template with the field, the value and the bounds; a value at
// its bound opens.
TEST_F(StoredValueBoundsFixture, APhysicalQuantityOutsideItsBoundsRefusesTheProjectAndTheTemplate) {
    struct Case {
        const char* what;
        std::function<void(KD7module&, float)> set;
        float outside, atBound;
        const char* told;
    };
    const Case cases[] = {
        {"a wall area below 0", [](KD7module& p, float v) { p.building.Bv_Wall(2, 0) = v; }, -5, 0,
         "Record 3, building.Bv_Wall(2, 0): the value -5 is outside 0 … 1e+07 m²."},
        {"a wall U-value of 500", [](KD7module& p, float v) { p.building.Bv_Wall(1, 2) = v; }, 500, 100,
         "Record 7, building.Bv_Wall(1, 2): the value 500 is outside 0 … 100 W/m²·°C."},
        {"a window's solar factor above 1", [](KD7module& p, float v) { p.building.Bv_Window(3, 1) = v; }, 1.5f, 1,
         "Record 11, building.Bv_Window(3, 1): the value 1.5 is outside 0 … 1."},
        {"a window's glass part of 250 %", [](KD7module& p, float v) { p.building.Bv_Window(0, 3) = v; }, 250, 100,
         "Record 15, building.Bv_Window(0, 3): the value 250 is outside 0 … 100 %."},
        {"a floor area of -600 m²", [](KD7module& p, float v) { p.building.Bv_Totalyta = v; }, -600, 1e7f,
         "Record 25, building.Bv_Totalyta: the value -600 is outside 0 … 1e+07 m²."},
        {"a night's lowest indoor temperature of 500 °C",
         [](KD7module& p, float v) { p.ventilation.Lv_MinTillatenTemp(1, 2) = v; }, 500, 100,
         "Record 21, ventilation.Lv_MinTillatenTemp(1, 2): the value 500 is outside -100 … 100 °C."},
        {"a hygiene flow below 0", [](KD7module& p, float v) { p.ventilation.Bv_HygienFlow(1, 1) = v; }, -0.35f, 0,
         "Record 46, ventilation.Bv_HygienFlow(1, 1): the value -0.35 is outside 0 … 1000 l/s,m²."},
    };
    // The second user-day type's block, the supply set and the fields a
    // template does not hold only in the project file.
    const Case projectOnly[] = {
        {"the second type's design flow below 0",
         [](KD7module& p, float v) { p.ventilation.Bv_SupplyAirFlow_Dim(2) = v; }, -2, 1000,
         "Record 144, ventilation.Bv_SupplyAirFlow_Dim(2): the value -2 is outside 0 … 1000 l/s,m²."},
        {"a supply unit's carrier holding 10^20 kWh a unit",
         [](KD7module& p, float v) {
             p.supply.EnergySupply.UnitNr = 1;
             p.supply.EnergySupply.Unit(1)->Energy = v;
         },
         1e20f, 1e7f, "Record 123, supply.EnergySupply.Unit(1).Energy: the value 1e+20 is outside 0.001 … 1e+07 kWh."},
        // The FEBY12 criteria's figures, kWh per m² and year like a run's.
        {"the zero-energy criterion's district cooling of 10^6 kWh/m²",
         [](KD7module& p, float v) { p.Feby12.Nollenergihus.E_kyla_.Till = v; }, 1e6f, 5000,
         "Record 178, Feby12.Nollenergihus.E_kyla_.Till: the value 1e+06 is outside -5000 … 5000 kWh/m²."},
        {"the zero-energy criterion's electricity from the building of -10^5 kWh/m²",
         [](KD7module& p, float v) { p.Feby12.Nollenergihus.E_el_.Från = v; }, -1e5f, -5000,
         "Record 178, Feby12.Nollenergihus.E_el_.Från: the value -100000 is outside -5000 … 5000 kWh/m²."},
        {"the passive house's weighted energy of 10^5 kWh/m²",
         [](KD7module& p, float v) { p.Feby12.Passivhus.E_sum_ = v; }, 1e5f, 25000,
         "Record 178, Feby12.Passivhus.E_sum_: the value 100000 is outside -25000 … 25000 kWh/m²."},
        {"an operating time of 200 hours a week",
         [](KD7module& p, float v) { p.Feby12.Minienergihus.Verksamhetstid = v; }, 200, 168,
         "Record 178, Feby12.Minienergihus.Verksamhetstid: the value 200 is outside 0 … 168 h."},
        {"the mini-energy house's design outdoor temperature of 55 °C",
         [](KD7module& p, float v) { p.Feby12.Minienergihus.DVUT_12_ = v; }, 55, -60,
         "Record 178, Feby12.Minienergihus.DVUT_12_: the value 55 is outside -60 … 40 °C."},
        // Values no building has that the field campaign found calculated
        // on without a word (a recovery of -1 % gave heating 80.0 instead of
        // 40.8 kWh/m², a ground reflectance of -1 cooling 6.6 instead of 30.7).
        {"a heat recovery of -1 %", [](KD7module& p, float v) { p.ventilation.Bv_Verkningsgrad(1) = v; }, -1, 0,
         "Record 34, ventilation.Bv_Verkningsgrad(1): the value -1 is outside 0 … 100 %."},
        {"a heat recovery of 800 %", [](KD7module& p, float v) { p.ventilation.Bv_Verkningsgrad(1) = v; }, 800, 100,
         "Record 34, ventilation.Bv_Verkningsgrad(1): the value 800 is outside 0 … 100 %."},
        {"the second type's heat recovery of -1 %",
         [](KD7module& p, float v) { p.ventilation.Bv_Verkningsgrad(2) = v; }, -1, 100,
         "Record 144, ventilation.Bv_Verkningsgrad(2): the value -1 is outside 0 … 100 %."},
        {"a ground reflectance of -1", [](KD7module& p, float v) { p.climate.Kv_MarkReflektion = v; }, -1, 1,
         "Record 44, climate.Kv_MarkReflektion: the value -1 is outside 0 … 1."},
        {"a leakage of -1 air changes an hour", [](KD7module& p, float v) { p.building.Bv_Leaking = v; }, -1, 100,
         "Record 54, building.Bv_Leaking: the value -1 is outside 0 … 100 1/h."},
        {"an air volume of -1 m³", [](KD7module& p, float v) { p.building.Bv_VOLYM = v; }, -1, 0,
         "Record 58, building.Bv_VOLYM: the value -1 is outside 0 … 1e+09 m³."},
        // A room type takes no heat; a supply air at -1 °C warms no room
        // (-50 °C and below is the mark of no supply-air curve).
        {"a room type's equipment load of -1 W/m²",
         [](KD7module& p, float v) {
             p.loads.Ll_Max_rumstyper = 2;
             p.loads.Lv_Load(1, 3, 1, 1, 2) = v;
         },
         -1, 0, "Record 63, loads.Lv_Load(1, 3, 1, 1, 2): the value -1 is outside 0 … 1e+06."},
        {"the second type's lighting load of -1 W/m²",
         [](KD7module& p, float v) {
             p.loads.Ll_Max_rumstyper = 1;
             p.loads.Pl_SplitLoads = 1;
             p.loads.Lv_Load(2, 1, 2, 2, 1) = v;
         },
         -1, 1e6f, "Record 144, loads.Lv_Load(2, 1, 2, 2, 1): the value -1 is outside 0 … 1e+06."},
        // A cooling machine that gives electricity back for its cold.
        {"a cooling factor of -1", [](KD7module& p, float v) { p.ventilation.Bv_CoolFactor(1) = v; }, -1, 100,
         "Record 57, ventilation.Bv_CoolFactor(1): the value -1 is outside 0 … 100."},
        {"the second type's cooling factor of -2.5", [](KD7module& p, float v) { p.ventilation.Bv_CoolFactor(2) = v; },
         -2.5f, 0, "Record 144, ventilation.Bv_CoolFactor(2): the value -2.5 is outside 0 … 100."},
        // A negative simultaneity factor makes persons take heat.
        {"a room type's persons' simultaneity for power of -1",
         [](KD7module& p, float v) {
             p.loads.Ll_Max_rumstyper = 1;
             p.loads.Lv_SamEff(1, 2, 2, 2, 1) = v;
         },
         -1, 0, "Record 63, loads.Lv_SamEff(1, 2, 2, 2, 1): the value -1 is outside 0 … 1e+06."},
        {"the second type's lighting simultaneity for energy of -0.5",
         [](KD7module& p, float v) {
             p.loads.Ll_Max_rumstyper = 1;
             p.loads.Pl_SplitLoads = 1;
             p.loads.Lv_SamEne(2, 1, 1, 2, 1) = v;
         },
         -0.5f, 1e6f, "Record 144, loads.Lv_SamEne(2, 1, 1, 2, 1): the value -0.5 is outside 0 … 1e+06."},
        // A heat-storage figure of -1 ran as the least storage there is; a
        // curtain letting through -1 of the sun took the sun's heat out of
        // the rooms.
        {"a heat-storage figure of -1", [](KD7module& p, float v) { p.building.Lv_MaxStoreEffekt = v; }, -1, 0,
         "Record 38, building.Lv_MaxStoreEffekt: the value -1 is outside 0 … 1e+12."},
        {"internal curtains' solar factor of -1", [](KD7module& p, float v) { p.building.Lv_InternalShade = v; }, -1, 0,
         "Record 65, building.Lv_InternalShade: the value -1 is outside 0 … 1."},
        {"internal curtains' solar factor of 1.5", [](KD7module& p, float v) { p.building.Lv_InternalShade = v; }, 1.5f,
         1, "Record 65, building.Lv_InternalShade: the value 1.5 is outside 0 … 1."},
        // A fan whose motor turns -1 % of its power into work.
        {"the supply fan's motor efficiency of -1 %",
         [](KD7module& p, float v) { p.ventilation.Bv_SysLossTable(1, 3, 1) = v; }, -1, 100,
         "Record 130, ventilation.Bv_SysLossTable(1, 3, 1): the value -1 is outside 0 … 100 %."},
        {"the exhaust fan's efficiency of 150 %",
         [](KD7module& p, float v) { p.ventilation.Bv_SysLossTable(1, 4, 2) = v; }, 150, 0,
         "Record 130, ventilation.Bv_SysLossTable(1, 4, 2): the value 150 is outside 0 … 100 %."},
        {"the second type's exhaust fan's motor efficiency of -1 %",
         [](KD7module& p, float v) {
             p.ventilation.HVACDAY = 1;
             p.ventilation.Bv_SysLossTable(2, 4, 1) = v;
         },
         -1, 100, "Record 144, ventilation.Bv_SysLossTable(2, 4, 1): the value -1 is outside 0 … 100 %."},
        {"a share of the pressure loss before the exchanger of -1 %",
         [](KD7module& p, float v) { p.ventilation.Bv_SysLossTable(1, 1, 2) = v; }, -1, 100,
         "Record 130, ventilation.Bv_SysLossTable(1, 1, 2): the value -1 is outside 0 … 100 %."},
        {"a share of the pressure loss after the exchanger of 101 %",
         [](KD7module& p, float v) { p.ventilation.Bv_SysLossTable(1, 2, 1) = v; }, 101, 0,
         "Record 130, ventilation.Bv_SysLossTable(1, 2, 1): the value 101 is outside 0 … 100 %."},
        {"the supply fan motor's heat going nowhere (-1)",
         [](KD7module& p, float v) { p.ventilation.Bv_SysLossTable(1, 3, 4) = v; }, -1, 2,
         "Record 130, ventilation.Bv_SysLossTable(1, 3, 4): the value -1 is outside 0 … 2."},
        {"the second type's exhaust fan motor's heat going nowhere (3)",
         [](KD7module& p, float v) {
             p.ventilation.HVACDAY = 1;
             p.ventilation.Bv_SysLossTable(2, 4, 4) = v;
         },
         3, 0, "Record 144, ventilation.Bv_SysLossTable(2, 4, 4): the value 3 is outside 0 … 2."},
        // A negative share of the floor area takes the type's heat out.
        {"a room type's share of the floor area of -1 %",
         [](KD7module& p, float v) {
             p.loads.Ll_Max_rumstyper = 2;
             p.loads.Lv_diff_area(1) = 50;
             p.loads.Lv_diff_area(2) = v;
         },
         -1, 0, "Record 63/144, loads.Lv_diff_area(2): the value -1 is outside 0 … 1e+06 %."},
        {"a highest supply-air temperature of -1 °C",
         [](KD7module& p, float v) { p.ventilation.Bv_SupplyAirTemp_high(1) = v; }, -1, -999,
         "Record 35, ventilation.Bv_SupplyAirTemp_high(1): the value -1 is outside 0 … 100 °C."},
        {"the second type's highest supply-air temperature of -1 °C",
         [](KD7module& p, float v) { p.ventilation.Bv_SupplyAirTemp_high(2) = v; }, -1, 0,
         "Record 144, ventilation.Bv_SupplyAirTemp_high(2): the value -1 is outside 0 … 100 °C."},
    };
    auto refused = [](const std::function<void()>& read) -> std::string {
        try {
            read();
        } catch (const FormatError& e) {
            return e.what();
        }
        return "read";
    };
    auto project = [&](const Case& c, float v) {
        KD7module written;
        c.set(written, v);
        ApplySaveRules(written);
        const Bytes bytes = WriteProjectBody(written, pctx);
        return refused([&] {
            KD7module read;
            ReadProjectBody(bytes, read, pctx);
        });
    };
    for (const std::span<const Case> table : {std::span<const Case>(cases), std::span<const Case>(projectOnly)})
        for (const Case& c : table) {
            SCOPED_TRACE(c.what);
            EXPECT_NE(project(c, c.outside).find(c.told), std::string::npos) << project(c, c.outside);
            EXPECT_EQ(project(c, c.atBound), "read");
        }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string told = std::string(c.told).substr(std::string(c.told).find(", ") + 2);
        KD7module written;
        c.set(written, c.outside);
        const Bytes bytes = WriteArchiveBody(written, actx);
        KD7module read;
        const std::string said = refused([&] { ReadArchiveBody(bytes, read, actx); });
        EXPECT_NE(said.find(told), std::string::npos) << said;
        // Opened, the template is refused with its reason and the open project stays.
        files.Ps_AktuelProjectFile = (m.tmp.path() / "mall.tpl").string();
        WriteFileAtomic(files.Ps_AktuelProjectFile, bytes);
        KD7module open_project;
        open_project.building.Bv_Totalyta = 999;
        EditingState editing;
        m.ui.clear();
        OpenContext ctx = open();
        EXPECT_FALSE(OpenFileByType(open_project, editing, ctx));
        EXPECT_TRUE(m.ui.saidContaining(told)) << told;
        EXPECT_EQ(open_project.building.Bv_Totalyta, 999);
    }
}

// A supply unit whose carrier holds no energy per unit of fuel buys nothing
// for the heat it covers (the field campaign: bought district heating 0
// kWh/m² while 40.8 are needed). It is refused where the set calculates on
// it; a unit the set passes over is read as it stands.
TEST_F(StoredValueBoundsFixture, ASupplyUnitInUseThatHoldsNoEnergyPerUnitOfFuelRefusesTheProject) {
    struct Case {
        std::int16_t use;
        float energy;
        const char* told;  // empty: opens
    };
    const Case cases[] = {
        {1, 0, "Record 123, supply.EnergySupply.Unit(1).Energy: the value 0 is outside 0.001 … 1e+07 kWh."},
        {1, -1, "Record 123, supply.EnergySupply.Unit(1).Energy: the value -1 is outside 0.001 … 1e+07 kWh."},
        {1, 1e-4f, "Record 123, supply.EnergySupply.Unit(1).Energy: the value 0.0001 is outside 0.001 … 1e+07 kWh."},
        {1, 1, ""},  // district heating: a kWh a kWh
        {0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.use) + " " + std::to_string(c.energy));
        KD7module written;
        written.supply.EnergySupply.UnitNr = 1;
        written.supply.EnergySupply.Unit(1)->FuelNr = 1;
        written.supply.EnergySupply.Unit(1)->Use = c.use;
        written.supply.EnergySupply.Unit(1)->Energy = c.energy;
        ApplySaveRules(written);
        const Bytes bytes = WriteProjectBody(written, pctx);
        KD7module read;
        if (!*c.told) {
            ASSERT_NO_THROW(ReadProjectBody(bytes, read, pctx));
            ASSERT_TRUE(read.supply.EnergySupply.Unit(1));
            EXPECT_EQ(read.supply.EnergySupply.Unit(1)->Energy, c.energy);
            continue;
        }
        EXPECT_EQ(RefusalOf(bytes, pctx), c.told);
    }
}

// The FEBY12 criteria's marks for a figure that is not available (−9999,
// −999) are no values out of bounds: the file opens with them as they were,
// and a value next to a mark is refused.
TEST_F(StoredValueBoundsFixture, TheFeby12MarksForNotAvailableAreReadAsTheyAre) {
    for (const float mark : {-9999.0f, -999.0f}) {
        SCOPED_TRACE(mark);
        KD7module written;
        written.Feby12.Nollenergihus.E_kyla_.Till = mark;
        written.Feby12.Passivhus.DVUT_12_ = mark;
        written.Feby12.Minienergihus.E_sum_ = mark;
        ApplySaveRules(written);
        KD7module read;
        ASSERT_NO_THROW(ReadProjectBody(WriteProjectBody(written, pctx), read, pctx));
        EXPECT_EQ(read.Feby12.Nollenergihus.E_kyla_.Till, mark);
        EXPECT_EQ(read.Feby12.Passivhus.DVUT_12_, mark);
        EXPECT_EQ(read.Feby12.Minienergihus.E_sum_, mark);
        EXPECT_FALSE(Feby12Available(read.Feby12.Passivhus.DVUT_12_));
        written.Feby12.Passivhus.DVUT_12_ = mark + 1;
        KD7module again;
        EXPECT_THROW(ReadProjectBody(WriteProjectBody(written, pctx), again, pctx), FormatError);
    }
}

// The wind part's switches (records 181 and 182) hold 0, 1 or -1. One set to
// 32767 is refused by its record and field; so is a text of record 182 whose
// end mark is 32767: the reader runs on through the flow value behind it and
// reads the fields after it out of step, and the next switch it meets holds
// the following text's first character.
TEST_F(StoredValueBoundsFixture, ASwitchOrATextEndMarkOfTheWindPartsAt32767IsRefusedByItsRecord) {
    KD7module written;
    written.ventilation.Ll_WindPartCount = -1;
    written.ventilation.Ps_WindPart(0) = "ab";
    written.ventilation.Ps_WindPart(1) = "cd";
    written.ventilation.Bl_WindFlag(0) = 1;
    ApplySaveRules(written);
    const Bytes whole = WriteProjectBody(written, pctx);
    const auto ends = ProjectRecordEnds(written, pctx);
    auto with32767 = [&](std::size_t at) {
        Bytes bad = whole;
        bad.at(at) = 0xFF, bad.at(at + 1) = 0x7F;
        return bad;
    };
    auto refused = [&](const Bytes& bytes) -> std::string {
        try {
            KD7module read;
            ReadProjectBody(bytes, read, pctx);
        } catch (const FormatError& e) {
            return e.what();
        }
        return "read";
    };
    // Record 181 is the one switch; record 182 opens with its first text.
    ASSERT_EQ(ends[180] - ends[179], 2u);
    const std::string count = refused(with32767(ends[179]));
    EXPECT_NE(count.find("Record 181"), std::string::npos) << count;
    EXPECT_NE(count.find("ventilation.Ll_WindPartCount: the value 32767 is outside -1 … 1"), std::string::npos) << count;
    const std::size_t text = ends[180];
    ASSERT_EQ(whole.at(text), 'a');
    ASSERT_EQ(whole.at(text + 4), 0);
    ASSERT_EQ(whole.at(text + 5), 0);
    const std::string mark = refused(with32767(text + 4));
    EXPECT_NE(mark.find("Record 182"), std::string::npos) << mark;
    // A switch of 1 or -1 reads as it was written.
    KD7module read;
    ASSERT_NO_THROW(ReadProjectBody(whole, read, pctx));
    EXPECT_EQ(read.ventilation.Ll_WindPartCount, -1);
    EXPECT_EQ(read.ventilation.Bl_WindFlag(0), 1);
    EXPECT_EQ(read.ventilation.Ps_WindPart(1), "cd");
}

// A climate-control system kind that names no kind: the run took it as no
// system at all, and gave heating, cooling and bought energy of 0 with no
// word. Refused by its record, field, value and bounds; each kind opens.
TEST_F(StoredValueBoundsFixture, AClimateControlSystemOfNoKindRefusesTheProject) {
    struct Case {
        int userDay;
        std::int16_t value;
        const char* told;  // empty: opens
    };
    const Case cases[] = {
        {1, -1, "Record 33, ventilation.Bv_Systemval(1): the value -1 is outside 0 … 5"},
        {1, 32767, "Record 33, ventilation.Bv_Systemval(1): the value 32767 is outside 0 … 5"},
        {2, 6, "Record 144, ventilation.Bv_Systemval(2): the value 6 is outside 0 … 5"},
        {1, 0, ""},
        {2, 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.userDay) + " " + std::to_string(c.value));
        KD7module written;
        written.ventilation.Bv_Systemval(c.userDay) = c.value;
        ApplySaveRules(written);
        const Bytes bytes = WriteProjectBody(written, pctx);
        KD7module read;
        if (!*c.told) {
            ASSERT_NO_THROW(ReadProjectBody(bytes, read, pctx));
            EXPECT_EQ(read.ventilation.Bv_Systemval(c.userDay), c.value);
            continue;
        }
        const std::string refused = RefusalOf(bytes, pctx);
        EXPECT_NE(refused.find(c.told), std::string::npos) << (refused.empty() ? "read" : refused);
    }
}

// The switches that give workdays and weekends loads and climate control
// of their own hold off, on or an older file's true (-1): 32767 is refused
// naming record 136 and the field.
TEST_F(StoredValueBoundsFixture, ADayTypeSplitSwitchOutsideItsSetRefusesTheProject) {
    struct Case {
        std::function<std::int16_t&(KD7module&)> at;
        std::int16_t value;
        const char* told;  // empty: opens
        std::int16_t read = 0;  // what an opened file holds
    };
    auto loads = [](KD7module& p) -> std::int16_t& { return p.loads.Pl_SplitLoads; };
    auto hvac = [](KD7module& p) -> std::int16_t& { return p.ventilation.HVACDAY; };
    // The older files' true (-1) opens as on (1), as the run reads on.
    const Case cases[] = {
        {loads, 32767, "Record 136, loads.Pl_SplitLoads: the value 32767 is outside -1 … 1"},
        {hvac, 32767, "Record 136, ventilation.HVACDAY: the value 32767 is outside -1 … 1"},
        {hvac, -2, "Record 136, ventilation.HVACDAY: the value -2 is outside -1 … 1"},
        {loads, 1, "", 1},
        {hvac, -1, "", 1},
        {loads, -1, "", 1},
        {hvac, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " " + c.told);
        KD7module written;
        c.at(written) = c.value;
        ApplySaveRules(written);
        const Bytes bytes = WriteProjectBody(written, pctx);
        KD7module read;
        if (!*c.told) {
            ASSERT_NO_THROW(ReadProjectBody(bytes, read, pctx));
            EXPECT_EQ(c.at(read), c.read);
            continue;
        }
        const std::string refused = RefusalOf(bytes, pctx);
        EXPECT_NE(refused.find(c.told), std::string::npos) << (refused.empty() ? "read" : refused);
    }
}

// The standard-year site is a site of the built-in table that the
// standard-year loader finds by the name the file holds beside it: a site
// number beyond the table, or one whose name neither it nor any other site
// bears, is refused naming record 70's field (the run was refused later as
// "the climate of site 3 cannot be read", or the read stopped at record 183).
TEST_F(StoredValueBoundsFixture, AStandardYearSiteTheLoaderCannotFindRefusesTheProjectByItsField) {
    const SVEBY16_DataClass table;
    const int sites = table.NrOfSite;
    ASSERT_GT(sites, 5);
    const std::string first = table.SiteName(1, 0), fifth = table.SiteName(5, 0);
    ASSERT_FALSE(first.empty());
    struct Case {
        std::int16_t nr;
        std::int16_t year;
        std::string name;
        std::string told;  // empty: opens
    };
    const std::string beyond = "Record 70: climate.tables.Kl_SvebyNr: the value ";
    const std::string bounds = " is outside 0 … " + std::to_string(sites) + ".";
    const Case cases[] = {
        {static_cast<std::int16_t>(sites + 1), 0, first, beyond + std::to_string(sites + 1) + bounds},
        {32767, 0, first, beyond + "32767" + bounds},
        // The new office's file with its standard-year site + 1: no name.
        {1, 0, "", "Record 72: The standard-year site 1 " + first + " (record 70, climate.tables.Kl_SvebyNr) is not the "
                   "site named in record 71 (\"\"), and no site of the table bears that name for the year of this "
                   "record (0) or the normal year."},
        // A test year's name under another test year's numbering.
        {1, 1, table.SiteName(1, 3), "Record 72: The standard-year site 1 " + first},
        // The normal year's name under a test year's: a test year not
        // installed here is calculated on the normal year.
        {1, 3, first, ""},
        {1, 0, first, ""},
        {1, 3, table.SiteName(1, 3), ""},
        // Another site bears the name: the loader takes that one.
        {1, 0, fifth, ""},
        {static_cast<std::int16_t>(sites), 0, table.SiteName(sites, 0), ""},
        // None, whatever the name.
        {0, 0, "", ""},
        {-1, 0, "", ""},
    };
    KD7module open_project;
    open_project.building.Bv_Totalyta = 999;
    const KD7module before = open_project;
    EditingState editing;
    files.Ps_AktuelProjectFile = file.string();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nr) + " " + std::to_string(c.year) + " " + c.name);
        KD7module written;
        written.climate.tables.Kl_SvebyNr = c.nr;
        written.climate.standardYear.Kl_SvebyYear = c.year;
        written.climate.standardYear.Ks_SvebySiteName = c.name;
        ApplySaveRules(written);
        const Bytes bytes = WriteProjectBody(written, pctx);
        if (c.told.empty()) {
            KD7module read;
            ASSERT_NO_THROW(ReadProjectBody(bytes, read, pctx));
            EXPECT_EQ(read.climate.tables.Kl_SvebyNr, c.nr);
            EXPECT_EQ(read.climate.standardYear.Ks_SvebySiteName, c.name);
            continue;
        }
        const std::string refused = RefusalOf(bytes, pctx);
        EXPECT_NE(refused.find(c.told), std::string::npos) << (refused.empty() ? "read" : refused);
        // Opening: told, and the open project stays as it was.
        WriteFileAtomic(file, bytes);
        m.ui.clear();
        OpenContext ctx = open();
        EXPECT_FALSE(OpenFileByType(open_project, editing, ctx));
        EXPECT_FALSE(m.ui.said().empty());
        EXPECT_TRUE(open_project.building == before.building);
        EXPECT_TRUE(open_project.climate.tables.Kl_SvebyNr == before.climate.tables.Kl_SvebyNr);
    }
}

// Room types whose shares of the floor area add up to more than the whole:
// the program's own editor kept such shares when asked to, so the file opens
// with them as filed and the reader tells the field, the sum and the area.
TEST_F(StoredValueBoundsFixture, RoomTypeSharesAboveTheWholeFloorAreaAreToldAndTheProjectOpens) {
    struct Case {
        std::vector<float> shares;
        const char* sum;  // empty: nothing told
    } cases[] = {
        {{100}, ""},
        {{60, 30}, ""},         // less than the whole: the user's choice
        {{99.995f, 0.01f}, ""},  // within rounding
        {{1000}, "1000"},        // the campaign's first share x 10
        {{60, 30, 20}, "110"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sum);
        KD7module written;
        written.building.Bv_Totalyta = 612.5f;
        written.loads.Ll_Max_rumstyper = static_cast<float>(c.shares.size());
        for (std::size_t i = 0; i < c.shares.size(); ++i)
            written.loads.Lv_diff_area(static_cast<int>(i) + 1) = c.shares[i];
        ApplySaveRules(written);
        const Bytes bytes = WriteProjectBody(written, pctx);
        m.ui.clear();
        KD7module read;
        ASSERT_NO_THROW(ReadProjectBody(bytes, read, pctx));
        for (std::size_t i = 0; i < c.shares.size(); ++i)
            EXPECT_EQ(read.loads.Lv_diff_area(static_cast<int>(i) + 1), c.shares[i]);
        std::vector<std::string> told;
        for (const std::string& said : m.ui.messages())
            if (said.find("loads.Lv_diff_area") != std::string::npos) told.push_back(said);
        if (!*c.sum) {
            EXPECT_TRUE(told.empty()) << told.front();
            continue;
        }
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find(std::string(c.sum) + " %"), std::string::npos) << told[0];
        EXPECT_NE(told[0].find("612.5 m²"), std::string::npos) << told[0];
        EXPECT_NE(told[0].find("records 63 and 144"), std::string::npos) << told[0];
    }
}

// The program's own project files open: the shipped typical buildings and
// the fuzz seeds its writers made.
TEST_F(StoredValueBoundsFixture, TheProgramsOwnFilesHoldTheirValuesWithinTheirBounds) {
    const fs::path source(KD7_SOURCE_DIR);
    const fs::path files[] = {source / "data/TypicalBuildings/Flerbostadshus/Standard.kd7",
                              source / "data/TypicalBuildings/Kontor/Standard.kd7",
                              source / "data/TypicalBuildings/Skola/Standard.kd7",
                              source / "data/TypicalBuildings/Flerbostadshus/Standard (English).kd7",
                              source / "data/TypicalBuildings/Kontor/Standard (English).kd7",
                              source / "data/TypicalBuildings/Skola/Standard (English).kd7",
                              source / "fuzz/corpus/fuzz_project_file/seed0.kd7",
                              source / "fuzz/corpus/fuzz_project_file/seed7.kd7"};
    for (const fs::path& f : files) {
        SCOPED_TRACE(f.string());
        const Bytes bytes = ReadProjectFileBytes(f.string());
        KD7module read;
        m.ui.clear();
        EXPECT_NO_THROW(ReadProjectBody(bytes, read, pctx));
        EXPECT_NO_THROW(CheckStoredValueBounds(read, true));
        for (const std::string& said : m.ui.messages())
            EXPECT_EQ(said.find("loads.Lv_diff_area"), std::string::npos) << said;
    }
}

}  // namespace
}  // namespace kd7
