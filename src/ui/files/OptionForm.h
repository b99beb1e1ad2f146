#pragma once
// "Inställningar" (`OptionForm`): the program's settings on five pages over
// `OptionsForm` (session/OptionsForm.h). The window binds its controls to
// the form's values; OK stores them and emits `stored` (the main window then
// recalculates under "Inställningar"); Cancel and the close box store
// nothing and take back a language tried on the language page.
//
// The pages are laid out in code: the language list and the directory rows
// are computed from the disk and the language, and the rest is a plain grid
// of boxes beside them. Control names are the design's.
#include "session/OptionsForm.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace kd7 {

class TextTable;
class UserDialogs;

struct OptionFormServices {
    UserDialogs* ui = nullptr;
    const TextTable* texts = nullptr;
    // Reads the heat-plant data file the files page names; none: the
    // button stays hidden.
    std::function<void(const std::filesystem::path&)> readHeatPlantFile;
    // A folder chosen by the user, starting at `start`; none when cancelled.
    // Empty: the system's folder dialog.
    std::function<std::optional<std::string>(const std::string& start)> chooseFolder;
    // "Energi och Effekt priser": the window closes and the owner shows the
    // energy-price window. None: no button.
    std::function<void()> openPrices;
    // "Blanketthuvud": the page-header editor over this window, which stays
    // open. None: no button.
    std::function<void(QWidget* over)> openPageHeader;
};

class OptionForm : public QDialog {
    Q_OBJECT
public:
    OptionForm(std::unique_ptr<OptionsForm> form, OptionFormServices services, QWidget* parent = nullptr);
    ~OptionForm() override;

    OptionsForm& form() { return *form_; }
    QTabWidget* pages() const { return pages_; }
    QPushButton* ok() const { return ok_; }
    QPushButton* cancel() const { return cancel_; }
    // A control by its design name ("Vdag", "Symetri", "LanSelection" ...).
    template <typename T>
    T* control(const char* name) const {
        return findChild<T*>(QString::fromLatin1(name));
    }
    // Translates the window in the current language and refills the rows.
    void Rename_OtionForm();

signals:
    // OK stored the settings; `projectChanged` when what the project holds
    // changed with them (its results are then due again).
    void stored(bool projectChanged);
    // The language was changed and stored.
    void languageStored();

protected:
    void reject() override;
    // Entering the power-scale field chooses the manual scale.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* buildGeneralPage();
    QWidget* buildPrintingPage();
    QWidget* buildDiagramsPage();
    QWidget* buildFilesPage();
    QWidget* buildLanguagePage();
    void showValues(const OptionsValues& v);
    void take(OptionsValues& v);
    bool freeHeatLimitsKept() const;
    void fillRows();
    void showEntry(int entry);
    void pickColour(int i);
    std::string text(int n, const char* fallback) const;

    std::unique_ptr<OptionsForm> form_;
    OptionFormServices s_;
    QTabWidget* pages_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QListWidget* rows_ = nullptr;
    QListWidget* languages_ = nullptr;
    bool filling_ = false;
};

}  // namespace kd7
