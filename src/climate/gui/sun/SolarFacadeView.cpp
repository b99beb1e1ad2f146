/*
 * Works out, for one outdoor temperature, the solar gain per floor area through each facade's
 * windows, and keeps 72 numbered cells as number and text. The constructor fills the cells that
 * depend only on the building and the last run, then sets a temperature, which starts the first
 * calculation. Each setter changes a tried value and calculates again. The radiation runs on
 * copies of the tables and the climate, so trying values leaves the project alone; Close asks,
 * writes the angle and reflection back and then calls the hooks.
 */
#include "climate/gui/sun/SolarFacadeView.h"
#include "editors/FieldText.h"
#include "editors/StoredBounds.h"

#include "climate/sun/SolarRadiation.h"
#include "climate/gui/climatedata/OwnClimatePresenter.h"
#include "platform/UserDialogs.h"
#include "simulation/project/KD7module.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace kd7 {

namespace {

enum : int { kTempLabel = 1322, kFailed = 3004, kKeep = 9083, kNoArea = 9084 };

// Cells of the direct and the diffuse gain of compass direction a (1..4) on
// facade b (0..3).
constexpr int kDirect[4][4] = {{15, 16, 17, 18}, {23, 24, 25, 26}, {47, 48, 49, 50}, {55, 56, 57, 58}};
// The jump from 28 to 45 leaves 29..44 to the areas and ratios the constructor fills.
constexpr int kDiffuse[4][4] = {{19, 20, 21, 22}, {27, 28, 45, 46}, {51, 52, 53, 54}, {59, 60, 61, 62}};

// The integer part of v * 1000, over 1000.
double Cut3(double v) { return std::trunc(v * 1000.0) / 1000.0; }
// Cuts toward zero instead of rounding: 1.239 becomes 1.23 and -1.239 becomes -1.23.
double Cut2(double v) { return std::trunc(v * 100.0) / 100.0; }

std::string Plain(double v) { return FieldText(v); }

}  // namespace

// The angle and the reflection start as copies of the project's, so Tried compares equal values
// until a setter changes one.
SolarFacadeView::SolarFacadeView(KD7module& project, Services services)
    : p_(project), s_(std::move(services)), omgivning_(project.envelope.Omgivning),
      reflection_(project.climate.Kv_MarkReflektion) {
    const BuildingInput& b = p_.building;
    put(0, b.Bv_Totalyta);
    double windows = 0, walls = 0;
    for (int k = 0; k <= 3; ++k) {
        windows += b.Bv_Window(k, 0);
        walls += b.Bv_Wall(k, 0);
        put(29 + k, b.Bv_Window(k, 0));
        put(33 + k, b.Bv_Wall(k, 0));
    }
    // A zero area leaves its ratios empty instead of failing.
    auto ratio = [this](int i, double a, double over) {
        if (over != 0) put(i, a / over * 100.0);
    };
    // Ratios are in percent: 30 of windows on 150 of floor gives 20.
    ratio(13, windows, b.Bv_Totalyta);
    ratio(14, windows, walls);
    for (int k = 0; k <= 3; ++k) {
        ratio(37 + k, b.Bv_Window(k, 0), b.Bv_Wall(k, 0));
        ratio(41 + k, b.Bv_Window(k, 0), b.Bv_Totalyta);
    }
    // Cells 68..71; cell 67 just before them is the total that Recalculate writes.
    for (int d = 1; d <= 4; ++d) put(67 + d, p_.run.SolarRun.Kv_SolarLoadFactor(d));
    SetTemperature("50");
}

// A missing text service, an empty text and one starting with "<" all lead to the fallback.
std::string SolarFacadeView::text(int n, const char* fallback) const {
    std::string t = s_.text ? s_.text(n) : std::string();
    return t.empty() || t.front() == '<' ? std::string(fallback) : t;
}

// Number and text are set together, so the sums in Recalculate can read back what a cell holds. An
// index past 71 throws.
void SolarFacadeView::put(int i, double v) {
    values_.at(static_cast<std::size_t>(i)) = v;
    cells_.at(static_cast<std::size_t>(i)) = Plain(v);
}

std::optional<std::string> SolarFacadeView::SetTemperature(const std::string& typed) {
    if (typed.empty()) return std::nullopt;
    std::optional<std::string> box;
    std::string t = typed;
    if (t == ".") box = t = "0.";
    const std::optional<float> v = OwnClimatePresenter::Number(t);
    T_ = 0;
    // Kept as whole half degrees, cut toward zero: 20.7 gives 41, which the label shows as 20.5.
    if (t != "-" && v && *v >= -50.0f && *v <= 50.0f) T_ = static_cast<int>(std::trunc(2.0 * static_cast<double>(*v)));
    label_ = text(kTempLabel, "Temp = ") + Plain(std::trunc(T_ * 5.0) / 10.0) + " °C";
    Recalculate();
    return box;
}

void SolarFacadeView::SetAngle(const std::string& typed) {
    omgivning_.ByggnadsVinkel = OwnClimatePresenter::Number(typed).value_or(0.0f);
    Recalculate();
}

void SolarFacadeView::SetReflection(const std::string& typed) {
    reflection_ = OwnClimatePresenter::Number(typed).value_or(0.0f);
    // The raw text is kept because the number alone cannot tell a typed 0 from an unreadable
    // entry; Close judges the text.
    reflectionTyped_ = typed;
    Recalculate();
}

std::string SolarFacadeView::AngleText() const { return Plain(omgivning_.ByggnadsVinkel); }
std::string SolarFacadeView::ReflectionText() const { return Plain(reflection_); }

void SolarFacadeView::Recalculate() {
    const BuildingInput& b = p_.building;
    try {
        // Thrown inside the try, so the handler below shows it as a message; the gains further
        // down divide by this area.
        if (b.Bv_Totalyta == 0) throw std::domain_error(text(kNoArea, "Byggnadens golvarea är 0."));
        // The radiation on copies: the tables as the last run left them, the
        // tried angle and reflection.
        const RunState& r = p_.run;
        SolarTables tables = r.SolarRun;
        ClimateState climate = p_.climate;
        climate.Kv_MarkReflektion = reflection_;
        OmgivningClass omgivning = omgivning_;
        SolarRunInput in;
        in.Pl_SolarMoveRow = r.Kl_SolarSet;
        in.SolarMoveTemp = r.Kv_ClassTempSpan(0);
        in.WinterLimit = r.Kv_Temp20(1);
        in.SummerLimit = r.Kv_Temp80(1);
        UserDialogs* ui = s_.ui;
        // SolarRadiation takes the dialogs by reference, so without them there is no calculation
        // and the cells stay as they were.
        if (!ui) return;
        SolarRadiation solar(tables, climate, b, omgivning, in, r.BuildingHorizonRun, *ui, s_.text);
        // A refused run also leaves the cells from the last calculation, and this function adds no
        // message.
        if (!solar.Sol2a()) return;
        const float t = static_cast<float>(T_) / 2.0f;
        std::array<double, 5> D{}, F{};
        for (int k = 0; k <= 3; ++k) put(1 + k, Cut2(b.Bv_Window(k, 1)));
        for (int a = 1; a <= 4; ++a) {
            D[static_cast<std::size_t>(a)] = solar.SolarAtTemp(a, 1, t);
            const double diffuse = solar.SolarAtTemp(a, 2, t);
            // The ground throws back a share of direct and diffuse together, counted as diffuse:
            // diffuse 100, direct 300 and reflection 0.2 give 100 + 400 * 0.2 = 180.
            F[static_cast<std::size_t>(a)] = diffuse + (diffuse + D[static_cast<std::size_t>(a)]) * reflection_;
            put(4 + a, Cut3(D[static_cast<std::size_t>(a)]));
            put(8 + a, Cut3(F[static_cast<std::size_t>(a)]));
        }
        std::array<double, 4> sums{};
        for (int a = 1; a <= 4; ++a)
            for (int f = 0; f <= 3; ++f) {
                // Column 3 is a percentage, hence the 100. With 0.7 in column 1, an area of 20, 50
                // percent and a floor of 140, E is 0.05.
                const double E = static_cast<double>(b.Bv_Window(f, 1)) * b.Bv_Window(f, 0) * b.Bv_Window(f, 3) / 100.0 /
                                 b.Bv_Totalyta;
                // The share table counts directions from 0, while D and F use 1..4 and leave their
                // element 0 unused.
                const double share = tables.Bv_WindowDirShare(a - 1, f);
                const double d = Cut3(D[static_cast<std::size_t>(a)] * share * E);
                const double g = Cut3(F[static_cast<std::size_t>(a)] * share * E);
                put(kDirect[a - 1][f], d);
                put(kDiffuse[a - 1][f], g);
                // Adds the values already cut to three decimals, so the totals agree with the
                // cells: 0.1239 and 0.0567 count as 0.123 + 0.056 = 0.179.
                sums[static_cast<std::size_t>(f)] += values_[static_cast<std::size_t>(kDirect[a - 1][f])] +
                                                     values_[static_cast<std::size_t>(kDiffuse[a - 1][f])];
            }
        double all = 0;
        for (int f = 0; f <= 3; ++f) {
            put(63 + f, sums[static_cast<std::size_t>(f)]);
            all += sums[static_cast<std::size_t>(f)];
        }
        put(67, all);
    } catch (const std::exception& e) {
        // The cells not yet written keep what they showed.
        if (s_.ui)
            s_.ui->message(text(kFailed, "Fel vid beräkning av solinstrålning mot fasaderna:") + "\n" + e.what(), "KD7",
                           MessageIcon::Warning);
    }
}

bool SolarFacadeView::Tried() const {
    return omgivning_.ByggnadsVinkel != p_.envelope.Omgivning.ByggnadsVinkel ||
           reflection_ != p_.climate.Kv_MarkReflektion;
}

// Without dialogs nobody can be asked, so nothing is kept. The reflection is checked before Tried,
// since a refused one goes back to the project's value and may leave nothing to ask about.
bool SolarFacadeView::Close() {
    if (!s_.ui) return false;
    // The reflection is a share of the light falling on the ground: a typed
    // one the project reader would refuse is told, and the project keeps its
    // own (a saved project holding it could not be opened again).
    if (reflectionTyped_) {
        const StoredBounds bounded{s_.text, s_.ui, '.', "KD7"};
        // Number gives a float while the bounds check reads doubles; an unreadable text stays
        // "nothing" instead of turning into 0.
        const auto read = [](const std::string& t) -> std::optional<double> {
            if (const std::optional<float> v = OwnClimatePresenter::Number(t)) return *v;
            return std::nullopt;
        };
        if (!bounded.typed("climate.Kv_MarkReflektion", text(20986, "Markreflektion"), *reflectionTyped_, read))
            reflection_ = p_.climate.Kv_MarkReflektion;
    }
    if (!Tried()) return false;
    if (!s_.ui->yes(text(kKeep, "Vinkeln eller markreflektionen är ändrad. Vill du behålla de nya värdena?"), "KD7",
                    false))
        return false;
    // Both values must be in the project before the hooks run, so that the calculation uses them.
    p_.envelope.Omgivning.ByggnadsVinkel = omgivning_.ByggnadsVinkel;
    p_.climate.Kv_MarkReflektion = reflection_;
    // The change's name is what the restore window lists: in the language.
    // The run is named by a key of its own, told in the language of whoever lists it.
    s_.hooks.changed("Solinstrålning");
    s_.hooks.calculate();
    return true;
}

}  // namespace kd7
