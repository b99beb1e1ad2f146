/*
 * Turns an expression text into a value text in two stages: references are replaced by their
 * values, then the arithmetic is worked out on the joined result. ValueOfDataString starts an
 * evaluation and resets the shared depth, memo and in-progress set; ValueOfDataStringI and
 * ValueOfSecString then call each other, going deeper for each equation met. Arithmetic that fails
 * comes back as "Error" or "0". Code strings and template names are composed by separate helpers.
 */
#include "output/report/ReportEquations.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <stdexcept>

namespace kd7 {

namespace {

const std::string kRecirculation = "Recirculation error!";
const std::string kUnmatched = "Unmatched nr of sign ( and )";
const std::string kNotUnderstood = "Dont understand this:";
const std::string kDirectPrefix = "KD7¤¤";
// Bounds the parser's recursion: parentheses and leading signs each add one level, so a very long
// run of them ends in a message and not in an exhausted stack.
constexpr int kMaxNesting = 200;

std::string Trim(const std::string& t) {
    const std::size_t a = t.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    const std::size_t b = t.find_last_not_of(" \t");
    return t.substr(a, b - a + 1);
}

bool IsSign(char c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '^'; }

// `Global.NumValue`: blanks left out, a decimal comma counts as a point, the
// leading number read; no number gives 0.
double NumValue(const std::string& t) {
    // Blanks go first so that "1 000,5" reads as 1000.5. What follows the number is ignored, so
    // "12abc" gives 12, and a word such as "X" gives 0.
    std::string v;
    for (char c : t)
        if (c != ' ' && c != '\t') v += c == ',' ? '.' : c;
    const char* s = v.c_str();
    char* end = nullptr;
    const double x = std::strtod(s, &end);
    if (end == s || !std::isfinite(x)) return 0;
    // strtod also reads "inf", "nan" and hexadecimal; a report number is decimal.
    for (const char* c = s; c < end; ++c)
        if (std::isalpha(static_cast<unsigned char>(*c)) && *c != 'e' && *c != 'E') return 0;
    return x;
}

struct ErrorResult {};  // the whole expression gives "Error"

// A recursive descent in which each level calls the next tighter one: Expression, Term, Power,
// Unary, Primary. They share the reading place i_. The text is held by reference, so it must
// outlive the parser.
class Parser {
public:
    explicit Parser(const std::string& t) : t_(t) {}

    double Expression(int nesting) {
        if (nesting > kMaxNesting) throw std::runtime_error("nesting");
        double v = Term(nesting);
        for (;;) {
            Blanks();
            if (At('+') || At('-')) {
                const char op = t_[i_++];
                const double b = Term(nesting);
                v = Apply(op, v, b);
            } else {
                return v;
            }
        }
    }

    bool AtEnd() {
        Blanks();
        return i_ >= t_.size();
    }
    bool notUnderstood = false;

private:
    const std::string& t_;
    std::size_t i_ = 0;

    bool At(char c) const { return i_ < t_.size() && t_[i_] == c; }
    void Blanks() {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t')) ++i_;
    }

    double Term(int nesting) {
        double v = Power(nesting);
        for (;;) {
            Blanks();
            if (At('*') || At('/')) {
                const char op = t_[i_++];
                v = Apply(op, v, Power(nesting));
            } else {
                return v;
            }
        }
    }
    // "^" works left to right, as the spreadsheets do: 2^3^2 is 64.
    double Power(int nesting) {
        double v = Unary(nesting);
        for (;;) {
            Blanks();
            if (!At('^')) return v;
            ++i_;
            v = Apply('^', v, Unary(nesting));
        }
    }
    // A sign binds tighter than "^". A value of -2 put in for X makes X^2 read "-2^2", which gives
    // 4, and "3--5" gives 8.
    double Unary(int nesting) {
        if (nesting > kMaxNesting) throw std::runtime_error("nesting");
        Blanks();
        if (At('-')) return ++i_, -Unary(nesting + 1);
        if (At('+')) return ++i_, Unary(nesting + 1);
        return Primary(nesting);
    }
    double Primary(int nesting) {
        Blanks();
        const std::size_t start = i_;
        // An operand: everything up to the next sign or parenthesis, with the
        // sign of an exponent ("1E-5") kept in the number.
        while (i_ < t_.size() && !IsSign(t_[i_]) && t_[i_] != '(' && t_[i_] != ')') {
            ++i_;
            // In "1E-5" the minus belongs to the number, as "1" is a mantissa and a digit follows.
            // In "NAME-5" the letters before the E are no mantissa, so the minus subtracts.
            // NumberText writes such exponents, so equation values put into a text depend on this.
            if (i_ < t_.size() && (t_[i_] == '-' || t_[i_] == '+') && (t_[i_ - 1] == 'e' || t_[i_ - 1] == 'E') &&
                i_ + 1 < t_.size() && std::isdigit(static_cast<unsigned char>(t_[i_ + 1])) &&
                LooksLikeMantissa(start, i_ - 1))
                ++i_;
        }
        const std::string operand = Trim(t_.substr(start, i_ - start));
        if (!At('(')) return NumValue(operand);
        ++i_;
        const double x = Expression(nesting + 1);
        Blanks();
        if (At(')')) ++i_;
        std::string f = operand;
        for (char& c : f) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (f.empty()) return x;
        if (f == "SQR") {
            if (x < 0) throw ErrorResult{};
            return std::sqrt(x);
        }
        if (f == "EXP") {
            if (std::fabs(x) > 1e26) throw ErrorResult{};
            const double e = std::exp(x);
            if (!std::isfinite(e)) throw ErrorResult{};
            return e;
        }
        if (f == "LOG") {
            if (!(x > 0)) throw ErrorResult{};
            return std::log(x);
        }
        // With "2(3)" the 2 is taken as a function name: the result is 3, and the flag makes
        // EvaluateArithmetic add a message.
        notUnderstood = true;
        return x;
    }
    // Digits with at most one point: the part before an exponent's "E".
    bool LooksLikeMantissa(std::size_t from, std::size_t to) const {
        bool digit = false, point = false;
        for (std::size_t k = from; k < to; ++k) {
            const char c = t_[k];
            if (c == ' ') continue;
            if (std::isdigit(static_cast<unsigned char>(c))) digit = true;
            else if ((c == '.' || c == ',') && !point) point = true;
            else return false;
        }
        return digit;
    }
    // An operand of 1E+14 or more, or a divisor of at most 1E-10, gives 0.
    static double Apply(char op, double a, double b) {
        if (!(a < 1e14 && b < 1e14)) return 0;
        double r = 0;
        switch (op) {
            case '+': r = a + b; break;
            case '-': r = a - b; break;
            case '*': r = a * b; break;
            case '/':
                if (!(std::fabs(b) > 1e-10)) return 0;
                r = a / b;
                break;
            case '^': r = std::pow(a, b); break;
            default: break;
        }
        // 0^-1 is infinite and (-8)^0.5 is not a number; both make the whole expression "Error".
        if (!std::isfinite(r)) throw ErrorResult{};
        return r;
    }
};

// Where a reference that begins at `at` with `name` ends: a "[" right after
// the name takes everything up to the next "]" (or the end) with it.
std::size_t ReferenceEnd(const std::string& t, std::size_t at, std::size_t nameLength) {
    // With the name "Var" at 0 in "Var[3]+1" the end is 6, so the bracket is replaced together
    // with the name.
    std::size_t end = at + nameLength;
    if (end < t.size() && t[end] == '[') {
        const std::size_t close = t.find(']', end);
        end = close == std::string::npos ? t.size() : close + 1;
    }
    return end;
}

// A text under replacement is a list of these, open stretches and values put in; joined in order
// they give the whole text.
struct Segment {
    std::string text;
    bool value = false;  // put in by a replacement: never searched again
};

// Asked before a value is fetched, so a name that does not occur costs no evaluation and raises no
// message.
bool Occurs(const std::vector<Segment>& s, const std::string& name) {
    for (const Segment& g : s)
        if (!g.value && g.text.find(name) != std::string::npos) return true;
    return false;
}

// Splits each open stretch round its matches and puts the value between the pieces. Matching is by
// plain substring, so a name is also found inside a longer word. The name must not be empty: find
// would match at the same place again and the loop would not move on.
void Replace(std::vector<Segment>& s, const std::string& name, const std::string& value) {
    std::vector<Segment> out;
    for (Segment& g : s) {
        if (g.value) {
            out.push_back(std::move(g));
            continue;
        }
        std::size_t from = 0;
        for (;;) {
            const std::size_t at = g.text.find(name, from);
            if (at == std::string::npos) break;
            if (at > from) out.push_back({g.text.substr(from, at - from), false});
            out.push_back({value, true});
            from = ReferenceEnd(g.text, at, name.size());
        }
        if (from < g.text.size()) out.push_back({g.text.substr(from), false});
    }
    s = std::move(out);
}

// The UTF-8 length of `count` characters from `at`.
std::size_t CharactersLength(const std::string& t, std::size_t at, int count) {
    std::size_t i = at;
    for (int n = 0; n < count && i < t.size(); ++n) {
        const auto lead = static_cast<unsigned char>(t[i]);
        i += lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    }
    return (i > t.size() ? t.size() : i) - at;
}

}  // namespace

// Part 1, area 0, kind 1, sort 0 and decimals 2 with addSort give "101021"; decimals of 12 would
// write "0" in the fifth place.
std::string StatusString(const CodeChoices& c) {
    auto digit = [](int v) { return std::to_string(v >= 0 && v <= 9 ? v : 0); };
    return digit(c.part) + digit(c.area) + digit(c.kind) + digit(c.sort) + digit(c.decimals) + (c.addSort ? "1" : "0");
}

CodeChoices SetFromStatus(const std::string& code, CodeChoices now) {
    if (!code.empty() && code[0] == 'x') return now;
    const ReportCode d = DataContainer::CodeOf(code);
    now.part = d.p;
    now.area = d.b;
    now.kind = d.q;
    now.sort = d.e;
    now.decimals = d.d;
    now.addSort = d.u == 1;
    return now;
}

std::string NumberText(double v) {
    if (!std::isfinite(v)) return "Error";
    if (v == 0) return "0";
    const double a = std::fabs(v);
    char b[64];
    // 0.000002 is printed as "2.00000000000000E-06"; the zeros and the bare point are cut, which
    // leaves "2E-06". The exponent keeps at least two digits.
    if (a >= 1e15 || a < 1e-5) {
        std::snprintf(b, sizeof b, "%.14E", v);
        std::string t = b;
        const std::size_t e = t.find('E');
        std::string mant = t.substr(0, e), exp = t.substr(e + 1);
        while (mant.back() == '0') mant.pop_back();
        if (mant.back() == '.') mant.pop_back();
        const char sign = exp[0];
        std::string digits = exp.substr(1);
        while (digits.size() > 2 && digits[0] == '0') digits.erase(0, 1);
        return mant + "E" + sign + digits;
    }
    // Decimals are what is left of fifteen digits: 1234.5 has magnitude 3, so 11 decimals are
    // printed and the trailing zeros cut again.
    const int magnitude = static_cast<int>(std::floor(std::log10(a)));
    const int decimals = std::max(0, 14 - magnitude);
    std::snprintf(b, sizeof b, "%.*f", decimals, v);
    std::string t = b;
    // Zeros are cut only behind a point; 100000000000000 is printed without decimals and must keep
    // its own.
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    return t == "-0" ? "0" : t;
}

// A balanced text with no "(" and no sign after its first character is returned trimmed but
// otherwise as it stands, so "-5" or a plain word passes through without being turned into a
// number.
std::string EvaluateArithmetic(const std::string& text, std::vector<std::string>& messages) {
    const std::string t = Trim(text);
    int open = 0;
    bool sign = false;
    // Stops at the first ")" too many, since ")(" would otherwise count back to zero and pass as
    // matched.
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (t[k] == '(') ++open;
        else if (t[k] == ')' && --open < 0) break;
        if (k > 0 && IsSign(t[k])) sign = true;
    }
    if (open != 0) {
        messages.push_back(kUnmatched);
        return "0";
    }
    if (!sign && t.find('(') == std::string::npos) return t;
    Parser p(t);
    try {
        // Text left over after the expression, as the second pair in "(2)(3)", is reported, yet
        // the value read so far, here 2, is returned.
        const double v = p.Expression(0);
        if (p.notUnderstood || !p.AtEnd()) messages.push_back(kNotUnderstood + " " + t);
        return NumberText(v);
    } catch (const ErrorResult&) {
        return "Error";
    } catch (const std::runtime_error&) {
        messages.push_back(kNotUnderstood + " " + t);
        return "0";
    }
}

// Definition and catalogue are held by reference and must outlive the evaluator. The sources write
// their messages into this object's list; a freeText already set by the caller is kept.
ReportEvaluator::ReportEvaluator(const ReportDefinition& definition, const DataContainer& catalogue,
                                 ReportSources sources)
    : def_(definition), cat_(catalogue), sources_(std::move(sources)) {
    sources_.messages = &messages;
    if (!sources_.freeText) sources_.freeText = [this](int i) { return def_.FreeText(i); };
}

// The memo is dropped first, because values may have changed since the last evaluation. Only a
// purely numeric result takes the report's decimal sign: with a comma "1.5" becomes "1,5", while
// "1.5 kW" stays as it is.
std::string ReportEvaluator::ValueOfDataString(const std::string& text) {
    depth_ = 1;
    memo_.clear();
    inProgress_.clear();
    std::string value = ValueOfDataStringI(text);
    // The result reads in the report's decimal sign; equations met inside
    // keep the point, which the arithmetic reads either way.
    if (sources_.decimalSign != '.' && !value.empty() &&
        value.find_first_not_of("0123456789.-+E") == std::string::npos)
        for (char& ch : value)
            if (ch == '.') ch = sources_.decimalSign;
    return value;
}

// Each nested equation costs two levels, one here and one in ValueOfSecString. Started from
// ValueOfDataString, the text and a chain of 14 equations fit under the limit of 32; the next one
// gives the recirculation message and an empty value.
std::string ReportEvaluator::ValueOfDataStringI(const std::string& text) {
    if (++depth_ >= kMaxDepth) {
        messages.push_back(kRecirculation);
        --depth_;
        return {};
    }
    const std::string replaced = ValueOfSecString(text);
    const std::string value = EvaluateArithmetic(replaced, messages);
    --depth_;
    return value;
}

// Once data has been received the held values are used and the catalogue is not asked; a value
// absent or empty then reads "0".
std::string ReportEvaluator::VariableText(std::size_t i) {
    if (i >= def_.variables.size()) return {};
    if (dataReceived) {
        const std::string held = i < heldValues.size() ? heldValues[i] : std::string();
        return held.empty() ? "0" : held;
    }
    const TemplateVariable& v = def_.variables[i];
    try {
        // The sixth digit, where StatusString writes addSort, is forced to "0". An out_of_range
        // from the catalogue becomes a message and an empty text.
        return cat_.FormatedValueStatus(v.number, v.code.substr(0, 5) + "0", sources_);
    } catch (const std::out_of_range& e) {
        messages.push_back(e.what());
        return {};
    }
}

// Variables are put in before equations, each group in definition order, so where two names
// overlap in the text the earlier one takes the match.
std::string ReportEvaluator::ValueOfSecString(const std::string& text) {
    if (depth_ == 0) {
        memo_.clear();
        inProgress_.clear();
    }
    if (++depth_ >= kMaxDepth) {
        messages.push_back(kRecirculation);
        --depth_;
        return {};
    }
    // Direct catalogue references first: "KD7¤¤", four digits and a code
    // string, read whole so that no template name can cut into their digits.
    std::vector<Segment> s;
    {
        std::size_t from = 0;
        for (;;) {
            const std::size_t at = text.find(kDirectPrefix, from);
            if (at == std::string::npos) break;
            // Five characters of prefix, four digits and six of code make 15; in UTF-8 each "¤"
            // takes two bytes, so a full reference is 17 bytes long.
            const std::size_t length = CharactersLength(text, at, 15);
            if (at > from) s.push_back({text.substr(from, at - from), false});
            s.push_back({cat_.VariableValue(text.substr(at, length), sources_), true});
            from = at + length;
        }
        if (from < text.size()) s.push_back({text.substr(from), false});
    }
    for (std::size_t i = 0; i < def_.variables.size(); ++i) {
        const std::string& name = def_.variables[i].name;
        if (name.empty() || !Occurs(s, name)) continue;
        Replace(s, name, VariableText(i));
    }
    for (std::size_t i = 0; i < def_.equations.size(); ++i) {
        const UserEquation& e = def_.equations[i];
        if (e.name.empty() || !Occurs(s, e.name)) continue;
        std::string value;
        if (dataReceived) {
            value = i < heldEquationValues.size() ? heldEquationValues[i] : std::string();
            if (value.empty()) value = "0";
        } else if (const auto known = memo_.find(i); known != memo_.end()) {
            value = known->second;
        } else if (inProgress_.count(i)) {
            // Met again while its own value is being worked out.
            messages.push_back(kRecirculation);
        } else {
            // Marked before the call and unmarked after it, so that a definition leading back to
            // this equation is caught by the branch above, which puts in an empty text. The memo
            // then serves later references within the same evaluation.
            inProgress_.insert(i);
            value = ValueOfDataStringI(e.definition);
            inProgress_.erase(i);
            memo_[i] = value;
        }
        Replace(s, e.name, value);
    }
    const std::vector<Segment>& out = s;
    std::string joined;
    for (const Segment& g : out) joined += g.text;
    --depth_;
    return joined;
}

// Kind 1 is built from number and code alone, without asking the catalogue. For the others the
// endings depend on the value kind: with value kind 3, part 3, area 1 and quantity 1, kind 0 ends
// in "_TBuildEng" and kind 2 in "_Sum_Building_Energy".
std::string CreateName(int kind, DataContainer& c, int n, const std::string& code, bool direction,
                       const CodeChoices& choices) {
    if (kind < 0 || kind > 2) return {};
    if (kind == 1) return "KD7_" + std::to_string(n) + "_" + code;
    const int t1 = c.DefType(n, 1), t2 = c.DefType(n, 2);
    const int valueKind = c.ActValue(n);
    const std::string typeName = t1 >= 1 && t1 <= 6 ? c.DefType1Name(t1) : std::string();
    const bool hasSub = t1 >= 1 && t1 <= 6 && c.DefType2Nr() > 0;
    const std::string subName = hasSub && t2 >= 1 && t2 <= 12 ? c.DefType2Name(t2) : std::string();
    auto word = [](int i, std::initializer_list<const char*> words) -> std::string {
        if (i < 0 || i >= static_cast<int>(words.size())) return {};
        return *(words.begin() + i);
    };
    const bool longName = kind == 0;
    std::string name = "KD7_";
    if (longName) {
        name += typeName.substr(0, typeName.empty() ? 0 : 1);
        if (hasSub) name += subName.substr(0, subName.empty() ? 0 : 1);
    } else {
        name += typeName + "_";
        if (hasSub) name += subName + "_";
    }
    name += c.Name(n);
    if (t1 == 1 && t2 == 1) return name;
    if (direction) return name + word(choices.part, {"_South", "_East", "_West", "_North", "_Sum", "_Average"});
    if (valueKind == 3) {
        if (longName)
            return name + word(choices.part, {"_D", "_N", "_M", "_T"}) + word(choices.area, {"M2", "Build"}) +
                   word(choices.kind, {"Pow", "Eng", "Flow", "Cost"});
        return name + word(choices.part, {"_Day", "_Night", "_Max", "_Sum"}) +
               word(choices.area, {"_/M2", "_Building"}) + word(choices.kind, {"_Power", "_Energy", "_Flow", "_Cost"});
    }
    if (valueKind == 2) return name + (longName ? word(choices.area, {"_M2", "_Build"}) : word(choices.area, {"_/M2", "_Building"}));
    return name;
}

}  // namespace kd7
