#include "model/ventilation/gui/calculators/HumInAirPresenter.h"

#include "base/FormatPattern.h"
#include "model/ventilation/gui/calculators/PressureTestDialog.h"

namespace kd7 {

HumInAirPresenter::HumInAirPresenter(std::function<double(int, int)> hours, char decimalSign)
    : hours_(std::move(hours)), decimalSign_(decimalSign) {
    Calc();
}

std::string HumInAirPresenter::F(double v, const char* p) const { return FormatPattern(v, p, decimalSign_); }

void HumInAirPresenter::Calc() {
    last_.reset();
    if (!hours_) {
        Lines = {"Fukthanteringen kräver ett normalårsklimat (Sveby); välj ett sådant klimat.", "", "", "", ""};
        return;
    }
    SupplyAirHumidityInput in;
    const std::pair<const std::string*, double*> boxes[] = {
        {&ReturnAirPortion, &in.returnAir}, {&SetPointTemp1, &in.coolantIn},   {&SetPointTemp2, &in.coolantOut},
        {&InletAirTemp, &in.supplyTemp},    {&LookPointTemp, &in.lookTemp},    {&LookPointFukt, &in.lookMoisture}};
    for (auto [text, value] : boxes) {
        const auto n = PressureTestNumber(*text);
        if (!n) {
            Lines = {"\"" + *text + "\" är inget tal.", "", "", "", ""};
            return;
        }
        *value = *n;
    }
    in.hours = hours_;
    last_ = SupplyAirHumidity(in);
    if (!last_) {
        Lines = {"Visat tillstånd ligger utanför klimatets tabell (-50 till 50 °C, 0 till 100 g/kg).", "", "", "", ""};
        return;
    }
    const SupplyAirHumidityResult& r = *last_;
    Lines[0] = "Kvot är " + F(r.ratio, "0.000");
    Lines[1] = "Entalpi i punkten är " + F(r.enthalpy, "0.0") + " kJ/kg,C";
    Lines[2] = "Fuktinnehåll färdigkyld är " + F(r.finalMoisture, "0.0") + " kJ/kg,C";
    Lines[3] = "Entalpi färdigkyld är " + F(r.finalEnthalpy, "0.0") + " kJ/kg,C";
    Lines[4] = "Detta klimat förekommer " + GeneralText(r.hoursAt, decimalSign_) + " timmar " +
               GeneralText(r.hoursWorse, decimalSign_) + " timmar med detta eller värre, effekt utnyttgas till " +
               F(r.share * 100, "0.0") + "%";
}

}  // namespace kd7
