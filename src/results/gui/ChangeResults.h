#pragma once
// "Change results": one result set as a table of energy and power rows, per
// m² or for the whole building, over `ChangeResultsTable`. OK writes the
// edited per-m² rows and the floor area back; "Save as" does the same and
// saves the project under another name, keeping the open one's; Cancel
// writes nothing. The next calculation replaces what was written.
#include "base/Texts.h"
#include "results/ChangeResults.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Ui {
class ChangeResults;
}

namespace kd7 {

class UserDialogs;

struct ChangeResultsServices {
    UserDialogs* ui = nullptr;
    kd7::Texts text;
    char decimalSign = '.';
    // Saves the project under the file, the open project keeping its name.
    std::function<bool(const std::filesystem::path&)> saveAs;
    std::filesystem::path folder;
    // Without OK the edited rows are written only by "Save as", which saves
    // them in a file of their own (the main window's menu opens it so).
    bool okShown = true;
};

class ChangeResults : public QDialog {
    Q_OBJECT
public:
    ChangeResults(ResultatClass& result, float& floorArea, ChangeResultsServices services, QWidget* parent = nullptr);
    ~ChangeResults() override;

    const ChangeResultsTable& table() const { return table_; }
    // The shown text of a row's box: column 0..2 energy, 3..5 power.
    std::string cell(int row, int column) const;
    bool rowVisible(int row) const;

signals:
    // The rows and the area were written back.
    void written();

private:
    void fill();
    std::vector<ChangeResultsRow> shown() const;
    bool write();
    std::string text(int n, const char* builtIn) const;

    ChangeResultsTable table_;
    float& floorArea_;
    ChangeResultsServices s_;
    std::unique_ptr<Ui::ChangeResults> ui_;
};

}  // namespace kd7
