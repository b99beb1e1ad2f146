#pragma once
// The wall U-value tool ("Bestäm U-värde"), thin over `WallUValue`: the
// strip count and the sketch (a press marks the band under the pointer),
// the list of the wall's parts with the fields of the chosen one and the
// resulting U-value. It keeps everything in itself; Cancel closes it.
#include "base/Texts.h"
#include "model/envelope/gui/uvalue/WallUValue.h"

#include <QDialog>

#include <memory>

namespace Ui {
class CalculateWall;
}

namespace kd7 {

class PictureBox;
class UserDialogs;

class CalculateWall : public QDialog {
    Q_OBJECT
public:
    CalculateWall(UserDialogs& ui, char decimalSign, QWidget* parent = nullptr, Texts text = {});
    ~CalculateWall() override;
    WallUValue& presenter() { return presenter_; }
    PictureBox* pane() const;
    // A press on the sketch at a point of the picture (pixels).
    void pressAt(QPoint p);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void draw();
    void showPart();
    void showResult();
    // The strip and band marks before a band is marked.
    void showNoMark();

    WallUValue presenter_;
    UserDialogs& ui_;
    Texts text_;
    std::unique_ptr<Ui::CalculateWall> form_;
    bool showing_ = false;
};

}  // namespace kd7
