#include "climate/ClimateFile.h"

#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/WordedError.h"
#include "base/SubscriptError.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

namespace kd7 {

namespace {

void ReadSolarSet(BinaryReader& in, DynArray<float, 4>& solar, int set) {
    for (int part = 1; part <= 2; ++part)
        for (int d = 0; d <= 4; ++d)
            for (int c = -4; c <= 4; ++c) solar(set, part, d, c) = in.f32();
}

void CopySolarSet(DynArray<float, 4>& solar, int from, int to) {
    for (int part = 1; part <= 2; ++part)
        for (int d = 0; d <= 4; ++d)
            for (int c = -4; c <= 4; ++c) solar(to, part, d, c) = solar(from, part, d, c);
}

}  // namespace

namespace {

// The bounds of a climate file's series. Temperatures: the extremes and the
// curves' break points lie within what any Swedish (or other inhabited)
// climate holds. Radiation: the curves give W/m² through kCurveUnitToWatts;
// no sun gives more than the solar constant (1,361 W/m²) on any surface,
// and a fitted curve may dip a little below nothing. The year's hours: 365
// or 366 days, a day either side for climates cut from whole days.
constexpr float kLeastTemp = -60.0f, kMostTemp = 60.0f;
constexpr double kCurveUnitToWatts = 0.086;
constexpr double kLeastRadiation = -10.0, kMostRadiation = 1400.0;  // W/m²
constexpr long kLeastYearHours = 8760 - 24, kMostYearHours = 8784 + 24;

std::string Range(double lo, double hi, const char* unit) {
    return NumberText(lo) + " … " + NumberText(hi) + " " + unit;
}

[[noreturn]] void CurveOutside(int set, int kind, int d, int c, double v, const std::string& bounds) {
    throw WordedFormatError(
        10687, "The climate file is damaged: its solar curve %1 (set/kind/direction/coefficient) holds %2, outside %3.",
        {std::to_string(set) + "/" + std::to_string(kind) + "/" + std::to_string(d) + "/" + std::to_string(c),
         NumberText(v), bounds});
}

// One curve of the solar set: its break temperatures, the radiation below
// and above them, and the polynomial between them at every half degree.
void CheckSolarCurve(const ClimateFileData& f, int set, int kind, int d) {
    auto c = [&](int n) { return static_cast<double>(f.solar(set, kind, d, n)); };
    for (int n = -4; n <= 4; ++n)
        if (!std::isfinite(c(n)))
            throw WordedFormatError(19358, "The climate file is damaged: its solar curves hold a value that is no number or far too large.");
    for (int n : {-4, -2})
        if (c(n) < kLeastTemp || c(n) > kMostTemp) CurveOutside(set, kind, d, n, c(n), Range(kLeastTemp, kMostTemp, "°C"));
    // The curve holds its lower radiation below its lower break and its upper
    // one above its upper break: breaks the other way round are a damaged
    // value, and its polynomial between them would be checked nowhere.
    if (c(-4) > c(-2))
        throw WordedFormatError(
            20880,
            "The climate file is damaged: its solar curve %1 (set/kind/direction) has its lower break at %2 °C, above "
            "its upper break at %3 °C.",
            {std::to_string(set) + "/" + std::to_string(kind) + "/" + std::to_string(d), NumberText(c(-4)),
             NumberText(c(-2))});
    const std::string watts = Range(kLeastRadiation, kMostRadiation, "W/m²");
    for (int n : {-3, -1}) {
        const double w = c(n) * kCurveUnitToWatts;
        if (w < kLeastRadiation || w > kMostRadiation) CurveOutside(set, kind, d, n, c(n), watts);
    }
    for (double x = std::ceil(2 * c(-4)) / 2; x <= c(-2); x += 0.5) {
        const double w = (c(0) + c(1) * x + c(2) * x * x + c(3) * x * x * x + c(4) * x * x * x * x) * kCurveUnitToWatts;
        if (!(w >= kLeastRadiation && w <= kMostRadiation))
            throw WordedFormatError(
                10688, "The climate file is damaged: its solar curve %1 (set/kind/direction) gives %2 W/m² at %3 °C, outside %4.",
                {std::to_string(set) + "/" + std::to_string(kind) + "/" + std::to_string(d), NumberText(RoundTo(w, 0)),
                 NumberText(x), watts});
    }
}

}  // namespace

namespace {

// Rows: 0 warm day, 1 warm night, 2 cold day, 3 cold night.
constexpr TextPiece kExtremeSeries[4] = {
    {20202, "warm day"}, {20203, "warm night"}, {20204, "cold day"}, {20205, "cold night"}};

// The first break of the smoothing steps' order: the row and the step whose
// extreme breaks it; row -1 when there is none.
// Each step smooths the outdoor temperature more than the one before it,
// and a smoother temperature's highest is never higher, its lowest never
// lower: extremes out of this order are a damaged value (a warm extreme
// of 0 °C among 32 °C compresses the warm classes onto 0 °C). A warm
// extreme below the cold one is not refused: the own-climate editor
// makes one from a lowest level typed above the highest.
std::pair<int, int> FirstExtremeOutOfOrder(const DynArray<float, 2>& rows) {
    for (int e = 0; e <= 3; ++e)
        for (int j = rows.lower(1) + 1; j <= rows.upper(1); ++j) {
            const float before = rows(e, j - 1), after = rows(e, j);
            if (!(e <= 1 ? after <= before : after >= before)) return {e, j};
        }
    return {-1, 0};
}

std::string ExtremeDegrees(float v) { return NumberText(RoundTo(v, 1)); }

// The row table in the file: after the head (two Singles) and the class
// hours (201 classes of ten words), each step's four extremes as words in
// the order warm day, cold day, warm night, cold night.
constexpr long kRowTableByte = 8 + 201 * 10 * 2;
long RowTableByte(int e, int j) {
    static constexpr int kPlace[4] = {0, 2, 1, 3};
    return kRowTableByte + 8L * j + 2L * kPlace[e];
}

}  // namespace

void CheckClimateExtremesInOrder(const DynArray<float, 2>& rows, const WordedValue& where) {
    const auto [e, j] = FirstExtremeOutOfOrder(rows);
    if (e < 0) return;
    throw WordedFormatError(
        20200,
        "%1 is damaged: its %2 extremes at smoothing steps %3 are %4, out of order (a smoother step's "
        "warm extreme is never higher, its cold extreme never lower).",
        {where, kExtremeSeries[e], std::to_string(j - 1) + " → " + std::to_string(j),
         ExtremeDegrees(rows(e, j - 1)) + " → " + ExtremeDegrees(rows(e, j)) + " °C"});
}

void CheckClimateFileValues(const ClimateFileData& f, std::string_view file) {
    // The head's two values are read and written again with the file: a
    // value that is no number is a damaged file, not one to pass on.
    for (float h : f.head)
        if (!std::isfinite(h))
            throw WordedFormatError(20881, "The climate file is damaged: its head (bytes 0–7) holds a value that is no number.");
    if (f.checksWrong())
        throw WordedFormatError(19355, "The climate file is damaged: its check marks are <%1> and <%2>, not 1111 and 2222.",
                                {std::to_string(f.check1), std::to_string(f.check2)});
    constexpr int kYearHours = 8784;
    for (int col = 1; col <= 5; ++col) {
        long year = 0;
        for (int part = 1; part <= 2; ++part) {
            long sum = 0;
            for (int t = -100; t <= 100; ++t) {
                const int h = f.classHours(part, col, t);
                if (h < 0 || h > kYearHours)
                    throw WordedFormatError(19356, "The climate file is damaged: a temperature class holds %1 hours.",
                                            {std::to_string(h)});
                sum += h;
            }
            if (sum > kYearHours)
                throw WordedFormatError(19356, "The climate file is damaged: a temperature class holds %1 hours.",
                                        {std::to_string(sum)});
            year += sum;
        }
        // The day and the night parts together are the year.
        if (year < kLeastYearHours || year > kMostYearHours)
            throw WordedFormatError(10689,
                                    "The climate file is damaged: the class hours of column %1 add up to %2 hours, "
                                    "not a year's (%3).",
                                    {std::to_string(col), std::to_string(year),
                                     Range(kLeastYearHours, kMostYearHours, "h")});
    }
    for (int e = 0; e <= 3; ++e)
        for (int j = 0; j <= 40; ++j) {
            const float v = f.rowTable(e, j);
            if (v < kLeastTemp || v > kMostTemp)
                throw WordedFormatError(19357, "The climate file is damaged: it holds an extreme temperature of %1 °C.",
                                        {NumberText(v)});
        }
    // The file's refusal names the bytes of the two values out of order.
    if (const auto [e, j] = FirstExtremeOutOfOrder(f.rowTable); e >= 0)
        throw WordedFormatError(
            20901,
            "The climate file %1 is damaged at bytes %2 (its row table): its %3 extremes are out of order at smoothing "
            "steps %4 (a smoother step's warm extreme is never higher, its cold extreme never lower).",
            {std::string(file), std::to_string(RowTableByte(e, j - 1)) + ", " + std::to_string(RowTableByte(e, j)),
             kExtremeSeries[e],
             std::to_string(j - 1) + " → " + std::to_string(j) + ": " + ExtremeDegrees(f.rowTable(e, j - 1)) + " → " +
                 ExtremeDegrees(f.rowTable(e, j)) + " °C"});
    for (int set = 0; set <= 2; ++set)
        for (int kind = 1; kind <= 2; ++kind)
            for (int d = 0; d <= 4; ++d) CheckSolarCurve(f, set, kind, d);
}

ClimateFileData ReadClimateFileTables(BinaryReader& in, Step& step) {
    ClimateFileData f;
    step.value = 0;
    f.head[0] = in.f32();
    step.value = 1;
    f.head[1] = in.f32();
    step.value = 2;
    for (int t = -100; t <= 100; ++t) {
        for (int col = 1; col <= 5; ++col) f.classHours(1, col, t) = in.i16();
        for (int col = 1; col <= 5; ++col) f.classHours(2, col, t) = in.i16();
    }
    step.value = 3;
    static constexpr int kOrder[4] = {0, 2, 1, 3};
    for (int j = 0; j <= 40; ++j)
        for (int e : kOrder) f.rowTable(e, j) = static_cast<float>(in.i16()) / 10.0f;
    step.value = 4;
    f.check1 = in.i16();
    step.value = 5;
    ReadSolarSet(in, f.solar, 1);
    f.solarSetRead[1] = true;
    f.version = 10;
    step.value = 6;
    f.check2 = in.i16();
    step.value = 7;

    std::int16_t marker = in.atEnd() ? 0 : in.i16();
    if (marker == 20061) {
        f.version = static_cast<std::int16_t>(f.version + 1);
        ReadSolarSet(in, f.solar, 0);
        f.solarSetRead[0] = true;
        if (!in.atEnd() && in.i16() == 20062) {
            f.version = static_cast<std::int16_t>(f.version + 100);
            ReadSolarSet(in, f.solar, 2);
            f.solarSetRead[2] = true;
            if (!in.atEnd()) (void)in.i16();
        }
    } else {
        CopySolarSet(f.solar, 1, 0);
        CopySolarSet(f.solar, 1, 2);
        f.solarSetRead[0] = f.solarSetRead[2] = true;
        // The zone block opens with 20101 after the marker. Some files put it
        // right after the check integer, so the marker itself is the opening
        // 20101; a zone number is never 20101, so the integer after it tells
        // the two placements apart.
        bool zoneBlock = false;
        if (!in.atEnd()) {
            const std::int16_t next = in.i16();
            zoneBlock = next == 20101;
            if (!zoneBlock && marker == 20101 && in.remaining() >= 4) {
                in.seek(in.position() - 2);
                zoneBlock = true;
            }
        }
        if (zoneBlock) {
            step.value = 8;
            f.bbr2006Zone = in.i16();
            f.bbr2008Zone = in.i16();
            f.zonesRead = true;
            f.zoneBlockBad = in.i16() != 20101;
        }
    }
    return f;
}

void ApplyClimateFileData(const ClimateFileData& f, ClimateTables& k) {
    k.Kv_SolarTableHead(0) = f.head[0];
    k.Kv_SolarTableHead(1) = f.head[1];
    for (int t = -100; t <= 100; ++t)
        for (int p = 1; p <= 2; ++p)
            for (int col = 1; col <= 5; ++col) {
                k.Kl_ClassHours(p, col, t) = f.classHours(p, col, t);
                k.Kl_ClassHoursCopy(p, col, t) = f.classHours(p, col, t);
            }
    k.Kv_RowTable = f.rowTable;
    k.Kv_RowTableCopy = f.rowTable;
    for (int s = 0; s <= 2; ++s) {
        if (!f.solarSetRead[static_cast<std::size_t>(s)]) continue;
        for (int part = 1; part <= 2; ++part)
            for (int d = 0; d <= 4; ++d)
                for (int c = -4; c <= 4; ++c) k.Kv_SolarTable(s, part, d, c) = f.solar(s, part, d, c);
    }
    k.Kl_ClimateFileVersion = f.version;
    if (f.zonesRead) {
        k.Kl_BBR2006Zone = f.bbr2006Zone;
        k.Kl_BBR2008Zone = f.bbr2008Zone;
    }
}

Bytes ClimateFileBytes(const ClimateTables& k, int solarSet) {
    if (solarSet < 0 || solarSet > 2) SubscriptOutOfRange();
    BinaryWriter w;
    w.f32(k.Kv_SolarTableHead(0));
    w.f32(k.Kv_SolarTableHead(1));
    for (int t = -100; t <= 100; ++t) {
        for (int col = 1; col <= 5; ++col) w.i16(k.Kl_ClassHours(1, col, t));
        for (int col = 1; col <= 5; ++col) w.i16(k.Kl_ClassHours(2, col, t));
    }
    static constexpr int kOrder[4] = {0, 2, 1, 3};
    for (int j = 0; j <= 40; ++j)
        for (int e : kOrder) w.i16(CInt(10.0 * static_cast<double>(k.Kv_RowTable(e, j))));
    w.i16(1111);
    for (int part = 1; part <= 2; ++part)
        for (int d = 0; d <= 4; ++d)
            for (int c = -4; c <= 4; ++c) w.f32(k.Kv_SolarTable(solarSet, part, d, c));
    w.i16(2222);
    return w.take();
}

void WriteClimateFile(const std::filesystem::path& path, const ClimateTables& tables, int solarSet) {
    WriteFileAtomic(path, ClimateFileBytes(tables, solarSet));
}

}  // namespace kd7
