#pragma once
// The compliance report of the specific-energy editions (below 29): one
// white sheet with the lines of `FillBBRText13`, refilled from the run's
// check each time it is filled. "Skriv ut" draws the same lines on a page
// (a PDF file, through the print engine), "Settings" asks the owner for the
// options window, which refills the sheet when it has closed, however it was
// closed (OK, Avbryt or the close box).
#include "base/Texts.h"
#include "model/regulation/BBRDetailsPicture.h"
#include "model/regulation/BBRText13Sheet.h"
#include "print/PageForm.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace kd7 {

class ProgramSettings;
class UserDialogs;
class WebBrowser;

class BBRText13 : public QDialog {
    Q_OBJECT
public:
    // `sheet` gives the sheet's lines as they are now (the run's check);
    // `texts` the language of the window's own captions (none: Swedish).
    BBRText13(std::function<BBRText13Sheet()> sheet, UserDialogs& ui, QWidget* parent = nullptr, Texts texts = {});

    void SetPrintout(ProgramSettings& settings, std::function<PageFormSources()> form);
    // The window's name and caption (the primary-energy report is this
    // window over another sheet, "BBRText29"); the printout's title and file follow.
    void SetKind(const std::string& objectName, const std::string& title);
    const std::string& Title() const { return title_; }
    // The regulation page's address; `texts`, when given, words the message
    // when it cannot be opened (else the window's own language).
    void SetRegulationPage(WebBrowser* browser, std::string address, Texts texts = {});
    // Opens the options window; the owner refills the sheet when it closes.
    void SetOptions(std::function<void()> openOptions) { options_ = std::move(openOptions); }
    // "BBR Krav", shown for an edition with a requirement table.
    void SetRequirementTable(std::function<void()> open);
    QPushButton* BBRKrav() const { return krav_; }
    // A press on the heating result shows how the heating units' energy
    // becomes primary energy; a press on the sheet or "Avbryt" hides it.
    void SetDetails(std::function<std::vector<BBRDetailsBlock>()> details);
    void Show_Detalij_1();
    QWidget* Detalij_1() const { return details_; }
    // "Beräkn.underlag" (shown with the details): the calculation basis
    // `BerUnderlagForm`, a list and "Avbryt", modeless; filled anew each time.
    QPushButton* Command1() const { return basis_; }
    QDialog* BerUnderlagForm() const { return basisWindow_; }
    void ShowBasis();

    void FillData();
    // Draws the sheet on the engine's page (title text 7450 of the page form).
    void DrawSheet(Printing& e) const;

    QLabel* Line(std::string_view name) const;
    QPushButton* CmdPrint() const { return print_; }
    QPushButton* ShowSetting() const { return setting_; }
    QPushButton* ok() const { return ok_; }
    const BBRText13Sheet& sheet() const { return sheet_; }

private:
    std::function<BBRText13Sheet()> source_;
    Texts texts_;
    std::string title_;
    bool primary_ = false;
    UserDialogs& ui_;
    BBRText13Sheet sheet_;
    QWidget* picBox_ = nullptr;
    QVBoxLayout* lines_ = nullptr;
    QPushButton *print_ = nullptr, *setting_ = nullptr, *ok_ = nullptr, *web_ = nullptr, *krav_ = nullptr;
    QPushButton* basis_ = nullptr;
    QDialog* basisWindow_ = nullptr;
    std::function<void()> requirements_;
    std::function<std::vector<BBRDetailsBlock>()> detailsSource_;
    QWidget* details_ = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    ProgramSettings* settings_ = nullptr;
    std::function<PageFormSources()> form_;
    std::function<void()> options_;
    WebBrowser* browser_ = nullptr;
    std::string page_;
};

}  // namespace kd7
