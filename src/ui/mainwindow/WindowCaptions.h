#pragma once
// The design captions of the program's windows (as their designs have
// them, most in Swedish, some in English) and their language texts. Every
// window the main window opens gets the captions of this table in the
// program's language; a window's own texts (values, names) are left alone.
#include "platform/gui/DesignCaptions.h"

#include <QObject>

namespace kd7 {

// Installed on the application: every window, as it is shown, gets the
// captions of the table in the program's language (the windows the rooms
// open themselves and the modal ones included).
class WindowCaptionTranslator : public QObject {
public:
    WindowCaptionTranslator(const TextTable& texts, QObject* parent) : QObject(parent), texts_(texts) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const TextTable& texts_;
};

}  // namespace kd7
