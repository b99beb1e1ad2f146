#include "app/CliRunFolder.h"

#include "platform/Processes.h"

#include <sys/stat.h>

#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <string_view>
#include <system_error>

namespace kd7 {

namespace fs = std::filesystem;

namespace {

// The folder, removed once: by the watcher on a signal or by the run's end.
std::mutex& RemovalLock() {
    static std::mutex m;
    return m;
}

void Remove(fs::path& folder) {
    const std::lock_guard<std::mutex> lock(RemovalLock());
    if (folder.empty()) return;
    std::error_code ec;
    fs::remove_all(folder, ec);
    folder.clear();
}

sigset_t EndingSignals() {
    sigset_t s;
    sigemptyset(&s);
    // One the program was started to ignore (nohup, a background job) stays ignored.
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction now {};
        if (::sigaction(sig, nullptr, &now) == 0 && now.sa_handler != SIG_IGN) sigaddset(&s, sig);
    }
    // The run's own end wakes the watcher with this one.
    sigaddset(&s, SIGUSR2);
    return s;
}

constexpr std::string_view kHead = "kd7calc-run-";

// The run's process id a work folder's name holds ("kd7calc-run-<pid>-XXXXXX"), or 0.
int OwnerOf(std::string_view name) {
    if (!name.starts_with(kHead)) return 0;
    const std::string_view rest = name.substr(kHead.size());
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash > 9 || rest.size() - dash - 1 != 6) return 0;
    int pid = 0;
    for (const char c : rest.substr(0, dash)) {
        if (c < '0' || c > '9') return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

}  // namespace

void SweepKilledRunFolders(const fs::path& base) {
    std::error_code ec;
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const int pid = OwnerOf(name);
        if (pid <= 0 || pid == ThisProcessId() || !ProcessIsGone(pid)) continue;
        // Only this user's: another user's run may have a number this user's processes cannot see.
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
        std::error_code removed;
        fs::remove_all(it->path(), removed);
    }
}

CliRunFolder::CliRunFolder() {
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) return;
    // A run killed by SIGKILL could not remove its folder; the next run does.
    SweepKilledRunFolders(base);
    std::string name = (base / (std::string(kHead) + std::to_string(ThisProcessId()) + "-XXXXXX")).string();
    if (::mkdtemp(name.data()) == nullptr) return;
    folder_ = name;
    ::setenv("TMPDIR", folder_.c_str(), 1);
    const sigset_t signals = EndingSignals();
    // Blocked here, so every thread started later has them blocked too.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    watcher_ = std::thread([this, signals] {
        int sig = 0;
        while (sigwait(&signals, &sig) != 0) {
        }
        if (sig == SIGUSR2) return;
        Remove(folder_);
        // Ended by the signal as without this folder: its default action.
        ::signal(sig, SIG_DFL);
        sigset_t one;
        sigemptyset(&one);
        sigaddset(&one, sig);
        pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
        ::raise(sig);
        ::_exit(128 + sig);
    });
}

CliRunFolder::~CliRunFolder() {
    if (watcher_.joinable()) {
        // A signal that comes now is still taken by the watcher, which then
        // removes the folder and ends the program; otherwise this wakes it.
        pthread_kill(watcher_.native_handle(), SIGUSR2);
        watcher_.join();
    }
    Remove(folder_);
}

}  // namespace kd7
