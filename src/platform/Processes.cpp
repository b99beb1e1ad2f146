#include "platform/Processes.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>

namespace kd7 {

namespace {

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Field 22 of /proc/<pid>/stat, the start time in clock ticks since boot.
// The command name (field 2) is in parentheses and may hold spaces and
// parentheses itself, so the fields are counted from its last ')'.
std::string StartTimeOf(int pid) {
    const std::string stat = FileText("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return {};
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    for (int n = 3; n <= 22; ++n)
        if (!(fields >> field)) return {};
    return field;
}

}  // namespace

int ThisProcessId() { return static_cast<int>(::getpid()); }

bool ProcessIsGone(int pid) {
    if (pid <= 0) return false;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

std::string ProcessIdentity(int pid) {
    if (pid <= 0) return {};
    const std::string start = StartTimeOf(pid);
    if (start.empty()) return {};
    std::string boot = FileText("/proc/sys/kernel/random/boot_id");
    while (!boot.empty() && (boot.back() == '\n' || boot.back() == ' ')) boot.pop_back();
    return start + "@" + boot;
}

bool ProcessIsGone(int pid, const std::string& identity) {
    if (pid <= 0) return false;
    if (ProcessIsGone(pid)) return true;
    if (identity.empty()) return false;
    const std::string now = ProcessIdentity(pid);
    // A live process whose identity cannot be read is not taken for gone.
    return !now.empty() && now != identity;
}

}  // namespace kd7
