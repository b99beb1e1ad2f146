// The FEBY12 criteria as a user meets them: entered in a project, saved,
// calculated by kd7calc, which prints the heat-loss number, the weighted
// delivered energy and the zero-energy balance; the file keeps the
// criteria byte for byte, a file without them opens with the defaults and
// a cut section is a reading error that leaves the open project.
#include "QuietSession.h"
#include "TempDir.h"

#include "platform/AtomicFile.h"
#include "platform/BinaryIO.h"
#include "platform/UserDialogs.h"
#include "model/regulation/Swedish_Roules_Class.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

Bytes FileBytes(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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

// The number kd7calc prints after a caption of the FEBY12 block.
double Printed(const std::string& out, const std::string& caption) {
    const auto block = out.find("FEBY12 criteria:\n");
    const auto at = out.find("  " + caption + " ", block);
    if (block == std::string::npos || at == std::string::npos) return -1e30;
    return std::strtod(out.c_str() + at + 2 + caption.size(), nullptr);
}

// The user's entries: design temperature, mean U-value, envelope area and
// leakage entered; the ventilation follows the calculation.
void EnterCriteria(FEBY12_class& c) {
    FEBY12_PAM_Class& p = c.Passivhus;
    p.SetDVUT_12(-16);
    p.UM_Auto = 0, p.UM_ = 0.25f;
    p.AOMSLUT_Auto = 0, p.AOMSLUT_ = 380;
    p.LäckageFlöde_Auto = 0, p.LäckageFlöde_ = 0.3f;
    p.El_värmd = 1;
    c.Nollenergihus.E_el_.Från = 12.5f;
    c.Nollenergihus.E_kyla_.Till = 1.5f;
}

TEST(Feby12Session, Kd7calcPrintsTheHeatLossNumberOfTheEnteredCriteria) {
    test::TempDir tmp;
    const fs::path file = tmp.path() / "passiv.kd7";
    FEBY12_class entered;
    EnterCriteria(entered);
    BinaryWriter section;
    entered.Save(section);
    ASSERT_EQ(section.size(), 258u);
    {
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
        EnterCriteria(s->project().Feby12);
        ASSERT_TRUE(s->SaveAsFile(file));
    }
    // The run's ventilation at the program's design temperature of each day
    // part, taken from the year loop's tables: flow and exhaust temperature
    // after the heat exchanger.
    double area = 0, vent = 0, delivered = 0, electricity = 0;
    std::int32_t site = -1;
    bool split = false;
    {
        const auto s = test::QuietSession();
        ASSERT_TRUE(s->OpenFile(file, false));
        EXPECT_TRUE(s->project().Feby12.SameCriteria(entered));
        ASSERT_TRUE(s->Calculate("").ok);
        EXPECT_TRUE(s->project().Feby12.SameCriteria(entered));  // the calculation works on a copy
        const RunState& r = s->project().run;
        area = s->project().building.Bv_Totalyta;
        ASSERT_GT(area, 0);
        split = r.Pl_SplitAny != 0 && r.Pl_UserDayLast == 2;
        double byPart[3][3] = {};
        for (int w = 1; w <= 2; ++w)
            for (int d = 1; d <= 2; ++d) {
                const int c = r.Kl_AirClassMin(d);
                const double tout = c / 2.0;
                const double eff = std::clamp(1 - (r.ReturnTemp_2(w, d, c) - tout) / (21 - tout), 0.0, 1.0);
                byPart[w][d] = (1 - eff) * r.Bv_FlowByClass(w, d, c) * 1.01 * 1.293 * area;
            }
        const double work = byPart[1][1] * 10 + byPart[1][2] * 14, weekend = byPart[2][1] * 10 + byPart[2][2] * 14;
        vent = split ? (work * 5 + weekend * 2) / 168 : work / 24;
        EXPECT_GT(vent, 0);
        delivered = r.Feby12.zeroTill;
        electricity = r.Feby12Run.Nollenergihus.E_el_.Till;
        site = s->project().climate.tables.Kl_SiteNr;
    }
    int rc = -1;
    const std::string out = RunKd7calc(tmp.path(), file.filename().string(), &rc);
    ASSERT_EQ(rc, 0) << out;
    ASSERT_NE(out.find("FEBY12 criteria:\n"), std::string::npos) << out;
    // Transmission 380 m² × 0.25, leakage 0.3 × 380 × 0.07 × 1.306, the
    // ventilation above; at 21 − (−16) = 37 K, per m² of floor area.
    const double hand = 37 * (380 * 0.25 + 0.3 * 380 * 0.07 * 1.01 * 1.293 + vent) / area;
    EXPECT_NEAR(Printed(out, "Passive house: heat-loss number"), hand, 2e-3 + 1e-4 * hand) << out;
    EXPECT_NEAR(Printed(out, "Design winter outdoor temperature, FEBY12"), -16, 1e-9) << out;
    // The mini-energy house keeps its automatic inputs: its own figure.
    EXPECT_NE(out.find("  Mini-energy house: heat-loss number"), std::string::npos) << out;
    // Requirement by zone (automatic from the link row) for an electrically
    // heated passive house: 29/27/25 kWh/m² in zones 1/2/3, + 2 above 400 m².
    const Swedish_Roules_Class links = Swedish_Roules_Class::StandardLinkTable();
    ASSERT_GE(links.GetIndex(site), 0);
    const int zone = BBR19Zon(links.FileLink(links.GetIndex(site)));
    ASSERT_TRUE(zone >= 1 && zone <= 3) << zone;
    const double energyLimit = (zone == 1 ? 29 : zone == 2 ? 27 : 25) + (area > 400 ? 2 : 0);
    EXPECT_NEAR(Printed(out, "Passive house: energy requirement"), energyLimit, 1e-9) << out;
    // Requirement by zone 17/16/15 W/m² (+ 2 above 400 m²); the mini-energy house + 5.
    const double lossLimit = (zone == 1 ? 17 : zone == 2 ? 16 : 15) + (area > 400 ? 2 : 0);
    EXPECT_NEAR(Printed(out, "Passive house: heat-loss requirement"), lossLimit, 1e-4) << out;
    EXPECT_NEAR(Printed(out, "Mini-energy house: heat-loss requirement"), lossLimit + 5, 1e-4) << out;
    // Electrically heated: the weighted energy is the delivered electricity.
    EXPECT_NEAR(Printed(out, "Passive house: weighted delivered energy"), electricity, 2e-3) << out;
    // The zero-energy balance: delivered less the 12.5 kWh/m² exported.
    const double till = Printed(out, "Zero-energy house: delivered to the building");
    EXPECT_NEAR(till, delivered, 1e-3);
    EXPECT_GE(till, 1.5 - 1e-6);  // the entered district cooling counts
    EXPECT_NEAR(Printed(out, "Zero-energy house: delivered from the building"), 12.5, 1e-9) << out;
    EXPECT_NEAR(Printed(out, "Zero-energy house: balance"), till - 12.5, 2e-3) << out;

    // The JSON carries the same figures.
    const std::string json = RunKd7calc(tmp.path(), "--json " + file.filename().string(), &rc);
    ASSERT_EQ(rc, 0) << json;
    EXPECT_NE(json.find("\"feby12\":{"), std::string::npos) << json;
    EXPECT_NE(json.find("\"passive_heat_loss\":{\"value\":"), std::string::npos) << json;
    EXPECT_NE(json.find("\"zero_balance\":{\"value\":"), std::string::npos) << json;

    // Saved again and reopened: the same bytes, the section where it was.
    const Bytes first = FileBytes(file);
    auto reopenAndSave = [&] {
        const auto r2 = test::QuietSession();
        EXPECT_TRUE(r2->OpenFile(file, false));
        EXPECT_TRUE(r2->project().Feby12.SameCriteria(entered));
        EXPECT_TRUE(r2->SaveAsFile(file));
        return FileBytes(file);
    };
    const Bytes second = reopenAndSave();
    const Bytes third = reopenAndSave();
    // The first file came from a calculated session (its results records
    // differ); from the reopened one on, the bytes are the same.
    EXPECT_TRUE(second == third);
    const Bytes& sec = section.data();
    const auto at1 = std::search(first.begin(), first.end(), sec.begin(), sec.end());
    const auto at2 = std::search(second.begin(), second.end(), sec.begin(), sec.end());
    ASSERT_NE(at1, first.end());
    ASSERT_NE(at2, second.end());
    EXPECT_EQ(at1 - first.begin(), at2 - second.begin());
    EXPECT_EQ(std::search(at2 + 1, second.end(), sec.begin(), sec.end()), second.end());
    // The section itself and everything after it are the same in both.
    EXPECT_TRUE(std::equal(at1, first.end(), at2, second.end()));
}

TEST(Feby12Session, AFileWithoutTheSectionOpensWithTheDefaultsAndACutOneIsRefused) {
    test::TempDir tmp;
    const fs::path with = tmp.path() / "meda.kd7", without = tmp.path() / "utan.kd7", cut = tmp.path() / "trsg.kd7";
    FEBY12_class entered;
    EnterCriteria(entered);
    BinaryWriter section;
    entered.Save(section);
    {
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
        EnterCriteria(s->project().Feby12);
        s->project().RegulationCheck.A_Temp = 777.25f;
        ASSERT_TRUE(s->SaveAsFile(with));
    }
    const Bytes bytes = FileBytes(with);
    const Bytes& sec = section.data();
    const auto at = std::search(bytes.begin(), bytes.end(), sec.begin(), sec.end());
    ASSERT_NE(at, bytes.end());
    // As this program wrote files before the criteria were filed.
    Bytes old(bytes.begin(), at);
    old.insert(old.end(), at + static_cast<std::ptrdiff_t>(sec.size()), bytes.end());
    WriteFileAtomic(without, old);
    {
        const auto s = test::QuietSession();
        ASSERT_TRUE(s->OpenFile(without, false));
        EXPECT_TRUE(s->project().Feby12.SameCriteria(FEBY12_class()));
        EXPECT_FLOAT_EQ(s->project().RegulationCheck.A_Temp, 777.25f);
        const auto whole = test::QuietSession();
        ASSERT_TRUE(whole->OpenFile(with, false));
        EXPECT_TRUE(s->project().ventilation == whole->project().ventilation);
        EXPECT_TRUE(s->project().PeFactors == whole->project().PeFactors);
    }
    // The file ends inside the section: a reading error, the open project stays.
    WriteFileAtomic(cut, Bytes(bytes.begin(), at + 100));
    HeadlessDialogs ui(nullptr, true);
    HeadlessOptions o = test::QuietOptions();
    o.dialogs = &ui;
    const auto s = MakeHeadlessSession(o);
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    s->project().Feby12.Passivhus.Verksamhetstid = 50;
    const FEBY12_class before = s->project().Feby12;
    EXPECT_FALSE(s->OpenFile(cut, false));
    EXPECT_NE(ui.lastMessage().find("178"), std::string::npos) << ui.lastMessage();
    EXPECT_TRUE(s->project().Feby12.SameCriteria(before));
}

}  // namespace
}  // namespace kd7
