// The names of the run backups. The backups themselves, which the project
// session writes before a run, are tested with the session (tests/session).
#include "LocalTime.h"
#include "files/RunBackup.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace kd7 {
namespace {

std::tm At(int y, int mo, int d, int h, int mi, int s) { return test::LocalTimeAt(y, mo, d, h, mi, s); }

TEST(RunBackupNames, StampBaseAndChangedInput) {
    const std::tm t = At(2017, 5, 12, 14, 30, 5);
    struct Row {
        std::string file, changed, expected;
    } rows[] = {
        {"C:\\P\\Hus.kd7", "Recalc", "KD7_20170512-143005&Hus&Recalc.kdb"},
        {"C:\\P\\Hus.kd7", "", "KD7_20170512-143005&Hus.kdb"},
        {"", "", "KD7_20170512-143005&EjLagrad.kdb"},
        {"C:\\P\\HUS.KD7", "", "KD7_20170512-143005&HUS.KD7.kdb"},
        {"/home/u/a.kd7.kd7", "x", "KD7_20170512-143005&a&x.kdb"},
        // A changed-input name never leads the copy out of the backup folder.
        {"/p/Hus.kd7", "../../etc", "KD7_20170512-143005&Hus&.._.._etc.kdb"},
    };
    for (const Row& r : rows) EXPECT_EQ(RunBackupStampedName(t, r.file, r.changed), r.expected) << r.file;
}

}  // namespace
}  // namespace kd7
