/*
 * Writes and reads an identification block of version, number, dates and texts; Save and load must
 * keep the same field order.
 */
#include "settings/folders/FileId.h"

#include "base/TextFields.h"

#include <ctime>

namespace kd7 {

// Counts local calendar days from 30 December 1899, with the time as a fraction: noon on 1 January
// 1900 gives 2.5.
double FileId::DateValue(Clock::time_point t) {
    using namespace std::chrono;
    std::time_t tt = system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    year_month_day ymd{year{tm.tm_year + 1900}, month{static_cast<unsigned>(tm.tm_mon + 1)},
                       day{static_cast<unsigned>(tm.tm_mday)}};
    constexpr sys_days kBase = sys_days(year{1899} / December / 30);
    double days = static_cast<double>((sys_days(ymd) - kBase).count());
    return days + (tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec) / 86400.0;
}

void FileId::Save(BinaryWriter& out, Clock::time_point now) {
    SavedAt = DateValue(now);
    out.i16(Version);
    out.i16(Number1);
    out.f64(Date1);
    out.f64(SavedAt);
    WriteCodedString(out, Text1);
    WriteCodedString(out, Text2);
    WriteCodedString(out, Text3);
}

void FileId::load(BinaryReader& in) {
    // Reading into a copy leaves this object unchanged if a read throws.
    FileId r = *this;
    r.Version = in.i16();
    // Up to 20021 just the version is read; the other fields keep their values.
    if (r.Version > 20021) {
        r.Number1 = in.i16();
        r.Date1 = in.f64();
        r.SavedAt = in.f64();
        r.Text1 = ReadCodedString(in);
        r.Text2 = ReadCodedString(in);
        r.Text3 = ReadCodedString(in);
    }
    *this = std::move(r);
}

}  // namespace kd7
