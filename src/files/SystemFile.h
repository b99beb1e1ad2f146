#pragma once
// The files that carry a climate-control or heating system from one project
// to another, and the import of envelope parts from another project file:
//
// - the climate-control system file (.kds): one run of the typed value
//   stream (base/TypedValueIO.h) over the system's values, walked by one
//   list (`SystemValuesIO`) for writing and reading;
// - the heating-system file (.kdh): the energy-supply set's own section;
// - the heating-system part file (.bhp): one heat-supply unit's section.
//
// Three formats share the extension .kds (this stream, the system template
// of the system dialogs and the batch description); a reader tells them
// apart by the file's first bytes and refuses another kind whole.
//
// Every reader reads into copies and changes its targets only when the
// whole file was read: a damaged file is one message and no change.
#include "base/Texts.h"
#include "platform/BinaryIO.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

struct KD7module;
struct VentilationState;
class Primärenergi;
class PrimärEnergiUnits;
class PrimEnergyData;
class ShemaGrupp;
struct ShemaGruppMessages;
class TypedValueStream;
class UserDialogs;

// The content's format number (entry 1 of the stream), not checked on reading.
inline constexpr std::int32_t kSystemFileFormat = 1;
// The stamps of the heating files.
inline constexpr std::int32_t kHeatSystemFileStamp = 201602;
inline constexpr std::int32_t kHeatPartFileStamp = 201705;
// What a refused file of another kind is told.
inline constexpr const char* kNotReadableFile = "Ej tolkbar fil!";

enum class SystemFileKind { TypedStream, Template, Batch, Unknown };
// The kind of a .kds file by its first bytes: the stream starts with the
// Long 1 and its check word, the batch description with "FileType", the
// template with a coded string (its name) followed by the template values.
SystemFileKind KindOfSystemFile(const Bytes& file);

// What the system file carries, bound to the project's variables.
struct SystemValues {
    VentilationState& v;
    float& Ll_Max_rumstyper;
    bool& SOLBELASTNING;  // the solar-load switch ("Solbelastning")
    float& Bv_Leaking;
    float& Bv_Leaking2;
    ShemaGrupp& schedules;  // the schedules (1, 0, 1, 1) and (2, 0, 1, 1)
    ShemaGruppMessages& msg;
};

struct SystemValuesOptions {
    // The system file's rule: the leakage is read only when the first
    // user-day type's system is natural draught (5). Taken out of a project
    // file the leakage always comes along.
    bool leakageOnlyForNaturalDraught = true;
    // The limit values of the first user-day type are not taken out of a
    // project file.
    bool keepLimitValues1 = false;
};

// Writes (write true) or reads every value of the system file in order;
// stops at the first value that fails (the stream has said "Unsynk in
// file!") and returns false. Reading writes straight into `values`: callers
// bind copies.
bool SystemValuesIO(TypedValueStream& file, bool write, SystemValues& values, const SystemValuesOptions& options = {});

// The whole system file of a project (the project is not changed).
Bytes WriteSystemFile(const KD7module& project, const ShemaGrupp& schedules);
// Reads a system file into the project and the schedule group, or changes
// nothing: a file of another kind is told "Ej tolkbar fil!", one out of
// step has been told "Unsynk in file!". True when the whole file was read.
// What is told is in the language of `texts`.
bool ReadSystemFile(const Bytes& file, KD7module& project, ShemaGrupp& schedules, UserDialogs& ui,
                    const SystemValuesOptions& options = {}, const Texts& texts = {});
// "Ej tolkbar fil!" in the language of `texts`, with the reason below it.
std::string NotReadableFileText(const Texts& texts, const std::string& reason = {});
// Takes the climate-control system of `from` (a project just read, with its
// schedule group) into `into`: the values of the system file, the leakage
// always, the limit values of the first user-day type kept. What is told is
// in the language of `texts`.
void TakeSystemFromProject(const KD7module& from, const ShemaGrupp& fromSchedules, KD7module& into,
                           ShemaGrupp& intoSchedules, UserDialogs& ui, const Texts& texts = {});

// The heating-system file: the energy-supply set's section at stamp 201602.
Bytes WriteHeatSystemFile(const Primärenergi& set, UserDialogs& ui);
// Reads a heating-system file into a copy of `set` and replaces `set` only
// when it was read whole. The section's own leading stamp lays it out; a
// count beyond the set's bounds (25 units) or a cut file throws FormatError
// and leaves `set` as it was.
void ReadHeatSystemFile(const Bytes& file, Primärenergi& set, UserDialogs& ui, const PrimEnergyData* base = nullptr);
// The heating-system part file: one unit's section at stamp 201705.
Bytes WriteHeatPartFile(const PrimärEnergiUnits& unit, UserDialogs& ui);
// What reading a part file found. The file has no stamp of its own: a file
// that ends inside the unit's section is cut, one with bytes after the
// section (a unit file, a heating-system file ...) is of another kind.
enum class HeatPartRead { Read, Cut, OtherKind };
// Reads a part file into `unit`; anything but Read leaves `unit` as it was.
HeatPartRead ReadHeatPartFile(const Bytes& file, PrimärEnergiUnits& unit, UserDialogs& ui,
                              const PrimEnergyData* base = nullptr);

// The envelope parts another project can give: "All" takes the five in the
// order general, facades, windows, solar shadings, thermal bridges; any
// other text (letter case counts) takes the part it names or nothing.
enum class ImportPart { General, Facades, Windows, Solarshadings, Thermalbridge };
// The parts a kind takes, in the order they are taken.
std::vector<ImportPart> PartsOfKind(std::string_view kind);
// Copies the parts of `kind` from `from` into `into`.
std::vector<ImportPart> ImportParts(std::string_view kind, const KD7module& from, KD7module& into);

}  // namespace kd7
