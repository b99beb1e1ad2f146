#pragma once
// The wall list window ("Väggar") over the construction overview's draft:
// the simple walls by number and name; "Ändra" opens the chosen wall in the
// simple wall editor, a complex wall in the wall-parts window. The list is
// brought up to date with the draft's facades when it opens; it holds the
// four facades, so walls are neither added nor removed.
// OK keeps what the editors stored in the draft; Cancel (and the close box)
// puts the draft back as it was when the list opened.
#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class Walls;
}

namespace kd7 {

class ConstructionOverview;
struct EnvelopeDraft;
class Wall_Simple;
class WallParts;

class Walls : public QDialog {
    Q_OBJECT
public:
    // `stored` runs after an editor's OK reached the draft.
    Walls(ConstructionOverview& overview, std::function<void()> stored, QWidget* parent = nullptr);
    ~Walls() override;

    // The number (1-based) of the wall chosen for editing, 0 before.
    int SelectedIndex() const { return selected_; }
    // "Ändra": the simple wall editor over the selected wall, or for a
    // complex wall the wall-parts window (nothing is returned then).
    Wall_Simple* editSelected();
    // The editors of wall `index` (1..4); an open one is raised.
    Wall_Simple* editSimple(int index);
    WallParts* editParts(int index);

    void reject() override;

private:
    void fill();

    ConstructionOverview& overview_;
    std::function<void()> stored_;
    int selected_ = 0;
    std::unique_ptr<EnvelopeDraft> opened_;
    std::unique_ptr<Ui::Walls> form_;
};

}  // namespace kd7
