#pragma once
// The list of numbered climate files (number, file name, name, date) read
// from the climate information file; the climate loader reads it when it
// cannot find a site's climate.
#include "base/Texts.h"

#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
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
    // many lines) ends the reading and leaves `NrOfFiles` as it was;
    // `ReadStop()` then holds why.
    void ReadFile(std::string_view text);
    // The fault that ended the last reading early (null when it ran whole).
    const std::exception_ptr& ReadStop() const { return stop_; }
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
    std::exception_ptr stop_;
};

// Reads the climate information file (Windows-1252 text) into `info`. The
// message for the user when the reading ended early, with its reason in the
// language of `texts`; empty when the file was read whole. A file that
// cannot be opened throws, as its reading does.
std::string ReadClimatInfoFile(ClimatInfoClass& info, const std::filesystem::path& file, const Texts& texts);

// "2004-05-17", "2004/05/17" or "17.05.2004"; throws FormatError otherwise.
ClimateDate ParseClimateDate(std::string_view text);

}  // namespace kd7
