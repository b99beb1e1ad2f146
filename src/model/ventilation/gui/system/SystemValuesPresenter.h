#pragma once
// The system-values dialog's logic ("Klimathållningssystem", form
// `V_VAL_II`): both user-day types side by side, their system type, indoor
// temperatures and cooling demand with the order check, the design-power
// limits of the coils, the workday/weekend split and the solar load. It
// works on the shared editing model (ClimateSystemPresenter), so the system
// editor opened from here edits the same copy. OK checks every box first
// (a refusal writes nothing), then writes both types in a fixed order and
// asks for one calculation. Qt-free.
#include "base/Texts.h"
#include "editors/EditorCommit.h"
#include "files/SystemTemplate.h"
#include "model/ventilation/gui/system/ClimateSystemPresenter.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class UserDialogs;

// What a system-value form shows after the working copy changed under it
// (a template read, the system editor's OK): each form fills its own
// fields from the editing model.
class SystemFormView {
public:
    virtual ~SystemFormView() = default;
    virtual void SetSystemFormControls() = 0;
};

// The coils whose design power can be limited.
enum SystemCoil : int { kHeatingCoil = 0, kCoolingCoil = 1, kCoolingBaffles = 2 };

class SystemValuesPresenter {
public:
    struct Services {
        UserDialogs* ui = nullptr;
        kd7::Texts text;  // language texts; empty when missing
        EditorCommitHooks hooks;
        // The last calculation's design power of each coil in W (the larger
        // of day and night); empty: zeros.
        std::function<std::array<double, 3>()> coilPowers;
        // The fan set-up's full supply-air flow of user-day type u (l/s m²)
        // with supply air at `supplyTemp`, over the project as OK has written
        // it so far; empty, or no answer (no run to work from): the stored
        // flow stays.
        std::function<std::optional<float>(int u, float supplyTemp)> fanSetUpFlow;
        // Handed to the system editor: the run's average flows for its fan
        // picture and the loads for its hygienic-flow calculator.
        std::function<AverageFlowTable()> averageFlows{};
        const LoadState* loads = nullptr;
        char decimalSign = '.';
        // "Inget Klimathållningssystem" is offered (the program's setting).
        bool noSystemChoice = false;
        // A project whose workday has no system turns the setting on.
        std::function<void()> noSystemChoiceOn;
        // The climate-control folder: its "*.kds" files are the templates.
        std::filesystem::path templateFolder;
        // The program's named units, kept while it runs; none: no names kept.
        SystemUnitList* units = nullptr;
        // The project is checked against BEN: each half notes its 21 °C floor.
        bool benActive = false;
        HxTestCase* hxTest = nullptr;  // handed to the system editor
        // A committed change hands on the flow units (items 0..12) of each
        // user-day type in turn: the program's units for the next new project.
        std::function<void(int item, std::int16_t unit)> flowUnitChosen;
        PagePrinter printPage;  // handed to the system editor (its loss panel's printout)
    };

    // `solarLoad` is the project's solar-load switch (on = true).
    SystemValuesPresenter(VentilationState& project, BuildingInput& building, bool& solarLoad, Services services);

    // The shared editing model (the system editor works on it).
    ClimateSystemPresenter& model() { return *model_; }
    const VentilationState& draft() const { return model_->draft(); }
    bool noSystemChoice() const { return noSystemChoice_; }
    bool benActive() const { return s_.benActive; }

    // Temperature fields: d 1..2, item as ClimateTempBox.
    const std::string& Field(int d, int item) const { return field_[d][item]; }
    bool FieldVisible(int d, int item) const;
    bool FieldRed(int d, int item) const { return red_[d][item]; }
    // The user typed: the copy and the memory follow, the order of that day
    // part is checked, and the dialog counts as changed.
    void TypeField(int d, int item, const std::string& text);
    const std::string& Memory(int d, int item) const { return memory_[d][item]; }

    bool coolDay(int d) const { return coolDay_[d]; }
    bool coolNight(int d) const { return coolNight_[d]; }
    bool coolDayEnabled(int d) const { return coolDayEnabled_[d]; }
    bool coolOnMemory(int d) const { return coolOnMemory_[d] != 0; }
    // The user's clicks on "Kylkrav" and "Kylkrav natt".
    void ClickCoolDay(int d, bool on);
    void ClickCoolNight(int d, bool on);

    int system(int d) const { return draft().Bv_Systemval(d); }
    // The user chose system `code` for type d.
    void ChooseSystem(int d, int code);
    static std::string SystemName(int code);

    // Validity: OK is blocked while any shown day part is out of order;
    // a type's two setting buttons while one of its own is.
    bool okEnabled() const;
    bool settingsEnabled(int d) const;
    bool changed() const { return changed_; }

    // The workday/weekend split.
    bool split() const { return split_; }
    void SetSplit(bool on);

    // Layout (twips, as the dialog is laid out).
    int widthTwips() const { return limitsShown() ? 16020 : 10920; }
    int heightTwips() const { return split_ ? 7455 : 4860; }
    bool limitsShown() const { return limitsOn_[1] || (split_ && limitsOn_[2]); }
    bool limitFrameShown(int d) const { return limitsOn_[d] && (d == 1 || split_); }

    // Design-power limits, k as SystemCoil.
    bool limitsOn(int d) const { return limitsOn_[d]; }
    void SetLimitsOn(int d, bool on);
    bool coilLimited(int d, int k) const { return coilOn_[d][k]; }
    void SetCoilLimited(int d, int k, bool on);
    const std::string& LimitText(int d, int k) const { return limitText_[d][k]; }
    void TypeLimit(int d, int k, const std::string& text);
    // The value box is white while its limit is on, else the half's colour.
    bool limitWhite(int d, int k) const { return coilOn_[d][k]; }
    // The last calculation's design power of coil k in kW, two decimals.
    std::string DesignPowerText(int k) const;

    // "Ändra Parametrar i systemet" of type d: the fields go into the copy
    // and the model shows type d. False (with a message) for no system.
    bool OpenSystemDetails(int d);
    // The system editor's caption for the system of type d.
    std::string DetailsCaption(int d) const;

    bool solarLoad() const { return solar_; }
    void SetSolarLoad(bool on);

    // OK. True when the dialog may close (also when nothing was changed);
    // false after a message, with the project as it was.
    bool Commit();

    // Templates ("klimathållningsaggregat"): the dialog's whole working
    // copy for both user-day types, with the fan schedules of `schedules`
    // (the dialog's working schedule group). A read template refills the
    // dialog and reaches the project only with OK; a file that does not
    // read is told and changes nothing.
    // The "*.kds" files of the template folder, as last listed.
    const std::vector<std::string>& templateFiles() const { return files_; }
    void ListTemplateFiles();
    bool SaveTemplate(const std::filesystem::path& file, const std::string& name, ShemaGrupp& schedules);
    // The name the file holds, or nothing.
    std::optional<std::string> LoadTemplate(const std::filesystem::path& file, ShemaGrupp& schedules);
    // "Spara" and "Hämta": through the file dialog; false when cancelled or refused.
    bool SaveTemplateChosen(ShemaGrupp& schedules);
    bool LoadTemplateChosen(ShemaGrupp& schedules);
    // A row of the template list, after the user's yes.
    bool LoadListedTemplate(int row, ShemaGrupp& schedules);
    // "Spara aktuella data på fil": the template written to `file` (in the
    // template folder unless a full path) under `name`, which the unit
    // list then names.
    bool SaveUnit(const std::string& name, const std::string& file, ShemaGrupp& schedules);
    // "Hämta ett klimathållningsaggregat": a chosen template, named in the
    // unit list by the name it holds.
    bool LoadUnitChosen(ShemaGrupp& schedules);
    // A row of the unit list, after the user's yes.
    bool LoadNamedUnit(int row, ShemaGrupp& schedules);
    std::vector<std::string> UnitNames() const;
    // "Bläddra...": a chosen template file, or nothing.
    std::optional<std::string> BrowseTemplate();

private:
    std::string text(int n, const char* fallback) const;
    void setField(int d, int item, const std::string& t);
    void checkOrder(int d, int part);
    // The temperature fields of type d, and its cooling boxes and memories,
    // from the temperatures of `t`.
    void showTemperatures(const VentilationState& t, int d);
    void coolingFrom(const VentilationState& t, int d);
    void setCoolDay(int d, bool on);
    void setCoolNight(int d, bool on);
    void systemChoice(int d, int code);
    void refreshLimits(int d);
    void designFlowRule(VentilationState& v, int d) const;
    float flowOf(int d, float supplyTemp, const VentilationState& v) const;
    std::optional<std::filesystem::path> chooseTemplate(bool save);
    std::filesystem::path inFolder(const std::string& file) const;
    SystemTemplateCopy templateCopy(const ShemaGrupp& schedules) const;
    void takeTemplate(const SystemTemplateCopy& c, ShemaGrupp& schedules);

    VentilationState& project_;
    BuildingInput& building_;
    bool& solarProject_;
    Services s_;
    std::unique_ptr<ClimateSystemPresenter> model_;
    bool noSystemChoice_ = false;
    bool split_ = false;
    bool changed_ = false;
    bool solar_ = false;
    std::array<std::array<std::string, 13>, 3> field_{}, memory_{};
    std::array<std::array<bool, 13>, 3> red_{};
    std::array<bool, 3> coolDay_{}, coolNight_{}, coolDayEnabled_{true, true, true};
    std::array<int, 3> coolOnMemory_{}, nightCoolMemory_{};
    // The values shown again when cooling is switched back on: [d][part].
    std::array<std::array<float, 3>, 3> coolSetMemory_{}, maxTempMemory_{};
    std::array<bool, 3> limitsOn_{};
    std::array<std::array<bool, 3>, 3> coilOn_{};
    std::array<std::array<std::string, 3>, 3> limitText_{};
    // The working limits (the copy's Bl_PowerLimitOn/Bv_PowerLimitValue).
    std::array<std::array<int, 4>, 3> limitOnEdit_{};
    std::array<std::array<float, 4>, 3> limitValueEdit_{};
    std::vector<std::string> files_;
    // The fan shares set by hand, which only templates keep.
    FixedArray<std::int16_t, Dim<1, 2>> fanShareManual_{};
};

}  // namespace kd7
