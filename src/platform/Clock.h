#pragma once
// The current time, injectable: some rules depend on the time since the
// last run, and tests set it.
#include <chrono>

namespace kd7 {

class Clock {
public:
    using time_point = std::chrono::system_clock::time_point;
    virtual ~Clock() = default;
    virtual time_point now() const = 0;
};

class SystemClock final : public Clock {
public:
    time_point now() const override { return std::chrono::system_clock::now(); }
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(time_point t) : t_(t) {}
    time_point now() const override { return t_; }
    void set(time_point t) { t_ = t; }
    void advance(std::chrono::system_clock::duration d) { t_ += d; }

private:
    time_point t_;
};

}  // namespace kd7
