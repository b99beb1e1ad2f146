/*
 * Holds the rows of the U-value editor and recalculates a layer whenever one of its inputs is
 * written. LayerTable works directly on a UValLayerList owned by the caller, so an edit is in the
 * list as soon as Write, SetType or TakeListValue returns. Rows are counted from 1 throughout, and
 * UVal_Layer is the one place where they become array positions. Click must come before
 * TakeListValue, because it remembers the row that the list value goes to.
 */
#include "model/envelope/gui/uvalue/LayerTable.h"

#include "base/FormatPattern.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"
#include "base/SubscriptError.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kd7 {

namespace {

// Used both for the shown entry and for the stored λ, so the two cannot drift apart.
constexpr float kListLambda = 0.03f;

// Whole number, halves to the even neighbour.
long Even(double v) { return std::lrint(v); }

int Clamp(long n) { return static_cast<int>(std::clamp<long>(n, 1, UValLayerList::kRows)); }

}  // namespace

void UValLayer::Calc() {
    double r = 0;
    switch (TypeOfLayer) {
    case KnownU: return;  // the typed U is the layer's
    case AirGap: r = ri; break;
    case WithStuds:
    case NoStuds: {
        // The share is limited to 0..1 for the calculation only; the field keeps what was typed.
        const double s = TypeOfLayer == WithStuds ? std::clamp<double>(Regelandel, 0, 1) : 0;
        const double lambda = (1 - s) * Lambda + s * RegelLambda;
        // A layer without conductivity adds no d/λ term rather than dividing by zero.
        r = (lambda > 0 ? Thickness / 1000.0 / lambda : 0) + ri;
        break;
    }
    default: return;
    }
    // A layer without any resistance gets U 0 instead of a division by zero.
    U_Value = r > 0 ? static_cast<float>(1 / r) : 0;
}

UValLayerList::UValLayerList() {
    for (int i = 0; i < kRows; ++i) layers_[static_cast<std::size_t>(i)].nr = static_cast<std::int16_t>(i + 1);
}

UValLayer& UValLayerList::UVal_Layer(int i) {
    if (i < 1 || i > kRows) SubscriptOutOfRange();
    return layers_[static_cast<std::size_t>(i - 1)];
}

void UValLayerList::ChangeRow(int a, int b) {
    // The layers change places with all their values, their numbers too.
    std::swap(UVal_Layer(a), UVal_Layer(b));
}

float LayerTable::NumVal_S(const std::string& text) {
    std::string s = text;
    std::replace(s.begin(), s.end(), ',', '.');
    return static_cast<float>(Val(s));
}

int LayerTable::RowsOf(const std::string& text) {
    const double v = Val(text);
    // The size is tested before rounding because the result of lrint is unspecified for a value
    // that does not fit a long. "2.5" gives 2, "3.5" gives 4, "0" gives 1 and "50" gives 12.
    return Clamp(std::isfinite(v) && std::fabs(v) < 1e9 ? Even(v) : 1);
}

std::string LayerTable::Step(const std::string& text, int step) {
    const double v = Val(text);
    // The step is added before the rounding, so "2.5" with step 1 becomes 3.5 and then 4. At the
    // limits the text stays: "12" plus one is still "12".
    return std::to_string(Clamp(std::isfinite(v) && std::fabs(v) < 1e9 ? Even(v + step) : 1));
}

// Two straight ramps that meet at f = 0.5 in the colour (230, 187, 54). They end in (54, 213, 230)
// at f = 0 and (226, 78, 27) at f = 1.
std::int32_t LayerTable::FindRGB(float f) {
    double r, g, b;
    if (f > 0.5f) {
        const double t = (static_cast<double>(f) - 0.5) * 2;
        r = 230 - 4 * t, g = 187 - 109 * t, b = 54 - 27 * t;
    } else {
        const double t = (0.5 - static_cast<double>(f)) * 2;
        r = 230 - 176 * t, g = 187 + 26 * t, b = 54 + 176 * t;
    }
    return static_cast<std::int32_t>(Even(r) + 256 * Even(g) + 65536 * Even(b));
}

// The list and the dialogs are kept as references and must outlive the table.
LayerTable::LayerTable(UValLayerList& layers, UserDialogs& ui, char decimalSign, Texts text)
    : sign_(decimalSign), layers_(layers), ui_(ui), text_(std::move(text)) {
    SetCount(std::to_string(layers_.UVal_Layer_Nr));
}

// Only the number of rows in use changes: rows beyond it keep their values and come back when the
// count is raised, and the list's own UVal_Layer_Nr is not written.
void LayerTable::SetCount(const std::string& text) {
    rows_ = RowsOf(text);
    // Rows shown again write their values back, as a refill of the boxes does.
    for (int r = 1; r <= rows_; ++r) Layer(r).Calc();
}

std::string LayerTable::Num(float v) const { return GeneralText(v, sign_); }

std::string LayerTable::Text(int row, int column) const {
    UValLayer& l = const_cast<UValLayerList&>(layers_).UVal_Layer(row);
    switch (column) {
    case 1: return l.Name;
    case 2: return Num(l.Thickness);
    case 3: return l.Lambda_M == 1 ? l.Lambda_Str : Num(l.Lambda);
    case 4: return Num(l.Regelandel);
    case 5: return l.RegelLambda_M == 1 ? l.RegelLambda_Str : Num(l.RegelLambda);
    case 6: return Num(l.ri);
    case 7: return Num(l.U_Value);
    default: return {};
    }
}

std::int32_t LayerTable::RowColour(int row) const {
    // Dividing by the count plus one keeps the fraction inside 0..1 at both ends: three rows get
    // 0.25, 0.5 and 0.75.
    return FindRGB(static_cast<float>(row) / static_cast<float>(rows_ + 1));
}

void LayerTable::Write(int row, int column, const std::string& text) {
    UValLayer& l = Layer(row);
    const float v = NumVal_S(text);
    switch (column) {
    case 1: l.Name = text; break;
    case 2: l.Thickness = v; break;
    case 3:
        // While the λ comes from the list its box shows the entry's text, not a plain number, so
        // that text must not overwrite the stored λ.
        if (l.Lambda_M == 0) l.Lambda = v;
        break;
    case 4: l.Regelandel = v; break;
    case 5:
        if (l.RegelLambda_M == 0) l.RegelLambda = v;
        break;
    case 6: l.ri = v; break;
    // A typed U lasts only for a layer of known U; for the other types the Calc below replaces it.
    case 7: l.U_Value = v; break;
    default: return;
    }
    l.Calc();
}

// A change to known U keeps the last calculated U as the starting value, since Calc then leaves it
// alone.
void LayerTable::SetType(int row, int type) {
    if (type < 0 || type > 3) return;
    UValLayer& l = Layer(row);
    l.TypeOfLayer = static_cast<std::int16_t>(type);
    l.Calc();
}

int LayerTable::Click(int row, int column) {
    UValLayer& l = Layer(row);
    clickedRow_ = row;
    const auto ownLambda = [this] {
        return ui_.yes(TextOrDefault(text_, 14809, "Vill du ändra till eget lambdavärde?"),
                       TextOrDefault(text_, 4178, "Ändra"), false);
    };
    // A yes only clears the list mark. The λ keeps its number, so the U-value needs no
    // recalculation, and the box now shows the number and accepts typing.
    if (column == 3 && l.Lambda_M == 1 && ownLambda()) l.Lambda_M = 0;
    if (column == 5 && l.RegelLambda_M == 1 && ownLambda()) l.RegelLambda_M = 0;
    return column == 3 ? 0 : column == 5 ? 1 : -1;
}

std::string LayerTable::ListEntry() const {
    // A shown text only (the layers are never stored): the name in the
    // language, the λ in the program's decimal sign.
    return TextOrDefault(text_, 18887, "Lösull") + " (" + Num(kListLambda) + ")";
}

void LayerTable::TakeListValue(int element) {
    // The button stands beside the box the user clicked: its layer takes the value.
    UValLayer& l = Layer(std::clamp(clickedRow_, 1, std::max(NrOfRows(), 1)));
    const std::string entry = ListEntry();
    if (element == 0) {
        l.Lambda_Str = entry;
        l.Lambda = kListLambda;
        l.Lambda_M = 1;
    } else if (element == 1) {
        l.RegelLambda_Str = entry;
        l.RegelLambda = kListLambda;
        l.RegelLambda_M = 1;
    } else {
        return;
    }
    l.Calc();
}

bool LayerTable::MoveDown(const std::vector<bool>& checked) {
    // The marks are stored in the layers because they must travel with them when places are
    // swapped. A missing state counts as unchecked.
    for (int r = 1; r <= rows_; ++r)
        Layer(r).Chk = static_cast<std::size_t>(r - 1) < checked.size() && checked[static_cast<std::size_t>(r - 1)];
    bool moved = false;
    // Goes from the bottom up so that a checked layer moves one place only; from the top down it
    // would be met again and carried to the end. With rows 1 and 2 of four checked, the order 1 2
    // 3 4 becomes 3 1 2 4.
    for (int r = rows_ - 1; r >= 1; --r)
        if (Layer(r).Chk == 1) {
            layers_.ChangeRow(r, r + 1);
            moved = true;
        }
    return moved;
}

bool LayerTable::MoveUp(const std::vector<bool>& checked) {
    for (int r = 1; r <= rows_; ++r)
        Layer(r).Chk = static_cast<std::size_t>(r - 1) < checked.size() && checked[static_cast<std::size_t>(r - 1)];
    bool moved = false;
    // The mirror of MoveDown, from the top down for the same reason: rows 2 and 3 checked turn 1 2
    // 3 4 into 2 3 1 4.
    for (int r = 2; r <= rows_; ++r)
        if (Layer(r).Chk == 1) {
            layers_.ChangeRow(r, r - 1);
            moved = true;
        }
    return moved;
}

}  // namespace kd7
