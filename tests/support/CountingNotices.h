#pragma once
// Result notices that show nothing and only count: the accumulation tests
// read how many a step gave.
#include "results/ResultNotices.h"

#include <string_view>

namespace kd7::test {

class CountingNotices final : public ResultNotices {
public:
    void Notice(std::string_view) override { ++count; }
    int count = 0;
};

}  // namespace kd7::test
