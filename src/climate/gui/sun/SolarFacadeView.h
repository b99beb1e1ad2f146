#pragma once
// What the window "Strålning från olika väderstreck under dagen !" shows,
// without the window: for one outdoor temperature, the direct and diffuse
// radiation of the day part on the four compass directions, what of it
// enters through each facade's windows per m2 floor area, the window and
// facade areas with their ratios, the shading factors and the day-share
// factors of the solar-load distribution. The ground reflection and the
// building angle can be tried out here; they act on copies, and only when
// the window closes and the user keeps them do they reach the project
// (marked changed and recalculated).
#include "base/Texts.h"
#include "climate/sun/SolarTables.h"
#include "editors/EditorCommit.h"
#include "model/envelope/Omgivning.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace kd7 {

struct KD7module;
class UserDialogs;

class SolarFacadeView {
public:
    struct Services {
        UserDialogs* ui = nullptr;             // error messages and the keep question
        kd7::Texts text;  // language texts
        EditorCommitHooks hooks;
    };
    SolarFacadeView(KD7module& project, Services services);

    // The output cells 0..71 as the window shows them ("" before filled).
    const std::string& Cell(int i) const { return cells_.at(static_cast<std::size_t>(i)); }
    double Value(int i) const { return values_.at(static_cast<std::size_t>(i)); }
    // The temperature label ("Temp = 50 °C" in the text's words).
    const std::string& TemperatureLabel() const { return label_; }
    // The class temperature in half degrees.
    int T() const { return T_; }

    // The temperature box typed: empty does nothing; "." becomes "0."
    // (returned, for the box); outside -50..50 and "-" read as 0 °C.
    std::optional<std::string> SetTemperature(const std::string& text);
    // The angle and ground reflection boxes (the copies), then the
    // recalculation at the shown temperature.
    void SetAngle(const std::string& text);
    void SetReflection(const std::string& text);
    std::string AngleText() const;
    std::string ReflectionText() const;

    // Closing: the tried values differ from the project's; the user is asked
    // whether to keep them. True when kept (stored, marked, recalculated). A
    // reflection typed empty, as no number or beyond the bounds the project
    // reader takes is told and not kept.
    bool Close();
    bool Tried() const;

private:
    void Recalculate();
    void put(int i, double v);
    std::string text(int n, const char* fallback) const;

    KD7module& p_;
    Services s_;
    OmgivningClass omgivning_;
    float reflection_;
    // The reflection box as last typed (nothing: not typed).
    std::optional<std::string> reflectionTyped_;
    int T_ = 0;
    std::string label_;
    std::array<std::string, 72> cells_{};
    std::array<double, 72> values_{};
};

}  // namespace kd7
