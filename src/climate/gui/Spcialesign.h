#pragma once
// "Copy speciale sign": five buttons that put a special character on the
// clipboard (replacing what was there) for pasting into units and
// descriptions. Not modal: it stays open while the user pastes.
#include <QDialog>

namespace kd7 {

class Spcialesign : public QDialog {
    Q_OBJECT
public:
    explicit Spcialesign(QWidget* parent = nullptr);
};

}  // namespace kd7
