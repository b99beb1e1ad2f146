#pragma once
// What the project file holds that no model subsystem owns: the page-header
// description, notes, simulation and option switches, the change time, the
// stored result bars and the standard values the reader sets. Part of the
// project (copied and filed with it). Data only.
#include "base/BoundedArray.h"
#include "base/FilledArray.h"

#include <cstdint>
#include <string>

namespace kd7 {

// The standard loss tables of the ten climate-control system types. Rows 1
// and 2: per cent of the supply / exhaust fan's temperature rise taken up at
// each place (columns 1..3); rows 3 and 4: the supply / exhaust fan's motor
// and fan efficiency in per cent, fan placement and motor placement. Every
// type has 90 % fans after the exchanger with their motors in the air
// stream; type 0 has ideal fans and no shares, and type 4 (exhaust air)
// puts the whole exhaust rise before the exchanger.
DynArray<float, 3> StandardSystemLossTables();

struct ProjectRecord {
    // ---- description and notes ----
    // Page-header field texts of the project description.
    FixedArray<std::string, Dim<0, 10>> Bs_beskriv{};
    // Keep flags of the page-header fields.
    FixedArray<int16_t, Dim<0, 10>> Bl_BeskrivKeep{};
    // The project has notes.
    int16_t Pl_NotesFlag = 0;
    // The notes text.
    std::string Ps_NotesText;

    // ---- switches filed with the project ----
    // Set 1 by the default input sets; its meaning is not given.
    int16_t Bv_NUTEK = 0;
    // Simulation options: simplification off, and its value.
    int16_t Pl_NoSimp = 0;
    int16_t Pv_SimpVal = 0;
    // Temperature-loop options: mode, factor, flag.
    int16_t Ll_TempLoopMode = 0;
    float Lv_TempLoopFactor = 0.0f;
    int16_t Ll_TempLoopFlag = 0;
    // Solar-load tables filed with the project. Also ≈ `SolLastTable` (Ll_SolLastTableD).
    // Shapes as filed: B (a 1..2, c 0..5, b 0..2); C and D (a, c 0..11, e 0..3[, f 0..9]), where the
    // file writes c and c + 6 side by side.
    FixedArray<float, Dim<0, 5>> Lv_SolLastTableA{};
    FixedArray<float, Dim<1, 2>, Dim<0, 5>, Dim<0, 2>> Lv_SolLastTableB{};
    FixedArray<float, Dim<1, 2>, Dim<0, 11>, Dim<0, 3>> Lv_SolLastTableC{};
    FixedArray<int16_t, Dim<1, 2>, Dim<0, 11>, Dim<0, 3>, Dim<0, 9>> Ll_SolLastTableD{};
    // Options of the options window.
    FixedArray<float, Dim<0, 3>> Pv_OptionTable{};
    FixedArray<int16_t, Dim<0, 3>, Dim<0, 3>> Pl_OptionMatrix{};
    // Limits of the options window (99 in a new project). Also ≈ `Pv_FreeSolarTemp`, `Pv_FreePersonTemp`.
    float Pv_OptionLimitA = 99.0f;
    float Pv_OptionLimitB = 99.0f;
    // Outdoor temperature °C below which solar heat counts as free gain (options window);
    // kept equal to the filed `Pv_OptionLimitA`.
    float Pv_FreeSolarTemp = 99.0f;
    // Outdoor temperature °C below which person heat counts as free gain (options window);
    // kept equal to the filed `Pv_OptionLimitB`.
    float Pv_FreePersonTemp = 99.0f;
    // Days per week of user-day type 1 (the workdays, options window) and
    // type 2 (the rest of the week); the run weights the two types by them.
    // Also `UserDayDays`, `DaysPerWeek`.
    FixedArray<float, Dim<1, 2>> UserDayDays = [] {
        FixedArray<float, Dim<1, 2>> d{};
        d(1) = 5.0f;
        d(2) = 2.0f;
        return d;
    }();
    // Project change time as twelve digits yymmddhhnnss; 999999999999 = none.
    double Pv_ChangeTime = 999999999999.0;
    // Options set 0 by the default input sets.
    int16_t Pl_RunOption1 = 0;
    int16_t Pl_RunOption2 = 0;
    int16_t Pl_RunOption3 = 0;
    int16_t Pl_ArchiveFlag = 0;

    // ---- the energy-distribution window's choices ----
    // Result kind 0 heating and cooling, 1 heating, 2 cooling; then the
    // switches ventilation counted, by compass direction, day and night
    // shown, Wh/m² in place of per cent (1 on, 0 off).
    int16_t Pl_DistributionKind = 1;
    int16_t Pl_DistributionVent = 1;
    int16_t Pl_DistributionDetail = 0;
    int16_t Pl_DistributionDayParts = 1;
    int16_t Pl_DistributionAbsolute = 0;

    // ---- stored result bars (12 bars of 12 values) ----
    // Read through the result window's `GetStaplename`, `GetFilename`, `GetStoredData`.
    // Number of bars in use. Also `ProgramSettings.ResultBarCount`.
    int16_t ResultBarCount = 0;
    FixedArray<std::string, Dim<1, 12>> StapleName{};
    FixedArray<std::string, Dim<1, 12>> StapleFile{};
    FixedArray<float, Dim<1, 12>, Dim<1, 12>> StapleData{};

    // ---- standard values set by the reader and the default sets (not filed) ----
    // CAV factors.
    FixedArray<float, Dim<0, 1>> Bv_CavFactor{};
    // Advanced heat-exchanger settings.
    float Bv_HxAdvanced1 = 1.0f;
    float Bv_HxAdvanced2 = -20.0f;
    float Bv_HxAdvanced3 = 18.0f;
    float Bv_HxAdvanced4 = 6.0f;
    float Bv_HxAdvanced5 = 24.0f;
    // Standard values of the system types 0..9.
    FixedArray<float, Dim<0, 9>> Bv_SysStdA{};
    FixedArray<float, Dim<0, 9>> Bv_SysStdB{};
    FixedArray<float, Dim<0, 9>> Bv_SysStdC{};
    // (type 0..9, row 1..6, column 0..6): the loss table a new project of
    // that system type starts with (fan-heat shares, fan and motor
    // efficiencies and placements). Program constants, present in every
    // project so that files without their own table get it too.
    DynArray<float, 3> Bv_SysStdTable = StandardSystemLossTables();
    // Standard-climate set values.
    FixedArray<float, Dim<0, 17>> Kv_SvebyClimateSet{};
    // Default room-type names.
    FixedArray<std::string, Dim<1, 5>> Pv_RoomTypeNames{};

    // 1 when the run is calculated month by month.
    int16_t Pl_MonthByMonth = 0;

    // The custom names section (record 179) as the file held it, its bytes,
    // filed again as read; empty: the default set. No window edits it.
    std::string CustomNamesSection;

    bool operator==(const ProjectRecord&) const = default;
};

}  // namespace kd7
