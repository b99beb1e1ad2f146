/*
 * Connects the dialog's boxes and buttons to a TimeDef presenter that works on the window's own
 * copy of the values. The constructor finds the boxes, creates the presenter and lets it fill them
 * before the signals are connected. OK passes the edited copy to the committed callback and
 * accepts; Cancel rejects without calling it.
 */
#include "model/loads/gui/TimeDefWindow.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "platform/gui/FormControls.h"
#include "platform/gui/FormLanguageTexts.h"
#include "ui_TimeDefWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace kd7 {

namespace {

// Either decimal sign reads, as in the program's other day and per cent boxes.
std::optional<double> DayNumber(std::string_view text) {
    std::string t(text);
    std::replace(t.begin(), t.end(), ',', '.');
    const auto v = Global::ValOfNumericChars(t);
    if (const double* d = std::get_if<double>(&v)) return *d;
    return std::nullopt;
}

}  // namespace

TimeDefWindow::TimeDefWindow(const Values& values, char decimalSign, const TextTable* texts, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TimeDefWindow>()), values_(values), sign_(decimalSign) {
    ui_->setupUi(this);
    if (texts) SetFormLanguageTexts(*this, *texts);
    // The presenter reaches the boxes through box(i), so they must be found before Form_Load runs.
    for (int i = 0; i <= 12; ++i) boxes_[static_cast<std::size_t>(i)] = Control<QLineEdit>(*this, QString("TPart_%1").arg(i));
    presenter_ = std::make_unique<TimeDef>(
        static_cast<TimeDefView&>(*this), values_.use, values_.days, values_.periodDays, DayNumber,
        [this](double x) { return GeneralText(static_cast<float>(x), sign_); },
        [this](int m, const std::string& text) {
            if (refused) refused(m, text);
            box(m)->setFocus();
            box(m)->selectAll();
        });
    presenter_->Form_Load();
    // textEdited comes from typing and not from setText, so the total the presenter writes does
    // not call it again.
    for (int i = 1; i <= 12; ++i)
        connect(box(i), &QLineEdit::textEdited, this, [this, i] { presenter_->TPart_Change(i); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] {
        if (!presenter_->ok_Click()) return;
        // The presenter holds references into values_, so the new values are already there.
        if (committed) committed(values_.use, values_.days);
        accept();
    });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] {
        presenter_->Cancel_Click();
        reject();
    });
}

TimeDefWindow::~TimeDefWindow() {
    // The base class deletes the child widgets after this class's members are gone; a late signal
    // must not reach a lambda that uses them.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

bool TimeDefWindow::TimeDefUse() const { return ui_->TimeDefUse->isChecked(); }
void TimeDefWindow::TimeDefUse(bool checked) { ui_->TimeDefUse->setChecked(checked); }
std::string TimeDefWindow::TPart(int i) const { return box(i)->text().trimmed().toStdString(); }
void TimeDefWindow::TPart(int i, const std::string& text) { box(i)->setText(QString::fromStdString(text)); }

}  // namespace kd7
