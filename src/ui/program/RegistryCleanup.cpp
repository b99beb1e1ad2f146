#include "ui/program/RegistryCleanup.h"

#include "platform/Folders.h"

#include "platform/Errors.h"
#include "platform/gui/FormControls.h"
#include "platform/gui/FormLanguageTexts.h"
#include "settings/startup/KD7_Enviroment.h"
#include "settings/language/LanguageTexts.h"
#include "settings/Register.h"
#include "settings/startup/StartChoices.h"
#include "ui_CleanReg.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kd7 {

namespace {

// The questions' and answers' text numbers (the captions' are in CleanReg.ui).
enum : int {
    kQuestion = 5726, kQuestionTitle = 5727, kDone1 = 5728, kDone2 = 5729, kDoneTitle = 5730, kFailed = 5731,
    kFailedTitle = 5732
};

// Rows 0..4 are the editions 2013, 2012, 2010, 2007 and the older ones; the
// environment numbers 2007..2013 as 1..4 and knows no year for the older ones.
constexpr int kEditionOfRow[CleanReg::kRows] = {4, 3, 2, 1, 0};

}  // namespace

int CleanReg::EditionOfRow(int row) { return row >= 0 && row < kRows ? kEditionOfRow[row] : 0; }

CleanReg::CleanReg(Registry& registry, UserDialogs& dialogs, const TextTable* texts, QWidget* parent)
    : QDialog(parent),
      form_(std::make_unique<Ui::CleanReg>()),
      ui_(dialogs),
      texts_(texts),
      env_(std::make_unique<KD7_Enviroment>(registry, dialogs)) {
    form_->setupUi(this);
    if (texts_) env_->SetTexts([texts = texts_](int n) { return texts->Strings(n); });
    Versiondata = DesignControlArray<QCheckBox, kRows>(*this, "Versiondata");
    TakeAway = DesignControlArray<QPushButton, kRows>(*this, "TakeAway");
    for (int i = 0; i < kRows; ++i) {
        // It shows what is there; the user removes through the button.
        Versiondata[static_cast<std::size_t>(i)]->setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(TakeAway[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { TakeAway_Click(i); });
    }
    Std_icon = form_->Std_icon;
    SetNewValue = form_->SetNewValue;
    Cancel = form_->Cancel;

    // This program's own settings first; the rows below list only the
    // earlier editions whose traces are there.
    ProgramSettings = new QLabel(QString::fromStdString(SettingsPlace(registry, Register::ProgramKey)), this);
    ProgramSettings->setObjectName("ProgramSettings");
    ProgramSettings->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form_->top->insertWidget(1, ProgramSettings);
    if (texts_) SetFormLanguageTexts(*this, *texts_);
    connect(SetNewValue, &QPushButton::clicked, this, [this] { SetNewValue_Click(); });
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The editions' table gives a Windows install path; here the program's
    // own icon file stands in for it.
    std::string icon = env_->Standard_Icon();
    if (icon.rfind("C:\\Program Files", 0) == 0) icon = InstalledIconPath().string();
    Std_icon->setText(QString::fromStdString(icon));
    Refresh();
}

CleanReg::~CleanReg() = default;

std::string CleanReg::text(int n) const { return texts_ ? texts_->Strings(n) : "<" + std::to_string(n) + ">"; }

void CleanReg::Refresh() {
    env_->CheckIfAllVesionExist();
    for (int i = 0; i < kRows; ++i) {
        const int e = EditionOfRow(i);
        const bool there = e > 0 && env_->ProgramVersionExist(env_->YearText(e));
        Versiondata[static_cast<std::size_t>(i)]->setChecked(there);
        Versiondata[static_cast<std::size_t>(i)]->setHidden(!there);
        // Hidden, not just invisible while the window is: `OtherRow` reads this.
        TakeAway[static_cast<std::size_t>(i)]->setHidden(!there);
    }
}

void CleanReg::SetNewValue_Click() {
    try {
        env_->Standard_Icon(Std_icon->text().toStdString());
    } catch (const KD7Error& e) {
        ui_.message(text(kFailedTitle) + "\n" + e.what(), text(kFailedTitle), MessageIcon::Warning);
    }
}

int CleanReg::OtherRow(int row) const {
    int k = -1;
    for (int j = 1; j < kRows; ++j)
        if (j != row && !TakeAway[static_cast<std::size_t>(j)]->isHidden()) k = j;
    return k;
}

void CleanReg::TakeAway_Click(int row) {
    const int e = EditionOfRow(row);
    if (e <= 0) return;
    const std::string year = std::to_string(env_->YearText(e));
    if (!ui_.yes(text(kQuestion) + year + " ?", text(kQuestionTitle), false)) return;
    const int k = OtherRow(row);
    const int other = k < 0 ? -1 : EditionOfRow(k) > 0 ? EditionOfRow(k) : -1;
    try {
        // False when the user said no to the list of changes: nothing changed.
        if (env_->ProgramVersionDelete(e, other))
            ui_.message(text(kDone1) + year + text(kDone2), text(kDoneTitle));
    } catch (const KD7Error& err) {
        ui_.message(text(kFailed) + year + "!\n" + err.what(), text(kFailedTitle), MessageIcon::Warning);
    }
    Refresh();
}

}  // namespace kd7
