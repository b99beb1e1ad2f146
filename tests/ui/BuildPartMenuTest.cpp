// The building body editor as the user reaches it: the sketch editor's
// property panel ("Egenskaper") on the picked house opens it beside the
// sketch; a box that is not a number is told and writes nothing, Cancel
// leaves the saved project as it was, and OK writes the body, which the
// next calculate of the sketch carries into the building input.
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/SketchTables.h"
#include "model/envelope/gui/sketch/Accknow.h"
#include "model/envelope/gui/constructions/BuildPart.h"
#include "model/envelope/gui/facades/FasadeSpec.h"
#include "climate/gui/sun/SolSkPar.h"
#include "model/envelope/gui/constructions/ConstructSpec.h"
#include "model/envelope/gui/leakage/SetLeakage.h"
#include "model/envelope/sketch/ConstructData.h"
#include "model/envelope/records/FasadeData.h"
#include "model/envelope/gui/sketch/Graph_Menu.h"
#include "model/envelope/gui/constructions/WinList.h"
#include "model/envelope/gui/uvalue/Uval_calc.h"
#include "platform/UserDialogs.h"
#include "platform/gui/QtDrawingSurface.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held, Qt::MouseButton button) {
    const QPointF local(at);
    QMouseEvent e(type, local, w->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Replaces a box's text as typing does.
void Type(QLineEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    box->selectAll();
    QTest::keyClicks(box, text);
}

struct BodyEditorMenu : test::DwellingDesktop {

    Graph_Menu* sketch() {
        QAction* a = window->item("MNUBuilding_kon_sel_graf");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->trigger();
        return qobject_cast<Graph_Menu*>(window->programWindow("Graph_Menu"));
    }

    // The right button on the house, then "Egenskaper" in its panel.
    BuildPart* properties(Graph_Menu& w) {
        const CubeClass& b = session->project().envelope.BuildingArch.Cube(1);
        const QPoint at = w.pixelOf(b.Xo, b.Yo);
        Mouse(w.lot(), QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        Mouse(w.lot(), QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::RightButton);
        auto* panel = w.findChild<QMenu*>("PartProperty");
        EXPECT_NE(panel, nullptr);
        if (!panel) return nullptr;
        QAction* props = panel->findChild<QAction*>("PropL_0");
        EXPECT_NE(props, nullptr);
        if (!props) return nullptr;
        EXPECT_EQ(props->text(), "Egenskaper");
        props->trigger();
        panel->close();
        BuildPart* e = w.buildPart();
        EXPECT_TRUE(e && e->isVisible() && !e->isModal());
        return e;
    }

    bool calculate(Graph_Menu& w) {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* acc = qobject_cast<Accknow*>(QApplication::activeModalWidget());
            if (!acc) return;
            shown = true;
            QTest::mouseClick(acc->findChild<QPushButton*>("Acnolige"), Qt::LeftButton);
        });
        QTest::mouseClick(w.findChild<QPushButton*>("Calculate"), Qt::LeftButton);
        QCoreApplication::processEvents();
        return shown;
    }
};

TEST_F(BodyEditorMenu, OpenedFromThePanelItWritesOnOkAndNothingOnCancel) {
    KD7module& p = session->project();
    KD7ArchFile& arch = p.envelope.BuildingArch;
    Graph_Menu* w = sketch();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(arch.CubeNr, 1);
    CubeClass& b = arch.Cube(1);
    const fs::path file = tmp.path() / "Kropp.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);

    // Cancel after edits: the saved project stays byte for byte.
    BuildPart* e = properties(*w);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->findChild<QLineEdit*>("Namn")->text().toStdString(), b.Name);
    EXPECT_FLOAT_EQ(e->findChild<QLineEdit*>("XL")->text().toFloat(), b.XL);
    EXPECT_EQ(e->findChild<QComboBox*>("SelFasade_1")->count(), 4 + arch.FasadeDataNr());
    EXPECT_EQ(arch.Sketch().BuildPartIsLoaded, 1);
    Type(e->findChild<QLineEdit*>("XL"), "3");
    Type(e->findChild<QLineEdit*>("Namn"), "Flygel");
    EXPECT_TRUE(e->findChild<QWidget*>("ChangeOBS")->isVisible());
    QTest::mouseClick(e->findChild<QPushButton*>("cancel"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(arch.Sketch().BuildPartIsLoaded, 0);
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_TRUE(test::FileBytes(file) == saved);

    // Not a number: told, nothing written, the window stays.
    e = properties(*w);
    ASSERT_NE(e, nullptr);
    const float xl = b.XL, yl = b.YL, height = b.Height;
    Type(e->findChild<QLineEdit*>("Heights"), "hoeg");
    ui.clear();
    QTest::mouseClick(e->findChild<QPushButton*>("ok"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(b.Height, height);

    // OK: the new length reaches the body, the window closes.
    Type(e->findChild<QLineEdit*>("Heights"), QString::number(height));
    const float newXL = std::round(xl) + 4;
    ASSERT_LE(b.Xo + newXL / 2, arch.Lot_Width);
    Type(e->findChild<QLineEdit*>("XL"), QString::number(newXL));
    Type(e->findChild<QLineEdit*>("Namn"), "Flygel");
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(e->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/body-editor.png"));
    ui.clear();
    QTest::mouseClick(e->findChild<QPushButton*>("ok"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_FLOAT_EQ(b.XL, newXL);
    EXPECT_EQ(b.Name, "Flygel");
    EXPECT_FALSE(w->buildPart()->isVisible());
    EXPECT_TRUE(session->Changed());

    // The sketch's calculate carries the edited body into the building input.
    ASSERT_TRUE(calculate(*w));
    const double area = static_cast<double>(b.XL) * b.YL;
    EXPECT_NEAR(p.building.Bv_Floor(0), area, area * 0.005);
    EXPECT_NEAR(area, static_cast<double>(newXL) * yl, 1e-3);
}

// "Ändra" beside a wall opens the facade editor on the wall's record: a form
// factor that is not a number is told and saves nothing, Cancel leaves the
// record, and "save and return" renames it and hands it back to the wall.
TEST_F(BodyEditorMenu, TheFacadeEditorFromAWall) {
    KD7module& p = session->project();
    KD7ArchFile& arch = p.envelope.BuildingArch;
    Graph_Menu* w = sketch();
    ASSERT_NE(w, nullptr);
    BuildPart* e = properties(*w);
    ASSERT_NE(e, nullptr);
    const BuildPartPresenter& ed = e->editor();
    const int record = ed.FacadeToEdit(1);
    ASSERT_GT(record, 0);
    auto& facade = dynamic_cast<FasadeData&>(arch.FasadeData(record));
    const std::string name = facade.Name();
    const float form = facade.FormFactor;
    const fs::path file = tmp.path() / "Fasad.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);

    // Drives the modal editor once it shows.
    auto drive = [&](const std::function<void(FasadeSpec&)>& act) {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* spec = qobject_cast<FasadeSpec*>(QApplication::activeModalWidget());
            if (!spec) return;
            shown = true;
            act(*spec);
        });
        QTest::mouseClick(e->findChild<QPushButton*>("Change_1"), Qt::LeftButton);
        QCoreApplication::processEvents();
        return shown;
    };

    ASSERT_TRUE(drive([&](FasadeSpec& spec) {
        EXPECT_EQ(spec.findChild<QLineEdit*>("Namn")->text().toStdString(), name);
        Type(spec.findChild<QLineEdit*>("FormFaktor"), "abc");
        ui.clear();
        QTest::mouseClick(spec.findChild<QPushButton*>("StorIt"), Qt::LeftButton);
        EXPECT_EQ(ui.messages().size(), 1u);
        EXPECT_TRUE(spec.isVisible());
        EXPECT_EQ(facade.FormFactor, form);
        Type(spec.findChild<QLineEdit*>("Namn"), "Andrad");
        QTest::mouseClick(spec.findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    }));
    EXPECT_EQ(facade.Name(), name);
    QTest::mouseClick(e->findChild<QPushButton*>("cancel"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_TRUE(test::FileBytes(file) == saved);

    e = properties(*w);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(drive([&](FasadeSpec& spec) {
        Type(spec.findChild<QLineEdit*>("Namn"), "Andrad");
        QDir().mkpath(KD7_TEST_OUTPUT_DIR);
        EXPECT_TRUE(spec.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/facade-editor.png"));
        QTest::mouseClick(spec.findChild<QPushButton*>("store"), Qt::LeftButton);
        EXPECT_FALSE(spec.isVisible());
    }));
    EXPECT_EQ(facade.Name(), "Andrad");
    // The wall's list shows the renamed record, chosen for the wall.
    auto* wall = e->findChild<QComboBox*>("SelFasade_1");
    EXPECT_EQ(wall->currentText(), "Andrad");
    EXPECT_EQ(e->editor().Copy().fasadDataRef[1], record + 4);
    EXPECT_TRUE(session->Changed());
}

// Choosing another facade in the facade editor's list asks about the shown
// one only when it was changed: No leaves the record, Yes writes it; a record
// left as shown is not asked about, nor is a part the record holds without
// a construction (shown as construction 1).
TEST_F(BodyEditorMenu, TheFacadeListAsksAboutAChangedFacadeOnly) {
    KD7ArchFile& arch = session->project().envelope.BuildingArch;
    Graph_Menu* w = sketch();
    ASSERT_NE(w, nullptr);
    BuildPart* e = properties(*w);
    ASSERT_NE(e, nullptr);
    const int record = e->editor().FacadeToEdit(1);
    ASSERT_GT(record, 0);
    auto& first = dynamic_cast<FasadeData&>(arch.FasadeData(record));
    ASSERT_GE(first.ConstructNr(), 1);
    first.ConstructRef(1) = 0;
    const std::string name = first.Name();

    auto asked = [&] {
        int n = 0;
        for (const auto& s : ui.said()) n += s.kind == "ask";
        return n;
    };
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* spec = qobject_cast<FasadeSpec*>(QApplication::activeModalWidget());
        if (!spec) return;
        shown = true;
        auto* list = spec->findChild<QComboBox*>("DataLista");
        auto* box = spec->findChild<QLineEdit*>("Namn");
        ASSERT_NE(list, nullptr);
        ASSERT_NE(box, nullptr);
        ASSERT_GE(list->count(), 2);
        const int at = list->currentIndex();
        const int other = at + 1 < list->count() ? at + 1 : at - 1;
        const Qt::Key toOther = other > at ? Qt::Key_Down : Qt::Key_Up;
        const Qt::Key back = other > at ? Qt::Key_Up : Qt::Key_Down;
        list->setFocus();

        // Left as shown: nothing asked.
        ui.clear();
        QTest::keyClick(list, toOther);
        EXPECT_EQ(list->currentIndex(), other);
        EXPECT_EQ(asked(), 0);
        QTest::keyClick(list, back);
        EXPECT_EQ(box->text().toStdString(), name);
        EXPECT_EQ(asked(), 0);

        // Changed, No: asked once, the record keeps its name.
        Type(box, "Norrfasad");
        ui.scriptAnswer(AnswerNo);
        QTest::keyClick(list, toOther);
        EXPECT_EQ(asked(), 1);
        EXPECT_EQ(first.Name(), name);
        EXPECT_EQ(first.ConstructRef(1), 0);

        // Changed, Yes: the record takes the name.
        QTest::keyClick(list, back);
        Type(box, "Norrfasad");
        ui.clear();
        ui.scriptAnswer(AnswerYes);
        QTest::keyClick(list, toOther);
        EXPECT_EQ(asked(), 1);
        EXPECT_EQ(first.Name(), "Norrfasad");
        QTest::mouseClick(spec->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    });
    QTest::mouseClick(e->findChild<QPushButton*>("Change_1"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown);
}

// "Ändra i konstruktions detalj" in the house's panel: the construction
// editor opens without a construction; a U-value that is not a number is
// told and writes nothing, Cancel leaves the project, and "save and
// return" writes the construction, with the shading device its shading
// button set.
TEST_F(BodyEditorMenu, TheConstructionEditorFromTheSketchPanel) {
    KD7ArchFile& arch = session->project().envelope.BuildingArch;
    Graph_Menu* w = sketch();
    ASSERT_NE(w, nullptr);
    // The drawn building's constructions come with the sketch.
    ASSERT_GE(arch.ConstructNr(), 1);
    const fs::path file = tmp.path() / "Konstruktion.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);
    const float u = arch.Construct(1).UVal;

    auto drive = [&](const std::function<void(ConstructSpec&)>& act) {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* c = qobject_cast<ConstructSpec*>(QApplication::activeModalWidget());
            if (!c) return;
            shown = true;
            act(*c);
        });
        const CubeClass& b = arch.Cube(1);
        const QPoint at = w->pixelOf(b.Xo, b.Yo);
        Mouse(w->lot(), QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        Mouse(w->lot(), QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::RightButton);
        auto* panel = w->findChild<QMenu*>("PartProperty");
        EXPECT_NE(panel, nullptr);
        if (!panel) return false;
        QAction* a = panel->findChild<QAction*>("PropL_1");
        EXPECT_NE(a, nullptr);
        if (a) a->trigger();
        panel->close();
        QCoreApplication::processEvents();
        return shown;
    };
    auto pick = [](ConstructSpec& c, int p) {
        auto* list = c.findChild<QComboBox*>("DataLista");
        list->setCurrentIndex(p);
        emit list->activated(p);
    };

    ASSERT_TRUE(drive([&](ConstructSpec& c) {
        EXPECT_TRUE(c.findChild<QWidget*>("nosel")->isVisible());
        pick(c, 0);
        EXPECT_FALSE(c.findChild<QWidget*>("nosel")->isVisible());
        EXPECT_FLOAT_EQ(c.findChild<QLineEdit*>("Uval")->text().toFloat(), u);
        Type(c.findChild<QLineEdit*>("Uval"), "abc");
        ui.clear();
        QTest::mouseClick(c.findChild<QPushButton*>("StorIt"), Qt::LeftButton);
        EXPECT_EQ(ui.messages().size(), 1u);
        EXPECT_TRUE(c.isVisible());
        EXPECT_EQ(arch.Construct(1).UVal, u);
        Type(c.findChild<QLineEdit*>("Uval"), "0.42");
        QTest::mouseClick(c.findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    }));
    EXPECT_EQ(arch.Construct(1).UVal, u);
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_TRUE(test::FileBytes(file) == saved);

    ASSERT_TRUE(drive([&](ConstructSpec& c) {
        pick(c, 0);
        Type(c.findChild<QLineEdit*>("Uval"), "0.42");
        QDir().mkpath(KD7_TEST_OUTPUT_DIR);
        EXPECT_TRUE(c.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/construction-editor.png"));
        QTest::mouseClick(c.findChild<QPushButton*>("store"), Qt::LeftButton);
        EXPECT_FALSE(c.isVisible());
    }));
    EXPECT_FLOAT_EQ(arch.Construct(1).UVal, 0.42f);
    EXPECT_TRUE(session->Changed());

    // Its shading button opens the shading dialog on the general set (no
    // facade split); the dialog's OK gives the construction its values.
    ASSERT_TRUE(drive([&](ConstructSpec& c) {
        pick(c, 0);
        auto* skf = c.findChild<QPushButton*>("skf");
        ASSERT_TRUE(skf && skf->isEnabled());
        skf->click();
        auto* d = c.findChild<SolSkPar*>("SolSkPar");
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->editor().SplitHidden());
        EXPECT_FALSE(d->findChild<QWidget*>("Facadedescript")->isVisible());
        d->solv(1)->setText("0,3");
        emit d->solv(1)->textEdited("0,3");
        d->findChild<QLineEdit*>("Temp_High")->setText("22");
        emit d->findChild<QLineEdit*>("Temp_High")->textEdited("22");
        QTest::mouseClick(d->findChild<QPushButton*>("ok"), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_DOUBLE_EQ(c.editor().Copy().solarParDir2, static_cast<double>(0.3f));
        QTest::mouseClick(c.findChild<QPushButton*>("store"), Qt::LeftButton);
    }));
    EXPECT_FLOAT_EQ(arch.Construct(1).solarParDir2, 0.3f);
    EXPECT_FLOAT_EQ(arch.Construct(1).solarParTemp2, 22);

    // "Beräkna Uvärde": the layer calculator over the editor; its OK's value
    // goes into the editor's box only (1 / (0.04 + 0.13) with no layers).
    const BuildingInput building = session->project().building;
    double uStored = 0;
    ASSERT_TRUE(drive([&](ConstructSpec& c) {
        pick(c, 0);
        auto* calc = c.findChild<QPushButton*>("UvalCalc");
        ASSERT_TRUE(calc && calc->isVisibleTo(&c) && calc->isEnabled());
        calc->click();
        auto* u = c.findChild<Uval_calc*>("Uval_calc");
        ASSERT_NE(u, nullptr);
        u->findChild<QPushButton*>("clearall")->click();
        const QString shown = u->findChild<QLabel*>("resultat")->text();
        EXPECT_NEAR(QString(shown).replace(',', '.').toDouble(), 5.88, 1e-9);
        u->findChild<QPushButton*>("buidquit")->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(c.findChild<QLineEdit*>("Uval")->text(), shown);
        EXPECT_TRUE(session->project().building == building);

        // "Lista med fönsterdata": the picked type's U-value and solar factor.
        auto* list = c.findChild<QPushButton*>("WindowList");
        ASSERT_TRUE(list && list->isVisibleTo(&c) && list->isEnabled());
        list->click();
        auto* w = c.findChild<WinList*>("WinList");
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->findChild<QWidget*>("Chois_frame")->isVisible());
        w->list(1)->setCurrentRow(4);
        // A range "a-b" counts as its mean; either decimal sign.
        auto value = [](QString t) {
            t.replace(',', '.');
            const QStringList r = t.split('-');
            double sum = 0;
            for (const QString& x : r) sum += x.trimmed().toDouble();
            return sum / r.size();
        };
        const double uType = value(w->list(1)->item(4)->text()), gType = value(w->list(2)->item(4)->text());
        uStored = uType;
        w->ok()->click();
        QCoreApplication::processEvents();
        EXPECT_NEAR(value(c.findChild<QLineEdit*>("Uval")->text()), uType, 1e-6);
        EXPECT_NEAR(value(c.findChild<QLineEdit*>("SolarFactor")->text()), gType, 1e-6);
        QTest::mouseClick(c.findChild<QPushButton*>("store"), Qt::LeftButton);
    }));
    EXPECT_NEAR(arch.Construct(1).UVal, uStored, 1e-4);
}

// Both ways to the construction window, the sketch's panel and the facade
// editor's "Ändra", show its boxes and its leakage window's in the
// program's decimal sign; a U-value typed in the other sign is read the same.
struct ConstructionSign {
    const char* name;
    bool point;
    const char* u;        // 0.25
    const char* leakage;  // 0.05
    const char* typed;    // 0.18 in the other sign
    const char* height;   // 2.75, the body editor's
    const char* typedHeight;  // 3.5 in the other sign
    const char* temp;     // 20.5, the facade editor's
    const char* share;    // 0.25, a part's share in the facade editor's list and sum
};

void PrintTo(const ConstructionSign& c, std::ostream* os) { *os << c.name; }

class ConstructionWindowSign : public BodyEditorMenu, public ::testing::WithParamInterface<ConstructionSign> {
protected:
    void SetUp() override {
        BodyEditorMenu::SetUp();
        session->services().settings.DecimalSign = GetParam().point ? "." : ",";
    }
};

TEST_P(ConstructionWindowSign, BothOpenersHandTheProgramsSignOn) {
    const ConstructionSign& c = GetParam();
    KD7ArchFile& arch = session->project().envelope.BuildingArch;
    Graph_Menu* w = sketch();
    ASSERT_NE(w, nullptr);
    // The drawn building's constructions and leakages come with the sketch.
    ASSERT_GE(arch.ConstructNr(), 1);
    ASSERT_GE(arch.LeakageNr(), 1);
    for (int k = 1; k <= arch.ConstructNr(); ++k) {
        arch.Construct(k).UVal = 0.25f;
        arch.Construct(k).LeakageRef = 0;
    }
    arch.Leakage(1).Data1 = 0.05f;

    // What the construction window shows, then its leakage window; Cancel both.
    struct Seen {
        QString u, leakage;
    };
    auto look = [](ConstructSpec& spec, Seen& seen) {
        seen.u = spec.findChild<QLineEdit*>("Uval")->text();
        QObject::connect(&spec, &ConstructSpec::leakageWindowOpened, &spec, [&seen](QDialog* d) {
            auto* l = qobject_cast<SetLeakage*>(d);
            if (!l) return;
            QTimer::singleShot(0, l, [l, &seen] {
                seen.leakage = l->box("leaking")->text();
                l->button("Cancel")->click();
            });
        });
        spec.findChild<QPushButton*>("Change_Leakage")->click();
    };

    // The sketch's panel.
    Seen fromSketch;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* spec = qobject_cast<ConstructSpec*>(QApplication::activeModalWidget());
        if (!spec) return;
        shown = true;
        auto* list = spec->findChild<QComboBox*>("DataLista");
        list->setCurrentIndex(0);
        emit list->activated(0);
        look(*spec, fromSketch);
        Type(spec->findChild<QLineEdit*>("Uval"), c.typed);
        QTest::mouseClick(spec->findChild<QPushButton*>("store"), Qt::LeftButton);
    });
    {
        const CubeClass& b = arch.Cube(1);
        const QPoint at = w->pixelOf(b.Xo, b.Yo);
        Mouse(w->lot(), QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        Mouse(w->lot(), QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::RightButton);
        auto* panel = w->findChild<QMenu*>("PartProperty");
        ASSERT_NE(panel, nullptr);
        QAction* a = panel->findChild<QAction*>("PropL_1");
        ASSERT_NE(a, nullptr);
        a->trigger();
        panel->close();
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(shown);
    EXPECT_EQ(fromSketch.u.toStdString(), c.u);
    EXPECT_EQ(fromSketch.leakage.toStdString(), c.leakage);
    EXPECT_FLOAT_EQ(arch.Construct(1).UVal, 0.18f);
    arch.Construct(1).UVal = 0.25f;

    // The body editor's facade editor, its "Ändra".
    BuildPart* e = properties(*w);
    ASSERT_NE(e, nullptr);
    Seen fromFacade;
    shown = false;
    QTimer::singleShot(0, [&] {
        auto* facade = qobject_cast<FasadeSpec*>(QApplication::activeModalWidget());
        if (!facade) return;
        QTimer::singleShot(0, [&] {
            auto* spec = qobject_cast<ConstructSpec*>(QApplication::activeModalWidget());
            if (!spec) return;
            shown = true;
            if (spec->editor().NoSel()) {
                auto* list = spec->findChild<QComboBox*>("DataLista");
                list->setCurrentIndex(0);
                emit list->activated(0);
            }
            look(*spec, fromFacade);
            QTest::mouseClick(spec->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
        });
        QTest::mouseClick(facade->findChild<QPushButton*>("Change"), Qt::LeftButton);
        QTest::mouseClick(facade->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    });
    QTest::mouseClick(e->findChild<QPushButton*>("Change_1"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(shown);
    EXPECT_EQ(fromFacade.u.toStdString(), c.u);
    EXPECT_EQ(fromFacade.leakage.toStdString(), c.leakage);
}

// The body editor's boxes and the facade editor's boxes, part list and sum
// show the program's sign; a height typed in the other sign is read the
// same, and the boxes left alone keep the body's values.
TEST_P(ConstructionWindowSign, TheBodyAndFacadeEditorsShowTheirFiguresInTheSign) {
    const ConstructionSign& c = GetParam();
    KD7ArchFile& arch = session->project().envelope.BuildingArch;
    Graph_Menu* w = sketch();
    ASSERT_NE(w, nullptr);
    arch.Cube(1).Height = 2.75f;
    const CubeClass before = arch.Cube(1);
    BuildPart* e = properties(*w);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->findChild<QLineEdit*>("Heights")->text().toStdString(), c.height);
    Type(e->findChild<QLineEdit*>("Heights"), c.typedHeight);
    const std::size_t told = ui.messages().size();
    QTest::mouseClick(e->findChild<QPushButton*>("Apply"), Qt::LeftButton);
    EXPECT_EQ(ui.messages().size(), told);
    EXPECT_FLOAT_EQ(arch.Cube(1).Height, 3.5f);
    EXPECT_EQ(arch.Cube(1).Xo, before.Xo);
    EXPECT_EQ(arch.Cube(1).XL, before.XL);
    EXPECT_EQ(arch.Cube(1).Angle, before.Angle);

    // Wall 1's facade record: a base part and a quarter's share.
    const int r = e->editor().FacadeToEdit(1);
    ASSERT_GE(r, 1);
    auto& f = dynamic_cast<FasadeData&>(arch.FasadeData(r));
    f.Temp = 20.5f;
    f.SetConstructNr(2);
    f.ConstructRef(1) = 1;
    f.ConstructMeasureType(1) = 0;
    f.ConstructPart(1) = 0;
    f.ConstructRef(2) = 1;
    f.ConstructMeasureType(2) = 1;
    f.ConstructPart(2) = 0.25f;
    struct {
        QString temp, sum, part;
    } seen;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* facade = qobject_cast<FasadeSpec*>(QApplication::activeModalWidget());
        if (!facade) return;
        shown = true;
        seen.temp = facade->findChild<QLineEdit*>("Temperatur")->text();
        seen.sum = facade->findChild<QLabel*>("SumPart")->text();
        auto* parts = facade->findChild<QListWidget*>("ConstructMultiLista");
        if (parts->count() > 1) seen.part = parts->item(1)->text();
        QTest::mouseClick(facade->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    });
    QTest::mouseClick(e->findChild<QPushButton*>("Change_1"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(shown);
    EXPECT_EQ(seen.temp.toStdString(), c.temp);
    EXPECT_EQ(seen.sum.toStdString(), c.share);
    EXPECT_TRUE(seen.part.contains(QString(c.share) + ")")) << seen.part.toStdString();
}

// The decimal sign changes while the program runs (then the Settings
// window's OK): the sketch editor stays open, and the body editor and the
// construction window it opens after the change show the new sign.
TEST_F(BodyEditorMenu, AChangedSignReachesTheWindowsTheSketchOpensAfter) {
    ProgramSettings& settings = session->services().settings;
    settings.DecimalSign = ".";
    settings.IniDir = (tmp.path() / "ini").string();
    KD7ArchFile& arch = session->project().envelope.BuildingArch;
    Graph_Menu* w = sketch();
    ASSERT_NE(w, nullptr);
    arch.Cube(1).Height = 2.75f;
    BuildPart* e = properties(*w);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->findChild<QLineEdit*>("Heights")->text().toStdString(), "2.75");
    QTest::mouseClick(e->findChild<QPushButton*>("cancel"), Qt::LeftButton);

    settings.DecimalSign = ",";
    QAction* tools = window->item("MNUFile_tools");
    ASSERT_NE(tools, nullptr);
    tools->trigger();
    QCoreApplication::processEvents();
    auto* options = window->programWindow("OptionForm");
    ASSERT_NE(options, nullptr);
    auto* ok = options->findChild<QPushButton*>("ok");
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(window->programWindow("Graph_Menu"), w);

    e = properties(*w);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->findChild<QLineEdit*>("Heights")->text().toStdString(), "2,75");
    QTest::mouseClick(e->findChild<QPushButton*>("cancel"), Qt::LeftButton);

    for (int k = 1; k <= arch.ConstructNr(); ++k) arch.Construct(k).UVal = 0.25f;
    QString u;
    QTimer::singleShot(0, [&] {
        auto* spec = qobject_cast<ConstructSpec*>(QApplication::activeModalWidget());
        if (!spec) return;
        auto* list = spec->findChild<QComboBox*>("DataLista");
        list->setCurrentIndex(0);
        emit list->activated(0);
        u = spec->findChild<QLineEdit*>("Uval")->text();
        QTest::mouseClick(spec->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    });
    const CubeClass& b = arch.Cube(1);
    const QPoint at = w->pixelOf(b.Xo, b.Yo);
    Mouse(w->lot(), QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    Mouse(w->lot(), QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::RightButton);
    auto* panel = w->findChild<QMenu*>("PartProperty");
    ASSERT_NE(panel, nullptr);
    QAction* a = panel->findChild<QAction*>("PropL_1");
    ASSERT_NE(a, nullptr);
    a->trigger();
    panel->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(u.toStdString(), "0,25");
}

INSTANTIATE_TEST_SUITE_P(Signs, ConstructionWindowSign,
                         ::testing::Values(ConstructionSign{"Comma", false, "0,25", "0,05", "0.18", "2,75", "3.5", "20,5", "0,25"},
                                           ConstructionSign{"Point", true, "0.25", "0.05", "0,18", "2.75", "3,5", "20.5", "0.25"}),
                         [](const ::testing::TestParamInfo<ConstructionSign>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace kd7
