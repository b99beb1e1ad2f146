#pragma once
// Places the two messages over the main window.
class QWidget;

namespace kd7 {

// Centres `Message` and `Message_ok` over the main window: 50 twips to the
// left of the middle and 300 up; a main window narrower than the message
// puts it partly left of the main window.
void CentreOverMain(QWidget& message, const QWidget& main);

}  // namespace kd7
