#pragma once
// An identity record of a stored file: two moments (the second is the last
// save), three texts and two whole numbers (the second is the version).
// No file of the program carries one at present.
#include "platform/Clock.h"
#include "platform/BinaryIO.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace kd7 {

class FileId {
public:
    // Moments are held as the stored date value: days since 30 December
    // 1899, local time, the fraction being the time of day.
    double Date1 = 0;
    double SavedAt = 0;
    std::string Text1, Text2, Text3;
    int16_t Number1 = 0;
    int16_t Version = 0;

    void Source(const void* source) { source_ = source; }
    const void* source() const { return source_; }

    // Writes the record; the save moment becomes `now`.
    void Save(BinaryWriter& out, Clock::time_point now);
    // Reads the version and, above 20021, the rest.
    void load(BinaryReader& in);

    static double DateValue(Clock::time_point t);

private:
    const void* source_ = nullptr;
};

}  // namespace kd7
