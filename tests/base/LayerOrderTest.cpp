// Every source file includes only folders at or below its own layer:
// platform -> base -> settings -> climate, model (one level) -> results ->
// simulation -> files -> session -> print (the print engine and the pages of
// the input) -> regulations, output, printouts, analysis, solar -> the windows
// (any */gui/, ui, editors) -> app. The core includes no Qt header and no
// generated window form (ui_*.h). Core folders of one layer never include
// each other both ways.
//
// The main window's folder ui/ names no room's window: the rooms register
// their menu commands in the command table, and ui/ includes of a room's
// gui/ only its registration header (<Name>Commands.h).
//
// model/ and simulation/ are split into rooms, ranked bottom up; a room
// includes its own headers and those of the rooms below it. Rooms side by
// side, and climate/ and model/ (one level), reach each other only through
// slice headers: data-only state that includes only lower layers and other
// slice headers, so including one never pulls in a neighbour's code.
//
// The checker is a function over a root folder: the fixture trees below show
// that each rule catches its fault, and the same function checks src/.
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kGuiLayer = 10;

const std::map<std::string, int>& FolderLayers() {
    static const std::map<std::string, int> layers{
        {"platform", 0},    {"base", 1},         {"settings", 2},
        {"climate", 3},     {"model", 3},  // one level
        {"results", 4},     {"simulation", 5},   {"files", 6},      {"session", 7},
        {"print", 8},
        {"regulations", 9}, {"output", 9},       {"printouts", 9},  {"analysis", 9},   {"solar", 9},
        {"ui", kGuiLayer},  {"editors", kGuiLayer},  // and every */gui/
        {"app", 11}};
    return layers;
}

// The rooms of the folders that have them, bottom up; rooms of one rank stand
// side by side.
const std::map<std::string, std::map<std::string, int>>& FolderRooms() {
    static const std::map<std::string, std::map<std::string, int>> rooms{
        {"model",
         {{"project", 0}, {"materials", 1}, {"envelope", 2}, {"loads", 2}, {"ventilation", 2}, {"supply", 2},
          {"regulation", 3}, {"analysis", 3}}},
        {"simulation",
         {{"project", 0}, {"physics", 1}, {"accumulation", 2}, {"yearloop", 3}, {"regulation", 3}, {"solarcells", 3}, {"driver", 4}}}};
    return rooms;
}

// Folders of one level that share only their slice headers.
bool ShareOnlySlices(const std::string& a, const std::string& b) {
    static const std::set<std::string> level{"climate", "model"};
    return a != b && level.count(a) && level.count(b);
}

// Headers that hold state and nothing else: plain structs of base arrays and
// values, no procedures beyond accessors and default tables. Not here, since
// they hold their room's objects with behaviour by value (and so include the
// room's code): model/envelope/EnvelopeState.h (UmClass, KD7ArchFile, the
// ShadingFactor horizons), model/envelope/UmEnvelopeInput.h (an interface),
// model/loads/LoadState.h (HotWater_Class, InternalLoad_All_Class),
// model/ventilation/VentilationState.h (ExternalBuildingPart with its file
// sections), model/supply/SupplyState.h (the energy-supply set
// Primärenergi), climate/ClimateState.h (ClimateClass and the standard-year
// loader).
const std::set<std::string>& SliceHeaderTable() {
    static const std::set<std::string> slices{
        "model/project/EconomyInput.h",      "model/project/RegulationInput.h",
        "model/envelope/BuildingInput.h",    "model/envelope/Omgivning.h",
        "simulation/project/KD7module.h",    "simulation/project/RunState.h",
        "simulation/project/RunOptions.h",   "simulation/project/ProjectRecord.h",
        // The run state's holder of its ventilation and load copies: data
        // only, the slices behind a pointer (declared, not included).
        "simulation/project/RunSliceCopies.h",
        // The run state's keeps of its solar steps: data only, with the
        // climate's keep of the solar set-up from the layer below.
        "simulation/project/RunKeeps.h"};
    return slices;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// A slice header of the table, or the working tables of a simulation room,
// simulation/<room>/<Room>Tables.h.
bool IsSliceHeader(const std::string& path) {
    if (SliceHeaderTable().count(path)) return true;
    const fs::path p(path);
    std::vector<std::string> parts(p.begin(), p.end());
    if (parts.size() != 3 || parts[0] != "simulation") return false;
    return Lower(parts[2]) == Lower(parts[1]) + "tables.h";
}

struct Place {
    int layer = 0;
    std::string folder;
    std::string room;  // empty outside a folder with rooms and in the windows
    int roomRank = 0;
};

// Where a path relative to the root sits; nullopt and a reason when it sits
// nowhere the layers know.
std::optional<Place> PlaceOf(const std::string& path, std::string& why) {
    const fs::path p(path);
    const std::vector<std::string> parts(p.begin(), p.end());
    const auto folder = parts.size() > 1 ? FolderLayers().find(parts[0]) : FolderLayers().end();
    if (folder == FolderLayers().end()) {
        why = "is in no folder with a layer";
        return std::nullopt;
    }
    Place place{folder->second, parts[0], "", 0};
    if (std::find(parts.begin(), parts.end() - 1, "gui") != parts.end() - 1) {
        place.layer = kGuiLayer;
        return place;
    }
    const auto rooms = FolderRooms().find(parts[0]);
    if (rooms == FolderRooms().end()) return place;
    if (parts.size() < 3) {
        why = "is outside any room of " + parts[0] + "/";
        return std::nullopt;
    }
    const auto room = rooms->second.find(parts[1]);
    if (room == rooms->second.end()) {
        why = "is in " + parts[0] + "/" + parts[1] + "/, which is no ranked room";
        return std::nullopt;
    }
    place.room = room->first;
    place.roomRank = room->second;
    return place;
}

// A room's window or window helper, seen from ui/: a header in a gui/ of a
// folder other than the shared ones (platform/gui, ui, editors) that is not
// the room's command registration.
bool NamesARoomsWindow(const std::string& from, const std::string& to) {
    if (from.rfind("ui/", 0) != 0) return false;
    const fs::path p(to);
    const std::vector<std::string> parts(p.begin(), p.end());
    if (parts.empty() || parts[0] == "platform" || parts[0] == "ui" || parts[0] == "editors") return false;
    if (std::find(parts.begin(), parts.end() - 1, "gui") == parts.end() - 1) return false;
    const std::string leaf = parts.back();
    const std::string tail = "Commands.h";
    return !(leaf.size() > tail.size() && leaf.compare(leaf.size() - tail.size(), tail.size(), tail) == 0);
}

// The rule an include from `from` to `to` breaks, or empty.
std::string BrokenRule(const std::string& from, const Place& a, const std::string& to, const Place& b) {
    if (b.layer > a.layer) return "points up the layers";
    if (NamesARoomsWindow(from, to)) return "names a room's window outside the command table";
    if (b.layer == a.layer && a.layer < kGuiLayer) {
        const bool slice = IsSliceHeader(to);
        if (a.folder == b.folder && a.room != b.room && b.roomRank >= a.roomRank && !slice)
            return b.roomRank == a.roomRank ? "reaches into a room beside its own"
                                            : "reaches into a room above its own";
        if (ShareOnlySlices(a.folder, b.folder) && !slice) return "reaches past the slice headers of its level";
    }
    if (IsSliceHeader(from) && b.layer >= a.layer && !IsSliceHeader(to))
        return "is a slice header that includes a header of its own level that is no slice";
    return {};
}

struct Finding {
    std::string file;
    int line = 0;         // 0: the file itself
    std::string include;  // the included path in the tree, else as spelled
    std::string rule;
    std::string Where() const { return line == 0 ? file : file + ":" + std::to_string(line) + " " + include; }
    std::string Text() const { return Where() + ": " + rule; }
};

bool IsSourceFile(const fs::path& p) {
    static const std::set<std::string> kinds{".h", ".hh", ".hpp", ".hxx", ".inl", ".cpp", ".cc", ".cxx"};
    return kinds.count(p.extension().string()) != 0;
}

// The root-relative path an include names inside the tree, or nullopt when it
// names something outside (the standard library, Qt, generated files). A
// quoted include is looked up beside the including file first, as the
// compiler does; "./" and "../" forms are resolved there only.
std::optional<std::string> Resolve(const fs::path& root, const std::set<std::string>& folders,
                                   const std::string& includer, bool quoted, const std::string& name) {
    if (quoted) {
        const fs::path beside = (fs::path(includer).parent_path() / name).lexically_normal();
        const bool relative = name.rfind("./", 0) == 0 || name.rfind("../", 0) == 0;
        if (relative || fs::is_regular_file(root / beside)) {
            const std::string s = beside.generic_string();
            if (s.empty() || s.rfind("..", 0) == 0) return std::nullopt;  // leaves the tree
            return s;
        }
    }
    const fs::path spelled = fs::path(name).lexically_normal();
    if (spelled.empty() || !folders.count(spelled.begin()->string())) return std::nullopt;
    return spelled.generic_string();
}

std::vector<Finding> CheckLayers(const fs::path& root) {
    static const std::regex include(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
    std::set<std::string> folders;
    for (const auto& [name, layer] : FolderLayers()) folders.insert(name);
    for (const auto& entry : fs::directory_iterator(root))
        if (entry.is_directory()) folders.insert(entry.path().filename().string());

    std::vector<Finding> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !IsSourceFile(entry.path())) continue;
        const std::string rel = fs::relative(entry.path(), root).generic_string();
        std::string why;
        const auto own = PlaceOf(rel, why);
        if (!own) {
            found.push_back({rel, 0, "", why});
            continue;
        }
        const bool gui = own->layer >= kGuiLayer;
        std::ifstream in(entry.path());
        std::string text;
        for (int n = 1; std::getline(in, text); ++n) {
            std::smatch m;
            if (text.find("include") == std::string::npos || !std::regex_search(text, m, include)) continue;
            const std::string name = m[2].str();
            const auto target = Resolve(root, folders, rel, m[1].str() == "\"", name);
            if (!target) {
                const std::string leaf = fs::path(name).filename().string();
                if (!gui && name.front() == 'Q') found.push_back({rel, n, name, "is in the core and includes Qt"});
                if (!gui && leaf.rfind("ui_", 0) == 0)
                    found.push_back({rel, n, name, "is in the core and includes a window form"});
                continue;
            }
            const auto theirs = PlaceOf(*target, why);
            if (!theirs) {
                found.push_back({rel, n, *target, "includes a file that " + why});
                continue;
            }
            const std::string rule = BrokenRule(rel, *own, *target, *theirs);
            if (!rule.empty()) found.push_back({rel, n, *target, rule});
        }
    }
    std::sort(found.begin(), found.end(), [](const Finding& x, const Finding& y) { return x.Where() < y.Where(); });
    return found;
}

// Pairs of core folders that include each other, each pair once as
// "a <-> b" (a before b): a cycle that the layers allow between folders of
// one layer, and that leaves neither below the other. climate/ and model/
// share their slice headers by design.
std::vector<std::string> FolderCycles(const fs::path& root) {
    static const std::regex include(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
    std::set<std::string> folders;
    for (const auto& entry : fs::directory_iterator(root))
        if (entry.is_directory()) folders.insert(entry.path().filename().string());
    std::set<std::pair<std::string, std::string>> edges;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !IsSourceFile(entry.path())) continue;
        const std::string rel = fs::relative(entry.path(), root).generic_string();
        std::string why;
        const auto own = PlaceOf(rel, why);
        if (!own || own->layer >= kGuiLayer) continue;
        std::ifstream in(entry.path());
        std::string text;
        while (std::getline(in, text)) {
            std::smatch m;
            if (text.find("include") == std::string::npos || !std::regex_search(text, m, include)) continue;
            const auto target = Resolve(root, folders, rel, m[1].str() == "\"", m[2].str());
            if (!target) continue;
            const auto theirs = PlaceOf(*target, why);
            if (theirs && theirs->layer < kGuiLayer && theirs->folder != own->folder)
                edges.insert({own->folder, theirs->folder});
        }
    }
    std::vector<std::string> cycles;
    for (const auto& [a, b] : edges)
        if (a < b && edges.count({b, a}) && !ShareOnlySlices(a, b)) cycles.push_back(a + " <-> " + b);
    return cycles;
}

std::optional<int> LayerOf(const std::string& path) {
    std::string why;
    const auto place = PlaceOf(path, why);
    return place ? std::optional<int>(place->layer) : std::nullopt;
}

TEST(LayerOrder, TheFolderRanksFollowTheLayers) {
    EXPECT_EQ(LayerOf("model/envelope/X.h"), LayerOf("climate/Y.h"));
    EXPECT_LT(*LayerOf("settings/X.h"), *LayerOf("model/loads/X.h"));
    EXPECT_LT(*LayerOf("simulation/driver/X.h"), *LayerOf("files/X.h"));
    EXPECT_LT(*LayerOf("files/X.h"), *LayerOf("session/X.h"));
    EXPECT_LT(*LayerOf("session/X.h"), *LayerOf("output/X.h"));
    EXPECT_LT(*LayerOf("session/X.h"), *LayerOf("print/X.h"));
    EXPECT_LT(*LayerOf("print/X.h"), *LayerOf("output/X.h"));  // the reports print with the engine
    EXPECT_EQ(*LayerOf("printouts/X.h"), *LayerOf("output/X.h"));
    EXPECT_EQ(*LayerOf("climate/gui/X.h"), kGuiLayer);
    EXPECT_EQ(*LayerOf("platform/gui/X.h"), kGuiLayer);
    EXPECT_EQ(*LayerOf("model/loads/gui/X.h"), kGuiLayer);
    // A sub-room sits on its room's layer; a window's sub-room on the windows'.
    EXPECT_EQ(LayerOf("climate/horizon/X.h"), LayerOf("climate/X.h"));
    EXPECT_EQ(LayerOf("settings/language/X.h"), LayerOf("settings/X.h"));
    EXPECT_EQ(LayerOf("model/envelope/sketch/X.h"), LayerOf("model/envelope/X.h"));
    EXPECT_EQ(*LayerOf("model/envelope/gui/sketch/X.h"), kGuiLayer);
    EXPECT_EQ(*LayerOf("results/gui/charts/X.h"), kGuiLayer);
    EXPECT_FALSE(LayerOf("KD7.h").has_value());
    EXPECT_FALSE(LayerOf("model/X.h").has_value());
    EXPECT_FALSE(LayerOf("simulation/hvac/X.h").has_value());
}

TEST(LayerOrder, SliceHeadersAreTheTableAndTheRoomsWorkingTables) {
    EXPECT_TRUE(IsSliceHeader("model/envelope/BuildingInput.h"));
    EXPECT_TRUE(IsSliceHeader("simulation/yearloop/YearLoopTables.h"));
    EXPECT_TRUE(IsSliceHeader("simulation/physics/PhysicsTables.h"));
    EXPECT_FALSE(IsSliceHeader("simulation/physics/YearLoopTables.h"));  // another room's name
    EXPECT_FALSE(IsSliceHeader("simulation/physics/gui/PhysicsTables.h"));
    EXPECT_FALSE(IsSliceHeader("model/loads/LoadsTables.h"));
    EXPECT_FALSE(IsSliceHeader("model/envelope/EnvelopeState.h"));
}

// --- The checker on small trees ---

struct FixtureFile {
    std::string path;
    std::string text;
};

// A tree that keeps every rule, with each allowed kind of include once.
const std::vector<FixtureFile>& CleanTree() {
    static const std::vector<FixtureFile> files{
        {"platform/Files.h", "#include <string>\n"},
        {"base/Arrays.h", "#include \"platform/Files.h\"\n"},
        {"settings/Settings.h", "#include <base/Arrays.h>\n"},
        {"climate/Sun.h", "#include \"model/envelope/BuildingInput.h\"\n#include \"model/envelope/Omgivning.h\"\n"},
        {"climate/Sun.cpp", "#include \"Sun.h\"\n#include \"settings/Settings.h\"\n"},
        {"model/README.md", "#include \"simulation/driver/Driver.h\"\n"},
        {"model/project/ModelContext.h", "#include <functional>\n"},
        {"model/materials/Material.h", "#include \"model/project/ModelContext.h\"\n"},
        {"model/envelope/BuildingInput.h", "#include \"base/Arrays.h\"\n"},
        {"model/envelope/Omgivning.h", ""},
        {"model/envelope/Wall.h",
         "#include \"../materials/Material.h\"\n#include \"BuildingInput.h\"\n"
         "#include \"model/project/RegulationInput.h\"\n"},
        {"model/envelope/Wall.inl", "#include \"Wall.h\"\n"},
        {"model/envelope/uvalue/Um.h", "#include \"model/envelope/Wall.h\"\n#include \"../BuildingInput.h\"\n"},
        {"model/envelope/sketch/Sketch.cpp",
         "#include \"../uvalue/Um.h\"\n#include \"model/materials/Material.h\"\n"},
        {"climate/horizon/Horizon.h", "#include \"climate/Sun.h\"\n#include \"model/envelope/Omgivning.h\"\n"},
        {"model/project/RegulationInput.h", "#include <cstdint>\n"},
        {"model/loads/Loads.hpp",
         "#include \"model/envelope/BuildingInput.h\"\n#include <model/materials/Material.h>\n"},
        {"model/ventilation/Fans.hh", "#include \"model/loads/../envelope/Omgivning.h\"\n"},
        {"model/ventilation/gui/FanWindow.h",
         "#include <QDialog>\n#include \"ui_FanWindow.h\"\n#include \"model/loads/Loads.hpp\"\n"},
        {"model/ventilation/gui/system/Editor.cpp",
         "#include \"ui_Editor.h\"\n#include \"../FanWindow.h\"\n#include \"model/envelope/sketch/Sketch.cpp\"\n"},
        {"results/Results.h", "#include \"climate/Sun.h\"\n#include \"model/ventilation/Fans.hh\"\n"},
        {"simulation/project/RunState.h", "#include \"model/envelope/Wall.h\"\n#include \"results/Results.h\"\n"},
        {"simulation/project/KD7module.h", "#include \"simulation/project/RunState.h\"\n"},
        {"simulation/project/gui/QtRunContext.h", "#include <QObject>\n"},
        {"simulation/physics/Physics.h",
         "#include \"simulation/project/KD7module.h\"\n#include \"simulation/yearloop/YearLoopTables.h\"\n"},
        {"simulation/accumulation/Sums.cpp", "#include \"../physics/Physics.h\"\n"},
        {"simulation/yearloop/YearLoopTables.h",
         "#include \"simulation/project/RunState.h\"\n#include \"base/Arrays.h\"\n"},
        {"simulation/yearloop/YearLoop.h",
         "#include \"simulation/physics/Physics.h\"\n#include \"simulation/accumulation/Sums.cpp\"\n"},
        {"simulation/driver/Driver.h", "#  include \"simulation/yearloop/YearLoop.h\"\n"},
        {"files/ProjectFile.h", "#include \"simulation/driver/Driver.h\"\n"},
        {"session/Session.h", "#include \"files/ProjectFile.h\"\n"},
        {"print/Engine.h", "#include \"session/Session.h\"\n"},
        {"output/Summary.h", "#include \"session/Session.h\"\n#include \"print/Engine.h\"\n"},
        {"regulations/Check.h", "#include \"output/Summary.h\"\n"},
        {"model/ventilation/gui/VentilationCommands.h", "#include \"model/ventilation/gui/FanWindow.h\"\n"},
        {"ui/MainWindow.cpp",
         "#include <QMainWindow>\n#include \"ui_MainWindow.h\"\n#include \"output/Summary.h\"\n"
         "#include \"model/ventilation/gui/VentilationCommands.h\"\n#include \"platform/gui/Dialogs.h\"\n"
         "#include \"editors/Commit.h\"\n#include \"ui/commands/CommandTable.h\"\n"},
        {"platform/gui/Dialogs.h", ""},
        {"editors/Commit.h", ""},
        {"ui/commands/CommandTable.h", ""},
        {"app/kd7.cpp", "#include \"ui/MainWindow.cpp\"\n"},
    };
    return files;
}

struct FaultCase {
    const char* name;
    std::vector<FixtureFile> planted;  // added to the clean tree, or replacing a file of it
    std::vector<std::string> expected;  // file:line include, or the file alone
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

const std::vector<FaultCase>& FaultCases() {
    static const std::vector<FaultCase> cases{
        {"CleanTree", {}, {}},
        {"RelativeUpward",
         {{"model/envelope/A.h", "#include \"../../simulation/driver/Driver.h\"\n"}},
         {"model/envelope/A.h:1 simulation/driver/Driver.h"}},
        {"AngledUpward",
         {{"base/A.h", "#include <vector>\n#include <settings/Settings.h>\n"}},
         {"base/A.h:2 settings/Settings.h"}},
        {"InlineFile", {{"model/loads/Loads.inl", "#include \"files/ProjectFile.h\"\n"}},
         {"model/loads/Loads.inl:1 files/ProjectFile.h"}},
        {"HhFile", {{"settings/A.hh", "\n#include \"results/Results.h\"\n"}}, {"settings/A.hh:2 results/Results.h"}},
        {"HppFile", {{"platform/A.hpp", "#include \"base/Arrays.h\"\n"}}, {"platform/A.hpp:1 base/Arrays.h"}},
        {"ClimateReachesModelCode",
         {{"climate/Shade.h", "#include \"model/envelope/BuildingInput.h\"\n#include \"model/envelope/Wall.h\"\n"}},
         {"climate/Shade.h:2 model/envelope/Wall.h"}},
        {"ModelReachesClimateCode",
         {{"model/supply/Solar.cpp", "#include \"../../climate/Sun.h\"\n"}},
         {"model/supply/Solar.cpp:1 climate/Sun.h"}},
        {"LoadsReachVentilationCode",
         {{"model/loads/Flows.h",
           "#include \"model/envelope/BuildingInput.h\"\n#include \"model/ventilation/Fans.hh\"\n"}},
         {"model/loads/Flows.h:2 model/ventilation/Fans.hh"}},
        {"MaterialsReachEnvelope",
         {{"model/materials/Layer.h", "#include \"model/envelope/Wall.h\"\n"}},
         {"model/materials/Layer.h:1 model/envelope/Wall.h"}},
        {"ModelProjectReachesMaterials",
         {{"model/project/EconomyInput.h", "#include \"model/materials/Material.h\"\n"}},
         {"model/project/EconomyInput.h:1 model/materials/Material.h"}},
        {"PhysicsReachesYearLoop",
         {{"simulation/physics/Air.cpp", "#include \"simulation/yearloop/YearLoopTables.h\"\n"
                                         "#include \"simulation/yearloop/YearLoop.h\"\n"}},
         {"simulation/physics/Air.cpp:2 simulation/yearloop/YearLoop.h"}},
        {"YearLoopReachesDriver",
         {{"simulation/yearloop/Hours.cpp", "#include <simulation/driver/Driver.h>\n"}},
         {"simulation/yearloop/Hours.cpp:1 simulation/driver/Driver.h"}},
        {"AccumulationReachesAnotherRoomsTablesName",
         {{"simulation/yearloop/PhysicsTables.h", ""},
          {"simulation/accumulation/Sums2.cpp", "#include \"simulation/yearloop/PhysicsTables.h\"\n"}},
         {"simulation/accumulation/Sums2.cpp:1 simulation/yearloop/PhysicsTables.h"}},
        {"SliceIncludesItsRoomsCode",
         {{"model/envelope/BuildingInput.h", "#include \"base/Arrays.h\"\n#include \"Wall.h\"\n"}},
         {"model/envelope/BuildingInput.h:2 model/envelope/Wall.h"}},
        {"SliceIncludesTheNeighboursCode",
         {{"simulation/yearloop/YearLoopTables.h", "#include \"simulation/physics/Physics.h\"\n"}},
         {"simulation/yearloop/YearLoopTables.h:1 simulation/physics/Physics.h"}},
        {"FileOutsideModelsRooms", {{"model/Loose.h", "#include \"base/Arrays.h\"\n"}}, {"model/Loose.h"}},
        {"FileOutsideSimulationsRooms", {{"simulation/Loose.cpp", ""}}, {"simulation/Loose.cpp"}},
        {"FileInAnUnrankedRoom", {{"simulation/hvac/Coil.h", ""}}, {"simulation/hvac/Coil.h"}},
        {"FileInAFolderWithoutALayer", {{"extra/Tool.cpp", ""}}, {"extra/Tool.cpp"}},
        {"FileDirectlyInTheRoot", {{"Top.h", ""}}, {"Top.h"}},
        {"IncludeOfAFolderWithoutALayer",
         {{"extra/README.md", ""}, {"files/Tool.cpp", "#include \"extra/Tool.h\"\n"}},
         {"files/Tool.cpp:1 extra/Tool.h"}},
        {"QtInTheCoreAngled",
         {{"model/envelope/Q.cpp", "#include <string>\n#include <QString>\n"}},
         {"model/envelope/Q.cpp:2 QString"}},
        {"QtInTheCoreQuoted", {{"results/Q.h", "#include \"QtCore/QList\"\n"}}, {"results/Q.h:1 QtCore/QList"}},
        {"WindowFormInTheCore",
         {{"output/Form.cpp", "#include \"ui_Form.h\"\n"}}, {"output/Form.cpp:1 ui_Form.h"}},
        {"SubRoomReachesARoomBeside",
         {{"model/envelope/sketch/Flows.h", "#include \"model/ventilation/Fans.hh\"\n"}},
         {"model/envelope/sketch/Flows.h:1 model/ventilation/Fans.hh"}},
        {"SubRoomReachesPastTheSliceHeaders",
         {{"climate/horizon/Shade.cpp", "#include \"../../model/envelope/sketch/Sketch.cpp\"\n"}},
         {"climate/horizon/Shade.cpp:1 model/envelope/sketch/Sketch.cpp"}},
        {"CoreSubRoomReachesAWindowSubRoom",
         {{"model/ventilation/gui/system/Panel.h", ""},
          {"model/ventilation/air/Vent.cpp", "#include \"model/ventilation/gui/system/Panel.h\"\n"}},
         {"model/ventilation/air/Vent.cpp:1 model/ventilation/gui/system/Panel.h"}},
        {"CoreCalledGuiDeeperDown",
         {{"results/charts/gui/Plot.h", "#include <QWidget>\n"},
          {"results/charts/Bars.cpp", "#include \"results/charts/gui/Plot.h\"\n"}},
         {"results/charts/Bars.cpp:1 results/charts/gui/Plot.h"}},
        {"CoreReachesItsWindow",
         {{"model/ventilation/Vent.cpp", "#include \"gui/FanWindow.h\"\n"}},
         {"model/ventilation/Vent.cpp:1 model/ventilation/gui/FanWindow.h"}},
        {"PrintReachesOutput",
         {{"print/Page.h", "#include \"session/Session.h\"\n#include \"output/Summary.h\"\n"}},
         {"print/Page.h:2 output/Summary.h"}},
        {"SessionReachesOutput",
         {{"session/Run.h", "#include \"output/Summary.h\"\n"}}, {"session/Run.h:1 output/Summary.h"}},
        {"MainWindowNamesARoomsWindow",
         {{"ui/Menus.cpp", "#include \"ui/commands/CommandTable.h\"\n#include \"model/ventilation/gui/FanWindow.h\"\n"}},
         {"ui/Menus.cpp:2 model/ventilation/gui/FanWindow.h"}},
        {"MainWindowNamesAWindowOfASubRoom",
         {{"simulation/project/gui/QtRunContext.h", ""},
          {"ui/start/Start.h", "#include \"simulation/project/gui/QtRunContext.h\"\n"}},
         {"ui/start/Start.h:1 simulation/project/gui/QtRunContext.h"}},
        {"RoomsWindowsMayNameEachOther",
         {{"results/gui/R.h", "#include \"model/ventilation/gui/FanWindow.h\"\n"}}, {}},
        {"WindowReachesTheApp",
         {{"results/gui/W.cpp", "#include \"app/kd7.cpp\"\n"}},
         {"results/gui/W.cpp:1 app/kd7.cpp"}},
    };
    return cases;
}

class LayerFixture : public testing::TestWithParam<FaultCase> {};

TEST_P(LayerFixture, TheCheckerReportsExactlyThePlantedIncludes) {
    const kd7::test::TempDir dir;
    const fs::path root = dir / "src";
    auto write = [&](const FixtureFile& f) {
        fs::create_directories((root / f.path).parent_path());
        std::ofstream(root / f.path) << f.text;
    };
    for (const auto& f : CleanTree()) write(f);
    for (const auto& f : GetParam().planted) write(f);

    std::vector<std::string> reported;
    for (const auto& f : CheckLayers(root)) reported.push_back(f.Where());
    auto expected = GetParam().expected;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(reported, expected);
}

INSTANTIATE_TEST_SUITE_P(LayerOrder, LayerFixture, testing::ValuesIn(FaultCases()),
                         [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// Folders of one layer may include each other's headers; both ways round
// is a cycle, found in the core and not among the windows.
TEST(LayerOrder, TheCycleCheckFindsFoldersOfOneLayerIncludingEachOther) {
    const kd7::test::TempDir dir;
    const fs::path root = dir / "src";
    auto write = [&](const FixtureFile& f) {
        fs::create_directories((root / f.path).parent_path());
        std::ofstream(root / f.path) << f.text;
    };
    for (const auto& f : CleanTree()) write(f);
    EXPECT_TRUE(FolderCycles(root).empty());
    write({"output/Back.cpp", "#include \"regulations/Check.h\"\n"});
    write({"results/gui/A.h", "#include \"ui/MainWindow.cpp\"\n"});
    write({"ui/B.h", "#include \"results/gui/A.h\"\n"});
    EXPECT_EQ(FolderCycles(root), std::vector<std::string>{"output <-> regulations"});
}

// --- The source tree ---

// Includes that break a rule because of how the state is laid out, not by
// accident; each goes when its design question is settled, and the test
// fails while a listed one is no longer found, so the list only shrinks.
struct DesignException {
    const char* file;
    const char* include;
};
// The horizons (ShadingFactor, climate/) are held in the envelope state and
// its editing copy, and read by the solar units; the class carries its
// drawing and file sections with it, so it is no slice header.
//
// The result window is the main window's document: it shows it with every
// project and run (and the presentation-mode choice before it); and the
// print commands write their PDF files, chart pictures and horizon pages
// through the print room's output helpers (the horizon pages with their parts table).
const DesignException kDesignExceptions[] = {
    {"ui/mainwindow/MainWindow.cpp", "results/gui/ResultWindow.h"},
    {"ui/mainwindow/MainWindow.cpp", "results/gui/Welcome.h"},
    {"ui/print/PrintCommands.cpp", "print/gui/PdfPrint.h"},
    {"ui/print/PrintCommands.cpp", "print/gui/ChartImages.h"},
    {"ui/print/PrintCommands.cpp", "print/gui/HorizonPrintout.h"},
    {"model/envelope/EnvelopeState.h", "climate/horizon/ShadingFactor.h"},
    {"model/envelope/EditingState.h", "climate/horizon/ShadingFactor.h"},
    {"model/supply/PrimarEnergiUnitsSolar.cpp", "climate/horizon/ShadingFactor.h"},
};

TEST(LayerOrder, NoIncludePointsUpTheLayers) {
    const fs::path src = fs::path(KD7_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src)) << src;
    std::set<std::pair<std::string, std::string>> excused;
    for (const auto& f : CheckLayers(src)) {
        const bool known =
            std::any_of(std::begin(kDesignExceptions), std::end(kDesignExceptions),
                        [&](const DesignException& e) { return f.file == e.file && f.include == e.include; });
        if (known)
            excused.insert({f.file, f.include});
        else
            ADD_FAILURE() << f.Text();
    }
    for (const auto& e : kDesignExceptions)
        EXPECT_TRUE(excused.count({e.file, e.include})) << e.file << " no longer includes " << e.include
                                                        << ": take it off the design exceptions";
}

TEST(LayerOrder, NoTwoCoreFoldersIncludeEachOther) {
    const fs::path src = fs::path(KD7_SOURCE_DIR) / "src";
    for (const auto& c : FolderCycles(src)) ADD_FAILURE() << c;
}

TEST(LayerOrder, EveryTableSliceHeaderExists) {
    const fs::path src = fs::path(KD7_SOURCE_DIR) / "src";
    for (const auto& path : SliceHeaderTable()) EXPECT_TRUE(fs::is_regular_file(src / path)) << path;
}

// A newcomer finds a file by its folder's subject: no folder holds more than
// 60 sources (.cpp, .h, .ui); a crowded one is split into sub-rooms.
constexpr int kMostSourcesInAFolder = 60;

std::map<std::string, int> CrowdedFolders(const fs::path& root) {
    std::map<std::string, int> count;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".ui")) continue;
        ++count[fs::relative(entry.path().parent_path(), root).generic_string()];
    }
    std::map<std::string, int> crowded;
    for (const auto& [folder, n] : count)
        if (n > kMostSourcesInAFolder) crowded[folder] = n;
    return crowded;
}

TEST(FolderSize, TheCountSeesOnlyTheFolderItselfAndOnlySources) {
    const kd7::test::TempDir dir;
    const fs::path root = dir / "src";
    auto touch = [&](const std::string& path) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << "";
    };
    for (int i = 0; i < kMostSourcesInAFolder; ++i) touch("full/F" + std::to_string(i) + (i % 3 ? ".cpp" : ".ui"));
    for (int i = 0; i < 40; ++i) touch("split/a/A" + std::to_string(i) + ".h");
    for (int i = 0; i < 40; ++i) touch("split/b/B" + std::to_string(i) + ".h");
    for (int i = 0; i < 30; ++i) touch("notes/N" + std::to_string(i) + ".md");
    EXPECT_TRUE(CrowdedFolders(root).empty());
    touch("full/One.h");
    touch("full/README.md");
    EXPECT_EQ(CrowdedFolders(root), (std::map<std::string, int>{{"full", kMostSourcesInAFolder + 1}}));
}

TEST(FolderSize, NoFolderOfTheSourcesIsCrowded) {
    for (const auto& [folder, n] : CrowdedFolders(fs::path(KD7_SOURCE_DIR) / "src"))
        ADD_FAILURE() << "src/" << folder << " holds " << n << " sources";
}

// The outside libraries live behind our own platform layer: no other folder
// includes their headers.
TEST(LayerOrder, OnlyThePlatformIncludesTheOutsideLibraries) {
    const fs::path src = fs::path(KD7_SOURCE_DIR) / "src";
    static const std::regex library(R"re(^\s*#\s*include\s*<(sodium|zip|pugixml|xlsxwriter|curl/))re");
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string rel = fs::relative(entry.path(), src).generic_string();
        if (rel.rfind("platform/", 0) == 0) continue;
        std::ifstream in(entry.path());
        std::string text;
        for (int n = 1; std::getline(in, text); ++n)
            if (std::regex_search(text, library)) ADD_FAILURE() << rel << ":" << n << " " << text;
    }
}

}  // namespace
