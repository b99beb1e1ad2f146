/*
 * Moves analyses between a TotalAnalysClass and template files, and turns favourites into
 * analyses. Each favourite is a name plus a file text, and that text decides what ApplyFavourite
 * does: "*" changes nothing, a text starting with "¤" builds a standard analysis in code, and
 * other non-empty text is a path to read. FavouritesOf takes the list out of the settings,
 * FavouritesPanel edits it and mirrors it in view_, and StoreFavourites puts it back; the panel
 * does not store the list itself. A KD7Error from reading, writing or importing ends here as a
 * warning to the user and a false or unchanged result.
 */
#include "analysis/AnalysisTemplates.h"

#include "model/analysis/MeasureCostImport.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "settings/folders/Adress.h"
#include "settings/ProgramSettings.h"

#include <algorithm>
#include <system_error>

namespace kd7 {

namespace {

// Label and pattern pairs separated by "|". Opening and saving share this filter and its text
// number, so both dialogs offer the same file types.
constexpr const char* kTemplateFilter = "KD7 Totalmall (*.tot)|*.tot|Alla filer (*.*)|*.*";
constexpr int kTemplateFilterText = 13771;
constexpr int kCannotReadText = 9224;
constexpr int kCannotSaveText = 9225;
constexpr int kTooManyText = 9226;

// Falls back to the Swedish words when there is no text source, when the text is empty, or when it
// starts with "<", which is treated as a missing text. A genuine text can therefore not begin with
// that character.
std::string Text(const kd7::Texts& text, int n, const char* swedish) {
    std::string t = text ? text(n) : std::string();
    return t.empty() || t.front() == '<' ? std::string(swedish) : t;
}

// rfind with position 0 looks only at the start of the key, so a "¤" later in a file path does not
// make it a standard key.
bool IsStandardKey(const std::string& key) { return key.rfind("¤", 0) == 0; }

// Only the first character of the setting counts; an empty setting gives a point.
char DecimalSignOf(const ProgramSettings& s) { return s.DecimalSign.empty() ? '.' : s.DecimalSign.front(); }

// The whole file path is handed over, not its parent folder. The dialogs in this code take their
// starting folder from the same Project() object.
void KeepFolder(ProgramSettings& s, const std::filesystem::path& file) {
    s.Adress().Project()->SetDir(file.string());
}

// Reads a template into `a`; a file that cannot be read is told and leaves
// `a` as it was.
bool ReadTemplate(TotalAnalysClass& a, const std::filesystem::path& file, TemplateContext& c) {
    c.ui.busyPointer(true);
    bool ok = true;
    try {
        a.load(file);
    } catch (const KD7Error& e) {
        // The busy pointer is taken down before the message, so it is not showing while the user
        // answers; the success path takes it down separately.
        ok = false;
        c.ui.busyPointer(false);
        c.ui.message(Text(c.text, kCannotReadText, "Totalmallen kunde inte läsas: ") + file.string() + "\n" + ReasonIn(e, c.text),
                     "KD7", MessageIcon::Warning);
    }
    if (ok) c.ui.busyPointer(false);
    return ok;
}

// Returns false after telling the user, so a caller that changed the analysis for the sake of the
// save can undo it, as SaveTemplateAs does with the file name.
bool WriteTemplate(TotalAnalysClass& a, const std::filesystem::path& file, TemplateContext& c) {
    c.ui.busyPointer(true);
    try {
        a.Save(file);
    } catch (const KD7Error& e) {
        c.ui.busyPointer(false);
        c.ui.message(Text(c.text, kCannotSaveText, "Totalmallen kunde inte sparas: ") + file.string() + "\n" + ReasonIn(e, c.text),
                     "KD7", MessageIcon::Warning);
        return false;
    }
    c.ui.busyPointer(false);
    return true;
}

}  // namespace

FavouriteList FavouritesOf(ProgramSettings& s, const kd7::Texts& text) {
    FavouriteList out;
    // The stored count is not relied on: a negative one gives an empty list, and one that is too
    // large stops at the number of places there are.
    const int n = std::clamp<int>(s.TotalAnalys_Fav_ant, 0, kMaxAnalysisFavourites);
    for (int i = 0; i < n; ++i) {
        // A name is replaced by its translation only when both file and name still equal a
        // built-in pair. A standard analysis the user has renamed keeps the user's name.
        Favourite f{s.TotalAnalys_Fav_Name(i), s.TotalAnalys_Fav_File(i)};
        // Settings made before a language was read hold the built-in names.
        for (int k = 0; k < ProgramSettings::TotalAnalys_StdFav_Ant; ++k)
            if (f.file == ProgramSettings::TotalAnalys_StdFav_File(k) && f.name == ProgramSettings::TotalAnalys_StdFav_Name(k))
                f.name = StandardFavouriteName(k, text);
        out.push_back(std::move(f));
    }
    return out;
}

// Writes the count and that many places. Places beyond the new count keep their old contents,
// which FavouritesOf does not read because it stops at the count.
void StoreFavourites(ProgramSettings& s, const FavouriteList& f) {
    const int n = std::min<int>(static_cast<int>(f.size()), kMaxAnalysisFavourites);
    s.TotalAnalys_Fav_ant = static_cast<std::int16_t>(n);
    for (int i = 0; i < n; ++i) {
        s.TotalAnalys_Fav_Name(i) = f[static_cast<std::size_t>(i)].name;
        s.TotalAnalys_Fav_File(i) = f[static_cast<std::size_t>(i)].file;
    }
}

std::string StandardFavouriteName(int i, const kd7::Texts& text) {
    const std::string builtIn = ProgramSettings::TotalAnalys_StdFav_Name(i);
    if (i < 0 || i >= ProgramSettings::TotalAnalys_StdFav_Ant) return builtIn;
    // The standard names have consecutive text numbers, so index 2 reads text 14488. The order of
    // the built-in table and of the texts must stay in step.
    return TextOrDefault(text, 14486 + i, builtIn);
}

// Only the names follow the language. The file keys are copied unchanged, since ApplyFavourite and
// the panel recognise a standard analysis by its key.
FavouriteList StandardFavourites(const kd7::Texts& text) {
    FavouriteList out;
    for (int i = 0; i < ProgramSettings::TotalAnalys_StdFav_Ant; ++i)
        out.push_back({StandardFavouriteName(i, text), ProgramSettings::TotalAnalys_StdFav_File(i)});
    return out;
}

// Replaces all measures in the analysis with five variants of one measure type. They share name,
// type and sub-type and differ only in Data(4) and cost.
void SetHeatPumpPackage(TotalAnalysClass& a, const kd7::Texts& text) {
    a.MedelBrukstid = 30;
    a.DrawBruksLines = 1;
    a.AnvändBrukstidsfärg = 1;
    // Five new measures: none of the earlier ones is kept.
    a.SetAntalÅtgärder(0);
    a.SetAntalÅtgärder(5);
    // The group and measure names are the package's own words, made in the
    // language of the moment; a saved project keeps them as they were made.
    a.Gruppnamn(3, 1) = TextOrDefault(text, 19450, "Värmepump");
    // Named as the measure editor's automatic naming names them: type text and sub-type text.
    const std::string name =
        ShownTypeName(a.GetÅtgärdsTypNamn(8, 0), text) + " " + ShownSubTypeName(a.GetÅtgärdsTypNamn(8, 2), text);
    struct Pump {
        const char* data4;
        float kostnad;
    };
    constexpr Pump pumps[5] = {{"4", 34}, {"9", 94}, {"14", 114}, {"22", 154}, {"34", 224}};
    // Measures count from 1 and the table from 0: measure 3 takes pumps[2], so its Data(4) is "14"
    // and its cost 114.
    for (int i = 1; i <= 5; ++i) {
        TotalAnalysÅtgärdClass& m = a.Åtgärd(i);
        m.typ = 8;
        m.UnderTyp = 2;
        m.Namn = name;
        m.Data(1) = "0,1";
        m.Data(3) = "1";
        m.Data(4) = pumps[i - 1].data4;
        m.kostnad = pumps[i - 1].kostnad;
        m.Brukstid = 1;
        m.EjKombinationsIndex = 1;
    }
}

// Only describes the dialog; the caller shows it. LoadTemplate and the panel's PickFile both use
// it, so a template is chosen the same way in each.
FileChoice TemplateOpenChoice(ProgramSettings& s, const kd7::Texts& text) {
    FileChoice f;
    f.mode = FileChoice::Mode::Open;
    f.title = TextOrDefault(text, 13769, "Hämta Totalmall");
    f.filter = TextOrDefault(text, kTemplateFilterText, kTemplateFilter);
    f.folder = s.Adress().Project()->Dir;
    return f;
}

// False means cancelled or unreadable, and the analysis is then as before. The folder is kept as
// soon as a file is chosen, even if reading it fails, so the next dialog opens there.
bool LoadTemplate(TotalAnalysClass& a, TemplateContext& c) {
    const auto file = c.ui.chooseFile(TemplateOpenChoice(c.settings, c.text));
    if (!file || file->empty()) return false;
    KeepFolder(c.settings, *file);
    if (!ReadTemplate(a, *file, c)) return false;
    // The chosen file, not the name filed inside it (a moved template
    // would otherwise be saved back to where it once was).
    a.SparaMall_filnamn = file->string();
    a.ResetMemory();
    return true;
}

// Without a file name this becomes "save as". The caption is written only on that path; saving
// under the known name leaves it untouched.
bool SaveTemplate(TotalAnalysClass& a, TemplateContext& c, std::string* caption) {
    if (a.SparaMall_filnamn.empty()) return SaveTemplateAs(a, c, caption);
    return WriteTemplate(a, a.SparaMall_filnamn, c);
}

bool SaveTemplateAs(TotalAnalysClass& a, TemplateContext& c, std::string* caption) {
    FileChoice f;
    f.mode = FileChoice::Mode::Save;
    f.title = TextOrDefault(c.text, 13770, "Spara Totalmall som ..");
    f.filter = TextOrDefault(c.text, kTemplateFilterText, kTemplateFilter);
    // With no earlier file name there is no parent path, so the dialog starts in the project
    // folder with no suggested name.
    const std::filesystem::path last(a.SparaMall_filnamn);
    f.folder = last.has_parent_path() ? last.parent_path() : std::filesystem::path(c.settings.Adress().Project()->Dir);
    f.suggestedName = last.filename().string();
    auto file = c.ui.chooseFile(f);
    if (!file || file->empty()) return false;
    // The extension is added only when there is none: "house" becomes "house.tot", while
    // "house.v2" already counts as having one and is kept.
    if (!file->has_extension()) file->replace_extension(".tot");
    KeepFolder(c.settings, *file);
    // The name is filed inside the template, so it is set before writing.
    const std::string before = a.SparaMall_filnamn;
    // The old name is put back if writing fails. Otherwise a later SaveTemplate would go to a file
    // that was never written.
    a.SparaMall_filnamn = file->string();
    if (!WriteTemplate(a, *file, c)) {
        a.SparaMall_filnamn = before;
        return false;
    }
    if (caption) *caption = TextWith(c.text, 13761, "Totalanalys : %1", {file->string()});
    return true;
}

// Returns what the import reports, not whether a message was shown: skipped lines are told to the
// user, but the result still comes from r.imported.
bool ImportCostText(TotalAnalysClass& a, TemplateContext& c) {
    FileChoice f;
    f.mode = FileChoice::Mode::Open;
    f.title = Text(c.text, 15236, "Importera textfil");
    f.filter = Text(c.text, 15237, "Textfil (*.txt)|*.txt|Alla filer (*.*)|*.*");
    f.folder = c.settings.Adress().Project()->Dir;
    const auto file = c.ui.chooseFile(f);
    if (!file || file->empty()) return false;
    KeepFolder(c.settings, *file);
    c.ui.busyPointer(true);
    MeasureCostImport r;
    try {
        r = ImportMeasureCostFile(a, *file);
    } catch (const KD7Error& e) {
        c.ui.busyPointer(false);
        c.ui.message(Text(c.text, 15238, "Textfilen kunde inte läsas: ") + file->string() + "\n" + ReasonIn(e, c.text),
                     "KD7", MessageIcon::Warning);
        return false;
    }
    c.ui.busyPointer(false);
    // Too many lines is told first and alone; skipped lines are listed only when no lines were
    // refused.
    if (r.refusedLines > 0) {
        c.ui.message(TextWith(c.text, 15239, "Filen har %1 rader; en analys rymmer högst %2 åtgärder. Inget importerades.",
                              {std::to_string(r.refusedLines), std::to_string(kMaxImportLines)}),
                     "KD7", MessageIcon::Warning);
    } else if (!r.skipped.empty()) {
        // The skipped lines are gathered into one message, one row each, so a file with many
        // faulty lines opens a single dialog.
        std::string told;
        for (const MeasureCostImport::Skipped& s : r.skipped) {
            if (!told.empty()) told += "\n";
            told += TextWith(c.text, 15240, "Rad %1 har %2 fält, inte fem, och hoppades över.",
                             {std::to_string(s.line), std::to_string(s.fields)});
        }
        c.ui.message(told, "KD7", MessageIcon::Information);
    }
    return r.imported;
}

// `changed` is set only once the analysis has been replaced. Cancel-like outcomes (an empty key,
// an unreadable file, an unknown standard key) return before that, and only a template file sets a
// caption.
FavouriteOutcome ApplyFavourite(TotalAnalysClass& a, const Favourite& f, TemplateContext& c) {
    FavouriteOutcome out;
    const std::string& key = f.file;
    // This favourite leaves the analysis alone and is the one case that clears countStep.
    if (key == "*") {
        out.countStep = false;
        return out;
    }
    if (!IsStandardKey(key)) {
        if (key.empty()) return out;
        // A favourite keeps the template name: "Spara Åtgärdspaket" still
        // goes to the template last loaded or saved by name.
        const std::string name = a.SparaMall_filnamn;
        if (!ReadTemplate(a, key, c)) return out;
        a.SparaMall_filnamn = name;
        out.changed = true;
        out.caption = TextWith(c.text, 13762, "TotalAnalys - %1", {f.name});
        return out;
    }
    // The six building analyses take roof area and decimal sign from the context; the heat pump
    // package uses neither.
    const char sign = DecimalSignOf(c.settings);
    const float roof = c.roofArea;
    // Keys must match exactly. A new standard analysis needs a branch here as well as its entry in
    // the settings' table, or choosing it only gives the message in the last branch.
    if (key == "¤SBN") a.Set_Flerbostadshus_Nybyggnation(roof, sign, c.text);
    else if (key == "¤SBA") a.Set_Flerbostadshus_Ombyggnad(roof, sign, c.text);
    else if (key == "¤SKN") a.Set_Kontor_Nybyggnation(roof, sign, c.text);
    else if (key == "¤SKA") a.Set_Kontor_Ombyggnad(roof, sign, c.text);
    else if (key == "¤SSN") a.Set_Skola_Nybyggnation(roof, sign, c.text);
    else if (key == "¤SSA") a.Set_Skola_Ombyggnad(roof, sign, c.text);
    else if (key == "¤Värmepumpar") SetHeatPumpPackage(a, c.text);
    else {
        c.ui.message(TextWith(c.text, 13775, "Denna(%1) har inte lagts in ännu. Kommer inom kort!", {key}), "KD7",
                     MessageIcon::Information);
        return out;
    }
    out.changed = true;
    return out;
}

FavouritesPanel::FavouritesPanel(FavouriteList& favourites, UserDialogs& ui, kd7::Texts text)
    : fav_(favourites), ui_(ui), text_(std::move(text)) {}

// Rebuilds the names and clears the choice, so a caller that wants a standard shown as chosen must
// set standardIndex afterwards, as ClickList does.
void FavouritesPanel::fillStandards() {
    view_.standards.clear();
    for (int i = 0; i < ProgramSettings::TotalAnalys_StdFav_Ant; ++i)
        view_.standards.push_back(StandardFavouriteName(i, text_));
    view_.standardIndex = -1;
}

// Rebuilds the view from the list and selects the last favourite. Add depends on this: the entry
// it appends is the one shown for editing.
void FavouritesPanel::Open() {
    view_.list.clear();
    for (const Favourite& f : fav_) view_.list.push_back(f.name);
    view_.listIndex = -1;
    if (!fav_.empty()) {
        view_.listIndex = static_cast<int>(fav_.size()) - 1;
        ClickList(view_.listIndex);
    } else {
        fillStandards();
        view_.deleteVisible = false;
    }
    // The standard list keeps the favourite's own standard analysis; it
    // otherwise offers the last one.
    if (!fav_.empty() && view_.standardIndex < 0) view_.standardIndex = static_cast<int>(view_.standards.size()) - 1;
    view_.shown = true;
}

// Shows a favourite without changing it; an index outside the list is ignored.
void FavouritesPanel::ClickList(int index) {
    if (index < 0 || index >= static_cast<int>(fav_.size())) return;
    fillStandards();
    selected_ = index;
    view_.listIndex = index;
    const Favourite& f = fav_[static_cast<std::size_t>(index)];
    view_.name = f.name;
    // Matched on the file key alone, so a standard analysis still shows as one after the user
    // renames it. No match means a template file, and option 1 is chosen.
    int standard = -1;
    for (int k = 0; k < ProgramSettings::TotalAnalys_StdFav_Ant && standard < 0; ++k)
        if (f.file == ProgramSettings::TotalAnalys_StdFav_File(k)) standard = k;
    if (standard >= 0) {
        view_.standardIndex = standard;
        ClickOption(0);
    } else {
        ClickOption(1);
        view_.file = f.file;
    }
    // The last remaining favourite cannot be deleted, the same limit Delete checks for itself.
    view_.deleteVisible = fav_.size() > 1;
}

// Option 0 is a standard analysis and 1 a template file; any other index counts as 1.
void FavouritesPanel::ClickOption(int index) { view_.option = index == 0 ? 0 : 1; }

// The view takes the text in every case, but the favourite is renamed only while the name box has
// the focus. Text put in the box by the panel, as when another favourite is shown, is thus not
// written back as an edit.
void FavouritesPanel::NameChanged(const std::string& text) {
    view_.name = text;
    if (focus_ != kName || selected_ >= static_cast<int>(fav_.size())) return;
    fav_[static_cast<std::size_t>(selected_)].name = text;
}

// Follows the same focus rule as NameChanged, for the file text.
void FavouritesPanel::FileChanged(const std::string& text) {
    view_.file = text;
    if (focus_ != kFile || selected_ >= static_cast<int>(fav_.size())) return;
    fav_[static_cast<std::size_t>(selected_)].file = text;
}

void FavouritesPanel::Add() {
    // Clearing the focus first keeps the box changes that follow from being taken as typing and
    // written into a favourite.
    focus_.clear();
    if (static_cast<int>(fav_.size()) >= kMaxAddedFavourites) {
        ui_.message(Text(text_, kTooManyText, "Fler favoriter får inte plats (högst 51)."), "KD7",
                    MessageIcon::Information);
        return;
    }
    // The new favourite has no file yet; ApplyFavourite returns without doing anything for it
    // until a standard or a file is chosen.
    fav_.push_back({TextOrDefault(text_, 13776, "Ny favorit"), std::string()});
    Open();
}

void FavouritesPanel::Delete() {
    focus_.clear();
    if (fav_.size() < 2 || selected_ >= static_cast<int>(fav_.size())) return;
    const std::string name = fav_[static_cast<std::size_t>(selected_)].name;
    if (!ui_.yes(TextWith(text_, 13772, "Vill du ta bort favorit %1", {name}), TextOrDefault(text_, 13763, "Ta bort!"),
                 false))
        return;
    // Open then moves the selection to the last entry, so selected_ does not stay on the removed
    // place: deleting index 0 of three leaves index 1 selected.
    fav_.erase(fav_.begin() + selected_);
    Open();
}

void FavouritesPanel::Reset() {
    focus_.clear();
    if (!ui_.yes(TextOrDefault(text_, 13773, "Vill återställa alla favoriter? "), TextOrDefault(text_, 13774, "Återställ!"),
                 false))
        return;
    fav_ = StandardFavourites(text_);
    // Open always marks the panel as shown, so the earlier state is saved and put back; resetting
    // while the panel is hidden does not bring it up.
    const bool shown = view_.shown;
    Open();
    view_.shown = shown;
}

// Overwrites both name and file of the selected favourite, and so needs the standard list to have
// the focus: a choice set by ClickList must not replace anything.
void FavouritesPanel::StandardClicked(int index) {
    if (focus_ != kStandard || index < 0 || index >= ProgramSettings::TotalAnalys_StdFav_Ant) return;
    if (selected_ >= static_cast<int>(fav_.size())) return;
    view_.standardIndex = index;
    view_.name = StandardFavouriteName(index, text_);
    // The favourite is named as the name box now shows it.
    Favourite& f = fav_[static_cast<std::size_t>(selected_)];
    f.name = view_.name;
    f.file = ProgramSettings::TotalAnalys_StdFav_File(index);
    // Open is not called here, so the name in the shown list is updated by hand.
    if (selected_ < static_cast<int>(view_.list.size())) view_.list[static_cast<std::size_t>(selected_)] = f.name;
}

void FavouritesPanel::PickFile(TemplateContext& c) {
    // With the focus on the file button, FileChanged only updates the view; the chosen path is
    // written to the favourite directly below.
    focus_ = kSelFile;
    const auto file = c.ui.chooseFile(TemplateOpenChoice(c.settings, c.text));
    if (!file || file->empty()) return;
    std::error_code ec;
    // A path that does not exist changes neither folder nor favourite. The error code form makes a
    // failed check count as not existing instead of throwing.
    if (!std::filesystem::exists(*file, ec)) return;
    KeepFolder(c.settings, *file);
    view_.file = file->string();
    if (selected_ < static_cast<int>(fav_.size())) fav_[static_cast<std::size_t>(selected_)].file = view_.file;
}

// Returns the names in list order, so a position in the menu is the same position in the
// favourites.
std::vector<std::string> FavouritesPanel::Close() {
    focus_.clear();
    view_.deleteVisible = false;
    view_.shown = false;
    std::vector<std::string> menu;
    for (const Favourite& f : fav_) menu.push_back(f.name);
    return menu;
}

}  // namespace kd7
