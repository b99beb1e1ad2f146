#pragma once
// The door editor window ("Portar"), thin over `DoorEditor`. OK stores into
// the construction overview's draft and closes; Cancel drops what was typed.
#include "model/envelope/gui/constructions/DoorEditor.h"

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

    DoorEditor& presenter() { return *presenter_; }
    void accept() override;

private:
    void refresh();
    QLineEdit* area(int k) const;
    QLineEdit* uval(int k) const;
    QString caption(int n, const char* fallback) const;

    ConstructionOverview& overview_;
    std::unique_ptr<DoorEditor> presenter_;
    std::unique_ptr<Ui::Kon_Port> form_;
};

}  // namespace kd7
