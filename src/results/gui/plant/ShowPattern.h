#pragma once
// "Dygnsförlopp vid ett visst utetemperaturtillstånd": the indoor daily
// course of one outdoor-temperature class of the last run. The drawing and
// its figures come from `DrawDailyCourse`; the window holds the controls and
// writes the stored reference, which outlives it (the caller keeps it).
#include "simulation/physics/PhysicsTables.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class ShowPattern;
}

namespace kd7 {

struct KD7module;
class PictureBox;
class TextTable;

class ShowPattern : public QDialog {
    Q_OBJECT
public:
    // project: the session's current project, asked at every drawing.
    // reference: the stored reference course (`IndoorCourseRef`).
    using Project = std::function<const KD7module&()>;
    ShowPattern(Project project, std::shared_ptr<IndoorCourseTable> reference, const TextTable* texts,
                QWidget* parent = nullptr);
    ~ShowPattern() override;

    // Draws class t (an index -100..100, the class value t / 2).
    void rita(double t);
    PictureBox* diagram() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void classChanged();
    void fictiveChanged();
    void step(int by);
    void stepRange();
    void clearDiagram();
    double axis(bool top) const;

    Project project_;
    std::shared_ptr<IndoorCourseTable> reference_;
    const TextTable* texts_;
    std::unique_ptr<Ui::ShowPattern> ui_;
};

}  // namespace kd7
