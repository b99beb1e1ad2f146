#pragma once
// The simple measures analysis window "Totalanalys" (`Total_Simple_Form`),
// thin over `SimpleAnalysisForm`: store the base building, add variants
// after changing and recalculating the building, edit the stored places,
// and keep the analysis in a .tos file with the work folder's buildings.
// Not modal: the user changes the building in the other windows between
// its steps. The caller keeps the analysis when the editing box's OK
// emits `kept`.
#include "analysis/SimpleAnalysisForm.h"

#include <QDialog>

#include <filesystem>
#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QWidget;
class QAction;

namespace kd7 {

class ProjectSession;
class UserDialogs;

class Total_Simple_Form : public QDialog {
    Q_OBJECT
public:
    // `workFolder` is the per-user "TOTAL" folder; `interestRate` the
    // project's calculation interest in percent when a variant is valued.
    Total_Simple_Form(const TotalAnalyse_Simple_Class& kept, ProjectSession& session, UserDialogs& ui,
                      std::filesystem::path workFolder, std::function<float()> interestRate,
                      QWidget* parent = nullptr);

    SimpleAnalysisForm& form() { return form_; }
    // The buttons and boxes by the names the window gives them.
    QPushButton* button(const char* name) const;
    QLineEdit* box(const char* name) const;
    QTableWidget* table() const { return table_; }
    QListWidget* places() const { return places_; }
    QWidget* measureBox() const { return property_; }
    QWidget* editBox() const { return editBox_; }

    void storeToFile(const std::filesystem::path& file);
    void loadFromFile(const std::filesystem::path& file);

signals:
    void kept(const TotalAnalyse_Simple_Class& analysis);

private:
    void showWorking();
    void drawTable();
    void fillPlaces();
    void choosePlace(int i);
    void saveBuildingForPlace();
    void cancelEdit();

    SimpleAnalysisForm form_;
    ProjectSession& session_;
    UserDialogs& ui_;
    std::filesystem::path work_;
    std::function<float()> interest_;
    QTableWidget* table_ = nullptr;
    QListWidget* places_ = nullptr;
    QWidget *property_ = nullptr, *editBox_ = nullptr, *fields_ = nullptr;
    QAction *store_ = nullptr, *load_ = nullptr;
    bool filling_ = false;
};

}  // namespace kd7
