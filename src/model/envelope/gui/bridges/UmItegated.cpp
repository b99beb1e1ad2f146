/*
 * Builds the bridge window and passes its input to `ThermalBridgePresenter`, which holds the
 * model, the list rows and the open entry. The widgets of the three bridge kinds are found by
 * composed object names, so the form's names and the tables below must agree. A click calls the
 * presenter first, and then `refill` or `showPanel` draws its state again. The shared state is
 * `presenter_->panel`: while it is set, the entry page of its kind is open and the window cannot
 * be accepted. The constructor needs the presenter before the form, because every caption is read
 * through it.
 */
#include "model/envelope/gui/bridges/UmItegated.h"

#include "model/envelope/gui/bridges/AverageUValue.h"

#include "ui_UmItegated.h"

#include "base/FormatPattern.h"
#include "base/UnitTexts.h"
#include "print/EnvelopePages.h"
#include "print/gui/PdfPrint.h"
#include "settings/ProgramSettings.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

#include <cmath>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr int kDirections = UmClass::kDirections;
// `kPrefix`, `kKinds` and `kTexts` share one index: 0 point, 1 linear, 2 area. `Index` casts the
// enum to that same number, so the order of `BridgeKind` and of these tables must change together.
constexpr const char* kPrefix[3] = {"PK", "LK", "YK"};
constexpr BridgeKind kKinds[3] = {BridgeKind::Point, BridgeKind::Linear, BridgeKind::Area};

// Captions of a kind's list and panel (language text numbers) and units.
struct KindTexts {
    // A text number of 0 in `sizeColumn` or `sizeCaption` means that the kind has no size. The
    // point row uses this, and its list then gets no size column.
    int count, valueColumn, sizeColumn, valueCaption, sizeCaption;
    const char *valueUnit, *sizeUnit;
    std::array<int, kDirections> amountCaption;
    int amountUnit, amountsHeading;
};
constexpr KindTexts kTexts[3] = {
    {4194, 4142, 0, 4159, 0, "[W/°C]", "", {4160, 4161, 4162, 4163, 4164, 4165}, 4166, 4186},
    {4197, 4144, 4195, 4144, 4145, "[W/°C,m]", "[m]", {4146, 4148, 4149, 4150, 4151, 4152}, 4147, 4187},
    {4201, 4168, 4196, 4168, 4169, kUValueUnitInBrackets, "[m²]", {4170, 4171, 4172, 4173, 4174, 4175}, 4147, 4187},
};

int Index(BridgeKind k) { return static_cast<int>(k); }

}  // namespace

// `ui_` is taken from `services` in the initializer list, before the body moves `services` into
// the presenter. `owner` and the dialogs behind `ui_` are held by reference, at least the latter,
// so they must outlive the window.
UmItegated::UmItegated(BridgeModelOwner& owner, ThermalBridgePresenter::Services services, QWidget* parent)
    : QDialog(parent), form_(std::make_unique<Ui::UmItegated>()), ui_(services.ui) {
    presenter_ = std::make_unique<ThermalBridgePresenter>(owner, std::move(services));
    form_->setupUi(this);
    form_->Exist->setText(Q(text(4132)));
    for (int t = 0; t < 4; ++t) form_->VISNINGSDATA->setTabText(t, Q(text(4134 + t)));

    const auto own = presenter_->ownDirections();
    for (int k = 0; k < 3; ++k) {
        const KindTexts& kt = kTexts[k];
        const QString p = kPrefix[k];
        // These lookups are dereferenced without a test: renaming a caption or button in the form
        // breaks the window when it opens, not when it is compiled.
        findChild<QLabel*>(p + "_NrCaption")->setText(Q(text(kt.count)));
        findChild<QPushButton*>(p + "_NrAdd")->setText(Q(text(4176)));
        findChild<QPushButton*>(p + "_NrEdit")->setText(Q(text(4178)));
        findChild<QPushButton*>(p + "_NrDelete")->setText(Q(text(4179)));
        QTableWidget* t = list(kKinds[k]);
        QStringList heads{Q(text(4141)), Q(text(kt.valueColumn))};
        // The headings must follow the cell order in `refill`: name, value, size if there is one,
        // then one column per direction.
        if (kt.sizeColumn) heads << Q(text(kt.sizeColumn));
        for (int d = 0; d < kDirections; ++d) {
            QString h = Q(text(4180 + d));
            // The directions that belong to the opening editor are marked.
            if (own[static_cast<std::size_t>(d)]) h = "[" + h + "]";
            heads << h;
        }
        t->setColumnCount(static_cast<int>(heads.size()));
        t->setHorizontalHeaderLabels(heads);
        t->setToolTip(Q(text(kt.amountsHeading)));
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

        // Panel captions and units.
        auto label = [this](const QString& name, const std::string& s) {
            // A missing label is passed over here. That lets the loop try both the Length and the
            // Area names for each kind, whichever of them its panel has.
            if (auto* l = findChild<QLabel*>(name)) l->setText(Q(s));
        };
        const QString i = QString::number(k);
        label("MM_NameL_" + i, text(4141));
        label("MM_UvalL_" + i, text(kt.valueCaption));
        label("MM_UvalA_" + i, kt.valueUnit);
        label("MM_LengthL_" + i, kt.sizeCaption ? text(kt.sizeCaption) : "");
        label("MM_LengthA_" + i, kt.sizeUnit);
        label("MM_AreaL_" + i, kt.sizeCaption ? text(kt.sizeCaption) : "");
        label("MM_AreaA_" + i, kt.sizeUnit);
        for (int d = 0; d < kDirections; ++d) {
            label(QString("MM_Fasade%1L_%2").arg(d).arg(k), text(kt.amountCaption[static_cast<std::size_t>(d)]));
            label(QString("MM_Fasade%1A_%2").arg(d).arg(k), text(kt.amountUnit));
        }

        const BridgeKind kind = kKinds[k];
        // Gives -1 when no row is current. The presenter receives that number as it is.
        auto selected = [t] { return t->currentRow(); };
        connect(findChild<QPushButton*>(p + "_NrAdd"), &QPushButton::clicked, this, [this, kind] {
            presenter_->add(kind);
            showPanel();
        });
        auto edit = [this, kind, selected] {
            // The panel is shown only when the presenter accepts the row; otherwise the list page
            // stays as it was.
            if (presenter_->edit(kind, selected())) showPanel();
        };
        connect(findChild<QPushButton*>(p + "_NrEdit"), &QPushButton::clicked, this, edit);
        connect(t, &QTableWidget::cellDoubleClicked, this, edit);
        connect(findChild<QPushButton*>(p + "_NrDelete"), &QPushButton::clicked, this, [this, kind, selected] {
            presenter_->remove(kind, selected());
            refill(kind);
        });
        connect(t, &QTableWidget::itemSelectionChanged, this, [this, t, p] {
            // Both tests are needed: a table can keep a current cell after its selection has been
            // cleared, and the buttons should follow the selection.
            const bool any = t->currentRow() >= 0 && !t->selectedItems().isEmpty();
            findChild<QPushButton*>(p + "_NrEdit")->setVisible(any);
            findChild<QPushButton*>(p + "_NrDelete")->setVisible(any);
        });
        // The boxes are read into the panel before the presenter judges them. If `panel` is still
        // set afterwards the entry was not taken, and the page stays open with what the user
        // typed.
        connect(findChild<QPushButton*>("PointOK_" + i), &QPushButton::clicked, this, [this, kind] {
            readPanel();
            presenter_->panelOk();
            if (!presenter_->panel) {
                refill(kind);
                showPanel();
            }
        });
        connect(findChild<QPushButton*>("PointCancel_" + i), &QPushButton::clicked, this, [this, kind] {
            presenter_->panelCancel();
            refill(kind);
            showPanel();
        });
        // Comes after the connections, so that selecting the last row below fires the selection
        // handler and brings back the two buttons `refill` has just hidden.
        refill(kind);
        // The last bridge of a list is the current one.
        if (t->rowCount() > 0) t->selectRow(t->rowCount() - 1);
    }

    QTableWidget* s = form_->Summary;
    // Seven columns: the heading 4180, the five texts 4380 to 4384, and 4387. `fillSummary` fills
    // them from `Column[0]` to `Column[6]`.
    s->setColumnCount(7);
    s->setRowCount(15);
    QStringList cols{Q(text(4180))};
    for (int n = 4380; n <= 4384; ++n) cols << Q(text(n));
    cols << Q(text(4387));
    s->setHorizontalHeaderLabels(cols);
    QStringList rows;
    // Fifteen headings, in the same order as the `rows` array in `fillSummary`. A row moved in one
    // place must be moved in the other.
    for (int n : {4198, 4199, 4200, 4202, 4369, 4370, 4371, 4372, 4373, 4374, 4375, 4376, 4377, 4378, 4379})
        rows << Q(text(n));
    s->setVerticalHeaderLabels(rows);
    s->setEditTriggers(QAbstractItemView::NoEditTriggers);
    s->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    form_->Exist->setChecked(presenter_->included);
    // `clicked` comes from the user only, so the `setChecked` above would not write back to the
    // presenter even if it ran later.
    connect(form_->Exist, &QCheckBox::clicked, this, [this](bool on) {
        presenter_->included = on;
        showIncluded();
    });
    // Every change of tab recalculates the summary and lets the presenter give its messages, also
    // when the new tab is a bridge list.
    connect(form_->VISNINGSDATA, &QTabWidget::currentChanged, this, [this](int tab) {
        // The summary's printout belongs to the summary tab.
        form_->UMPrint->setVisible(tab == 3);
        fillSummary(true);
    });
    setUpPanels();
    connect(form_->ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(form_->Cancel, &QPushButton::clicked, this, [this] { reject(); });
    showIncluded();
    showPanel();
    // Windows, doors and area bridges larger than their wall are told as the
    // window opens, not only once the user changes tab.
    fillSummary(true);
}

// Defined here because the header only declares `Ui::UmItegated`, and `unique_ptr` needs the
// complete type to delete it.
UmItegated::~UmItegated() = default;

QTableWidget* UmItegated::list(BridgeKind kind) const {
    return findChild<QTableWidget*>(QString(kPrefix[Index(kind)]) + "_List");
}

QTableWidget* UmItegated::summaryTable() const { return form_->Summary; }

void UmItegated::showTab(int tab) { form_->VISNINGSDATA->setCurrentIndex(tab); }

// Draws one list again from the presenter. Any earlier selection is lost, because row numbers may
// mean other bridges after an add or a delete.
void UmItegated::refill(BridgeKind kind) {
    const int k = Index(kind);
    const QString p = kPrefix[k];
    QTableWidget* t = list(kind);
    const auto rows = presenter_->rows(kind);
    findChild<QLabel*>(p + "_Nr")->setText(QString::number(presenter_->count(kind)));
    t->clearContents();
    t->setRowCount(static_cast<int>(rows.size()));
    const bool sized = kind != BridgeKind::Point;
    for (int r = 0; r < t->rowCount(); ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        int c = 0;
        // The table takes ownership of each item, and `clearContents` above has deleted the
        // earlier ones. `c` runs on through the row, so a point bridge's amounts start in column 2
        // and the other kinds' in column 3.
        t->setItem(r, c++, new QTableWidgetItem(Q(row.name)));
        t->setItem(r, c++, new QTableWidgetItem(Q(row.value)));
        if (sized) t->setItem(r, c++, new QTableWidgetItem(Q(row.size)));
        for (const std::string& a : row.amounts) t->setItem(r, c++, new QTableWidgetItem(Q(a)));
    }
    // Edit and delete wait for a row to be chosen.
    findChild<QPushButton*>(p + "_NrEdit")->setVisible(false);
    findChild<QPushButton*>(p + "_NrDelete")->setVisible(false);
    t->clearSelection();
    // Without this the current row could survive the refill, and `currentRow()` would hand an old
    // row number to edit or delete.
    t->setCurrentCell(-1, -1);
}

// Makes the pages match `presenter_->panel`: page 1 is the entry and page 0 the list. As there is
// one panel for the three kinds, opening one puts the other two back on their lists.
void UmItegated::showPanel() {
    const auto& panel = presenter_->panel;
    for (int k = 0; k < 3; ++k) {
        auto* pages = findChild<QStackedWidget*>(QString(kPrefix[k]) + "_Pages");
        const bool open = panel && Index(panel->kind) == k;
        pages->setCurrentIndex(open ? 1 : 0);
    }
    // While a bridge is being entered the window's own OK waits.
    form_->ok->setEnabled(!panel);
    if (!panel) return;
    const QString i = QString::number(Index(panel->kind));
    findChild<QLineEdit*>("MM_NameT_" + i)->setText(Q(panel->name));
    findChild<QLineEdit*>("MM_UvalT_" + i)->setText(Q(panel->value));
    // The size goes to whichever of the two boxes the panel has, and a panel may have neither. The
    // name, value and direction boxes must exist for each kind.
    if (auto* e = findChild<QLineEdit*>("MM_LengthT_" + i)) e->setText(Q(panel->size));
    if (auto* e = findChild<QLineEdit*>("MM_AreaT_" + i)) e->setText(Q(panel->size));
    for (int d = 0; d < kDirections; ++d)
        findChild<QLineEdit*>(QString("MM_Fasade%1T_%2").arg(d).arg(i))
            ->setText(Q(panel->amounts[static_cast<std::size_t>(d)]));
    // Brings the tab of the open entry forward. If another tab was showing, this also fires
    // `currentChanged` and so recalculates the summary.
    form_->VISNINGSDATA->setCurrentIndex(Index(panel->kind));
}

// The reverse of `showPanel`. The texts are stored as typed and nothing is parsed here; it must
// run before `panelOk`, or the presenter would judge the old texts.
void UmItegated::readPanel() {
    auto& panel = presenter_->panel;
    if (!panel) return;
    const QString i = QString::number(Index(panel->kind));
    panel->name = findChild<QLineEdit*>("MM_NameT_" + i)->text().toStdString();
    panel->value = findChild<QLineEdit*>("MM_UvalT_" + i)->text().toStdString();
    if (auto* e = findChild<QLineEdit*>("MM_LengthT_" + i)) panel->size = e->text().toStdString();
    if (auto* e = findChild<QLineEdit*>("MM_AreaT_" + i)) panel->size = e->text().toStdString();
    for (int d = 0; d < kDirections; ++d)
        panel->amounts[static_cast<std::size_t>(d)] =
            findChild<QLineEdit*>(QString("MM_Fasade%1T_%2").arg(d).arg(i))->text().toStdString();
}

void UmItegated::fillSummary(bool tell) {
    // The two calls give the same kind of result; `tell` picks `showSummary`, the one that may
    // also speak to the user.
    const UValueSummary s = tell ? presenter_->showSummary() : presenter_->summary();
    QTableWidget* t = form_->Summary;
    for (int c = 0; c <= 6; ++c) {
        const UValueColumn& v = s.Column[static_cast<std::size_t>(c)];
        const double rows[] = {v.P, v.N, v.L, v.O, v.I, v.C, v.E, v.J, v.G, v.A, v.H, v.M, v.K, v.Q, v.B};
        // Marks which rows show a figure. The second, third and fifth rows are blank unless their
        // own value is positive; the fourth depends on `v.L` and the sixth on `v.I`, the rows just
        // above them.
        const bool shown[] = {true, v.N > 0, v.L > 0, v.L > 0, v.I > 0, v.I > 0, true, true,
                              true, true, true,  true,    true,    true,    true};
        for (int r = 0; r < 15; ++r) {
            // Rounds to three decimals before the text is made: 0.12345 becomes 123.45, then 123,
            // and shows as 0.123.
            const double x = std::round(rows[r] * 1000) / 1000;
            auto* item = new QTableWidgetItem(shown[r] ? Q(GeneralText(x, presenter_->decimalSignOf())) : QString());
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t->setItem(r, c, item);
        }
    }
}

void UmItegated::showIncluded() {
    // Bridges already counted elsewhere leave nothing to enter here.
    const bool sheet = form_->TypicalValues->isVisibleTo(this) || form_->Descript->isVisibleTo(this);
    form_->VISNINGSDATA->setVisible(!presenter_->included && !sheet);
}

// The button is disabled while an entry is open, but `accept` can be called in other ways, so the
// test is repeated here. The presenter hands on its model before the dialog closes; `reject` has
// no such step, which is how Cancel drops the edits.
void UmItegated::accept() {
    if (presenter_->panel) return;
    presenter_->ok();
    QDialog::accept();
}

namespace {

// Typical ψ of linear thermal bridges, W/K per metre: none, good, typical,
// poor, very poor, and the unit of each joint.
struct TypicalBridge {
    // `jointText` is the language's text number and `joint` the caption used when the language has
    // none. The five `psi` values fill table columns 1 to 5 in order.
    int jointText;
    const char* joint;
    std::array<double, 5> psi;
    bool around;  // per metre round an opening, else per metre of joint
};
constexpr TypicalBridge kTypical[] = {
    {10863, "Bjälklag/Yttervägg", {0, 0.01, 0.05, 0.2, 0.4}, false},
    {10864, "Yttervägg/Innervägg", {0, 0.01, 0.03, 0.2, 0.4}, false},
    {10865, "Yttervägg/Yttervägg", {0, 0.06, 0.08, 0.2, 0.8}, false},
    {10866, "Fönsteranslutning", {0, 0.02, 0.03, 0.06, 0.4}, true},
    {10867, "Dörranslutning", {0, 0.02, 0.03, 0.06, 0.4}, true},
    {10868, "Tak/Yttervägg", {0, 0.07, 0.09, 0.3, 0.8}, false},
    {10869, "Grundkonstruktion/Yttervägg", {0, 0.08, 0.14, 0.3, 0.8}, false},
    {10870, "Balkong/Yttervägg", {0, 0.1, 0.2, 0.8, 1.2}, false},
};


}  // namespace

// Called once by the constructor, after the tabs are set up: it fills the two information sheets
// and connects the buttons around the tabs.
void UmItegated::setUpPanels() {
    form_->PrinHole->setText(Q(text(4385)));
    form_->UMPrint->setText(Q(text(4386)));
    form_->DescriptionV->setText(Q(text(4133)));
    form_->Hints1->setText(Q(TextOrDefault([this](int n) { return text(n); }, 16491, "Vanliga värden på köldbryggor")));
    // Sets the state for the tab the form starts on, since `currentChanged` reports only later
    // changes.
    form_->UMPrint->setVisible(form_->VISNINGSDATA->currentIndex() == 3);
    for (QPushButton* b : {form_->PrinHole, form_->UMPrint}) {
        b->setEnabled(false);
        b->setToolTip(said(10871, "Utskrift är inte inställd"));
    }

    QTableWidget* t = form_->Image1;
    t->setColumnCount(7);
    t->setHorizontalHeaderLabels({said(10872, "Konstruktionsdel"), said(10873, "Inget"), said(10874, "Bra"),
                                  said(10875, "Typiskt"), said(10876, "Dåligt"), said(10877, "Mycket dåligt"),
                                  said(13602, "Sort")});
    // One row more than the table of joints: the eight joints take rows 0 to 7, and row 8 is the
    // extra one filled after the loop.
    t->setRowCount(static_cast<int>(std::size(kTypical)) + 1);
    t->setToolTip(said(10878, "Prestanda"));
    const char sign = presenter_->decimalSignOf();
    for (int r = 0; r < static_cast<int>(std::size(kTypical)); ++r) {
        const TypicalBridge& b = kTypical[r];
        t->setItem(r, 0, new QTableWidgetItem(said(b.jointText, b.joint)));
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(Q(GeneralText(b.psi[static_cast<std::size_t>(c)], sign)));
            item->setTextAlignment(Qt::AlignCenter);
            t->setItem(r, c + 1, item);
        }
        t->setItem(r, 6, new QTableWidgetItem(b.around ? said(10880, "W/K/m omslutning") : said(10879, "W/K/m anslutning")));
    }
    // The extra row has a name and a unit but no figures; columns 1 to 5 stay empty.
    const int extra = t->rowCount() - 1;
    t->setItem(extra, 0, new QTableWidgetItem(said(17049, "Extra")));
    t->setItem(extra, 6, new QTableWidgetItem(said(10881, "W/K/m² yttervägg")));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->resizeColumnsToContents();
    form_->Descriptp->setText(QString::fromStdString(AverageUValue::DefinitionHtml([this](int n) { return text(n); })));

    connect(form_->Hints1, &QPushButton::clicked, this, [this] { showOnly(form_->TypicalValues); });
    connect(form_->Command1, &QPushButton::clicked, this, [this] { hidePanel(form_->TypicalValues); });
    connect(form_->DescriptionV, &QPushButton::clicked, this, [this] { showOnly(form_->Descript); });
    connect(form_->DescriptCancel, &QPushButton::clicked, this, [this] { hidePanel(form_->Descript); });
    // The button and its panel take turns: opening the panel hides the button, and `CancelPryrt`
    // swaps them back.
    connect(form_->Administera, &QPushButton::clicked, this, [this] {
        showOnly(form_->Adminstratorpanel);
        form_->Administera->hide();
    });
    connect(form_->CancelPryrt, &QPushButton::clicked, this, [this] {
        form_->Adminstratorpanel->hide();
        form_->Administera->show();
    });
    connect(form_->Export_0, &QPushButton::clicked, this, [this] { presenter_->announceTransfer(0); });
    connect(form_->Export_1, &QPushButton::clicked, this, [this] { presenter_->announceTransfer(1); });

    connect(form_->PrinHole, &QPushButton::clicked, this, [this] {
        // The order matters: the presenter's question is put only when there are settings to print
        // with, and a refusal ends here before a file is chosen.
        if (!printSettings_ || !presenter_->confirmInputPrintout()) return;
        // The name is language text 16854 with the ending added, for example Koldbryggor.pdf when
        // the language has no such text.
        const std::string name = said(16854, "Koldbryggor").toStdString() + ".pdf";
        ChoosePdfAndPrint(*printSettings_, ui_, name, "KD7 " + text(4388), [this](Printing& e) {
            PrintBridgeInputPages(e, presenter_->constructionInEditing(), presenter_->model(), printForm_);
        });
    });
    connect(form_->UMPrint, &QPushButton::clicked, this, [this] {
        if (!printSettings_) return;
        ChoosePdfAndPrint(*printSettings_, ui_, "Um.pdf", "KD7 " + text(4393), [this](Printing& e) {
            PrintBridgeSummaryPage(e, presenter_->constructionInEditing(), presenter_->model(), printForm_);
        });
    });
}

void UmItegated::showOnly(QWidget* panel) {
    // One information panel at a time, over the tabs as a sheet of its own.
    for (QWidget* w : {static_cast<QWidget*>(form_->TypicalValues), static_cast<QWidget*>(form_->Descript)})
        if (w != panel) w->hide();
    // The administrator panel does not take the place of the tabs, so only the two sheets hide
    // them.
    if (panel != form_->Adminstratorpanel) form_->VISNINGSDATA->hide();
    panel->show();
}

void UmItegated::hidePanel(QWidget* panel) {
    panel->hide();
    // Must follow `hide()`: `showIncluded` looks at whether a sheet is still showing. It also
    // keeps the tabs hidden when the check box says the bridges are already included.
    showIncluded();
}

// Keeps a pointer to `settings`, which must therefore live as long as the window can print. The
// page form is moved in and kept. Clearing the tooltips removes the notice `setUpPanels` put
// there.
void UmItegated::SetPrintout(ProgramSettings& settings, PageFormSources form) {
    printSettings_ = &settings;
    printForm_ = std::move(form);
    for (QPushButton* b : {form_->PrinHole, form_->UMPrint}) {
        b->setEnabled(true);
        b->setToolTip(QString());
    }
}

}  // namespace kd7
