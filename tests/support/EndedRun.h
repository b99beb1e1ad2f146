#pragma once
// A program instance's running marker made to look as one left by a process
// that has ended: a test that starts the program twice in one process has
// the same process id both times, and a marker of one's own live process is
// never a run that ended.
#include "platform/AtomicFile.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace kd7::test {

// Returns the number of markers found below `root` (each is moved to an
// ended process's name and number).
inline int MarkRunsAsEnded(const std::filesystem::path& root) {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    if (child < 0) return 0;
    waitpid(child, nullptr, 0);
    int markers = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root, ec)) {
        if (e.path().filename().string().rfind("KD7_RUNNING", 0) != 0) continue;
        const auto gone = e.path().parent_path() / ("KD7_RUNNING_" + std::to_string(child) + ".tmp");
        std::filesystem::rename(e.path(), gone);
        WriteFileAtomic(gone, std::to_string(child));
        ++markers;
        break;
    }
    return markers;
}

}  // namespace kd7::test
