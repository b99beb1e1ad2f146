/*
 * Keeps a table of legend styles counted from 1, with NrOfLegend styles in use and PresentLegend
 * as the chosen one. Adding and deleting go through Copyitem, which leaves the slot's background
 * alone. LayoutOf translates a style's stored numbers into a layout for the chart. Save and load
 * use the same keys, and load replaces the whole object only after every line was read without a
 * problem.
 */
#include "results/charts/LegendStyles.h"

#include "base/FieldFile.h"
#include "platform/UserDialogs.h"
#include "results/charts/ChartFields.h"
#include "results/charts/FileReader.h"

#include <algorithm>

namespace kd7 {

Legends::Legends() {
    for (LegendStyle& s : entries_) {
        s.Scales(3) = 6000;
        s.Scales(4) = 2000;
    }
    entries_(0).Name = "Standard";
    entries_(1).Name = "Standard";
}

void Legends::SetPresent(std::string_view name) {
    // Style 1 is the fallback when no name matches. With equal names the lowest index wins.
    PresentLegend = 1;
    for (int i = 1; i <= std::min<int>(NrOfLegend, kMaxStyles); ++i)
        if (entries_(i).Name == name) {
            PresentLegend = static_cast<std::int16_t>(i);
            return;
        }
}

// The index is corrected in place as well as returned, so pass a local when the original must
// stay.
int Legends::ChckIndex(int& i) const {
    if (i <= 0 || i >= kMaxStyles) i = (PresentLegend >= 1 && PresentLegend <= 64) ? PresentLegend : 1;
    return i;
}

void Legends::FontSetBold(int i, bool on) {
    LegendStyle& s = Style(i);
    // Bold is bit 1 of FontStyle and italic bit 2. Each clearing mask is 255 without its own bit,
    // so switching one off leaves the other as it was.
    s.FontStyle = on ? (s.FontStyle | 1) : (s.FontStyle & 254);
}
void Legends::FontSetItalic(int i, bool on) {
    LegendStyle& s = Style(i);
    s.FontStyle = on ? (s.FontStyle | 2) : (s.FontStyle & 253);
}
void Legends::FontSetUnderline(int i, bool on) {
    LegendStyle& s = Style(i);
    // Underline is bit 512 of FontEffekt; 511 keeps all the lower bits, strikethrough's 256 among
    // them.
    s.FontEffekt = on ? (s.FontEffekt | 512) : (s.FontEffekt & 511);
}
void Legends::FontSetStrikethrue(int i, bool on) {
    LegendStyle& s = Style(i);
    // 767 is 1023 less 256, so underline survives: 768 & 767 gives 512.
    s.FontEffekt = on ? (s.FontEffekt | 256) : (s.FontEffekt & 767);
}

void Legends::Copyitem(int from, int to) {
    // The source is copied whole first, so the target's background can be put into the copy before
    // it replaces the target. Copying a slot onto itself changes nothing.
    LegendStyle copy = entries_(from);
    LegendStyle& target = entries_(to);
    copy.BackgroundColor = target.BackgroundColor;
    copy.Background = target.Background;
    target = std::move(copy);
}

bool Legends::Additem() {
    if (NrOfLegend >= kMaxStyles) return false;
    ++NrOfLegend;
    // ChckIndex writes to its argument, so it gets a local instead of PresentLegend.
    int present = PresentLegend;
    Copyitem(ChckIndex(present), NrOfLegend);
    // The copy brought the source's name along, so the new style needs its own, such as "Legend nr
    // 4" for the fourth.
    entries_(NrOfLegend).Name = "Legend nr " + std::to_string(NrOfLegend);
    PresentLegend = NrOfLegend;
    return true;
}

bool Legends::SubItem(int i, UserDialogs& ui, const Texts& texts) {
    if (i < 1 || i > NrOfLegend) return false;
    if (NrOfLegend <= 1) {
        ui.message(TextOrDefault(texts, 18886, "You cant delete the last legend!"), {}, MessageIcon::None);
        return false;
    }
    // Goes upwards so that each style is read before it is overwritten. Deleting 2 of 4 copies 3
    // to 2 and 4 to 3; slot 4 keeps its old content but lies beyond the count.
    for (int j = i; j <= NrOfLegend - 1; ++j) Copyitem(j + 1, j);
    --NrOfLegend;
    PresentLegend = static_cast<std::int16_t>(i);
    return true;
}

std::vector<std::string> Legends::Names() const {
    std::vector<std::string> names;
    for (int i = 1; i <= std::min<int>(NrOfLegend, kMaxStyles); ++i) names.push_back(entries_(i).Name);
    // The list is never empty, so there is a name to offer even when no style is in use.
    if (names.empty()) names.emplace_back("Standard");
    return names;
}

LegendLayout Legends::LayoutOf(int i) const {
    const LegendStyle& s = Style(i);
    LegendLayout l;
    using Side = LegendLayout::Side;
    using Along = LegendLayout::Along;
    // Location list positions (Bottom, Bottom Left, Bottom Right, Custom,
    // Left, Right, Top, Top Left, Top Right) onto a side of the chart and a
    // place along it. A position outside the list keeps the chart's own
    // place, the right side.
    static constexpr std::pair<Side, Along> kPlaces[9] = {
        {Side::Bottom, Along::Middle}, {Side::Bottom, Along::Start}, {Side::Bottom, Along::End},
        {Side::Custom, Along::Middle}, {Side::Left, Along::Middle},  {Side::Right, Along::Middle},
        {Side::Top, Along::Middle},    {Side::Top, Along::Start},    {Side::Top, Along::End}};
    l.side = Side::Right;
    // The stored position indexes the table directly: 2 gives the bottom side, at its end.
    if (s.LocationType >= 0 && s.LocationType < 9) {
        l.side = kPlaces[s.LocationType].first;
        l.along = kPlaces[s.LocationType].second;
    }
    // The four scales matter only for a custom place; elsewhere the rectangle keeps its default.
    if (l.side == Side::Custom)
        for (int k = 1; k <= 4; ++k) l.rect[static_cast<std::size_t>(k - 1)] = s.Scales(k);
    l.fontName = s.FontName;
    l.fontSize = s.Fontsize;
    l.bold = (s.FontStyle & 1) != 0;
    l.italic = (s.FontStyle & 2) != 0;
    l.strikeOut = (s.FontEffekt & 256) != 0;
    l.underline = (s.FontEffekt & 512) != 0;
    l.fontColour = Colorit(s.FontColor);
    l.backdrop = s.Background != 0;
    l.backdropColour = Colorit(s.BackgroundColor);
    return l;
}

std::optional<LegendLayout> Legends::SetToChartA(std::string_view name) {
    if (name.empty()) return std::nullopt;
    // This also changes the present style, and an unknown name yields style 1 rather than no
    // layout.
    SetPresent(name);
    return LayoutOf(PresentLegend);
}

void Legends::Save(FieldFile& out, std::string_view sep, char decimalSign) const {
    auto n = [](double v) { return FiledNumber(v); };
    auto f = [&](float v) { return FiledSingle(v, decimalSign); };
    auto key = [](std::string_view name, int i) { return FileReader::ArrayStr(name, i); };
    // At least one style is written even when none is counted, because load rejects a count below
    // 1.
    const int count = std::clamp<int>(NrOfLegend, 1, kMaxStyles);
    WriteChartLine(out, sep, "NrOfLegend", {n(count)});
    WriteChartLine(out, sep, "PresentLegend", {n(PresentLegend)});
    for (int i = 1; i <= count; ++i) {
        const LegendStyle& s = entries_(i);
        WriteChartLine(out, sep, key("Name", i), {FiledText(s.Name, sep)});
        WriteChartLine(out, sep, key("HorzAlignment", i), {n(s.HorzAlignment)});
        WriteChartLine(out, sep, key("Orientation", i), {n(s.Orientation)});
        WriteChartLine(out, sep, key("VertAlignment", i), {n(s.VertAlignment)});
        WriteChartLine(out, sep, key("WordWrap", i), {n(s.WordWrap)});
        WriteChartLine(out, sep, key("LocationType", i), {n(s.LocationType)});
        // The order of these five values must match what ChartFieldReader::Font reads: name, size,
        // effect, colour, style.
        WriteChartLine(out, sep, key("Font", i),
                       {FiledText(s.FontName, sep), f(s.Fontsize), n(s.FontEffekt), n(s.FontColor), n(s.FontStyle)});
        WriteChartLine(out, sep, key("Scale", i), {f(s.Scales(1)), f(s.Scales(2)), f(s.Scales(3)), f(s.Scales(4))});
    }
}

std::optional<ChartFileProblem> Legends::load(std::string_view sep, FileReader& reader) {
    ChartFieldReader in(reader, sep);
    // A file without this line has no legend part, which counts as success and leaves the styles
    // as they are.
    if (!in.Has("NrOfLegend")) return std::nullopt;
    // Starting from a copy keeps what the file does not carry, such as the backgrounds and the
    // styles beyond the count.
    Legends l = *this;
    constexpr std::int32_t lo = INT32_MIN, hi = INT32_MAX;
    auto key = [](std::string_view name, int i) { return FileReader::ArrayStr(name, i); };
    l.NrOfLegend = static_cast<std::int16_t>(in.Whole("NrOfLegend", 1, kMaxStyles, true));
    l.PresentLegend = static_cast<std::int16_t>(in.Whole("PresentLegend", INT16_MIN, INT16_MAX));
    // A rejected count comes back as 0 and a problem ends the loop, so no style is read after
    // either. Within a style, a missing text or whole number becomes empty or 0, while missing
    // scales keep their values.
    for (int i = 1; i <= l.NrOfLegend && !in.problem(); ++i) {
        LegendStyle& s = l.entries_(i);
        s.Name = in.Text(key("Name", i));
        s.HorzAlignment = in.Whole(key("HorzAlignment", i), lo, hi);
        s.Orientation = in.Whole(key("Orientation", i), lo, hi);
        s.VertAlignment = in.Whole(key("VertAlignment", i), lo, hi);
        s.WordWrap = in.Whole(key("WordWrap", i), lo, hi);
        s.LocationType = in.Whole(key("LocationType", i), lo, hi);
        in.Font(key("Font", i), s.FontName, s.Fontsize, s.FontEffekt, s.FontColor, s.FontStyle);
        in.Scale("Scale", i, s.Scales);
    }
    if (in.problem()) return in.problem();
    l.Change = 0;
    *this = std::move(l);
    return std::nullopt;
}

}  // namespace kd7
