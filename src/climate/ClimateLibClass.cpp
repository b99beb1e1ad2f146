/*
 * Fills three slot lists from description text, finds the closest average-year site, and bends a
 * temperature distribution towards a wanted mean. Each load works on a deep copy of its list and
 * moves it into place, with its count, only after the last line has been read, so a throw halfway
 * leaves both as they were. The loads from a file add the reading, the decoding and the turning of
 * an error into 0. The factor calculation is static and touches no list.
 */
#include "climate/ClimateLibClass.h"

#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/TextLines.h"
#include "platform/Numerics.h"
#include "platform/WordedError.h"
#include "base/SubscriptError.h"

#include <cmath>
#include <system_error>

namespace kd7 {

namespace {


// Description files of the Windows era are Windows-1252; ours may be UTF-8.
std::string FileText(const std::filesystem::path& file) {
    std::string raw = ReadFileText(file);
    // A lone 1252 letter such as ö (byte F6) before plain text is not valid UTF-8, which tells the
    // two apart; ASCII is the same in both.
    return IsValidUtf8(raw) ? raw : Cp1252ToUtf8(raw);
}

// An entry that exists is handed back as it stands, so a reload reads over its old values.
template <typename T>
T& Slot(std::vector<std::unique_ptr<T>>& list, int i) {
    if (i < 0 || i >= ClimateLibClass::kSlots) throw WordedFormatError(11209, "more than 1000 entries in a climate library");
    auto& p = list[static_cast<std::size_t>(i)];
    if (!p) p = std::make_unique<T>();
    return *p;
}

// The reference points into the list and dies with that list's next successful load, which
// replaces the entry objects.
template <typename T>
const T& Entry(const std::vector<std::unique_ptr<T>>& list, int i, const T& empty) {
    if (i < 0 || i >= ClimateLibClass::kSlots) SubscriptOutOfRange();
    const auto& p = list[static_cast<std::size_t>(i)];
    return p ? *p : empty;
}

template <typename T>
std::vector<std::unique_ptr<T>> CopyList(const std::vector<std::unique_ptr<T>>& list) {
    std::vector<std::unique_ptr<T>> out(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]) out[i] = std::make_unique<T>(*list[i]);
    return out;
}

template <typename F>
int FromFile(const std::filesystem::path& file, F&& load) {
    try {
        load(FileText(file));
        return 1;
    } catch (const KD7Error&) {
        return 0;
    }
}

}  // namespace

ClimateLibClass::ClimateLibClass() : ashrae_(kSlots), energy_(kSlots), averageYear_(kSlots) {}

const ClimateRefAshraeClass& ClimateLibClass::Ashrae(int i) const { return Entry(ashrae_, i, defaultAshrae_); }
const ClimateRefEnergyClass& ClimateLibClass::Energy(int i) const { return Entry(energy_, i, defaultEnergy_); }
const ClimateRefAverageYearClass& ClimateLibClass::AverageYear(int i) const {
    return Entry(averageYear_, i, defaultAverageYear_);
}

void ClimateLibClass::LoadAshrae(std::string_view text) {
    auto list = CopyList(ashrae_);
    int count = 0;
    for (std::string_view line : SplitLines(text)) {
        Slot(list, count).LoadFromFile(line);
        ++count;
    }
    ashrae_ = std::move(list);
    // After a shorter reload the slots from the count upwards still hold earlier entries; only the
    // count tells where the new ones end.
    AshraeNr = static_cast<std::int16_t>(count);
}

void ClimateLibClass::LoadEnergy(std::string_view text) {
    auto list = CopyList(energy_);
    auto lines = SplitLines(text);
    int count = 0;
    // The last line of the file is not used.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        std::string_view line = lines[i];
        if ((!line.empty() && line.front() == '\'') || line.size() < 3) continue;
        // Counted before storing: the first site goes to slot 1, slot 0 is not written, and
        // EnergyNr is also the last slot filled.
        ++count;
        std::size_t start = 0;
        std::size_t p = line.find('\t');
        std::size_t tab = p == std::string_view::npos ? 0 : p + 1;
        Slot(list, count).LoadFromFile(line, start, tab);
    }
    energy_ = std::move(list);
    EnergyNr = static_cast<std::int16_t>(count);
}

void ClimateLibClass::LoadAverageYear(std::string_view text) {
    auto list = CopyList(averageYear_);
    auto lines = SplitLines(text);
    std::size_t next = 0;
    int count = 0;
    while (next < lines.size()) {
        // The bound is tested here because the list is indexed before Slot gets to refuse slot
        // 1000.
        ClimateRefAverageYearClass entry = count < kSlots && list[static_cast<std::size_t>(count)]
                                               ? *list[static_cast<std::size_t>(count)]
                                               : ClimateRefAverageYearClass();
        // Comments at the end of the file leave no entry.
        if (!entry.LoadFromFile(lines, next)) break;
        Slot(list, count) = entry;
        ++count;
    }
    averageYear_ = std::move(list);
    AverageYearNr = static_cast<std::int16_t>(count);
}

int ClimateLibClass::LoadAshraeFromFile(const std::filesystem::path& file) {
    return FromFile(file, [this](const std::string& t) { LoadAshrae(t); });
}
int ClimateLibClass::LoadEnergyFromFile(const std::filesystem::path& file) {
    return FromFile(file, [this](const std::string& t) { LoadEnergy(t); });
}
int ClimateLibClass::LoadAverageYearFromFile(const std::filesystem::path& file) {
    return FromFile(file, [this](const std::string& t) { LoadAverageYear(t); });
}

std::int16_t ClimateLibClass::Nearast_AverageYear(float latitude, float longitude) const {
    auto usable = [&](int i) {
        const auto& e = AverageYear(i);
        return e.N != -99.0f && e.Latitud != 0 && e.Longitud != 0;
    };
    // Plain distance in degrees, which is enough to rank sites: 3 degrees of latitude and 4 of
    // longitude make 5. On a tie the lower slot stays.
    auto distance = [&](int i) {
        const auto& e = AverageYear(i);
        double a = static_cast<double>(e.Latitud) - latitude, b = static_cast<double>(e.Longitud) - longitude;
        return std::sqrt(a * a + b * b);
    };
    int best = -1;
    double bestD = 0;
    for (int i = 1; i <= AverageYearNr - 1; ++i) {
        if (!usable(i)) continue;
        double d = distance(i);
        if (best < 0 || d < bestD) best = i, bestD = d;
    }
    return static_cast<std::int16_t>(best);
}

// The three table pointers must be set. The factors 1 + s * A(t) move the mean m0 to T: A alone
// gives the mean m1, and means are linear in the weights, so s = (m0 - T) / (m0 - m1). With m0 =
// 6, m1 = 4 and T = 5, s is 0.5 and the mean becomes 6 + 0.5 * (4 - 6) = 5.
void ClimateLibClass::CreateTempFactor_AverageYear(AverageYearTables& tb) {
    constexpr double H[3] = {0, 3650, 5110};
    const double T = tb.Kv_AverageYearTemp;
    DynArray<double, 1> A{{{{-100, 100}}}};
    const double lo = 2 * T - 40;
    const bool whole = 2 * T == std::floor(2 * T);
    for (int j = 0; j <= 80; ++j) {
        double c = whole ? lo + j : RoundHalfEven(lo + j);
        // A window reaching beyond the table keeps its classes inside it.
        if (c < -100 || c > 100) continue;
        // One sine wave over 81 half-degree classes centred on T: classes below T gain hours,
        // those above lose them.
        A(static_cast<int>(c)) = std::sin(6.28 * j / 80);
    }
    auto shape = [&](auto hours, int row, double Hp) {
        double m0 = 0, m1 = 0;
        for (int t = -100; t <= 100; ++t) {
            double h = hours(t);
            m0 += t * h / Hp / 2;
            m1 += t * h * (1 + A(t)) / Hp / 2;
        }
        for (int t = -100; t <= 100; ++t) {
            // Without hours, or with none that the wave shifts, both means agree and the division
            // would fail; the factor is then 1.
            if (std::fabs(m0 - m1) < 0.00001)
                (*tb.Kv_AverageYearFactor)(row, t) = 1;
            else
                (*tb.Kv_AverageYearFactor)(row, t) = static_cast<float>(1 + (m0 - T) / (m0 - m1) * A(t));
        }
    };
    for (int p = 1; p <= 2; ++p) {
        const double Hp = H[p];
        shape([&](int t) { return static_cast<double>((*tb.Kv_HoursByClass)(p, t)); }, p - 1, Hp);
        shape([&](int t) { return static_cast<double>((*tb.Kl_ClassHoursYear)(p, 1, t)); }, p + 1, Hp);
    }
}

}  // namespace kd7
