/*
 * Converts the sizes of both windows from pixels to twips, lets CentreMessage place one box
 * against the other, and turns the result back into pixels from the main window's origin.
 */
#include "ui/program/CentreOverMain.h"

#include "settings/startup/WindowHelpers.h"

#include <QWidget>

namespace kd7 {

namespace {
constexpr double kTwipsPerPixel = 15;
}

void CentreOverMain(QWidget& message, const QWidget& main) {
    // The width and height read below must already fit the contents.
    message.adjustSize();
    const WindowBox box = CentreMessage({0, 0, message.width() * kTwipsPerPixel, message.height() * kTwipsPerPixel},
                                        {0, 0, main.width() * kTwipsPerPixel, main.height() * kTwipsPerPixel});
    // The main window's own position: the message is a free window.
    const QPoint origin = main.isWindow() ? main.geometry().topLeft() : main.mapToGlobal(QPoint(0, 0));
    message.move(origin.x() + qRound(box.left / kTwipsPerPixel), origin.y() + qRound(box.top / kTwipsPerPixel));
}

}  // namespace kd7
