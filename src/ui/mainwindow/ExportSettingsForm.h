#pragma once
// "Inställningar för export av data": how the exports stand in the File
// menu, either one fast export as a single item or the export submenu with
// its three items shown or hidden and marked for fast mode. Edits the
// program's export settings (kept in memory only); OK writes them and the
// main window arranges its menu again. Not modal.
#include "base/BoundedArray.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;

namespace kd7 {

class ExportSettingsForm : public QDialog {
    Q_OBJECT
public:
    using Settings = FixedArray<int16_t, Dim<0, 6>>;
    ExportSettingsForm(Settings& settings, std::function<void()> applied, QWidget* parent = nullptr);
    QComboBox* oneExport() const { return one_; }
    // Elements 1..6: ShowIndata, FastIndata, ShowCurves, FastCurves, ShowResult, FastResult.
    QCheckBox* box(int element) const { return boxes_[element - 1]; }
    void Ok();

private:
    Settings& settings_;
    std::function<void()> applied_;
    QComboBox* one_ = nullptr;
    std::array<QCheckBox*, 6> boxes_{};
};

}  // namespace kd7
