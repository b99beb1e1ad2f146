/*
 * Sums heat losses over the outdoor-temperature classes of the project's last run, as hours times
 * temperature difference times UA per m² of floor. `calculate` takes its UA values and indoor
 * temperatures from the project or from the text fields, depending on `useProgramData`, but reads
 * the class temperatures and hours from the run in both cases. `fillFromProject` gives the fields
 * their starting figures. The result table holds Wh in single precision, and the text functions
 * read it together with `noArea_`, so both are valid only after a calculation.
 */
#include "model/envelope/gui/uvalue/TransmissionLoss.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "model/envelope/uvalue/UmClass.h"
#include "platform/UserDialogs.h"
#include "simulation/physics/EnvelopeLoss.h"
#include "simulation/project/KD7module.h"

#include <algorithm>

namespace kd7 {

namespace {

constexpr const char* kNone = "–";

}  // namespace

TransmissionLoss::TransmissionLoss(std::function<const KD7module&()> project, char decimalSign, Texts text)
    : project_(std::move(project)), decimalSign_(decimalSign), text_(std::move(text)) {}

double TransmissionLoss::number(const std::string& t) const {
    // "," and "." alike; an empty field counts as 0.
    std::string s = t;
    std::replace(s.begin(), s.end(), ',', '.');
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return 0;
    return Global::ValDot(std::string_view(s).substr(first));
}

TransmissionLoss::ProjectUA TransmissionLoss::EnvelopeUA(const KD7module& p) {
    const BuildingInput& b = p.building;
    // The U-value model evaluated on the building input, as the run does; a copy.
    BuildingInputEnvelope input(b);
    // `SetInput` and `IntegratedCalc` work on this local copy, since the project is const here.
    // `input` is passed by address and has to stay alive until the last `Net_Direction_UA` call.
    UmClass model = p.envelope.MyUm;
    model.SetInput(&input);
    ScriptedUserDialogs silent;
    model.IntegratedCalc(0, silent);
    ProjectUA ua;
    // Directions 0 to 4 are summed into the group against the class temperature; direction 5 alone
    // makes up the group against the ground.
    for (int d = 0; d <= 4; ++d) ua.damped += model.Net_Direction_UA(d);
    ua.fixed = model.Net_Direction_UA(5);
    // Windows and doors are area times U-value for each of the four facades, and the roof's own
    // product is added after the loop.
    for (int d = 0; d <= 3; ++d)
        ua.undamped += static_cast<double>(b.Bv_Window(d, 0)) * b.Bv_Window(d, 2) +
                       static_cast<double>(b.Bv_PortArea(d)) * b.Bv_PortUVal(d);
    ua.undamped += static_cast<double>(b.Bv_Roof(3)) * b.Bv_Roof(6);
    return ua;
}

void TransmissionLoss::fillFromProject() {
    const KD7module& p = project_();
    const RunState& r = p.run;
    const double A = p.building.Bv_Totalyta;
    const ProjectUA ua = EnvelopeUA(p);
    // The value is passed on as an index, so anything outside 1 to 2 is brought to the nearer end.
    const int u = std::clamp<int>(r.USERDAY_I, 1, 2);
    // The class of 0 °C.
    const float leak = LeakageLossFactor(p.building, p.ventilation, u, 1, r.ReturnTemp_Room(u, 1, 0), 0.0);
    auto perArea = [&](double v) { return A == 0 ? std::string(kNone) : FormatPattern(v / A, "0.00", decimalSign_); };
    UA[0] = perArea(ua.undamped);
    UA[1] = perArea(ua.damped);
    UA[2] = perArea(ua.fixed);
    // A temperature, so unlike its neighbours it is not divided by the floor area.
    UA[3] = FormatPattern(r.GroundSideTemp(0, 1, 0), "0.0", decimalSign_);
    UA[4] = perArea(leak);
}

void TransmissionLoss::calculate() {
    // Cleared before the area check, so that an early return leaves zeros rather than the figures
    // of the previous calculation.
    result_ = {};
    const KD7module& p = project_();
    const RunState& r = p.run;
    const bool program = useProgramData;
    const double A = p.building.Bv_Totalyta;
    // Manual values are already per m² and need no floor area, so the check applies to program
    // data only.
    noArea_ = program && A == 0;
    if (noArea_) return;

    // Weekdays and weekend weighted by their days when the run kept them apart.
    const bool apart = r.Pl_SplitAny != 0;
    // The weights always sum to 7. With a workday room at 20 °C, a weekend room at 17 °C and 8 °C
    // under the slab, the mean difference is (5 * 12 + 2 * 9) / 7, about 11.1. When the run did
    // not split the week, the weekend temperatures get weight 0.
    const double a = apart ? 5 : 7, b = apart ? 2 : 0;

    double tin = 0, uaU = 0, uaD = 0, uaF = 0, uaL = 0, ground = 0;
    if (program) {
        const ProjectUA ua = EnvelopeUA(p);
        uaD = ua.damped / A;
        uaU = ua.undamped / A;
        uaF = ua.fixed / A;
    } else {
        tin = number(Temp);
        uaU = number(UA[0]);
        uaD = number(UA[1]);
        uaF = number(UA[2]);
        ground = number(UA[3]);
        // In manual mode this coefficient holds for all classes; with program data it is worked
        // out anew inside the loop.
        uaL = number(UA[4]);
    }
    const int u = std::clamp<int>(r.USERDAY_I, 1, 2);
    auto add = [this](int row, int group, double v) {
        // Each addition is made in double and rounded to single when stored, so the order of the
        // additions can affect the last digits.
        float& cell = result_[static_cast<std::size_t>(row)][static_cast<std::size_t>(group)];
        cell = static_cast<float>(cell + v);
    };
    // The classes are half degrees: t = -100 stands for -50 °C, t = 15 for 7.5 °C and t = 100 for
    // 50 °C.
    for (int t = -100; t <= 100; ++t) {
        const double classTemp = t / 2.0;
        const double oDay = r.Kv_ClassTemp(1, t), oNight = r.Kv_ClassTemp(2, t);
        const double hDay = r.Kv_ClimateClassHours(1, t), hNight = r.Kv_ClimateClassHours(2, t);
        double dFd, dFn, dDd, dDn, dUd, dUn;
        if (program) {
            const double tdw = r.ReturnTemp_Room(1, 1, t), tde = r.ReturnTemp_Room(2, 1, t);
            const double tnw = r.ReturnTemp_Room(1, 2, t), tne = r.ReturnTemp_Room(2, 2, t);
            const double gDay = r.GroundSideTemp(0, 1, t), gNight = r.GroundSideTemp(0, 2, t);
            dFd = (a * (tdw - gDay) + b * (tde - gDay)) / 7;
            dFn = (a * (tnw - gNight) + b * (tne - gNight)) / 7;
            dDd = (a * (tdw - classTemp) + b * (tde - classTemp)) / 7;
            dDn = (a * (tnw - classTemp) + b * (tne - classTemp)) / 7;
            dUd = (a * (tdw - oDay) + b * (tde - oDay)) / 7;
            dUn = (a * (tnw - oNight) + b * (tne - oNight)) / 7;
            // The leakage of the class at the workday's day-part temperatures serves both parts.
            uaL = LeakageLossFactor(p.building, p.ventilation, u, 1, tdw, oDay) / A;
        } else {
            dFd = dFn = tin - ground;
            dDd = dDn = tin - classTemp;
            dUd = tin - oDay;
            dUn = tin - oNight;
        }
        // Only losses count.
        if (dDd > 0) add(Day, Damped, dDd * uaD * hDay);
        if (dDn > 0) add(Night, Damped, dDn * uaD * hNight);
        // The undamped group and the leakage share the same temperature difference, so in each
        // part of the day they count in the same classes. A class warmer outside than inside adds
        // nothing and does not offset losses of others.
        if (dUd > 0) add(Day, Undamped, dUd * uaU * hDay);
        if (dUn > 0) add(Night, Undamped, dUn * uaU * hNight);
        if (dFd > 0) add(Day, Fixed, dFd * uaF * hDay);
        if (dFn > 0) add(Night, Fixed, dFn * uaF * hNight);
        if (dUd > 0) add(Day, Leakage, dUd * uaL * hDay);
        if (dUn > 0) add(Night, Leakage, dUn * uaL * hNight);
    }
    // The total is formed last, from the finished day and night sums.
    for (int g = 0; g < 4; ++g)
        result_[Total][static_cast<std::size_t>(g)] =
            result_[Night][static_cast<std::size_t>(g)] + result_[Day][static_cast<std::size_t>(g)];
}

std::string TransmissionLoss::resultText(int row, int group) const {
    if (noArea_) return kNone;
    return FormatPattern(result(row, group) / 1000.0, "0.0", decimalSign_) + " " + TextOrDefault(text_, 12312, "kWh/m².år");
}

std::string TransmissionLoss::sumText(int row) const {
    if (noArea_) return kNone;
    double sum = 0;
    // Adds the unrounded figures, so the sum can differ from the shown parts: four groups of 40 Wh
    // each show 0.0 but sum to 0.2 kWh.
    for (int g = 0; g < 4; ++g) sum += result(row, g);
    return FormatPattern(sum / 1000.0, "0.0", decimalSign_) + " kWh/m2";
}

}  // namespace kd7
