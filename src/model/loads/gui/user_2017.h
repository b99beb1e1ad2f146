#pragma once
// The per-zone internal-heat form ("Intern värmegenerering"), a thin window
// over PerZoneLoadEditor: one row per load kind, columns of values and
// schedule diagrams by season and day type as far as the divisions ask, and
// the heat-source editor of one cell behind each row's "Ändra". The fixed
// part is user_2017.ui; the rows and their columns, placed where the
// divisions put them, are made here in its column area. Its texts are in
// the program's language (the numeric input's language texts).
#include "model/loads/gui/user_2017_edit.h"
#include "model/loads/gui/PerZoneLoadEditor.h"

#include <QDialog>

#include <functional>

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class user_2017;
}

namespace kd7 {

class PictureBox;

class user_2017 : public QDialog, public InternalHeatHost {
    Q_OBJECT
public:
    // The other internal-heat editor: the main window switches the editor
    // version and opens it (this window closes).
    std::function<void()> switchEditor;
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
    void showSummerPeriods() override {
        if (summerPeriods) summerPeriods();
    }
    // Opens the summer and winter period window (the main window keeps its definition).
    std::function<void()> summerPeriods;
    const NumericInputContext& numericInput() override { return numbers_; }

protected:
    // A press on a column's box or diagram selects what the column stands for.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bind();
    void makeRows();
    // Language text n, "" when the language has none.
    std::string text(int n) const;
    // A design caption (lines apart by "\r" or "\n") in the program's language.
    QString worded(const std::string& design) const;
    // Row `row`'s heading in the program's language.
    QString rowHeading(int row) const;

    PerZoneLoadEditor editor_;
    const NumericInputContext& numbers_;
    std::unique_ptr<Ui::user_2017> ui_;
    int boxWidth_ = 50;   // a value column, as wide as its caption
    int headRight_ = 50;  // the right edge of the rows' headings
    QLabel* dayHead_[6] = {};
    QLabel* heading_[4][2] = {};
    QLineEdit* day_[4][6] = {};
    QLineEdit* night_[4][6] = {};
    PictureBox* graph_[4][6] = {};
    QPushButton* edit_[6] = {};
    std::array<QPushButton*, 2> season_{};
    std::array<QPushButton*, 2> dayType_{};
    std::array<QPushButton*, 8> room_{};
    QCheckBox* yearDivided_ = nullptr;
    QCheckBox* weekDivided_ = nullptr;
    QCheckBox* simple_ = nullptr;
    QLabel* frame_[2] = {};
    std::unique_ptr<user_2017_edit> sourceEditor_;
};

}  // namespace kd7
