/*
 * Edits a material library as a list of rows and writes it back on request. The constructor and
 * restore fill the rows through load, the setters change the selected row, and add, remove and
 * sort rearrange them without touching the library. Each loaded row remembers the position it came
 * from, and writeBack uses that to build the map from old to new material numbers. The caller must
 * apply that map to the layers that use the library, or their numbers point at other materials.
 */
#include "model/envelope/gui/uvalue/MaterialTablePresenter.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "model/materials/Material.h"
#include "platform/UserDialogs.h"
#include "print/Printing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace kd7 {

namespace {

std::int16_t WholeMillimetres(double v) {
    // Halves to the even number; beyond a 16-bit field is no thickness.
    const double r = std::nearbyint(v);
    // Negative figures and NaN both fail this test and become 0.
    if (!(r >= 0)) return 0;
    // The upper limit is applied before the cast: 40000 is stored as 32767 instead of a value that
    // does not fit.
    return static_cast<std::int16_t>(std::min(r, static_cast<double>(std::numeric_limits<std::int16_t>::max())));
}

std::string Upper(const std::string& s) {
    std::string u = s;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes outside ASCII can be. The conversion goes byte by byte, so it does not treat a
    // multi-byte letter as one letter.
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

}  // namespace

// Each layer number is looked up once in the map, so the same map must not be applied twice. With
// A, B, C and B deleted the map is 0, −1, 1: a layer using 2 gets 1, and one using 1 falls back to
// material 0 with its UserSet cleared. Numbers outside the map stay as they are. The twelve layers
// stand at positions 1 to 12; position 0 is not touched.
void MaterialRenumbering::apply(LayerList& layers) const {
    for (int r = 0; r <= 11; ++r) {
        LagerMaterialTyp& l = layers[static_cast<std::size_t>(r + 1)];
        const int m = l.MaterialNr;
        if (m < 0 || m >= static_cast<int>(newNumber.size())) continue;
        const int to = newNumber[static_cast<std::size_t>(m)];
        if (to < 0) {
            l.MaterialNr = 0;
            l.UserSet = 0;
        } else {
            l.MaterialNr = static_cast<std::int16_t>(to);
        }
    }
}

MaterialTablePresenter::MaterialTablePresenter(Material& library, Services services)
    : library_(library), services_(std::move(services)) {
    load();
}

// Discards the present rows, so edits that were not written back are lost.
void MaterialTablePresenter::load() {
    rows.clear();
    const int n = std::clamp<int>(library_.NrOfMaterials, 0, kMaxRows);
    for (int r = 0; r < n; ++r) {
        const MaterialSpec* m = library_.Entry(r);
        Row row;
        // A position without an entry still becomes a row with default values, so that row numbers
        // and library numbers agree after loading.
        if (m) {
            row.loaded = *m;
            row.name = m->Name;
            row.value = m->Lambda;
            // Thickness is rounded already here, so a write-back stores whole millimetres even for
            // a row nobody edited.
            row.thickness = WholeMillimetres(m->Thickness);
            // The stored kind −1 is edited as kind 1 and is also written back as 1.
            row.kind = m->DataType == -1 ? 1 : m->DataType;
        }
        row.loadPosition = r;
        rows.push_back(row);
    }
    selected = rows.empty() ? -1 : 0;
}

// The pointer goes into the vector, so it is valid only until rows are added, removed or reloaded.
// With no valid selection it is null, and the setters then do nothing.
MaterialTablePresenter::Row* MaterialTablePresenter::current() {
    if (selected < 0 || selected >= static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<std::size_t>(selected)];
}

// Takes comma or point as the decimal sign and skips leading blanks before parsing. A text that is
// empty or all blanks is 0.
double MaterialTablePresenter::number(const std::string& t) const {
    std::string s = t;
    std::replace(s.begin(), s.end(), ',', '.');
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return 0;
    return Global::ValDot(std::string_view(s).substr(first));
}

void MaterialTablePresenter::select(int r) {
    if (r >= 0 && r < static_cast<int>(rows.size())) selected = r;
}

void MaterialTablePresenter::setName(const std::string& text) {
    if (Row* r = current()) r->name = text;
}

void MaterialTablePresenter::setValue(const std::string& text) {
    // An unusable figure leaves the old value standing, unlike setThickness, which limits the
    // figure and stores it.
    const double v = number(text);
    // A figure beyond a single is no value for the field.
    if (Row* r = current(); r && std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max())
        r->value = static_cast<float>(v);
}

void MaterialTablePresenter::setThickness(const std::string& text) {
    if (Row* r = current()) r->thickness = WholeMillimetres(number(text));
}

// Other numbers are ignored, but a kind outside 0..2 that came from the library stays until the
// user chooses one.
void MaterialTablePresenter::setKind(int kind) {
    if (Row* r = current(); r && kind >= 0 && kind <= 2) r->kind = static_cast<std::int16_t>(kind);
}

// The new row goes last and becomes the selected one, so the setters that follow fill it in. At
// kMaxRows nothing is added and the user gets a message.
bool MaterialTablePresenter::add() {
    if (static_cast<int>(rows.size()) >= kMaxRows) {
        services_.ui.message(services_.text ? services_.text(677) : std::string(), "KD7", MessageIcon::Warning);
        return false;
    }
    Row r;
    // Named in the language in use: the user renames it or keeps it so.
    r.name = TextOrDefault(services_.text, 19978, "Nytt material");
    r.value = 1;
    r.thickness = 1;
    rows.push_back(r);
    selected = static_cast<int>(rows.size()) - 1;
    return true;
}

// The question shows the row's position, counted from 0, and its name, with No as the preset
// answer. `r` must not be used after the erase.
bool MaterialTablePresenter::remove() {
    Row* r = current();
    if (!r) return false;
    if (verifyDelete &&
        services_.ui.ask(TextWith(services_.text, 14810, "Vill du ta bort material nr %1 %2",
                                  {std::to_string(selected), r->name}),
                         TextOrDefault(services_.text, 14811, "Borttagning!"), Buttons::YesNo, AnswerNo) != AnswerYes)
        return false;
    rows.erase(rows.begin() + selected);
    // The selection stays on the same position, which now holds the following row. Deleting the
    // last of three moves it from 2 to 1, and deleting the only row gives −1, meaning none.
    if (selected >= static_cast<int>(rows.size())) selected = static_cast<int>(rows.size()) - 1;
    return true;
}

// Whole rows move, load positions included, so writeBack can still tell where each material came
// from.
void MaterialTablePresenter::sort() {
    // Plain code order of the upper-cased names; a stable sort keeps equal names in order.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return Upper(a.name) < Upper(b.name); });
}

// A given `confirm` function replaces the ordinary question. After consent the library itself is
// changed at once, without waiting for writeBack, and the rows are read anew from it.
bool MaterialTablePresenter::restore() {
    const std::string question = services_.text ? services_.text(678) : std::string();
    if (services_.confirm) {
        // Any answer but No (0) brings the built-in list back.
        if (services_.confirm(question) == 0) return false;
    } else if (services_.ui.ask(question, "KD7", Buttons::YesNo, AnswerNo) != AnswerYes) {
        return false;
    }
    library_.Initialize(services_.text);
    load();
    return true;
}

MaterialRenumbering MaterialTablePresenter::writeBack() {
    MaterialRenumbering out;
    int loaded = 0;
    for (const Row& r : rows) loaded = std::max(loaded, r.loadPosition + 1);
    // The size must be taken before the library's count is overwritten below. With three materials
    // and the last deleted, the rows reach only position 1, but the old count 3 still gives number
    // 2 a place, marked −1. Otherwise layers using it would be left unchanged by apply.
    out.newNumber.assign(static_cast<std::size_t>(std::max<int>(loaded, library_.NrOfMaterials)), -1);
    library_.NrOfMaterials = static_cast<std::int16_t>(rows.size());
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const Row& r = rows[static_cast<std::size_t>(i)];
        MaterialSpec& m = library_.Lists(i);
        // Starts from the entry as loaded, so that fields the editor does not handle survive.
        // Since each row carries its own copy, overwriting library positions in the new order
        // loses nothing.
        m = r.loaded;
        m.Name = r.name;
        m.Lambda = r.value;
        m.DataType = r.kind;
        m.Thickness = r.thickness;
        // Places that no row claims keep −1, which apply reads as deleted.
        if (r.loadPosition >= 0) out.newNumber[static_cast<std::size_t>(r.loadPosition)] = i;
    }
    // The editor stays open after a write-back and the layers now use the new
    // numbers, so the next write-back renumbers from here, not from the opening.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        Row& r = rows[static_cast<std::size_t>(i)];
        r.loadPosition = i;
        r.loaded = library_.Lists(i);
    }
    return out;
}

// Returns the number of pages begun, also when `stop` ends the printing early.
int MaterialTablePresenter::PrintTable(Printing& e, const PageFormSources& src, const std::function<bool()>& stop) const {
    auto text = [&](const std::string& s, float x, float y, float width) {
        PrintTextSpec t;
        t.Label = s;
        t.X = x, t.Y = y, t.Width = width, t.Height = 0.6f;
        t.LabelFontSize = 8, t.ValueFontSize = 8;
        e.PrintText(t);
    };
    const char sign = e.DecimalSign();
    const int n = static_cast<int>(rows.size());
    // The sum gives at least one page, so an empty table still prints the form with its column
    // headings.
    const int pages = (n + kRowsPerPage) / kRowsPerPage;
    for (int p = 0; p < pages; ++p) {
        // A new sheet between pages; the caller ends the document after the last.
        if (p > 0) e.Output().newPage();
        Blankett(e, e.Text(681), 0, std::nullopt, 0, src);
        text(e.Text(682) + std::to_string(p + 1), 2, 2, 7);
        text(e.Text(683), 2, 2.5f, 4);
        text(e.Text(684), 10, 2.5f, 4);
        text(e.Text(685), 13, 2.5f, 4);
        text(e.Text(686), 16, 2.5f, 4);
        for (int r = kRowsPerPage * p; r < std::min(kRowsPerPage * (p + 1), n); ++r) {
            const Row& row = rows[static_cast<std::size_t>(r)];
            // The row's place is counted from the start of its page: the third row on any page
            // stands at 3 + 2 · 0.35 = 3.7.
            const float y = 3 + 0.35f * static_cast<float>(r - kRowsPerPage * p);
            const std::string value = GeneralText(row.value, sign);
            const std::string thickness = std::to_string(row.thickness);
            std::string kind, shown, mm;
            // The kind decides which columns are filled: kind 1 has no value and kind 2 no
            // thickness, and those cells stay empty. An unknown kind is printed as its number,
            // with the figures lacking units.
            switch (row.kind) {
                case 0:
                    kind = e.Text(687);
                    shown = value + " [W/m,K]";
                    mm = thickness + " [mm]";
                    break;
                case 1:
                    kind = e.Text(675);
                    mm = thickness + " [mm]";
                    break;
                case 2:
                    kind = e.Text(690);
                    shown = value + " [m²/W]";
                    break;
                default:
                    kind = std::to_string(row.kind);
                    shown = value;
                    mm = thickness;
            }
            text(std::to_string(r) + " " + row.name, 2, y, 7);
            text(kind, 10, y, 4);
            text(shown, 13, y, 4);
            text(mm, 16, y, 4);
            // Events are let through before `stop` is asked, so that a cancel made meanwhile can
            // take effect after the present row.
            if (e.yieldEvents) e.yieldEvents();
            if (stop && stop()) return p + 1;
        }
    }
    return pages;
}

// Uses the decimal sign of the services, while PrintTable takes the printer's. A row outside the
// list, such as the selection −1, gives an empty text.
std::string MaterialTablePresenter::valueText(int r) const {
    if (r < 0 || r >= static_cast<int>(rows.size())) return {};
    return GeneralText(rows[static_cast<std::size_t>(r)].value, services_.decimalSign);
}

std::string MaterialTablePresenter::thicknessText(int r) const {
    if (r < 0 || r >= static_cast<int>(rows.size())) return {};
    return std::to_string(rows[static_cast<std::size_t>(r)].thickness);
}

}  // namespace kd7
