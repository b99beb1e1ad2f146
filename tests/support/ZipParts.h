#pragma once
// A zip archive of named parts, written with libzip as a spreadsheet program
// would store them: for tests that hand readers a workbook built by hand.
#include "platform/AtomicFile.h"

#include <TempDir.h>
#include <gtest/gtest.h>
#include <zip.h>

#include <map>
#include <string>

namespace kd7::test {

inline Bytes ZipParts(const std::map<std::string, std::string>& parts) {
    TempDir dir;
    const std::string file = (dir / "parts.zip").string();
    int err = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    EXPECT_NE(z, nullptr);
    if (!z) return {};
    for (const auto& [name, text] : parts) {
        zip_source_t* s = zip_source_buffer(z, text.data(), text.size(), 0);
        EXPECT_GE(zip_file_add(z, name.c_str(), s, ZIP_FL_OVERWRITE), 0);
    }
    EXPECT_EQ(zip_close(z), 0);
    return ReadFileBytes(file);
}

}  // namespace kd7::test
