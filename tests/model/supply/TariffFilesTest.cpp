// Tariff files and favourites in a scratch folder: Windows-1252 on disk,
// gaps closed, the fifteenth favourite the last, removal moving the later
// ones down, and damaged files told without losing the list.
#include "model/supply/TariffFiles.h"

#include "platform/AtomicFile.h"
#include "WordedFaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty scratch folder and a scripted dialog object that records what the user
// is told. Tests place numbered favourite files through the tariff writer or through the
// favourites object itself, which then lists, adds, removes and loads them; the checks compare its
// list, the files on disk and the messages. Files put in the folder directly are listed only after
// DrawFavorits has read them, so those tests call it before looking at names or counts.
class TariffFavouritesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep runs in parallel out of each other's folder.
        folder = fs::temp_directory_path() / ("kd7-tariff-fav-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left; a folder that
        // does not exist is no error here.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A favourite file written as the program writes one.
    void Put(int n, const std::string& name) {
        Taxesystem_man_Class t;
        t.Namn = name;
        // A failed ASSERT in this helper leaves only Put, so the calling test records the failure
        // but runs on.
        ASSERT_TRUE(SaveTariffFile(TariffFavourites(folder).File(n), t, ui));
    }

    fs::path folder;
    ScriptedUserDialogs ui;
};

TEST_F(TariffFavouritesTest, GapsCloseAndAMovedFavouriteIsListedOnce) {
    Put(1, "Ett");
    Put(2, "Två");
    // Number 3 is left free, so listing has to move file 4 down to 3.
    Put(4, "Fyra");
    TariffFavourites fav(folder);
    ASSERT_TRUE(fav.DrawFavorits(ui));
    EXPECT_EQ(fav.Names(), (std::vector<std::string>{"Ett", "Två", "Fyra"}));
    EXPECT_TRUE(fs::exists(fav.File(3)));
    EXPECT_FALSE(fs::exists(fav.File(4)));
    // Listing again finds the same three, not a fourth copy.
    ASSERT_TRUE(fav.DrawFavorits(ui));
    EXPECT_EQ(fav.Count(), 3);
    Taxesystem_man_Class t;
    // Loading by the new number shows that the content moved along with the place in the list.
    ASSERT_TRUE(fav.Load(3, t, ui));
    EXPECT_EQ(t.Namn, "Fyra");
}

TEST_F(TariffFavouritesTest, FileIsWindows1252AndReadsBackTheName) {
    Put(1, "Växjö energi");
    const Bytes b = ReadFileBytes(TariffFavourites(folder).File(1));
    // Twenty bytes cover "<Namn>" (6), the name at one byte a letter (12) and "</" (2); in UTF-8
    // the two accented letters would take two bytes each and shift the rest.
    const std::string head(b.begin(), b.begin() + 20);
    EXPECT_EQ(head, std::string("<Namn>V\xe4xj\xf6 energi</>\r\n").substr(0, 20));
    TariffFavourites fav(folder);
    ASSERT_TRUE(fav.DrawFavorits(ui));
    EXPECT_EQ(fav.Names().at(0), "Växjö energi");
}

TEST_F(TariffFavouritesTest, TheSixteenthFavouriteIsRefusedAndWritesNothing) {
    TariffFavourites fav(folder);
    Taxesystem_man_Class t;
    for (int i = 1; i <= 15; ++i) ASSERT_TRUE(fav.Favorits_Add("Favorit " + std::to_string(i), t, ui));
    EXPECT_EQ(fav.Count(), 15);
    EXPECT_EQ(t.Filnamn, fav.File(15).string());
    // Counts whatever the folder holds, so a stray file of any name left by the refused add would
    // show too.
    const auto files = std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    ui.clear();
    EXPECT_FALSE(fav.Favorits_Add("För mycket", t, ui));
    EXPECT_TRUE(ui.saidContaining("The most is 15!"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), files);
    EXPECT_FALSE(fs::exists(fav.File(16)));
    EXPECT_EQ(fav.Count(), 15);
}

TEST_F(TariffFavouritesTest, RemovingTheFirstOfThreeMovesTheOthersDown) {
    Put(1, "A");
    Put(2, "B");
    Put(3, "C");
    TariffFavourites fav(folder);
    ASSERT_TRUE(fav.DrawFavorits(ui));
    // Answers the question Favorits_Sub asks: favourite 1 goes, B moves from 2 to 1 and C from 3
    // to 2, which leaves no file 3.
    ui.scriptText("1");
    fav.Favorits_Sub(ui);
    EXPECT_EQ(fav.Names(), (std::vector<std::string>{"B", "C"}));
    EXPECT_FALSE(fs::exists(fav.File(3)));
    // An answer of 0 or below removes nothing; a number past the list is told.
    for (const char* answer : {"0", "-2"}) {
        ui.scriptText(answer);
        fav.Favorits_Sub(ui);
        EXPECT_EQ(fav.Count(), 2);
    }
    ui.clear();
    EXPECT_FALSE(fav.Favorits_Remove(5, ui));
    EXPECT_FALSE(ui.messages().empty());
    EXPECT_EQ(fav.Count(), 2);
}

TEST_F(TariffFavouritesTest, ADamagedFavouriteIsAMessageAndTheListStays) {
    Put(1, "A");
    Put(2, "B");
    TariffFavourites fav(folder);
    ASSERT_TRUE(fav.DrawFavorits(ui));
    // Takes the next free number, so listing reaches it after two good files. Its first line is
    // valid and the second has no tag, so neither "Trasig" nor a shortened list may replace A and
    // B.
    WriteFileAtomic(fav.File(3), std::string_view("<Namn>Trasig</>\r\nutan tagg\r\n"));
    ui.clear();
    EXPECT_FALSE(fav.DrawFavorits(ui));
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(fav.Names(), (std::vector<std::string>{"A", "B"}));
    // A missing favourite is told by its path.
    Taxesystem_man_Class t;
    ui.clear();
    EXPECT_FALSE(fav.Load(9, t, ui));
    EXPECT_TRUE(ui.saidContaining("cannot be found"));
    EXPECT_EQ(t, Taxesystem_man_Class{});
}

TEST_F(TariffFavouritesTest, TariffFileRoundTripAndAFailedReadKeepsTheTariff) {
    Taxesystem_man_Class a;
    a.SetEnergiVal(12);
    a.Energiavgift(11) = 0.55f;
    const fs::path file = folder / "taxa.xml";
    ASSERT_TRUE(SaveTariffFile(file, a, ui));
    Taxesystem_man_Class b;
    // A new tariff has resolution 2, so the 12 read below can only come from the file.
    ASSERT_TRUE(LoadTariffFile(file, b, ui));
    EXPECT_EQ(b.Energiavgift(11), 0.55f);
    EXPECT_EQ(b.EnergiVal(), 12);
    EXPECT_EQ(b.Filnamn, file.string());
    // Compared once after both failures, a missing file and a count out of range, so neither may
    // change the tariff.
    const Taxesystem_man_Class before = b;
    EXPECT_FALSE(LoadTariffFile(folder / "saknas.xml", b, ui));
    WriteFileAtomic(file, std::string_view("<ExtraAntal>300</>\r\n"));
    EXPECT_FALSE(LoadTariffFile(file, b, ui));
    EXPECT_EQ(b, before);
}

TEST_F(TariffFavouritesTest, RefusalsAreToldInTheChosenLanguage) {
    Taxesystem_man_Class t;
    TariffFavourites full(folder);
    // A full list makes both refusals reachable: one more add, and index 16 just past the end.
    for (int i = 1; i <= kMaxFavourites; ++i) ASSERT_TRUE(full.Favorits_Add("Favorit " + std::to_string(i), t, ui));
    const auto said = [&](auto act) {
        // Copies act because the returned function outlives said's parameter; the rest is captured
        // by reference and lives as long as the test. Each call starts from a new favourites
        // object, and as refusals leave the folder alone, every language meets the same fifteen
        // files.
        return [&, act](const Texts& texts) {
            ui.clear();
            TariffFavourites fav(folder);
            fav.setTexts(texts);
            EXPECT_TRUE(fav.DrawFavorits(ui));
            act(fav);
            std::string all;
            for (const auto& s : ui.said()) all += s.text + "\n" + s.title + "\n";
            return all;
        };
    };
    test::ExpectSaidInBothLanguages(said([&](TariffFavourites& fav) { EXPECT_FALSE(fav.Favorits_Add("Mer", t, ui)); }),
                                    "The most is 15!", "Max antal är 15!");
    test::ExpectSaidInBothLanguages(said([&](TariffFavourites& fav) { EXPECT_FALSE(fav.Favorits_Remove(16, ui)); }),
                                    "There is no favourite of index 16.", "Det finns ingen favorit med index 16.");
}

TEST_F(TariffFavouritesTest, ADamagedTariffFileIsToldInTheChosenLanguage) {
    // The first two texts open with a valid name, so a reader that stored fields as it went would
    // leave "A" behind. 1e99 is valid as a number but beyond the largest float, about 3.4e38.
    const test::DamagedText cases[] = {
        {"no end of the tag", "<Namn>A</>\r\nutan tagg\r\n", "line 2: no \">\" after the tag",
         "rad 2: inget \">\" efter taggen"},
        {"a value beyond a float", "<Namn>A</>\r\n<Framledningstemp>1e99</>\r\n", "is out of range",
         "ligger utanför sitt område"},
        {"too many values", "<Framledningstemp>1;2;3;4;5;6;7;8;9;10;11;12;13;14</>\r\n", "has 14 values, too many",
         "har 14 värden, för många"},
    };
    const std::vector<std::string> names = {"Framledningstemp", "Namn"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = folder / "taxa.ftx";
        WriteFileAtomic(file, std::string_view(c.text));
        test::ExpectSaidInBothLanguages(
            [&](const Texts& texts) {
                // Drops the messages of the previous call, which would otherwise mix two languages
                // in one text.
                ui.clear();
                Taxesystem_man_Class t;
                EXPECT_FALSE(LoadTariffFile(file, t, ui, texts));
                EXPECT_EQ(t, Taxesystem_man_Class{});
                std::string said;
                for (const auto& s : ui.said()) said += s.text + "\n" + s.title + "\n";
                return said;
            },
            c.english, c.swedish, names);
    }
}

}  // namespace
}  // namespace kd7
