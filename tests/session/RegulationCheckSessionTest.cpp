// The regulation check as a user meets it through a session: a new project
// is checked after its calculation, the check travels in the project file
// byte for byte, and a damaged check section is a reading error that leaves
// the open project as it was.
#include "QuietSession.h"
#include "TempDir.h"

#include "platform/BinaryIO.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

Bytes FileBytes(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(RegulationCheckSession, ANewProjectIsCheckedAfterItsCalculation) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    const BBR_Class& input = s->project().RegulationCheck;
    const BBR_Class& run = s->project().run.RegulationCheckRun;
    EXPECT_EQ(input.Version, 28);
    EXPECT_EQ(input.State, BBR_State::NotCalculated);  // the run checks a copy
    EXPECT_EQ(run.State, BBR_State::NoRulesKnown);
    EXPECT_NE(run.StateText().find("edition 28"), std::string::npos) << run.StateText();
    EXPECT_NE(run.StateText().find("no rules known"), std::string::npos);
    EXPECT_GT(run.Värme_ÄrVärde, 0);  // the actual values are counted all the same
    EXPECT_GT(run.UM_Ärvärde, 0);
}

TEST(RegulationCheckSession, TheCheckRoundTripsByteForByte) {
    // Record 2 holds the file's own path, so the file is saved over itself;
    // the hot-water object completes derived values when it is first read,
    // so the whole file is compared from the first reopened save on, and the
    // check's section from the first save.
    test::TempDir tmp;
    const fs::path a = tmp.path() / "a.kd7";
    ScriptedUserDialogs ui;
    BinaryWriter section;
    {
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
        BBR_Class& c = s->project().RegulationCheck;
        c.Version = 29;
        c.SetVersion(29, ui);
        c.A_Temp = 130.5f;
        c.zon = 2;
        c.Fastighetsel_Sort = 1;
        c.Fastighetsel_Belysning_Andel = 40;
        c.Frikyla_ÄrVärde = 1.5f;
        c.Primärenergifaktor_Ort = 1.2f;
        c.BenVersion = 2;
        c.StoreBin(section, 201705);
        ASSERT_TRUE(s->SaveAsFile(a));
    }
    const Bytes first = FileBytes(a);
    const Bytes& sec = section.data();
    auto reopenAndSave = [&] {
        const auto r = test::QuietSession();
        EXPECT_TRUE(r->OpenFile(a, false));
        const BBR_Class& c = r->project().RegulationCheck;
        EXPECT_EQ(c.Version, 29);
        EXPECT_EQ(c.VERSIONSDATA().Version(), 29);
        EXPECT_FLOAT_EQ(c.A_Temp, 130.5f);
        EXPECT_EQ(c.zon, 2);
        EXPECT_FLOAT_EQ(c.Frikyla_ÄrVärde, 1.5f);
        EXPECT_FLOAT_EQ(c.Primärenergifaktor_Ort, 1.2f);
        EXPECT_FLOAT_EQ(c.BenVersion, 2);
        EXPECT_TRUE(r->SaveAsFile(a));
        return FileBytes(a);
    };
    const Bytes second = reopenAndSave();
    const Bytes third = reopenAndSave();
    const auto at1 = std::search(first.begin(), first.end(), sec.begin(), sec.end());
    const auto at2 = std::search(second.begin(), second.end(), sec.begin(), sec.end());
    ASSERT_NE(at1, first.end());
    ASSERT_NE(at2, second.end());
    EXPECT_EQ(at1 - first.begin(), at2 - second.begin());
    EXPECT_TRUE(second == third);
}

TEST(RegulationCheckSession, ACutCheckSectionIsAReadingErrorAndTheOpenProjectStays) {
    test::TempDir tmp;
    const fs::path whole = tmp.path() / "hel.kd7", cut = tmp.path() / "trasig.kd7";
    BinaryWriter section;
    {
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, KindSchool));
        s->project().RegulationCheck.A_Temp = 4321.5f;
        s->project().RegulationCheck.StoreBin(section, 201705);
        ASSERT_TRUE(s->SaveAsFile(whole));
    }
    const Bytes bytes = FileBytes(whole);
    const Bytes& sec = section.data();
    const auto at = std::search(bytes.begin(), bytes.end(), sec.begin(), sec.end());
    ASSERT_NE(at, bytes.end());
    const Bytes damaged(bytes.begin(), at + 100);  // the file ends inside the check's section
    std::ofstream(cut, std::ios::binary).write(reinterpret_cast<const char*>(damaged.data()),
                                                static_cast<std::streamsize>(damaged.size()));

    HeadlessDialogs ui(nullptr, true);
    HeadlessOptions o = test::QuietOptions();
    o.dialogs = &ui;
    const auto s = MakeHeadlessSession(o);
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    const std::string before = s->project().RegulationCheck.SaveTextFile();
    const ResultState results = s->project().results;
    EXPECT_FALSE(s->OpenFile(cut, false));
    EXPECT_NE(ui.lastMessage().find("Record 183"), std::string::npos) << ui.lastMessage();
    EXPECT_EQ(s->project().RegulationCheck.SaveTextFile(), before);
    EXPECT_TRUE(s->project().results == results);
}

}  // namespace
}  // namespace kd7
