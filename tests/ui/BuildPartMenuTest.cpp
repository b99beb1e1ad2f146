// The building body editor as the user reaches it: the sketch editor's
// property panel ("Egenskaper") on the picked house opens it beside the
// sketch; a box that is not a number is told and writes nothing, Cancel
// leaves the saved project as it was, and OK writes the body, which the
// next calculate of the sketch carries into the building input.
#include "model/envelope/KD7ArchFile.h"
#include "model/envelope/SketchTables.h"
#include "model/envelope/gui/Accknow.h"
#include "model/envelope/gui/BuildPart.h"
#include "model/envelope/gui/Graph_Menu.h"
#include "platform/UserDialogs.h"
#include "platform/gui/QtDrawingSurface.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/LanguageTable.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <QuietSession.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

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

struct BodyEditorMenu : ::testing::Test {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &ui;
        o.languageFile = "svenska.cod";
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(test::NewCalculated(*session, KindDwelling));
        ProgramSettings& settings = session->services().settings;
        texts = std::make_unique<LanguageTable>(settings.Language());
        MainWindowServices s;
        s.session = session.get();
        s.settings = &settings;
        s.texts = texts.get();
        s.dialogs = &ui;
        window = std::make_unique<MainWindow>(s);
    }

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
    const std::string saved = Bytes(file);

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
    EXPECT_TRUE(Bytes(file) == saved);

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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->buildPart(), nullptr);
    EXPECT_TRUE(session->Changed());

    // The sketch's calculate carries the edited body into the building input.
    ASSERT_TRUE(calculate(*w));
    const double area = static_cast<double>(b.XL) * b.YL;
    EXPECT_NEAR(p.building.Bv_Floor(0), area, area * 0.005);
    EXPECT_NEAR(area, static_cast<double>(newXL) * yl, 1e-3);
}

}  // namespace
}  // namespace kd7
