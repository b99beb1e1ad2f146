#pragma once
// The construction description ("Konstruktionsbeskrivning"), thin over
// `ConstructionDescription`: the blocks of the construction (pointing at a
// block shows its layer, a click holds it), the layer panel with its
// thickness and share, "Fler delar", "Fler lager", the material list, and
// the colouring. OK puts the construction into its element in the
// facade-element tree (held in memory), Cancel drops it.
#include "base/Texts.h"
#include "model/envelope/gui/constructions/ConstructionDescription.h"

#include <QDialog>

#include <array>
#include <memory>

class QLabel;

namespace Ui {
class Construction_Description;
}

namespace kd7 {

class PictureBox;

class Construction_Description : public QDialog {
    Q_OBJECT
public:
    // The captions in the language of `text`.
    void SetLanguage(const Texts& text);
    Construction_Description(std::shared_ptr<W_Element> element, int index,
                             std::vector<LayerMaterialChoice> materials, char decimalSign, QWidget* parent = nullptr);
    ~Construction_Description() override;
    ConstructionDescription& presenter() { return presenter_; }
    PictureBox* picture() const;
    // A press (or the pointer) at a point of the picture, in pixels.
    void pressAt(QPoint p);
    void hoverAt(QPoint p);
    void accept() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QPointF twips(QPoint p) const;
    void drawText();
    void draw();

    ConstructionDescription presenter_;
    std::unique_ptr<Ui::Construction_Description> form_;
    std::array<QLabel*, 5> heads_{}, values_{};
    Texts text_;
    bool showing_ = false;
};

}  // namespace kd7
