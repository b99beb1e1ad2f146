#include "platform/Processes.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace kd7 {

int ThisProcessId() { return static_cast<int>(::getpid()); }

bool ProcessIsGone(int pid) {
    if (pid <= 0) return false;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace kd7
