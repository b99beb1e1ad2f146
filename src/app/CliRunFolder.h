#pragma once
// The work folder of one kd7calc run: every session of the run makes its
// own work folder inside it (it becomes TMPDIR; the calculation's session
// and the analyses' workers only once they write there), and all of it goes
// when the run ends, also when the run is ended by SIGTERM, SIGINT or SIGHUP. The
// signals are blocked in every thread and taken by one thread of its own
// (sigwait), which removes the folder and then ends the program by the same
// signal: no work is done inside a signal handler.
#include <filesystem>
#include <thread>

namespace kd7 {

// Removes the work folders ("kd7calc-run-<pid>-…") in `base` of this user's
// runs whose process is gone (killed, so unable to remove their own).
void SweepKilledRunFolders(const std::filesystem::path& base);

class CliRunFolder {
public:
    // Call before any other thread is started. Without a temporary folder
    // the run goes on with the system's (the sessions say what fails).
    CliRunFolder();
    ~CliRunFolder();
    CliRunFolder(const CliRunFolder&) = delete;
    CliRunFolder& operator=(const CliRunFolder&) = delete;

    const std::filesystem::path& path() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::thread watcher_;
};

}  // namespace kd7
