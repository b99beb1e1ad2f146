/*
 * Shows a page of the activity table in two parallel lists and hands the picked heat to the
 * owner's store function. Scrolling calls Fill, which rebuilds both lists and drops the pick;
 * rowClicked keeps the lists on the same row and enables OK. OK_Click reads the heat from the
 * second list, and closes the window only when the value is positive.
 */
#include "model/loads/gui/PersonActivityWindow.h"

#include "ui_PersonActivityWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace kd7 {

PersonActivityWindow::PersonActivityWindow(std::vector<PersonActivity> table, UserDialogs& ui,
                                           kd7::Texts text, std::function<void(float)> store,
                                           QWidget* parent)
    : QDialog(parent),
      form_(std::make_unique<Ui::PersonActivityWindow>()),
      table_(std::move(table)),
      ui_(ui),
      text_(std::move(text)),
      store_(std::move(store)) {
    form_->setupUi(this);
    // The designed captions are the Swedish ones; the language's texts replace them.
    auto caption = [this](int nr) -> QString {
        const std::string t = text_ ? text_(nr) : std::string();
        return QString::fromStdString(t);
    };
    // An empty text, or one starting with '<', leaves the designed caption in place.
    if (const QString t = caption(19783); !t.isEmpty() && !t.startsWith('<')) setWindowTitle(t);
    for (auto [label, nr] : {std::pair{form_->reftext, 19784}, std::pair{form_->Tabellbesk_0, 19785},
                             std::pair{form_->Tabellbesk_1, 19786}, std::pair{form_->Label3, 19787}})
        if (const QString t = caption(nr); !t.isEmpty() && !t.startsWith('<')) label->setText(t);
    for (auto [button, nr] : {std::pair{form_->OK_knapp_0, 19788}, std::pair{form_->Chancel_knapp, 19789}})
        if (const QString t = caption(nr); !t.isEmpty() && !t.startsWith('<')) button->setText(t);
    const int n = static_cast<int>(table_.size());
    // The scroll bar is set up before its signal is connected, so the first filling comes from the
    // Fill(0) below.
    form_->Scroll->setRange(0, ReferencePage::ScrollMax(n));
    form_->Scroll->setPageStep(1);
    form_->Scroll->setVisible(ReferencePage::ScrollShown(n));
    form_->OK_knapp_0->setEnabled(false);
    connect(form_->Scroll, &QScrollBar::valueChanged, this, [this](int p) { Fill(p); });
    // Both signals are needed: moving with the arrow keys gives no itemClicked, and clicking the
    // row that is already current gives no currentRowChanged. When a click raises both, the second
    // call finds the lists already in step.
    connect(form_->List_0, &QListWidget::itemClicked, this, [this] { rowClicked(form_->List_0); });
    connect(form_->List_1, &QListWidget::itemClicked, this, [this] { rowClicked(form_->List_1); });
    connect(form_->List_0, &QListWidget::currentRowChanged, this, [this] { rowClicked(form_->List_0); });
    connect(form_->List_1, &QListWidget::currentRowChanged, this, [this] { rowClicked(form_->List_1); });
    connect(form_->OK_knapp_0, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(form_->Chancel_knapp, &QPushButton::clicked, this, [this] { reject(); });
    Fill(0);
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
PersonActivityWindow::~PersonActivityWindow() = default;

QListWidget* PersonActivityWindow::list(int i) const { return i == 0 ? form_->List_0 : form_->List_1; }
QScrollBar* PersonActivityWindow::scroll() const { return form_->Scroll; }
QPushButton* PersonActivityWindow::ok() const { return form_->OK_knapp_0; }

void PersonActivityWindow::Fill(int p) {
    // Without the blockers, clearing the lists could report row changes and run rowClicked while
    // the two are out of step.
    const QSignalBlocker b0(form_->List_0), b1(form_->List_1);
    form_->List_0->clear();
    form_->List_1->clear();
    // The range is half open: last is one past the final row shown.
    const auto [first, last] = ReferencePage::Rows(static_cast<int>(table_.size()), p);
    for (int i = first; i < last; ++i) {
        form_->List_0->addItem(QString::fromStdString(table_[static_cast<std::size_t>(i)].activity));
        form_->List_1->addItem(QString::fromStdString(table_[static_cast<std::size_t>(i)].heat));
    }
    // The new page has no picked row, so OK waits for another choice.
    form_->OK_knapp_0->setEnabled(false);
}

void PersonActivityWindow::rowClicked(QListWidget* from) {
    const int row = from->currentRow();
    // The current row is -1 when nothing is selected, and OK then keeps its state.
    if (row < 0) return;
    // Both columns always show the same row as selected.
    for (QListWidget* l : {form_->List_0, form_->List_1})
        if (l->currentRow() != row) {
            // Blocking the other list stops its currentRowChanged from calling back into this
            // method.
            const QSignalBlocker b(l);
            l->setCurrentRow(row);
        }
    form_->OK_knapp_0->setEnabled(true);
}

void PersonActivityWindow::OK_Click() {
    // The heat is read from the list item itself, so the scroll position need not be added to the
    // row number.
    const QListWidgetItem* item = form_->List_1->currentItem();
    const double v = item ? ReferenceValue(item->text().toStdString()) : 0;
    // Written as a negated test so that a NaN is refused along with zero and negative values; a
    // missing selection counts as 0.
    if (!(v > 0)) {
        std::string t = text_ ? text_(TextZeroValue) : std::string();
        ui_.message(t.empty() ? "Kan inte lägga in värdet 0" : t);
        return;
    }
    // The value is handed over before the dialog closes; without a store function the window just
    // closes.
    if (store_) store_(static_cast<float>(v));
    accept();
}

}  // namespace kd7
