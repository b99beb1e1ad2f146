#include "analysis/series/SeriesWorkbook.h"

#include "base/NumberFormats.h"
#include "base/Texts.h"
#include "platform/XlsxEditor.h"
#include "results/ResultRows.h"
#include "results/ResultatClass.h"
#include "results/ResultUnits.h"
#include "settings/language/LanguageTexts.h"
#include "simulation/project/KD7module.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace kd7 {

namespace {

using Target = std::variant<std::monostate, float*, std::int16_t*, std::string*>;

struct RowDef {
    int row = 0;
    std::string label, unit;
    Target target;
    std::variant<std::monostate, std::string, double> templateValue;  // B of a row without target
};

std::string Join(const TextTable& t, std::initializer_list<int> numbers) {
    std::string s;
    for (int n : numbers) s += (s.empty() ? "" : " ") + t.Strings(n);
    return s;
}

std::string Num(int n) { return std::to_string(n); }

// The rows 3..124 with their targets in `p` for user-day type u. The template
// writer reads through the same table, so what it writes is what a run reads.
// Without `texts` the rows have no labels (a reading needs none).
// A reading goes by row number alone, so a workbook made in the other
// language, or before its labels were in the language, reads alike.
std::vector<RowDef> Rows(KD7module& p, const TextTable* texts, int u, std::string* heatFile) {
    BuildingInput& b = p.building;
    VentilationState& v = p.ventilation;
    LoadState& l = p.loads;
    std::vector<RowDef> r;
    r.reserve(122);
    auto J = [texts](std::initializer_list<int> numbers) { return texts ? Join(*texts, numbers) : std::string(); };
    auto S = [texts](int n) { return texts ? texts->Strings(n) : std::string(); };
    // A fixed label, only made for the template (a reading makes the table
    // for every column, and needs none).
    auto N = [texts](const char* label) { return texts ? std::string(label) : std::string(); };
    auto add = [&r](int row, std::string label, std::string unit, Target target) {
        r.push_back({row, std::move(label), std::move(unit), target, {}});
    };
    for (int d = 0; d < 4; ++d) add(3 + d, J({1927, 1961, 336 + d}), "m²", &b.Bv_Wall(d, 0));
    add(7, J({1927, 1945}), "-", &b.Bv_Wall(0, 1));
    for (int d = 0; d < 4; ++d) add(8 + d, J({1927, 1934, 336 + d}), "W/m²·°C", &b.Bv_Wall(d, 2));
    for (int d = 0; d < 4; ++d) add(12 + d, J({2008, 2029, 336 + d}), "m²", &b.Bv_Window(d, 0));
    for (int d = 0; d < 4; ++d) add(16 + d, J({2008, 2018, 336 + d}), "%", &b.Bv_Window(d, 3));
    for (int d = 0; d < 4; ++d) add(20 + d, J({2008, 855, 336 + d}), "-", &b.Bv_Window(d, 1));
    for (int d = 0; d < 4; ++d) add(24 + d, J({2008, 1934, 336 + d}), "W/m²·°C", &b.Bv_Window(d, 2));
    for (int d = 0; d < 4; ++d) add(28 + d, J({2008, 2504, 336 + d}), "-", &b.Bv_Window(d, 4));
    add(32, J({2008, 3425}), "-", &b.Lv_InternalShade);
    add(33, J({1917, 350}), "m²", &b.Bv_Floor(0));
    add(34, J({1917, 378}), "-", &b.Bv_Floor(1));
    add(35, J({1917, 355}), "-", &b.Bv_Floor(3));
    add(36, J({1858, 341}), "m²", &b.Bv_Roof(0));
    add(37, J({1858, 343}), "-", &b.Bv_Roof(1));
    add(38, J({1858, 347}), "W/m²·°C", &b.Bv_Roof(2));
    add(39, J({1858, 3624}), "m²", &b.Bv_Roof(3));
    add(40, J({1858, 2018}), "%", &b.Bv_Roof(4));
    add(41, J({1858, 855}), "-", &b.Bv_Roof(5));
    add(42, J({1858, 3425}), "-", &b.Bv_Roof(8));
    add(43, J({1858, 2504}), "-", &b.Bv_Roof(7));
    add(44, J({1858, 349}), "W/m²·°C", &b.Bv_Roof(6));  // the roof windows' U-value
    add(45, J({1904, 363}), "m²", &b.Bv_Base(0));
    add(46, J({1904, 358}), "W/m²·°C", &b.Bv_Base(1));
    add(47, J({1904, 361}), "°C", &b.Bv_Base(3));
    for (int d = 0; d < 4; ++d) add(48 + d, J({1885, 1888, 336 + d}), "m²", &b.Bv_PortArea(d));
    for (int d = 0; d < 4; ++d) add(52 + d, J({1885, 1889, 336 + d}), "W/m²·°C", &b.Bv_PortUVal(d));
    add(56, S(372), "m³", &b.Bv_VOLYM);
    add(57, S(368), "-", &b.Lv_MaxStoreEffekt);
    add(58, S(365) + " 1", "1/h", &b.Bv_Leaking);
    add(59, S(365) + " 2", "1/h", &b.Bv_Leaking2);
    add(60, S(376), "m²", &b.Bv_Totalyta);
    // The angle is shown, read and left as it is: a run does not turn the building.
    r.push_back({61, S(373), S(3559), {}, static_cast<double>(p.envelope.Omgivning.ByggnadsVinkel)});
    r.push_back({62, S(19230), "-", {}, std::string()});
    add(63, S(3350), "-", &v.Bv_Systemval(u));
    add(64, S(3525), "°C", &v.Lv_MaxTillatenTemp(u, 1));
    add(65, S(3338), "°C", &v.Lv_BörTemp(u, 1));
    add(66, S(3339), "°C", &v.Lv_MinTillatenTemp(u, 1));
    add(67, S(19231), "-", &v.Bv_HygienExist(u));
    r.push_back({68, S(3480), "-", {}, std::string()});
    for (int i = 0; i <= 12; ++i) add(69 + i, texts ? S(19232) + "(" + Num(i) + ")" : std::string(), "-", &v.Bs_FlowTextProject(u, i));
    for (int i = 0; i <= 12; ++i) add(82 + i, texts ? S(19233) + "(" + Num(i) + ")" : std::string(), "-", &v.Bl_FlowSortProject(u, i));
    add(95, N("Bv_DiffrentInAirTempValue(USERDAY_I)"), "-", &v.Bv_DiffInAirTempValueProject(u));
    add(96, N("Bv_DiffrentInAirTemp(0,USERDAY_I)"), "-", &v.Bl_DiffInAirTempProject(0, u));
    add(97, N("Bv_SFP_ZeroFlow(USERDAY_I)"), "-", &v.Bv_SFP_ZeroFlow(u));
    add(98, N("Bv_SFP_ExponentType(USERDAY_I)"), "-", &v.Bv_SFP_ExponentType(u));
    add(99, N("Bv_SFP_Exponent(USERDAY_I)"), "-", &v.Bv_SFP_Exponent(u));
    add(100, N("Bv_Sfp_HygDay(USERDAY_I)"), "-", &v.Bv_Sfp_HygDay(u));
    add(101, N("Bv_SFP_HygNight(USERDAY_I)"), "-", &v.Bv_SFP_HygNight(u));
    add(102, N("Bv_FlowExcSort (0)"), "-", &v.Bl_FlowSortProject(u, 0));
    add(103, N("Bv_FlowExcSort (1)"), "-", &v.Bl_FlowSortProject(u, 1));
    r.push_back({104, "Bv_Maxflow", "-", {}, std::string()});
    add(105, N("Bv_FlowExcData (1)"), "-", &v.Bs_FlowTextProject(u, 1));
    add(106, N("Bv_HygienFlow (1)"), "-", &v.Bv_HygienFlow(u, 1));
    add(107, N("Bv_HygienFlow (2)"), "-", &v.Bv_HygienFlow(u, 2));
    add(108, N("Ll_Max_rumstyper"), "-", &l.Ll_Max_rumstyper);
    // Rows 109..123 belong to room type 1 when read; the template shows the
    // last room type (see SeriesTemplateCells).
    for (int j = 1; j <= 3; ++j) {
        const int row = 109 + 5 * (j - 1);
        add(row, "", "-", &l.LI_Different_in_Year(u, j, 1));
        add(row + 1, "", "W/m²", &l.Lv_Load(u, j, 1, 1, 1));
        add(row + 2, "", "W/m²", &l.Lv_Load(u, j, 2, 1, 1));
        add(row + 3, "", "W/m²", &l.Lv_Load(u, j, 1, 2, 1));
        add(row + 4, "", "W/m²", &l.Lv_Load(u, j, 2, 2, 1));
    }
    add(124, S(5237) + "FILE", "", heatFile);
    return r;
}

// A cell of a sheet's cells, empty when it is not stored.
const XlsxValue& CellOf(const XlsxSheetCells& cells, int row, int column) {
    static const XlsxValue empty;
    const auto it = cells.find({row, column});
    return it == cells.end() ? empty : it->second;
}

std::string NumberText(double d) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(d));
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// A number in a cell, or a text that is one whole ("12", "1,5", " 3 ").
std::optional<double> AsNumber(const XlsxValue& v) {
    if (std::holds_alternative<std::monostate>(v)) return 0.0;
    if (const double* d = std::get_if<double>(&v)) return *d;
    std::string s = std::get<std::string>(v);
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    while (!s.empty() && s.back() == ' ') s.pop_back();
    for (char& c : s)
        if (c == ',') c = '.';
    if (s.empty()) return std::nullopt;
    double d = 0;
    const char* b = s.data();
    if (*b == '+') ++b;
    const auto [p, ec] = std::from_chars(b, s.data() + s.size(), d);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return d;
}

// The cell into its target; false when it cannot be converted.
bool Store(const XlsxValue& v, const Target& target) {
    if (const auto* pf = std::get_if<float*>(&target)) {
        const auto d = AsNumber(v);
        if (!d || !std::isfinite(*d) || std::fabs(*d) > std::numeric_limits<float>::max()) return false;
        **pf = static_cast<float>(*d);
        return true;
    }
    if (const auto* pi = std::get_if<std::int16_t*>(&target)) {
        const auto d = AsNumber(v);
        if (!d || !std::isfinite(*d)) return false;
        const double r = std::nearbyint(*d);  // halves to even
        if (r < -32768 || r > 32767) return false;
        **pi = static_cast<std::int16_t>(r);
        return true;
    }
    if (const auto* ps = std::get_if<std::string*>(&target)) {
        if (std::holds_alternative<std::monostate>(v)) **ps = "";
        else if (const double* d = std::get_if<double>(&v)) **ps = NumberText(*d);
        else **ps = std::get<std::string>(v);
        return true;
    }
    return true;  // a row that changes nothing
}

// The number a float input was typed as: its shortest decimal (0.02, not
// the 0.019999999552965164 its binary value spells out), which reads back
// as the same float.
double TypedNumber(float f) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    double d = static_cast<double>(f);
    if (ec == std::errc()) std::from_chars(buf, end, d);
    return d;
}

std::variant<std::monostate, std::string, double> ValueOf(const Target& target) {
    if (const auto* f = std::get_if<float*>(&target)) return TypedNumber(**f);
    if (const auto* i = std::get_if<std::int16_t*>(&target)) return static_cast<double>(**i);
    if (const auto* s = std::get_if<std::string*>(&target)) {
        // A text input that holds a number in the form a reading gives back
        // ("4", "0.25") is shown as the number it is; any other text as text.
        const std::string& t = **s;
        double d = 0;
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), d);
        if (ec == std::errc() && end == t.data() + t.size() && std::isfinite(d) &&
            std::fabs(d) <= std::numeric_limits<float>::max() && NumberText(d) == t)
            return d;
        return t;
    }
    return std::monostate{};
}

// The bounds of a row's quantity by its unit; a dimensionless row is only
// checked for being a finite number.
struct Bounds {
    double lo = -std::numeric_limits<double>::infinity(), hi = std::numeric_limits<double>::infinity();
};
Bounds BoundsOf(const RowDef& r) {
    constexpr double kNone = std::numeric_limits<double>::infinity();
    // Windows' and roof windows' solar factors.
    if ((r.row >= 20 && r.row <= 23) || r.row == 41) return {0, 1};
    // The indoor-temperature limits: 99 °C and above stands for none.
    if (r.row >= 64 && r.row <= 66) return {};
    const std::string_view unit = r.unit;
    if (unit == "m²" || unit == "m³" || unit == "1/h" || unit == "W/m²") return {0, kNone};
    if (unit == "W/m²·°C") return {0, 10};  // above any single glazing
    if (unit == "%") return {0, 100};
    if (unit == "°C") return {-60, 60};
    if (std::holds_alternative<std::int16_t*>(r.target)) return {-32768, 32767};
    return {};
}

}  // namespace

const char* SeriesOutputSheet(int kind) {
    switch (kind) {
    case 1: return "Output Day";
    case 2: return "Output Night";
    default: return "Output Total";
    }
}

int ColNr(const std::string& letters) {
    if (letters.empty() || letters.size() > 3) return 0;
    int n = 0;
    for (char c : letters) {
        const char u = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        if (u < 'A' || u > 'Z') return 0;
        n = n * 26 + (u - 'A' + 1);
    }
    return n;
}

std::string ColText(int column) {
    std::string s;
    while (column > 0) {
        s.insert(s.begin(), static_cast<char>('A' + (column - 1) % 26));
        column = (column - 1) / 26;
    }
    return s;
}

std::vector<SeriesCell> SeriesTemplateCells(const KD7module& p, const TextTable& texts, int userDay) {
    // The table takes targets by reference; the template only reads them.
    KD7module& q = const_cast<KD7module&>(p);
    std::string file = kSeriesHeatFilePlaceholder;
    std::vector<SeriesCell> out;
    auto put = [&out](int row, int column, std::variant<std::monostate, std::string, double> v) {
        out.push_back({row, column, std::move(v), std::nullopt});
    };
    put(1, 1, std::string()), put(1, 2, std::string()), put(1, 3, std::string());
    put(2, 1, texts.Strings(837)), put(2, 2, texts.Strings(12500)), put(2, 3, texts.Strings(12501));
    const int types = static_cast<int>(p.loads.Ll_Max_rumstyper);
    const int last = std::min(types, 100);
    for (const RowDef& r : Rows(q, &texts, userDay, &file)) {
        if (r.row >= 109 && r.row <= 123) {
            // Written per room type into the same rows: the last one stays.
            if (last < 1) continue;
            const int j = (r.row - 109) / 5 + 1, k = (r.row - 109) % 5;
            static const char* const parts[] = {"", "day, summer", "night, summer", "day, winter", "night, winter"};
            const std::string I = Num(last);
            const std::string label = k == 0 ? "LI_Different_in_Year(USERDAY_I," + Num(j) + ", " + I + ")"
                                             : "Lv_Load(USERDAY_I," + Num(j) + ", " + parts[k] + "," + I + ")";
            const double value = k == 0 ? p.loads.LI_Different_in_Year(userDay, j, last)
                                        : p.loads.Lv_Load(userDay, j, k == 1 || k == 3 ? 1 : 2, k <= 2 ? 1 : 2, last);
            put(r.row, 1, label), put(r.row, 2, value), put(r.row, 3, r.unit);
            continue;
        }
        put(r.row, 1, r.label);
        put(r.row, 2, std::holds_alternative<std::monostate>(r.target) ? r.templateValue : ValueOf(r.target));
        if (r.row != 124) put(r.row, 3, r.unit);
    }
    put(125, 1, std::string("END"));
    return out;
}

const XlsxValue& SeriesColumn::operator[](int row) const {
    static const XlsxValue empty;
    const XlsxValue* v = row >= 1 && row <= kRows ? rows[static_cast<std::size_t>(row)] : nullptr;
    return v ? *v : empty;
}

std::vector<SeriesColumn> SeriesColumnsOf(const XlsxReader& book, const std::vector<int>& columns) {
    std::vector<SeriesColumn> out(columns.size());
    // By column number: one look-up for each of the sheet's cells.
    std::vector<SeriesColumn*> at;
    const XlsxSheetCells& cells = book.Cells(kSeriesInputSheet);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        out[i].column = columns[i];
        out[i].sheet = &cells;
        if (columns[i] < 1) continue;
        const auto c = static_cast<std::size_t>(columns[i]);
        if (at.size() <= c) at.resize(c + 1, nullptr);
        at[c] = &out[i];
    }
    for (const auto& [where, value] : cells) {
        if (where.first < 1 || where.first > SeriesColumn::kRows) continue;
        const auto c = static_cast<std::size_t>(where.second);
        if (c < at.size() && at[c]) at[c]->rows[static_cast<std::size_t>(where.first)] = &value;
    }
    return out;
}

struct SeriesRows::Impl {
    std::string heatFile;  // row 124's target
    std::vector<RowDef> rows;
    std::vector<Bounds> bounds;  // of each row, by its unit
};

SeriesRows::SeriesRows(KD7module& p, int userDay) : d_(std::make_unique<Impl>()) {
    d_->rows = Rows(p, nullptr, userDay, &d_->heatFile);
    d_->bounds.reserve(d_->rows.size());
    for (const RowDef& r : d_->rows) d_->bounds.push_back(BoundsOf(r));
}

SeriesRows::~SeriesRows() = default;

VariantReading ReadSeriesVariant(KD7module& p, const SeriesRows& rows, const SeriesColumn& column, int userDay) {
    const SeriesRows::Impl& table = rows.table();
    const std::string& heatFile = table.heatFile;
    VariantReading out;
    for (const RowDef& r : table.rows) {
        if (r.row == 109) {
            // One room type from here on, whatever row 108 held.
            p.loads.Ll_Max_rumstyper = 1;
        }
        if (!Store(column[r.row], r.target)) {
            out.stoppedAt = r.row;
            return out;
        }
        ++out.rowsRead;
        if (r.row == 113 || r.row == 118 || r.row == 123) {
            const int j = (r.row - 109) / 5 + 1;
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b) p.loads.Lv_SamEne(userDay, j, a, b, 1) = 1, p.loads.Lv_SamEff(userDay, j, a, b, 1) = 1;
        }
        if (r.row == 124) out.heatFile = heatFile;
    }
    return out;
}

void ResetSeriesVariant(KD7module& p, const SeriesRows& rows, const KD7module& base, const SeriesRows& baseRows,
                        int userDay) {
    if (&p == &base) return;
    const std::vector<RowDef>& to = rows.table().rows;
    const std::vector<RowDef>& back = baseRows.table().rows;
    for (std::size_t k = 0; k < to.size(); ++k) {
        const Target& t = to[k].target;
        const Target& f = back[k].target;
        if (const auto* pf = std::get_if<float*>(&t)) **pf = *std::get<float*>(f);
        else if (const auto* pi = std::get_if<std::int16_t*>(&t)) **pi = *std::get<std::int16_t*>(f);
        else if (const auto* ps = std::get_if<std::string*>(&t)) **ps = *std::get<std::string*>(f);
    }
    // Row 108's target is the number of room types, which row 109 sets too.
    for (int j = 1; j <= 3; ++j)
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b) {
                p.loads.Lv_SamEne(userDay, j, a, b, 1) = base.loads.Lv_SamEne(userDay, j, a, b, 1);
                p.loads.Lv_SamEff(userDay, j, a, b, 1) = base.loads.Lv_SamEff(userDay, j, a, b, 1);
            }
}

namespace {

// The cell as the user typed it, for a message.
std::string CellText(const XlsxValue& v) {
    if (const auto* t = std::get_if<std::string>(&v)) return *t;
    if (const double* d = std::get_if<double>(&v)) {
        char buf[40];
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *d);
        return ec == std::errc() ? std::string(buf, end) : std::string();
    }
    return {};
}

std::string BoundText(double b) {
    char buf[40];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, b);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

std::string Filled(std::string text, std::initializer_list<std::string> args) {
    int k = 1;
    for (const std::string& a : args) {
        const std::string mark = "%" + std::to_string(k++);
        const std::size_t at = text.find(mark);
        if (at != std::string::npos) text.replace(at, mark.size(), a);
    }
    return text;
}

}  // namespace


std::optional<std::string> SeriesVariantFault(const KD7module& p, const SeriesRows& table, const SeriesColumn& cells,
                                              int userDay, const TextTable& texts) {
    KD7module& q = const_cast<KD7module&>(p);
    std::string heatFile;
    // The labels are only made for a row that is refused.
    const std::vector<RowDef>& rows = table.table().rows;
    const std::vector<Bounds>& bounds = table.table().bounds;
    const int column = cells.column;
    bool any = false;
    for (const RowDef& r : rows) any = any || !std::holds_alternative<std::monostate>(cells[r.row]);
    if (!any) return std::nullopt;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const RowDef& r = rows[k];
        const bool number = std::holds_alternative<float*>(r.target) || std::holds_alternative<std::int16_t*>(r.target);
        if (!number) continue;
        const XlsxValue& v = cells[r.row];
        const std::optional<double> d = AsNumber(v);
        // The reading ends at a cell that is no number (and the unit
        // column, whose first input is a text, is no variant): later rows
        // are not taken.
        if (!d) return std::nullopt;
        const bool finite = std::isfinite(*d) && std::fabs(*d) <= std::numeric_limits<float>::max();
        const Bounds b = bounds[k];
        if (finite && *d >= b.lo && *d <= b.hi) continue;
        std::string label;
        for (const RowDef& named : Rows(q, &texts, userDay, &heatFile))
            if (named.row == r.row) label = named.label;
        if (label.empty()) {
            // The room-type rows have their label in the workbook's column A.
            label = CellText(CellOf(*cells.sheet, r.row, 1));
        }
        const std::string where = ColText(column), row = std::to_string(r.row), cell = CellText(v);
        if (!finite) return Filled(texts.Strings(15021), {where, row, label, cell});
        if (std::isinf(b.hi)) return Filled(texts.Strings(15023), {where, row, label, cell});
        return Filled(texts.Strings(15022), {where, row, label, cell, BoundText(b.lo), BoundText(b.hi)});
    }
    return std::nullopt;
}

SeriesFigures SeriesFiguresOf(const ResultatClass& year, const Primärenergi& e, float floorArea,
                              const TextTable& texts) {
    SeriesFigures f;
    // The rows the result sets store, taken as they store them, without a
    // whole table of sets for each variant.
    for (int i = 0; i < 16; ++i) {
        const FysikalClass& item = *GetObject(year, i);
        auto& v = f.values[static_cast<std::size_t>(i)];
        v[1] = item.MaxEff(1), v[2] = item.MaxEff(2), v[3] = item.MaxEff(0);
        v[4] = item.Ene(1), v[5] = item.Ene(2), v[6] = item.Ene(0);
        const int text = StoredRowText(i);
        f.rowNames[static_cast<std::size_t>(i)] = texts.Strings(text > 0 ? text : 2538);
    }
    for (int u = 1; u <= e.NrOfUnits; ++u)
        for (int j = 0; j < 4; ++j) {
            f.E2[static_cast<std::size_t>(j)] += e.Energy(0, j, 2, u);
            f.E3[static_cast<std::size_t>(j)] += e.Energy(0, j, 3, u);
        }
    f.floorArea = floorArea;
    return f;
}

std::string SeriesVariantName(const XlsxReader& book, int column) {
    const XlsxValue v = book.Cell(kSeriesInputSheet, 1, column);
    std::string name;
    if (const auto* t = std::get_if<std::string>(&v)) name = *t;
    else if (const double* d = std::get_if<double>(&v)) {
        char buf[64];
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *d);
        if (ec == std::errc()) name.assign(buf, end);
    }
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(name.begin());
    return name.empty() ? ColText(column) : name;
}

namespace {

// The decimals (`fewest`, up to two more) a total and its parts show so
// that the parts, each rounded as shown, add up to the total as shown. Only
// a total that is its parts added (to a float's precision) can be made to;
// a largest power of a sum is no sum of largest powers and keeps `fewest`.
// Where no decimals make them add up: two more, the total its own rounding
// and the fewest parts a last digit toward their value (`shown`, the figures
// the cells then hold, the total last), so that the cells a user adds up
// give the total as shown.
struct AddingUp {
    int decimals = 2;
    std::optional<std::vector<double>> shown;
};
AddingUp DecimalsToAddUp(double total, const std::vector<double>& parts, int fewest = 2) {
    double sum = 0, size = std::fabs(total);
    for (double x : parts) sum += x, size += std::fabs(x);
    if (!std::isfinite(sum) || !std::isfinite(total) || std::fabs(sum - total) > 2e-6 * size) return {fewest, {}};
    // The workbook shows each cell's double as a number format rounds it.
    if (const auto d = DecimalsAddingUp({ShownSum{parts, total}}, fewest, fewest + 2)) return {*d, {}};
    std::vector<double> shown = ShownParts(parts, total, fewest + 2);
    shown.push_back(static_cast<double>(ShownLastDigits(total, fewest + 2)) / std::pow(10.0, fewest + 2));
    return {fewest + 2, std::move(shown)};
}

// A number format of `decimals` decimals ("0", "0.00").
std::string DecimalsFormat(int decimals) {
    return decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
}

// The decimals of each result row of one block (powers or energies), and
// the figures of a group that adds up at no decimals as its cells hold them.
struct BlockFigures {
    std::array<int, 16> decimals;
    std::array<std::optional<double>, 16> shown;
};
BlockFigures SeriesRowDecimals(const std::array<double, 16>& v, bool power) {
    BlockFigures r;
    r.decimals.fill(2);
    auto group = [&](int total, std::initializer_list<int> parts) {
        std::vector<double> x;
        for (int i : parts) x.push_back(v[static_cast<std::size_t>(i)]);
        const AddingUp a = DecimalsToAddUp(v[static_cast<std::size_t>(total)], x);
        r.decimals[static_cast<std::size_t>(total)] = a.decimals;
        std::size_t n = 0;
        for (int i : parts) {
            r.decimals[static_cast<std::size_t>(i)] = a.decimals;
            if (a.shown) r.shown[static_cast<std::size_t>(i)] = (*a.shown)[n++];
        }
        if (a.shown) r.shown[static_cast<std::size_t>(total)] = a.shown->back();
    };
    // Heat: radiators and supply air (the energy also the hot water, whose
    // tap peak is no part of the heating power); electricity: the chillers',
    // lighting, equipment, fans and extra; cooling: water circuit and coil.
    if (power) group(3, {0, 1});
    else group(3, {0, 1, 2});
    group(11, {5, 6, 7, 8, 9, 10});
    group(14, {12, 13});
    return r;
}

}  // namespace

std::vector<SeriesCell> SeriesOutputCells(const SeriesFigures& f, int kind, int column, const TextTable& t,
                                          const ResultUnits& unitsIn, const std::string& name) {
    ResultUnits units = unitsIn;
    units.Bv_Totalyta = f.floorArea;
    std::vector<SeriesCell> out;
    auto put = [&out](int row, int col, std::variant<std::monostate, std::string, double> v) {
        out.push_back({row, col, std::move(v), std::nullopt});
    };
    for (int row = 1; row <= 55; ++row) put(row, column, std::monostate{});
    if (!name.empty()) put(1, column, name);
    // The result window shows its rows under a heat, an electricity and a
    // cooling head; one column of labels has none, so each total and the
    // cooling's recovery say what they are. The heating power's total is
    // radiators and supply air, without the hot water's tap peak above it.
    auto label = [&](int i, bool power) {
        switch (i) {
            case 3: return t.Strings(power ? 21017 : 21018);
            case 11: return t.Strings(21019);
            case 14: return t.Strings(21020);
            case 15: return t.Strings(21021);
            default: return f.rowNames[static_cast<std::size_t>(i)];
        }
    };
    // The figures with two decimals, not every digit a float has: the
    // totals (heat, its recovery, electricity, cooling) stand out in bold.
    // A total that is its parts added shows, with its parts, as many more
    // decimals (up to two) as its parts need to add up to it as shown.
    std::array<double, 16> power{}, energy{};
    for (int i = 0; i < 16; ++i) {
        const auto& v = f.values[static_cast<std::size_t>(i)];
        power[static_cast<std::size_t>(i)] = PowerInUnit(units, v[static_cast<std::size_t>(kind)]);
        energy[static_cast<std::size_t>(i)] = EnergyInUnit(units, v[static_cast<std::size_t>(3 + kind)]);
    }
    const BlockFigures powerRows = SeriesRowDecimals(power, true), energyRows = SeriesRowDecimals(energy, false);
    auto style = [](int decimals, bool bold) { return CellStyle{DecimalsFormat(decimals), bold}; };
    put(2, 1, t.Strings(2875) + " [" + PowerUnitText(units) + "]");
    // Each power is its row's own largest in the period, so a total's is
    // not its parts' largest added: said once, under the head.
    put(3, 1, t.Strings(20820));
    for (int i = 0; i < 16; ++i) {
        put(4 + i, 1, label(i, true));
        put(4 + i, column, powerRows.shown[static_cast<std::size_t>(i)].value_or(power[static_cast<std::size_t>(i)]));
        out.back().style = style(powerRows.decimals[static_cast<std::size_t>(i)], i == 3 || i == 4 || i == 11 || i == 14);
    }
    put(21, 1, t.Strings(2871) + " [" + EnergyUnitText(units) + "]");
    out.back().style = CellStyle{"", true};
    for (int i = 0; i < 16; ++i) {
        put(23 + i, 1, label(i, false));
        put(23 + i, column, energyRows.shown[static_cast<std::size_t>(i)].value_or(energy[static_cast<std::size_t>(i)]));
        out.back().style = style(energyRows.decimals[static_cast<std::size_t>(i)], false);
    }
    // The heat production is the year's, whatever the day part: it stands
    // once, on the whole day's sheet, produced heat above the fuel bought for it.
    if (kind != 3) return out;
    put(40, 1, t.Strings(7329));
    // Whole kWh, the uses' and their total's (all uses) more where the
    // uses would not add up to it as shown.
    auto addingUp = [](const std::array<float, 4>& e) { return DecimalsToAddUp(e[0], {e[1], e[2], e[3]}, 0); };
    const AddingUp producedFigures = addingUp(f.E2), boughtFigures = addingUp(f.E3);
    const CellStyle produced{DecimalsFormat(producedFigures.decimals), false},
        bought{DecimalsFormat(boughtFigures.decimals), false};
    // The figure of use u (0 all uses) as its cell holds it.
    auto figure = [](const AddingUp& a, const std::array<float, 4>& e, int u) {
        if (!a.shown) return static_cast<double>(e[static_cast<std::size_t>(u)]);
        return u == 0 ? a.shown->back() : (*a.shown)[static_cast<std::size_t>(u - 1)];
    };
    static const int uses[] = {1, 2, 3, 0};
    for (int n = 0; n < 4; ++n) {
        const std::string use = "  " + t.Strings(4346 + n) + " kWh";
        put(42 + n, 1, t.Strings(4340) + use);
        put(42 + n, column, figure(producedFigures, f.E2, uses[n]));
        out.back().style = produced;
        put(47 + n, 1, t.Strings(4341) + use);
        put(47 + n, column, figure(boughtFigures, f.E3, uses[n]));
        out.back().style = bought;
    }
    return out;
}

void FinishSeriesOutputSheet(XlsxEditor& e, int kind, const SeriesFigures& last, int column, const TextTable& texts,
                             const ResultUnits& units) {
    std::size_t longest = 0, note = 0;
    for (const SeriesCell& c : SeriesOutputCells(last, kind, column, texts, units))
        if (const auto* t = std::get_if<std::string>(&c.value); t && c.column == 1)
            (c.row == 3 ? note : longest) = std::max(c.row == 3 ? note : longest, CharCount(*t));
    const double width = std::min(60.0, 1.1 * static_cast<double>(longest) + 1);
    const std::string sheet = SeriesOutputSheet(kind);
    e.WidenColumn(sheet, 1, width);
    // The note under the powers' head wraps within the labels' column, its
    // row as high as its lines: running on past the figures, it would print
    // beyond the page's last column.
    if (note > 0) {
        e.SetStyle(sheet, 3, 1, CellStyle{"", false, true});
        const double lines = std::ceil(1.1 * static_cast<double>(note) / std::max(1.0, width - 1));
        e.SetRowHeight(sheet, 3, 15.0 * std::max(1.0, lines));
    }
    e.FitToPageWidth(sheet);
}

}  // namespace kd7
