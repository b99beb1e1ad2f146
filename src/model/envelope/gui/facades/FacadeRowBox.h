#pragma once
// One block of facade-direction fields (one `FacadeRow`) as a widget: the
// three mode options, the three panels and the seven fields. Showing a row
// never fires the user's edit handlers.
#include "base/Texts.h"
#include "model/envelope/gui/facades/FacadeWallPresenter.h"

#include <QGroupBox>

#include <memory>

namespace Ui {
class FacadeRowBox;
}

class QLineEdit;
class QRadioButton;

namespace kd7 {

class FacadeRowBox : public QGroupBox {
    Q_OBJECT
public:
    explicit FacadeRowBox(QWidget* parent = nullptr);
    ~FacadeRowBox() override;

    // Shows the row's texts and the panel of its mode (none for mode 0).
    void show(const FacadeRow& row);
    QLineEdit* field(FacadeField f) const;
    QRadioButton* option(int mode) const;
    void setOptionCaptions(const std::array<std::string, 3>& captions);
    // The row's option and facade captions in the language of `text`.
    void setLanguage(const Texts& text);

signals:
    void edited(kd7::FacadeField f, const QString& text);
    void left(kd7::FacadeField f);
    void modeClicked(int mode);
    void helpClicked();

private:
    std::unique_ptr<Ui::FacadeRowBox> form_;
};

}  // namespace kd7
