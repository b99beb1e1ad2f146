// The place register: its file, the municipality table, the place-name
// order, list filling, lookups, the nearest place and the information text.
#include "climate/sites/PostNr_Class.h"

#include "TempDir.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace kd7 {
namespace {

// Keeps the rows in memory so a test can read back what the register wrote. With an owner set,
// every selection also notes the owner's DontUpdate flag at that very moment; reading the flag
// after the call would be too late, since it is lowered again by then. Without an owner nothing is
// noted.
struct FakeList final : PlaceListBox {
    std::vector<std::string> items;
    int selected = -1;
    std::vector<bool> busyWhenSelected;
    const PostNr_Class* owner = nullptr;
    void clear() override { items.clear(); }
    void addItem(std::string t) override { items.push_back(std::move(t)); }
    int itemCount() const override { return static_cast<int>(items.size()); }
    // at() throws for a position outside the list, so a lookup that selected nothing (selected
    // stays -1) fails the test instead of reading stray memory.
    std::string itemText(int p) const override { return items.at(static_cast<std::size_t>(p)); }
    void setSelected(int p) override {
        selected = p;
        if (owner) busyWhenSelected.push_back(owner->DontUpdate);
    }
};

// The order matters: lookups answer with the entry's number counted from 1, so the first Lund is
// 2, the second 3 and Åstorp 7. The lower-case "abc" shows which lists sort by character code and
// which by the place-name order.
std::vector<PlaceEntry> SmallRegister() {
    return {
        {"Stockholms Län", "Upplands-Väsby", 59.52f, 17.91f, 19430},
        {"Skåne Län", "Lund", 55.70f, 13.19f, 22350},
        {"Skåne Län", "Lund", 55.71f, 13.20f, 22221},  // a second post number of Lund
        {"Örebro Län", "Örebro", 59.27f, 15.21f, 70210},
        {"Östergötlands Län", "Linköping", 58.41f, 15.62f, 58222},
        {"Västra Götalands Län", "Alingsås", 57.93f, 12.53f, 44130},
        {"Skåne Län", "Åstorp", 56.13f, 12.94f, 26530},
        {"Skåne Län", "abc", 56.0f, 13.0f, 10000},
    };
}

// The register is held by pointer because its file must be on disk before the constructor looks
// for it. The folder is declared first and so outlives the register.
struct Register {
    test::TempDir dir;
    std::unique_ptr<PostNr_Class> r;
    explicit Register(const std::vector<PlaceEntry>& places) {
        WriteFileAtomic(dir / "as.bin", RegisterFileBytes(places));
        r = std::make_unique<PostNr_Class>(dir.path());
    }
};

TEST(PostNr_Class, PlaceNameOrder) {
    struct Case {
        const char* a;
        const char* b;
        bool after;
    };
    // A name that is the beginning of the other is after it in neither direction, as Stock and
    // Stockholm show, but any letter comes after an empty text. Case does not count: "a" is not
    // after "B", although its character code is higher.
    const Case cases[] = {
        {"Stock", "Stockholm", false}, {"Stockholm", "Stock", false}, {"Ö", "Z", true},  {"a", "B", false},
        {"x", "", true},               {"", "x", false},              {"Ä", "Å", true},  {"9", "A", false},
        {"ö", "ä", true},              {"Lund", "Luleå", true},       {"a-b", "a b", false},
    };
    for (const Case& c : cases) EXPECT_EQ(PostNr_Class::TextAfter(c.a, c.b), c.after) << c.a << " / " << c.b;
    // Positions count letters from 1, not bytes, so the two-byte Ö is one letter. The ranks fit
    // digits from 1 to 10, A to Z from 11 to 36 and then Å, Ä, Ö up to 39. A blank, or a position
    // past the end, gives 0.
    EXPECT_EQ(PostNr_Class::CharOf("Örebro", 1), 39);
    EXPECT_EQ(PostNr_Class::CharOf("å", 1), 37);
    EXPECT_EQ(PostNr_Class::CharOf("0", 1), 1);
    EXPECT_EQ(PostNr_Class::CharOf("a b", 2), 0);
    EXPECT_EQ(PostNr_Class::CharOf("ab", 3), 0);
}

TEST(PostNr_Class, MunicipalityTable) {
    // An empty register is enough here: the municipality table does not come from as.bin.
    Register reg({});
    const auto& r = *reg.r;
    ASSERT_EQ(r.NrOfAsk(), 287);
    std::set<std::string> counties, cities;
    std::map<std::string, int> perCounty;
    // Rows are numbered from 1, while the columns inside a row start at 0.
    for (int i = 1; i <= r.NrOfAsk(); ++i) {
        counties.insert(r.AskRow(i)[0]);
        cities.insert(r.AskRow(i)[2]);
        ++perCounty[r.AskRow(i)[0]];
    }
    EXPECT_EQ(counties.size(), 21u);
    EXPECT_EQ(cities.size(), 11u);
    EXPECT_EQ(perCounty["Västra Götalands Län"], 49);
    EXPECT_EQ(perCounty["Skåne Län"], 33);
    FakeList list;
    r.Write_AskList(list);
    EXPECT_EQ(list.items.size(), 287u);
    EXPECT_EQ(list.items.front(), "Ale (Västra Götalands Län)");
    // Code order: Å, Ä, Ö and the lower-case letters after Z.
    EXPECT_EQ(list.items.back(), "Övertorneå (Norrbottens Län)");
    EXPECT_NE(std::find(list.items.begin(), list.items.end(), "Upplands -Bro (Stockholms Län)"), list.items.end());
}

TEST(PostNr_Class, RegisterListsAndLookups) {
    Register reg(SmallRegister());
    auto& r = *reg.r;
    // Eight entries, but the two Lund rows count as one place, which leaves 7 places in 5
    // counties.
    EXPECT_EQ(r.LanLength, 5);
    EXPECT_EQ(r.OrtLength, 7);
    EXPECT_EQ(r.Antal, 8);

    FakeList all;
    r.WriteAll_City(all);
    // Sorted by character code: "abc" follows Upplands-Väsby, and Å comes before Ö.
    EXPECT_EQ(all.items, (std::vector<std::string>{"Alingsås (Västra Götalands Län)", "Linköping (Östergötlands Län)",
                                                   "Lund (Skåne Län)", "Upplands-Väsby (Stockholms Län)",
                                                   "abc (Skåne Län)", "Åstorp (Skåne Län)", "Örebro (Örebro Län)"}));
    FakeList lan;
    r.Write_Lan(lan);
    EXPECT_EQ(lan.items, (std::vector<std::string>{"Skåne Län", "Stockholms Län", "Västra Götalands Län",
                                                   "Örebro Län", "Östergötlands Län"}));
    FakeList ort;
    r.Write_SelOrt(ort, "Skåne Län");
    // This list uses the place-name order instead, so "abc" stands before Lund. Lund's two post
    // numbers give a single row.
    EXPECT_EQ(ort.items, (std::vector<std::string>{"abc", "Lund", "Åstorp"}));
    FakeList post;
    r.Write_PostNr(post);
    ASSERT_EQ(post.items.size(), 8u);
    EXPECT_EQ(post.items[2], "22221");

    // The first of several matching entries is returned, here 2 and not 3. The text must match in
    // case as well, and 0 means not found.
    EXPECT_EQ(r.GetIdfromCityList("Lund (Skåne Län)"), 2);
    EXPECT_EQ(r.GetIdfromCityList("lund (Skåne Län)"), 0);
    EXPECT_EQ(r.GetIdfromPostNrList("22221"), 3);
    EXPECT_EQ(r.GetIdfromHirarki("Skåne Län", "Åstorp"), 7);
    // Both county and place must match; Örebro exists, but in another county.
    EXPECT_EQ(r.GetIdfromHirarki("Skåne Län", "Örebro"), 0);

    // The nearest place weighs latitude twice; a tie keeps the lower entry.
    EXPECT_EQ(r.GetNearestCity(55.7f, 13.19f), 2);
    // Örebro is 0.03 degrees of latitude and 0.01 of longitude away; the next candidate,
    // Linköping, is 0.89 and 0.42 away.
    EXPECT_EQ(r.GetNearestCity(59.3f, 15.2f), 4);

    // Selecting in lists, with the busy flag raised meanwhile.
    all.owner = &r;
    // The bare place name finds the row "Lund (Skåne Län)". List positions count from 0, entry
    // numbers from 1.
    r.GetCityInList(all, "Lund");
    EXPECT_EQ(all.selected, 2);
    // One element means that the list was selected in exactly once, and that the flag was up then.
    EXPECT_EQ(all.busyWhenSelected, std::vector<bool>{true});
    EXPECT_FALSE(r.DontUpdate);
    r.SetCityInList(all, 4);
    EXPECT_EQ(all.items[static_cast<std::size_t>(all.selected)], "Örebro (Örebro Län)");
    r.SetPostNrInList(post, 3);
    EXPECT_EQ(post.selected, 2);
    int refills = 0;
    // Plays the part of the window's event handling: choosing a county refills the place list. The
    // list still holds the places of Skåne, so Örebro can be selected only if this runs between
    // the choice of county and the choice of place.
    r.doEvents = [&] {
        ++refills;
        r.Write_SelOrt(ort, lan.itemText(lan.selected));
    };
    r.SetHirarkiInList(lan, ort, 4);
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(lan.itemText(lan.selected), "Örebro Län");
    EXPECT_EQ(ort.itemText(ort.selected), "Örebro");

    r.decimalSign = ',';
    EXPECT_EQ(r.GetInfo(2), "Vald ort\rLän : Skåne Län\rOrt : Lund\rLatitud : 55,7\rLongitud : 13,19\rPostnummer : 22350");
    // Entry 0, the "not found" answer of the lookups, gives empty texts and zeros rather than an
    // error.
    EXPECT_EQ(r.GetInfo(0), "Vald ort\rLän : \rOrt : \rLatitud : 0\rLongitud : 0\rPostnummer : 0");
    // The labels in the chosen language; a label the language lacks keeps its built-in text.
    const std::map<int, std::string> english = {
        {16332, "Chosen site"}, {16376, "County"}, {16908, "Site"}, {16334, "Latitude"}, {16909, "Post code"}};
    const auto text = [&](int n) { return english.count(n) ? english.at(n) : std::string(); };
    EXPECT_EQ(r.GetInfo(2, text),
              "Chosen site\rCounty : Skåne Län\rSite : Lund\rLatitude : 55,7\rLongitud : 13,19\rPost code : 22350");
    EXPECT_FLOAT_EQ(r.GetLatitude(5), 58.41f);
}

TEST(PostNr_Class, MissingOrDamagedRegister) {
    test::TempDir dir;
    PostNr_Class r(dir.path());
    EXPECT_EQ(r.Antal, 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "as.bin"));  // not created
    FakeList l;
    r.WriteAll_City(l);
    EXPECT_TRUE(l.items.empty());
    // With no entries the answer is still 1, so the number alone does not prove that such an entry
    // exists; Antal tells.
    EXPECT_EQ(r.GetNearestCity(60, 15), 1);

    // A good register is loaded first, so that the refusals below have something to leave
    // untouched.
    ASSERT_TRUE(r.ReadRegister(RegisterFileBytes(SmallRegister())));
    Bytes good = RegisterFileBytes(SmallRegister());
    Bytes cut(good.begin(), good.end() - 3);
    EXPECT_FALSE(r.ReadRegister(cut));
    EXPECT_EQ(r.Antal, 8);  // keeps what it held
    Bytes tooMany = good;
    // Only the first byte differs from the good register, and that is enough for a refusal.
    tooMany[0] = 26;
    EXPECT_FALSE(r.ReadRegister(tooMany));
    // The text here is in the one-byte Windows character set, where \xd6 is Ö, not in UTF-8. The
    // next check shows that coding really changes the text, so the round trip is not passed by two
    // functions that do nothing.
    EXPECT_EQ(DecodeRegisterText(CodeRegisterText("\xd6rebro")), "\xd6rebro");
    EXPECT_NE(CodeRegisterText("Lund"), "Lund");
}

TEST(PostNr_Class, ShippedRegisterHoldsTheStandardClimateSites) {
    const auto shipped = ProgramDataFolder() / "climate" / "standard" / "as.bin";
    ASSERT_TRUE(std::filesystem::exists(shipped));
    // Byte for byte, so a change to the standard sites or to the file format also needs a newly
    // written as.bin.
    EXPECT_EQ(ReadFileBytes(shipped), RegisterFileBytes(StandardRegisterPlaces()));
    // Without a folder argument the register comes from the shipped program data.
    PostNr_Class r;
    EXPECT_EQ(r.Antal, 310);
    EXPECT_EQ(r.LanLength, 21);
    const auto lund = r.GetNearestCity(55.70f, 13.19f);
    EXPECT_EQ(r.ItemText(lund), "Lund (Skåne Län)");
}

}  // namespace
}  // namespace kd7
