// The names a new project holds speak the language it was made in: each
// default set made in Swedish and in English, and each shipped standard
// building in its Swedish and its English construction, is written to a
// file and every text the file holds is read back from the bytes. None of
// them is a catalogue text of the other language (numbers in a name, as in
// "Simulation 3", count as the text's "%1"), except the measure, group and
// result-part names that the program stores in Swedish and shows in the
// language in use. A project saved with the user's own English names and
// opened in a Swedish session keeps them as typed.
#include "model/analysis/TotalAnalysClass.h"
#include "model/supply/EnergySupplySet.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include <QuietSession.h>
#include <TempDir.h>
#include <WordedFaults.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The catalogue's texts by number: Swedish and English, as the tsv holds them.
struct Catalogue {
    std::map<int, std::pair<std::string, std::string>> byNumber;
    Catalogue() {
        std::ifstream in(fs::path(KD7_SOURCE_DIR) / "data" / "language" / "catalogue.tsv");
        std::string line;
        while (std::getline(in, line)) {
            std::vector<std::string> f;
            std::stringstream ss(line);
            for (std::string c; std::getline(ss, c, '\t');) f.push_back(c);
            if (f.size() < 4 || f[0] != "Strings") continue;
            byNumber[std::stoi(f[1])] = {f[2], f[3]};
        }
    }
    // The texts of one language that the other language words differently.
    std::set<std::string> OnlyIn(bool english) const {
        std::set<std::string> swedish, inEnglish;
        for (const auto& [n, t] : byNumber) swedish.insert(t.first), inEnglish.insert(t.second);
        const std::set<std::string>& other = english ? swedish : inEnglish;
        std::set<std::string> out;
        for (const auto& [n, t] : byNumber) {
            const std::string& s = english ? t.second : t.first;
            if (t.first != t.second && !other.count(s)) out.insert(s);
        }
        return out;
    }
};

const Catalogue& TheCatalogue() {
    static const Catalogue c;
    return c;
}

// Every coded text of a project file (16-bit codes ending in 0; the six
// Swedish letters have codes of their own), three characters or more.
std::set<std::string> FiledTexts(const std::string& bytes) {
    static const char* const kLetters[] = {"å", "ä", "ö", "Å", "Ä", "Ö"};
    std::set<std::string> out;
    for (std::size_t start = 0; start < 2; ++start) {
        std::string cur;
        std::size_t n = 0;
        for (std::size_t i = start; i + 1 < bytes.size(); i += 2) {
            const int c = static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
            if (c >= 32 && c < 127) {
                cur += static_cast<char>(c), ++n;
            } else if (c >= 26 && c <= 31) {
                cur += kLetters[c - 26], ++n;
            } else {
                if (c == 0 && n >= 3) out.insert(cur);
                cur.clear(), n = 0;
            }
        }
    }
    return out;
}

// Names the program shows in the language in use whatever is stored: the
// result parts and surfaces of the names window, and the measures' and
// groups' built-in names.
bool ShownTranslated(const std::string& name) {
    static const int kParts[] = {440, 444, 442, 441, 439, 3604, 2892, 2889, 2539, 2872, 2891, 7420, 7419, 879,
                                 881, 1476, 7424, 2538, 2883, 2890, 880, 1014, 7417, 818};
    for (int n : kParts)
        if (TheCatalogue().byNumber.at(n).first == name) return true;
    return ShownMeasureName(name, test::EnglishTexts()) != name;
}

// The filed texts of `bytes` that are the other language's system texts.
std::vector<std::string> ForeignNames(const std::string& bytes, bool english) {
    const std::set<std::string> foreign = TheCatalogue().OnlyIn(!english);
    std::vector<std::string> found;
    for (const std::string& t : FiledTexts(bytes)) {
        const std::string asText = std::regex_replace(t, std::regex("[0-9]+$"), "%1");
        if (!foreign.count(t) && !foreign.count(asText)) continue;
        if (english && ShownTranslated(t)) continue;
        found.push_back(t);
    }
    return found;
}

std::unique_ptr<ProjectSession> SessionIn(bool english, const fs::path& work) {
    HeadlessOptions o = test::QuietOptions();
    o.languageFile = english ? "english.cod" : "svenska.cod";
    o.workDir = work;
    return MakeHeadlessSession(o);
}

TEST(NewProjectNames, EachDefaultSetAndShippedBuildingSpeaksTheSessionsLanguage) {
    test::TempDir tmp;
    const fs::path shipped = fs::path(KD7_SOURCE_DIR) / "data" / "TypicalBuildings";
    struct Case {
        std::string what;
        bool english;
        int kind;               // a default set, or -1 for a shipped building
        std::string type, construction;
        bool fileNew = false;   // File > New's standard building of the kind
    };
    std::vector<Case> cases;
    for (bool english : {false, true}) {
        for (int kind : {KindStandard, KindOffice, KindDwelling, KindSchool})
            cases.push_back({"set " + std::to_string(kind), english, kind, "", ""});
        for (int kind : {KindOffice, KindDwelling, KindSchool})
            cases.push_back({"File > New " + std::to_string(kind), english, kind, "", "", true});
        for (const char* type : {"Flerbostadshus", "Kontor", "Skola"})
            cases.push_back({type, english, -1, type, english ? "Standard (English)" : "Standard"});
    }
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what + (c.english ? " in English" : " in Swedish"));
        auto session = SessionIn(c.english, tmp.path() / ("work" + std::to_string(n)));
        const fs::path file = tmp.path() / ("p" + std::to_string(n++) + ".kd7");
        if (c.kind >= 0) {
            ASSERT_TRUE(c.fileNew ? session->NewStandardBuilding(c.kind) : session->NewProject(c.kind));
            ASSERT_TRUE(session->WriteCopyTo(file));
        } else {
            fs::copy_file(shipped / c.type / (c.construction + ".kd7"), file);
            ASSERT_TRUE(session->StartProject(KindOffice));
            ASSERT_TRUE(session->StartFromLibrary(file, {}));
        }
        const std::string bytes = Bytes(file);
        const std::set<std::string> texts = FiledTexts(bytes);
        ASSERT_GT(texts.size(), 50u);  // the reading of the bytes finds the names
        // The supply's unit and zones, the result sets, the economy comment.
        const auto& supply = session->project().supply.EnergySupply;
        const std::string heating = c.english ? "District heating" : "Fjärrvärme";
        EXPECT_EQ(supply.Unit(1)->Name, heating);
        EXPECT_EQ(supply.ZoneName(1), c.english ? "Heating zone 1" : "Uppvärmningszon 1");
        EXPECT_EQ(session->project().record.StapleName(3), c.english ? "Simulation 3" : "Simulering 3");
        EXPECT_TRUE(texts.count(heating));
        EXPECT_TRUE(texts.count(c.english ? "No comment" : "Ingen kommentar"));
        EXPECT_EQ(ForeignNames(bytes, c.english), std::vector<std::string>{});
    }
}

// A shipped building started from the library is written as the project
// holds it (its own names); the same bytes read as the ones checked above.
TEST(NewProjectNames, TheUsersOwnEnglishNamesStayInASwedishSession) {
    test::TempDir tmp;
    const fs::path file = tmp.path() / "egen.kd7";
    {
        auto session = SessionIn(false, tmp.path() / "w1");
        ASSERT_TRUE(session->NewProject(KindOffice));
        KD7module& p = session->project();
        p.supply.EnergySupply.Unit(1)->Name = "District heating";
        p.supply.EnergySupply.ZoneName(1, "Heating zone 1");
        p.record.StapleName(3) = "Simulation 3";
        ASSERT_TRUE(session->WriteCopyTo(file));
    }
    auto session = SessionIn(false, tmp.path() / "w2");
    ASSERT_TRUE(session->OpenFile(file, false));
    const KD7module& p = session->project();
    EXPECT_EQ(p.supply.EnergySupply.Unit(1)->Name, "District heating");
    EXPECT_EQ(p.supply.EnergySupply.ZoneName(1), "Heating zone 1");
    EXPECT_EQ(p.record.StapleName(3), "Simulation 3");
    EXPECT_EQ(p.record.StapleName(4), "Simulering 4");
}

}  // namespace
}  // namespace kd7
