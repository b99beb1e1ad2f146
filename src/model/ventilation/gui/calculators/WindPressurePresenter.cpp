#include "model/ventilation/gui/calculators/WindPressurePresenter.h"

#include "base/FormatPattern.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kd7 {

WindPressurePresenter::WindPressurePresenter(char decimalSign, Texts text)
    : decimalSign_(decimalSign), text_(std::move(text)) {
    const std::pair<int, const char*> defaults[] = {
        {0, "5"},   {25, "8"},  {26, "100"}, {27, "20"}, {30, "20"}, {28, "45"}, {29, "45"},  {1, "0.7"},
        {2, "100"}, {3, "0.5"}, {4, "100"},  {5, "1.2"}, {6, "100"}, {7, "0.6"}, {8, "100"},  {9, "1.2"},
        {10, "50"}, {11, "0.6"}, {12, "50"}, {13, "-0.3"}, {14, "0"}};
    for (auto [i, t] : defaults) {
        std::string s = t;
        for (char& c : s)
            if (c == '.') c = decimalSign_;
        Indata[static_cast<std::size_t>(i)] = s;
    }
    // The interior's form factor is no input: the pressures are the outside
    // ones, so the box shows the 0 they are taken against (it once showed
    // a stored 12, a factor no surface can have).
    Indata[15] = FormatPattern(0.0, "0.00", decimalSign_);
    Calc();
}

std::vector<std::string> WindPressurePresenter::TerrainItems() {
    return {"Ange vindhastighet mot byggnad", "Öppet slätt landskap", "Landskap med vindbrytande föremål", "Tätbygd",
            "Stad"};
}

double WindPressurePresenter::N(int i) const {
    // The leading number with either decimal sign; anything else is 0.
    std::string t;
    for (char c : Indata[static_cast<std::size_t>(i)])
        if (c != ' ') t += c == ',' ? '.' : c;
    if (!t.empty() && t.front() == '+') t.erase(0, 1);
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return ec == std::errc() && std::isfinite(v) ? v : 0;
}

WindPressureInput WindPressurePresenter::Input() const {
    WindPressureInput in;
    in.windSpeed = N(0);
    in.terrain = LokFor;
    in.height = N(25);
    // A height-point count beyond reason would stall the window.
    in.points = static_cast<int>(std::clamp(std::trunc(N(26)), 0.0, 100000.0));
    in.incidence = N(27);
    in.roofAngle = {N(28), N(29)};
    in.ridgeDirection = N(30);
    in.autoForm = AutoForm;
    for (int j = 0; j < kWindSurfaces; ++j) {
        in.formFactor[static_cast<std::size_t>(j)] = N(FormBox(j));
        in.areaShare[static_cast<std::size_t>(j)] = N(ShareBox(j));
    }
    return in;
}

void WindPressurePresenter::Calc() {
    last_ = CalcPressures(Input());
    auto F = [this](double v, const char* p) { return FormatPattern(v, p, decimalSign_); };
    if (AutoForm) {
        for (int j = 0; j < kWindSurfaces; ++j)
            Indata[static_cast<std::size_t>(FormBox(j))] = F(last_.formFactor[static_cast<std::size_t>(j)], "0.00");
        Indata[15] = F(0, "0.00");
    }
    for (int j = 0; j < kWindSurfaces; ++j) {
        const auto& p = last_.pressure[static_cast<std::size_t>(j)];
        Indata[static_cast<std::size_t>(PressureBox(j))] = p ? F(*p, "0.00") : "-";
    }
    // No height points or no area: the means have nothing to divide by.
    Indata[24] = last_.mean ? F(*last_.mean, "0.00") : "–";
    ResLabel[0] = TextOrDefault(text_, 17000, "Medeltrycket över klimatskalet för byggnaden är") + " " +
                  (last_.deviation ? F(std::fabs(*last_.deviation), "0.0") : std::string("–")) + " Pa";
    ResLabel[1] =
        TextOrDefault(text_, 17001, "Medeltrycket i byggnaden är") + " " + (last_.mean ? F(std::fabs(*last_.mean), "0.0") : std::string("–")) + " Pa";
}

}  // namespace kd7
