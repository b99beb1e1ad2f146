/*
 * Edits a solar-load table and its storage factors on private copies, and computes the window
 * shares and radiation sums shown beside them. The constructor takes the copies, replaces an empty
 * table by the standard one and picks a starting storage class; direction_ and storage_ then
 * select the cells that are read and written. Edits stay in the copies until Commit compares them
 * with the project, writes what differs and starts a calculation. SunPath is independent of the
 * class: Calc fills a Check that Draw paints, and Worksheet keeps two lists of texts.
 */
#include "climate/gui/sun/SolarLoadDistributionPresenter.h"
#include "editors/FieldText.h"

#include "climate/sun/SolarRadiation.h"
#include "climate/gui/climatedata/OwnClimatePresenter.h"
#include "platform/DrawingSurface.h"
#include "platform/Numerics.h"
#include "simulation/driver/SolLastData.h"
#include "simulation/project/KD7module.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace kd7 {

namespace {

enum : int { kPercentOutOfRange = 9080, kNotANumber = 9081 };

// The day shares of the earlier fixed distribution, by storage class and
// direction 0..5 (column 0 repeats the horizontal one).
constexpr int kOldShare[4][6] = {
    {80, 83, 57, 81, 72, 80},
    {73, 75, 68, 60, 65, 73},
    {67, 68, 64, 55, 60, 67},
    {65, 66, 60, 56, 59, 65},
};

std::string FloatText(float v) { return FieldText(v); }

std::string PercentText(double share) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f%%", share * 100.0);
    return buf;
}

}  // namespace

SolarLoadDistributionPresenter::SolarLoadDistributionPresenter(KD7module& project, Services services)
    : p_(project), s_(std::move(services)), table_(project.climate.solar.Kl_SolarLoadTable),
      factor_(project.climate.solar.Kv_SolarMoveFactor) {
    // A project that carries no distribution runs with the standard one
    // (the driver fills its run's copy): the window shows what is used.
    if (table_ == NewSolarLoadTable()) {
        SolLastData::FillTable(table_, factor_);
        showsStandard_ = true;
    }

    const auto& b = p_.building;
    // Window rows 0 to 3 land in slots 1 to 4, matching the direction numbers, and the roof in
    // slot 5. The last factor is a percentage, so 50 halves the product. Slot 0 is the total that
    // ShareText divides by.
    for (int d = 0; d <= 3; ++d)
        sunArea_[static_cast<std::size_t>(d + 1)] =
            static_cast<float>(static_cast<double>(b.Bv_Window(d, 1)) * b.Bv_Window(d, 0) * b.Bv_Window(d, 3) / 100.0);
    sunArea_[5] = static_cast<float>(static_cast<double>(b.Bv_Roof(4)) * b.Bv_Roof(3) * b.Bv_Roof(5) / 100.0);
    sunArea_[0] = 0;
    for (int d = 1; d <= 5; ++d) sunArea_[0] += sunArea_[static_cast<std::size_t>(d)];

    storage_ = StorageClassOf(b.Lv_MaxStoreEffekt);
    Radiation();
}

// Both limits belong to class 2: 300000 and 1250000 give 2, 299999 gives 1. Class 0 is never
// returned; it comes from AppliedClass or from ChooseStorage.
int SolarLoadDistributionPresenter::StorageClassOf(float maxStoreEffekt) {
    if (maxStoreEffekt < 300000.0f) return 1;
    if (maxStoreEffekt <= 1250000.0f) return 2;
    return 3;
}

void SolarLoadDistributionPresenter::ChooseDirection(int option) {
    if (option < 0 || option > 5) return;
    // The radiation sums belong to one direction, so they are recomputed after the change.
    // ChooseStorage has no such step, as the sums do not depend on the storage class.
    direction_ = option == 0 ? 5 : option;
    Radiation();
}

void SolarLoadDistributionPresenter::ChooseStorage(int storageClass) {
    if (storageClass < 0 || storageClass > 3) return;
    storage_ = storageClass;
}

std::string SolarLoadDistributionPresenter::Cell(int kind, int season, int band) const {
    // kind and season count from 1, the table from 0. direction_ stays within 1 to 5, so column 0
    // of the table is never shown or edited cell by cell, though LoadOld fills it.
    return std::to_string(table_(kind - 1, direction_, season - 1, storage_, band));
}

bool SolarLoadDistributionPresenter::SetCell(int kind, int season, int band, const std::string& text) {
    const std::optional<float> v = OwnClimatePresenter::Number(text);
    // A language text that is empty or begins with '<' counts as missing and gives way to the
    // Swedish one. Without a message function the refusal is silent, but the return value still
    // reports it.
    auto say = [this](int n, const char* fallback) {
        std::string t = s_.text ? s_.text(n) : std::string();
        if (t.empty() || t.front() == '<') t = fallback;
        if (s_.message) s_.message(t);
    };
    if (!v) {
        say(kNotANumber, "Skriv ett tal.");
        return false;
    }
    // The range applies to the rounded number: 100.4 is accepted as 100, while 100.6 rounds to 101
    // and is refused.
    const double r = std::nearbyint(static_cast<double>(*v));
    if (r < 0 || r > 100) {
        say(kPercentOutOfRange, "Andelen är en procentsats mellan 0 och 100.");
        return false;
    }
    table_(kind - 1, direction_, season - 1, storage_, band) = CInt(*v);
    return true;
}

std::string SolarLoadDistributionPresenter::StoreFactorText() const { return FloatText(factor_(storage_, direction_)); }

bool SolarLoadDistributionPresenter::SetStoreFactor(const std::string& text, bool allDirections) {
    // A field left as it was shown keeps the stored factor, whose digits the
    // text may round.
    const std::optional<float> v = text == StoreFactorText() ? std::optional<float>(factor_(storage_, direction_))
                                                             : OwnClimatePresenter::Number(text);
    if (!v) {
        std::string t = s_.text ? s_.text(kNotANumber) : std::string();
        if (t.empty() || t.front() == '<') t = "Skriv ett tal.";
        if (s_.message) s_.message(t);
        return false;
    }
    // Writes all six columns, including 0, but only for the chosen storage class. A field left
    // untouched also gets here, so the shown factor can be spread over the directions without
    // retyping it.
    if (allDirections)
        for (int d = 0; d <= 5; ++d) factor_(storage_, d) = *v;
    else
        factor_(storage_, direction_) = *v;
    return true;
}

void SolarLoadDistributionPresenter::Reset() {
    // Only the working copies change. showsStandard_ stays as it was, so for a project with its
    // own distribution Commit stores the standard values like any other edit instead of removing
    // the distribution.
    table_ = NewSolarLoadTable();
    SolLastData::FillTable(table_, factor_);
}

// Each share goes into 40 cells, two kinds by two seasons by ten bands: class 2 facing west
// (direction 3) gets 55 in all of them. The storage factors are left alone, unlike in Reset.
void SolarLoadDistributionPresenter::LoadOld() {
    for (int p = 0; p <= 1; ++p)
        for (int d = 0; d <= 5; ++d)
            for (int k = 0; k <= 1; ++k)
                for (int s = 0; s <= 3; ++s)
                    for (int b = 0; b <= 9; ++b)
                        table_(p, d, k, s, b) = static_cast<std::int16_t>(kOldShare[s][d]);
}

std::string SolarLoadDistributionPresenter::OldValueText() const {
    // ChooseStorage and ChooseDirection keep both indexes in range; class 1 with direction 2 shows
    // 68.
    return TextWith(s_.text, 18150, "Orginal, solens del på dagtid = %1 %", {std::to_string(kOldShare[storage_][direction_])});
}

// Reads the building rather than storage_, so the result does not follow the class being looked
// at. A shade of exactly 0.5 still gets the class from the heat-storage figure.
int SolarLoadDistributionPresenter::AppliedClass() const {
    // The run gives every direction the building's internal shade.
    if (p_.building.Lv_InternalShade > 0.5f) return 0;
    return StorageClassOf(p_.building.Lv_MaxStoreEffekt);
}

std::string SolarLoadDistributionPresenter::ShareText(int direction) const {
    // The small addend keeps a building without window area from dividing 0 by 0; it shows 0%.
    // Otherwise 12 out of 40 gives 30%.
    return TextWith(s_.text, 18149, "Andel av sol = %1",
                    {PercentText(static_cast<double>(SunArea(direction)) / (static_cast<double>(sunArea_[0]) + 0.00001))});
}

double SolarLoadDistributionPresenter::Latitude() const { return p_.climate.tables.MyClimate.Latitude; }

// The radiation of the chosen direction over the warmest and the coldest
// fifth of the year's class hours, as the last run read the curves.
void SolarLoadDistributionPresenter::Radiation() {
    // Cleared first, so that the early return below leaves zeros instead of the previous
    // direction's sums.
    inSol_.fill(0);
    const RunState& r = p_.run;
    double W = 0;
    for (int c = -100; c <= 100; ++c) W += static_cast<double>(r.Kv_ClassHours(1, c)) + r.Kv_ClassHours(2, c);
    // Without class hours there is nothing to weight by, and s_.ui is dereferenced further down.
    // The negated comparison also stops a NaN total.
    if (!(W > 0) || !s_.ui) return;

    // The radiation object gets local copies of the tables and of Omgivning, so whatever it does
    // to them stays out of the run and the project.
    SolarTables tables = r.SolarRun;
    OmgivningClass omgivning = p_.envelope.Omgivning;
    SolarRunInput in;
    in.Pl_SolarMoveRow = r.Kl_SolarSet;
    in.SolarMoveTemp = r.Kv_ClassTempSpan(0);
    in.WinterLimit = r.Kv_Temp20(1);
    in.SummerLimit = r.Kv_Temp80(1);
    SolarRadiation solar(tables, p_.climate, p_.building, omgivning, in, r.BuildingHorizonRun, *s_.ui, s_.text);
    // Horizontal is direction 5 in the window but 0 for SolarAtTemp.
    const int dir = direction_ == 5 ? 0 : direction_;

    // Walks inwards from one end of the classes, adding radiation times hours until more than a
    // fifth of all hours is covered. The class that crosses the limit counts in full: of 8760
    // hours, with 1700 covered, a class of 100 brings 1800 and ends the walk. Slot first takes the
    // direct radiation, the next one the diffuse.
    auto fifth = [&](int from, int step, int first) {
        double running = 0;
        for (int c = from; c >= -100 && c <= 100; c += step) {
            const double w1 = r.Kv_ClassHours(1, c), w2 = r.Kv_ClassHours(2, c);
            for (int k = 1; k <= 2; ++k)
                inSol_[static_cast<std::size_t>(first + k - 1)] +=
                    static_cast<double>(solar.SolarAtTemp(dir, k, r.Kv_ClassTemp(1, c))) * w1 +
                    static_cast<double>(solar.SolarAtTemp(dir, k, r.Kv_ClassTemp(2, c))) * w2;
            running += w1 + w2;
            if (static_cast<float>(running / W) > 0.2f) break;
        }
    };
    fifth(100, -1, 1);
    fifth(-100, 1, 3);
    // Radiation times hours gives Wh/m²; the sums are held in kWh/m².
    for (int i = 1; i <= 4; ++i) inSol_[static_cast<std::size_t>(i)] /= 1000.0;
}

void SolarLoadDistributionPresenter::Commit() {
    const SolLastData::StandardTables& standard = SolLastData::Standard();
    // Both copies must still equal the standard; a single edited cell or factor leads on to the
    // writing below.
    if (showsStandard_ && table_ == standard.table && factor_ == standard.moveFactor) {
        s_.hooks.calculate();
        return;
    }
    InputChange change;
    // Each table is written only if it differs, so an OK without edits reports no change. The
    // report comes after the writes and before the calculation, once even when both tables
    // changed.
    if (!(p_.climate.solar.Kl_SolarLoadTable == table_)) {
        p_.climate.solar.Kl_SolarLoadTable = table_;
        change.changed = true;
    }
    if (!(p_.climate.solar.Kv_SolarMoveFactor == factor_)) {
        p_.climate.solar.Kv_SolarMoveFactor = factor_;
        change.changed = true;
    }
    // The change's name is what the restore window lists: in the language.
    if (change.changed) s_.hooks.changed("Sollastfördelning");
    s_.hooks.calculate();
}

namespace SunPath {

double Declination(int n) {
    const float g = static_cast<float>(n * 6.2832 / 366.0);
    const double y = g;
    return 0.322003 - 22.971 * std::cos(y) - 0.357898 * std::cos(2 * y) - 0.14398 * std::cos(3 * y) +
           3.94638 * std::sin(y) + 0.019334 * std::sin(2 * y) + 0.05928 * std::sin(3 * y);
}

double SolarAltitude_Light(double a, double b, double c) {
    // Negative while the sun is down; without the clamp below, night steps would be stored as
    // negative heights.
    const double s = a + b * c;
    return s > 0 ? s : 0.0;
}

double Solar_Azimuth_Light(double declination, double latitude, double hourAngle) {
    constexpr double rad = 3.14159265358979323846 / 180.0;
    const double h = hourAngle * rad, phi = latitude * rad, d = declination * rad;
    // atan2 keeps the quadrant, which a plain arctangent would lose once the sun passes due west:
    // latitude 60, declination 20 and hour angle 90 give about 100 degrees.
    return std::atan2(std::sin(h), std::cos(h) * std::sin(phi) - std::tan(d) * std::cos(phi)) / rad;
}

Check Calc(int day, double latitude) {
    Check out;
    constexpr double rad = 3.14159265358979323846 / 180.0;
    const double d = Declination(day);
    const double cd = std::cos(d * rad), sd = std::sin(d * rad);
    const double cp = std::cos(latitude * rad), sp = std::sin(latitude * rad);
    for (int i = 0; i <= 239; ++i) {
        const double t = i / 10.0;
        // 15 degrees an hour from noon, negative in the morning: step 80 is 8:00 and gives -60
        // degrees, held here in radians.
        const double h = (t - 12) * 15 * 3.1416 / 180;
        out.altitude[static_cast<std::size_t>(i)] = static_cast<float>(SolarAltitude_Light(sp * sd, cd * cp, std::cos(h)));
        out.azimuth[static_cast<std::size_t>(i)] = static_cast<float>(Solar_Azimuth_Light(d, latitude, h / rad));
    }
    // Runs one step past those filled above; element 240 is 0 and drops out at the test below. The
    // sums are plain totals of step values, fit for comparison with each other rather than as
    // energy.
    for (int i = 0; i <= 240; ++i) {
        const double a = out.altitude[static_cast<std::size_t>(i)];
        out.maximum = std::max(out.maximum, a);
        if (!(a > 0)) continue;
        if (i < 80 || i > 180) out.outside += a;
        else out.inside += a;
    }
    return out;
}

void Draw(const Check& check, DrawingSurface& surface) {
    surface.setBackColour(RGB(255, 255, 255));
    surface.clear();
    // Polar night: the scale with nothing on it.
    const double top = check.maximum > 0 ? 1.01 * check.maximum : 1.0;
    // x is the step number, with 2 to spare at each side. A top of 0 would give a scale without
    // height, hence the 1.0 for a day without sun.
    surface.setScale(-2, top, 242, 0);
    if (!(check.maximum > 0)) return;
    for (int i = 0; i <= 240; ++i) {
        const double a = check.altitude[static_cast<std::size_t>(i)];
        // The same limits as in Calc, so the red bars are exactly the steps summed as inside.
        const bool band = i >= 80 && i <= 180;
        const Colour c = !(a > 0) ? RGB(0, 0, 0) : band ? RGB(255, 0, 0) : RGB(0, 0, 255);
        surface.fillBox(i - 0.1, 0, i + 0.1, a, c);
    }
}

void Worksheet::Set(int index, const std::string& text) {
    if (index < 0 || index > 39) return;
    dir[static_cast<std::size_t>(index)] = text;
    diff[static_cast<std::size_t>(index)] = text;
}

void Worksheet::Autoset(int index, const std::string& factorText, char decimalSign) {
    auto withSign = [decimalSign](std::string s) {
        for (char& c : s)
            if (c == '.') c = decimalSign;
        return s;
    };
    if (index >= 0 && index <= 3) {
        // A factor that is no number counts as 0, which makes the winter values equal the summer
        // ones.
        const double f = 1.0 - OwnClimatePresenter::Number(factorText).value_or(0.0f);
        for (auto* boxes : {&dir, &diff})
            for (int v = 0; v <= 4; ++v) {
                const double summer =
                    OwnClimatePresenter::Number((*boxes)[static_cast<std::size_t>(5 * index + v)]).value_or(0.0f);
                char buf[32];
                // Moves the summer share towards 1 by the factor: 0.5 with factor 0.4 gives 1 -
                // 0.6 * 0.5 = 0.70. Index 1 reads boxes 5 to 9 and fills 25 to 29.
                std::snprintf(buf, sizeof buf, "%.2f", 1.0 - f * (1.0 - summer));
                (*boxes)[static_cast<std::size_t>(20 + 5 * index + v)] = withSign(buf);
            }
    } else if (index >= 4 && index <= 7) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.15g", 10.0 / 24.0);
        // Index 4 to 7 stands for summer groups 0 to 3, so 6 fills boxes 10 to 14 with
        // 0.416666666666667. The winter boxes keep their texts until index 0 to 3 is used.
        for (int v = 0; v <= 4; ++v) Set(5 * (index - 4) + v, withSign(buf));
    }
}

}  // namespace SunPath

}  // namespace kd7
