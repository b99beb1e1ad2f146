/*
 * Connects the widgets of the shading device dialog to the presenter editor_, which holds the
 * values and the rules. Input goes to editor_ first; show_, fillTable and the drawing methods then
 * bring its state back into the widgets. The constructor fills the widget arrays before the
 * handlers need them, adds the table of all facades in code and ends with a first show_. The
 * dialog closes with its values taken either through accept, which asks Ok, or through the table's
 * own button, which asks TableOk.
 */
#include "climate/gui/sun/SolSkPar.h"

#include "platform/gui/DesignCaptions.h"
#include "platform/gui/QtDrawingSurface.h"
#include "ui_SolSkPar.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The window's design captions and their texts.
constexpr DesignCaption kCaptions[] = {
    {"Solskydds Parametrar", 13183},
    {"Solskydd", 3625},
    {"Inget solskydd", 13062},
    {"Solskyddsfilm", 13064},
    {"Fast homogent solskydd", 13066},
    {"Fast glest solskydd", 13068},
    {"Uppfällbar markis", 13070},
    {"Egna", 13072},
    {"visa data", 13184},
    {"Samma parametrar för alla fasader", 13185},
    {"Värdena gäller för följande fasader", 13186},
    {"Använd endast rimliga värden", 13187},
    {"Fasadens värden", 13188},
    {"Gränser i utetemperatur då solsyddsanvändningen ändras", 13189},
    {"Sommar gräns [°C]", 13069},
    {"Vinter gräns [°C]", 13067},
    {"Sommar gräns", 13190},
    {"Vinter gräns", 13191},
    {"Direkt vinter", 13063},
    {"Diffus vinter", 13065},
    {"Direkt sommar", 13071},
    {"Diffus sommar", 13073},
    {"Direkt", 615},
    {"Diffus", 614},
    {"Sommar", 797},
    {"Vinter", 796},
    {"Tak", 442},
    {"Söder", 15409},
    {"Öster", 15410},
    {"Väster", 15411},
    {"Norr", 15412},
    {"&OK", 286},
    {"&Avbryt", 7755},
};

}  // namespace

SolSkPar::SolSkPar(ShadingDeviceCopies& copies, int facade, float breakLow, float breakHigh,
                   ShadingDevicePresenter::Services services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::SolSkPar>()),
      editor_(copies, facade, breakLow, breakHigh, std::move(services)) {
    ui_->setupUi(this);
    setObjectName("SolSkPar");
    // Reaches only the widgets of the form; those made later by buildTable get their texts through
    // Word.
    if (editor_.Language()) TranslateDesignCaptions(*this, editor_.Language(), kCaptions);
    solv_ = {ui_->Solv_0, ui_->Solv_1, ui_->Solv_2, ui_->Solv_3};
    ta_ = {ui_->TA_0, ui_->TA_1, ui_->TA_2, ui_->TA_3, ui_->TA_4, ui_->TA_5};
    facade_ = {ui_->Facade_0, ui_->Facade_1, ui_->Facade_2, ui_->Facade_3, ui_->Facade_4};
    QPushButton* show[5] = {ui_->ShowData_0, ui_->ShowData_1, ui_->ShowData_2, ui_->ShowData_3, ui_->ShowData_4};
    for (int g = 1; g <= 4; ++g) {
        // One group per facade, so that choosing a device for one leaves the choices of the others
        // standing.
        auto* group = new QButtonGroup(this);
        for (int k = 0; k <= 5; ++k) {
            // Found by name, from StdSel1_0 to StdSel4_5, and used straight away, so the names in
            // the form must stay in step with this pattern.
            auto* o = findChild<QRadioButton*>(QString("StdSel%1_%2").arg(g).arg(k));
            std_[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)] = o;
            group->addButton(o, k);
            connect(o, &QRadioButton::clicked, this, [this, g, k] {
                // Changes the current facade, the ticks, the limits and the factors together, so
                // the whole dialog is shown anew.
                editor_.ApplyStandardDevice(k, g);
                show_();
            });
        }
    }
    for (int i = 0; i <= 3; ++i) {
        QLineEdit* e = solv_[static_cast<std::size_t>(i)];
        // Runs at each change of the text. With the range check on, typing 12 stores 1 at the
        // first key and refuses 12, so the box turns red and the factor stays 1.
        connect(e, &QLineEdit::textEdited, this, [this, i, e](const QString& t) {
            const bool taken = editor_.SetFactor(i, t.toStdString());
            e->setStyleSheet(taken ? "" : "background-color: #FF0000;");
            e->setProperty("refused", !taken);
            drawGraph();
        });
        // Leaving the box shows the stored value on white again.
        connect(e, &QLineEdit::editingFinished, this, [this, i, e] {
            e->setStyleSheet("");
            e->setProperty("refused", false);
            e->setText(Q(editor_.Shown(editor_.Factor(i))));
        });
    }
    // A limit is not refused while typing; a reversed pair turns both boxes red through drawGraph
    // and is stopped by Ok.
    connect(ui_->Temp_Low, &QLineEdit::textEdited, this, [this](const QString& t) {
        editor_.SetTempLow(t.toStdString());
        drawGraph();
    });
    connect(ui_->Temp_High, &QLineEdit::textEdited, this, [this](const QString& t) {
        editor_.SetTempHigh(t.toStdString());
        drawGraph();
    });
    for (int i = 0; i <= 5; ++i)
        connect(ta_[static_cast<std::size_t>(i)], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            // show_ is not called after this, as it would rewrite the box being typed in.
            editor_.SetTA(i, t.toStdString());
            const int f = editor_.Facade();
            // setChecked emits no clicked, so the button is marked without running
            // ApplyStandardDevice.
            if (f >= 1) std_[static_cast<std::size_t>(f)][5]->setChecked(true);
        });
    // toggled also fires for the setChecked in show_, but that passes the presenter's own value,
    // which comes back unchanged.
    connect(ui_->Rim, &QCheckBox::toggled, this, [this](bool on) { editor_.SetRim(on); });
    connect(ui_->Same, &QCheckBox::clicked, this, [this](bool on) {
        editor_.SetSame(on);
        show_();
    });
    for (int i = 0; i <= 4; ++i) {
        connect(facade_[static_cast<std::size_t>(i)], &QCheckBox::clicked, this,
                [this, i](bool on) { editor_.SetFacadeChecked(i, on); });
        connect(show[i], &QPushButton::clicked, this, [this, i] {
            // Reads the facade from the presenter's copy, so figures typed above but not yet
            // stored there give way to it.
            editor_.Load(i);
            show_();
        });
    }
    // Must come before show_, which looks up the Lookatall button made here to show or hide it.
    buildTable();
    connect(ui_->ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    show_();
}

SolSkPar::~SolSkPar() = default;

// Copies the presenter's state into the widgets. The handlers can call it without setting each
// other off, because setText emits no textEdited and setChecked no clicked.
void SolSkPar::show_() {
    filling_ = true;
    // The general set has no facade split.
    ui_->Facadedescript->setVisible(!editor_.SplitHidden());
    const bool same = editor_.Same();
    ui_->Same->setChecked(same);
    // With the same values for all facades there is nothing to choose between, so the ticks and
    // the buttons beside them are hidden.
    for (int i = 0; i <= 4; ++i) {
        facade_[static_cast<std::size_t>(i)]->setChecked(editor_.FacadeChecked(i));
        facade_[static_cast<std::size_t>(i)]->setVisible(!same);
        findChild<QPushButton*>(QString("ShowData_%1").arg(i))->setVisible(!same);
    }
    for (int g = 1; g <= 4; ++g)
        std_[static_cast<std::size_t>(g)][static_cast<std::size_t>(editor_.StandardChoice(g))]->setChecked(true);
    // The limits come from their texts and not their numbers, so what the user typed is given back
    // as typed.
    ui_->Temp_Low->setText(Q(editor_.TempLowText()));
    ui_->Temp_High->setText(Q(editor_.TempHighText()));
    for (int i = 0; i <= 3; ++i) solv_[static_cast<std::size_t>(i)]->setText(Q(editor_.Shown(editor_.Factor(i))));
    ui_->Rim->setChecked(editor_.Rim());
    ui_->Direction->setText(Q(editor_.FacadeName(editor_.Facade())));
    for (int i = 0; i <= 5; ++i) ta_[static_cast<std::size_t>(i)]->setText(Q(editor_.Shown(editor_.TA(i))));
    // The table is for a facade split; the same values for all need none.
    if (auto* look = findChild<QPushButton*>("Lookatall")) look->setVisible(!same && !editor_.SplitHidden());
    filling_ = false;
    drawGraph();
}

// Brings the picture, the labels and the limit boxes into line with the edited values. Needed
// after each change of a limit or factor, as the red marking is decided here too.
void SolSkPar::drawGraph() {
    editor_.DrawFactorGraph(ui_->pic->surface());
    ui_->pic->refresh();
    const std::string l1 = editor_.Label1();
    if (!l1.empty()) ui_->Label1->setText(Q(l1));
    ui_->Label4->setText(Q(editor_.Label4()));
    ui_->Label5->setText(Q(editor_.Label5()));
    const bool red = editor_.LimitsRed();
    for (QLineEdit* e : {ui_->Temp_Low, ui_->Temp_High}) {
        e->setStyleSheet(red ? "background-color: #FF0000;" : "");
        e->setProperty("red", red);
    }
}

// When Ok returns false the dialog stays open with everything as typed.
void SolSkPar::accept() {
    if (!editor_.Ok()) return;
    QDialog::accept();
}

// Grid row 0 holds the headings, rows 1..5 the facades 0..4, row 6 the graph and row 7 the OK
// button. Column 0 holds the names, 1..6 the values, 7 and 8 the read and set buttons, so the
// presenter's indices are one lower than the grid's.
void SolSkPar::buildTable() {
    const auto T = [this](int n, const char* builtIn) { return Q(editor_.Word(n, builtIn)); };
    auto* look = new QPushButton(T(13192, "Se alla fasader"), this);
    look->setObjectName("Lookatall");
    // Push buttons in a dialog are auto-default from the start, and Enter in a box could otherwise
    // press this one.
    look->setAutoDefault(false);
    auto* all = new QGroupBox(this);
    all->setObjectName("AllData");
    auto* g = new QGridLayout(all);
    const QString heads[6] = {T(13063, "Direkt vinter"), T(13065, "Diffus vinter"), T(13193, "Starttemp"),
                              T(13194, "Stopptemp"),     T(13071, "Direkt sommar"), T(13073, "Diffus sommar")};
    // Headings and names must follow the presenter's column order, since c goes unchanged to
    // SetTableCell. Column 4 of facade 2 becomes Datadir2_2.
    const char* names[6] = {"Datadir1", "Datadiff1", "Datatemp1", "Datatemp2", "Datadir2", "Datadiff2"};
    for (int c = 0; c < 6; ++c) g->addWidget(new QLabel(heads[c], all), 0, c + 1);
    for (int r = 0; r <= 4; ++r) {
        auto* label = new QLabel(Q(editor_.FacadeName(r)), all);
        label->setObjectName(QString("DirLabels_%1").arg(r));
        g->addWidget(label, r + 1, 0);
        for (int c = 0; c < 6; ++c) {
            auto* e = new QLineEdit(all);
            e->setObjectName(QString("%1_%2").arg(names[c]).arg(r));
            e->setMaximumWidth(70);
            cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = e;
            g->addWidget(e, r + 1, c + 1);
            // Only the graph is renewed; the box keeps its text, even while that is no number yet.
            connect(e, &QLineEdit::textEdited, this, [this, r, c](const QString& t) {
                editor_.SetTableCell(r, c, t.toStdString());
                drawGraph2(r);
            });
        }
        auto* read = new QPushButton(T(13195, "Läs"), all);
        read->setObjectName(QString("ReadData_%1").arg(r));
        read->setAutoDefault(false);
        auto* put = new QPushButton(T(13196, "Sätt"), all);
        put->setObjectName(QString("SetData_%1").arg(r));
        put->setAutoDefault(false);
        g->addWidget(read, r + 1, 7);
        g->addWidget(put, r + 1, 8);
        connect(read, &QPushButton::clicked, this, [this, r] {
            editor_.ReadRow(r);
            drawGraph2(r);
        });
        connect(put, &QPushButton::clicked, this, [this, r] {
            editor_.SetRow(r);
            // SetRow changes the six texts in the presenter only, so the boxes have to be filled
            // again.
            fillTable();
            drawGraph2(r);
        });
    }
    graph2_ = new PictureBox(420, 160, all);
    graph2_->setObjectName("Graph2");
    g->addWidget(graph2_, 6, 0, 1, 9);
    auto* ok2 = new QPushButton(T(16, "OK"), all);
    ok2->setObjectName("OK2");
    ok2->setAutoDefault(false);
    g->addWidget(ok2, 7, 8);
    // Hidden explicitly, so that showing the dialog does not bring the table up with it.
    all->hide();
    // Both go in before the layout's last item. With 5 items the button lands at index 4; the
    // count is then 6, so the table lands at 5, right after it.
    ui_->mainLayout->insertWidget(ui_->mainLayout->count() - 1, look);
    ui_->mainLayout->insertWidget(ui_->mainLayout->count() - 1, all);
    connect(look, &QPushButton::clicked, this, [this, all] {
        // Has to come first, as it fills the cells and picks the row that the next steps show.
        editor_.OpenTable();
        fillTable();
        all->show();
        drawGraph2(editor_.TableRow());
    });
    connect(ok2, &QPushButton::clicked, this, [this, all] {
        if (editor_.TableOk()) {
            // Calls the base class directly, since TableOk has already handed the values on. Going
            // through accept would run Ok, which writes the single facade's edit fields over the
            // ticked rows.
            QDialog::accept();
            return;
        }
        // Without an edit the table only closes; a cell that is no number keeps it open.
        if (!editor_.TableOpen()) all->hide();
    });
}

void SolSkPar::fillTable() {
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c < 6; ++c)
            cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]->setText(Q(editor_.TableCell(r, c)));
}

// Sets the style of all 30 cells, so the marking of the row shown before is cleared in the same
// pass.
void SolSkPar::drawGraph2(int row) {
    // The row's cells stand out in light yellow.
    for (int r = 0; r <= 4; ++r)
        for (QLineEdit* e : cells_[static_cast<std::size_t>(r)]) {
            e->setStyleSheet(r == row ? "background-color: #FFFFC0;" : "");
            e->setProperty("current", r == row);
        }
    editor_.DrawGraph2(graph2_->surface(), row);
    graph2_->refresh();
}

}  // namespace kd7
