#pragma once
// The economy window "Ekonomi": the present object against the stored
// reference, thin over `EconomyForm`. Modal; it works on a copy of the
// project's economy settings and OK hands them to the caller (`stored`),
// which files them in the project and recalculates. Cancel and the close
// box change nothing.
#include "analysis/EconomyForm.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class QHBoxLayout;
class QVBoxLayout;
class QPlainTextEdit;
class QString;

namespace kd7 {

class DrawingSurface;
class Printing;
class ProgramSettings;
class UserDialogs;

class Ekonomi : public QDialog {
    Q_OBJECT
public:
    // `currency` heads the money units, `yearWord` is language text 711.
    Ekonomi(EconomyForm form, ProgramSettings& settings, UserDialogs& ui, std::string currency,
            std::string yearWord, QWidget* parent = nullptr);

    const EconomyForm& form() const { return form_; }
    // The settings OK stored (valid after `accepted`).
    const EconomySettings& storedSettings() const { return stored_; }
    void accept() override;
    // "Skriv ut": the page into a PDF file the user picks.
    void print();
    // Draws the one page: present object, and with the comparison the
    // reference object and the differences.
    void drawPage(DrawingSurface& page) const;
    // The page form of the printout (title text 740), drawn before the
    // page when set; the program's is the print engine's page form.
    std::function<void(Printing&, const std::string& title)> pageForm;
    // The "?" button i: the help box with its text (by `HelpTextMode`).
    void showHelp(int index);
    static int HelpTextNumber(int mode, int index);

private:
    // The constructor's panels, in order.
    void buildPresentPanel(QHBoxLayout* panels, const QString& perYear, const QString& perKWh);
    QPlainTextEdit* buildReferencePanel(QHBoxLayout* panels, const QString& perYear);
    void buildResultFrame(QVBoxLayout* top);
    void buildHelpBox();
    QWidget* withHelp(QWidget* field, int index);
    void refresh();
    QLineEdit* box(const QString& name, std::string* text);
    QLabel* label(const QString& name);
    // Language text n, or the built-in Swedish where the language has none.
    std::string text(int n, const char* builtIn) const;
    QString tx(int n, const char* builtIn) const;
    std::string boxLabel(const std::string& code) const;

    EconomyForm form_;
    ProgramSettings& settings_;
    UserDialogs& ui_;
    std::string currency_, year_;
    EconomySettings stored_;
    QCheckBox* showAll_ = nullptr;
    QCheckBox* colour_ = nullptr;
    QWidget* refPanel_ = nullptr;
    QWidget* resultFrame_ = nullptr;
    std::array<QWidget*, 8> presentCoolRow_{};
    std::array<QWidget*, 5> refCoolRow_{};
    QWidget* helpBox_ = nullptr;
    QLabel* helpText_ = nullptr;
};

}  // namespace kd7
