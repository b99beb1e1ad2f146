#pragma once
// The values a report definition names: code strings composed from the
// variable editor's choices, references inside a text replaced by their
// value texts, user equations evaluated, and the automatic template names.
#include "output/report/ReportCatalogue.h"
#include "output/report/ReportDefinition.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace kd7 {

// The variable editor's choices a code string is made of.
struct CodeChoices {
    int part = 0;      // time or direction choice
    int area = 0;      // 0 "Value per m2", 1 "Total Value"
    int kind = 0;      // 0 "Power", 1 "Energy", 2 "Flow", 3 "Price"
    int sort = 0;      // unit multiple
    int decimals = 0;  // the chosen number of decimals (0..25)
    bool addSort = false;
};

// `StatusString`: six digits; every choice outside 0..9 is written "0", so
// a reference built from it is always fifteen characters.
std::string StatusString(const CodeChoices& c);
// `SetFromStaus`: the choices a code string sets; a string beginning with
// "x" changes nothing.
CodeChoices SetFromStatus(const std::string& code, CodeChoices now);

// A number as the equations write it: up to fifteen significant digits, a
// point as decimal sign, exponent form ("2E-05") for very small and very
// large magnitudes.
std::string NumberText(double v);

// The arithmetic of one expression text: numbers, "+", "-", "*", "/", "^"
// (left to right), parentheses to any depth and SQR, EXP, LOG. A text with
// no sign in it is its own value. Messages go to `messages`.
std::string EvaluateArithmetic(const std::string& text, std::vector<std::string>& messages);

// The evaluation over one definition, its catalogue and its sources.
class ReportEvaluator {
public:
    static constexpr int kMaxDepth = 32;

    ReportEvaluator(const ReportDefinition& definition, const DataContainer& catalogue, ReportSources sources);
    // The sources refer back to this evaluator (its messages, its free texts).
    ReportEvaluator(const ReportEvaluator&) = delete;
    ReportEvaluator& operator=(const ReportEvaluator&) = delete;

    // The values held from the files read (slot 0); used once data has been received.
    std::vector<std::string> heldValues, heldEquationValues;
    bool dataReceived = false;
    // What the window would show, in order.
    std::vector<std::string> messages;

    // `ValueOfDataString`: the value of an expression text.
    std::string ValueOfDataString(const std::string& text);
    // `ValueOfDataStringI`: the same at the present depth.
    std::string ValueOfDataStringI(const std::string& text);
    // `ValueOfSecString`: every reference replaced by its value text, in one
    // pass: a value put in is never searched again, an empty name is never
    // replaced.
    std::string ValueOfSecString(const std::string& text);
    // The value text of template variable i (0-based) as a report shows it.
    std::string VariableText(std::size_t i);

private:
    const ReportDefinition& def_;
    const DataContainer& cat_;
    ReportSources sources_;
    int depth_ = 0;
    // Within one evaluation each equation is worked out once; one met again
    // while it is being worked out is a recirculation.
    std::map<std::size_t, std::string> memo_;
    std::set<std::size_t> inProgress_;
};

// `CreateName`: kind 0 "Long name", 1 "Short name", 2 "complete"; empty for
// any other kind. `choices` are the editor's stored time/direction, per-m²
// and quantity choices; `direction` whether the direction frame shows.
std::string CreateName(int kind, DataContainer& catalogue, int n, const std::string& code, bool direction,
                       const CodeChoices& choices);

}  // namespace kd7
