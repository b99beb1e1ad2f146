#pragma once
// The door editor window ("Portar"), thin over `DoorPresenter`. OK stores into
// the construction overview's draft and closes; Cancel drops what was typed.
#include "model/envelope/gui/constructions/DoorPresenter.h"

#include <QDialog>

#include <memory>

namespace Ui {
class Kon_Port;
}

class QLineEdit;

namespace kd7 {

class Kon_Port : public QDialog {
    Q_OBJECT
public:
    explicit Kon_Port(ConstructionOverview& overview, QWidget* parent = nullptr);
    ~Kon_Port() override;

    DoorPresenter& presenter() { return *presenter_; }
    void accept() override;

private:
    void refresh();
    QLineEdit* area(int k) const;
    QLineEdit* uval(int k) const;
    QString caption(int n, const char* fallback) const;

    ConstructionOverview& overview_;
    std::unique_ptr<DoorPresenter> presenter_;
    std::unique_ptr<Ui::Kon_Port> form_;
};

}  // namespace kd7
