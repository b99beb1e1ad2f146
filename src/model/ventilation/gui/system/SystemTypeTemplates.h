#pragma once
// The system files of the system-type dialog ("Klimathållningssystem"):
// "Spara" writes the dialog's whole editing copy, both user-day types and
// the fan schedules, to a climate-control template (".kds"); "Hämta" and a
// row of the folder's list read one back into the copy, after which the
// form is brought in line with what was read (SetSystemFormControls). A
// template reaches the project only with the dialog's OK; a file that does
// not read is told and changes nothing. Same file as the system-values
// dialog's templates (files/SystemTemplate). Qt-free.
#include "base/Texts.h"
#include "files/SystemTemplate.h"
#include "model/ventilation/gui/system/ClimateSystemPresenter.h"
#include "model/ventilation/gui/system/SystemFormBinding.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class UserDialogs;

class SystemTypeTemplates {
public:
    struct Services {
        UserDialogs* ui = nullptr;
        kd7::Texts text;                     // language texts; empty when missing
        std::filesystem::path folder;        // the climate-control folder
        bool noSystemChoice = false;         // "Inget Klimathållningssystem" offered
    };

    SystemTypeTemplates(ClimateSystemPresenter& model, const VentilationState& project, Services services);

    // The "*.kds" files of the folder, as last listed.
    const std::vector<std::string>& files() const { return files_; }
    void List();

    // "Spara" and "Hämta" through the file dialog; false when cancelled or
    // refused. The list is read again in every case.
    bool SaveChosen(ShemaGrupp& schedules);
    bool LoadChosen(ShemaGrupp& schedules);
    // A row of the list, after the user's yes.
    bool LoadListed(int row, ShemaGrupp& schedules);

    bool Save(const std::filesystem::path& file, const std::string& name, ShemaGrupp& schedules);
    // The name the file holds, or nothing.
    std::optional<std::string> Load(const std::filesystem::path& file, ShemaGrupp& schedules);

    // What the form shows after the last template read (empty before one).
    const std::optional<SystemFormControls>& bound() const { return bound_; }

private:
    std::string text(int n, const char* fallback) const;
    std::optional<std::filesystem::path> choose(bool save);

    ClimateSystemPresenter& model_;
    const VentilationState& project_;
    Services s_;
    std::vector<std::string> files_;
    std::optional<SystemFormControls> bound_;
    // The fan shares set by hand, which only templates keep.
    FixedArray<std::int16_t, Dim<1, 2>> fanShareManual_{};
};

}  // namespace kd7
