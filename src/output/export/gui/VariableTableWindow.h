#pragma once
// "Export fil": the calculation's intermediate values by outdoor-temperature
// class, four classes and six columns at a time, and the whole table
// written to "KD7_VAR.TXT" in the user's data folder.
#include "output/export/VariableTable.h"

#include <QDialog>

#include <filesystem>
#include <memory>

namespace Ui {
class ExportVariables;
}

namespace kd7 {

class TextTable;
class UserDialogs;

class VariableTableWindow : public QDialog {
    Q_OBJECT
public:
    VariableTableWindow(VariableTable table, std::filesystem::path file, char decimalSign, const TextTable* texts,
                        UserDialogs* ui, QWidget* parent = nullptr);
    ~VariableTableWindow() override;

    // The first shown class and column (1..35).
    void showFrom(int firstClass, int firstColumn);
    // Writes the file; false (with a message) when it could not be written.
    bool writeFile();
    std::string fileText() const;

private:
    void redraw();

    std::unique_ptr<Ui::ExportVariables> ui_;
    VariableTable table_;
    std::filesystem::path file_;
    char sign_;
    const TextTable* texts_;
    UserDialogs* dialogs_;
};

}  // namespace kd7
