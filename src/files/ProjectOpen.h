#pragma once
// Opening a project file: the judgement of its version stamp, the reader of
// its format (the 1996 format, or the body reader for 199801 and later), and
// what the opener tells the user. The caller reads into a copy of the open
// project and keeps the copy only when the whole file was read.
#include "files/ProjectFile.h"

#include <string>

namespace kd7 {

enum class StampFormat {
    Refused,     // whole part below 199500 or above 300000: not a project file
    Format1995,  // below 199601: not read
    Format1996,  // 199601 to below 199801: Lp_ReadProject1996
    Body,        // 199801 and later: ReadProjectBody
};

struct StampJudgement {
    StampFormat format = StampFormat::Refused;
    // " KD7-1995" .. " KD7-2200"; empty when refused or newer than known.
    std::string label;
    // 220001 and later: written by a newer program (the user is told).
    bool newer = false;
};

// The accepted range compares the stamp's whole part, the labels its value
// as stored (199600.9 is a 1995 file, 300000.5 is accepted).
StampJudgement JudgeStamp(float stamp);

// Reads a 1996-format file (its stamp first) into the per-type values of
// user-day type `userDay`. Returns the project path the file names. A sum of
// the wall values or the floor area of 0 is told and replaced; a cut file or
// an end marker other than the stamp throws FormatError.
std::string Lp_ReadProject1996(const Bytes& file, KD7module& project, ProjectFileContext& ctx, int userDay);

struct ProjectFileRead {
    enum Kind {
        Read,      // the file was read into the project
        Refused,   // not a project file (the user was told)
        Declined,  // a 1995 file the user did not want to keep
        Kept1995,  // a 1995 file: nothing read, the open project stays as it is
    } kind = Read;
    ProjectFileHeader head;
};

// `Lp_ReadProjectFile`: judges the stamp of `file` (named `name` in the
// messages) and reads it with its format's reader. A file that cannot be
// read throws FormatError. `quietLoad` (the measures analysis) shows no
// question and no notice; the refusal is still told.
ProjectFileRead Lp_ReadProjectFile(const Bytes& file, const std::string& name, KD7module& project,
                                   ProjectFileContext& ctx, int userDay, bool quietLoad);

}  // namespace kd7
