// The notes values as the notes window stores them: plain text in the
// project, formatted notes in a working copy named once and reused, and a
// working copy that cannot be written leaves the notes as they were.
#include "output/report/ProjectNotes.h"

#include "TempDir.h"

#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

TEST(ProjectNotes, PlainAndFormattedNotesAndAFailedWrite) {
    test::TempDir tmp;
    ProjectRecord r;
    FileState f;
    EXPECT_FALSE(NotesOf(r, f).formatted);
    ASSERT_TRUE(StoreNotes(r, f, false, "Text", "", tmp.path(), "20240305140709"));
    EXPECT_EQ(r.Pl_NotesFlag, 0);
    EXPECT_EQ(r.Ps_NotesText, "Text");
    EXPECT_TRUE(f.Ps_NotesTempFile.empty());

    // Formatted right after start: a fresh working copy, then reused.
    ASSERT_TRUE(StoreNotes(r, f, true, "", "{\\rtf1 a}", tmp.path(), "20240305140709"));
    const fs::path working = tmp / "KD7_Notes_Temp20240305140709.rtf";
    EXPECT_EQ(f.Ps_NotesTempFile, working.string());
    EXPECT_EQ(r.Ps_NotesText, working.string());
    EXPECT_EQ(r.Pl_NotesFlag, 1);
    ASSERT_TRUE(StoreNotes(r, f, true, "", "{\\rtf1 b}", tmp.path(), "20991231235959"));
    EXPECT_EQ(f.Ps_NotesTempFile, working.string());
    EXPECT_EQ(NotesOf(r, f).rtf, "{\\rtf1 b}");

    // A path held in the notes text is never read: only the working copy.
    WriteFileAtomic(tmp / "elsewhere.rtf", std::string_view("{\\rtf1 other}"));
    ProjectRecord received = r;
    received.Ps_NotesText = (tmp / "elsewhere.rtf").string();
    FileState none;
    EXPECT_FALSE(NotesOf(received, none).rtf);

    // A working copy in a folder that cannot be made: refused, nothing changed.
    WriteFileAtomic(tmp / "file", std::string_view("x"));
    FileState blocked;
    blocked.Ps_NotesTempFile = (tmp / "file" / "notes.rtf").string();
    ProjectRecord before = r;
    std::string why;
    EXPECT_FALSE(StoreNotes(r, blocked, true, "", "{\\rtf1 c}", tmp.path(), "1", &why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(r.Ps_NotesText, before.Ps_NotesText);
    EXPECT_EQ(r.Pl_NotesFlag, before.Pl_NotesFlag);
}

}  // namespace
}  // namespace kd7
