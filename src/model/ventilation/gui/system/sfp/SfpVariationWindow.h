#pragma once
// "SFP" (`V_CAV_SFP`): the older SFP variation editor over
// SfpVariationPresenter, opened by the newer editor's "Äldre menyn". OK and the
// two "Lägg in" buttons hand the result to the system editor and close;
// Cancel hands nothing.
#include "model/ventilation/gui/system/sfp/SfpVariationPresenter.h"

#include "model/ventilation/gui/system/sfp/SfpWindowParts.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kd7 {

class SfpVariationWindow : public QDialog {
    Q_OBJECT
public:
    SfpVariationWindow(SfpDesignPresenter::Inputs in, UserDialogs& ui, std::string percentWord,
                       std::function<void(const SfpDesignPresenter::Result&)> store, QWidget* parent = nullptr);
    const SfpVariationPresenter& editor() const { return e_; }
    const SfpVariationDiagram& diagram() const { return d_; }

private:
    void read();
    void showMode();
    void redraw();
    void paintDiagram(QWidget& w) const;
    void store(int kind);

    SfpVariationPresenter e_;
    std::function<void(const SfpDesignPresenter::Result&)> store_;
    SfpVariationDiagram d_;
    QLineEdit *limit_, *low_, *test_;
    QComboBox *lowSort_, *testSort_;
    SfpCommonWidgets w_;  // its value label is the limit's, its flow ones the low flow's
    QWidget* plot_ = nullptr;
};

}  // namespace kd7
