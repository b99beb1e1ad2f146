#pragma once
// Where a test leaves files for a reader: the build's test-output folder, or
// $KD7_TEST_OUTPUT_DIR where a second run of the same program goes on beside
// the first (the printouts run again with other fonts) and must not write
// over the files the first is reading back.
#include <cstdlib>
#include <filesystem>
#include <QString>

namespace kd7::test {

inline std::filesystem::path TestOutputDir() {
    const char* own = std::getenv("KD7_TEST_OUTPUT_DIR");
    return (own && *own) ? std::filesystem::path(own) : std::filesystem::path(KD7_TEST_OUTPUT_DIR);
}

inline QString TestOutputQDir() { return QString::fromStdString(TestOutputDir().string()); }

}  // namespace kd7::test
