#pragma once
// The 2017 climate-control dialog ("Klimathållningssystem", form
// `KlimateControl`) without a window: per user-day type and system code a
// record of the indoor temperatures and the cooling switch (`OneSystem`),
// what the six temperature boxes and the cooling box show, the workday /
// weekend view, the hand-over to the system editor and the extra-energy
// losses panel. It edits the climate-control editing model
// (ClimateSystemPresenter) and nothing else: OK writes the losses and commits
// the editing model (its checks first) into the project, which then
// recalculates; dropping the dialog drops the copy. Qt-free;
// KlimateControlWindow is its window.
#include "model/ventilation/gui/system/ClimateSystemPresenter.h"

#include <array>
#include <optional>
#include <string>

namespace kd7 {

// One system code's temperatures of one user-day type, °C (999: no limit).
struct OneSystem {
    int SystemVal = 0;
    float MinTemp_Day = 0, MinTemp_Night = 0;
    float MaxTemp_Day = 0, MaxTemp_Night = 0;
    float SetTemp_Day = 0, SetTemp_Night = 0;
    int CoolOn = 0;
    int WorkHoli = 0;
};

// The six temperature boxes: lowest, highest and set point, day and night.
enum ClimateControlBox : int { kMinDay = 0, kMinNight, kMaxDay, kMaxNight, kSetDay, kSetNight };

class ClimateControlDialog {
public:
    // `project` is the slice the editing model was loaded from: its system
    // codes choose the records the hand-over and the commit use.
    ClimateControlDialog(ClimateSystemPresenter& model, VentilationState& project);

    ClimateSystemPresenter& model() { return model_; }
    const OneSystem& record(int u, int code) const { return records_[u][code]; }

    // What the controls show.
    int currentUserDay() const { return current_; }
    int selectedCode() const { return selected_; }
    const std::string& box(int i) const { return boxes_[i]; }
    // Code 0 has no record: its boxes show the stored values, disabled.
    bool boxesEnabled() const { return selected_ != 0; }
    bool coolOn() const { return coolOn_; }
    bool coolEnabled() const { return coolEnabled_; }
    // The maximum and set-point rows are shown exactly while cooling is on.
    bool coolingRowsShown() const { return coolOn_; }
    bool split() const { return split_; }
    // "VARDAG" or "HELGDAG"; the colour the view takes (RGB).
    std::string dayCaption() const { return current_ == 2 ? "HELGDAG" : "VARDAG"; }
    unsigned dayColour() const;

    void TypeBox(int i, const std::string& text) { boxes_[i] = text; }
    // The user chooses code 0..5; false when a box holds no number (a
    // message was shown and nothing changed).
    bool ChooseSystem(int code);
    void SetCoolOn(bool on);
    void SetSplit(bool on);
    // "WorkDay" / "Holiday": the shown values are stored for the type left.
    bool ShowUserDay(int u);

    // "Ändra Parametrar i systemet": the record of the project's code of
    // the current type goes into the editing model, which is made to show
    // the current type. False with a message when the working code is 0 (no
    // editor to open) or a box is no number.
    bool PrepareSystemEditor();
    // The editor's caption by the working code (texts 3385, 3386, 2460,
    // 2436, 3991).
    std::string SystemName(int code) const;

    // The losses panel ("Energiförluster").
    struct LossPanel {
        bool shown = false;
        bool active = false;           // Lossis_Aktivated
        bool weekSet = false, daySet = false;
        int distrib = 0;               // Distrub 0 or 1
        std::array<std::array<std::string, 4>, 4> forlost{};  // [kind][column]
    };
    LossPanel& losses() { return losses_; }
    const LossPanel& losses() const { return losses_; }
    void ShowLossPanel() { losses_.shown = true; }
    // "Ange förvardag och helg separat" with the split on moves the panel
    // down and colours it like the view.
    bool lossPanelLowered() const { return losses_.weekSet && split_; }

    // OK. With the losses panel shown it stores nothing and returns true
    // (the dialog closes). Otherwise every box is checked first; then the
    // losses, the records and the split go into the editing model, which
    // commits and recalculates. False: nothing was written, the dialog
    // stays open.
    bool Ok();

private:
    std::optional<double> number(const std::string& t) const;
    bool fetch(int u);
    void show(int u, int code);
    std::string text(int n, const char* fallback) const;

    ClimateSystemPresenter& model_;
    VentilationState& project_;
    std::array<std::array<OneSystem, 6>, 3> records_{};
    std::array<std::string, 6> boxes_{};
    int current_ = 1;
    int selected_ = 0;
    bool coolOn_ = false, coolEnabled_ = true, split_ = false;
    LossPanel losses_;
};

}  // namespace kd7
