#pragma once
// The sketch editor window: the site plan with the building bodies, the
// body commands, turning the house, and the calculate command whose summary
// the acceptance window (`Accknow`) shows before it reaches the building
// input. Thin over `SketchPresenter`.
#include "model/envelope/gui/sketch/SketchPresenter.h"

#include "model/envelope/gui/constructions/ConstructionTools.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>

namespace Ui {
class Graph_Menu;
}

namespace kd7 {

class Accknow;
class BuildPart;
class OptionsGraf;
class PictureBox;
class TextTable;
struct NumericInputContext;

class Graph_Menu : public QDialog, public ConstructionToolsHost {
    Q_OBJECT
public:
    Graph_Menu(KD7ArchFile& arch, BuildingInput& input, SketchPresenter::Services services,
               const NumericInputContext& numbers, const TextTable* texts, QWidget* parent = nullptr);
    ~Graph_Menu() override;

    // The U-value calculator and window list its construction editors offer.
    void SetConstructionTools(ConstructionTools tools) { tools_ = std::move(tools); }
    const ConstructionTools& constructionTools() const override { return tools_; }

    SketchPresenter& editor() { return editor_; }
    // The site plan's picture and the plan position of a picture pixel.
    PictureBox* lot() const { return lot_; }
    QPoint pixelOf(double x, double y) const;
    // Redraws the plan.
    void DrawAll();
    // Lays the plan out: the whole site, or, with fill screen ticked, the
    // whole drawing area with a scroll bar and an overview.
    void DrawLot();
    const SketchPresenter::PlanLayout& layout() const { return layout_; }
    PictureBox* overview() const { return scrollPic_; }
    void Calculate_Click();
    // The settings window, shown beside the editor.
    void Options_Click();
    // The body editor for body `body`, beside the sketch (refreshed when open).
    void OpenBuildPart(int body);
    BuildPart* buildPart() const;
    // Prints the building's description (to a PDF document).
    void PrintGraph_Click();

signals:
    // The summary was accepted and the calculation ran: the result window
    // is to be shown.
    void calculated();
    // "Visa resultat": the results of the last combined run of files.
    void showResultRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Lot;
    QWidget* lotArea() const;
    // The program's decimal sign, which the windows this one opens show their figures in.
    char decimalSign() const;
    void showPanel(const QPoint& at);
    void showSelection();
    int ask(const GraphResultClass& calc, GraphResultClass& revised);

    std::unique_ptr<Ui::Graph_Menu> ui_;
    SketchPresenter editor_;
    const NumericInputContext& numbers_;
    const TextTable* texts_ = nullptr;
    PictureBox* lot_ = nullptr;
    PictureBox* scrollPic_ = nullptr;
    SketchPresenter::PlanLayout layout_;
    QPointer<QDialog> options_;
    QPointer<BuildPart> buildPart_;
    int turnAngle_ = 0;
    ConstructionTools tools_;
};

}  // namespace kd7
