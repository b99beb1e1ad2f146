/*
 * Edits a working copy of the internal loads and works out which columns the form shows for the
 * chosen season and day type divisions. YearPart and Weekpart decide the columns, while Year and
 * Week say which one is being edited. SelectColumn, ColumnStandsFor and DrawDiagram share one
 * column numbering and must be changed together. The program's set stays untouched until Ok.
 */
#include "model/loads/gui/PerZoneLoadEditor.h"

#include <algorithm>

namespace kd7 {

PerZoneLoadEditor::PerZoneLoadEditor(InternalLoad_All_Class& program, EditorCommitHooks hooks)
    : Local_InternalHeat(program), program_(program), hooks_(std::move(hooks)) {
    // Year keeps its starting value 1, so editing begins with summer.
    YearPart = Local_InternalHeat.YearDivided;
    // The week division always starts off.
    SetWeekDivided(false);
}

void PerZoneLoadEditor::SetWeekDivided(bool on) {
    Weekpart = on ? 1 : 0;
    Week = 1;
}

void PerZoneLoadEditor::SetYearDivided(bool on) {
    YearPart = on ? 1 : 0;
    Year = 1;
}

// With both divisions on, the columns run summer weekday, summer weekend, winter weekday, winter
// weekend: k = 2 gives Week 1 and Year 2. With one division only columns 2 and 3 exist, so lower
// clicks are ignored, and with none a click changes nothing.
void PerZoneLoadEditor::SelectColumn(int k) {
    if (k < 0 || k > 3) return;
    if (Weekpart == 1 && YearPart == 1) {
        Week = static_cast<std::int16_t>(k % 2 + 1);
        Year = static_cast<std::int16_t>(k / 2 + 1);
    } else if (Weekpart == 1) {
        if (k >= 2) Week = static_cast<std::int16_t>(k - 1);
    } else if (YearPart == 1) {
        if (k >= 2) Year = static_cast<std::int16_t>(k - 1);
    }
}

// The pair is season first, then day type; a dimension that is not divided gives 1.
std::pair<int, int> PerZoneLoadEditor::ColumnStandsFor(int k) const {
    if (Weekpart == 1 && YearPart == 1) return {k / 2 + 1, k % 2 + 1};
    if (Weekpart == 1) return {1, k == 3 ? 2 : 1};
    if (YearPart == 1) return {k == 3 ? 2 : 1, 1};
    return {1, 1};
}

// The minimum applies up to a right edge of about 578 pixels.
float PerZoneLoadEditor::Layout::FormWidthTwips() const { return std::max(RightEdge * 15.5f, 8970.0f); }

PerZoneLoadEditor::Layout PerZoneLoadEditor::DrawDiagram(const Geometry& g) const {
    Layout l;
    const std::string cr = "\r";
    std::array<bool, 4> shown{};
    if (YearPart == 0 && Weekpart == 0) {
        shown[3] = true;
        l.ValueCaption[3] = "Medel värde";
        l.GraphCaption[3] = cr + "Schema";
    } else if (YearPart == 0) {
        shown[2] = shown[3] = true;
        l.ValueCaption[2] = cr + "VARD.";
        l.ValueCaption[3] = cr + "HELG";
        l.GraphCaption[2] = cr + "VARDAGAR";
        l.GraphCaption[3] = cr + "HELGER";
        l.SelectedColumn = Week == 1 ? 2 : 3;
    } else if (Weekpart == 0) {
        shown[2] = shown[3] = true;
        l.ValueCaption[2] = cr + "Sommar";
        l.ValueCaption[3] = cr + "Vinter";
        l.GraphCaption[2] = cr + "SOMMAR";
        l.GraphCaption[3] = cr + "VINTER";
        l.SelectedColumn = Year == 1 ? 2 : 3;
    } else {
        shown.fill(true);
        const char* caps[4] = {"SOMMAR", "SOMMAR", "VINTER", "VINTER"};
        const char* days[4] = {"VARDAG", "HELG", "VARDAG", "HELG"};
        for (int k = 0; k < 4; ++k) {
            l.ValueCaption[k] = std::string(caps[k]) + cr + days[k];
            l.GraphCaption[k] = l.ValueCaption[k];
        }
        // This reverses SelectColumn: winter weekday, Year 2 and Week 1, gives column 2.
        l.SelectedColumn = 2 * (Year - 1) + (Week - 1);
    }
    l.ValueShown = shown;
    l.GraphShown = shown;
    // Controls are placed from left to right with gaps of 10: values, edit column, graphs, year
    // graph. With the default geometry, no division and the edit column shown, x runs 70, 130,
    // 190, 320. Columns that are not shown keep their default position of 2000.
    float x = g.dayHeadRight + 10;
    int count = 0;
    for (int k = 0; k < 4; ++k)
        if (shown[k]) {
            l.ValueLeft[k] = x;
            x += g.valueWidth + 10;
            ++count;
        }
    if (!SimpleMenu()) {
        l.EditShown = true;
        l.EditLeft = x;
        x += g.editWidth + 10;
    }
    for (int k = 0; k < 4; ++k)
        if (shown[k]) {
            l.GraphLeft[k] = x;
            x += g.graphWidth + 10;
        }
    if (YearPart == 1) {
        l.YearShown = true;
        l.YearLeft = x;
        x += g.yearWidth + 10;
    }
    l.RightEdge = x;
    l.FramesShown = count >= 2;
    if (!l.FramesShown) l.SelectedColumn = -1;
    return l;
}

void PerZoneLoadEditor::Ok() {
    // The division flags are edited outside the working copy and must be put into it before the
    // whole set is assigned.
    Local_InternalHeat.YearDivided = YearPart;
    Local_InternalHeat.WeekDivided = Weekpart;
    program_ = Local_InternalHeat;
    hooks_.changed("Intern värmegenerering");
    hooks_.calculate();
}

}  // namespace kd7
