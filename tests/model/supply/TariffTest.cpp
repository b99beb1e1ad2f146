// The district-heating tariff model: the standard tariff's levels and fees
// against the hand-worked yearly power costs, the return-temperature
// estimate, the resolution words, the yearly cost over one or two user-day
// types, and the tariff text with its refusals.
#include "model/supply/Taxesystem_man_Class.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kd7 {
namespace {

TEST(Tariff, NewTariffHoldsTheStandardTariff) {
    const Taxesystem_man_Class t;
    EXPECT_EQ(t.Namn, "Standardtaxa fjärrvärme");
    EXPECT_EQ(t.EnergiVal(), 2);
    EXPECT_EQ(t.EffektVal(), 4);
    EXPECT_EQ(t.FavoritAntal, 0);
    EXPECT_EQ(t.Energiavgift(1), 0.25f);
    EXPECT_EQ(t.Energiavgift(2), 0.64f);
    EXPECT_EQ(t.Energiavgift_Extra(1), 1);
    EXPECT_EQ(t.Energiavgift_Extra(2), 2);
    EXPECT_EQ(t.ExtraEnergiNamn(2), "Straff Vinter");
    EXPECT_FLOAT_EQ(t.ExtraEnergi(6, 1), 6.15f);
    EXPECT_NEAR(t.ReturFaktor, 0.9317, 5e-5);
}

// The extras' names the program gives, shown in the language of a table
// and held as built in; a name of the user's own either way as it stands,
// and a language without the text shows the built-in name.
TEST(Tariff, GivenExtraNamesAreShownInTheLanguageAndHeldAsBuiltIn) {
    const Texts english = [](int n) -> std::string {
        switch (n) {
        case 16601: return "Summer bonus";
        case 16602: return "Winter penalty";
        case 16603: return "New extra cost";
        default: return "<" + std::to_string(n) + ">";
        }
    };
    const struct {
        const char* held;
        const char* shown;
    } cases[] = {{"Bonus Sommar", "Summer bonus"},
                 {"Straff Vinter", "Winter penalty"},
                 {"Ny extra kostnad", "New extra cost"},
                 {"Egen bonus", "Egen bonus"},
                 {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(Taxesystem_man_Class::ShownExtraName(c.held, english), c.shown) << c.held;
        EXPECT_EQ(Taxesystem_man_Class::HeldExtraName(c.shown, english), c.held) << c.shown;
        EXPECT_EQ(Taxesystem_man_Class::ShownExtraName(c.held, {}), c.held) << c.held;
        // A built-in name typed in another language is the given name too.
        EXPECT_EQ(Taxesystem_man_Class::HeldExtraName(c.held, english), c.held) << c.held;
    }
    EXPECT_EQ(Taxesystem_man_Class::ShownExtraName("Winter penalty", english), "Winter penalty");
    const Taxesystem_man_Class t;
    EXPECT_EQ(Taxesystem_man_Class::ShownExtraName(t.ExtraEnergiNamn(1), english), "Summer bonus");
}

// The standard tariff's name likewise: shown in the language of a table,
// held as built in whichever language it was shown in; any other name, the
// other language's shown text among them, is the user's and stands.
TEST(Tariff, TheStandardTariffsNameIsShownInTheLanguageAndHeldAsBuiltIn) {
    const Texts english = [](int n) -> std::string {
        return n == 16740 ? "Standard district-heating tariff" : "<" + std::to_string(n) + ">";
    };
    const Taxesystem_man_Class t;
    EXPECT_EQ(Taxesystem_man_Class::ShownTariffName(t.Namn, english), "Standard district-heating tariff");
    EXPECT_EQ(Taxesystem_man_Class::ShownTariffName(t.Namn, {}), "Standardtaxa fjärrvärme");
    const struct {
        const char* shown;
        const Texts* texts;
        const char* held;
    } cases[] = {{"Standard district-heating tariff", &english, "Standardtaxa fjärrvärme"},
                 {"Standardtaxa fjärrvärme", &english, "Standardtaxa fjärrvärme"},
                 {"Standard district-heating tariff", nullptr, "Standard district-heating tariff"},
                 {"Standardtaxa fjärrvärme 2", &english, "Standardtaxa fjärrvärme 2"},
                 {"Egen taxa", &english, "Egen taxa"},
                 {"", &english, ""}};
    for (const auto& c : cases) {
        const Texts none;
        const Texts& texts = c.texts ? *c.texts : none;
        EXPECT_EQ(Taxesystem_man_Class::HeldTariffName(c.shown, texts), c.held) << c.shown;
    }
    EXPECT_EQ(Taxesystem_man_Class::ShownTariffName("Egen taxa", english), "Egen taxa");
}

TEST(Tariff, PowerLevelsAndYearlyPowerCostsOfTheStandardTariff) {
    // Fixed fee plus power fee times power, worked by hand from the levels
    // (continuous at each limit).
    struct Row {
        float kW;
        int level;
        float fixed, power;
    };
    for (const Row r : {Row{300, 2, 2500, 825 * 300.0f}, Row{100, 2, 2500, 82500}, Row{500, 3, 59000, 356000},
                        Row{1000, 4, 161000, 610000}, Row{2500, 5, 366000, 1320000}, Row{3000, 5, 366000, 1584000},
                        Row{99, 1, 0, 84150}}) {
        SCOPED_TRACE(r.kW);
        Taxesystem_man_Class t;
        const float total = t.ManCalc(r.kW, 0);
        EXPECT_EQ(t.EffektNivå, r.level);
        EXPECT_FLOAT_EQ(t.FastKostnad, r.fixed);
        EXPECT_FLOAT_EQ(t.EffektKostnad, r.power);
        EXPECT_FLOAT_EQ(total, r.fixed + r.power);
    }
    Taxesystem_man_Class t;
    EXPECT_FLOAT_EQ(t.ManCalc(100, 0), 85000);
    EXPECT_FLOAT_EQ(t.ManCalc(500, 0), 415000);
    EXPECT_FLOAT_EQ(t.ManCalc(1000, 0), 771000);
    EXPECT_FLOAT_EQ(t.ManCalc(2500, 0), 1686000);
}

TEST(Tariff, OnlyTheLevelsInUsePriceThePower) {
    // Two levels, the second unlimited: 3000 kW is level 2, not a hidden
    // standard level; an unlimited middle level ends the search.
    Taxesystem_man_Class two;
    two.SetEffektVal(1);
    two.MaxEffekt(2) = -9999;
    EXPECT_EQ(two.PowerLevel(50), 1);
    EXPECT_EQ(two.PowerLevel(3000), 2);
    Taxesystem_man_Class seven;
    seven.SetEffektVal(6);
    for (int l = 1; l <= 7; ++l) seven.MaxEffekt(l) = 1000.0f * l;
    EXPECT_EQ(seven.PowerLevel(5500), 6);
    EXPECT_EQ(seven.PowerLevel(99000), 7);
    seven.MaxEffekt(3) = 0;
    EXPECT_EQ(seven.PowerLevel(5500), 3);
}

TEST(Tariff, EnergyOfManCalcIsPricedByThePeriodsTheEditorShows) {
    // 1200 kWh a year is 100 kWh a month; level 2 (300 kW) throughout.
    struct Case {
        std::int16_t resolution;
        std::vector<float> rows;  // energy fee of rows 1.. (part 0)
        double cost;
    };
    const Case cases[] = {
        // One fee all year: 0.5 kr/kWh is 0.5 kr/kWh (it used to count only Dec–Feb).
        {1, {0.5f}, 1200 * 0.5},
        // April–October and November–March, the standard tariff's two fees.
        {2, {0.25f, 0.64f}, 100 * (7 * 0.25 + 5 * 0.64)},
        // Winter (Dec–Feb), spring and autumn, summer (Jun–Aug).
        {3, {0.6f, 0.3f, 0.12f}, 100 * (3 * 0.6 + 6 * 0.3 + 3 * 0.12)},
        // Twelve months, 0.1 kr × month number.
        {4, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f}, 100 * 0.1 * 78},
    };
    for (const Case& c : cases) {
        Taxesystem_man_Class t;
        t.EnergiUpplösning = c.resolution;
        for (int r = 1; r <= 12; ++r) t.Energiavgift(r) = 9;  // hidden rows must not count
        for (std::size_t r = 0; r < c.rows.size(); ++r) t.Energiavgift(static_cast<int>(r) + 1) = c.rows[r];
        t.ManCalc(300, 1200);
        EXPECT_NEAR(t.EnergiKostnad, c.cost, 1e-3) << "resolution " << c.resolution;
    }
    // Without a resolution the table is read by season part and level row.
    Taxesystem_man_Class t;
    t.EnergiUpplösning = 0;
    t.EnergyFee(0, 2) = 0.6f;
    t.EnergyFee(1, 2) = 0.3f;
    t.EnergyFee(2, 2) = 0.12f;
    t.ManCalc(300, 1200);
    EXPECT_NEAR(t.EnergiKostnad, 100 * (3 * 0.6 + 6 * 0.3 + 3 * 0.12), 1e-3);
}

TEST(Tariff, ReturnTemperatureEstimate) {
    const Taxesystem_man_Class t;
    EXPECT_EQ(t.Returtemperatur(0), t.Framledningstemp(0));
    // 100 − 0.9317 × 45 000 W / (0.18 l/s × 4171 J/(l K)) = 44.15 °C, not the design 43 °C.
    EXPECT_NEAR(t.Returtemperatur(45), 44.15, 0.01);
    Taxesystem_man_Class noFlow;
    noFlow.DimensioneratFlöde = 0;
    EXPECT_THROW(noFlow.Returtemperatur(10), RangeError);
}

TEST(Tariff, ResolutionWords) {
    Taxesystem_man_Class t;
    struct Row {
        std::int16_t set, stored, read;
    };
    for (const Row r : {Row{1, 1, 1}, Row{2, 2, 2}, Row{3, 3, 3}, Row{12, 4, 12}, Row{5, 0, 0}, Row{4, 0, 0}}) {
        t.SetEnergiVal(r.set);
        EXPECT_EQ(t.EnergiUpplösning, r.stored) << r.set;
        EXPECT_EQ(t.EnergiVal(), r.read) << r.set;
    }
    t.SetEffektVal(7);
    EXPECT_EQ(t.EffektNivåer, 8);
    EXPECT_EQ(t.Data(5, 1, 1), 0);
    EXPECT_EQ(t.Data(4, 0, 5), -1);
    EXPECT_EQ(t.Data(1, 1, 2), 0.64f);
    EXPECT_THROW(t.Data(1, 6, 1), RangeError);
    EXPECT_EQ(Taxesystem_man_Class::VillkårJämförelse(2), "Är varmare än");
    EXPECT_EQ(Taxesystem_man_Class::Åtgärd(3), "Okänt(3)");
}

// A unit of constant power over two classes, 0 °C all in January and 10 °C all in July.
TariffYearData Year(float day, float night, bool two) {
    TariffYearData y;
    y.dayPower = [=](int, int t) { return t == 0 || t == 10 ? day : 0.0f; };
    y.nightPower = [=](int, int t) { return t == 0 || t == 10 ? night : 0.0f; };
    y.dayHours = [](int t) { return t == 0 || t == 10 ? 100.0f : 0.0f; };
    y.nightHours = [](int t) { return t == 0 || t == 10 ? 140.0f : 0.0f; };
    y.share = [](int m, int t) { return (t == 0 && m == 1) || (t == 10 && m == 7) ? 1.0f : 0.0f; };
    y.twoDayTypes = two;
    return y;
}

TEST(Tariff, CalcWithOneUserDayTypeCompletesTheYear) {
    Taxesystem_man_Class t;
    t.EnergiUpplösning = 3;
    t.Energiavgift(1) = 0.5f;  // winter
    t.Energiavgift(3) = 0.2f;  // summer
    t.Calc(1, 1, Year(300, 300, false));
    // Mean (10 × 300 + 14 × 300) / 24 = 300 kW: level 2.
    EXPECT_FLOAT_EQ(t.HögstaEffekt, 300);
    EXPECT_EQ(t.EffektNivå, 2);
    // Each class 300 kW × 240 h = 72 000 kWh; January at 0.5, July at 0.2.
    EXPECT_FLOAT_EQ(t.ÅrsEnergi, 144000);
    EXPECT_FLOAT_EQ(t.MånadsEnergi(1), 72000);
    EXPECT_FLOAT_EQ(t.EnergiKostnad, 72000 * 0.5f + 72000 * 0.2f);
    EXPECT_FLOAT_EQ(t.TotalKostnad, 2500 + 247500 + 50400);
}

TEST(Tariff, CalcWithTwoUserDayTypesCompletesOnTheSecond) {
    Taxesystem_man_Class t;
    t.EnergiUpplösning = 3;
    t.Energiavgift(1) = 0.5f;  // winter; summer (row 3) is free
    t.TotalKostnad = -1;  // marks "untouched"
    t.Calc(1, 1, Year(300, 300, true));
    EXPECT_EQ(t.TotalKostnad, -1);
    EXPECT_EQ(t.EnergiKostnad, 0);
    t.Calc(1, 2, Year(300, 300, true));
    // 5/7 and 2/7 of each day-type's year add to one year of energy.
    EXPECT_NEAR(t.ÅrsEnergi, 144000, 0.1);
    EXPECT_NEAR(t.TotalKostnad, 2500 + 247500 + 72000 * 0.5, 0.5);
    EXPECT_THROW(t.Calc(26, 1, Year(1, 1, false)), RangeError);
}

TEST(Tariff, CalcByPeakOrByMeanAndWithoutMonthEnergy) {
    Taxesystem_man_Class mean, peak;
    peak.EffektberäkningsTyp = 1;
    mean.Calc(1, 1, Year(600, 0, false));
    peak.Calc(1, 1, Year(600, 0, false));
    EXPECT_FLOAT_EQ(mean.HögstaEffekt, 250);  // 10 × 600 / 24
    EXPECT_FLOAT_EQ(peak.HögstaEffekt, 600);
    // No month shares: no energy fee, total of fixed fee and power fee.
    TariffYearData y = Year(300, 300, false);
    y.share = [](int, int) { return 0.0f; };
    Taxesystem_man_Class t;
    t.Calc(1, 1, y);
    EXPECT_EQ(t.MånadsEnergiSumma, 0);
    EXPECT_EQ(t.EnergiKostnad, 0);
    EXPECT_FLOAT_EQ(t.TotalKostnad, 2500 + 247500);
}

TEST(Tariff, CopyOfTakesFeesLevelsAndChoiceOnly) {
    Taxesystem_man_Class a, b;
    a.Energiavgift(12) = 0.9f;
    a.MaxEffekt(3) = 0;
    a.Fastavgift(7) = 5;
    a.Effektavgift(1) = 1;
    a.EffektberäkningsTyp = 1;
    a.Namn = "A";
    a.EnergiUpplösning = 4;
    a.ExtraAntal = 0;
    a.DimensioneradEffekt = 1;
    b.CopyOf(a);
    EXPECT_EQ(b.Energiavgift(12), 0.9f);
    EXPECT_EQ(b.MaxEffekt(3), 0);
    EXPECT_EQ(b.Fastavgift(7), 5);
    EXPECT_EQ(b.Effektavgift(1), 1);
    EXPECT_EQ(b.EffektberäkningsTyp, 1);
    EXPECT_EQ(b.Namn, "Standardtaxa fjärrvärme");
    EXPECT_EQ(b.EnergiUpplösning, 2);
    EXPECT_EQ(b.ExtraAntal, 2);
    EXPECT_EQ(b.DimensioneradEffekt, 45);
}

TEST(Tariff, CopyDataReportsTheLastCalculation) {
    Taxesystem_man_Class t;
    t.Calc(1, 1, Year(300, 300, false));
    const std::string text = t.CopyData();
    EXPECT_NE(text.find("Max effekt\t300\tkW\r"), std::string::npos);
    EXPECT_NE(text.find("Effektklass\t100\ttill\t500\tkW\r"), std::string::npos);
    EXPECT_NE(text.find("FastAvgift\t2500\tkr\r"), std::string::npos);
    EXPECT_NE(text.find("Energiavgift för 12\t"), std::string::npos);
}

TEST(TariffText, RoundTripKeepsEveryFiledField) {
    Taxesystem_Class a;
    a.Namn = "Egen taxa; med <tecken>";
    a.SetEnergiVal(12);
    for (int r = 1; r <= 12; ++r) {
        a.Energiavgift(r) = 0.1f * r;
        a.SetEnergiavgift_Extra(r, static_cast<std::int16_t>(r % 3));
        a.MaxEffekt(r) = 100.0f * r;
    }
    a.EnergyFee(2, 7) = 0.07f;
    a.SetEffektVal(11);
    a.EffektberäkningsTyp = 1;
    a.ExtraAntal = 3;
    a.ExtraEnergiNamn(3) = "Tredje";
    a.ExtraEnergi(6, 3) = 2.5f;
    a.DimensioneradEffekt = 60;
    a.Framledningstemp(5) = 80;
    Taxesystem_Class b;
    b.LoadTextFile(a.SaveTextFile());
    EXPECT_EQ(b.Namn, "Egen taxa  med  tecken ");
    b.Namn = a.Namn;
    EXPECT_EQ(b, a);
    EXPECT_EQ(b.SaveTextFile(), a.SaveTextFile());
}

TEST(TariffText, ShortFormReadsRowsByPositionAndSkipsUnknownTags) {
    Taxesystem_man_Class t;
    t.LoadTextFile("<Namn>Kort taxa</>\r\n"
                   "<Okänd>1;2</>\r\n"
                   "<Energiavgift_1>0,3;0,7;0;0;0</>\r\n"
                   "<Maxeffekt>50;;0;0;0;0</>\r\n"
                   "<EffektberäkningsTyp>1</>\r\n");
    EXPECT_EQ(t.Namn, "Kort taxa");
    EXPECT_FLOAT_EQ(t.Energiavgift(1), 0.3f);
    EXPECT_FLOAT_EQ(t.Energiavgift(2), 0.7f);
    EXPECT_EQ(t.MaxEffekt(1), 50);
    EXPECT_EQ(t.MaxEffekt(2), 0);
    EXPECT_EQ(t.EffektberäkningsTyp, 1);
    EXPECT_EQ(t.Effektavgift(1), 850);  // no line set it
}

TEST(TariffText, DamagedTextIsRefusedAndChangesNothing) {
    const char* bad[] = {
        "<Namn>Ny</>\r\nEn rad utan tagg\r\n",
        "<Namn>Ny</>\r\n<Energiavgift_1>1;2;3</>\r\n",
        "<Maxeffekt>1;2;3;4;5</>\r\n",
        "<Effektavgift>1;2;3;4;5;6;7;8;9;10;11;12;13</>\r\n",
        "<ExtraAntal>256</>\r\n",
        "<EffektNivåer>13</>\r\n",
        "<Energiavgift_Extra>1;1;1;1;1;1;1;1;1;1;1;70000</>\r\n",
        "<Fastavgift>1e40;0;0;0;0</>\r\n",
        "<EffektberäkningsTyp>40000</>\r\n",
        "<ExtraAntal>1</>\r\n<Extra>2;Namn;1;1;1;1;1;1;1</>\r\n",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        Taxesystem_man_Class t;
        t.Fastavgift(1) = 17;
        const Taxesystem_man_Class before = t;
        EXPECT_THROW(t.LoadTextFile(text), FormatError);
        EXPECT_EQ(t, before);
    }
}

}  // namespace
}  // namespace kd7
