/*
 * Finds the tariff that prices one heat-supply unit and writes its figures as a single line;
 * `TariffDescription` leaves the choice of tariff, and the case of none, to `UnitTariff`.
 */
#include "output/SupplyTariffInfo.h"

#include "base/FormatPattern.h"
#include "model/supply/Primarenergi.h"

namespace kd7 {

const Taxesystem_man_Class* UnitTariff(const Primärenergi& set, int unit) {
    if (unit < 1 || unit > set.UnitNr) return nullptr;
    const auto u = set.Unit(unit);
    if (!u) return nullptr;
    // System 1 reads `Taxa` and 2 reads `Taxa_man`; with another value the unit has no tariff to
    // show.
    switch (u->Price.TaxeSystem) {
    case 1: return &u->Price.Taxa;
    case 2: return &u->Price.Taxa_man;
    default: return nullptr;
    }
}

std::optional<std::string> TariffDescription(const Primärenergi& set, int unit, const Texts& text,
                                             char decimalSign) {
    const Taxesystem_man_Class* t = UnitTariff(set, unit);
    if (!t) return std::nullopt;
    const auto part = [&text](int n, const char* builtIn) { return TextOrDefault(text, n, builtIn) + " = "; };
    // Fees are shown in whole kronor. The trailing space here and the separate " " below put two
    // spaces between the fees.
    const auto kr = [decimalSign](float v) { return FormatPattern(v, "0", decimalSign) + " kr "; };
    return part(15648, "Installerad effekt") + FormatPattern(t->HögstaEffekt, "0.0", decimalSign) + " kW " +
           part(15649, "Fast avgift") + kr(t->FastKostnad) + " " + part(15650, "Effektavgift") + kr(t->EffektKostnad) +
           " " + part(15651, "Energiavgift") + kr(t->EnergiKostnad);
}

}  // namespace kd7
