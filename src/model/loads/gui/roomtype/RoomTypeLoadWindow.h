#pragma once
// The room-type editor of the internal heat ("Internvärme", form `user`):
// a thin window over RoomTypeLoadEditor. It shows one room type and one
// user-day type at a time, reads the boxes back into the editing copies when
// the room type or day type changes and before OK, and applies the typing
// rules of the value boxes (a load that is the same all year copies its
// summer value into winter; "Energi = Effekt" ties the power factor to the
// energy factor). The layout is RoomTypeLoadWindow.ui; captions carry text
// numbers in their "Tag".
#include "model/loads/InputHelp.h"
#include "model/loads/gui/roomtype/RoomTypeLoadEditor.h"
#include "print/InternalUsePage.h"
#include "settings/language/LanguageTexts.h"
#include "base/NumericInput.h"

#include <QDialog>

#include <filesystem>
#include <functional>

#include <array>
#include <memory>

class QCheckBox;
class QFrame;
class QListWidget;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QGridLayout;

namespace Ui {
class RoomTypeLoadWindow;
}

namespace kd7 {

class RoomTypeSchedulePanel;

class RoomTypeLoadWindow : public QDialog {
    Q_OBJECT
public:
    // The other internal-heat editor: the main window switches the editor
    // version and opens it (this window closes).
    std::function<void()> switchEditor;
    // The folder the schedule editor's template files start in, and who
    // hears of the folder of a file chosen there (the named directories).
    std::function<std::filesystem::path()> scheduleFolder;
    std::function<void(const std::filesystem::path&)> scheduleFolderChosen;
    // `texts` may be null (captions stay Swedish).
    RoomTypeLoadWindow(RoomTypeLoadInput& project, ShemaGrupp& schedules, float totalArea,
                       RoomTypeLoadEditor::Services services, const NumericInputContext& numbers,
                       const TextTable* texts, QWidget* parent = nullptr);
    ~RoomTypeLoadWindow() override;

    RoomTypeLoadEditor& editor() { return *editor_; }

    // The room-type view: fill the boxes from the copies, read them back.
    void las(int r);
    void skriv(int r);
    // The room-type scroll bar's change.
    void RoomTypeChange();
    void WorkingDay_Weekend_Click(int index);
    void OK_knapp_Click();
    // "Skriv ut": the internal-use printout of what the window shows, into a
    // PDF file the user picks. Off until `SetPrintout` gave it the settings.
    void skrivut_Click();
    void SetPrintout(ProgramSettings& settings, PageFormSources form);
    // The room types as the window shows them (the editing copies).
    InternalUseInput ShownInternalUse() const;
    void cancel_knapp_Click();
    // "Använd och editera schema" of panel p (0..5): opens the schedule
    // editor; its OK stores the schedule and shows its means.
    void tid_Click(int p);
    // "Ta bort" of schedule panel p (0..7): the schedule becomes plain values.
    void DelSh_Click(int p);
    void vbel_Click(int index);
    // The input help's person values for the shown room type: the persons'
    // schedules give way, the persons' unit is ticked or cleared as the values
    // are given, and the four boxes (day summer, night summer, day winter,
    // night winter) take them; OK takes them over as typed ones.
    void TakePersonValues(bool asPersons, float heatPerPerson, const std::array<float, 4>& values);
    // An activity's persons' load into room `room`'s copy, for button b:
    // 0..3 the workday's day summer, night summer, day winter, night winter,
    // 4..7 the weekend day's, which only a window with two user-day types takes.
    void TakeActivityValue(int room, int button, float value);
    // The persons' heat list's heat per person [W] into the box that shows
    // it; OK stores it with the rest.
    void TakePersonHeat(float watts);
    // What the input help's activity buttons of room `room` depend on, as
    // this window holds it: its two-user-day box and its copies of the
    // persons' "varies over the year" and of the schedules.
    ActivityRoom ActivityRoomOf(int room) const;
    // The persons box toggled by the user: converts the persons values.
    void PersonsAsNumberToggled();
    void meas_Click(int index);
    void showShareBar();
    void New_rt_Click(int index);
    // "Olika internlaster i olika delar av byggnaden": splits into two room types.
    void Command1_Click();
    void TWOZONE_Click(bool on);
    // "Energi = Effekt" and "Sammanlagring", both asking before they drop values.
    void Ene_Eff_Click(bool on);
    void A_Sam_Click(bool on);
    // Translates the captions anew (after a change of language).
    void Translate(const TextTable& texts);
    // "?" `hlp`(index) (0..24): its help text in the information box.
    void hlp_Click(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bind();
    void buildSpecialPanel();
    // "Lokal kyla": the local-cooling values of the room type shown, over
    // the window's top left corner from "Ändra" beside "Kyldisk".
    void buildCoolingPanel();
    // The requirements on the indoor temperature: `heaton` (lowest allowed,
    // `tvarde`(0)) and `coolon` (highest allowed, `tvarde`(1)).
    void buildTemperatureRequirements();
    // The help buttons, each beside the control it explains.
    void buildHelpButtons();
    // Each help button shows while the control it explains shows.
    void showHelpButtons();
    void heatonClicked(bool on);
    void coolonClicked(bool on);
    void showCoolingPanel();
    void coolingPanelOk();
    void showCoolingWinter();
    // The eight schedule panels over the value boxes they replace.
    void buildSchedulePanels();
    void showSchedulePanels();
    void coolingSchedule(int season);
    void openScheduleEditor(ScheduleEditModel schedule, std::function<void(const ScheduleEditModel&)> accepted);
    QLineEdit* box(int family, int kind, int i) const { return boxes_[family][kind][i]; }
    void valueChanged(int family, int kind, int i);
    void layoutWinter();
    double number(QLineEdit* e) const;
    // The box holds a number as typed: digits, signs and decimal signs only.
    static bool HoldsNumber(const QLineEdit& e);
    QString text(float v) const;

    std::unique_ptr<RoomTypeLoadEditor> editor_;
    ProgramSettings* printSettings_ = nullptr;
    PageFormSources printForm_;
    const NumericInputContext& numbers_;
    bool loading_ = true;
    bool filling_ = false;
    bool firstChange_ = true;
    std::unique_ptr<Ui::RoomTypeLoadWindow> ui_;

    // [0 values, 1 energy factors, 2 power factors][kind 0..2][cell 0..3]
    QLineEdit* boxes_[3][3][4] = {};
    std::array<QCheckBox*, 5> vbel_{};
    QCheckBox* eneEff_ = nullptr;
    QCheckBox* aSam_ = nullptr;
    QCheckBox* twoZone_ = nullptr;
    QCheckBox* personVariated_ = nullptr;
    QCheckBox* solar_ = nullptr;
    QCheckBox *heaton_ = nullptr, *coolon_ = nullptr;
    std::array<QLabel*, 2> limitLabel_{};     // `text`(6), `text`(7)
    std::array<QLineEdit*, 2> limitValue_{};  // `tvarde`(0), `tvarde`(1)
    QCheckBox* coolDisp_ = nullptr;
    QLineEdit* personHeat_ = nullptr;
    QLabel* personHeatLabel_ = nullptr;
    QLabel* unitPersons_ = nullptr;
    // The persons' unit when persons are given as a number, in the window's language.
    static constexpr int kPersonsUnitText = 17034;
    static constexpr int kInformationTitle = 17651;
    static constexpr const char* kPersonsUnit = "[antal personer per zon]";
    QString personsUnit_ = QString::fromUtf8(kPersonsUnit);
    QLineEdit* roomNr_ = nullptr;
    QLineEdit* typnamn_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    QLineEdit* aktyta_ = nullptr;
    QLabel* label3_ = nullptr;
    std::array<QRadioButton*, 2> meas_{};
    std::array<QPushButton*, 4> dayType_{};
    QWidget* sharePanel_ = nullptr;
    QProgressBar* shareBar_ = nullptr;  // `HAndelvalue`
    std::array<QWidget*, 3> winterHeads_{};
    QFrame* special_ = nullptr;  // `SpecialW`
    QFrame* cooling_ = nullptr;  // `CoolDishV`
    QPushButton* editCooling_ = nullptr;  // `EditCoolDisp`
    // KYvalueEl, KYvalueCool, KYvalueTime: electric power, cooling power and
    // operating hours, cells 0..3 (summer day, summer night, winter day, winter night).
    std::array<std::array<QLineEdit*, 4>, 3> coolingBoxes_{};
    QListWidget* infoList_ = nullptr;
    std::array<RoomTypeSchedulePanel*, 8> panels_{};
    QGridLayout* coolingGrid_ = nullptr;
    // `hlp`(0..24) and the control whose showing each follows.
    std::array<QPushButton*, 25> help_{};
    std::array<QWidget*, 25> helpFollows_{};
};

}  // namespace kd7
