// The standard-building library: typed names that could leave the library
// are refused before anything is made, the library's commands on folders
// and files (renaming without a description, deleting after one question,
// storing over a construction only after a question), the scaling of a
// started building (by hand: 3 m storeys, 40 × 20 m, 3 storeys), and a
// start from the library whose later Save asks for a name and leaves the
// library file as it was.
#include "session/StandardLibrary.h"

#include "model/envelope/BuildingInput.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include <QuietSession.h>
#include <TempDir.h>
#include <WordedFaults.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
using namespace test;

std::string Bytes(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Touch(const fs::path& f, const std::string& s = "x") {
    std::ofstream(f, std::ios::binary) << s;
}

std::vector<std::string> Said(const ScriptedUserDialogs& ui, const std::string& kind) {
    std::vector<std::string> l;
    for (const auto& s : ui.said())
        if (s.kind == kind) l.push_back(s.text);
    return l;
}

std::size_t EntriesBelow(const fs::path& p) {
    std::size_t n = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(p, ec); it != fs::recursive_directory_iterator(); ++it) ++n;
    return n;
}

struct Library : ::testing::Test {
    TempDir tmp;
    ScriptedUserDialogs ui;
    fs::path root() const { return tmp.path() / "Typbyggnader"; }
    StandardLibrary lib{tmp.path() / "Typbyggnader", {ui, {}}};
    std::function<bool(const fs::path&)> writer = [](const fs::path& f) {
        Touch(f, "projekt");
        return true;
    };
};

TEST_F(Library, NamesThatCouldLeaveTheLibraryAreRefusedAndNothingIsMade) {
    fs::create_directories(root() / "Kontor");
    const std::string names[] = {"..\\x", "a/b", "", std::string(65, 'a'), "..", ".dold", "a\tb", "../ut"};
    for (const std::string& n : names) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(NameFault(n).empty());
        const std::size_t told = ui.messages().size();
        EXPECT_FALSE(lib.NewType(n));
        EXPECT_FALSE(lib.NewConstruction("Kontor", n, "", writer));
        EXPECT_FALSE(lib.RenameType("Kontor", n));
        EXPECT_EQ(ui.messages().size(), told + 3);
    }
    EXPECT_EQ(EntriesBelow(tmp.path()), 2u);  // the library and its one type
    EXPECT_TRUE(fs::is_directory(root() / "Kontor"));
    // 64 characters (Swedish letters count once) and inner dots pass.
    std::string long64;
    for (int i = 0; i < 32; ++i) long64 += "åa";
    EXPECT_EQ(NameFault(long64), "");
    EXPECT_EQ(NameFault("Kontor 2.0"), "");
    EXPECT_FALSE(LiesInside(root(), root() / ".." / "x"));
    EXPECT_TRUE(LiesInside(root(), root() / "Kontor" / "a.kd7"));
}

// A refused name is told with its reason in the program's language.
TEST_F(Library, ARefusedNameIsToldInTheChosenLanguage) {
    const auto said = [&](const std::string& name) {
        return [&, name](const Texts& texts) {
            ScriptedUserDialogs told;
            StandardLibrary worded{root(), {told, texts}};
            EXPECT_FALSE(worded.NewType(name));
            std::string all;
            for (const auto& s : told.said()) all += s.text + "\n";
            return all;
        };
    };
    ExpectSaidInBothLanguages(said(""), "The name is empty.", "Namnet är tomt.");
    ExpectSaidInBothLanguages(said("a/b"), "slash", "snedstreck");
    ExpectSaidInBothLanguages(said("a..b"), "two full stops", "två punkter");
}

TEST_F(Library, AnEmptyLibraryHasNoTypesAndANewTypeMakesTheFolder) {
    EXPECT_TRUE(lib.Types().empty());
    EXPECT_TRUE(lib.NewType("Kontor"));
    EXPECT_TRUE(fs::is_directory(root() / "Kontor"));
    EXPECT_EQ(lib.Types(), std::vector<std::string>{"Kontor"});
    EXPECT_FALSE(lib.NewType("Kontor"));
    EXPECT_EQ(ui.messages().back(), "Namnet finns redan!");
}

TEST_F(Library, RenamingAConstructionWithoutDescriptionMovesOnlyItsProject) {
    fs::create_directories(root() / "Kontor");
    Touch(root() / "Kontor" / "Tung.kd7", "tung");
    Touch(root() / "Kontor" / "Lätt.KD7");
    Touch(root() / "Kontor" / "Lätt.kdi");
    Touch(root() / "Kontor" / "annat.txt");
    EXPECT_EQ(lib.Constructions("Kontor"), (std::vector<std::string>{"Lätt", "Tung"}));
    // A name that any ".kd?" file holds exists already.
    EXPECT_FALSE(lib.RenameConstruction("Kontor", "Tung", "lätt"));
    EXPECT_TRUE(lib.RenameConstruction("Kontor", "Tung", "Betong"));
    EXPECT_EQ(Bytes(root() / "Kontor" / "Betong.kd7"), "tung");
    EXPECT_FALSE(fs::exists(root() / "Kontor" / "Tung.kd7"));
    EXPECT_FALSE(fs::exists(root() / "Kontor" / "Betong.kdi"));
    EXPECT_EQ(EntriesBelow(root() / "Kontor"), 4u);
}

TEST_F(Library, DeletionsListWhatTheyRemoveAndAskOnce) {
    fs::create_directories(root() / "Kontor");
    Touch(root() / "Kontor" / "Tung.kd7");
    Touch(root() / "Kontor" / "Tung.kdi");
    ui.scriptAnswer(AnswerNo);
    EXPECT_FALSE(lib.DeleteType("Kontor"));
    ASSERT_EQ(Said(ui, "ask").size(), 1u);
    EXPECT_NE(Said(ui, "ask")[0].find("Tung.kdi"), std::string::npos);
    EXPECT_TRUE(fs::exists(root() / "Kontor" / "Tung.kd7"));

    ui.scriptAnswer(AnswerYes);
    EXPECT_TRUE(lib.DeleteConstruction("Kontor", "Tung"));
    EXPECT_TRUE(lib.Constructions("Kontor").empty());
    EXPECT_FALSE(fs::exists(root() / "Kontor" / "Tung.kdi"));
    // An empty type goes without a question.
    EXPECT_TRUE(lib.DeleteType("Kontor"));
    EXPECT_EQ(Said(ui, "ask").size(), 2u);
    EXPECT_FALSE(fs::exists(root() / "Kontor"));
}

TEST_F(Library, StoringOverAConstructionAsksFirst) {
    fs::create_directories(root() / "Kontor");
    Touch(root() / "Kontor" / "Tung.kd7", "gammal");
    ui.scriptAnswer(AnswerNo);
    EXPECT_FALSE(lib.StoreData("Kontor", "Tung", writer));
    EXPECT_EQ(Bytes(root() / "Kontor" / "Tung.kd7"), "gammal");
    ui.scriptAnswer(AnswerYes);
    EXPECT_TRUE(lib.StoreData("Kontor", "Tung", writer));
    EXPECT_EQ(Bytes(root() / "Kontor" / "Tung.kd7"), "projekt");
    EXPECT_EQ(Said(ui, "ask").size(), 2u);
}

TEST_F(Library, DescriptionsAreCp1252WithCrLf) {
    fs::create_directories(root() / "Kontor");
    ASSERT_TRUE(lib.NewConstruction("Kontor", "Tung", "Kontor i betong\nfjärrvärme", writer));
    EXPECT_EQ(Bytes(root() / "Kontor" / "Tung.kdi"), "Kontor i betong\r\nfj\xE4rrv\xE4rme\r\n");
    EXPECT_EQ(lib.Description("Kontor", "Tung"), "Kontor i betong\r\nfjärrvärme\r\n");
}

// A description is read only from a regular file inside the library: a
// pipe of its name is never waited on, and a link out of the library is
// not followed; both read as no description.
TEST_F(Library, ADescriptionIsReadOnlyFromAFileInsideTheLibrary) {
    fs::create_directories(root() / "Kontor");
    Touch(tmp.path() / "secret.txt", "outside");
    ASSERT_EQ(mkfifo((root() / "Kontor" / "Pipe.kdi").c_str(), 0644), 0);
    fs::create_symlink(tmp.path() / "secret.txt", root() / "Kontor" / "Link.kdi");
    EXPECT_EQ(lib.Description("Kontor", "Pipe"), "");
    EXPECT_EQ(lib.Description("Kontor", "Link"), "");
}

TEST(StandardBuildingScaling, FortyByTwentyOnThreeStoreysOfThreeMetres) {
    BuildingInput b;
    b.Bv_Totalyta = 1000;
    b.Bv_VOLYM = 3000;  // 3 m storeys
    b.Bv_Floor(3) = 2;
    b.Bv_Floor(0) = 500;
    b.Bv_Roof(0) = 500;
    b.Bv_Wall(0, 0) = 300;  // 50 m long
    b.Bv_Wall(1, 0) = 120;  // 20 m wide
    b.Bv_Wall(2, 0) = 7;
    b.Bv_Window(0, 0) = 60;  // 20 %
    b.Bv_Window(1, 0) = 12;  // 10 %
    b.Bv_PortArea(0) = 5;
    b.Bv_PortArea(1) = 2;
    b.Bv_Wall(0, 2) = 0.21f;
    ScaleStandardBuilding(b, 40, 20, 3);
    EXPECT_FLOAT_EQ(b.Bv_Wall(0, 0), 360);
    EXPECT_FLOAT_EQ(b.Bv_Wall(2, 0), 360);
    EXPECT_FLOAT_EQ(b.Bv_Wall(1, 0), 180);
    EXPECT_FLOAT_EQ(b.Bv_Wall(3, 0), 180);
    EXPECT_FLOAT_EQ(b.Bv_Floor(0), 800);
    EXPECT_FLOAT_EQ(b.Bv_Floor(3), 3);
    EXPECT_FLOAT_EQ(b.Bv_Totalyta, 2400);
    EXPECT_FLOAT_EQ(b.Bv_VOLYM, 7200);
    EXPECT_FLOAT_EQ(b.Bv_Window(0, 0) / b.Bv_Wall(0, 0), 0.2f);
    EXPECT_FLOAT_EQ(b.Bv_Window(2, 0) / b.Bv_Wall(2, 0), 0.2f);
    EXPECT_FLOAT_EQ(b.Bv_Window(1, 0), 18);
    EXPECT_FLOAT_EQ(b.Bv_Roof(0), 800);
    EXPECT_FLOAT_EQ(b.Bv_PortArea(0), 4);  // 5 m² per 50 m of facade → 40 m
    EXPECT_FLOAT_EQ(b.Bv_PortArea(3), 2);
    EXPECT_FLOAT_EQ(b.Bv_Wall(0, 2), 0.21f);
}

TEST(StandardBuildingStart, SaveAfterAStartAsksForANameAndLeavesTheLibraryFile) {
    TempDir tmp;
    ScriptedUserDialogs ui;
    HeadlessOptions o = QuietOptions();
    o.dialogs = &ui;
    o.workDir = tmp.path() / "work";
    auto session = MakeHeadlessSession(o);
    ASSERT_TRUE(NewCalculated(*session, 0));
    const fs::path file = tmp.path() / "lib" / "Kontor" / "Tung.kd7";
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(session->WriteCopyTo(file));
    EXPECT_NE(session->files().Ps_AktuelProjectFile, file.string());
    const std::string stored = Bytes(file);
    ASSERT_FALSE(stored.empty());

    ASSERT_TRUE(session->StartFromLibrary(file, [](KD7module& p) { ScaleStandardBuilding(p.building, 40, 20, 3); }));
    EXPECT_FLOAT_EQ(session->project().building.Bv_Floor(0), 800);
    EXPECT_TRUE(session->project().results.ResultsCurrent);
    EXPECT_NE(session->files().Ps_AktuelProjectFile, file.string());
    // Save asks for a file; the user cancels, the library stays.
    const std::size_t asked = Said(ui, "file").size();
    ui.scriptCancel();
    session->Save();
    EXPECT_EQ(Said(ui, "file").size(), asked + 1);
    EXPECT_EQ(Bytes(file), stored);
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

TEST(ShippedLibrary, EachTypeHoldsAStandardConstructionThatStarts) {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    const fs::path shipped = fs::path(KD7_SOURCE_DIR) / "data" / "TypicalBuildings";
    StandardLibrary lib(shipped, {ui, {}});
    EXPECT_EQ(lib.Types(), (std::vector<std::string>{"Flerbostadshus", "Kontor", "Skola"}));
    for (const std::string& t : lib.Types()) {
        // Made in Swedish and in English: a project keeps the names it was made with.
        EXPECT_EQ(lib.Constructions(t), (std::vector<std::string>{"Standard", "Standard (English)"})) << t;
        EXPECT_FALSE(lib.Description(t, "Standard").empty()) << t;
        EXPECT_FALSE(lib.Description(t, "Standard (English)").empty()) << t;
    }
    // Started from a copy, so the shipped file is never the project's.
    const fs::path file = tmp.path() / "Kontor.kd7";
    fs::copy_file(lib.ProjectFile("Kontor", "Standard"), file);
    HeadlessOptions o = test::QuietOptions();
    o.dialogs = &ui;
    o.workDir = tmp.path() / "work";
    auto session = MakeHeadlessSession(o);
    // The library's project is read over the open one, whose climate it
    // calculates on: the program always holds one (its start makes it).
    ASSERT_TRUE(session->StartProject(KindOffice));
    ASSERT_TRUE(session->StartFromLibrary(file, [](KD7module& p) { ScaleStandardBuilding(p.building, 40, 20, 3); }));
    EXPECT_FLOAT_EQ(session->project().building.Bv_Totalyta, 2400);
    EXPECT_TRUE(session->project().results.ResultsCurrent) << session->project().results.NotCurrentReason;
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
}

}  // namespace
}  // namespace kd7
