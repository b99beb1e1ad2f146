#pragma once
// The wall U-value tool ("Bestäm Uvärde"), thin over `WallUValue`: the
// strip count and the sketch (a press marks the band under the pointer),
// the list of the wall's parts with the fields of the chosen one and the
// resulting U-value. It keeps everything in itself; Cancel closes it.
#include "model/envelope/gui/WallUValue.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;

namespace kd7 {

class PictureBox;
class UserDialogs;

class CalculateWall : public QDialog {
    Q_OBJECT
public:
    CalculateWall(UserDialogs& ui, char decimalSign, QWidget* parent = nullptr);
    WallUValue& presenter() { return presenter_; }
    PictureBox* pane() const { return pane_; }
    // A press on the sketch at a point of the picture (pixels).
    void pressAt(QPoint p);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void draw();
    void showPart();
    void showResult();

    WallUValue presenter_;
    UserDialogs& ui_;
    PictureBox* pane_ = nullptr;
    QLineEdit *strips_ = nullptr, *name_ = nullptr, *area_ = nullptr, *uValue_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel *result_ = nullptr, *strip_ = nullptr, *band_ = nullptr, *swatch_ = nullptr;
    bool showing_ = false;
};

}  // namespace kd7
