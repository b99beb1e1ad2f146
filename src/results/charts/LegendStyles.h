#pragma once
// The legend styles of one chart definition (`Legends`): name, text layout,
// location, font, backdrop and the rectangle of a freely placed legend.
// Entry 0 is the working copy the legend dialog edits; entries 1..65 are the
// styles, 1..NrOfLegend in use. Alignment, orientation and location are
// kept as positions in the dialog's choice lists (the Choice lists below);
// LayoutOf translates a style into the placement the chart draws.
#include "base/BoundedArray.h"
#include "base/Texts.h"
#include "results/charts/ChartColour.h"
#include "results/charts/ChartDefinition.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kd7 {

class FieldFile;
class FileReader;
class UserDialogs;

struct LegendStyle {
    std::string Name;
    std::int32_t HorzAlignment = 0;  // position in kHorzAlignmentChoices
    std::int32_t Orientation = 0;    // position in kOrientationChoices
    std::int32_t VertAlignment = 0;  // position in kVertAlignmentChoices
    std::int32_t WordWrap = 0;
    std::int32_t LocationType = 0;  // position in kLocationChoices
    std::string FontName = "Arial";
    float Fontsize = 14;
    std::int32_t FontStyle = 0;   // 1 bold, 2 italic
    std::int32_t FontEffekt = 0;  // 256 strikethrough, 512 underline
    std::int32_t FontColor = 0;
    FixedArray<float, Dim<1, 4>> Scales;  // custom rectangle: min x, min y, max x, max y (twips)
    std::int32_t BackgroundColor = 0;
    std::int32_t Background = 0;  // 0 no backdrop
    bool operator==(const LegendStyle&) const = default;
};

// Where and how a legend is drawn, free of any chart library. Qt Charts
// draws legend texts horizontally, unwrapped, in one line per entry on the
// left and right sides; the styles' text orientation, vertical alignment and
// word wrap have no counterpart there, so they are kept and filed only.
struct LegendLayout {
    enum class Side { Top, Bottom, Left, Right, Custom };
    enum class Along { Start, Middle, End };  // position along the side (corners)
    Side side = Side::Bottom;
    Along along = Along::Middle;
    std::array<float, 4> rect{};  // Custom: min x, min y, max x, max y (twips)
    std::string fontName;
    float fontSize = 0;
    bool bold = false, italic = false, underline = false, strikeOut = false;
    Rgb fontColour;
    bool backdrop = false;
    Rgb backdropColour;
};

class Legends {
public:
    static constexpr int kMaxStyles = 65;
    static constexpr std::array<const char*, 5> kHorzAlignmentChoices = {
        "Horizontal Alignment Center", "Horizontal Alignment Fill", "Horizontal Alignment Flush",
        "Horizontal Alignment Left", "Horizontal Alignment Right"};
    static constexpr std::array<const char*, 4> kOrientationChoices = {
        "Orientation Down", "Orientation Horizontal", "Orientation Up", "Orientation Vertical"};
    static constexpr std::array<const char*, 3> kVertAlignmentChoices = {
        "Vertical Alignment Bottom", "Vertical Alignment Center", "Vertical Alignment Top"};
    static constexpr std::array<const char*, 9> kLocationChoices = {
        "Location Type Bottom",  "Location Type Bottom Left", "Location Type Bottom Right",
        "Location Type Custom",  "Location Type Left",        "Location Type Right",
        "Location Type Top",     "Location Type Top Left",    "Location Type Top Right"};
    static constexpr int kCustomLocation = 3;

    Legends();

    std::int16_t NrOfLegend = 1;
    std::int16_t PresentLegend = 1;
    std::int16_t Change = 0;  // the dialog's "edited" flag

    // The first style 1..NrOfLegend named exactly `name`, else 1.
    void SetPresent(std::string_view name);
    // 0 or less, 65 or more (or no index: pass 0) becomes PresentLegend when
    // that lies in 1..64, else 1; the caller's variable is corrected.
    int ChckIndex(int& i) const;
    // A style through ChckIndex (the per-style properties).
    LegendStyle& Style(int i) { return entries_(ChckIndex(i)); }
    const LegendStyle& Style(int i) const { return entries_(ChckIndex(i)); }
    // An entry 0..65 as it stands; outside is RangeError.
    LegendStyle& Entry(int i) { return entries_(i); }
    const LegendStyle& Entry(int i) const { return entries_(i); }

    void FontSetBold(int i, bool on);
    void FontSetItalic(int i, bool on);
    void FontSetUnderline(int i, bool on);
    void FontSetStrikethrue(int i, bool on);
    static std::int32_t BoldOf(std::int32_t value) { return value & 1; }

    // Every member but the backdrop.
    void Copyitem(int from, int to);
    // A copy of the present style named "Legend nr N" at the end, made
    // present; false (nothing added) when all 65 entries are in use.
    bool Additem();
    // Deletes style i (1..NrOfLegend); the last style is never deleted
    // (the user is told so, in the language of `texts`). True when a style went.
    bool SubItem(int i, UserDialogs& ui, const Texts& texts = {});
    // Names of styles 1..NrOfLegend ("Standard" when there is none).
    std::vector<std::string> Names() const;
    // The dialog offers delete and add only where they can work.
    bool CanDelete() const { return NrOfLegend > 1; }
    bool CanAdd() const { return NrOfLegend < kMaxStyles; }

    // Style i as the chart draws it (i through ChckIndex). The text is
    // always aligned right; the stored horizontal alignment is not drawn.
    LegendLayout LayoutOf(int i) const;
    // The legend of a chart whose definition names `name`: none for an
    // empty name, else the named style (made present).
    std::optional<LegendLayout> SetToChartA(std::string_view name);

    void Save(FieldFile& out, std::string_view sep, char decimalSign = '.') const;
    // A file without "NrOfLegend" leaves the styles as they are; a count
    // outside 1..65 or a cut line is a problem and nothing changes.
    std::optional<ChartFileProblem> load(std::string_view sep, FileReader& reader);

    bool operator==(const Legends&) const = default;

private:
    FixedArray<LegendStyle, Dim<0, 65>> entries_;
};

}  // namespace kd7
