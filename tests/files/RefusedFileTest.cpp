// Files the reader refuses, and what stays as it was. Version stamps a
// project file cannot hold (out of any whole-number range, NaN, outside the
// body reader's years), wherever such a stamp stands: the first field, a
// separator record, a stamp inside a record whose later fields the version
// tests decide. Whole-number fields stored as Singles beyond their member.
// The settings a read writes into, after a read that fails behind them.
#include "files/ArchiveFile.h"
#include "files/FieldPass.h"
#include "files/ProjectFile.h"
#include "model/envelope/EditingState.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"

#include "OpenFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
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

// Where the stamps of a written file stand: the first field, the separator
// record 93, and each stamp inside the block of user-day type 2 (record
// 144), found as the stamp's bytes in that record.
std::vector<std::size_t> StampOffsets(KD7module& p, ProjectFileContext& ctx, const Bytes& file) {
    const auto ends = ProjectRecordEnds(p, ctx);
    std::vector<std::size_t> at{0, ends[91]};
    const Bytes stamp = FloatBytes(kProjectStamp);
    for (std::size_t i = ends[142]; i + 4 <= ends[143]; ++i)
        if (std::memcmp(&file[i], stamp.data(), 4) == 0) at.push_back(i);
    return at;
}

using RefusedFileFixture = OpenFixture;

TEST_F(RefusedFileFixture, AStampNoVersionCanBeIsARefusalAndChangesNothing) {
    KD7module written;
    written.building.Bv_Totalyta = 250;
    written.ventilation.Bv_Fantal(2) = 2.5f;
    ApplySaveRules(written);
    const Bytes whole = WriteProjectBody(written, pctx);
    const std::vector<std::size_t> offsets = StampOffsets(written, pctx, whole);
    // Record 1, record 93 and the three stamps of the type-2 block.
    ASSERT_EQ(offsets.size(), 5u);
    ASSERT_EQ(Bytes(whole.begin(), whole.begin() + 4), FloatBytes(kProjectStamp));

    KD7module open_project;
    open_project.building.Bv_Totalyta = 999;
    open_project.ventilation.Bv_Fantal(2) = 7;
    open_project.loads.Ll_Max_rumstyper = 3;
    const KD7module before = open_project;
    EditingState editing;
    files.Ps_AktuelProjectFile = file.string();
    const float stamps[] = {-1.18e21f, std::numeric_limits<float>::quiet_NaN(), 1e10f, -201705.0f};
    for (float stamp : stamps) {
        for (std::size_t at : offsets) {
            SCOPED_TRACE(testing::Message() << "stamp " << stamp << " at byte " << at);
            Bytes bad = whole;
            const Bytes b = FloatBytes(stamp);
            std::copy(b.begin(), b.end(), bad.begin() + static_cast<std::ptrdiff_t>(at));
            // The body reader alone: a format error, never a version test on the stamp.
            KD7module scratch;
            EXPECT_THROW(ReadProjectBody(bad, scratch, pctx), FormatError);
            // Opening: the user is told, the open project is kept.
            WriteFileAtomic(file, bad);
            m.ui.clear();
            OpenContext ctx = open();
            EXPECT_FALSE(OpenFileByType(open_project, editing, ctx));
            EXPECT_FALSE(m.ui.said().empty());
            EXPECT_TRUE(open_project.building == before.building);
            EXPECT_TRUE(open_project.ventilation == before.ventilation);
            ExpectSameLoads(open_project.loads, before.loads);
            EXPECT_TRUE(open_project.record == before.record);
            EXPECT_EQ(files.Ps_AktuelProjectFile, file.string());
        }
    }
    // The same file with its own stamps opens.
    WriteFileAtomic(file, whole);
    OpenContext ctx = open();
    ASSERT_TRUE(OpenFileByType(open_project, editing, ctx));
    EXPECT_EQ(open_project.building.Bv_Totalyta, 250);
    EXPECT_EQ(open_project.ventilation.Bv_Fantal(2), 2.5f);
}

// Record 180 reads the settings' material layers; a file that fails behind
// it leaves them as they were.
TEST_F(RefusedFileFixture, AFileRefusedBehindTheMaterialLayersLeavesTheSettingsLayers) {
    KD7module written;
    ApplySaveRules(written);
    m.settings->LagerMaterial(3).Thickness = 120;
    m.settings->LagerMaterial(-1).MaterialNr = 7;
    const Bytes whole = WriteProjectBody(written, pctx);
    const auto ends = ProjectRecordEnds(written, pctx);
    // Cut inside record 195, behind the layers of record 180.
    const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(ends[194] - 1));
    ASSERT_GT(cut.size(), ends[179]);
    m.settings->LagerMaterial(3).Thickness = 50;
    m.settings->LagerMaterial(-1).MaterialNr = 2;
    WriteFileAtomic(file, cut);
    files.Ps_AktuelProjectFile = file.string();
    KD7module open_project;
    EditingState editing;
    OpenContext ctx = open();
    EXPECT_FALSE(OpenFileByType(open_project, editing, ctx));
    EXPECT_EQ(m.settings->LagerMaterial(3).Thickness, 50);
    EXPECT_EQ(m.settings->LagerMaterial(-1).MaterialNr, 2);
    // The whole file brings its layers.
    WriteFileAtomic(file, whole);
    OpenContext again = open();
    ASSERT_TRUE(OpenFileByType(open_project, editing, again));
    EXPECT_EQ(m.settings->LagerMaterial(3).Thickness, 120);
    EXPECT_EQ(m.settings->LagerMaterial(-1).MaterialNr, 7);
}

// A Single field that must hold a whole number of the member's type: the
// edges of a 32-bit member. 2^31 is a whole float just above the type,
// which a comparison in float arithmetic lets through.
TEST(FieldPassWholeSingles, ASingleBeyondItsMemberIsAFormatError) {
    struct Case {
        float stored;
        bool reads;
    };
    const Case cases[] = {
        {2147483520.0f, true},  // the largest float below 2^31
        {-2147483648.0f, true},
        {2147483648.0f, false},
        {-2147483904.0f, false},
        {1.5f, false},
        {std::numeric_limits<float>::infinity(), false},
        {std::numeric_limits<float>::quiet_NaN(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const Bytes file = FloatBytes(c.stored);
        BinaryReader in(file);
        FieldPass f(in);
        std::int32_t v = 17;
        if (c.reads) {
            f.SOf(v);
            EXPECT_EQ(static_cast<double>(v), static_cast<double>(c.stored));
        } else {
            EXPECT_THROW(f.SOf(v), FormatError);
        }
    }
}

// A text whose end mark is damaged runs on into the fields behind it, which
// are then read out of step. Where the text so holds a code that no writer
// writes (a control character, an escape past the code page), the file is
// refused by its record and nothing of the open project changes; a text of
// the six letters and escaped characters reads as written.
TEST_F(RefusedFileFixture, ATextThatRunsOnOverItsDamagedEndMarkIsARefusal) {
    KD7module written;
    written.ventilation.Ps_WindPart(0) = "Vind";
    written.ventilation.Ps_WindPart(1) = "Läge åäö ÅÄÖ é ÿ";
    ApplySaveRules(written);
    const Bytes whole = WriteProjectBody(written, pctx);
    const auto ends = ProjectRecordEnds(written, pctx);
    // "Vind" and its end mark, within record 182.
    const Bytes vind = {'V', 0, 'i', 0, 'n', 0, 'd', 0, 0, 0};
    std::size_t at = whole.size();
    for (std::size_t i = ends[180]; i + vind.size() <= ends[181]; ++i)
        if (std::memcmp(&whole[i], vind.data(), vind.size()) == 0) at = i + 8;
    ASSERT_LT(at, whole.size());
    KD7module sound;
    ReadProjectBody(whole, sound, pctx);
    EXPECT_EQ(sound.ventilation.Ps_WindPart(1), "Läge åäö ÅÄÖ é ÿ");

    KD7module open_project;
    open_project.building.Bv_Totalyta = 999;
    EditingState editing;
    files.Ps_AktuelProjectFile = file.string();
    for (const std::int16_t mark : {std::int16_t{5}, std::int16_t{24}, std::int16_t{25 + 128 * 200}}) {
        SCOPED_TRACE(mark);
        Bytes bad = whole;
        bad[at] = static_cast<std::uint8_t>(mark & 0xff);
        bad[at + 1] = static_cast<std::uint8_t>((mark >> 8) & 0xff);
        KD7module scratch;
        try {
            ReadProjectBody(bad, scratch, pctx);
            ADD_FAILURE() << "read";
        } catch (const FormatError& e) {
            const std::string why = e.what();
            EXPECT_NE(why.find("Record 182"), std::string::npos) << why;
            EXPECT_NE(why.find("end mark is missing or damaged"), std::string::npos) << why;
            EXPECT_NE(why.find("the code " + std::to_string(mark) + " at byte " + std::to_string(at)), std::string::npos)
                << why;
        }
        WriteFileAtomic(file, bad);
        m.ui.clear();
        OpenContext ctx = open();
        EXPECT_FALSE(OpenFileByType(open_project, editing, ctx));
        EXPECT_TRUE(m.ui.saidContaining("Record 182"));
        EXPECT_EQ(open_project.building.Bv_Totalyta, 999);
    }
}

// The field campaign's end marks at 32767, the largest code, which no
// writer makes: in the notes (record 175) and a description (record 68) the
// records behind were read out of step (the FEBY12 section as 9.2e-41). The
// mark, and a last character at 32767 before a sound mark, refuse the file
// by its record; the open project stays as it was.
TEST_F(RefusedFileFixture, ATextEndMarkOrCharacterAt32767RefusesTheFileByItsRecord) {
    KD7module written;
    written.record.Ps_NotesText = "Anteckning Qx";
    written.record.Bs_beskriv(2) = "Beskrivning Qy";
    ApplySaveRules(written);
    const Bytes whole = WriteProjectBody(written, pctx);
    const auto ends = ProjectRecordEnds(written, pctx);
    // The place of a text's last character ('x' or 'y') within its record.
    auto lastCharacter = [&](int record, char last) {
        const Bytes codes = {static_cast<std::uint8_t>(last), 0, 0, 0};
        for (std::size_t i = ends[static_cast<std::size_t>(record - 2)];
             i + codes.size() <= ends[static_cast<std::size_t>(record - 1)]; ++i)
            if (std::memcmp(&whole[i], codes.data(), codes.size()) == 0) return i;
        return whole.size();
    };
    struct Case {
        const char* what;
        int record;
        std::size_t at;  // the code set to 32767
    };
    const Case cases[] = {
        {"the notes' end mark", 175, lastCharacter(175, 'x') + 2},
        {"the notes' last character", 175, lastCharacter(175, 'x')},
        {"a description's end mark", 68, lastCharacter(68, 'y') + 2},
        {"a description's last character", 68, lastCharacter(68, 'y')},
    };
    KD7module open_project;
    open_project.building.Bv_Totalyta = 999;
    open_project.record.Ps_NotesText = "open";
    EditingState editing;
    files.Ps_AktuelProjectFile = file.string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LT(c.at, whole.size());
        Bytes bad = whole;
        bad[c.at] = 0xff, bad[c.at + 1] = 0x7f;
        KD7module scratch;
        try {
            ReadProjectBody(bad, scratch, pctx);
            ADD_FAILURE() << "read";
        } catch (const FormatError& e) {
            const std::string why = e.what();
            EXPECT_NE(why.find("Record " + std::to_string(c.record) + ":"), std::string::npos) << why;
            EXPECT_NE(why.find("the code 32767 at byte " + std::to_string(c.at)), std::string::npos) << why;
        }
        WriteFileAtomic(file, bad);
        m.ui.clear();
        OpenContext ctx = open();
        EXPECT_FALSE(OpenFileByType(open_project, editing, ctx));
        EXPECT_TRUE(m.ui.saidContaining("Record " + std::to_string(c.record)));
        EXPECT_EQ(open_project.building.Bv_Totalyta, 999);
        EXPECT_EQ(open_project.record.Ps_NotesText, "open");
    }
    KD7module sound;
    ReadProjectBody(whole, sound, pctx);
    EXPECT_EQ(sound.record.Ps_NotesText, "Anteckning Qx");
    EXPECT_EQ(sound.record.Bs_beskriv(2), "Beskrivning Qy");
}

}  // namespace
}  // namespace kd7
