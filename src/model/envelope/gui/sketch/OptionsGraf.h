#pragma once
// The sketch editor's settings ("Inställningar"): the plot's size and
// compass direction, the grid and its guide lines, the client's lock, and
// the drawn building's internal mass and air leakage. Thin over
// `SketchPresenter`: OK stores through it and recalculates; Cancel stores
// nothing. Either way the sketch is redrawn.
#include "model/envelope/gui/sketch/SketchPresenter.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class OptionsGraf;
}

namespace kd7 {

class TextTable;

class OptionsGraf : public QDialog {
    Q_OBJECT
public:
    // `redraw` is the sketch editor's Form_Resize.
    OptionsGraf(SketchPresenter& editor, const NumericInputContext& numbers, const TextTable* texts,
                std::function<void()> redraw, QWidget* parent = nullptr);
    ~OptionsGraf() override;

    void ok_Click();
    void Cancel_Click();
    // The six plot and grid boxes follow the lock.
    void SetRights();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetMyForm(const SketchPresenter::SketchOptions& o);

    SketchPresenter& editor_;
    const NumericInputContext& numbers_;
    const TextTable* texts_;
    std::function<void()> redraw_;
    std::unique_ptr<Ui::OptionsGraf> ui_;
    // A class picked or a figure typed since opening.
    bool massChosen_ = false;
};

}  // namespace kd7
