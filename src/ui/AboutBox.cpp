/*
 * Builds two small dialogs in code: an about box with the version and two program settings, and a
 * list of texts with a button to a web page. Both create their controls with text numbers as
 * captions and then exchange the numbers for language texts when a table is given. The about box
 * writes a setting at each click on a check box, so closing it with Cancel takes nothing back.
 */
#include "ui/AboutBox.h"

#include "platform/WebBrowser.h"
#include "platform/gui/FormLanguageTexts.h"
#include "ui/ProgramWindows.h"
#include "settings/LanguageTexts.h"
#include "settings/ProgramSettings.h"
#include "settings/UpdateCheck.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

enum : int {
    kAboutCaption = 5746, kCheckVersions = 5747, kChooseProject = 5748, kCancel = 5707, kTextsCaption = 5750,
    kAgency = 5751, kOk = 16
};

}  // namespace

// The minor number chooses the form. Minor 999 gives the Alfa text and 0 the Beta text, both
// ending in the build note; with revision 12 and the note x, minor 0 gives "2016 Beta:12 x". Other
// numbers leave the note out: minor 3 and revision 12 give "11:3:12".
std::string AboutVersionText(int minor, int revision, const std::string& buildNote) {
    if (minor == 999) return "2016 Alfa:" + std::to_string(revision) + " " + buildNote;
    if (minor == 0) return "2016 Beta:" + std::to_string(revision) + " " + buildNote;
    return "11:" + std::to_string(minor) + ":" + std::to_string(revision);
}

Present_about_2017::Present_about_2017(ProgramSettings& settings, const TextTable* texts, WebBrowser* browser,
                                       std::string siteAddress, QWidget* parent)
    : QDialog(parent), settings_(settings), browser_(browser), site_(std::move(siteAddress)) {
    setObjectName("Present_about_2017");
    setWindowTitle(QString::number(kAboutCaption));
    auto* top = new QVBoxLayout(this);
    auto* name = new QLabel("KD7", this);
    QFont f = name->font();
    f.setPointSize(f.pointSize() * 2);
    f.setBold(true);
    name->setFont(f);
    top->addWidget(name);
    Versionstext = new QLabel(this);
    Versionstext->setObjectName("Versionstext");
    top->addWidget(Versionstext);
    Label2 = new QPushButton(this);
    Label2->setObjectName("Label2");
    Label2->setFlat(true);
    Label2->setCursor(Qt::PointingHandCursor);
    top->addWidget(Label2);
    CheckVersionStatus = new QCheckBox(QString::number(kCheckVersions), this);
    CheckVersionStatus->setObjectName("CheckVersionStatus");
    DERSTCheck = new QCheckBox(QString::number(kChooseProject), this);
    DERSTCheck->setObjectName("DERSTCheck");
    top->addWidget(CheckVersionStatus);
    top->addWidget(DERSTCheck);
    Cancel = new QPushButton(QString::number(kCancel), this);
    Cancel->setObjectName("Cancel");
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Cancel);
    top->addLayout(bottom);
    // 6165 x 5070 twips.
    resize(411, 338);
    TagTextNumbers(*this);
    if (texts) SetFormLanguageTexts(*this, *texts, "en");

    int minor = 0, revision = 0;
    ProgramMinorRevision(minor, revision);
    // Version and address are set after the language step, so that step meets the numbered
    // captions and not these texts.
    Versionstext->setText(Q(AboutVersionText(minor, revision, KD7_VERSION)));
    // An address from which UpdateSiteFolder() makes no folder counts as none, and the flat button
    // is then hidden instead of standing there empty.
    const std::string site = UpdateSiteFolder(site_).empty() ? std::string() : site_;
    Label2->setText(Q(site));
    Label2->setVisible(!site.empty());
    CheckVersionStatus->setChecked(settings_.CheckVersionStatus == 1);
    DERSTCheck->setChecked(settings_.WorkingMode != 0);

    // The clicked signal comes from the user's clicks and not from setChecked(), so filling the
    // boxes above writes nothing back into the settings.
    connect(CheckVersionStatus, &QCheckBox::clicked, this, [this] { CheckVersionStatus_Click(); });
    connect(DERSTCheck, &QCheckBox::clicked, this, [this] { DERSTCheck_Click(); });
    connect(Label2, &QPushButton::clicked, this, [this] { Label2_Click(); });
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Present_about_2017::CheckVersionStatus_Click() {
    settings_.CheckVersionStatus = CheckVersionStatus->isChecked() ? 1 : 0;
}

void Present_about_2017::DERSTCheck_Click() { settings_.WorkingMode = DERSTCheck->isChecked() ? 1 : 0; }

void Present_about_2017::Label2_Click() {
    if (browser_ && !site_.empty()) browser_->OpenPage(site_);
}

// Lists are numbered 1 to 3; another number gives an empty result. Rows 0 to 100 are read until
// the entry "§", which ends the list and is not included, so at most 101 entries come out. Empty
// entries before the mark are kept.
std::vector<std::string> TextListEntries(const TextLists& lists, int which) {
    std::vector<std::string> out;
    if (which < 1 || which > 3) return out;
    for (int row = 0; row <= 100; ++row) {
        const std::string& e = lists(which, row);
        if (e == "§") break;
        out.push_back(e);
    }
    return out;
}

showtext::showtext(const TextLists& lists, int which, const TextTable* texts, WebBrowser* browser,
                   std::string agencyAddress, QWidget* parent)
    : QDialog(parent), browser_(browser), agency_(std::move(agencyAddress)) {
    setObjectName("showtext");
    setWindowTitle(QString::number(kTextsCaption));
    auto* top = new QVBoxLayout(this);
    List = new QListWidget(this);
    List->setObjectName("List");
    top->addWidget(List, 1);
    www = new QPushButton(QString::number(kAgency), this);
    www->setObjectName("www");
    OK_knapp = new QPushButton(QString::number(kOk), this);
    OK_knapp->setObjectName("OK_knapp");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(www);
    bottom->addStretch();
    bottom->addWidget(OK_knapp);
    top->addLayout(bottom);
    resize(420, 320);
    TagTextNumbers(*this);
    if (texts) SetFormLanguageTexts(*this, *texts, "en");
    for (const std::string& e : TextListEntries(lists, which)) List->addItem(Q(e));
    // The button is there only with a web address, and www_Click() tests the address again before
    // it opens the page.
    www->setVisible(IsWebPageAddress(agency_));
    connect(www, &QPushButton::clicked, this, [this] { www_Click(); });
    connect(OK_knapp, &QPushButton::clicked, this, &QDialog::accept);
}

void showtext::www_Click() {
    if (browser_ && IsWebPageAddress(agency_)) browser_->OpenPage(agency_);
}

}  // namespace kd7
