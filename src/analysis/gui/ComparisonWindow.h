#pragma once
// The comparison window "MultiCalcyl": up to five alternatives A..E side by
// side with a stacked bar chart, thin over `ComparisonForm`. Modal; it
// works on a copy of the program's comparison and of the central heat price
// and `CostSame`; OK hands them to the caller (`accepted`), Cancel and the
// close box drop every change.
// moc does not read the form's identifiers with "ö"; it needs none of them.
#ifndef Q_MOC_RUN
#include "analysis/ComparisonForm.h"
#include "base/Texts.h"
#include "session/HeadlessSession.h"
#endif

#include <QDialog>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class QGridLayout;
class QVBoxLayout;

class QChartView;

namespace kd7 {

class DrawingSurface;
class Printing;
class ProgramSettings;
class UserDialogs;

class MultiCalcyl : public QDialog {
    Q_OBJECT
public:
    MultiCalcyl(ComparisonForm form, TakeOverSource source, ProgramSettings& settings, UserDialogs& ui,
                std::string currency, std::string yearWord, kd7::Texts texts,
                QWidget* parent = nullptr);

    const ComparisonForm& form() const { return form_; }
    ComparisonForm& form() { return form_; }
    // The chart as shown (for the printout and the copy).
    QImage chartImage(QSize size) const;
    // Edit menu: the table text and the chart image on the clipboard.
    void copyTable();
    void copyChart();
    void print();
    // The page: the table of the shown alternatives, the chart below it.
    void drawPage(DrawingSurface& page) const;
    // The page form of the printout (title text 740), drawn before the
    // page when set; the program's is the print engine's page form.
    std::function<void(Printing&, const std::string& title)> pageForm;

    // The file panel of "Läs in en kalkyl" (`LoadSaveFileBase`): a project
    // file for each shown alternative, each calculated apart from the open
    // project and its energies taken into that column.
    void openFilePanel();
    void closeFilePanel();
    QWidget* filePanel() const { return filePanel_; }
    // The panel's OK: reads the named files; false when one could not be
    // read or calculated (told, its column as it was).
    bool loadFiles();
    // Reads and calculates a project file apart from the open project:
    // what the take-over needs, or why it cannot.
    using ProjectReader = std::function<std::variant<TakeOverSource, std::string>(const std::filesystem::path&)>;
    ProjectReader readProject;
    // "Ändra energi och pris": the program's price window; true at its OK.
    std::function<bool()> changePrices;

    // The "?" button i: its text in the help panel (`HelpView`) at the button.
    void showHelp(int index);
    std::string helpText(int index) const;

signals:
    // The program's central prices were changed from the window.
    void centralPricesChanged();

private:
    // The constructor's steps, in order.
    void buildMenus(QVBoxLayout* top);
    void buildOptions(QVBoxLayout* top);
    void buildTable(QVBoxLayout* top);
    void buildButtons(QVBoxLayout* top);
    QPushButton* helpButton(int index, QWidget* parent);
    std::string tx(int n, const char* builtIn) const { return TextOrDefault(texts_, n, builtIn); }
    void buildFilePanel();
    void refresh();

    ComparisonForm form_;
    TakeOverSource source_;
    ProgramSettings& settings_;
    UserDialogs& ui_;
    std::string currency_, year_;
    kd7::Texts texts_;
    std::array<std::array<QLineEdit*, kAltFields>, 5> boxes_{};
    std::array<QLineEdit*, 5> descript_{};
    std::array<std::array<QPushButton*, 3>, 5> back_{};
    std::array<QPushButton*, 5> setData_{}, setRef_{};
    std::array<std::array<QLabel*, 8>, 5> results_{};
    std::array<QLabel*, 5> destcsk_{};
    std::vector<QWidget*> compareCaptions_;
    QWidget* chartHost_ = nullptr;
    QChartView* chart_ = nullptr;
    QComboBox* nrOfSim_ = nullptr;
    QComboBox* graphView_ = nullptr;
    QComboBox* fetch_ = nullptr;
    std::array<QCheckBox*, 4> equal_{};
    bool filling_ = false;
    QWidget* helpView_ = nullptr;
    QPlainTextEdit* helpViewText_ = nullptr;
    QWidget* filePanel_ = nullptr;
    QLineEdit* fileDir_ = nullptr;
    std::array<QLineEdit*, 5> fileName_{};
    std::array<QWidget*, 5> fileRow_{};
};

// The reader the window uses unless told otherwise: the file in a session of
// its own (the open project untouched), calculated once.
// `o`: the worker's language and its share of the open program's reading
// (WorkerOptionsIn; none: the worker reads the English file).
std::variant<TakeOverSource, std::string> CalculatedProjectSource(const std::filesystem::path& file,
                                                                  HeadlessOptions o = {});

}  // namespace kd7
