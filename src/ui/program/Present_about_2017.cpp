/*
 * Shows the version, a link to the site and two check boxes tied directly to the program settings.
 * The constructor fills the controls from the settings and then connects them; from there each
 * click writes its setting at once as 0 or 1. Cancel therefore closes the box without undoing
 * anything.
 */
#include "ui/program/Present_about_2017.h"

#include "base/Version.h"
#include "platform/WebBrowser.h"
#include "platform/gui/FormLanguageTexts.h"
#include "settings/language/LanguageTexts.h"
#include "settings/ProgramSettings.h"
#include "settings/startup/UpdateCheck.h"
#include "ui_Present_about_2017.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Minor 999, revision 12 and note "x" give "2016 Alfa:12 x"; minor 3 with the same revision gives
// "11:3:12", where the note is left out.
std::string AboutVersionText(int minor, int revision, const std::string& buildNote) {
    if (minor == 999) return "2016 Alfa:" + std::to_string(revision) + " " + buildNote;
    if (minor == 0) return "2016 Beta:" + std::to_string(revision) + " " + buildNote;
    return "11:" + std::to_string(minor) + ":" + std::to_string(revision);
}

Present_about_2017::Present_about_2017(ProgramSettings& settings, const TextTable* texts, WebBrowser* browser,
                                       std::string siteAddress, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::Present_about_2017>()),
      settings_(settings),
      browser_(browser),
      site_(std::move(siteAddress)) {
    ui_->setupUi(this);
    // Twice the size of the window's own font.
    QFont f = ui_->ProgramName->font();
    f.setPointSize(f.pointSize() * 2);
    f.setBold(true);
    ui_->ProgramName->setFont(f);
    Versionstext = ui_->Versionstext;
    Label2 = ui_->Label2;
    CheckVersionStatus = ui_->CheckVersionStatus;
    DERSTCheck = ui_->DERSTCheck;
    Cancel = ui_->Cancel;
    // Comes before the version and the address are filled in, so the translation cannot touch
    // them.
    if (texts) SetFormLanguageTexts(*this, *texts, "en");

    Versionstext->setText(Q(ProgramVersionText()));
    // An address from which UpdateSiteFolder gets no folder counts as no site, and the link is
    // hidden.
    const std::string site = UpdateSiteFolder(site_).empty() ? std::string() : site_;
    Label2->setText(Q(site));
    Label2->setVisible(!site.empty());
    // Exactly 1 ticks this box, while for WorkingMode below any value but 0 does; a click then
    // stores 0 or 1.
    CheckVersionStatus->setChecked(settings_.CheckVersionStatus == 1);
    DERSTCheck->setChecked(settings_.WorkingMode != 0);

    // clicked comes from the user's presses and not from setChecked, so filling the boxes never
    // writes a setting back.
    connect(CheckVersionStatus, &QCheckBox::clicked, this, [this] { CheckVersionStatus_Click(); });
    connect(DERSTCheck, &QCheckBox::clicked, this, [this] { DERSTCheck_Click(); });
    connect(Label2, &QPushButton::clicked, this, [this] { Label2_Click(); });
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

Present_about_2017::~Present_about_2017() = default;

void Present_about_2017::CheckVersionStatus_Click() {
    settings_.CheckVersionStatus = CheckVersionStatus->isChecked() ? 1 : 0;
}

void Present_about_2017::DERSTCheck_Click() { settings_.WorkingMode = DERSTCheck->isChecked() ? 1 : 0; }

void Present_about_2017::Label2_Click() {
    // Both the browser and the address may be missing; the press then does nothing.
    if (browser_ && !site_.empty()) browser_->OpenPage(site_);
}

}  // namespace kd7
