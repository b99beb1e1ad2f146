#pragma once
// What the climate data window "Data för eget klimat" does, without the
// window: the monthly grid of an own climate with its generation mode,
// standard values and copy buttons, and the mean-temperature shift of the
// loaded climate. Every edit regenerates a working copy of the climate
// tables, so the window shows the result at once; only a commit writes the
// project's climate and recalculates. Cancel leaves the project as it was.
#include "base/Texts.h"
#include "climate/ClimateData2.h"
#include "climate/ClimateTables.h"
#include "climate/sites/OwnClimate.h"
#include "editors/EditorCommit.h"

#include <functional>
#include <optional>
#include <string>

namespace kd7 {

class ClimateLibClass;

class OwnClimatePresenter {
public:
    struct Services {
        std::function<void(const std::string&)> message;  // a plain message box
        kd7::Texts text;              // language texts
        EditorCommitHooks hooks;
        char decimalSign = '.';  // of the statistics and boxes shown
        const ClimateLibClass* library = nullptr;  // the reference climates shown beside the file data
    };

    OwnClimatePresenter(ClimateTables& project, Services services);

    // The grid: column 1..4 of month 1..12, as the user sees it.
    std::string Field(int column, int month) const;
    // A typed field: a number (point or comma; empty is 0) is taken and the
    // climate regenerated; anything else is a message and changes nothing.
    bool SetField(int column, int month, const std::string& text);
    int Mode() const { return gen_.Mode1; }
    void SetMode(int mode);
    // "Standard värden 1..3" (the same values).
    void StandardValues();
    // "som dag"/"som max" (index 0..3).
    void AsDay(int index);
    // The mode the window opens on: the committed one, else mode 1.
    static int OpeningMode(const ClimateTables& project);
    // Whether the window opens on the monthly grid.
    static bool OpensOnGrid(const ClimateTables& project);

    // The simple year description (no commit: it is a view of what such a
    // year looks like). Field 0..9 as the window shows it; "-" reads as 0.
    std::string SimpleField(int index) const;
    bool SimpleMaxMin() const { return simple_.maxMin; }
    // A typed field: a value field chooses its option (0..3 mean and
    // variation, 4..7 minimum and maximum) and regenerates; not a number is
    // a message and changes nothing.
    bool SetSimpleField(int index, const std::string& text);
    void SetSimpleMaxMin(bool maxMin);
    // "år": the part's hours of a 365-day year.
    void SetYear(int index);

    // "Skapa": the own climate into the project, then the calculation.
    void CommitMonthly();

    // The shift panel: the loaded climate's mean and the current shift.
    float LoadedMean() const { return project_.MyClimate.AverageTemperature; }
    float CurrentShift() const { return project_.Kv_ClimateShift(0); }
    // "Skapa ett nytt klimat": false (with the message) when refused or
    // not a number; the project is then unchanged.
    bool CommitShift(const std::string& shiftText);

    const Services& services() const { return s_; }
    char DecimalSign() const { return s_.decimalSign; }
    // The sign the boxes show their figures in.
    char sign() const { return s_.decimalSign ? s_.decimalSign : '.'; }
    // The climate the project uses (the statistics view).
    const ClimateTables& Project() const { return project_; }
    // The working copy the curves are drawn from.
    const ClimateTables& Work() const { return work_; }
    const ClimateData2& Generator() const { return gen_; }

    // A number as typed: point or comma, empty is 0.
    static std::optional<float> Number(const std::string& text);

private:
    void Regenerate(int month);
    bool RegenerateSimple();
    std::string text(int n, const char* fallback) const;

    ClimateTables& project_;
    Services s_;
    ClimateTables work_;
    ClimateData2 gen_;
    ClimateData2::SimpleYear simple_;
    bool simpleTyped_[10] = {};  // a field still shows "-" until typed into
};

}  // namespace kd7
