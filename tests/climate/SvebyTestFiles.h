#pragma once
// Synthetic standard-year hourly files for the tests: a whole year of
// records in the layout of the standard-year ".csv" files.
#include "platform/AtomicFile.h"
#include "platform/BinaryIO.h"

#include <filesystem>
#include <functional>
#include <string>

namespace kd7::test {

struct SvebyHour {
    double temp = 0;
    double humidity = 50;
    double wind = 3;
    double rad1 = 0;
    double rad2 = 0;
};

// One line per hour of a 365-day year after three header lines; numbers
// written with a comma as decimal sign.
inline std::string SvebyHourFileText(const std::function<SvebyHour(int month, int day, int hour)>& f) {
    static constexpr int days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    auto num = [](double v) {
        std::string s = std::to_string(v);
        for (char& c : s)
            if (c == '.') c = ',';
        return s;
    };
    std::string out = "Standard year\nStation;Month;Day;Hour\nheader 3\n";
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= days[m]; ++d)
            for (int h = 0; h <= 23; ++h) {
                SvebyHour r = f(m, d, h);
                out += "2016;" + std::to_string(m) + ";" + std::to_string(d) + ";" + std::to_string(h) + ";x;y;" +
                       num(r.temp) + ";" + num(r.humidity) + ";" + num(r.wind) + ";0;" + num(r.rad1) + ";" +
                       num(r.rad2) + "\n";
            }
    return out;
}

// Warm days (20.3 degrees C in hours 8 to 17) and mild nights (5 degrees);
// radiation 100 at hours 10..14, 50 at 8, 9, 15..17, 10 at 7 and 18;
// component 2 half of component 1.
inline SvebyHour SquareDay(int, int, int h) {
    SvebyHour r;
    r.temp = (h >= 8 && h <= 17) ? 20.3 : 5.0;
    r.humidity = h == 12 ? 104 : 60;
    r.rad1 = (h >= 10 && h <= 14) ? 100 : (h >= 8 && h <= 17) ? 50 : (h == 7 || h == 18) ? 10 : 0;
    r.rad2 = r.rad1 / 2;
    return r;
}

// The numbered climate file of the standard year's reference site (57401,
// Malmö's numbered head) before the given class tables.
inline Bytes ReferenceClimateFile(const Bytes& tables) {
    BinaryWriter w;
    const auto coded = [&w](const std::string& latin) {
        for (unsigned char ch : latin) w.i16(ch);
        w.i16(0);
    };
    coded("Malmo");
    w.f32(55.6f);
    w.f32(13.0f);
    w.f32(8.5f);
    coded("MALMO");
    coded("numbered");
    w.i16(1);
    w.f32(10);
    w.f32(0.6f);
    w.f32(2044);
    for (int i = 0; i < 3; ++i) w.f32(0);
    w.i16(0);
    for (int i = 0; i < 4; ++i) w.i16(0);
    for (int i = 0; i < 5; ++i) coded("");
    w.bytes(tables.data(), tables.size());
    return w.take();
}

// ... before the Malmö tables shipped in the data folder `data`.
inline Bytes ReferenceClimateFile(const std::filesystem::path& data) {
    return ReferenceClimateFile(ReadFileBytes(data / "climate" / "klm" / "Malmo.klm"));
}

}  // namespace kd7::test
