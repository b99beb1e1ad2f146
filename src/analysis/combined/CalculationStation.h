#pragma once
// The calculation station: every project file dropped into an input folder
// is read and calculated in a quiet session of its own (the open project is
// never touched), one line is logged for it and the file is moved into a
// day folder under the output folder. One file a tick; a file whose size
// changed since the last tick is still being written and waits.
#include "session/ParallelRuns.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kd7 {

// A local date and time as the clock gives it.
struct StationTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
StationTime LocalStationTime();

// "YYYYMMDDHHMMSS".
std::string StationStamp(const StationTime& t);
// "YYYY-MM-DD HH:MM:SS", the log's date.
std::string StationDateText(const StationTime& t);

enum class StationState { Stopped, Processing, Idle };

struct StationOptions {
    std::filesystem::path inFolder, outFolder;
    std::function<StationTime()> clock = LocalStationTime;
    std::string userNumber = "0000000";  // seven digits, a setting
    // The log's words in the program's language; without it, the built-in ones.
    std::function<std::string(int)> text;
};

class CalculationStation {
public:
    CalculationStation(StationOptions o, SessionFactory sessions);

    void Go() { state_ = StationState::Idle; running_ = true; }
    void Halt() { running_ = false; state_ = StationState::Stopped; }
    bool Running() const { return running_; }
    StationState State() const { return state_; }

    // The folders (the settings panel's OK); a running station goes on.
    void SetFolders(std::filesystem::path in, std::filesystem::path out);
    const StationOptions& Options() const { return o_; }

    // One tick: at most one file processed; true when one was. A stopped
    // station does nothing. Missing folders, a day folder that cannot be
    // made and a failed move are logged (once while they last) and the
    // station goes on.
    bool Tick();

    const std::vector<std::string>& Log() const { return log_; }
    // Told after each new log line.
    std::function<void(const std::string&)> logged;

private:
    void Note(const std::string& line);
    void Trouble(const std::string& line);
    std::string Word(int n, const char* builtIn) const;

    StationOptions o_;
    SessionFactory sessions_;
    StationState state_ = StationState::Stopped;
    bool running_ = false;
    std::vector<std::string> log_;
    std::map<std::string, std::uintmax_t> sizes_;  // size at the last tick, by name
    std::set<std::string> unmovable_;              // names whose move failed
    std::string lastTrouble_;
};

}  // namespace kd7
