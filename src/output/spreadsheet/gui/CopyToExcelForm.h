#pragma once
// The spreadsheet export dialog ("Kopiera resultat till excel") and its
// confirmation window ("Skriv resultat i excelblad"), thin over
// `ExportChoicePresenter` and `ConfirmExportPresenter`. The item boxes of
// the six tabs are made from the groups' row tables.
#include "output/spreadsheet/ExportChoicePresenter.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace Ui {
class CopyToExcelForm;
class ConfirmCopyToExcelForm;
}

namespace kd7 {

class TextTable;
class UserDialogs;

struct SpreadsheetExportServices {
    UserDialogs* ui = nullptr;
    // The current calculation's sources (calculated first when needed).
    std::function<ExportSources()> sources;
    ProjectCopyWriter writeCopy;
    std::filesystem::path templateFolder;
    // The language: the design's text numbers and the texts made here (the
    // built-in Swedish without them).
    const TextTable* table = nullptr;
    Texts text;
};

class CopyToExcelForm : public QDialog {
    Q_OBJECT
public:
    CopyToExcelForm(ExcelResults_Class& programWide, SpreadsheetExportServices services, QWidget* parent = nullptr);
    ~CopyToExcelForm() override;

    ExportChoicePresenter& presenter() { return p_; }
    // The boxes of level k (0 groups, 1..6 items) and their order boxes.
    QCheckBox* itemBox(int k, int i) const;
    QWidget* orderBox(int k, int i) const;
    QCheckBox* autoBox(int k) const;
    // Fills every control from the working copy without running click handling.
    void PrintDataToForm();

protected:
    void reject() override;

private:
    void buildTabs();
    // The constructor's handlers, a group of controls each.
    void connectGroups();
    void connectChoices();
    void connectFileButtons();
    void connectCommands();
    void Explain();
    void click(int k, int i, bool checked);
    void togglePreview();
    void showNumbers();

    ExportChoicePresenter p_;
    SpreadsheetExportServices s_;
    std::unique_ptr<Ui::CopyToExcelForm> ui_;
    std::vector<std::vector<QCheckBox*>> items_;  // [k][i]
    std::vector<std::vector<QWidget*>> orders_;
    std::vector<QCheckBox*> autos_;
    QRadioButton* percent_[2] = {nullptr, nullptr};
    bool filling_ = false;
};

class ConfirmCopyToExcelForm : public QDialog {
    Q_OBJECT
public:
    ConfirmCopyToExcelForm(ExcelResults_Class& programWide, SpreadsheetExportServices services,
                           QWidget* parent = nullptr);
    ~ConfirmCopyToExcelForm() override;
    QString label() const;

private:
    ConfirmExportPresenter p_;
    SpreadsheetExportServices s_;
    std::unique_ptr<Ui::ConfirmCopyToExcelForm> ui_;
};

}  // namespace kd7
