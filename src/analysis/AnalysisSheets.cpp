#include "analysis/AnalysisSheets.h"

#include "analysis/MeasureRanking.h"
#include "analysis/ResultSheetMath.h"
#include "base/NumericHelpers.h"
#include "platform/Encoding.h"
#include "print/DrawO.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace kd7 {

namespace {

using P = TotalAnalysPosition;

constexpr Colour kWhite = RGB(255, 255, 255);
constexpr Colour kBlack = RGB(0, 0, 0);
constexpr Colour kGrey = RGB(192, 192, 192);
constexpr Colour kFineGrey = RGB(224, 224, 224);
constexpr Colour kLightBlue = RGB(128, 128, 255);
constexpr Colour kDarkRed = RGB(128, 0, 0);
// A grid never draws more lines than this, whatever the scale says.
constexpr int kMaxGridLines = 2000;

void Line(DrawO& d, double x1, double y1, double x2, double y2, Colour c, const char* mode = "") {
    d.LineIt(x1, y1, x2, y2, c, mode);
}

void Text(DrawO& d, double x, double y, const std::string& s, Colour c = kBlack) {
    d.CurrentX(x);
    d.CurrentY(y);
    d.PrintIt(s, c);
}

// The boxes of the texts a sheet has put down, in the sheet's units with y
// upwards: a text put at (x, y) covers x..x + its width, y - its height..y.
// A label that would cover one of them moves a line down or up, or is left
// out, as a chart's labels do.
class LabelRoom {
public:
    struct Place {
        double x = 0, y = 0;
    };
    explicit LabelRoom(DrawO& d) : d_(d) {}

    // Where `s` goes at (x, y) or up to `moves` lines below or above it,
    // the nearest free place first; none when every one is covered.
    std::optional<Place> Find(const std::string& s, double x, double y, int moves) const {
        const double w = d_.ExactTextWidth(s), h = d_.ExactTextHeight(s);
        for (int i = 0; i <= 2 * moves; ++i) {
            const int lines = (i + 1) / 2 * (i % 2 ? -1 : 1);  // 0, one down, one up, two down …
            const Box b{x, y + lines * h - h, x + w, y + lines * h};
            if (std::none_of(taken_.begin(), taken_.end(), [&b](const Box& t) { return Covers(t, b); }))
                return Place{x, b.y2};
        }
        return std::nullopt;
    }
    void Take(const std::string& s, Place at) {
        taken_.push_back({at.x, at.y - d_.ExactTextHeight(s), at.x + d_.ExactTextWidth(s), at.y});
    }
    // Finds a place for `s`, takes it and draws the text there; false when
    // it is left out.
    bool Put(const std::string& s, double x, double y, int moves = 0, Colour c = kBlack) {
        // A picture box keeps its current x for one at or below -10000 (an
        // axis's numbers left of a large investment's scale).
        if (d_.SurfaceMode == 1 && x <= -10000) x = d_.CurrentX();
        const std::optional<Place> at = Find(s, x, y, moves);
        if (!at) return false;
        Take(s, *at);
        Text(d_, at->x, at->y, s, c);
        return true;
    }

private:
    struct Box {
        double x1, y1, x2, y2;
    };
    // Boxes that only touch leave both texts whole.
    static bool Covers(const Box& a, const Box& b) {
        return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
    }
    DrawO& d_;
    std::vector<Box> taken_;
};

std::string Whole(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", x);
    return std::string(buf) == "-0" ? "0" : buf;
}

std::string Fixed(double x, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
    return buf;
}

// Format(x, "### ### ### ##0") and its two-decimal twin: digit groups of
// three parted by blanks.
std::string Grouped(double x, int decimals) {
    std::string s = Fixed(std::fabs(x), decimals);
    const std::size_t dot = s.find('.');
    std::string whole = s.substr(0, dot), rest = dot == std::string::npos ? "" : s.substr(dot);
    std::string out;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) out += ' ';
        out += whole[i];
    }
    const bool negative = x < 0 && s.find_first_not_of("0.") != std::string::npos;
    return (negative ? "-" : "") + out + rest;
}

int Steps(const TotalAnalysClass& a) { return std::clamp<int>(a.AntalImplementeringar, 0, TotalAnalysClass::kMaxPosition); }
int Measures(const TotalAnalysClass& a) { return std::clamp<int>(a.AntalÅtgärder, 0, TotalAnalysClass::kMaxMeasures); }

float Value(const TotalAnalysClass& a, P::RowTable t, int j, int k) {
    return a.Position(k).rows[static_cast<std::size_t>(j)][t];
}

// One bar label, broken into lines that fit 80 % of the bar, each line the
// most characters that fit. A label whose first four characters do not fit
// becomes the step number, and is left out where not even that fits: no
// label reaches under its neighbour's bar. Measured unrounded: a whole unit
// is a tenth of a narrow bar.
void BarLabel(DrawO& d, const std::string& s, int k, double b, double T) {
    const double W = 0.8 * b;
    const double x = k * b + b / 10;
    const double y = -0.025 * T;
    auto width = [&](const std::string& t) { return d.ExactTextWidth(t); };
    const double w = width(s);
    if (w <= W) {
        Text(d, x + (W - w) / 2, y, s);
        return;
    }
    const std::u32string all = Utf8ToUtf32(s);
    auto fits = [&](const std::u32string& t) { return width(Utf32ToUtf8(t)) <= W; };
    if (!fits(all.substr(0, 4))) {
        const std::string number = std::to_string(k);
        if (width(number) <= W) Text(d, x, y, number);
        return;
    }
    std::u32string rest = all;
    const double h = d.ExactTextHeight(s);
    for (int m = 0; !rest.empty(); ++m) {
        // At least one character a line, so the label always ends.
        std::size_t take = rest.size();
        while (take > 1 && !fits(rest.substr(0, take))) --take;
        Text(d, x, y - m * h, Utf32ToUtf8(rest.substr(0, take)));
        rest = rest.substr(take);
    }
}

void BarSheet(DrawO& d, const TotalAnalysClass& a, bool printTexts, float zoom, P::RowTable table,
              const std::string& title, const Texts& texts) {
    const double Z = zoom == 0 ? 1.0 : zoom;
    const int n = Steps(a);
    const double b = 100.0 / (n + 1);
    float T = 1, M = 0.1f, F = 0.01f;
    economy::AxisScale(Value(a, table, 0, 0), T, M, F);
    d.Cls();
    d.ScaleIt(-5 / Z, 1.1 * T / Z, 102 / Z, -0.2 * T / Z);
    Line(d, -5, -0.2 * T, 102, 1.1 * T, kWhite, "BF");
    Line(d, 0, 0, 0, T, kBlack);
    Line(d, 100, 0, 100, T, kBlack);
    for (int i = 0; i <= kMaxGridLines && i * F <= T * 1.000001; ++i) Line(d, 0, i * F, 100, i * F, kFineGrey);
    for (int i = 0; i <= kMaxGridLines && i * M <= T * 1.000001; ++i) {
        const double y = i * static_cast<double>(M);
        Line(d, 0, y, 100, y, kBlack);
        if (printTexts) {
            const std::string s = Whole(y / 1000);
            Text(d, -0.4 - static_cast<double>(d.TextWidth(s)), y + static_cast<double>(d.TextHeight(s)) / 2, s);
        }
    }
    if (printTexts) Text(d, 0, T + 2 * static_cast<double>(d.TextHeight(title)), title);
    StepFlags flags;
    for (int k = 0; k <= n; ++k) {
        Line(d, k * b, 0, k * b, -T / 100.0, kBlack);
        const std::string s = StepText(a, k, flags, texts);
        if (printTexts) BarLabel(d, s, k, b, T);
        const double x0 = k * b + b / 10, x1 = (k + 1) * b - b / 10;
        const double v0 = Value(a, table, 0, k), v1 = Value(a, table, 1, k), v2 = Value(a, table, 2, k),
                     v3 = Value(a, table, 3, k);
        Line(d, x0, 0, x1 + 0.5, v0, kGrey, "BF");
        Line(d, x0 + 0.1, 0, x1 + 0.4, v1, RGB(0, 255, 0), "BF");
        Line(d, x0 + 0.1, v1, x1 + 0.4, v1 + v2, RGB(255, 0, 0), "BF");
        if (v3 > 0) Line(d, x0 + 0.1, v1 + v2, x1 + 0.4, v1 + v2 + v3, RGB(0, 0, 255), "BF");
    }
    Line(d, 100, 0, 100, -T / 100.0, kBlack);
    d.EndIt();
}

}  // namespace

std::string StepText(const TotalAnalysClass& a, int k, StepFlags& flags, const Texts& texts) {
    const int measures = Measures(a);
    if (flags.flag.size() < static_cast<std::size_t>(measures) + 1) flags.flag.resize(static_cast<std::size_t>(measures) + 1);
    if (k == 0) return TextOrDefault(texts, 11500, "Före åtgärder");
    const int v = k <= TotalAnalysClass::kMaxPosition ? a.Position(k).ValdÅtgärd : 0;
    if (v >= 1 && v <= measures) {
        // The group taken together in one step: the combination group.
        const int g = a.Åtgärd(v).KombinationsIndex;
        if (g > 0) {
            for (int i = 1; i <= measures; ++i)
                if (a.Åtgärd(i).KombinationsIndex == g) flags.flag[static_cast<std::size_t>(i)] = true;
        } else {
            flags.flag[static_cast<std::size_t>(v)] = true;
        }
    }
    std::vector<int> L;
    for (int i = 1; i <= measures; ++i)
        if (flags.flag[static_cast<std::size_t>(i)]) L.push_back(i);
    // Counted once per measure: a measure flagged again names no empty place.
    if (L.empty()) return TextOrDefault(texts, 11501, "Inga åtgärder");
    if (L.size() == 1) return TextWith(texts, 11502, "Efter åtgärd %1", {std::to_string(L[0])});
    std::string s;
    for (std::size_t i = 0; i + 1 < L.size(); ++i) s += (i ? ", " : "") + std::to_string(L[i]);
    return TextWith(texts, 11503, "Efter åtgärder %1 och %2", {s, std::to_string(L.back())});
}

void PrintEnergiförbrukning(DrawO& d, const TotalAnalysClass& a, bool printTexts, float zoom, const Texts& texts) {
    BarSheet(d, a, printTexts, zoom, P::EnergiResult, TextOrDefault(texts, 11504, "Energiförbrukning [MWh/år]"), texts);
}

void PrintDriftkostnad(DrawO& d, const TotalAnalysClass& a, bool printTexts, float zoom, const Texts& texts) {
    BarSheet(d, a, printTexts, zoom, P::DriftKostnad, TextOrDefault(texts, 11505, "Driftkostnad [Kkr/år]"), texts);
}

namespace {

// The savings' curves at each interest rate, and at the required profitability when there is one.
void InterestCurves(DrawO& d, const TotalAnalysClass& a, bool printTexts, const Texts& texts,
                    economy::CurveTable& CurveX, int N, float required, double XT, double YT, LabelRoom& room) {
    auto sav = [&](int i) { return Value(a, P::Besparing, 0, i); };
    CurveX(0) = 1;
    const int K = required > 0 ? 11 : 10;
    if (required > 0) CurveX(11) = required;
    double cx[12] = {}, cy[12] = {}, D[12] = {};
    for (int i = 1; i <= N; ++i) {
        for (int k = 0; k <= K; ++k) {
            const float r = CurveX(k);
            const double S = sav(i);
            const double C = S * economy::AnnuityFactor(r, a.Position(i).Brukstid);
            D[k] += S;
            const double x0 = cx[k], y0 = cy[k];
            double dx = C, dy = S;
            if (i == N) {
                const double t = std::fabs(D[k] - y0) > 0.0001 ? (YT - y0) / (D[k] - y0) : 1000;
                if (x0 + t * C > 1.001 * XT) {
                    const double u = std::fabs(t * C) > 0.0001 ? (XT - x0) / (t * C) : 1000;
                    dx = t * C * u;
                    dy = t * S * u;
                } else {
                    dx = t * C;
                    dy = t * S;
                }
            }
            if (dy <= 0) dy = 0;
            double x1 = x0 + dx, y1 = y0 + dy;
            if (x1 > 1.001 * XT) {
                y1 = y0 + dy * (XT - x0) / (x1 - x0);
                x1 = XT;
            }
            cx[k] = x1;
            cy[k] = y1;
            const bool requirement = k == 11;
            d.DrawWidth(requirement ? 4 : 2);
            Line(d, x0, y0, x1, y1, requirement ? kDarkRed : kGrey);
            if (i == N && printTexts) {
                const std::string label = requirement ? TextWith(texts, 11508, "Krav %1%", {Fixed(r, 1)})
                                          : k == 0    ? Fixed(r, 1) + "%"
                                                      : Whole(r) + "%";
                // Beside the curve's end, or a line or two off where another text lies.
                room.Put(label, x1, y1, 2);
            }
        }
    }
}

// The chosen steps' labels, each beside the middle of the step's own
// segment (from its end the last step's label would lie outside the
// picture), or a line off: "3 Tilläggsisolering (14.5%)", only the
// measure's number (up to three lines off) where that covers another label,
// none where the number does too. Placed before
// the curves' labels, which give way to them.
struct StepLabel {
    std::string text;
    std::optional<LabelRoom::Place> at;
};

std::vector<StepLabel> StepLabels(const TotalAnalysClass& a, const Texts& texts, int N, double XT, LabelRoom& room) {
    auto sav = [&](int i) { return Value(a, P::Besparing, 0, i); };
    std::vector<StepLabel> out;
    double px = 0, py = 0;
    for (int i = 1; i <= N; ++i) {
        const P& p = a.Position(i);
        const double x = px + p.kostnad / 2 + XT / 100, y = py + sav(i) / 2;
        const int v = p.ValdÅtgärd;
        const std::string name =
            v >= 1 && v <= Measures(a) ? ShownMeasureName(a.Åtgärd(v).NamnCmx(), texts) : std::string();
        StepLabel l;
        const std::pair<std::string, int> tries[] = {
            {std::to_string(v) + " " + name + " " + " (" +
                 (IsRateWithoutInvestment(p.IntRäntaTot) ? std::string("–") : Fixed(p.IntRäntaTot, 1) + "%") + ")",
             1},
            {std::to_string(v), 3}};
        for (const auto& [t, moves] : tries) {
            l.at = room.Find(t, x, y, moves);
            if (!l.at) continue;
            l.text = t;
            room.Take(t, *l.at);
            break;
        }
        out.push_back(l);
        px += p.kostnad;
        py += sav(i);
    }
    return out;
}

// The chosen steps' line, each step named where its label was placed.
void StepLine(DrawO& d, const TotalAnalysClass& a, const std::vector<StepLabel>& labels, int N) {
    auto sav = [&](int i) { return Value(a, P::Besparing, 0, i); };
    double px = 0, py = 0;
    for (int i = 1; i <= N; ++i) {
        const P& p = a.Position(i);
        const double nx = px + p.kostnad, ny = py + sav(i);
        const StepLabel* l = static_cast<std::size_t>(i - 1) < labels.size() ? &labels[static_cast<std::size_t>(i - 1)] : nullptr;
        if (l && l->at) {
            d.ForeColor(kBlack);
            d.CurrentX(l->at->x);
            d.CurrentY(l->at->y);
            d.PrintItW(l->text);
        }
        Line(d, px, py, nx, ny, kDarkRed);
        px = nx;
        py = ny;
    }
}

}  // namespace

void PrintBesparing(DrawO& d, const TotalAnalysClass& a, bool printTexts, float zoom, const Texts& texts) {
    const double Z = zoom == 0 ? 1.0 : zoom;
    const double s = 8;  // the sheets' font size
    const int last = Steps(a);
    const int N = std::clamp<int>(a.AntalSimulationPoints, 0, last);
    const float required = a.LägstaLönsamhet;
    auto bt = [&](int i) { return Value(a, P::BesparingTot, 0, i); };
    auto sav = [&](int i) { return Value(a, P::Besparing, 0, i); };
    float xmax = 1, xmin = 0, ymax = 1, ymin = 0;
    for (int i = 0; i <= last; ++i) {
        xmax = std::max(xmax, a.Position(i).KostnadTot);
        xmin = std::min(xmin, a.Position(i).KostnadTot);
        ymax = std::max(ymax, bt(i));
        ymin = std::min(ymin, bt(i));
    }
    const auto xs = Global::AxisSteps(xmax, xmin);
    const auto ys = Global::AxisSteps(ymax, ymin);
    const double XT = xs.scaleEnd, XM = xs.gridStep, XF = xs.minorStep, XB = xs.axisStart;
    const double YT = ys.scaleEnd, YM = ys.gridStep, YF = ys.minorStep, YB = ys.axisStart;
    d.Cls();
    d.ScaleIt((XB / 10 - 0.2 * XT) / Z, 1.1 * YT / Z, 1.1 * XT / Z, (YB - 0.2 * YT) / Z);
    // A tick's number that would cover the one before it is left out.
    LabelRoom room(d);
    economy::CurveTable CurveX{};
    economy::FillCurveTable(static_cast<float>(s), CurveX);
    Line(d, -0.2 * XT, -0.2 * YT, 1.1 * XT, 1.1 * YT, kWhite, "BF");
    d.DrawWidth(1);
    for (int i = 0; i <= kMaxGridLines && i * XF <= XT * 1.000001; ++i) Line(d, i * XF, 0, i * XF, YT, kGrey);
    for (int i = 0; i <= kMaxGridLines && i * YF <= YT * 1.000001; ++i) Line(d, 0, i * YF, XT, i * YF, kGrey);
    d.DrawWidth(2);
    for (int i = 0; i <= kMaxGridLines && i * XM <= XT * 1.000001; ++i) {
        const double x = i * XM;
        Line(d, x, -0.01 * YT, x, YT, kGrey);
        if (printTexts) room.Put(Grouped(x, 0), x - (s < 12 ? 0.05 : 0.1) * XT, -0.025 * YT);
    }
    double SC = 0, SS = 0;
    for (int i = 0; i <= N - 1; ++i)
        if (a.Position(i).IntRäntaTot > 0) {
            SC += a.Position(i).kostnad;
            SS += sav(i);
        }
    Line(d, SC, 0, SC, YT, kLightBlue);
    Line(d, 0, SS, XT, SS, kLightBlue);
    if (printTexts) room.Put(TextOrDefault(texts, 11506, "Investering [kr]"), 0.85 * XT, -0.1 * YT, 1);
    for (int i = 0; i <= kMaxGridLines && i * YM <= YT * 1.000001; ++i) {
        const double y = i * YM;
        Line(d, -0.01 * XT, y, XT, y, kGrey);
        if (printTexts) {
            const double lx = s < 12 ? -0.1 * XT : s < 18 ? -0.16 * XT : -0.2 * XT;
            const double ly = s < 18 ? y + 0.02 * YT : y + 0.03 * YT;
            room.Put(Grouped(y, YT < 10 ? 2 : 0), lx, ly);
        }
    }
    if (printTexts) {
        const std::string saving = TextOrDefault(texts, 11507, "Besparing [kr/år]");
        if (s < 12) room.Put(saving, -0.005 * XT, 1.05 * YT, 1);
        else room.Put(saving, -0.01 * XT, 1.1 * YT, 1);
    }
    d.DrawWidth(1);
    Line(d, 0, 0, 0, YT, kBlack);
    Line(d, XT, 0, XT, YT, kBlack);
    Line(d, 0, 0, XT, 0, kBlack);
    Line(d, 0, YT, XT, YT, kBlack);
    d.DrawWidth(2);
    if (N > 0) {
        const std::vector<StepLabel> labels =
            printTexts ? StepLabels(a, texts, N, XT, room) : std::vector<StepLabel>{};
        InterestCurves(d, a, printTexts, texts, CurveX, N, required, XT, YT, room);
        d.DrawWidth(2);
        StepLine(d, a, labels, N);
    }
    const double radius = XT / 200;
    auto marker = [&](double x, double y) {
        d.CircleIt(x, y, radius, kWhite, "BF");
        d.CircleIt(x, y, radius, kDarkRed, "");
    };
    marker(0, 0);
    if (N > 0 && bt(N) > 0 && a.Position(N).KostnadTot > 0) {
        double px = 0, py = 0;
        for (int i = 1; i <= N; ++i) {
            px += a.Position(i).kostnad;
            py += sav(i);
            marker(px, py);
        }
    }
    d.EndIt();
}

bool NextDiagramOnNewPage(int row) { return row + 2 + 19 > 64; }

std::vector<ReportPlace> ReportDiagramPlaces(int diagrams, int firstPage) {
    std::vector<ReportPlace> out;
    ReportPlace at{firstPage, 1};
    for (int i = 0; i < diagrams; ++i) {
        out.push_back(at);
        const int caption = at.row + 19;
        at.row = caption + 2;
        if (i + 1 < diagrams && NextDiagramOnNewPage(caption)) at = {at.page + 1, 1};
    }
    return out;
}

}  // namespace kd7
