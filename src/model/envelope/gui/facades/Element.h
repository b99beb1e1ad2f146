#pragma once
// The facade element editor ("Fasadelement"), thin over
// `FacadeElementPresenter`: the value fields of the element, its doors and its
// windows, the thermal-mass class, the glass share and g-value, the figure
// with its warning, and (opened without an element) the lists of facades
// and their elements to choose one. OK writes the values into the element
// of the facade-element tree (held in memory), Cancel drops them;
// "Detaljerad indata fasdadmaterial" and a press on the figure open the
// construction description of the element.
#include "base/Texts.h"
#include "model/envelope/gui/constructions/ConstructionDescription.h"
#include "model/envelope/gui/facades/FacadeElementPresenter.h"

#include <QDialog>
#include <QPalette>

#include <array>
#include <memory>

class QLineEdit;

namespace Ui {
class Element;
}

namespace kd7 {

class Construction_Description;

class Element : public QDialog {
    Q_OBJECT
public:
    // `facade` -1: opened on the list of facades.
    Element(W_Facades& tree, int facade, int index, std::vector<LayerMaterialChoice> materials, char decimalSign,
            QWidget* parent = nullptr);
    // One element of a facade (the facade description's working copy).
    Element(W_Facade& facade, int index, std::vector<LayerMaterialChoice> materials, char decimalSign,
            QWidget* parent = nullptr);
    ~Element() override;
    // The captions in the language of `text`.
    void SetLanguage(const kd7::Texts& text);
    FacadeElementPresenter& presenter() { return presenter_; }
    QLineEdit* field(int row, int column) const { return fields_[static_cast<std::size_t>(row * 3 + column)]; }
    void accept() override;
    // The construction description of the element shown.
    Construction_Description* openConstruction();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void build();
    void showValues();
    void drawElement();

    FacadeElementPresenter presenter_;
    std::vector<LayerMaterialChoice> materials_;
    char sign_;
    kd7::Texts text_;
    std::unique_ptr<Ui::Element> form_;
    std::array<QLineEdit*, 9> fields_{};
    QPalette normal_;
    bool showing_ = false;
};

}  // namespace kd7
