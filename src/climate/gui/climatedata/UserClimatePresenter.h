#pragma once
// What the dialog "Användarbaserat klimat" does, without the window: a
// simple synthetic temperature distribution in place of the loaded
// climate's, for the day part, the night part or both and for the fictive
// temperature, the outdoor temperature or both: one fixed level for the
// whole period, or a level the temperature never falls below. It works on
// a copy of the climate tables; "Verkställ" makes the copy the project's
// climate (an own climate), marks the project changed and recalculates.
// The duration curves of the copy are drawn as it stands.
#include "base/Texts.h"
#include "climate/ClimatePatternFile.h"
#include "climate/ClimateTables.h"
#include "editors/EditorCommit.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class DrawingSurface;

class UserClimatePresenter {
public:
    struct Services {
        std::function<void(const std::string&)> message;
        kd7::Texts text;
        EditorCommitHooks hooks;
        // The file the user picks for saving (`save`) or reading, titled;
        // nothing when cancelled. Empty: the file buttons are disabled.
        std::function<std::optional<std::filesystem::path>(bool save, const std::string& title)> chooseFile;
    };
    UserClimatePresenter(ClimateTables& project, Services services);

    // "Dag och Nattperiod" 0, "Dagperiod" 1, "Nattperiod" 2.
    void SetPeriod(int option) { period_ = option; }
    // "Fiktivtemperatur och Utetemperatur" 0, "Fiktivtemperatur" 1, "Utetemperatur" 2.
    void SetDiagram(int option) { diagram_ = option; }
    // The class of a level: twice the temperature, rounded.
    static int ClassOf(float level);
    // "Verkställ" of the fixed level and of the lower level: false (with a
    // message) for a text that is no number or a level outside -50..50.
    bool DoOneLevel(const std::string& text);
    bool DoOneLevelCold(const std::string& text);
    // The level list of "Antal temperaturnivå": n entries for 1 < n < 1000,
    // else none (the level controls stay covered).
    std::vector<std::string> LevelList(const std::string& text) const;

    // Hours of period p (1 day, 2 night) in a column (1 outdoor, 2..5
    // fictive) of the copy, by class.
    int Hours(int p, int column, int k) const { return work_.Kl_ClassHours(p, column, k); }
    // Lowest and highest class with hours in the selected curves.
    int MinClass() const;
    int MaxClass() const;
    // The diagram: automatic scale, or the manual limits in degrees C.
    void Draw(DrawingSurface& surface, bool manual = false, float minT = 0, float maxT = 0) const;

    // "spara som klimatmönsterfil" / "exportera tempkurvor": the chosen
    // curves of the copy into a file; false (with a message) when it could
    // not be written. "hämta klimatmönsterfil" / "importera tempkurvor":
    // the chosen curves of a file into the copy; false (with a message and
    // the copy as it was) when the file does not read.
    bool SavePattern(const std::filesystem::path& file, const PatternCurves& curves);
    bool LoadPattern(const std::filesystem::path& file, const PatternCurves& take);

    // "Verkställ": the copy into the project, then one calculation.
    void Commit();
    bool Edited() const { return edited_; }
    const Services& services() const { return s_; }
    const ClimateTables& Work() const { return work_; }

private:
    template <typename F>
    void forEachCase(F f);
    std::vector<int> columns(int kind) const;
    bool read(const std::string& text, float& level);
    std::string say(int n, const char* fallback) const;

    ClimateTables& project_;
    Services s_;
    ClimateTables work_;
    int period_ = 0;
    int diagram_ = 0;
    bool edited_ = false;
};

}  // namespace kd7
