#pragma once
// The present-value comparison of the project as calculated (the present
// case) and a reference case: heat, electricity and cooling bought,
// maintenance and investment, priced with a calculation interest and a real
// price change per cost kind over a calculation period. One side is an
// `EconomiClass`; `EconomyComparison` holds the program's pair
// (`PresentEconomy`, `ReferenceEconomy`), refreshed after each calculation
// and by the economy windows' OK, and read by the report variables.
#include <cstdint>
#include <string>

namespace kd7 {

class ResultatClass;
class RunContext;
struct EconomyInput;

// The project's economy settings under the names the comparison and the
// economy window use. Prices kr/kWh, energies MWh a year, money kr,
// interest and price changes % a year, periods years.
struct EconomySettings {
    float PriceHeat = 0.5f, PriceEl = 0.5f, PriceCool = 0.5f;
    float PriceChangeHeat = 0, PriceChangeEl = 0, PriceChangeCool = 0, PriceChangeMaint = 0;
    float MaintenanceCost = 0;
    float Investment = 0;
    float InterestRate = 5;
    float Period = 5;
    float RefEnergyHeat = 0, RefEnergyEl = 0, RefEnergyCool = 0;
    std::int16_t RefHasCooling = 0;
    float RefMaintenanceCost = 0;
    float RefPriceHeat = 0.5f, RefPriceEl = 0.5f, RefPriceCool = 0.5f;
    float RefPriceMaint = 0;  // carried only, used in no cost
    float RefCostHeat = 0, RefCostEl = 0, RefCostCool = 0;  // as taken over; shown, not calculated with
    float RefPriceChangeHeat = 0, RefPriceChangeEl = 0, RefPriceChangeCool = 0, RefPriceChangeMaint = 0;
    float RefInterestRate = 5;
    float RefPeriod = 5;
    float RefInvestment = 0;
    // Non-zero: the reference takes its own value(s) of the group.
    std::int16_t FixRefPrices = 0, FixRefPriceChanges = 0, FixRefInterest = 0, FixRefPeriod = 0;
    std::int16_t LockPricesBox = 0, LockChangesBox = 0, LockInterestBox = 0, LockPeriodBox = 0;
    std::string CommentPresent, CommentRef;
};

// The settings as the project holds them: the project case's record
// (`Pv_EkonomiCase`) and the reference case's numbered record
// (`Pv_EkonomiRef`, R01..R22). The file records have no place for the
// reference investment (held with the open project only) and the reference
// maintenance "price" (reads 0).
EconomySettings EconomySettingsOf(const EconomyInput& economy);

// One side of the comparison. All fields Single, all 0 at creation.
class EconomiClass {
public:
    float HeatEnergy = 0;          // MWh a year
    float HeatPrice = 0;           // kr/kWh
    float HeatAlteration = 0;      // real price change, % a year
    float HeatCost = 0;            // kr a year, whole kronor
    float HeatNuValue = 0;         // present value, whole kronor
    float ElectricalEnergy = 0, ElectricalPrice = 0, ElectricalAlteration = 0, ElectricalCost = 0,
          ElectricalNuValue = 0;
    float CoolingEnergy = 0, CoolingPrice = 0, CoolingAlteration = 0, CoolingCost = 0, CoolingNuValue = 0;
    float Mantinence = 0;            // maintenance kr a year
    float MantinencePrice = 0;       // carried only
    float MantinenceAlteration = 0;  // % a year
    float MantinenceCost = 0;        // = Mantinence
    float MantinenceNuValue = 0;
    float InterestRate = 0;  // %
    float LifeTime = 0;      // years
    float Investment = 0;    // kr
    float TotalCost = 0;     // OpCost + Investment
    float OpCost = 0;        // heat + electricity + cooling + maintenance a year
    float NuFactor = 0;      // the last growth-discount factor (maintenance's)
    float OpNuvalue = 0;     // the four present values
    float TotalNuvalue = 0;  // OpNuvalue + Investment

    // The four present values and their sums from the fields. A price
    // change of -100 % gives that cost no present value (told through ctx).
    void Calc(RunContext* ctx = nullptr);
    // This side as the present case: bought energies of the year result set
    // (Wh per m² of `Bv_Totalyta`) priced with the settings; then Calc.
    void SetPrecent(const EconomySettings& s, const ResultatClass& YearResultSet, float Bv_Totalyta,
                    RunContext* ctx = nullptr);
    // This side as the reference case: its energies, maintenance and
    // investment from the settings; prices, price changes, interest and
    // period its own where the settings lock them, else those of `present`.
    void SetRef(const EconomySettings& s, const EconomiClass& present, RunContext* ctx = nullptr);

    // other's field minus this side's.
#define KD7_ECONOMY_DIFF(field) \
    float Diff##field(const EconomiClass& other) const { return other.field - field; }
    KD7_ECONOMY_DIFF(HeatEnergy) KD7_ECONOMY_DIFF(HeatPrice) KD7_ECONOMY_DIFF(HeatAlteration)
    KD7_ECONOMY_DIFF(HeatCost) KD7_ECONOMY_DIFF(HeatNuValue)
    KD7_ECONOMY_DIFF(ElectricalEnergy) KD7_ECONOMY_DIFF(ElectricalPrice) KD7_ECONOMY_DIFF(ElectricalAlteration)
    KD7_ECONOMY_DIFF(ElectricalCost) KD7_ECONOMY_DIFF(ElectricalNuValue)
    KD7_ECONOMY_DIFF(CoolingEnergy) KD7_ECONOMY_DIFF(CoolingPrice) KD7_ECONOMY_DIFF(CoolingAlteration)
    KD7_ECONOMY_DIFF(CoolingCost) KD7_ECONOMY_DIFF(CoolingNuValue)
    KD7_ECONOMY_DIFF(Mantinence) KD7_ECONOMY_DIFF(MantinencePrice) KD7_ECONOMY_DIFF(MantinenceAlteration)
    KD7_ECONOMY_DIFF(MantinenceCost) KD7_ECONOMY_DIFF(MantinenceNuValue)
    KD7_ECONOMY_DIFF(InterestRate) KD7_ECONOMY_DIFF(LifeTime) KD7_ECONOMY_DIFF(Investment)
    KD7_ECONOMY_DIFF(OpCost) KD7_ECONOMY_DIFF(TotalCost) KD7_ECONOMY_DIFF(OpNuvalue) KD7_ECONOMY_DIFF(TotalNuvalue)
#undef KD7_ECONOMY_DIFF

    // Present-value saving per krona invested: (other's TotalNuvalue − this
    // TotalNuvalue) / Investment; 0 for an investment of 0.01 or less.
    float PayBackTime(const EconomiClass& other) const;

    bool operator==(const EconomiClass&) const = default;
};

// The program's two sides. Refresh: the present side from the results, then
// the reference from the present side.
struct EconomyComparison {
    EconomiClass PresentEconomy;
    EconomiClass ReferenceEconomy;

    void Refresh(const EconomySettings& s, const ResultatClass& YearResultSet, float Bv_Totalyta,
                 RunContext* ctx = nullptr);
};

// The comparison as one object with its own results; nothing in the program
// creates one. Its figures are those of the `EconomiClass` pair.
class Economi {
public:
    float PayBack = 0;        // present-value saving per krona invested
    float OpNuvalueE = 0;     // present value of the present case's operating costs
    float TotalNuvalueE = 0;  // and with its investment
    float YearSaving = 0;     // reference's yearly operating cost − present's
    float InterestUsed = 0;   // the interest and period the reference used
    float PeriodUsed = 0;

    // `SetPrecent` on the present side, `SetRef` on the reference side.
    void SetStandard(const EconomySettings& s, const ResultatClass& YearResultSet, float Bv_Totalyta,
                     RunContext* ctx = nullptr);
    // The results above from the two sides.
    void Calc();

    const EconomiClass& Present() const { return pair_.PresentEconomy; }
    const EconomiClass& Reference() const { return pair_.ReferenceEconomy; }

private:
    EconomyComparison pair_;
};

// ---- one price per energy carrier ----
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
