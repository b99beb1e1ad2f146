#pragma once
// The commands that move a system between projects through files of its
// own, and the import of envelope parts from another project file: the main
// window's items call them, kd7calc and the tests call the same functions.
//
// Each command asks for the file (the session's dialogs), writes through the
// atomic writer or reads into copies, and changes the open project only when
// the whole file was read; then the project is marked changed and
// recalculated. A cancelled dialog changes nothing and says nothing; a file
// that cannot be read is one message.
#include <filesystem>
#include <string>
#include <string_view>

namespace kd7 {

class ProjectSession;

inline constexpr const char* kSaveVentFailed = "Misslyckade att lagra klimathållningssystem";
inline constexpr const char* kLoadVentFailed = "Misslyckade att hämta klimathållningssystem";
inline constexpr const char* kLoadHeatFailed = "Misslyckade att hämta Uppvärmningssystem";
inline constexpr const char* kSaveHeatFailed = "Misslyckade att lagra Uppvärmningssystem";

// The file dialogs' filters.
inline constexpr const char* kSystemFileFilter = "klimathållningssystem (*.kds)|*.kds|Alla filer (*)|*";
inline constexpr const char* kSystemLoadFilter =
    "klimathållningssystem (*.kds)|*.kds|KD7 projekt (*.kd7)|*.kd7|Alla filer (*)|*";
inline constexpr const char* kProjectFileFilter = "KD7 projekt (*.kd7)|*.kd7|Alla filer (*)|*";
inline constexpr const char* kHeatSystemFilter = "KD7 Värmesystem (*.kdh)|*.kdh|Alla filer (*)|*";

// Which reader a chosen name goes to: the upper-cased name is searched for
// ".KDS" first, then ".KD7".
enum class VentFilePath { SystemFile, ProjectFile, NotReadable };
VentFilePath VentFilePathOf(const std::filesystem::path& file);

// The climate-control system (mnu_SaveVent, mnuLoad_Vent).
bool SaveVentSystem(ProjectSession& s);
bool SaveVentSystemFile(ProjectSession& s, const std::filesystem::path& file);
bool LoadVentSystem(ProjectSession& s);
bool LoadVentSystemFile(ProjectSession& s, const std::filesystem::path& file);

// The heating system (MNU_HeatSystem_Save, MNU_HeatSystem_Load). One of its
// units is saved to a part file by the part dialog (SaveHeatPart).
bool SaveHeatSystem(ProjectSession& s);
bool SaveHeatSystemFile(ProjectSession& s, const std::filesystem::path& file);
bool LoadHeatSystem(ProjectSession& s);
bool LoadHeatSystemFile(ProjectSession& s, const std::filesystem::path& file);

// Envelope parts from another project (the MNU_Copy… items): kind "All",
// "Facades", "Windows", "Solarshadings" or "Thermalbridge".
bool ImportFromProject(ProjectSession& s, std::string_view kind);
bool ImportFromProjectFile(ProjectSession& s, std::string_view kind, const std::filesystem::path& file);

}  // namespace kd7
