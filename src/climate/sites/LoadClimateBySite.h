#pragma once
// Loading the project's climate for a site number: find the site's climate
// file, read its tables into the project's climate tables and its head into
// `MyClimate`, read the companion files of the same base name (".sta"
// temperature distribution, ".hum" humidity hours, ".stf" hourly
// temperatures), and check the result. A failed load says why and leaves the
// previous climate as it was.
#include "climate/ClimateClass.h"
#include "climate/ClimateTables.h"
#include "platform/UserDialogs.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

class ClimatInfoClass;

// The main window's climate menu items ("Climate_1", "Climate_2" and the
// separator "mnuclimate_sep_0"); windows implement it.
class ClimateMenuSink {
public:
    virtual ~ClimateMenuSink() = default;
    virtual void setClimateItem(int item, std::string_view caption, bool visible) = 0;
    virtual void setClimateSeparator(bool visible) = 0;
};

// What the loader needs of the program: folders, texts, the user and the
// optional hooks of other parts of the program.
struct ClimateLoadContext {
    explicit ClimateLoadContext(UserDialogs& dialogs) : ui(dialogs) {}

    UserDialogs& ui;
    // The directory entry `Climate`: its folder (the loader may change it),
    // its file name (set to the loaded file) and its information file.
    std::filesystem::path climateDir;
    std::string climateFileName;
    std::filesystem::path infoFile;
    std::filesystem::path programDir;  // the `Program` entry's folder
    std::filesystem::path baseFolder;  // the program's base folder; its "Climate" is the last resort
    int languageCode = 0;              // second element of the language-code array; 2 = Estonian
    std::string testMode;              // Ps_TestMode
    std::string diagnosticWord = "DIAGNOSTIC";
    // Whether to ask for the regulation zones when a loaded file gives none
    // (1 asks): the program's setting when `zoneSetting` points to it.
    int GetBBRZone = 0;
    const std::int16_t* zoneSetting = nullptr;
    ClimateTextLookup texts;        // language texts by number; built-in wording when empty
    CodedStringReader readText;     // coded strings of the file head
    ClimatInfoClass* climatInfo = nullptr;
    ClimateMenuSink* menu = nullptr;
    // The zone window `BBRASK`, shown with the tables just loaded; it writes
    // the zones the user gives into them.
    std::function<void(ClimateTables&)> showZoneWindow;
    std::function<bool(ClimateTables&)> loadSvebyClimate;  // the standard-year loader

    std::string text(int number) const;
    // After a load: asked when the setting says so and the file gave no zone
    // on the 2008 map.
    bool asksForZones(const ClimateTables& loaded) const {
        const int ask = zoneSetting ? *zoneSetting : GetBBRZone;
        return ask == 1 && loaded.Kl_BBR2008Zone == 0 && static_cast<bool>(showZoneWindow);
    }
    // Tells the user and keeps the text: the last thing a load said is
    // what a failed load gives as its reason.
    void say(std::string_view words, std::string_view title = {}, MessageIcon icon = MessageIcon::Information);
    std::string lastSaid;
};

// Loads the climate of site `siteNr` (with an optional file-name text).
// Returns true when the climate is loaded (or was already), false when the
// previous climate was kept; the tables' `LoadFailure` then holds what the
// loader said (a refused file, a missing file, a standard-year site without
// its year file), and a later successful load clears it.
bool LoadClimateBySite(ClimateTables& tables, ClimateLoadContext& ctx, std::int32_t siteNr,
                       const std::string& name = {});

// The companion files, read from their text.
void ReadStaFile(std::string_view text, ClimateTables& tables);
// Row 101 of `H` (hours by month 0..12 and class) becomes each month's sum,
// and row 0 of `share` each class's share of its hours in each month, as
// after a ".sta" file; classes without hours keep their shares.
void MonthSharesOfDistribution(DynArray<std::int16_t, 2>& H, DynArray<float, 3>& share);
void ReadHumFile(std::string_view text, ClimateTables& tables);

// Element 0: the number of tabs as text; 1..n: the text before each tab.
// The text after the last tab is not returned; more than 255 tabs is an error.
std::vector<std::string> SplitAtTabs(std::string_view line);

// The built-in wording of the loader's language texts.
std::string DefaultClimateText(int number);

}  // namespace kd7
