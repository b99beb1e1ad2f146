/*
 * Polls an input folder and handles at most one project file per Tick: it picks a file in name
 * order, runs it as a calculation job, logs the outcome and moves the file to a day folder.
 * Between ticks it remembers the file sizes, the names that could not be moved and the last fault
 * told; SetFolders clears all three. Log lines pass through Note, which stores them before telling
 * the listener.
 */
#include "analysis/combined/CalculationStation.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <system_error>

namespace kd7 {

namespace fs = std::filesystem;

StationTime LocalStationTime() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // The C library counts years from 1900 and months from 0.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string StationStamp(const StationTime& t) {
    char b[32];
    // Zero padding with the largest unit first makes stamped names sort by time. The first eight
    // characters are the day, which Tick cuts out for the folder name.
    std::snprintf(b, sizeof b, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return b;
}

std::string StationDateText(const StationTime& t) {
    char b[32];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return b;
}

CalculationStation::CalculationStation(StationOptions o, SessionFactory sessions)
    : o_(std::move(o)), sessions_(std::move(sessions)) {}

void CalculationStation::SetFolders(fs::path in, fs::path out) {
    o_.inFolder = std::move(in);
    o_.outFolder = std::move(out);
    // Sizes and failed moves belong to the old folder, and a file of the same name in the new one
    // must not be judged by them. Forgetting the last fault lets it be logged again.
    sizes_.clear();
    unmovable_.clear();
    lastTrouble_.clear();
}

void CalculationStation::Note(const std::string& line) {
    log_.push_back(line);
    if (logged) logged(line);
}

std::string CalculationStation::Word(int n, const char* builtIn) const {
    return o_.text ? o_.text(n) : std::string(builtIn);
}

void CalculationStation::Trouble(const std::string& line) {
    // A lasting fault is told once, not every second.
    if (line == lastTrouble_) return;
    lastTrouble_ = line;
    Note(line);
}

namespace {

bool IsProjectFile(const fs::directory_entry& e) {
    std::error_code ec;
    if (!e.is_regular_file(ec)) return false;
    std::string ext = e.path().extension().string();
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold. ".KD7" and ".kd7" both pass.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".kd7";
}

bool Move(const fs::path& from, const fs::path& to, std::string& why) {
    std::error_code ec;
    // Tested first because a POSIX rename silently replaces an existing file.
    if (fs::exists(to, ec)) {
        why = "the target exists";
        return false;
    }
    fs::rename(from, to, ec);
    if (!ec) return true;
    // Another file system: a copy, then the original goes.
    std::error_code ec2;
    if (fs::copy_file(from, to, fs::copy_options::none, ec2) && fs::remove(from, ec2)) return true;
    // With both present the original could not be removed, so the copy goes again and the file
    // does not stay in two places. The reason told is still the rename's.
    if (fs::exists(from) && fs::exists(to)) fs::remove(to, ec2);
    why = ec.message();
    return false;
}

}  // namespace

bool CalculationStation::Tick() {
    if (!running_) return false;
    state_ = StationState::Processing;
    // Sets the state back at every return below, except when the station was halted during the
    // tick and Stopped must stand.
    struct Idle {
        CalculationStation* s;
        ~Idle() {
            if (s->running_) s->state_ = StationState::Idle;
        }
    } idle{this};

    std::error_code ec;
    if (!fs::is_directory(o_.inFolder, ec)) {
        Trouble(Word(10722, "Folder missing") + ": " + o_.inFolder.string());
        return false;
    }
    // The candidates in name order; a file that grew since the last tick waits.
    std::vector<std::pair<std::string, std::uintmax_t>> files;
    for (fs::directory_iterator it(o_.inFolder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!IsProjectFile(*it)) continue;
        std::error_code sec;
        const std::uintmax_t size = it->file_size(sec);
        if (sec) continue;
        files.emplace_back(it->path().filename().string(), size);
    }
    std::sort(files.begin(), files.end());
    std::map<std::string, std::uintmax_t> seen;
    std::string chosen;
    for (const auto& [name, size] : files) {
        // Recorded even after a file is chosen, so the next tick can compare them all. A file that
        // had 4000 bytes and now has 9000 waits; with 9000 again at the next tick it can be
        // chosen.
        seen[name] = size;
        if (!chosen.empty() || unmovable_.count(name)) continue;
        const auto before = sizes_.find(name);
        if (before != sizes_.end() && before->second != size) continue;
        chosen = name;
    }
    sizes_ = std::move(seen);
    if (chosen.empty()) return false;

    // Stamp and day folder are taken before the file is read.
    const StationTime now = o_.clock();
    const fs::path dayFolder = o_.outFolder / ("OUTKD7_" + StationStamp(now).substr(0, 8));
    // The output folder has to exist already; create_directories below would otherwise make it
    // too, for instance at a mistyped path.
    if (!fs::is_directory(o_.outFolder, ec)) {
        Trouble(Word(10722, "Folder missing") + ": " + o_.outFolder.string());
        return false;
    }
    fs::create_directories(dayFolder, ec);
    if (!fs::is_directory(dayFolder)) {
        Trouble(Word(10723, "The folder") + " " + dayFolder.string() + " " + Word(10724, "cannot be made") + ": " + ec.message());
        return false;
    }
    const fs::path file = o_.inFolder / chosen;

    CalculationJob<int> job;
    job.project = file;
    job.runs = 1;
    job.changedInput = "Autocalc";
    // Nothing is taken from the session, as just the job's status and message are used.
    job.take = [](ProjectSession&) { return 0; };
    const JobOutcome<int> r = RunCalculationJob(job, sessions_);
    const std::string result = r.status == JobStatus::Done ? Word(10721, "Passed") : r.message;
    Note(Word(10717, "Calcylation User") + "=" + o_.userNumber + " " + Word(10718, "Time") + " " + StationDateText(now) + " " +
         Word(10719, "File") + ":" + chosen + " " + Word(10720, "Result") + ":" + result);

    std::string why;
    // The file is moved whatever the result, so a project that fails does not come back at the
    // next tick.
    if (!Move(file, dayFolder / (StationStamp(now) + "_" + chosen), why)) {
        // The file is still in the input folder and would be calculated again at each tick, so its
        // name is skipped until SetFolders.
        unmovable_.insert(chosen);
        Note(Word(10725, "The file") + " " + chosen + " " + Word(10726, "could not be moved") + ": " + why);
    }
    lastTrouble_.clear();
    return true;
}

}  // namespace kd7
