#pragma once
// "Editera solkurvor": the solar radiation curves of the set in use in two
// grids (Diffus above Direkt, a column per orientation), the picture of
// one curve drawn from the cells at every edit, and the buttons
// "Nollställ", "&OK" (the cells into the table), "&Återställ" (the built-in
// curves) and "Lagra ändringarna på en fil" (a climate file through a save
// dialog, then the calculation). "Importera" and "Exportera" are shown
// disabled. Over SolarCurvePresenter.
#include "climate/gui/sun/SolarCurvePresenter.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>

class QLineEdit;

namespace Ui {
class editsun;
}

namespace kd7 {

class PictureBox;
class UserDialogs;

class editsun : public QDialog {
    Q_OBJECT
public:
    struct Services {
        SolarCurvePresenter::Services editor;
        UserDialogs* ui = nullptr;                         // the save dialog and its failure
        std::function<std::string(int)> text;              // language texts of the captions
        std::function<void(const std::filesystem::path&)> folderChosen;  // the project folder entry
        float tMin = 0, tMax = 0;                          // the run's outdoor temperatures with hours
    };
    editsun(ClimateTables& tables, int set, Services services, QWidget* parent = nullptr);
    ~editsun() override;

    SolarCurvePresenter& editor() { return editor_; }
    // Kind 0 Diffus (vd), 1 Direkt (vb); orientation 0..4; row 0..8.
    QLineEdit* cell(int kind, int orientation, int row) const;
    PictureBox* picture() const;
    int orientation() const { return vstrIndex_; }
    int view() const;
    // "Lagra ändringarna på en fil" with the file chosen: false when it
    // failed (the message shown, the window open).
    bool storeTo(const std::filesystem::path& file);

private:
    void fillCells();
    void draw(int orientation);

    std::unique_ptr<Ui::editsun> ui_;
    SolarCurvePresenter editor_;
    Services s_;
    std::array<QLineEdit*, 90> cells_{};
    int vstrIndex_ = 0;
    bool filling_ = false;
};

}  // namespace kd7
