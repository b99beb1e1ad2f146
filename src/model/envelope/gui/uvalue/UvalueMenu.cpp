/*
 * Builds the layered U-value dialog and shows the rows of a `LayerTable` in a grid. The text of
 * the count box drives the number of rows: typing and the plus and minus buttons all change that
 * text, and its handler calls `SetCount` and refills the grid through `NameIt`. An edited cell
 * goes the other way, through `Write` into the table, after which the row's U-value is read back.
 * `filling_` and signal blockers separate the two directions, so that values put into the grid by
 * code are not written back as input. Grid rows and columns count from 0, those of the table from
 * 1.
 */
#include "model/envelope/gui/uvalue/UvalueMenu.h"
#include "base/UnitTexts.h"

#include "model/envelope/gui/facades/FormCaptions.h"

#include "platform/UserDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The units stand on a line of their own below the headers.
QStringList Heads(bool bridgeTable, const Texts& text) {
    // There must be nine entries, one for each column that `Grid` creates. The two tables differ
    // in the seventh header only.
    return {"",
            Caption(text, 16108, "Typ av skikt"),
            Caption(text, 16109, "Namn på skikt"),
            Caption(text, 16142, "Tjocklek") + "\nmm",
            "Lambda\nW/m K",
            Caption(text, 16111, "Regelandel") + "\n0-1",
            bridgeTable ? QString("Lambda\nW/m K") : Caption(text, 16112, "Regellambda") + "\nW/m K",
            "Ri\nm²K/W",
            Caption(text, 16035, "U-Värde") + "\n" + QString::fromUtf8(kUValueUnit)};
}

QTableWidget* Grid(QWidget* parent, const char* name, bool bridgeTable, const Texts& text) {
    auto* g = new QTableWidget(0, 9, parent);
    g->setObjectName(name);
    g->setHorizontalHeaderLabels(Heads(bridgeTable, text));
    g->verticalHeader()->hide();
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return g;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Keeps Enter in the count box from pressing one of the buttons, which a `QDialog` would
    // otherwise do.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

UvalueMenu::UvalueMenu(UserDialogs& ui, char decimalSign, QWidget* parent, Texts text)
    : QDialog(parent), ui_(ui), text_(std::move(text)) {
    setObjectName("UvalueMenu");
    setWindowTitle(Caption(text_, 16147, "Skiktad U-värdesberäkning"));
    auto* top = new QVBoxLayout(this);

    auto* bar = new QMenuBar(this);
    QMenu* archive = bar->addMenu(Caption(text_, 16143, "Arkiv"));
    archive->setObjectName("MNUArkiv");
    QAction* save = archive->addAction(Caption(text_, 16085, "Spara"));
    save->setObjectName("MNU_Save");
    QAction* load = archive->addAction(Caption(text_, 16102, "Hämta"));
    load->setObjectName("MNU_Load");
    archive->addSeparator();
    QAction* exit = archive->addAction(Caption(text_, 16103, "Avsluta"));
    exit->setObjectName("MNU_Exit");
    top->setMenuBar(bar);
    // The editor has no file of its own: the two items only say so.
    connect(save, &QAction::triggered, this, [this] { ui_.message(TextOrDefault(text_, 16085, "Spara")); });
    connect(load, &QAction::triggered, this, [this] { ui_.message(TextOrDefault(text_, 16102, "Hämta")); });
    connect(exit, &QAction::triggered, this, [this] {
        // Any answer other than yes, including cancel, leaves the dialog open.
        if (ui_.ask(TextOrDefault(text_, 16104, "Vill du avsluta?"), TextOrDefault(text_, 16105, "AVSLUT"),
                    Buttons::YesNoCancel, AnswerNo) == AnswerYes) close();
    });

    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(Caption(text_, 16106, "Antal skikt"), this));
    count_ = new QLineEdit(this);
    count_->setObjectName("NrOfLayer");
    count_->setMaximumWidth(60);
    countRow->addWidget(count_);
    auto* add = Button(this, "AddRow_0", "+");
    auto* sub = Button(this, "SubRow_0", "-");
    auto* up = Button(this, "MoveUp_0", "^");
    auto* down = Button(this, "MoveDown_0", "v");
    for (QPushButton* b : {add, sub, up, down}) countRow->addWidget(b);
    for (int e = 0; e < 2; ++e) {
        setLambda_[e] = Button(this, QString("Set_Lambda_%1").arg(e), Caption(text_, 16107, "Hämta värde från lista"));
        // Hidden until a click on a cell shows that a value can be taken from the list there.
        setLambda_[e]->hide();
        countRow->addWidget(setLambda_[e]);
    }
    countRow->addStretch();
    top->addLayout(countRow);
    grid_ = Grid(this, "Layers", false, text_);
    top->addWidget(grid_);

    bridges_ = new QCheckBox(Caption(text_, 3604, "Köldbryggor"), this);
    bridges_->setObjectName("Thermalbridge_Check");
    top->addWidget(bridges_);
    auto* bridgePanel = new QWidget(this);
    bridgePanel->setObjectName("ThermalBridgePanel");
    auto* bv = new QVBoxLayout(bridgePanel);
    bv->setContentsMargins(0, 0, 0, 0);
    auto* tbRow = new QHBoxLayout;
    tbRow->addWidget(new QLabel(Caption(text_, 16106, "Antal skikt"), bridgePanel));
    countTB_ = new QLineEdit(bridgePanel);
    countTB_->setObjectName("NrOfLayer_TB");
    countTB_->setMaximumWidth(60);
    tbRow->addWidget(countTB_);
    auto* addTB = Button(bridgePanel, "AddRow_1", "+");
    auto* subTB = Button(bridgePanel, "SubRow_1", "-");
    tbRow->addWidget(addTB);
    tbRow->addWidget(subTB);
    tbRow->addStretch();
    bv->addLayout(tbRow);
    bridgeGrid_ = Grid(bridgePanel, "ThermalBridgeLayers", true, text_);
    bv->addWidget(bridgeGrid_);
    bridgePanel->hide();
    top->addWidget(bridgePanel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = Button(this, "ok", Caption(text_, 16, "OK"));
    auto* cancel = Button(this, "Cancel", Caption(text_, 5020, "Avbryt"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);

    // Has to exist before the first text is set in `count_` further down, because that text
    // already runs the handler that calls `SetCount`.
    table_ = std::make_unique<LayerTable>(layers_, ui_, decimalSign, text_);
    connect(count_, &QLineEdit::textChanged, this, [this](const QString& t) {
        table_->SetCount(t.toStdString());
        NameIt();
    });
    connect(add, &QPushButton::clicked, this,
            [this] { count_->setText(Q(LayerTable::Step(count_->text().toStdString(), 1))); });
    connect(sub, &QPushButton::clicked, this,
            [this] { count_->setText(Q(LayerTable::Step(count_->text().toStdString(), -1))); });
    connect(addTB, &QPushButton::clicked, this,
            [this] { countTB_->setText(Q(LayerTable::Step(countTB_->text().toStdString(), 1))); });
    connect(subTB, &QPushButton::clicked, this,
            [this] { countTB_->setText(Q(LayerTable::Step(countTB_->text().toStdString(), -1))); });
    connect(down, &QPushButton::clicked, this, [this] {
        // The ticks are read from the grid at the moment of the move, because the cell handler
        // returns before writing the tick column to the table. The grid is refilled only when a
        // row really moved.
        if (table_->MoveDown(checks())) NameIt();
    });
    connect(up, &QPushButton::clicked, this, [this] {
        if (table_->MoveUp(checks())) NameIt();
    });
    for (int e = 0; e < 2; ++e)
        connect(setLambda_[e], &QPushButton::clicked, this, [this, e] {
            table_->TakeListValue(e);
            NameIt();
        });
    connect(bridges_, &QCheckBox::clicked, this, [bridgePanel](bool on) { bridgePanel->setVisible(on); });
    connect(grid_, &QTableWidget::cellChanged, this, [this](int r, int c) {
        // `setItem` emits `cellChanged` as well, so changes during a refill are skipped. The
        // columns before `kFirstValue` hold the tick and the layer type, which are not written as
        // values.
        if (filling_ || c < kFirstValue) return;
        // Converts to the table's counting: a change in grid row 0 at column `kFirstValue` is
        // written to row 1, column 1.
        table_->Write(r + 1, c - kFirstValue + 1, grid_->item(r, c)->text().toStdString());
        // The row's U-value follows at once.
        const QSignalBlocker quiet(grid_);
        grid_->item(r, 8)->setText(Q(table_->Text(r + 1, 7)));
    });
    connect(grid_, &QTableWidget::cellClicked, this, [this](int r, int c) {
        // `Click` tells which of the two list buttons suits the cell; other results hide both. A
        // click on the tick or type column counts as -1 and so hides them too.
        const int shown = c >= kFirstValue ? table_->Click(r + 1, c - kFirstValue + 1) : -1;
        setLambda_[0]->setVisible(shown == 0);
        setLambda_[1]->setVisible(shown == 1);
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);

    // Setting the first text runs the count handler, which gives the table its rows and fills the
    // grid.
    count_->setText(Q(std::to_string(layers_.UVal_Layer_Nr)));
    NameIt();
    resize(900, 460);
}

UvalueMenu::~UvalueMenu() = default;

// Gives one entry per row from the top, so three rows with the second ticked give false, true,
// false. It relies on `fillRow` having put an item in column 0 of each row.
std::vector<bool> UvalueMenu::checks() const {
    std::vector<bool> c;
    for (int r = 0; r < grid_->rowCount(); ++r) c.push_back(grid_->item(r, 0)->checkState() == Qt::Checked);
    return c;
}

// Refills the whole grid from the table. The row count is set first, since `fillRow` places items
// in rows that must already exist. `filling_` has to be reset at the end, or later edits by the
// user would be ignored.
void UvalueMenu::NameIt() {
    filling_ = true;
    grid_->setRowCount(table_->NrOfRows());
    for (int r = 1; r <= table_->NrOfRows(); ++r) fillRow(r);
    filling_ = false;
}

void UvalueMenu::fillRow(int row) {
    const int r = row - 1;
    UValLayer& l = table_->Layer(row);
    const std::int32_t rgb = table_->RowColour(row);
    // The row colour has red in its lowest byte, so 65280 (255 * 256) is pure green.
    const QColor back(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    auto* head = new QTableWidgetItem(QString::number(l.nr));
    // Without the editable flag the number can't be overwritten, while the tick can still be
    // changed.
    head->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    head->setCheckState(l.Chk == 1 ? Qt::Checked : Qt::Unchecked);
    head->setBackground(back);
    // The grid takes ownership of the item and deletes the one it replaces, so a refill doesn't
    // pile up old items.
    grid_->setItem(r, 0, head);
    auto* type = qobject_cast<QComboBox*>(grid_->cellWidget(r, 1));
    // The type box is created once per row and reused by later refills, so its handler is
    // connected only once.
    if (!type) {
        type = new QComboBox(grid_);
        type->setObjectName(QString("LayerType_%1").arg(row));
        // The position in this list is the stored type of the layer: `SetType` receives it and
        // `TypeOfLayer` selects it again. An air gap is 3, for example, so new kinds belong at the
        // end.
        const HeaderText kinds[] = {{16113, "Lager utan reglar"}, {16114, "Lager med reglar"},
                                    {16115, "Lager känt U-värde"}, {16116, "Luftspalt"}};
        for (const HeaderText& k : kinds) type->addItem(Caption(text_, k.text, k.builtIn));
        connect(type, &QComboBox::activated, this, [this, type](int i) {
            // The row is looked up from the box when the choice is made, so the handler doesn't
            // depend on the row number at creation.
            for (int k = 0; k < grid_->rowCount(); ++k)
                if (grid_->cellWidget(k, 1) == type) {
                    table_->SetType(k + 1, i);
                    // Keeps the new U-value from being written back through the cell handler.
                    const QSignalBlocker quiet(grid_);
                    grid_->item(k, 8)->setText(Q(table_->Text(k + 1, 7)));
                }
        });
        grid_->setCellWidget(r, 1, type);
    }
    // Doesn't call `SetType`, because `activated` is emitted only for a choice by the user.
    type->setCurrentIndex(l.TypeOfLayer);
    for (int c = 1; c <= LayerTable::kColumns; ++c) {
        auto* item = new QTableWidgetItem(Q(table_->Text(row, c)));
        item->setBackground(back);
        // Table column 1 lands in grid column `kFirstValue`, the reverse of the conversion in the
        // cell handler; both must change together.
        grid_->setItem(r, kFirstValue + c - 1, item);
    }
}

}  // namespace kd7
