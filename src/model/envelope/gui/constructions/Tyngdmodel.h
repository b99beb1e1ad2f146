#pragma once
// "Inre tyngd": the input window of the internal thermal-mass model, opened
// from the construction overview's internal-mass frame. It carries no
// calculation yet and stores nothing: the mass choice, the preview data
// frames (the second one only for the current building's data) and the node
// diagram's fields are shown, and OK and Cancel close it.
#include "base/Texts.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace kd7 {

// Which data frames the preview choice shows: 0 the current building's data
// (both frames), 1 data typed below (the building frame alone).
struct MassPreview {
    int preview = 0;
    bool outdoorFrameShown() const { return preview == 0; }
    bool buildingFrameShown() const { return true; }
};

class Tyngdmodel : public QDialog {
    Q_OBJECT
public:
    explicit Tyngdmodel(QWidget* parent = nullptr, const kd7::Texts& text = {});

    QRadioButton* sett(int i) const { return sett_[static_cast<std::size_t>(i)]; }
    QRadioButton* preview(int i) const { return preview_[static_cast<std::size_t>(i)]; }
    QGroupBox* buildingdata(int i) const { return frames_[static_cast<std::size_t>(i)]; }

private:
    void refresh();

    MassPreview state_;
    std::array<QRadioButton*, 4> sett_{};
    std::array<QRadioButton*, 2> preview_{};
    std::array<QGroupBox*, 2> frames_{};
};

}  // namespace kd7
