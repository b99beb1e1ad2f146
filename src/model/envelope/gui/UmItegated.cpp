/*
 * Drives a dialog with one tab per bridge kind and a summary table, while the figures and edits
 * live in the presenter. The constructor finds each kind's widgets by names built from a prefix or
 * index, then sets their texts and wires their buttons. Add and edit open an entry panel:
 * showPanel copies the presenter's panel into the fields, readPanel copies them back before
 * panelOk, and refill then rebuilds the list. That optional panel is the shared state: it decides
 * which page shows and holds back the window's OK.
 */
#include "model/envelope/gui/UmItegated.h"

#include "ui_UmItegated.h"

#include "base/FormatPattern.h"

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
// Object-name prefixes in the form: kind 1 gives LK_List, LK_NrAdd, LK_Pages. kPrefix, kKinds and
// kTexts run in parallel and Index turns a kind back into a position, so the numeric values of
// BridgeKind must follow this order.
constexpr const char* kPrefix[3] = {"PK", "LK", "YK"};
constexpr BridgeKind kKinds[3] = {BridgeKind::Point, BridgeKind::Linear, BridgeKind::Area};

// Captions of a kind's list and panel (language text numbers) and units.
struct KindTexts {
    // Zero in sizeColumn leaves the size column out of the list, and zero in sizeCaption leaves
    // the size label blank.
    int count, valueColumn, sizeColumn, valueCaption, sizeCaption;
    const char *valueUnit, *sizeUnit;
    std::array<int, kDirections> amountCaption;
    int amountUnit, amountsHeading;
};
constexpr KindTexts kTexts[3] = {
    {4194, 4142, 0, 4159, 0, "[W/°C]", "", {4160, 4161, 4162, 4163, 4164, 4165}, 4166, 4186},
    {4197, 4144, 4195, 4144, 4145, "[W/°C,m]", "[m]", {4146, 4148, 4149, 4150, 4151, 4152}, 4147, 4187},
    {4201, 4168, 4196, 4168, 4169, "[W/°C,m²]", "[m²]", {4170, 4171, 4172, 4173, 4174, 4175}, 4147, 4187},
};

int Index(BridgeKind k) { return static_cast<int>(k); }

}  // namespace

UmItegated::UmItegated(BridgeModelOwner& owner, ThermalBridgeEditor::Services services, QWidget* parent)
    : QDialog(parent), presenter_(std::make_unique<ThermalBridgeEditor>(owner, std::move(services))),
      form_(std::make_unique<Ui::UmItegated>()) {
    form_->setupUi(this);
    form_->Exist->setText(Q(text(4132)));
    for (int t = 0; t < 4; ++t) form_->VISNINGSDATA->setTabText(t, Q(text(4134 + t)));

    const auto own = presenter_->ownDirections();
    for (int k = 0; k < 3; ++k) {
        const KindTexts& kt = kTexts[k];
        const QString p = kPrefix[k];
        // findChild gives null for an unknown name and the result is used directly, so the form
        // must hold these widgets for all three prefixes.
        findChild<QLabel*>(p + "_NrCaption")->setText(Q(text(kt.count)));
        findChild<QPushButton*>(p + "_NrAdd")->setText(Q(text(4176)));
        findChild<QPushButton*>(p + "_NrEdit")->setText(Q(text(4178)));
        findChild<QPushButton*>(p + "_NrDelete")->setText(Q(text(4179)));
        QTableWidget* t = list(kKinds[k]);
        QStringList heads{Q(text(4141)), Q(text(kt.valueColumn))};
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
            // Names the form lacks are skipped, so the calls below can ask for both the Length and
            // the Area label of each kind even where a page has just one.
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
        // Reads the row at click time, counted from 0; it is -1 when no row is current.
        auto selected = [t] { return t->currentRow(); };
        connect(findChild<QPushButton*>(p + "_NrAdd"), &QPushButton::clicked, this, [this, kind] {
            presenter_->add(kind);
            showPanel();
        });
        auto edit = [this, kind, selected] {
            if (presenter_->edit(kind, selected())) showPanel();
        };
        connect(findChild<QPushButton*>(p + "_NrEdit"), &QPushButton::clicked, this, edit);
        connect(t, &QTableWidget::cellDoubleClicked, this, edit);
        connect(findChild<QPushButton*>(p + "_NrDelete"), &QPushButton::clicked, this, [this, kind, selected] {
            presenter_->remove(kind, selected());
            refill(kind);
        });
        connect(t, &QTableWidget::itemSelectionChanged, this, [this, t, p] {
            // The current row can outlive a cleared selection, so testing it alone could leave
            // Edit and Delete visible with nothing highlighted.
            const bool any = t->currentRow() >= 0 && !t->selectedItems().isEmpty();
            findChild<QPushButton*>(p + "_NrEdit")->setVisible(any);
            findChild<QPushButton*>(p + "_NrDelete")->setVisible(any);
        });
        connect(findChild<QPushButton*>("PointOK_" + i), &QPushButton::clicked, this, [this, kind] {
            // panelOk takes no arguments, so the field texts must reach the presenter's panel
            // first. If the panel is still there afterwards the entry was not taken, and the page
            // stays open with the text as typed.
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
        refill(kind);
        // The last bridge of a list is the current one.
        if (t->rowCount() > 0) t->selectRow(t->rowCount() - 1);
    }

    QTableWidget* s = form_->Summary;
    // Seven columns: text 4180, the five from 4380 to 4384, and 4387. The fifteen row texts below
    // stand in the order of the values in fillSummary, so a change to one list needs the same
    // change in the other.
    s->setColumnCount(7);
    s->setRowCount(15);
    QStringList cols{Q(text(4180))};
    for (int n = 4380; n <= 4384; ++n) cols << Q(text(n));
    cols << Q(text(4387));
    s->setHorizontalHeaderLabels(cols);
    QStringList rows;
    for (int n : {4198, 4199, 4200, 4202, 4369, 4370, 4371, 4372, 4373, 4374, 4375, 4376, 4377, 4378, 4379})
        rows << Q(text(n));
    s->setVerticalHeaderLabels(rows);
    s->setEditTriggers(QAbstractItemView::NoEditTriggers);
    s->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    form_->Exist->setChecked(presenter_->included);
    // setChecked does not emit clicked, so the setting above is not written back to the presenter.
    connect(form_->Exist, &QCheckBox::clicked, this, [this](bool on) {
        presenter_->included = on;
        showIncluded();
    });
    // Bridge edits do not redraw the summary themselves; a change to any tab does.
    connect(form_->VISNINGSDATA, &QTabWidget::currentChanged, this, [this] { fillSummary(true); });
    connect(form_->ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(form_->Cancel, &QPushButton::clicked, this, [this] { reject(); });
    showIncluded();
    showPanel();
    fillSummary(false);
}

UmItegated::~UmItegated() = default;

QTableWidget* UmItegated::list(BridgeKind kind) const {
    return findChild<QTableWidget*>(QString(kPrefix[Index(kind)]) + "_List");
}

QTableWidget* UmItegated::summaryTable() const { return form_->Summary; }

void UmItegated::showTab(int tab) { form_->VISNINGSDATA->setCurrentIndex(tab); }

void UmItegated::refill(BridgeKind kind) {
    const int k = Index(kind);
    const QString p = kPrefix[k];
    QTableWidget* t = list(kind);
    const auto rows = presenter_->rows(kind);
    findChild<QLabel*>(p + "_Nr")->setText(QString::number(presenter_->count(kind)));
    t->clearContents();
    t->setRowCount(static_cast<int>(rows.size()));
    // The running column puts the first amount in column 2 for point bridges and in column 3 for
    // the other kinds, as in the headings.
    const bool sized = kind != BridgeKind::Point;
    for (int r = 0; r < t->rowCount(); ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        int c = 0;
        t->setItem(r, c++, new QTableWidgetItem(Q(row.name)));
        t->setItem(r, c++, new QTableWidgetItem(Q(row.value)));
        if (sized) t->setItem(r, c++, new QTableWidgetItem(Q(row.size)));
        for (const std::string& a : row.amounts) t->setItem(r, c++, new QTableWidgetItem(Q(a)));
    }
    // Edit and delete wait for a row to be chosen.
    findChild<QPushButton*>(p + "_NrEdit")->setVisible(false);
    findChild<QPushButton*>(p + "_NrDelete")->setVisible(false);
    t->clearSelection();
    // clearSelection keeps the current cell; without this line currentRow could still name a row
    // after the rebuild.
    t->setCurrentCell(-1, -1);
}

// Makes the pages mirror the presenter's panel: page 1 for the kind being entered, page 0 for the
// others. Without a panel it returns before touching the fields.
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
    // Length and Area fields both stand for panel->size, and either may be absent from a page.
    if (auto* e = findChild<QLineEdit*>("MM_LengthT_" + i)) e->setText(Q(panel->size));
    if (auto* e = findChild<QLineEdit*>("MM_AreaT_" + i)) e->setText(Q(panel->size));
    for (int d = 0; d < kDirections; ++d)
        findChild<QLineEdit*>(QString("MM_Fasade%1T_%2").arg(d).arg(i))
            ->setText(Q(panel->amounts[static_cast<std::size_t>(d)]));
    form_->VISNINGSDATA->setCurrentIndex(Index(panel->kind));
}

// The reverse of showPanel, using the same widget names. Texts are passed on as typed, with no
// parsing here, and without a panel nothing happens.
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

// With tell set, as on tab changes, the figures come from showSummary; the first fill in the
// constructor uses summary.
void UmItegated::fillSummary(bool tell) {
    const UValueSummary s = tell ? presenter_->showSummary() : presenter_->summary();
    QTableWidget* t = form_->Summary;
    for (int c = 0; c <= 6; ++c) {
        const UValueColumn& v = s.Column[static_cast<std::size_t>(c)];
        const double rows[] = {v.P, v.N, v.L, v.O, v.I, v.C, v.E, v.J, v.G, v.A, v.H, v.M, v.K, v.Q, v.B};
        const bool shown[] = {true, v.N > 0, v.L > 0, v.L > 0, v.I > 0, v.I > 0, true, true,
                              true, true, true,  true,    true,    true,    true};
        for (int r = 0; r < 15; ++r) {
            // Rounds to three decimals before formatting: 0.34567 becomes 345.67, then 346, then
            // 0.346.
            const double x = std::round(rows[r] * 1000) / 1000;
            auto* item = new QTableWidgetItem(shown[r] ? Q(GeneralText(x, presenter_->decimalSignOf())) : QString());
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t->setItem(r, c, item);
        }
    }
}

void UmItegated::showIncluded() {
    // Bridges already counted elsewhere leave nothing to enter here.
    form_->VISNINGSDATA->setVisible(!presenter_->included);
}

// The OK button is disabled during entry, but accept can also be called directly, so the panel is
// tested again here. The presenter's ok runs before the dialog closes; Cancel goes through reject
// and skips it.
void UmItegated::accept() {
    if (presenter_->panel) return;
    presenter_->ok();
    QDialog::accept();
}

}  // namespace kd7
