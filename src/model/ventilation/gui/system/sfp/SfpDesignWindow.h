#pragma once
// "SFP" (`V_CAV_SFP_12`): the specific-fan-power editor with design and
// break flow over SfpDesignPresenter, opened by the system editor's "SFP"
// button. OK and the two "Lägg in" buttons hand the result to the system
// editor (`accepted`) and close; Cancel hands nothing.
#include "model/ventilation/gui/system/sfp/SfpDesignPresenter.h"

#include "model/ventilation/gui/system/sfp/SfpWindowParts.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kd7 {

class SfpDesignWindow : public QDialog {
    Q_OBJECT
public:
    SfpDesignWindow(SfpDesignPresenter::Inputs in, UserDialogs& ui, std::string percentWord,
                    std::function<void(const SfpDesignPresenter::Result&)> store, QWidget* parent = nullptr);
    SfpDesignPresenter& editor() { return e_; }
    // "Äldre menyn" opens the older editor through this; empty: disabled.
    void SetOpenOlder(std::function<void()> open);
    const SfpDesignDiagram& diagram() const { return d_; }

private:
    void read();
    void showMode();
    void redraw();
    void paintDiagram(QWidget& w) const;
    void store(int kind);

    SfpDesignPresenter e_;
    std::function<void(const SfpDesignPresenter::Result&)> store_;
    SfpDesignDiagram d_;
    QLineEdit *dimFlow_, *dimSfp_, *breakSfp_, *breakFlow_, *testFlow_;
    QComboBox *dimSort_, *breakSort_, *testSort_;
    SfpCommonWidgets w_;  // its value label is the break SFP's, its flow ones the break flow's
    QWidget* plot_ = nullptr;
    QPushButton* older_ = nullptr;
};

}  // namespace kd7
