/*
 * Turns clicks in a type list, a sub-type list and a catalogue list into template variables of a
 * report definition. ClickType leads to Fill directly or through ClickSubType, ClickEntry picks
 * the variable and its option frames, and Ok checks the name and writes the variable. BeginAdd or
 * BeginEdit comes before Ok, because edit_ and target_ decide whether Ok appends or overwrites.
 * Fill writes list positions into the shared catalogue, and BeginEdit reads them back. Rows and
 * entries count from 0, catalogue numbers and target_ from 1.
 */
#include "output/report/ReportVariablePanel.h"

#include <algorithm>
#include <exception>

namespace kd7 {

// Both are kept as references, so the definition and the catalogue must outlive the panel.
ReportVariablePanel::ReportVariablePanel(ReportDefinition& d, DataContainer& catalogue) : d_(d), cat_(catalogue) {}

std::vector<std::string> ReportVariablePanel::Rows() const {
    std::vector<std::string> rows;
    for (const TemplateVariable& v : d_.variables)
        rows.push_back(v.name + " - " + v.description + " " + cat_.Statusdescription(v.number, v.code));
    for (const UserEquation& e : d_.equations) rows.push_back(e.name);
    return rows;
}

std::optional<int> ReportVariablePanel::VariableOfRow(int row) const {
    // Rows lists the variables before the equations, so a row below the variable count is itself
    // the index: with 3 variables and 2 equations, rows 0 to 2 pass and rows 3 and 4 give none.
    if (row < 0 || row >= static_cast<int>(d_.variables.size())) return std::nullopt;
    return row;
}

std::vector<std::string> ReportVariablePanel::TypeNames() {
    std::vector<std::string> names;
    const std::int16_t keep = cat_.ActDefType1;
    for (int i = 1; i <= cat_.DefType1Nr(); ++i) names.push_back(cat_.DefType1Name(i));
    // Puts the catalogue's current type back, so listing the names does not disturb the type
    // ClickType set.
    cat_.ActDefType1 = keep;
    return names;
}

void ReportVariablePanel::ClickType(int t) {
    functions_ = false;
    if (t < 0 || t >= cat_.DefType1Nr()) return;
    if (t == 3) {
        // Type, sub-types and entries stay as they were; only the flag changes.
        functions_ = true;
        return;
    }
    type_ = t;
    // The catalogue counts types from 1, so t = 1 becomes 2; this is set before the sub-types are
    // asked for.
    cat_.ActDefType1 = static_cast<std::int16_t>(t + 1);
    subTypes_.clear();
    subType_ = -1;
    const int subs = cat_.DefType2Nr();
    if (subs > 0) {
        for (int j = 1; j <= subs; ++j) subTypes_.push_back(cat_.DefType2Name(j));
        // The first sub-type is opened at once, so the entry list is filled on this path too.
        ClickSubType(0);
    } else {
        group_ = cat_.DefType1Name(t + 1);
        heading_ = "Select from " + group_;
        Fill();
    }
    okEnabled_ = false;
}

void ReportVariablePanel::ClickSubType(int s) {
    if (s < 0 || s >= static_cast<int>(subTypes_.size())) return;
    subType_ = s;
    group_ = subTypes_[static_cast<std::size_t>(s)];
    heading_ = "Select from " + group_;
    Fill();
    okEnabled_ = false;
}

void ReportVariablePanel::Fill() {
    entries_.clear();
    numbers_.clear();
    selected_ = -1;
    const int m1 = type_ + 1, m2 = subType_ + 1;
    // A type without sub-types filters on the main type alone; subType_ is then -1 and m2 is 0.
    const bool anySub = subTypes_.empty();
    for (int n = 1; n <= cat_.TotalNr() && entries_.size() < 1000; ++n) {
        if (cat_.DefType(n, 1) != m1) continue;
        if (!anySub && cat_.DefType(n, 2) != m2) continue;
        // Slot 4 keeps the variable's position in this list, which is the size before the push:
        // the first match gets 0. BeginEdit uses it to find the entry again.
        cat_.DefType(n, 4, static_cast<int>(entries_.size()));
        entries_.push_back(cat_.Name(n));
        // entries_ and numbers_ grow together, so one index serves both.
        numbers_.push_back(n);
    }
    // The first entry is selected, but OK waits for a click or a free name.
    if (!entries_.empty()) selected_ = 0;
}

int ReportVariablePanel::NumberOf(int entry) const {
    if (entry < 0 || entry >= static_cast<int>(numbers_.size())) return 0;
    return numbers_[static_cast<std::size_t>(entry)];
}

void ReportVariablePanel::ClickEntry(int entry) {
    if (entry < 0 || entry >= static_cast<int>(numbers_.size())) return;
    selected_ = entry;
    chosen_ = NumberOf(entry);
    // The reset leaves timeDependent true, so a value kind outside 0 to 4 shows that frame alone.
    frames_ = {};
    switch (cat_.ActValue(chosen_)) {
        case 0:
        case 1:
            frames_.indata = true;
            frames_.timeDependent = false;
            choices.area = 1;
            break;
        case 2:
            frames_.indata = frames_.sortTypeX = true;
            frames_.timeDependent = false;
            break;
        case 3:
            frames_.timeDependent = true;
            // A part beyond 4 left from an earlier variable is capped here, so 6 becomes 4, while
            // 0 to 4 stay.
            if (choices.part > 4) choices.part = 4;
            // Time-dependent results come as power or energy only.
            if (choices.kind > 1) choices.kind = 0;
            break;
        case 4:
            frames_.indata = frames_.direction = true;
            frames_.timeDependent = false;
            choices.part = 0;
            choices.area = 1;
            break;
        default: break;
    }
    okEnabled_ = true;
}

std::string ReportVariablePanel::PresentValue(const ReportSources& s) const {
    if (chosen_ <= 0) return {};
    return cat_.FormatedValueStatus(chosen_, Code(), s);
}

std::string ReportVariablePanel::UnitText(const ReportSources& s) const {
    if (chosen_ <= 0) return {};
    return cat_.FSort(chosen_, DataContainer::CodeOf(Code()), s);
}

std::optional<ReportVariablePanel::Details> ReportVariablePanel::DetailsOf(int row, const ReportSources& s) const {
    const std::optional<int> v = VariableOfRow(row);
    if (!v) return std::nullopt;
    const TemplateVariable& tv = d_.variables[static_cast<std::size_t>(*v)];
    Details d{tv.name, std::to_string(tv.number), tv.code, tv.description, {}};
    // A number from a hand-edited file may lie outside the catalogue.
    try {
        d.value = cat_.FormatedValueStatus(tv.number, tv.code, s);
    } catch (const std::exception& e) {
        // The exception's text takes the place of the value, so the name, number and code of the
        // row still show.
        d.value = e.what();
    }
    return d;
}

bool ReportVariablePanel::SetCode(int row, const std::string& code) {
    const std::optional<int> v = VariableOfRow(row);
    if (!v) return false;
    d_.variables[static_cast<std::size_t>(*v)].code = code;
    return true;
}

void ReportVariablePanel::NameChanged(const std::string& name) {
    // Without a selected entry a name alone cannot enable OK. A name already held by a variable or
    // diagram leaves the flag as it is; the deciding check is made in Ok.
    if (selected_ < 0) return;
    for (const TemplateVariable& v : d_.variables)
        if (v.name == name) return;
    for (const ReportDiagram& g : d_.diagrams)
        if (g.mallName == name) return;
    okEnabled_ = true;
}

void ReportVariablePanel::BeginAdd() {
    edit_ = false;
    // With 5 variables the target is 6, the place an append will fill.
    target_ = static_cast<int>(d_.variables.size()) + 1;
    editedName_.clear();
    choices = {};
    // Nothing is chosen until an entry is clicked.
    chosen_ = 0;
    frames_ = {};
    okEnabled_ = false;
}

bool ReportVariablePanel::BeginEdit(std::optional<int> row, std::string* message, const Texts& texts) {
    const std::optional<int> v = row ? VariableOfRow(*row) : std::nullopt;
    if (!v) {
        if (message) *message = TextOrDefault(texts, 19624, "You must first select a variabel");
        return false;
    }
    const TemplateVariable& tv = d_.variables[static_cast<std::size_t>(*v)];
    target_ = *v + 1;
    editedName_ = tv.name;
    const int n = tv.number;
    if (n >= 1 && n <= cat_.TotalNr()) {
        int t1 = cat_.DefType(n, 1);
        // Type 0 is treated as type 4, so ClickType gets 3 and shows the functions frame without
        // refilling the list.
        if (t1 == 0) t1 = 4;
        const int t2 = cat_.DefType(n, 2);
        if (t1 > 0) ClickType(t1 - 1);
        if (t2 > 0) ClickSubType(t2 - 1);
        const int p = cat_.DefType(n, 4);
        // Slot 4 may date from an earlier fill, so the position counts only if the current list
        // holds this very number there.
        if (p >= 0 && p < static_cast<int>(entries_.size()) && NumberOf(p) == n) ClickEntry(p);
    }
    // This must follow ClickEntry, which changes the area, part or kind for some variables; the
    // stored code then has the last word.
    choices = SetFromStatus(tv.code, choices);
    edit_ = true;
    okEnabled_ = false;
    return true;
}

bool ReportVariablePanel::Ok(const std::string& name, std::string* message,
                             const std::function<bool(const std::string&)>& ask, const Texts& texts) {
    std::string said;
    // 0 stands for a new variable; an edited one passes 1000 plus its number, so variable 3 gives
    // 1003.
    const int identity = edit_ ? 1000 + target_ : 0;
    const int r = CheckMallName(d_, name, identity, &said);
    auto refuse = [&](std::string why) {
        if (message) *message = std::move(why);
        okEnabled_ = false;
        return false;
    };
    if (selected_ < 0 || NumberOf(selected_) == 0) return refuse(TextOrDefault(texts, 19624, "You must first select a variabel"));
    if (r == 1) return refuse(TextWith(texts, 19636, "Name (%1) already exist!", {name}));
    if (r == 2) {
        // Unlike the refusals through the lambda, this one leaves OK enabled.
        if (message) *message = said;
        return false;
    }
    if (r == 3 && edit_ && name != editedName_) {
        // Without an `ask` function the answer counts as no, and nothing is stored. An unchanged
        // name or a new variable skips the question.
        const bool yes = ask && ask(TextOrDefault(texts, 19637,
                                                  "You have change a variable name that is referede form a graph. Do "
                                                  "you whant to referarate to this variable with a new name?"));
        if (!yes) return false;
    }
    TemplateVariable v;
    v.name = name;
    v.number = NumberOf(selected_);
    v.description = entries_[static_cast<std::size_t>(selected_)];
    v.code = Code();
    if (edit_) {
        TemplateVariable& at = d_.variables[static_cast<std::size_t>(target_ - 1)];
        // The reserved text belongs to the place in the list, so it is carried over before the
        // whole entry is replaced.
        v.reserved = at.reserved;
        at = std::move(v);
        stored_ = target_;
    } else {
        if (static_cast<int>(d_.variables.size()) >= ReportDefinition::kMaxItems)
            return refuse(TextOrDefault(texts, 15281, "No more than 999 variables"));
        d_.variables.push_back(std::move(v));
        stored_ = static_cast<int>(d_.variables.size());
    }
    // Back to adding: another Ok without BeginEdit appends.
    edit_ = false;
    okEnabled_ = false;
    return true;
}

std::string ReportVariablePanel::AutomaticName(int kind) const {
    if (chosen_ <= 0) return {};
    return CreateName(kind, cat_, chosen_, Code(), frames_.direction, choices);
}

std::string ReportVariablePanel::DeleteQuestion(int variable, const Texts& texts) const {
    if (variable < 0 || variable >= static_cast<int>(d_.variables.size())) return {};
    return TextWith(texts, 19631, "Do you want to delete the variable %1", {d_.variables[static_cast<std::size_t>(variable)].name});
}

bool ReportVariablePanel::Delete(int variable) {
    auto& v = d_.variables;
    if (variable < 0 || variable >= static_cast<int>(v.size())) return false;
    // Fields are moved one by one instead of erasing the element, because `reserved` must stay at
    // its number. Deleting index 1 of 4 copies 2 to 1 and 3 to 2, then drops the last place with
    // its reserved text.
    for (std::size_t k = static_cast<std::size_t>(variable); k + 1 < v.size(); ++k) {
        v[k].name = v[k + 1].name;
        v[k].number = v[k + 1].number;
        v[k].description = v[k + 1].description;
        v[k].code = v[k + 1].code;
    }
    v.pop_back();
    return true;
}

}  // namespace kd7
