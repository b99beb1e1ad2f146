/*
 * Shows a four-by-six window onto the variable table and moves it with two scroll bars. The bars
 * hold the position: redraw reads them and fills the labels, so there is no second copy of it to
 * keep in step. Copying and writing share fileText, which covers the file's whole class range
 * whatever is scrolled into view.
 */
#include "output/export/gui/VariableTableWindow.h"

#include "base/FormatPattern.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "platform/gui/FormLanguageTexts.h"
#include "settings/language/LanguageTexts.h"
#include "ui_ExportVariables.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace kd7 {
namespace {
// Four rows of classes and six columns are shown.
constexpr int kRows = 4, kShownColumns = 6;
}  // namespace

VariableTableWindow::VariableTableWindow(VariableTable table, std::filesystem::path file, char decimalSign,
                                         const TextTable* texts, UserDialogs* ui, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::ExportVariables>()), table_(std::move(table)),
      file_(std::move(file)), sign_(decimalSign), texts_(texts), dialogs_(ui) {
    ui_->setupUi(this);
    if (texts_) {
        SetFormLanguageTexts(*this, *texts_);
        // The caption is the menu item's ("Exportfil").
        setWindowTitle(QString::fromStdString(texts_->Strings(6213)));
    }
    // The ranges stop where the last row and column are still filled: position 97 shows classes 97
    // to 100, and column 35 shows columns 35 to 40.
    ui_->VS->setRange(-100, 100 - (kRows - 1));
    ui_->HS->setRange(1, VariableTable::kColumns - kShownColumns + 1);
    connect(ui_->VS, &QScrollBar::valueChanged, this, [this] { redraw(); });
    connect(ui_->HS, &QScrollBar::valueChanged, this, [this] { redraw(); });
    connect(ui_->File, &QPushButton::clicked, this, [this] { writeFile(); });
    // The shown table's text, as the file holds it, for pasting elsewhere.
    connect(ui_->Copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(QString::fromStdString(fileText())); });
    connect(ui_->OK, &QPushButton::clicked, this, &QDialog::accept);
    showFrom(table_.lowClass, 1);
    // A scroll bar signals only a changed value, so a start position equal to the bars' present
    // one would leave the labels unfilled without this call.
    redraw();
}

// Placed here since the form's type is complete only in this file.
VariableTableWindow::~VariableTableWindow() = default;

void VariableTableWindow::showFrom(int firstClass, int firstColumn) {
    ui_->VS->setValue(std::clamp(firstClass, ui_->VS->minimum(), ui_->VS->maximum()));
    ui_->HS->setValue(std::clamp(firstColumn, ui_->HS->minimum(), ui_->HS->maximum()));
}

// Labels are found by name, L<column>_<row>: column 1 holds the class temperature and row 0 the
// headings. A label the form lacks is skipped.
void VariableTableWindow::redraw() {
    auto label = [this](int col, int row) {
        return findChild<QLabel*>(QString("L%1_%2").arg(col).arg(row));
    };
    const int first = ui_->VS->value(), column = ui_->HS->value();
    if (QLabel* l = label(1, 0)) l->setText(QString::fromStdString(texts_ ? texts_->Strings(811) : "Utetemp"));
    for (int c = 0; c < kShownColumns; ++c) {
        // The bar counts columns from 1 and the table from 0: bar 35 with the sixth shown column
        // gives index 39, the last.
        const int k = std::min(column + c - 1, VariableTable::kColumns - 1);
        if (QLabel* l = label(2 + c, 0)) l->setText(QString::fromStdString(table_.Ps_VarTableName[static_cast<std::size_t>(k)]));
        for (int r = 1; r <= kRows; ++r)
            if (QLabel* l = label(2 + c, r))
                l->setText(QString::fromStdString(GeneralText(table_.Pv_VarTableValue(first + r - 1, k), sign_)));
    }
    for (int r = 1; r <= kRows; ++r)
        if (QLabel* l = label(1, r)) l->setText(QString::fromStdString(GeneralText((first + r - 1) / 2.0, sign_)));
}

std::string VariableTableWindow::fileText() const {
    return VariableTableFileText(table_, texts_ ? texts_->Strings(810) : "Utetemp", sign_);
}

// A failed write is told under the window's own title, if there are dialogs, and returned as
// false; the window stays open either way.
bool VariableTableWindow::writeFile() {
    try {
        WriteVariableTableFile(file_, fileText());
        return true;
    } catch (const KD7Error& e) {
        if (dialogs_) dialogs_->message(e.what(), windowTitle().toStdString(), MessageIcon::Critical);
        return false;
    }
}

}  // namespace kd7
