#pragma once
// What the measures analysis main window "TotalAnalys" shows and does, Qt
// free: its working copy of the project's analysis, the measure list with
// its group texts, the measure count, the method and option boxes, the four
// stop rules, the sort panel, the service-life and price panels (each a copy
// written only by its "Ok"), the run-time estimate, the bookkeeping around a
// run (a stopped run leaves the window as it was before it) and the choice
// of building after the analysis.
#include "analysis/AnalysisTemplates.h"
#include "base/Texts.h"
#include "model/analysis/TotalAnalysClass.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

struct AutoAnalysResult;
struct KD7module;
class ShemaGrupp;
class PrimEnergyData;

// A Single as the windows show it: its shortest exact form, the given sign.
std::string ShortSingleText(float value, char decimalSign);

// Calculations of an analysis of `n` measures: n stepwise, 1 + 2 + … + n
// with all combinations (n rounded to a whole number).
int AnalyseCalculations(double n, bool stepwise);
// "Beräknad tid för analys är 59 sekunder", "… (55 st) är 1,2 minuter": the
// calculations times the time of one, shared among `threads` workers.
std::string AnalyseTimeText(double n, bool stepwise, double secondsPerCalculation, unsigned threads,
                            char decimalSign, const Texts& texts = {});

// One stop-rule row k (0, 1 ordinary measures; 2, 3 heat production).
struct StopRuleView {
    bool checked = false;
    std::string caption;
    int widthTwips = 0;
    std::string limitText;    // what the limit box shows
    bool limitVisible = false;
    bool rowVisible = true;   // rows 2 and 3 follow "Beräkna värmeåtgärder sist"
};

// Which building the project keeps after the analysis.
enum class ResetChoice { Original, Measured, PartlyMeasured };

class TotalAnalysForm {
public:
    // `text`: the language texts (empty: the Swedish ones).
    explicit TotalAnalysForm(const TotalAnalysClass& project, kd7::Texts text = {});
    // The decimal sign of the numbers the form writes into boxes.
    void SetDecimalSign(char sign) { decimalSign_ = sign; }

    TotalAnalysClass& analysis() { return a_; }
    const TotalAnalysClass& analysis() const { return a_; }

    // The list: "<i> - <name>" with the group texts.
    std::vector<std::string> MeasureLines() const;
    // "Visa resultat", "Bedöm körningar igen" and the copy items.
    bool HasResults() const { return a_.AntalImplementeringar > 0; }
    // The option of `ValKod` (0 or 1; -1 none) and a click on option k.
    int ValKodOption() const;
    void ClickValKod(int option);
    // 0 "Stega från mest lönsamma …" when `KombineraÅtgärder` is not 0.
    int CombineOption() const { return a_.KombineraÅtgärder != 0 ? 0 : 1; }

    // A change of the count box: its leading number, whole (half to even).
    // A count outside 0..255 is refused with the message returned.
    std::optional<std::string> SetCount(std::string_view text);
    int ShownMeasureCount() const { return shown_; }

    // Stop rules: filling the window, a click on the box, a changed limit.
    StopRuleView StopRule(int k) const;
    // A box the user has just checked, while its limit is still 0.
    StopRuleView CheckedStopRule(int k) const;
    void ClickStopRule(int k, bool checked);
    void SetStopRuleLimit(int k, std::string_view text);
    void ClickSplitHeat(bool checked);
    // The solar area box and "Använd bara taket" (the roof's area goes in).
    void SetSolarArea(std::string_view text);
    std::string ClickSolarRoof(bool checked, float roofArea);

    // The measure editor's questions and the analysis operations.
    std::string DeleteQuestion(int line) const;
    std::string CloneQuestion(int line) const;
    bool Delete(int line);
    // False (nothing changed) when the analysis is full.
    bool Clone(int line);

    // The estimate, also setting `AntalSimulations`.
    std::string CheckAnalyseTime(bool stepwise, double secondsPerCalculation, unsigned threads, char decimalSign);

    // The sort panel: lines of the two lists, a move of one line each way,
    // "OK" (the moved measures first, the others behind in their order) and
    // "Avbryt".
    void SortStart();
    bool sortMode() const { return sortMode_; }
    std::vector<std::string> SortFromLines() const;
    std::vector<std::string> SortToLines() const;
    void SortMoveRight(int line);
    void SortMoveLeft(int line);
    void SortOk();
    void SortCancel();

    // The service-life panel's copy.
    struct LifeCopy {
        int count = 0;
        std::array<float, 26> years{};
        std::array<std::int32_t, 26> colours{};
        bool drawLines = false, useColours = false;
    };
    void OpenLifePanel();
    LifeCopy& life() { return life_; }
    // The count box: rows laid out (1..25) and the text it should show.
    int LayOutLives(std::string_view text, std::string* corrected);
    void SetLifeYears(int row, std::string_view text);
    // "Ok": repeats removed, the first colours kept.
    void StoreLives();

    // The price panel's copy (index 0 heat, 1 electricity, 2 cooling).
    struct PriceCopy {
        std::array<std::string, 3> price;
        std::array<bool, 3> tariff{};
        bool ownHeatPrices = false;
    };
    void OpenPricePanel();
    PriceCopy& prices() { return prices_; }
    void StorePrices();

    // The run. `RunStart` marks the window for the building choice and
    // gives the analysis to run (a copy); `RunFinished` keeps what ran;
    // `RunStopped` returns the window to what it was before.
    TotalAnalysClass RunStart();
    void RunFinished(const TotalAnalysClass& ran, const AutoAnalysResult& r);
    void RunStopped();
    // A favourite of the "Favoriter" menu: a template or package replaces
    // the measures, and the count box then shows them all.
    FavouriteOutcome ChooseFavourite(const Favourite& f, TemplateContext& c);
    // "Hämta Åtgärdspaket": a template read replaces the set-up, and the
    // building is then asked for at OK (`NeedsReset`). True when one was read.
    bool LoadTemplate(TemplateContext& c);
    // "Importera textfil": the measures of a cost file replace the list;
    // the building is not touched. True when they were taken.
    bool ImportCostText(TemplateContext& c);
    // "Bedöm körningar igen": the stop rules again on the steps of the last
    // run (rates by step, [0] the reference); the steps kept, in their new
    // order.
    std::vector<int> Reevaluate(const std::vector<float>& IntRänta, const std::vector<float>& IntRäntaTot);

    int NeedsReset = 0;
    int LoadedImplementations = 0;
    std::int16_t ProjectAnalysisState = 0;

    // The measures of the package in the order the run took them (each
    // with the members of its combination group; a sorted package goes by
    // its positions' `PlatsIndex`), and the measures the run took in.
    std::vector<int> PackageOrder() const;
    std::vector<bool> TakenMeasures() const;

    std::string text(int n, const char* swedish) const;

private:
    TotalAnalysClass a_;
    kd7::Texts text_;
    char decimalSign_ = ',';
    int shown_ = 0;
    bool sortMode_ = false;
    std::vector<int> sortFrom_, sortTo_;  // starting lines (0-based)
    std::vector<std::string> sortLines_;
    LifeCopy life_;
    PriceCopy prices_;
    struct Before {
        TotalAnalysClass a;
        int NeedsReset = 0, LoadedImplementations = 0;
        std::int16_t ProjectAnalysisState = 0;
    };
    std::optional<Before> before_;
};

// "Addera en brukstid": a new service-life class of `years` and `colour`
// behind the others. A class of exactly these years is refused with the
// message returned ("Brukstiden 20 finns redan!", the years with
// `decimalSign`), as is a 256th class.
std::optional<std::string> AddServiceLife(TotalAnalysClass& a, float years, std::int32_t colour,
                                          const kd7::Texts& text = {}, char decimalSign = ',');

// The building of a choice after the analysis: `start` (and its schedules)
// with the measures applied, in order: none ("Orginal"), the package in its
// order ("Åtgärdad byggnad"), or those ticked, in list order
// ("Delåtgärdad byggnad"; `ticked`[i - 1] for measure i). The notices of the
// measures that could not be applied come back, in the language of `text`.
std::vector<std::string> BuildingOfChoice(TotalAnalysClass& a, ResetChoice choice, const std::vector<bool>& ticked,
                                          KD7module& start, ShemaGrupp& schedules, const PrimEnergyData* heatPlants,
                                          const Texts& text = {});

}  // namespace kd7
