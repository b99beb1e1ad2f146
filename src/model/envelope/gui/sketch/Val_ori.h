#pragma once
// The orientation dialog of the construction overview ("Orientering") and
// its facade swap ("Byt fasad"). Neither writes the project: the angle goes
// into the overview's angle field and the swap moves the facade values of
// the overview's draft; the overview's OK commits both.
#include "base/Texts.h"

#include <QDialog>
#include <QWidget>

#include <functional>
#include <string>

class QLineEdit;
class QRadioButton;

namespace kd7 {

struct BuildingInput;

// The turned building outline (`OrientationOutlineOf`); an angle the
// picture does not follow leaves the last drawing.
class OrientationPicture : public QWidget {
public:
    explicit OrientationPicture(kd7::Texts text, QWidget* parent = nullptr);
    void setAngle(double angle);
    QSize sizeHint() const override { return {240, 240}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    kd7::Texts text_;
    double shown_ = 0;
};

class skift_fasad : public QDialog {
    Q_OBJECT
public:
    skift_fasad(BuildingInput& draft, kd7::Texts text, QWidget* parent = nullptr);
    int FacadeChoice() const { return choice_; }
    void accept() override;

private:
    BuildingInput& draft_;
    int choice_ = 1;
};

class Val_ori : public QDialog {
    Q_OBJECT
public:
    // `angleField` is the overview's angle text; `stored` the project's
    // angle, which OK compares with; `number` reads a typed number.
    Val_ori(std::string& angleField, float stored, BuildingInput& draft, kd7::Texts text,
            std::function<double(const std::string&)> number, QWidget* parent = nullptr);
    // The facade swap, modal over this dialog; its OK closes both.
    skift_fasad* openSwap();
    void accept() override;

private:
    double angle() const;
    std::string& angleField_;
    float stored_;
    BuildingInput& draft_;
    kd7::Texts text_;
    std::function<double(const std::string&)> number_;
    QLineEdit* Vadestr_ = nullptr;
    OrientationPicture* pic_ = nullptr;
};

}  // namespace kd7
