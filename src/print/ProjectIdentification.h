#pragma once
// The project identification window's form (`set_id`): the names of the
// eleven identification fields (program settings), their values and keep
// flags (the project). The window edits a copy; OK stores it back; the
// header file stores the form as shown and loads names, header and values.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace kd7 {

class ProgramSettings;
struct ProjectRecord;

struct ProjectIdForm {
    std::array<std::string, 11> names, values;
    std::array<std::int16_t, 11> keep{};
};

ProjectIdForm ProjectIdFormOf(ProgramSettings& settings, const ProjectRecord& record);
// The default field names ("Restore original"): language texts 832, 833,
// 2476, 835, 836, 983, 2475 and 7085..7088.
std::array<std::string, 11> DefaultFieldNames(ProgramSettings& settings);
// `okbutt`: true when a name, value or keep flag differs from what was stored.
bool StoreProjectIdForm(const ProjectIdForm& form, ProgramSettings& settings, ProjectRecord& record);
// `StoreFile`: the file carries the form as shown; the settings keep their
// own field names.
void StoreProjectIdFile(const ProjectIdForm& form, ProgramSettings& settings, const std::filesystem::path& file,
                        bool complete);
// Loads the header file into the settings and the form (values and keep
// flags with `complete`); false for a name with "*" or "?".
bool LoadProjectIdFile(ProjectIdForm& form, ProgramSettings& settings, const std::filesystem::path& file,
                       bool complete);

}  // namespace kd7
