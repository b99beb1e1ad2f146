/*
 * Turns the run's hourly solar-cell tables into a diagram of demand against solar production, and
 * lets a priority be changed with the distribution rerun. Draw leads: Slots builds the bars of the
 * chosen diagram from Hour, averaging where a bar covers a day or a month, and ScaleIndex picks
 * the axis from the finished slots. The window's choices are held by reference, so a changed
 * choice shows at the next Draw. The two priority functions at the end work on the project
 * directly, through the lowest-numbered solar-cell unit.
 */
#include "solar/SolarCellDetail.h"

#include "platform/Numerics.h"
#include "simulation/project/KD7module.h"
#include "simulation/solarcells/SolarCellsStep.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace kd7 {

namespace {

// A unit counts as solar cells when its Heater_Nr is 14. UnitNr is clamped to 0..25 so that a
// stray count can't widen the search, and empty slots are skipped. The result is null when none
// matches, so it must be tested before use.
std::shared_ptr<PrimärEnergiUnits> FirstSolarUnit(const Primärenergi& set) {
    for (int u = 1; u <= std::clamp<int>(set.UnitNr, 0, 25); ++u) {
        auto unit = set.Unit(u);
        if (unit && unit->Heater_Nr == 14) return unit;
    }
    return nullptr;
}

// Returns a pointer into the unit itself, so the caller must keep its shared pointer alive while
// reading or writing through it. Boxes 0..8 ignore n; boxes 9..11 need it within 0..25.
std::int16_t* PriorityField(PrimärEnergiUnits& u, int k, int n) {
    switch (k) {
        case 0: return &u.Solceller_UseForLight_B;
        case 1: return &u.Solceller_UseForLight_U;
        case 2: return &u.Solceller_UseForAux_B;
        case 3: return &u.Solceller_UseForAux_U;
        case 4: return &u.Solceller_UseForExtra_B;
        case 5: return &u.Solceller_UseForExtra_U;
        case 6: return &u.Solceller_UseForCool_A;
        case 7: return &u.Solceller_UseForCool_W;
        case 8: return &u.Solceller_UseForFan;
        default: break;
    }
    if (n < 0 || n > 25) return nullptr;
    if (k == 9) return &u.Solceller_UseForRad(n);
    if (k == 10) return &u.Solceller_UseForVent(n);
    if (k == 11) return &u.Solceller_UseForHotWater(n);
    return nullptr;
}

std::string Fixed(double v, int decimals) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    return std::string(buf, r.ptr);
}

}  // namespace

// In rows 1..11 the maximum times the factor is 1000, so a full bar fills the 1000 units of
// drawing height whichever scale is chosen; a new row must keep that product. Row 0 holds the
// place of the automatic choice and would flatten the bars to nothing.
const std::array<SolarScale, 12>& SolarScaleTable() {
    static const std::array<SolarScale, 12> t{{{0, 0},
                                               {1, 1000},
                                               {2, 500},
                                               {5, 200},
                                               {10, 100},
                                               {20, 50},
                                               {50, 20},
                                               {100, 10},
                                               {200, 5},
                                               {500, 2},
                                               {1000, 1},
                                               {2000, 0.5f}}};
    return t;
}

// Runs from the finest scale to the coarsest. For 30 W/m² index 5 gives 50 · 30 = 1500, which is
// too high, and index 6 gives 20 · 30 = 600, so 6 is returned. The cut lets a product such as
// 1000.4 stay on the finer scale.
int SolarAutoScale(float axisMaximum) {
    for (int k = 1; k <= 11; ++k)
        if (std::trunc(static_cast<double>(SolarScaleTable()[static_cast<std::size_t>(k)].factor) * axisMaximum) <= 1000)
            return k;
    return 11;
}

// Adds the shares of hidden layers too, since Hour blanks just their demand; the production bar
// therefore doesn't shrink when a consumer is switched off.
float SolarSlot::Production() const {
    float s = exported;
    for (float v : share) s += v;
    return s;
}

float SolarSlot::Demand() const {
    float s = 0;
    for (float v : demand) s += v;
    return s;
}

// The project and the choices are kept as references and must outlive this object. The unit count
// is read once, so the layers don't follow if the project later gains or loses heating units.
SolarCellDetail::SolarCellDetail(const KD7module& project, SolarCellDetailChoices& choices, Texts texts)
    : p_(project), c_(choices), texts_(std::move(texts)) {
    heatingUnits_ = std::clamp<int>(project.run.SupplyRun.EnergySupply.UnitNr, 0, 25);
}

// Undoes the layer formula of the heating units: layer 13 gives 13 - 6 = 7, so u = 7 / 3 = 2 with
// remainder 1, which is ventilation, and the consumer is 2 + 36 = 38.
int SolarCellDetail::ConsumerOfLayer(int layer) {
    if (layer < kFixedLayers) return layer + 2;
    const int u = (layer - 6) / 3;
    switch ((layer - 6) % 3) {
        case 0: return u + 11;
        case 1: return u + 36;
        default: return u + 61;
    }
}

// The flag array mixes two numberings: fixed layers look up their own number 0..8, heating layers
// their consumer number, which starts at 12. The ranges don't overlap, so no flag serves two
// layers.
bool SolarCellDetail::Shown(int layer) const {
    if (layer < kFixedLayers) return c_.ShowParameter_Show[static_cast<std::size_t>(layer)];
    return c_.ShowParameter_Show[static_cast<std::size_t>(ConsumerOfLayer(layer))];
}

bool SolarCellDetail::HasData() const { return p_.run.SolarCells.UnitCount > 0; }

int SolarCellDetail::Year() const { return p_.run.SolarCells.ThisYear_p; }

int SolarCellDetail::DaysOfMonth(int month) const { return SolarcellDetailedClass::NrOfDays(month, Year()); }

// Row 0 is read as demand and row 1 as solar power received. A table value of 2 kW on 500 m²
// becomes 2 · 1000 / 500 = 4 W/m².
float SolarCellDetail::Value(int row, int month, int day, int hour, int consumer) const {
    const float area = p_.building.Bv_Totalyta;
    // The negated comparison catches a NaN area as well as zero or a negative one.
    if (!(area > 0)) return 0;
    // The tables hold kW for the building; the window shows W/m².
    return p_.run.SolarCells.EnergiDemand(row, month, day, hour, consumer) * 1000.0f / area;
}

// The climate value is in tenths of a degree, so 215 becomes 21.5 °C. Without an hourly climate
// the result is 0.
float SolarCellDetail::Temperature(int month, int day, int hour) const {
    const SVEBY16_ClimateClass* y = p_.climate.standardYear.SvebySites.HourClimate();
    return y ? y->Temp(month, day, hour) / 10.0f : 0.0f;
}

SolarSlot SolarCellDetail::Hour(int month, int day, int hour) const {
    SolarSlot s;
    const auto layers = static_cast<std::size_t>(Layers());
    // Both vectors get one entry per layer before the early return, because Draw and Mean index
    // them up to the layer count even when there is no data.
    s.demand.assign(layers, 0);
    s.share.assign(layers, 0);
    if (!HasData()) return s;
    // Day 0 widens the range to the whole month and any other day makes a range of one, so the
    // same loops and the division by n serve both.
    const int first = day == 0 ? 1 : day, last = day == 0 ? DaysOfMonth(month) : day;
    const float n = static_cast<float>(last - first + 1);
    for (int L = 0; L < Layers(); ++L) {
        const int c = ConsumerOfLayer(L);
        float need = 0, got = 0;
        for (int d = first; d <= last; ++d) {
            need += Value(0, month, d, hour, c);
            got += Value(1, month, d, hour, c);
        }
        s.demand[static_cast<std::size_t>(L)] = Shown(L) ? need / n : 0.0f;
        s.share[static_cast<std::size_t>(L)] = got / n;
    }
    float ex = 0, t = 0;
    for (int d = first; d <= last; ++d) {
        ex += Value(1, month, d, hour, kSolarExport);
        t += Temperature(month, d, hour);
    }
    s.exported = ex / n;
    s.temperature = t / n;
    return s;
}

namespace {

// The mean of slots, layer by layer.
SolarSlot Mean(const std::vector<SolarSlot>& in, std::size_t layers) {
    SolarSlot m;
    m.demand.assign(layers, 0);
    m.share.assign(layers, 0);
    if (in.empty()) return m;
    for (const SolarSlot& s : in) {
        for (std::size_t L = 0; L < layers; ++L) {
            m.demand[L] += s.demand[L];
            m.share[L] += s.share[L];
        }
        m.exported += s.exported;
        m.temperature += s.temperature;
    }
    const float n = static_cast<float>(in.size());
    for (std::size_t L = 0; L < layers; ++L) {
        m.demand[L] /= n;
        m.share[L] /= n;
    }
    m.exported /= n;
    m.temperature /= n;
    return m;
}

}  // namespace

std::vector<SolarSlot> SolarCellDetail::Slots() const {
    const int month = std::clamp(c_.MonthSelected + 1, 1, 12);
    const auto layers = static_cast<std::size_t>(Layers());
    auto dayMean = [&](int m, int d) {
        std::vector<SolarSlot> hours;
        for (int h = 0; h <= 23; ++h) hours.push_back(Hour(m, d, h));
        return Mean(hours, layers);
    };
    std::vector<SolarSlot> out;
    switch (c_.DiagramSelected) {
        case 0: {
            // A day past the month's end is pulled back, so 31 becomes 30 in June. Day 0 passes
            // through as the mean day.
            const int day = std::clamp(c_.DaySelected, 0, DaysOfMonth(month));
            for (int h = 0; h <= 23; ++h) out.push_back(Hour(month, day, h));
            break;
        }
        case 1:
            for (int d = 1; d <= DaysOfMonth(month); ++d) out.push_back(dayMean(month, d));
            break;
        case 2:
            for (int d = 1; d <= DaysOfMonth(month); ++d)
                for (int h = 0; h <= 23; ++h) out.push_back(Hour(month, d, h));
            break;
        case 3:
            // A month's bar is the mean of its days' mean power.
            for (int m = 1; m <= 12; ++m) {
                std::vector<SolarSlot> days;
                for (int d = 1; d <= DaysOfMonth(m); ++d) days.push_back(dayMean(m, d));
                out.push_back(Mean(days, layers));
            }
            break;
        case 4:
            for (int m = 1; m <= 12; ++m)
                for (int d = 1; d <= DaysOfMonth(m); ++d) out.push_back(dayMean(m, d));
            break;
        default: break;
    }
    return out;
}

// Production is drawn over the demand from the same zero line, not stacked on it, so the axis
// needs the larger of the two peaks and not their sum.
float SolarCellDetail::AxisMaximum(const std::vector<SolarSlot>& slots, bool solarShown) {
    float demand = 0, production = 0;
    for (const SolarSlot& s : slots) {
        demand = std::max(demand, s.Demand());
        production = std::max(production, s.Production());
    }
    return solarShown && production > demand ? production : demand;
}

int SolarCellDetail::ScaleIndex(const std::vector<SolarSlot>& slots) const {
    if (c_.ScaleSelected > 0 && c_.ScaleSelected <= 11) return c_.ScaleSelected;
    return SolarAutoScale(AxisMaximum(slots, c_.showSolar));
}

Colour SolarCellDetail::Fill(int layer) {
    static const Colour fixed[12] = {RGB(255, 224, 192), RGB(255, 224, 192), RGB(191, 205, 219), RGB(191, 205, 219),
                                     RGB(240, 240, 240), RGB(240, 240, 240), RGB(128, 255, 255), RGB(128, 255, 255),
                                     RGB(128, 255, 128), RGB(255, 176, 176), RGB(255, 94, 94),   RGB(255, 176, 176)};
    if (layer < 12) return fixed[std::max(layer, 0)];
    return fixed[9 + (layer - 12) % 3];
}

// Pairs such as layers 0 and 1 share a fill, and the stripe tells them apart: where it equals the
// fill, the bar looks plain.
Colour SolarCellDetail::Stripe(int layer) {
    static const Colour fixed[12] = {RGB(255, 183, 123), RGB(255, 224, 192), RGB(122, 146, 173), RGB(191, 205, 219),
                                     RGB(218, 218, 218), RGB(240, 240, 240), RGB(44, 255, 255),  RGB(128, 255, 255),
                                     RGB(128, 255, 128), RGB(255, 94, 94),   RGB(255, 94, 94),   RGB(255, 176, 176)};
    if (layer < 12) return fixed[std::max(layer, 0)];
    return fixed[9 + (layer - 12) % 3];
}

void SolarCellDetail::Draw(DrawingSurface& s) const {
    s.clear();
    const std::vector<SolarSlot> slots = Slots();
    const int scale = ScaleIndex(slots);
    const SolarScale sc = SolarScaleTable()[static_cast<std::size_t>(scale)];
    // At least 1, so that an empty slot list doesn't give a scale of zero width.
    const double n = std::max<double>(static_cast<double>(slots.size()), 1.0);
    // One slot is one unit wide and each side margin is n / 24, so labels keep their relative
    // place whether there are 12 bars or 744.
    s.setScale(-n / 24.0, 1100, n + n / 24.0, -100);
    s.setLineStyle(LineStyle::Solid);
    s.setLineWidth(1);
    if (c_.DiagramSelected == 0) s.fillBox(8, 0, 18, 1000, RGB(224, 224, 224));
    for (int y = 0; y <= 1000; y += 100) {
        s.setForeColour(RGB(224, 224, 224));
        s.line(0, y, n, y);
        if (c_.DiagramSelected == 0) {
            s.setForeColour(RGB(240, 240, 240));
            s.line(8, y, 18, y);
        }
        s.setForeColour(RGB(0, 0, 0));
        s.line(-0.2 * n / 24.0, y, 0, y);
        const double label = sc.maximum * y / 1000.0;
        // Scales 1..3 end at 1, 2 and 5 W/m², where whole numbers would give neighbouring grid
        // lines the same label.
        s.printAt(-n / 24.0, y + 50, Fixed(label, scale < 4 ? 2 : 0), RGB(0, 0, 0));
        s.setForeColour(RGB(0, 128, 0));
        s.line(n, y, n + 0.2 * n / 24.0, y);
        // The temperature axis: (y − 500) / 10 °C, as the curve is drawn.
        s.printAt(n + 0.25 * n / 24.0, y + 50, Fixed((y - 500) / 10.0, 0), RGB(0, 128, 0));
    }
    s.setForeColour(RGB(0, 0, 0));
    s.line(0, 0, 0, 1000);
    s.line(0, 500, n, 500);
    s.printAt(0, 1080,
              c_.DiagramSelected == 0 ? TextOrDefault(texts_, 13170, "Medeleffekt W/m²")
                                      : TextOrDefault(texts_, 13171, "Effekt W/m²"),
              RGB(0, 0, 0));
    s.setForeColour(RGB(0, 128, 0));
    s.line(n, 0, n, 1000);
    s.printAt(n - 1.0 * n / 24.0, 1080, "Temp °C", RGB(0, 128, 0));

    const double f = sc.factor;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const SolarSlot& slot = slots[i];
        const double x = static_cast<double>(i);
        double top = 0;
        for (int L = 0; L < Layers(); ++L) {
            const double h = slot.demand[static_cast<std::size_t>(L)] * f;
            if (!(h > 0)) continue;
            s.fillBox(x, top, x + 1, top + h, Fill(L));
            s.fillBox(x + 0.2, top, x + 0.4, top + h, Stripe(L));
            s.fillBox(x + 0.6, top, x + 0.8, top + h, Stripe(L));
            s.setForeColour(RGB(0, 0, 0));
            s.box(x, top, x + 1, top + h);
            top += h;
        }
        const double production = slot.Production();
        if (!c_.showSolar || !(production > 0)) continue;
        s.setForeColour(RGB(0, 0, 0));
        if (!c_.showDistributed) {
            s.fillBox(x + 0.25, 0, x + 0.75, production * f, RGB(255, 255, 128));
            s.box(x + 0.25, 0, x + 0.75, production * f);
            continue;
        }
        // The shares stack in layer order with the export on top, so the column reaches the same
        // height as the undivided production bar.
        double at = 0;
        for (int L = 0; L < Layers(); ++L) {
            const double h = slot.share[static_cast<std::size_t>(L)] * f;
            if (!(h > 0)) continue;
            s.fillBox(x + 0.25, at, x + 0.75, at + h, RGB(255, 255, 128));
            s.box(x + 0.25, at, x + 0.75, at + h);
            at += h;
        }
        if (slot.exported > 0) {
            s.fillBox(x + 0.25, at, x + 0.75, at + slot.exported * f, RGB(255, 0, 255));
            s.box(x + 0.25, at, x + 0.75, at + slot.exported * f);
        }
    }
    // The temperature at 500 + 10·T, matching its axis.
    std::vector<SurfacePoint> curve;
    for (std::size_t i = 0; i < slots.size(); ++i)
        curve.push_back({static_cast<double>(i) + 0.5, 500.0 + 10.0 * slots[i].temperature});
    s.setForeColour(RGB(0, 128, 0));
    s.setLineWidth(2);
    if (curve.size() > 1) s.polyline(curve);
    s.setLineWidth(1);
}

// An unknown box or a heating unit outside 0..25 also gives -1. Since -1 is a value that can be
// stored, it doesn't prove that the solar-cell unit is missing.
int SolarDetailPriority(const KD7module& project, int k, int n) {
    const auto unit = FirstSolarUnit(project.supply.EnergySupply);
    if (!unit) return -1;
    const std::int16_t* f = PriorityField(*unit, k, n);
    return f ? *f : -1;
}

// The checks come before the first write, so a false result leaves the project unchanged. An
// unknown box, a bad heating unit number and a value that isn't finite are refused as well.
bool SetSolarDetailPriority(KD7module& project, int k, int n, double value) {
    const auto unit = FirstSolarUnit(project.supply.EnergySupply);
    const auto runUnit = FirstSolarUnit(project.run.SupplyRun.EnergySupply);
    if (!unit) return false;
    std::int16_t* f = PriorityField(*unit, k, n);
    if (!f || !std::isfinite(value)) return false;
    // Clamping before the conversion keeps the number within 16 bits: 250 is stored as 100 and -7
    // as -1.
    const std::int16_t v = CInt(std::clamp(value, -1.0, 100.0));
    *f = v;
    // The run's copy must be written before the rerun below, which is handed the run's supply set
    // and not the project's.
    if (runUnit)
        if (std::int16_t* r = PriorityField(*runUnit, k, n)) *r = v;
    SolarCellsStepInput in{project.run.SupplyRun, project.climate, project.loads, project.building.Bv_Totalyta,
                           &project.results.YearResultSet, {}};
    in.regulation = &project.RegulationCheck;
    RerunSolarDistribution(in, project.run);
    return true;
}

}  // namespace kd7
