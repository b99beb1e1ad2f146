// The regulation check as a user meets it through a session: a new project
// is checked after its calculation, the check travels in the project file
// byte for byte, and a damaged check section is a reading error that leaves
// the open project as it was.
#include "QuietSession.h"
#include "TempDir.h"

#include "platform/AtomicFile.h"
#include "platform/BinaryIO.h"
#include "model/regulation/Swedish_Roules_Class.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// The year's primary-energy items hold what the supply units bought per m²
// (× 1000): the district-heated dwelling buys its space heat and its hot
// water, so the items equal the year's radiator heat and hot water; the
// check's own heat is the same per m².
TEST(RegulationCheckSession, TheYearsPrimaryEnergyItemsAreTheUnitsBoughtEnergyPerSquareMetre) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    const ResultatClass& y = s->project().results.YearResultSet;
    const double radiator = y.HeatRad()->Ene(0), water = y.HotWater()->Ene(0);
    ASSERT_GT(radiator, 10000);
    ASSERT_GT(water, 10000);
    EXPECT_NEAR(y.PrimEnergy_Radiator()->Ene(0), radiator, 1e-3 * radiator);
    EXPECT_NEAR(y.PrimEnergy_Hotwater()->Ene(0), water, 1e-3 * water);
    EXPECT_NEAR(y.PrimEnergy_Total()->Ene(0), radiator + water, 1e-3 * (radiator + water));
    EXPECT_NEAR(y.PrimEnergy_Ventilation()->Ene(0), 0, 1);
    EXPECT_NEAR(y.PrimEnergy_Total()->Ene(1) + y.PrimEnergy_Total()->Ene(2), y.PrimEnergy_Total()->Ene(0), 1);
    EXPECT_EQ(y.PrimEnergy_SolarCollector()->Ene(0), 0);
    EXPECT_NEAR(s->project().run.RegulationCheckRun.Värme_ÄrVärde * 1000, radiator + water, 1e-3 * (radiator + water));
    // Calculated again: the same, not added to.
    const float total = y.PrimEnergy_Total()->Ene(0);
    ASSERT_TRUE(s->Calculate("Recalc").ok);
    EXPECT_EQ(s->project().results.YearResultSet.PrimEnergy_Total()->Ene(0), total);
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

// The installed electric heating power the check reads is the largest
// electric power the supply units bought in a class of the year: nothing for
// the district-heated dwelling, and for the same dwelling heated by
// electricity the largest of its units' powers, at least the year's bought
// electricity spread evenly over its 8760 hours, in kW over the floor area.
TEST(RegulationCheckSession, TheInstalledElectricPowerIsTheLargestPowerTheUnitsBought) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    KD7module& p = s->project();
    const float area = p.building.Bv_Totalyta;
    ASSERT_GT(area, 0);
    EXPECT_EQ(p.run.SupplyRun.EnergySupply.MaxPower_Electric(0), 0);
    EXPECT_EQ(p.run.RegulationCheckRun.Effekt_ÄrVärde, 0);

    const auto unit = p.supply.EnergySupply.Unit(1);
    ASSERT_TRUE(unit);
    unit->FuelNr = 3;
    unit->Fuel.nr = 3;
    ASSERT_TRUE(s->Calculate("electric").ok);
    const Primärenergi& set = p.run.SupplyRun.EnergySupply;
    for (int d = 0; d <= 2; ++d) {
        float largest = 0;
        for (int i = 1; i <= set.UnitNr; ++i)
            if (const auto u = set.Unit(i)) largest = std::max(largest, u->MaxPower_Electric(d));
        EXPECT_EQ(set.MaxPower_Electric(d), largest) << d;
    }
    const double boughtKWh = set.Energy(0, 0, 3, 1);
    ASSERT_GT(boughtKWh, 1000);
    const double meanWPerM2 = boughtKWh * 1000 / area / 8760;
    EXPECT_GT(set.MaxPower_Electric(0), meanWPerM2);
    EXPECT_FLOAT_EQ(p.run.RegulationCheckRun.Effekt_ÄrVärde, set.MaxPower_Electric(0) * area / 1000.0f);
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
        // One edition a check: the chosen one, also where an earlier edition's rules serve it.
        EXPECT_NE(out.find("Regulation check: edition " + std::to_string(edition) + " (SVERIGE BBR " +
                           std::to_string(edition)),
                  std::string::npos)
            << out;
        EXPECT_EQ(out.find(", for edition"), std::string::npos) << out;
        EXPECT_NE(out.find("): checked, energy requirement "), std::string::npos) << out;
        EXPECT_NE(out.find("Specific energy"), std::string::npos) << out;
        // The check's specific energy heads its verdicts under the check's
        // own edition, with its limit, printed once there (the result's
        // block below gives the same figure).
        const std::string heading = "Edition " + std::to_string(edition) + ": specific energy";
        const std::size_t at = out.find(heading);
        ASSERT_NE(at, std::string::npos) << out;
        EXPECT_NEAR(std::strtod(out.c_str() + at + heading.size(), nullptr), specific, 0.05) << out.substr(at, 80);
        EXPECT_NE(out.substr(at, out.find('\n', at) - at).find("(limit "), std::string::npos) << out.substr(at, 80);
        EXPECT_EQ(out.find("    limit"), std::string::npos) << out;
        EXPECT_NE(out.find("energy requirement "), std::string::npos);
        EXPECT_NE(out.find("Mean U-value limit"), std::string::npos);
        EXPECT_NE(out.find("Installed power limit"), std::string::npos);
        EXPECT_EQ(out.find("not in the program yet"), std::string::npos) << out;
        if (edition != 24) {
            EXPECT_EQ(out.find("Edition 24"), std::string::npos) << out;
        }
    }
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

std::string Figure(const char* caption, double v, const char* fmt) {
    char b[200];
    std::snprintf(b, sizeof b, fmt, caption, v);
    return b;
}

// Projects set to BBR 29 (with the user's own geographic factor) and to
// BBR 33 (on a climate that is no standard-climate site, factor 1.0) get the
// primary-energy number, its limit, the factor used and the verdict from
// kd7calc. The number is worked out again from the run's supplied energies
// with the weighting factors of the regulation typed in here: district
// heating 0.7, electricity 1.8 (also property electricity), and the space
// and ventilation heat divided by the geographic factor.
TEST(RegulationCheckSession, Kd7calcGivesThePrimaryEnergyVerdictOfEditions29To33) {
    test::TempDir tmp;
    struct Case {
        int edition;
        float ownFactor;  // 0: none
    };
    for (const Case& k : {Case{29, 1.2f}, Case{33, 0.0f}}) {
        SCOPED_TRACE(k.edition);
        const fs::path file = tmp.path() / ("bbr" + std::to_string(k.edition) + ".kd7");
        ScriptedUserDialogs ui;
        {
            const auto s = test::QuietSession();
            ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
            BBR_Class& c = s->project().RegulationCheck;
            c.Version = static_cast<std::int16_t>(k.edition);
            c.SetVersion(k.edition, ui);
            if (k.ownFactor > 0) c.Primärenergifaktor_Ort = k.ownFactor;
            ASSERT_TRUE(s->SaveAsFile(file));
        }
        double number = 0, limit = 0;
        bool met = false;
        {
            const auto s = test::QuietSession();
            ASSERT_TRUE(s->OpenFile(file, false));
            ASSERT_TRUE(s->Calculate("").ok);
            const BBR_Class& run = s->project().run.RegulationCheckRun;
            ASSERT_EQ(run.State, BBR_State::Checked) << run.StateText();
            const double F = k.ownFactor > 0 ? k.ownFactor : 1.0;
            // The new dwelling is heated by district heating and electricity only.
            const double dh = run.Andelar(0, 2), el = run.Andelar(0, 1);
            ASSERT_GT(dh + el, 0);
            EXPECT_NEAR(dh + el, run.Värme_ÄrVärde, 1e-3);
            const double spaceShare =
                ((run.Värme_Radiator_ÄrVärde + run.Värme_Ventilation_ÄrVärde) / F + run.Värme_Varmvatten_ÄrVärde) /
                run.Värme_ÄrVärde;
            const double cooling = run.Fjärrkyla_ÄrVärde * 0.6 +
                                   (run.Kyla_Kylmask_Air_ÄrVärde_Komp + run.Kyla_Kylmask_Water_ÄrVärde_Komp) * 1.8;
            const double hand = (0.7 * dh + 1.8 * el) * spaceShare + 1.8 * run.Fastighetsel_ÄrVärde + cooling;
            EXPECT_NEAR(run.Byggnadens_primärenergital, hand, 1e-3 * hand);
            // The building code's limit: 90 for houses, 75 for multi-dwelling buildings, 70 for premises.
            const int code = run.Byggnads_Kod;
            const double base = code / 100 == 1 ? 90 : code / 100 == 2 ? 75 : 70;
            EXPECT_NEAR(run.SpecifikEnergi_Max, base + run.TillLägg_Flöde_Energi, 1e-4);
            EXPECT_NEAR(run.Effekt_MaxInstallerad_UtanTillägg, 4.5 + 1.7 * (F - 1), 1e-5);
            number = run.Byggnadens_primärenergital;
            limit = run.SpecifikEnergi_Max;
            met = run.Energi_Ok;
            EXPECT_EQ(met, number <= limit);
        }
        int rc = -1;
        const std::string out = RunKd7calc(tmp.path(), file.filename().string(), &rc);
        ASSERT_EQ(rc, 0) << out;
        // One edition a check: the chosen one, also where an earlier edition's rules serve it.
        const std::string chosen = std::to_string(k.edition);
        EXPECT_NE(out.find("Regulation check: edition " + chosen + " (SVERIGE BBR " + chosen + "("), std::string::npos) << out;
        EXPECT_EQ(out.find(", for edition"), std::string::npos) << out;
        EXPECT_NE(out.find(Figure("Primary-energy number", number, "  %-34s %10.1f kWh/m²\n")), std::string::npos)
            << out;
        EXPECT_NE(out.find(Figure("  limit", limit, "  %-34s %10.1f kWh/m²\n")), std::string::npos) << out;
        EXPECT_NE(out.find(std::string("  energy requirement ") + (met ? "met\n" : "not met\n")), std::string::npos)
            << out;
        if (k.ownFactor > 0)
            EXPECT_NE(out.find(Figure("Geographic factor", 1.2, "  %-34s %10.2f (own factor, as entered)\n")),
                      std::string::npos)
                << out;
        else
            EXPECT_NE(out.find(Figure("Geographic factor", 1.0, "  %-34s %10.2f (no standard-climate site)\n")),
                      std::string::npos)
                << out;
        EXPECT_NE(out.find("Installed power limit"), std::string::npos) << out;
        EXPECT_NE(out.find("power requirement "), std::string::npos) << out;
        EXPECT_NE(out.find("U-value requirement "), std::string::npos) << out;
        EXPECT_EQ(out.find("not in the program yet"), std::string::npos) << out;
    }
}

// The project's own weighting factors, as a user who chose them saves the
// project: kd7calc weighs with them (a hand weighting of the run's supplied
// energies), says so, and the file comes back byte for byte.
TEST(RegulationCheckSession, Kd7calcWeighsWithTheProjectsOwnFactorsAndTheFileKeepsThem) {
    test::TempDir tmp;
    const fs::path file = tmp.path() / "egna.kd7";
    ScriptedUserDialogs ui;
    PE_Faktorer_Class own;
    own.UseStandard = own.UseStandard_P = own.UseStandard_V = 0;
    for (int i = 1; i <= 30; ++i) own.TAL(i, 9.0f), own.Vikt(i, 1.0f);
    own.Vikt(1, 2.0f);   // electricity
    own.Vikt(2, 0.5f);   // district heating
    own.Vikt(3, 0.25f);  // district cooling
    BinaryWriter section;
    own.Save(section, 201705);
    ASSERT_EQ(section.size(), 252u);
    {
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
        BBR_Class& c = s->project().RegulationCheck;
        c.Version = 29;
        c.SetVersion(29, ui);
        c.Primärenergifaktor_Ort = 1.2f;
        s->project().PeFactors = own;
        ASSERT_TRUE(s->SaveAsFile(file));
    }
    double number = 0, limit = 0;
    bool met = false;
    std::int32_t site = -1;
    {
        const auto s = test::QuietSession();
        ASSERT_TRUE(s->OpenFile(file, false));
        EXPECT_TRUE(s->project().PeFactors == own);
        ASSERT_TRUE(s->Calculate("").ok);
        EXPECT_TRUE(s->project().PeFactors == own);  // the calculation reads them only
        const BBR_Class& run = s->project().run.RegulationCheckRun;
        ASSERT_EQ(run.State, BBR_State::Checked) << run.StateText();
        const double dh = run.Andelar(0, 2), el = run.Andelar(0, 1);
        ASSERT_GT(dh, 0);
        EXPECT_NEAR(dh + el, run.Värme_ÄrVärde, 1e-3);
        const double spaceShare =
            ((run.Värme_Radiator_ÄrVärde + run.Värme_Ventilation_ÄrVärde) / 1.2 + run.Värme_Varmvatten_ÄrVärde) /
            run.Värme_ÄrVärde;
        const double cooling = run.Fjärrkyla_ÄrVärde * 0.25 +
                               (run.Kyla_Kylmask_Air_ÄrVärde_Komp + run.Kyla_Kylmask_Water_ÄrVärde_Komp) * 2.0;
        const double hand = (0.5 * dh + 2.0 * el) * spaceShare + 2.0 * run.Fastighetsel_ÄrVärde + cooling;
        EXPECT_NEAR(run.Byggnadens_primärenergital, hand, 1e-3 * hand);
        // Not the standard weighting (district heating 0.7, electricity 1.8).
        const double standard = (0.7 * dh + 1.8 * el) * spaceShare + 1.8 * run.Fastighetsel_ÄrVärde;
        EXPECT_GT(std::fabs(run.Byggnadens_primärenergital - standard), 1.0);
        number = run.Byggnadens_primärenergital;
        limit = run.SpecifikEnergi_Max;
        met = run.Energi_Ok;
        site = s->project().climate.tables.Kl_SiteNr;
    }
    int rc = -1;
    const std::string out = RunKd7calc(tmp.path(), file.filename().string(), &rc);
    ASSERT_EQ(rc, 0) << out;
    EXPECT_NE(out.find("  Weighting factors: the project's own factors\n"), std::string::npos) << out;
    EXPECT_NE(out.find(Figure("Primary-energy number", number, "  %-34s %10.1f kWh/m²\n")), std::string::npos) << out;
    EXPECT_NE(out.find(Figure("  limit", limit, "  %-34s %10.1f kWh/m²\n")), std::string::npos) << out;
    EXPECT_NE(out.find(std::string("  energy requirement ") + (met ? "met\n" : "not met\n")), std::string::npos) << out;
    // The shipped link file gives the site's zones.
    const Swedish_Roules_Class links = Swedish_Roules_Class::StandardLinkTable();
    ASSERT_GT(links.GetIndex(site), 0) << site;
    const FileLink_Class& r = links.FileLink(links.GetIndex(site));
    EXPECT_NE(out.find("  Climate link: " + r.Text3 + " (" + r.Text1 + "): zone " + std::to_string(BBR19Zon(r)) +
                       " of three, " + std::to_string(BBR15Zon(r)) + " of two, FEBY12 row " +
                       std::to_string(FEBY_Index(r)) + "\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("Climate link file:"), std::string::npos) << out;

    // Saved again and reopened: the same bytes, the section where it was.
    const Bytes first = FileBytes(file);
    auto reopenAndSave = [&] {
        const auto r2 = test::QuietSession();
        EXPECT_TRUE(r2->OpenFile(file, false));
        EXPECT_TRUE(r2->project().PeFactors == own);
        EXPECT_TRUE(r2->SaveAsFile(file));
        return FileBytes(file);
    };
    const Bytes second = reopenAndSave();
    const Bytes third = reopenAndSave();
    const Bytes& sec = section.data();
    const auto at1 = std::search(first.begin(), first.end(), sec.begin(), sec.end());
    const auto at2 = std::search(second.begin(), second.end(), sec.begin(), sec.end());
    ASSERT_NE(at1, first.end());
    ASSERT_NE(at2, second.end());
    EXPECT_EQ(at1 - first.begin(), at2 - second.begin());
    EXPECT_TRUE(second == third);
}

// A damaged per-user link file: kd7calc says so, names it, and still checks.
TEST(RegulationCheckSession, Kd7calcTellsADamagedLinkFile) {
    test::TempDir tmp;
    const fs::path file = tmp.path() / "hus.kd7";
    {
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
        ASSERT_TRUE(s->SaveAsFile(file));
    }
    const fs::path user = tmp.path() / "user" / "kd7";
    fs::create_directories(user);
    WriteFileAtomic(user / kLinkFileName, Bytes{2, 0, 3, 0, 0xAA, 0x26, 1, 0});  // three claimed, one cut
    const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    const std::string cmd = "cd '" + tmp.path().string() + "' && XDG_DATA_HOME='" + (tmp.path() / "user").string() +
                            "' '" + bin.string() + "' hus.kd7 > out.txt 2> err.txt";
    const int r = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(r) && WEXITSTATUS(r) == 0);
    std::ifstream in(tmp.path() / "out.txt");
    const std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(out.find("  Climate link file: The climate link file is damaged"), std::string::npos) << out;
    EXPECT_NE(out.find((user / kLinkFileName).string() + " (0 / 3)"), std::string::npos) << out;
    EXPECT_NE(out.find("is not in the link file"), std::string::npos) << out;
    EXPECT_NE(out.find("Regulation check: "), std::string::npos) << out;
}

// A project file this program wrote before it filed the factors has no
// section at record 191 (same stamp): it opens as before, with the standard
// factors, and everything after the record is read as it was.
TEST(RegulationCheckSession, AFileWithoutTheFactorSectionOpensAsBefore) {
    test::TempDir tmp;
    const fs::path with = tmp.path() / "meda.kd7", without = tmp.path() / "utan.kd7";  // names of one length: record 2 holds the path
    PE_Faktorer_Class own;
    own.UseStandard = 0;
    own.Vikt(2, 0.125f);
    BinaryWriter section;
    own.Save(section, 201705);
    {
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
        s->project().PeFactors = own;
        s->project().RegulationCheck.A_Temp = 777.25f;
        ASSERT_TRUE(s->SaveAsFile(with));
    }
    const Bytes bytes = FileBytes(with);
    const Bytes& sec = section.data();
    const auto at = std::search(bytes.begin(), bytes.end(), sec.begin(), sec.end());
    ASSERT_NE(at, bytes.end());
    Bytes old(bytes.begin(), at);
    old.insert(old.end(), at + static_cast<std::ptrdiff_t>(sec.size()), bytes.end());
    WriteFileAtomic(without, old);

    const auto s = test::QuietSession();
    ASSERT_TRUE(s->OpenFile(without, false));
    const PE_Faktorer_Class& f = s->project().PeFactors;
    EXPECT_EQ(f.UseStandard, 1);
    EXPECT_FLOAT_EQ(f.TAL(1), 1.6f);
    EXPECT_FLOAT_EQ(f.Vikt(2), 1.0f);
    EXPECT_FLOAT_EQ(s->project().RegulationCheck.A_Temp, 777.25f);
    // The records after it (the ventilation switches of 192 on) as in the whole file.
    const auto whole = test::QuietSession();
    ASSERT_TRUE(whole->OpenFile(with, false));
    EXPECT_TRUE(whole->project().PeFactors == own);
    EXPECT_TRUE(s->project().ventilation == whole->project().ventilation);
    // Saved again, it gets its section.
    ASSERT_TRUE(s->SaveAsFile(without));
    EXPECT_EQ(FileBytes(without).size(), bytes.size());
}

}  // namespace
}  // namespace kd7
