#pragma once
// The temperature-curve panel of the system editor without its window: one
// line through four points, B below C, A above D and straight between, for
// the intake-air temperature (mode 0), the outdoor-temperature-controlled
// flow (1) and the indoor-temperature-controlled flow (2) of the shown
// user-day type. The points and the three switches live in the editor's
// curve state until the editor's OK stores them. Qt-free.
#include "base/Texts.h"

#include <array>
#include <string>
#include <utility>

namespace kd7 {

// What the system editor keeps of the curves for one user-day type.
struct ClimateCurveState {
    // `Bv_SpecialInairValueProject`(u, 0..12): 0..3 the intake-air curve
    // (C, D, B, A), 4/5 the outdoor temperatures of the minimum and of the
    // full flow, 8/9 the indoor temperatures C and D; the rest carried along.
    std::array<float, 13> work{};
    // `Bl_AirControlOptionProject`(u, 0..2): intake-air curve, outdoor- and
    // indoor-temperature-controlled flow.
    std::array<bool, 3> on{};
    bool intakeRef = false;  // `Bl_IntakeTempAsRef`: the intake air is the reference
    // The user switched a controlled flow on: the editor's OK switches the
    // other ways of varying the flow off.
    bool othersOff = false;
};

class TemperatureCurve {
public:
    enum Mode { IntakeAir = 0, OutdoorFlow = 1, IndoorFlow = 2 };

    explicit TemperatureCurve(ClimateCurveState& state) : s_(state) {}

    // The language of the panel's captions and the decimal sign of its
    // figures; without texts the captions are the design's own.
    void SetLanguage(Texts texts, char decimalSign) {
        texts_ = std::move(texts);
        sign_ = decimalSign;
    }

    // Switches a curve on or off. The two controlled flows exclude each
    // other and the other ways of varying the flow: switching one on
    // switches the other off.
    void SetOn(int curve, bool on);

    // Opens the panel: `fullFlow` and `minFlow` are the texts (with units)
    // the flow curves show as A and B; the panel never reads them back.
    void Open(int mode, const std::string& fullFlow, const std::string& minFlow);
    int mode() const { return mode_; }
    const std::string& box(int i) const { return box_[i]; }
    bool boxEnabled(int i) const { return mode_ == IntakeAir || i < 2; }
    // "Högre flöde vintertid": the minimum flow belongs to the higher
    // outdoor temperature (stored as k = 4 above k = 5).
    bool moreFlowWinter() const { return moreFlowWinter_; }
    bool moreFlowWinterShown() const { return mode_ == OutdoorFlow; }
    bool tempRefShown() const { return mode_ == IntakeAir; }
    std::string title() const;
    std::string explanation() const;
    std::string horizontalName() const;
    std::string verticalName() const;
    // The panel's fixed captions: its title bar, the two check boxes and the
    // temperature axis.
    std::string windowTitle() const { return TextOrDefault(texts_, 14180, "Klimathållningssystem"); }
    std::string moreFlowWinterCaption() const { return TextOrDefault(texts_, 14181, "Högre flöde vintertid"); }
    std::string tempRefCaption() const {
        return TextOrDefault(texts_, 14182, "Använd denna temperatur som referens för klimathållningssystemet");
    }
    std::string axisCaption() const { return TextOrDefault(texts_, 14183, "temperatur"); }

    // The user typed into box i (0 C, 1 D, 2 B, 3 A): stored at once, a text
    // that is no number as its leading number.
    void EditPoint(int i, const std::string& text);
    void SetMoreFlowWinter(bool on);
    void SetTempRef(bool on) { s_.intakeRef = on; }
    bool intakeRef() const { return s_.intakeRef; }
    bool on(int curve) const { return curve >= 0 && curve <= 2 && s_.on[static_cast<std::size_t>(curve)]; }

private:
    int base() const { return mode_ == OutdoorFlow ? 4 : mode_ == IndoorFlow ? 8 : 0; }

    ClimateCurveState& s_;
    Texts texts_;
    char sign_ = '.';
    int mode_ = IntakeAir;
    bool moreFlowWinter_ = false;
    std::array<std::string, 4> box_{};
};

}  // namespace kd7
