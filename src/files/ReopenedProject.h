#pragma once
// What a project read from a file takes besides the records and sections:
// the values of the late sections a file may lack are a new project's before
// the sections are read (an older file never keeps what the project open
// before held), and the members the windows derive from filed input are
// made again from it once the file is read, so a reopened project
// calculates as it did before saving.
#include "simulation/project/KD7module.h"

namespace kd7 {

// Before the late sections: the BEN check's own input, the BEN hot-water
// editor's inputs, the reference investment and the measures analysis's own
// tariffs as a new project holds them.
void ForgetReopenedSections(KD7module& p);

// After the late sections: the monthly cold-water temperatures from the BEN
// hot-water editor's summer and winter figures (a new project's profile
// when the editor never filed them), and the hot water's own weekend split,
// which the detailed hot-water model holds while it is in use.
void DeriveReopenedLoads(LoadState& l);

}  // namespace kd7
