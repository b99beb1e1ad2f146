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
class QVBoxLayout;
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

    // The language of the diagrams, the export and the questions.
    void useTexts(Texts texts);
    // The diagram last opened ("Visa totalanalys- diagram", "Visa före efter diagram").
    QDialog* diagram() const { return diagram_; }
    // "Exportera data till BELOK totalverktygsfil": the ticked rows of the
    // table as a workbook; false (told) when nothing was written.
    bool exportTable(const std::filesystem::path& file);
    // "Välj denna." of table row `row` (0-based): the variant's building
    // becomes the project's, asked first, and is recalculated.
    void chooseVariant(int row);

signals:
    void kept(const TotalAnalyse_Simple_Class& analysis);
    // The project's building was replaced by a variant's and recalculated.
    void variantChosen();

private:
    // The constructor's steps, in order.
    void buildTable(QVBoxLayout* top);
    void buildMenus(QVBoxLayout* top);
    void connectVariant(QPushButton* ground, QPushButton* variant, QLineEdit* mName, QLineEdit* mDesc, QLineEdit* mCost, QLineEdit* mUpkeep, QLineEdit* mLife, QPushButton* okVariant, QPushButton* cancelVariant);
    void connectPlaces(QLineEdit* name, QPushButton* fresh, QPushButton* storePlace, QPushButton* change, QPushButton* kd7, QPushButton* del, QPushButton* up, QPushButton* down, QPushButton* okEdit, QPushButton* cancelEditButton);
    void connectFilesAndOutputs(QPushButton* valuesDiagram, QPushButton* beforeAfter, QPushButton* exportButton);
    void showWorking();
    void drawTable();
    void fillPlaces();
    void choosePlace(int i);
    void saveBuildingForPlace();
    void cancelEdit();
    void showDiagram(const SimpleDiagram& d);
    bool anyPicked();
    std::string tx(int n, const char* builtIn) const { return TextOrDefault(lang_, n, builtIn); }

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
    Texts lang_;
    QDialog* diagram_ = nullptr;
};

}  // namespace kd7
