/*
 * Edits the shading factors and temperature limits of one facade, or of the general set, on a
 * private copy c_ of the caller's values. Load fills the edit fields (factors_, tempLow_,
 * tempHigh_, std_) from c_. Typing changes those fields, while SetTA, ApplyStandardDevice and
 * SetTableCell also write straight into c_. Ok checks the edit fields and spreads them over the
 * ticked facades; TableOk takes the cells of the table instead, and these two alone hand c_ back
 * to target_. OpenTable has to run before the cells are read, since it fills them.
 */
#include "climate/gui/sun/ShadingDevicePresenter.h"
#include "editors/FieldText.h"

#include "climate/gui/climatedata/OwnClimatePresenter.h"
#include "platform/DrawingSurface.h"
#include "platform/UserDialogs.h"

#include <charconv>

namespace kd7 {

namespace {

// Numbers of language texts, each passed to text() together with a built-in wording.
enum : int { kAlways = 1140, kReversed = 1141, kBelow = 1142, kAbove = 1143, kLowAboveHigh = 1144,
             kChangeLimits = 1145, kOutside = 1146, kLinear = 3021, kChangeFirst = 9082 };

// Factors of the standard devices 1..4 (direct cold, direct warm, diffuse
// cold, diffuse warm) by facade 0 roof .. 4 north; device 0 passes all.
constexpr float kDevice[5][5][4] = {
    {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}},
    {{0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f},
     {0.5f, 0.5f, 0.5f, 0.5f}},
    {{1, 0.48f, 0.69f, 0.59f}, {1, 0.61f, 0.69f, 0.61f}, {1, 0.32f, 0.69f, 0.55f}, {1, 0.32f, 0.69f, 0.55f},
     {1, 0.79f, 0.69f, 0.65f}},
    {{1, 0.55f, 0.77f, 0.68f}, {1, 0.61f, 0.77f, 0.67f}, {1, 0.51f, 0.77f, 0.67f}, {1, 0.51f, 0.77f, 0.67f},
     {1, 0.79f, 0.77f, 0.77f}},
    {{1, 0.55f, 1, 0.5f}, {1, 0.39f, 1, 0.46f}, {1, 0.88f, 1, 0.56f}, {1, 0.89f, 1, 0.56f}, {1, 0.5f, 1, 0.5f}},
};

}  // namespace

ShadingDevicePresenter::ShadingDevicePresenter(ShadingDeviceCopies& copies, int facade, float breakLow, float breakHigh,
                                         Services services)
    : target_(copies), c_(copies), s_(std::move(services)), facade_(facade), breakLow_(breakLow), breakHigh_(breakHigh) {
    // Load reads c_, so it has to wait until the member initialisers have copied the caller's
    // values.
    Load(facade);
}

// A text that begins with '<' counts as missing, like an empty one; the fallback also serves when
// no language is set.
std::string ShadingDevicePresenter::text(int n, const char* fallback) const {
    std::string t = s_.text ? s_.text(n) : std::string();
    return t.empty() || t.front() == '<' ? std::string(fallback) : t;
}

std::string ShadingDevicePresenter::Shown(float v) const {
    return FieldText(v, s_.decimalSign ? s_.decimalSign : '.');
}

std::string ShadingDevicePresenter::FacadeName(int facade) const {
    switch (facade) {
    case 0: return text(442, "Tak");
    case 1: return text(15409, "Söder");
    case 2: return text(15410, "Öster");
    case 3: return text(15411, "Väster");
    case 4: return text(15412, "Norr");
    default: return "";
    }
}

// Starts editing a facade afresh from c_, so limits and factors typed but not yet written there
// are replaced. A facade outside -1..4 moves to the nearest end, and stored device choices are
// held to 0..5 because the dialog uses them as an index to its buttons.
void ShadingDevicePresenter::Load(int facade) {
    facade_ = std::clamp(facade, -1, 4);
    // The general set has no facades to tick, so same_ and checked_ are left alone for it. facade_
    // must already be set, as SetSame ticks the current facade when the stored flag is off.
    if (facade_ != -1) SetSame(c_.sameAll != 0);
    for (int g = 1; g <= 4; ++g) std_[static_cast<std::size_t>(g)] = std::clamp(c_.stdChoice[static_cast<std::size_t>(g)], 0, 5);
    tempLow_ = c_.onTemp(facade_, 0);
    tempHigh_ = c_.onTemp(facade_, 1);
    lowText_ = Shown(tempLow_);
    highText_ = Shown(tempHigh_);
    // The order differs from that of TA: both direct factors come first, then both diffuse ones.
    factors_ = {c_.direct(facade_, 0), c_.direct(facade_, 1), c_.diffuse(facade_, 0), c_.diffuse(facade_, 1)};
    // A stored factor outside 0..1, say 1.2, switches the range check off, since SetFactor would
    // otherwise refuse the same value when typed. Factors within the range leave rim_ as it was.
    for (float f : factors_)
        if (f < 0 || f > 1) rim_ = false;
}

// Text that is no number counts as 0 and is stored. On refusal the old factor stays: with rim_ on,
// 1.2 given over 0.5 returns false and leaves 0.5.
bool ShadingDevicePresenter::SetFactor(int i, const std::string& typed) {
    const float v = OwnClimatePresenter::Number(typed).value_or(0.0f);
    if (rim_ && (v < 0 || v > 1)) return false;
    factors_.at(static_cast<std::size_t>(i)) = v;
    return true;
}

// Number and text are kept apart, so the box can go on showing what was typed while comparisons
// use the number, 0 where the text is none. The limit reaches c_ only through Ok or a confirmed
// question in OpenTable.
void ShadingDevicePresenter::SetTempLow(const std::string& typed) {
    tempLow_ = OwnClimatePresenter::Number(typed).value_or(0.0f);
    lowText_ = typed;
}

void ShadingDevicePresenter::SetTempHigh(const std::string& typed) {
    tempHigh_ = OwnClimatePresenter::Number(typed).value_or(0.0f);
    highText_ = typed;
}

// Reads c_ and not the edit fields, so a factor typed through SetFactor appears here only once it
// has been written to c_.
float ShadingDevicePresenter::TA(int i) const {
    switch (i) {
    case 0: return c_.direct(facade_, 0);
    case 1: return c_.diffuse(facade_, 0);
    case 2: return c_.onTemp(facade_, 0);
    case 3: return c_.onTemp(facade_, 1);
    case 4: return c_.direct(facade_, 1);
    default: return c_.diffuse(facade_, 1);
    }
}

template <typename A>
void ShadingDevicePresenter::set(A& array, int f, int k, float v) {
    if (array(f, k) != v) array(f, k) = v;
}

void ShadingDevicePresenter::SetTA(int i, const std::string& typed) {
    const float v = OwnClimatePresenter::Number(typed).value_or(0.0f);
    // The values being edited follow, so that OK does not write the old
    // ones over what was typed here.
    switch (i) {
    case 0: set(c_.direct, facade_, 0, v), factors_[0] = v; break;
    // Index 1 is diffuse cold here but sits at 2 in factors_; index 4, direct warm, likewise goes
    // to factors_[1].
    case 1: set(c_.diffuse, facade_, 0, v), factors_[2] = v; break;
    case 2: set(c_.onTemp, facade_, 0, v), tempLow_ = v, lowText_ = Shown(v); break;
    case 3: set(c_.onTemp, facade_, 1, v), tempHigh_ = v, highText_ = Shown(v); break;
    case 4: set(c_.direct, facade_, 1, v), factors_[1] = v; break;
    default: set(c_.diffuse, facade_, 1, v), factors_[3] = v; break;
    }
    // The roof and the general set have no standard device, so only facades 1..4 are marked as
    // holding their own values.
    if (facade_ >= 1) std_[static_cast<std::size_t>(facade_)] = 5;
}

// On ticks all five facades; off leaves just the current one ticked, so Ok writes there alone
// unless more are ticked afterwards.
void ShadingDevicePresenter::SetSame(bool on) {
    if (facade_ == -1) return;
    same_ = on;
    if (on) checked_.fill(true);
    else {
        checked_.fill(false);
        checked_[static_cast<std::size_t>(facade_)] = true;
    }
}

// Makes the facade the current and only ticked one, then puts the device's limits and factors into
// both the edit fields and c_. Arguments out of range change nothing, which also keeps the index
// into kDevice valid.
void ShadingDevicePresenter::ApplyStandardDevice(int choice, int facade) {
    if (facade < 1 || facade > 4 || choice < 0 || choice > 5) return;
    facade_ = facade;
    same_ = false;
    checked_.fill(false);
    checked_[static_cast<std::size_t>(facade)] = true;
    std_[static_cast<std::size_t>(facade)] = choice;
    // Choice 5 has no row in kDevice, so it must leave before the lookup.
    if (choice == 5) return;
    // The limits the device gives are the ones shown and edited, so that OK
    // stores the limits the boxes show.
    float low = 0, high = 0;
    // Devices 1..3 change over at the break temperatures given to the constructor, device 4
    // between 15 and 17. For device 0 the limits make no difference, as its cold and warm factors
    // are all 1.
    switch (choice) {
    case 0: low = 0, high = 10; break;
    case 1:
    case 2:
    case 3: low = breakLow_, high = breakHigh_; break;
    default: low = 15, high = 17; break;
    }
    tempLow_ = low, tempHigh_ = high;
    lowText_ = Shown(low), highText_ = Shown(high);
    set(c_.onTemp, facade, 0, low);
    set(c_.onTemp, facade, 1, high);
    // Device 2 on facade 1 gives {1, 0.61, 0.69, 0.61}: direct goes from 1 in the cold part to
    // 0.61 in the warm, diffuse from 0.69 to 0.61.
    const float* f = kDevice[choice][facade];
    factors_ = {f[0], f[1], f[2], f[3]};
    set(c_.direct, facade, 0, f[0]);
    set(c_.direct, facade, 1, f[1]);
    set(c_.diffuse, facade, 0, f[2]);
    set(c_.diffuse, facade, 1, f[3]);
}

// Both checks come before any write, so a false return leaves c_ and the caller's copies as they
// were. Equal limits pass; the graph shows them as a switch instead of a ramp.
bool ShadingDevicePresenter::Ok() {
    if (tempLow_ > tempHigh_) {
        if (s_.ui) s_.ui->message(text(kLowAboveHigh, "Den lägre temperaturgränsen är högre än den övre.") +
                                      text(kChangeLimits, " Ändra gränserna."),
                                  "KD7", MessageIcon::Warning);
        return false;
    }
    std::string list;
    // Lists the factors out of range by index: 1, 0.5, 1.2 and -0.1 give P2 and P3 with their
    // values.
    for (int i = 0; i <= 3; ++i) {
        const float v = factors_[static_cast<std::size_t>(i)];
        if (v < 0 || v > 1) list += (list.empty() ? "" : ", ") + ("P" + std::to_string(i) + "=" + Shown(v));
    }
    // Without a dialog service nobody can be asked, and the values are stored as they are.
    if (!list.empty() && s_.ui) {
        // Yes goes back to the dialog to change them; No stores them as they are.
        const std::string q = text(kOutside, "Några värden ligger utanför det normala") + " (" + list + ")\r" +
                              text(kChangeFirst, "Vill du ändra dem innan de sparas?");
        if (s_.ui->yes(q, "?", false)) return false;
    }
    auto write = [this](int f) {
        set(c_.onTemp, f, 0, tempLow_);
        set(c_.onTemp, f, 1, tempHigh_);
        set(c_.direct, f, 0, factors_[0]);
        set(c_.direct, f, 1, factors_[1]);
        set(c_.diffuse, f, 0, factors_[2]);
        set(c_.diffuse, f, 1, factors_[3]);
    };
    // The general set is written alone and leaves the same-for-all flag untouched. Otherwise each
    // ticked facade gets the same six values, and an unticked one keeps what c_ holds for it.
    if (facade_ == -1) {
        write(-1);
    } else {
        c_.sameAll = same_ ? 1 : 0;
        for (int f = 0; f <= 4; ++f)
            if (checked_[static_cast<std::size_t>(f)]) write(f);
    }
    for (int g = 1; g <= 4; ++g) c_.stdChoice[static_cast<std::size_t>(g)] = std_[static_cast<std::size_t>(g)];
    // Must be compared before the assignment below, after which no difference would be left to
    // see.
    changed_ = !(target_ == c_);
    target_ = c_;
    return true;
}

std::string ShadingDevicePresenter::Label1() const {
    if (tempLow_ == tempHigh_) return {};
    return LimitsRed() ? text(kReversed, "Gränserna är omvända!")
                       : text(kLinear, "Solskyddet ökar linjärt mellan gränserna");
}

std::string ShadingDevicePresenter::Label4() const {
    return tempLow_ == tempHigh_ ? text(kAlways, "Solskyddet används alltid vid denna temperatur")
                                 : text(kBelow, "Ej solskydd under nedre gränsen");
}

std::string ShadingDevicePresenter::Label5() const {
    return tempLow_ == tempHigh_ ? std::string(".") : text(kAbove, "Fullt solskydd över övre gränsen");
}

// The horizontal axis is schematic: cold part to the left, warm part to the right, whatever
// temperatures the limits have. The vertical axis is the factor, with some room below 0 and above
// 1.
void ShadingDevicePresenter::DrawFactorGraph(DrawingSurface& g) const {
    constexpr Colour red = RGB(255, 0, 0), blue = RGB(0, 0, 255), black = RGB(0, 0, 0), grey = RGB(192, 192, 192);
    g.setLineWidth(1);
    g.setScale(-50, 1.2, 50, -0.2);
    g.fillBox(-50, 1.2, 50, -0.2, RGB(255, 255, 255));
    g.setForeColour(black);
    g.line(-50, 0, 50, 0);
    g.setLineStyle(LineStyle::Dot);
    g.setForeColour(grey);
    for (int k = 1; k <= 10; ++k) g.line(-50, k / 10.0, 50, k / 10.0);
    g.setLineStyle(LineStyle::Solid);
    // The diffuse curves are lifted by 0.01 so that equal direct ones do not cover them: with all
    // factors 0.5, red lies at 0.5 and blue at 0.51. The stored factors are not affected.
    const double dc = factors_[0], dw = factors_[1], fc = factors_[2] + 0.01, fw = factors_[3] + 0.01;
    if (tempLow_ == tempHigh_) {
        // A switch at the one limit.
        g.setLineWidth(2);
        g.setForeColour(black);
        g.line(0, 0, 0, 1);
        g.setLineWidth(3);
        g.setForeColour(red);
        g.line(-50, dc, 0, dc);
        g.line(0.01, dc, 0.01, dw);
        g.line(0, dw, 50, dw);
        g.setForeColour(blue);
        g.line(-50, fc, 0, fc);
        g.line(0, fc, 0, fw);
        g.line(0, fw, 50, fw);
        return;
    }
    // A ramp between the two limits.
    g.setLineWidth(2);
    g.setForeColour(black);
    g.line(-30, 0, -30, 1);
    g.line(30, 0, 30, 1);
    g.setLineWidth(3);
    // Direct factors 1 and 0.61 give a red line that is level at 1 up to x -30, falls to 0.61 at x
    // 30 and stays there.
    for (int kind = 0; kind <= 1; ++kind) {
        const double cold = kind == 0 ? dc : fc, warm = kind == 0 ? dw : fw;
        g.setForeColour(kind == 0 ? red : blue);
        g.line(-50, cold, -30, cold);
        g.line(-30, cold, 30, warm);
        g.line(30, warm, 50, warm);
    }
}

namespace {

// The table's columns as the facade values: 0 direct cold, 1 diffuse cold,
// 2 lower limit, 3 upper limit, 4 direct warm, 5 diffuse warm.
float& TableValue(ShadingDeviceCopies& c, int f, int column) {
    // The result refers into c, so callers read and write through it. Columns outside 0..4 end at
    // diffuse warm, so callers have to keep to 0..5 themselves.
    switch (column) {
    case 0: return c.direct(f, 0);
    case 1: return c.diffuse(f, 0);
    case 2: return c.onTemp(f, 0);
    case 3: return c.onTemp(f, 1);
    case 4: return c.direct(f, 1);
    default: return c.diffuse(f, 1);
    }
}

// The row clipboard's order: direct cold, direct warm, diffuse cold,
// diffuse warm, lower limit, upper limit.
constexpr int kClipboardColumn[6] = {0, 4, 1, 5, 2, 3};

}  // namespace

// Fills all cells from c_, after offering to write the edited values there for the ticked facades.
// It ends by entering cell (0, 5) again, which makes the roof the current facade and sets the
// edited mark that TableOk looks at.
void ShadingDevicePresenter::OpenTable() {
    bool differs = false;
    for (int f = 0; f <= 4; ++f) {
        if (!checked_[static_cast<std::size_t>(f)]) continue;
        // A single differing value in one ticked facade is enough to ask. If the answer is no, the
        // table shows c_ without the edited values.
        differs = differs || c_.onTemp(f, 0) != tempLow_ || c_.onTemp(f, 1) != tempHigh_ ||
                  c_.direct(f, 0) != factors_[0] || c_.direct(f, 1) != factors_[1] ||
                  c_.diffuse(f, 0) != factors_[2] || c_.diffuse(f, 1) != factors_[3];
    }
    if (differs && s_.ui &&
        s_.ui->yes(text(13197, "Vill du använda de nya värdena?"), text(10271, "Spara"), false))
        for (int f = 0; f <= 4; ++f) {
            if (!checked_[static_cast<std::size_t>(f)]) continue;
            set(c_.onTemp, f, 0, tempLow_);
            set(c_.onTemp, f, 1, tempHigh_);
            set(c_.direct, f, 0, factors_[0]);
            set(c_.direct, f, 1, factors_[1]);
            set(c_.diffuse, f, 0, factors_[2]);
            set(c_.diffuse, f, 1, factors_[3]);
        }
    for (int f = 0; f <= 4; ++f)
        for (int col = 0; col <= 5; ++col) cells_[static_cast<std::size_t>(f)][static_cast<std::size_t>(col)] = Shown(TableValue(c_, f, col));
    tableOpen_ = true;
    // The first row as if its last cell had been typed.
    SetTableCell(0, 5, cells_[0][5]);
}

const std::string& ShadingDevicePresenter::TableCell(int row, int column) const {
    return cells_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

// Keeps the text in any case, but changes c_ only if it reads as a number, so the graph follows
// valid typing at once. at() throws for a row or column out of range before TableValue is reached.
void ShadingDevicePresenter::SetTableCell(int row, int column, const std::string& typed) {
    cells_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)) = typed;
    // An empty cell reads as 0; a text that is no number waits for the OK.
    const std::optional<float> v = typed.empty() ? std::optional<float>(0.0f) : OwnClimatePresenter::Number(typed);
    if (v) {
        float& target = TableValue(c_, row, column);
        if (target != *v) target = *v;
    }
    facade_ = row;
    tableRow_ = row;
    tableEdited_ = true;
}

// Copies texts and not numbers, so a cell that is no number travels along and is stopped by
// TableOk.
void ShadingDevicePresenter::ReadRow(int row) {
    for (int k = 0; k <= 5; ++k)
        rowClipboard_[static_cast<std::size_t>(k)] = TableCell(row, kClipboardColumn[k]);
    tableRow_ = row;
}

// Goes through SetTableCell so that the numbers also reach c_. Before the first ReadRow the
// clipboard holds empty texts, which set the whole row to 0.
void ShadingDevicePresenter::SetRow(int row) {
    for (int k = 0; k <= 5; ++k) SetTableCell(row, kClipboardColumn[k], rowClipboard_[static_cast<std::size_t>(k)]);
}

bool ShadingDevicePresenter::TableOk() {
    if (!tableEdited_) {
        tableOpen_ = false;
        return false;
    }
    // All cells are tested before the storing pass, which can therefore dereference Number without
    // a test. The first bad cell in row order is reported and its row becomes the current one.
    for (int f = 0; f <= 4; ++f)
        for (int col = 0; col <= 5; ++col) {
            const std::string& t = cells_[static_cast<std::size_t>(f)][static_cast<std::size_t>(col)];
            if (!t.empty() && !OwnClimatePresenter::Number(t)) {
                if (s_.ui)
                    s_.ui->message("\"" + t + "\" (" + FacadeName(f) + ") " +
                                       text(9177, "är inget tal. Skriv ett tal i rutan."),
                                   "KD7", MessageIcon::Warning);
                tableRow_ = f;
                return false;
            }
        }
    // The rows may now differ from each other, so the flag cannot stay on.
    c_.sameAll = 0;
    for (int f = 0; f <= 4; ++f)
        for (int col = 0; col <= 5; ++col) {
            const std::string& t = cells_[static_cast<std::size_t>(f)][static_cast<std::size_t>(col)];
            float& target = TableValue(c_, f, col);
            const float v = t.empty() ? 0.0f : *OwnClimatePresenter::Number(t);
            if (target != v) target = v;
        }
    for (int g = 1; g <= 4; ++g) c_.stdChoice[static_cast<std::size_t>(g)] = std_[static_cast<std::size_t>(g)];
    changed_ = !(target_ == c_);
    target_ = c_;
    tableOpen_ = false;
    return true;
}

// Here the horizontal axis is the outdoor temperature itself, from -50 to 50, and the values come
// from c_ and not from the edit fields.
void ShadingDevicePresenter::DrawGraph2(DrawingSurface& g, int row) const {
    constexpr Colour red = RGB(255, 0, 0), blue = RGB(0, 0, 255), black = RGB(0, 0, 0);
    constexpr Colour cyan = 0xFFFF00, lightRed = 0xC0C0FF;
    row = std::clamp(row, 0, 4);
    g.setScale(-50, 1.3, 50, -0.3);
    g.setLineWidth(1);
    g.setLineStyle(LineStyle::Solid);
    g.fillBox(-50, 1.3, 50, -0.5, RGB(255, 255, 255));
    g.setForeColour(black);
    g.line(-50, 0, 50, 0);
    g.line(-50, 1, 50, 1);
    const double lo = c_.onTemp(row, 0), hi = c_.onTemp(row, 1);
    g.line(lo, 0, lo, 1);
    g.line(hi, 0, hi, 1);
    // The lower figure starts 3 units left of its line to keep the two apart: limits 15 and 17 are
    // printed at 12 and 17.
    g.printAt(lo - 3, 1.2, Shown(c_.onTemp(row, 0)), black);
    g.printAt(hi, 1.2, Shown(c_.onTemp(row, 1)), black);
    // Level at the cold factor up to limit a, straight to the warm factor at b, then level again.
    // With equal limits the middle piece turns vertical, so no separate case is needed.
    auto curve = [&](int f, bool direct) {
        const double a = c_.onTemp(f, 0), b = c_.onTemp(f, 1);
        const double cold = direct ? c_.direct(f, 0) : c_.diffuse(f, 0);
        const double warm = direct ? c_.direct(f, 1) : c_.diffuse(f, 1);
        g.line(-50, cold, a, cold);
        g.line(a, cold, b, warm);
        g.line(b, warm, 50, warm);
    };
    // The thin curves of all facades come first, so that the thick ones of the chosen row lie on
    // top.
    for (int f = 0; f <= 4; ++f) {
        g.setForeColour(cyan);
        curve(f, false);
        g.setForeColour(lightRed);
        curve(f, true);
    }
    g.setLineWidth(3);
    g.setForeColour(blue);
    curve(row, false);
    g.setForeColour(red);
    curve(row, true);
}

}  // namespace kd7
