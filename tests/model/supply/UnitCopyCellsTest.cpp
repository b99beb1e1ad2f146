// Copies of a unit, its tariffs and its text tables move only what was
// written; what the receiver held beyond that must still be gone, so that a
// copy always equals its source cell by cell.
#include "model/supply/PrimarEnergiUnits.h"
#include "model/supply/StringCells.h"
#include "model/supply/Taxesystem_man_Class.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kd7 {
namespace {

using Texts = StringCells<Dim<0, 255>>;

Texts TextsAt(const std::vector<std::pair<int, std::string>>& cells) {
    Texts t;
    for (const auto& [i, s] : cells) t(i) = s;
    return t;
}

TEST(StringCells, ACopyHoldsTheSourcesTextsInEveryCell) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::string>> to, from;
    };
    const std::vector<Case> cases = {
        {"texts over empties", {}, {{0, "a"}, {7, "b"}, {255, "c"}}},
        {"empties over texts", {{0, "a"}, {7, "b"}, {255, "c"}}, {}},
        {"texts over other texts", {{1, "long enough to sit on the heap, not inline"}, {9, "x"}},
         {{1, "y"}, {200, "z"}}},
        {"an empty text over a text", {{3, "gone"}}, {{3, ""}, {4, "kept"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texts to = TextsAt(c.to);
        const Texts from = TextsAt(c.from);
        to = from;
        EXPECT_TRUE(to == from);
        for (int i = 0; i <= 255; ++i) EXPECT_EQ(to(i), from(i)) << i;
        Texts made(from);
        EXPECT_TRUE(made == from);
    }
}

void ExpectSameCells(const Texts& got, const Texts& want) {
    for (int i = 0; i <= 255; ++i) ASSERT_EQ(got(i), want(i)) << i;
}

// A table copied on and on, moved from and written through its iterators:
// whichever way a text got in, every later copy must hold it or clear it.
TEST(StringCells, TextsWrittenAnyWayReachEveryLaterCopy) {
    const Texts high = TextsAt({{250, "high"}});
    const Texts low = TextsAt({{2, "low"}});
    {
        SCOPED_TRACE("a low table over a high one, then over a third");
        Texts a = high;
        a = low;
        ExpectSameCells(a, low);
        Texts b = TextsAt({{251, "b"}, {0, "b0"}});
        b = a;
        ExpectSameCells(b, low);
        b = high;
        ExpectSameCells(b, high);
    }
    {
        SCOPED_TRACE("reads through a const table write nothing");
        const Texts& view = high;
        EXPECT_EQ(view(255), "");
        Texts c = TextsAt({{255, "c"}});
        c = high;
        ExpectSameCells(c, high);
    }
    {
        SCOPED_TRACE("moved from, then used again");
        Texts m = TextsAt({{100, "moved"}, {200, "a text too long to be held inline in the cell"}});
        Texts n(std::move(m));
        EXPECT_EQ(n(200), "a text too long to be held inline in the cell");
        m = low;
        ExpectSameCells(m, low);
        Texts k = high;
        k = std::move(n);
        EXPECT_EQ(k(100), "moved");
        n = low;
        ExpectSameCells(n, low);
        Texts after = TextsAt({{255, "x"}});
        after = k;
        ExpectSameCells(after, k);
    }
    {
        SCOPED_TRACE("a table never written");
        const Texts never;
        ASSERT_EQ(never.end() - never.begin(), 256);
        EXPECT_TRUE(std::all_of(never.begin(), never.end(), [](const std::string& t) { return t.empty(); }));
        EXPECT_THROW(never(256), RangeError);
        Texts emptied = TextsAt({{9, "x"}, {254, "y"}});
        emptied = never;
        ExpectSameCells(emptied, never);
        EXPECT_TRUE(emptied == never);
        EXPECT_FALSE(high == never);
        Texts filled;
        filled.fill("");
        EXPECT_TRUE(filled == never);
        EXPECT_EQ(filled.reach(), 0u);
    }
    {
        SCOPED_TRACE("written through the iterators or filled");
        Texts w;
        w.begin()[255] = "by iterator";
        Texts to;
        to = w;
        EXPECT_EQ(to(255), "by iterator");
        Texts f;
        f.fill("all");
        to = f;
        ExpectSameCells(to, f);
        f.fill("");
        to = f;
        ExpectSameCells(to, Texts{});
        EXPECT_TRUE(to == Texts{});
    }
}

// Extra costs at places 1..n of a tariff, each attribute its own value.
void FillExtras(Taxesystem_man_Class& t, int n, float base) {
    t.ExtraAntal = static_cast<std::int16_t>(n);
    for (int j = 1; j <= n; ++j) {
        t.ExtraEnergiNamn(j) = "extra " + std::to_string(j);
        for (int a = 0; a <= 12; ++a) t.ExtraEnergi(a, j) = base + 100.0f * a + j;
    }
}
Taxesystem_man_Class TariffWithExtras(int n, float base) {
    Taxesystem_man_Class t;
    FillExtras(t, n, base);
    return t;
}

void ExpectSameExtras(const Taxesystem_man_Class& a, const Taxesystem_man_Class& b) {
    for (int j = 0; j <= 255; ++j) {
        EXPECT_EQ(a.ExtraEnergiNamn(j), b.ExtraEnergiNamn(j)) << j;
        for (int a1 = 0; a1 <= 12; ++a1) EXPECT_EQ(a.ExtraEnergi(a1, j), b.ExtraEnergi(a1, j)) << a1 << "," << j;
    }
}

TEST(TariffCopy, ExtrasTheReceiverHeldBeyondTheSourcesAreCleared) {
    // More extras over fewer, fewer over more, the standard's two over a
    // tariff with extras high up, and a fresh tariff over one with extras.
    const std::pair<int, int> cases[] = {{2, 40}, {40, 2}, {0, 255}, {255, 0}, {7, 7}};
    for (const auto& [fromCount, toCount] : cases) {
        SCOPED_TRACE(testing::Message() << fromCount << " over " << toCount);
        const Taxesystem_man_Class from = TariffWithExtras(fromCount, 0.5f);
        Taxesystem_man_Class to = TariffWithExtras(toCount, 7.25f);
        to = from;
        EXPECT_TRUE(to == from);
        ExpectSameExtras(to, from);
        // The copy's own later copy is the same again.
        Taxesystem_man_Class again = TariffWithExtras(toCount, 3.0f);
        again = to;
        ExpectSameExtras(again, from);
    }
    // Only extra 200 written, by itself: the cells around it stay zero in a copy.
    Taxesystem_man_Class high;
    high.ExtraEnergi(12, 200) = -4.5f;
    Taxesystem_man_Class to = TariffWithExtras(255, 1.0f);
    to = high;
    ExpectSameExtras(to, high);
    EXPECT_EQ(to.ExtraEnergi(12, 200), -4.5f);
    EXPECT_EQ(to.ExtraEnergi(12, 199), 0.0f);
    EXPECT_EQ(to.ExtraEnergi(0, 1), high.ExtraEnergi(0, 1));
}

TEST(UnitCopy, AUnitAssignedOverAnotherEqualsItsSourceInEveryTableAndTariff) {
    PrimärEnergiUnits a;
    a.Name = "first";
    a.ReadM(0) = "line 0";
    a.ReadM(800) = "line 800";
    a.PreText(5) = "label";
    FillExtras(a.Price.Taxa, 3, 1.0f);
    FillExtras(a.Fuel.PriceA().Taxa_man, 30, 2.0f);

    PrimärEnergiUnits b;
    b.Name = "second";
    b.ReadM(1) = "other";
    b.PreTextSort(255) = "sort";
    FillExtras(b.Price.Taxa, 100, 5.0f);
    FillExtras(b.Price.Taxa_man, 9, 6.0f);
    FillExtras(b.Fuel.PriceA().Taxa, 1, 8.0f);

    PrimärEnergiUnits c = b;
    c = a;
    EXPECT_TRUE(c == a);
    EXPECT_EQ(c.ReadM(1), "");
    EXPECT_EQ(c.PreTextSort(255), "");
    ExpectSameExtras(c.Price.Taxa, a.Price.Taxa);
    ExpectSameExtras(c.Price.Taxa_man, a.Price.Taxa_man);
    ExpectSameExtras(c.Fuel.PriceA().Taxa, a.Fuel.PriceA().Taxa);
    ExpectSameExtras(c.Fuel.PriceA().Taxa_man, a.Fuel.PriceA().Taxa_man);
    // And back: the fewer texts and extras of b replace a's.
    c = b;
    EXPECT_TRUE(c == b);
    ExpectSameExtras(c.Price.Taxa, b.Price.Taxa);
    ExpectSameExtras(c.Fuel.PriceA().Taxa_man, b.Fuel.PriceA().Taxa_man);
}

}  // namespace
}  // namespace kd7
