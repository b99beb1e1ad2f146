#pragma once
// The editor of the internal heat sources of one zone ("ÄNDRA INTERNVÄRMER
// BELYSNING BRUKAREL"): one source of one cell (kind, season, day type,
// zone) of the internal-load set at a time, worked on in the set's working
// list. Options, modes and the clock-time profile change the working entry
// at once; OK writes the typed boxes back. The layout is user_2017_edit.ui
// (the inline input over the lists user_2017_editInput.ui). Its texts come
// in the program's language through the host's language look-up.
#include "model/loads/InternalLoad_All_Class.h"
#include "base/NumericInput.h"

#include <QDialog>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace Ui {
class user_2017_edit;
class user_2017_editInput;
}

namespace kd7 {

class PictureBox;

// What the editor needs of the internal-heat window that opens it.
class InternalHeatHost {
public:
    virtual ~InternalHeatHost() = default;
    // The window's set, with the cell in its working list; null when the
    // internal-heat window is not shown.
    virtual InternalLoad_All_Class* heatSet() = 0;
    // HeadP(kind - 1) and PeriodText of that window.
    virtual std::string headP(int index) = 0;
    virtual std::string periodText() = 0;
    // Shows the summer and winter period window.
    virtual void showSummerPeriods() = 0;
    virtual const NumericInputContext& numericInput() = 0;
};

class user_2017_edit : public QDialog {
    Q_OBJECT
public:
    explicit user_2017_edit(InternalHeatHost& host, QWidget* parent = nullptr);
    ~user_2017_edit() override;

    std::int16_t EditKind = 1;
    std::int16_t EditSeason = 1;
    std::int16_t EditDayType = 1;
    std::int16_t EditZone = 0;
    std::int16_t SelectedRow = 0;
    std::int16_t RowInputMode = 0;

    InternalLoad_OneClass& EditedSource() { return *edited_; }

    void Form_Load();
    void Form_Activate();
    void OK_knapp_Click();
    void cancel_knapp_Click();
    void AddHeats_Click();
    void Remove_Click();
    void NrSourcesCombo_Click();
    void Option_Simple_Click(int index);
    void Option_Type_Click(int index);
    void Options_Click(int index);
    void Add_Click();
    void Kl_List_Click(int index);
    // A press on row `row` of the end-time list (index 1) or the value list.
    void Kl_List_MouseDown(int index, int row);
    void Value_List_MouseDown(int row);
    void Sceduele_Ok_Click();
    void Sceduele_Cancel_Click();
    void DrwClock();

    // Clock text to hours ("7:30" 7.5) and back (7.5 "07:30").
    static float Cloc(const std::string& text);
    static std::string PCloc(double hours);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void bind();
    // The design's captions in the program's language.
    void translate();
    // Language text n, `builtIn` where the language has none.
    std::string text(int n, std::string_view builtIn) const;
    void drawDiagram();
    void fillSources();
    double number(const QLineEdit* box) const;
    std::string plain(float v) const;
    void openInput(QListWidget* list, int row, const QString& text);
    void selectRow(int row);

    InternalHeatHost& host_;
    InternalLoad_OneClass own_;  // when no internal-heat window is shown
    InternalLoad_OneClass* edited_ = &own_;
    bool shown_ = false;
    bool wasInactive_ = false;
    std::unique_ptr<Ui::user_2017_edit> ui_;
    std::unique_ptr<Ui::user_2017_editInput> input_;  // the inline input over the lists

    QLabel* thisMeny_ = nullptr;
    QComboBox* nrSourcesCombo_ = nullptr;
    QPushButton* remove_ = nullptr;
    std::array<QRadioButton*, 6> optionSimple_{};
    QComboBox* nrSourcesComboSource_ = nullptr;
    QComboBox* zonCombo_ = nullptr;
    QLineEdit* andelBrukarEl_ = nullptr;
    QLabel* andelBrukarElSort_ = nullptr;
    QFrame* indataFrame_ = nullptr;
    QLabel* sort_ = nullptr;
    std::array<QRadioButton*, 2> optionType_{};
    QLabel* powerAverageHead_ = nullptr;
    std::array<QLineEdit*, 2> powerAverage_{};
    QLabel* energyHead_ = nullptr;
    std::array<QLineEdit*, 2> energy_{};
    QLabel* powerHead_ = nullptr;
    std::array<QLineEdit*, 2> power_{};
    std::array<QCheckBox*, 6> options_{};
    QLineEdit* personHeat_ = nullptr;
    QLabel* personHeatLabel_ = nullptr;
    QLabel* personHeatUnit_ = nullptr;
    QLineEdit* zoneShare_ = nullptr;
    std::array<QListWidget*, 2> klList_{};
    QListWidget* valueList_ = nullptr;
    QLabel* klockan_ = nullptr;
    QLabel* valueL_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* del_ = nullptr;
    QFrame* schedInput_ = nullptr;
    QLineEdit* inputValue_ = nullptr;
    PictureBox* diagram_ = nullptr;
    QPushButton* summerDef_ = nullptr;
    QPushButton* parameterIndoor_ = nullptr;
    QPushButton* parameterOutdoor_ = nullptr;
};

}  // namespace kd7
