// Every source file includes only folders at or below its own layer:
// platform -> base -> settings -> climate, model (one level) -> results ->
// simulation -> files -> regulations, output, analysis, solar -> the windows
// (any */gui/, ui, editors) -> app. The core includes no Qt header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kGuiLayer = 8;

const std::map<std::string, int>& Ranks() {
    static const std::map<std::string, int> ranks{
        {"platform", 0}, {"base", 1},        {"settings", 2}, {"climate", 3}, {"model", 3},
        {"results", 4},  {"simulation", 5},  {"files", 6},    {"regulations", 7}, {"output", 7},
        {"analysis", 7}, {"solar", 7},       {"ui", kGuiLayer}, {"editors", kGuiLayer}, {"app", 9}};
    return ranks;
}

// The layer of a path relative to src/ ("model/UmClass.h"); none for a
// path outside the known folders.
std::optional<int> LayerOf(const std::string& path) {
    const auto slash = path.find('/');
    if (slash == std::string::npos) return std::nullopt;
    const auto found = Ranks().find(path.substr(0, slash));
    if (found == Ranks().end()) return std::nullopt;
    if (path.find("/gui/") != std::string::npos) return kGuiLayer;
    return found->second;
}

struct Include {
    std::string file;
    int line;
    std::string target;
};

std::vector<Include> UpwardIncludes(const fs::path& src, bool& qtInCore) {
    static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    static const std::regex qt(R"re(^\s*#\s*include\s*<Q)re");
    std::vector<Include> up;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string rel = fs::relative(entry.path(), src).generic_string();
        const auto own = LayerOf(rel);
        if (!own) continue;
        std::ifstream in(entry.path());
        std::string text;
        int n = 0;
        while (std::getline(in, text)) {
            ++n;
            std::smatch m;
            if (*own < kGuiLayer && std::regex_search(text, qt)) qtInCore = true;
            if (!std::regex_search(text, m, quoted)) continue;
            const auto target = LayerOf(m[1].str());
            if (target && *target > *own) up.push_back({rel, n, m[1].str()});
        }
    }
    return up;
}

TEST(LayerOrder, TheFolderRanksFollowTheLayers) {
    EXPECT_EQ(LayerOf("model/X.h"), LayerOf("climate/Y.h"));
    EXPECT_LT(*LayerOf("settings/X.h"), *LayerOf("model/X.h"));
    EXPECT_LT(*LayerOf("simulation/X.h"), *LayerOf("files/X.h"));
    EXPECT_EQ(*LayerOf("climate/gui/X.h"), kGuiLayer);
    EXPECT_EQ(*LayerOf("platform/gui/X.h"), kGuiLayer);
    EXPECT_FALSE(LayerOf("KD7.h").has_value());
}

TEST(LayerOrder, NoIncludePointsUpTheLayers) {
    const fs::path src = fs::path(KD7_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src)) << src;
    bool qtInCore = false;
    const auto up = UpwardIncludes(src, qtInCore);
    for (const auto& i : up) ADD_FAILURE() << i.file << ":" << i.line << " includes " << i.target;
    EXPECT_TRUE(up.empty());
    EXPECT_FALSE(qtInCore) << "a core file includes a Qt header";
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
