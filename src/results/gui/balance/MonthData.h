#pragma once
// The month-table window "Månadsdata": the energy balance of the last
// calculation month by month, over `MonthTablePresenter`. The day part can
// be switched; "Exportera till MS Excel" writes the shown table as an .xlsx
// the user names and opens it with the desktop's program, "Skriv ut" prints
// the table into a PDF.
#include "output/MonthTablePresenter.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

class QTableWidget;

namespace Ui {
class MonthData;
}

namespace kd7 {

class ProgramSettings;
class UserDialogs;
struct KD7module;
struct PageFormSources;

struct MonthDataServices {
    ProgramSettings* settings = nullptr;
    UserDialogs* ui = nullptr;
    // Opens a written file with the desktop's program; may be empty.
    std::function<bool(const std::string&)> openWithDesktop;
    // The page form's sources of the printout.
    std::function<PageFormSources()> pageSources;
    // Where the file choices start.
    std::string documentsFolder;
};

class MonthData : public QDialog {
    Q_OBJECT
public:
    MonthData(const KD7module& project, MonthTableChoices& shared, MonthDataServices services,
              QWidget* parent = nullptr);
    ~MonthData() override;

    const MonthTablePresenter& presenter() const { return presenter_; }
    QTableWidget* table() const;
    // The shown text of a row's cell (column 0 the year); empty for a row not shown.
    std::string cellText(int row, int column) const;

    // The buttons' work, also reached by the tests.
    void exportTable();
    void printTable();

private:
    void show_();

    MonthTablePresenter presenter_;
    MonthDataServices s_;
    std::unique_ptr<Ui::MonthData> ui_;
};

}  // namespace kd7
