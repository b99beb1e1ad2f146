#pragma once
// Templates, favourites and the built-in packages of a measures analysis:
// the template commands of an analysis window's "Arkiv" menu ("Hämta
// Åtgärdspaket", "Spara Åtgärdspaket", "Spara Åtgärdspaket som ..."), the
// entries of its "Favoriter" menu (a template file or one of the seven
// standard analyses, "5 Bergvärmepumpar" among them) and the favourites
// panel "Administrera" (`FavouritesPanel`). Everything works on the
// window's own analysis and its own copy of the favourites; the window
// stores them back at its OK. No windows here: the dialogs go through
// `UserDialogs`.
#include "base/Texts.h"
#include "model/analysis/TotalAnalysClass.h"
#include "platform/UserDialogs.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class ProgramSettings;

// A named shortcut: `file` is a template path, a standard key ("¤SKN" …),
// "*" (does nothing) or empty (loads nothing).
struct Favourite {
    std::string name, file;
    bool operator==(const Favourite&) const = default;
};
using FavouriteList = std::vector<Favourite>;

// The settings hold at most this many favourites.
inline constexpr int kMaxAnalysisFavourites = 256;
// "Lägg till ny" adds up to this many; favourites beyond it that the
// settings already hold (written by another program) are kept.
inline constexpr int kMaxAddedFavourites = 51;

// The settings' favourites, and the copy stored back (the first
// kMaxAnalysisFavourites).
// A favourite that stands for a standard analysis under its built-in name
// is named in the language of `text`; a name the user gave stays.
FavouriteList FavouritesOf(ProgramSettings& settings, const kd7::Texts& text = {});
void StoreFavourites(ProgramSettings& settings, const FavouriteList& favourites);
// The seven standard analyses as favourites, named in the language of `text`
// (without one as the settings make them at first start).
FavouriteList StandardFavourites(const kd7::Texts& text = {});
// Standard analysis i's name in the language of `text`.
std::string StandardFavouriteName(int i, const kd7::Texts& text = {});

// "5 Bergvärmepumpar": five alternative ground-source heat pumps in group 1
// of the measures that cannot be combined; every other measure goes. The
// group and measure names are written in the language of `text`.
void SetHeatPumpPackage(TotalAnalysClass& a, const kd7::Texts& text = {});

// What the template commands need of the program: the dialogs, the
// settings (the project folder the file dialogs start in and keep, the
// decimal sign of the packages' data), the project's roof area (the solar
// packages' area) and the language texts (empty: the Swedish ones).
struct TemplateContext {
    UserDialogs& ui;
    ProgramSettings& settings;
    float roofArea = 0;
    kd7::Texts text;
};

// "Hämta Åtgärdspaket": the file dialog, then the template read into the
// analysis. A file that cannot be read is told and changes nothing; the
// analysis's template name becomes the chosen file only when it was read.
// True when a template was read.
bool LoadTemplate(TotalAnalysClass& a, TemplateContext& c);
// "Spara Åtgärdspaket": to the template name without asking; an analysis
// without one goes to "Spara Åtgärdspaket som ...". True when written.
bool SaveTemplate(TotalAnalysClass& a, TemplateContext& c, std::string* caption = nullptr);
// "Spara Åtgärdspaket som ...": the save dialog, the template name, the
// file, and the window caption "Totalanalys : <file>" in `caption`.
bool SaveTemplateAs(TotalAnalysClass& a, TemplateContext& c, std::string* caption = nullptr);
// "Importera textfil": the open dialog for a tab-separated cost file, then
// its lines as the analysis's measures (name, investment, cost unit,
// building part, description). A file that cannot be read or holds too many
// lines is told and changes nothing; skipped short lines are told. True when
// the measures were replaced.
bool ImportCostText(TotalAnalysClass& a, TemplateContext& c);

// What choosing a favourite did.
struct FavouriteOutcome {
    // False only for the key "*": the window's measure-count step is skipped.
    bool countStep = true;
    // The analysis was replaced (a template or a package).
    bool changed = false;
    // The window caption a read template gives ("TotalAnalys - <name>").
    std::optional<std::string> caption;
};
// A favourite's entry of the "Favoriter" menu. A template file keeps the
// analysis's template name; a file that cannot be read is told and
// changes nothing; an unknown "¤" key is told.
FavouriteOutcome ApplyFavourite(TotalAnalysClass& a, const Favourite& f, TemplateContext& c);

// The favourites panel "Administrera" over the window's copy of the
// favourites. An edit event acts only when the control that last received
// the focus (`Focus`) is its own, so the program's own filling of a list or
// box never changes a favourite.
class FavouritesPanel {
public:
    // Control names as `Focus` takes them.
    static constexpr const char* kOption = "FavAdmOption";
    static constexpr const char* kName = "FavÅText";
    static constexpr const char* kFile = "Filname2";
    static constexpr const char* kList = "FavoritLista";
    static constexpr const char* kStandard = "StdÅtgärdslist";
    static constexpr const char* kSelFile = "SelFile";

    struct View {
        bool shown = false;
        std::vector<std::string> list;       // FavoritLista
        int listIndex = -1;
        std::vector<std::string> standards;  // StdÅtgärdslist
        int standardIndex = -1;
        int option = 1;                      // 0 "Välj standardåtgärd", 1 "Välj egen lagrad åtgärd"
        std::string name, file;              // FavÅText, FileName2
        bool deleteVisible = false;          // "Ta bort"
    };

    FavouritesPanel(FavouriteList& favourites, UserDialogs& ui, kd7::Texts text = {});

    const View& view() const { return view_; }
    int SelectedFavourite() const { return selected_; }
    const std::string& FavFocus() const { return focus_; }

    // "Administrera", and the refresh after each change.
    void Open();
    void Focus(const std::string& control) { focus_ = control; }
    void ClickList(int index);
    void ClickOption(int index);
    void NameChanged(const std::string& text);
    void FileChanged(const std::string& text);
    // Enter in the name or file box, or the focus leaving the name box.
    void Enter() { Open(); }
    // "Lägg till ny": told and refused when kMaxAddedFavourites are held.
    void Add();
    // "Ta bort", after the question.
    void Delete();
    // "Återställ standard", after the question.
    void Reset();
    // The standard list's click: the favourite becomes that standard analysis.
    void StandardClicked(int index);
    // "..." (`SelFile`): the file dialog; an existing file becomes the
    // favourite's template.
    void PickFile(TemplateContext& c);
    // "Stäng fönster": the panel is hidden; the captions of the
    // "Favoriter" menu are returned.
    std::vector<std::string> Close();

private:
    void fillStandards();

    FavouriteList& fav_;
    UserDialogs& ui_;
    kd7::Texts text_;
    View view_;
    int selected_ = 0;
    std::string focus_;
};

// The template file dialog's settings ("Hämta Totalmall"), in the language of `text`.
FileChoice TemplateOpenChoice(ProgramSettings& settings, const kd7::Texts& text = {});

}  // namespace kd7
