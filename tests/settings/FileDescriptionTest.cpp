/*
 * Exercises file helpers on real files in a temporary folder: swapping an extension, collecting
 * size, date, type and version, and copying a notes file with a way out when the target can't be
 * written. Dialogs are scripted: an answer is queued before the call that asks for it, and the
 * texts shown are read back afterwards. The copy steps share their files and dialog object, so
 * their order matters.
 */
#include "settings/folders/FileDescription.h"

#include "TempDir.h"
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <ctime>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

TEST(FileDescription, ChangeExtension) {
    // The last "." counts even when it stands in a folder name.
    EXPECT_EQ(FileDescription::ChangeExtension("C:\\data.dir\\project", "rtf"), "C:\\data.rtf");
    EXPECT_EQ(FileDescription::ChangeExtension("/p/Office.kd7", "rtf"), "/p/Office.rtf");
    EXPECT_EQ(FileDescription::ChangeExtension("project", "rtf"), "");
    // A dot in first place counts like no dot at all: the result is empty, not ".rtf".
    EXPECT_EQ(FileDescription::ChangeExtension(".hidden", "rtf"), "");
    EXPECT_EQ(FileDescription::ChangeExtension("", "rtf"), "");
}

TEST(FileDescription, FileInfoOfAnOrdinaryFile) {
    test::TempDir dir;
    fs::path p = dir / "notes.rtf";
    WriteFileAtomic(p, std::string(3000, 'x'));
    std::tm tm{};
    tm.tm_year = 2024 - 1900;
    tm.tm_mon = 0;
    tm.tm_mday = 31;
    tm.tm_hour = 14;
    tm.tm_min = 25;
    tm.tm_sec = 30;
    // -1 lets mktime work out daylight saving itself. The time is set as local time and expected
    // back as local time, so the test doesn't depend on the machine's time zone.
    tm.tm_isdst = -1;
    fs::last_write_time(p, std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(std::mktime(&tm))));

    ScriptedUserDialogs ui;
    FileInformation info;
    // True asks for the report as a message; the later calls pass false and only fill the record.
    ASSERT_TRUE(FileDescription::FileInfo(p.string(), info, true, ui));
    EXPECT_EQ(info.FileName, "notes.rtf");
    EXPECT_EQ(info.Directory, dir.path().string() + "/");
    EXPECT_EQ(info.Size, 3000);
    EXPECT_EQ(info.Version1 + info.Version2 + info.Version3 + info.Version4, 0);
    EXPECT_EQ(info.TypeText, "Unknown");
    EXPECT_EQ(info.ProductName, "");
    EXPECT_FALSE(info.ReadOnly);
    EXPECT_FALSE(info.IsDirectory);
    EXPECT_EQ(info.ModifyDate.year, 2024);
    EXPECT_EQ(info.ModifyDate.hour, 14);
    ASSERT_EQ(ui.said().size(), 1u);
    EXPECT_EQ(ui.said()[0].title, "Information");
    const std::string& r = ui.said()[0].text;
    EXPECT_NE(r.find("Filename:\t\tnotes.rtf\r"), std::string::npos);
    // 14:25:30 appears on the 12-hour clock as 2:25:30 PM, and the line ends in a lone carriage
    // return.
    EXPECT_NE(r.find("Modify Date:\tWednesday, Jan 31 2024 2:25:30 PM\r"), std::string::npos) << r;
    EXPECT_NE(r.find("File Size:\t3 KB (3,000 bytes)\r"), std::string::npos) << r;
    EXPECT_NE(r.find("File Type:\t\tUnknown\r"), std::string::npos);

    FileInformation none;
    EXPECT_FALSE(FileDescription::FileInfo((dir / "missing").string(), none, false, ui));

    FileInformation d;
    ASSERT_TRUE(FileDescription::FileInfo(dir.path().string(), d, false, ui));
    EXPECT_TRUE(d.IsDirectory);
}

TEST(FileDescription, TheProgramsOwnVersion) {
    auto r = FileDescription::ProgramVersionResource("kd7");
    EXPECT_EQ(FileDescription::VersionString(r, "\\StringFileInfo\\040904B0\\ProductVersion"), KD7_VERSION);
    EXPECT_EQ(FileDescription::VersionString(r, "\\StringFileInfo\\040904B0\\Nothing"), "");
    ScriptedUserDialogs ui;
    FileInformation info;
    // On Linux this link leads to the running test program, an executable that carries its own
    // version data.
    ASSERT_TRUE(FileDescription::FileInfo("/proc/self/exe", info, false, ui));
    EXPECT_EQ(info.TypeText, "Application");
    EXPECT_EQ(info.FileVersion, KD7_VERSION);
    // A three-part version sits in the first, second and fourth numbers: 1.2.3 would give 1, 2 and
    // 3 there. The third number is left out of the comparison.
    EXPECT_EQ(std::to_string(info.Version1) + "." + std::to_string(info.Version2) + "." + std::to_string(info.Version4),
              KD7_VERSION);
}

TEST(FileDescription, GuardedCopy) {
    test::TempDir dir;
    ScriptedUserDialogs ui;
    std::string source = (dir / "source.rtf").string();
    std::string target = (dir / "target.rtf").string();

    // Neither exists: an empty target is left.
    FileDescription::SaveNotesRtf(source, target, "Anteckningsfil", "rtf", ui);
    EXPECT_EQ(ReadFileText(target), "");

    WriteFileAtomic(source, std::string("notes"));
    FileDescription::SaveNotesRtf(source, target, "Anteckningsfil", "rtf", ui);
    EXPECT_EQ(ReadFileText(target), "notes");

    // A read-only target: the question, and No leaves both files as they were.
    WriteFileAtomic(target, std::string("old"));
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ui.scriptAnswer(AnswerNo);
    FileDescription::SaveNotesRtf(source, target, "Anteckningsfil", "rtf", ui);
    EXPECT_EQ(ReadFileText(target), "old");
    EXPECT_EQ(ReadFileText(source), "notes");
    ASSERT_FALSE(ui.said().empty());
    // Messages pile up across the steps, so only the newest is looked at.
    EXPECT_EQ(ui.said().back().text, "Filen " + target + " kan ej lagras, vill du byta namn?");
    EXPECT_EQ(ui.said().back().title, "Kan inte lagra Anteckningsfil!");

    // Yes and another name: the copy goes there and the project folder follows.
    std::string other = (dir / "other.rtf").string();
    ui.scriptAnswer(AnswerYes);
    ui.scriptText(other);
    fs::path projectFolder;
    // The call writes the chosen name back into its argument; passing a copy keeps target intact
    // for the checks below.
    std::string t = target;
    FileDescription::NotesCopy how;
    // Receives the full path of the new file, not just its folder.
    how.setProjectFolder = [&](const fs::path& p) { projectFolder = p; };
    FileDescription::SaveNotesRtf(source, t, "Anteckningsfil", "rtf", ui, how);
    EXPECT_EQ(t, other);
    EXPECT_EQ(ReadFileText(other), "notes");
    EXPECT_EQ(projectFolder, fs::path(other));
    EXPECT_EQ(ReadFileText(target), "old");

    // Yes, then cancel: nothing is copied.
    ui.scriptAnswer(AnswerYes);
    ui.scriptCancel();
    // The previous step left t at the other name. Reset, it shows that cancelling keeps the old
    // path.
    t = target;
    FileDescription::SaveNotesRtf(source, t, "Anteckningsfil", "rtf", ui);
    EXPECT_EQ(t, target);
    // Gives the owner write access again before the temporary folder goes out of scope.
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace
}  // namespace kd7
