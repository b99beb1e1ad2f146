/*
 * Opens the two horizon windows as modal dialogs on the stack; each call returns only after its
 * window has closed.
 */
#include "climate/gui/horizon/HorizonHost.h"

#include "climate/gui/horizon/HorizontalShading.h"
#include "climate/gui/horizon/HorizontalShadingW1.h"

namespace kd7 {

void HorizonHost::openHorizonEditor(int horizonKind, QWidget* opener) {
    HorizontalShading editor(*this, horizonKind, opener);
    editor.exec();
}

void HorizonHost::openSimpleHorizon(int horizonKind, QWidget* opener) {
    HorizontalShadingW1 dialog(*this, horizonKind, opener);
    dialog.exec();
}

}  // namespace kd7
