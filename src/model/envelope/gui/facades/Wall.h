#pragma once
// The facade description window ("Fasadbeskrivning"), thin over
// `FacadeDescription`: the parts of facade 0 of the facade-element tree,
// their size and position, the moves past a neighbour (left, right, up,
// down), new and removed parts and the drawing, in which a press picks a
// part. OK puts the working copy back into the tree (held in memory; no
// calculation reads it), Cancel drops it.
#include "base/Texts.h"
#include "model/envelope/gui/constructions/ConstructionDescription.h"
#include "model/envelope/gui/facades/FacadeDescription.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class Wall;
}

class QLineEdit;

namespace kd7 {

class UserDialogs;
class W_Facades;

class Wall : public QDialog {
    Q_OBJECT
public:
    Wall(W_Facades& tree, UserDialogs& ui, kd7::Texts text, QWidget* parent = nullptr);
    ~Wall() override;

    FacadeDescription& presenter() { return presenter_; }
    QLineEdit* field(int k) const;
    void accept() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The materials the construction description behind "Egenskaper" offers.
    void SetLayerMaterials(std::vector<LayerMaterialChoice> materials) { materials_ = std::move(materials); }

private:
    void fillList();
    void showPart();
    void draw();

    W_Facades& tree_;
    UserDialogs& ui_;
    kd7::Texts text_;
    FacadeDescription presenter_;
    std::unique_ptr<Ui::Wall> form_;
    std::vector<LayerMaterialChoice> materials_;
};

}  // namespace kd7
