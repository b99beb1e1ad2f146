/*
 * Computes the profitability figures of a list of energy-saving measures and draws the diagrams
 * built on them. A DiagramWindow carries the data: parallel vectors in which one index means the
 * same measure, and text boxes that NVal turns into numbers. Autos_Click is the calculating half:
 * it runs PreSortCalc for the rates and present values, then fills the axis texts, the lifetime
 * groups, the visible table rows and the sums. Draw is the drawing half: it asks Refusal first and
 * then runs one diagram method. The diagrams with money axes open with frameStart, which turns the
 * axis texts into the members that later drawing scales by. Their curves queue labels with
 * endLabel, and placeEndLabels must run after the last of them.
 */
#include "analysis/ProfitabilityCalculator.h"

#include "analysis/InvestmentValues.h"
#include "analysis/RateSearches.h"
#include "base/FormatPattern.h"
#include "print/DrawO.h"
#include "print/FormatNumber.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace kd7::profitability {

namespace {

constexpr Colour kWhite = 16777215;
constexpr Colour kGrey = 12632256;
constexpr Colour kBlack = 0;

// Cuts towards zero, not downwards, so -0.3 gives 0 and not -1. AutoAxis and BarTop lean on this:
// for a value between 0.1 and 1 the power of ten becomes 1.
double Fix(double x) { return std::trunc(x); }

// Reads outside the vector give 0, so a column shorter than the measure count, or an empty list
// asked for its first entry, needs no test at the caller.
float At(const std::vector<float>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0.0f;
}
std::string AtS(const std::vector<std::string>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : std::string();
}

// "### ### ### ##0": whole number, digits grouped by threes with blanks.
std::string Grouped(double x, const char* pattern, char decimalSign) {
    // The pattern is not interpreted beyond this test: ".00" in it means two decimals, anything
    // else none. The grouping is done by hand below.
    const bool twoDecimals = std::string(pattern).find(".00") != std::string::npos;
    // The absolute value is formatted so that a minus sign cannot be counted as a digit when the
    // groups are set. The sign is put back at the end.
    std::string digits = FormatPattern(std::abs(x), twoDecimals ? "0.00" : "0", decimalSign);
    std::string tail;
    if (twoDecimals) {
        // The tail is the decimal sign and two digits, three characters, and is cut off so that
        // only whole digits are grouped.
        tail = digits.substr(digits.size() - 3);
        digits.resize(digits.size() - 3);
    }
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A blank goes in where the digits left are a multiple of three. For 1234567 that is at i
        // = 1 (six left) and i = 4 (three left), giving "1 234 567".
        if (i > 0 && (n - i) % 3 == 0) out += ' ';
        out += digits[static_cast<std::size_t>(i)];
    }
    // A negative value that rounds to zero loses its minus: -0.3 without decimals reads "0", and
    // -0.004 with two decimals reads "0.00".
    const bool negative = x < 0 && (out != "0" || (twoDecimals && tail != std::string(1, decimalSign) + "00"));
    return (negative ? "-" : "") + out + tail;
}

// "0.00E+0": two decimals and the exponent without leading zeros.
std::string Exponent(double x, char decimalSign) {
    // Zero has no logarithm, so it is answered before the exponent is worked out.
    if (x == 0) return FormatPattern(0.0, "0.00", decimalSign) + "E+0";
    int e = static_cast<int>(std::floor(std::log10(std::abs(x))));
    double m = x / std::pow(10.0, e);
    // Rounding to two decimals can lift the mantissa to 10. For 9.996E+12 it would read 10.00, so
    // the exponent goes to 13 and the mantissa to 0.9996, which is then written as 1.00.
    if (std::abs(std::round(std::abs(m) * 100) / 100) >= 10) {
        ++e;
        m /= 10;
    }
    return FormatPattern(m, "0.00", decimalSign) + (e < 0 ? "E-" : "E+") + std::to_string(std::abs(e));
}

// The yearly share of an investment that pays it back with interest, i / (1 - (1 + i)^-years). At
// 10 % over 10 years it is about 0.163. A rate or a time of 0 makes the divisor 0 and gives 1e25
// in place of a division by zero.
double Annuity(double rate, double years) {
    const double i = rate / 100.0;
    const double d = 1 - std::pow(1 + i, -years);
    return std::abs(d) < 1e-25 ? 1e25 : i / d;
}

}  // namespace

float UnitFactorOf(int choice) { return choice == 1 ? 1000.0f : choice == 2 ? 1e6f : 1.0f; }

// The number of measures comes from the text Nro, not from the vectors. Decimals are cut ("12,7"
// gives 12, where cNro would round to 13), and the result is held within 0 to 513.
int DiagramWindow::count() const {
    const double n = TotalAnalysCalcylClass::NVal(Nro);
    return static_cast<int>(std::clamp(std::trunc(n), 0.0, 513.0));
}

// Gives the parallel vectors one common length, which the direct indexing in PreSortCalc and
// Autos_Click needs. Existing entries stay, new ones are 0 or empty. A new per-measure vector must
// be added both here and in erase, or its rows drift away from the others.
void DiagramWindow::resize(int n) {
    const auto s = static_cast<std::size_t>(std::max(0, n));
    for (auto* v : {&MyKost, &My_Kost, &MyTBesp, &My_VBesp, &My_EBesp, &MyOBesp, &MyBruk, &MyTBespKvot, &MyProc,
                    &MyProcAccA, &MyProcAccN, &MyProcS, &My_EBespkWhM2, &My_VBespkWhM2, &MyVBespkWh, &MyEBespkWh,
                    &TA.MyNuKost})
        v->resize(s, 0.0f);
    MyDelAct.resize(s, 0);
    MyName.resize(s);
    MyKostp.resize(s);
    // Nro is rewritten so that count() agrees with the new length.
    Nro = std::to_string(n);
}

// Removes measure k from the parallel vectors, so later measures move down one index together. An
// index outside the list changes nothing.
void DiagramWindow::erase(int k) {
    const int n = static_cast<int>(MyName.size());
    if (k < 0 || k >= n) return;
    // The length is tested for each vector by itself, since one that is shorter than MyName may
    // have no entry k.
    const auto at = [k](auto& v) {
        if (k < static_cast<int>(v.size())) v.erase(v.begin() + k);
    };
    for (auto* v : {&MyKost, &My_Kost, &MyTBesp, &My_VBesp, &My_EBesp, &MyOBesp, &MyBruk, &MyTBespKvot, &MyProc,
                    &MyProcAccA, &MyProcAccN, &MyProcS, &My_EBespkWhM2, &My_VBespkWhM2, &MyVBespkWh, &MyEBespkWh,
                    &TA.MyNuKost})
        at(*v);
    at(MyDelAct);
    at(MyName);
    at(MyKostp);
    Nro = std::to_string(n - 1);
}

// ---------------------------------------------------------------- helpers

std::string TotalAnalysCalcylClass::cName_(const DiagramWindow& w, int i) { return AtS(w.MyName, i); }
// The cost is read from the text in MyKostp, not from the number in MyKost. An empty text gives 0.
float TotalAnalysCalcylClass::cCost(const DiagramWindow& w, int i) {
    return static_cast<float>(NVal(AtS(w.MyKostp, i)));
}
float TotalAnalysCalcylClass::cBruk(const DiagramWindow& w, int i) { return At(w.MyBruk, i); }
float TotalAnalysCalcylClass::cBesp(const DiagramWindow& w, int i) { return At(w.MyTBesp, i); }

// Writes a number with fewer decimals the larger it is: 0.05 becomes "0.0500", 5.123 becomes
// "5.12" and 1234 stays "1234". The tests run from small to large and the first that holds
// decides, so their order matters. Below 1e-10 the text is a plain "0".
std::string TotalAnalysCalcylClass::NStr(double X) const {
    const double a = std::abs(X);
    const char d = decimalSign;
    if (a < 1e-10) return "0";
    if (a < 1e-9) return FormatPattern(X, "0.00000000000000", d);
    if (a < 1e-8) return FormatPattern(X, "0.0000000000000", d);
    if (a < 1e-7) return FormatPattern(X, "0.000000000000", d);
    if (a < 1e-6) return FormatPattern(X, "0.00000000000", d);
    if (a < 1e-5) return FormatPattern(X, "0.0000000000", d);
    if (a < 0.0001) return FormatPattern(X, "0.000000000", d);
    if (a < 0.001) return FormatPattern(X, "0.000000", d);
    if (a < 0.01) return FormatPattern(X, "0.00000", d);
    if (a < 0.1) return FormatPattern(X, "0.0000", d);
    if (a < 1) return FormatPattern(X, "0.000", d);
    if (a < 10) return FormatPattern(X, "0.00", d);
    if (a < 100) return FormatPattern(X, "0.0", d);
    if (a < 100000) return FormatPattern(X, "0", d);
    // From 100000 on, the value is divided by a power of a thousand and the power written after
    // it: 250000 becomes "250E+3". NVal reads such texts back.
    if (a < 1e6) return FormatPattern(X / 1000, "0", d) + "E+3";
    if (a < 1e7) return FormatPattern(X / 1e6, "0.00", d) + "E+6";
    if (a < 1e8) return FormatPattern(X / 1e6, "0.0", d) + "E+6";
    if (a < 1e9) return FormatPattern(X / 1e6, "0", d) + "E+6";
    if (a < 1e12) return FormatPattern(X / 1e9, "0", d) + "E+9";
    return Exponent(X, d);
}

double TotalAnalysCalcylClass::NVal(const std::string& S) {
    // The leading number, either decimal sign, blanks skipped (as the
    // runtime's Val reads a text).
    std::string t;
    // Blanks are dropped everywhere, not just in front, so grouped numbers survive: "1 250,5 kr"
    // becomes "1250.5kr" and gives 1250.5.
    for (char c : S) {
        if (c == ' ' || c == '\t') continue;
        t += c == ',' ? '.' : c;
    }
    std::size_t i = 0;
    std::string num;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) num += t[i++];
    bool digits = false, point = false;
    while (i < t.size()) {
        const char c = t[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
            // Digits and at most one point are collected. A second point ends the number, so
            // "1.234,5" is read as 1.234.
            num += c;
        } else if (c == '.' && !point) {
            point = true;
            num += c;
        } else {
            break;
        }
        ++i;
    }
    // A text without a digit, an empty box among them, counts as 0. Callers that need a positive
    // number test for that themselves, as Refusal does.
    if (!digits) return 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        // The exponent is gathered apart and joined on only if a digit follows the letter. "3
        // euro" therefore reads as 3, while "2.50E+6" reads as 2500000.
        std::size_t j = i + 1;
        std::string ex = "e";
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ex += t[j++];
        bool any = false;
        while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) {
            ex += t[j++];
            any = true;
        }
        if (any) num += ex;
    }
    const double v = std::strtod(num.c_str(), nullptr);
    // An exponent too large for a double, as in "1e999", gives infinity from strtod and is turned
    // into 0 here.
    return std::isfinite(v) ? v : 0.0;
}

std::int16_t TotalAnalysCalcylClass::cNro(const std::string& S) {
    // To the nearest whole number, a half to the even one, as the runtime converts.
    const double v = std::clamp(std::nearbyint(NVal(S)), 0.0, 513.0);
    return static_cast<std::int16_t>(v);
}

double TotalAnalysCalcylClass::Log10(double X) { return std::log(X) / std::log(10.0); }

// Finds the number of years at which the annuity factor is X when the rate is practically 0, which
// is close to 1 / X: X = 0.05 gives 20 years. RateCurveDiagram uses it for the point where a curve
// leaves the zero line.
float TotalAnalysCalcylClass::Pcalc(double X) {
    // The rate is tiny and not 0, because the formula would divide 0 by 0 at a true zero.
    const double i = 1e-10;
    auto a = [i](double N) { return i / (1 - std::pow(1 + i, -N)); };
    // The search starts at 20 and moves by 10, 5, 2.5 and so on. These steps add up to 20, so the
    // answer lies between 0 and 40 years.
    double N = 20, A = a(N);
    // Each halving is finer; past 60 the step is below what a double holds.
    for (int k = 1; std::abs(A - X) > 5e-05 && k <= 60; ++k) {
        // The factor falls as the years grow, so a factor below X means too many years and the
        // step goes down.
        N += A < X ? -20.0 / std::pow(2.0, k) : 20.0 / std::pow(2.0, k);
        A = a(N);
    }
    return static_cast<float>(N);
}

std::int16_t TotalAnalysCalcylClass::NextR(std::int16_t R, float X) { return economy::NextCurveValue(R, X); }

namespace {
// Choice 0 is a factor of a thousand and choice 1 of a million; inverse divides in place of
// multiplying, so 2500 with choice 0 gives 2.5. Any other choice returns -1e25 as a mark of no
// unit, not a usable number.
float UnitScaled(std::int16_t choice, float x, bool inverse) {
    if (choice != 0 && choice != 1) return -1e25f;
    const float f = choice == 0 ? 1000.0f : 1e6f;
    return inverse ? x / f : x * f;
}
// The unit index is held to the two entries the array has.
std::int16_t Slot(const std::array<std::int16_t, 2>& a, int u) { return a[static_cast<std::size_t>(std::clamp(u, 0, 1))]; }
}  // namespace

float TotalAnalysCalcylClass::SOEBesp(const DiagramWindow& w, int u, float x) { return UnitScaled(Slot(w.SOEBespData, u), x, false); }
float TotalAnalysCalcylClass::SOVBesp(const DiagramWindow& w, int u, float x) { return UnitScaled(Slot(w.SOVBespData, u), x, false); }
float TotalAnalysCalcylClass::SOOBesp(const DiagramWindow& w, int u, float x) { return UnitScaled(Slot(w.SOOBespData, u), x, false); }
float TotalAnalysCalcylClass::SOEBespI(const DiagramWindow& w, int u, float x) { return UnitScaled(Slot(w.SOEBespData, u), x, true); }
float TotalAnalysCalcylClass::SOVBespI(const DiagramWindow& w, int u, float x) { return UnitScaled(Slot(w.SOVBespData, u), x, true); }
float TotalAnalysCalcylClass::SOOBespI(const DiagramWindow& w, int u, float x) { return UnitScaled(Slot(w.SOOBespData, u), x, true); }

// Picks an axis end above S and a step of one power of ten. For S = 3400 the power is 1000, so the
// axis ends at 4000 in steps of 1000. An S exactly on a step goes one further: 4000 gives 5000.
void TotalAnalysCalcylClass::AutoAxis(double S, float& maximum, float& step) {
    // No sum gives an axis of 1 with step 0.1, both above 0, which Refusal demands of the axis
    // texts. The exit also keeps the logarithm below from a value it is not defined for.
    if (S <= 0) {
        maximum = 1;
        step = 0.1f;
        return;
    }
    const double e = std::log10(S);
    const double p = std::pow(10.0, Fix(e));
    maximum = static_cast<float>((Fix(S / p) + 1) * p);
    step = static_cast<float>(p);
}

float TotalAnalysCalcylClass::BarTop(double Max) {
    // The half added to the logarithm sends values from about 316 up to the next power: 450 starts
    // at 1000 and is left there, while 180 starts at 100.
    float S = static_cast<float>(std::pow(10.0, Fix(Log10(Max) + 0.5)));
    for (int k = 2; k <= 9; ++k)
        if (Max > S && Max < k * S) {
            // The top becomes the first multiple above Max: 180 gives 200 and 250 gives 300. The
            // loop must stop here, since S itself has changed and later multiples would build on
            // the new value.
            S = static_cast<float>(k) * S;
            break;
        }
    return S;
}

// The rates to draw lines for, with s the font size, so that labels do not crowd. Up to 10 the
// list is 1 to 6, 8, 10, 15, 20, 25, 30, 40, 50. Up to 25 it is 1, 2, 5, 10, 15, 20, 30, 50. Above
// 25 it is every whole rate from 1 to 50.
std::vector<int> TotalAnalysCalcylClass::InterestRates(double s) {
    std::vector<int> out;
    for (int p = 1; p <= 50; ++p) {
        if (s <= 10) {
            // The skips change the loop variable itself, and the tests act on what the one before
            // left. At size 10, p = 11 becomes 12 here and 15 on the next line. The loop's own
            // step comes on top of that.
            if (p > 6) ++p;
            if (p > 10) p += 3;
            if (p > 30) p += 5;
        } else if (s <= 25) {
            if (p == 3) p += 2;
            if (p == 6 || p == 11 || p == 16) p += 4;
            if (p > 20) p += 9;
            if (p > 30) p += 10;
        }
        if (p <= 50) out.push_back(p);
    }
    return out;
}

// ---------------------------------------------------------------- the table

void TotalAnalysCalcylClass::PreSortCalc(DiagramWindow& w) const {
    const int n = w.count();
    // The vectors are brought to the count first, because the loops below index them without a
    // range test.
    w.resize(n);
    const float N = static_cast<float>(NVal(w.CalcYears));
    const float rent = static_cast<float>(NVal(w.KalkylRenta));
    // The longest lifetime is needed for the quoted saving of every measure, so it is found in a
    // pass of its own before the main loop.
    float longest = 0;
    for (int k = 0; k < n; ++k) {
        auto& life = w.MyBruk[static_cast<std::size_t>(k)];
        longest = std::max(longest, life);
    }
    std::vector<MeasureMoney> money(static_cast<std::size_t>(n));
    float sumKost = 0, sumBesp = 0, sumWeighted = 0;
    for (int k = 0; k < n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // My_Kost is written first; the figures below are built on it and not on MyKost.
        w.My_Kost[i] = SOKost(w.MyKost[i]);
        const float I = w.My_Kost[i], B = w.MyTBesp[i], L = w.MyBruk[i];
        w.TA.MyNuKost[i] = NuValueInvest(N, I, L, rent, 1, 0);
        const float own = economy::AnnuityFactor(rent, L), full = economy::AnnuityFactor(rent, longest);
        // The quoted saving spreads what a measure saves over its own life across the longest life
        // in the list. At 0 % the factors are the years themselves, so 1000 a year for 10 years
        // beside a longest life of 20 becomes 1000 * 10 / 20 = 500 a year. A factor near 0 leaves
        // the saving as it is.
        w.MyTBespKvot[i] = std::abs(full) > 1e-20f ? B * own / full : B;
        w.MyProc[i] = Itteration_1(I, B, L, L, rent, 0, 1, 0);
        // Simple payback in years, investment by yearly saving. A saving of 0.001 or less gives 0
        // and not a huge number.
        w.MyProcS[i] = B > 0.001f ? I / B : 0.0f;
        // The money list is filled as the loop goes, so entry k must be stored before the call on
        // the next line asks for the rate up to k. Entries after k are not filled yet.
        money[i] = {B, I, L};
        w.MyProcAccN[i] = KalcylRäntaAccN(k, money);
        // The sums run in list order, so the accumulated rates of a measure depend on those
        // standing before it. Changing the order of the list calls for a new calculation.
        sumKost += I;
        sumBesp += B;
        sumWeighted += I * L;
        // The mean lifetime so far, weighted by investment: 100 at 10 years and 300 at 20 years
        // give 7000 / 400 = 17.5. Without any investment the measure's own life is used.
        const float mean = std::abs(sumKost) > 1e-20f ? sumWeighted / sumKost : L;
        w.MyProcAccA[i] = Itteration_1(sumKost, sumBesp, mean, mean, rent, 0, 1, 0);
    }
}

// Recalculates the whole window. It has to run after a change to the measures, the rate or the
// units, since the drawing methods read the columns and texts it leaves behind.
void TotalAnalysCalcylClass::Autos_Click(DiagramWindow& w) {
    const int N = w.count();
    if (N < 1) {
        // MessageShown keeps the message from coming again on each recalculation while the count
        // is wrong. A valid count clears it below.
        if (MessageShown == 0) {
            if (message) message(w.AntalÅtgärderÄrFel);
            MessageShown = -1;
            if (startMessageTimer) startMessageTimer();
        }
        // With no measures the table, sums and axes keep their former contents.
        return;
    }
    MessageShown = 0;
    PreSortCalc(w);
    MeasureCount = static_cast<std::int16_t>(N);
    // With autoscale on, the lifetime groups, the mean lifetime and the axis texts are worked out.
    // With it off, the axis texts in the window stay as they are and the groups are those of an
    // earlier run.
    if (w.OptionVALUE.Autoscale == 1) {
        // LifeTimes counts from 1, while LifeTimeGroup is indexed by measure from 0 and holds a
        // group number from 1. The count is at least 1 here, so the first entry exists.
        LifeTimes(1) = w.MyBruk[0];
        LifeTimeGroup(0) = 1;
        LifeTimeCount = 1;
        for (int k = 1; k < N; ++k) {
            float& life = w.MyBruk[static_cast<std::size_t>(k)];
            int found = 0;
            for (int j = 1; j <= LifeTimeCount; ++j)
                if (life == LifeTimes(j)) found = j;
            if (found > 0) {
                LifeTimeGroup(k) = static_cast<std::int16_t>(found);
                continue;
            }
            // life is a reference, so raising it to 1 changes MyBruk in the window too.
            if (life < 1) life = 1;
            // There is room for three groups, and the count stops there. With lifetimes 10, 15, 20
            // and 25 the last one takes the third place, leaving 10, 15 and 25.
            LifeTimeCount = static_cast<std::int16_t>(std::min(3, LifeTimeCount + 1));
            LifeTimes(LifeTimeCount) = life;
            LifeTimeGroup(k) = LifeTimeCount;
        }
        // With a single lifetime there is nothing to tell apart, so colours and curve choices are
        // turned off. The third choice appears with the third lifetime.
        w.OptionVALUE.UseLiftimeColor = LifeTimeCount > 1 ? 1 : 0;
        w.Antal_brukstiderVisible = LifeTimeCount > 1;
        w.DRKVisible = {LifeTimeCount > 1, LifeTimeCount > 1, LifeTimeCount > 2};
        w.Antal_brukstider = w.Antal_brukstiderText + " = " + std::to_string(LifeTimeCount);
        for (int g = 0; g < 3; ++g)
            w.DRKCaption[static_cast<std::size_t>(g)] =
                w.Kurva_för + " " + SystemNumberText(LifeTimes(g + 1), decimalSign) + " " + w.Year;
        if (CalcMode == 0) {
            double num = 0, den = 0;
            for (int k = 0; k < N; ++k) {
                // The cost is the weight of the mean. The unit factor stands in both sums and
                // cancels in the quotient, so the mean is in years whatever the money unit is.
                const double c = static_cast<double>(SOKost(w.MyKost[static_cast<std::size_t>(k)])) * InvestUnitFactor;
                num += c * w.MyBruk[static_cast<std::size_t>(k)];
                den += c;
            }
            w.MeanLifeTime = std::abs(den) < 1e-20 ? "0" : SystemNumberText(static_cast<float>(num / den), decimalSign);
        }
        double S1 = 0, S0 = 0;
        for (int k = 0; k < N; ++k) {
            const auto i = static_cast<std::size_t>(k);
            // The axes are fitted to what the chosen mode plots: mode 2 sums the quoted savings,
            // and mode 1 the present values in place of the investments.
            if (CalcMode == 2) S1 += SavingUnitFactor * w.MyTBespKvot[i];
            else if (CalcMode >= 0 && CalcMode <= 4) S1 += SavingUnitFactor * w.MyTBesp[i];
            S0 += CalcMode == 1 ? InvestUnitFactor * w.TA.MyNuKost[i] : SOKost(w.MyKost[i]) * InvestUnitFactor;
        }
        float mx = 0, st = 0;
        // S1 becomes the vertical axis (MsX1, MsP1) and S0 the horizontal one (MsX0, MsP0). They
        // are stored as texts, which frameStart reads when a diagram is drawn.
        AutoAxis(S1, mx, st);
        w.MsX1 = SystemNumberText(mx, decimalSign);
        w.MsP1 = SystemNumberText(st, decimalSign);
        AutoAxis(S0, mx, st);
        w.MsX0 = SystemNumberText(mx, decimalSign);
        w.MsP0 = SystemNumberText(st, decimalSign);
    }
    auto pct = [this](float v) {
        // A rate that HasRate rejects is shown as a dash. Above 99.99999 the decimals are dropped.
        return HasRate(v) ? FormatPattern(v, v > 99.99999f ? "0" : "0.00", decimalSign) : std::string("–");
    };
    for (int r = 0; r < 10; ++r) {
        // The table shows ten rows starting at RowOffset, so row r is measure RowOffset + r.
        const int k = RowOffset + r;
        const auto ri = static_cast<std::size_t>(r);
        if (k >= N) {
            // Rows past the end are emptied; otherwise they would go on showing measures that were
            // scrolled away or deleted.
            w.besp[ri] = w.LV[ri] = w.LVX[ri] = "";
            continue;
        }
        w.besp[ri] = FormatPattern(SOBespI(At(w.MyTBesp, k)), "0.00", decimalSign);
        w.LVBack[ri] = CalcMode == 1 ? 0x80FFFF : CalcMode == 2 ? 0xC0E0FF : static_cast<Colour>(0x8000000F);
        w.LV[ri] = pct(At(w.MyProc, k));
        // The extra column follows TotalMode: 3 and 4 show the two accumulated rates, any other
        // mode the simple payback.
        if (w.OptionVALUE.TotalMode == 3) w.LVX[ri] = pct(At(w.MyProcAccA, k));
        else if (w.OptionVALUE.TotalMode == 4) w.LVX[ri] = pct(At(w.MyProcAccN, k));
        else w.LVX[ri] = FormatPattern(At(w.MyProcS, k), "0.00", decimalSign);
    }
    // The index in T is the index in SumRow, so T[0] stays unused.
    std::array<float, 8> T{};
    for (int k = 0; k < N; ++k) {
        const auto i = static_cast<std::size_t>(k);
        T[1] += w.MyKost[i];
        T[2] += w.My_VBesp[i];
        T[4] += w.My_EBesp[i];
        T[3] += w.VPrim <= 1 ? w.MyVBespkWh[i] : w.My_VBespkWhM2[i];
        T[5] += w.VPrim <= 1 ? w.MyEBespkWh[i] : w.My_EBespkWhM2[i];
        T[6] += w.MyOBesp[i];
        // The saving is scaled before it is added, just as the besp column above is, so the sum is
        // in the unit the rows show.
        T[7] += SOBespI(w.MyTBesp[i]);
    }
    for (int i = 1; i <= 7; ++i) w.SumRow[static_cast<std::size_t>(i)] = NStr(T[static_cast<std::size_t>(i)]);
    w.SumRow[8] = "-";
    auto sum = [this](float v) { return HasRate(v) ? NStr(v) : std::string("–"); };
    // An accumulated rate cannot be summed: the value at the last measure already covers the whole
    // list. In other modes SumRow[9] is left untouched.
    if (w.OptionVALUE.TotalMode == 3) w.SumRow[9] = sum(At(w.MyProcAccA, N - 1));
    else if (w.OptionVALUE.TotalMode == 4) w.SumRow[9] = sum(At(w.MyProcAccN, N - 1));
}

void TotalAnalysCalcylClass::DelActClicked(int Index, std::int16_t value, DiagramWindow& w) {
    // Index is the row in the visible table, so the scroll offset turns it into a measure number.
    const int k = RowOffset + Index;
    // The value is stored only while LastControl names this box. In any other case just the state
    // of the button is worked out again.
    if (LastControl == "DelAct" && k >= 0 && k < static_cast<int>(w.MyDelAct.size()))
        w.MyDelAct[static_cast<std::size_t>(k)] = value;
    // The button is on if any measure is marked, including those outside the ten visible rows.
    w.Command3Enabled = false;
    const int N = w.count();
    for (int j = 0; j < N && j < static_cast<int>(w.MyDelAct.size()); ++j)
        if (w.MyDelAct[static_cast<std::size_t>(j)] == 1) w.Command3Enabled = true;
}

void TotalAnalysCalcylClass::UnitInClicked(int Index, std::int16_t listPosition, DiagramWindow& w,
                                          const std::array<std::string, 2>& unitTexts) {
    const auto i = static_cast<std::size_t>(std::clamp(Index, 0, 1));
    w.ebespSortIn[i] = listPosition;
    // Entry 1 is kept equal to entry 0, whichever of the two was clicked.
    w.ebespSortIn[1] = w.ebespSortIn[0];
    if (LastControl == "EBESP") {
        // The choice is copied to SOEBespData, which SOEBesp and SOEBespI scale by. unitChanged
        // runs before Autos_Click, so whatever it changes in the window is part of the
        // recalculated table.
        w.SOEBespData[i] = w.ebespSortIn[i];
        if (unitChanged) unitChanged(w);
        Autos_Click(w);
    }
    w.SortLabel[3] = "[" + unitTexts[0] + "]";
    w.SortLabel[4] = "[" + unitTexts[1] + "]";
}

// ---------------------------------------------------------------- drawing primitives

void TotalAnalysCalcylClass::text(double x, double y, const std::string& s, bool bold) {
    // The point is the upper left corner of the text in diagram units, with y growing upwards;
    // plateText relies on this when it paints from y down to y - h.
    Surface->CurrentX(x);
    Surface->CurrentY(y);
    if (bold) {
        Surface->ForeColor(kBlack);
        Surface->PrintItF(s);
    } else {
        Surface->PrintIt(s, kBlack);
    }
}

void TotalAnalysCalcylClass::line(double x1, double y1, double x2, double y2, Colour c) {
    Surface->LineIt(x1, y1, x2, y2, c, "");
    // The next text of a line stands at its end.
    Surface->CurrentX(x2);
    Surface->CurrentY(y2);
}

void TotalAnalysCalcylClass::fillBox(double x1, double y1, double x2, double y2, Colour c) {
    Surface->LineIt(x1, y1, x2, y2, c, "BF");
}

void TotalAnalysCalcylClass::outline(double x1, double y1, double x2, double y2, Colour c) {
    Surface->LineIt(x1, y1, x2, y2, c, "B");
}

void TotalAnalysCalcylClass::disc(double x, double y, double r, Colour c) {
    // The white disc covers the lines beneath before the ring is drawn. Discs therefore have to
    // come after the chain's lines, which is why the measures are walked a second time for them.
    Surface->CircleIt(x, y, r, kWhite, "BF");
    Surface->CircleIt(x, y, r, c, "");
}

void TotalAnalysCalcylClass::width(double w) { Surface->DrawWidth(w); }

void TotalAnalysCalcylClass::endLabel(SurfacePoint end, std::string label) {
    // The label is only queued. Nothing is written until placeEndLabels, which needs to know them
    // all to keep them apart. With labels off the queue stays empty.
    if (ShowLabels) endLabels_.push_back({end, std::move(label)});
}

void TotalAnalysCalcylClass::placeEndLabels() {
    DrawO& s = *Surface;
    const double X = XAxisMax, Y = YAxisMax;
    // The absolute value makes the height usable whichever way the scale runs.
    const double h = std::abs(s.ExactTextHeight("0%"));
    const double gap = 0.01 * X;
    std::vector<EndLabel> right, top;
    // A line that ends on the top side gets its label above; one ending at the right side, or in
    // the upper right corner, gets it beside the frame. The small tolerance allows for rounding in
    // the computed end points.
    for (EndLabel& e : endLabels_) (e.end.y >= Y * (1 - 1e-6) && e.end.x < X * (1 - 1e-6) ? top : right).push_back(e);
    // The queue is emptied at once, so the next diagram does not repeat these labels.
    endLabels_.clear();
    // Beside the right side: downward from the highest, a line apart.
    std::stable_sort(right.begin(), right.end(), [](const EndLabel& a, const EndLabel& b) { return a.end.y > b.end.y; });
    // The start value lies high enough that the first label is not moved: its limit is Y + 0.9 h,
    // while a label centred on the topmost end needs no more than Y + 0.5 h.
    double below = Y + 2 * h;
    for (const EndLabel& e : right) {
        // A label is centred on its line's end unless that would touch the one above. With h = 10
        // and ends at 100 and 98, the first stands at 105 and the second is moved from 103 to 94.
        const double y = std::min(e.end.y + h / 2, below - 1.1 * h);
        text(X + gap, y, e.text);
        below = y;
    }
    // Above the top side: rightward from the leftmost, a gap apart, one line over the frame.
    std::stable_sort(top.begin(), top.end(), [](const EndLabel& a, const EndLabel& b) { return a.end.x < b.end.x; });
    // So far to the left that the first label is free to stand centred on its line.
    double after = -1e300;
    int row = 0;
    for (const EndLabel& e : top) {
        const double width = std::abs(s.ExactTextWidth(e.text));
        double x = std::max(e.end.x - width / 2, after + gap);
        // A label that would run past the right side starts a second row.
        if (x + width > X && row == 0) {
            // The second row opens once. Its first label goes back to being centred on its own
            // end, but not left of the frame, and the rest follow to its right.
            row = 1;
            x = std::max(e.end.x - width / 2, 0.0);
        }
        text(x, Y + (1.3 + 1.1 * row) * h, e.text);
        after = x + width;
    }
}

void TotalAnalysCalcylClass::plateText(double x, double y, const std::string& label) {
    // Without this an empty name would still paint a plate.
    if (label.empty()) return;
    // A name inside the plot stands on a white plate the grid does not cross.
    const double w = std::abs(Surface->ExactTextWidth(label)), h = std::abs(Surface->ExactTextHeight(label));
    fillBox(x, y, x + w, y - h, kWhite);
    text(x, y, label);
}

void TotalAnalysCalcylClass::footCaption(int line, const std::string& caption, bool bold) {
    if (!ShowLabels || caption.empty()) return;
    const double h = std::abs(Surface->ExactTextHeight("0"));
    text(-0.15 * XAxisMax, -0.025 * YAxisMax - (2.4 + 1.2 * line) * h, caption, bold);
}

void TotalAnalysCalcylClass::axisTitleX(const std::string& title) {
    if (!ShowLabels || title.empty()) return;
    const double h = std::abs(Surface->ExactTextHeight("0"));
    const double width = std::abs(Surface->ExactTextWidth(title));
    // The title ends at the right side of the frame. One too long for that starts at -0.15 of the
    // axis, still inside the left edge that frameStart puts at -0.2.
    text(std::max(-0.15 * XAxisMax, XAxisMax - width), -0.025 * YAxisMax - 1.2 * h, title);
}

void DiagramWordsIn(DiagramWindow& e, const Texts& texts) {
    // The present word is handed on as the default, so the words already in the window serve where
    // the text list has no entry.
    const auto word = [&texts](int n, std::string& into) { into = TextOrDefault(texts, n, into); };
    word(10600, e.Year);
    word(10601, e.Före);
    word(10602, e.Efter);
    word(10603, e.Värme);
    word(10604, e.El);
    word(10605, e.Investering);
    word(10606, e.Besparing);
    word(10607, e.Money);
    word(10608, e.LifeTime1);
    word(10609, e.DiffLifeTime);
    word(10610, e.Krav);
    word(10611, e.Kurva_för);
    word(10612, e.Antal_brukstiderText);
}

// The text list decides first, with the Swedish text as its default, and the English one is then
// not used. Without a list the language name picks, and a third language gets an empty text, which
// callers take as nothing to write.
std::string TotalAnalysCalcylClass::lang(int n, const std::string& sv, const std::string& en) const {
    if (texts) return TextOrDefault(texts, n, sv);
    if (LanguageName == "Svenska") return sv;
    if (LanguageName == "English") return en;
    return {};
}

Colour TotalAnalysCalcylClass::measureColour(const DiagramWindow& w, int i) const {
    if (UseLifeTimeColours != 1) return w.LineColor;
    // A lifetime that is in none of the groups falls back to the first group's colour.
    int g = 0;
    // The lifetimes may be compared exactly, because Autos_Click copied the group values from
    // MyBruk.
    for (int j = 0; j < LifeTimeCount && j < 3; ++j)
        if (LifeTimes(j + 1) == At(w.MyBruk, i)) g = j;
    return w.DRKF[static_cast<std::size_t>(g)];
}

// ---------------------------------------------------------------- refusals

std::string TotalAnalysCalcylClass::Refusal(Diagram d, const DiagramWindow& w) const {
    // Returns the reason why a diagram cannot be drawn, or an empty text if it can. The tests keep
    // later divisions and logarithms from meeting a zero, so a new diagram with an input of its
    // own needs its case here.
    switch (d) {
    case Diagram::AnnuityFactor:
        if (NVal(w.Value_0) <= 0) return TextOrDefault(texts, 9592, "Antal år måste vara större än 0.");
        return {};
    case Diagram::RateCurve: {
        const double n = NVal(w.Pt_1[1]);
        // The lifetime is held to 1 to 50 years because that is the width of the diagram's time
        // axis.
        if (NVal(w.Pt_1[0]) <= 0 || n < 1 || n > 50)
            return TextOrDefault(texts, 9593, "Kvoten måste vara större än 0 och livslängden 1 till 50 år.");
        return {};
    }
    case Diagram::BeforeAfter:
        // BarTop takes the logarithm of this sum.
        if (NVal(w.ElFöre) + NVal(w.VärmeFöre) <= 0)
            return TextOrDefault(texts, 9594, "Energianvändningen före åtgärderna måste vara större än 0.");
        return {};
    default:
        break;
    }
    // The remaining diagrams share these tests: profitLine divides by both unit factors, and the
    // grid loops of frameStart and verticalScale divide by the axis steps.
    if (InvestUnitFactor == 0 || SavingUnitFactor == 0) return TextOrDefault(texts, 12797, "Enhetsfaktorn får inte vara 0.");
    if (NVal(w.MsX0) <= 0 || NVal(w.MsX1) <= 0 || NVal(w.MsP0) <= 0 || NVal(w.MsP1) <= 0)
        return TextOrDefault(texts, 9595, "Axlarnas största värden och steg måste vara större än 0.");
    return {};
}

bool TotalAnalysCalcylClass::Draw(Diagram d, DiagramWindow& w) {
    // On a refusal the surface is left untouched and the result is false; Refusal gives the caller
    // the text to show.
    if (!Refusal(d, w).empty()) return false;
    switch (d) {
    case Diagram::AnnuityFactor: AnnuityFactorDiagram(w); break;
    case Diagram::RateCurve: RateCurveDiagram(w); break;
    case Diagram::Investment: InvestmentDiagram(w); break;
    case Diagram::PresentValue: PresentValueDiagram(w); break;
    case Diagram::BeforeAfter: BeforeAfterDiagram(w); break;
    case Diagram::QuotedSaving: QuotedSavingDiagram(w); break;
    case Diagram::AccumulatedInterest: AccumulatedInterestDiagram(w); break;
    case Diagram::BreakEven: BreakEvenDiagram(w); break;
    case Diagram::Payback: PaybackDiagram(w); break;
    }
    return true;
}

// ---------------------------------------------------------------- reference diagrams

void TotalAnalysCalcylClass::AnnuityFactorDiagram(DiagramWindow& w) {
    // Draws a line from the origin for each rate, with the annuity factor over the given years as
    // its slope. The plot is 10 wide and 1 high, and the scale leaves room around it for numbers
    // and labels.
    DrawO& s = *Surface;
    s.Cls();
    s.ScaleIt(-1, 1.2, 11, -0.2);
    s.Font(SurfaceFont{"Arial", 10});
    s.ForeColor(kBlack);
    s.BackColor(kWhite);
    fillBox(-1, 1.2, 11, -0.2, kWhite);
    width(1);
    const char d = decimalSign;
    for (int k = 1; k <= 20; ++k) line(-0.05, k * 0.05, 10, k * 0.05, kGrey);
    for (int k = 1; k <= 10; ++k) {
        const double y = k * 0.1;
        line(-0.1, y, 10, y, kGrey);
        if (ShowLabels) text(-0.5, y + 0.025, FormatPattern(y, "0.0", d));
    }
    if (ShowLabels) text(-0.5, 0.025, FormatPattern(0.0, "0.0", d));
    for (int k = 1; k <= 20; ++k) line(k * 0.5, -0.01, k * 0.5, 1, kGrey);
    for (int k = 1; k <= 10; ++k) {
        line(k, -0.01, k, 1, kGrey);
        if (ShowLabels) text(k - 0.05, -0.03, std::to_string(k));
    }
    if (ShowLabels) {
        text(-0.05, -0.03, "0");
        text(0, 1.1, "N [-]");
        const std::string t = lang(10576, "Antal år ", "Number of year ");
        // Under the axis' numbers, clear of the lines' labels over the top.
        if (!t.empty()) text(0, -0.03 - 1.4 * std::abs(s.ExactTextHeight("0")), t + w.Value_0);
    }
    line(0, 0, 0, 1, kBlack);
    line(0, 0, 10, 0, kBlack);
    static constexpr int rates[] = {2, 4, 6, 8, 10, 12, 15, 20, 25};
    const double N = NVal(w.Value_0);
    // The labels of the lines that end on the top side stand over it in
    // rows, each in the lowest row where it clears the label before it; those
    // that end on the right side beside it, downward a line apart.
    std::vector<double> rowEnd;
    const double lineHeight = std::abs(s.ExactTextHeight("r"));
    double below = 1e300;
    // The rates are taken from 25 % down to 2 %, steepest line first. The ends then come from left
    // to right along the top and downwards along the right side, the order the placing of the
    // labels below counts on.
    for (int k = 8; k >= 0; --k) {
        const double a = Annuity(rates[k], N);
        const std::string label = "r = " + std::to_string(rates[k]) + "%";
        // Where the line leaves the plot depends on the slope. 10 % over 10 years has 1 / a of
        // about 6.1 and ends on the top at x = 6.1. 2 % over 20 years has about 16.4 and ends at
        // the right side at height 0.61.
        if (1 / a > 10) {
            line(0, 0, 10, 10 * a, kBlack);
            if (!ShowLabels) continue;
            const double y = std::min(10 * a + lineHeight / 2, below - 1.1 * lineHeight);
            text(10.3, y, label);
            below = y;
        } else {
            line(0, 0, 1 / a, 1, kBlack);
            if (!ShowLabels) continue;
            const double labelWidth = std::abs(s.ExactTextWidth(label));
            const double x = 1 / a - labelWidth / 2;
            // rowEnd holds where the last label of each row ends. The search stops at the first
            // row that leaves a gap of 0.1, and a new row is opened if there is none.
            std::size_t row = 0;
            while (row < rowEnd.size() && rowEnd[row] + 0.1 > x) ++row;
            if (row == rowEnd.size()) rowEnd.push_back(0);
            rowEnd[row] = x + labelWidth;
            text(x, 1 + (1.3 + 1.2 * static_cast<double>(row)) * lineHeight, label);
        }
    }
    s.EndIt();
}

void TotalAnalysCalcylClass::RateCurveDiagram(DiagramWindow& w) {
    // Draws the rate against the lifetime, one curve for each annuity factor, and marks the user's
    // own factor and lifetime on top.
    DrawO& s = *Surface;
    const char d = decimalSign;
    s.Cls();
    s.ScaleIt(-10, 40, 60, -5);
    s.Font(SurfaceFont{"Arial", 10});
    fillBox(-10, -5, 60, 40, kWhite);
    width(1);
    for (int r = 0; r <= 35; ++r) line(-0.5, r, 50, r, kGrey);
    for (int r = 0; r <= 35; r += 5) {
        line(-1, r, 50, r, kGrey);
        if (ShowLabels) text(-3, r + 0.5, FormatPattern(static_cast<double>(r), "00", d));
    }
    if (ShowLabels) text(-3, 38, lang(10577, "Ränta r [%]", "Ränta r [%]"));
    for (int n = 0; n <= 50; ++n) line(n, -0.5, n, 35, kGrey);
    for (int n = 0; n <= 50; n += 5) {
        line(n, -1, n, 35, kGrey);
        if (ShowLabels) text(n - 0.5, -1.3, FormatPattern(static_cast<double>(n), "00", d));
    }
    if (ShowLabels) {
        // Under the axis' numbers, ending at the frame's right side.
        const std::string t = lang(10578, "Antal år [år]", "Antal år [år]");
        text(50 - std::abs(s.ExactTextWidth(t)), -1.3 - 1.4 * std::abs(s.ExactTextHeight(t)), t);
    }
    line(0, 0, 50, 0, kBlack);
    line(50, 0, 50, 35, kBlack);
    line(50, 35, 0, 35, kBlack);
    line(0, 35, 0, 0, kBlack);
    // Joins the rates at 1 to 50 years for one factor and returns the rate at 50 years, where the
    // label goes.
    auto curve = [this](double P, Colour c) {
        double previous = 0, r = 0;
        for (int n = 1; n <= 50; ++n) {
            r = Calc(P, n);
            // Until a positive rate has been found, the segment starts where the curve leaves the
            // zero line, at Pcalc(P) years, and not at the year before. For P = 0.25 that is about
            // 4 years.
            if (previous > 0) line(n - 1, previous, n, r, c);
            else line(Pcalc(P), previous, n, r, c);
            previous = r;
        }
        return r;
    };
    width(1);
    // Thin curves at every hundredth from 0.05 to 0.25. Every fifth of them is drawn again below
    // with a wider pen and a label.
    for (int k = 0; k <= 20; ++k) curve(0.05 + 0.01 * k, kBlack);
    width(2);
    double r = 0;
    for (int k = 0; k <= 4; ++k) {
        const double P = 0.05 + 0.05 * k;
        r = curve(P, kBlack);
        // Beside the right side, where the curve ends, off the grid.
        if (ShowLabels) text(50.5, r + 0.8, "P = " + FormatPattern(P, "0.00", d));
    }
    // r still holds the end of the last curve, P = 0.25, so the heading stands above its label.
    if (ShowLabels) text(50.5, r + 3, lang(10579, "Annuetetsfaktor", "Annuetetsfaktor"));
    const Colour c = w.Colur[1];
    const double P = NVal(w.Pt_1[0]);
    curve(P, c);
    const double n = NVal(w.Pt_1[1]);
    // The user's point lies where the vertical line at the lifetime meets the horizontal line at
    // the rate. The rate is also written back to the window as a text.
    line(n, 0, n, 35, c);
    const double rate = Calc(P, n);
    w.Ct_1[0] = lang(10580, "Ränta = ", "Ränta = ") + FormatPattern(rate, "0.0", d);
    line(0, rate, 50, rate, c);
    s.EndIt();
}

// ---------------------------------------------------------------- the saving diagrams' frame

void TotalAnalysCalcylClass::frameStart(DiagramWindow& w) {
    DrawO& s = *Surface;
    // The four axis members are set here from the window's texts. Everything that scales by
    // XAxisMax or YAxisMax must come after this call, or it works with the axes of the diagram
    // drawn before.
    XAxisMax = static_cast<float>(NVal(w.MsX0));
    YAxisMax = static_cast<float>(NVal(w.MsX1));
    XAxisStep = static_cast<float>(NVal(w.MsP0));
    YAxisStep = static_cast<float>(NVal(w.MsP1));
    const double X = XAxisMax, Y = YAxisMax;
    s.Cls();
    // Room right of the frame for the curves' labels.
    s.ScaleIt(-0.2 * X, 1.1 * Y, 1.25 * X, -0.2 * Y);
    s.Font(SurfaceFont{"Arial", w.Fontsize});
    fillBox(-0.2 * X, -0.2 * Y, 1.25 * X, 1.1 * Y, kWhite);
    // The picture goes between the white ground and the grid, so the grid, curves and texts lie
    // over it.
    const auto& pic = w.Image1[0];
    s.PrintPicture(pic.width, pic.height, pic.pixels);
    width(1);
    // Counted steps: a fraction of the axis never ends the loop early or late.
    // At most 2000 lines a grid: a tiny step draws a dense grid, never an endless one.
    const int fx = static_cast<int>(std::min(2000.0, std::floor(X / (XAxisStep / 2.0) + 1e-6)));
    for (int k = 0; k <= fx; ++k) line(k * XAxisStep / 2.0, 0, k * XAxisStep / 2.0, Y, kGrey);
    const int fy = static_cast<int>(std::min(2000.0, std::floor(Y / (YAxisStep / 2.0) + 1e-6)));
    for (int k = 0; k <= fy; ++k) line(0, k * YAxisStep / 2.0, X, k * YAxisStep / 2.0, kGrey);
    width(2);
    const int mx = static_cast<int>(std::min(2000.0, std::floor(X / XAxisStep + 1e-6)));
    for (int k = 0; k <= mx; ++k) {
        const double x = k * static_cast<double>(XAxisStep);
        line(x, -0.01 * Y, x, Y, kGrey);
        if (ShowLabels)
            text(w.Fontsize <= 12 ? x - 0.05 * X : x - 0.1 * X, -0.025 * Y, Grouped(x, "### ### ### ##0", decimalSign));
    }
}

void TotalAnalysCalcylClass::verticalScale(const DiagramWindow& w, double x12, double x18, double xMore,
                                           const char* pattern, double lineStart) {
    const double X = XAxisMax, Y = YAxisMax;
    width(2);
    const int my = static_cast<int>(std::min(2000.0, std::floor(Y / YAxisStep + 1e-6)));
    for (int k = 0; k <= my; ++k) {
        const double y = k * static_cast<double>(YAxisStep);
        line(lineStart * X, y, X, y, kGrey);
        if (!ShowLabels) continue;
        const std::string t = Grouped(y, pattern, decimalSign);
        // The three offsets are fractions of the axis width left of the frame. Larger letters
        // start further out, so that the number has room before the axis.
        if (w.Fontsize <= 12) text(x12 * X, y + 0.02 * Y, t);
        else if (w.Fontsize <= 18) text(x18 * X, y + 0.02 * Y, t);
        else text(xMore * X, y + 0.03 * Y, t);
    }
}

void TotalAnalysCalcylClass::titleAndFrame(const DiagramWindow& w) {
    const double X = XAxisMax, Y = YAxisMax;
    if (ShowLabels) text(0.37 * X, w.Fontsize <= 12 ? 1.1 * Y : 1.2 * Y, w.DiagramTitle);
    // The black frame is drawn after both grids, so that it covers the ends of the grey lines.
    width(1);
    line(0, 0, X, 0, kBlack);
    line(X, 0, X, Y, kBlack);
    line(X, Y, 0, Y, kBlack);
    line(0, Y, 0, 0, kBlack);
}

SurfacePoint TotalAnalysCalcylClass::profitLine(double F, Colour c) {
    // Draws the line on which the investment equals F yearly savings. S is the saving where it
    // meets the right side; if that is above the top, S is cut there. On axes 4000 and 500 with
    // unit factors 1, F = 10 ends at (4000, 400), and F = 5 would need 800 and ends at (2500,
    // 500).
    double S = std::abs(F) < 1e-20 ? 0 : (XAxisMax / InvestUnitFactor) / F;
    if (S > YAxisMax / SavingUnitFactor) S = YAxisMax / SavingUnitFactor;
    const double x = S * F * InvestUnitFactor, y = S * SavingUnitFactor;
    line(0, 0, x, y, c);
    return {x, y};
}

namespace {
// The present value of one a year; at 0 % the years themselves (the
// formula has no value there).
double PresentFactor(double p, double N) {
    return economy::AnnuityFactor(static_cast<float>(p), static_cast<float>(N));
}
}  // namespace

void TotalAnalysCalcylClass::savingMeasures(DiagramWindow& w, bool pv) {
    // Draws the measures as one chain: each segment goes right by the cost and up by the yearly
    // saving, starting where the one before ended. Its slope can be compared with the rate lines
    // behind it.
    const int n = w.count();
    if (n <= 0) return;
    const double X = XAxisMax;
    const double N = NVal(w.CalcYears);
    width(2);
    double sumB = 0, sumC = 0;
    // The present-value diagram takes its widths from the present values, the other from the
    // investments.
    auto cost = [&](int i) { return pv ? At(w.TA.MyNuKost, i) : At(w.My_Kost, i); };
    for (int i = 0; i < n; ++i) {
        sumB += At(w.MyTBesp, i);
        sumC += cost(i);
    }
    // Without a positive sum of both costs and savings there is no chain, and just the disc at the
    // origin is drawn.
    const bool drawn = sumB > 0 && sumC > 0;
    const double IU = InvestUnitFactor, SU = SavingUnitFactor;
    if (drawn) {
        double C = 0, B = 0, accK = 0, accB = 0;
        for (int i = 0; i < n; ++i) {
            const Colour c = measureColour(w, i);
            line(C * IU, B * SU, (C + cost(i)) * IU, (B + At(w.MyTBesp, i)) * SU, c);
            // The rate beside a name belongs to the measures up to and including this one, not to
            // the measure alone, with the calculation years standing in for the lifetimes.
            accK += At(w.My_Kost, i);
            accB += At(w.MyTBesp, i);
            if (w.ShowNames == 1) {
                std::string pct;
                if (w.ShowPercentage == 1) {
                    const float N1 = static_cast<float>(N);
                    pct = " (" +
                          RateFigure(Itteration_1(static_cast<float>(accK), static_cast<float>(accB), N1, N1, 0, 0, 0, 0),
                                     "0.000") +
                          ")";
                }
                // The label's offset is 100 in money, scaled as the axis is (an
                // offset of 100 axis units put it off the plot in kkr).
                const double lx = (C + cost(i) / 2 + 100) * IU;
                const double ly = pv ? (B + At(w.MyTBesp, i) / 2) * SU
                                     : (B + (At(w.My_VBesp, i) + At(w.My_EBesp, i)) / 2) * SU;
                plateText(lx, ly, AtS(w.MyName, i) + pct);
            }
            C += cost(i);
            B += At(w.MyTBesp, i);
        }
    }
    disc(0, 0, X / 200, w.LineColor);
    if (drawn) {
        // A second walk over the measures, so that the discs cover the joints of the lines already
        // drawn.
        double C = 0, B = 0;
        for (int i = 0; i < n; ++i) {
            // The discs mark the curve's points: the saving grows by the whole
            // saving (heat and electricity alone would leave other savings out).
            const double grow = At(w.MyTBesp, i);
            disc((C + cost(i)) * IU, (B + At(w.MyTBesp, i)) * SU, X / 200, measureColour(w, i));
            C += cost(i);
            B += grow;
        }
    }
}

void TotalAnalysCalcylClass::InvestmentDiagram(DiagramWindow& w) { savingDiagram(w, Saving::Investment); }
void TotalAnalysCalcylClass::PresentValueDiagram(DiagramWindow& w) { savingDiagram(w, Saving::PresentValue); }
void TotalAnalysCalcylClass::QuotedSavingDiagram(DiagramWindow& w) { savingDiagram(w, Saving::Quoted); }


void TotalAnalysCalcylClass::savingDiagram(DiagramWindow& w, Saving kind) {
    const bool inv = kind == Saving::Investment, pv = kind == Saving::PresentValue, quoted = kind == Saving::Quoted;
    const int n = w.count();
    if (quoted) {
        // The period is the longest lifetime.
        float L = At(w.MyBruk, 0);
        for (int i = 0; i < n; ++i) L = std::max(L, At(w.MyBruk, i));
        w.CalcYears = SystemNumberText(L, decimalSign);
    }
    frameStart(w);
    const double X = XAxisMax, Y = YAxisMax;
    const double fs = w.Fontsize;
    const int cfc = w.CFC, cfb = w.CFB;
    auto pick = [](int c, const char* a, const char* b, const char* d) -> std::string {
        return c == 0 ? a : c == 1 ? b : c == 2 ? d : "";
    };
    // The unit choice (kr, kkr, Mkr) picks one of three texts in a row.
    auto pick3 = [&pick, this](int c, int n, const char* a, const char* b, const char* d, const char* ea,
                               const char* eb, const char* ed) {
        return c < 0 || c > 2 ? std::string() : lang(n + c, pick(c, a, b, d), pick(c, ea, eb, ed));
    };
    if (ShowLabels) {
        std::string h;
        if (pv)
            h = pick3(cfc, 10581, "Nuvärde av investering för kalkyltid [kr]", "Nuvärde av investering för kalkyltid [kkr]",
                      "Nuvärde av investering för kalkyltid [mkr]", "Newvalue of investment and calcyltime [Euro]",
                      "Newvalue of investment and calcyltime [kEuro]", "Newvalue of investment and calcyltime [MEuro]");
        else if (quoted)
            h = pick3(cfc, 10584, "Investering [kr]", "Investering [kkr]", "Investering [Mkr]", "Investment [Euro]",
                      "Investment [kEuro]", "Investment [MEuro]");
        else
            h = pick3(cfc, 10584, "Investering [kr]", "Investering [kkr]", "Investering [Mkr]", "Investering [Euro]",
                      "Investering [kEuro]", "Investering [MEuro]");
        axisTitleX(h);
    }
    verticalScale(w, -0.12, -0.16, -0.2, "### ### ### ##0");
    if (ShowLabels) {
        const std::string v =
            quoted ? pick3(cfb, 10587, "Kvotad Besparing efter åtgärdens livslängd [kr/år]",
                           "Kvotad Besparing efter åtgärdens livslängd [kkr/år]",
                           "Kvotad Besparing efter åtgärdens livslängd mkr/år]", "Qvoted saveng after lifetime [Euro/Year]",
                           "Qvoted saveng after lifetime [kEuro/Year]", "Qvoted saveng after lifetime [MEuro/Year]")
                   : pick3(cfb, 10590, "Besparing [kr/år]", "Besparing [kkr/år]", "Besparing [mkr/år]",
                           "Savings [Euro/Year]", "Savings [kEuro/Year]", "Savings [MEuro/Year]");
        if (!v.empty()) {
            if (fs <= 12) text(-0.005 * X, 1.05 * Y, v);
            else text(-0.01 * X, 1.1 * Y, v);
        }
    }
    titleAndFrame(w);
    const double N = NVal(w.CalcYears);
    const char d = decimalSign;
    width(2);
    // The order decides what covers what: the lifetime and rate lines come first, the demanded
    // rate over them, and the measures' chain last.
    if (inv) lifetimeLines(w, Y, d);
    {
        // At 0 % the factor is the number of years itself: over 20 years an investment of 20
        // yearly savings just breaks even.
        const SurfacePoint e = profitLine(N, kGrey);
        endLabel(e, "0%");
    }
    for (int p : InterestRates(fs)) {
        const SurfacePoint e = profitLine(PresentFactor(p, N), kGrey);
        endLabel(e, std::to_string(p) + "%");
    }
    if (w.ShowDemand == 1) {
        const double p = NVal(w.DemandRentValue);
        // The demanded rate gets a wider pen, which has to be set back afterwards because the
        // width stays on the surface.
        width(4);
        const SurfacePoint e = profitLine(PresentFactor(p, N), 175);
        width(1);
        const std::string k = texts ? lang(10596, "Krav ", "Krav ") : inv ? "Krav " : LanguageName == "English" ? "Demand " : "Krav ";
        endLabel(e, k + FormatPattern(p, "0", d) + "%");
        width(2);
    }
    if (ShowLabels) {
        if (quoted) {
            footCaption(1, (texts ? lang(10597, "Antal år = ", "") : "Antal år = ") + FormatPattern(N, "0.0", d), true);
            const std::string c = w.IntRent == 0
                                      ? FilledText(lang(10598, "Kalkylränta = %1%", "Calkylrent = %1%"), {w.KalkylRenta})
                                      : lang(10599, "Kalkylränta = Åtgärdens lönsamhetsränta", "Calkylrent = Measure profit rent");
            footCaption(2, c, true);
        } else {
            const std::string c = lang(10597, "Antal år = ", inv ? "Number of years = " : "Number of year = ");
            if (!c.empty()) footCaption(1, c + FormatPattern(N, "0.0", d), true);
        }
    }
    // All the lines have queued their labels by now. They are placed before the measures are
    // drawn, so the chain may lie over them.
    placeEndLabels();
    if (quoted) quotedMeasures(w, N);
    else savingMeasures(w, pv);
    Surface->EndIt();
}

// The investment diagram's lines of 0 % at the measures' lifetimes the window chose, with their years.
void TotalAnalysCalcylClass::lifetimeLines(DiagramWindow& w, double /*Y*/, char d) {
    for (int j = 0; j <= 2; ++j) {
        if (w.DRK[static_cast<std::size_t>(j)] != 1) continue;
        // A line needs both its box ticked and a lifetime behind it. The limits match those that
        // decide DRKVisible in Autos_Click.
        if (!(j < 2 ? LifeTimeCount > 1 : LifeTimeCount > 2)) continue;
        const float T = LifeTimes(j + 1);
        // The lifetime itself serves as the factor, which is the 0 % case: the investment equals T
        // yearly savings.
        const SurfacePoint e = profitLine(T, w.DRKF[static_cast<std::size_t>(j)]);
        if (!ShowLabels) continue;
        const std::string years = SystemNumberText(T, d);
        // One line beside the frame, as the rate curves' labels.
        const std::string t = FilledText(lang(10593, "0% vid %1 år", "0% at %1 year"), {years});
        if (!t.empty()) endLabel(e, t);
    }
}

void TotalAnalysCalcylClass::quotedMeasures(DiagramWindow& w, double N) {
    const int n = w.count();
    if (n <= 0) return;
    const double X = XAxisMax, IU = InvestUnitFactor, SU = SavingUnitFactor;
    double sumB = 0, sumNu = 0;
    for (int i = 0; i < n; ++i) {
        sumB += At(w.MyTBesp, i);
        sumNu += At(w.TA.MyNuKost, i);
    }
    // Without positive sums nothing at all is drawn, not even the disc at the origin.
    if (!(sumB > 0 && sumNu > 0)) return;
    width(2);
    double C = 0, B = 0, accK = 0, accQ = 0;
    const float N1 = static_cast<float>(N), rent = static_cast<float>(NVal(w.KalkylRenta));
    for (int i = 0; i < n; ++i) {
        // The chain goes right by the investment and up by the quoted saving from PreSortCalc, so
        // that measures with different lives can be compared over one common period.
        const double k = At(w.My_Kost, i), q = At(w.MyTBespKvot, i);
        line(C * IU, B * SU, (C + k) * IU, (B + q) * SU, measureColour(w, i));
        accK += k;
        accQ += q;
        if (w.ShowNames == 1) {
            std::string pct;
            if (w.ShowPercentage == 1)
                pct = " (" +
                      RateFigure(Itteration_1(static_cast<float>(accK), static_cast<float>(accQ), N1, N1, rent,
                                              w.UseKalkylRenta, 0, 0),
                                 "0.000") +
                      ")";
            plateText((C + k / 2 + 100) * IU, (B + q / 2) * SU, AtS(w.MyName, i) + pct);
        }
        C += k;
        B += q;
    }
    disc(0, 0, X / 200, w.LineColor);
    // Back to the origin for the second walk, which lays the discs over the finished lines.
    C = B = 0;
    for (int i = 0; i < n; ++i) {
        const double k = At(w.My_Kost, i), q = At(w.MyTBespKvot, i);
        disc((C + k) * IU, (B + q) * SU, X / 200, measureColour(w, i));
        C += k;
        B += q;
    }
}

// ---------------------------------------------------------------- the bars

void TotalAnalysCalcylClass::BeforeAfterDiagram(DiagramWindow& w) {
    DrawO& s = *Surface;
    const double E0 = NVal(w.ElFöre), H0 = NVal(w.VärmeFöre);
    const double Max = E0 + H0;
    // The sum must be above 0, which Refusal sees to when the call comes through Draw.
    const double S = BarTop(Max);
    s.Cls();
    s.ScaleIt(-20, 1.1 * S, 110, -0.2 * S);
    fillBox(-20, 1.1 * S, 110, -0.2 * S, kWhite);
    s.Font(SurfaceFont{"Arial", w.Fontsize});
    const Colour light = RGB(224, 224, 224), red = RGB(255, 0, 0), green = RGB(0, 255, 0);
    width(2);
    for (int k = 0; k <= 100; ++k) line(0, k * S / 100, 100, k * S / 100, light);
    width(4);
    for (int k = 0; k <= 10; ++k) line(0, k * S / 10, 100, k * S / 10, light);
    width(2);
    line(0, 0, 0, S, kBlack);
    for (int k = 0; k <= 10; ++k) {
        const double y = k * S / 10;
        line(-1, y, 0, y, kBlack);
        const std::string t = FormatPattern(y, "0", decimalSign);
        // Ending left of the tick, centred on its line.
        text(-1.8 - std::abs(s.ExactTextWidth(t)), y + std::abs(s.ExactTextHeight(t)) / 2, t);
    }
    std::string year = w.Year;
    // tolower works byte by byte and in the C locale leaves the Å of "År" alone, so that word is
    // replaced as a whole on the next line.
    for (char& c : year) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (w.Year == "År") year = "år";
    text(1, 1.05 * S, "kWh/m²." + year);
    text(27, -0.1, w.Före);
    text(67, -0.1, w.Efter);
    // The bars are stacked, heat from the ground and electricity on top of it.
    fillBox(20, 0, 40, H0, red);
    outline(20, 0, 40, H0, kBlack);
    text(42, H0 / 2, w.Värme);
    fillBox(20, H0, 40, H0 + E0, green);
    outline(20, H0, 40, H0 + E0, kBlack);
    text(42, H0 + E0 / 2, w.El);
    double ES = 0, VS = 0;
    const int n = cNro(w.Nro);
    for (int i = 1; i <= n; ++i) {
        // The savings are stored in the list's chosen unit and are brought to the unit of the
        // scale here. i counts from 1 and the vectors from 0.
        ES += SOEBespI(w, w.ebespSortIn[1], At(w.My_EBespkWhM2, i - 1));
        VS += SOVBespI(w, w.vbespSortIn[1], At(w.My_VBespkWhM2, i - 1));
    }
    // The bar after the measures is stacked from the reduced amounts. With heat 120 and
    // electricity 30 before, and savings of 40 and 5, heat goes from 0 to 80 and electricity from
    // 80 to 105.
    fillBox(60, 0, 80, H0 - VS, red);
    outline(60, 0, 80, H0 - VS, kBlack);
    fillBox(60, H0 - VS, 80, H0 + E0 - VS - ES, green);
    outline(60, H0 - VS, 80, H0 + E0 - VS - ES, kBlack);
    const auto& pic = w.Image1[0];
    // Here the picture is printed last and lies over the bars, unlike in frameStart.
    s.PrintPicture(pic.width, pic.height, pic.pixels);
    s.EndIt();
}

// ---------------------------------------------------------------- cumulative-curve diagrams

void TotalAnalysCalcylClass::textTitles(const DiagramWindow& w, bool lowerYear) {
    if (!ShowLabels) return;
    const double X = XAxisMax, Y = YAxisMax;
    // The unit choice gives the opening of the bracket with its prefix. An unknown choice gives an
    // empty text, and the title is then left out.
    auto unit = [](int c) -> std::string { return c == 0 ? " [" : c == 1 ? " [k" : c == 2 ? " [M" : ""; };
    if (!unit(w.CFC).empty()) axisTitleX(w.Investering + unit(w.CFC) + w.Money + "]");
    std::string year = w.Year;
    if (lowerYear) {
        // "År" is replaced before the loop, which lowers single bytes and would not reach its
        // first letter in the C locale.
        if (year == "År") year = "år";
        for (char& c : year) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (!unit(w.CFB).empty()) {
        const std::string v = w.Besparing + unit(w.CFB) + w.Money + "/" + year + "]";
        if (w.Fontsize <= 12) text(-0.005 * X, 1.05 * Y, v);
        else text(-0.01 * X, 1.1 * Y, v);
    }
}

std::string TotalAnalysCalcylClass::RateFigure(float percent, const char* pattern) const {
    // A rate that HasRate rejects becomes a bare dash, without the percent sign.
    return HasRate(percent) ? FormatPattern(static_cast<double>(percent), pattern, decimalSign) + "%" : "–";
}

std::string TotalAnalysCalcylClass::chainLabel(const DiagramWindow& w, int i, const std::vector<float>* percent,
                                              const char* pattern) const {
    std::string t;
    // The measures are numbered from 0 here and in chainList, so a number beside the curve can be
    // looked up in the list.
    if (w.ShowNrInGraph == 1) t += std::to_string(i) + " ";
    if (w.ShowNameInGraph == 1) t += AtS(w.MyName, i) + " ";
    // A null list means no rate in the label. Callers pass null when the rates are not wanted or
    // when the list in the graph is shown.
    if (percent) t += " (" + RateFigure(At(*percent, i), pattern) + ")";
    return t;
}

void TotalAnalysCalcylClass::chainDiscs(const DiagramWindow& w, int n, bool drawn) {
    const double X = XAxisMax, IU = InvestUnitFactor, SU = SavingUnitFactor;
    disc(0, 0, X / 200, w.LineColor);
    // Without positive sums there is no chain to mark, so only the origin gets its disc.
    if (!drawn) return;
    double C = 0, B = 0;
    for (int i = 0; i < n; ++i) {
        C += At(w.My_Kost, i);
        B += At(w.MyTBesp, i);
        disc(C * IU, B * SU, X / 200, measureColour(w, i));
    }
}

void TotalAnalysCalcylClass::chainList(const DiagramWindow& w, int n, const std::vector<float>& percent,
                                       const char* pattern) {
    if (w.ShowListInGraph != 1) return;
    // h keeps the sign TextHeight gives, which decides whether the rows below run down or up from
    // YPos.
    const double h = Surface->TextHeight("H");
    for (int i = 0; i < n; ++i) {
        std::string t = std::to_string(i) + " " + AtS(w.MyName, i);
        if (w.ShowPercentage == 1)
            t += " (" + RateFigure(At(percent, i), pattern) + ")";
        text(w.XPos, w.YPos + i * h, t);
    }
}

void TotalAnalysCalcylClass::AccumulatedInterestDiagram(DiagramWindow& w) {
    frameStart(w);
    const double X = XAxisMax, Y = YAxisMax, IU = InvestUnitFactor, SU = SavingUnitFactor;
    const char d = decimalSign;
    textTitles(w, false);
    verticalScale(w, -0.1, -0.16, -0.2, "### ### ### ##0");
    titleAndFrame(w);
    const int n = w.count();
    if (ShowLabels) {
        bool same = true;
        // The caption names one lifetime if all measures share it exactly, otherwise it says that
        // they differ.
        for (int i = 0; i < n; ++i) same = same && At(w.MyBruk, i) == At(w.MyBruk, 0);
        const std::string t =
            same ? w.LifeTime1 + SystemNumberText(At(w.MyBruk, 0), d) + " " + w.Year : w.DiffLifeTime;
        footCaption(1, t, true);
    }
    width(2);
    if (n > 0) {
        double ST = 0, KT = 0;
        for (int i = 0; i < n; ++i) {
            PayBackTimes(i) = At(w.MyTBesp, i) > 0.001f ? At(w.My_Kost, i) / At(w.MyTBesp, i) : 0.0f;
            ST += At(w.MyTBesp, i);
            KT += At(w.My_Kost, i);
        }
        // The rate curves are drawn before the chain, so the measures lie over them.
        accumulatedRateCurves(w, n, X, Y, IU, SU, d);
        // The pen is set again for the chain, whatever width the curves were drawn with.
        width(2);
        double C = 0, B = 0;
        for (int i = 0; i < n; ++i) {
            const double k = At(w.My_Kost, i), b = At(w.MyTBesp, i);
            if (ST > 0 && KT > 0) line(C * IU, B * SU, (C + k) * IU, (B + b) * SU, measureColour(w, i));
            const std::string t = chainLabel(
                w, i, w.ShowPercentInGraph == 1 && w.ShowListInGraph == 0 ? &w.MyProcAccA : nullptr, "0.0");
            // The label's step right of the segment's middle is in money as its
            // middle is, so that it stays on a plot in kkr or Mkr.
            if (w.ShowNames == 1) plateText((C + k / 2 + 100) * IU, (B + b / 2) * SU, t);
            C += k;
            B += b;
        }
        chainDiscs(w, n, ST > 0 && KT > 0);
        chainList(w, n, w.MyProcAccA, "0.0");
    }
    placeEndLabels();
    Surface->EndIt();
}

// The accumulated-interest diagram's rate curves over the measures, with the surplus each
// leaves; a curve that reaches the top is cut there and stays at that point,
// where its rate is written.
void TotalAnalysCalcylClass::accumulatedRateCurves(DiagramWindow& w, int n, double X, double Y, double IU, double SU,
                                                   char d) {
    // The curves are numbered from 0. When the demanded rate is shown there is one more, number
    // 11.
    const int q = w.ShowDemand == 1 ? 11 : 10;
    w.CurveX(0) = 0;
    struct Pt {
        double x = 0, y = 0, x2 = 0, y2 = 0, KK = 0;
    };
    // Each curve's end point is carried from one measure to the next, so the measures are the
    // outer loop and the curves the inner one. x and y include the surplus, x2 and y2 do not, and
    // KK is the investment so far. All are in money, not axis units.
    std::array<Pt, 12> P{};
    // The surplus of measure j is kept at j + 1.
    std::vector<double> Surplus(static_cast<std::size_t>(n) + 2, 0.0);
    double S = 0;
    // The top and the right side of the axes, turned into money to match the points.
    const double T = Y / SU, XR = X / IU;
    for (int i = 0; i < n; ++i) {
        const double rho = At(w.MyProcAccA, i);
        double A = 0;
        // An investment divided by its factor is the yearly saving that pays it back: at 0 %, 1000
        // over 10 years needs 100 a year. A sums this at the accumulated rate for all measures so
        // far, each over its own lifetime, along with the earlier surpluses.
        for (int j = 0; j < i; ++j)
            A += At(w.My_Kost, j) / economy::AnnuityFactor(static_cast<float>(rho), At(w.MyBruk, j)) +
                 Surplus[static_cast<std::size_t>(j) + 1];
        A += At(w.My_Kost, i) / economy::AnnuityFactor(static_cast<float>(rho), At(w.MyBruk, i));
        S += At(w.MyTBesp, i);
        // The surplus is what the savings so far exceed that need by. With OkorrPlym 2 it is held
        // at 0, and the curves then follow the need alone.
        Surplus[static_cast<std::size_t>(i) + 1] = w.OkorrPlym == 2 ? 0.0 : S - A;
        w.CurveX(q) = static_cast<float>(NVal(w.DemandRentValue));
        const double sur = Surplus[static_cast<std::size_t>(i) + 1];
        for (int m = 0; m <= q; ++m) {
            Pt& c = P[static_cast<std::size_t>(m)];
            const float r = w.CurveX(m);
            const double xp = c.x, yp = c.y, x2p = c.x2, y2p = c.y2;
            const double af = economy::AnnuityFactor(r, At(w.MyBruk, i));
            double Yh;
            if (i == 0) {
                Yh = r == 0 ? 0 : At(w.My_Kost, 0) / af + sur;
                c.KK = At(w.My_Kost, 0);
            } else {
                Yh = sur + At(w.My_Kost, i) / af;
                c.KK += At(w.My_Kost, i);
            }
            double f = 1;
            // On the last measure the step is stretched so that the curve reaches the right side.
            // From 600 with a last cost of 200 and an axis of 1000 the factor is 400 / 200 = 2. A
            // last cost of practically nothing gives 1000 in place of a division by zero.
            if (i == n - 1) f = std::abs(c.KK - xp) > 0.0001 ? (XR - xp) / (c.KK - xp) : 1000;
            const double dK = f * At(w.My_Kost, i);
            double dS = f * Yh;
            // A negative rise is held at 0, so this curve does not fall.
            if (dS < 0) dS = 0;
            const double dS2 = f * (Yh - sur);
            c.x += dK;
            c.x2 += dK;
            c.y += dS;
            c.y2 += dS2;
            // A curve over the top is cut on the segment itself. From (600, 400) with steps 400
            // and 200 and a top of 500, x becomes 600 + 400 * 100 / 200 = 800. The margin of a
            // thousandth keeps rounding from counting as a crossing.
            if (c.y > 1.001 * T) {
                c.x = xp + dK * (T - yp) / (c.y - yp);
                c.y = T;
            }
            if (c.y2 > 1.001 * T) {
                c.x2 = x2p + dK * (T - y2p) / (c.y2 - y2p);
                c.y2 = T;
            }
            const bool demand = w.ShowDemand == 1 && m == q;
            const Colour col = demand ? 8454016 : kGrey;
            const std::string label = demand ? w.Krav + " " + FormatPattern(static_cast<double>(r), "0.0", d) + "%"
                                      : m == 0 ? FormatPattern(static_cast<double>(r), "0.0", d) + "%"
                                               : FormatPattern(static_cast<double>(r), "0", d) + "%";
            // With OkorrPlym 1 the curve without the surplus is drawn as well, in a colour of its
            // own and beneath the other.
            if (w.OkorrPlym == 1) line(x2p * IU, y2p * SU, c.x2 * IU, c.y2 * SU, 12632319);
            const bool hidden = w.OkorrPlym == 0 && r == 0;
            if (!hidden) line(xp * IU, yp * SU, c.x * IU, c.y * SU, col);
            // The label waits for the last measure, because the curve's end is not known until
            // then.
            if (i == n - 1 && ShowLabels) {
                // The hidden 0 % curve's text stands at the origin.
                if (hidden) endLabel({0, 0}, label);
                else endLabel({c.x * IU, c.y * SU}, label);
            }
        }
    }
}

void TotalAnalysCalcylClass::BreakEvenDiagram(DiagramWindow& w) {
    frameStart(w);
    const double X = XAxisMax, Y = YAxisMax, IU = InvestUnitFactor, SU = SavingUnitFactor;
    const char d = decimalSign;
    const int N = w.count();
    const double demand = NVal(w.DemandRentValue);
    // KalcylRäntaAccN is given the list together with an index, so the whole list is filled before
    // the first call.
    std::vector<MeasureMoney> money(static_cast<std::size_t>(N));
    for (int i = 0; i < N; ++i) money[static_cast<std::size_t>(i)] = {At(w.MyTBesp, i), At(w.My_Kost, i), At(w.MyBruk, i)};
    {
        width(2);
        // The two lines mark the summed investment and saving of the measures whose accumulated
        // rate reaches the demanded one. If those stand first in the list, the lines cross on the
        // chain at the end of the last of them. If none reaches it, both lines lie on the axes.
        double SC = 0, SB = 0;
        for (int i = 0; i < N; ++i)
            if (KalcylRäntaAccN(i, money) >= demand) {
                SC += At(w.My_Kost, i) * IU;
                SB += At(w.MyTBesp, i) * SU;
            }
        line(SC, 0, SC, Y, 16744576);
        line(0, SB, X, SB, 16744576);
    }
    if (ShowLabels) {
        auto unit = [](int c) -> std::string { return c == 0 ? " [" : c == 1 ? " [k" : c == 2 ? " [M" : ""; };
        if (!unit(w.CFC).empty()) axisTitleX(w.Investering + unit(w.CFC) + w.Money + "]");
    }
    // On an axis lower than 10 whole numbers would hide the steps between them, so two decimals
    // are written there.
    verticalScale(w, -0.1, -0.16, -0.2, Y < 10 ? "### ### ### ##0.00" : "### ### ### ##0", -0.01);
    if (ShowLabels) {
        auto unit = [](int c) -> std::string { return c == 0 ? " [" : c == 1 ? " [k" : c == 2 ? " [M" : ""; };
        std::string year = w.Year == "År" ? "år" : w.Year;
        for (char& c : year) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!unit(w.CFB).empty()) {
            const std::string v = w.Besparing + unit(w.CFB) + w.Money + "/" + year + "]";
            if (w.Fontsize <= 12) text(-0.005 * X, 1.05 * Y, v);
            else text(-0.01 * X, 1.1 * Y, v);
        }
    }
    titleAndFrame(w);
    if (w.Advanced == 1 && ShowLabels) {
        bool same = true;
        for (int i = 0; i < N; ++i) same = same && At(w.MyBruk, i) == At(w.MyBruk, 0);
        const std::string t = same ? w.LifeTime1 + SystemNumberText(At(w.MyBruk, 0), d) + " " + w.Year : w.DiffLifeTime;
        footCaption(1, t, true);
    }
    width(2);
    if (N > 0) {
        for (int i = 0; i < N; ++i)
            PayBackTimes(i) = At(w.MyTBesp, i) > 0.001f ? At(w.My_Kost, i) / At(w.MyTBesp, i) : 0.0f;
        // The curves end at the frame and are drawn first; they also change the pen, which is why
        // the width is set again after them.
        breakEvenRateCurves(w, N, demand, X, Y, IU, SU, d);
        width(2);
        double C = 0, B = 0, sumB = 0, sumC = 0;
        for (int i = 0; i < N; ++i) {
            sumB += At(w.MyTBesp, i);
            sumC += At(w.My_Kost, i);
        }
        for (int i = 0; i < N; ++i) {
            const double k = At(w.My_Kost, i), b = At(w.MyTBesp, i);
            const std::string t = chainLabel(
                w, i, w.ShowPercentInGraph == 1 && w.ShowListInGraph != 1 ? &w.MyProcAccN : nullptr, "0.0");
            if (w.ShowNames == 1) {
                // The label is moved off the middle of its segment by the window's own settings:
                // sideways in hundredths of the axis, upwards directly in axis units.
                Surface->CurrentX((C + k / 2) * IU + w.XposAtCurve * X / 100);
                Surface->CurrentY((B + b / 2) * SU + w.YposAtCurve);
                Surface->ForeColor(kBlack);
                Surface->PrintItW(t);
            }
            if (sumB > 0 && sumC > 0) line(C * IU, B * SU, (C + k) * IU, (B + b) * SU, measureColour(w, i));
            C += k;
            B += b;
        }
        chainDiscs(w, N, sumB > 0 && sumC > 0);
        if (w.ShowListInGraph == 1 && N > 0) {
            // The list is kept on the picture.
            if (w.XPos > X) w.XPos = static_cast<float>(1.05 * X);
            if (w.XPos < 0) w.XPos = 0;
            if (w.YPos > Y) w.YPos = static_cast<float>(0.6 * Y);
            if (w.YPos < 0) w.YPos = 0;
        }
        chainList(w, N, w.MyProcAccN, "0.0");
    }
    placeEndLabels();
    Surface->EndIt();
}

// The break-even diagram's rate curves: a curve a rate (and the demanded rate), the measures
// taken in turn, each curve ended at the picture's edge.
void TotalAnalysCalcylClass::breakEvenRateCurves(DiagramWindow& w, int N, double demand, double X, double Y, double IU,
                                                 double SU, char d) {
    struct Pt {
        double x = 0, y = 0;
        // Set once a curve has met the right side. The measures after that leave it alone.
        bool out = false;
    };
    std::array<Pt, 12> P{};
    w.CurveX(0) = 0;
    // The right side and the top in money, the unit the points are kept in.
    const double X1 = X / IU, Y1 = Y / SU;
    double S = 0;
    for (int i = 0; i < N; ++i) {
        const int M = w.ShowDemand == 1 ? 11 : 10;
        w.CurveX(M) = static_cast<float>(demand);
        S += At(w.MyTBesp, i);
        for (int m = 0; m <= M; ++m) {
            Pt& c = P[static_cast<std::size_t>(m)];
            if (c.out) continue;
            const double xp = c.x, yp = c.y;
            const float r = w.CurveX(m);
            // Each step goes up by the measure's saving and right by the investment this saving
            // can carry at rate r over its lifetime. A saving of 100 over 10 years carries 1000 at
            // 0 %, and less at a higher rate.
            const double dX = At(w.MyTBesp, i) * economy::AnnuityFactor(r, At(w.MyBruk, i));
            const double dY = At(w.MyTBesp, i);
            double sx = dX, sy = dY;
            if (i == N - 1) {
                // The last step is stretched to the top of the plot. From 300 with a sum of 400
                // and a top of 500 the factor is 200 / 100 = 2. If the last saving is practically
                // 0 the factor is 1000.
                const double f = std::abs(S - yp) > 0.0001 ? (Y1 - yp) / (S - yp) : 1000;
                if (xp + f * dX > 1.001 * X1) {
                    // If the stretched step would pass the right side, both parts are shortened by
                    // the same share. The direction is kept and the curve ends on that side.
                    const double t = std::abs(f * dX) > 0.0001 ? (X1 - xp) / (f * dX) : 1000;
                    sx = t * f * dX;
                    sy = t * f * dY;
                } else {
                    sx = f * dX;
                    sy = f * dY;
                }
            }
            if (sy < 0) sy = 0;
            c.x = xp + sx;
            c.y = yp + sy;
            if (c.x > 1.001 * X1) {
                // The same cut for the measures before the last: the step ends where it meets the
                // right side, with the height in proportion.
                const double t = (X1 - xp) / (c.x - xp);
                c.x = X1;
                c.y = yp + t * sy;
                c.out = true;
            }
            const bool req = w.ShowDemand == 1 && m == M;
            // The pen is set for each segment, as the wide curve of the demanded rate alternates
            // with the others.
            width(req ? 4 : 2);
            const std::string label = req ? w.Krav + " " + FormatPattern(static_cast<double>(r), "0.0", d) + "%"
                                      : m == 0 ? FormatPattern(static_cast<double>(r), "0.0", d) + "%"
                                               : FormatPattern(static_cast<double>(r), "0", d) + "%";
            if (w.OkorrPlym == 1) {
                // This option draws no curve here: a point at the origin.
                line(0, 0, 0, 0, 12632319);
                if (i == N - 1) endLabel({0, 0}, label);
                continue;
            }
            line(xp * IU, yp * SU, c.x * IU, c.y * SU, req ? 128 : kGrey);
            if (i == N - 1) endLabel({c.x * IU, c.y * SU}, label);
        }
    }
}


void TotalAnalysCalcylClass::PaybackDiagram(DiagramWindow& w) {
    frameStart(w);
    const double X = XAxisMax, Y = YAxisMax, IU = InvestUnitFactor, SU = SavingUnitFactor;
    const char d = decimalSign;
    textTitles(w, true);
    verticalScale(w, -0.12, -0.16, -0.2, "### ### ### ##0");
    titleAndFrame(w);
    if (ShowLabels) {
        footCaption(1, w.DiffLifeTime, true);
    }
    const int N = w.count();
    // Cleared for each drawing, so that a fault in an earlier one is not reported again.
    curveFault_ = false;
    if (N > 0) {
        double sumB = 0, sumC = 0;
        for (int i = 0; i < N; ++i) {
            PayBackTimes(i) = At(w.MyTBesp, i) > 0.001f ? At(w.My_Kost, i) / At(w.MyTBesp, i) : 0.0f;
            sumB += At(w.MyTBesp, i);
            sumC += At(w.My_Kost, i);
        }
        std::vector<int> rates = InterestRates(w.Fontsize);
        // Large letters give 50 rates from InterestRates, of which 1 to 25 % are kept.
        if (rates.size() > 25) rates.resize(25);  // the working list holds 25 curves
        // One curve of rate p over all measures; the end point.
        auto curve = [&](double p, Colour col) {
            // The points are in money, while the step c, h and the room left are in axis units.
            // Mixing them up shows as soon as a unit factor is not 1.
            double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            for (int i = 0; i < N; ++i) {
                const double L = At(w.MyBruk, i);
                // The factor uses the measure's own lifetime, so the curve changes slope where the
                // lifetimes change.
                const double F = PresentFactor(p, L);
                x0 = x1;
                y0 = y1;
                const double Rx = X - x0 * IU, Ry = Y - y0 * SU;
                double c = At(w.My_Kost, i) * IU;
                // The last measure is widened to the right side and the others are cut there. Once
                // a side is reached the room is 0 and the remaining segments shrink to a point.
                if (i == N - 1 || c > Rx) c = Rx;
                // Saving that pays the width back, in the saving axis' units.
                double h = std::abs(F) < 1e-20 ? 0 : c / IU / F * SU;
                if (h > Ry) {
                    // A step too high is cut to the room left and its width shortened to match,
                    // which keeps the slope. With room for 50 in the example above, the width
                    // becomes 500.
                    h = Ry;
                    c = h / SU * F * IU;
                }
                // After both cuts the step has to fit the room left. The small margins allow for
                // rounding, and a step that still does not fit is remembered and reported after
                // the drawing.
                if (c > Rx * 1.000001 + 1e-12 || h > Ry * 1.000001 + 1e-12) curveFault_ = true;
                x1 = x0 + c / IU;
                y1 = y0 + h / SU;
                // Both tests move an end point lying outside the frame back along its segment to
                // the side it crossed.
                if (y1 * SU > 1.001 * Y) {
                    const double t = (Y / SU - y0) / (y1 - y0);
                    x1 = x0 + t * (x1 - x0);
                    y1 = Y / SU;
                }
                if (x1 * IU > X) {
                    const double t = (X / IU - x0) / (x1 - x0);
                    y1 = y0 + t * (y1 - y0);
                    x1 = X / IU;
                }
                line(x0 * IU, y0 * SU, x1 * IU, y1 * SU, col);
            }
            return SurfacePoint{x1 * IU, y1 * SU};
        };
        width(2);
        for (int p : rates) {
            const SurfacePoint e = curve(p, kGrey);
            endLabel(e, std::to_string(p) + "%");
        }
        if (w.ShowDemand == 1) {
            const double r = NVal(w.DemandRentValue);
            width(4);
            const SurfacePoint e = curve(r, 64);
            endLabel(e, w.Krav + " " + FormatPattern(r, "0", d) + "%");
        }
        width(2);
        double C = 0, B = 0;
        for (int i = 0; i < N; ++i) {
            const double k = At(w.My_Kost, i), b = At(w.MyTBesp, i);
            if (sumB > 0 && sumC > 0) line(C * IU, B * SU, (C + k) * IU, (B + b) * SU, measureColour(w, i));
            const std::string t = chainLabel(
                w, i, w.ShowPercentInGraph == 1 && w.ShowListInGraph != 1 ? &w.MyProc : nullptr, "0.000");
            // As in the break-even diagram the label is moved by the window's settings, but here
            // it stands on a white plate.
            if (w.ShowNames == 1) plateText((C + k / 2) * IU + w.XposAtCurve * X / 100, (B + b / 2) * SU + w.YposAtCurve, t);
            C += k;
            B += b;
        }
        chainDiscs(w, N, sumB > 0 && sumC > 0);
        chainList(w, N, w.MyProc, "0.000");
    }
    // Placed after the curves and the demanded rate have queued their labels, and before the
    // drawing is closed.
    placeEndLabels();
    Surface->EndIt();
    // Once per drawing, not once per step.
    if (curveFault_ && message) message(TextOrDefault(texts, 9599, "Fel i kurvritning"));
}

}  // namespace kd7::profitability
