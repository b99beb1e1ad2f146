#pragma once
// The per-zone internal-heat form ("Intern värmegenerering") without its
// window: the working copy of the internal-load set, which season, day type
// and zone are edited, which columns the form shows, and OK.
#include "editors/EditorCommit.h"
#include "model/loads/InternalLoad_All_Class.h"

#include <array>
#include <cstdint>
#include <string>

namespace kd7 {

class PerZoneLoadEditor {
public:
    // The working copy is taken from `program` at once; OK writes it back.
    PerZoneLoadEditor(InternalLoad_All_Class& program, EditorCommitHooks hooks);

    InternalLoad_All_Class Local_InternalHeat;
    std::int16_t YearPart = 0;  // summer and winter differ
    std::int16_t Year = 1;      // 1 summer, 2 winter
    std::int16_t Weekpart = 0;  // weekdays and weekends differ
    std::int16_t Week = 1;      // 1 weekday, 2 weekend
    std::int16_t SelectedZone = 1;
    std::string SelectedText;

    static constexpr const char* kRowHeading[6] = {"BELYSNING Brukarel",    "BELYSNING fastighetsel", "PERSONER",
                                                    "MASKINER Brukarel",     "MASKINER Fastighetsel",  "KYLDISKAR"};

    bool SimpleMenu() const { return Local_InternalHeat.UseSimple == 1; }
    void SetSimpleMenu(bool simple) { Local_InternalHeat.UseSimple = simple ? 1 : 0; }
    // Zone choice: a list beyond seven zones, else the buttons of the zones
    // beyond the first.
    bool ZoneListShown() const { return Local_InternalHeat.MaxZone > 7; }
    bool ZoneButtonShown(int i) const { return !ZoneListShown() && Local_InternalHeat.MaxZone > i + 2; }

    // The division boxes: turning one on or off returns its dimension to its
    // first value.
    void SetWeekDivided(bool on);
    void SetYearDivided(bool on);
    // A click on column k (0..3) selects what the column stands for.
    void SelectColumn(int k);
    // Season and day type column k stands for in the present layout.
    std::pair<int, int> ColumnStandsFor(int k) const;

    // Where the columns go. Widths in pixels of the form's controls.
    struct Geometry {
        float dayHeadRight = 60;  // right edge of the first row's "Dag" label
        float valueWidth = 50;
        float editWidth = 50;
        float graphWidth = 120;
        float yearWidth = 120;
    };
    struct Layout {
        std::array<float, 4> ValueLeft{2000, 2000, 2000, 2000};
        std::array<bool, 4> ValueShown{};
        std::array<std::string, 4> ValueCaption{};
        std::array<float, 4> GraphLeft{2000, 2000, 2000, 2000};
        std::array<bool, 4> GraphShown{};
        std::array<std::string, 4> GraphCaption{};
        float EditLeft = 2000;
        bool EditShown = false;
        float YearLeft = 2000;
        bool YearShown = false;
        bool FramesShown = false;
        int SelectedColumn = -1;  // -1: no frames
        float RightEdge = 0;
        // The form's width in twips: RightEdge x 15.5, at least 8970.
        float FormWidthTwips() const;
    };
    Layout DrawDiagram(const Geometry& g) const;

    // OK: the program's set takes the working copy, the change is named and
    // the calculation runs.
    void Ok();

private:
    InternalLoad_All_Class& program_;
    EditorCommitHooks hooks_;
};

}  // namespace kd7
