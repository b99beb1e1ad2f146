#include "model/envelope/gui/constructions/ConstructionOverview.h"

#include "editors/StoredBounds.h"

#include "base/FormatPattern.h"
#include "base/NumberFormats.h"
#include "base/NumericHelpers.h"
#include "platform/UserDialogs.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace kd7 {

namespace {
// The overview's own boxes: a volume to tenths, an air change rate to thousandths.
constexpr int kVolumeDecimals = 1;
constexpr int kLeakageDecimals = 3;
}  // namespace

namespace {

// What the user typed, with either decimal sign; an empty field is 0.
std::optional<double> ParseField(std::string t) {
    const auto first = t.find_first_not_of(" \t");
    if (first == std::string::npos) return 0.0;
    t = t.substr(first, t.find_last_not_of(" \t") - first + 1);
    std::replace(t.begin(), t.end(), ',', '.');
    if (!t.empty() && t.front() == '+') t.erase(0, 1);
    if (t == "." || t == "-" || t == "-.") return 0.0;
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Beyond what a stored single can take is no number for these fields.
    if (ec != std::errc() || end != t.data() + t.size() || !(std::fabs(v) <= 1e15)) return std::nullopt;
    return v;
}

// Rounded to three significant digits, written without trailing zeros. The
// design-power window shows the same UA rounded (0.320 kW/°C); cut, 319.95
// would read 319 here.
std::string ThreeDigits(double x, char sign) {
    const double rounded = RoundValue(x, 3);
    const int e = static_cast<int>(std::floor(std::log10(rounded)));
    const int decimals = std::max(0, 2 - e);
    std::string s = FormatPattern(rounded, DecimalsPattern(decimals), sign);
    if (decimals > 0) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == sign) s.pop_back();
    }
    return s;
}

// More than 0.01 m² apart, taken as the stored single precision: 100 and
// 100.01 are no change.
bool AreaChanged(double from, double to) { return static_cast<float>(std::fabs(from - to)) > 0.01f; }

double Round3(double x) { return std::floor(x * 1000 + 0.5) / 1000; }

}  // namespace

std::string UaText(double ua, char decimalSign) {
    if (!(ua > 0)) return "0 W/°C";
    if (RoundValue(ua, 3) < 1000) return ThreeDigits(ua, decimalSign) + " W/°C";
    return ThreeDigits(ua / 1000, decimalSign) + " kW/°C";
}

float OrientationShown(float stored) { return stored < 315 ? stored : stored - 360; }

// What a box shows for a figure that cannot be worked out.
constexpr const char* kNoFigure = "–";

double RoomHeight(double volume, double area) { return std::floor(volume / area * 1000 + 0.5) / 1000; }

double LeakageGrowth(double L, double L20) {
    const double l = std::fabs(L) > 0.0001 ? L : 0.0001;
    return 100 * (L20 / l - 1) / std::sqrt(20.0);
}

double LeakageAt(double L, double f, double t) {
    return std::fabs(L * (1 + f * std::sqrt(std::fabs(20 - t)) / 100));
}

float StoredLeakageGrowth(float L, float L20) {
    if (!(std::fabs(L) > 0.01f)) return 0;
    return static_cast<float>(100 * (static_cast<double>(L20) / L - 1) / std::sqrt(20.0));
}

std::optional<LeakageFit> FitLeakage(double t1o, double t1i, double m1, double t2o, double t2i, double m2) {
    const double d1 = std::fabs(t1i - t1o), d2 = std::fabs(t2i - t2o);
    const double s1 = std::sqrt(d1), s2 = std::sqrt(d2);
    double L = 0, f = 0;
    const bool one = d1 >= 0.0001, two = d2 >= 0.0001;
    if (one && two) {
        // A line through two points needs two places on the axis.
        if (std::fabs(s1 - s2) < 1e-9) return std::nullopt;
        const bool firstLower = s1 < s2;
        const double sa = firstLower ? s1 : s2, ma = firstLower ? m1 : m2;
        const double sb = firstLower ? s2 : s1, mb = firstLower ? m2 : m1;
        const double r = sa / sb;
        L = (ma - r * mb) / (1 - r);
        if (L == 0) return std::nullopt;
        f = 100 * (mb / L - 1) / sb;
    } else if (two) {
        if (m1 == 0) return std::nullopt;
        L = m1;
        f = 100 * (m2 / m1 - 1) / s2;
    } else if (one) {
        if (m2 == 0) return std::nullopt;
        L = m2;
        f = 100 * (m1 / m2 - 1) / s1;
    } else {
        L = (m1 + m2) / 2;
        f = 0;
    }
    LeakageFit r;
    r.L20 = Round3(L * (1 + f * std::sqrt(20.0) / 100));
    r.L = Round3(L);
    r.f = Round3(f);
    r.realistic = r.L > 0 && r.f > 0;
    return r;
}

int MassClassOf(double s) {
    if (s > 1250000) return 0;
    if (s >= 300000) return 1;
    return 2;
}

double EnvelopeArea(const BuildingInput& b) {
    double a = b.Bv_Roof(0);
    for (int k = 0; k <= 3; ++k) a += b.Bv_Wall(k, 0);
    return a;
}

namespace {

double HeavinessOf(const BuildingInput& b) {
    double num = static_cast<double>(b.Bv_Roof(1)) * b.Bv_Roof(0), den = b.Bv_Roof(0);
    for (int k = 0; k <= 3; ++k) {
        const double m = static_cast<double>(b.Bv_Wall(k, 0)) - b.Bv_Window(k, 0);
        num += m * b.Bv_Wall(k, 1);
        den += m;
    }
    return den == 0 ? 0 : num / den;
}

double NetWall(const BuildingInput& b, int k) {
    return static_cast<double>(b.Bv_Wall(k, 0)) - b.Bv_Window(k, 0) - b.Bv_PortArea(k);
}

// The heat-storage figure the boxes give: an own time constant in hours, or the figure itself.
double HeatStorageFigure(int massKind, double ownHours, double figure) {
    return massKind == 3 ? std::floor(ownHours) * kMassPerHour : figure;
}

}  // namespace

EnvelopeTotals FullTotals(const BuildingInput& b) {
    EnvelopeTotals t;
    t.opaqueUA = (static_cast<double>(b.Bv_Roof(0)) - b.Bv_Roof(3)) * b.Bv_Roof(2);
    t.openingsUA = static_cast<double>(b.Bv_Roof(6)) * b.Bv_Roof(3);
    for (int k = 0; k <= 3; ++k) {
        t.opaqueUA += NetWall(b, k) * b.Bv_Wall(k, 2);
        t.openingsUA += static_cast<double>(b.Bv_PortArea(k)) * b.Bv_PortUVal(k) +
                        static_cast<double>(b.Bv_Window(k, 0)) * b.Bv_Window(k, 2);
    }
    t.meanHeaviness = HeavinessOf(b);
    return t;
}

EnvelopeTotals ShortTotals(const BuildingInput& b) {
    EnvelopeTotals t;
    t.opaqueUA = static_cast<double>(b.Bv_Roof(2)) * b.Bv_Roof(0);
    for (int k = 0; k <= 3; ++k)
        t.opaqueUA += NetWall(b, k) * b.Bv_Wall(k, 2) + static_cast<double>(b.Bv_PortUVal(k)) * b.Bv_PortArea(k) +
                      static_cast<double>(b.Bv_Window(k, 2)) * b.Bv_Window(k, 0);
    t.meanHeaviness = HeavinessOf(b);
    return t;
}

void PutStandardValues(StandardPart part, BuildingInput& b) {
    switch (part) {
        case StandardPart::Facades: {
            const std::int16_t mode[] = {2, 1, 1};  // the fourth row's mode is not kept
            for (int r = 0; r <= 2; ++r) b.Bl_Wall(r) = mode[r];
            const float area[] = {195, 108, 108, 195};
            for (int k = 0; k <= 3; ++k) {
                b.Bv_Wall(k, 0) = area[k];
                b.Bv_Wall(k, 1) = 0.02f;
                b.Bv_Wall(k, 2) = 0.2f;
                b.Bv_Wall(k, 3) = 0.04f;
            }
            break;
        }
        case StandardPart::Windows: {
            const std::int16_t mode[] = {2, 1, 1, 1};
            for (int r = 0; r <= 3; ++r) b.Bl_Window(r) = mode[r];
            const float area[] = {40.3f, 5.04f, 5.04f, 40.3f};
            for (int k = 0; k <= 3; ++k) {
                b.Bv_Window(k, 0) = area[k];
                b.Bv_Window(k, 1) = 0.67f;
                b.Bv_Window(k, 2) = 2;
                b.Bv_Window(k, 3) = 100;
            }
            break;
        }
        case StandardPart::Roof:
            b.Bv_Roof(0) = 237, b.Bv_Roof(1) = 0.02f, b.Bv_Roof(2) = 0.15f, b.Bv_Roof(3) = 0;
            break;
        case StandardPart::Slab:
            b.Bv_Base(0) = 237, b.Bv_Base(1) = 0.05f, b.Bv_Base(2) = 0.05f, b.Bv_Base(3) = 8, b.Bv_Base(4) = 0;
            break;
        case StandardPart::Storeys:
            b.Bv_Floor(0) = 200, b.Bv_Floor(1) = 0.05f, b.Bv_Floor(2) = 0, b.Bv_Floor(3) = 3;
            break;
    }
}

void RescaleFlowsToFloorArea(VentilationState& v, double from, double to) {
    if (to == 0 || !AreaChanged(from, to)) return;
    const float q = static_cast<float>(from / to);
    for (int d = 1; d <= 2; ++d) {
        const int system = v.Bv_Systemval(d);
        for (int j = 1; j <= 12; ++j) {
            const int unit = v.Bl_FlowSortProject(d, j);
            // Per m² of floor area already: the flow follows the area by itself.
            if (unit == 0 || unit == 1 || unit == 2 || unit == 11) continue;
            switch (j) {
                case 1: v.Bv_SupplyAirFlow_Max(d) *= q; break;
                case 2:
                    if (system == 1) v.Bv_MinFlow(d, 0) *= q;
                    break;
                case 3:
                    if (system == 2) v.Bv_MinFlow(d, 0) *= q;
                    if (system == 4) v.Bv_HygienFlow(d, 1) *= q;
                    break;
                case 4:
                    if (system == 4) v.Bv_HygienFlow(d, 2) *= q;
                    break;
                case 5:
                    if (system == 5) v.Bv_HygienFlow(d, 1) *= q;
                    break;
                case 6:
                    if (system == 5) v.Bv_HygienFlow(d, 2) *= q;
                    break;
                default: break;
            }
        }
    }
}

// ---------------------------------------------------------------------------

ConstructionOverview::ConstructionOverview(const KD7module& p, Services services) : services_(std::move(services)) {
    draft.building = p.building;
    draft.MyUm = p.envelope.MyUm;
    draft.BuildingShield = p.envelope.BuildingShield;
    draft.Omgivning = p.envelope.Omgivning;
    draft.walls = p.envelope.SimpleWalls;
    draft.Kv_MarkReflektion = p.climate.Kv_MarkReflektion;
    shadeBreakLow = p.run.Kv_Temp20(1);
    shadeBreakHigh = p.run.Kv_Temp80(1);
    draft.noSimp = p.record.Pl_NoSimp;
    draft.simpVal = p.record.Pv_SimpVal;
    draft.windowReflection = p.climate.Bl_WindowReflection;
    draft.reflectionData = p.climate.tables.Kl_ClimateFileVersion;
    const BuildingInput& b = draft.building;

    fields.storeysBelow = txt(b.Bv_Floor(2));
    fields.storeys = txt(std::max(1.0f, b.Bv_Floor(3)));
    fields.perStorey = shown(b.Bv_Floor(0), kAreaDecimals);
    fields.volChange = b.Bl_VolChange != 0;
    fields.voltext = shown(b.Bv_VOLYM, kVolumeDecimals);
    fields.hpp = b.Bv_Totalyta != 0 ? txt(RoomHeight(b.Bv_VOLYM, b.Bv_Totalyta)) : "0";
    fields.totyta = shown(b.Bv_Totalyta, kAreaDecimals);
    fields.areaPerPlane = b.Bl_AreaPerPlane != 0;
    fields.leaking = shown(b.Bv_Leaking, kLeakageDecimals);
    fields.leakfakt = shown(b.Bv_Leaking2, kLeakageDecimals);
    fields.floorInEnvelope = b.Bl_FloorAsSurround != 0;
    fields.vink = txt(OrientationShown(draft.Omgivning.ByggnadsVinkel));
    for (int i = 0; i <= 4; ++i) fields.standard[static_cast<std::size_t>(i)] = b.Pl_stdkomp(i) != 0;

    // A figure between the class figures is shown as its class's figure.
    if (b.Bl_InternalMassKind == 3) {
        fields.massKind = 3;
        fields.EValIM = std::to_string(b.Bv_InternalMassOwn);
        keptMassFigure_ = b.Lv_MaxStoreEffekt;
        fields.fleffekt = txt(b.Lv_MaxStoreEffekt);
    } else {
        massClicked(MassClassOf(b.Lv_MaxStoreEffekt));
    }
}

std::string ConstructionOverview::txt(double v) const {
    return GeneralText(static_cast<float>(v), services_.decimalSign);
}

void ConstructionOverview::takeBridgeModel(const UmClass& edited) {
    // The draft's model keeps reading what it read before.
    const UmEnvelopeInput* input = draft.MyUm.Input();
    draft.MyUm = edited;
    draft.MyUm.SetInput(input);
}

double ConstructionOverview::number(const std::string& t) const { return ParseField(t).value_or(0.0); }

std::optional<double> ConstructionOverview::parsed(const std::string& t) const { return ParseField(t); }

std::string ConstructionOverview::shown(float stored, int decimals) const {
    return FieldNumber(stored, decimals, services_.decimalSign);
}

std::optional<double> ConstructionOverview::kept(const std::string& t, float stored, int decimals) const {
    if (FieldUnchanged(t, stored, decimals, services_.decimalSign)) return stored;
    return ParseField(t);
}

void ConstructionOverview::refuseBox(const std::string& caption, const std::string& typed) {
    if (blank(typed))
        services_.ui.message(TextWith(services_.text, 20906, "%1 är tom. Skriv ett tal. Det lagrade värdet står kvar.",
                                      {caption}),
                             text(1980), MessageIcon::Critical);
    else
        services_.ui.message(text(8474) + caption + ": \"" + typed + "\"", text(1980), MessageIcon::Critical);
}

bool ConstructionOverview::refusedNegative(std::initializer_list<double> values, int line1, int line2) {
    for (double v : values)
        if (v < 0) {
            services_.ui.message(text(line1) + "\n" + text(line2), text(1980), MessageIcon::Critical);
            return true;
        }
    return false;
}

// ---- floor area, storeys, room height and volume ----

void ConstructionOverview::setAreaPerPlane(bool on) {
    fields.areaPerPlane = on;
    if (on) fields.totyta = txt(std::max(1.0, std::floor(number(fields.storeys))) * number(fields.perStorey));
    totalAreaChanged();
}

void ConstructionOverview::storeysChanged() {
    // The house picture counts at least one storey above ground.
    if (std::floor(number(fields.storeys)) < 1) fields.storeys = "1";
    setAreaPerPlane(true);
}

void ConstructionOverview::perStoreyChanged() { setAreaPerPlane(true); }

// A figure worked out of a floor area, a height or a volume that is no
// positive number is none: the box shows "–" until the input is mended
// (a floor area of −600 m² once showed a volume of −1,620 m³).
std::optional<double> ConstructionOverview::positiveField(const std::string& t) const {
    const auto v = ParseField(t);
    return v && *v > 0 ? v : std::nullopt;
}

void ConstructionOverview::deriveVolume(double height) {
    const auto A = positiveField(fields.totyta);
    fields.voltext = A && height > 0 ? txt(std::floor(*A * height)) : kNoFigure;
}

void ConstructionOverview::deriveHeight() {
    // A floor area of 0 (asked for at the OK) leaves the height as it was.
    if (parsed(fields.totyta) == 0.0) return;
    const auto A = positiveField(fields.totyta), V = positiveField(fields.voltext);
    fields.hpp = A && V ? txt(RoomHeight(*V, *A)) : kNoFigure;
}

void ConstructionOverview::totalAreaChanged() {
    if (fields.volChange) deriveHeight();
    else deriveVolume(positiveField(fields.hpp).value_or(0));
}

void ConstructionOverview::heightClicked() {
    fields.volChange = false;
    deriveVolume(positiveField(fields.hpp).value_or(0));
}

void ConstructionOverview::heightChanged() {
    if (!fields.volChange) deriveVolume(positiveField(fields.hpp).value_or(0));
}

void ConstructionOverview::volumeClicked() {
    fields.volChange = true;
    deriveHeight();
}

void ConstructionOverview::volumeDoubleClicked() {
    fields.volChange = false;
    const auto A = positiveField(fields.totyta);
    fields.voltext = A ? txt(*A * 2.7) : kNoFigure;
}

void ConstructionOverview::volumeLeft() {
    if (fields.volChange) deriveHeight();
}

// ---- orientation ----

ConstructionOverview::AngleOutcome ConstructionOverview::orientationLeft() {
    // Brought into 0..360 whatever was typed: a far-off angle is out of
    // range like any other, never a failed reduction.
    double v = std::fmod(number(fields.vink) + 360, 360.0);
    if (v < 0) v += 360;
    if (v >= 315 || v <= 45) {
        fields.vink = txt(v >= 315 ? v - 360 : v);
        angleMark_ = false;
        return AngleOutcome::Accepted;
    }
    if (!angleMark_) {
        angleMark_ = true;
        services_.ui.message(text(422));
        return AngleOutcome::AskAgain;
    }
    fields.vink = "0";
    return AngleOutcome::Reset;
}

// ---- leakage ----

std::array<std::string, 2> ConstructionOverview::leakageLines() const {
    const BuildingInput& b = draft.building;
    // Per m² of a floor or envelope area, of the volume: none of them may be
    // nought or negative, nor the leakage (a negative floor area gave
    // −0.11 l/s,m²); a figure without them is "–".
    const std::optional<double> atemp = positiveField(fields.totyta);
    double aenv = EnvelopeArea(b);
    if (fields.floorInEnvelope) aenv += b.Bv_Base(0);
    const std::optional<double> V = positiveField(fields.voltext);
    const auto per = [&](std::optional<double> n, std::optional<double> area) -> std::string {
        if (!n || *n < 0 || !V || !area || !(*area > 0)) return kNoFigure;
        return FormatPattern(*n * *V / *area / 3.6, "0.00", services_.decimalSign);
    };
    std::array<std::string, 2> out;
    const std::optional<double> n[] = {parsed(fields.leaking), parsed(fields.leakfakt)};
    for (int i = 0; i < 2; ++i)
        out[static_cast<std::size_t>(i)] =
            TextOrDefault(services_.text, 16050, "motsvarar") + " (" + per(n[i], aenv) + " l/s,m² " +
            TextOrDefault(services_.text, 16051, "omslutarea") + ") " +
            TextOrDefault(services_.text, 16052, "eller") + " (" + per(n[i], atemp) + " l/s,m² ATemp)";
    return out;
}

std::vector<double> ConstructionOverview::leakageCurve() const {
    const double L = number(fields.leaking);
    const double f = LeakageGrowth(L, number(fields.leakfakt));
    std::vector<double> v;
    for (int t = -25; t <= 25; ++t) v.push_back(LeakageAt(L, f, t));
    return v;
}

// ---- internal mass ----

void ConstructionOverview::massClicked(int kind) {
    if (kind >= 0 && kind <= 2) {
        fields.fleffekt = txt(kMassClassFigure[static_cast<std::size_t>(kind)]);
        keptMassFigure_ = kMassClassFigure[static_cast<std::size_t>(kind)];
    } else if (kind == 3) {
        const double own = std::floor(number(fields.EValIM));
        fields.EValIM = own != 0 ? txt(own) : txt(std::floor(keptMassFigure_ / kMassPerHour));
    } else {
        return;
    }
    fields.massKind = kind;
}

void ConstructionOverview::massFigureChanged() {
    if (fields.massKind >= 3) return;
    const double s = number(fields.fleffekt);
    const int kind = s > 1250000 ? 0 : s < 300000 ? 2 : 1;
    if (kind != fields.massKind) massClicked(kind);
}

// ---- totals ----

// The UA of walls, roof, windows and doors, the ground's not in it: named so,
// as the design-power window names the same figure.
std::string ConstructionOverview::uaLabel() const {
    return text(20843) + ": " + UaText(totals().ua(), services_.decimalSign);
}

std::string ConstructionOverview::heavinessLabel() const {
    // The mean heaviness factor is a figure without a unit, single precision:
    // cut to thousandths in double, 0.02 would show as 0.019.
    const float thousandths = std::floor(static_cast<float>(totals().meanHeaviness) * 1000.0f);
    return text(397) + FieldNumber(thousandths / 1000.0f, 3, services_.decimalSign);
}

// ---- standard values ----

bool ConstructionOverview::standardChecked(StandardPart part) {
    int question = 400;
    switch (part) {
        case StandardPart::Facades: question = 400; break;
        case StandardPart::Windows: question = 401; break;
        case StandardPart::Storeys: question = 394; break;
        case StandardPart::Roof: question = 403; break;
        case StandardPart::Slab: question = 399; break;
    }
    const std::size_t i = static_cast<std::size_t>(part);
    if (!services_.ui.yes(text(question), {}, true)) {
        fields.standard[i] = false;
        return false;
    }
    fields.standard[i] = true;
    PutStandardValues(part, draft.building);
    if (part == StandardPart::Storeys) {
        fields.perStorey = txt(draft.building.Bv_Floor(0));
        fields.storeys = txt(draft.building.Bv_Floor(3));
        fields.storeysBelow = txt(draft.building.Bv_Floor(2));
        if (fields.areaPerPlane) setAreaPerPlane(true);
    }
    totalAreaChanged();
    return true;
}

// ---- OK ----

std::optional<double> ConstructionOverview::checked(const std::string& t, const std::string& caption) {
    // An emptied box is no value: it is refused, never read as 0.
    auto v = blank(t) ? std::nullopt : ParseField(t);
    // What the project stores as singles and whole hours must fit them.
    if (v && std::fabs(*v) > 1e9) v.reset();
    if (!v) refuseBox(caption, t);
    return v;
}

bool ConstructionOverview::Commit(KD7module& p) {
    // Every field is read and every check made before anything is written:
    // a refused OK leaves the project as it was and the window open.
    // A box shown at its quantity's decimals and left as it opened keeps
    // the stored value.
    struct Read {
        const std::string* text;
        const char* caption;
        const float* stored = nullptr;
        int decimals = 0;
        double value = 0;
    };
    const BuildingInput& s = draft.building;
    Read reads[] = {{&fields.totyta, "Total golvarea (A-Temp) [m²]", &s.Bv_Totalyta, kAreaDecimals},
                    {&fields.perStorey, "Golvarea per våningsplan [m²]", &s.Bv_Floor(0), kAreaDecimals},
                    {&fields.storeys, "Antal våningsplan [st]"},
                    {&fields.storeysBelow, "Antal våningsplan under mark [st]"},
                    {&fields.voltext, "Inre volym [m³]", &s.Bv_VOLYM, kVolumeDecimals},
                    {&fields.leaking, "Luftläckage i byggnads stommen uttryckt i [oms/tim]", &s.Bv_Leaking,
                     kLeakageDecimals},
                    {&fields.leakfakt, "Luftläckagets variation med avseende på termisk drivkraft", &s.Bv_Leaking2,
                     kLeakageDecimals},
                    {&fields.vink, "Orientering"},
                    {&fields.fleffekt, "Inre massa"},
                    {&fields.EValIM, "Eget värde [tim]"}};
    // A refused box is named as the window captions it, in its language.
    const int captionTexts[std::size(reads)] = {16016, 16015, 355, 13904, 16018, 366, 367, 845, 16010, 13905};
    // A floor area out of its bounds is named before the figures worked out
    // of it, which show "–" meanwhile.
    if (const auto typed = blank(fields.totyta) ? std::nullopt : ParseField(fields.totyta);
        typed && !FieldUnchanged(fields.totyta, s.Bv_Totalyta, kAreaDecimals, services_.decimalSign)) {
        if (*typed < 0) {
            services_.ui.message(TextWith(services_.text, 19392, "%1 måste vara större än 0.",
                                          {TextOrDefault(services_.text, 16016, reads[0].caption)}),
                                 text(1980), MessageIcon::Warning);
            return false;
        }
        if (*typed == 0 && fields.voltext == kNoFigure) {
            services_.ui.message(text(413), text(414));
            return false;
        }
    }
    for (std::size_t k = 0; k < std::size(reads); ++k) {
        Read& r = reads[k];
        if (r.stored && FieldUnchanged(*r.text, *r.stored, r.decimals, services_.decimalSign)) {
            r.value = *r.stored;
            continue;
        }
        // The own heat-storage hours are read only when chosen.
        if (r.text == &fields.EValIM && fields.massKind != 3 && blank(*r.text)) continue;
        const auto v = checked(*r.text, TextOrDefault(services_.text, captionTexts[k], r.caption));
        if (!v) return false;
        r.value = *v;
    }
    const double area = reads[0].value, perStorey = reads[1].value, storeys = reads[2].value,
                 below = reads[3].value, volume = reads[4].value, angle = reads[7].value,
                 figure = reads[8].value, own = reads[9].value;
    double leaking = reads[5].value, leakfakt = reads[6].value;

    const BuildingInput& d = draft.building;
    // Openings larger than the surface they are in have no physics: the OK
    // is refused, naming the facade and both areas.
    for (int k = 0; k <= 3; ++k) {
        if (NetWall(d, k) >= 0) continue;
        constexpr const char* kFacades[] = {"Söder", "Öster", "Väster", "Norr"};
        const std::string facade = TextOrDefault(services_.text, 336 + k, kFacades[k]);
        services_.ui.message(TextWith(services_.text, 19390,
                                      "Fönster och portar på fasaden mot %1 (%2 m²) är större än fasaden (%3 m²). "
                                      "Minska fönster- eller portarean eller öka väggarean.",
                                      {facade, txt(static_cast<double>(d.Bv_Window(k, 0)) + d.Bv_PortArea(k)),
                                       txt(d.Bv_Wall(k, 0))}),
                             text(1980), MessageIcon::Warning);
        return false;
    }
    if (d.Bv_Roof(0) - d.Bv_Roof(3) < 0) {
        services_.ui.message(TextWith(services_.text, 19391,
                                      "Takfönstren (%1 m²) är större än taket (%2 m²). Minska takfönstrens area eller "
                                      "öka takarean.",
                                      {txt(d.Bv_Roof(3)), txt(d.Bv_Roof(0))}),
                             text(1980), MessageIcon::Warning);
        return false;
    }
    // A negative floor area, or a volume of 0 or less, describes no building
    // (a floor area of 0 is asked for below).
    const std::pair<double, int> positive[] = {{area, 0}, {perStorey, 1}, {volume, 4}};
    for (const auto& [value, k] : positive) {
        if (value > 0 || (value == 0 && k != 4)) continue;
        services_.ui.message(TextWith(services_.text, 19392, "%1 måste vara större än 0.",
                                      {TextOrDefault(services_.text, captionTexts[k], reads[k].caption)}),
                             text(1980), MessageIcon::Warning);
        return false;
    }

    // The areas, the volume and the leakage within the bounds the project
    // reader reads them within: a saved project holding one beyond them
    // could not be opened again.
    {
        const StoredBounds bounded{services_.text, &services_.ui, services_.decimalSign, text(1980)};
        const std::pair<const char*, int> stored[] = {{"building.Bv_Totalyta", 0},
                                                      {"building.Bv_Floor(0)", 1},
                                                      {"building.Bv_VOLYM", 4},
                                                      {"building.Bv_Leaking", 5}};
        for (const auto& [field, k] : stored)
            if (!bounded.within(field, TextOrDefault(services_.text, captionTexts[k], reads[k].caption),
                                reads[k].value))
                return false;
        // The heat-storage figure as it is stored, named by the box it comes
        // from: a negative one was raised to 1 without a word.
        const int from = fields.massKind == 3 ? 9 : 8;
        if (!bounded.within("building.Lv_MaxStoreEffekt",
                            TextOrDefault(services_.text, captionTexts[from], reads[from].caption),
                            HeatStorageFigure(fields.massKind, own, figure)))
            return false;
    }

    const double envelope = EnvelopeArea(d);
    if (!(envelope > 0.1f)) {
        services_.ui.message(text(408) + txt(envelope) + "m²\n" + text(409));
        return false;
    }
    if (draft.Kv_MarkReflektion < 0) {
        services_.ui.message(text(411) + "\n" + text(412));
        return false;
    }
    if (area == 0) {
        services_.ui.message(text(413), text(414));
        return false;
    }
    if (leaking > leakfakt) {
        if (services_.ui.ask(text(388) + "\r\n" + text(7543), text(7544), Buttons::YesNo, AnswerYes) != AnswerYes) {
            fields.leakfakt = fields.leaking;
            leakfakt = leaking;
        }
    }

    // Written in the order that changes the outcome: the flows are rescaled
    // from the floor area stored so far before the new one replaces it.
    BuildingInput b = draft.building;
    b.Bl_AreaPerPlane = fields.areaPerPlane ? 1 : 0;
    b.Bl_FloorAsSurround = fields.floorInEnvelope ? 1 : 0;
    b.Bl_VolChange = fields.volChange ? -1 : 0;
    b.Bv_Floor(0) = static_cast<float>(perStorey);
    b.Bv_Floor(3) = static_cast<float>(std::max(1.0, std::floor(storeys)));
    b.Bv_Floor(2) = static_cast<float>(std::max(0.0, std::floor(below)));
    RescaleFlowsToFloorArea(p.ventilation, p.building.Bv_Totalyta, area);
    if (AreaChanged(p.building.Bv_Totalyta, area)) b.Bv_Totalyta = static_cast<float>(area);
    else b.Bv_Totalyta = p.building.Bv_Totalyta;
    b.Bv_Leaking = static_cast<float>(leaking);
    b.Bv_Leaking2 = static_cast<float>(leakfakt);
    b.Bv_Leakfakt = StoredLeakageGrowth(b.Bv_Leaking, b.Bv_Leaking2);
    b.Bl_InternalMassKind = static_cast<std::int16_t>(fields.massKind);
    b.Bv_InternalMassOwn = static_cast<std::int32_t>(std::floor(own));
    b.Lv_MaxStoreEffekt = static_cast<float>(std::max(1.0, HeatStorageFigure(fields.massKind, own, figure)));
    for (int i : {0, 1, 3, 4}) b.Pl_stdkomp(i) = fields.standard[static_cast<std::size_t>(i)] ? 1 : 0;
    b.Pl_stdkomp(2) = p.building.Pl_stdkomp(2);
    b.Bv_VOLYM = static_cast<float>(volume);

    p.building = b;
    p.envelope.Omgivning = draft.Omgivning;
    p.envelope.Omgivning.ByggnadsVinkel = static_cast<float>(angle);
    p.climate.Kv_MarkReflektion = draft.Kv_MarkReflektion;
    p.climate.Bl_WindowReflection = draft.windowReflection;
    // The project's model reads the project's own input.
    const UmEnvelopeInput* input = p.envelope.MyUm.Input();
    p.envelope.MyUm = draft.MyUm;
    p.envelope.MyUm.SetInput(input);
    p.envelope.BuildingShield = draft.BuildingShield;
    p.envelope.SimpleWalls = draft.walls;
    p.record.Pl_NoSimp = draft.noSimp;
    p.record.Pv_SimpVal = draft.simpVal;

    services_.hooks.changed("Byggnadskonstruktion");
    services_.hooks.calculate();
    return true;
}

}  // namespace kd7
