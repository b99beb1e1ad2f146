/*
 * Edits a schedule stored as a table of times and values: row 0 is the start of day, rows 1 to
 * Ntal are the changes and row Ntal + 1 is the end of day at 1440 minutes. Rescaling and appending
 * write the rows in place, while pattern insertion and file reading build a complete row list
 * first and store it through SetRows once it has passed their checks. The template functions work
 * on a schedule group instead, whose entries are kept packed from 1 to G_Antal.
 */
#include "settings/schedules/ScheduleTools.h"

#include "base/TextFields.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace kd7 {

namespace {

struct Row {
    float time;
    float value;
};

// The end-of-day row counts as 24:00 whatever it holds.
float RowTime(const Shema& s, int i) { return i >= s.Ntal + 1 ? 1440.0f : s.Mat(i, 0); }

// Needs at least two rows, start and end of day, because Ntal is the size less two: 6 rows give 4
// changes. The upper limit is the caller's to check.
void SetRows(Shema& s, const std::vector<Row>& rows) {
    s.Ntal = static_cast<std::int16_t>(rows.size() - 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        s.Mat(static_cast<int>(i), 0) = rows[i].time;
        s.Mat(static_cast<int>(i), 1) = rows[i].value;
    }
}

constexpr std::size_t kMaxRows = Shema::MaxNtal + 2;
// Counting stops here: a pattern is refused long before.
constexpr std::size_t kCountCap = 100000;

}  // namespace

std::string ThreeDecimals(float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    return buf;
}

ScheduleRange RangeOf(const Shema& s) {
    ScheduleRange r;
    r.largest = 0;
    r.smallest = s.Mat(1, 1);
    for (int i = 1; i <= s.Ntal; ++i) {
        r.largest = std::max(r.largest, s.Mat(i, 1));
        r.smallest = std::min(r.smallest, s.Mat(i, 1));
    }
    // Compared as text, so 0.5001 and 0.5004 count as one value: both print as 0.500.
    r.oneValue = ThreeDecimals(r.largest) == ThreeDecimals(r.smallest);
    return r;
}

int Rescale(Shema& s, const ScheduleRange& shown, float newMax, float newMin) {
    if (shown.oneValue) {
        if (newMax < 0) return ScheduleToolTexts::Negative;
        if (newMax == 0) return ScheduleToolTexts::Zero;
        for (int i = 0; i <= s.Ntal + 1; ++i) s.Mat(i, 1) = newMax;
        return 0;
    }
    if (newMax < 0 || newMin < 0) return ScheduleToolTexts::Negative;
    if (newMax == 0 && newMin == 0) return ScheduleToolTexts::BothZero;
    // The range as the fields showed it, three decimals.
    const double a = std::strtod(ThreeDecimals(shown.largest).c_str(), nullptr);
    const double b = std::strtod(ThreeDecimals(shown.smallest).c_str(), nullptr);
    // Guards the division by a - b below when a range arrives whose ends print alike but whose
    // oneValue is not set.
    if (a == b) return ScheduleToolTexts::BothZero;
    // The fields as they were offered (read back as floats) change nothing.
    if (newMax == static_cast<float>(a) && newMin == static_cast<float>(b)) return 0;
    for (int i = 0; i <= s.Ntal + 1; ++i) {
        const double y = s.Mat(i, 1);
        // With a shown range of 0 to 1 and a new one of 0.5 to 2, a value of 0.5 becomes 0.5 + 0.5
        // * 1.5 / 1 = 1.25. Row 0 can lie outside the shown range, which covers the changes only,
        // and is then extrapolated along the same line.
        s.Mat(i, 1) = static_cast<float>(newMin + (y - b) * (static_cast<double>(newMax) - newMin) / (a - b));
    }
    return 0;
}

int InsertPattern(Shema& s, const SchedulePattern& p, int& wouldGive) {
    wouldGive = 0;
    if (p.count <= 0) return 0;
    const float t0 = static_cast<float>(std::max(p.start, 0));
    const int last = s.Ntal + 1;
    // Changes before the pattern, then the pattern's own (never at or
    // after midnight).
    std::vector<Row> w;
    for (int k = 0; k < last && RowTime(s, k) < t0; ++k) w.push_back({s.Mat(k, 0), s.Mat(k, 1)});
    for (int i = 1; i <= p.count && w.size() < kCountCap; ++i) {
        // Computed from t0 each time, so rounding does not add up from sequence to sequence. With
        // start 480 and lengths 45 and 15, a runs 480, 540, 600 and c runs 525, 585, 645.
        const double a = t0 + static_cast<double>(i - 1) * (static_cast<double>(p.d1) + p.d2);
        // The negated test also ends the loop on NaN.
        if (!(a < 1440)) break;
        w.push_back({static_cast<float>(a), p.e1});
        const double c = a + p.d1;
        if (!(c < 1440)) break;
        w.push_back({static_cast<float>(c), p.e2});
    }
    // Both branches below read w.back(), so an empty list has to leave here.
    if (w.empty()) return 0;
    std::vector<Row> result;
    if (p.integrate) {
        const Row marker{1440, w.back().value};
        // With the marker as the last element, j + 1 < w.size() below means that w[j] is a real
        // change.
        w.push_back(marker);
        result.push_back(w[0]);
        std::size_t j = 1;
        int l = 1;
        while (result.size() < kCountCap) {
            const float tw = j < w.size() ? w[j].time : 1440.0f;
            const float tl = RowTime(s, std::min(l, last));
            if (j + 1 >= w.size() && l >= last) {  // both at 24:00: the marker ends it
                result.push_back(marker);
                break;
            }
            // At equal times the row from w wins and the schedule's own is skipped. This also
            // keeps the changes before the start, which are in both lists, from appearing twice.
            // With 480, 525 and 540 in w, a change at 500 goes in between and one at 540 is
            // replaced.
            if (j + 1 < w.size() && tw <= tl) {
                result.push_back(w[j]);
                if (tw == tl && l < last) ++l;
                ++j;
            } else if (l < last) {
                result.push_back({s.Mat(l, 0), s.Mat(l, 1)});
                ++l;
            } else {
                result.push_back(w[j]);
                ++j;
            }
        }
    } else {
        // Without integrate, the schedule's changes up to and including the time of the last row
        // in w are dropped. If that row is at 705, a change at 600 disappears and one at 800
        // stays.
        const float end = w.back().time;
        int q = 0;
        while (q < last && RowTime(s, q) <= end) ++q;
        result = w;
        for (; q < last && RowTime(s, q) < 1440; ++q) result.push_back({s.Mat(q, 0), s.Mat(q, 1)});
        result.push_back({1440, result.back().value});
    }
    // Tested before SetRows, so a refusal leaves the schedule as it was. A result of 120 rows is
    // reported as 118 changes.
    if (result.size() > kMaxRows) {
        wouldGive = static_cast<int>(result.size()) - 2;
        return ScheduleToolTexts::PatternFull;
    }
    SetRows(s, result);
    return 0;
}

bool DrawPatternPreview(DrawingSurface& g, const SchedulePattern& p, const std::string& label1,
                        const std::string& label2, const std::string& length1, const std::string& length2) {
    if (p.count <= 0 || p.e1 == p.e2) return false;
    const double e1 = p.e1, e2 = p.e2;
    const double hi = std::max(e1, e2), lo = std::min(e1, e2), r = hi - lo;
    g.setBackColour(RGB(192, 192, 192));
    g.clear();
    // Half the value range is left free above and below: values 1 and 0 give a scale from 1.5 down
    // to -0.5. The length marks, which reach 0.4 of the range outwards, fit in that margin.
    g.setScale(-100, hi + r / 2, 1540, lo - r / 2);
    g.setLineWidth(1);
    g.setLineStyle(LineStyle::Solid);
    g.setFont(SurfaceFont{"Arial", 7});
    const double t0 = p.start, d1 = p.d1, d2 = p.d2;
    const double tEnd = t0 + p.count * (d1 + d2);
    const Colour grey = RGB(128, 128, 128);
    // The values' lines, labelled at the edge away from the pattern.
    for (auto [value, label] : {std::pair{e1, &label1}, std::pair{e2, &label2}}) {
        g.setForeColour(grey);
        g.line(0, value, 1440, value);
        if (label->empty()) continue;
        const double half = std::fabs(g.textHeight(*label)) / 2;
        // Compares the free time before the pattern with that after it. A pattern from 480 to 720
        // has more room after it, so the labels go right; one from 900 to 1140 gets them on the
        // left.
        const double x = t0 > 1440 - tEnd ? -50 : 1490 - g.textWidth(*label);
        g.printAt(x, value + half, *label, grey);
    }
    // The first sequence's lengths.
    const double s = e1 > e2 ? 1 : -1;
    g.setForeColour(grey);
    g.line(t0, e1, t0, e1 + s * 0.4 * r);
    g.line(t0 + d1, e1, t0 + d1, e1 + s * 0.4 * r);
    g.line(t0 - 50, e1 + s * 0.35 * r, t0 + d1 + 100, e1 + s * 0.35 * r);
    g.printAt(t0 + d1 + 50, e1 + s * 0.35 * r, length1, grey);
    g.line(t0 + d1, e1, t0 + d1, e2 - s * 0.4 * r);
    g.line(t0 + d1 + d2, e1, t0 + d1 + d2, e2 - s * 0.4 * r);
    g.line(t0 + d1 - 50, e2 - s * 0.35 * r, t0 + d1 + d2 + 100, e2 - s * 0.35 * r);
    g.printAt(t0 + d1 + d2 + 50, e2 - s * 0.35 * r, length2, grey);
    // The sequences.
    g.setForeColour(0);
    g.setLineWidth(2);
    const double mid = (e1 + e2) / 2;
    // Lengths of 0 (or less) would repeat the same sequence without end.
    const int drawn = d1 + d2 > 0 ? p.count : std::min(p.count, 1);
    int i = 1;
    for (; i <= drawn && i <= 3000; ++i) {
        const double a = t0 + (i - 1) * (d1 + d2);
        if (!(a + d1 + d2 < 1440)) break;
        const double b = std::round(a + d1 + d2);
        // The first sequence rises from the middle and the last one returns to it; those between
        // join at e2 and e1.
        g.line(a, i == 1 ? mid : e2, a, e1);
        g.line(a, e1, a + d1, e1);
        g.line(a + d1, e1, a + d1, e2);
        g.line(a + d1, e2, b, e2);
        g.line(b, e2, b, i == p.count ? mid : e1);
    }
    // True only when the loop stopped at its midnight test. With start 1420 and lengths 45 and 15,
    // c is 1465, so only the e1 part is drawn, up to 1440.
    if (i <= drawn && i <= 3000) {  // the sequence that reaches midnight, cut there
        const double a = t0 + (i - 1) * (d1 + d2), c = a + d1;
        if (a < 1440) g.line(a, e2, a, e1);
        if (c < 1440) {
            g.line(a, e1, c, e1);
            g.line(c, e1, c, e2);
            g.line(c, e2, 1440, e2);
        } else if (a < 1440) {
            g.line(a, e1, 1440, e1);
        }
    }
    g.setLineWidth(1);
    return true;
}

int AppendChange(Shema& s, bool fan) {
    if (s.Ntal >= Shema::MaxNtal) return ScheduleToolTexts::AppendFull;
    // Row n was the end of day and becomes the new change, so the end is written again one row
    // further down. Row n - 1 is the last change, or the start of day when there is none.
    const int n = s.Ntal + 1;
    const float before = s.Mat(n - 1, 1);
    const float time = s.Mat(n - 1, 0) + 30;
    s.Ntal = static_cast<std::int16_t>(n);
    s.Mat(n + 1, 0) = 1440;
    s.Mat(n + 1, 1) = s.Mat(0, 1);
    s.Mat(n, 0) = time;
    s.Mat(n, 1) = fan ? (before == 1.0f ? 0.0f : 1.0f) : before + 1;
    return 0;
}

void DropLastChange(Shema& s) {
    if (s.Ntal <= 0) return;
    // Lowering the count first makes the row of the removed change the new end of day: with 3
    // changes, row 3 is overwritten with 1440 and the start value.
    --s.Ntal;
    s.Mat(s.Ntal + 1, 0) = 1440;
    s.Mat(s.Ntal + 1, 1) = s.Mat(0, 1);
}

int StoreNewTemplate(ShemaGrupp& group, const Shema& edited, const std::string& name) {
    if (group.G_Antal >= ShemaGrupp::LastHandedOutSlot) return ScheduleToolTexts::ArchiveFull;
    // Raised first, so that the store below fills the new last place.
    ++group.G_Antal;
    StoreOverTemplate(group, group.G_Antal, edited, name);
    return 0;
}

void StoreOverTemplate(ShemaGrupp& group, int k, const Shema& edited, const std::string& name) {
    auto copy = std::make_shared<Shema>(edited.Tilldela_shema());
    copy->Namn = name;
    group.GShema(k, copy);
}

void DeleteTemplate(ShemaGrupp& group, int k) {
    const int n = group.G_Antal;
    if (k < 1 || k > n) return;
    // Runs upwards so that each entry is read before it is overwritten. Deleting 2 of 5 moves 3, 4
    // and 5 down to 2, 3 and 4, then empties place 5.
    for (int i = k; i < n; ++i) group.GShema(i, std::make_shared<Shema>(group.GShema(i + 1)));
    group.GShema(n, nullptr);
    --group.G_Antal;
}

bool CopyTemplates(const ShemaGrupp& from, ShemaGrupp& to) {
    ShemaGrupp source = from;  // GShema hands out a default for an empty place
    bool same = source.G_Antal == to.G_Antal;
    for (int k = 1; same && k <= source.G_Antal; ++k) same = source.GShema(k) == to.GShema(k);
    if (same) return false;
    // The larger count also clears surplus entries: with 5 in the target and 3 in the source,
    // places 4 and 5 are emptied.
    const int n = std::max<int>(to.G_Antal, source.G_Antal);
    for (int k = 1; k <= n; ++k)
        to.GShema(k, k <= source.G_Antal ? std::make_shared<Shema>(source.GShema(k)) : nullptr);
    to.G_Antal = source.G_Antal;
    return true;
}

Bytes TemplateFileBytes(const std::string& name, const Shema& s) {
    BinaryWriter out;
    WriteCodedString(out, name);
    out.i16(s.Ntal);
    for (int i = 0; i <= s.Ntal + 1; ++i) {
        out.f32(s.Mat(i, 0));
        out.f32(s.Mat(i, 1));
    }
    return out.take();
}

int ReadTemplateFileBytes(const Bytes& data, Shema& edited, std::string& name) {
    BinaryReader in(data);
    std::string readName;
    try {
        readName = ReadCodedString(in);
    } catch (const KD7Error&) {
        // A failure with no bytes left counts as a file that ends too early, otherwise as
        // unreadable content.
        return in.remaining() == 0 ? ScheduleToolTexts::FileShort : ScheduleToolTexts::FileUnreadable;
    }
    if (in.remaining() < 2) return ScheduleToolTexts::FileShort;
    const std::int16_t n = in.i16();
    if (n < 0 || n > Shema::MaxNtal) return ScheduleToolTexts::FileCount;
    // Everything is read and checked before the schedule changes.
    std::vector<Row> rows;
    for (int i = 0; i <= n + 1; ++i) {
        if (in.remaining() < 8) return ScheduleToolTexts::FileShort;
        const float t = in.f32();
        const float v = in.f32();
        // Written as a negation so that a NaN time is refused as well.
        if (!(t >= 0 && t <= 1440)) return ScheduleToolTexts::FileTime;
        if (!std::isfinite(v)) return ScheduleToolTexts::FileUnreadable;  // no number
        rows.push_back({t, v});
    }
    // The first write to the caller's data; the refusals above return before it.
    SetRows(edited, rows);
    name = std::move(readName);
    return 0;
}

void WriteTemplateFile(const std::filesystem::path& path, const std::string& name, const Shema& s) {
    WriteFileAtomic(path, TemplateFileBytes(name, s));
}

int ReadTemplateFile(const std::filesystem::path& path, Shema& edited, std::string& name) {
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be queried is reported as missing
    // too.
    if (!std::filesystem::exists(path, ec)) return ScheduleToolTexts::FileMissing;
    try {
        // A name of 16-bit codes and at most 101 pairs: anything far larger is no template.
        return ReadTemplateFileBytes(ReadFileBytes(path, 1 << 20), edited, name);
    } catch (const KD7Error&) {
        return ScheduleToolTexts::FileUnreadable;
    }
}

}  // namespace kd7
