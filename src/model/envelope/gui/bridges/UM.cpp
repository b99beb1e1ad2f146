/*
 * Shows an AverageUValue model as four editable tables, one per tab, and keeps the mean U-value
 * and the area sum beside them up to date. The model holds the data and the tables only mirror it.
 * A typed cell goes straight into the model through cellChanged, while adding or deleting a row
 * changes the model first and then rebuilds the whole table through fill(). Both ways end in
 * showUm(), so the results follow each change. The tab number is the common key to the captions,
 * the widgets and the model's rows.
 */
#include "model/envelope/gui/bridges/UM.h"
#include "base/UnitTexts.h"

#include "model/envelope/gui/facades/FormCaptions.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kd7 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The fixed texts of one tab. Each HeaderText pairs a language text number with the built-in
// wording, and object is the prefix of the widget names, so "LK" gives LK_List, LK_Add and
// LK_Delete.
struct TabText {
    HeaderText name;
    const char* object;
    std::array<HeaderText, 4> heads;
    HeaderText newRow;
};
// Headings used by more than one tab; the first two tabs share all four.
constexpr HeaderText kName{4141, "Namn"}, kCount{16215, "Antal"}, kSurfaceU{16216, "U-värde för yta [W/m²·°C]"},
    kSurfaceArea{16217, "Yta per yta [m²]"};
// The order is binding: the position here is also the index into tables_ and model_.rows and is
// cast to AverageUValue::Tab. Moving an entry would put its captions over another tab's data. The
// point tab has three columns, so its fourth heading is an unused filler.
constexpr std::array<TabText, 4> kTabs{{
    {{16211, "Resultat/summa yta"}, "Area", {kName, kCount, kSurfaceU, kSurfaceArea}, {16229, "Ny areaköldbrygga"}},
    {{3628, "U-värden"}, "Uval", {kName, kCount, kSurfaceU, kSurfaceArea}, {16230, "Ny yta"}},
    {{16213, "Linjära köldbryggor"},
     "LK",
     {kName, kCount, {16218, "Värmegenomgångskoefficient per meter per brygga [W/mK]"}, {16219, "Längd per brygga [m]"}},
     {16231, "Ny linjär köldbrygga"}},
    {{16214, "Punktformiga köldbryggor"},
     "PK",
     {kName, kCount, {16220, "Värmegenomgångskoefficient per brygga [W/K]"}, {0, ""}},
     {16232, "Ny punktköldbrygga"}},
}};
}  // namespace

// Builds all widgets over a default model. The text argument is moved into text_ first, so
// captions below must be read from text_.
UM::UM(char decimalSign, kd7::Texts text, QWidget* parent)
    : QDialog(parent), sign_(decimalSign), text_(std::move(text)) {
    auto caption = [this](const HeaderText& h) { return Caption(text_, h.text, h.builtIn); };
    setWindowTitle("Um");
    auto* top = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("UmTabs");
    top->addWidget(tabs);
    for (int t = 0; t < 4; ++t) {
        const TabText& tt = kTabs[static_cast<std::size_t>(t)];
        auto* page = new QWidget(tabs);
        auto* v = new QVBoxLayout(page);
        const int columns = t == AverageUValue::Point ? 3 : 4;
        auto* table = new QTableWidget(0, columns, page);
        table->setObjectName(QString(tt.object) + "_List");
        QStringList heads;
        for (int c = 0; c < columns; ++c) heads << caption(tt.heads[static_cast<std::size_t>(c)]);
        table->setHorizontalHeaderLabels(heads);
        table->horizontalHeader()->setStretchLastSection(true);
        // Stored so that the handlers and fill() can find the table by its tab number.
        tables_[static_cast<std::size_t>(t)] = table;
        v->addWidget(table);
        // The handler keeps its own copy of t, so each table writes into its own rows. It hears
        // the user's edits only, because fill() silences the table while it writes.
        connect(table, &QTableWidget::cellChanged, this, [this, t](int r, int c) {
            auto& rows = model_.rows[static_cast<std::size_t>(t)];
            // A cell without a matching model row is ignored, which keeps the index below in
            // range.
            if (r < 0 || r >= static_cast<int>(rows.size())) return;
            const std::string s = tables_[static_cast<std::size_t>(t)]->item(r, c)->text().toStdString();
            // Column 0 is the name and the others are shifted by one, so column 2 goes into
            // value[1]. The text is stored as typed, and the table is not refilled because it
            // already shows it.
            if (c == 0) rows[static_cast<std::size_t>(r)].name = s;
            else rows[static_cast<std::size_t>(r)].value[static_cast<std::size_t>(c - 1)] = s;
            showUm();
        });
        auto* buttons = new QHBoxLayout;
        auto* add = new QPushButton(Caption(text_, 16221, "Lägg till"), page);
        add->setObjectName(QString(tt.object) + "_Add");
        auto* del = new QPushButton(Caption(text_, 16222, "Ta bort"), page);
        del->setObjectName(QString(tt.object) + "_Delete");
        buttons->addWidget(add);
        buttons->addWidget(del);
        buttons->addStretch();
        v->addLayout(buttons);
        connect(add, &QPushButton::clicked, this, [this, t] {
            const HeaderText& name = kTabs[static_cast<std::size_t>(t)].newRow;
            // The new row goes into the model first, named in the program's language or by the
            // built-in wording. fill() then brings it into the table.
            model_.add(static_cast<AverageUValue::Tab>(t), TextOrDefault(text_, name.text, name.builtIn));
            fill(t);
        });
        connect(del, &QPushButton::clicked, this, [this, t] {
            // currentRow() is -1 when the table has no current cell, and remove() gets that number
            // as it is. The table is rebuilt either way.
            model_.remove(static_cast<AverageUValue::Tab>(t), tables_[static_cast<std::size_t>(t)]->currentRow());
            fill(t);
        });
        // The result labels exist on this tab only, but they cover the whole model. showUm() uses
        // them without a null test, so they must be made before its first call.
        if (t == AverageUValue::AreaBridges) {
            auto* frame = new QGroupBox(Caption(text_, 16223, "Resultat"), page);
            auto* h = new QHBoxLayout(frame);
            h->addWidget(new QLabel(Caption(text_, 16224, "Genomsnittlig värmegenomgångskoefficient Um ="), frame));
            umres_ = new QLabel(frame);
            umres_->setObjectName("Umres");
            umres_->setMinimumWidth(80);
            h->addWidget(umres_);
            h->addWidget(new QLabel(QString::fromUtf8(kUValueUnit), frame));
            h->addStretch();
            h->addWidget(new QLabel(Caption(text_, 16225, "Summa area (se fliken U-värden)"), frame));
            sumArea_ = new QLabel(frame);
            sumArea_->setObjectName("SumArea");
            sumArea_->setMinimumWidth(60);
            h->addWidget(sumArea_);
            h->addWidget(new QLabel("m²", frame));
            v->addWidget(frame);
        }
        tabs->addTab(page, caption(tt.name));
    }
    // The definition of Um, over the tabs while shown.
    auto* descript = new QLabel(this);
    descript->setObjectName("Descript");
    descript->setTextFormat(Qt::RichText);
    descript->setWordWrap(true);
    descript->setText(QString::fromStdString(AverageUValue::DefinitionHtml(text_)));
    descript->setFrameShape(QFrame::Box);
    descript->setAutoFillBackground(true);
    descript->setMargin(8);
    // A child hidden explicitly stays hidden when the dialog is shown, so the definition waits for
    // its button. The same holds for the button that hides it again.
    descript->hide();
    descript_ = descript;
    top->addWidget(descript);
    auto* buttons = new QHBoxLayout;
    auto* describe = new QPushButton(Caption(text_, 16226, "Beskrivning"), this);
    describe->setObjectName("Description");
    auto* hide = new QPushButton(Caption(text_, 16227, "Dölj"), this);
    hide->setObjectName("HideCom");
    hide->hide();
    buttons->addWidget(describe);
    buttons->addWidget(hide);
    // The definition takes the place of the tabs rather than covering them. The tables are only
    // hidden and keep their contents, and a second press changes nothing.
    connect(describe, &QPushButton::clicked, this, [tabs, descript, hide] {
        tabs->hide();
        descript->show();
        hide->show();
    });
    connect(hide, &QPushButton::clicked, this, [tabs, descript, hide] {
        descript->hide();
        hide->hide();
        tabs->show();
    });
    auto* ok = new QPushButton(Caption(text_, 16, "OK"), this);
    ok->setObjectName("ok");
    auto* cancel = new QPushButton(Caption(text_, 5020, "Avbryt"), this);
    cancel->setObjectName("Cancel");
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(720, 420);
    // Fills the two result labels for the default model, so they are not blank when no start model
    // is given.
    showUm();
}

// The delegated constructor has to run first, because fill() needs the tables and the result
// labels. The model is replaced before the first fill(), so each of the four calls already
// computes over the complete start data.
UM::UM(char decimalSign, AverageUValue start, kd7::Texts text, QWidget* parent)
    : UM(decimalSign, std::move(text), parent) {
    model_ = std::move(start);
    for (int t = 0; t < 4; ++t) fill(t);
}

// Rebuilds one table from the model, dropping the old cells. Call it after any change to the
// number of rows.
void UM::fill(int tab) {
    QTableWidget* table = tables_[static_cast<std::size_t>(tab)];
    // setItem would raise cellChanged for each cell, and the handler would write the value back
    // and compute the results again each time. Only the table's own signals are blocked; its inner
    // model still tells the view to redraw.
    const QSignalBlocker quiet(table);
    const auto& rows = model_.rows[static_cast<std::size_t>(tab)];
    // Shrinking deletes the surplus rows together with their items.
    table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const AverageUValue::Row& row = rows[static_cast<std::size_t>(r)];
        // The column count decides how many values appear, so the point tab shows value[0] and
        // value[1] only. setItem takes ownership of the new item and deletes the one it replaces.
        for (int c = 0; c < table->columnCount(); ++c)
            table->setItem(r, c, new QTableWidgetItem(Q(c == 0 ? row.name : row.value[static_cast<std::size_t>(c - 1)])));
    }
    // One update after the whole table is in place, since the blocked signals gave none.
    showUm();
}

// Both texts are computed from the model on each call, with the decimal sign given to the
// constructor, so no result is stored that could go stale.
void UM::showUm() {
    umres_->setText(Q(model_.umText(sign_)));
    sumArea_->setText(Q(model_.areaText(sign_)));
}

}  // namespace kd7
