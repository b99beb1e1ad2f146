// kd7calc's text of the new office and the new school, in English and in
// Swedish, gives one value per name: a caption that stands on two lines with
// the same unit stands for one figure. The school printed "Design outdoor
// temperature -17.00 °C" under the design power and "-12.700 °C" in the
// FEBY12 criteria (the criteria's own winter temperature of the site row).
#include "TempDir.h"
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

int Kd7calc(const fs::path& dir, const std::string& args) {
    const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    const std::string cmd = "cd '" + dir.string() + "' && timeout 300 '" + bin.string() + "' " + args +
                            " > out.txt 2> err.txt";
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

struct Shown {
    double value;
    int decimals;
    std::string line;
};

// Caption and unit -> the first value printed beside them. Two printings of
// one figure agree within the rounding of the coarser.
std::vector<std::string> TwoValuesUnderOneName(const std::string& text) {
    static const std::regex figure(R"(^ +(\S.*?\S) {2,}(-?[0-9]+(?:[.,]([0-9]+))?) (\S+))");
    std::map<std::string, Shown> seen;
    std::vector<std::string> faults;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, figure)) continue;
        std::string number = m[2].str();
        for (char& c : number)
            if (c == ',') c = '.';
        const Shown s{std::strtod(number.c_str(), nullptr), static_cast<int>(m[3].length()), line};
        const std::string name = m[1].str() + " [" + m[4].str() + "]";
        const auto [at, fresh] = seen.emplace(name, s);
        if (fresh) continue;
        const double half = 0.5 * std::pow(10.0, -std::min(s.decimals, at->second.decimals));
        if (std::fabs(s.value - at->second.value) > half + 1e-9)
            faults.push_back(name + ":\n" + at->second.line + "\n" + line);
    }
    return faults;
}

TEST(OneValuePerName, TheTextOfTheOfficeAndTheSchoolNamesEachFigureOnce) {
    test::TempDir tmp;
    const struct {
        const char* set;
        const char* language;
    } cases[] = {{"office", "en"}, {"office", "sv"}, {"school", "en"}, {"school", "sv"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " " + c.language);
        const std::string file = std::string(c.set) + ".kd7";
        if (!fs::exists(tmp / file)) {
            ASSERT_EQ(Kd7calc(tmp.path(), std::string("--new ") + c.set + " --save " + file), 0)
                << ReadFileText(tmp / "err.txt");
        }
        ASSERT_EQ(Kd7calc(tmp.path(), file + " --language " + c.language), 0) << ReadFileText(tmp / "err.txt");
        const std::string text = ReadFileText(tmp / "out.txt");
        ASSERT_NE(text.find("FEBY12"), std::string::npos) << text;
        for (const std::string& f : TwoValuesUnderOneName(text)) ADD_FAILURE() << f;
    }
}

// The check itself: the school's two design temperatures under one name are
// found, one figure printed twice at two roundings is not.
TEST(OneValuePerName, TheCheckFindsTwoValuesUnderOneName) {
    EXPECT_EQ(TwoValuesUnderOneName("  Design outdoor temperature      -17.00 °C\n"
                                    "  Design outdoor temperature     -12.700 °C\n")
                  .size(),
              1u);
    EXPECT_TRUE(TwoValuesUnderOneName("  Property electricity     29.2 kWh/m²\n"
                                      "  Property electricity    29.20 kWh/m²\n"
                                      "  Property electricity    17520 kWh\n")
                    .empty());
}

}  // namespace
}  // namespace kd7
