#pragma once
// The graphic layer editor ("Beräkna U värde "), thin over `LayerSketch`:
// the layer stack of one wall part drawn in `WallPic`, the part and layer
// counts, the part choice, and the layer panel (colours, pattern, thickness,
// λ and the layer's U-value) that a click on a layer opens. Opened from the
// U-value calculator's "Alternativ meny"; its OK keeps the construction for
// the next opening in the program run, closing otherwise drops the edits. It
// changes no building input.
#include "base/Texts.h"
#include "model/envelope/gui/uvalue/LayerSketch.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace kd7 {

class Material;

class Uval_calc_II : public QDialog {
    Q_OBJECT
public:
    // `library` (may be null) feeds the material panel ("Välj material").
    Uval_calc_II(std::shared_ptr<UValue_Class> kept, char decimalSign, const Material* library,
                 QWidget* parent = nullptr, Texts text = {});
    ~Uval_calc_II() override;
    const Texts& texts() const { return text_; }

    LayerSketch& presenter() { return sketch_; }
    QWidget* picture() const { return picture_; }
    // The drawing's coordinates of a point of `WallPic`.
    QPointF ToDrawing(QPointF p) const;
    QPointF ToWidget(QPointF d) const;
    // A press on the drawing: picks a layer and opens its panel.
    void Press(QPointF at, bool leftButton);
    void DrawWall();

private:
    // Steps of the constructor: the material list, the editors' wiring, the first values.
    void buildMaterials(QVBoxLayout* right, QPushButton* choose);
    void connectEditors(QPushButton* store, QPushButton* leave, QPushButton* ok);
    void startValues();
    void showPanel();
    void fillParts();

    std::shared_ptr<UValue_Class> kept_;
    LayerSketch sketch_;
    char sign_;
    QWidget* picture_ = nullptr;
    QLineEdit* parts_ = nullptr;
    QLineEdit* layers_ = nullptr;
    QComboBox* delval_ = nullptr;
    QLabel* legend_ = nullptr;
    QGroupBox* panel_ = nullptr;
    QLabel* descript_ = nullptr;
    QPushButton* colour_[2] = {nullptr, nullptr};
    std::int32_t colours_[2] = {0, 0};
    QComboBox* pattern_ = nullptr;
    QLineEdit* data_[2] = {nullptr, nullptr};
    QLabel* result_ = nullptr;
    const Material* library_;
    Texts text_;
    QGroupBox* materials_ = nullptr;
    QComboBox* matList_ = nullptr;
};

}  // namespace kd7
