// Values a project file holds outside their quantity's bounds: a number that
// is no number or far too large anywhere in the records (the district-heating
// unit's figures, the zero-energy criterion's, a wall's), a free-heat limit
// outside the temperatures there are. Each is refused with its record (and its
// field where the record tells it), the value and the bounds, and the open
// project stays as it was; the sound file opens.
#include "files/ArchiveFile.h"
#include "files/ProjectFile.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "simulation/project/KD7module.h"

#include "OpenFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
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
        KD7module scratch;
        try {
            ReadProjectBody(bad, scratch, pctx);
            ADD_FAILURE() << "read";
        } catch (const FormatError& e) {
            for (const std::string& t : c.told) EXPECT_NE(std::string(e.what()).find(t), std::string::npos) << e.what();
        }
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
}

}  // namespace
}  // namespace kd7
