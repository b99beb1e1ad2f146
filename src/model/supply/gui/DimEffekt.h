#pragma once
// The design heating power window "Beräkning av dimensionerande effekt": a
// thin window over DesignPowerDialog (layout DimEffekt.ui). Every change the
// user makes recalculates at once; "Lås till ovanstående värden" locks the
// powers shown, "Låt KD7 beräkna dim.värmeeffekt" unlocks, and both hand the
// settings to `store` and close; "Avbryt" closes and stores nothing.
#include "base/Texts.h"
#include "model/supply/gui/DesignPowerDialog.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class DimEffekt;
}

namespace kd7 {

class DimEffekt : public QDialog {
    Q_OBJECT
public:
    // `store` receives the settings and the name of the change.
    using Store = std::function<void(const DesignPowerRecord&, const std::string&)>;
    DimEffekt(const DesignPowerRecord& stored, DesignPowerDialog::Sources src, Store store,
              QWidget* parent = nullptr);
    ~DimEffekt() override;

    DesignPowerDialog& presenter() { return dialog_; }

signals:
    // "Dimensionerande utetemperatur": the design-outdoor-temperature window
    // is asked for; this window does not wait for it.
    void designTempsRequested();

private:
    void show_();
    void lock();
    void unlock();

    std::unique_ptr<Ui::DimEffekt> ui_;
    DesignPowerDialog dialog_;
    Store store_;
    kd7::Texts text_;
};

}  // namespace kd7
