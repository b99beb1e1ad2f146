#include "climate/gui/sun/HourRadiationWindow.h"

#include <QVBoxLayout>

namespace kd7 {

HourRadiationWindow::HourRadiationWindow(const SVEBY16_ClimateClass& year, char decimalSign, QWidget* parent,
                                         const Texts& texts)
    : QDialog(parent), year_(year) {
    form_ = new Hour_Radiation_Form(source_, decimalSign, this, texts);
    form_->setObjectName("Hour_Radiation_View");
    setObjectName("Hour_Radiation_Form");
    setWindowTitle(form_->windowTitle());
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(form_);
    resize(form_->sizeHint());
}

// The view draws from the copy: it goes before the copy does.
HourRadiationWindow::~HourRadiationWindow() { delete form_; }

}  // namespace kd7
