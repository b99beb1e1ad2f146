/*
 * Builds the ground editor's window in code and keeps its widgets in step with a
 * `GroundPresenter`. Typing goes straight into the presenter's texts, and `showFields()` and
 * `showGroups()` bring back what the presenter changed itself. The floor-heating and basement
 * frames work on the presenter's period settings instead: an edit is stored in the working copy,
 * then the curve is redrawn from it. OK collects the nine field texts once more and closes only if
 * the presenter accepts them. The slab calculator and the thermal-bridge window are children of
 * this one and return their results through the presenter.
 */
#include "model/envelope/gui/constructions/Kon_base.h"

#include "base/FormatPattern.h"
#include "model/envelope/gui/constructions/ConstructionOverview.h"
#include "model/envelope/gui/sketch/KeyInfo.h"
#include "model/envelope/gui/bridges/UmItegated.h"
#include "model/envelope/gui/uvalue/Uvalplatta.h"
#include "platform/gui/QtDrawingSurface.h"
#include "settings/UvalBaseType.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A caption by text number, with the window's own as fallback.
// A text the language lacks shows its built-in caption, never the placeholder.
QString Caption(const ConstructionOverview& o, int n, const char* fallback) {
    return Q(TextOrDefault([&o](int k) { return o.languageText(k); }, n, fallback));
}

}  // namespace

// A help button for the field help text i.
QPushButton* Kon_base::ask(int i) {
    auto* b = new QPushButton("?", this);
    b->setObjectName(QString("ask_%1").arg(i));
    b->setFixedWidth(24);
    connect(b, &QPushButton::clicked, this, [this, b, i] {
        // The help text is fetched at the click, not when the button is made. The popup opens 30
        // pixels right of the button's left edge, which leaves 6 beside its width of 24.
        KeyInfo::Show(this, Q(presenter_->helpText(i)), b->pos() + QPoint(30, 0), Caption(overview_, 3421, "Stäng"));
    });
    return b;
}

// A button that opens the slab calculator of row k.
QPushButton* Kon_base::slabButton(int k) {
    auto* b = new QPushButton(Caption(overview_, 1905, "Beräkna U-värde"), this);
    b->setObjectName(QString("uvalbestam_%1").arg(k));
    // Without a slab base the calculator has nothing to work on; `openSlabCalculator` tests for it
    // again.
    b->setEnabled(slabBase_ != nullptr);
    connect(b, &QPushButton::clicked, this, [this, k] { openSlabCalculator(k); });
    return b;
}

// The order matters: the nine fields are created first, because the build functions only place
// them in layouts. The boxes receive their state after that, and the texts and wall groups are
// shown last.
Kon_base::Kon_base(ConstructionOverview& overview, bool extended, UvalBaseType* slabBase,
                   std::array<ClassRange, 3> classes, QWidget* parent)
    : QDialog(parent), overview_(overview), slabBase_(slabBase),
      presenter_(std::make_unique<GroundPresenter>(overview, extended)), classes_(classes) {
    setWindowTitle(extended ? Caption(overview, 16053, "Grundkonstruktion") : Caption(overview, 1904, "Platta mot mark"));
    auto* top = new QVBoxLayout(this);

    // The index is the presenter's `Field` value, so box i, the text `bvarde[i]` and the object
    // name belong together.
    for (int i = 0; i < 9; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString("bvarde_%1").arg(i));
        fields_[static_cast<std::size_t>(i)] = box;
        connect(box, &QLineEdit::textEdited, this,
                [this, i](const QString& t) { presenter_->bvarde[static_cast<std::size_t>(i)] = t.toStdString(); });
        // Leaving a field rewrites that field only: the others may hold
        // what another window wrote and is read at OK.
        connect(box, &QLineEdit::editingFinished, this, [this, box, i] {
            // The box is read again before it is normalised, so a text set by code and followed by
            // this signal is taken in as well.
            presenter_->bvarde[static_cast<std::size_t>(i)] = box->text().toStdString();
            presenter_->fieldLeft(i);
            box->setText(QString::fromStdString(presenter_->bvarde[static_cast<std::size_t>(i)]));
        });
    }
    // This field is placed in no row and would otherwise appear in the window's top left corner.
    // It still takes part in the loops over the nine fields.
    field(GroundPresenter::LoadedU)->hide();

    const QString note = Caption(overview, 360, "OBS Ange det kombinerade U-värdet för både platta och mark");
    const QString areaCaption = Caption(overview, 363, "Area [m²]");
    const QString uCaption = Caption(overview, 358, "U-värde [W/m²·°C]");
    buildSlabRows(top, note, areaCaption, uCaption, extended, overview);
    buildWallRows(top, note, areaCaption, uCaption, extended, overview);
    buildZoneRows(top, extended, overview);
    auto* bridges = new QPushButton(Caption(overview, 16062, "Ändra köldbryggor"), this);
    bridges->setObjectName("CooldbrigeChange");
    // Visibility is decided once, when the window is built, from the bridge set the presenter
    // loaded.
    bridges->setVisible(!presenter_->bridgesIncluded());
    connect(bridges, &QPushButton::clicked, this, [this] { openBridges(); });
    top->addWidget(bridges, 0, Qt::AlignLeft);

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

    // The boxes react to `clicked`, which `setChecked` does not emit. Were they connected to
    // `toggled`, this line could run `setUpperWall` and replace the loaded texts with the kept
    // ones. The pointers are tested because each layout creates only its own boxes.
    if (upper_) upper_->setChecked(presenter_->upperWall);
    if (lower_) lower_->setChecked(presenter_->lowerWall);
    if (basement_) basement_->setChecked(presenter_->basementEnabled);
    ownZone_->setChecked(presenter_->ownZone);
    floorHeat_->setChecked(presenter_->floorHeat);
    // Index 0 is floor heating and 1 the basement, the same numbers as `GroundPeriods::Part`.
    settings_[0]->setVisible(presenter_->floorHeat);
    settings_[1]->setVisible(presenter_->ownZone);
    showFields();
    showGroups();
}

// Lays out the slab's four visible fields. The help numbers follow the help texts and not the
// rows: the air share in row 3 uses 3 and the temperature in row 4 uses 2.
void Kon_base::buildSlabRows(QVBoxLayout* top, const QString& note, const QString& areaCaption,
                             const QString& uCaption, bool extended, ConstructionOverview& overview) {
    // The slab rows.
    auto* slab = new QGroupBox(extended ? QString() : Caption(overview, 1904, "Platta mot under zon"), this);
    slab->setObjectName("GroundFrame");
    auto* g = new QGridLayout(slab);
    g->addWidget(new QLabel(extended ? Caption(overview, 363, "Golvarea [m²]") : areaCaption, slab), 0, 0);
    g->addWidget(field(GroundPresenter::FloorArea), 0, 1);
    g->addWidget(ask(0), 0, 2);
    g->addWidget(new QLabel(uCaption, slab), 1, 0);
    g->addWidget(field(GroundPresenter::SlabU), 1, 1);
    g->addWidget(ask(1), 1, 2);
    g->addWidget(slabButton(0), 1, 3);
    g->addWidget(new QLabel(note, slab), 2, 0, 1, 4);
    g->addWidget(new QLabel(Caption(overview, 7584, "uteluftens inverkan"), slab), 3, 0);
    g->addWidget(field(GroundPresenter::AirShare), 3, 1);
    g->addWidget(ask(3), 3, 2);
    g->addWidget(new QLabel(Caption(overview, 361, "Temperatur [°C]"), slab), 4, 0);
    g->addWidget(field(GroundPresenter::GroundTemp), 4, 1);
    g->addWidget(ask(2), 4, 2);
    top->addWidget(slab);
}

// The two layouts build different widgets around the same four wall fields. The extended one
// collects each group's rows in a list for `showGroups()`; the standard one keeps them in a single
// frame that stays visible.
void Kon_base::buildWallRows(QVBoxLayout* top, const QString& note, const QString& areaCaption,
                             const QString& uCaption, bool extended, ConstructionOverview& overview) {
    // A row of label, field and help button in a widget of its own, so that
    // a wall group shows and hides as one.
    auto row = [this](const QString& caption, int f, int a) {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(caption, w), 1);
        h->addWidget(field(f));
        h->addWidget(ask(a));
        return w;
    };

    if (extended) {
        upper_ = new QCheckBox(Caption(overview, 16054, "Källarväggar som är ovan jord"), this);
        upper_->setObjectName("Groundconstruction_UpperWall");
        auto* upperBox = new QWidget(this);
        auto* uh = new QHBoxLayout(upperBox);
        uh->setContentsMargins(0, 0, 0, 0);
        uh->addWidget(upper_, 1);
        uh->addWidget(ask(4));
        top->addWidget(upperBox);
        // The check box sits outside this list, so hiding the rows never hides the box that brings
        // them back.
        upperRows_ = {row(areaCaption, GroundPresenter::AboveArea, 5), row(uCaption, GroundPresenter::AboveU, 6)};
        for (QWidget* w : upperRows_) top->addWidget(w);

        lower_ = new QCheckBox(Caption(overview, 16055, "Källarväggar som är under jord"), this);
        lower_->setObjectName("Groundconstruction_LowerWall");
        auto* lowerBox = new QWidget(this);
        auto* lh = new QHBoxLayout(lowerBox);
        lh->setContentsMargins(0, 0, 0, 0);
        lh->addWidget(lower_, 1);
        lh->addWidget(ask(7));
        top->addWidget(lowerBox);
        QWidget* belowU = row(uCaption, GroundPresenter::BelowU, 11);
        // The cast holds because `row` gives its widget a `QHBoxLayout`. Changing the layout type
        // in `row` means changing this line too.
        static_cast<QHBoxLayout*>(belowU->layout())->addWidget(slabButton(1));
        lowerRows_ = {row(areaCaption, GroundPresenter::BelowArea, 9), belowU, new QLabel(note, this)};
        for (QWidget* w : lowerRows_) top->addWidget(w);

        connect(upper_, &QCheckBox::clicked, this, [this](bool on) {
            // The presenter swaps the texts first and the fields are refreshed afterwards; the
            // other way round, the boxes would go on showing the old texts, and OK reads the
            // boxes.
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
        basement_ = new QCheckBox(Caption(overview, 16056, "Källare"), this);
        basement_->setObjectName("BasementEnabled");
        top->addWidget(basement_);
        // Clearing the box leaves the wall fields as they are. The areas become "0" only when OK
        // is pressed, so ticking it again before that loses nothing.
        connect(basement_, &QCheckBox::clicked, this, [this](bool on) { presenter_->basementEnabled = on; });
        auto* walls = new QGroupBox(Caption(overview, 16057, "Källarväggar"), this);
        walls->setObjectName("CellarWallFrame");
        auto* wg = new QGridLayout(walls);
        wg->addWidget(new QLabel(Caption(overview, 16058, "Del av källarväggar som är ovan jord"), walls), 0, 0, 1, 5);
        wg->addWidget(new QLabel(areaCaption, walls), 1, 0);
        wg->addWidget(field(GroundPresenter::AboveArea), 1, 1);
        wg->addWidget(new QLabel(uCaption, walls), 1, 2);
        wg->addWidget(field(GroundPresenter::AboveU), 1, 3);
        wg->addWidget(ask(4), 1, 4);
        wg->addWidget(new QLabel(Caption(overview, 16059, "Del av källarväggar som är under jord"), walls), 2, 0, 1, 5);
        wg->addWidget(new QLabel(areaCaption, walls), 3, 0);
        wg->addWidget(field(GroundPresenter::BelowArea), 3, 1);
        wg->addWidget(new QLabel(uCaption, walls), 3, 2);
        wg->addWidget(field(GroundPresenter::BelowU), 3, 3);
        wg->addWidget(ask(9), 3, 4);
        top->addWidget(walls);
    }
}

// Makes the two zone rows and then their settings frames. The rows must come first, since the
// connections below use the boxes and buttons they create.
void Kon_base::buildZoneRows(QVBoxLayout* top, bool extended, ConstructionOverview& overview) {
    // The basement as its own zone and floor heating, each with its
    // settings frame; the boxes are stored with OK.
    auto zoneRow = [&](QCheckBox*& box, const char* name, const QString& caption, const char* button, int a) {
        box = new QCheckBox(caption, this);
        box->setObjectName(name);
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(box, 1);
        auto* settings = new QPushButton(Caption(overview, 16060, "Inställningar"), w);
        settings->setObjectName(button);
        h->addWidget(settings);
        // `box` refers to the member passed in, so comparing it with `ownZone_` tells which row is
        // being built: the basement's button goes to 1, the floor heating's to 0.
        settings_[box == ownZone_ ? 1 : 0] = settings;
        h->addWidget(ask(a));
        // The standard layout hides the whole row but still creates it, so the code that sets
        // boxes and buttons needs no test for the layout.
        w->setVisible(presenter_->extended());
        top->addWidget(w);
    };
    zoneRow(ownZone_, "BasementZon", Caption(overview, 16061, "Källare som egen zon"), "BasementSettings", extended ? 12 : 5);
    zoneRow(floorHeat_, "FloorHeatEnabled", Caption(overview, 854, "Golvvärme"), "FloorheatSettings",
            extended ? 13 : 7);
    connect(ownZone_, &QCheckBox::clicked, this, [this](bool on) {
        // The flag stays in the presenter until OK; only the visibility of the settings button
        // changes at once.
        presenter_->ownZone = on;
        settings_[1]->setVisible(on);
    });
    connect(floorHeat_, &QCheckBox::clicked, this, [this](bool on) {
        presenter_->floorHeat = on;
        settings_[0]->setVisible(on);
    });
    connect(settings_[0], &QPushButton::clicked, this, [this] { openFrame(GroundPeriods::FloorHeat); });
    connect(settings_[1], &QPushButton::clicked, this, [this] { openFrame(GroundPeriods::Basement); });
    // The order is that of `GroundPeriods::Part`, floor heating before basement.
    frames_ = {makeFloorHeatFrame(), makeBasementFrame()};
    for (QWidget* f : frames_) {
        top->addWidget(f);
        // The frames stay hidden until `openFrame` has filled them.
        f->hide();
    }
}

// Closes a help popup that may still be open, so that it does not outlast the window it explains.
Kon_base::~Kon_base() { KeyInfo::Close(); }

namespace {

struct FrameParts {
    QCheckBox* day;
    QCheckBox* week;
    QComboBox* selector;
    QLabel* when;
};

}  // namespace

// Builds the fixed part of the frame: eight fields, three check boxes, the note, two pictures and
// the legend. The period controls are added by `openFrame`. Names, captions and `floorFields`
// share the index i, so a new field must take the same place in each.
QWidget* Kon_base::makeFloorHeatFrame() {
    auto* f = new QGroupBox(Caption(overview_, 16063, "Golvvärme"), this);
    f->setObjectName("FloorHeatFrame");
    auto* g = new QGridLayout(f);
    static const char* const kNames[] = {"FloorTemp_High", "FloorTemp_Low", "OutDoorTemp_Low_0", "OutDoorTemp_High_0",
                                         "FloorVal_0",     "FloorVal_1",    "FloorVal_2",        "FloorVal_3"};
    const QString captions[] = {Caption(overview_, 4414, "Dimensionerande golvtemperatur  [°C]"),
                                Caption(overview_, 4415, "Lägsta golvtemperatur  [°C]"),
                                Caption(overview_, 4416, "Utetemperatur  [°C]"),
                                Caption(overview_, 4417, "Utetemperatur  [°C]"),
                                Caption(overview_, 16064, "U-värde mellan ovansida golv och golvvärme [W/m²·°C]"),
                                Caption(overview_, 16065, "U-värde mellan golvvärme och källare [W/m²·°C]"),
                                Q(presenter_->periods.shareCaption()),
                                Caption(overview_, 16066, "Andel av bottenplattan som har golvvärme [-]")};
    for (int i = 0; i < 8; ++i) {
        auto* label = new QLabel(captions[i], f);
        if (i == 6) label->setObjectName("AreaLabel_9");
        g->addWidget(label, i, 0);
        auto* box = new QLineEdit(f);
        box->setObjectName(kNames[i]);
        g->addWidget(box, i, 1);
        floorBoxes_.push_back(box);
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString& t) {
            if (filling_) return;
            presenter_->periods.floorFields[static_cast<std::size_t>(i)] = t.toStdString();
            // The text has to be in `floorFields` before this call, which writes the fields into
            // the records. The curve comes last because it is drawn from those records.
            presenter_->periods.edited(GroundPeriods::FloorHeat);
            drawCurve(GroundPeriods::FloorHeat);
        });
    }
    // The flag is passed as a pointer to member, which lets one handler serve the three boxes. A
    // click follows the same path as typing: set the value, store it, redraw.
    auto check = [&](const char* name, const QString& caption, int row, bool GroundPeriods::*member) {
        auto* b = new QCheckBox(caption, f);
        b->setObjectName(name);
        g->addWidget(b, row, 2);
        connect(b, &QCheckBox::clicked, this, [this, member](bool on) {
            presenter_->periods.*member = on;
            presenter_->periods.edited(GroundPeriods::FloorHeat);
            drawCurve(GroundPeriods::FloorHeat);
        });
    };
    check("FloorTemp_HighAuto", "Auto", 0, &GroundPeriods::designAuto);
    check("Cooling", Caption(overview_, 4420, "Kyla är möjlig"), 3, &GroundPeriods::cooling);
    check("AutoTemp", Caption(overview_, 16067, "Beräkna temperatur efter behov"), 7, &GroundPeriods::autoTemp);
    auto* info = new QLabel(f);
    info->setObjectName("Info");
    g->addWidget(info, 8, 0, 1, 3);
    floorPicture_ = new PictureBox(242, 134, f);
    floorPicture_->setObjectName("AutoTempPicture");
    g->addWidget(floorPicture_, 9, 0);
    manualSketch_ = new PictureBox(242, 134, f);
    manualSketch_->setObjectName("ManualSketch");
    // Shares the grid cell of the picture above; `drawCurve` shows one of them at a time.
    g->addWidget(manualSketch_, 9, 0);
    // Drawn only once, as the sketch takes no values from the model.
    DrawManualFloorHeat(manualSketch_->surface());
    manualSketch_->refresh();
    auto* legend = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(f);
        l->setObjectName(QString("LineInfo_%1").arg(i));
        // The colour comes from the table the legend itself declares, so the label matches the
        // line it describes.
        const Colour c = FloorHeatLegend::colour[static_cast<std::size_t>(i)];
        l->setStyleSheet(QString("color: %1").arg(ToQColor(c).name()));
        legend->addWidget(l);
        lineInfo_[static_cast<std::size_t>(i)] = l;
    }
    g->addLayout(legend, 9, 1, 1, 2);
    return f;
}

// Builds the basement frame, with names, captions and `basementFields` matched by index like the
// floor-heating fields. Here the handler also decides how many records an edit reaches.
QWidget* Kon_base::makeBasementFrame() {
    auto* f = new QGroupBox(Caption(overview_, 16061, "Källare som egen zon"), this);
    f->setObjectName("BasementFrame");
    auto* g = new QGridLayout(f);
    static const char* const kNames[] = {"BasmentTemp_High", "BasmentTemp_Low", "OutDoorTemp_Low_1", "OutDoorTemp_High_1",
                                         "BaseVal_0", "BaseVal_1", "BaseVal_2", "BaseVal_3",
                                         "BaseVal_4", "BaseVal_5", "BaseVal_6", "BaseVal_7"};
    const QString captions[] = {Caption(overview_, 16068, "Lägsta temperatur vid varm årstid  [°C]"),
                                Caption(overview_, 16069, "Lägsta temperatur vid kall årstid  [°C]"),
                                Caption(overview_, 4416, "Utetemperatur  [°C]"),
                                Caption(overview_, 4417, "Utetemperatur  [°C]"),
                                Caption(overview_, 16070, "Konstant värmekälla el [W/m²]"),
                                Caption(overview_, 16071, "Konstant värmekälla fri [W/m²]"),
                                Caption(overview_, 16072, "U-värde mellan byggnadens zon och källare [W/m²·°C]"),
                                Caption(overview_, 16073, "Area mellan byggnadens zon och källare [m²]"),
                                Caption(overview_, 16074, "Luftflöde frånluft från byggnadszon [l/s,m²]"),
                                Caption(overview_, 16075, "Luftflöde/läckage uteluft [l/s,m²]"),
                                Caption(overview_, 16076, "Area på bottenplatta i källare [m²]"),
                                Caption(overview_, 16077, "U-värde på bottenplatta i källare [W/m²·°C]")};
    // The extended layout leaves out the last two fields, 10 and 11. `basementBoxes_` then has 10
    // entries, so loops over it must use its size and not the 12 of `basementFields`.
    const int n = presenter_->extended() ? 10 : 12;
    for (int i = 0; i < n; ++i) {
        g->addWidget(new QLabel(captions[i], f), i, 0);
        auto* box = new QLineEdit(f);
        box->setObjectName(kNames[i]);
        g->addWidget(box, i, 1);
        basementBoxes_.push_back(box);
        // The outdoor temperatures go into every record the choice stands
        // for; the other fields into the shown record only.
        const bool shared = i == 2 || i == 3;
        connect(box, &QLineEdit::textEdited, this, [this, i, shared](const QString& t) {
            if (filling_) return;
            presenter_->periods.basementFields[static_cast<std::size_t>(i)] = t.toStdString();
            // The second argument means "shown record only", hence the negation: typing in field 2
            // or 3 passes false and reaches the whole choice, typing in field 4 passes true.
            presenter_->periods.edited(GroundPeriods::Basement, !shared);
            drawCurve(GroundPeriods::Basement);
        });
    }
    basementPicture_ = new PictureBox(242, 134, f);
    basementPicture_->setObjectName("BasementTemp_Picture");
    g->addWidget(basementPicture_, 0, 2, 4, 1);
    if (!presenter_->extended()) {
        auto* b = new QCheckBox("Auto", f);
        b->setObjectName("GroundSlabAuto");
        g->addWidget(b, 10, 2);
        // No action of its own: it counts at the next store or filling.
        connect(b, &QCheckBox::clicked, this, [this](bool on) { presenter_->periods.groundSlabAuto = on; });
    }
    return f;
}

// Shows a settings frame, adding its period controls the first time. They are found by object
// name, so later openings reuse them and the signals are not connected twice.
void Kon_base::openFrame(GroundPeriods::Part p) {
    QWidget* f = frame(p);
    auto* grid = static_cast<QGridLayout*>(f->layout());
    const char* suffix = p == GroundPeriods::FloorHeat ? "_0" : "_1";
    if (!f->findChild<QComboBox*>(QString("TimeSelector") + suffix)) {
        // The period boxes, the selector and the frame's own OK and Cancel.
        const int row = grid->rowCount();
        auto* day = new QCheckBox(Caption(overview_, 4418, "Olika under dygnet"), f);
        day->setObjectName(QString("Different_Day") + suffix);
        auto* week = new QCheckBox(Caption(overview_, 4419, "Olika under veckan"), f);
        week->setObjectName(QString("Different_Week") + suffix);
        auto* selector = new QComboBox(f);
        selector->setObjectName(QString("TimeSelector") + suffix);
        auto* when = new QLabel(f);
        when->setObjectName(QString("WHEN") + suffix);
        grid->addWidget(day, row, 0);
        grid->addWidget(week, row, 1);
        grid->addWidget(selector, row + 1, 0);
        grid->addWidget(when, row + 1, 1);
        const QString e = p == GroundPeriods::FloorHeat ? "1" : "2";
        auto* ok = new QPushButton(Caption(overview_, 596, "&Ok"), f);
        ok->setObjectName("ok_" + e);
        auto* cancel = new QPushButton(Caption(overview_, 287, "&Avbryt"), f);
        cancel->setObjectName("Cancel_" + e);
        grid->addWidget(ok, row + 2, 1);
        grid->addWidget(cancel, row + 2, 2);
        // Neither button undoes an edit: the frame's values are in the
        // editor's working copy already.
        for (QPushButton* b : {ok, cancel}) connect(b, &QPushButton::clicked, f, &QWidget::hide);
        connect(day, &QCheckBox::clicked, this, [this, p](bool on) {
            // Clearing the box may bring up a question, and Cancel there ticks it again.
            // `showFrame` therefore sets the box from the model afterwards instead of relying on
            // the click.
            presenter_->periods.setDifferentDay(p, on);
            showFrame(p);
        });
        connect(week, &QCheckBox::clicked, this, [this, p](bool on) {
            presenter_->periods.setDifferentWeek(p, on);
            showFrame(p);
        });
        // `activated` reports a choice made by the user only, so setting the index in `showFrame`
        // does not select again. Edits of the previous period are already stored, so changing the
        // entry loses none.
        connect(selector, &QComboBox::activated, this, [this, p](int i) {
            presenter_->periods.select(p, i);
            showFrame(p);
        });
    }
    // Runs at every opening and goes back to entry 0. It has to come before `showFrame`, which
    // only displays what has been filled in here.
    presenter_->periods.open(p);
    if (p == GroundPeriods::FloorHeat) {
        // Set again at each opening, because the model may have changed since the frame was built.
        f->findChild<QLabel*>("Info")->setText(Q(presenter_->periods.floorInfo()));
        f->findChild<QLabel*>("AreaLabel_9")->setText(Q(presenter_->periods.shareCaption()));
    }
    showFrame(p);
    f->show();
}

// Copies the period settings into the widgets of one frame and redraws its curve. Called after
// each change of period or period box; an ordinary edit redraws the curve alone.
void Kon_base::showFrame(GroundPeriods::Part p) {
    QWidget* f = frame(p);
    const char* suffix = p == GroundPeriods::FloorHeat ? "_0" : "_1";
    GroundPeriods& g = presenter_->periods;
    const PeriodChoice& c = g.choice(p);
    // Marks that the program is writing the fields. The text handlers then return at once and
    // `drawCurve` stores nothing.
    filling_ = true;
    if (auto* b = f->findChild<QCheckBox*>(QString("Different_Day") + suffix)) b->setChecked(c.differentDay);
    if (auto* b = f->findChild<QCheckBox*>(QString("Different_Week") + suffix)) b->setChecked(c.differentWeek);
    if (auto* s = f->findChild<QComboBox*>(QString("TimeSelector") + suffix)) {
        // Emptying and refilling the list moves its current index, so its signals are held back
        // until the chosen entry is set again.
        const QSignalBlocker block(s);
        s->clear();
        for (const std::string& e : g.entryCaptions(p)) s->addItem(Q(e));
        s->setCurrentIndex(c.entry);
        s->setVisible(c.selectorShown());
    }
    if (auto* w = f->findChild<QLabel*>(QString("WHEN") + suffix)) w->setText(Q(g.when(p)));
    if (p == GroundPeriods::FloorHeat) {
        // Goes by the number of boxes, which in the basement branch can be lower than the number
        // of texts.
        for (std::size_t i = 0; i < floorBoxes_.size(); ++i) floorBoxes_[i]->setText(Q(g.floorFields[i]));
        f->findChild<QCheckBox*>("FloorTemp_HighAuto")->setChecked(g.designAuto);
        f->findChild<QCheckBox*>("Cooling")->setChecked(g.cooling);
        f->findChild<QCheckBox*>("AutoTemp")->setChecked(g.autoTemp);
    } else {
        for (std::size_t i = 0; i < basementBoxes_.size(); ++i) basementBoxes_[i]->setText(Q(g.basementFields[i]));
        if (auto* b = f->findChild<QCheckBox*>("GroundSlabAuto")) b->setChecked(g.groundSlabAuto);
        // Only the standard layout has boxes 10 and 11; with "Auto" ticked they are disabled. In
        // the extended layout the loop does not run.
        for (std::size_t i = 10; i < basementBoxes_.size(); ++i) basementBoxes_[i]->setEnabled(g.floorFieldsEnabled());
    }
    // Drawn while still filling: what the drawing puts into the fields is no edit.
    drawCurve(p);
    filling_ = false;
}

// Redraws one frame's picture for the shown period. For floor heating it also decides which
// widgets are visible and may put a worked-out design temperature into the first field, so it can
// change the model outside a filling.
void Kon_base::drawCurve(GroundPeriods::Part p) {
    const PeriodKey k = presenter_->periods.shown();
    // No period has been chosen yet, (-1, -1), so there is no record to draw.
    if (k.first < 1) return;
    // The class range is picked by the day part: day uses element 1 and night element 2. The clamp
    // keeps the index inside the three elements.
    const ClassRange r = classes_[static_cast<std::size_t>(std::clamp(k.second, 0, 2))];
    BuildingSheild_Class& shield = presenter_->shield;
    if (p == GroundPeriods::Basement) {
        DrawBasementTemp(basementPicture_->surface(), shield.BaseOfBuilding.Basement.Value(k.first, k.second), r);
        basementPicture_->refresh();
        return;
    }
    // Without the computed temperature only the fields tell the curve.
    const bool computed = presenter_->periods.autoTemp;
    floorPicture_->setVisible(computed);
    // "Auto" beside the design temperature only while it is computed; the
    // field is then the program's.
    if (auto* a = frame(p)->findChild<QCheckBox*>("FloorTemp_HighAuto")) {
        a->setVisible(computed);
        // Without the computed temperature there is nothing to work it out
        // from: "Auto" is cleared, and that is stored like an edit.
        if (!computed && presenter_->periods.designAuto) {
            presenter_->periods.designAuto = false;
            a->setChecked(false);
            // `setChecked` emits no `clicked`, so the cleared flag has to be stored here. During a
            // filling it is cleared in the settings only, and reaches the records with the next
            // store.
            if (!filling_) presenter_->periods.edited(GroundPeriods::FloorHeat);
        }
    }
    // The user may type the design temperature unless it is both computed and on "Auto"; the
    // remaining three combinations leave the field open.
    floorBoxes_[0]->setEnabled(!computed || !presenter_->periods.designAuto);
    manualSketch_->setVisible(!computed);
    for (QLabel* l : lineInfo_) l->setVisible(computed);
    if (!computed) return;
    // Read from the field's text and not from the stored slab, so a ground temperature typed but
    // not yet confirmed with OK already affects the curve.
    const float below = static_cast<float>(overview_.number(presenter_->bvarde[GroundPresenter::GroundTemp]));
    const FloorHeatLegend legend =
        DrawFloorHeat(floorPicture_->surface(), shield, k.first, k.second, r, below, overview_.decimalSign(),
                      [this](int n) { return overview_.languageText(n); });
    floorPicture_->refresh();
    for (std::size_t i = 0; i < 3; ++i) lineInfo_[i]->setText(Q(legend.text[i]));
    // Overrides the loop above for the first legend line, which is shown only when the drawing
    // includes the basement.
    lineInfo_[0]->setVisible(legend.basementShown);
    // The worked-out design temperature goes into its field and the records
    // of the choice; it is not drawn again, so nothing loops.
    if (legend.designFloorTemp) {
        GroundPeriods& g = presenter_->periods;
        g.floorFields[0] = legend.designText;
        floorBoxes_[0]->setText(Q(g.floorFields[0]));
        // While the frame is being filled the value is shown but not stored, so opening a frame or
        // changing the period writes no record.
        if (!filling_) g.edited(GroundPeriods::FloorHeat);
    }
}

// Copies the presenter's texts to the boxes. Unchanged boxes are skipped to keep their cursor, and
// `setText` does not emit `textEdited`, so nothing is written back.
void Kon_base::showFields() {
    for (int i = 0; i < 9; ++i) {
        const QString t = Q(presenter_->bvarde[static_cast<std::size_t>(i)]);
        if (field(i)->text() != t) field(i)->setText(t);
    }
}

void Kon_base::showGroups() {
    // The standard layout has no wall groups to switch.
    if (!presenter_->extended()) return;
    for (QWidget* w : upperRows_) w->setVisible(presenter_->upperWall);
    for (QWidget* w : lowerRows_) w->setVisible(presenter_->lowerWall);
}

// Opens the calculator for button 0 (slab) or 1 (walls below ground). Returns null without a slab
// base, otherwise the new window, which deletes itself when closed; do not keep the pointer.
Uvalplatta* Kon_base::openSlabCalculator(int button) {
    if (!slabBase_) return nullptr;
    // An open calculator still delivers to the button it was opened from, so it is closed rather
    // than reused.
    if (auto* open = findChild<Uvalplatta*>("Uvalplatta")) open->close();
    // The result goes into the field of the button that opened it, even
    // when this window is no longer the active one.
    auto store = [this, button](float u) {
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

// Opens the bridge editor on the presenter's own set. The result comes back through the
// presenter's `takeBridgeModel` and reaches the overview only with this window's OK.
UmItegated* Kon_base::openBridges() {
    if (auto* open = findChild<UmItegated*>("UmItegated")) {
        // Unlike the calculator, an open bridge window is brought forward and kept, together with
        // what has been entered in it.
        open->raise();
        return open;
    }
    ThermalBridgePresenter::Services s{overview_.dialogs(), [this](int n) { return overview_.languageText(n); },
                                    overview_.decimalSign()};
    auto* w = new UmItegated(*presenter_, std::move(s), this);
    w->setObjectName("UmItegated");
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Blocks this window while the bridges are edited, so OK cannot be clicked here before that
    // window is closed.
    w->setWindowModality(Qt::WindowModal);
    w->show();
    return w;
}

void Kon_base::accept() {
    // A field typed in but not left counts as left.
    for (int i = 0; i < 9; ++i)
        presenter_->bvarde[static_cast<std::size_t>(i)] = field(i)->text().toStdString();
    // If a field is refused the window stays open with the texts as typed, so the user can correct
    // them.
    if (presenter_->ok()) QDialog::accept();
}

// Puts a U-value text into the slab's field (2) as if it had been typed and left. The box must be
// set first, because the handler run by the signal reads the box and then normalises the text.
void Kon_base::takeUValue(const std::string& shown) {
    field(2)->setText(QString::fromStdString(shown));
    presenter_->bvarde[2] = shown;
    emit field(2)->editingFinished();
}

}  // namespace kd7
