#pragma once
// The report-variable catalogue (`DataContainer`): the numbered variables a
// report or a page header can name, their names, help texts, kinds, unit
// sorts and the three-level type tree, and their values as texts in the form
// a six-digit code string asks. The catalogue is constant data built by the
// constructor; values are read from the sources passed in at the call, never
// from a window.
#include "base/Texts.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

struct KD7module;
struct EconomyComparison;
struct StoredResultSets;

// The project identity field (`Bs_beskriv` index) report variable n
// (1..11) shows, or -1 when no field holds it. The fields are what the
// project identification window names them (0 client, 1 building, 2
// assignment number, 3 prepared by, 4 checked by, 5 property designation,
// 6 address, 7..10 ID1..ID4), so "Commission number" reads the assignment
// number, "Customer" the client; no field holds the customer reference or a
// date.
int ProjectIdentityFieldOf(int n);

// A variable's catalogue name (`Name`) in the language of `texts`, as the
// report generator's list and the all-variables file show it; a reference
// case's "Ref. " name is the present one's, marked. The catalogue's own name
// where the language has none.
std::string ReportVariableName(const std::string& builtIn, const Texts& texts);

// Where the values come from at the moment of the call. A missing source
// gives the catalogue's empty value (0, or an empty text).
struct ReportSources {
    // Input and the year result set of the last run.
    const KD7module* project = nullptr;
    // The result window's stored result sets; without them the sets the
    // project file keeps (`StapleName`, `StapleData`, values 1..12) are read.
    const StoredResultSets* bars = nullptr;
    // `PresentEconomy` and `ReferenceEconomy` as last refreshed.
    const EconomyComparison* economy = nullptr;
    // Free text i of the report definition (1..999); empty without one.
    kd7::Texts freeText;
    // The language's texts: the labels of the all-variables file (the
    // built-in ones without it).
    kd7::Texts texts;
    // The year word of the current language.
    std::string yearWord = "Year";
    // Heaviness classes by falling mass: heavy (text 371), medium (370), light (369).
    std::array<std::string, 3> heaviness{"Heavy", "Medium", "Light"};
    // The decimal sign of the values' texts (the system's number format).
    char decimalSign = '.';
    // The user-day type whose climate-control values are shown.
    int userDay = 1;
    // Messages the window would show ("Data nr 1500 is not yet set!").
    std::vector<std::string>* messages = nullptr;
};

// The six digits of a code string.
struct ReportCode {
    int p = 1, b = 1, q = 1, e = 0, d = 1, u = 1;
};

class DataContainer {
public:
    static constexpr int kLast = 2000;

    DataContainer();

    // Current selection of the type tree.
    std::int16_t ActDefType1 = 0, ActDefType2 = 0, ActDefType3 = 0;

    int SortTextIndexOut(int n) const;
    int ActValue(int n) const;
    int TotalNr() const { return kLast; }
    void SetAct(int n);
    int DefTypeOrdNr() const { return 3; }
    int DefType1Nr() const { return 5; }
    int DefType2Nr() const;
    int DefType3Nr() const;
    std::string DefType1Name(int i);
    std::string DefType2Name(int j);
    std::string DefType3Name(int k);
    const std::string& Name(int n) const;
    void Name(int n, std::string text);
    const std::string& Help(int n) const;
    int DefType(int n, int column) const;
    void DefType(int n, int column, int value);
    // Relation tables: never filled, so the conversions give 0 and the texts "".
    int RelSort1(int) const { return 0; }
    int RelSort2(int) const { return 0; }
    int RelType1(int) const { return 0; }
    int RelType2(int) const { return 0; }
    std::string MySort(int) const { return {}; }

    // Values and texts. Numbers outside 0..2000 throw std::out_of_range.
    std::string FormatedValueStatus(int n, const std::string& code, const ReportSources& s) const;
    std::string FormatedValue(int n, ReportCode c, const ReportSources& s) const;
    std::string Values(int n, ReportCode c, const ReportSources& s) const;
    // The value Values prints, unrounded; nothing where it is a text.
    std::optional<double> NumberValue(int n, ReportCode c, const ReportSources& s) const;
    std::string FSort(int n, ReportCode c, const ReportSources& s) const;
    std::string Statusdescription(int n, const std::string& code) const;
    // "KD7¤¤", n in four digits, then the six digits (each kept within 0..9).
    static std::string VariableName(int n, ReportCode c);
    std::string VariableValue(const std::string& reference, const ReportSources& s) const;
    static double MaxOf(double a, double b) { return a > b ? a : b; }

    // A number outside the kind's range gives a developer line, its fixed
    // part in the language of `texts`.
    static std::string TimepartString(int tp, int typeOfVariable, const Texts& texts = {});
    // The raw number of an economy variable on the reference side; empty
    // for any other number.
    std::optional<double> RefOf(int n, const ReportSources& s) const;
    // The all-variables listing (tab-separated, one line per value form).
    std::string AllVariablesText(const ReportSources& s);
    // Writes it atomically; throws FileError when it cannot be written.
    void PrinttofileAllVariables(const std::filesystem::path& file, const ReportSources& s);

    // The code string's digits (a missing or non-digit character gives 0).
    static ReportCode CodeOf(const std::string& code);

private:
    struct Entry {
        std::string name, help;
        std::int16_t kind = 0, sort = 0;
        std::array<std::int16_t, 4> type{};
    };
    std::vector<Entry> entries_;
    std::array<std::string, 7> type1Names_{};
    std::array<int, 7> type2Nr_{};
    std::array<std::array<std::string, 13>, 7> type2Names_{};

    void DefineVariable(int n, int sort, int kind, int type, int subType, std::string name, std::string help = {});
    const Entry& At(int n) const;
    // The numeric source of n: part values X0..X3 or a single value R, or a text.
    struct Source;
    Source SourceOf(int n, ReportCode c, const ReportSources& s) const;
    std::optional<double> NumberFrom(int n, ReportCode c, const ReportSources& s, const Source& src) const;
    static Source EconomySource(int n, const ReportSources& s);
    static Source StapleSource(int n, ReportCode c, const ReportSources& s);
    static bool InputSource(int n, const KD7module& p, int U, char decimalSign, Source& src);
};

}  // namespace kd7
