#pragma once
// Reads printed account lines as a consultant checks them with a pocket
// calculator: "a + b - c => d", "a × b × c => d", "a*k=b" and the parts of
// a limit, and says which do not give their result as printed. Numbers are
// read with either decimal sign; a line without "=>" or numbers on both
// sides is no account line.
#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace kd7::test {

// The number printed in `t` from `at` ("12,27", "-0.50"), with its decimals.
struct PrintedNumber {
    double value = 0;
    int decimals = 0;
};

inline std::vector<PrintedNumber> PrintedNumbers(const std::string& t) {
    std::vector<PrintedNumber> out;
    static const std::regex number(R"(-?[0-9]+(?:[.,][0-9]+)?)");
    for (auto it = std::sregex_iterator(t.begin(), t.end(), number); it != std::sregex_iterator(); ++it) {
        std::string s = it->str();
        const std::size_t mark = s.find_first_of(".,");
        const int decimals = mark == std::string::npos ? 0 : static_cast<int>(s.size() - mark - 1);
        // Digits only: no locale involved.
        bool negative = !s.empty() && s[0] == '-';
        double whole = 0, frac = 0, scale = 1;
        bool after = false;
        for (char ch : s) {
            if (ch == '-') continue;
            if (ch == '.' || ch == ',') { after = true; continue; }
            if (after) scale /= 10, frac += (ch - '0') * scale;
            else whole = whole * 10 + (ch - '0');
        }
        const double v = whole + frac;
        out.push_back({negative ? -v : v, decimals});
    }
    return out;
}

// What is wrong with one account line: empty when it holds as printed, or
// is no account line. An account line is "terms => result" whose terms
// (after the last ':' or '=' before the arrow) are numbers joined by + - ×
// or *, as "a + b - c => d", "Summa = a * b => c", "part: a × b × c => d";
// a term "raw*k=weighted" counts as its weighted figure and must itself
// multiply out. The result must equal the printed terms' result within half
// a unit of its last printed digit.
inline std::string AccountLineFault(const std::string& line) {
    const std::size_t arrow = line.find("=>");
    if (arrow == std::string::npos) return {};
    std::string left = line.substr(0, arrow);
    // "raw*k=weighted" counts as its weighted figure, checked on its own.
    static const std::regex weighed(R"(([0-9]+[.,][0-9]+)\*([0-9]+(?:[.,][0-9]+)?)=([0-9]+[.,][0-9]+))");
    std::string fault;
    for (auto it = std::sregex_iterator(left.begin(), left.end(), weighed); it != std::sregex_iterator(); ++it) {
        const double a = PrintedNumbers((*it)[1])[0].value, k = PrintedNumbers((*it)[2])[0].value,
                     b = PrintedNumbers((*it)[3])[0].value;
        const int decimals = PrintedNumbers((*it)[3])[0].decimals;
        if (std::fabs(a * k - b) > 0.5 * std::pow(10.0, -decimals) + 1e-9)
            fault += "'" + it->str() + "' does not multiply out; ";
    }
    left = std::regex_replace(left, weighed, "$3");
    if (const std::size_t mark = left.find_last_of(":="); mark != std::string::npos) left = left.substr(mark + 1);
    for (std::size_t at; (at = left.find("\xC3\x97")) != std::string::npos;) left.replace(at, 2, "*");  // ×
    static const std::regex pure(R"(^[ 0-9.,+*-]*[0-9][ 0-9.,+*-]*$)");
    if (!std::regex_match(left, pure)) return fault;
    const auto results = PrintedNumbers(line.substr(arrow + 2));
    if (results.empty()) return fault;
    const PrintedNumber result = results.front();
    static const std::regex token(R"(([+*-])|([0-9]+(?:[.,][0-9]+)?))");
    std::vector<std::pair<char, PrintedNumber>> terms;
    char op = '+';
    bool product = false;
    for (auto it = std::sregex_iterator(left.begin(), left.end(), token); it != std::sregex_iterator(); ++it) {
        if ((*it)[1].matched) {
            op = (*it)[1].str()[0];
            product = product || op == '*';
        } else {
            terms.push_back({op, PrintedNumbers(it->str())[0]});
            op = '+';
        }
    }
    double value = 0, slack = 0;
    if (product) {
        // The printed terms multiplied as a reader multiplies them.
        value = 1;
        for (const auto& [o, n] : terms) value *= n.value;
    } else {
        for (const auto& [o, n] : terms) value += o == '-' ? -n.value : n.value;
    }
    slack += 0.5 * std::pow(10.0, -result.decimals) + 1e-9;
    if (std::fabs(value - result.value) > slack) {
        char b[200];
        std::snprintf(b, sizeof b, "'%s' gives %.4f, printed %.*f", line.c_str(), value, result.decimals, result.value);
        fault += b;
    }
    return fault;
}

// The faults of every account line of a printed text, one per line.
inline std::vector<std::string> AccountLineFaults(const std::vector<std::string>& lines) {
    std::vector<std::string> faults;
    for (const std::string& l : lines)
        if (std::string f = AccountLineFault(l); !f.empty()) faults.push_back(f);
    return faults;
}

// Whether printed parts add up to the printed total exactly, to the total's
// last printed digit (a limit and the base and additions it is made of).
inline bool PartsAddUpAsPrinted(const std::vector<PrintedNumber>& parts, const PrintedNumber& total) {
    double sum = 0;
    for (const PrintedNumber& p : parts) sum += p.value;
    return std::fabs(sum - total.value) < 0.5 * std::pow(10.0, -total.decimals) - 1e-9;
}

}  // namespace kd7::test
