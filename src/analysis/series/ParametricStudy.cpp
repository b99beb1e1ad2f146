/*
 * Steps one building-wide correction over a range and gathers five year energies for each value.
 * LayOutStudy and RunBuildingStudy both call StudyValues with the same range, so row i of the
 * table, values[i] and job i are the same step. Workers write their rows to a partial table under
 * a lock, while the returned table is filled afterwards from the outcomes. The table heads are
 * keys: LayOutStudy and StudyQuantities must list the quantities in the same order, and
 * StudyHeadCaption turns a key into words for ExportStudy.
 */
#include "analysis/series/ParametricStudy.h"

#include "platform/XlsxWorkbook.h"
#include "results/FysikalClass.h"
#include "results/ResultatClass.h"
#include "settings/language/Language.h"
#include "session/VariantRuns.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>
#include <utility>

namespace kd7 {

namespace {

// A study of more values than this is refused as a mistyped step.
constexpr std::size_t kMaxValues = 10000;

// Gives the shortest text that reads back as the same float, with a decimal point whatever the
// locale: 0.9f becomes "0.9". ExportStudy reads these labels back as numbers.
std::string ValueText(float v) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// Swaps the facade data of two directions.
void SwapDirections(BuildingInput& b, int a, int c) {
    for (int k = 0; k <= 3; ++k) {
        std::swap(b.Bv_Wall(a, k), b.Bv_Wall(c, k));
        std::swap(b.Bv_Window(a, k), b.Bv_Window(c, k));
    }
    std::swap(b.Bv_PortArea(a), b.Bv_PortArea(c));
    std::swap(b.Bv_PortUVal(a), b.Bv_PortUVal(c));
    std::swap(b.Bv_PortFlag(a), b.Bv_PortFlag(c));
}

}  // namespace

const char* StudyParameterName(StudyParameter p) {
    switch (p) {
    case StudyParameter::UValue: return "UVärde";
    case StudyParameter::Angle: return "Vinkel";
    case StudyParameter::Solar: return "Solfaktorkorrektion";
    case StudyParameter::InternalHeat: return "Internvärmekorrektion";
    case StudyParameter::Flow: return "Flödeskorrektion";
    }
    return "";
}

const char* StudyQuantityName(int q) {
    switch (q) {
    case 1: return "All producerad energi";
    case 2: return "All producerad energi adderad";
    default: return "Producerad energi";
    }
}

std::string StudyParameterCaption(StudyParameter p, const Texts& texts) {
    const int k = std::clamp(static_cast<int>(p), 0, 4);
    return TextOrDefault(texts, 12800 + k, StudyParameterName(static_cast<StudyParameter>(k)));
}

std::string StudyQuantityCaption(int quantity, const Texts& texts) {
    const int q = quantity == 1 || quantity == 2 ? quantity : 0;
    return TextOrDefault(texts, 10477 + q, StudyQuantityName(q));
}

std::string StudyFailure(const std::string& value, const std::string& reason, const Texts& texts) {
    return TextWith(texts, 12816, "Value %1: %2", {value, reason});
}

float StudySingle(double v) {
    // NaN has to go first, since the clamp would let it through. The clamp then keeps the cast
    // inside the float range, and an infinity becomes the largest float of its sign.
    if (std::isnan(v)) return 0;
    constexpr double big = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(v, -big, big));
}

std::vector<float> StudyValues(double min, double max, double step) {
    std::vector<float> out;
    // All three are rounded to float before the loop, so the additions and the comparison with max
    // work in the same precision. From 0 to 1 by 0.5 gives 0, 0.5 and 1; with a step that has no
    // exact float, rounding adds up and can decide whether max is still reached.
    const float fmin = StudySingle(min), fmax = StudySingle(max), fstep = StudySingle(step);
    if (!(fstep > 0)) return out;
    for (float v = fmin; v <= fmax && out.size() < kMaxValues; v += fstep) {
        out.push_back(v);
        // At 16777216 a float cannot hold one more, so a step of 1 would repeat that value until
        // kMaxValues.
        if (v + fstep == v) break;  // a step too small to move on
    }
    if (out.empty()) out.push_back(fmin);
    return out;
}

StudyOrientation OrientationOf(double v) {
    // Far-off angles come back in whole turns, not one turn at a time.
    double a = std::isfinite(v) ? std::fmod(v, 360.0) : 0.0;
    while (a < 0) a += 360;
    while (a >= 360) a -= 360;
    // Each quarter reaches 45 degrees to both sides of its direction, the upper limit included: 46
    // gives -44 and 1 turn, 315 gives 45 and 3 turns, and 316 stays 316 with no turn.
    if (a <= 45) return {static_cast<float>(a), 0};
    if (a <= 135) return {static_cast<float>(a - 90), 1};
    if (a <= 225) return {static_cast<float>(a - 180), 2};
    if (a <= 315) return {static_cast<float>(a - 270), 3};
    return {static_cast<float>(a), 0};
}

void TurnFacades(BuildingInput& b, int k) {
    switch (k) {
    case 1: {  // 0 ← 1, 1 ← 3, 3 ← 2, 2 ← 0
        // The source must be a snapshot: direction 0 is overwritten first, and direction 2 takes
        // its data from 0 last.
        const BuildingInput s = b;
        BuildingInput& t = b;
        auto take = [&](int to, int from) {
            for (int j = 0; j <= 3; ++j) t.Bv_Wall(to, j) = s.Bv_Wall(from, j), t.Bv_Window(to, j) = s.Bv_Window(from, j);
            t.Bv_PortArea(to) = s.Bv_PortArea(from);
            t.Bv_PortUVal(to) = s.Bv_PortUVal(from);
            t.Bv_PortFlag(to) = s.Bv_PortFlag(from);
        };
        take(0, 1), take(1, 3), take(3, 2), take(2, 0);
        break;
    }
    case 2:
        // The moves of case 1 done twice put 3 in 0, 2 in 1, 1 in 2 and 0 in 3, which is the same
        // as these two swaps.
        SwapDirections(b, 0, 3);
        SwapDirections(b, 1, 2);
        break;
    case 3:
        TurnFacades(b, 2);
        TurnFacades(b, 1);
        break;
    default: break;
    }
}

StudyTable LayOutStudy(int quantity, double min, double max, double step) {
    StudyTable t;
    static const std::array<const char*, 5> produced = {"HeatBatt", "HeatRad", "CoolTotal", "CoolBatt", "ElTotal"};
    static const std::array<const char*, 5> all = {"TotalHeat.Ene(0)", "CoolTotal.Ene(0)", "ElTotal.Ene(0)",
                                                   "AuxPart.Ene(0)", "LightPart.Ene(0)"};
    t.headers[0] = " - ";
    for (std::size_t i = 0; i < 5; ++i) t.headers[i + 1] = quantity == 0 ? produced[i] : all[i];
    const std::vector<float> values = StudyValues(min, max, step);
    // When min is above max the list still holds min; its row gets an empty label, which
    // ExportStudy writes as text and not as a number.
    const bool none = StudySingle(min) > StudySingle(max);
    for (float v : values) {
        t.labels.push_back(none ? std::string() : ValueText(v));
        t.steps.push_back(v);
    }
    t.values.assign(values.size(), {});
    t.ran.assign(values.size(), false);
    return t;
}

// Expects a copy whose facades are still unturned, because the turn is added to what the copy
// holds. Angle changes the copy's data alone, UValue, Solar and InternalHeat set run options
// alone, and Flow does both.
void ApplyStudyValue(KD7module& copy, RunOptions& o, StudyParameter p, float v, int userDay) {
    switch (p) {
    case StudyParameter::UValue:
        o.Pl_ParamStudy = 1;
        // The limits keep the factor above 0: a study value of 0 or below is calculated as
        // 0.00001.
        o.Pv_ParamTransFactor = std::clamp(v, 0.00001f, 100000.0f);
        break;
    case StudyParameter::Angle: {
        const StudyOrientation r = OrientationOf(v);
        copy.envelope.Omgivning.ByggnadsVinkel = r.angle;
        TurnFacades(copy.building, r.quarterTurns);
        break;
    }
    case StudyParameter::Solar:
        o.Pl_ParamStudy = 1;
        o.Pv_StudySolarFactor = v;
        break;
    case StudyParameter::InternalHeat:
        o.Pl_ParamStudy = 1;
        o.StudyFactorMode = 1;
        o.StudyFactor = v;
        break;
    case StudyParameter::Flow:
        o.Pl_ParamStudy = 1;
        o.Pv_ParamFlowFactor = v;
        copy.ventilation.Bl_UserFlowSel(userDay == 2 ? 2 : 1) = 1;
        break;
    }
}

std::string StudyEnergyUnit(const Texts& texts, bool english) {
    return TextOrDefault(texts, 11324, english ? kStudyEnergyUnitEnglish : kStudyEnergyUnit);
}

std::string StudyHeadCaption(const std::string& head, const Texts& texts, bool withUnit, bool shortName) {
    // The "all" quantities carry the year's own energy as their key.
    std::string part = head;
    // "TotalHeat.Ene(0)" is looked up as "TotalHeat". If the lookup finds nothing, the untouched
    // head is returned, suffix included.
    if (const std::size_t dot = part.find('.'); dot != std::string::npos) part.resize(dot);
    const auto numbers = Language::ResultPartTextNumbers(part);
    if (!numbers) return head;
    std::string caption =
        TextOrDefault(texts, shortName && numbers->second != 0 ? numbers->second : numbers->first, head);
    if (withUnit) caption += " " + StudyEnergyUnit(texts, false);
    return caption;
}

std::array<double, 5> StudyQuantities(const KD7module& c, int quantity) {
    const ResultatClass& y = c.results.YearResultSet;
    auto e = [](const FysikalClass* f) { return static_cast<double>(f->Ene(0)); };
    if (quantity == 0)
        return {e(y.HeatBatt()), e(y.HeatRad()), e(y.CoolTotal()), e(y.CoolBatt()), e(y.ElTotal())};
    return {e(y.TotalHeat()), e(y.CoolTotal()), e(y.ElTotal()), e(y.AuxPart()), e(y.LightPart())};
}

StudyTable RunBuildingStudy(const KD7module& project, StudyParameter p, int quantity, double min, double max,
                            double step, const SessionFactory& sessions, const ParallelOptions& options,
                            const std::function<void(const StudyTable&)>& grown, const Texts& texts) {
    StudyTable t = LayOutStudy(quantity, min, max, step);
    // A step that is not above 0 gives no rows, and min above max gives one row without a value;
    // both return here before any workers are made.
    if (t.labels.empty() || StudySingle(min) > StudySingle(max)) return t;
    const std::vector<float> values = StudyValues(min, max, step);
    const int userDay = project.run.USERDAY_I == 2 ? 2 : 1;
    // The rows as the workers finish them, for `grown`.
    GrowingStudy<StudyTable> partial;
    // The job uses values and partial through references, so they have to outlive the workers,
    // which are declared later and so destroyed first.
    partial.table = t;
    // Each value is made on a worker's own copy of the project when the
    // worker takes it: the facade data turned from the study's start each time.
    VariantJob<std::array<double, 5>> job;
    job.changedInput = "Parametric studie 1";
    job.apply = [&values, p, userDay](std::size_t i, KD7module& copy, RunOptions& o) {
        // The factor is set on fresh options and just the six study fields are copied over, so the
        // factors not under study get their defaults and the rest of o stays as it was handed in.
        RunOptions factors;
        ApplyStudyValue(copy, factors, p, values[i], userDay);
        o.Pl_ParamStudy = factors.Pl_ParamStudy;
        o.Pv_ParamTransFactor = factors.Pv_ParamTransFactor;
        o.Pv_StudySolarFactor = factors.Pv_StudySolarFactor;
        o.StudyFactorMode = factors.StudyFactorMode;
        o.StudyFactor = factors.StudyFactor;
        o.Pv_ParamFlowFactor = factors.Pv_ParamFlowFactor;
        return true;
    };
    job.take = [quantity, &partial](std::size_t row, ProjectSession& s) {
        const std::array<double, 5> q = StudyQuantities(s.project(), quantity);
        // Locked after the quantities are read, so it is held just for the row's copy; the
        // progress takes the same lock to copy the table.
        const std::lock_guard<std::mutex> lock(partial.lock);
        partial.table.values[row] = q;
        partial.table.ran[row] = true;
        return q;
    };
    const ParallelOptions o = WithGrowingTable(options, grown, partial);
    VariantWorkers workers(sessions, o);
    const auto out = RunVariants(project, values.size(), job, workers);
    // Here a value not run sets stopped and the first failure sets the message, worded with the
    // row's label; the partial table gets neither.
    TakeStudyOutcomes(out, t, texts, [&t](std::size_t i, const std::array<double, 5>& q) {
        t.values[i] = q;
        t.ran[i] = true;
    });
    return t;
}

void ExportStudy(const StudyTable& t, StudyParameter p, const std::string& unit, const std::filesystem::path& file,
                 bool english, const Texts& texts) {
    XlsxWorkbook wb;
    wb.SheetName(english ? kStudySheetEnglish : kStudySheet);
    const std::string energyUnit = StudyEnergyUnit(texts, english);
    static const char* const kEnglish[5] = {"U-value", "Angle", "Solar factor correction", "Internal heat correction",
                                            "Flow correction"};
    const int k = std::clamp(static_cast<int>(p), 0, 4);
    wb.Text(1, 1, texts ? StudyParameterCaption(p, texts) : english ? kEnglish[k] : StudyParameterName(p),
            XlsxWorkbook::Style::Bold);
    wb.Text(1, 2, unit);
    // Every quantity the table holds, a row each, in the unit the result set
    // keeps it (per m² of floor area).
    for (std::size_t q = 0; q < 5; ++q) {
        const int row = static_cast<int>(q) + 2;
        wb.Text(row, 1, texts ? StudyHeadCaption(t.headers[q + 1], texts, false) : t.headers[q + 1],
                XlsxWorkbook::Style::Bold);
        wb.Text(row, 2, energyUnit);
    }
    for (std::size_t i = 0; i < t.labels.size(); ++i) {
        const int col = static_cast<int>(i) + 4;
        // The value as a number (the text when it is none, a row of no value).
        double v = 0;
        // Reading the label, not the float in steps, keeps 0.1 as 0.1 in the sheet; widened to
        // double, the float would be 0.10000000149.
        const std::string& label = t.labels[i];
        const auto [end, ec] = std::from_chars(label.data(), label.data() + label.size(), v);
        if (!label.empty() && ec == std::errc() && end == label.data() + label.size())
            wb.Number(1, col, v);
        else
            wb.Text(1, col, label);
        // A row not run holds zeros, so the flag decides: without it a dash is written, not a 0
        // that looks like a result. Energies go from Wh to kWh, 85400 as 85.4.
        const bool ran = i < t.ran.size() && t.ran[i];
        for (std::size_t q = 0; q < 5; ++q) {
            const int row = static_cast<int>(q) + 2;
            if (ran) wb.Number(row, col, t.values[i][q] / 1000.0, XlsxWorkbook::Style::OneDecimal);
            else wb.Text(row, col, "–");
        }
    }
    wb.ColumnWidth(1, 18);
    wb.ColumnWidth(2, 14);
    wb.Save(file);
}

}  // namespace kd7
