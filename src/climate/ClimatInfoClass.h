#pragma once
// The list of numbered climate files (number, file name, name, date) read
// from the climate information file; the climate loader reads it when it
// cannot find a site's climate.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

struct ClimateDate {
    int year = 0, month = 0, day = 0;
    bool operator==(const ClimateDate&) const = default;
};

class ClimatInfoClass {
public:
    static constexpr int kSlots = 1000;

    ClimatInfoClass();

    // Reads the file's text. An error (a fourth field that is no date, too
    // many lines) ends the reading and leaves `NrOfFiles` as it was.
    void ReadFile(std::string_view text);
    void SetClimateNr(std::int32_t nr) { current_ = nr; }

    // Slots 0..999; another index throws RangeError.
    std::int32_t IdNr(int i) const { return idNr_[slot(i)]; }
    const std::string& FileName(int i) const { return fileName_[slot(i)]; }
    const ClimateDate& Dates(int i) const { return dates_[slot(i)]; }
    // Without an index the current climate number is used as the slot.
    const std::string& Name(int i) const { return name_[slot(i)]; }
    const std::string& Name() const { return Name(current_); }
    std::int16_t NrOfFiles() const { return nrOfFiles_; }

private:
    static std::size_t slot(int i);
    std::vector<std::int32_t> idNr_;
    std::vector<std::string> fileName_;
    std::vector<std::string> name_;
    std::vector<ClimateDate> dates_;
    std::int16_t nrOfFiles_ = 0;
    std::int32_t current_ = 0;
};

// "2004-05-17", "2004/05/17" or "17.05.2004"; throws FormatError otherwise.
ClimateDate ParseClimateDate(std::string_view text);

}  // namespace kd7
