#pragma once
// Window state of the running program that lives beside the project, never
// in it: the program state, the shared question box's answer, the "input
// changed" mark, progress counters and the main window's options. Plain
// C++ data without Qt, so that presenters and headless tests can hold it; the
// calculation sees only what the run context passes on. Window references
// (the current, previous and start windows `CurrentForm`, `PreviousForm`,
// `StartForm`) are not kept here: the windows own them.
#include "base/BoundedArray.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kd7 {

struct UiState {
    // ---- program state ----
    // 0 interactive start, 1 the other start mode, -99 the program is to end (a fatal
    // start-up error asked for it). Also `Pl_ShutdownState`, `KD7module.ProgramEndState`.
    int16_t RunMode = 0;
    // Closing has begun.
    int16_t Pl_Quitting = 0;
    // Step counter of the project activation.
    int16_t AktStep = 0;
    // State of the start-choice window (899, 900, 1002).
    int32_t Pl_WelcomeMode = 0;
    // Operating-mode word; equal to the diagnostic-mode language text it switches diagnostics on.
    // Also `Ps_TestMode`.
    std::string Ps_WorkMode;

    // ---- input editing ----
    // An input really changed (True = -1; some editors set 1): test for non-zero.
    int16_t InputChanged = 0;
    // Answer of the shared question box: -1 yes, 0 no, 12 no more checks.
    int16_t DialogAnswer = 0;
    // 1 after an input dialog's OK.
    int16_t Pl_OkPressed = 0;
    // 2017 = the per-zone internal-heat editor, else the room-type editor.
    int16_t Pl_InternalLoadEditor = 0;
    // 2017 = the newer ventilation editor windows.
    int16_t Pl_VentEditor = 0;
    // The climate-control dialog "Ventilation" shows: 1 the system-type
    // dialog (`V_VAL_I`), 2 the system-values dialog (`V_VAL_II`).
    int16_t CurrentSystemForm = 1;
    // Text passed to the edit routine.
    std::string Ps_EditTarget;

    // ---- calculation and results as the windows see them ----
    // Who started the calculation (for error texts).
    std::string CalcCaller;
    // Driver calls since the result window reset it (progress bar).
    int16_t Pl_RunCallCount = 0;
    // Driver progress for the bar.
    int16_t Pl_ProgressStep = 0;
    int16_t Pl_ShowProgress = 0;
    // The results of a run have been collected into the result window. Also ≈ `DetailResultsDone`.
    bool Pl_ResultsCollected = false;
    // New results go into a bar.
    int16_t Pl_NewResult = 0;
    // Bar belonging to the loaded project (-1 none).
    int16_t Pl_ProjectBar = -1;
    // Prefix of the result window caption.
    std::string Ps_ResultTitlePrefix;
    // Mode of the heat-production diagram: 0 none, 1 duration, 2 outdoor temperature.
    int16_t ShowPrimHeatTemp = 0;
    // 1 the day part, else the night (picture index of the duration diagram).
    int16_t DurationPart = 1;
    // Print-dialog diagram mode (0 normal).
    int16_t PrintDiagramMode = 0;
    // Export menu choices.
    FixedArray<int16_t, Dim<0, 6>> Pl_ExportChoice{};
    int16_t Pl_ExportFK12Mode = 0;

    // ---- main window options ----
    int16_t Pl_AdvanceUser = 0;
    // The program computes the design heating power.
    int16_t Pl_AutoDesignPower = 0;
    // The batch window is loaded.
    int16_t Pl_BatchOpen = 0;
    // Debug switches.
    FixedArray<int16_t, Dim<0, 30>> Pl_DebugFlags{};
    // Show the "2020 Värmeproduktion" menu.
    int16_t Pl_HeatProduction2020 = 0;
    // Menu and help-box options.
    bool Pl_ShowAllMenus = false;
    FixedArray<bool, Dim<1, 3>> Pl_ShowHelpBox{};
    // The language lookup shows text numbers.
    int16_t Pl_ViewTextCodes = 0;
    // Main window inside size and screen size (twips).
    int32_t Pl_MainInsideWidth = 0;
    int32_t Pl_MainInsideHeight = 0;
    float ScreenWidthTwips = 0.0f;
    float ScreenHeightTwips = 0.0f;
    // The system printers (names) and the default one.
    std::vector<std::string> PrinterList;
    int16_t DefaultPrinterIndex = 0;

    // ---- names and folders ----
    // Project title shown in captions; the displayed project name.
    std::string ProjectTitle;
    std::string Ps_ProjectName;
    // The program's data folder (backups) and its temporary working folder.
    std::string AppDataDir;
    std::string Ps_WorkDir;

    bool operator==(const UiState&) const = default;
};

}  // namespace kd7
