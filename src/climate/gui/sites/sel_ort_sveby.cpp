/*
 * Lets the user choose the project's climate from up to four sources: built-in sites, standard
 * sites, files in the climate folder, or the project's own climate. chooseSource sets source_ and
 * calls fillList, which rebuilds the rows together with the vectors that explain them: order_ or
 * rows_ for the site behind a row, and missing_ for the files it lacks. A change of row goes to
 * showRow, which fills the site frame and records the choice in site_ or entry_. accept reads that
 * state: a row with missing files goes to tellMissing, any other to finish with the session's
 * outcome.
 */
#include "climate/gui/sites/sel_ort_sveby.h"
#include "platform/gui/ProgramFont.h"

#include "base/FormatPattern.h"
#include "platform/Folders.h"
#include "climate/standardyear/SVEBY16_DataClass.h"
#include "climate/gui/sites/SiteMap.h"
#include "model/regulation/RegulationResult.h"
#include "model/regulation/Swedish_Roules_Class.h"
#include "session/ProjectSession.h"
#include "session/SiteSelection.h"
#include "settings/ProgramSettings.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A number outside 0 to 3 gets white, so an unexpected zone still has a defined colour.
QColor ZoneColour(int zone) {
    switch (zone) {
    case 0: return QColor(255, 255, 65);
    case 1: return QColor(65, 149, 209);
    case 2: return QColor(65, 197, 125);
    case 3: return QColor(255, 65, 65);
    default: return QColor(255, 255, 255);
    }
}

// A zone as the regulation panel and the check's figures name it ("III"),
// so that one zone reads alike in every window; "–" where there is none.
QString ZoneShown(int zone) {
    const std::string name = SiteZoneName(static_cast<float>(zone));
    return name.empty() ? QString::fromUtf8("–") : Q(name);
}

// The files of a list, as the state line and the tooltip name them.
// Each file as the user finds it below the data folder, as the advice on OK
// names its folder: no installation path on screen.
std::string FileList(const std::vector<NeededClimateFile>& missing, const std::filesystem::path& dataFolder) {
    std::string out;
    for (const NeededClimateFile& f : missing) {
        if (!out.empty()) out += ", ";
        const std::string folder = FolderBelow(f.folder, dataFolder);
        // A folder of "." means the file lies directly in the data folder, so its bare name is
        // enough. Otherwise folder "a/b" and file "c.txt" give "a/b/c.txt".
        out += folder == "." ? f.file : folder + "/" + f.file;
    }
    return out;
}

}  // namespace

// The table belongs to the project and is read in place, not copied. Its sites are numbered from 1
// to NrOfSite, unlike table_, which is indexed from 0.
const SVEBY16_DataClass& sel_ort_sveby::sites() const { return s_.session.project().climate.standardYear.SvebySites; }

std::string sel_ort_sveby::text(int n, const char* builtIn) const { return TextOrDefault(s_.text, n, builtIn); }

char sel_ort_sveby::sign() const {
    const std::string& d = s_.session.services().settings.DecimalSign;
    return d.empty() ? '.' : d[0];
}

sel_ort_sveby::sel_ort_sveby(Services services, QWidget* parent) : QDialog(parent), s_(std::move(services)) {
    setObjectName("sel_ort_sveby");
    setWindowTitle(caption(16330, "Val av ort"));
    // Read before any widget is made, because the year buttons and the special-site buttons are
    // built from folders_.
    readFolder();

    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    addSiteList(*left);
    addYearFrame(*left);
    addSiteFrame(*left);
    addButtons(*left);
    top->addLayout(left, 1);
    addMap(*top);

    // Last, because it fills the list and shows a site, which touches the list, the frame, the map
    // and OK; all of them must exist by then.
    openOnProjectSite();
}

QString sel_ort_sveby::caption(int n, const char* builtIn) const { return Q(text(n, builtIn)); }

// The climate source, the list order, the list and its state line.
void sel_ort_sveby::addSiteList(QVBoxLayout& layout) {
    QVBoxLayout* left = &layout;
    auto* sourceRow = new QHBoxLayout;
    auto* sourceLabel = new QLabel(caption(15090, "Klimatkälla"), this);
    sourceLabel->setObjectName("ClimateSource_Label");
    sourceBox_ = new QComboBox(this);
    sourceBox_->setObjectName("ClimateSource");
    sourceLabel->setBuddy(sourceBox_);
    sourceRow->addWidget(sourceLabel);
    sourceRow->addWidget(sourceBox_, 1);
    left->addLayout(sourceRow);

    // The two order buttons sit in a widget of their own so that chooseSource can hide them
    // together.
    orderRow_ = new QWidget(this);
    auto* orderLayout = new QHBoxLayout(orderRow_);
    orderLayout->setContentsMargins(0, 0, 0, 0);
    auto* byName = new QRadioButton(caption(16370, "Alfabetisk ordning"), orderRow_);
    byName->setObjectName("List_0");
    auto* southNorth = new QRadioButton(caption(16371, "Från söder till norr"), orderRow_);
    southNorth->setObjectName("List_1");
    byName->setChecked(true);
    orderLayout->addWidget(byName);
    orderLayout->addWidget(southNorth);
    left->addWidget(orderRow_);
    list_ = new QListWidget(this);
    list_->setObjectName("Ortlista");
    // The sites' names are read by their marks (Östersund, Örebro, Växjö):
    // in the program's own font, at a size where the marks stand clear.
    list_->setFont(ReadableNamesFont(list_->font()));
    left->addWidget(list_, 1);
    state_ = new QLabel(this);
    state_->setObjectName("SiteState");
    state_->setWordWrap(true);
    state_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    left->addWidget(state_);

    // Only a real click comes here. fillList finds the chosen site again by site_, so the
    // selection follows the site to its new row when the order changes.
    connect(byName, &QRadioButton::clicked, this, [this] {
        southToNorth_ = false;
        fillList();
    });
    connect(southNorth, &QRadioButton::clicked, this, [this] {
        southToNorth_ = true;
        fillList();
    });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { showRow(row); });
}

// The year of the standard climate; a year whose folder is missing is not available.
void sel_ort_sveby::addYearFrame(QVBoxLayout& layout) {
    QVBoxLayout* left = &layout;
    auto* yearFrame = new QGroupBox(caption(16372, "Klimatfilstyp"), this);
    yearFrame->setObjectName("Klimatfilstyp_frame");
    yearFrame_ = yearFrame;
    auto* yl = new QVBoxLayout(yearFrame);
    const QString testYear = caption(16374, "Sveby testår");
    const std::array<QString, 5> captions{caption(16373, "Normalår (typiskt klimat enligt Sveby)"), testYear + " 2015",
                                          testYear + " 2016", testYear + " 2018", testYear + " 2019"};
    auto* yearGroup = new QButtonGroup(this);
    bool missing = false;
    // The index is used throughout as the year's number: 0 is the normal year, and 1 to 4 are
    // 2015, 2016, 2018 and 2019. captions, folders_.yearPresent, years_ and shownYear must keep
    // this same order.
    for (int i = 0; i < 5; ++i) {
        QString c = captions[static_cast<std::size_t>(i)];
        const bool present = folders_.yearPresent[static_cast<std::size_t>(i)];
        // The comma joins two actions under the one if: the star on this caption, and the flag
        // that makes the note below visible.
        if (!present) c += " *", missing = true;
        auto* r = new QRadioButton(c, yearFrame);
        r->setObjectName(QString("ClimateTypeOption_%1").arg(i));
        r->setEnabled(present);
        yearGroup->addButton(r, i);
        yl->addWidget(r);
        years_[static_cast<std::size_t>(i)] = r;
    }
    auto* note = new QLabel(caption(16375, "* hittar inte klimatfiler för detta år"), yearFrame);
    note->setObjectName("Hikf_Label");
    note->setVisible(missing);
    yl->addWidget(note);
    left->addWidget(yearFrame);

    // Another year asks for other files: the states follow it.
    connect(yearGroup, &QButtonGroup::idClicked, this, [this] {
        if (source_ == Source::Standard) fillList();
    });
}

// The chosen site's county, zone, position and file.
void sel_ort_sveby::addSiteFrame(QVBoxLayout& layout) {
    QVBoxLayout* left = &layout;
    auto* frame = new QGroupBox(caption(16332, "Vald ort"), this);
    frame->setObjectName("VOrtF");
    frame_ = frame;
    auto* grid = new QGridLayout(frame);
    auto value = [frame](const char* n) {
        auto* l = new QLabel(frame);
        l->setObjectName(n);
        // Without a filled background the zone colour, set later as the palette's Window colour,
        // would not be painted.
        l->setAutoFillBackground(true);
        return l;
    };
    name_ = value("OrtNamnet");
    lan_ = value("Lan");
    bbr_ = value("BBR");
    latLong_ = value("LatLong");
    file_ = value("FileN");
    grid->addWidget(name_, 0, 0, 1, 2);
    const std::array<std::pair<QString, QLabel*>, 4> rows{{{caption(16376, "Län"), lan_},
                                                           {caption(16377, "BBR-zon"), bbr_},
                                                           {caption(16378, "Latitud och longitud"), latLong_},
                                                           {caption(16379, "Filnamn"), file_}}};
    for (int r = 0; r < 4; ++r) {
        auto* cap = new QLabel(rows[static_cast<std::size_t>(r)].first, frame);
        // showSite and showEntry look up "Label4_1", the caption of the zone row, by this name to
        // colour it. Moving the rows or changing the names would colour another label or find
        // none.
        cap->setObjectName(QString("Label4_%1").arg(r));
        cap->setAutoFillBackground(true);
        grid->addWidget(cap, r + 1, 0);
        grid->addWidget(rows[static_cast<std::size_t>(r)].second, r + 1, 1);
    }
    left->addWidget(frame);

}

// The special sites, the download button, OK and Cancel.
void sel_ort_sveby::addButtons(QVBoxLayout& layout) {
    QVBoxLayout* left = &layout;
    specialRow_ = new QWidget(this);
    auto* special = new QHBoxLayout(specialRow_);
    special->setContentsMargins(0, 0, 0, 0);
    // A button for each special site the folders hold (at most two); none
    // stands empty for a site that is not there.
    for (int i = 0; i < 2 && i < static_cast<int>(folders_.specialSites.size()); ++i) {
        auto* b = new QPushButton(Q(folders_.specialSites[static_cast<std::size_t>(i)]), specialRow_);
        b->setObjectName(QString("SpecialSite_%1").arg(i));
        // i is captured by value, since the loop variable is gone by the time the button is
        // clicked.
        connect(b, &QPushButton::clicked, this, [this, i] { chooseSpecial(i); });
        special->addWidget(b);
    }
    auto* download = new QPushButton(caption(16380, "Ladda ner klimat"), specialRow_);
    download->setObjectName("DownloadClimate");
    special->addWidget(download);
    left->addWidget(specialRow_);

    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(caption(286, "&OK"), this);
    ok_->setObjectName("ok");
    ok_->setDefault(true);
    auto* cancel = new QPushButton(caption(5020, "&Avbryt"), this);
    cancel->setObjectName("Cancel");
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    left->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(download, &QPushButton::clicked, this, [this] {
        // There is nothing to download from: tell where the files go and which years are here.
        auto t = [this](int n) { return s_.text ? s_.text(n) : std::string(); };
        std::string m = t(9204) + "\n" + FolderBelow(s_.climateDir, s_.climateDir.parent_path()) + "\n";
        const std::array<const char*, 4> y{"2015", "2016", "2018", "2019"};
        // Starts at 1 because yearPresent[0] is the normal year, while y holds test years only: i
        // = 3 reads yearPresent[3] and names y[2], "2018".
        for (int i = 1; i <= 4; ++i)
            m += t(9205) + y[static_cast<std::size_t>(i - 1)] + ": " +
                 t(folders_.yearPresent[static_cast<std::size_t>(i)] ? 9206 : 9207) + "\n";
        s_.session.services().ui.message(m, text(16380, "Ladda ner klimat"), MessageIcon::Information);
    });
}

// The map: a click chooses the nearest site of the source shown.
void sel_ort_sveby::addMap(QHBoxLayout& layout) {
    QHBoxLayout* top = &layout;
    karta_ = new SiteMap(9.6, 69.5, 26.2, 55.1, this);
    karta_->setObjectName("Karta");
    top->addWidget(karta_, 1);
    // The callback looks at source_ when the click comes, so one callback serves all sources. It
    // only moves the list's current row, and the row change then shows the site as if it had been
    // picked in the list.
    karta_->clicked = [this](double x, double y) {
        if (source_ == Source::Standard) {
            // The arguments change places here: the map gives longitude first, while this search
            // takes latitude first.
            const int site = sites().SelSiteFromLatAndLong(static_cast<float>(y), static_cast<float>(x));
            for (std::size_t r = 0; r < order_.size(); ++r)
                if (order_[r] == site) list_->setCurrentRow(static_cast<int>(r));
            return;
        }
        // The own climate has a single row, which is already selected, so a click has nothing to
        // pick.
        if (source_ == Source::Own) return;
        // The second argument is the same test that fillList gives ListedSites, so the search and
        // the list cover the same group. A result that is not in rows_ leaves the selection as it
        // was.
        const int i = NearestSite(table_, source_ == Source::BuiltIn, x, y);
        for (std::size_t r = 0; r < rows_.size(); ++r)
            if (rows_[r] == i) list_->setCurrentRow(static_cast<int>(r));
    };
}

// The sources there are something to choose from, the project's own shown first with its site.
void sel_ort_sveby::openOnProjectSite() {
    const ClimateState& c = s_.session.project().climate;
    // Each item carries its Source as data, because the last two are added only under conditions
    // and an item's position therefore does not tell its source.
    sourceBox_->addItem(caption(15087, "Inbyggda orter"), static_cast<int>(Source::BuiltIn));
    sourceBox_->addItem(caption(15086, "Standardklimatorter (Sveby)"), static_cast<int>(Source::Standard));
    // Indexes below kFirstCurrentSite are the built-in sites, so a last index at or above it means
    // that the folder holds at least one file of its own.
    if (table_.lastSite() >= kFirstCurrentSite)
        sourceBox_->addItem(caption(15088, "Klimatfiler i klimatmappen"), static_cast<int>(Source::Files));
    if (c.tables.Kl_OwnClimateMode != 0) sourceBox_->addItem(caption(15089, "Eget klimat"), static_cast<int>(Source::Own));
    // The first test that holds decides: own climate, then a standard site, then a built-in one,
    // then a file of the folder. With Kl_OwnClimateMode 0, Kl_SvebyNr 5 and SiteNr 3 the window
    // opens on the standard sites; the 3 counts only when Kl_SvebyNr is not positive. If nothing
    // matches, the standard sites are shown.
    Source first = Source::Standard;
    if (c.tables.Kl_OwnClimateMode != 0) first = Source::Own;
    else if (c.tables.Kl_SvebyNr > 0) first = Source::Standard;
    else if (c.tables.MyClimate.SiteNr >= 0 && c.tables.MyClimate.SiteNr < kFirstCurrentSite) first = Source::BuiltIn;
    else if (EntrySiteIndex(table_, c.tables.MyClimate.SiteNr) >= kFirstCurrentSite) first = Source::Files;

    // A year outside 0 to 4 falls back to button 0. It is ticked before chooseSource, because
    // fillList asks shownYear which files to look for.
    const int year = ShownStandardYear(c.standardYear.Kl_SvebyYear, folders_);
    years_[static_cast<std::size_t>(year >= 0 && year <= 4 ? year : 0)]->setChecked(true);
    // Set before the list is filled, so that fillList recognises the project's site and selects
    // its row.
    if (c.tables.Kl_SvebyNr > 0) site_ = c.tables.Kl_SvebyNr;
    chooseSource(first);
    for (int i = 0; i < sourceBox_->count(); ++i)
        if (sourceBox_->itemData(i).toInt() == static_cast<int>(first)) sourceBox_->setCurrentIndex(i);
    // Connected last, so that adding the items and setting the index above do not run chooseSource
    // once more.
    connect(sourceBox_, &QComboBox::currentIndexChanged, this,
            [this](int i) { chooseSource(static_cast<Source>(sourceBox_->itemData(i).toInt())); });
}

void sel_ort_sveby::readFolder() {
    folders_ = ScanStandardClimateFolders(s_.climateDir);
    table_ = ReadSiteFiles(s_.climateDir, s_.read);
    // The table is filled up with empty entries so that each index below kFirstCurrentSite exists
    // even when the read returned fewer.
    if (table_.sites.size() < static_cast<std::size_t>(kFirstCurrentSite)) table_.sites.resize(kFirstCurrentSite);
}

int sel_ort_sveby::shownYear() const {
    for (int i = 0; i < 5; ++i)
        if (years_[static_cast<std::size_t>(i)]->isChecked()) return i;
    return 0;
}

// Only the standard sites have an order, years and special buttons, so those parts are hidden for
// the other sources. The list is filled last, when source_ and entry_ are settled.
void sel_ort_sveby::chooseSource(Source s) {
    source_ = s;
    const bool standard = s == Source::Standard;
    orderRow_->setVisible(standard);
    yearFrame_->setVisible(standard);
    specialRow_->setVisible(standard);
    const ClimateTables& k = s_.session.project().climate.tables;
    // The project's site is the one shown when its source is chosen.
    entry_ = -1;
    if (s == Source::BuiltIn || s == Source::Files) {
        // A positive Kl_SvebyNr means the project stands on a standard site, so SiteNr is then not
        // taken as the current choice.
        const int i = k.Kl_SvebyNr > 0 ? -1 : EntrySiteIndex(table_, k.MyClimate.SiteNr);
        // The entry counts only if it lies on the same side of kFirstCurrentSite as the source.
        // With Files chosen and a built-in project site, the test compares true with false: entry_
        // stays -1 and no row is selected.
        if (i >= 0 && (i < kFirstCurrentSite) == (s == Source::BuiltIn)) entry_ = i;
    }
    fillList();
}

void sel_ort_sveby::fillList() {
    // While signals are blocked, no row change can reach showRow with the vectors half filled. The
    // selected row is shown by a direct call at the end instead.
    list_->blockSignals(true);
    list_->clear();
    order_.clear();
    rows_.clear();
    missing_.clear();
    int selected = -1;
    std::vector<SiteMap::Dot> dots;
    const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);
    // Adds the list item and its entry in missing_ together, so that missing_[row] belongs to that
    // row. Rows must be added through this lambda and in list order.
    auto add = [&](const std::string& name, std::vector<NeededClimateFile> lacks) {
        auto* item = new QListWidgetItem(Q(name), list_);
        item->setData(Qt::UserRole, lacks.empty());
        if (!lacks.empty()) {
            item->setForeground(grey);
            item->setToolTip(Q(TextWith(s_.text, 15091, "Data saknas: %1", {FileList(lacks, s_.climateDir.parent_path())})));
        }
        missing_.push_back(std::move(lacks));
    };
    if (source_ == Source::Standard) {
        const SVEBY16_DataClass& t = sites();
        // lat counts from 0 and the sites from 1, so lat[0] belongs to site 1. The values in
        // order_ are used directly as site numbers.
        std::vector<float> lat;
        for (int i = 1; i <= t.NrOfSite; ++i) lat.push_back(t.Latitude(i));
        order_ = StandardSiteOrder(lat, southToNorth_);
        // Made for the year ticked now, so the same site can be complete in one year and lack
        // files in another.
        const StandardSiteFileCheck check(s_.climateDir, shownYear());
        for (std::size_t r = 0; r < order_.size(); ++r) {
            add(t.SiteName(order_[r], 0), check.Missing(t, order_[r]));
            if (order_[r] == site_) selected = static_cast<int>(r);
        }
        // Longitudes of the standard table go to the map unchanged, while those of table_ change
        // sign below. Mixing the two up would put the dots on the wrong side of the zero meridian.
        for (int i = 1; i <= t.NrOfSite; ++i) dots.push_back({t.Longitud(i), t.Latitude(i)});
    } else if (source_ == Source::Own) {
        add(s_.session.project().climate.tables.MyClimate.Name, {});
        selected = 0;
    } else {
        rows_ = ListedSites(table_, source_ == Source::BuiltIn);
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            const SiteEntry& e = table_.sites[static_cast<std::size_t>(rows_[r])];
            std::vector<NeededClimateFile> lacks;
            // Only a built-in site can lack its file here, since it is listed whether or not the
            // file exists. The lack is noted with the file name and the "klm" folder where it
            // belongs.
            if (rows_[r] < kFirstCurrentSite && !e.present)
                lacks.push_back({BuiltInSiteFileName(rows_[r]), s_.climateDir / "klm"});
            add(e.name.empty() ? e.fileName : e.name, std::move(lacks));
            if (rows_[r] == entry_) selected = static_cast<int>(r);
            dots.push_back({-e.longitude, e.latitude});
        }
    }
    // selected is still -1 if the chosen site is not in this list; the list then has no current
    // row, and accept returns at once.
    list_->setCurrentRow(selected);
    list_->blockSignals(false);
    karta_->setDots(std::move(dots), 0.2);
    // Clears the mark of the former source. showSite and showEntry set a new one, while the own
    // climate leaves the map without a mark.
    karta_->setHighlight(nullptr, 0.3);
    if (selected >= 0) {
        showRow(selected);
    } else {
        frame_->setVisible(false);
        state_->clear();
        ok_->setEnabled(false);
    }
}

// Returns a copy, so accept can still use its result while tellMissing refills the list and clears
// missing_. A row outside the list also gives an empty result, so a caller must test the row
// before taking empty to mean complete.
std::vector<NeededClimateFile> sel_ort_sveby::missingOfRow(int row) const {
    if (row < 0 || row >= static_cast<int>(missing_.size())) return {};
    return missing_[static_cast<std::size_t>(row)];
}

void sel_ort_sveby::showState(const std::vector<NeededClimateFile>& missing) {
    state_->setText(missing.empty() ? Q(text(15092, "Kan beräknas"))
                                    : Q(TextWith(s_.text, 15091, "Data saknas: %1", {FileList(missing, s_.climateDir.parent_path())})));
    // A site whose data is missing can still be chosen: OK says what to place where.
    ok_->setEnabled(true);
}

// Reads the row according to source_, since order_ is filled for the standard sites only and rows_
// for the two file sources only. The state line and OK follow after the frame, for whichever
// source.
void sel_ort_sveby::showRow(int row) {
    if (row < 0) return;
    const std::size_t r = static_cast<std::size_t>(row);
    if (source_ == Source::Standard && r < order_.size()) showSite(order_[r]);
    else if ((source_ == Source::BuiltIn || source_ == Source::Files) && r < rows_.size()) showEntry(rows_[r]);
    else if (source_ == Source::Own) {
        const ClimateTables& k = s_.session.project().climate.tables;
        name_->setText(Q(k.MyClimate.Name));
        lan_->setText(Q(text(15089, "Eget klimat")));
        bbr_->setText(QString::fromUtf8("–"));
        latLong_->setText(Q(FormatPattern(k.MyClimate.Latitude, "0.00", sign()) + " : " +
                            FormatPattern(k.MyClimate.Longitude, "0.00", sign())));
        file_->setText(Q(k.Ks_ClimateFile));
        frame_->setVisible(true);
    }
    showState(missingOfRow(row));
}

void sel_ort_sveby::showSite(int site) {
    const SVEBY16_DataClass& t = sites();
    // Recorded for accept, and for fillList to find the site again after a change of order, year
    // or folder.
    site_ = site;
    const SiteMap::Dot d{t.Longitud(site), t.Latitude(site)};
    karta_->setHighlight(&d, 0.3);
    name_->setText(Q(t.SiteName(site, 0)));
    lan_->setText(Q(t.Lan(site)));
    const int zone = static_cast<int>(t.BBR(site));
    bbr_->setText(ZoneShown(zone));
    latLong_->setText(Q(FormatPattern(t.Latitude(site), "0.00", sign()) + " : " +
                        FormatPattern(t.Longitud(site), "0.00", sign())));
    file_->setText(Q(t.FileName(site, 0)));
    // The caption and the value of the zone row get the same colour, so that the two read as one
    // band.
    for (QLabel* l : {bbr_, findChild<QLabel*>("Label4_1")}) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, ZoneColour(zone));
        l->setPalette(p);
    }
    frame_->setVisible(true);
}

void sel_ort_sveby::showEntry(int index) {
    // The counterpart of site_ for the two file sources: an index in table_, which accept uses to
    // fetch the entry.
    entry_ = index;
    const SiteEntry& e = table_.sites[static_cast<std::size_t>(index)];
    // The list holds longitudes west positive; a user reads degrees east.
    const SiteMap::Dot d{-e.longitude, e.latitude};
    karta_->setHighlight(&d, 0.3);
    name_->setText(Q(e.name.empty() ? e.fileName : e.name));
    lan_->setText(index < kFirstCurrentSite ? Q(text(15093, "Inbyggt klimat")) : Q(e.description));
    // A built-in site's zone is the one the regulation check takes for it;
    // a climate file of the folder names none.
    const std::optional<std::int16_t> zone =
        index < kFirstCurrentSite ? BuiltInSiteZone(index) : std::optional<std::int16_t>();
    bbr_->setText(ZoneShown(zone ? *zone : 0));
    for (QLabel* l : {bbr_, findChild<QLabel*>("Label4_1")}) {
        // Starts from the window's palette, not the label's own, so that a colour left by the
        // former site disappears when this one has no zone.
        QPalette p = palette();
        if (zone) p.setColor(QPalette::Window, ZoneColour(*zone));
        l->setPalette(p);
    }
    latLong_->setText(Q(FormatPattern(e.latitude, "0.00", sign()) + " : " + FormatPattern(-e.longitude, "0.00", sign())));
    file_->setText(Q(e.fileName));
    frame_->setVisible(true);
}

void sel_ort_sveby::chooseSpecial(int i) {
    // folders_ may have been read again from another folder since the buttons were made, so the
    // index is checked against its present size.
    if (i >= static_cast<int>(folders_.specialSites.size())) return;
    // Special sites are numbered from 1, so button 0 passes 1. They are chosen by name with -1 in
    // the place where accept passes a year from 0 to 4.
    finish(static_cast<int>(
        ChooseStandardClimateSite(s_.session, i + 1, -1, folders_.specialSites[static_cast<std::size_t>(i)])));
}

void sel_ort_sveby::tellMissing(const std::string& siteName, const std::vector<NeededClimateFile>& missing) {
    UserDialogs& ui = s_.session.services().ui;
    // The folders named below the data folder that holds the climate folder.
    std::string m = MissingFilesText(missing, siteName, s_.text, s_.climateDir.parent_path());
    // Without a way to point out a folder, the text is only a warning. With one, the user is
    // asked, and a no or a cancelled folder choice leaves everything as it was.
    if (!s_.locateClimateFolder) {
        ui.message(m, "KD7", MessageIcon::Warning);
        return;
    }
    m += "\n\n" + text(15080, "Vill du ange var klimatmappen finns?");
    if (!ui.yes(m, "KD7", false)) return;
    const std::optional<std::filesystem::path> folder = s_.locateClimateFolder();
    if (!folder) return;
    // The folder pointed out is listed; the row stays where it was.
    s_.climateDir = *folder;
    // The row is noted before the list is emptied. readFolder must come before fillList, which
    // uses the new table_ and folders_; the row is restored only if the new list is long enough to
    // have it.
    const int row = list_->currentRow();
    readFolder();
    fillList();
    if (row >= 0 && row < list_->count()) list_->setCurrentRow(row);
    // Speaks up only if the selected row still lacks files. In neither case is the site taken: the
    // user presses OK again once the data is found.
    if (!missingOfRow(list_->currentRow()).empty())
        ui.message(TextWith(s_.text, 15094, "Klimatmappen %1 har inga klimatdata för den här orten.",
                            {PathToStored(*folder)}),
                   "KD7", MessageIcon::Information);
}

// Callers pass a SiteChoiceOutcome as an int, and it is turned back here. Only Refused keeps the
// window open, and only Calculated runs afterCalculation, after the window has closed.
void sel_ort_sveby::finish(int outcome) {
    const auto out = static_cast<SiteChoiceOutcome>(outcome);
    if (out == SiteChoiceOutcome::Refused) return;  // the loader said why; the window stays
    // Named in full, since a plain accept() would start the whole choice again.
    QDialog::accept();
    if (out == SiteChoiceOutcome::Calculated && s_.afterCalculation) s_.afterCalculation();
}

void sel_ort_sveby::accept() {
    const int row = list_->currentRow();
    if (row < 0) return;
    // Tested before the source is looked at, so no site with missing files reaches the session.
    // The own climate passes, because fillList gives its row an empty list.
    if (const std::vector<NeededClimateFile> lacks = missingOfRow(row); !lacks.empty()) {
        tellMissing(list_->item(row)->text().toStdString(), lacks);
        return;
    }
    switch (source_) {
    case Source::Standard:
        // Standard sites count from 1, so a smaller number means that none is chosen.
        if (site_ < 1) return;
        finish(static_cast<int>(ChooseStandardClimateSite(s_.session, site_, shownYear())));
        return;
    case Source::BuiltIn:
    case Source::Files: {
        // entry_ must lie within the table as it is now, since the folder may have been read again
        // while the window was open.
        if (entry_ < 0 || entry_ > table_.lastSite()) return;
        const SiteEntry e = table_.sites[static_cast<std::size_t>(entry_)];
        finish(static_cast<int>(ChooseClimateFileSite(s_.session, e, ChosenSiteName(table_, entry_))));
        return;
    }
    // Unchanged closes the window through finish without calling the session or afterCalculation.
    case Source::Own:
        // The project's own climate stays as it is.
        finish(static_cast<int>(SiteChoiceOutcome::Unchanged));
        return;
    }
}

}  // namespace kd7
