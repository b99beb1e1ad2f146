/*
 * Checks a typed text in three stages before an editor may store it: blank, no number, out of
 * range. The first two are judged in typed(), which leaves the range to within(), so a refused
 * text gives one message, or none when `ui` is null. Range, unit and not-set mark come from
 * StoredValueRange by field name, and no project value is written here.
 */
#include "editors/StoredBounds.h"

#include "base/NumberFormats.h"
#include "files/StoredValueBounds.h"
#include "platform/UserDialogs.h"

namespace kd7 {

namespace {

std::string WithUnit(const std::string& number, const char* unit) {
    return *unit ? number + " " + unit : number;
}

std::string Trimmed(const std::string& t) {
    const auto first = t.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return t.substr(first, t.find_last_not_of(' ') - first + 1);
}

// One number as a user types it: a sign, digits with at most one decimal
// sign (a point or a comma), an exponent; blanks between are no part of it.
// "1,2,3" or "2x" is no number, whatever a lenient reading makes of it.
bool OneNumber(const std::string& t) {
    // Blanks are dropped for this check only, so "1 000" counts as one number; the caller still
    // hands its text with the inner blanks to `read`.
    std::string s;
    for (char c : t)
        if (c != ' ') s += c;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    int digits = 0;
    bool sign = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') ++digits;
        else if ((c == '.' || c == ',') && !sign) sign = true;
        else break;
    }
    // A digit is needed before any exponent: "5," and ".5" pass, "-" and "e3" do not.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        const std::size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        if (i == from) return false;
    }
    // Anything left over refuses the text: in "1,2,3" the scan stops at the second comma, at index
    // 3 of 5.
    return i == s.size();
}

}  // namespace

std::string StoredBounds::bounds(std::string_view field) const {
    const auto r = StoredValueRange(field);
    if (!r) return {};
    return WithUnit(TextWith(text, 15308, "%1 till %2",
                             {FieldNumberShort(r->least, decimalSign), FieldNumberShort(r->most, decimalSign)}),
                    r->unit);
}

bool StoredBounds::within(std::string_view field, const std::string& caption, double value) const {
    const auto r = StoredValueRange(field);
    // A field the table does not bound is the reader's to take as it is.
    if (!r) return true;
    // The not-set mark may lie below the least value, so it is tested on its own. A NaN fails
    // every comparison here and is refused.
    if ((value >= r->least && value <= r->most) || value <= r->notSetAtOrBelow) return true;
    if (ui)
        ui->message(TextWith(text, 15307, "%1: %2 ligger utanför %3. Det lagrade värdet står kvar.",
                             {caption, WithUnit(FieldNumberShort(value, decimalSign), r->unit), bounds(field)}),
                    title, MessageIcon::Critical);
    return false;
}

std::optional<double> StoredBounds::typed(std::string_view field, const std::string& caption, const std::string& t,
                                          const std::function<std::optional<double>(const std::string&)>& read) const {
    const std::string shown = Trimmed(t);
    if (shown.empty()) {
        if (ui)
            ui->message(TextWith(text, 20980, "%1 är tom. Skriv ett tal från %2. Det lagrade värdet står kvar.",
                                 {caption, bounds(field)}),
                        title, MessageIcon::Critical);
        return std::nullopt;
    }
    // The form is tested before `read` runs, so a reader that stops at the first odd character
    // cannot turn "2x" into 2. A text that `read` itself gives up on ends in the same message.
    const std::optional<double> v = OneNumber(shown) ? read(shown) : std::nullopt;
    if (!v) {
        if (ui)
            ui->message(
                TextWith(text, 20981, "%1: \"%2\" är inget tal. Skriv ett tal från %3. Det lagrade värdet står kvar.",
                         {caption, shown, bounds(field)}),
                title, MessageIcon::Critical);
        return std::nullopt;
    }
    if (!within(field, caption, *v)) return std::nullopt;
    return v;
}

}  // namespace kd7
