#pragma once
// One price per energy carrier, read by every page, window and analysis
// that turns the run's energy into money: the heat pages, the economy
// window and its comparison, the report variables and the measures
// analysis.
//
// Heat: where the heat supply prices its own heat, its price is the heat's
// price. That price is the supply's yearly cost divided by the heat its units
// produced, over every unit with a fuel: a unit with a fixed price costs its
// bought amount times that price, a unit with a tariff the tariff's yearly
// cost (as the heat pages count them). Several units buying heat thus give
// the mean of their prices weighted by what each delivered; one district-
// heating unit with efficiency 1 gives its own price. Without produced heat,
// or with a supply that costs nothing (units without prices), the economy's
// heat price stands. Electricity and cooling: the economy's prices (the heat
// supply gives none of its own).
//
// The economy window edits the economy's own prices; they are not written
// into the heat-supply units, which keep theirs (the heat-supply window
// edits those). While the supply gives the heat's price, the economy's own
// heat price is the one used when it stops giving one.
#include "analysis/EconomiClass.h"

namespace kd7 {

class Primärenergi;
struct KD7module;

struct CarrierPrices {
    float heat = 0, el = 0, cool = 0;  // kr/kWh
    bool heatFromSupply = false;       // the heat supply's own price
};

// The prices of `economy` with the heat supply `supply` of the last run
// (its year energies in kWh for the whole building).
CarrierPrices CarrierPricesOf(const Primärenergi& supply, const EconomySettings& economy);
// The project's carrier prices after its last calculation.
CarrierPrices CarrierPricesOf(const KD7module& p);

// The project's economy settings with the carrier prices in place of its
// own: what the economy window and the comparison show and price with.
EconomySettings PricedEconomySettingsOf(const KD7module& p);

}  // namespace kd7
