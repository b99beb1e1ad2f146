/*
 * Builds the ground construction dialog in one of two forms, extended or plain, and passes what
 * the user does to a GroundEditor presenter. Nine line edits mirror the presenter's bvarde texts
 * by index: typing copies a box into its slot, and showFields() copies the slots back after the
 * presenter may have changed them. The check boxes set presenter flags, and in the extended form
 * showGroups() hides or shows the wall rows from them. The slab calculator returns its U-value
 * through a callback into the same slots. On OK, accept() gathers all the boxes once more and
 * closes only if the presenter agrees.
 */
#include "model/envelope/gui/Kon_base.h"

#include "base/FormatPattern.h"
#include "model/envelope/gui/ConstructionOverview.h"
#include "model/envelope/gui/KeyInfo.h"
#include "model/envelope/gui/Uvalplatta.h"
#include "settings/UvalBaseType.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd7 {

namespace {

// fromStdString reads the bytes as UTF-8, so texts passed through here have to be UTF-8 already.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// A caption by text number, with the window's own as fallback.
QString Caption(const ConstructionOverview& o, int n, const char* fallback) {
    // An empty text counts as missing, so a caption is blank only if the fallback is blank too.
    const std::string t = o.languageText(n);
    return t.empty() ? QString::fromUtf8(fallback) : Q(t);
}

}  // namespace

// The dialog keeps a reference to the overview and a bare pointer to slabBase, so both must
// outlive it. slabBase may be null; the slab calculator is then unavailable.
Kon_base::Kon_base(ConstructionOverview& overview, bool extended, UvalBaseType* slabBase, QWidget* parent)
    : QDialog(parent), overview_(overview), slabBase_(slabBase),
      presenter_(std::make_unique<GroundEditor>(overview, extended)) {
    setWindowTitle(extended ? QStringLiteral("Grundkonstruktion") : Caption(overview, 1904, "Platta mot mark"));
    auto* top = new QVBoxLayout(this);

    // The index i is the same in bvarde, fields_, the object names and the GroundEditor field
    // constants, so a new field has to be added to all of them and to each loop that runs to 9.
    for (int i = 0; i < 9; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString("bvarde_%1").arg(i));
        fields_[static_cast<std::size_t>(i)] = box;
        // textEdited fires for user input only, not for setText(), so refreshing the boxes in
        // showFields() does not echo back into the presenter.
        connect(box, &QLineEdit::textEdited, this,
                [this, i](const QString& t) { presenter_->bvarde[static_cast<std::size_t>(i)] = t.toStdString(); });
        // Leaving a field rewrites that field only: the others may hold
        // what another window wrote and is read at OK.
        connect(box, &QLineEdit::editingFinished, this, [this, box, i] {
            // The order matters: fieldLeft(i) works on the stored text, so the box is copied in
            // first and the possibly rewritten text is read back afterwards.
            presenter_->bvarde[static_cast<std::size_t>(i)] = box->text().toStdString();
            presenter_->fieldLeft(i);
            box->setText(QString::fromStdString(presenter_->bvarde[static_cast<std::size_t>(i)]));
        });
    }
    // This box is placed in no layout and would otherwise float in the dialog's corner. It still
    // takes part in showFields() and accept(), so its slot keeps its value.
    field(GroundEditor::LoadedU)->hide();

    auto ask = [this](int i) {
        auto* b = new QPushButton("?", this);
        b->setObjectName(QString("ask_%1").arg(i));
        b->setFixedWidth(24);
        connect(b, &QPushButton::clicked, this, [this, b, i] {
            KeyInfo::Show(this, Q(presenter_->helpText(i)), b->pos() + QPoint(30, 0), Caption(overview_, 3421, "Stäng"));
        });
        return b;
    };
    auto slabButton = [this](int k) {
        auto* b = new QPushButton(Caption(overview_, 1905, "Beräkna uvärde"), this);
        b->setObjectName(QString("uvalbestam_%1").arg(k));
        // Without a slab base the button stays visible but grey, matching the null check in
        // openSlabCalculator().
        b->setEnabled(slabBase_ != nullptr);
        connect(b, &QPushButton::clicked, this, [this, k] { openSlabCalculator(k); });
        return b;
    };
    const QString note = Caption(overview, 360, "OBS Ange det kombinerade U-värdet för både platta och mark");
    const QString areaCaption = Caption(overview, 363, "Area [m²]");
    const QString uCaption = Caption(overview, 358, "U-värde [W/°C·m²]");

    // The slab rows.
    auto* slab = new QGroupBox(extended ? QString() : Caption(overview, 1904, "Platta mot under zon"), this);
    slab->setObjectName("GroundFrame");
    auto* g = new QGridLayout(slab);
    g->addWidget(new QLabel(extended ? Caption(overview, 363, "Golvarea [m²]") : areaCaption, slab), 0, 0);
    g->addWidget(field(GroundEditor::FloorArea), 0, 1);
    g->addWidget(ask(0), 0, 2);
    g->addWidget(new QLabel(uCaption, slab), 1, 0);
    g->addWidget(field(GroundEditor::SlabU), 1, 1);
    g->addWidget(ask(1), 1, 2);
    g->addWidget(slabButton(0), 1, 3);
    g->addWidget(new QLabel(note, slab), 2, 0, 1, 4);
    g->addWidget(new QLabel(Caption(overview, 7584, "influence of outdoor air"), slab), 3, 0);
    g->addWidget(field(GroundEditor::AirShare), 3, 1);
    g->addWidget(ask(3), 3, 2);
    g->addWidget(new QLabel(Caption(overview, 361, "Temperatur [°C]"), slab), 4, 0);
    g->addWidget(field(GroundEditor::GroundTemp), 4, 1);
    g->addWidget(ask(2), 4, 2);
    top->addWidget(slab);

    // A row of label, field and help button in a widget of its own, so that
    // a wall group shows and hides as one.
    auto row = [this, &ask](const QString& caption, int f, int a) {
        // Adding the shared field to this layout makes it a child of w, which is why hiding w
        // hides the field as well.
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(caption, w), 1);
        h->addWidget(field(f));
        h->addWidget(ask(a));
        return w;
    };

    // Each form creates its own check boxes: upper_ and lower_ here, basement_ in the other
    // branch. Code that runs for both forms must test these pointers first.
    if (extended) {
        upper_ = new QCheckBox("Källarväggar som är ovan jord", this);
        upper_->setObjectName("Groundconstruction_UpperWall");
        auto* upperBox = new QWidget(this);
        auto* uh = new QHBoxLayout(upperBox);
        uh->setContentsMargins(0, 0, 0, 0);
        uh->addWidget(upper_, 1);
        uh->addWidget(ask(4));
        top->addWidget(upperBox);
        upperRows_ = {row(areaCaption, GroundEditor::AboveArea, 5), row(uCaption, GroundEditor::AboveU, 6)};
        for (QWidget* w : upperRows_) top->addWidget(w);

        lower_ = new QCheckBox("Källarväggar som är under jord", this);
        lower_->setObjectName("Groundconstruction_LowerWall");
        auto* lowerBox = new QWidget(this);
        auto* lh = new QHBoxLayout(lowerBox);
        lh->setContentsMargins(0, 0, 0, 0);
        lh->addWidget(lower_, 1);
        lh->addWidget(ask(7));
        top->addWidget(lowerBox);
        QWidget* belowU = row(uCaption, GroundEditor::BelowU, 11);
        // The cast holds because row() gives its widget a QHBoxLayout. Button 1 marks the
        // below-ground wall as the target of the calculated value, where button 0 marks the slab.
        static_cast<QHBoxLayout*>(belowU->layout())->addWidget(slabButton(1));
        // The list order is also the order on screen, and the note is included so that it
        // disappears together with the rows it explains.
        lowerRows_ = {row(areaCaption, GroundEditor::BelowArea, 9), belowU, new QLabel(note, this)};
        for (QWidget* w : lowerRows_) top->addWidget(w);

        connect(upper_, &QCheckBox::clicked, this, [this](bool on) {
            // The presenter is told first, since both refreshes read its state: showFields() the
            // texts and showGroups() the flag.
            presenter_->setUpperWall(on);
            showFields();
            showGroups();
        });
        connect(lower_, &QCheckBox::clicked, this, [this](bool on) {
            presenter_->setLowerWall(on);
            showFields();
            showGroups();
        });
    } else {
        basement_ = new QCheckBox("Källare", this);
        basement_->setObjectName("BasementEnabled");
        top->addWidget(basement_);
        // Ticking this only records the flag; the wall frame below stays visible and editable
        // either way.
        connect(basement_, &QCheckBox::clicked, this, [this](bool on) { presenter_->basementEnabled = on; });
        auto* walls = new QGroupBox("Källarväggar", this);
        walls->setObjectName("CellarWallFrame");
        auto* wg = new QGridLayout(walls);
        wg->addWidget(new QLabel("Del av källarväggar som är ovan jord", walls), 0, 0, 1, 5);
        wg->addWidget(new QLabel(areaCaption, walls), 1, 0);
        wg->addWidget(field(GroundEditor::AboveArea), 1, 1);
        wg->addWidget(new QLabel(uCaption, walls), 1, 2);
        wg->addWidget(field(GroundEditor::AboveU), 1, 3);
        wg->addWidget(ask(4), 1, 4);
        wg->addWidget(new QLabel("Del av källarväggar som är under jord", walls), 2, 0, 1, 5);
        wg->addWidget(new QLabel(areaCaption, walls), 3, 0);
        wg->addWidget(field(GroundEditor::BelowArea), 3, 1);
        wg->addWidget(new QLabel(uCaption, walls), 3, 2);
        wg->addWidget(field(GroundEditor::BelowU), 3, 3);
        wg->addWidget(ask(9), 3, 4);
        top->addWidget(walls);
    }

    // The basement as its own zone and floor heating: their settings
    // frames are not part of this window yet, so their buttons are shown
    // but not available. The boxes are stored with OK.
    auto zoneRow = [&](QCheckBox*& box, const char* name, const QString& caption, const char* button, int a) {
        box = new QCheckBox(caption, this);
        box->setObjectName(name);
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(box, 1);
        auto* settings = new QPushButton("Inställningar", w);
        settings->setObjectName(button);
        settings->setEnabled(false);
        h->addWidget(settings);
        h->addWidget(ask(a));
        // In the plain form the row is built but hidden, so ownZone_ and floorHeat_ exist in both
        // forms and are used below without a null check.
        w->setVisible(presenter_->extended());
        top->addWidget(w);
    };
    // Help numbers depend on the form: 5 is this row in the plain form but the above-ground area
    // row in the extended one.
    zoneRow(ownZone_, "BasementZon", "Källare som egen zon", "BasementSettings", extended ? 12 : 5);
    zoneRow(floorHeat_, "FloorHeatEnabled", Caption(overview, 854, "Floor Heat Enabled"), "FloorheatSettings",
            extended ? 13 : 7);
    connect(ownZone_, &QCheckBox::clicked, this, [this](bool on) { presenter_->ownZone = on; });
    connect(floorHeat_, &QCheckBox::clicked, this, [this](bool on) { presenter_->floorHeat = on; });

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(Caption(overview, 596, "&Ok"), this);
    ok->setObjectName("ok");
    auto* cancel = new QPushButton(Caption(overview, 287, "&Avbryt"), this);
    cancel->setObjectName("Cancel");
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });

    // The boxes are set from the presenter after the connections are made. That is harmless
    // because clicked, unlike toggled, is not emitted by setChecked().
    if (upper_) upper_->setChecked(presenter_->upperWall);
    if (lower_) lower_->setChecked(presenter_->lowerWall);
    if (basement_) basement_->setChecked(presenter_->basementEnabled);
    ownZone_->setChecked(presenter_->ownZone);
    floorHeat_->setChecked(presenter_->floorHeat);
    showFields();
    showGroups();
}

// Takes down the help opened by a "?" button along with the dialog, however the dialog was closed.
Kon_base::~Kon_base() { KeyInfo::Close(); }

void Kon_base::showFields() {
    for (int i = 0; i < 9; ++i) {
        const QString t = Q(presenter_->bvarde[static_cast<std::size_t>(i)]);
        // Setting an unchanged text would still move the cursor and clear the undo history, so
        // equal texts are skipped.
        if (field(i)->text() != t) field(i)->setText(t);
    }
}

// Hidden rows keep their texts, and accept() still copies them; the presenter's flags tell whether
// the wall group is on.
void Kon_base::showGroups() {
    if (!presenter_->extended()) return;
    for (QWidget* w : upperRows_) w->setVisible(presenter_->upperWall);
    for (QWidget* w : lowerRows_) w->setVisible(presenter_->lowerWall);
}

// Returns the calculator just shown, or null without a slab base. The window deletes itself on
// closing, so callers must not keep the pointer beyond that.
Uvalplatta* Kon_base::openSlabCalculator(int button) {
    if (!slabBase_) return nullptr;
    // Closing the earlier calculator first leaves one at a time, so two windows cannot deliver to
    // different fields.
    if (auto* open = findChild<Uvalplatta*>("Uvalplatta")) open->close();
    // The result goes into the field of the button that opened it, even
    // when this window is no longer the active one.
    auto store = [this, button](float u) {
        // The number is turned into text with the overview's decimal sign, since the slots hold
        // text as typed. showFields() then brings it to the screen.
        presenter_->slabResult(button, GeneralText(u, overview_.decimalSign()));
        showFields();
    };
    SlabCalculator::Services svc{overview_.dialogs(), [this](int n) { return overview_.languageText(n); },
                                 overview_.decimalSign(), store};
    auto* w = new Uvalplatta(*slabBase_, std::move(svc), this);
    w->setObjectName("Uvalplatta");
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

void Kon_base::accept() {
    // A field typed in but not left counts as left.
    for (int i = 0; i < 9; ++i)
        presenter_->bvarde[static_cast<std::size_t>(i)] = field(i)->text().toStdString();
    // When ok() returns false the dialog stays open with the entries in place, so the user can go
    // on editing.
    if (presenter_->ok()) QDialog::accept();
}

}  // namespace kd7
