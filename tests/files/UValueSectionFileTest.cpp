// The U-value model's section of the project file (the thermal-bridge
// lists) damaged the ways a file gets damaged: cut short inside it, a list
// count that promises more bridges than follow, a negative or huge count,
// a number field holding text, the section left out; and the horizon
// section behind it the same ways. Each file is refused with the section's
// own message and the project open before stays as it was.
#include "base/TextFields.h"
#include "files/ArchiveFile.h"
#include "files/ProjectFile.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "simulation/project/KD7module.h"

#include "OpenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace kd7 {
namespace {

// A project whose U-value model holds bridges in all three lists, with the
// per-m² switch on one of them (the section then carries a flag list).
void AddBridges(UmClass& um) {
    um.SetArea_Bridge_Nr(2);
    um.SetArea_Bridge_Name(1, "Fonsterbank");
    um.SetArea_Bridge_Uvalue(1, 0.8f);
    um.SetArea_Bridge_Area(1, 3.5f);
    um.SetArea_Bridge_NumberPerDirection(1, 1, 4);
    um.SetArea_Bridge_Name(2, "Pelare");
    um.SetArea_Bridge_Uvalue(2, 1.2f);
    um.SetArea_Bridge_Area(2, 0.4f);
    um.SetArea_Bridge_NumberPerDirection(4, 2, 6);
    um.SetLength_Bridge_Nr(1);
    um.SetLength_Bridge_Name(1, "Balkongplatta");
    um.SetLength_Bridge_Uvalue(1, 0.45f);
    um.SetLength_Bridge_Length(1, 12);
    um.SetLength_Bridge_NumberPerDirection(1, 1, 3);
    um.SetLength_Bridge_Meas(1, 1);
    um.SetPoint_Bridge_Nr(1);
    um.SetPoint_Bridge_Name(1, "Konsol");
    um.SetPoint_Bridge_Uvalue(1, 0.1f);
    um.SetPoint_Bridge_NumberPerDirection(0, 1, 20);
}

Bytes UmSection(UmClass& um) {
    ScriptedUserDialogs ui;
    BinaryWriter w;
    EXPECT_EQ(um.filing(w, kProjectStamp, ui), 1);
    return w.take();
}

Bytes Cut(const Bytes& whole, std::size_t n) { return Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n)); }
Bytes WithBytes(const Bytes& whole, std::size_t where, const Bytes& b) {
    Bytes f = whole;
    std::copy(b.begin(), b.end(), f.begin() + static_cast<std::ptrdiff_t>(where));
    return f;
}
Bytes WithI16(const Bytes& whole, std::size_t where, std::int16_t n) {
    BinaryWriter w;
    w.i16(n);
    return WithBytes(whole, where, w.data());
}
Bytes WithSingle(const Bytes& whole, std::size_t where, float v) {
    BinaryWriter w;
    w.f32(v);
    return WithBytes(whole, where, w.data());
}
Bytes Without(const Bytes& whole, std::size_t from, std::size_t to) {
    Bytes f = whole;
    f.erase(f.begin() + static_cast<std::ptrdiff_t>(from), f.begin() + static_cast<std::ptrdiff_t>(to));
    return f;
}

struct UValueSectionFixture : OpenFixture {

    // Each damaged file is refused by the body reader and by the open, which
    // says the case's message and leaves the open project (its area, what
    // `unchanged` checks) and the current file's name as they were.
    template <class Cases, class Unchanged>
    void ExpectEachRefused(const Cases& cases, KD7module& open_project, EditingState& editing, Unchanged unchanged) {
        open_project.building.Bv_Totalyta = 999;
        files.Ps_AktuelProjectFile = file.string();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            KD7module scratch;
            EXPECT_THROW(ReadProjectBody(c.file, scratch, pctx), FormatError);
            WriteFileAtomic(file, c.file);
            m.ui.clear();
            OpenContext ctx = open();
            EXPECT_FALSE(OpenFileByType(open_project, editing, ctx));
            EXPECT_TRUE(m.ui.saidContaining(c.said));
            EXPECT_EQ(open_project.building.Bv_Totalyta, 999);
            unchanged();
            EXPECT_EQ(files.Ps_AktuelProjectFile, file.string());
        }
    }
};

TEST_F(UValueSectionFixture, ADamagedSectionIsRefusedWithTheModelsMessageAndChangesNothing) {
    KD7module written;
    written.building.Bv_Totalyta = 250;
    AddBridges(written.envelope.MyUm);
    ApplySaveRules(written);
    const Bytes whole = WriteProjectBody(written, pctx);
    const auto ends = ProjectRecordEnds(written, pctx);
    // The section is record 125 and holds exactly what the model writes.
    const std::size_t at = ends[123];
    const Bytes section = UmSection(written.envelope.MyUm);
    ASSERT_EQ(ends[124] - at, section.size());
    ASSERT_TRUE(std::equal(section.begin(), section.end(), whole.begin() + static_cast<std::ptrdiff_t>(at)));

    // Where fields stand in the section: four stamps and two totals, then
    // the area list's count; each list's count follows the previous list's
    // stamp and total.
    const std::size_t areaCount = at + 32;
    // Names are filed as tag strings (coded, NUL-ended): found by their bytes.
    const auto nameAt = [&](const char* name) {
        BinaryWriter w;
        WriteTagString(w, name);
        const Bytes& b = w.data();
        const auto f = std::search(whole.begin() + static_cast<std::ptrdiff_t>(at), whole.end(), b.begin(), b.end());
        EXPECT_NE(f, whole.end()) << name;
        return static_cast<std::size_t>(f - whole.begin());
    };
    const std::size_t lengthCount = nameAt("Balkongplatta") - 2;
    const std::size_t pointCount = nameAt("Konsol") - 2;
    const std::size_t areaU = nameAt("Fonsterbank") + std::strlen("Fonsterbank") + 1;
    const std::size_t stamp4 = nameAt("Pelare") + std::strlen("Pelare") + 1 + 32;
    ASSERT_EQ(whole[areaCount], 2);
    ASSERT_EQ(whole[lengthCount], 1);
    ASSERT_EQ(whole[pointCount], 1);

    const auto cut = [&](std::size_t n) { return Cut(whole, n); };
    const auto withBytes = [&](std::size_t where, const Bytes& b) { return WithBytes(whole, where, b); };
    const auto count = [&](std::size_t where, std::int16_t n) { return WithI16(whole, where, n); };
    const auto single = [&](std::size_t where, float v) { return WithSingle(whole, where, v); };

    const char* refused = "Record 125: The U-value model could not be";
    const char* noNumber = "Record 125: A thermal-bridge value of the U-value model is no number";
    const struct {
        const char* what;
        Bytes file;
        const char* said;
    } cases[] = {
        {"cut inside the first stamp", cut(at + 2), refused},
        {"cut inside the area count", cut(areaCount + 1), refused},
        {"cut inside a bridge's name", cut(areaU - 3), refused},
        {"cut inside the flag list", cut(ends[124] - 8), refused},
        {"cut before the closing stamp", cut(ends[124] - 2), refused},
        {"three area bridges where two follow", count(areaCount, 3), refused},
        {"two linear bridges where one follows", count(lengthCount, 2), refused},
        {"two point bridges where one follows", count(pointCount, 2), refused},
        {"a negative area count", count(areaCount, -1), refused},
        {"the most negative linear count", count(lengthCount, std::numeric_limits<std::int16_t>::min()), refused},
        {"the largest area count", count(areaCount, std::numeric_limits<std::int16_t>::max()), refused},
        {"text in the area count", withBytes(areaCount, {'a', 'b'}), refused},
        {"text in a stamp", withBytes(stamp4, {'t', 'e', 'x', 't'}), refused},
        {"a U-value that is no number", single(areaU, std::numeric_limits<float>::quiet_NaN()), noNumber},
        {"an endless U-value", single(areaU, std::numeric_limits<float>::infinity()), noNumber},
        {"the section left out", Without(whole, at, ends[124]), refused},
    };

    KD7module open_project;
    open_project.envelope.MyUm.SetPoint_Bridge_Nr(2);
    open_project.envelope.MyUm.SetPoint_Bridge_Name(2, "Infastning");
    const Bytes modelBefore = UmSection(open_project.envelope.MyUm);
    EditingState editing;
    ExpectEachRefused(cases, open_project, editing,
                      [&] { EXPECT_EQ(UmSection(open_project.envelope.MyUm), modelBefore); });

    // The undamaged file opens with its bridges.
    WriteFileAtomic(file, whole);
    OpenContext ctx = open();
    ASSERT_TRUE(OpenFileByType(open_project, editing, ctx));
    EXPECT_EQ(UmSection(open_project.envelope.MyUm), section);
    EXPECT_EQ(open_project.envelope.MyUm.Length_Bridge_Name(1), "Balkongplatta");
}

// The horizon section that follows (record 138): its head and parts are
// read aside and the fixed-width tail only once it is all there.
TEST_F(UValueSectionFixture, ADamagedHorizonSectionIsRefusedAndChangesNothing) {
    KD7module written;
    written.building.Bv_Totalyta = 250;
    written.envelope.BuildingHorizon.HorizonName = "Grannhus";
    ApplySaveRules(written);
    const Bytes whole = WriteProjectBody(written, pctx);
    const auto ends = ProjectRecordEnds(written, pctx);
    const std::size_t at = ends[136];
    const std::size_t last = ends[137];
    // The name, an empty stored value (type 0), the use switch, the number
    // of the last part as a Single, then the parts.
    BinaryReader r(whole);
    r.seek(at);
    ASSERT_EQ(ReadCodedString(r), "Grannhus");
    const std::size_t stored = r.position();
    const std::size_t parts = stored + 8;
    ASSERT_EQ(whole[stored], 0);
    BinaryReader count(whole);
    count.seek(parts - 4);
    ASSERT_EQ(count.f32(), 0.0f);  // one part, number 0

    // A shift the section cannot see is found at the next record's stamp.
    const char* ended = "Record 138: Unexpected end of file";
    const char* corrupt = "Record 138: Corrupt horizon section";
    const char* step = "Record 139: Not a project file the body reader reads";
    const struct {
        const char* what;
        Bytes file;
        const char* said;
    } cases[] = {
        {"cut inside the name", Cut(whole, at + 3), ended},
        {"cut inside the part count", Cut(whole, parts - 2), ended},
        {"cut inside a part", Cut(whole, parts + 5), ended},
        {"cut inside the sky view", Cut(whole, last - 1000), ended},
        {"cut before the last declination", Cut(whole, last - 2), ended},
        {"a stored value of no known type", WithI16(whole, stored, 99), corrupt},
        {"a stored text longer than the file", WithBytes(whole, stored, {8, 0, 0xff, 0xff}), step},
        {"a negative part count", WithSingle(whole, parts - 4, -1), corrupt},
        {"a part count beyond the parts a horizon holds", WithSingle(whole, parts - 4, 257), corrupt},
        {"a part count that is no number", WithSingle(whole, parts - 4, std::numeric_limits<float>::quiet_NaN()), corrupt},
        {"text in the part count", WithBytes(whole, parts - 4, {'t', 'e', 'x', 't'}), corrupt},
        {"one part more than follow", WithSingle(whole, parts - 4, 1), step},
        {"the section left out", Without(whole, at, last), corrupt},
    };

    KD7module open_project;
    open_project.envelope.BuildingHorizon.HorizonName = "Skog";
    EditingState editing;
    ExpectEachRefused(cases, open_project, editing,
                      [&] { EXPECT_EQ(open_project.envelope.BuildingHorizon.HorizonName, "Skog"); });

    WriteFileAtomic(file, whole);
    OpenContext ctx = open();
    ASSERT_TRUE(OpenFileByType(open_project, editing, ctx));
    EXPECT_EQ(open_project.envelope.BuildingHorizon.HorizonName, "Grannhus");
}

}  // namespace
}  // namespace kd7
