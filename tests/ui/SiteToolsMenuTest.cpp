// The other site windows as a user reaches them. The site menu opens the
// window the user switched to last: "nomap" in the map window opens the one
// with "Korr av temp", "Wievmap" goes back. A correction of +2 °C shifts
// every outdoor-temperature class hour of the run by 2 °C (the mean rises by
// exactly 2) and lowers the heating; Cancel leaves the saved project byte
// for byte. The input-mode notice says which way it points. From the
// developer launcher: the added-climate window lists a folder's files only
// and keeps its source and folder on OK; the place register finds a place
// by list, county and map.
#include "climate/sites/AddedClimate.h"
#include "climate/gui/sites/Sel_ort_Added.h"
#include "climate/gui/sites/SiteMap.h"
#include "climate/gui/sites/StandardClimateFiles.h"
#include "climate/standardyear/SVEBY16_DataClass.h"
#include "climate/gui/sites/sel_ort.h"
#include "output/CalculationSummary.h"
#include "platform/XlsxWorkbook.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <QuietSession.h>
#include <TempDir.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Shot;

std::string FileBytes(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

template <typename T>
T* Child(QWidget* w, const QString& name) {
    T* c = w->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

// The mean outdoor temperature of the run's class hours (class c is c/2 °C).
double RunClassMean(const KD7module& p) {
    double hours = 0, sum = 0;
    for (int part = 1; part <= 2; ++part)
        for (int c = -100; c <= 100; ++c) {
            hours += p.run.Kv_ClimateClassHours(part, c);
            sum += p.run.Kv_ClimateClassHours(part, c) * c / 2.0;
        }
    return hours > 0 ? sum / hours : std::nan("");
}

double Heating(const KD7module& p) {
    const CalculationSummary s = test::SummaryOf(p, "site");
    const SummaryFigure* f = s.Find("energy", "heating");
    return f ? f->value : std::nan("");
}

struct SiteTools : test::DesktopOverSession {
    QDialog* siteMenu() {
        QAction* a = main->item("MNULoc_sel");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        QDialog* w = main->programWindow("sel_ort");
        if (!w) w = main->programWindow("sel_ort_int");
        EXPECT_NE(w, nullptr);
        if (w) { EXPECT_TRUE(w->isModal()); }
        return w;
    }
    QDialog* launch(int index, const char* window) {
        QAction* a = main->item("MNU_TESTNEW");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->trigger();
        QDialog* launcher = main->programWindow("TestFunctionForm");
        EXPECT_NE(launcher, nullptr);
        if (!launcher) return nullptr;
        auto* b = Child<QPushButton>(launcher, QString("Meny_%1").arg(index));
        if (!b) return nullptr;
        b->click();
        QCoreApplication::processEvents();
        QDialog* w = main->programWindow(window);
        EXPECT_NE(w, nullptr) << window;
        return w;
    }
    ProgramSettings& settings() { return session->services().settings; }
};

// The correction window in comma and point: the site's figures and the
// stored correction in the program's decimal sign, the correction in its
// shortest text, so OK on it as shown keeps it to the last bit.
TEST_F(SiteTools, TheCorrectionWindowShowsTheProgramsDecimalSignAndKeepsAnUntouchedCorrection) {
    KD7module& p = session->project();
    for (const char sign : {',', '.'}) {
        SCOPED_TRACE(std::string("sign ") + sign);
        const char other = sign == ',' ? '.' : ',';
        settings().DecimalSign = std::string(1, sign);
        settings().SiteDialog = 1;
        for (int u = 1; u <= 2; ++u) {
            p.ventilation.Bl_AirControlOptionProject(u, 3) = 1;
            p.ventilation.Bv_SpecialInairValueProject(u, 12) = 1.234567f;
        }
        QDialog* w = siteMenu();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->objectName(), "sel_ort_int");
        EXPECT_EQ(Child<QLineEdit>(w, "SpecialeclimateVal")->text().toStdString(), std::string("1") + sign + "234567");
        for (const char* label : {"latb", "longb"}) {
            const std::string t = Child<QLabel>(w, label)->text().toStdString();
            EXPECT_NE(t.find(sign), std::string::npos) << label << ": " << t;
            EXPECT_EQ(t.find(other), std::string::npos) << label << ": " << t;
        }
        Child<QPushButton>(w, "Command1")->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(main->programWindow("sel_ort_int"), nullptr);
        for (int u = 1; u <= 2; ++u) EXPECT_EQ(p.ventilation.Bv_SpecialInairValueProject(u, 12), 1.234567f) << u;
    }
}

TEST_F(SiteTools, TheCorrectionWindowShiftsTheClimateAndTheSiteMenuRemembersIt) {
    KD7module& p = session->project();
    ASSERT_EQ(settings().SiteDialog, 0);
    const double meanBefore = RunClassMean(p), heatingBefore = Heating(p);
    ASSERT_TRUE(std::isfinite(meanBefore));

    // "nomap": the map window closes, the one with the correction opens.
    QDialog* w = siteMenu();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->objectName(), "sel_ort");
    Child<QPushButton>(w, "nompa")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("sel_ort"), nullptr);
    w = main->programWindow("sel_ort_int");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isModal());
    EXPECT_EQ(settings().SiteDialog, 1);
    EXPECT_EQ(w->findChild<QWidget*>("Karta"), nullptr);
    auto* on = Child<QCheckBox>(w, "Specialeclimate");
    auto* value = Child<QLineEdit>(w, "SpecialeclimateVal");
    EXPECT_FALSE(on->isChecked());
    EXPECT_EQ(value->text(), "0");
    Shot(*w, "sel_ort_int.png");

    // Cancel after typing: the saved project byte for byte.
    const fs::path file = tmp.path() / "Korr.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = FileBytes(file);
    on->setChecked(true);
    value->setText("2");
    Child<QPushButton>(w, "Command2")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(session->Changed());
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(FileBytes(file), saved);

    // The site menu now opens the correction window. Not a number: told, nothing stored.
    w = siteMenu();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->objectName(), "sel_ort_int");
    on = Child<QCheckBox>(w, "Specialeclimate");
    value = Child<QLineEdit>(w, "SpecialeclimateVal");
    on->setChecked(true);
    value->setText("tva");
    ui.clear();
    Child<QPushButton>(w, "Command1")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ui.messages().empty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(p.ventilation.Bl_AirControlOptionProject(1, 3), 0);

    // +2 °C for the loaded site: loaded again and calculated; both user-day types carry it.
    value->setText("2");
    p.results.ResultsCurrent = false;
    Child<QPushButton>(w, "Command1")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("sel_ort_int"), nullptr);
    for (int u = 1; u <= 2; ++u) {
        EXPECT_EQ(p.ventilation.Bl_AirControlOptionProject(u, 3), 1);
        EXPECT_FLOAT_EQ(p.ventilation.Bv_SpecialInairValueProject(u, 12), 2.0f);
    }
    EXPECT_EQ(p.climate.tables.MyClimate.SiteNr, 3);
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_TRUE(session->Changed());
    // Every class hour 4 half-degree classes up: the mean exactly 2 °C higher.
    EXPECT_NEAR(RunClassMean(p) - meanBefore, 2.0, 1e-3);
    EXPECT_LT(Heating(p), heatingBefore - 1.0);

    // Unchecked with the value still in the box: the correction is 0 again.
    w = siteMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Child<QCheckBox>(w, "Specialeclimate")->isChecked());
    EXPECT_EQ(Child<QLineEdit>(w, "SpecialeclimateVal")->text(), "2");
    Child<QCheckBox>(w, "Specialeclimate")->setChecked(false);
    Child<QPushButton>(w, "Command1")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(p.ventilation.Bl_AirControlOptionProject(1, 3), 0);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SpecialInairValueProject(1, 12), 0.0f);
    EXPECT_NEAR(RunClassMean(p), meanBefore, 1e-3);
    EXPECT_NEAR(Heating(p), heatingBefore, 1e-6 * std::fabs(heatingBefore) + 1e-6);

    // "Wievmap": back to the maps, and the menu follows.
    w = siteMenu();
    ASSERT_NE(w, nullptr);
    Child<QPushButton>(w, "Wievmap")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(settings().SiteDialog, 0);
    EXPECT_EQ(main->programWindow("sel_ort_int"), nullptr);
    ASSERT_NE(main->programWindow("sel_ort"), nullptr);
    Child<QPushButton>(main->programWindow("sel_ort"), "Command2")->click();
    QCoreApplication::processEvents();
    w = siteMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "sel_ort");
}

// The notice points the way the project's input goes.
TEST_F(SiteTools, TheInputModeNoticeSaysWhichWayItPoints) {
    KD7module& p = session->project();
    for (int graphic : {1, 0}) {
        SCOPED_TRACE(graphic);
        p.building.Pl_GraphicInput = graphic;
        QAction* a = main->item("MNUOptionB");
        ASSERT_NE(a, nullptr);
        a->setEnabled(true);
        a->trigger();
        QDialog* w = main->programWindow("SelectNumOrGraph");
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->isModal());
        const int first = graphic ? 5252 : 5255;
        EXPECT_EQ(Child<QLabel>(w, "Label")->text().toStdString(), texts->Strings(first));
        EXPECT_EQ(Child<QPushButton>(w, "Convert")->text().toStdString(), texts->Strings(first + 1));
        EXPECT_FALSE(Child<QPushButton>(w, "Convert")->isEnabled());
        if (graphic) Shot(*w, "SelectNumOrGraph.png");
        Child<QPushButton>(w, "Cancel")->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(main->programWindow("SelectNumOrGraph"), nullptr);
    }
    EXPECT_FALSE(session->Changed());
}

TEST(AddedClimate, AFolderListsItsFilesOnlyByName) {
    test::TempDir tmp;
    fs::create_directories(tmp.path() / "sub");
    for (const char* n : {"b.txt", "a.prn", "c"}) std::ofstream(tmp.path() / n) << "x";
    EXPECT_EQ(AddedClimateFiles(tmp.path()), (std::vector<std::string>{"a.prn", "b.txt", "c"}));
    EXPECT_TRUE(AddedClimateFiles(tmp.path() / "a.prn").empty());
    EXPECT_TRUE(AddedClimateFiles(tmp.path() / "none").empty());
    EXPECT_TRUE(AddedClimateFiles({}).empty());
}

TEST_F(SiteTools, TheAddedClimateWindowKeepsItsSourceAndFolderOnOk) {
    const fs::path dir = tmp.path() / "egna";
    fs::create_directories(dir / "sub");
    for (const char* n : {"Lund.prn", "Kiruna.txt"}) std::ofstream(dir / n) << "1 2 3";
    settings().AddedClimateDir = dir.string();
    settings().AddedClimateFile = "Lund.prn";

    QDialog* w = launch(29, "Sel_ort_Added");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isModal());
    EXPECT_TRUE(Child<QRadioButton>(w, "Source_Option_0")->isChecked());
    auto* files = Child<QListWidget>(w, "Filer_ListBox");
    ASSERT_EQ(files->count(), 2);  // the sub-folder is not listed
    EXPECT_EQ(files->item(0)->text(), "Kiruna.txt");
    EXPECT_EQ(files->currentItem()->text(), "Lund.prn");
    // The position from the nearest standard-climate site.
    Child<QPushButton>(w, "FetchRef")->click();
    auto* refs = Child<QListWidget>(w, "FetchStandardRef_List");
    ASSERT_GT(refs->count(), 10);
    EXPECT_FALSE(Child<QPushButton>(w, "FetchStandardRef_Ok")->isEnabled());
    refs->setCurrentRow(0);
    Child<QPushButton>(w, "FetchStandardRef_Ok")->click();
    const SVEBY16_DataClass& sites = session->project().climate.standardYear.SvebySites;
    EXPECT_EQ(Child<QLineEdit>(w, "RefSite_TextBox")->text().toStdString(), sites.SiteName(1, 0));
    EXPECT_FLOAT_EQ(Child<QLineEdit>(w, "Lat_TextBox")->text().toFloat(), sites.Latitude(1));
    Shot(*w, "Sel_ort_Added.png");
    // A typed folder lists at once; Cancel keeps the settings.
    Child<QLineEdit>(w, "Dir_TextBox")->setText(QString::fromStdString((dir / "sub").string()));
    EXPECT_EQ(files->count(), 0);
    Child<QPushButton>(w, "Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(settings().AddedClimateDir, dir.string());

    // A workbook as the source, chosen as a file: listed by its name; OK keeps source and folder.
    const fs::path book = tmp.path() / "Klimat.xlsx";
    {
        XlsxWorkbook wb;
        wb.Number(1, 1, -5.5);
        wb.Save(book);
    }
    std::vector<std::string> asked;
    Sel_ort_Added::Services svc{settings(), session->project().climate.standardYear.SvebySites,
                                [&](const std::string& m) { asked.push_back(m); }, {},
                                [&](const std::string&) { return book.string(); }, {}};
    Sel_ort_Added direct(std::move(svc));
    Child<QRadioButton>(&direct, "Source_Option_1")->click();
    files = Child<QListWidget>(&direct, "Filer_ListBox");
    ASSERT_EQ(files->count(), 1);
    EXPECT_EQ(files->item(0)->text(), "Klimat.xlsx");
    EXPECT_FALSE(Child<QLineEdit>(&direct, "Dir_TextBox")->isVisible());
    EXPECT_TRUE(asked.empty());
    direct.accept();
    EXPECT_EQ(settings().AddedClimateSource, 1);
    EXPECT_EQ(settings().AddedClimateDir, dir.string());
    // Kept for the next start.
    std::int16_t stored = 0;
    settings().Reg().Transfer_One_FromTo_Reg("Read", &stored, "Long", "AddedClimateSource");
    EXPECT_EQ(stored, 1);
}

TEST_F(SiteTools, ThePlaceRegisterFindsAPlaceByListCountyAndMap) {
    QDialog* w = launch(3, "StandardClimateFiles");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isModal());
    auto* view = qobject_cast<StandardClimateFiles*>(w);
    ASSERT_NE(view, nullptr);
    const PostNr_Class& reg = view->places();
    ASSERT_GT(reg.Antal, 100);
    auto* mode = Child<QComboBox>(w, "Combo1");
    auto* list0 = Child<QListWidget>(w, "List1_0");
    auto* list1 = Child<QListWidget>(w, "List1_1");
    auto* info = Child<QLabel>(w, "Label1");

    // The complete list: a row shows the register's text block of that place.
    mode->setCurrentIndex(1);
    ASSERT_GT(list0->count(), 100);
    list0->setCurrentRow(5);
    const int n = view->shownPlace();
    ASSERT_GT(n, 0);
    EXPECT_EQ(list0->currentItem()->text().toStdString(), reg.ItemText(n));
    EXPECT_TRUE(info->text().contains("County : "));
    EXPECT_TRUE(info->text().contains("Latitude : "));

    // A click far north-west of Sweden picks the register's nearest place: by hand over all places.
    const double lat = 72, lon = 2;
    int nearest = 1;
    double best = 1e30;
    for (int i = 1; i <= reg.Antal; ++i) {
        const double dl = reg.GetLatitude(i) - lat, dn = reg.Getlongitud(i) - lon;
        const double d = 4 * dl * dl + dn * dn;
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    SiteMap* map = view->map();
    QTest::mouseClick(map, Qt::LeftButton, {}, map->pointOf(StandardClimateFiles::MapX(lat, lon), lat));
    EXPECT_EQ(reg.GetLatitude(view->shownPlace()), reg.GetLatitude(nearest));
    EXPECT_EQ(reg.Getlongitud(view->shownPlace()), reg.Getlongitud(nearest));
    EXPECT_EQ(list0->currentItem()->text().toStdString(), reg.ItemText(view->shownPlace()));
    Shot(*w, "StandardClimateFiles.png");

    // County then place: the county fills the places and leaves the shown place.
    mode->setCurrentIndex(2);
    EXPECT_TRUE(list1->isVisible());
    const QString before = info->text();
    list0->setCurrentRow(0);
    EXPECT_GT(list1->count(), 0);
    EXPECT_EQ(info->text(), before);
    list1->setCurrentRow(0);
    const int h = view->shownPlace();
    ASSERT_GT(h, 0);
    EXPECT_TRUE(info->text().contains(list1->item(0)->text()));

    // No post numbers in the shipped register: the list says so.
    mode->setCurrentIndex(3);
    ASSERT_EQ(list0->count(), 1);
    EXPECT_FALSE(Child<QLabel>(w, "RegisterNote")->text().isEmpty());
    EXPECT_FALSE(session->Changed());
}

}  // namespace
}  // namespace kd7
