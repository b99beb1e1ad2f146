#pragma once
// The ventilation-system overview ("HVAC") and its dialogs without a
// window: the overview of one user-day type's system (day and night start,
// two-part operation, fan type), its air-flow dialog ("Luftflöde") and
// flow-control view ("Styrning av luftflödet"), and the losses dialog
// ("Systemets förluster": the fans' temperature chain and the duct rows).
// The overview edits a dialog copy of the editing model's settings
// (`HvacPerUserDay`); the air-flow dialog's OK hands its values to that
// copy, the overview's OK hands the copy to the editing model, whose own
// commit reaches the project. The losses dialog computes displays only.
// Qt-free; HvacWindow, HvacAirFlowWindow and HvacLossesWindow are the windows.
#include "model/ventilation/KD7_2012_HVAC.h"
#include "model/ventilation/gui/system/ClimateSystemPresenter.h"
#include "model/ventilation/gui/system/LossPanel.h"

#include <array>
#include <optional>
#include <string>

namespace kd7 {

class HvacOverview {
public:
    HvacOverview(ClimateSystemPresenter& model, int u);

    int userDay() const { return u_; }
    int code() const { return code_; }
    KD7_2012_HVAC& settings() { return form_[u_]; }
    const KD7_2012_HVAC& settings() const { return form_[u_]; }
    ClimateSystemPresenter& model() { return model_; }

    // "Två hastighets fläkt" for every system but variable air volume,
    // "Steglöst variabel" for variable air volume only; single speed always.
    bool fanTypeEnabled(int k) const;
    void SetFanType(int k) { settings().Fantype = static_cast<std::int16_t>(k); }
    bool twoSpeed() const { return settings().Fantype == 1; }
    void SetTwoPart(bool on) { settings().DiffDayAndNight = on ? 1 : 0; }
    // The whole-day buttons cover the day and night ones while the parts
    // run alike.
    bool wholeDayShown() const { return settings().DiffDayAndNight == 0; }
    // The system's name (texts 3385, 3386, 2460, 2436, 3991; "SYSTEM" for 0).
    std::string SystemName() const;

    // Day start hour, minute, night start hour, minute.
    std::array<std::string, 4> times;
    // OK: the times (rounded to whole numbers, stored as typed otherwise)
    // and the dialog copy go into the editing model. False with a message
    // when a time is no number; nothing is handed over then.
    bool Ok();

private:
    ClimateSystemPresenter& model_;
    int u_;
    int code_;
    std::array<KD7_2012_HVAC, 3> form_{};
};

// The air-flow dialog for one period (0 the whole day, 1 the day part, 2
// the night part).
class HvacAirFlow {
public:
    HvacAirFlow(HvacOverview& overview, int period);

    int period() const { return period_; }
    bool night() const { return period_ == 2; }
    std::string periodCaption() const;

    // The shown boxes.
    std::string maxFlow, minFlow, breakPoint, hygFlow;
    int maxSort = 0, minSort = 0, hygSort = 0;
    bool autoFlow = false, outdoorFlow = false, indoorFlow = false, onlyNightLow = false;

    // Which groups are shown: the full flow for constant and variable air
    // volume, the hygienic flow for variable air volume, water-borne
    // cooling and exhaust air, the low speed and break point for a
    // two-speed fan, the outdoor-temperature box for variable air volume.
    bool fullFlowShown() const { return code_ == 1 || code_ == 2; }
    bool hygienicShown() const { return code_ > 1 && code_ < 5; }
    bool lowSpeedShown() const { return overview_.twoSpeed(); }
    bool outdoorShown() const { return code_ == 2; }
    bool onlyNightLowShown() const { return night() && overview_.twoSpeed(); }
    bool controlPointsShown() const { return code_ == 2 || outdoorFlow; }
    // Night: the day's full and low-speed flows and break point, fixed.
    bool dayValuesEnabled() const { return !night(); }
    bool maxFlowEnabled() const { return !night() && !autoFlow; }
    std::string maxFlowCaption() const;

    // "KD7 väljer flöde": the program's full flow in the shown unit, two
    // significant digits; off brings back the stored flow of the period.
    void SetAutoFlow(bool on);
    void SetMaxSort(int sort);
    // The help texts of the buttons (6, 7, 8, 9, 12, 42, 43).
    int HelpText(int index) const;

    // OK: the typed values into the overview's dialog copy. False with a
    // message when a shown box is no number; nothing is handed over then.
    bool Ok();
    // The sign the figures are written with (the program's); typed figures
    // are read with either sign.
    char sign() const;

private:
    std::string programFlow(int sort) const;
    HvacOverview& overview_;
    int period_;
    int code_;
};

// The flow-control view: two flows at two outdoor temperatures.
struct HvacFlowControl {
    std::string highFlow, lowFlow, highTemp, lowTemp;
    int sort = 0;
    static HvacFlowControl Of(const HvacAirFlow& f, const KD7_2012_HVAC& s);
};

// The losses dialog ("Systemets förluster").
class HvacLosses {
public:
    // The specific fan power the motor heat is worked out with, and the
    // temperature the supply air starts from.
    static constexpr const char* kFanPower = "2.5";
    static constexpr const char* kStartTemp = "16";

    // The ground temperature of the duct rows is the building's `Bv_Base`(3).
    // The figures the dialog writes take `decimalSign`; it reads either sign.
    HvacLosses(const VentilationState& v, int u, const BuildingInput& building, char decimalSign = '.');

    int kind() const { return kind_; }
    LossPanelFields fields;
    std::string efficiency = "75";
    LossPanelLayout layout() const;

    // A fan control or a distribution box changed (index as the box; 0 for
    // the fan controls). `editing` is the box the user types in ("Lees6"
    // for the rest).
    void Recalc(int index, const std::string& editing);

    // The duct rows: 0..11, section 0 rows 0-1, 1 rows 2-4, 2 rows 5-8,
    // 3 rows 9-11.
    static constexpr int kRows = 12;
    bool heatLosses = false;
    std::array<bool, kRows> rowOn{};
    std::array<std::string, kRows> ua{};
    std::array<std::string, kRows> fixedTemp{};  // rows 1, 4, 8, 11
    std::array<std::string, 4> ductTemp{"-20", "5", "16", "22"};
    std::string outdoor = "-20", flow = "1";
    int flowSort = 0;
    std::array<std::string, kRows> rise{};
    static bool HasFixedTemp(int row) { return row == 1 || row == 4 || row == 8 || row == 11; }
    static int SectionOf(int row) { return row < 2 ? 0 : row < 5 ? 1 : row < 9 ? 2 : 3; }
    // "Transmission i lufttrumväggar" cleared: every row cleared.
    void SetHeatLosses(bool on);
    void ComputeRow(int row);
    void ComputeRows();

private:
    enum Surround { kGround, kFixed, kOutdoor, kRoom };
    static Surround SurroundOf(int row);
    int kind_;
    const BuildingInput& building_;
    float ground_;
    char sign_;
    std::string fanPower_;  // kFanPower in the decimal sign
};

}  // namespace kd7
