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
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sys/wait.h>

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

namespace kd7 {
namespace {

std::string RunKd7calc(const fs::path& dir, const std::string& args, int* rc) {
    const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    const fs::path o = dir / "out.txt";
    const std::string cmd = "cd '" + dir.string() + "' && '" + bin.string() + "' " + args + " > '" + o.string() +
                            "' 2> '" + (dir / "err.txt").string() + "'";
    const int r = std::system(cmd.c_str());
    *rc = WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    std::ifstream in(o);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A project set to BBR 22 (and one set to 24, which 22's rules serve) gets a
// verdict from kd7calc: the specific energy, its limit and whether it is met.
TEST(RegulationCheckSession, Kd7calcGivesTheVerdictOfAnEditionUpTo24) {
    test::TempDir tmp;
    for (int edition : {22, 24, 16}) {
        SCOPED_TRACE(edition);
        const fs::path file = tmp.path() / ("bbr" + std::to_string(edition) + ".kd7");
        ScriptedUserDialogs ui;
        double specific = 0;
        {
            const auto s = test::QuietSession();
            ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
            BBR_Class& c = s->project().RegulationCheck;
            c.Version = static_cast<std::int16_t>(edition);
            c.SetVersion(edition, ui);
            ASSERT_TRUE(s->SaveAsFile(file));
        }
        {
            // What the session itself makes of it, to compare the printed figures with.
            const auto s = test::QuietSession();
            ASSERT_TRUE(s->OpenFile(file, false));
            ASSERT_TRUE(s->Calculate("").ok);
            const BBR_Class& run = s->project().run.RegulationCheckRun;
            ASSERT_EQ(run.State, BBR_State::Checked) << run.StateText();
            // Specific energy: heat + cooling + property electricity per m².
            EXPECT_NEAR(run.SpecifikEnergi_ÄrVärde,
                        run.Värme_ÄrVärde + run.Kylenergi_ÄrVärde + run.Fastighetsel_ÄrVärde, 1e-3);
            EXPECT_GT(run.SpecifikEnergi_Max, 0);
            EXPECT_EQ(run.Energi_Ok, run.SpecifikEnergi_ÄrVärde <= run.SpecifikEnergi_Max);
            specific = run.SpecifikEnergi_ÄrVärde;
            // The run's edition-24 summary is there too, without a requirement.
            const BBR24& sum = s->project().run.Bbr24Check;
            ASSERT_TRUE(sum.SpecifikEnergi.has_value());
            EXPECT_NEAR(*sum.SpecifikEnergi, *sum.Värme + *sum.Fjärrkyla + *sum.Fastighetsel, 1e-3);
            EXPECT_FALSE(sum.SpecifikEnergi_Krav.has_value());
        }
        int rc = -1;
        const std::string out = RunKd7calc(tmp.path(), file.filename().string(), &rc);
        ASSERT_EQ(rc, 0) << out;
        const int served = edition == 16 ? 16 : 22;
        EXPECT_NE(out.find("Regulation check: edition " + std::to_string(served) + " (SVERIGE BBR " +
                           std::to_string(served)),
                  std::string::npos)
            << out;
        EXPECT_NE(out.find("): checked, energy requirement "), std::string::npos) << out;
        EXPECT_NE(out.find("Specific energy"), std::string::npos) << out;
        char figure[32];
        std::snprintf(figure, sizeof figure, "%10.1f kWh/m2", specific);
        EXPECT_NE(out.find(std::string("Specific energy") + std::string(34 - 15, ' ') + " " + figure),
                  std::string::npos)
            << out;
        EXPECT_NE(out.find("    limit"), std::string::npos) << out;
        EXPECT_NE(out.find("energy requirement "), std::string::npos);
        EXPECT_NE(out.find("Mean U-value limit"), std::string::npos);
        EXPECT_NE(out.find("Installed power limit"), std::string::npos);
        EXPECT_EQ(out.find("not in the program yet"), std::string::npos) << out;
        EXPECT_NE(out.find("Edition-24 summary: specific energy"), std::string::npos) << out;
    }
}

}  // namespace
}  // namespace kd7
