#pragma once
// The schedule editor's tools on the schedule being edited: rescaling,
// inserting a regular pattern, lengthening and shortening by the last
// change, the template archive (the group's global schedules), template
// files (.bsm) and copying another stored schedule of the project.
// Every refusal leaves the schedule as it was and names a language text.
#include "platform/BinaryIO.h"
#include "platform/DrawingSurface.h"
#include "settings/schedules/Shema.h"
#include "settings/schedules/ShemaGrupp.h"

#include <filesystem>
#include <string>

namespace kd7 {

struct ScheduleToolTexts {
    static constexpr int Negative = 2211;
    static constexpr int Zero = 2209;
    static constexpr int BothZero = 2210;
    static constexpr int FileCount = 9800;     // count outside 0..99
    static constexpr int FileShort = 9801;     // ends before its last pair
    static constexpr int FileTime = 9802;      // a time outside 0..1440
    static constexpr int PatternFull = 9803;   // "%1" the changes it would give
    static constexpr int ArchiveFull = 9804;
    static constexpr int AppendFull = 9805;
    static constexpr int FileMissing = 9806;
    static constexpr int FileUnreadable = 9807;
};

// The largest and smallest value over the changes (rows 1..Ntal) as the
// scale tool shows them ("0.000"); the largest starts at 0, the smallest
// at row 1 (the end of day when there is no change).
struct ScheduleRange {
    float largest = 0;
    float smallest = 0;
    bool oneValue = false;  // both show the same text
};
ScheduleRange RangeOf(const Shema& s);
std::string ThreeDecimals(float v);

// The scale tool's OK: a one-value schedule takes `newMax` everywhere;
// otherwise every row, midnight and end of day included, is mapped from
// the shown range onto newMin..newMax. Returns 0 or the refusal's text.
int Rescale(Shema& s, const ScheduleRange& shown, float newMax, float newMin);

// n sequences of (e1 for d1 minutes, e2 for d2 minutes) from `start`.
struct SchedulePattern {
    int count = 4;
    int start = 480;
    float d1 = 45, d2 = 15;
    float e1 = 1, e2 = 0;
    bool integrate = false;  // keep the changes inside the pattern's span
};
// Inserts the pattern; 0 when done (or nothing to do for count <= 0),
// else ScheduleToolTexts::PatternFull with `wouldGive` the changes it would give
// (nothing is inserted).
int InsertPattern(Shema& s, const SchedulePattern& p, int& wouldGive);

// The pattern frame's preview: the two values' lines with their labels
// (`label1`, `label2`; empty for none), the first sequence's lengths
// (`length1`, `length2` as typed) and the sequences, the one that reaches
// midnight cut there. False, with nothing drawn, for count <= 0 or
// e1 = e2 (the frame then shows "INGET MÖNSTER" for the latter).
bool DrawPatternPreview(DrawingSurface& g, const SchedulePattern& p, const std::string& label1,
                        const std::string& label2, const std::string& length1, const std::string& length2);

// One change more, 30 minutes after the last: a fan toggles 1 -> 0, else 1
// (other fans), a load gets last + 1. The end of day takes the start value.
// Refused at 99 changes.
int AppendChange(Shema& s, bool fan);
// The last change removed (nothing with none).
void DropLastChange(Shema& s);

// The template archive: entries 1..G_Antal of the group's global list.
int StoreNewTemplate(ShemaGrupp& group, const Shema& edited, const std::string& name);
void StoreOverTemplate(ShemaGrupp& group, int k, const Shema& edited, const std::string& name);
// Removes entry k (1..G_Antal); the later ones move up one place.
void DeleteTemplate(ShemaGrupp& group, int k);

// Makes `to`'s templates equal to `from`'s; false (nothing written) when
// they already are.
bool CopyTemplates(const ShemaGrupp& from, ShemaGrupp& to);

// Template files: a coded name, the 16-bit count and count + 2 pairs of
// 4-byte floats (time, value).
Bytes TemplateFileBytes(const std::string& name, const Shema& s);
// Reads a template file's bytes into `edited` (rows and count only) and
// its name; a refused file leaves both unchanged.
int ReadTemplateFileBytes(const Bytes& data, Shema& edited, std::string& name);
// Written atomically; throws FileError.
void WriteTemplateFile(const std::filesystem::path& path, const std::string& name, const Shema& s);
int ReadTemplateFile(const std::filesystem::path& path, Shema& edited, std::string& name);

}  // namespace kd7
