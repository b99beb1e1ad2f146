#pragma once
// The per-zone internal-heat form ("Intern värmegenerering"), a thin window
// over PerZoneLoadEditor: one row per load kind, columns of values and
// schedule diagrams by season and day type as far as the divisions ask, and
// the heat-source editor of one cell behind each row's "Ändra". Its texts
// are Swedish as they stand (no translation).
#include "model/loads/gui/user_2017_edit.h"
#include "model/loads/gui/PerZoneLoadEditor.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kd7 {

class PictureBox;

class user_2017 : public QDialog, public InternalHeatHost {
    Q_OBJECT
public:
    user_2017(InternalLoad_All_Class& program, EditorCommitHooks hooks, const NumericInputContext& numbers,
              QWidget* parent = nullptr);
    ~user_2017() override;

    PerZoneLoadEditor& editor() { return editor_; }
    // Moves and shows the columns for the present selection.
    void DrawDiagram();
    void Edit_Click(int row);

    InternalLoad_All_Class* heatSet() override { return &editor_.Local_InternalHeat; }
    std::string headP(int index) override;
    std::string periodText() override { return editor_.SelectedText; }
    void showSummerPeriods() override {}
    const NumericInputContext& numericInput() override { return numbers_; }

protected:
    // A press on a column's box or diagram selects what the column stands for.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();

    PerZoneLoadEditor editor_;
    const NumericInputContext& numbers_;
    QLabel* dayHead_[6] = {};
    QLabel* heading_[4][2] = {};
    QLineEdit* day_[4][6] = {};
    QLineEdit* night_[4][6] = {};
    PictureBox* graph_[4][6] = {};
    QPushButton* edit_[6] = {};
    QPushButton* season_[2] = {};
    QPushButton* dayType_[2] = {};
    QPushButton* room_[8] = {};
    QCheckBox* yearDivided_ = nullptr;
    QCheckBox* weekDivided_ = nullptr;
    QCheckBox* simple_ = nullptr;
    QLabel* frame_[2] = {};
    std::unique_ptr<user_2017_edit> sourceEditor_;
};

}  // namespace kd7
