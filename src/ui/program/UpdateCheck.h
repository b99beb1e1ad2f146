#pragma once
// `CheckUpdate` ("Kontroll av uppdateringar"): the program's own version, the
// newest one the product web site offers, and the site's update log. A
// newer version is offered as its download page, opened in the browser; the
// program never downloads or starts an installer. The site is asked in a
// worker thread so the window stays live; `checked` tells when both answers
// are in. The layout is CheckUpdate.ui.
#include "platform/HttpClient.h"
#include "settings/startup/UpdateCheck.h"

#include <QDialog>

#include <filesystem>
#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QThread;

namespace Ui {
class CheckUpdate;
}

namespace kd7 {

class MerInfoPanel;
class TextTable;
class WebBrowser;

struct UpdateCheckServices {
    // The base address of the product web site (`ProgramSettings.UpdateAddress`).
    std::string address;
    const TextTable* texts = nullptr;
    WebBrowser* browser = nullptr;
    // The user's data folder: the update log's copy goes there.
    std::filesystem::path dataFolder;
    HttpClient::Options http;
    std::int64_t localVersion = ProgramVersionNumber();
};

class CheckUpdate : public QDialog {
    Q_OBJECT
public:
    explicit CheckUpdate(UpdateCheckServices services, QWidget* parent = nullptr);
    ~CheckUpdate() override;

    // Load: asks the site (once; again after the answers are in).
    void start();
    bool busy() const { return worker_ != nullptr; }
    const UpdateOutcome& outcome() const { return outcome_; }
    const UpdateLogOutcome& log() const { return log_; }

    // Choosing a log record shows it in `SelectedUnit`.
    void ListOfUpdate_Click(int row);
    // Opens the download page of the newer version; false when there is none
    // or the browser could not be started.
    bool OpenPage_Click();
    // The buttons of the offered versions ("Version : " and its text), one a
    // row of the information file; each opens the download page.
    std::vector<QPushButton*> versionButtons() const { return versionButtons_; }
    bool Command1_Click(int index);

    QLabel* ProgramVersion;
    QLabel* LatestVersion;
    QLabel* INfolab;
    QListWidget* ListOfUpdate;
    QLabel* LogCount;
    QLabel* SelectedUnit;
    QPushButton* OpenPage;
    QPushButton* Cancel;
    // "Mer information om uppdateringarna" and its panel: the site's version log.
    QPushButton* Mer_information_Command;
    MerInfoPanel* MerInfo_Panel;

signals:
    void checked();

private:
    void showOutcome();
    std::string text(int n) const;
    // The window's language as a look-up, for the worded reasons and the log's words.
    Texts said() const;

    std::unique_ptr<Ui::CheckUpdate> ui_;
    UpdateCheckServices s_;
    UpdateOutcome outcome_;
    UpdateLogOutcome log_;
    QThread* worker_ = nullptr;
    std::vector<QPushButton*> versionButtons_;
};

}  // namespace kd7
