#pragma once
// The about box `Present_about_2017` ("Om KD7"): the program's version, a
// link to the product web site and the two start options (the update check
// at start, `ProgramSettings.CheckVersionStatus`; starting without the start
// menu, `ProgramSettings.WorkingMode`). And the text list window `showtext`:
// one of three program-wide text lists (rows 0..100, a list ends at its
// first "§") with a link to an outside site. Their layouts are
// Present_about_2017.ui and showtext.ui.
#include "base/BoundedArray.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace Ui {
class Present_about_2017;
class showtext;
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

using TextLists = FixedArray<std::string, Dim<1, 3>, Dim<0, 100>>;

// The entries of list `which` (1..3) up to its "§" entry (rows 0..100 at most).
std::vector<std::string> TextListEntries(const TextLists& lists, int which);

class showtext : public QDialog {
    Q_OBJECT
public:
    showtext(const TextLists& lists, int which, const TextTable* texts, WebBrowser* browser, std::string agencyAddress,
             QWidget* parent = nullptr);
    ~showtext() override;
    void www_Click();

    QListWidget* List;
    QPushButton* www;
    QPushButton* OK_knapp;

private:
    std::unique_ptr<Ui::showtext> ui_;
    WebBrowser* browser_;
    std::string agency_;
};

}  // namespace kd7
