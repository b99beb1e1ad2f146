// Values a hand-edited project file held that the field campaign
// (tools/fieldcampaign) found calculated on without a word: a heat
// recovery's efficiency of -1 % (the office's space heating 40.8 became
// 80.0 kWh/m²), a ground reflectance of -1 (cooling 30.7 became 6.6), a
// leakage of -1 air changes an hour (heating 120.5), an air volume of
// -1 m³. Each is refused naming its record, field, value and bounds; at
// its bound the file opens; opened, the open project stays as it was.
#include "files/ArchiveFile.h"
#include "files/ProjectFile.h"
#include "files/StoredValueBounds.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "simulation/project/KD7module.h"

#include "OpenFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kd7 {
namespace {

using FieldCampaignBoundsFixture = OpenFixture;

TEST_F(FieldCampaignBoundsFixture, AValueNoBuildingHasRefusesTheProjectByRecordFieldValueAndBounds) {
    struct Case {
        const char* what;
        std::function<void(KD7module&, float)> set;
        float outside, atBound;
        const char* told;
    };
    const Case cases[] = {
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
    };
    auto bytesOf = [&](const Case& c, float v) {
        KD7module written;
        c.set(written, v);
        ApplySaveRules(written);
        return WriteProjectBody(written, pctx);
    };
    auto said = [&](const Bytes& bytes) -> std::string {
        try {
            KD7module read;
            ReadProjectBody(bytes, read, pctx);
        } catch (const FormatError& e) {
            return e.what();
        }
        return "read";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string refused = said(bytesOf(c, c.outside));
        EXPECT_NE(refused.find(c.told), std::string::npos) << refused;
        EXPECT_EQ(said(bytesOf(c, c.atBound)), "read");
    }
    // Opened as a user opens it: told, and the open project keeps its values.
    KD7module open_project;
    open_project.building.Bv_VOLYM = 1234;
    open_project.ventilation.Bv_Verkningsgrad(1) = 55;
    EditingState editing;
    files.Ps_AktuelProjectFile = file.string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileAtomic(file, bytesOf(c, c.outside));
        m.ui.clear();
        OpenContext ctx = open();
        EXPECT_FALSE(OpenFileByType(open_project, editing, ctx));
        EXPECT_TRUE(m.ui.saidContaining(std::string(c.told).substr(std::string(c.told).find(": ") + 2)));
        EXPECT_EQ(open_project.building.Bv_VOLYM, 1234);
        EXPECT_EQ(open_project.ventilation.Bv_Verkningsgrad(1), 55);
    }
}

}  // namespace
}  // namespace kd7
