// One language at a time in the windows that only another window opens
// (no menu item reaches them, so the menu walk does not): the orientation
// window with its picture and the facade swap, the thermal-bridge windows
// of a wall, the simple and the complex wall, the storey editor, the window
// key figures, an element's construction description, the leakage
// descriptions of the drawn building's constructions, the heat balance by
// day behind the year balance's switch (a climate with daily values) and the
// simplified horizon behind the horizon window. Each is reached as a user
// reaches it, in English and in Swedish; its texts, what it paints and what
// it asks hold no word of the other
// language.
#include "climate/ClimateClass.h"
#include "model/envelope/gui/bridges/ThermalBridge_Wall_Form.h"
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/constructions/ConstructSpec.h"
#include "model/envelope/gui/constructions/Construction_Description.h"
#include "model/envelope/gui/constructions/InfoWin.h"
#include "model/envelope/gui/constructions/Kon_floor.h"
#include "model/envelope/gui/constructions/Kon_win.h"
#include "model/envelope/gui/facades/Element.h"
#include "model/envelope/gui/facades/WallParts.h"
#include "model/envelope/gui/facades/Wall_Simple.h"
#include "model/envelope/gui/leakage/SetLeakage.h"
#include "model/envelope/gui/sketch/Graph_Menu.h"
#include "model/envelope/gui/sketch/KeyInfo.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "platform/gui/QtDrawingSurface.h"
#include "model/envelope/gui/facades/Walls.h"
#include "model/envelope/gui/sketch/Val_ori.h"

#include <DesktopFixture.h>
#include <LanguageWords.h>
#include <PaintedTexts.h>
#include <WindowTexts.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace kd7 {
namespace {

// Walks a table of windows once per language, working each one through its own buttons and menu
// items and gathering what it shows, paints or asks into one list. Nothing is judged while the
// windows are open. The steps share one session and run in table order: the first group needs the
// construction overview open, the later group needs it closed. Only after the last step is the
// list checked, first for a set of exact captions and then for words of the other language.
struct Language {
    const char* file;
    test::ShownLanguage shown;
};

struct ParentWindows : test::DesktopOverSession, ::testing::WithParamInterface<Language> {
    // The file name is set in the constructor because googletest runs SetUp after it, so the
    // language is already chosen when the desktop is built.
    ParentWindows() { languageFile = GetParam().file; }
    // Grows over all windows of one run. Each entry pairs a place with its text, so a finding at
    // the end can still be traced to its window after that window has closed.
    std::vector<test::ShownText> read;
    // Takes widget texts and painted texts separately, since text drawn by a paint handler is in
    // no widget property. The name given here starts the place of every entry, and kCaptions below
    // looks entries up by it, so renaming a window here means renaming its captions too. A null
    // window fails only this call: the assertion returns from keep, not from the caller.
    void keep(QWidget* w, const std::string& name) {
        ASSERT_NE(w, nullptr) << name;
        QCoreApplication::processEvents();
        for (test::ShownText& t : test::WindowTexts(*w, name)) read.push_back(std::move(t));
        for (test::ShownText& t : test::PaintedTexts(*w, name)) read.push_back(std::move(t));
    }
    // Enables the action first, so that the step does not depend on whether the state of the
    // project has the menu item enabled.
    void trigger(const char* item) {
        QAction* a = main->item(item);
        ASSERT_NE(a, nullptr) << item;
        a->setEnabled(true);
        a->trigger();
        QCoreApplication::processEvents();
    }
    // Accepts a null window, which turns a window that never opened into a failure naming the
    // button that was wanted. QPushButton::click does nothing on a disabled button, so that case
    // shows up only in what the caller expects next.
    static void click(QWidget* w, const char* button) {
        auto* b = w ? w->findChild<QPushButton*>(button) : nullptr;
        ASSERT_NE(b, nullptr) << button;
        b->click();
        QCoreApplication::processEvents();
    }
};

TEST_P(ParentWindows, SpeakTheChosenLanguageOnly) {
    const struct {
        const char* what;
        // The fixture comes in as an argument because the entries capture nothing. An assertion
        // that fails in an entry leaves that entry only, and the loop goes on with the next. From
        // the sixth entry on the overview pointer is null, which is why those entries leave it
        // unnamed.
        std::function<void(ParentWindows&, Bygg_kon*)> reach;
    } kWindows[] = {
        {"orientation and facade swap",
         [](ParentWindows& t, Bygg_kon* b) {
             click(b, "Command3D3");
             auto* v = b->findChild<Val_ori*>("Val_ori");
             t.keep(v, "Val_ori");
             click(v, "byt");
             t.keep(v->findChild<skift_fasad*>("skift_fasad"), "skift_fasad");
         }},
        {"thermal bridges of a wall",
         [](ParentWindows& t, Bygg_kon* b) {
             click(b, "WallList");
             auto* walls = b->findChild<Walls*>("Walls");
             ASSERT_NE(walls, nullptr);
             // The row must be current before "Facade_Edit" is pressed. This entry takes the first
             // facade and the next one the second, so that making a wall complex does not touch
             // the wall used here.
             walls->findChild<QListWidget*>("Facade_List")->setCurrentRow(0);
             click(walls, "Facade_Edit");
             auto* wall = walls->findChild<Wall_Simple*>("Wall_Simple");
             t.keep(wall, "Wall_Simple");
             click(wall, "ThermalBridge");
             // Each accessor is asked only after the click that opens its window: the list from
             // the wall, the single bridge from the list, the types from the single bridge.
             ThermalBridge_Wall_Form* list = wall->bridgeList();
             t.keep(list, "ThermalBridge_Wall_Form");
             click(list, "TB_AddCommand");
             ThermalBridge_One_Form* one = list->bridgeWindow();
             t.keep(one, "ThermalBridge_One_Form");
             click(one, "TB_AddCommand");
             t.keep(one->typeWindow(), "ThermalBridge_Types_Form");
             // Closed from the inside out, ending with the wall list, so that the next entry
             // starts again from the overview alone.
             one->close();
             list->close();
             wall->close();
             walls->close();
             QCoreApplication::processEvents();
         }},
        {"a simple wall made complex",
         [](ParentWindows& t, Bygg_kon* b) {
             click(b, "WallList");
             auto* walls = b->findChild<Walls*>("Walls");
             ASSERT_NE(walls, nullptr);
             walls->findChild<QListWidget*>("Facade_List")->setCurrentRow(1);
             click(walls, "Facade_Edit");
             click(walls->findChild<Wall_Simple*>("Wall_Simple"), "ComplexWall");
             // Looked up under the wall list, not under the simple wall whose button opened it.
             auto* parts = walls->findChild<WallParts*>("WallParts");
             t.keep(parts, "WallParts");
             parts->close();
             walls->close();
             QCoreApplication::processEvents();
         }},
        {"storeys and floor areas",
         [](ParentWindows& t, Bygg_kon* b) {
             click(b, "FloorEditor");
             auto* floors = b->findChild<Kon_floor*>("Kon_floor");
             t.keep(floors, "Kon_floor");
             // Its help beside it.
             click(floors, "help_byx");
             // The help is fetched and closed through the class itself, not as a child of the
             // storey editor.
             KeyInfo* help = KeyInfo::Current();
             t.keep(help, "KeyInfo");
             // The body of the help is added by hand as plain text, under a place of its own, so
             // that the running text is checked as well as the captions.
             t.read.push_back({"KeyInfo/Text", help->Text->toPlainText().toStdString()});
             KeyInfo::Close();
             floors->close();
         }},
        {"window key figures",
         [](ParentWindows& t, Bygg_kon* b) {
             click(b, "WINDOWS");
             auto* windows = b->findChild<Kon_win*>("Kon_win");
             ASSERT_NE(windows, nullptr);
             click(windows, "VisaSnabbRes");
             t.keep(windows->findChild<InfoWin*>("InfoWin"), "InfoWin");
             windows->close();
             QCoreApplication::processEvents();
         }},
        {"construction of a facade element",
         [](ParentWindows& t, Bygg_kon*) {
             // Unlike trigger, this does not enable the item, so the overview that locks the menus
             // must be closed by now.
             QAction* a = t.main->item("MNU_Construc_Fasaddelar");
             ASSERT_NE(a, nullptr);
             a->trigger();
             auto* e = qobject_cast<Element*>(t.main->programWindow("Element"));
             ASSERT_NE(e, nullptr);
             e->findChild<QListWidget*>("Fasad_Lista")->setCurrentRow(1);
             // Facade first, then its part: the third part of the second facade is the one whose
             // construction is opened.
             e->findChild<QListWidget*>("FasadDel_Lista")->setCurrentRow(2);
             click(e, "WallMaterial_Command");
             t.keep(e->findChild<Construction_Description*>("Construction_Description"), "Construction_Description");
             e->close();
             QCoreApplication::processEvents();
         }},
        {"leakage descriptions of a construction",
         [](ParentWindows& t, Bygg_kon*) {
             QAction* a = t.main->item("MNUBuilding_kon_sel_graf");
             ASSERT_NE(a, nullptr);
             a->setEnabled(true);
             a->trigger();
             QCoreApplication::processEvents();
             auto* sketch = qobject_cast<Graph_Menu*>(t.main->programWindow("Graph_Menu"));
             ASSERT_NE(sketch, nullptr);
             // Bodies are numbered from 1, so Cube(1) below needs a count of at least one.
             ASSERT_GE(t.session->project().envelope.BuildingArch.CubeNr, 1);
             // The body's panel (right button on the body), its construction entry.
             const CubeClass& body = t.session->project().envelope.BuildingArch.Cube(1);
             // The position comes from the body's own coordinates, so the click follows the
             // drawing if the project or the scale changes.
             const QPointF at(sketch->pixelOf(body.Xo, body.Yo));
             for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                 // The last button argument is the state after the event, as Qt defines it: the
                 // right button is still down at the press and no longer at the release.
                 QMouseEvent e(type, at, sketch->lot()->mapToGlobal(at), Qt::RightButton,
                               type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
                 QApplication::sendEvent(sketch->lot(), &e);
             }
             auto* panel = sketch->findChild<QMenu*>("PartProperty");
             ASSERT_NE(panel, nullptr);
             QAction* constructions = panel->findChild<QAction*>("PropL_1");
             ASSERT_NE(constructions, nullptr);
             bool leakageShown = false;
             // Queued before the action is triggered, because the construction window is modal and
             // trigger returns only when it has closed. The timer fires inside that window's event
             // loop. The locals caught by reference outlive it for the same reason. If another
             // window is active the function returns early and leakageShown stays false.
             QTimer::singleShot(0, [&] {
                 auto* spec = qobject_cast<ConstructSpec*>(QApplication::activeModalWidget());
                 if (!spec) return;
                 QObject::connect(spec, &ConstructSpec::leakageWindowOpened, spec, [&](QDialog* d) {
                     // The signal's argument d is copied, since it is gone by the time the timer
                     // fires. Giving d as context also drops the call if the window is destroyed
                     // first.
                     QTimer::singleShot(0, d, [&t, &leakageShown, d] {
                         leakageShown = true;
                         t.keep(d, "SetLeakage");
                         auto* leakage = qobject_cast<SetLeakage*>(d);
                         ASSERT_NE(leakage, nullptr);
                         // A second description, and the question before it is deleted (answered No).
                         click(leakage, "AddFasade");
                         // Marks how much has been said so far, so that only what the next click
                         // brings up is read. The answer has to be scripted before that click, as
                         // the question is asked during it.
                         std::size_t from = t.ui.said().size();
                         t.ui.scriptAnswer(AnswerNo);
                         click(leakage, "DelFasade");
                         EXPECT_GT(t.ui.said().size(), from) << "the delete question was not asked";
                         for (test::ShownText& x : test::SaidTexts(t.ui, from, "SetLeakage")) t.read.push_back(std::move(x));
                         // One description at the start and one added make two, and No keeps both;
                         // a deletion would leave one.
                         EXPECT_EQ(leakage->list()->count(), 2);
                         // Figures that cannot be stored: the note, and the refusal of "Spara".
                         leakage->box("leaking")->setText("5");
                         leakage->box("leakfakt")->setText("1");
                         t.keep(leakage, "SetLeakage refused");
                         // Moved forward so that the earlier delete question does not count as the
                         // refusal.
                         from = t.ui.said().size();
                         click(leakage, "StorIt");
                         EXPECT_GT(t.ui.said().size(), from) << "the refusal was not said";
                         for (test::ShownText& x : test::SaidTexts(t.ui, from, "SetLeakage")) t.read.push_back(std::move(x));
                         d->close();
                     });
                 });
                 click(spec, "Change_Leakage");
                 spec->close();
             });
             constructions->trigger();
             panel->close();
             // Without this the entry would pass unread if the timer found no construction window
             // or the leakage window never came up.
             EXPECT_TRUE(leakageShown);
             sketch->close();
             QCoreApplication::processEvents();
         }},
        {"heat balance by day from the year balance",
         [](ParentWindows& t, Bygg_kon*) {
             // A climate with daily values, as after loading one.
             ClimateClass& c = t.session->project().climate.tables.MyClimate;
             c.DetaljedTemp = true;
             // Fills days 0 to 370, past the end of any year. Day 89 gets -5 degrees and day 90
             // gets 8, so the balance has a cold and a mild stretch.
             for (int d = 0; d <= 370; ++d) c.SetOutdoorTempDay(1, d, c.ActHeavy, d < 90 ? -5.0f : 8.0f);
             // The climate was written straight into the project, so the main window's activation
             // is run by hand before its menu is used.
             t.main->MDIForm_Activate();
             t.trigger("MNUEnergyBalance");
             QDialog* year = t.main->programWindow("EnergyBalance");
             click(year, "Day");
             t.keep(t.main->programWindow("EnergybalanceDay"), "EnergybalanceDay");
         }},
        {"simplified horizon from the horizon window",
         [](ParentWindows& t, Bygg_kon*) {
             t.session->project().envelope.BuildingHorizon.HorizonType = 5;  // a detailed horizon: the editor
             t.trigger("MNUEdit_sun");
             QDialog* editor = t.main->programWindow("HorizontalShading");
             ASSERT_NE(editor, nullptr);
             // Yes to leaving the detailed horizon; the simplified one opens
             // modal and is read, and cancelled, as it comes up.
             t.ui.scriptAnswer(AnswerYes);
             const std::size_t said = t.ui.said().size();
             bool seen = false;
             QTimer::singleShot(0, [&] {
                 QWidget* w = QApplication::activeModalWidget();
                 ASSERT_NE(w, nullptr);
                 // Stays false both when no modal window comes up and when it is a different one.
                 seen = w->objectName() == "HorizontalShadingW1";
                 t.keep(w, "HorizontalShadingW1");
                 click(w, "Command1");
                 // Read a second time under another name, because "Command1" changes what the
                 // window shows.
                 t.keep(w, "HorizontalShadingW1 angle help");
                 click(w, "Cancel");
             });
             click(editor, "Detalj");
             EXPECT_TRUE(seen);
             for (test::ShownText& s : test::SaidTexts(t.ui, said, "HorizontalShading Detalj")) t.read.push_back(s);
         }},
    };
    // The first five from the construction overview, left open for the next;
    // the rest from the main window's menus, which the open overview locks,
    // so it is closed with its Cancel first, as a user closes it.
    constexpr std::size_t kFromOverview = 5;
    Bygg_kon* b = overview();
    ASSERT_NE(b, nullptr);
    for (std::size_t i = 0; i < std::size(kWindows); ++i) {
        const auto& w = kWindows[i];
        SCOPED_TRACE(w.what);
        if (i == kFromOverview) {
            // Ties the constant to the table: an entry put in or taken out above without changing
            // kFromOverview stops the test here, before a step runs with the overview in the wrong
            // state.
            ASSERT_EQ(std::string(w.what), "construction of a facade element");
            auto* cancel = b->findChild<QPushButton*>("Cancel");
            ASSERT_NE(cancel, nullptr);
            QTest::mouseClick(cancel, Qt::LeftButton);
            QCoreApplication::processEvents();
            // A later entry that still used the overview would get null, which click reports as a
            // failure, instead of a window that has been closed.
            b = nullptr;
        }
        w.reach(*this, b);
    }
    // With few or no texts read, the search for foreign words would pass for want of anything to
    // search.
    ASSERT_GT(read.size(), 40u);
    // Captions whose words the word lists do not hold, each in both languages.
    struct Caption {
        // Must equal the recorded place exactly: the name passed to keep or SaidTexts, then the
        // suffix for the kind of text, such as " title" or "/" and the widget's name.
        const char* where;
        const char* english;
        const char* swedish;
    };
    static constexpr Caption kCaptions[] = {
        {"SetLeakage title", "Leakage", "Läckage"},
        {"SetLeakage/store", "OK", "ok"},
        {"SetLeakage refused/Errortext", "Not valid: the leakage when the outdoor temperature equals the room temperature must be above zero and below the leakage when it is 20 degrees colder outdoors than indoors",
         "Ej giltigt alternativ. läckaget vid utetemperatu är lika med rumstemperatur skall vara mindre än när utetemperatur är 20 grader kallare än innetemperatur samt större än noll"},
        {"SetLeakage message", "The input is not correct!", "Felaktiga indata!"},
        {"SetLeakage ask title", "Delete", "Ta bort"},
        {"Construction_Description/Material_Description_Head_3", "Heat capacity:", "Värmekapacitet:"},
        {"Kon_floor title", "Storeys", "Våningsplan"},
        {"KeyInfo/Check3D1 tooltip", "Do not show again", "Visa inte igen"},
        {"InfoWin title", "Key figures of the windows", "Ledtal för fönster"},
    };
    const bool english = GetParam().shown == test::ShownLanguage::English;
    for (const Caption& c : kCaptions) {
        const std::string want = english ? c.english : c.swedish;
        // One entry with the right place and the exact text is enough, so a window read twice
        // needs to show the caption only once.
        EXPECT_TRUE(std::any_of(read.begin(), read.end(),
                                [&](const test::ShownText& x) { return x.where == c.where && x.text == want; }))
            << c.where << " should read '" << want << "'";
    }
    std::string failing;
    // The leakage descriptions' names are the project's own texts.
    std::vector<std::string> names;
    KD7ArchFile& arch = session->project().envelope.BuildingArch;
    for (int i = 1; i <= arch.LeakageNr(); ++i) names.push_back(arch.Leakage(i).Name);
    // The description added in the leakage window bears this name, so it is excused whether or not
    // the project holds it.
    names.push_back(LeakageEdit::kNewName);
    // All findings are joined into one message, so a single run lists every stray text of the
    // language.
    for (const std::string& l : test::ForeignTexts(read, GetParam().shown, names)) failing += "\n  " + l;
    EXPECT_TRUE(failing.empty()) << GetParam().file << ":" << failing;
}

// The first seven letters give the test names "english" and "svenska". A file name with a shorter
// stem would bring its dot along, which googletest does not accept in a test name.
INSTANTIATE_TEST_SUITE_P(Languages, ParentWindows,
                         ::testing::Values(Language{"english.cod", test::ShownLanguage::English},
                                           Language{"svenska.cod", test::ShownLanguage::Swedish}),
                         [](const auto& info) { return std::string(info.param.file).substr(0, 7); });

}  // namespace
}  // namespace kd7
