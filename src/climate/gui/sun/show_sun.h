#pragma once
// "Strålning från olika väderstreck under dagen !": the solar radiation on
// the facades at one outdoor temperature, over SolarFacadeView. Closing
// asks whether to keep a tried angle or ground reflection.
#include "climate/gui/sun/SolarFacadeView.h"

#include <QDialog>

#include <array>
#include <memory>

class QLineEdit;

namespace Ui {
class show_sun;
}

namespace kd7 {

class show_sun : public QDialog {
    Q_OBJECT
public:
    show_sun(KD7module& project, SolarFacadeView::Services services, QWidget* parent = nullptr);
    ~show_sun() override;

    QLineEdit* sol(int i) const { return sol_.at(i); }
    SolarFacadeView& view() { return view_; }
    void done(int result) override;

private:
    void fill();

    std::unique_ptr<Ui::show_sun> ui_;
    SolarFacadeView view_;
    std::array<QLineEdit*, 72> sol_{};
    bool closing_ = false;
};

}  // namespace kd7
