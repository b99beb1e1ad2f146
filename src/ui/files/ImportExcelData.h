#pragma once
// "Importera Exceldata" (`ImportExcelData`): the main building inputs of a
// "50 + projekt" sheet. The user picks the column's variant and the workbook
// file; the import itself (session/ExcelImport.h) checks every cell first
// and changes the project only when all are right. A complete import closes
// the window; a failed one leaves it open with the project as it was.
#include <QDialog>

#include <filesystem>

class QLineEdit;
class QRadioButton;

namespace kd7 {

class ProjectSession;

class ImportExcelData : public QDialog {
    Q_OBJECT
public:
    explicit ImportExcelData(ProjectSession& session, QWidget* parent = nullptr);
    // The variant chosen, 0..3 ("Orginal" .. "BBR 19").
    int option() const;

signals:
    void imported();

private:
    void chooseBook();
    void importBook();
    ProjectSession& session_;
    QRadioButton* options_[4] = {};
    QLineEdit* book_ = nullptr;
};

}  // namespace kd7
