/*
 * Runs a dialog that edits a table of rows by month, with a MonthOperationEditor holding the
 * values and the widgets only mirroring them. A user action is passed to the editor first, and
 * then Fill writes the editor's whole state back to the form, so a change that affects other cells
 * shows at once. The period panel collects dates and row ticks and hands them over in one call.
 * Both OK buttons commit through the editor before closing, while Cancel closes without a commit.
 */
#include "model/loads/gui/MonthCutOffsWindow.h"

#include "base/FormatPattern.h"
#include "platform/gui/FormControls.h"
#include "model/ventilation/gui/HvacWindowTexts.h"
#include "platform/gui/FormLanguageTexts.h"
#include "ui_MonthCutOffsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace kd7 {

namespace {

// Row 0 has no number in its widget name: its May cell is "TPart_5", while that of row 3 is
// "TPart3_5".
QString Key(int r) { return r == 0 ? QString("TPart") : QString("TPart%1").arg(r); }

// Fill runs after each keystroke, and setText would move the cursor to the end, so a field that
// already holds the text is left alone.
void Show(QLineEdit* e, const std::string& text) {
    const QString t = QString::fromStdString(text);
    if (e->text() != t) e->setText(t);
}

}  // namespace

MonthCutOffsWindow::MonthCutOffsWindow(LoadState& project, MonthClassClimate climate,
                                       MonthOperationEditor::Services services, const NumericInputContext& numbers,
                                       const TextTable* texts, QWidget* parent)
    : QDialog(parent), numbers_(numbers), ui_(std::make_unique<Ui::MonthCutOffsWindow>()), language_(texts) {
    // The fallback parser captures this, so the editor that holds it must not outlive the window.
    if (!services.number)
        services.number = [this](const std::string& t) {
            std::string s = t;
            return Global::NumValue(s, numbers_);
        };
    // Must exist before Fill, which reads it, and must come after the fallback above, because
    // services is moved away here.
    editor_ = std::make_unique<MonthOperationEditor>(project, std::move(climate), std::move(services));
    bind();
    if (texts) SetFormLanguageTexts(*this, *texts, "en");
    ui_->UPic->hide();
    ui_->Print->setEnabled(false);  // until a print function is given
    connect(ui_->Print, &QPushButton::clicked, this, [this] {
        if (print_) print_(printedRows());
    });
    Fill();
}

// The child widgets are destroyed by the base class, after ui_ and editor_ are gone. Cutting their
// connections first keeps a late signal from running a handler on dead members.
MonthCutOffsWindow::~MonthCutOffsWindow() {
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

// An empty function turns the button off again.
void MonthCutOffsWindow::setPrint(Print print) {
    print_ = std::move(print);
    ui_->Print->setEnabled(static_cast<bool>(print_));
}

MonthCutOffsWindow::PrintedRows MonthCutOffsWindow::printedRows() const {
    PrintedRows t;
    t.percent = editor_->unit() == MonthOperationEditor::Percent;
    // Read as numbers, so a typed decimal comma prints and draws as the value.
    for (std::size_t r = 0; r < t.rows.size(); ++r)
        for (std::size_t m = 0; m <= 12; ++m) t.rows[r][m] = GeneralText(editor_->number(editor_->cells[r][m]));
    return t;
}

void MonthCutOffsWindow::bind() {
    ui_->setupUi(this);
    for (int r = 0; r < MonthOperationEditor::kRows; ++r) {
        for (int m = 0; m <= 12; ++m) {
            QLineEdit* e = Control<QLineEdit>(*this, QString("%1_%2").arg(Key(r)).arg(m));
            cells_[r][m] = e;
            // Column 0 gets no edit handler; Fill still refreshes its text.
            if (m == 0) continue;
            connect(e, &QLineEdit::textEdited, this, [this, r, m](const QString& t) {
                editor_->SetCell(r, m, t.toStdString());
                Fill();
            });
        }
        copy_[r] = Control<QComboBox>(*this, QString("Kopia_%1").arg(r));
        connect(copy_[r], qOverload<int>(&QComboBox::activated), this, [this, r](int i) {
            editor_->SetCopy(r, i);
            Fill();
        });
        connect(Control<QPushButton>(*this, QString("reset_%1").arg(r)), &QPushButton::clicked, this, [this, r] {
            editor_->Reset(r);
            Fill();
        });
        bars_[r] = Control<QLabel>(*this, QString("ShowSelection_%1").arg(r));
    }
    for (int i = 0; i < 2; ++i)
        connect(Control<QRadioButton>(*this, QString("Inputdata_%1").arg(i)), &QRadioButton::clicked, this,
                [this, i] {
                    // Button 0 selects unit 1 and button 1 unit 2. Fill checks button 1 for Days,
                    // so the enum's numbering has to agree.
                    editor_->SetUnit(i + 1);
                    Fill();
                });
    connect(ui_->Hole, &QPushButton::clicked, this, [this] { showPeriodPanel(MonthOperationEditor::SwitchOff); });
    connect(ui_->iland, &QPushButton::clicked, this, [this] { showPeriodPanel(MonthOperationEditor::SwitchOn); });
    connect(ui_->Cancel_u, &QPushButton::clicked, this, [this] { ui_->UPic->hide(); });
    connect(ui_->Ok_u, &QPushButton::clicked, this, [this] {
        // The cast drops decimals: 12.7 becomes 12.
        auto n = [this](QLineEdit* e) { return static_cast<int>(editor_->number(e->text().toStdString())); };
        std::array<bool, MonthOperationEditor::kPeriodRows> rows{};
        for (int i = 0; i < MonthOperationEditor::kPeriodRows; ++i)
            rows[i] = Control<QCheckBox>(*this, QString("SelectIt_%1").arg(i))->isChecked();
        editor_->ApplyPeriod(mode_, n(ui_->Dates_0), n(ui_->Dates_1), n(ui_->Dates_2), n(ui_->Dates_3), rows);
        ui_->UPic->hide();
        Fill();
    });
    connect(ui_->ok_0, &QPushButton::clicked, this, [this] {
        editor_->CommitInUse();
        accept();
    });
    connect(ui_->ok_1, &QPushButton::clicked, this, [this] {
        editor_->CommitNotInUse();
        accept();
    });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void MonthCutOffsWindow::showPeriodPanel(MonthOperationEditor::PeriodMode mode) {
    mode_ = mode;
    // The unit stays Days even if the panel is then cancelled, since that only hides it.
    editor_->SetUnit(MonthOperationEditor::Days);
    const bool off = mode == MonthOperationEditor::SwitchOff;
    const char* builtIn = off ? "Lägg in ett uppehåll" : "Lägg in en drifttid";
    ui_->FText->setText(QString::fromStdString(TextIn(language_, off ? 17016 : 17017, builtIn)));
    ui_->UPic->show();
    Fill();
}

// Handlers can call this without looping: setText, setCurrentIndex and setChecked do not raise
// textEdited, activated or clicked, the signals connected in bind.
void MonthCutOffsWindow::Fill() {
    MonthOperationEditor& e = *editor_;
    const bool days = e.unit() == MonthOperationEditor::Days;
    ui_->Inputdata_0->setChecked(!days);
    ui_->Inputdata_1->setChecked(days);
    for (int r = 0; r < MonthOperationEditor::kRows; ++r) {
        const bool editable = e.CellEditable(r);
        for (int m = 0; m <= 12; ++m) {
            Show(cells_[r][m], e.cells[r][m]);
            if (m > 0) {
                cells_[r][m]->setEnabled(editable);
                cells_[r][m]->setStyleSheet(days && editable ? "background-color: #ffe0c0;" : "");
            }
        }
        copy_[r]->setCurrentIndex(e.copy[r]);
        drawRow(r);
    }
}

void MonthCutOffsWindow::drawRow(int r) {
    // The form's minimum size is usable before layout has run, as in the constructor's Fill.
    const QSize size = bars_[r]->minimumSize();
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter g(&pm);
    const MonthBars b = editor_->RowBars(r);
    const QColor ink(0x40, 0x80, 0xC0);
    if (b.fullYear) {
        g.fillRect(QRect(QPoint(0, 0), size), ink);
    } else {
        // With a 240 by 40 label each month gets 20 pixels, 19 of them bar and one gap. A height
        // of 0.25 draws 10 pixels, starting at y = 30.
        const double w = size.width() / 12.0;
        for (int m = 0; m < 12; ++m) {
            const double h = std::clamp(b.height[m], 0.0, 1.0) * size.height();
            g.fillRect(QRectF(m * w, size.height() - h, w - 1, h), ink);
        }
    }
    // Painting has to end before the pixmap is handed to the label.
    g.end();
    bars_[r]->setPixmap(pm);
}

}  // namespace kd7
