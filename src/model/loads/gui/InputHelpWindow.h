#pragma once
// "Hjälp till indata": reference values put straight into the project, one
// tab each (persons from the flats, hot water, indoor temperature, thermal
// bridges, window types, person heat by activity). Every writing button
// writes the project at once through the core helpers and remembers that
// it did; closing the window by any means hands `closed` whether something
// was written (the owner then recalculates once). The window values go
// through `windowValue`, which the owner routes to an open window editor or
// to the building input. The tabs' rows are laid out in code.
#include "base/Texts.h"
#include "model/envelope/records/WindowTable.h"
#include "model/loads/InputHelp.h"
#include "platform/UserDialogs.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QVBoxLayout;

namespace kd7 {

struct KD7module;
class ShemaGrupp;

class InputHelpWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int TextNoWindow = 9265;
    static constexpr int TextNoActivity = 9266;
    static constexpr int TextHint = 9267;

    struct Services {
        UserDialogs& ui;
        kd7::Texts text;
        char decimalSign = '.';
        // Part 0..3 south, east, west, north windows, 4 the roof; `u` the
        // U-value, else the solar factor.
        std::function<void(int part, bool u, float value)> windowValue;
        std::function<void(bool written)> closed;
        // The flats' person values into the open internal-loads window, whose
        // OK takes them over (false when no such window is open): written into
        // the project under it, they would be lost at that OK.
        std::function<bool(bool asPersons, float heatPerPerson, const std::array<float, 4>& values)> personsIntoOpenLoads;
        // The same for an activity's load: the open window's persons' unit,
        // heat per person and zone share of a room, and the value of button
        // b (0..7) into its copy of that room.
        struct OpenLoadsPersons {
            bool asNumber = false;
            float personHeat = 0;
            float zoneShare = 0;
        };
        std::function<std::optional<OpenLoadsPersons>(int room)> openLoadsPersons;
        std::function<bool(int room, int button, float value)> activityIntoOpenLoads;
        // What the activity buttons of a room depend on as the open
        // internal-loads window holds it (its split box, its copies of the
        // room records and schedules); none when no such window is open.
        std::function<std::optional<ActivityRoom>(int room)> openLoadsRoom;
    };

    InputHelpWindow(KD7module& project, const ShemaGrupp& schedules, std::vector<WindowType> windows,
                    std::vector<PersonActivity> activities, Services services, QWidget* parent = nullptr);
    ~InputHelpWindow() override;

    QTabWidget* tabs() const { return tabs_; }
    QListWidget* list(int i) const { return lists_[static_cast<std::size_t>(i)]; }
    QScrollBar* scroll(int i) const { return scrolls_[static_cast<std::size_t>(i)]; }
    QLineEdit* flats(int row) const { return flats_[static_cast<std::size_t>(row)]; }
    QLabel* persons(int i) const { return persons_[static_cast<std::size_t>(i)]; }
    QLineEdit* share(int i) const { return shares_[static_cast<std::size_t>(i)]; }
    QComboBox* source() const { return source_; }
    QCheckBox* dataRow(int i) const { return dataSelect_[static_cast<std::size_t>(i)]; }
    QLineEdit* areaPerPerson() const { return perM2_; }
    QComboBox* rooms() const { return rooms_; }
    QLabel* result() const { return result_; }
    QPushButton* activityButton(int b) const { return activityButtons_[static_cast<std::size_t>(b)]; }
    QPushButton* windowButton(int part, bool u) const { return (u ? setU_ : setG_)[static_cast<std::size_t>(part)]; }
    bool written() const { return written_; }

    // Persons per flat: the rows and totals of the chosen source.
    void Calc1();
    void Set_PersonHeat_1();
    void Set_HotWater();
    void Set_IndoorTemp();
    void Set_Window(int part, bool u);
    void Set_PersonHeat_2(int button);
    void RoomChanged();
    void ActivityResult();

protected:
    void done(int r) override;

private:
    void build();
    // The steps of `build`, in the order they create the controls.
    void buildPersonHeatTab();
    void buildReferenceTabs();
    void buildBridgesTab();
    void buildWindowTab();
    void buildActivityTab(QVBoxLayout* top);
    void connectReferenceTables();
    void fillRoomTypes();
    void fillWindows(int p);
    void fillActivities(int p);
    void shareTyped(int i, const QString& t);
    void syncRows(int first, int last, int row);
    std::string text(int n, const char* fallback) const;
    double number(const QString& t) const;
    std::array<double, kFlatSizes> typedFlats() const;

    KD7module& p_;
    const ShemaGrupp& schedules_;
    std::vector<WindowType> windows_;
    std::vector<PersonActivity> activities_;
    Services s_;
    bool written_ = false;
    bool closing_ = false;
    FlatPersonHeat heat_;
    ActivityLoad activity_;
    bool activityChosen_ = false;

    QTabWidget* tabs_ = nullptr;
    QComboBox* source_ = nullptr;
    QComboBox* norm_ = nullptr;
    std::array<QLineEdit*, kFlatSizes> flats_{};
    std::array<QLabel*, 13> persons_{};
    std::array<QLineEdit*, 2> shares_{};
    QCheckBox* personCount_ = nullptr;
    QLabel* hint_ = nullptr;
    std::array<QCheckBox*, 4> dataSelect_{};
    std::array<QListWidget*, 5> lists_{};
    std::array<QScrollBar*, 2> scrolls_{};
    std::array<QPushButton*, 5> setU_{}, setG_{};
    QLineEdit* perM2_ = nullptr;
    QComboBox* rooms_ = nullptr;
    QLabel* roomsLabel_ = nullptr;
    QLabel* result_ = nullptr;
    std::array<QPushButton*, 8> activityButtons_{};
    std::array<QLabel*, 2> weekPart_{};
};

}  // namespace kd7
