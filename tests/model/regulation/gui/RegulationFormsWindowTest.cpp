// The FEBY12 check windows, the requirement table and the BEN inputs
// offscreen over a calculated default project, each reached as a user
// reaches it: the developer launcher's FEBY12 entries, the primary-energy
// report's "BBR Krav" and the options window's "Egenskaper BEN". OK writes
// the project and recalculates, Avbryt leaves it as it was; a FEBY12 window
// printed to a PDF file read back with pdftotext.
#include "model/regulation/gui/BBRText13.h"
#include "model/regulation/gui/BBR_Krav.h"
#include "model/regulation/gui/BBR_Options.h"
#include "model/regulation/gui/BEN_Options.h"
#include "model/regulation/gui/FEBY12_Windows.h"

#include "base/FormatPattern.h"
#include "platform/UserDialogs.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include "LanguageWords.h"
#include "PaintedTexts.h"
#include "QuietSession.h"
#include "TempDir.h"
#include "WindowTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace kd7 {
namespace {

// Extracts the PDF's text through a shell pipe, in raw content order. The path goes between single
// quotes, so it must not contain one itself. If the pipe cannot be opened the result is empty; a
// missing pdftotext also gives empty text, because the shell still starts. Callers therefore check
// for the tool first.
std::string PdfText(const std::filesystem::path& pdf) {
    std::string text;
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("pdftotext -raw '" + pdf.string() + "' -").c_str(), "r"), pclose);
    if (!p) return text;
    // fread returns 0 at end of stream or on an error, and either ends the loop; whatever was read
    // so far is kept.
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p.get())) text.append(buf, n);
    // These three bytes are the UTF-8 form of the "fi" ligature (U+FB01), which a PDF font may use
    // in place of two letters. Unfolded, a search for a plainly spelled word would miss it. Each
    // pass replaces one, and the replacement holds no ligature, so the loop ends.
    for (std::size_t at; (at = text.find("\xEF\xAC\x81")) != std::string::npos;) text.replace(at, 3, "fi");
    return text;
}

// Saves a picture of the widget in the test output folder, creating the folder if needed. A failed
// save is recorded against the file name but does not stop the calling test.
void Shot(QWidget* w, const char* file) {
    std::filesystem::create_directories(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QDir(QString::fromStdString(KD7_TEST_OUTPUT_DIR)).filePath(file))) << file;
}

// Fixture with a calculated default dwelling and a real main window on top of it. The scripted
// dialogs are shared by the session and the window, and both hold plain pointers to them, so the
// member order matters: ui is declared before its users and is destroyed after them.
struct FormsDesk : ::testing::Test {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> main;
    // Read once, in SetUp. A derived fixture has to change it in its constructor; any later and
    // the session has already been made with the old language.
    std::string languageFile = "svenska.cod";

    // Builds the desk from the bottom up: the session, a calculated project, the settings, the
    // language table and last the window that points to them all.
    void SetUp() override {
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &ui;
        o.languageFile = languageFile;
        o.workDir = tmp.path() / "work";
        session = MakeHeadlessSession(o);
        // A fatal failure here leaves main null and makes GoogleTest skip the test body, so no
        // test runs against a project without results. TearDown still runs, and resetting an empty
        // pointer does nothing.
        ASSERT_TRUE(test::NewCalculated(*session, KindDwelling));
        ProgramSettings& settings = session->services().settings;
        // Written before the main window is built, so the value is already there when the window's
        // menus are made.
        settings.Reg().SetRegLong(Register::HKEY_CURRENT_USER, Register::ProgramKey, "Developer", 1);
        texts = std::make_unique<LanguageTable>(settings.Language());
        MainWindowServices w;
        w.session = session.get();
        w.settings = &settings;
        w.texts = texts.get();
        w.dialogs = &ui;
        main = std::make_unique<MainWindow>(w);
        main->show();
    }
    void TearDown() override {
        // The window goes first because it holds raw pointers to the session and to the settings
        // that the session owns. The language table is left to the fixture's own destruction, by
        // which time the window is gone.
        main.reset();
        session.reset();
    }
    // The 2020 edition's primary-energy report over a run of it, from its
    // menu item; null (and a failure) when the run or the window fails.
    BBRText13* OpenPrimaryEnergyReport() {
        // A reference into the live project, so the edition chosen here is the one the following
        // run calculates with.
        BBR_Class& c = session->project().RegulationCheck;
        c.Version = 29;
        c.SetVersion(29, ui);
        if (!session->Calculate("").ok) {
            ADD_FAILURE() << "the run of the 2020 edition failed";
            return nullptr;
        }
        main->item("MNUSpecEnergy")->trigger();
        // The menu item is the same one that opens BBRText13 for the default project; with edition
        // 29 the window is registered as BBRText29. The cast gives null for a missing window,
        // which callers must assert on.
        return qobject_cast<BBRText13*>(main->programWindow("BBRText29"));
    }
    template <class W>
    W* launch(int slot, const char* name) {
        QAction* a = main->item("MNU_TESTNEW");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->trigger();
        QDialog* launcher = main->programWindow("TestFunctionForm");
        EXPECT_NE(launcher, nullptr);
        if (!launcher) return nullptr;
        auto* b = launcher->findChild<QPushButton*>(QString("Meny_%1").arg(slot));
        EXPECT_NE(b, nullptr) << slot;
        if (!b) return nullptr;
        b->click();
        // Lets queued events run before the window is looked up by name.
        QCoreApplication::processEvents();
        auto* w = qobject_cast<W*>(main->programWindow(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Removes any file of that name left by an earlier run, so its existence after printing proves
    // that this run wrote it. The call is thus not a plain lookup: asking again for the same name
    // after printing would delete the new file.
    std::filesystem::path pdfPath(const char* name) {
        const std::filesystem::path dir = std::filesystem::path(KD7_TEST_OUTPUT_DIR) / "feby12";
        std::filesystem::create_directories(dir);
        std::filesystem::remove(dir / name);
        return dir / name;
    }
};

TEST_F(FormsDesk, PassiveHouseWindowStoresOnOkAndPrints) {
    // A reference, not a copy: the checks after OK read the project as it then stands, while the
    // next snapshot keeps the old criteria for comparison.
    const KD7module& p = session->project();
    ASSERT_TRUE(p.results.ResultsCurrent);
    const FEBY12_class before = p.Feby12;
    auto* w = launch<FEBY12_PAMWindow>(19, "FEBY12_Passivhus");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "FEBY12_Passivhus");
    // The calculated electricity, locked while automatic.
    EXPECT_TRUE(w->AT(0)->isChecked());
    EXPECT_FALSE(w->ET(0)->isEnabled());
    const std::string el = w->ET(0)->text().toStdString();
    // Marking the building as electrically heated locks the mixed-fuel box and hides row 2. The
    // total in ET(4) must then equal the electricity in ET(0) alone, shown with one decimal.
    w->El_värmd()->click();
    EXPECT_FALSE(w->Blandade()->isEnabled());
    EXPECT_TRUE(w->ET(0)->isVisibleTo(w));
    EXPECT_FALSE(w->ET(2)->isVisibleTo(w));
    EXPECT_EQ(w->ET(4)->text().toStdString(), FormatPattern(static_cast<float>(std::stod(el)), "0.0"));
    Shot(w, "FEBY12_Passivhus.png");

    // Read from the window before printing, so the paper is compared with what the user saw and
    // not with figures worked out separately.
    const std::string heatLoss = w->Label6(0)->text().toStdString();
    const std::string building = w->Label6(2)->text().toStdString();
    // The answer has to be queued before the press, since the print handler asks for the file name
    // while the click is being handled.
    ui.scriptText(pdfPath("Passivhus_FEBY12.pdf").string());
    QTest::mouseClick(w->Print(), Qt::LeftButton);
    // The folder is taken from a dummy name because calling pdfPath with the real name would
    // remove the file just printed.
    const auto pdf = pdfPath("x").parent_path() / "Passivhus_FEBY12.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf)) << testing::PrintToString(ui.messages());
    // Reading the text back needs an external tool. Without it only the content checks are
    // dropped; that the file was written has already been asserted.
    if (std::system("command -v pdftotext >/dev/null 2>&1") == 0) {
        const std::string text = PdfText(pdf);
        for (const std::string& s : {std::string("Passivhus FEBY12"), heatLoss, building, std::string("Elvärmd byggnad")})
            EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
        // The district-heating row is hidden and does not print.
        EXPECT_EQ(text.find("Fjärrvärme"), std::string::npos) << text;
    }
    EXPECT_EQ(session->project().Feby12, before);  // printing stores nothing

    w->ok()->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.Feby12.Passivhus.DataChecked);
    EXPECT_EQ(p.Feby12.Passivhus.El_värmd, 1);
    // OK changes the criteria, so current results here mean that the recalculation has taken
    // place, not merely that the values were stored.
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_EQ(p.run.Feby12Run.Passivhus.El_värmd, 1);  // the run checked the stored criteria

    // Opened again, the box shows the stored choice.
    w = launch<FEBY12_PAMWindow>(19, "FEBY12_Passivhus");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->El_värmd()->isChecked());
    EXPECT_FALSE(w->ET(2)->isVisibleTo(w));
    w->reject();
}

TEST_F(FormsDesk, MiniEnergyCancelLeavesTheProject) {
    const FEBY12_class before = session->project().Feby12;
    auto* w = launch<FEBY12_PAMWindow>(17, "FEBY12_MiniEnergihus");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "FEBY12 Minienergihus");
    // Opens the reference list, whose choice fills in other fields.
    QTest::mouseClick(w->RefButton(), Qt::LeftButton);
    w->RefList()->setCurrentIndex(2);
    // Setting the index from code does not emit activated in Qt, which reports only a user's
    // choice. The signal is emitted by hand so that the window's handler runs; choosing entry 2
    // must then put 168 in Verksamhetstid.
    emit w->RefList()->activated(2);
    EXPECT_EQ(w->findChild<QLineEdit*>("Verksamhetstid")->text(), "168");
    // Opens the coefficient panel, and its own button Ok1 becomes visible. Pressing that writes
    // into the window's field ET(10) only, so the Avbryt further down still has something to
    // discard.
    w->SelectEandF()->click();
    EXPECT_TRUE(w->Ok1()->isVisibleTo(w));
    Shot(w, "FEBY12_MiniEnergihus_panel.png");
    w->Ok1()->click();
    EXPECT_EQ(w->ET(10)->text(), "15");
    Shot(w, "FEBY12_MiniEnergihus.png");
    w->Cancel()->click();
    QCoreApplication::processEvents();
    // The whole criteria object is compared, so a change to any member covered by its equality
    // would show, not just the fields touched above.
    EXPECT_EQ(session->project().Feby12, before);
    EXPECT_EQ(main->programWindow("FEBY12_MiniEnergihus"), nullptr);
}

TEST_F(FormsDesk, ZeroEnergyBalance) {
    auto* w = launch<FEBY12_Nollenergihus>(18, "FEBY12_Nollenergihus");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "FEBY12 Nollenergihuskrav");
    // Four rows of bought and produced energy. The sums are 10 + 0 + 20 + 5 = 35 and 30 + 0 + 0 +
    // 0 = 30, and the balance is bought less produced, 35 − 30 = 5.
    const char* bought[] = {"10", "0", "20", "5"};
    const char* produced[] = {"30", "0", "0", "0"};
    for (int i = 0; i < 4; ++i) {
        // Automatic rows are switched off first, so that the fields take typed values. The state
        // is tested before the click because a click toggles: on a row that is already manual it
        // would turn automatic on.
        if (w->AT(i)->isChecked()) w->AT(i)->click();
        if (w->AF(i)->isChecked()) w->AF(i)->click();
        // Selecting the old text makes the typing replace it; otherwise the digits would be added
        // to the figure already there.
        w->ET(i)->selectAll();
        QTest::keyClicks(w->ET(i), bought[i]);
        w->EF(i)->selectAll();
        QTest::keyClicks(w->EF(i), produced[i]);
    }
    EXPECT_EQ(w->ET(4)->text(), "35.00");
    EXPECT_EQ(w->EF(4)->text(), "30.00");
    EXPECT_EQ(w->Bal()->text(), "5.00");
    // The balance is read and copied, never typed: read-only, not greyed out.
    EXPECT_TRUE(w->Bal()->isEnabled() && w->Bal()->isReadOnly());
    // Only the plain balance shows: no second, weighted figure beside it.
    for (QLineEdit* e : w->findChildren<QLineEdit*>()) EXPECT_NE(e->text(), "-32.00") << e->objectName().toStdString();
    Shot(w, "FEBY12_Nollenergihus.png");
    w->ok()->click();
    QCoreApplication::processEvents();
    const KD7module& p = session->project();
    EXPECT_TRUE(p.Feby12.Nollenergihus.DataChecked);
    // Row 2 of the window, where 20 was typed, is stored as E_fjv_. The run then has to arrive at
    // the same balance of 5 as the window showed.
    EXPECT_FLOAT_EQ(p.Feby12.Nollenergihus.E_fjv_.Till, 20);
    EXPECT_FLOAT_EQ(p.run.Feby12.zeroBalance, 5);
}

TEST_F(FormsDesk, RequirementTableFromThePrimaryEnergyReport) {
    BBRText13* r = OpenPrimaryEnergyReport();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->BBRKrav()->isVisibleTo(r));
    r->BBRKrav()->click();
    auto* k = qobject_cast<BBR_Krav*>(main->programWindow("BBR_Krav"));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Label8()->text(), "90 [kWh/m² Atemp och år]");
    // The rows are chosen before typing, since the selection decides which requirement the line
    // works out. With 230 and 1.5 typed the line shows its terms as well as the total: 4.5 + 0.85
    // + 3.50 = 8.85.
    k->Krav_List()->setCurrentRow(1);
    k->Byggnadstyp_List()->setCurrentRow(3);
    k->Text1(0)->selectAll();
    QTest::keyClicks(k->Text1(0), "230");
    k->Text1(1)->selectAll();
    QTest::keyClicks(k->Text1(1), "1.5");
    EXPECT_EQ(k->Label8()->text(), "4.5 + 0.85 + 3.50 = 8.85 [kW]");
    Shot(k, "BBR_Krav.png");

    // A press on the heating result shows the details picture; a press on the sheet hides it.
    QLabel* heat = r->Line("Värmeenergi");
    ASSERT_NE(heat, nullptr);
    QTest::mouseClick(heat, Qt::LeftButton);
    QWidget* d = r->Detalij_1();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisibleTo(r));
    const BBR_Class& run = session->project().run.RegulationCheckRun;
    // A missing label gives "?" instead of a null access, so a renamed cell shows up as a readable
    // mismatch.
    auto cell = [d](const char* name) {
        auto* l = d->findChild<QLabel*>(name);
        return l ? l->text().toStdString() : std::string("?");
    };
    // One heating unit: its bought energy is the check's heating energy.
    EXPECT_EQ(cell("Pri1_4"), FormatPattern(run.Värme_ÄrVärde, "0.0"));
    // The sheet shows the factor after limiting it to 0.5 to 2.0, so the expected text is limited
    // the same way; a factor of 2.3, say, would have to show as 2.00.
    const float fgeo = std::clamp(run.Primärenergifaktor_Ort, 0.5f, 2.0f);
    EXPECT_EQ(cell("Pri4_1"), FormatPattern(fgeo, "0.00"));
    Shot(r, "BBRText29_Detalij_1.png");
    QTest::mouseClick(r->findChild<QWidget*>("PicBox"), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(d->isVisibleTo(r));
}

// Two windows, two levels of copy: the BEN window's OK hands its inputs to the options window, and
// only the options window's OK hands them on to the project. The test checks the stored index
// after each step, then repeats the path with Avbryt.
TEST_F(FormsDesk, BenInputsGoThroughTheOptionsWindow) {
    main->item("MNUSpecEnergy")->trigger();
    auto* r = qobject_cast<BBRText13*>(main->programWindow("BBRText13"));
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->BBRKrav()->isVisibleTo(r));  // BBR 22 has no requirement table
    QTest::mouseClick(r->ShowSetting(), Qt::LeftButton);
    auto* o = qobject_cast<BBR_Options*>(main->programWindow("BBR_Options"));
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->BEN_Option()->isVisibleTo(o));
    // The BEN button stays hidden until the use of BEN is ticked, so the order of these clicks
    // cannot be swapped.
    o->BEN_Use()->click();
    ASSERT_TRUE(o->BEN_Option()->isVisibleTo(o));
    o->BEN_Option()->click();
    BEN_Options* b = o->BenWindow();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->windowTitle(), "Ben");
    b->BType()->setCurrentIndex(2);
    emit b->BType()->activated(2);
    EXPECT_TRUE(b->FlatsFrame()->isVisibleTo(b));
    b->AntalLägenheter(2)->selectAll();
    // The index is the flat size, so 12 typed in field 2 must come back in the summary as twelve
    // two-room flats ("12 st tvåer").
    QTest::keyClicks(b->AntalLägenheter(2), "12");
    b->ShowBEN()->click();
    ASSERT_NE(b->Summary(), nullptr);
    EXPECT_EQ(b->Summary()->findChild<QLabel*>("AntalLägenheter")->text(), "Byggnaden har 12 st tvåer.");
    Shot(b, "BEN_Options.png");
    Shot(b->Summary(), "BEN_Show.png");
    b->ok()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(session->project().RegulationCheck.BEN.ByggnadsIndex, 0);  // only the options' OK stores
    o->ok()->click();
    QCoreApplication::processEvents();
    const BEN_Class& ben = session->project().RegulationCheck.BEN;
    EXPECT_EQ(ben.ByggnadsIndex, 2);
    EXPECT_FLOAT_EQ(ben.AntalLägenheter(2), 12);

    // Avbryt in the BEN window keeps the options' copy as it was.
    r = qobject_cast<BBRText13*>(main->programWindow("BBRText13"));
    ASSERT_NE(r, nullptr);
    QTest::mouseClick(r->ShowSetting(), Qt::LeftButton);
    o = qobject_cast<BBR_Options*>(main->programWindow("BBR_Options"));
    ASSERT_NE(o, nullptr);
    o->BEN_Use()->click();
    o->BEN_Option()->click();
    b = o->BenWindow();
    ASSERT_NE(b, nullptr);
    b->BType()->setCurrentIndex(5);
    emit b->BType()->activated(5);
    b->Cancel()->click();
    QCoreApplication::processEvents();
    // Index 5 was chosen and then cancelled, so the options window, still open, must report the 2
    // stored earlier.
    EXPECT_EQ(o->Result().BEN.ByggnadsIndex, 2);
    o->Cancel()->click();
}

// The same desk in English and in Swedish.
struct LanguageCase {
    // Language file handed to the session, for example "english.cod".
    const char* file;
    // The language every collected text is held against; it must agree with the file.
    test::ShownLanguage shown;
};
// Runs the same desk once per language. GoogleTest makes the parameter available before the
// fixture is constructed, and the constructor runs before SetUp, so the file name is in place when
// the session is made.
struct FormsDeskInLanguage : FormsDesk, ::testing::WithParamInterface<LanguageCase> {
    FormsDeskInLanguage() { languageFile = GetParam().file; }
    bool english() const { return GetParam().shown == test::ShownLanguage::English; }
};

// The passive-house window's requirement diagram draws its column titles
// and, where a requirement cannot be formed, "no requirement" in the
// program's language.
TEST_P(FormsDeskInLanguage, TheFeby12DiagramDrawsTheChosenLanguage) {
    auto* w = launch<FEBY12_PAMWindow>(19, "FEBY12_Passivhus");
    ASSERT_NE(w, nullptr);
    Feby12Diagram d = w->ResPic()->diagram();
    // Forces the case where no requirement can be formed, so the diagram has to draw its "no
    // requirement" text whatever the default project gives. Only this copy of the diagram changes,
    // and it is then handed back to the widget.
    d.heatLoss.requirementKnown = false;
    w->ResPic()->SetDiagram(d);
    const std::vector<test::ShownText> painted = test::PaintedTexts(*w->ResPic(), "ResPic");
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // offending texts.
    EXPECT_EQ(test::ForeignTexts(painted, GetParam().shown), std::vector<std::string>{});
    auto has = [&painted](const std::string& t) {
        return std::any_of(painted.begin(), painted.end(), [&t](const test::ShownText& p) { return p.text == t; });
    };
    EXPECT_TRUE(has(english() ? "no requirement" : "inget krav"));
    EXPECT_TRUE(has(english() ? "Heat-loss number" : "Värmeförlusttal"));
    EXPECT_TRUE(has(english() ? "Energy use" : "Energiförbrukning"));
    w->reject();
}

// The compliance report over the default dwelling: every line (the
// building type's heading among them) in the program's language, and the
// regulation page's buttons of the report and of its settings, with no
// page to open, say so in it too.
TEST_P(FormsDeskInLanguage, TheComplianceReportAndItsPageButtonsSpeakTheChosenLanguage) {
    main->item("MNUSpecEnergy")->trigger();
    auto* r = qobject_cast<BBRText13*>(main->programWindow("BBRText13"));
    ASSERT_NE(r, nullptr);
    // The climate's name is data, not program text, so it is exempted from the language check
    // below.
    const std::string climate = session->project().climate.tables.MyClimate.Name;
    std::vector<test::ShownText> shown;
    for (const BBRSheetLine& l : r->sheet().Lines) shown.push_back({"BBRText13 " + l.Name, l.Text});
    ASSERT_NE(r->Line("SEC_HEADER"), nullptr);
    const std::string heading = r->Line("SEC_HEADER")->text().toStdString();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the heading may go on after the building type.
    EXPECT_EQ(heading.rfind(english() ? "Multi-dwelling building" : "Flerbostadshus", 0), 0u) << heading;
    // Marks how many messages had been said, so only those caused by the two button presses are
    // collected. Exactly two are expected, one from the report and one from its settings.
    const std::size_t before = ui.said().size();
    auto* web = r->findChild<QPushButton*>("ViewInfo_BBR");
    ASSERT_NE(web, nullptr);
    web->click();
    QTest::mouseClick(r->ShowSetting(), Qt::LeftButton);
    auto* o = qobject_cast<BBR_Options*>(main->programWindow("BBR_Options"));
    ASSERT_NE(o, nullptr);
    auto* page = o->findChild<QPushButton*>("ViewInfo_BBR");
    ASSERT_NE(page, nullptr);
    page->click();
    for (const test::ShownText& t : test::SaidTexts(ui, before, "page")) shown.push_back(t);
    ASSERT_EQ(ui.said().size(), before + 2);
    if (!page->toolTip().isEmpty()) shown.push_back({"page tip", page->toolTip().toStdString()});
    EXPECT_EQ(test::ForeignTexts(shown, GetParam().shown, {climate, "KD7"}), std::vector<std::string>{});
    o->reject();
}

// The primary-energy report with its details picture and calculation
// basis, and the requirement table it opens (each requirement of each
// building type), in the program's language only; the fuels are names. The
// table's inputs are the run's figures and its line works them out.
TEST_P(FormsDeskInLanguage, TheRequirementTableAndThePrimaryEnergyReportSpeakTheChosenLanguage) {
    BBRText13* r = OpenPrimaryEnergyReport();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->windowTitle().toStdString(), english() ? "Primary energy number" : "Primärenergital");
    EXPECT_EQ(r->Title(), r->windowTitle().toStdString());  // the printout's title too
    QLabel* heat = r->Line("Värmeenergi");
    ASSERT_NE(heat, nullptr);
    QTest::mouseClick(heat, Qt::LeftButton);
    ASSERT_NE(r->Detalij_1(), nullptr);
    // Opens the calculation basis, whose window is read together with the report further down.
    r->Command1()->click();
    ASSERT_NE(r->BerUnderlagForm(), nullptr);
    std::vector<std::string> names = {session->project().climate.tables.MyClimate.Name, "KD7"};
    // The fuel labels are found by the start of their object names and their texts are exempted,
    // so fuel names do not count as foreign words.
    for (QLabel* fuel : r->Detalij_1()->findChildren<QLabel*>(QRegularExpression("^SpecH_")))
        names.push_back(fuel->text().toStdString());
    std::vector<test::ShownText> shown = test::WindowTexts(*r, "BBRText29");
    for (const test::ShownText& t : test::WindowTexts(*r->BerUnderlagForm(), "BerUnderlagForm")) shown.push_back(t);

    ASSERT_TRUE(r->BBRKrav()->isVisibleTo(r));
    r->BBRKrav()->click();
    auto* k = qobject_cast<BBR_Krav*>(main->programWindow("BBR_Krav"));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->windowTitle().toStdString(), english() ? "BBR requirements for BBR25" : "BBR krav för BBR25");
    // Goes through every pair of building type and requirement, because the window's texts depend
    // on both selections. The pair's indices go into the label, so a foreign text can be traced to
    // its place, such as "BBR_Krav 2/0".
    for (int i = 0; i < k->Byggnadstyp_List()->count(); ++i) {
        k->Byggnadstyp_List()->setCurrentRow(i);
        for (int j = 0; j < k->Krav_List()->count(); ++j) {
            k->Krav_List()->setCurrentRow(j);
            for (const test::ShownText& t : test::WindowTexts(*k, "BBR_Krav " + std::to_string(i) + "/" + std::to_string(j)))
                shown.push_back(t);
        }
    }
    EXPECT_EQ(k->Byggnadstyp_List()->count(), 5);
    EXPECT_EQ(test::ForeignTexts(shown, GetParam().shown, names), std::vector<std::string>{});

    const BBR_Class& run = session->project().run.RegulationCheckRun;
    EXPECT_EQ(k->Text1(0)->text().toStdString(), GeneralText(run.A_Temp));
    // Flats: 85 + 70 × (qmedel − 0.35), qmedel 0.50 typed.
    k->Byggnadstyp_List()->setCurrentRow(2);
    k->Krav_List()->setCurrentRow(0);
    k->Text1(2)->selectAll();
    // With 0.5 typed the addition is 70 × (0.50 − 0.35) = 10.50, which gives 85 + 10.50 = 95.50.
    QTest::keyClicks(k->Text1(2), "0.5");
    EXPECT_EQ(k->Label8()->text().toStdString(),
              english() ? "85 + 10.50 = 95.50 [kWh/m² Atemp per year]" : "85 + 10.50 = 95.50 [kWh/m² Atemp och år]");
    k->close();
    r->close();
}

// The three FEBY12 windows from the developer launcher, the passive-house
// window with its wind-shielding table and reference list open, and what
// each prints, in the program's language only.
TEST_P(FormsDeskInLanguage, TheFeby12WindowsAndTheirPrintoutsSpeakTheChosenLanguage) {
    const std::string climate = session->project().climate.tables.MyClimate.Name;
    std::vector<test::ShownText> shown;
    for (int slot : {19, 17}) {
        auto* w = launch<FEBY12_PAMWindow>(slot, slot == 19 ? "FEBY12_Passivhus" : "FEBY12_MiniEnergihus");
        ASSERT_NE(w, nullptr);
        const std::string name = slot == 19 ? "passive" : "mini-energy";
        for (const test::ShownText& t : test::WindowTexts(*w, name)) shown.push_back(t);
        // The window's texts are gathered again after each click, since the reference list and the
        // shielding panel add texts that were not visible before.
        QTest::mouseClick(w->RefButton(), Qt::LeftButton);
        for (const test::ShownText& t : test::WindowTexts(*w, name + " references")) shown.push_back(t);
        w->SelectEandF()->click();
        for (const test::ShownText& t : test::WindowTexts(*w, name + " shielding")) shown.push_back(t);
        // Ticked so that the fixed "electrically heated" text gets into the printed items; the
        // check for it at the end of the test depends on this.
        w->El_värmd()->click();
        for (const Feby12PrintItem& i : Feby12PrintItems(*w, true, session->services().text))
            shown.push_back({name + " printed", i.text});
        EXPECT_EQ(w->windowTitle().toStdString(),
                  slot == 19 ? (english() ? "FEBY12 Passive house" : "FEBY12_Passivhus")
                             : (english() ? "FEBY12 Mini-energy house" : "FEBY12 Minienergihus"));
        w->reject();
    }
    auto* z = launch<FEBY12_Nollenergihus>(18, "FEBY12_Nollenergihus");
    ASSERT_NE(z, nullptr);
    for (const test::ShownText& t : test::WindowTexts(*z, "zero-energy")) shown.push_back(t);
    for (const Feby12PrintItem& i : Feby12PrintItems(*z, false, session->services().text))
        shown.push_back({"zero-energy printed", i.text});
    z->reject();
    // A floor on the number of texts. With few or none collected, the language check that follows
    // would pass without having tested anything.
    EXPECT_GE(shown.size(), 120u);
    EXPECT_EQ(test::ForeignTexts(shown, GetParam().shown, {climate, "KD7"}), std::vector<std::string>{});
    auto has = [&shown](const std::string& t) {
        return std::any_of(shown.begin(), shown.end(), [&t](const test::ShownText& s) { return s.text == t; });
    };
    EXPECT_TRUE(has(english() ? "Electrically heated building" : "Elvärmd byggnad"));
    EXPECT_TRUE(has(english() ? "Produced energy" : "Producerad energi"));
    EXPECT_TRUE(has(english() ? "Weighting" : "Vägning"));
}

// The BEN window and its summary with flats of two sizes typed: the flat
// sizes, one and several, are written in the program's language.
TEST_P(FormsDeskInLanguage, TheBenWindowAndItsSummaryNameTheFlatsInTheChosenLanguage) {
    main->item("MNUSpecEnergy")->trigger();
    auto* r = qobject_cast<BBRText13*>(main->programWindow("BBRText13"));
    ASSERT_NE(r, nullptr);
    QTest::mouseClick(r->ShowSetting(), Qt::LeftButton);
    auto* o = qobject_cast<BBR_Options*>(main->programWindow("BBR_Options"));
    ASSERT_NE(o, nullptr);
    o->BEN_Use()->click();
    o->BEN_Option()->click();
    BEN_Options* b = o->BenWindow();
    ASSERT_NE(b, nullptr);
    b->BType()->setCurrentIndex(2);
    emit b->BType()->activated(2);
    // One flat of size 1 and twelve of size 2 cover both the singular and the plural wording in a
    // single summary.
    for (const auto& [size, count] : {std::pair{1, "1"}, std::pair{2, "12"}}) {
        b->AntalLägenheter(size)->selectAll();
        QTest::keyClicks(b->AntalLägenheter(size), count);
    }
    b->ShowBEN()->click();
    ASSERT_NE(b->Summary(), nullptr);
    EXPECT_EQ(b->Summary()->findChild<QLabel*>("AntalLägenheter")->text().toStdString(),
              english() ? "The building has 1 one-room flat, 12 two-room flats." : "Byggnaden har 1 etta,12 st tvåer.");
    std::vector<test::ShownText> shown = test::WindowTexts(*b, "BEN_Options");
    for (const test::ShownText& t : test::WindowTexts(*b->Summary(), "BEN_Show")) shown.push_back(t);
    // "Ben" and "BEN" are the rules' name.
    EXPECT_EQ(test::ForeignTexts(shown, GetParam().shown, {"Ben", "BEN"}), std::vector<std::string>{});
    // The inner window is closed before the options window that opened it, and both are cancelled,
    // so nothing is stored.
    b->Cancel()->click();
    o->Cancel()->click();
}

// Runs every FormsDeskInLanguage test twice. The lambda turns the parameter into the test name's
// ending, English or Swedish, in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Languages, FormsDeskInLanguage,
                         ::testing::Values(LanguageCase{"english.cod", test::ShownLanguage::English},
                                           LanguageCase{"svenska.cod", test::ShownLanguage::Swedish}),
                         [](const auto& info) { return info.param.shown == test::ShownLanguage::English ? "English" : "Swedish"; });

// What the passive-house window puts on paper, by its controls' kinds and names.
TEST(Feby12Printout, PrintsShownControlsByTheirRules) {
    ScriptedUserDialogs ui;
    FEBY12_class feby;
    feby.Passivhus.Clear(nullptr, feby);
    FEBY12_PAMWindow w(feby.Passivhus, feby, nullptr, NumericInputContext{ui}, {});
    const std::vector<Feby12PrintItem> items = Feby12PrintItems(w, true);
    // Counts items whose text matches exactly, so a longer text that merely contains the words
    // does not count.
    auto count = [&](const std::string& t) {
        return std::count_if(items.begin(), items.end(), [&](const Feby12PrintItem& i) { return i.text == t; });
    };
    // One requirement method; neither heating box is ticked, so neither fixed text.
    EXPECT_EQ(count("Använd krav byggt på klimatzon") + count("Använd krav byggt på DVUT"), 1);
    EXPECT_EQ(count("Elvärmd byggnad"), 0);
    EXPECT_EQ(count("Blandade bränslen"), 0);
    // Only district heating of the energy rows; the closed coefficient panel prints nothing.
    EXPECT_EQ(count("El"), 0);
    EXPECT_EQ(count("Fjärrvärme"), 1);
    EXPECT_EQ(count("Flera sidor exponerade"), 0);
    EXPECT_EQ(count("0.10"), 0);
    // The sum one line (360 twips) under row 3, at row 3's left edge.
    const QWidget* row3 = w.ET(3);
    // Widget positions are in pixels and print positions in twips. At 96 pixels and 1440 twips to
    // the inch one pixel is 15 twips, so the 360 twips below equal 24 pixels.
    const QPoint p3 = row3->mapTo(&w, QPoint(0, 0)) * 15;
    // Matched on the left edge as well as the text, because the same figure may be printed
    // elsewhere on the page.
    const auto sum = std::find_if(items.begin(), items.end(), [&](const Feby12PrintItem& i) {
        return i.text == w.ET(4)->text().toStdString() && i.x == p3.x();
    });
    ASSERT_NE(sum, items.end());
    EXPECT_EQ(sum->y, p3.y() + 360);
    EXPECT_EQ(count("Summa"), 1);
    // Each automatic row that shows prints its flag.
    EXPECT_GE(count("Auto"), 6);
}

}  // namespace
}  // namespace kd7
