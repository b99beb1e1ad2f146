#pragma once
// A test program that hangs fails within its time with the stack of every
// thread in its log, instead of holding the test stage until CI's limit:
// a watchdog thread waits for the deadline and, if the program is still
// there, has gdb print every thread's stack and ends the process.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace kd7::test {

// Every thread's stack of this process on standard error, by gdb attached
// for a moment (at most `limitSeconds`: a gdb that hangs is ended).
inline void PrintEveryThreadsStack(int limitSeconds = 240) {
    std::fflush(nullptr);
    const std::string pid = std::to_string(::getpid());
    // Everything the child needs is made before the fork: after it only
    // calls that are safe in a copy of a threaded process.
    const char* argv[] = {"gdb", "-batch", "-nx", "-q", "-p", pid.c_str(), "-ex", "set pagination off",
                          "-ex", "thread apply all bt", nullptr};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(2, 1);
        ::execvp("gdb", const_cast<char* const*>(argv));
        static const char kNoGdb[] = "watchdog: gdb could not be started; no stacks\n";
        [[maybe_unused]] const auto n = ::write(2, kNoGdb, sizeof kNoGdb - 1);
        ::_exit(127);
    }
    if (child < 0) {
        std::fprintf(stderr, "watchdog: no process for gdb; no stacks\n");
        return;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
    for (;;) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) return;
        if (std::chrono::steady_clock::now() >= until) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            std::fprintf(stderr, "watchdog: gdb did not finish within %d s\n", limitSeconds);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// Ends the process with every thread's stack once `seconds` have passed
// since it was armed, unless disarmed or destroyed first. `what` names what
// was under way (the running test) when it fires.
class Watchdog {
public:
    Watchdog() : thread_([this] { Watch(); }) {}
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog() {
        {
            std::lock_guard lock(m_);
            quit_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    void Arm(double seconds, std::function<std::string()> what = {}) {
        {
            std::lock_guard lock(m_);
            armed_ = true;
            seconds_ = seconds;
            what_ = std::move(what);
            deadline_ = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(seconds));
        }
        changed_.notify_all();
    }
    void Disarm() {
        {
            std::lock_guard lock(m_);
            armed_ = false;
        }
        changed_.notify_all();
    }

    // Seconds from the environment variable `name` (a positive number), or 0.
    static double SecondsFrom(const char* name) {
        const char* v = std::getenv(name);
        if (!v || !*v) return 0;
        char* end = nullptr;
        const double s = std::strtod(v, &end);
        return (end && *end == '\0' && s > 0 && s < 1e7) ? s : 0;
    }

private:
    void Watch() {
        std::unique_lock lock(m_);
        for (;;) {
            if (quit_) return;
            if (!armed_) {
                changed_.wait(lock);
                continue;
            }
            if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && armed_ && !quit_ &&
                std::chrono::steady_clock::now() >= deadline_) {
                const std::string what = what_ ? what_() : std::string();
                std::fprintf(stderr, "\nwatchdog: still running after %.0f s%s%s; the stack of every thread:\n",
                             seconds_, what.empty() ? "" : " in ", what.c_str());
                PrintEveryThreadsStack();
                std::fprintf(stderr, "watchdog: the process is ended (a hang)\n");
                std::fflush(nullptr);
                ::_exit(124);
            }
        }
    }

    std::mutex m_;
    std::condition_variable changed_;
    bool quit_ = false, armed_ = false;
    double seconds_ = 0;
    std::chrono::steady_clock::time_point deadline_{};
    std::function<std::string()> what_;
    std::thread thread_;
};

}  // namespace kd7::test
