#pragma once
// The legend options window `OptionLegend` (OptionLegend.ui, "Legend
// setting"): edits the legend styles of the report-diagram designer that
// owns it. The present style is edited in place; its kept copy (entry 0)
// comes back on Cancel or on No to the save question.
#include <QDialog>

#include <cstdint>
#include <memory>

class QComboBox;

namespace Ui {
class OptionLegend;
}

namespace kd7 {

class GraphOption;

class OptionLegend : public QDialog {
    Q_OBJECT
public:
    explicit OptionLegend(GraphOption& designer);
    ~OptionLegend() override;

    Ui::OptionLegend& form() { return *ui_; }
    QComboBox* list() const;  // LegentList element 1
    void showEditing();

    // The buttons' and lists' actions.
    void styleChosen(int element, int position);
    void addStyle();
    void deleteStyle();
    void ok();
    void cancel();
    void chooseBackground();

    std::int16_t editFlag = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // "You have change values do you want to save it?"
    void saveQuestion();
    void applyToChart();

    GraphOption& designer_;
    std::unique_ptr<Ui::OptionLegend> ui_;
};

}  // namespace kd7
