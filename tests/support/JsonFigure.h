#pragma once
// A figure of kd7calc's JSON by its key: "key":{"value":V. A key the
// document lacks fails the test and gives a value no figure has.
#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace kd7::test {

inline double JsonFigure(const std::string& json, const std::string& key) {
    std::smatch m;
    const std::regex re("\"" + key + "\":\\{\"value\":(-?[0-9.eE+-]+)");
    EXPECT_TRUE(std::regex_search(json, m, re)) << key;
    return m.empty() ? -1e300 : std::stod(m[1].str());
}

}  // namespace kd7::test
