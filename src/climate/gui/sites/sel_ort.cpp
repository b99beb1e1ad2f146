/*
 * Builds and runs the site window, either with two clickable maps or with a temperature correction
 * in their place. The widgets are laid out first and the site files read last, since selecting the
 * project's site writes to the labels, the maps and the OK button. rows_ turns a list row into an
 * index in table_, and current_ holds the site that OK will take, -1 for none. A selected row and
 * a successful map click both end in showSite, which sets current_ and decides whether OK is
 * enabled. OK hands a copy of the site to the session, and a refused choice leaves the window
 * open.
 */
#include "climate/gui/sites/sel_ort.h"
#include "platform/gui/ProgramFont.h"

#include "climate/gui/sites/SiteMap.h"
#include "editors/FieldText.h"
#include "session/ProjectSession.h"
#include "model/ventilation/VentilationState.h"
#include "platform/UserDialogs.h"
#include "session/SiteSelection.h"
#include "settings/ProgramSettings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QLabel* Value(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// Gives six significant digits without trailing zeros: with ',' as sign, 59.32938 becomes
// "59,3294" and 7.0 becomes "7". QString::number writes '.' whatever the locale, so the
// replacement finds it.
QString Number(double v, char sign) {
    QString s = QString::number(v, 'g', 6);
    s.replace('.', sign);
    return s;
}

constexpr int kAskZoneText = 19000;  // "Fråga efter BBR zon vid byte av ort"

}  // namespace

std::string sel_ort::text(int n) const { return s_.text ? s_.text(n) : std::string(); }
QString sel_ort::caption(int n, const char* builtIn) const { return Q(TextOrDefault(s_.text, n, builtIn)); }

// The widgets of the form not chosen stay null. fillList and showSite test karta_ alone for both
// maps, so the two maps must be built together.
sel_ort::sel_ort(Services services, bool maps, QWidget* parent) : QDialog(parent), s_(std::move(services)) {
    setObjectName(maps ? "sel_ort" : "sel_ort_int");
    setWindowTitle(caption(16330, "Val av ort"));

    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    list_ = new QListWidget(this);
    list_->setObjectName("Ortlista");
    // The sites' names are read by their marks (Östersund, Örebro, Växjö):
    // in the program's own font, at a size where the marks stand clear.
    list_->setFont(ReadableNamesFont(list_->font()));
    left->addWidget(list_, 1);
    older_ = new QCheckBox(caption(16331, "Använd äldre klimatfiler (version 2000 och äldre)"), this);
    older_->setObjectName(QString::fromUtf8("Läge"));
    left->addWidget(older_);
    if (s_.askZone) {
        askZone_ = new QCheckBox(Q(text(kAskZoneText)), this);
        askZone_->setObjectName("BBRZon");
        askZone_->setChecked(*s_.askZone == 1);
        left->addWidget(askZone_);
    }

    buildSiteFrame(left);

    if (!maps) buildCorrection(left);

    QPushButton* cancel = buildButtons(left, maps);
    top->addLayout(left, 1);

    if (maps) buildMaps(top);
    // accept is virtual, so this connection runs the override of sel_ort or sel_ort_int.
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The row is -1 when the list has no current item. The connection must stand before readSites,
    // whose setCurrentRow relies on it to show the project's site.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < static_cast<int>(rows_.size())) showSite(rows_[static_cast<std::size_t>(row)]);
    });
    // clicked answers only to the user, so setChecked in readSites does not come here. fillList
    // blocks the list's signals, so the old choice is reset by hand; otherwise OK could take a
    // site of the other list.
    connect(older_, &QCheckBox::clicked, this, [this] {
        fillList();
        current_ = -1;
        if (karta_) karta_->setHighlight(nullptr, 0.5);
        if (estonia_) estonia_->setHighlight(nullptr, 0.5);
        ok_->setEnabled(false);
    });

    readSites();
}

// The chosen site's frame: its name, file number, description, position and mean temperature.
void sel_ort::buildSiteFrame(QVBoxLayout* left) {
    auto* frame = new QGroupBox(caption(16332, "Vald ort"), this);
    frame->setObjectName("VOrtF");
    auto* grid = new QGridLayout(frame);
    name_ = Value("OrtNamnet", frame);
    id_ = Value("IdNr", frame);
    description_ = Value("beslrivb", frame);
    description_->setWordWrap(true);
    lat_ = Value("latb", frame);
    long_ = Value("longb", frame);
    mean_ = Value("tempb", frame);
    grid->addWidget(name_, 0, 0, 1, 2);
    grid->addWidget(new QLabel(caption(16333, "Filens idnr"), frame), 1, 0);
    grid->addWidget(id_, 1, 1);
    grid->addWidget(description_, 2, 0, 1, 2);
    grid->addWidget(new QLabel(caption(16334, "Latitud"), frame), 3, 0);
    grid->addWidget(lat_, 3, 1);
    grid->addWidget(new QLabel(caption(16335, "Longitud"), frame), 4, 0);
    grid->addWidget(long_, 4, 1);
    grid->addWidget(new QLabel(caption(16336, "Årsmedeltemperatur"), frame), 5, 0);
    grid->addWidget(mean_, 5, 1);
    left->addWidget(frame);
}

// The climate's temperature correction, with the project's values.
void sel_ort::buildCorrection(QVBoxLayout* left) {
    auto* row = new QHBoxLayout;
    correction_ = new QCheckBox(caption(16337, "Korr av temp"), this);
    correction_->setObjectName("Specialeclimate");
    correctionValue_ = new QLineEdit(this);
    correctionValue_->setObjectName("SpecialeclimateVal");
    correctionValue_->setMaximumWidth(80);
    auto* ask = new QPushButton("?", this);
    ask->setObjectName("ask_1");
    ask->setMaximumWidth(28);
    connect(ask, &QPushButton::clicked, this, [this] {
        s_.session.services().ui.message(
            TextOrDefault(s_.text, 16338,
                          "Med hjälp av Korr av temp kan klimatet höjas och sänkas ett visst antal grader. Positiva "
                          "värden höjer temperaturen och negativa värden sänker temperaturen."),
            "KD7", MessageIcon::Information);
    });
    row->addWidget(correction_);
    row->addWidget(correctionValue_);
    row->addWidget(new QLabel(QString::fromUtf8("°C"), this));
    row->addWidget(ask);
    row->addStretch();
    left->addLayout(row);
    // The project's values; opening writes nothing.
    const VentilationState& v = s_.session.project().ventilation;
    correction_->setChecked(v.Bl_AirControlOptionProject(1, 3) == 1);
    // The shortest text of the stored value: OK on it stores the same.
    correctionValue_->setText(Q(FieldText(v.Bv_SpecialInairValueProject(1, 12), sign())));
}

// The other window's button, OK and Cancel; returns Cancel.
QPushButton* sel_ort::buildButtons(QVBoxLayout* left, bool maps) {
    auto* buttons = new QHBoxLayout;
    auto* other = new QPushButton(maps ? caption(16339, "Utan karta") : caption(16340, "Visa karta"), this);
    other->setObjectName(maps ? "nompa" : "Wievmap");
    other->setEnabled(static_cast<bool>(s_.switchWindow));
    connect(other, &QPushButton::clicked, this, [this] {
        // Copied first, because s_ would be gone after reject if closing destroys the window.
        // reject stores nothing and closes this window before the other one opens.
        const std::function<void()> change = s_.switchWindow;
        reject();
        if (change) change();
    });
    buttons->addWidget(other);
    ok_ = new QPushButton(caption(286, "&OK"), this);
    ok_->setObjectName("Command1");
    auto* cancel = new QPushButton(caption(5020, "&Avbryt"), this);
    cancel->setObjectName("Command2");
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    left->addLayout(buttons);
    return cancel;
}

// The maps: a click picks the nearest site.
void sel_ort::buildMaps(QHBoxLayout* top) {
    // The Swedish frame, x east longitude; the Estonian one of its extent.
    karta_ = new SiteMap(8.15, 69.2, 26, 54.3, this);
    karta_->setObjectName("Karta");
    estonia_ = new SiteMap(21.0, 59.75, 28.5, 57.5, this);
    estonia_->setObjectName("Estonia");
    estonia_->setMinimumSize(200, 120);
    auto* mapColumn = new QVBoxLayout;
    mapColumn->addWidget(karta_, 3);
    mapColumn->addWidget(estonia_, 1);
    // Where the pointer is on either map: longitude and latitude.
    auto* readout = new QHBoxLayout;
    for (QLineEdit** box : {&pointerLong_, &pointerLat_}) {
        *box = new QLineEdit(QString::fromUtf8("–"), this);
        (*box)->setReadOnly(true);
        (*box)->setMaximumWidth(80);
        readout->addWidget(*box);
    }
    pointerLong_->setObjectName("myLa");
    pointerLat_->setObjectName("MyLo");
    readout->addStretch();
    mapColumn->addLayout(readout);
    top->addLayout(mapColumn, 1);
    for (SiteMap* m : {karta_, estonia_}) {
        m->clicked = [this](double x, double y) { pickNearest(x, y); };
        // Degrees east, as the site frame shows the chosen site's longitude.
        m->moved = [this](double x, double y) {
            auto two = [this](double v) { return QString::number(v, 'f', 2).replace('.', sign()); };
            pointerLong_->setText(two(x));
            pointerLat_->setText(two(y));
        };
    }
}

// The site files read, the list filled and the project's site chosen; a climate folder without files closes the window.
void sel_ort::readSites() {
    table_ = ReadSiteFiles(s_.climateDir, s_.read);
    UserDialogs& ui = s_.session.services().ui;
    if (table_.folderEmpty) {
        ui.message(text(5060) + " " + s_.climateDir.string() + " " + text(5061), "KD7", MessageIcon::Information);
        ok_->setEnabled(false);
        // The constructor is still running, so a reject now would come before the window is
        // opened. The zero timer waits for the event loop, and with this as context it is dropped
        // if the dialog is destroyed first.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    for (const std::string& n : table_.notices) ui.message(n, "KD7", MessageIcon::Information);
    const ClimateTables& k = s_.session.project().climate.tables;
    const std::int32_t projectSite = k.MyClimate.SiteNr;
    // Set before fillList, which reads the box. A site number from 0 up to, but not including,
    // kFirstCurrentSite ticks it; a negative or higher number leaves it unticked.
    older_->setChecked(projectSite >= 0 && projectSite < kFirstCurrentSite);
    fillList();
    // A negative index means the project's site was not found. The first listed site then stands
    // in, or -1 with an empty list, which matches no row.
    int entry = EntrySiteIndex(table_, projectSite);
    if (entry < 0) {
        ui.message(text(2944) + ")", "KD7", MessageIcon::Information);
        entry = rows_.empty() ? -1 : rows_.front();
    }
    // OK starts off and is turned on by showSite, reached through the row change below. If the
    // entry is not among the listed rows, nothing is selected and OK stays off.
    ok_->setEnabled(false);
    for (std::size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r] == entry) list_->setCurrentRow(static_cast<int>(r));
}

// Signals are blocked while the list and rows_ are out of step, so that no row change reaches
// showSite in between. No row is selected here; that is left to the caller.
void sel_ort::fillList() {
    list_->blockSignals(true);
    list_->clear();
    rows_ = ListedSites(table_, older_->isChecked());
    std::vector<SiteMap::Dot> dots;
    for (int i : rows_) {
        const SiteEntry& e = table_.sites[static_cast<std::size_t>(i)];
        list_->addItem(Q(e.name));
        // A site below kFirstCurrentSite whose file is absent keeps its list row but gets no dot.
        // The table counts west as positive, so a longitude of -18.07 is drawn at x = 18.07.
        if (i >= kFirstCurrentSite || e.present) dots.push_back({-e.longitude, e.latitude});
    }
    list_->blockSignals(false);
    if (!karta_) return;
    karta_->setDots(dots, 0.2);
    estonia_->setDots(std::move(dots), 0.2);
}

void sel_ort::showSite(int index) {
    current_ = index;
    const SiteEntry& e = table_.sites[static_cast<std::size_t>(index)];
    name_->setText(Q(e.name));
    id_->setText(Q(e.fileId));
    description_->setText(Q(e.description));
    lat_->setText(Number(e.latitude, sign()));
    // The list holds longitudes west positive; a user reads degrees east.
    long_->setText(Number(-e.longitude, sign()));
    mean_->setText(Number(e.meanTemp, sign()));
    if (karta_) {
        const SiteMap::Dot d{-e.longitude, e.latitude};
        karta_->setHighlight(&d, 0.5);
        estonia_->setHighlight(&d, 0.5);
    }
    // A built-in site whose file is missing cannot be taken.
    ok_->setEnabled(index >= kFirstCurrentSite || e.present);
}

// The search covers the group of sites that the list shows. When it finds none, current_ and OK
// are reset, but the list keeps its selected row.
void sel_ort::pickNearest(double x, double y) {
    const int i = NearestSite(table_, older_->isChecked(), x, y);
    if (i < 0) {
        current_ = -1;
        ok_->setEnabled(false);
        s_.session.services().ui.message(s_.text ? s_.text(2945) : std::string(), "KD7", MessageIcon::Information);
        return;
    }
    for (std::size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r] == i) list_->setCurrentRow(static_cast<int>(r));
    // setCurrentRow emits only when the row changes. After a click that found nothing, a click
    // nearest the row still selected emits nothing, and this call is what restores current_ and
    // OK.
    showSite(i);
}

void sel_ort::accept() {
    if (current_ < 0 || !ok_->isEnabled()) return;
    const SiteEntry site = table_.sites[static_cast<std::size_t>(current_)];
    const std::string chosen = ChosenSiteName(table_, current_);
    // Comes before the choice, so that the setting applies to this load. It stays stored even if
    // the choice is then refused.
    storeAskZone();
    accepted(ChooseClimateFileSite(s_.session, site, chosen));
}

// askZone points to a value the caller owns, which must outlive the window. It is written before
// the callback runs, so the callback finds the new value.
void sel_ort::storeAskZone() {
    if (!askZone_ || !s_.askZone) return;
    *s_.askZone = askZone_->isChecked() ? 1 : 0;
    if (s_.storeAskZone) s_.storeAskZone();
}

// Both accept methods end here. QDialog::accept is named in full, since a plain accept() would
// call the override and make the choice again.
void sel_ort::accepted(SiteChoiceOutcome out) {
    if (out == SiteChoiceOutcome::Refused) return;  // the loader said why; the window stays
    QDialog::accept();
    if (out == SiteChoiceOutcome::Calculated && s_.afterCalculation) s_.afterCalculation();
}

char sel_ort::sign() const {
    const std::string& sign = s_.session.services().settings.DecimalSign;
    return sign.empty() ? '.' : sign[0];
}

sel_ort_int::sel_ort_int(Services services, QWidget* parent) : sel_ort(std::move(services), false, parent) {}

// Replaces the base version instead of adding to it. The number is checked before anything is
// stored, so a bad one leaves the project untouched and the window open.
void sel_ort_int::accept() {
    if (currentSite() < 0) return;
    // An empty box is no correction; anything else must be a number.
    QString typed = correctionValue()->text().trimmed();
    typed.replace(',', '.');
    bool ok = true;
    const double value = typed.isEmpty() ? 0.0 : typed.toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        services().session.services().ui.message(
            TextOrDefault(services().text, 16337, "Korr av temp") + ": " + correctionValue()->text().toStdString() + " ?",
            "KD7", MessageIcon::Warning);
        return;
    }
    const SiteEntry site = table().sites[static_cast<std::size_t>(currentSite())];
    const std::string chosen = ChosenSiteName(table(), currentSite());
    storeAskZone();
    // The number goes along even when the box is not ticked, which is why it has to be valid in
    // both cases.
    accepted(ChooseClimateFileSiteWithCorrection(services().session, site, chosen, correctionBox()->isChecked(),
                                                 static_cast<float>(value)));
}

}  // namespace kd7
