#pragma once
// A machine with a project file's place, opened through the dispatcher as
// the program opens it: what the tests of refused and older files share.
#include "files/ArchiveFile.h"
#include "files/ProjectFile.h"

#include "ProjectFileFixture.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct OpenFixture : ::testing::Test {
    Machine m;
    ProjectFileContext pctx = m.ctx();
    FileState files;
    ArchiveFileContext actx{pctx, 1};
    fs::path file = m.tmp.path() / "hus.kd7";
    OpenContext open() { return OpenContext{files, actx, m.ui, {}, m.tmp.path() / "temp", &m.clock}; }
};

}  // namespace
}  // namespace kd7
