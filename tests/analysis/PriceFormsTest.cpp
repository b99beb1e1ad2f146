// The price windows' forms without a window: the seasonal tariff in kr/kWh
// over a table in kr/Wh, and the tariff editor's extra costs at their bound
// and after a removal, its period labels and its reading of the boxes.
#include "analysis/PriceForms.h"

#include "model/project/EconomyInput.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(ElTariffForm, ShowsKrPerKWhWithTheDecimalSignAndStoresKrPerWh) {
    EconomyInput e;
    e.Pv_ElTariff = EconomyInput::DefaultElTariff();
    const ElTariffForm f = ElTariffFormOf(e, ',');
    EXPECT_EQ(f.day[2], "0,36");   // winter
    EXPECT_EQ(f.night[0], "0,096");  // summer
    ElTariffForm g = f;
    g.night[1] = "";
    g.day[0] = "1,5";
    ApplyElTariffForm(g, e);
    EXPECT_EQ(e.ElTariff(2, 2), 0.0f);
    EXPECT_FLOAT_EQ(e.ElTariff(1, 3), 0.0015f);
    EXPECT_FLOAT_EQ(e.ElTariff(1, 1), 0.00036f);
}

TEST(TariffEditor, AtMostTwoHundredFiftyFiveExtras) {
    TariffEditor e{PriceAdvanced{}};
    e.OpenExtras();
    ASSERT_EQ(e.workingCount(), 2);
    for (int i = 3; i <= 255; ++i) ASSERT_EQ(e.AddExtra(), i);
    EXPECT_EQ(e.AddExtra(), 0);
    EXPECT_EQ(e.workingCount(), 255);
    EXPECT_EQ(e.workingName(255), "Ny extra kostnad");
    EXPECT_EQ(e.workingAttr(3, 255), 50);
    EXPECT_EQ(e.workingAttr(6, 255), 5);
}

TEST(TariffEditor, ARemovedChoiceBecomesNoneAndLaterOnesMoveDown) {
    TariffEditor e{PriceAdvanced{}};
    e.rows[3].extra = 2;
    e.OpenExtras();
    e.AddExtra();  // 3
    e.RemoveExtra(2);
    e.AcceptExtras();
    EXPECT_EQ(e.rows[1].extra, 1);  // "Bonus Sommar" kept its number
    EXPECT_EQ(e.rows[2].extra, 0);  // "Straff Vinter" is gone
    EXPECT_EQ(e.rows[3].extra, 0);
    EXPECT_EQ(e.extraChoices(), (std::vector<std::string>{"Inga!", "Bonus Sommar", "Ny extra kostnad"}));
    // Cancel after edits keeps the kept copy.
    e.OpenExtras();
    e.RemoveExtra(1);
    e.CancelExtras();
    EXPECT_EQ(e.kept.count, 2);
}

TEST(TariffEditor, PeriodLabelsAndReadingTheBoxes) {
    EXPECT_EQ(TariffEditor::PeriodLabel(3, 2), "vår och höst\n(mars-maj,sep-nov)");
    EXPECT_EQ(TariffEditor::PeriodLabel(4, 7), "Juli");
    EXPECT_EQ(TariffEditor::PeriodLabel(1, 2), "");
    TariffEditor e{PriceAdvanced{}};
    e.rows[4].limit = kUnlimited;
    e.rows[1].energy = "0,4";
    e.rows[2].fixed = "";
    e.energyIndex = 3;
    e.powerIndex = 11;
    PriceAdvanced p;
    p.SetValue(3);
    e.Commit(p);
    EXPECT_EQ(p.TaxeSystem, 2);
    EXPECT_EQ(p.Value(), 3.0f);
    EXPECT_EQ(p.Taxa_man.MaxEffekt(4), -9999);
    EXPECT_FLOAT_EQ(p.Taxa_man.Energiavgift(1), 0.4f);
    EXPECT_EQ(p.Taxa_man.Fastavgift(2), 0);
    // The fees are per period, so the price object's tariff takes the
    // periods and levels with them (the name stays).
    EXPECT_EQ(p.Taxa_man.EnergiVal(), 12);
    EXPECT_EQ(p.Taxa_man.EffektNivåer, 12);
    EXPECT_EQ(p.Taxa_man.Namn, Taxesystem_man_Class{}.Namn);
    EXPECT_EQ(e.working().EnergiVal(), 12);
    EXPECT_EQ(e.working().EffektNivåer, 12);
}

}  // namespace
}  // namespace kd7
