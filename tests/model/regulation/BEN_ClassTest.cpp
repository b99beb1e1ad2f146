// The standard user inputs of the regulation check: every row of the
// tables by category and by part, the area-weighted means, persons from the
// apartment table, names, copies, and the section filed with the check.
#include "model/regulation/BEN_Class.h"
#include "model/regulation/BBR_Class.h"
#include "platform/BinaryIO.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kd7 {
namespace {

// An index has to be above 0 to count as a category. A mere test for non-zero would take −2 as
// active and fail here.
TEST(BEN_Class, ActiveOnlyForACategory) {
    BEN_Class b;
    EXPECT_FALSE(b.Active());
    b.ByggnadsIndex = -2;
    EXPECT_FALSE(b.Active());
    b.ByggnadsIndex = 3;
    EXPECT_TRUE(b.Active());
}

TEST(BEN_Class, CreationValues) {
    const BEN_Class b;
    EXPECT_EQ(b.BEN_Version, "1.0");
    const float months[] = {1.14f, 1.17f, 1.14f, 1.1f, 0.9f, 0.85f, 0.7f, 0.75f, 0.95f, 1.1f, 1.14f, 1.16f};
    for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(b.HW_MonthValue(m), months[m - 1]) << m;
    // Months are numbered from 1, so slot 0 is a spare that can be read and holds 0. Index 13 is
    // the first one refused at the upper end.
    EXPECT_FLOAT_EQ(b.HW_MonthValue(0), 0);
    const float hw[] = {0, 20, 25, 0};
    for (int i = 0; i <= 3; ++i) EXPECT_FLOAT_EQ(b.HW_Multiplikator(i), hw[i]);
    // Slot 0 of the shares holds their sum and slots 1 to 4 the parts, so 5 is the first index
    // past the end. A bad index throws here, while the table lookups in the tests below answer an
    // unknown category with a fallback value.
    EXPECT_THROW(b.AndelArea(5), RangeError);
    EXPECT_THROW(b.AntalLägenheter(-1), RangeError);
    EXPECT_THROW(b.HW_MonthValue(13), RangeError);
    EXPECT_THROW(b.HW_Multiplikator(4), RangeError);
}

// Category columns 1..6 and one outside them (7, 0 and −1 with index 0).
TEST(BEN_Class, EveryRowOfTheCategoryTable) {
    // The building's own index stays 0 through both loops, so the column is chosen by the argument
    // alone.
    BEN_Class b;
    using F = std::function<double(int)>;
    struct Row {
        const char* name;
        // Wrapping the getters as functions returning double lets counts, hours, shares and yes/no
        // answers (as 1 or 0) go through one comparison.
        F value;
        // The first six entries belong to categories 1 to 6, hence the t − 1 below. The seventh is
        // the single answer for a category outside them.
        std::array<double, 7> expected;
    } rows[] = {
        {"AntalRumsTyper", [&](int t) { return b.AntalRumsTyper(t); }, {1, 1, 1, 3, 4, 3, 0}},
        {"TurnOff_Winter", [&](int t) { return b.TurnOff_Winter(t); }, {0, 0, 1, 1, 1, 0, 0}},
        {"TurnOff_Summer", [&](int t) { return b.TurnOff_Summer(t); }, {0, 0, 4, 4, 7, 0, 0}},
        {"Innetemperatur_Tid", [&](int t) { return b.Innetemperatur_Tid(t); }, {24, 24, 24, 24, 24, 15, 24}},
        {"kyla", [&](int t) { return b.kyla(t); }, {0, 0, 1, 0, 0, 0, 0}},
        {"BörtemperaturKyla", [&](int t) { return b.BörtemperaturKyla(t); }, {0, 0, 23, 0, 0, 0, 0}},
        {"Luftflöde_DriftTid", [&](int t) { return b.Luftflöde_DriftTid(t); }, {24, 24, 9, 12, 10, 15, 0}},
        {"Luftflöde_ForceringsTid", [&](int t) { return b.Luftflöde_ForceringsTid(t); }, {0.5, 0.5, 0, 6, 5, 0, 0}},
        {"Solavskärmning", [&](int t) { return b.Solavskärmning(t); }, {0.5, 0.5, 0.5, 0.65, 0.65, 0.65, 0}},
        {"Solavskärmning_Aktivt", [&](int t) { return b.Solavskärmning_Aktivt(t); }, {0, 0, 0, 1, 1, 1, 0}},
        {"Solavskärmning_Fast", [&](int t) { return b.Solavskärmning_Fast(t); }, {0.71, 0.71, 0.71, 0, 0, 0, 0}},
        {"Solavskärmning_Rörlig", [&](int t) { return b.Solavskärmning_Rörlig(t); }, {0.71, 0.71, 0.71, 0, 0, 0, 0}},
        {"Tappvarmvatten_Energi", [&](int t) { return b.Tappvarmvatten_Energi(t); }, {20, 25, 2, 2, 2, 2, 0}},
        {"Belysning_Drifttid", [&](int t) { return b.Verksamhetssenergi_Belysning_Drifttid(t); }, {0, 0, 0, 10, 10, 9, 0}},
        {"Utrustning_Drifttid", [&](int t) { return b.Verksamhetssenergi_Utrustning_Drifttid(t); }, {0, 0, 0, 10, 10, 9, 0}},
        {"AndelTillVärme", [&](int t) { return b.Verksamhetssenergi_AndelTillVärme(t); }, {0.7, 0.7, 1, 1, 1, 1, 0}},
        {"AntalPersonerTotalt", [&](int t) { return b.AntalPersonerTotalt(t); }, {1, 1, 0, 0, 0, 0, 0}},
        {"PersonNärvaro", [&](int t) { return b.PersonNärvaro(t); }, {14, 14, 9, 6, 6, 9, 0}},
        {"HelgUppdelning", [&](int t) { return b.PersonNärvaro_HelgUppdelning(t) ? 1 : 0; }, {0, 0, 1, 1, 1, 0, 0}},
        {"PersonNärvaro_Helg", [&](int t) { return b.PersonNärvaro_Helg(t); }, {14, 14, 0, 0, 0, 0, 0}},
        {"Vädringspåslag", [&](int t) { return b.Vädringspåslag(t); }, {4, 4, 0, 4, 4, 4, 0}},
    };
    for (const Row& r : rows) {
        for (int t = 1; t <= 6; ++t)
            EXPECT_NEAR(r.value(t), r.expected[static_cast<std::size_t>(t - 1)], 1e-6) << r.name << " " << t;
        // The fallback is not 0 in every row: Innetemperatur_Tid still gives 24 hours. Because the
        // own index is 0 here, −5 has to give the outside value whether or not a negative argument
        // is read as the building's own category.
        for (int t : {0, 7, -5}) EXPECT_NEAR(r.value(t), r.expected[6], 1e-6) << r.name << " " << t;
    }
    // −1 stands for the building's own category.
    b.ByggnadsIndex = 5;
    // Category 5 is now the building's own, so −1 reads the fifth column of TurnOff_Summer, which
    // is 7.
    EXPECT_FLOAT_EQ(b.TurnOff_Summer(-1), 7);
    // Leaving the argument out means the same as −1: the fifth column of AntalRumsTyper, 4.
    EXPECT_EQ(b.AntalRumsTyper(), 4);
}

// Values by part: categories 1..3 (any part), then 4..6 by part 1..4 and an
// outside category.
TEST(BEN_Class, EveryRowOfThePartTable) {
    BEN_Class b;
    using F = std::function<double(int, int)>;
    struct Row {
        const char* name;
        F value;
        // One value per category 1 to 3, since these have no division into parts and the part
        // number must not change the answer.
        std::array<double, 3> single;
        std::array<double, 4> c4, c5, c6;
        double other;
    } rows[] = {
        {"Innetemperatur", [&](int t, int p) { return b.Innetemperatur(t, p); }, {20, 22, 21}, {22, 22, 18, 0},
         {22, 22, 22, 18}, {22, 21, 18, 0}, 21},
        {"Innetemperatur_EjDrift", [&](int t, int p) { return b.Innetemperatur_EjDrift(t, p); }, {20, 22, 21},
         {22, 22, 18, 0}, {22, 22, 22, 18}, {20, 20, 18, 0}, 21},
        {"Luftflöde", [&](int t, int p) { return b.Luftflöde(t, p); }, {0.35, 0.35, 1.3}, {2, 2.5, 0.35, 0},
         {2, 2, 3, 0.35}, {2, 1.3, 0.35, 0}, 0},
        {"Luftflöde_Forcering", [&](int t, int p) { return b.Luftflöde_Forcering(t, p); }, {0.02083, 0.02083, 1.3},
         {4, 2.5, 0.35, 0}, {4, 4, 3, 0.35}, {2, 2, 3, 0.35}, 0},
        {"Forcering_Finns", [&](int t, int p) { return b.Luftflöde_Forcering_Finns(t, p) ? 1 : 0; }, {1, 1, 0},
         {1, 0, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 0}, 0},
        {"Belysning", [&](int t, int p) { return b.Verksamhetssenergi_Belysning(t, p); }, {0, 0, 0}, {5, 4, 0, 0},
         {5, 5, 5, 0}, {15, 11.4, 0, 0}, 0},
        {"Utrustning", [&](int t, int p) { return b.Verksamhetssenergi_Utrustning(t, p); }, {0, 0, 0}, {5, 4, 0, 0},
         {4, 4, 3, 0}, {5, 10, 0, 0}, 0},
        {"PersonVärme", [&](int t, int p) { return b.PersonVärmePerPerson(t, p); }, {80, 80, 108}, {70, 80, 80, 0},
         {80, 80, 80, 80}, {108, 108, 108, 108}, 0},
        {"AntalPersoner", [&](int t, int p) { return t <= 2 ? -1 : b.AntalPersoner(t, p); }, {-1, -1, 0.05},
         {0.067, 0.067, 0, 0}, {0.067, 0.067, 0.067, 0}, {0.067, 0.067, 0, 0}, 0},
    };
    // In the AntalPersoner row both the lambda and the table say −1 for categories 1 and 2, so
    // nothing is tested there. For those two the second argument picks a flat size and not a part,
    // which PersonsFromTheApartmentsOrTheArea covers.
    for (const Row& r : rows) {
        for (int t = 1; t <= 3; ++t)
            for (int p : {1, 3})
                EXPECT_NEAR(r.value(t, p), r.single[static_cast<std::size_t>(t - 1)], 1e-6) << r.name << t << p;
        // Part 4 of category 4 is 0 in each row because a preschool has three parts. Category 6
        // does have figures there in some rows, such as 108 for PersonVärme, so a zero in part 4
        // is no general rule.
        for (int p = 1; p <= 4; ++p) {
            EXPECT_NEAR(r.value(4, p), r.c4[static_cast<std::size_t>(p - 1)], 1e-6) << r.name << " 4 " << p;
            EXPECT_NEAR(r.value(5, p), r.c5[static_cast<std::size_t>(p - 1)], 1e-6) << r.name << " 5 " << p;
            EXPECT_NEAR(r.value(6, p), r.c6[static_cast<std::size_t>(p - 1)], 1e-6) << r.name << " 6 " << p;
        }
        // Category 9 shows the fallback: 21 degrees for the two temperatures and 0 for the rest.
        EXPECT_NEAR(r.value(9, 1), r.other, 1e-6) << r.name;
    }
    // The whole category of the divided ones asks for forcing in 4 and 5 only.
    EXPECT_TRUE(b.Luftflöde_Forcering_Finns(4, 0));
    EXPECT_TRUE(b.Luftflöde_Forcering_Finns(5, 0));
    // False does not mean that the forced flow is 0. Luftflöde_Forcering for the whole of category
    // 6 still returns a figure, as the next test shows.
    EXPECT_FALSE(b.Luftflöde_Forcering_Finns(6, 0));
}

// Part 0 asks for the whole category. The shares are plain weights that need not add to 1 or 100,
// since the weighted sum is divided by their total.
TEST(BEN_Class, WholeCategoryIsTheAreaWeightedMean) {
    BEN_Class school;
    school.ByggnadsIndex = 5;
    const float shares[] = {1, 2, 4, 8};
    for (int p = 1; p <= 4; ++p) school.AndelArea(p) = shares[p - 1];
    // (22·1 + 22·2 + 22·4 + 18·8) / 15
    EXPECT_NEAR(school.Innetemperatur(-1, 0), 298.0 / 15.0, 1e-5);
    EXPECT_NEAR(school.Innetemperatur(-1, 0), 19.87, 0.005);
    // Slot 0 gives the total 1 + 2 + 4 + 8 = 15. It is read here after a mean has been asked for;
    // the test does not show that it is up to date before that.
    EXPECT_FLOAT_EQ(school.AndelArea(0), 15);
    // A part without share counts for nothing: 22 throughout.
    school.AndelArea(4) = 0;
    // The 18 degrees of part 4 drop out together with its weight: 22 · 7 / 7 = 22.
    EXPECT_NEAR(school.Innetemperatur(-1, 0), 22, 1e-5);

    BEN_Class preschool;
    preschool.ByggnadsIndex = 4;
    preschool.AndelArea(1) = 1, preschool.AndelArea(2) = 2, preschool.AndelArea(3) = 4;
    // (22·1 + 22·2 + 18·4) / 7 = 138 / 7, about 19.71.
    EXPECT_NEAR(preschool.Innetemperatur(-1, 0), 138.0 / 7.0, 1e-5);
    // The fourth share is no part of a preschool.
    preschool.AndelArea(4) = 50;
    EXPECT_NEAR(preschool.Innetemperatur(-1, 0), 138.0 / 7.0, 1e-5);
    // The 50 in the fourth slot stays out of the total too, which would otherwise be 57. Numerator
    // and divisor have to leave out the same part, or the mean would shift.
    EXPECT_FLOAT_EQ(preschool.AndelArea(0), 7);
    // Air flow over the parts: (2·1 + 2.5·2 + 0.35·4) / 7
    EXPECT_NEAR(preschool.Luftflöde(-1, 0), (2 + 5 + 1.4) / 7.0, 1e-5);

    // No shares: 0, and the sum 0 is kept.
    BEN_Class empty;
    empty.ByggnadsIndex = 6;
    // With a total of 0 the division has to be avoided, so that the answer is 0 and not NaN.
    EXPECT_FLOAT_EQ(empty.Innetemperatur(-1, 0), 0);
    EXPECT_FLOAT_EQ(empty.AndelArea(0), 0);
    // The university's forced flow over the whole category is formed from
    // its normal flows.
    empty.AndelArea(1) = 1, empty.AndelArea(2) = 1, empty.AndelArea(3) = 2;
    // The normal flows 2, 1.3 and 0.35 give 4 / 4 = 1. The forced figures 2, 2 and 3 of the part
    // table would give 10 / 4 = 2.5 with the same shares.
    EXPECT_NEAR(empty.Luftflöde_Forcering(-1, 0), (2 + 1.3 + 0.7) / 4.0, 1e-5);
    // Operational energy (47·share 1 + 50·share 2) / (share 1 + share 2 + share 4).
    EXPECT_NEAR(empty.Verksamhetssenergi(), 97.0 / 2.0, 1e-5);
}

TEST(BEN_Class, OperationalEnergyOfTheDividedCategories) {
    BEN_Class b;
    b.AndelArea(1) = 1, b.AndelArea(2) = 2, b.AndelArea(3) = 3, b.AndelArea(4) = 4;
    EXPECT_NEAR(b.Verksamhetssenergi(4), (14 * 2 + 24 * 1) / 7.0, 1e-5);
    // The divisor 10 is the sum of the four shares, so the result is 13.2.
    EXPECT_NEAR(b.Verksamhetssenergi(5), 22 * 6 / 10.0, 1e-5);
    EXPECT_NEAR(b.Verksamhetssenergi(6), (47 + 100) / 7.0, 1e-5);
    // Categories 1 to 3 have fixed figures; the shares set above do not enter.
    EXPECT_FLOAT_EQ(b.Verksamhetssenergi(1), 30);
    EXPECT_FLOAT_EQ(b.Verksamhetssenergi(2), 30);
    EXPECT_FLOAT_EQ(b.Verksamhetssenergi(3), 50);
    EXPECT_FLOAT_EQ(b.Verksamhetssenergi(0), 0);
    BEN_Class none;
    // Without shares the divisor would be 0; the answer is 0 instead.
    EXPECT_FLOAT_EQ(none.Verksamhetssenergi(4), 0);
}

TEST(BEN_Class, PersonsFromTheApartmentsOrTheArea) {
    BEN_Class b;
    b.ByggnadsIndex = 2;
    // The index is the flat size from one to five rooms, and the count equals the index, so a
    // mix-up between sizes changes the sum.
    for (int r = 1; r <= 5; ++r) b.AntalLägenheter(r) = static_cast<float>(r);
    // 1·1.42 + 2·1.63 + 3·2.18 + 4·2.79 + 5·3.51
    EXPECT_NEAR(b.AntalPersoner(-1, 0), 39.93, 1e-4);
    // Category 2 counts persons from its flats, so the area of 5000 has no influence.
    EXPECT_NEAR(b.AntalPersoner_Totalt(-1, 5000), 39.93, 1e-4);
    const float perFlat[] = {1.42f, 1.63f, 2.18f, 2.79f, 3.51f};
    // For categories 1 and 2 the second argument is a flat size and the answer is persons in one
    // such flat. The counts entered above play no part, and category 1 reads the same figures
    // although the building is category 2.
    for (int r = 1; r <= 5; ++r) EXPECT_FLOAT_EQ(b.AntalPersoner(1, r), perFlat[r - 1]);
    // A size past the table gives 0 persons and does not throw.
    EXPECT_FLOAT_EQ(b.AntalPersoner(1, 6), 0);
    b.ByggnadsIndex = 3;
    // Offices go by floor area: 0.05 persons per m² times 1000 is 50, the −1 leaving the second
    // argument as the area.
    EXPECT_NEAR(b.AntalPersoner_Totalt(-1, 1000), 50, 1e-3);
    // A first argument of 200 replaces the 1000: 200 · 0.05 = 10.
    EXPECT_NEAR(b.AntalPersoner_Totalt(200, 1000), 10, 1e-4);
}

TEST(BEN_Class, NamesOfCategoriesAndParts) {
    BEN_Class b;
    const char* names[] = {"Odefinierad", "Småhus", "Flerbostadshus", "Kontorslokaler", "Förskolor",
                           "Grund o Gymnasieskolor", "Högskolor o Universitet", "Odefinierad"};
    for (int t = 0; t <= 7; ++t) EXPECT_EQ(b.ByggnadstypsNamn(t), names[t]);
    EXPECT_EQ(b.ByggnadstypsNamn(), "Odefinierad");
    // A part without a name gets a made-up label of category and part number, so the lookup
    // returns a text and does not fail.
    EXPECT_EQ(b.BrukarAreadelsNamn(1, 1), "OdefDel:1:1");
    EXPECT_EQ(b.BrukarAreadelsNamn(4, 2), "Avdelningar och annat");
    EXPECT_EQ(b.BrukarAreadelsNamn(4, 4), "OdefDel:4:4");
    EXPECT_EQ(b.BrukarAreadelsNamn(5, 3), "Klassrum,grupprum m.m.");
    EXPECT_EQ(b.BrukarAreadelsNamn(6, 1), "Undervisning och tillhörande utrymmen");
    b.ByggnadsIndex = 5;
    EXPECT_EQ(b.BrukarAreadelsNamn(-1, 4), "Övriga utr., teknikrum, förråd m.m.");
}

TEST(BEN_Class, CopyOfTakesTheCategoryAndTheMonthsOnly) {
    BEN_Class source;
    source.ByggnadsIndex = 4;
    source.HW_MonthValue(3) = 2.5f;
    source.AndelArea(1) = 9;
    source.AntalLägenheter(2) = 7;
    source.HW_Multiplikator(1) = 99;
    BEN_Class target;
    target.AndelArea(1) = 3;
    target.AntalLägenheter(2) = 4;
    // Shares and flats were given different values on the two sides, 9 against 3 and 7 against 4,
    // so that copied and kept values can be told apart.
    target.CopyOf(source);
    EXPECT_EQ(target.ByggnadsIndex, 4);
    EXPECT_FLOAT_EQ(target.HW_MonthValue(3), 2.5f);
    EXPECT_FLOAT_EQ(target.AndelArea(1), 3);
    EXPECT_FLOAT_EQ(target.AntalLägenheter(2), 4);
    // The target still has its creation value 20, not the 99 of the source.
    EXPECT_FLOAT_EQ(target.HW_Multiplikator(1), 20);
}

TEST(BEN_Class, SectionRoundTripAndACutSection) {
    BEN_Class b;
    // Values away from those of a new object are needed here, since a field lost in Save or Load
    // would come back as its creation value and go unnoticed if that were the one filed.
    b.ByggnadsIndex = 5;
    b.Version = 0;
    b.AndelArea(2) = 12.5f;
    b.AntalLägenheter(5) = 3;
    b.HW_MonthValue(7) = 0.5f;
    b.HW_Multiplikator(3) = 4;
    BinaryWriter out;
    b.Save(out);
    const auto bytes = out.take();
    {
        BinaryReader in(bytes);
        BEN_Class back;
        back.Load(in);
        EXPECT_EQ(back, b);
    }
    {
        const Bytes cut(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
        BinaryReader in(cut);
        BEN_Class back;
        back.AndelArea(1) = 7;
        EXPECT_THROW(back.Load(in), FormatError);
        // A failed Load leaves the object as it was: the share 7 stays and the index does not
        // become the 5 that was filed. Load must therefore finish reading before it changes a
        // member.
        EXPECT_FLOAT_EQ(back.AndelArea(1), 7);
        EXPECT_EQ(back.ByggnadsIndex, 0);
    }
    // The check's copy and comparison carry it.
    BBR_Class a, c;
    a.BEN = b;
    // The two checks differ in their BEN section alone, so the comparison of checks has to include
    // it.
    EXPECT_FALSE(a == c);
    ScriptedUserDialogs ui;
    c.CopyOf(a, ui);
    EXPECT_EQ(c.BEN, b);
}

}  // namespace
}  // namespace kd7
