#pragma once
// What the simple measures analysis window "Totalanalys" shows and does.
// One analysis backs the table and the confirmed variants; the editing box
// works on a copy of it (its OK keeps the copy, its Cancel asks when the
// copy was changed). The window only moves texts between its controls and
// this form.
#include "analysis/SimpleAnalysis.h"
#include "base/Texts.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

struct KD7module;

// The calculation the project's last run gives the analysis.
SimpleCalculation SimpleCalculationOf(const KD7module& p);

struct SimpleAnalysisRow {
    std::string name, saving, investment, presentValue, internalRate;
};

// A bar diagram of the table: one group of bars per ticked variant, one
// bar colour per series; values[series][variant].
struct SimpleDiagram {
    std::string title;
    std::vector<std::string> categories, series;
    std::vector<std::vector<double>> values;
};

// Which fields and buttons of the editing box a chosen place shows.
struct SimplePlaceView {
    bool deleteShown = false, upShown = false, downShown = false, kd7Shown = false;
    bool allFieldsShown = false;  // false: name and description only
    std::string name, description, investment, maintenance, lifeTime;
};

class SimpleAnalysisForm {
public:
    // The analysis the program keeps between openings of the window.
    explicit SimpleAnalysisForm(const TotalAnalyse_Simple_Class& kept);

    TotalAnalyse_Simple_Class& analysis() { return working_; }
    const TotalAnalyse_Simple_Class& analysis() const { return working_; }
    // "Lagra aktuell simulering som grundutförande".
    void StoreGround(const SimpleCalculation& calc) { working_.SetGround(calc, TextOrDefault(texts, 14482, "Utgångsbyggnad")); }
    // The chosen language of the names the program gives (a base, a new
    // variant, the places of the editing box); a name typed or read stays.
    Texts texts;
    bool CanAddVariant() const { return working_.HasGround(); }

    // The measure box: the typed texts of a new variant.
    std::string variantName, variantDescription, variantInvestment = "0", variantMaintenance = "0",
                variantLifeTime = "50";
    void NewVariant();  // clears the box
    // "Ok" of the measure box: the present calculation becomes the next
    // variant, compared with the base and valued at `interestRate` %;
    // `workFile` names the work file that holds its building. The
    // name of the first box that holds no number when it fails (nothing changes).
    std::optional<std::string> ConfirmVariant(const SimpleCalculation& calc, float interestRate,
                                              const std::string& workFile = {});

    // The table: one row per variant (kkr; present value over the service
    // life at the interest the variant was valued at).
    std::vector<SimpleAnalysisRow> Rows() const;

    // The row boxes: which variants (1..count) the diagrams and the export
    // take. A new variant is ticked; an edit or a read file ticks them all.
    bool Picked(int variant) const;
    void SetPicked(int variant, bool on);
    std::vector<int> PickedVariants() const;
    // "Visa totalanalys- diagram": saving, investment and present value of
    // each ticked variant (kkr).
    SimpleDiagram ValuesDiagram(const Texts& texts) const;
    // "Visa före efter diagram": the bought energy of the building each
    // ticked variant was compared with, and of the variant (MWh a year).
    SimpleDiagram BeforeAfterDiagram(const Texts& texts) const;
    // The name of the next work file for a variant's building ("File_<n>.kd7",
    // n above every number the folder's files and the places use).
    std::string NextWorkFileName(const std::filesystem::path& workFolder) const;
    // Variant i's building in the work folder; nothing when it has none.
    std::optional<std::filesystem::path> VariantFile(int variant, const std::filesystem::path& workFolder) const;

    // ---- the editing box ----
    // "Lagra byggnad som punkt i totalanalys" (withNewPlace) or "Ändra i
    // punkt som tidigare var lagrad": the copy with its places renamed
    // "Åtgärd nr i"; returns the list's entries ("Utgångsbyggnad" first).
    std::vector<std::string> OpenEdit(bool withNewPlace);
    bool editing() const { return editing_; }
    std::vector<std::string> EditEntries() const;
    SimplePlaceView Choose(int place);
    int chosen() const { return chosen_; }
    // Edits of the chosen place's fields (i > 0); false when a number box holds no number.
    bool SetPlaceField(int field, const std::string& text);  // 0 name, 1 description, 2 investment, 3 maintenance, 4 life
    std::string DeleteQuestion(int place, const Texts& texts = {}) const;
    // After Yes: the place goes, the choice moves to the same or the last entry.
    int Delete(int place);
    bool MoveUp(int place);
    bool MoveDown(int place);
    bool editChanged() const { return edit_.Changed; }
    void OkEdit();
    // Cancel: with `keep` the changes are kept (the user said Yes to keeping them).
    void CancelEdit(bool keep);
    // "Spara aktuell byggnad för denna åtgärd": the file the present
    // building goes to, below `totalFolder`, for the chosen place; nothing
    // when the analysis name cannot be one folder name.
    std::optional<std::filesystem::path> PlaceFile(const std::filesystem::path& totalFolder) const;

    // "Namn på totalanalys".
    void SetName(const std::string& name);
    // "Skapa ny totalanalys".
    void NewAnalysis();
    // "Hämta Totalanalys från fil": the read list replaces the analysis
    // (no base building: it is stored again before variants are added).
    void TakeRead(const TotalAnalyse_Simple_Class& read);

    const char* decimalSign = ".";

private:
    TotalAnalyse_Simple_Class working_;
    TotalAnalyse_Simple_Class edit_;
    std::vector<bool> unpicked_;  // by variant - 1; false (ticked) when missing
    bool editing_ = false;
    int chosen_ = -1;
};

// A folder name made of the analysis name: one plain name (no separators,
// not "." or ".."); nothing otherwise.
std::optional<std::string> AnalysisFolderName(const std::string& name);

}  // namespace kd7
