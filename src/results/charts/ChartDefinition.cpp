/*
 * Holds the definition's start values, its setters and its filing. Save writes the fields through
 * WriteChartLine and load fetches them through a ChartFieldReader in the same sequence, so a field
 * added to one belongs at the same place in the other. Each count is filed ahead of the entries it
 * governs, because load uses it to know how many to read. The chart type, the variable and file
 * tables and DataMatrix are not filed.
 */
#include "results/charts/ChartDefinition.h"

#include "base/FieldFile.h"
#include "platform/Numerics.h"
#include "results/charts/ChartFields.h"

#include <algorithm>

namespace kd7 {

namespace {

// Entry i - 1 belongs to series i. The packing is the one Colorit takes apart: blue, 255 << 16, is
// 16711680.
constexpr std::int32_t kSeriesDefaultColours[7] = {
    255,                       // red
    255 << 8,                  // green
    255 << 16,                 // blue
    255 | (255 << 8),          // yellow
    255 | (255 << 16),         // magenta
    (255 << 8) | (255 << 16),  // cyan
    0xFFFFFF,                  // white
};

// With a count of 5, index 3 leaves 5 and index 8 makes it 8. The count is thus the highest index
// used, not the number of entries: files stored at 0, 1 and 2 give a FileListCount of 2.
void RaiseCount(std::int16_t& count, int i) { count = static_cast<std::int16_t>(std::max<int>(count, i)); }

}  // namespace

// Entry 0 gets a placeholder text too, though series and rows start at 1.
Graph::Graph() {
    for (int i = 0; i <= kMaxSeries; ++i) {
        SerieRefIndexText(i) = "Serie " + std::to_string(i);
        FileRefText(i) = "Value " + std::to_string(i);
    }
    // Only the first seven series get a colour of their own; the later entries stay as the array
    // was created.
    for (int i = 1; i <= 7; ++i) SerieFillColor(i) = kSeriesDefaultColours[i - 1];
    SetScale(0, 0, 8000, 5000);
    SetSize(0, 0, 9000, 6000);
}

void Graph::SetVariablelistData(int i, std::string name) {
    VariableList(i) = std::move(name);
    RaiseCount(VariableCount, i);
}

void Graph::SetFilelistData(int i, std::string name) {
    FileList(i) = std::move(name);
    RaiseCount(FileListCount, i);
}

void Graph::SetFileParameterData(int i, std::string text) {
    FileParameter(i) = std::move(text);
    RaiseCount(FileParameterCount, i);
}

// Both indexes pass through CInt here and in GetVariableValue, so the same pair of arguments
// reaches the same cell in both.
void Graph::SetVariableValue(double v, double f, std::string value) {
    VariableValue(CInt(v), CInt(f)) = std::move(value);
}

const std::string& Graph::GetVariableValue(double v, double f) const { return VariableValue(CInt(v), CInt(f)); }

namespace {
int CheckedIndex(int& index, int present) {
    // The limit is stricter than the tables, which do hold an entry 65: index 64 stays, while 65
    // with a present entry of 3 becomes 3. If the present entry is itself out of range, say 70,
    // the result is 1. The reference is written too, so the caller goes on with the corrected
    // index.
    if (index <= 0 || index >= Graph::kMaxSeries) index = (present >= 1 && present <= 64) ? present : 1;
    return index;
}
}  // namespace

int Graph::ChckSerieIndex(int& index) const { return CheckedIndex(index, SeriePresent); }
int Graph::ChckFileIndex(int& index) const { return CheckedIndex(index, FilePresent); }

// Entries 3 and 4 are a width and a height here, but in SetScale they are the far corner of the
// rectangle.
void Graph::SetSize(double left, double top, double width, double height) {
    Size(1) = CSng(left);
    Size(2) = CSng(top);
    Size(3) = CSng(width);
    Size(4) = CSng(height);
}

void Graph::SetScale(double x1, double y1, double x2, double y2) {
    Scales(1) = CSng(x1);
    Scales(2) = CSng(y1);
    Scales(3) = CSng(x2);
    Scales(4) = CSng(y2);
}

// Absent and zero differ: a size of 0 is stored, a missing size keeps the old one. The name has no
// such distinction, so FontName cannot be emptied through this method.
void Graph::StoreFont(std::string_view name, std::optional<double> size, std::optional<std::int32_t> effect,
                      std::optional<std::int32_t> extra, std::optional<std::int32_t> style) {
    if (!name.empty()) FontName = std::string(name);
    if (size) FontSize = CSng(*size);
    if (effect) FontEffect = *effect;
    if (extra) FontExtra = *extra;
    if (style) FontStyle = *style;
}

// Fields in file order; the reader finds each at or right after the last.
// The axis, font, scale and size keys are written with the index (1) and read
// with it: keys match exactly, so "G.Font" alone would not find "G.Font(1)".
void Graph::Save(FieldFile& out, std::string_view sep, char decimalSign) const {
    // Short names for the kinds of field: n for whole numbers, t for texts, f for singles, which
    // alone depend on decimalSign. Whole numbers go through double, which holds each 32-bit value
    // exactly.
    auto n = [](double v) { return FiledNumber(v); };
    auto t = [&](const std::string& s) { return FiledText(s, sep); };
    auto f = [&](float v) { return FiledSingle(v, decimalSign); };
    auto key = [](std::string_view name, int i) { return FileReader::ArrayStr(name, i); };
    // The clamped counts are both filed and used as loop limits, so the number in the file matches
    // the blocks after it. A SerieCount of 70 is filed as 65 with 65 blocks, which load accepts;
    // 70 itself would exceed its bound.
    const int series = std::clamp<int>(SerieCount, 0, kMaxSeries);
    const int rows = std::clamp<int>(FileCount, 0, kMaxSeries);

    WriteChartLine(out, sep, "LegendName", {t(LegendName)});
    WriteChartLine(out, sep, "SeriePresent", {n(SeriePresent)});
    WriteChartLine(out, sep, "SerieCount", {n(series)});
    WriteChartLine(out, sep, "SerieLegent", {n(SerieLegent)});
    for (int i = 1; i <= series; ++i) {
        WriteChartLine(out, sep, key("SerieRef", i), {n(SerieRefIndex(i)), t(SerieRefIndexText(i))});
        WriteChartLine(out, sep, key("SerieFillColorAuto", i), {n(SerieFillColorAuto(i))});
        WriteChartLine(out, sep, key("SerieFillColor", i), {n(SerieFillColor(i))});
        WriteChartLine(out, sep, key("SerieInfo", i), {n(SerieInfoIndex(i)), t(SerieInfoText(i))});
    }
    WriteChartLine(out, sep, "FilePresent", {n(FilePresent)});
    WriteChartLine(out, sep, "FileCount", {n(rows)});
    for (int i = 1; i <= rows; ++i) {
        WriteChartLine(out, sep, key("FileRef", i), {n(FileRefIndex(i)), t(FileRefText(i))});
        WriteChartLine(out, sep, key("FileInfo", i), {n(FileInfoIndex(i)), t(FileInfoText(i))});
        WriteChartLine(out, sep, key("FileInfoData", i), {t(FileInfoData(i))});
    }
    // Each axis takes three lines: the use flag under a plain key, then the four automatic flags
    // and the four values under keys with index (1).
    auto axis = [&](const char* use, std::int16_t flag, const char* autoKey,
                    const FixedArray<std::int16_t, Dim<1, 4>>& a, const char* valueKey,
                    const FixedArray<float, Dim<1, 4>>& v) {
        WriteChartLine(out, sep, use, {n(flag)});
        WriteChartLine(out, sep, key(autoKey, 1), {n(a(1)), n(a(2)), n(a(3)), n(a(4))});
        WriteChartLine(out, sep, key(valueKey, 1), {f(v(1)), f(v(2)), f(v(3)), f(v(4))});
    };
    axis("UsePrimAxis", UsePrimAxis, "PrimAxisAuto", PrimAxisAuto, "PrimAxisValue", PrimAxisValue);
    axis("UseSecAxis", UseSecAxis, "SecAxisAuto", SecAxisAuto, "SecAxisValue", SecAxisValue);
    axis("UseCatAxis", UseCatAxis, "CatAxisAuto", CatAxisAuto, "CatAxisValue", CatAxisValue);
    WriteChartLine(out, sep, "CatAxLabAuto", {n(CatAxLabAuto)});
    WriteChartLine(out, sep, "CatAxLabOrient", {n(CatAxLabOrient)});
    WriteChartLine(out, sep, "Stacking", {n(Stacking)});
    WriteChartLine(out, sep, key("G.Font", 1), {t(FontName), f(FontSize), n(FontEffect), n(FontExtra), n(FontStyle)});
    WriteChartLine(out, sep, "ScaleAuto", {n(ScaleAuto)});
    WriteChartLine(out, sep, key("G.Scale", 1), {f(Scales(1)), f(Scales(2)), f(Scales(3)), f(Scales(4))});
    WriteChartLine(out, sep, key("G.Size", 1), {f(Size(1)), f(Size(2)), f(Size(3)), f(Size(4))});
}

std::optional<ChartFileProblem> Graph::load(std::string_view sep, FileReader& reader) {
    // Read into a copy: the definition changes only when the whole file is sound.
    Graph g = *this;
    // Problems gather in this reader instead of being returned by each call, so the reads below go
    // unchecked one by one.
    ChartFieldReader in(reader, sep);
    constexpr std::int32_t lo16 = INT16_MIN, hi16 = INT16_MAX;
    // Asks for the range of a 16-bit field, so that the cast has nothing to cut off.
    auto w16 = [&](std::string_view key) { return static_cast<std::int16_t>(in.Whole(key, lo16, hi16)); };

    g.LegendName = in.Text("LegendName");
    g.SeriePresent = w16("SeriePresent");
    // The bound keeps the loop below inside the tables, whose last entry is 65.
    g.SerieCount = static_cast<std::int16_t>(in.Whole("SerieCount", 0, kMaxSeries, true));
    g.SerieLegent = w16("SerieLegent");
    // Stops at the first problem, as the remaining entries would be thrown away anyway. Entries
    // above the count are not cleared: they keep what the definition held before, because g began
    // as a copy.
    for (int i = 1; i <= g.SerieCount && !in.problem(); ++i) {
        in.Index("SerieRef", i, g.SerieRefIndex(i), g.SerieRefIndexText(i));
        g.SerieFillColorAuto(i) = w16(FileReader::ArrayStr("SerieFillColorAuto", i));
        g.SerieFillColor(i) = in.Whole(FileReader::ArrayStr("SerieFillColor", i), INT32_MIN, INT32_MAX);
        in.Index("SerieInfo", i, g.SerieInfoIndex(i), g.SerieInfoText(i));
    }
    g.FilePresent = w16("FilePresent");
    g.FileCount = static_cast<std::int16_t>(in.Whole("FileCount", 0, kMaxSeries, true));
    for (int i = 1; i <= g.FileCount && !in.problem(); ++i) {
        in.Index("FileRef", i, g.FileRefIndex(i), g.FileRefText(i));
        in.Index("FileInfo", i, g.FileInfoIndex(i), g.FileInfoText(i));
        g.FileInfoData(i) = in.Text(FileReader::ArrayStr("FileInfoData", i));
    }
    // From here on the fields are single ones, read without a test in between; a problem in any of
    // them shows up at the end.
    g.UsePrimAxis = w16("UsePrimAxis");
    in.Scale("PrimAxisAuto", 1, g.PrimAxisAuto);
    in.Scale("PrimAxisValue", 1, g.PrimAxisValue);
    g.UseSecAxis = w16("UseSecAxis");
    in.Scale("SecAxisAuto", 1, g.SecAxisAuto);
    in.Scale("SecAxisValue", 1, g.SecAxisValue);
    g.UseCatAxis = w16("UseCatAxis");
    in.Scale("CatAxisAuto", 1, g.CatAxisAuto);
    in.Scale("CatAxisValue", 1, g.CatAxisValue);
    g.CatAxLabAuto = w16("CatAxLabAuto");
    g.CatAxLabOrient = w16("CatAxLabOrient");
    g.Stacking = w16("Stacking");
    in.Font(FileReader::ArrayStr("G.Font", 1), g.FontName, g.FontSize, g.FontEffect, g.FontExtra, g.FontStyle);
    g.ScaleAuto = w16("ScaleAuto");
    in.Scale("G.Scale", 1, g.Scales);
    in.Scale("G.Size", 1, g.Size);

    // The one exit for failure: g is dropped and the definition is untouched. On success the
    // fields that are not filed come back unchanged with the copy, including DataMatrix, which
    // shows the old chart until SetData runs again.
    if (in.problem()) return in.problem();
    *this = std::move(g);
    return std::nullopt;
}

}  // namespace kd7
