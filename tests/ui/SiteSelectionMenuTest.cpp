// The site windows and the orientation dialog as a user reaches them.
// "Äldre klimatfiler" lists the climate folder's files: choosing Östersund
// over a Stockholm project and OK loads Östersund's climate (its class
// hours' mean is the station's published annual mean) and calculates; the
// loaded site and OK calculates nothing; Cancel leaves the saved project
// byte for byte. "ORT" lists the standard-climate sites: a standard year
// placed in the climate folder is loaded and calculated on OK. The
// construction overview's "Orientering" turns the building: the facade swap
// moves the sun through the windows with the windows, and a half turn twice
// gives the first result back. "Specialtecken" puts one sign on the
// clipboard, replacing what it held.
#include "climate/standardyear/SVEBY16_DataClass.h"
#include "climate/gui/sites/SiteMap.h"
#include "climate/gui/sites/sel_ort.h"
#include "climate/gui/sites/sel_ort_sveby.h"
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/sketch/Val_ori.h"
#include "platform/AtomicFile.h"
#include "platform/BinaryIO.h"
#include "platform/Folders.h"
#include "platform/gui/ProgramFont.h"
#include "platform/UserDialogs.h"
#include "print/PageForm.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include "../climate/SvebyTestFiles.h"

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <QuietSession.h>
#include <TempDir.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Shot;

std::string FileBytes(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

double Figure(const KD7module& p, const char* section, const char* key) {
    const CalculationSummary s = test::SummaryOf(p, "site");
    const SummaryFigure* f = s.Find(section, key);
    return f ? f->value : std::nan("");
}
double Heating(const KD7module& p) { return Figure(p, "energy", "heating"); }
double Sun(const KD7module& p) { return Figure(p, "balance_items", "solar"); }

// The mean outdoor temperature of the loaded class hours (class c is c/2 °C).
double ClassMean(const ClimateTables& k) {
    double hours = 0, sum = 0;
    for (int part = 1; part <= 2; ++part)
        for (int c = -100; c <= 100; ++c) {
            hours += k.Kl_ClassHours(part, 1, c);
            sum += k.Kl_ClassHours(part, 1, c) * c / 2.0;
        }
    return hours > 0 ? sum / hours : std::nan("");
}

template <typename T>
T* Child(QWidget* w, const QString& name) {
    T* c = w->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

struct SiteMenu : test::DesktopOverSession {
    QDialog* open(const char* item, const char* window, bool modal = true) {
        const auto& missing = main->missingItems();
        EXPECT_EQ(std::find(missing.begin(), missing.end(), item), missing.end()) << item;
        QAction* a = main->item(item);
        EXPECT_NE(a, nullptr) << item;
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        QDialog* w = main->programWindow(window);
        EXPECT_NE(w, nullptr) << window;
        if (w) { EXPECT_EQ(w->isModal(), modal); }
        return w;
    }
    int rowOf(QListWidget* list, const QString& text) {
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->text() == text) return r;
        return -1;
    }
    // The climate source of the site window, chosen with the arrow keys.
    void chooseSource(sel_ort_sveby* w, sel_ort_sveby::Source s) {
        auto* box = Child<QComboBox>(w, "ClimateSource");
        ASSERT_NE(box, nullptr);
        box->setFocus();
        for (int i = 0; i < box->count() && w->source() != s; ++i) QTest::keyClick(box, Qt::Key_Down);
        for (int i = 0; i < box->count() && w->source() != s; ++i) QTest::keyClick(box, Qt::Key_Up);
        ASSERT_EQ(w->source(), s);
    }
    // A row of a list, clicked.
    void pick(QListWidget* list, int row) {
        ASSERT_GE(row, 0);
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        ASSERT_EQ(list->currentRow(), row);
    }
    void press(QWidget* w, const char* button) {
        auto* b = Child<QPushButton>(w, button);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
};

TEST_F(SiteMenu, ClimateFileSiteOkLoadsItsClimateAndCalculates) {
    KD7module& p = session->project();
    ASSERT_EQ(p.climate.tables.MyClimate.SiteNr, 3);  // Stockholm
    // The published annual means of the stations, within the spread of a generated year.
    EXPECT_NEAR(ClassMean(p.climate.tables), 6.6, 1.0);
    const double heatingBefore = Heating(p);

    auto* w = qobject_cast<sel_ort*>(open("MNULoc_sel", "sel_ort"));
    ASSERT_NE(w, nullptr);
    // A built-in site: the old files are listed, all six.
    EXPECT_TRUE(Child<QCheckBox>(w, QString::fromUtf8("Läge"))->isChecked());
    auto* list = Child<QListWidget>(w, "Ortlista");
    ASSERT_EQ(list->count(), 6);
    EXPECT_EQ(list->currentRow(), 3);
    EXPECT_EQ(Child<QLabel>(w, "OrtNamnet")->text().toStdString(), "Stockholm version 2000");
    Shot(*w, "sel_ort.png");

    // The pointer over the map shows where it is, in degrees east and north.
    SiteMap* map = w->swedenMap();
    auto* pointerLong = Child<QLineEdit>(w, "myLa");
    auto* pointerLat = Child<QLineEdit>(w, "MyLo");
    ASSERT_NE(pointerLong, nullptr);
    ASSERT_NE(pointerLat, nullptr);
    EXPECT_EQ(pointerLong->text(), QString::fromUtf8("–"));
    {
        // The test library moves no pointer on the offscreen screen: the
        // move the window system would send.
        const QPointF at = map->pointOf(16.8, 63.0);
        QMouseEvent move(QEvent::MouseMove, at, map->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(map, &move);
    }
    const QRegularExpression twoDecimals("^\\d+\\.\\d\\d$");
    EXPECT_TRUE(twoDecimals.match(pointerLong->text()).hasMatch()) << pointerLong->text().toStdString();
    EXPECT_TRUE(twoDecimals.match(pointerLat->text()).hasMatch()) << pointerLat->text().toStdString();
    // A pixel of the map is under 0.1 degree.
    EXPECT_NEAR(pointerLong->text().toDouble(), 16.8, 0.1);
    EXPECT_NEAR(pointerLat->text().toDouble(), 63.0, 0.1);

    // A click on the map beside Östersund (the station at Frösön: east
    // 14.5, north 63.2) picks it.
    QTest::mouseClick(map, Qt::LeftButton, {}, map->pointOf(14.8, 63.0));
    EXPECT_EQ(w->currentSite(), 5);
    EXPECT_EQ(list->currentRow(), 5);
    EXPECT_EQ(Child<QLabel>(w, "latb")->text(), "63.2");
    // Degrees east, as the map has it (the list holds them west positive).
    EXPECT_EQ(Child<QLabel>(w, "longb")->text(), "14.5");
    Shot(*w, "sel_ort_ostersund.png");

    p.results.ResultsCurrent = false;
    Child<QPushButton>(w, "Command1")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("sel_ort"), nullptr);
    EXPECT_EQ(p.climate.tables.MyClimate.SiteNr, 5);
    EXPECT_EQ(p.climate.tables.Kl_SvebyNr, 0);
    // The position the calculation (the sun, the climate data window) takes is the one the window showed.
    EXPECT_FLOAT_EQ(p.climate.tables.MyClimate.Latitude, 63.2f);
    EXPECT_FLOAT_EQ(p.climate.tables.MyClimate.Longitude, 14.5f);
    EXPECT_NEAR(ClassMean(p.climate.tables), 2.7, 1.0);
    EXPECT_TRUE(p.results.ResultsCurrent);  // calculated
    // Colder site, more heating.
    EXPECT_GT(Heating(p), heatingBefore + 1.0);
    EXPECT_TRUE(session->Changed());

    // The loaded site again: nothing is loaded or calculated.
    w = qobject_cast<sel_ort*>(open("MNULoc_sel", "sel_ort"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->currentSite(), 5);
    p.results.ResultsCurrent = false;
    Child<QPushButton>(w, "Command1")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("sel_ort"), nullptr);
    EXPECT_FALSE(p.results.ResultsCurrent);
}

// Malmö is the first built-in site (number 0): chosen over the Stockholm
// office in "ORT", every printed page heads with it, as the result window's
// climate line does, and so does the saved file; it once kept "STOCKHOLM".
// The site lists write their names in the program's own font, at a size
// where the marks of Å, Ä and Ö stand clear, whatever small font the
// machine's desktop gives the windows: "Östersund" once read as "Ostersund".
TEST_F(SiteMenu, TheSiteListsWriteTheNamesWithTheirMarks) {
    ASSERT_TRUE(ProgramFontLoaded());
    const QFont desktop = QApplication::font();
    QFont tiny = desktop;
    tiny.setPixelSize(9);
    QApplication::setFont(tiny);
    struct Restore {
        QFont f;
        ~Restore() { QApplication::setFont(f); }
    } restore{desktop};
    for (const auto& [item, window] : {std::pair{"MNULoc_sel", "sel_ort"}, std::pair{"mnusveby16", "sel_ort_sveby"}}) {
        SCOPED_TRACE(window);
        QDialog* w = open(item, window);
        ASSERT_NE(w, nullptr);
        auto* list = Child<QListWidget>(w, "Ortlista");
        ASSERT_NE(list, nullptr);
        const QFont f = list->font();
        const QFontInfo shown(f);
        EXPECT_EQ(shown.family(), QStringLiteral("DejaVu Sans"));
        EXPECT_GE(shown.pixelSize(), kReadableMarksPixels);
        const QFontMetrics metrics(f);
        for (char32_t c : {U'Å', U'Ä', U'Ö', U'å', U'ä', U'ö'}) EXPECT_TRUE(metrics.inFontUcs4(c)) << int(c);
        // The marks sit apart from their letters: "Ö" stands taller than "O".
        EXPECT_GT(metrics.tightBoundingRect(QString::fromUtf8("Ö")).height(), metrics.tightBoundingRect(QStringLiteral("O")).height());
        int ostersund = -1;
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->text().startsWith(QString::fromUtf8("Östersund"))) ostersund = r;
        ASSERT_GE(ostersund, 0);
        // The row is tall enough for the marks above the capitals.
        EXPECT_GE(list->visualItemRect(list->item(ostersund)).height(), metrics.height());
        for (const QChar c : list->item(ostersund)->text()) EXPECT_TRUE(metrics.inFontUcs4(c.unicode())) << int(c.unicode());
        Shot(*w, (std::string(window) + "-marks.png").c_str());
        w->reject();
        QCoreApplication::processEvents();
    }
}

TEST_F(SiteMenu, MalmoChosenOverStockholmNamesThePrintedPagesAndTheFile) {
    KD7module& p = session->project();
    ASSERT_EQ(p.climate.tables.MyClimate.SiteNr, 3);
    ASSERT_EQ(PageFormSourcesOf(p, session->files()).placeName, "STOCKHOLM");
    auto* w = qobject_cast<sel_ort_sveby*>(open("mnusveby16", "sel_ort_sveby"));
    ASSERT_NE(w, nullptr);
    chooseSource(w, sel_ort_sveby::Source::BuiltIn);
    auto* list = Child<QListWidget>(w, "Ortlista");
    ASSERT_NE(list, nullptr);
    int malmo = -1;
    for (int r = 0; r < list->count(); ++r)
        if (list->item(r)->text().startsWith(QString::fromUtf8("Malmö"))) malmo = r;
    pick(list, malmo);
    press(w, "ok");
    EXPECT_EQ(main->programWindow("sel_ort_sveby"), nullptr);
    EXPECT_EQ(p.climate.tables.MyClimate.SiteNr, 0);
    EXPECT_EQ(p.climate.tables.Ks_SiteName, "Malmö version 2000");
    EXPECT_EQ(PageFormSourcesOf(p, session->files()).placeName, "MALMÖ");

    // Saved and read again: still Malmö on the page.
    const fs::path file = tmp.path() / "malmo.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    ASSERT_TRUE(session->OpenFile(file, false));
    EXPECT_EQ(session->project().climate.tables.MyClimate.SiteNr, 0);
    EXPECT_EQ(PageFormSourcesOf(session->project(), session->files()).placeName, "MALMÖ");
}

TEST_F(SiteMenu, CancelInEitherSiteWindowLeavesTheSavedProjectByteForByte) {
    const fs::path file = tmp.path() / "Hus.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = FileBytes(file);
    for (const auto& [item, window] : {std::pair{"MNULoc_sel", "sel_ort"}, std::pair{"mnusveby16", "sel_ort_sveby"}}) {
        SCOPED_TRACE(item);
        QDialog* w = open(item, window);
        ASSERT_NE(w, nullptr);
        auto* list = Child<QListWidget>(w, "Ortlista");
        ASSERT_GT(list->count(), 1);
        list->setCurrentRow(1);
        Child<QPushButton>(w, std::string(window) == "sel_ort" ? "Command2" : "Cancel")->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(main->programWindow(window), nullptr);
    }
    EXPECT_FALSE(session->Changed());
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(FileBytes(file), saved);
}

// A year of a yearly and a daily swing about `mean`.
test::SvebyHour Year(double mean, int m, int d, int h) {
    static constexpr int before[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    test::SvebyHour r = test::SquareDay(m, d, h);
    const double doy = before[m] + d;
    r.temp = mean - 9 * std::cos(2 * std::numbers::pi * (doy - 20) / 365) - 3 * std::cos(2 * std::numbers::pi * (h - 3) / 24);
    r.temp = std::round(r.temp * 10) / 10;
    return r;
}

void CodedText(BinaryWriter& w, const std::string& latin) {
    for (unsigned char ch : latin) w.i16(ch);
    w.i16(0);
}

// Lund's reference climate file: a numbered head before the built-in Malmö
// tables, no regulation zones.
Bytes LundClimateFile(const fs::path& data, const std::string& ownName = "Malmo",
                      const std::string& siteName = "MALMO") {
    BinaryWriter w;
    CodedText(w, ownName);
    w.f32(55.6f);
    w.f32(13.0f);
    w.f32(8.5f);
    CodedText(w, siteName);
    CodedText(w, "numbered");
    w.i16(1);
    w.f32(10);
    w.f32(0.6f);
    w.f32(2044);
    for (int i = 0; i < 3; ++i) w.f32(0);
    w.i16(0);
    for (int i = 0; i < 4; ++i) w.i16(0);
    for (int i = 0; i < 5; ++i) CodedText(w, "");
    const std::string tables = FileBytes(data / "climate" / "klm" / "Malmo.klm");
    w.bytes(reinterpret_cast<const std::uint8_t*>(tables.data()), tables.size());
    return w.take();
}

// The desktop program over a copy of the data folder that `AddFiles` adds to.
struct OwnDataMenu : SiteMenu {
    virtual void AddFiles(const fs::path& data) = 0;
    HeadlessOptions options;
    // The program started anew on the same folders, the file opened in it.
    std::unique_ptr<ProjectSession> reopened(const fs::path& file) {
        std::unique_ptr<ProjectSession> again = MakeHeadlessSession(options);
        EXPECT_TRUE(again->OpenFile(file, false));
        return again;
    }
    void SetUp() override {
        const fs::path data = tmp.path() / "program";
        fs::copy(fs::path(KD7_SOURCE_DIR) / "data", data, fs::copy_options::recursive);
        AddFiles(data);
        HeadlessOptions o = test::QuietOptions();
        o.dataDir = data;
        o.dialogs = &ui;
        o.workDir = tmp.path() / "work";
        options = o;
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(test::NewCalculated(*session, 0));
        MainWindowServices s;
        s.session = session.get();
        s.settings = &session->services().settings;
        texts = std::make_unique<LanguageTable>(session->services().settings.Language());
        s.texts = texts.get();
        s.dataFolder = tmp.path() / "data";
        main = std::make_unique<MainWindow>(s);
        main->show();
    }
};

// A climate folder that holds a standard year.
struct StandardClimateMenu : OwnDataMenu {
    void AddFiles(const fs::path& data) override {
        const fs::path sveby = data / "climate" / "Sveby16";
        fs::create_directories(sveby);
        WriteFileAtomic(sveby / "57401 Malmo.clm", LundClimateFile(data));
        WriteFileAtomic(sveby / "Lund2016.csv",
                        test::SvebyHourFileText([](int m, int d, int h) { return Year(1.0, m, d, h); }));
    }
};

TEST_F(StandardClimateMenu, OkLoadsTheChosenSitesYearAndCalculates) {
    KD7module& p = session->project();
    const SVEBY16_DataClass& sites = p.climate.standardYear.SvebySites;
    int lund = 0;
    for (int i = 1; i <= sites.NrOfSite; ++i)
        if (sites.SiteName(i, 0) == "Lund") lund = i;
    ASSERT_GT(lund, 0);
    const double heatingBefore = Heating(p);
    // A temperature correction that the choice switches off.
    p.ventilation.Bl_AirControlOptionProject(1, 3) = 1;
    p.ventilation.Bv_SpecialInairValueProject(1, 12) = 2;

    p.RegulationCheck.Primärenergifaktor_Ort = 1.3f;  // the user's own

    auto* w = qobject_cast<sel_ort_sveby*>(open("mnusveby16", "sel_ort_sveby"));
    ASSERT_NE(w, nullptr);
    // A project on a built-in site opens on the built-in sites.
    EXPECT_EQ(w->source(), sel_ort_sveby::Source::BuiltIn);
    chooseSource(w, sel_ort_sveby::Source::Standard);
    EXPECT_FALSE(Child<QWidget>(w, "VOrtF")->isVisible());  // no standard-climate site yet
    EXPECT_FALSE(Child<QPushButton>(w, "ok")->isEnabled());
    // Only 2016 has its folder here; 2015 is missing, so is every other test year.
    EXPECT_TRUE(Child<QRadioButton>(w, "ClimateTypeOption_0")->isChecked());
    EXPECT_FALSE(Child<QRadioButton>(w, "ClimateTypeOption_1")->isEnabled());
    EXPECT_TRUE(Child<QRadioButton>(w, "ClimateTypeOption_2")->isEnabled());
    EXPECT_TRUE(Child<QLabel>(w, "Hikf_Label")->isVisible());
    // No special site in the folders: no button stands empty for one.
    EXPECT_EQ(w->findChild<QPushButton*>("SpecialSite_0"), nullptr);
    EXPECT_EQ(w->findChild<QPushButton*>("SpecialSite_1"), nullptr);

    // Nothing to download from: the window tells where the files go and which years are here.
    ui.clear();
    Child<QPushButton>(w, "DownloadClimate")->click();
    EXPECT_TRUE(ui.saidContaining(texts->Strings(9205) + "2016: " + texts->Strings(9206)));
    EXPECT_TRUE(ui.saidContaining(texts->Strings(9205) + "2015: " + texts->Strings(9207)));

    // South to north: the latitudes never fall down the list.
    QTest::mouseClick(Child<QRadioButton>(w, "List_1"), Qt::LeftButton, {}, QPoint(8, 8));
    auto* list = Child<QListWidget>(w, "Ortlista");
    ASSERT_EQ(list->count(), sites.NrOfSite);
    for (std::size_t r = 1; r < w->order().size(); ++r)
        EXPECT_LE(sites.Latitude(w->order()[r - 1]), sites.Latitude(w->order()[r]));
    const int row = rowOf(list, "Lund");
    ASSERT_GE(row, 0);
    list->setCurrentRow(row);
    EXPECT_EQ(w->shownSite(), lund);
    EXPECT_TRUE(Child<QWidget>(w, "VOrtF")->isVisible());
    EXPECT_EQ(Child<QLabel>(w, "OrtNamnet")->text().toStdString(), "Lund");
    Shot(*w, "sel_ort_sveby.png");

    p.results.ResultsCurrent = false;
    Child<QPushButton>(w, "ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("sel_ort_sveby"), nullptr);
    EXPECT_EQ(p.climate.tables.Kl_SvebyNr, lund);
    EXPECT_EQ(p.climate.standardYear.Kl_SvebyYear, 0);
    EXPECT_TRUE(p.results.ResultsCurrent);
    // The year file's mean (1 °C by its making) against Stockholm's 6.6: more heating.
    EXPECT_NEAR(ClassMean(p.climate.tables), 1.0, 0.5);
    EXPECT_GT(Heating(p), heatingBefore + 1.0);
    EXPECT_EQ(p.ventilation.Bl_AirControlOptionProject(1, 3), 0);
    EXPECT_EQ(p.ventilation.Bv_SpecialInairValueProject(1, 12), 0);
    // The regulation follows the site: Skåne is zone IV, and Lund's
    // published geographic factor 0.9 replaces the project's own.
    EXPECT_EQ(p.RegulationCheck.zon, 4);
    EXPECT_FLOAT_EQ(p.RegulationCheck.Primärenergifaktor_Ort, 0.9f);
}

// The site list with and without a site's files: Lund has its ordinary
// climate file and its year, Malmö only the climate file, Umeå nothing. A
// site without its files is greyed with what it lacks; OK on it says in
// one question which file goes in which folder and offers the locator; a
// folder pointed out that holds them makes the site one to calculate on.
TEST_F(StandardClimateMenu, ASiteWithoutItsFilesSaysWhichFileGoesWhereAndOffersTheLocator) {
    KD7module& p = session->project();
    const SVEBY16_DataClass& sites = p.climate.standardYear.SvebySites;
    auto* w = qobject_cast<sel_ort_sveby*>(open("mnusveby16", "sel_ort_sveby"));
    ASSERT_NE(w, nullptr);
    chooseSource(w, sel_ort_sveby::Source::Standard);
    auto* list = Child<QListWidget>(w, "Ortlista");
    const fs::path sveby = tmp.path() / "program" / "climate" / "Sveby16";
    const struct {
        const char* site;
        std::vector<std::string> lacks;  // "file in folder"
    } cases[] = {
        {"Lund", {}},
        {"Malmö", {"Malmo2016.csv"}},
        {"Umeå", {"57409 Umeå.clm", "Umea2016.csv"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.site);
        const int row = rowOf(list, QString::fromUtf8(c.site));
        pick(list, row);
        const std::vector<NeededClimateFile> missing = w->missingOfRow(row);
        ASSERT_EQ(missing.size(), c.lacks.size());
        for (std::size_t i = 0; i < missing.size(); ++i) {
            EXPECT_EQ(missing[i].file, c.lacks[i]);
            EXPECT_EQ(missing[i].folder, sveby);
        }
        EXPECT_EQ(list->item(row)->data(Qt::UserRole).toBool(), c.lacks.empty());
        const std::string state = Child<QLabel>(w, "SiteState")->text().toStdString();
        if (c.lacks.empty()) {
            EXPECT_EQ(state, texts->Strings(15092));
        }
        // Each file below the data folder, as the user finds it there; no
        // installation path, in the line or in the row's tip.
        const std::string tip = list->item(row)->toolTip().toStdString();
        for (const std::string& f : c.lacks) {
            const std::string below = sveby.parent_path().filename().string() + "/" + sveby.filename().string() + "/" + f;
            EXPECT_NE(state.find(below), std::string::npos) << state;
            EXPECT_NE(tip.find(below), std::string::npos) << tip;
        }
        EXPECT_EQ(state.find(PathToStored(tmp.path())), std::string::npos) << state;
        EXPECT_EQ(tip.find(PathToStored(tmp.path())), std::string::npos) << tip;
        EXPECT_TRUE(Child<QPushButton>(w, "ok")->isEnabled());
    }

    // Umeå and OK: one question naming both files and their folder; No keeps the window and the project.
    const double heatingBefore = Heating(p);
    pick(list, rowOf(list, QString::fromUtf8("Umeå")));
    ui.clear();
    ui.scriptAnswer(AnswerNo);
    press(w, "ok");
    ASSERT_EQ(ui.said().size(), 1u);
    EXPECT_EQ(ui.said()[0].kind, "ask");
    const std::string& asked = ui.said()[0].text;
    const Texts words = [this](int n) { return texts->Strings(n); };
    // The folder named below the data folder, as the user finds it there.
    const std::string below = sveby.parent_path().filename().string() + "/" + sveby.filename().string();
    for (const std::string& part : {TextWith(words, 15078, "", {"Umeå"}),
                                   TextWith(words, 15079, "", {"57409 Umeå.clm", below}),
                                   TextWith(words, 15079, "", {"Umea2016.csv", below}),
                                   texts->Strings(15080)})
        EXPECT_NE(asked.find(part), std::string::npos) << part << "\n" << asked;
    EXPECT_EQ(asked.find(PathToStored(sveby)), std::string::npos) << asked;
    EXPECT_EQ(main->programWindow("sel_ort_sveby"), w);
    EXPECT_EQ(p.climate.tables.MyClimate.SiteNr, 3);
    EXPECT_EQ(Heating(p), heatingBefore);

    // Yes: the locator's file window, its own title; a file in the Sveby16
    // folder of another climate folder names that folder, where Umeå's files are.
    const fs::path other = tmp.path() / "elsewhere";
    fs::create_directories(other / "Sveby16");
    WriteFileAtomic(other / "Sveby16" / "57409 Umeå.clm", LundClimateFile(tmp.path() / "program"));
    WriteFileAtomic(other / "Sveby16" / "Umea2016.csv",
                    test::SvebyHourFileText([](int m, int d, int h) { return Year(-1.0, m, d, h); }));
    ui.clear();
    ui.scriptAnswer(AnswerYes);
    ui.scriptText((other / "Sveby16" / "Umea2016.csv").string());
    press(w, "ok");
    ASSERT_EQ(ui.said().size(), 2u);
    EXPECT_EQ(ui.said()[1].kind, "file");
    EXPECT_EQ(ui.said()[1].text, texts->Strings(15081));
    EXPECT_EQ(session->services().climate->climateDir, other);
    const int umea = rowOf(list, QString::fromUtf8("Umeå"));
    EXPECT_EQ(list->currentRow(), umea);
    EXPECT_TRUE(w->missingOfRow(umea).empty());
    ui.clear();
    press(w, "ok");
    EXPECT_EQ(main->programWindow("sel_ort_sveby"), nullptr);
    EXPECT_EQ(sites.SiteName(p.climate.tables.Kl_SvebyNr, 0), "Umeå");
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_GT(Heating(p), heatingBefore + 1.0);  // a year about −1 °C against Stockholm's 6.6
}

// Every built-in site from the site menu's window with the list and OK, and
// a standard-year site: the choice is filed with the project and the
// program started anew opens it on the same climate with the same figures.
// A project whose climate files are gone says so and calculates on no other site.
TEST_F(StandardClimateMenu, TheChosenSiteSurvivesSaveAndANewStartAndAMissingOneIsTold) {
    const fs::path file = tmp.path() / "Hus.kd7";
    for (int site = 0; site < 6; ++site) {
        SCOPED_TRACE(site);
        auto* w = qobject_cast<sel_ort_sveby*>(open("mnusveby16", "sel_ort_sveby"));
        ASSERT_NE(w, nullptr);
        chooseSource(w, sel_ort_sveby::Source::BuiltIn);
        auto* list = Child<QListWidget>(w, "Ortlista");
        ASSERT_EQ(list->count(), 6);
        if (list->currentRow() == site) {
            press(w, "Cancel");
            continue;
        }
        pick(list, site);
        EXPECT_EQ(w->shownEntry(), site);
        EXPECT_TRUE(w->missingOfRow(site).empty());
        press(w, "ok");
        EXPECT_EQ(main->programWindow("sel_ort_sveby"), nullptr);
        KD7module& p = session->project();
        ASSERT_EQ(p.climate.tables.MyClimate.SiteNr, site);
        ASSERT_TRUE(p.results.ResultsCurrent);
        ASSERT_TRUE(session->SaveAsFile(file));
        std::unique_ptr<ProjectSession> again = reopened(file);
        EXPECT_EQ(again->project().climate.tables.MyClimate.SiteNr, site);
        EXPECT_EQ(again->project().climate.tables.Kl_SvebyNr, 0);
        again->Calculate("test", 2);
        EXPECT_DOUBLE_EQ(Heating(again->project()), Heating(p));
    }

    // Lund's standard year, filed and opened anew.
    auto* w = qobject_cast<sel_ort_sveby*>(open("mnusveby16", "sel_ort_sveby"));
    ASSERT_NE(w, nullptr);
    chooseSource(w, sel_ort_sveby::Source::Standard);
    auto* list = Child<QListWidget>(w, "Ortlista");
    pick(list, rowOf(list, "Lund"));
    press(w, "ok");
    KD7module& p = session->project();
    const int lund = p.climate.tables.Kl_SvebyNr;
    ASSERT_GT(lund, 0);
    ASSERT_TRUE(session->SaveAsFile(file));
    {
        std::unique_ptr<ProjectSession> again = reopened(file);
        EXPECT_EQ(again->project().climate.tables.Kl_SvebyNr, lund);
        again->Calculate("test", 2);
        EXPECT_TRUE(again->project().results.ResultsCurrent);
        EXPECT_DOUBLE_EQ(Heating(again->project()), Heating(p));
        // Reopened, the site window shows the filed site.
        EXPECT_EQ(again->project().climate.standardYear.SvebySites.SiteName(lund, 0), "Lund");
    }

    // Lund's year file gone: the opening says which file is missing, and no run uses another climate.
    fs::remove(tmp.path() / "program" / "climate" / "Sveby16" / "Lund2016.csv");
    ui.clear();
    std::unique_ptr<ProjectSession> again = reopened(file);
    EXPECT_TRUE(ui.saidContaining("Lund2016.csv")) << (ui.messages().empty() ? "" : ui.messages().front());
    again->Calculate("test", 1);
    EXPECT_FALSE(again->project().results.ResultsCurrent);
    EXPECT_FALSE(again->project().results.NotCurrentReason.empty());
}

// A climate folder with numbered files that give no zone: 37411 lies in
// zone 1 of the built-in table, 40001 and 40002 in no table.
struct NumberedClimateMenu : OwnDataMenu {
    void AddFiles(const fs::path& data) override {
        for (const char* name : {"37411 Norr", "40001 Annan", "40002 Tredje"})
            WriteFileAtomic(data / "climate" / (std::string(name) + ".clm"), LundClimateFile(data, name, name));
    }
    sel_ort* siteWindow(bool askZone) {
        auto* w = qobject_cast<sel_ort*>(open("MNULoc_sel", "sel_ort"));
        if (!w) return nullptr;
        auto* box = Child<QCheckBox>(w, "BBRZon");
        if (box) box->setChecked(askZone);
        return w;
    }
    void choose(sel_ort* w, const char* site) {
        auto* older = Child<QCheckBox>(w, QString::fromUtf8("Läge"));
        if (older->isChecked()) older->click();  // the numbered files
        auto* list = Child<QListWidget>(w, "Ortlista");
        const int row = rowOf(list, site);
        ASSERT_GE(row, 0) << site;
        list->setCurrentRow(row);
    }
    // Answers the zone question, when it comes, with zone `zone2008` on the 2008 map.
    void answerZoneQuestion(int zone2008) {
        QTimer::singleShot(0, [this, zone2008] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != "BBRASK") return;
            ++questions;
            for (auto* box : modal->findChildren<QGroupBox*>())
                if (box->title().contains("2008"))
                    for (auto* option : box->findChildren<QRadioButton*>())
                        if (option->text().endsWith(QString(" %1").arg(zone2008))) option->click();  // "ZONE 2", "ZON 2"
            Child<QPushButton>(modal, "Command2")->click();
        });
    }
    int questions = 0;
};

TEST_F(NumberedClimateMenu, AFileInTheZoneTableGivesTheProjectItsZone) {
    KD7module& p = session->project();
    sel_ort* w = siteWindow(false);
    ASSERT_NE(w, nullptr);
    choose(w, "37411 Norr");
    Child<QPushButton>(w, "Command1")->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(p.climate.tables.MyClimate.SiteNr, 37411);
    EXPECT_EQ(p.climate.tables.Kl_BBR2008Zone, 1);
    EXPECT_EQ(p.regulation.Pl_RegulationZone, 1);
    EXPECT_EQ(p.regulation.Pv_RegulationLegacy(6), 2);  // the older field's code of zone 1
    EXPECT_EQ(session->services().settings.GetBBRZone, 0);
}

TEST_F(NumberedClimateMenu, TheZoneBoxDecidesWhetherAFileWithoutZoneAsksForOne) {
    KD7module& p = session->project();
    sel_ort* w = siteWindow(true);
    ASSERT_NE(w, nullptr);
    choose(w, "40001 Annan");
    answerZoneQuestion(2);
    Child<QPushButton>(w, "Command1")->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(p.climate.tables.MyClimate.SiteNr, 40001);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(session->services().settings.GetBBRZone, 1);
    EXPECT_EQ(p.regulation.Pl_RegulationZone, 2);
    EXPECT_EQ(p.regulation.Pv_RegulationLegacy(6), 1);

    // Switched off: the next site's missing zone is not asked for, and the
    // project keeps the zone it has.
    w = siteWindow(true);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Child<QCheckBox>(w, "BBRZon")->isChecked());  // as stored
    Child<QCheckBox>(w, "BBRZon")->setChecked(false);
    choose(w, "40002 Tredje");
    answerZoneQuestion(3);
    Child<QPushButton>(w, "Command1")->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(p.climate.tables.MyClimate.SiteNr, 40002);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(session->services().settings.GetBBRZone, 0);
    EXPECT_EQ(p.regulation.Pl_RegulationZone, 2);
}

TEST_F(SiteMenu, ASpecialSignReplacesWhatTheClipboardHeld) {
    QDialog* w = open("MNUSpecialeSign", "Spcialesign", false);
    ASSERT_NE(w, nullptr);
    QApplication::clipboard()->setText("before");
    Child<QPushButton>(w, "specsignz_1")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("²"));
    Child<QPushButton>(w, "specsignz_0")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("°"));
    EXPECT_TRUE(w->isVisible());
    Child<QPushButton>(w, "Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Spcialesign"), nullptr);
}

// ---- orientation ----

struct OrientationMenu : test::DesktopOverSession {};

// The per-facade values the swap moves.
bool SameFacades(const BuildingInput& a, const BuildingInput& b) {
    for (int j = 0; j < 4; ++j) {
        for (int row = 0; row < 4; ++row)
            if (a.Bv_Window(j, row) != b.Bv_Window(j, row) || a.Bv_Wall(j, row) != b.Bv_Wall(j, row)) return false;
        if (a.Bv_PortArea(j) != b.Bv_PortArea(j) || a.Bv_PortUVal(j) != b.Bv_PortUVal(j)) return false;
    }
    return true;
}

TEST_F(OrientationMenu, TheFacadeSwapTurnsTheSunThroughTheWindowsWithTheWindows) {
    KD7module& p = session->project();
    // Windows on the south facade only.
    for (int j = 1; j <= 3; ++j) p.building.Bv_Window(j, 0) = 0;
    ASSERT_GT(p.building.Bv_Window(0, 0), 0);
    session->Calculate("test", 2);
    const double sunSouth = Sun(p);
    ASSERT_GT(sunSouth, 0);
    // The same window moved to the north facade by hand, for comparison.
    KD7module north = p;
    const BuildingInput southOnly = p.building;

    // "Orientering" shows the turned outline; "Byt fasad" with Avbryt moves
    // nothing and leaves the orientation open.
    {
        Bygg_kon* b = overview();
        ASSERT_NE(b, nullptr);
        Child<QPushButton>(b, "Command3D3")->click();
        auto* v = b->findChild<Val_ori*>("Val_ori");
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->isVisible());
        EXPECT_TRUE(Child<QWidget>(v, "pic")->isVisible());
        Child<QPushButton>(v, "byt")->click();
        QPointer<skift_fasad> s = v->findChild<skift_fasad*>("skift_fasad");
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->isVisible());
        Child<QRadioButton>(s, "fasad_2")->click();
        Child<QPushButton>(s, "Cancel")->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(s.isNull() || !s->isVisible());
        EXPECT_TRUE(v->isVisible());
        EXPECT_TRUE(SameFacades(b->presenter().draft.building, southOnly));
        Child<QPushButton>(v, "Cancel")->click();
        QCoreApplication::processEvents();
        Child<QPushButton>(b, "ok")->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(SameFacades(p.building, southOnly));
    }

    auto turn = [&](int option) {
        Bygg_kon* b = overview();
        ASSERT_NE(b, nullptr);
        Child<QPushButton>(b, "Command3D3")->click();
        auto* v = b->findChild<Val_ori*>("Val_ori");
        ASSERT_NE(v, nullptr);
        Child<QPushButton>(v, "byt")->click();
        auto* s = v->findChild<skift_fasad*>("skift_fasad");
        ASSERT_NE(s, nullptr);
        Child<QRadioButton>(s, QString("fasad_%1").arg(option))->click();
        Child<QPushButton>(s, "ok")->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(b->findChild<Val_ori*>("Val_ori"), nullptr);  // closed with the swap
        Child<QPushButton>(b, "ok")->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(main->programWindow("Bygg_kon"), nullptr);
    };

    turn(2);  // north: a half turn
    EXPECT_FLOAT_EQ(p.building.Bv_Window(3, 0), southOnly.Bv_Window(0, 0));
    EXPECT_FLOAT_EQ(p.building.Bv_Window(0, 0), 0);
    EXPECT_FLOAT_EQ(p.building.Bv_Wall(3, 0), southOnly.Bv_Wall(0, 0));
    EXPECT_FLOAT_EQ(p.building.Bv_Wall(0, 0), southOnly.Bv_Wall(3, 0));
    const double sunNorth = Sun(p);
    // By hand: a north window sees no direct sun at these latitudes, far less than a south one.
    EXPECT_LT(sunNorth, 0.6 * sunSouth);
    // And the same as a project whose window was put there directly.
    for (int row = 0; row < 4; ++row) {
        std::swap(north.building.Bv_Window(0, row), north.building.Bv_Window(3, row));
        std::swap(north.building.Bv_Wall(0, row), north.building.Bv_Wall(3, row));
        std::swap(north.building.Bv_Window(1, row), north.building.Bv_Window(2, row));
        std::swap(north.building.Bv_Wall(1, row), north.building.Bv_Wall(2, row));
    }
    std::swap(north.building.Bv_PortArea(0), north.building.Bv_PortArea(3));
    std::swap(north.building.Bv_PortArea(1), north.building.Bv_PortArea(2));
    std::swap(north.building.Bv_PortUVal(0), north.building.Bv_PortUVal(3));
    std::swap(north.building.Bv_PortUVal(1), north.building.Bv_PortUVal(2));
    EXPECT_TRUE(SameFacades(north.building, p.building));

    turn(1);  // west: the south facade becomes the west one, the north one the east
    EXPECT_FLOAT_EQ(p.building.Bv_Window(1, 0), southOnly.Bv_Window(0, 0));
    const double sunEast = Sun(p);
    EXPECT_GT(sunEast, sunNorth);
    EXPECT_LT(sunEast, sunSouth);
    turn(0);  // east, the other quarter turn: back to the north side
    EXPECT_TRUE(SameFacades(p.building, north.building));
    EXPECT_NEAR(Sun(p), sunNorth, 1e-6 * sunSouth);
    turn(2);  // the second half turn: as at first
    EXPECT_TRUE(SameFacades(p.building, southOnly));
    EXPECT_NEAR(Sun(p), sunSouth, 1e-6 * sunSouth);
}

TEST_F(OrientationMenu, TheAngleStepsStopAt45AndOkTurnsTheBuilding) {
    KD7module& p = session->project();
    for (int j = 1; j <= 3; ++j) p.building.Bv_Window(j, 0) = 0;
    session->Calculate("test", 2);
    const double sunSouth = Sun(p);
    ASSERT_FLOAT_EQ(p.envelope.Omgivning.ByggnadsVinkel, 0);

    Bygg_kon* b = overview();
    ASSERT_NE(b, nullptr);
    // Cancel writes nothing into the overview's angle.
    Child<QPushButton>(b, "Command3D3")->click();
    auto* v = b->findChild<Val_ori*>("Val_ori");
    ASSERT_NE(v, nullptr);
    Child<QLineEdit>(v, "Vadestr")->setText("20");
    Child<QPushButton>(v, "Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Child<QLineEdit>(b, "vink")->text(), "0");
    Child<QPushButton>(b, "Command3D3")->click();
    v = b->findChild<Val_ori*>("Val_ori");
    ASSERT_NE(v, nullptr);
    auto* angle = Child<QLineEdit>(v, "Vadestr");
    EXPECT_EQ(angle->text(), "0");
    Shot(*v, "orientation_0.png");
    const struct {
        const char* from;
        const char* button;
        const char* to;
    } steps[] = {{"-45", "VÄSTER", "-45"}, {"-44.5", "VÄSTER", "-45"}, {"-10", "VÄSTER", "-11"},
                 {"45", "ÖSTER", "45"},    {"44.5", "ÖSTER", "45"},    {"29", "ÖSTER", "30"}};
    for (const auto& s : steps) {
        angle->setText(s.from);
        Child<QPushButton>(v, QString::fromUtf8(s.button))->click();
        EXPECT_EQ(angle->text().toStdString(), s.to) << s.from << " " << s.button;
    }
    Shot(*v, "orientation_30.png");
    Child<QPushButton>(v, "ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Child<QLineEdit>(b, "vink")->text(), "30");
    Child<QPushButton>(b, "ok")->click();
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(p.envelope.Omgivning.ByggnadsVinkel, 30);
    // A south window turned 30 degrees towards east catches less sun than facing south.
    EXPECT_LT(Sun(p), sunSouth);
}

}  // namespace
}  // namespace kd7
