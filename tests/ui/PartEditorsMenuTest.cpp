// The window, roof and storey editors and the help text window as a user
// reaches them, offscreen, over the shared quiet session with scripted
// dialogs: each opened from the construction overview, an edit and OK put
// the values in the overview's draft only, the overview's OK stores them
// and recalculates, and the run's UA moves by ΔU·A (by hand); Cancel of an
// editor leaves the draft, and of the overview the saved file. Screenshots
// go to the test output.
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/facades/FacadeRowBox.h"
#include "model/envelope/gui/sketch/KeyInfo.h"
#include "model/envelope/gui/constructions/Kon_floor.h"
#include "model/envelope/gui/constructions/Kon_roof.h"
#include "model/envelope/gui/constructions/Kon_wall.h"
#include "model/envelope/gui/constructions/Kon_win.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <QuietSession.h>
#include <TempDir.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Type;

// An ASSERT here returns from Click only, not from the test that called it, so a missing or
// disabled button is recorded as a failure and the test runs on. Callers still need their own null
// checks. Posted events are handled before returning, so what the click queued for delivery has
// happened by the next line.
void Click(QWidget* w, const char* name) {
    auto* b = w->findChild<QPushButton*>(name);
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->isEnabled()) << name;
    b->click();
    QCoreApplication::processEvents();
}

// Stricter than comparing values: 0.0 and -0.0 count as different, and so does a field that was
// read, shown as text and written back with a rounding change in its last bit. An editor that
// writes untouched fields back inexactly is therefore noticed.
bool SameBytes(const BuildingInput& a, const BuildingInput& b) {
    // Plain data: equal inputs are equal bytes, padding included since both
    // are copies of one object.
    return std::memcmp(&a, &b, sizeof(BuildingInput)) == 0;
}

// The help text window is reached through the static KeyInfo::Current(), not through an editor, so
// TearDown closes it; one left open by a test that stopped halfway would otherwise be found by the
// next.
struct PartEditors : test::DesktopOverSession {
    void TearDown() override { KeyInfo::Close(); }
    // Returns a value, so it can't use ASSERT, which needs a void function; it records the failure
    // and returns null, and each caller asserts on the result. The editor is looked up as a child
    // of w, which is why the tests can later take a null findChild on the overview as proof that
    // it has closed.
    template <class Editor>
    Editor* open(QWidget* w, const char* button, const char* name) {
        auto* b = w->findChild<QPushButton*>(button);
        EXPECT_NE(b, nullptr) << button;
        if (!b) return nullptr;
        EXPECT_TRUE(b->isEnabled()) << button;
        b->click();
        auto* e = w->findChild<Editor*>(name);
        EXPECT_NE(e, nullptr) << name;
        if (e) { EXPECT_TRUE(e->isVisible()) << name; }
        return e;
    }
    // The overview's OK: stored, recalculated, closed.
    void commit(Bygg_kon* w) {
        // Pointers and references into the overview, such as a reference to its draft, must not be
        // used after this click; the tests read only the project from here on.
        Click(w, "ok");
        EXPECT_EQ(main->programWindow("Bygg_kon"), nullptr);
        // The streamed front() is evaluated only when the expectation fails, that is when there is
        // at least one message, so it never touches an empty list.
        EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
        EXPECT_TRUE(session->Changed());
        EXPECT_TRUE(session->project().results.ResultsCurrent);
    }
};

TEST_F(PartEditors, ANewSouthWindowMovesTheRunsWindowUaByUTimesArea) {
    KD7module& p = session->project();
    // A reference into the project, so the same b shows the old values before commit() and the
    // stored ones after it. The figures needed for the comparison are copied out below before
    // anything changes.
    const BuildingInput& b = p.building;
    const float ua9 = p.run.Bv_UA(9);
    const double aOld = b.Bv_Window(0, 0), uOld = b.Bv_Window(0, 2);
    // The run's south opening UA: windows plus doors.
    ASSERT_NEAR(ua9, uOld * aOld + b.Bv_PortUVal(0) * b.Bv_PortArea(0), 1e-3);
    // A facade that is not edited; its area must come through unchanged, which shows that the
    // finer option writes one facade and not all four.
    const float eastArea = b.Bv_Window(1, 0);

    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    auto* e = open<Kon_win>(w, "WINDOWS", "Kon_win");
    ASSERT_NE(e, nullptr);
    e->grab().save(test::OutputFile("windows.png"));
    // Rows 0 and 2 of the editor belong to columns 0 (area) and 2 (U-value) of Bv_Window. Both are
    // switched before typing so that the per-facade field vs0 is the one in use.
    for (int r : {0, 2}) e->row(r)->option(4)->click();  // finer: never asks
    Type(e->row(2)->field(FacadeField::vs0), "0,9");
    Type(e->row(0)->field(FacadeField::vs0), QString::number(aOld + 3));
    e->grab().save(test::OutputFile("windows-per-facade.png"));
    Click(e, "ok");
    EXPECT_EQ(w->findChild<Kon_win*>("Kon_win"), nullptr);
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();

    // Refers to the overview's own draft, so it is valid only until commit() closes the window.
    // The checks on d and on b side by side show the edit in the draft and the project still at
    // its old values.
    const BuildingInput& d = w->presenter().draft.building;
    EXPECT_FLOAT_EQ(d.Bv_Window(0, 2), 0.9f);
    EXPECT_FLOAT_EQ(d.Bv_Window(0, 0), static_cast<float>(aOld + 3));
    EXPECT_FLOAT_EQ(d.Bv_Window(1, 0), eastArea);
    EXPECT_EQ(d.Bl_Window(0), 4);
    EXPECT_FLOAT_EQ(b.Bv_Window(0, 2), static_cast<float>(uOld));
    EXPECT_FLOAT_EQ(p.run.Bv_UA(9), ua9);
    EXPECT_FALSE(session->Changed());

    commit(w);
    EXPECT_FLOAT_EQ(b.Bv_Window(0, 2), 0.9f);
    // The door term is the same before and after and cancels out. With an old window of 5 m² at U
    // 1.2, for example, the change is 0.9 * 8 - 1.2 * 5 = 1.2.
    EXPECT_NEAR(p.run.Bv_UA(9) - ua9, 0.9 * (aOld + 3) - uOld * aOld, 1e-3);
}

TEST_F(PartEditors, KeyFiguresShowWhatIsTypedAndBenGoesWithTheWindowEditorsCancel) {
    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    // A copy and not a reference, since it must keep the state from before the editor was opened.
    const BuildingInput before = w->presenter().draft.building;
    auto* e = open<Kon_win>(w, "WINDOWS", "Kon_win");
    ASSERT_NE(e, nullptr);
    FacadeRowBox* area = e->row(0);
    // Clicked only when not already chosen. The answer is scripted before the click because the
    // question is asked, and has to be answered, while the click is being handled.
    if (!area->option(1)->isChecked()) {
        ui.scriptAnswer(0);  // JA to one value for all
        area->option(1)->click();
    }
    ASSERT_TRUE(area->field(FacadeField::v0)->isVisible());
    Type(area->field(FacadeField::v0), "20");
    Click(e, "VisaSnabbRes");
    auto* k = e->findChild<InfoWin*>("InfoWin");
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->isVisible());
    // The 20 typed once applies to each of the four facades: 4 * 20 = 80. The editor has not been
    // confirmed yet, so the figure comes from what is typed and not from the draft.
    EXPECT_EQ(k->TotWinArea->text(), "80");
    k->grab().save(test::OutputFile("window-key-figures.png"));
    Click(k, "Close");

    // BEN: all four facades shaded in the editor, nothing in the draft.
    Click(e, "BenAd");
    EXPECT_TRUE(e->findChild<QWidget*>("BenBTSAV_Pic")->isVisible());
    e->grab().save(test::OutputFile("windows-ben.png"));
    Click(e, "BenBTSAV_OK");
    EXPECT_FALSE(e->findChild<QWidget*>("BenBTSAV_Pic")->isVisible());
    for (int d = 0; d < 4; ++d) EXPECT_TRUE(e->skugg(d)->isChecked()) << d;
    Click(e, "Cancel");
    EXPECT_EQ(w->findChild<Kon_win*>("Kon_win"), nullptr);
    EXPECT_TRUE(SameBytes(w->presenter().draft.building, before));

    // The same with OK reaches the draft.
    e = open<Kon_win>(w, "WINDOWS", "Kon_win");
    ASSERT_NE(e, nullptr);
    Click(e, "BenAd");
    Click(e, "BenBTSAV_OK");
    Click(e, "ok");
    EXPECT_EQ(w->findChild<Kon_win*>("Kon_win"), nullptr);
    const BuildingInput& d = w->presenter().draft.building;
    // The two tables count differently: Bv_ShadeFaktorDir takes facades from 1 and Bl_Avskuggning
    // from 0, hence f and f - 1 for the same facade.
    for (int f = 1; f <= 4; ++f) {
        EXPECT_FLOAT_EQ(d.Bv_ShadeFaktorDir(f, 1), 0.71f) << f;
        EXPECT_EQ(d.Bl_Avskuggning(f - 1), 1) << f;
    }
    commit(w);
    EXPECT_FLOAT_EQ(session->project().building.Bv_ShadeFaktorDiff(1, 1), 0.71f);
}

TEST_F(PartEditors, ANewRoofUMovesTheRunsRoofUaByUTimesTheNetArea) {
    KD7module& p = session->project();
    const BuildingInput& b = p.building;
    // The net area must be positive; with a net area of zero the UA would not move whatever U is
    // typed.
    ASSERT_GT(b.Bv_Roof(0), b.Bv_Roof(3));
    const float ua4 = p.run.Bv_UA(4);
    const double uOld = b.Bv_Roof(2), net = b.Bv_Roof(0) - b.Bv_Roof(3);

    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    auto* e = open<Kon_roof>(w, "ROOF", "Kon_roof");
    ASSERT_NE(e, nullptr);
    e->grab().save(test::OutputFile("roof.png"));
    Type(e->rvarde(2), "0,05");
    Click(e, "ok");
    EXPECT_EQ(w->findChild<Kon_roof*>("Kon_roof"), nullptr);
    EXPECT_FLOAT_EQ(w->presenter().draft.building.Bv_Roof(2), 0.05f);
    EXPECT_FLOAT_EQ(b.Bv_Roof(2), static_cast<float>(uOld));
    EXPECT_FALSE(session->Changed());

    commit(w);
    EXPECT_FLOAT_EQ(b.Bv_Roof(2), 0.05f);
    // Only U changes, so the difference is taken over the net area: going from 0.10 to 0.05 over
    // 100 m² gives -5.
    EXPECT_NEAR(p.run.Bv_UA(4) - ua4, (0.05 - uOld) * net, 1e-2);
}

TEST_F(PartEditors, TheStoreyEditorFromTheAreasPanelSetsTheTotalFloorArea) {
    KD7module& p = session->project();
    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    Click(w, "FLOOR");
    auto* e = open<Kon_floor>(w, "FloorEditor", "Kon_floor");
    ASSERT_NE(e, nullptr);
    // Read before the editor is used, because the expected total counts these storeys together
    // with the ones typed in.
    const double below = w->presenter().number(w->presenter().fields.storeysBelow);

    // The help text beside it, closed by the mouse over a frame.
    Click(e, "help_byx");
    KeyInfo* tip = KeyInfo::Current();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_FALSE(tip->Text->toPlainText().isEmpty());
    e->grab().save(test::OutputFile("storeys.png"));
    tip->grab().save(test::OutputFile("help-text.png"));
    QWidget* frame = e->findChild<QWidget*>("kant_0");
    ASSERT_NE(frame, nullptr);
    // A move with no button held, sent straight to the frame, so the test depends neither on where
    // the real pointer is nor on which window lies on top.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), frame->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &move);
    EXPECT_EQ(KeyInfo::Current(), nullptr);

    // Shown twice it is one window; its box closes it at the first tick.
    Click(e, "help_byx");
    KeyInfo* first = KeyInfo::Current();
    Click(e, "help_byx");
    EXPECT_EQ(KeyInfo::Current(), first);
    // Needed beside the comparison above, which would also hold if both calls had returned null.
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->Check3D1->isChecked());
    first->Check3D1->click();
    // Carries out deletions queued with deleteLater at once; no event loop is running that would
    // get to them before the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(KeyInfo::Current(), nullptr);

    Type(e->findChild<QLineEdit*>("fvarde_0"), "100");
    Type(e->findChild<QLineEdit*>("fvarde_3"), "2");
    Click(e, "Command3D1");
    EXPECT_EQ(w->findChild<Kon_floor*>("Kon_floor"), nullptr);
    // With one storey below, for example, 100 m² on 2 + 1 storeys gives 300.
    const double total = 100 * (2 + below);
    EXPECT_EQ(w->findChild<QLineEdit*>("totyta")->text().toDouble(), total);
    // Besides showing that nothing is stored yet, this requires the new total to differ from the
    // project's old one, without which the check after commit() would prove nothing.
    EXPECT_NE(p.building.Bv_Totalyta, static_cast<float>(total));

    Click(w, "OK_AREAS");
    commit(w);
    EXPECT_FLOAT_EQ(p.building.Bv_Totalyta, static_cast<float>(total));
    EXPECT_FLOAT_EQ(p.building.Bv_Floor(3), 2);
}

TEST_F(PartEditors, TheReflectionChoiceOfAClimateWithAllVariantsReachesTheProject) {
    KD7module& p = session->project();
    p.climate.tables.Kl_ClimateFileVersion = 111;
    p.climate.Bl_WindowReflection = 3;
    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    auto* e = open<Kon_win>(w, "WINDOWS", "Kon_win");
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->findChild<QWidget*>("GlasReflectionFrame")->isVisible());
    for (const char* name : {"RefFak_0", "RefFak_1", "RefFak_2"})
        EXPECT_TRUE(e->findChild<QRadioButton*>(name)->isVisible()) << name;
    // The stored choice counts from 1 and the buttons from 0: 3 is shown as RefFak_2, and clicking
    // RefFak_0 below gives 1.
    EXPECT_TRUE(e->findChild<QRadioButton*>("RefFak_2")->isChecked());
    e->findChild<QRadioButton*>("RefFak_0")->click();
    Click(e, "ok");
    EXPECT_EQ(w->presenter().draft.windowReflection, 1);
    EXPECT_EQ(p.climate.Bl_WindowReflection, 3);
    commit(w);
    EXPECT_EQ(p.climate.Bl_WindowReflection, 1);
}

TEST_F(PartEditors, ARoofClassByMouseWritesItsFactorAndByKeyboardOnlySelects) {
    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    const float before = w->presenter().draft.building.Bv_Roof(1);
    auto* e = open<Kon_roof>(w, "ROOF", "Kon_roof");
    ASSERT_NE(e, nullptr);
    // A class other than the loaded one, chosen with the keyboard.
    const int other = (RoofClassOf(before) + 1) % 3;
    // Adding 1 and 2 modulo 3 gives the two classes that are not loaded: with class 2 loaded,
    // other is 0 and the later third is 1.
    auto* key = e->findChild<QRadioButton*>(QString("heavyness_%1").arg(other));
    ASSERT_NE(key, nullptr);
    key->setFocus();
    QTest::keyClick(key, Qt::Key_Space);
    EXPECT_TRUE(key->isChecked());
    EXPECT_EQ(e->presenter().heavyClass, other);
    Click(e, "ok");
    EXPECT_FLOAT_EQ(w->presenter().draft.building.Bv_Roof(1), before);

    e = open<Kon_roof>(w, "ROOF", "Kon_roof");
    ASSERT_NE(e, nullptr);
    // A third class, pressed with the mouse, writes its factor.
    const int third = (RoofClassOf(before) + 2) % 3;
    const float factor = kHeavinessFactor[static_cast<std::size_t>(third)];
    // If the factor equalled the loaded value, the final checks would pass even when the mouse
    // press wrote nothing.
    ASSERT_NE(factor, before);
    auto* mouse = e->findChild<QRadioButton*>(QString("heavyness_%1").arg(third));
    ASSERT_NE(mouse, nullptr);
    // Sends a real press and release, unlike click(), which produces no mouse events; the editor's
    // different treatment of mouse and keyboard can only be exercised this way.
    QTest::mouseClick(mouse, Qt::LeftButton);
    EXPECT_TRUE(mouse->isChecked());
    Click(e, "ok");
    EXPECT_FLOAT_EQ(w->presenter().draft.building.Bv_Roof(1), factor);
    commit(w);
    EXPECT_FLOAT_EQ(session->project().building.Bv_Roof(1), factor);
}

TEST_F(PartEditors, HelpButtonsShowTheirTextBesideTheEditorUntilTheMouseMovesOverIt) {
    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    auto text = [w](int n) { return QString::fromStdString(w->presenter().languageText(n)); };
    auto shown = [] { return KeyInfo::Current() ? KeyInfo::Current()->Text->toPlainText() : QString(); };
    // shown() gives an empty string when no help window is open, so an empty language text would
    // make the comparisons below succeed with no window at all.
    for (int n : {1976, 1071, 1072, 2038, 432}) ASSERT_FALSE(text(n).isEmpty()) << n;

    auto* walls = open<Kon_wall>(w, "FASADER", "Kon_wall");
    ASSERT_NE(walls, nullptr);
    Click(walls->row(1), "ask");
    EXPECT_EQ(shown(), text(1976));
    Click(walls, "Command3D1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The editor takes its help text with it.
    EXPECT_EQ(KeyInfo::Current(), nullptr);

    auto* win = open<Kon_win>(w, "WINDOWS", "Kon_win");
    ASSERT_NE(win, nullptr);
    Click(win->row(2), "ask");
    EXPECT_EQ(shown(), text(1071));
    Click(win, "ask_3");
    // This button's help is put together from two texts, so its beginning and end are checked
    // separately and whatever joins them is left open.
    EXPECT_TRUE(shown().startsWith(text(1072))) << shown().toStdString();
    EXPECT_TRUE(shown().endsWith(text(2038))) << shown().toStdString();
    Click(win, "Cancel");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    auto* roof = open<Kon_roof>(w, "ROOF", "Kon_roof");
    ASSERT_NE(roof, nullptr);
    Click(roof, "ask_1");
    EXPECT_EQ(shown(), text(432));
    // Over a field it stays; over the background it goes.
    QWidget* field = roof->rvarde(0);
    QMouseEvent overField(QEvent::MouseMove, QPointF(3, 3), field->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &overField);
    EXPECT_NE(KeyInfo::Current(), nullptr);
    QMouseEvent overBackground(QEvent::MouseMove, QPointF(1, 1), roof->mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                               Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(roof, &overBackground);
    EXPECT_EQ(KeyInfo::Current(), nullptr);
    Click(roof, "Command3D2");
    Click(w, "Cancel");
}

TEST_F(PartEditors, CancelOfEachEditorLeavesTheDraftAndTheOverviewsCancelTheFile) {
    const fs::path file = tmp.path() / "Hus.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    // Read into memory now, because the same file is written again at the end and the two contents
    // are compared.
    const std::string saved = test::FileBytes(file);
    ASSERT_FALSE(saved.empty());

    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    const BuildingInput before = w->presenter().draft.building;
    const ConstructionOverview::Fields fields = w->presenter().fields;

    auto* win = open<Kon_win>(w, "WINDOWS", "Kon_win");
    ASSERT_NE(win, nullptr);
    win->row(1)->option(4)->click();
    Type(win->row(1)->field(FacadeField::vs0), "0,3");
    win->skugg(0)->click();
    Click(win, "Cancel");
    auto* roof = open<Kon_roof>(w, "ROOF", "Kon_roof");
    ASSERT_NE(roof, nullptr);
    Type(roof->rvarde(0), "999");
    roof->findChild<QRadioButton*>("heavyness_2")->click();
    Click(roof, "Command3D2");
    Click(w, "FLOOR");
    auto* floor = open<Kon_floor>(w, "FloorEditor", "Kon_floor");
    ASSERT_NE(floor, nullptr);
    Type(floor->findChild<QLineEdit*>("fvarde_0"), "7");
    Click(floor, "Command3D2");
    EXPECT_TRUE(SameBytes(w->presenter().draft.building, before));
    EXPECT_EQ(w->presenter().fields.totyta, fields.totyta);
    EXPECT_EQ(w->presenter().fields.perStorey, fields.perStorey);
    // Cancel must also leave no part marked as changed, which the comparison of the building's
    // bytes would not show.
    EXPECT_TRUE(w->presenter().draft.changedParts.empty());

    // A refused window OK keeps the editor open and the draft as it was.
    win = open<Kon_win>(w, "WINDOWS", "Kon_win");
    ASSERT_NE(win, nullptr);
    win->row(0)->option(4)->click();
    Type(win->row(0)->field(FacadeField::vo0), "-0,5");
    Click(win, "ok");
    ASSERT_EQ(ui.messages().size(), 1u);
    // Removes the expected refusal so that it is not taken for a new message later.
    ui.clear();
    EXPECT_NE(w->findChild<Kon_win*>("Kon_win"), nullptr);
    EXPECT_TRUE(SameBytes(w->presenter().draft.building, before));
    Type(win->row(0)->field(FacadeField::vo0), "4");
    Click(win, "ok");
    EXPECT_EQ(w->findChild<Kon_win*>("Kon_win"), nullptr);
    // The first field of the group vo0 lands in row 1 of Bv_Window, whereas vs0 in the first test
    // lands in row 0.
    EXPECT_FLOAT_EQ(w->presenter().draft.building.Bv_Window(1, 0), 4);

    // What reached the draft goes with the overview's Cancel.
    Click(w->findChild<QWidget*>("AREAS"), "OK_AREAS");
    Click(w, "Cancel");
    EXPECT_EQ(main->programWindow("Bygg_kon"), nullptr);
    EXPECT_FALSE(session->Changed());
    // Saving again writes the project as it stands in memory, so equal bytes show that neither the
    // cancelled edits nor the confirmed window area of 4 got past the draft.
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);
}

}  // namespace
}  // namespace kd7
