#pragma once
#include "ui/program/Infobox.h"

#include <QDialog>

namespace kd7 {

// `nci_box`: the same information box, headed by the name of the window the
// user works in.
class NciBox : public Infobox {
    Q_OBJECT
public:
    NciBox(const QString& info, const QString& activeWindowName, const TextTable& texts, QWidget* parent = nullptr);
};

}  // namespace kd7
