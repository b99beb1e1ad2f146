#pragma once
// The climate-control templates ("klimathållningsaggregat") that both
// system dialogs save and load: a coded text (the template's name), then
// the dialogs' whole working copy of the climate-control system for both
// user-day types as raw values without check words. One writer
// (`FileSave`) and one reader (`SystemFormToSchedules`) serve both dialogs.
//
// The values are the working copy's (`SystemTemplateCopy::edit`, the
// dialogs' `...Edit` variables under the project's names); a few go to the
// project's own variables, which the caller binds to the draft its OK
// commits, so a template never reaches the project before that OK.
//
// Section marks: 1.5 in files written now, where each raw text carries its
// length (an Integer, then its Windows-1252 bytes). In files of mark 1.4
// and older a raw text has no length and is read with the length of the
// text the working copy holds, as those writers wrote it.
//
// The unit list (`SystemUnitList`) names templates for as long as the
// program runs.
#include "base/BoundedArray.h"
#include "base/Texts.h"
#include "model/ventilation/VentilationState.h"
#include "platform/BinaryIO.h"
#include "settings/schedules/ShemaGrupp.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class UserDialogs;

inline constexpr float kTemplateMark = 1.5f;
// The mark of the writers before the raw texts carried their lengths.
inline constexpr float kTemplateMarkOld = 1.4f;

// What the system dialogs edit and a template carries.
struct SystemTemplateCopy {
    VentilationState edit;  // the working copy of the climate-control system
    float Bv_LeakingEdit = 0, Bv_Leaking2Edit = 0;
    ShemaGrupp GSEdit;  // the working schedule group
    // Kept only by the dialogs and their templates.
    FixedArray<std::int16_t, Dim<1, 2>> Bl_FanShareManual{};  // fan shares set by hand
    FixedArray<std::int16_t, Dim<1, 2>> CoolOnMemory{};       // the dialog's cooling-on memory (`iMemory_CoolOn`)
    std::int16_t SplitBox = 0;                                // the weekday/holiday split box
};

// The second user-day column a template is written from: 2 when the
// working schedule group has the weekend schedule (2, 0, 1, 1), else 1.
int SecondColumn(const ShemaGrupp& schedules);

// Writes the template's values (after its name) from the working copy and
// the project's variables of the items that are the project's.
void FileSave(BinaryWriter& out, SystemTemplateCopy& copy, VentilationState& project);

// Reads the template's values (after its name) into `copy` and `project`
// (a draft). `setSplitBox` false leaves the split box as it is. Reads into
// copies first: a file that ends inside the values throws FormatError and
// changes neither. The options of the last item keep their values in a
// file that ends before them.
void SystemFormToSchedules(BinaryReader& in, SystemTemplateCopy& copy, VentilationState& project, bool setSplitBox);

// The whole file: the name as a coded string, then the values.
Bytes WriteTemplateFile(const std::string& name, SystemTemplateCopy& copy, VentilationState& project);
// Reads a whole template file; gives the name it holds. A file of another
// kind (a climate-control system file, a batch description) or a damaged
// one is told "Ej tolkbar fil!" (in the language of `texts`) and changes nothing.
std::optional<std::string> ReadTemplateFile(const Bytes& file, SystemTemplateCopy& copy, VentilationState& project,
                                            bool setSplitBox, UserDialogs& ui, const Texts& texts = {});

// Saving from a dialog: an existing file is replaced only when the user
// says so; the file is written atomically. False when nothing was written.
// `text` words the question and the title in the chosen language.
bool SaveTemplateFile(const std::filesystem::path& file, const std::string& name, SystemTemplateCopy& copy,
                      VentilationState& project, UserDialogs& ui, const Texts& text = {});

// The "*.kds" files of the template folder in the order of the listing,
// at most 257 names.
std::vector<std::string> TemplateFiles(const std::filesystem::path& folder);

// The named templates: rows (unit name, template file), at most 257.
class SystemUnitList {
public:
    static constexpr int kRows = 257;
    int Count() const { return static_cast<int>(rows_.size()); }
    const std::string& Name(int i) const { return rows_.at(static_cast<std::size_t>(i))[0]; }
    const std::string& Path(int i) const { return rows_.at(static_cast<std::size_t>(i))[1]; }
    // A new row; false when the list is full.
    bool Add(const std::string& name, const std::string& path);
    // A template loaded from a file: the row of its name gets the path, or
    // a new row is added. False when the list is full.
    bool Take(const std::string& name, const std::string& path);

private:
    std::vector<std::array<std::string, 2>> rows_;
};

}  // namespace kd7
