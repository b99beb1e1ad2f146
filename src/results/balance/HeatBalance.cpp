#include "results/balance/HeatBalance.h"

#include "climate/ClimateTables.h"
#include "results/balance/EnergyBalance.h"
#include "results/FysikalClass.h"
#include "results/ResultatClass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace kd7 {

namespace {

using S = BalanceSource;
using F = BalanceFill;
constexpr auto G = BalanceSide::Gain;
constexpr auto L = BalanceSide::Loss;

#define KD7_BALANCE_ITEM(name) [](const ResultatClass& r) { return r.name(); }

// One entry per item; a new item is one more line here.
constexpr HeatBalanceItem kItems[] = {
    {9, "Radiatorvärme", G, S::ItemIn, KD7_BALANCE_ITEM(HeatRad), 0, {255, 0, 0}, F::Up, F::Up, 18001},
    {8, "Värmebatteri i tilluft", G, S::ItemIn, KD7_BALANCE_ITEM(HeatBatt), 0, {255, 0, 0}, F::Down, F::Down, 18002},
    {7, "Solinstrålning", G, S::ItemIn, KD7_BALANCE_ITEM(SolarPart), 0, {255, 255, 0}, F::Solid, F::Solid, 18003},
    {6, "Personvärme", G, S::ItemIn, KD7_BALANCE_ITEM(PersonPart), 0, {128, 64, 64}, F::Solid, F::Solid, 18004},
    {5, "Fläktel", G, S::ItemIn, KD7_BALANCE_ITEM(FanPart), 0, {0, 255, 0}, F::Up, F::Up, 18005},
    {4, "Värme från maskiner", G, S::ItemIn, KD7_BALANCE_ITEM(AuxPart), 0, {0, 255, 0}, F::Down, F::Down, 18006},
    {3, "Värme från belysning", G, S::ItemIn, KD7_BALANCE_ITEM(LightPart), 0, {0, 255, 0}, F::Solid, F::Solid, 18007},
    {2, "Värme från tappvatten", G, S::HotWaterToBuilding, nullptr, 0, {255, 0, 0}, F::Solid, F::Solid, 18021},
    {1, "Värme till bortfört vatten", G, S::HotWaterDrained, nullptr, 0, {0, 255, 255}, F::Solid, F::Solid, 18020},
    {11, "Kyla i ventilation", L, S::ItemOut, KD7_BALANCE_ITEM(CoolBatt), 0, {0, 0, 255}, F::Up, F::Up, 18008},
    {12, "Kyla i rum", L, S::ItemOut, KD7_BALANCE_ITEM(CoolMachWater), 0, {0, 0, 255}, F::Down, F::Down, 18009},
    {13, "Frikyla", L, S::ItemOut, KD7_BALANCE_ITEM(CoolMachWaterFree), 0, {0, 0, 255}, F::Solid, F::Up, 18010},
    {14, "Transmission Fasad", L, S::Transmission, nullptr, 6, {192, 192, 192}, F::Up, F::Up, 18011},
    {15, "Transmission Fönster", L, S::Transmission, nullptr, 11, {192, 192, 192}, F::Down, F::Down, 18012},
    {16, "Transmission Portar", L, S::Transmission, nullptr, 16, {192, 192, 192}, F::Solid, F::Solid, 18013},
    {17, "Transmission Tak", L, S::Transmission, nullptr, 24, {128, 128, 128}, F::Solid, F::Solid, 18014},
    {18, "Transmission Bottenplatta", L, S::Transmission, nullptr, 1, {192, 64, 0}, F::Solid, F::Solid, 18015},
    {19, "Ventilation", L, S::Ventilation, nullptr, 0, {255, 255, 255}, F::Up, F::Up, 18016},
    {20, "Luftläckage", L, S::Leakage, nullptr, 0, {255, 255, 255}, F::Down, F::Down, 18017},
    {21, "Avloppsförluster", L, S::DrainLosses, nullptr, 0, {0, 255, 255}, F::Solid, F::Solid, 18022},
    {23, "Övriga förluster", L, S::FurtherLosses, nullptr, 0, {255, 128, 255}, F::Solid, F::Solid, 18023},
    {22, "Lagring", L, S::Storage, nullptr, 0, {0, 0, 0}, F::Down, F::Solid, 18018},
    // The heat through the surface towards the adjoining building part (0
    // without such a part, and then not shown).
    {24, "Transmission till angränsande byggnadsdel", L, S::AdjoiningPart, KD7_BALANCE_ITEM(HeatToAdjoiningPart), 0,
     {160, 160, 224}, F::Down, F::Down, 20860},
    // The heat an intake-air curve gives the air before the unit (0 without
    // a curve, and then not shown).
    {25, "Värme från luftintaget före aggregatet", L, S::IntakeAir, KD7_BALANCE_ITEM(HeatToIntake), 0,
     {128, 224, 255}, F::Up, F::Up, 20800},
    // The person and solar heat above the free-heat limits: the building
    // receives it though the gains do not book it (0 without a limit below
    // the warm classes, and then not shown).
    {10, "Fri värme ej bokförd", G, S::FreeHeatNotBooked, nullptr, 0, {255, 255, 128}, F::Up, F::Up, 20252},
};

#undef KD7_BALANCE_ITEM

// The period's inputs of the balance, Wh/m².
struct PeriodInputs {
    const ResultatClass& set;
    int p;
    bool month;  // envelope and air items as account 1 − account 2
    double G, L, HW, St;
    double U = 0;  // the heat the free-heat limits leave unbooked (in G)
};

double Ene(const FysikalClass* q, int p) { return q ? q->Ene(p) : 0.0; }

// Heat leaving through an envelope or air item: the year reads account 1,
// a month the net of both accounts.
double Leaving(const FysikalClass* out, const FysikalClass* in, int p, bool month) {
    return month ? Ene(out, p) - Ene(in, p) : Ene(out, p);
}

HeatBalanceColumn Column(const PeriodInputs& in, float s) {
    const ResultatClass& r = in.set;
    const int p = in.p;
    const auto items = HeatBalanceItems();
    HeatBalanceColumn c;
    c.value.assign(items.size(), 0.0);
    c.gains = in.G / 1000.0;
    c.losses = (in.L - in.St) / 1000.0;
    c.storage = in.St / 1000.0;
    const double toBuilding = in.HW / 1000.0 * s / 100.0;
    const double drained = in.HW / 1000.0 * (100.0 - s) / 100.0;
    // The five envelope parts, kWh/m², and the factor that spreads the tap
    // heat kept in the building over them.
    double transmissionSum = 0;
    for (const HeatBalanceItem& it : items)
        if (it.source == S::Transmission)
            transmissionSum += Leaving(r.Transmission(1, it.part), r.Transmission(2, it.part), p, in.month) / 1000.0;
    const bool factorDefined = transmissionSum != 0.0;
    const double factor = factorDefined ? 1.0 + toBuilding / transmissionSum : 0.0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const HeatBalanceItem& it = items[i];
        double v = 0;
        switch (it.source) {
            case S::ItemIn: v = Ene(it.item(r), p) / 1000.0; break;
            case S::ItemOut:
            case S::AdjoiningPart:
            case S::IntakeAir: v = -Ene(it.item(r), p) / 1000.0; break;
            case S::HotWaterToBuilding: v = toBuilding; break;
            case S::HotWaterDrained: v = drained; break;
            case S::Transmission:
                if (!factorDefined) {
                    c.value[i].reset();
                    continue;
                }
                v = -Leaving(r.Transmission(1, it.part), r.Transmission(2, it.part), p, in.month) / 1000.0 * factor;
                break;
            case S::Ventilation: v = -std::max(Leaving(r.Vent(1), r.Vent(2), p, in.month), 0.0) / 1000.0; break;
            case S::Leakage: v = -Leaving(r.OfriVent(1), r.OfriVent(2), p, in.month) / 1000.0; break;
            case S::DrainLosses: v = -drained; break;
            case S::FurtherLosses:
                // The fans' heat no air carries, the aired-out surplus and what
                // the store and the mass move between the day parts.
                v = -(Ene(r.FanHeatOut(), p) + Ene(r.HeatAiredOut(), p) + Ene(r.HeatStoredDayNight(), p) +
                      Ene(r.HeatStoredMass(), p) + Ene(r.HeatStoreCarried(), p)) /
                    1000.0;
                break;
            case S::Storage: v = -in.St / 1000.0; break;
            case S::FreeHeatNotBooked: v = in.U / 1000.0; break;
        }
        // Stored as the views store it: single precision.
        c.value[i] = static_cast<double>(static_cast<float>(v));
    }
    return c;
}

std::string Fixed2(double v, char sign) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string t = buf;
    if (t == "-0.00") t = "0.00";
    for (char& ch : t)
        if (ch == '.') ch = sign;
    return t;
}

// The rows in display order: gains, their total, losses, their total.
template <typename ColumnFn>
void FillRows(HeatBalanceTable& t, std::size_t columns, ColumnFn column, char sign, const Texts& texts) {
    const auto items = HeatBalanceItems();
    std::vector<HeatBalanceColumn> cols;
    for (std::size_t c = 0; c < columns; ++c) cols.push_back(column(c));
    auto itemRow = [&](std::size_t i) {
        HeatBalanceRow row{HeatBalanceLabel(items[i], texts), {}, static_cast<int>(i)};
        for (const auto& col : cols) row.cells.push_back(BalanceText(col.value[i], sign));
        t.rows.push_back(std::move(row));
    };
    auto totalRow = [&](int n, const char* label, double HeatBalanceColumn::*member) {
        HeatBalanceRow row{TextOrDefault(texts, n, label), {}, -1};
        for (const auto& col : cols) row.cells.push_back(BalanceText(col.*member, sign));
        t.rows.push_back(std::move(row));
    };
    // The unbooked free heat has a row only where a limit leaves some out,
    // the heat to the adjoining part only where the building has one, the
    // intake's only where a curve moves the air.
    auto shown = [&](std::size_t i) {
        if (!ShownWhereNotZero(items[i].source)) return true;
        for (const auto& col : cols)
            if (col.value[i].value_or(0.0) != 0.0) return true;
        return false;
    };
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].side == BalanceSide::Gain && shown(i)) itemRow(i);
    totalRow(18024, "Värme till byggnaden", &HeatBalanceColumn::gains);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].side == BalanceSide::Loss && shown(i)) itemRow(i);
    totalRow(18025, "Värme från byggnaden", &HeatBalanceColumn::losses);
    for (const auto& col : cols) {
        std::vector<double> bar;
        for (const auto& v : col.value) bar.push_back(v.value_or(0.0));
        t.chart.push_back(std::move(bar));
    }
}

}  // namespace

std::span<const HeatBalanceItem> HeatBalanceItems() { return kItems; }

bool ShownWhereNotZero(BalanceSource source) {
    return source == S::FreeHeatNotBooked || source == S::AdjoiningPart || source == S::IntakeAir;
}

std::string HeatBalanceLabel(const HeatBalanceItem& item, const Texts& texts) {
    return TextOrDefault(texts, item.text, item.label);
}

HeatBalanceColumn YearBalanceColumn(const ResultatClass& year, float s, int p, const FreeHeatNotBookedParts& unbooked) {
    const double HW = year.HotWater()->Ene(p);
    const double U = unbooked[static_cast<std::size_t>(std::clamp(p, 0, 2))];
    const double G = double(BalanceGains(year, p)) + HW + U;
    const double L = double(BalanceLosses(year, p)) - HW;
    // The day and night parts each close with what the building stored.
    const double St = p == 0 ? 0.0 : G + L;
    return Column({year, p, false, G, L, HW, St, U}, s);
}

HeatBalanceColumn MonthBalanceColumn(const ResultatClass& month, float s, double unbooked) {
    const double HW = month.HotWater()->Ene(0);
    const double G = double(BalanceGains(month, 0)) + HW + unbooked;
    const double L = double(BalanceLossesMonth(month, 0)) - HW;
    return Column({month, 0, true, G, L, HW, 0.0, unbooked}, s);
}

std::string BalanceText(std::optional<double> value, char decimalSign) {
    return value ? Fixed2(*value, decimalSign) : std::string("–");
}

HeatBalanceTable YearHeatBalance(const ResultatClass& year, float s, char sign, const Texts& texts,
                                 const FreeHeatNotBookedParts& unbooked) {
    HeatBalanceTable t;
    t.headings = {TextOrDefault(texts, 13511, "Dag"), TextOrDefault(texts, 13512, "Natt"),
                  TextOrDefault(texts, 13513, "Totalt")};
    constexpr int periods[] = {1, 2, 0};
    FillRows(t, 3, [&](std::size_t c) { return YearBalanceColumn(year, s, periods[c], unbooked); }, sign, texts);
    return t;
}

HeatBalanceTable MonthHeatBalance(const FixedArray<ResultatClass, Dim<0, 2>, Dim<0, 12>>& months, int u, float s,
                                  char sign, const Texts& texts, const FixedArray<float, Dim<1, 12>>* unbooked) {
    HeatBalanceTable t;
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "Maj", "Jun",
                                              "Jul", "Aug", "Sep", "Okt", "Nov", "Dec"};
    for (int m = 0; m < 12; ++m) t.headings.push_back(TextOrDefault(texts, 18040 + m, kMonths[m]));
    const int user = std::clamp(u, 0, 2);
    FillRows(
        t, 12,
        [&](std::size_t c) {
            const int m = static_cast<int>(c) + 1;
            return MonthBalanceColumn(months(user, m), s, unbooked ? double((*unbooked)(m)) : 0.0);
        },
        sign, texts);
    return t;
}

BalanceSwitches BalanceSwitchesOf(const ClimateTables& climate) {
    // The temperature distribution is the site's .sta tables; the daily
    // values come with a detailed climate only.
    return {climate.Kl_StaFileFound == 1, climate.MyClimate.DetaljedTemp};
}

}  // namespace kd7
