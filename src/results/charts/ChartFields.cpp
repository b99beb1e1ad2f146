/*
 * Turns values into separator-joined lines and pulls checked values back out of a FileReader. A
 * read first counts the fields of the key's line, then converts them, and every failure goes
 * through one note that keeps the earliest problem. Nothing here throws for a bad field: the read
 * goes on with a 0 or an empty text, so a caller must look at problem() before it uses the values.
 */
#include "results/charts/ChartFields.h"

#include "base/FieldFile.h"
#include "base/FormatPattern.h"
#include "base/Texts.h"
#include "platform/Numerics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kd7 {

std::string ChartFileProblemText(const ChartFileProblem& p, std::string_view fileName, const Texts& texts) {
    const std::string file(fileName);
    switch (p.kind) {
    case ChartFileProblem::Kind::BadCount: return TextWith(texts, 11257, "Wrong count %1 in the file:%2", {p.key, file});
    case ChartFileProblem::Kind::BadNumber: return TextWith(texts, 11258, "Wrong number %1 in the file:%2", {p.key, file});
    case ChartFileProblem::Kind::CutLine: return TextWith(texts, 11259, "Line cut short %1 in the file:%2", {p.key, file});
    }
    // A kind without a case above falls back to the bare file name.
    return file;
}

std::string FiledText(std::string_view text, std::string_view sep) {
    std::string out(text);
    // The search resumes behind the blank just put in, so the loop ends even when the separator is
    // itself a blank. With ";" the text "a;b" becomes "a b".
    if (!sep.empty())
        for (std::size_t at = out.find(sep); at != std::string::npos; at = out.find(sep, at + 1))
            out.replace(at, sep.size(), " ");
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    return out;
}

std::string FiledNumber(double value) { return NumberText(value); }

std::string FiledSingle(float value, char decimalSign) { return GeneralText(value, decimalSign); }

// Values go in unchecked, so free text must pass through FiledText first. An empty value still
// gets its separator, which keeps the later fields at their positions.
void WriteChartLine(FieldFile& out, std::string_view sep, std::string_view key,
                    std::initializer_list<std::string> values) {
    std::string line(key);
    for (const std::string& v : values) {
        line += sep;
        line += v;
    }
    out.writeLine(line);
}

void ChartFieldReader::Note(ChartFileProblem::Kind kind, std::string_view key) {
    if (!problem_) problem_ = ChartFileProblem{kind, std::string(key)};
}

// The key counts as a field, so `needed` is the number of values plus one: 2 for a plain field, 5
// for a scale. A cut line still returns true, and its absent parts then read as empty or 0; extra
// fields are accepted.
bool ChartFieldReader::Fields(std::string_view key, int needed) {
    const int n = r_.FieldCount(key, sep_);
    if (n == 0) return false;
    if (n < needed) Note(ChartFileProblem::Kind::CutLine, key);
    return true;
}

std::int32_t ChartFieldReader::WholeOf(double v, std::int32_t lo, std::int32_t hi, std::string_view key,
                                       ChartFileProblem::Kind kind) {
    // Rounding comes before the range check: against INT16_MAX, 32767.4 becomes 32767 and fits,
    // while 32767.5 becomes 32768 and is noted.
    const double w = std::isfinite(v) ? RoundHalfEven(v) : v;
    // Written as a negated "inside" test so that NaN, for which both comparisons are false, is
    // rejected too.
    if (!(w >= lo && w <= hi)) {
        Note(kind, key);
        return 0;
    }
    return static_cast<std::int32_t>(w);
}

float ChartFieldReader::SingleOf(double v, std::string_view key) {
    // The largest float written with 7 digits reads back a little above it.
    const double top = static_cast<double>(std::numeric_limits<float>::max());
    if (!std::isfinite(v) || std::fabs(v) > top * (1 + 1e-6)) {
        Note(ChartFileProblem::Kind::BadNumber, key);
        return 0;
    }
    // Values within the small tolerance above the limit are pulled back to it, because converting
    // a double outside float's range is undefined.
    return static_cast<float>(std::clamp(v, -top, top));
}

std::string ChartFieldReader::Text(std::string_view key) {
    if (!Fields(key, 2)) return {};
    return r_.ReadStr(key, sep_);
}

std::int32_t ChartFieldReader::Whole(std::string_view key, std::int32_t lo, std::int32_t hi, bool count) {
    if (!Fields(key, 2)) return 0;
    const std::string t = r_.ReadStr(key, sep_);
    if (count) {
        // A count is plain decimal digits; anything else would size the tables wrongly.
        const std::size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
        // An empty or blank field has no first non-blank, so `a` is npos and the scan is never
        // started. " 12 " passes; "1.5" and "-3" do not.
        const bool digits = a != std::string::npos &&
                            std::all_of(t.begin() + static_cast<long>(a), t.begin() + static_cast<long>(b) + 1,
                                        [](char c) { return c >= '0' && c <= '9'; });
        if (!digits) {
            Note(ChartFileProblem::Kind::BadCount, key);
            return 0;
        }
    }
    // Text that is not a number arrives as 0, so it passes where the range holds 0 and is noted
    // otherwise.
    return WholeOf(FileReader::FieldNumber(t), lo, hi, key,
                   count ? ChartFileProblem::Kind::BadCount : ChartFileProblem::Kind::BadNumber);
}

void ChartFieldReader::Index(std::string_view name, int index, std::int16_t& number, std::string& text) {
    const std::string key = FileReader::ArrayStr(name, index);
    if (!Fields(key, 3)) return;
    double v = number;
    // `text` is stored before the number is checked, so after a bad number the caller has a new
    // text beside a 0 and must drop both.
    r_.GetData_Index(name, index, sep_, v, text);
    number = static_cast<std::int16_t>(WholeOf(v, INT16_MIN, INT16_MAX, key, ChartFileProblem::Kind::BadNumber));
}

template <typename T>
void ChartFieldReader::Scale(std::string_view name, int index, FixedArray<T, Dim<1, 4>>& v) {
    const std::string key = FileReader::ArrayStr(name, index);
    if (!Fields(key, 5)) return;
    double p[4] = {};
    r_.GetData_Scale(name, index, sep_, p[0], p[1], p[2], p[3]);
    // Each of the four is checked alone; one that does not fit becomes 0 while the others are
    // still stored. The target counts from 1, the buffer from 0.
    for (int k = 1; k <= 4; ++k) {
        if constexpr (std::is_same_v<T, float>)
            v(k) = SingleOf(p[k - 1], key);
        else
            v(k) = static_cast<T>(WholeOf(p[k - 1], std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), key,
                                          ChartFileProblem::Kind::BadNumber));
    }
}
// The template's body is in this source file, so other files can link only with the element types
// instantiated here.
template void ChartFieldReader::Scale(std::string_view, int, FixedArray<float, Dim<1, 4>>&);
template void ChartFieldReader::Scale(std::string_view, int, FixedArray<std::int16_t, Dim<1, 4>>&);

void ChartFieldReader::Font(std::string_view key, std::string& name, float& size, std::int32_t& a, std::int32_t& b,
                            std::int32_t& c) {
    // The result is ignored on purpose: the call only notes a cut line, and a missing line gets
    // its defaults from GetData_Font.
    Fields(key, 6);
    double s = 0, x = 0, y = 0, z = 0;
    r_.GetData_Font(key, sep_, name, s, x, y, z);
    size = SingleOf(s, key);
    a = WholeOf(x, INT32_MIN, INT32_MAX, key, ChartFileProblem::Kind::BadNumber);
    b = WholeOf(y, INT32_MIN, INT32_MAX, key, ChartFileProblem::Kind::BadNumber);
    c = WholeOf(z, INT32_MIN, INT32_MAX, key, ChartFileProblem::Kind::BadNumber);
}

}  // namespace kd7
