/*
 * Feeds six box texts and the climate's hour table into `SupplyAirHumidity` and words the outcome
 * as five lines. The constructor runs `Calc` on the default texts, so the lines are filled from
 * the start; after that the owner sets the box texts and calls `Calc` again.
 */
#include "model/ventilation/gui/calculators/HumInAirPresenter.h"

#include "base/FormatPattern.h"
#include "model/ventilation/gui/calculators/PressureTestDialog.h"

namespace kd7 {

HumInAirPresenter::HumInAirPresenter(std::function<double(int, int)> hours, char decimalSign, Texts text)
    : hours_(std::move(hours)), decimalSign_(decimalSign), text_(std::move(text)) {
    Calc();
}

std::string HumInAirPresenter::F(double v, const char* p) const { return FormatPattern(v, p, decimalSign_); }

// Each early return puts its message in the first line and blanks the other four, so no figures
// from an earlier state stay beside it.
void HumInAirPresenter::Calc() {
    // Clearing the result first means `last()` is empty after a missing climate or an unreadable
    // box, not a leftover of the previous call.
    last_.reset();
    if (!hours_) {
        Lines = {TextOrDefault(text_, 10728, "Fukthanteringen kräver ett normalårsklimat (Sveby); välj ett sådant klimat."),
                 "", "", "", ""};
        return;
    }
    SupplyAirHumidityInput in;
    // Pairs each box text with the input field it fills. The loop stops at the first text that is
    // no number, so the message names that one even if later boxes are wrong too.
    const std::pair<const std::string*, double*> boxes[] = {
        {&ReturnAirPortion, &in.returnAir}, {&SetPointTemp1, &in.coolantIn},   {&SetPointTemp2, &in.coolantOut},
        {&InletAirTemp, &in.supplyTemp},    {&LookPointTemp, &in.lookTemp},    {&LookPointFukt, &in.lookMoisture}};
    for (auto [text, value] : boxes) {
        const auto n = PressureTestNumber(*text);
        if (!n) {
            Lines = {"\"" + *text + "\" " + TextOrDefault(text_, 17005, "är inget tal."), "", "", "", ""};
            return;
        }
        *value = *n;
    }
    in.hours = hours_;
    last_ = SupplyAirHumidity(in);
    if (!last_) {
        Lines = {TextOrDefault(text_, 10729,
                               "Visat tillstånd ligger utanför klimatets tabell (-50 till 50 °C, 0 till 100 g/kg)."),
                 "", "", "", ""};
        return;
    }
    const SupplyAirHumidityResult& r = *last_;
    // No hour of the climate takes part: there is no ratio to show.
    Lines[0] = TextWith(text_, 10730, "Kvot är %1", {r.ratio ? F(*r.ratio, "0.000") : std::string("–")});
    Lines[1] = TextWith(text_, 10731, "Entalpi i punkten är %1 kJ/kg,C", {F(r.enthalpy, "0.0")});
    Lines[2] = TextWith(text_, 10732, "Fuktinnehåll färdigkyld är %1 kJ/kg,C", {F(r.finalMoisture, "0.0")});
    Lines[3] = TextWith(text_, 10733, "Entalpi färdigkyld är %1 kJ/kg,C", {F(r.finalEnthalpy, "0.0")});
    // The share is a fraction, turned into percent here: 0.25 is shown as 25.0.
    Lines[4] = TextWith(text_, 10734,
                        "Detta klimat förekommer %1 timmar %2 timmar med detta eller värre, effekt utnyttgas till %3%",
                        {GeneralText(r.hoursAt, decimalSign_), GeneralText(r.hoursWorse, decimalSign_),
                         F(r.share * 100, "0.0")});
}

}  // namespace kd7
