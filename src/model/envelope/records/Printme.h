#pragma once
// The drawn building as numbered text lines for the building printouts and
// the sketch editor's report: bodies with their sizes and facade
// references, facade data records with their parts, construction records
// with their values. Labels are language texts.
#include <string>
#include <vector>

namespace kd7 {

class KD7ArchFile;
struct ModelContext;

// Fills `lines` from index 0 (growing it as needed) and returns the count,
// the index of the last line written plus 1.
int Printme(KD7ArchFile& arch, std::vector<std::string>& lines, const ModelContext& ctx);

}  // namespace kd7
