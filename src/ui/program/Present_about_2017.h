#pragma once
// The about box `Present_about_2017` ("Om KD7"): the program's version, a
// link to the product web site and the two start options (the update check
// at start, `ProgramSettings.CheckVersionStatus`; starting without the start
// menu, `ProgramSettings.WorkingMode`). Its layout is Present_about_2017.ui.
#include <QDialog>

#include <memory>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

namespace Ui {
class Present_about_2017;
}

namespace kd7 {

class ProgramSettings;
class TextTable;
class WebBrowser;

// The version as the box shows it: "11:" + minor + ":" + revision; a minor
// of 999 gives "2016 Alfa:" + revision and 0 "2016 Beta:" + revision, both
// followed by the build note.
std::string AboutVersionText(int minor, int revision, const std::string& buildNote);

class Present_about_2017 : public QDialog {
    Q_OBJECT
public:
    // `siteAddress` is the product web site (""  when not set up: no link).
    Present_about_2017(ProgramSettings& settings, const TextTable* texts, WebBrowser* browser,
                       std::string siteAddress, QWidget* parent = nullptr);
    ~Present_about_2017() override;

    void CheckVersionStatus_Click();
    void DERSTCheck_Click();
    // Opens the product web site; a failing browser start is ignored.
    void Label2_Click();

    QLabel* Versionstext;
    QCheckBox* CheckVersionStatus;
    QCheckBox* DERSTCheck;
    QPushButton* Label2;
    QPushButton* Cancel;

private:
    std::unique_ptr<Ui::Present_about_2017> ui_;
    ProgramSettings& settings_;
    WebBrowser* browser_;
    std::string site_;
};

}  // namespace kd7
