#pragma once
// A project as its file holds it, for tests that an editor left it as it
// was: the bytes the writer gives, the time of the last change aside (an
// OK files the change even when it changed nothing), and where two such
// files first differ.
#include "files/ProjectFile.h"
#include "platform/UserDialogs.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"

#include <string>

namespace kd7::test {

inline Bytes FiledProject(KD7module project, ProgramSettings& settings, UserDialogs& ui) {
    project.record.Pv_ChangeTime = 0;
    ProjectFileContext ctx{settings, ui, {}, nullptr, nullptr, "/p/x.kd7", nullptr};
    return WriteProjectBody(project, ctx);
}

// "record N: what it holds" of the first byte in which a and b differ.
inline std::string FirstRecordThatDiffers(KD7module project, ProgramSettings& settings, UserDialogs& ui,
                                          const Bytes& a, const Bytes& b) {
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    ProjectFileContext ctx{settings, ui, {}, nullptr, nullptr, "/p/x.kd7", nullptr};
    const auto ends = ProjectRecordEnds(project, ctx);
    for (std::size_t r = 0; r < ends.size() && r < ProjectRecords().size(); ++r)
        if (at < ends[r]) return "record " + std::to_string(r + 1) + ": " + ProjectRecords()[r].holds;
    return "the end of the file";
}

}  // namespace kd7::test
