/*
 * Checks three small helpers: one removes a character from a text, one looks up a form control by
 * name, and one tells files from folders.
 */
#include "settings/folders/DirModule.h"
#include "settings/folders/MetaFile_1.h"

#include "TempDir.h"
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(DirModule, StripChar) {
    EXPECT_EQ(DirModule::StripChar("", 'a'), "");
    EXPECT_EQ(DirModule::StripChar("aaa", 'a'), "");
    EXPECT_EQ(DirModule::StripChar("a\"b\"c", 34), "abc");
    // The code is a Windows-1252 number while the text is UTF-8, so both bytes of ö must go
    // together and leave no half behind.
    EXPECT_EQ(DirModule::StripChar("Göteborg", 0xF6), "Gteborg");  // ö in Windows-1252
    EXPECT_EQ(DirModule::StripChar("5 €", 0x80), "5 ");
}

TEST(DirModule, FindControlIsExact) {
    FormTexts f;
    f.controls = {{"Label", "NumberOfDays_TextBox", {}, {}}};
    EXPECT_TRUE(DirModule::FindControl(f, "NumberOfDays_TextBox"));
    EXPECT_FALSE(DirModule::FindControl(f, "numberofdays_textbox"));
    EXPECT_FALSE(DirModule::FindControl(FormTexts{}, "x"));
}

TEST(DirModule, FileExistsOnlyForFiles) {
    test::TempDir dir;
    WriteFileAtomic(dir / "a.txt", std::string("x"));
    EXPECT_TRUE(DirModule::FileExists((dir / "a.txt").string()));
    // A folder exists on disk but still gives false, as a missing path does.
    EXPECT_FALSE(DirModule::FileExists(dir.path().string()));
    EXPECT_FALSE(DirModule::FileExists((dir / "b.txt").string()));
    MetaFile_1::Stub2(1, 2.0, "x", 'c');  // does nothing
}

}  // namespace
}  // namespace kd7
