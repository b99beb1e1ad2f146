// The start from a standard building as a user reaches it, offscreen, from
// "Typbyggnad...": an empty library shows the new-type panel, a name that
// could leave the library is refused and creates nothing, a type and a
// construction (the current project) are stored; a dimension that is no
// number is told and changes nothing; OK starts the scaled building and
// calculates, and the started project's Save asks for a name while the
// library file keeps its bytes. Cancel leaves the saved project as it was.
// The climate list starts at the project's own site and another site
// chosen there becomes the started project's climate; "Lägg till
// simuleringsdata" appends the project's summary to the description.
// Screenshots go to the test output.
#include "model/envelope/gui/sketch/EasyInput.h"
#include "model/supply/EnergySupplySet.h"
#include "settings/folders/Adress.h"
#include "simulation/project/KD7module.h"

#include <DesktopFixture.h>
#include <WindowHands.h>

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Type;

struct StandardBuilding : test::DesktopOverSession {
    fs::path library() const { return tmp.path() / "Typbyggnader"; }
    void SetUp() override {
        DesktopOverSession::SetUp();
        session->services().settings.Adress().TypeBuild()->Dir = library().string();
    }
    EasyInput* open() {
        QAction* a = main->item("MNUTypicalBuilding");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        auto* w = qobject_cast<EasyInput*>(main->programWindow("EasyInput"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    template <class T>
    T* at(QWidget* w, const char* name) {
        auto* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    std::size_t entries() const {
        std::size_t n = 0;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(library(), ec); it != fs::recursive_directory_iterator(); ++it)
            ++n;
        return n;
    }
};

TEST_F(StandardBuilding, AnEmptyLibraryLeadsToANewTypeAndAStoredConstruction) {
    EasyInput* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(at<QGroupBox>(w, "NoInfoSh")->isVisibleTo(w));
    EXPECT_FALSE(at<QPushButton>(w, "ok")->isEnabled());
    at<QPushButton>(w, "AddB")->click();
    EXPECT_EQ(w->PanelMode(), 1);
    EXPECT_TRUE(at<QGroupBox>(w, "ChangeMenu")->isVisibleTo(w));
    w->grab().save(test::OutputFile("standard-building-empty.png"));

    // Names that could leave the library: told, nothing made, panel open.
    for (const QString& bad : {QString("..\\x"), QString("a/b"), QString(""), QString(65, 'a')}) {
        const std::size_t told = ui.messages().size();
        Type(at<QLineEdit>(w, "ChangeName"), bad);
        if (bad.isEmpty()) at<QLineEdit>(w, "ChangeName")->clear();
        at<QPushButton>(w, "ChangeOk")->click();
        EXPECT_EQ(ui.messages().size(), told + 1) << bad.toStdString();
        EXPECT_EQ(w->PanelMode(), 1);
    }
    EXPECT_EQ(entries(), 0u);
    EXPECT_FALSE(fs::exists(tmp.path() / "x"));

    Type(at<QLineEdit>(w, "ChangeName"), "Kontor");
    at<QPushButton>(w, "ChangeOk")->click();
    EXPECT_EQ(w->PanelMode(), 0);
    EXPECT_TRUE(fs::is_directory(library() / "Kontor"));
    EXPECT_FALSE(at<QGroupBox>(w, "NoInfoSh")->isVisibleTo(w));
    EXPECT_EQ(at<QListWidget>(w, "I_Type")->count(), 1);
    // The shipped type's folder is shown by its name in the program's
    // language (English here); the window goes on working in the folder.
    EXPECT_EQ(at<QListWidget>(w, "I_Type")->item(0)->text(), "Office");
    EXPECT_EQ(at<QListWidget>(w, "I_Type")->item(0)->data(Qt::UserRole).toString(), "Kontor");

    // The current project as construction "Tung" with its description.
    at<QCheckBox>(w, "I_Advanced")->setChecked(true);
    at<QPlainTextEdit>(w, "I_Info")->setPlainText("Kontor i betong");
    at<QPushButton>(w, "NewCon")->click();
    EXPECT_EQ(w->PanelMode(), 4);
    Type(at<QLineEdit>(w, "ChangeName"), "Tung");
    at<QPushButton>(w, "ChangeOk")->click();
    EXPECT_TRUE(fs::is_regular_file(library() / "Kontor" / "Tung.kd7"));
    EXPECT_EQ(test::FileBytes(library() / "Kontor" / "Tung.kdi"), "Kontor i betong\r\n");
    EXPECT_EQ(at<QListWidget>(w, "I_Constr")->count(), 1);
    // The project keeps its own name.
    EXPECT_EQ(session->files().Ps_AktuelProjectFile.find(library().string()), std::string::npos);
    w->grab().save(test::OutputFile("standard-building-edit.png"));

    // Storing over it asks; No keeps the file.
    const std::string stored = test::FileBytes(library() / "Kontor" / "Tung.kd7");
    ui.scriptAnswer(AnswerNo);
    at<QPushButton>(w, "StoreData")->click();
    EXPECT_TRUE(ui.saidContaining("Tung"));
    EXPECT_EQ(test::FileBytes(library() / "Kontor" / "Tung.kd7"), stored);
    w->close();
}

TEST_F(StandardBuilding, OkStartsTheScaledBuildingAndSaveAsksForAName) {
    KD7module& p = session->project();
    fs::create_directories(library() / "Kontor");
    const fs::path file = library() / "Kontor" / "Tung.kd7";
    ASSERT_TRUE(session->WriteCopyTo(file));
    const std::string stored = test::FileBytes(file);
    const double h = p.building.Bv_VOLYM / p.building.Bv_Totalyta;

    EasyInput* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(at<QListWidget>(w, "I_Constr")->count(), 1);
    EXPECT_EQ(at<QLineEdit>(w, "I_BuildingLength")->text(), "40");

    // A length that is no number: told, the window stays, nothing started.
    Type(at<QLineEdit>(w, "I_BuildingLength"), "fyrtio");
    const float area = p.building.Bv_Totalyta;
    at<QPushButton>(w, "ok")->click();
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(main->programWindow("EasyInput"), w);
    EXPECT_EQ(session->project().building.Bv_Totalyta, area);

    Type(at<QLineEdit>(w, "I_BuildingLength"), "40");
    w->grab().save(test::OutputFile("standard-building.png"));
    at<QPushButton>(w, "ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("EasyInput"), nullptr);
    const BuildingInput& b = session->project().building;
    EXPECT_FLOAT_EQ(b.Bv_Floor(0), 800);
    EXPECT_FLOAT_EQ(b.Bv_Totalyta, 2400);
    EXPECT_NEAR(b.Bv_VOLYM, 2400 * h, 0.01 * h * 2400 / 1000);
    EXPECT_NEAR(b.Bv_Wall(0, 0), 40 * 3 * h, 0.01);
    EXPECT_FLOAT_EQ(b.Bv_Wall(2, 0), b.Bv_Wall(0, 0));
    EXPECT_TRUE(session->project().results.ResultsCurrent);

    // Save asks for a file (cancelled here); the library keeps its bytes.
    std::size_t files = 0;
    for (const auto& s : ui.said()) files += s.kind == "file";
    ui.scriptCancel();
    session->Save();
    std::size_t after = 0;
    for (const auto& s : ui.said()) after += s.kind == "file";
    EXPECT_EQ(after, files + 1);
    EXPECT_EQ(test::FileBytes(file), stored);
}

TEST_F(StandardBuilding, CancelLeavesTheSavedProject) {
    fs::create_directories(library() / "Kontor");
    ASSERT_TRUE(session->WriteCopyTo(library() / "Kontor" / "Tung.kd7"));
    const fs::path file = tmp.path() / "Hus.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);
    EasyInput* w = open();
    ASSERT_NE(w, nullptr);
    Type(at<QLineEdit>(w, "I_BuildingWidth"), "12");
    at<QPushButton>(w, "Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("EasyInput"), nullptr);
    EXPECT_FALSE(session->Changed());
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);
}

TEST_F(StandardBuilding, TheChosenSiteBecomesTheStartedProjectsClimate) {
    fs::create_directories(library() / "Kontor");
    ASSERT_TRUE(session->WriteCopyTo(library() / "Kontor" / "Tung.kd7"));
    const std::int32_t own = session->project().climate.tables.MyClimate.SiteNr;
    EasyInput* w = open();
    ASSERT_NE(w, nullptr);
    QListWidget* sites = at<QListWidget>(w, "I_Site");
    ASSERT_NE(sites, nullptr);
    ASSERT_GE(sites->count(), 2);
    ASSERT_GE(sites->currentRow(), 0);
    const QString ownName = sites->currentItem()->text();
    // Another site than the project's own.
    sites->setCurrentRow(sites->currentRow() == 0 ? 1 : 0);
    const QString chosen = sites->currentItem()->text();
    ASSERT_NE(chosen, ownName);
    at<QPushButton>(w, "ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("EasyInput"), nullptr);
    EXPECT_NE(session->project().climate.tables.MyClimate.SiteNr, own);
    EXPECT_TRUE(session->project().results.ResultsCurrent);
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();

    // Untouched, the list keeps the started project's climate.
    const std::int32_t now = session->project().climate.tables.MyClimate.SiteNr;
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(at<QListWidget>(w, "I_Site")->currentItem()->text(), chosen);
    at<QPushButton>(w, "ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(session->project().climate.tables.MyClimate.SiteNr, now);
}

TEST_F(StandardBuilding, TheSimulationSummaryIsAppendedToTheDescription) {
    fs::create_directories(library() / "Kontor");
    ASSERT_TRUE(session->WriteCopyTo(library() / "Kontor" / "Tung.kd7"));
    const BuildingInput& b = session->project().building;
    // By hand from the facades: Σ U·A / Σ A and Σ windows / Σ walls.
    double a = 0, ua = 0, win = 0;
    for (int d = 0; d < 4; ++d) {
        a += b.Bv_Wall(d, 0);
        ua += double(b.Bv_Wall(d, 2)) * b.Bv_Wall(d, 0);
        win += b.Bv_Window(d, 0);
    }
    ASSERT_GT(a, 0);
    EasyInput* w = open();
    ASSERT_NE(w, nullptr);
    at<QCheckBox>(w, "I_Advanced")->setChecked(true);
    auto* add = at<QPushButton>(w, "AddInfo");
    ASSERT_TRUE(add->isVisibleTo(w));
    ASSERT_TRUE(add->isEnabled());
    auto* info = at<QPlainTextEdit>(w, "I_Info");
    info->setPlainText("Kontor");
    add->click();
    const QStringList lines = info->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], "Kontor");
    EXPECT_TRUE(lines[1].endsWith(" = " + QString::number(ua / a, 'f', 1) + QString::fromUtf8(" W/m²·°C")))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[4].contains(" = " + QString::number(win / a * 100, 'f', 0) + " % ")) << lines[4].toStdString();
    // Nothing is stored until "Lagra informationen".
    EXPECT_FALSE(fs::exists(library() / "Kontor" / "Tung.kdi"));
    w->close();
}

// The shipped library's description is the program's own and shows in the
// language in use (English here); a description the user wrote, or changed,
// stays as written.
TEST_F(StandardBuilding, TheShippedDescriptionSpeaksTheLanguageAndTheUsersStaysAsWritten) {
    const fs::path shipped = fs::path(KD7_SOURCE_DIR) / "data" / "TypicalBuildings";
    for (const char* type : {"Flerbostadshus", "Kontor", "Skola"}) {
        fs::create_directories(library() / type);
        fs::copy_file(shipped / type / "Standard.kd7", library() / type / "Standard.kd7");
        fs::copy_file(shipped / type / "Standard.kdi", library() / type / "Standard.kdi");
    }
    std::ofstream(library() / "Kontor" / "Egen.kdi", std::ios::binary)
        << "Kontorsbyggnad ur programmets standardindata f\xf6r kontor, med tjockare isolering.\r\n";
    fs::copy_file(shipped / "Kontor" / "Standard.kd7", library() / "Kontor" / "Egen.kd7");
    EasyInput* w = open();
    ASSERT_NE(w, nullptr);
    auto* types = at<QListWidget>(w, "I_Type");
    auto* constructions = at<QListWidget>(w, "I_Constr");
    auto* info = at<QPlainTextEdit>(w, "I_Info");
    ASSERT_EQ(types->count(), 3);
    const std::map<QString, QString> english = {
        {"Flerbostadshus", "Apartment building from the program's default input for dwellings."},
        {"Kontor", "Office building from the program's default input for offices."},
        {"Skola", "School building from the program's default input for schools."}};
    for (int r = 0; r < types->count(); ++r) {
        types->setCurrentRow(r);
        const QString folder = types->item(r)->data(Qt::UserRole).toString();
        const auto found = constructions->findItems("Standard", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << folder.toStdString();
        constructions->setCurrentItem(found.front());
        EXPECT_EQ(info->toPlainText(), english.at(folder)) << folder.toStdString();
    }
    for (int r = 0; r < types->count(); ++r)
        if (types->item(r)->data(Qt::UserRole).toString() == "Kontor") types->setCurrentRow(r);
    constructions->setCurrentItem(constructions->findItems("Egen", Qt::MatchExactly).front());
    EXPECT_EQ(info->toPlainText().trimmed(),
              QString::fromUtf8("Kontorsbyggnad ur programmets standardindata för kontor, med tjockare isolering."));
    w->close();
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

struct SwedishStandardBuilding : StandardBuilding {
    SwedishStandardBuilding() { languageFile = "svenska.cod"; }
    void BeforeWindow() override { session->services().settings.SetDefinedLanguage("Svenska"); }
};

// The shipped library holds each type made in Swedish ("Standard") and in
// English ("Standard (English)"); started with the mouse in either session,
// the project carries that construction's names: its heating unit, heating
// zone and result sets. Both descriptions show in the language in use.
void StartShippedOffice(StandardBuilding& t, const char* construction, const QString& description) {
    const fs::path shipped = fs::path(KD7_SOURCE_DIR) / "data" / "TypicalBuildings" / "Kontor";
    fs::create_directories(t.library() / "Kontor");
    for (const char* f : {"Standard.kd7", "Standard.kdi", "Standard (English).kd7", "Standard (English).kdi"})
        fs::copy_file(shipped / f, t.library() / "Kontor" / f);
    EasyInput* w = t.open();
    ASSERT_NE(w, nullptr);
    auto* types = t.at<QListWidget>(w, "I_Type");
    auto* constructions = t.at<QListWidget>(w, "I_Constr");
    ASSERT_EQ(types->count(), 1);
    QTest::mouseClick(types->viewport(), Qt::LeftButton, {}, types->visualItemRect(types->item(0)).center());
    ASSERT_EQ(constructions->count(), 2);
    // The type opens on the construction in the session's language.
    ASSERT_NE(constructions->currentItem(), nullptr);
    EXPECT_EQ(constructions->currentItem()->text(), t.languageFile == "svenska.cod" ? "Standard" : "Standard (English)");
    const auto found = constructions->findItems(construction, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    QTest::mouseClick(constructions->viewport(), Qt::LeftButton, {},
                      constructions->visualItemRect(found.front()).center());
    EXPECT_EQ(t.at<QPlainTextEdit>(w, "I_Info")->toPlainText(), description);
    test::Press(*w, "ok");
    EXPECT_EQ(t.main->programWindow("EasyInput"), nullptr);
}

TEST_F(SwedishStandardBuilding, TheShippedSwedishOfficeStartsWithSwedishNames) {
    StartShippedOffice(*this, "Standard",
                       QString::fromUtf8("Kontorsbyggnad ur programmets standardindata för kontor."));
    const KD7module& p = session->project();
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_EQ(p.supply.EnergySupply.Unit(1)->Name, "Fjärrvärme");
    EXPECT_EQ(p.supply.EnergySupply.ZoneName(1), "Uppvärmningszon 1");
    EXPECT_EQ(p.record.StapleName(1), "Simulering 1");
}

TEST_F(SwedishStandardBuilding, TheEnglishConstructionsDescriptionReadsInSwedish) {
    StartShippedOffice(*this, "Standard (English)",
                       QString::fromUtf8("Kontorsbyggnad ur programmets standardindata för kontor, med engelska namn."));
    // The construction chosen was made in English and keeps its names.
    EXPECT_EQ(session->project().supply.EnergySupply.Unit(1)->Name, "District heating");
}

TEST_F(StandardBuilding, TheShippedEnglishOfficeStartsWithEnglishNames) {
    StartShippedOffice(*this, "Standard (English)",
                       "Office building from the program's default input for offices, with English names.");
    const KD7module& p = session->project();
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_EQ(p.supply.EnergySupply.Unit(1)->Name, "District heating");
    EXPECT_EQ(p.supply.EnergySupply.ZoneName(1), "Heating zone 1");
    EXPECT_EQ(p.record.StapleName(1), "Simulation 1");
}

}  // namespace
}  // namespace kd7
