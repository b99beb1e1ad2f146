/*
 * Holds the figures of a heat-pump operation test as grids of text cells and computes from them.
 * In the static part a changed temperature, cell or setting leads to CalcPowerneed(), which feeds
 * the cells to the unit and writes back temperatures, COP, largest heat output and utilisation for
 * two day parts. In the dynamic part StartRun() turns the ticked curves into jobs, and
 * RunOperationJobs() simulates them on a separate copy of the unit, reporting through callbacks.
 * Whether radiators and ventilation form one circuit governs both parts: the ventilation cells are
 * then zeroed and hidden.
 */
#include "model/supply/gui/heatpump/HeatPumpOperationTest.h"

#include "base/NumericInput.h"
#include "model/supply/UnitStorageTank.h"
#include "platform/UserDialogs.h"
#include "print/Printing.h"

#include <cfenv>
#include <cmath>
#include <cstdio>

namespace kd7 {

namespace {

// The ventilation cells of the static and dynamic grid.
constexpr std::array<int, 13> kVentStatic{1, 4, 7, 10, 13, 16, 19, 24, 27, 32, 35, 38, 43};
// The first seven cells of curves 1 and 4 in CurveCells(). Their last two are hidden through
// seviwvv(), because a combined circuit switches both curves off.
constexpr std::array<int, 14> kVentDynamic{19, 22, 3, 6, 25, 28, 8, 11, 37, 40, 13, 16, 31, 34};

}  // namespace

const std::vector<std::string>& HeatPumpOperationTest::DisplayTypes() {
    static const std::vector<std::string> t{"24 timmars display 3 cykels", "24 timmars display 24 cykel",
                                            "24 timmars display styrd cykel", "1 timmars display styrd cykel",
                                            "1 timmars display 1 timmes cykel"};
    return t;
}

// The nine result cells of curve k, where k = 3 × day part + circuit, both from 0: curve 4 is
// ventilation in the second day part. The six lists together hold each of the cells 0 to 53 once.
// A k outside 0 to 5 throws.
std::array<int, 9> HeatPumpOperationTest::CurveCells(int k) {
    static constexpr std::array<std::array<int, 9>, 6> cells{{
        {0, 1, 2, 18, 24, 30, 36, 42, 48},
        {3, 8, 13, 19, 25, 31, 37, 43, 49},
        {4, 9, 14, 20, 26, 32, 38, 44, 50},
        {5, 10, 15, 21, 27, 33, 39, 45, 51},
        {6, 11, 16, 22, 28, 34, 40, 46, 52},
        {7, 12, 17, 23, 29, 35, 41, 47, 53},
    }};
    return cells.at(static_cast<std::size_t>(k));
}

HeatPumpOperationTest::HeatPumpOperationTest(const PrimärEnergiUnits& unit, std::optional<HeatPumpBuildingDemand> demand,
                                             std::string decimalSign)
    : unit_(unit), demand_(std::move(demand)), decimalSign_(std::move(decimalSign)) {
    // The cells need their start values before SetRadVent(), which ends in TempChanged() and so
    // may already calculate with them. Cells 42 to 44 are the tank volumes.
    powerneed_.fill("5");
    for (int i = 42; i <= 44; ++i) powerneed_[static_cast<std::size_t>(i)] = "100";
    energyneed_.fill("5");
    powerVisible_.fill(true);
    energyVisible_.fill(true);
    // Start-up: a unit that serves radiators and ventilation together opens combined.
    SetRadVent(unit_.Connect == 12);
}

double HeatPumpOperationTest::num(const std::string& text) const {
    std::string t = text;
    for (char& c : t)
        if (c == ',') c = '.';
    return t.empty() ? 0.0 : Global::ValDot(t);
}

std::string HeatPumpOperationTest::fmt(double v, int decimals) const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    // Drops the sign of a value that rounds to zero: -0.001 with two decimals prints as "-0.00"
    // and becomes "0.00", while "-0.50" keeps its sign because of the 5.
    if (s.find_first_not_of("-0.") == std::string::npos && s.front() == '-') s.erase(0, 1);
    if (const auto dot = s.find('.'); dot != std::string::npos) s.replace(dot, 1, decimalSign_);
    return s;
}

// Without a building a class is simply half a degree: class 5 is 2.5 °C. CalcPowerneed() fills its
// substitute table by the same rule, so the shown and the calculated temperature agree.
float HeatPumpOperationTest::classTemp(int d) const {
    return demand_ ? demand_->ClassTemp(d, tempClass_) : static_cast<float>(tempClass_) / 2.0f;
}

bool HeatPumpOperationTest::TempChanged(int* error) {
    // Classes count half degrees; halves go to the even neighbour (2.25 °C → class 4).
    const double doubled = 2.0 * num(TempText);
    // nearbyint follows the current rounding mode, so round-to-nearest is set for this one call
    // and the caller's mode is put back.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double cls = std::nearbyint(doubled);
    std::fesetround(saved);
    // Classes run from -100 to 100, that is -50 to 50 °C. Written as a negated range so that a NaN
    // is turned away as well. On refusal the former class stays in force.
    if (!(cls >= -100 && cls <= 100)) {
        if (error) *error = 9753;
        return false;
    }
    tempClass_ = static_cast<std::int16_t>(cls);
    set(40, classTemp(1), 2);
    set(41, classTemp(2), 2);
    // Without automatic calculation only the two temperature cells follow; the demand cells keep
    // what was typed.
    if (!Autos) return false;
    std::array<float, 2> rad{}, vent{}, tap{};
    for (int d = 0; d < 2; ++d) {
        const auto need = [&](int part) { return demand_ ? demand_->Power(d + 1, part, tempClass_) : 0.0f; };
        vent[static_cast<std::size_t>(d)] = static_cast<float>(num(Powerneed(1 + 3 * d)));
        // A combined circuit puts both demands on the radiators, 4 kW and 2 kW becoming 6 kW. Its
        // ventilation value is the one read back from the cell above, so the cell is rewritten
        // with what it held.
        if (radVent_) {
            rad[static_cast<std::size_t>(d)] = need(1) + need(2);
        } else {
            rad[static_cast<std::size_t>(d)] = need(1);
            vent[static_cast<std::size_t>(d)] = need(2);
        }
        tap[static_cast<std::size_t>(d)] = need(3);
    }
    // While the guard is down, CellEdited() stores a demand cell without calculating. The six
    // cells are thus all in place before the single calculation that follows.
    fillGuard_ = false;
    for (int d = 0; d < 2; ++d) {
        set(3 * d, rad[static_cast<std::size_t>(d)], 3);
        set(3 * d + 1, vent[static_cast<std::size_t>(d)], 3);
        set(3 * d + 2, tap[static_cast<std::size_t>(d)], 3);
    }
    fillGuard_ = true;
    return CalcPowerneed(true);
}

// Stores the text for any cell, but calculates only for the tank volumes (42 to 44) and, outside a
// fill, the demands (0 to 5). The result tells whether the unit was evaluated.
bool HeatPumpOperationTest::CellEdited(int i, const std::string& text) {
    powerneed_.at(static_cast<std::size_t>(i)) = text;
    if (i >= 42 && i <= 44) return CalcPowerneed(Autos);
    if (i >= 0 && i <= 5 && fillGuard_) return CalcPowerneed(Autos);
    return false;
}

bool HeatPumpOperationTest::SettingEdited() { return CalcPowerneed(Autos); }

void HeatPumpOperationTest::showUtilisation(int mode, int target, int a, int b) {
    double v;
    // The share of the largest output that the demand takes: 5 kW of 10 kW gives 0.5. The tiny
    // addend keeps an output of 0 from dividing by zero; the quotient then becomes huge and is
    // marked red. Mode 1 sums three shares and does not use b.
    if (mode == 0) v = num(Powerneed(a)) / (num(Powerneed(b)) + 1e-8);
    else v = num(Powerneed(a)) + num(Powerneed(a + 1)) + num(Powerneed(a + 2));
    set(target, v, 3);
    red_.at(static_cast<std::size_t>(target)) = v > 1;
}

// The order matters: demands and settings go to the unit first, then the results fill the cells
// that the utilisation reads. With evaluate false the unit is not run, and the cells show what it
// still holds from before.
bool HeatPumpOperationTest::CalcPowerneed(bool evaluate) {
    for (int d = 1; d <= 2; ++d)
        for (int c = 1; c <= 3; ++c) needTable_(d, c) = static_cast<float>(num(Powerneed(3 * (d - 1) + c - 1)));
    unit_.DeadTime = static_cast<float>(num(DeadTimeText));
    unit_.DeTemp = static_cast<float>(num(DeTempText));
    unit_.StorageTankVolume(-1) = 0;
    for (int c = 1; c <= 3; ++c) unit_.StorageTankVolume(c) = static_cast<float>(num(Powerneed(41 + c)));
    const double P = num(CompressorText);
    // Has to live until both day parts are done, as the context only points to it.
    DayPartClassTable own{};
    if (!demand_)
        for (int t = -100; t <= 100; ++t) own(1, t) = own(2, t) = static_cast<float>(t) / 2.0f;
    UnitRunContext ctx;
    ctx.ClassTempTable = demand_ ? &demand_->ClassTemp : &own;
    const auto rows = [&](int d, int carrier, int brine, int cop, int max) {
        // HeatCircTemp and BrineTemp carry no day part, so they are read right after the
        // evaluation of this one, before the next can replace them. Output is COP times compressor
        // power: 3 × 5 kW = 15 kW.
        if (evaluate) unit_.CalcHeatPumpCOPone(ctx, d, tempClass_);
        for (int c = 1; c <= 3; ++c) {
            set(carrier + c - 1, unit_.HeatCircTemp(c), 2);
            set(brine + c - 1, unit_.BrineTemp, 2);
            set(cop + c - 1, unit_.COPResAll(d, c), 3);
            set(max + c - 1, unit_.COPResAll(d, c) * P, 3);
        }
    };
    rows(1, 6, 9, 12, 15);
    // The outputs of the second day part go to 18, directly after 15 to 17. That lets the
    // utilisation loop pair demand cell i with output cell 15 + i: cell 4 over cell 19 gives cell
    // 27.
    rows(2, 31, 34, 37, 18);
    set(21, num(Powerneed(0)) + num(Powerneed(1)) + num(Powerneed(2)), 3);
    set(22, num(Powerneed(3)) + num(Powerneed(4)) + num(Powerneed(5)), 3);
    for (int i = 0; i < 6; ++i) showUtilisation(0, 23 + i, i, 15 + i);
    // Cells 29 and 30 add up the three shares of a day part. Red means that the circuits together
    // ask for more than the compressor can give, even where each alone is below 1.
    showUtilisation(1, 29, 23, 0);
    showUtilisation(1, 30, 26, 0);
    // Comes last, because the steps above have just written numbers into these cells.
    if (radVent_)  // the combined circuit's ventilation cells stay "0"
        for (int i : kVentStatic) powerneed_[static_cast<std::size_t>(i)] = "0";
    return evaluate;
}

void HeatPumpOperationTest::seviwvv() {
    for (int k = 0; k < kCurves; ++k)
        for (int i : CurveCells(k)) energyVisible_[static_cast<std::size_t>(i)] = draw_[static_cast<std::size_t>(k)];
}

// Going combined switches the ventilation curves off; going back does not tick them again.
bool HeatPumpOperationTest::SetRadVent(bool combined) {
    radVent_ = combined;
    unit_.Connect = combined ? 12 : 0;
    if (combined) draw_[1] = draw_[4] = false;
    for (int i : kVentStatic) {
        powerVisible_[static_cast<std::size_t>(i)] = !combined;
        if (combined) powerneed_[static_cast<std::size_t>(i)] = "0";
    }
    for (int i : kVentDynamic) {
        energyVisible_[static_cast<std::size_t>(i)] = !combined;
        if (combined) energyneed_[static_cast<std::size_t>(i)] = "0";
    }
    // Separate again: the ventilation circuit gets the radiator circuit's volume.
    if (!combined) powerneed_[43] = powerneed_[42];
    // Has the final say on the dynamic cells: the loop above shows the ventilation cells again,
    // but those of an unticked curve are hidden here.
    seviwvv();
    int error = 0;
    return TempChanged(&error);
}

void HeatPumpOperationTest::SetDraw(int k, bool ticked) {
    // A combined circuit has no ventilation curve of its own, so a tick on one is refused.
    if (radVent_ && (k == 1 || k == 4)) ticked = false;
    draw_.at(static_cast<std::size_t>(k)) = ticked;
    seviwvv();
}

std::vector<HeatPumpOperationTest::Job> HeatPumpOperationTest::StartRun() {
    std::vector<Job> jobs;
    // Circuit by circuit, both day parts of each: radiators, ventilation if separate, then hot
    // water. Unticked curves give no job.
    std::vector<int> order{0, 3};
    if (!radVent_) order.insert(order.end(), {1, 4});
    order.insert(order.end(), {2, 5});
    const float P = static_cast<float>(num(CompressorText));
    for (int k : order) {
        if (!draw_[static_cast<std::size_t>(k)]) continue;
        // Curve 4 gives day 1 and part 2: outdoor temperature from cell 41, target from cell 32,
        // demand from cell 4.
        const int day = k / 3, part = k % 3 + 1;
        Job j;
        j.curve = k;
        j.part = part;
        j.dayPart = day + 1;
        j.outdoorTemp = static_cast<float>(num(Powerneed(40 + day)));
        j.target = static_cast<float>(num(Powerneed((day == 0 ? 6 : 31) + part - 1)));
        j.compressorPower = P;
        j.need = static_cast<float>(num(Powerneed(k)));
        j.colour = colour_[static_cast<std::size_t>(k)];
        const auto cells = CurveCells(k);
        // Clears the first six result cells of the curve; the last three keep their text.
        for (int r = 0; r < 6; ++r) energyneed_[static_cast<std::size_t>(cells[static_cast<std::size_t>(r)])].clear();
        jobs.push_back(j);
    }
    return jobs;
}

PrimärEnergiUnits HeatPumpOperationTest::RunUnit() const { return unit_; }

namespace {

// The test window as the worker's simulation sees it.
struct WorkerView final : HeatPumpTestView {
    // References, not copies: what they refer to must outlive the view. Here they are the
    // parameters of RunOperationJobs(), which last as long as its local view. running is called
    // unchecked and has to be set, whereas cell may be empty.
    const std::function<bool()>& running;
    const std::function<void(int, const std::string&)>& cell;
    char sign;
    const Texts& texts;
    WorkerView(const std::function<bool()>& r, const std::function<void(int, const std::string&)>& c, char s,
               const Texts& t)
        : running(r), cell(c), sign(s), texts(t) {}
    void SetEnergyneed(int box, std::string_view text) override {
        if (cell) cell(box, std::string(text));
    }
    bool Running() const override { return running(); }
    void Yield() override {}  // the worker has no events; the window keeps its own
    char DecimalSign() const override { return sign; }
    Texts Language() const override { return texts; }
};

// The graph as the simulation draws on it: the lines' points in order.
struct CurveRecorder final : SilentSurface {
    // Polylines and single lines end up in one list, so a point where two lines meet appears
    // twice.
    std::vector<std::pair<double, double>> points;
    void polyline(std::span<const SurfacePoint> p) override {
        for (const SurfacePoint& q : p) points.emplace_back(q.x, q.y);
    }
    void line(double x1, double y1, double x2, double y2) override {
        points.emplace_back(x1, y1);
        points.emplace_back(x2, y2);
    }
};

}  // namespace

// Works on its own copy of the unit, one job after the other, without touching the window's state;
// results leave only through cell and curveDone.
void RunOperationJobs(PrimärEnergiUnits unit, const std::vector<HeatPumpOperationTest::Job>& jobs,
                      const std::function<bool()>& running, char decimalSign, const Texts& texts,
                      const std::function<void(int, const std::string&)>& cell,
                      const std::function<void(int, OperationCurve&&)>& curveDone) {
    WorkerView view(running, cell, decimalSign, texts);
    for (const auto& job : jobs) {
        // A stop before a job skips it and the rest, with no curveDone for them. A job already
        // under way still reports the points drawn so far.
        if (!running()) break;
        CurveRecorder graf;
        ScriptedUserDialogs said;
        unit.mPicW = &graf;
        // The shifted values still carry their higher bytes: 0x123456 >> 8 is 0x1234, of which RGB
        // has to keep just 0x34.
        unit.PicWc = RGB(static_cast<int>(job.colour >> 16), static_cast<int>(job.colour >> 8), static_cast<int>(job.colour));
        (void)TempIncrease(unit, view, said, job.part, job.outdoorTemp, job.dayPart, job.target, -2, -3,
                           job.compressorPower, job.need);
        // graf ends with this pass of the loop, so the unit must not go on pointing to it.
        unit.mPicW = nullptr;
        OperationCurve done;
        done.points = std::move(graf.points);
        done.messages = said.messages();
        if (curveDone) curveDone(job.curve, std::move(done));
    }
}

}  // namespace kd7
