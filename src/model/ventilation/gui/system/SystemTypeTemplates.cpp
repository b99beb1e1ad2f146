/*
 * Moves a system template between a file and the presenter's editing copy. Saving gathers the
 * typed draft, leakage values, schedules and hand-set fan shares into one template copy and writes
 * it. Loading fills such a copy from the file, brings it in line through SetSystemFormControls and
 * only then hands it to the presenter, so a failed read leaves the draft and the schedules as they
 * were. Both need the dialog service and do nothing without it.
 */
#include "model/ventilation/gui/system/SystemTypeTemplates.h"

#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"

#include <memory>

namespace kd7 {
namespace {

// A template is a few kilobytes; anything far larger is not one.
constexpr std::uintmax_t kTemplateBytes = 1 << 20;

}  // namespace

SystemTypeTemplates::SystemTypeTemplates(ClimateSystemPresenter& model, const VentilationState& project,
                                         Services services)
    : model_(model), project_(project), s_(std::move(services)) {
    List();
}

std::string SystemTypeTemplates::text(int n, const char* fallback) const {
    return TextOrDefault(s_.text, n, fallback);
}

void SystemTypeTemplates::List() {
    // Without a folder the list is simply empty. The new list replaces the old one, so row numbers
    // from an earlier listing no longer apply.
    files_ = s_.folder.empty() ? std::vector<std::string>{} : TemplateFiles(s_.folder);
}

bool SystemTypeTemplates::Save(const std::filesystem::path& file, const std::string& name, ShemaGrupp& schedules) {
    if (!s_.ui) return false;
    // What the boxes hold is saved; a box that is no number is told.
    std::optional<VentilationState> typed = model_.DraftAsTyped();
    // Stops before anything is written, so an existing file keeps its content when a box cannot be
    // read.
    if (!typed) return false;
    auto c = std::make_unique<SystemTemplateCopy>();
    c->edit = *typed;
    c->Bv_LeakingEdit = model_.leaking();
    c->Bv_Leaking2Edit = model_.leaking20();
    c->GSEdit = schedules;
    c->Bl_FanShareManual = fanShareManual_;
    // Cooling is a flag of its own for each user-day type, stored as 1 or 0.
    for (int u = 1; u <= 2; ++u) c->CoolOnMemory(u) = model_.coolingOn(u) ? 1 : 0;
    c->SplitBox = model_.split() ? 1 : 0;
    // The values the file keeps in the project's places are the edited ones.
    auto values = std::make_unique<VentilationState>(*typed);
    return SaveTemplateFile(file, name, *c, *values, *s_.ui, s_.text);
}

std::optional<std::string> SystemTypeTemplates::Load(const std::filesystem::path& file, ShemaGrupp& schedules) {
    if (!s_.ui) return std::nullopt;
    Bytes bytes;
    try {
        // Only a KD7Error is reported and turned into an empty result; other exceptions pass to
        // the caller.
        bytes = ReadFileBytes(file, kTemplateBytes);
    } catch (const KD7Error& e) {
        s_.ui->message(TextWith(s_.text, 17717, "Filen kunde inte läsas: %1", {file.string()}) + "\n" +
                           ReasonIn(e, s_.text),
                       text(17710, "Hämta system"), MessageIcon::Warning);
        return std::nullopt;
    }
    auto c = std::make_unique<SystemTemplateCopy>();
    // The copy starts from the current state, so a value the reader does not set keeps what the
    // dialog holds now.
    c->edit = model_.draft();
    c->Bv_LeakingEdit = model_.leaking();
    c->Bv_Leaking2Edit = model_.leaking20();
    c->GSEdit = schedules;
    c->Bl_FanShareManual = fanShareManual_;
    c->SplitBox = model_.split() ? 1 : 0;
    // The values a template gives the project's own places land in a
    // scratch copy: the project changes only with OK.
    auto scratch = std::make_unique<VentilationState>(project_);
    std::optional<std::string> name = ReadTemplateFile(bytes, *c, *scratch, true, *s_.ui, s_.text);
    // Up to here only local copies have changed. The presenter, the schedules, the fan shares and
    // bound_ are all updated below this point, which is what makes a failed read harmless to them.
    if (!name) return name;
    c->edit.HVACDAY = c->SplitBox == 1 ? 1 : 0;
    float aux = c->edit.Bv_KomCool(1);
    // A local copy, because the call below may turn it on; the service's own setting stays as it
    // was given.
    bool noChoice = s_.noSystemChoice;
    bound_ = SetSystemFormControls(c->edit, project_, aux, noChoice, s_.ui, s_.text);
    // The call may have raised the extra cooling from 0 to 100, so it is written back before the
    // presenter takes the copy.
    c->edit.Bv_KomCool(1) = aux;
    model_.TakeTemplate(c->edit, c->Bv_LeakingEdit, c->Bv_Leaking2Edit, *bound_);
    schedules = c->GSEdit;
    fanShareManual_ = c->Bl_FanShareManual;
    return name;
}

std::optional<std::filesystem::path> SystemTypeTemplates::choose(bool save) {
    if (!s_.ui) return std::nullopt;
    FileChoice f;
    f.mode = save ? FileChoice::Mode::Save : FileChoice::Mode::Open;
    f.title = save ? text(17711, "Spara system") : text(17710, "Hämta system");
    f.filter = text(17712, "Klimathållningssystem (*.kds)|*.kds|Alla filer (*.*)|*.*");
    f.folder = s_.folder;
    f.suggestedName = "*.kds";
    auto file = s_.ui->chooseFile(f);
    // A cancelled dialog and an empty path are treated alike.
    if (!file || file->empty()) return std::nullopt;
    return file;
}

bool SystemTypeTemplates::SaveChosen(ShemaGrupp& schedules) {
    const auto file = choose(true);
    // The file holds its own full name first.
    const bool saved = file && Save(*file, file->string(), schedules);
    List();
    return saved;
}

bool SystemTypeTemplates::LoadChosen(ShemaGrupp& schedules) {
    const auto file = choose(false);
    const bool read = file && Load(*file, schedules).has_value();
    List();
    return read;
}

bool SystemTypeTemplates::LoadListed(int row, ShemaGrupp& schedules) {
    // Also turns away row -1, which Qt gives for an item that is not in the list.
    if (!s_.ui || row < 0 || row >= static_cast<int>(files_.size())) return false;
    const std::string& name = files_[static_cast<std::size_t>(row)];
    if (!s_.ui->yes(TextWith(s_.text, 17713, "Vill du byta till system på filen %1?", {name}),
                    text(17702, "System från fil"), true))
        return false;
    const std::filesystem::path f(name);
    // A bare name is looked up in the folder, while an absolute path, or any name when no folder
    // is set, is used as it stands.
    return Load(f.is_absolute() || s_.folder.empty() ? f : s_.folder / f, schedules).has_value();
}

}  // namespace kd7
