#pragma once
// The profitability calculator's window "Lönsamhetskalkyl"
// (ProfitabilityWindow.ui), thin over `ProfitabilityForm`: the measures of a measures analysis in an editable
// table, the chosen diagram in a picture, its options beside it; "Kopiera"
// puts the picture on the clipboard, "Skriv ut" draws the diagram into a
// PDF. It works on its own copy: the analysis and the project are never
// changed.
#include "analysis/ProfitabilityForm.h"
#include "base/Texts.h"
#include "model/analysis/TotalAnalysAtgardClass.h"
#include "print/DrawO.h"
#include "print/PageForm.h"
#include "settings/PrinterProp.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace Ui {
class ProfitabilityWindow;
}

namespace kd7 {

class PictureBox;
class TotalAnalysClass;
class UserDialogs;
class ProgramSettings;
struct AutoAnalysResult;

struct ProfitabilityServices {
    UserDialogs* ui = nullptr;                 // messages and the PDF file choice
    kd7::Texts texts;     // language texts by number
    const AutoAnalysResult* run = nullptr;     // the finished run of the analysis, if any
    MeasureBuilding building{};                // the building the measures' costs are worked for
    float area = 0;                            // heated floor area, m²
    float heatBefore = 0, elBefore = 0;        // use before the measures, kWh per m² and year
    char decimalSign = '.';
    // The printout's page form: the program's settings (the print engine's
    // texts and page) and the project's part of the form when it is drawn.
    // Without settings the diagram is printed alone on its page.
    ProgramSettings* settings = nullptr;
    std::function<PageFormSources()> pageSources;
};

class ProfitabilityWindow : public QDialog {
    Q_OBJECT
public:
    ProfitabilityWindow(const TotalAnalysClass& analysis, ProfitabilityServices services, QWidget* parent = nullptr);
    ~ProfitabilityWindow() override;

    profitability::ProfitabilityForm& form() { return *form_; }
    QTableWidget* table() const { return table_; }
    QComboBox* diagramChoice() const { return diagram_; }
    PictureBox* picture() const { return picture_; }
    // The boxes and buttons by the names the window gives them.
    QLineEdit* box(const char* name) const;
    QPushButton* button(const char* name) const;
    // Redraws the chosen diagram; the message when it was refused.
    std::string redraw();
    void copyDiagram();
    // Draws the chosen diagram on an A4 page of a PDF file; empty when written.
    std::string printTo(const std::filesystem::path& file);

private:
    void setUpControls();
    void connectControls();
    void fillTable();
    void cellEdited(int row, int column);
    void optionEdited(QLineEdit* box, std::string& field, bool positive);
    void say(const std::string& text);
    void showUnits();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ProfitabilityServices svc_;
    PrinterProp prints_;
    DrawO surface_;
    std::unique_ptr<Ui::ProfitabilityWindow> ui_;
    std::unique_ptr<profitability::ProfitabilityForm> form_;
    QTableWidget* table_ = nullptr;
    QComboBox* diagram_ = nullptr;
    QComboBox *costUnit_ = nullptr, *savingUnit_ = nullptr;
    QCheckBox *showDemand_ = nullptr, *showNames_ = nullptr, *showLabels_ = nullptr, *autoscale_ = nullptr;
    PictureBox* picture_ = nullptr;
    bool filling_ = false;
};

// Opens the calculator over the measures of `working` (not modal; it
// closes itself). The analysis is read only.
void OpenProfitabilityCalculator(QWidget* parent, const TotalAnalysClass& working,
                                 const ProfitabilityServices& services);

}  // namespace kd7
