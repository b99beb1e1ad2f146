// The result window's regulation panel, explanation boxes, diagram read-out,
// presentation-mode window and bar-chart printing, reached through the main
// window offscreen on calculated projects. Screenshots and the printed page
// go to the test output.
#include "model/regulation/BBR_Class.h"
#include "platform/gui/QtDrawingSurface.h"
#include "results/gui/ResultWindow.h"
#include "results/gui/Welcome.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"
#include <QCheckBox>
#include <PageChecker.h>
#include <QuietSession.h>
#include <WindowChecks.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QRegularExpression>
#include <QToolButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QGridLayout>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScreen>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QStyle>
#include <QTextDocument>

#include <vector>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace kd7 {
namespace {

std::unique_ptr<ProjectSession> Session(int edition) {
    HeadlessOptions o;
    o.dataDir = std::filesystem::path(KD7_SOURCE_DIR) / "data";
    o.quiet = true;
    o.messages = nullptr;
    auto s = MakeHeadlessSession(o);
    EXPECT_TRUE(s->NewProject(0));
    BBR_Class& c = s->project().RegulationCheck;
    c.Version = static_cast<std::int16_t>(edition);
    c.SetVersion(edition, s->services().ui);
    return s;
}

QString Out(const QString& name) {
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    return QString(KD7_TEST_OUTPUT_DIR) + "/" + name;
}

int InkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 200 || c.green() < 200 || c.blue() < 200) ++n;
        }
    return n;
}

// The main window over the session, recalculated through its menu.
struct Desktop {
    explicit Desktop(int edition, QRect place = QRect(0, 0, 1400, 950)) : session(Session(edition)) {
        services.session = session.get();
        main = std::make_unique<MainWindow>(services);
        main->resize(place.size());
        if (!place.topLeft().isNull()) main->move(place.topLeft());
        main->show();
        main->item("MNU_emerge")->trigger();
        QApplication::processEvents();
    }
    ResultWindow* results() const { return main->resultWindow(); }
    QLabel* label(const QString& name) const { return results()->findChild<QLabel*>(name); }
    std::unique_ptr<ProjectSession> session;
    MainWindowServices services;
    std::unique_ptr<MainWindow> main;
};

// The main window in the language of `file` over a new calculated project
// of the default set `project`, in a laptop screen's work area,
// recalculated through its menu.
struct LanguageDesktop {
    LanguageDesktop(const char* file, int project) {
        HeadlessOptions o = test::QuietOptions();
        o.languageFile = file;
        session = MakeHeadlessSession(o);
        calculated = static_cast<bool>(test::NewCalculated(*session, project));
        ProgramSettings& settings = session->services().settings;
        texts = std::make_unique<LanguageTable>(settings.Language());
        services.session = session.get();
        services.settings = &settings;
        services.texts = texts.get();
        main = std::make_unique<MainWindow>(services);
        main->resize(1366, 728);
        main->show();
        main->item("MNU_emerge")->trigger();
        QApplication::processEvents();
    }
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    MainWindowServices services;
    std::unique_ptr<MainWindow> main;
    bool calculated = false;
};

QRect OnScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

void Hover(QWidget* w) {
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(w, &e);
}

void Leave(QWidget* w) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

TEST(RegulationPanelWindow, TheEditionNamesTheHeadingAndTheMainMenuItem) {
    struct Case {
        int edition;
        const char* heading;
        const char* shot;
    };
    // The window speaks the program's language (English here).
    for (const Case& k : {Case{22, "Specific energy use", "regulation_panel_22.png"},
                          Case{29, "Primary energy number", "regulation_panel_29.png"},
                          Case{28, "Primary energy number", "regulation_panel_28.png"}}) {
        SCOPED_TRACE(k.edition);
        Desktop d(k.edition);
        ASSERT_NE(d.results(), nullptr);
        EXPECT_EQ(d.session->project().run.RegulationCheckRun.VERSIONSDATA().Version() >= 29, k.edition >= 29);
        EXPECT_EQ(d.label("BBR_Head")->text(), QString::fromUtf8(k.heading));
        EXPECT_EQ(d.main->item("MNUSpecEnergy")->text(), QString::fromUtf8(k.heading));
        EXPECT_TRUE(d.results()->regulationFrame()->isVisibleTo(d.results()));
        const QString notice = d.label("BBR_Notice")->text();
        if (k.edition == 28) {
            EXPECT_TRUE(notice.contains("No rules known for this edition")) << notice.toStdString();
            EXPECT_TRUE(d.label("BBR_Simulated_2")->styleSheet().isEmpty());  // no colours
        } else {
            EXPECT_EQ(d.label("BBR_Variable_0")->text(),
                      QString::fromUtf8(k.edition == 29 ? "PE number [kWh/m²]" : "Energy [kWh/m²]"));
            // The computed mean U-value is judged: a colour either way.
            EXPECT_FALSE(d.label("BBR_Simulated_2")->styleSheet().isEmpty());
            EXPECT_FALSE(d.label("BBR_Demand_2")->text().isEmpty());
        }
        EXPECT_TRUE(d.results()->regulationFrame()->grab().save(Out(k.shot)));
    }
}

TEST(RegulationPanelWindow, ThePointerOverACellExplainsItWhenTheOptionIsOn) {
    Desktop d(22);
    QAction* table = d.main->item("MNUShowHelpTable");
    table->setChecked(false);
    table->trigger();  // ticks it
    ASSERT_TRUE(table->isChecked());
    Hover(d.label("BBR_Simulated_2"));
    QFrame* help = d.results()->regulationHelpBox();
    EXPECT_TRUE(help->isVisibleTo(d.results()));
    const QString text = help->findChild<QLabel*>("BBR_ShowHelp_Text")->text();
    EXPECT_TRUE(text.startsWith("Mean U-value\nof the building = ")) << text.toStdString();
    EXPECT_TRUE(text.contains("THE BBR REQUIREMENTS!")) << text.toStdString();
    // Beside the hovered row: clear of its name and values.
    for (const char* part : {"BBR_Variable_2", "BBR_Demand_2", "BBR_Simulated_2"}) {
        const QLabel* l = d.label(part);
        EXPECT_FALSE(QRect(help->mapToGlobal(QPoint(0, 0)), help->size())
                         .intersects(QRect(l->mapToGlobal(QPoint(0, 0)), l->size())))
            << part;
    }
    Hover(d.label("BBR_Demand_1"));
    EXPECT_TRUE(help->findChild<QLabel*>("BBR_ShowHelp_Text")->text().startsWith("Max installed power"));
    EXPECT_TRUE(d.results()->regulationFrame()->grab().save(Out("regulation_panel_help.png")));
    // The pointer leaving the cell takes the box with it, and the box lets
    // the pointer through to the cells under it.
    Leave(d.label("BBR_Demand_1"));
    EXPECT_FALSE(help->isVisibleTo(d.results()));
    EXPECT_TRUE(help->testAttribute(Qt::WA_TransparentForMouseEvents));
    Hover(d.label("BBR_Demand_1"));
    EXPECT_TRUE(help->isVisibleTo(d.results()));
    Leave(d.results()->regulationFrame());
    EXPECT_FALSE(help->isVisibleTo(d.results()));
    Hover(d.label("BBR_Demand_1"));
    // The pointer over the frame itself hides the box; with the option off it stays hidden.
    Hover(d.results()->regulationFrame());
    EXPECT_FALSE(help->isVisibleTo(d.results()));
    table->trigger();
    Hover(d.label("BBR_Simulated_2"));
    EXPECT_FALSE(help->isVisibleTo(d.results()));
}

// The box explaining a value stands level with its row and covers no value
// of the panel, whichever column the pointer is over; the menu's "help box
// in tables" shows and hides it.
TEST(NumbersPanelExplanation, TheBoxCoversNoValueAndFollowsTheTableHelpToggle) {
    Desktop d(22);
    ResultWindow* w = d.results();
    QFrame* box = w->fullTextBox();
    QAction* table = d.main->item("MNUShowHelpTable");
    if (!table->isChecked()) table->trigger();
    ASSERT_TRUE(table->isChecked());
    std::vector<const QLabel*> values;
    for (int row = 0; row < 100; ++row)
        for (int c = 0; c < 3; ++c)
            if (const QLabel* l = w->valueLabel(row, c); l && l->isVisibleTo(w)) values.push_back(l);
    ASSERT_FALSE(values.empty());
    const QLabel* day = w->valueLabel(0, 0);
    const QLabel* night = w->valueLabel(0, 1);
    const QLabel* total = w->valueLabel(0, 2);
    for (const QLabel* cell : {total, night, day}) {
        Hover(const_cast<QLabel*>(cell));
        ASSERT_TRUE(box->isVisibleTo(w));
        EXPECT_EQ(OnScreen(box).y(), OnScreen(cell).y());
        for (const QLabel* v : values)
            EXPECT_FALSE(OnScreen(box).intersects(OnScreen(v)))
                << v->objectName().toStdString() << " under the box at " << box->x() << "," << box->y();
        EXPECT_FALSE(OnScreen(box).intersects(OnScreen(w->findChild<QLabel*>("Desc_E_0"))));
    }
    Hover(const_cast<QLabel*>(total));
    const QString line0 = box->findChild<QLabel*>("Full_text_0")->text();
    EXPECT_TRUE(line0.endsWith(QString::fromStdString(" " + w->presenter().Numbers().unitText))) << line0.toStdString();
    // One bar: the second line is empty.
    EXPECT_TRUE(box->findChild<QLabel*>("Full_text_1")->text().isEmpty());
    EXPECT_TRUE(w->grab().save(Out("numbers_panel_explanation.png")));
    // The row's name hides it.
    Hover(w->findChild<QLabel*>("Desc_E_0"));
    EXPECT_FALSE(box->isVisibleTo(w));
    // So does the pointer leaving the cell.
    Hover(const_cast<QLabel*>(total));
    ASSERT_TRUE(box->isVisibleTo(w));
    Leave(const_cast<QLabel*>(total));
    EXPECT_FALSE(box->isVisibleTo(w));
    // The toggle off: no box over any value; on again: the box is back.
    table->trigger();
    ASSERT_FALSE(table->isChecked());
    for (const QLabel* cell : {total, night, day}) {
        Hover(const_cast<QLabel*>(cell));
        EXPECT_FALSE(box->isVisibleTo(w));
    }
    table->trigger();
    Hover(const_cast<QLabel*>(day));
    EXPECT_TRUE(box->isVisibleTo(w));
}

// The pointer moved onto the widget's centre through the window system's
// path: enter and move events as a hand gives them.
void PointAt(QWidget* w) {
    QTest::mouseMove(w, w->rect().center());
    QApplication::processEvents();
}

// Run by HelpBoxes below in a program of its own on a 1,366 x 768 screen
// (the offscreen screen is otherwise 800 x 600).
TEST(HelpBoxesOnALaptop, DISABLED_NeitherBoxCoversTheHoveredRowAndBothStayOnTheScreen) {
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->geometry().size(), QSize(1366, 768));
    const QRect avail = screen->availableGeometry();
    // The main window's least size, and the whole screen.
    for (const QSize size : {QSize(1024, 720), avail.size()}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        // The result window opens in a main window of that size, as at a start.
        Desktop d(22, QRect(avail.topLeft(), size));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d.main.get()));
        QApplication::processEvents();
        // The menu item ticked as a hand ticks it.
        QAction* table = d.main->item("MNUShowHelpTable");
        table->setChecked(false);
        table->trigger();
        ASSERT_TRUE(table->isChecked());
        ResultWindow* w = d.results();
        ASSERT_NE(w, nullptr);
        // A hand reaches what is in sight in the work area.
        auto* area = d.main->findChild<QMdiArea*>("MDIArea");
        ASSERT_NE(area, nullptr);
        const QRect work = OnScreen(area->viewport()) & avail;
        // The regulation panel: each cell of each row in sight.
        d.main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.main.get()));
        QFrame* help = w->regulationHelpBox();
        int shown = 0;
        for (int i = 0; i < 3; ++i) {
            const QLabel* name = d.label(QStringLiteral("BBR_Variable_%1").arg(i));
            QLabel* demand = d.label(QStringLiteral("BBR_Demand_%1").arg(i));
            QLabel* simulated = d.label(QStringLiteral("BBR_Simulated_%1").arg(i));
            for (QLabel* cell : {demand, simulated}) {
                SCOPED_TRACE(cell->objectName().toStdString());
                if (!cell->isVisible() || !work.contains(OnScreen(name)) || !work.contains(OnScreen(cell))) continue;
                PointAt(cell);
                ASSERT_TRUE(help->isVisible());
                ++shown;
                const QRect box = OnScreen(help);
                for (const QLabel* part : {name, static_cast<const QLabel*>(demand), static_cast<const QLabel*>(simulated)})
                    EXPECT_FALSE(box.intersects(OnScreen(part)))
                        << part->objectName().toStdString() << " under the box at " << box.x() << "," << box.y()
                        << " " << box.width() << "x" << box.height();
                EXPECT_TRUE(avail.contains(box)) << box.x() << "," << box.y() << " " << box.width() << "x"
                                                 << box.height();
                // Nor over the other rows' values (the mean U-value's once)
                // nor over a button in sight (the regulation settings).
                for (int j = 0; j < 3; ++j)
                    for (const char* part : {"BBR_Variable_%1", "BBR_Demand_%1", "BBR_Simulated_%1"}) {
                        const QLabel* other = d.label(QString::fromLatin1(part).arg(j));
                        if (other && other->isVisible() && !other->text().isEmpty()) {
                            EXPECT_FALSE(box.intersects(OnScreen(other))) << other->objectName().toStdString();
                        }
                    }
                for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
                    if (b->isVisible() && work.contains(OnScreen(b))) {
                        EXPECT_FALSE(box.intersects(OnScreen(b))) << b->objectName().toStdString() << " under the box";
                    }
                // Escape closes it, wherever the focus is in the main window.
                QTest::keyClick(d.main.get(), Qt::Key_Escape);
                QApplication::processEvents();
                EXPECT_FALSE(help->isVisible());
            }
        }
        EXPECT_EQ(shown, 6);
        PointAt(w->regulationFrame());
        // The numbers panel: each row in sight, each of its values.
        QFrame* full = w->fullTextBox();
        auto* scroll = w->findChild<QScrollArea*>("ViewResInSiff");
        ASSERT_NE(scroll, nullptr);
        const QRect inSight = OnScreen(scroll->viewport()) & work;
        int rows = 0;
        for (int row = 0; row < 100; ++row) {
            std::vector<QLabel*> cells;
            for (int c = 0; c < 3; ++c)
                if (const QLabel* l = w->valueLabel(row, c); l && l->isVisible()) cells.push_back(const_cast<QLabel*>(l));
            if (cells.empty()) continue;
            const QLabel* name = w->findChild<QLabel*>(QStringLiteral("Desc_E_%1").arg(row));
            std::vector<QRect> parts;
            for (const QLabel* c : cells) parts.push_back(OnScreen(c));
            if (name && name->isVisible()) parts.push_back(OnScreen(name));
            // A hand reaches only the rows in sight.
            if (!std::all_of(parts.begin(), parts.end(), [&](const QRect& r) { return inSight.contains(r); })) continue;
            ++rows;
            for (QLabel* cell : cells) {
                SCOPED_TRACE(cell->objectName().toStdString());
                PointAt(cell);
                ASSERT_TRUE(full->isVisible());
                const QRect box = OnScreen(full);
                for (const QRect& part : parts)
                    EXPECT_FALSE(box.intersects(part))
                        << "box at " << box.x() << "," << box.y() << " over " << part.x() << "," << part.y();
                EXPECT_TRUE(avail.contains(box)) << box.x() << "," << box.y();
                EXPECT_TRUE(work.contains(box)) << box.x() << "," << box.y();
            }
        }
        EXPECT_GT(rows, 1);
        PointAt(w->regulationFrame());
        // The "?" of each row in sight: its panel opens beside the row, over
        // no value and no button in sight, and Escape or its button closes it.
        auto* panel = w->findChild<QFrame*>("HelpMenu");
        ASSERT_NE(panel, nullptr);
        int asked = 0;
        for (QToolButton* ask : w->findChildren<QToolButton*>(QRegularExpression("^HelpE_\\d+$"))) {
            if (!ask->isVisible() || !inSight.contains(OnScreen(ask))) continue;
            SCOPED_TRACE(ask->objectName().toStdString());
            QTest::mouseClick(ask, Qt::LeftButton);
            QApplication::processEvents();
            ASSERT_TRUE(panel->isVisible());
            ++asked;
            const QRect box = OnScreen(panel);
            EXPECT_TRUE(work.contains(box)) << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
            for (const QLabel* l : w->findChildren<QLabel*>())
                if (l->isVisible() && !l->text().isEmpty() && !panel->isAncestorOf(l) &&
                    (l->objectName().startsWith("BBR_") || w->findChild<QWidget*>("EnergiInSiff")->isAncestorOf(l)) &&
                    inSight.united(OnScreen(w->regulationFrame())).contains(OnScreen(l))) {
                    EXPECT_FALSE(box.intersects(OnScreen(l))) << l->objectName().toStdString() << " under the panel";
                }
            for (const QWidget* b : w->findChildren<QWidget*>())
                if ((qobject_cast<const QAbstractButton*>(b) || qobject_cast<const QAbstractSlider*>(b)) &&
                    b->isVisible() && !panel->isAncestorOf(b) && work.contains(OnScreen(b))) {
                    EXPECT_FALSE(box.intersects(OnScreen(b))) << b->objectName().toStdString() << " under the panel";
                }
            if (asked % 2) {
                QTest::keyClick(d.main.get(), Qt::Key_Escape);
            } else {
                QTest::mouseClick(panel->findChild<QPushButton*>("HelpCancel"), Qt::LeftButton);
            }
            QApplication::processEvents();
            EXPECT_FALSE(panel->isVisible());
        }
        EXPECT_GE(asked, 2);
        EXPECT_TRUE(d.main->grab().save(Out(QStringLiteral("help_boxes_%1.png").arg(size.width()))));
    }
}

TEST(HelpBoxes, NeitherBoxCoversTheHoveredRowOnASmallLaptopScreen) {
    const QString config = Out("laptop-screen.json");
    {
        QFile f(config);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"screens": [{"name": "Laptop", "x": 0, "y": 0, "width": 1366, "height": 768,)"
                R"( "logicalDpi": 96, "logicalBpp": 32, "dpr": 1}]})");
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(),
            {"--gtest_also_run_disabled_tests", "--gtest_filter=HelpBoxesOnALaptop.DISABLED_*"});
    ASSERT_TRUE(p.waitForStarted(30000));
    // The program's own watchdog (the same time as this one's) ends a hang with its stacks.
    ASSERT_TRUE(p.waitForFinished(-1));
    const QString out = QString::fromLocal8Bit(p.readAll());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

TEST(NumbersPanelExplanation, WithSeveralBarsTheSecondLineIsTheValuePerFloorArea) {
    Desktop d(22);
    ProgramSettings& settings = d.session->services().settings;
    settings.StaplesPropNrOfCol = 3;
    settings.StaplesPropAutoStore = 1;
    d.main->item("MNU_emerge")->trigger();
    ResultWindow* w = d.results();
    ASSERT_GE(w->presenter().shownBar, 1);
    w->ShowFulltext(0, 0);
    const int bar = w->presenter().shownBar;
    const float stored = w->presenter().bars().StoredDataMem(0, bar, 6);
    const float area = d.session->project().building.Bv_Totalyta;
    ASSERT_GT(area, 0);
    const QString line1 = w->fullTextBox()->findChild<QLabel*>("Full_text_1")->text();
    ASSERT_FALSE(line1.isEmpty());
    // The energy unit of the view (Wh/m² → kWh/m² by StaplesPropESort 1) × 1000 / floor area.
    const double value = line1.section(' ', 0, 0).toDouble();
    const double first = w->fullTextBox()->findChild<QLabel*>("Full_text_0")->text().section(' ', 0, 0).toDouble();
    EXPECT_NEAR(value, first * 1000 / area, 0.0015 * 1000 / area + 1e-3);
    EXPECT_NEAR(first, stored / 1000.0, 0.0006);
}

TEST(DiagramReadout, ThePointerNamesTheCurveAndAReleaseReadsTheDurationAxis) {
    Desktop d(22);
    d.main->mainOptions().ShowGraphInfoMenu = -1;
    QAction* graph = d.main->item("MNUShowHelpGraph");
    graph->setChecked(false);
    graph->trigger();
    ResultWindow* w = d.main->ShowDiagramType(1);
    ASSERT_NE(w, nullptr);
    PictureBox* picture = w->diagramPicture(1);
    const QPointF at = picture->qtSurface().toDevice(400, 300);
    QMouseEvent move(QEvent::MouseMove, at, picture->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    EXPECT_NEAR(w->mouseX, 400, 2);
    const QString name = w->descriptionBox()->findChild<QLabel*>("DescriptionBox_text_1")->text();
    EXPECT_FALSE(name.isEmpty());
    EXPECT_TRUE(w->descriptionBox()->findChild<QLabel*>("DescriptionBox_text_4")->text().startsWith("X="));
    EXPECT_TRUE(w->grab().save(Out("diagram_readout.png")));
    // Released at the right end: all the hours of both day parts.
    const QPointF end = picture->qtSurface().toDevice(720, 300);
    QMouseEvent up(QEvent::MouseButtonRelease, end, picture->mapToGlobal(end), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(picture, &up);
    ASSERT_TRUE(w->infoWindow()->isVisible());
    EXPECT_EQ(w->infoWindow()->findChild<QLabel*>("Ftemp_4")->text(), "3650");
    EXPECT_EQ(w->infoWindow()->findChild<QLabel*>("Ftemp_5")->text(), "5110");
    // The hours stand in the time row, under day and night, with their unit.
    auto* grid = qobject_cast<QGridLayout*>(w->infoWindow()->layout());
    ASSERT_NE(grid, nullptr);
    const auto cell = [grid](int row, int column) {
        QLayoutItem* item = grid->itemAtPosition(row, column);
        auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
        return label ? label->text() : QString();
    };
    EXPECT_EQ(cell(3, 2), "3650");
    EXPECT_EQ(cell(3, 3), "5110");
    EXPECT_TRUE(cell(3, 1) == "timmar" || cell(3, 1) == "hours") << cell(3, 1).toStdString();
    EXPECT_TRUE(cell(0, 2) == "Dag" || cell(0, 2) == "Day") << cell(0, 2).toStdString();
    EXPECT_TRUE(cell(1, 1) == "°C") << cell(1, 1).toStdString();
    // Diagram types without curves change nothing but the position.
    w->infoWindow()->hide();
    d.main->ShowDiagramType(3);
    w->descriptionBox()->findChild<QLabel*>("DescriptionBox_text_1")->setText("unchanged");
    const QPointF other = picture->qtSurface().toDevice(300, 200);
    QMouseEvent move2(QEvent::MouseMove, other, picture->mapToGlobal(other), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(picture, &move2);
    EXPECT_EQ(w->descriptionBox()->findChild<QLabel*>("DescriptionBox_text_1")->text(), "unchanged");
    EXPECT_NEAR(w->mouseX, 300, 2);
}

// At a small laptop's window size both diagram pictures lie within the
// chart's room, each drawn to its own size (side by side at their designed
// size they were wider than the window), and they follow a wider result window.
TEST(DiagramPictures, BothFitTheChartsRoomAndFollowTheWindowsSize) {
    Desktop d(22);
    d.main->resize(1026, 745);
    QApplication::processEvents();
    ResultWindow* w = d.main->ShowDiagramType(1);
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    QWidget* room = w->chartArea();
    int before = 0;
    for (int part : {1, 2}) {
        PictureBox* p = w->diagramPicture(part);
        const QRect inRoom(p->mapTo(room, QPoint(0, 0)), p->size());
        EXPECT_TRUE(room->rect().contains(inRoom)) << part << ": " << inRoom.x() << "," << inRoom.width() << " in "
                                                   << room->width();
        EXPECT_EQ(p->pictureSize(), p->size());
        EXPECT_GT(InkPixels(p->image()), 100) << part;
        before = p->width();
    }
    w->parentWidget()->resize(w->parentWidget()->width() + 200, w->parentWidget()->height());
    QApplication::processEvents();
    EXPECT_GT(w->diagramPicture(2)->width(), before);
    EXPECT_TRUE(w->grab().save(Out("diagram_pictures_fit.png")));
}

TEST(PresentationMode, TheViewMenuOpensTheWindowAndAChoiceStoresItAndShowsTheResults) {
    Desktop d(22);
    ProgramSettings& settings = d.session->services().settings;
    settings.Precentation_Mode_Select = 0;
    const bool recalcBefore = d.main->item("MNU_recalc")->isEnabled();
    ASSERT_TRUE(d.main->item("MNUFile")->isEnabled());
    d.main->item("MNUView")->trigger();
    Welcome* w = d.main->welcomeWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisibleTo(d.main.get()));
    EXPECT_EQ(d.main->welcomeChoice().Pl_StartViewState, kViewFromMenu);
    // The menus wait for the choice.
    EXPECT_FALSE(d.main->item("MNU_recalc")->isEnabled());
    EXPECT_FALSE(d.main->item("MNUFile")->isEnabled());
    EXPECT_TRUE(w->grab().save(Out("presentation_mode_window.png")));
    w->findChild<QPushButton*>("IndataMode_1")->click();
    w->findChild<QCheckBox*>("Precentation_Mode_Select")->setChecked(true);
    w->findChild<QPushButton*>("PrecentationMode_2")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(d.main->welcomeWindow(), nullptr);
    EXPECT_EQ(settings.Precentation_Mode_Start, 2);
    EXPECT_EQ(settings.Precentation_Mode_Select, 1);
    EXPECT_EQ(settings.Indata_Mode, 1);
    // The menus are as they were.
    EXPECT_TRUE(d.main->item("MNUFile")->isEnabled());
    EXPECT_EQ(d.main->item("MNU_recalc")->isEnabled(), recalcBefore);
    // Numbers and duration curves.
    EXPECT_EQ(d.results()->presenter().View().Precentation_Mode_G, 3);
    EXPECT_TRUE(d.results()->numbersPanel()->isVisibleTo(d.results()));

    // The next start applies the ticked choice without the window.
    MainWindow next(d.services);
    EXPECT_EQ(next.OpenWelcome(false), nullptr);
    EXPECT_EQ(next.welcomeChoice().Pl_StartViewState, kViewApplied);
    EXPECT_EQ(settings.Precentation_Mode_G, 3);
    EXPECT_EQ(settings.Precentation_Mode_D, 1);
    // Unticked, the window comes again with the last mode marked.
    settings.Precentation_Mode_Select = 0;
    MainWindow third(d.services);
    Welcome* again = third.OpenWelcome(false);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->findChild<QFrame*>("SelectFrame2_2")->isVisibleTo(again));
    EXPECT_FALSE(again->findChild<QFrame*>("SelectFrame2_0")->isVisibleTo(again));
}

TEST(ResultPrinting, TheChosenBarChartPrintsOnAPageOfItsOwnAndStaysOnTheClipboard) {
    Desktop d(22);
    ResultWindow* w = d.results();
    struct Case {
        int selection;
        const char* file;
        int title;
    };
    for (const Case& k : {Case{1, "bar_chart_energy.pdf", 7083}, Case{0, "bar_chart_power.pdf", 7084}}) {
        SCOPED_TRACE(k.file);
        QApplication::clipboard()->clear();
        const QString pdf = Out(k.file);
        QFile::remove(pdf);
        ASSERT_TRUE(w->printChartToPdf(pdf, k.selection));
        EXPECT_FALSE(QFile::exists(pdf + ".part"));
        EXPECT_FALSE(QApplication::clipboard()->image().isNull());
        QProcess text;
        text.start("pdftotext", {pdf, "-"});
        if (!text.waitForFinished(20000)) GTEST_SKIP() << "pdftotext not found";
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        const QString title = QString::fromStdString(d.session->services().text(k.title));
        ASSERT_FALSE(title.isEmpty());
        EXPECT_TRUE(words.contains(title)) << words.toStdString();
        // On the program's page form: its head, the page's number, nothing over anything or outside the frame.
        const std::vector<test::PrintedPage> placed = test::PrintedPages(pdf.toStdString());
        ASSERT_EQ(placed.size(), 1u);
        for (const std::string& f : test::PageFaults(placed[0])) ADD_FAILURE() << f;
        if (test::Have("pdftoppm"))
            for (const std::string& f : test::StruckWordsOf(pdf.toStdString())) ADD_FAILURE() << f;
        const QString png = pdf + "-page";
        QFile::remove(png + "-1.png");
        const int rc = QProcess::execute("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", pdf, png});
        if (rc < 0) GTEST_SKIP() << "pdftoppm not found";
        ASSERT_EQ(rc, 0);
        QImage page(png + "-1.png");
        ASSERT_FALSE(page.isNull());
        // The chart below the form's head; the page below it stays blank within the frame (its
        // side lines at 1.4 and 19.7 cm and the foot aside).
        EXPECT_GT(InkPixels(page.copy(0, page.height() / 5, page.width(), page.height() * 2 / 5)), 3000);
        const int left = page.width() * 2 / 21, right = page.width() * 19 / 21;
        EXPECT_LT(InkPixels(page.copy(left, page.height() * 72 / 100, right - left, page.height() * 18 / 100)), 50);
    }
    // "Wide" and "Square" shape the picture left on the clipboard.
    for (const auto& [option, widthPerHeight] : {std::pair{"Wop_0", 2.0}, std::pair{"Wop_1", 1.0}}) {
        SCOPED_TRACE(option);
        auto* shape = w->findChild<QRadioButton*>(option);
        ASSERT_NE(shape, nullptr);
        shape->click();
        ASSERT_TRUE(w->printChartToPdf(Out("bar_chart_shaped.pdf"), 1));
        const QImage picture = QApplication::clipboard()->image();
        ASSERT_FALSE(picture.isNull());
        EXPECT_NEAR(static_cast<double>(picture.width()) / picture.height(), widthPerHeight, 0.01);
    }
    // The table printout is the main window's (through the print engine).
    EXPECT_TRUE(w->findChild<QPushButton*>("Print")->isEnabled());
    // The window is left as it was.
    EXPECT_EQ(w->presenter().View().Precentation_Mode_G, d.session->services().settings.Precentation_Mode_G);
}

// "Copy graph" puts the chosen bar chart on the clipboard as a picture,
// shaped as chosen, and prints nothing.
TEST(ResultPrinting, CopyGraphPutsTheChosenChartOnTheClipboard) {
    Desktop d(22);
    ResultWindow* w = d.results();
    auto* copy = w->findChild<QPushButton*>("CopyPanelOk");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text().toStdString(), d.session->services().text(10300));
    const int view = w->presenter().View().Precentation_Mode_G;
    for (const auto& [option, widthPerHeight] : {std::pair{"Wop_0", 2.0}, std::pair{"Wop_1", 1.0}}) {
        SCOPED_TRACE(option);
        QApplication::clipboard()->clear();
        QTest::mouseClick(w->findChild<QRadioButton*>(option), Qt::LeftButton);
        QTest::mouseClick(copy, Qt::LeftButton);
        const QImage picture = QApplication::clipboard()->image();
        ASSERT_FALSE(picture.isNull());
        EXPECT_NEAR(static_cast<double>(picture.width()) / picture.height(), widthPerHeight, 0.01);
        EXPECT_GT(InkPixels(picture), 1000);  // a chart, not a blank picture
    }
    EXPECT_EQ(w->presenter().View().Precentation_Mode_G, view);
}

TEST(ResultBarCharts, OneBarCarriesNoLabelAndBlackAndWhiteDrawsBlackPatternsOnWhite) {
    Desktop d(22);
    ResultWindow* w = d.results();
    w->setView(1, 1);
    auto axis = [&] {
        for (QAbstractAxis* a : w->chartView()->chart()->axes(Qt::Horizontal))
            if (auto* c = qobject_cast<QBarCategoryAxis*>(a)) return c;
        return static_cast<QBarCategoryAxis*>(nullptr);
    };
    ASSERT_NE(axis(), nullptr);
    ASSERT_EQ(axis()->count(), 1);
    EXPECT_TRUE(axis()->categories().at(0).trimmed().isEmpty());
    d.session->services().settings.StaplesPropBW = -1;
    w->refresh();
    auto* series = qobject_cast<QAbstractBarSeries*>(w->chartView()->chart()->series().at(0));
    ASSERT_NE(series, nullptr);
    const QList<QBarSet*> sets = series->barSets();
    ASSERT_FALSE(sets.isEmpty());
    for (QBarSet* set : sets) {
        const QBrush b = set->brush();
        if (b.style() == Qt::SolidPattern) EXPECT_EQ(b.color(), QColor(Qt::white)) << set->label().toStdString();
        else EXPECT_EQ(b.color(), QColor(Qt::black)) << set->label().toStdString();
    }
    EXPECT_TRUE(w->chartView()->grab().save(Out("bar_chart_black_white.png")));
}

// The labels of `window` whose text is wider than the label, or reaches
// out of a control it lies in (a scrolled area's content excepted: the user
// scrolls to it), each "name: text".
QStringList CutLabels(QWidget& window) {
    QStringList out;
    for (QLabel* l : window.findChildren<QLabel*>()) {
        if (!l->isVisible()) continue;
        const QString plain = test::PlainText(l->text()).trimmed();
        if (plain.isEmpty()) continue;
        const QString where = (l->objectName().isEmpty() ? QString("label") : l->objectName()) + ": " + plain.left(60);
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        QSize need;
        if (Qt::mightBeRichText(l->text()) || l->textFormat() == Qt::RichText) {
            QTextDocument doc;
            doc.setDefaultFont(l->font());
            doc.setDocumentMargin(0);
            doc.setHtml(l->text());
            if (l->wordWrap()) doc.setTextWidth(room.width());
            need = QSize(static_cast<int>(std::ceil(doc.idealWidth())), static_cast<int>(std::ceil(doc.size().height())));
        } else {
            const QFontMetrics fm(l->font());
            const QRect r = fm.boundingRect(room, static_cast<int>(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0), l->text());
            need = QSize(fm.horizontalAdvance(plain), r.height());
            if (l->wordWrap()) need.setWidth(std::min(need.width(), room.width()));
            else {
                int widest = 0;
                for (const QString& line : l->text().split('\n')) widest = std::max(widest, fm.horizontalAdvance(line));
                need.setWidth(widest);
            }
        }
        if (need.width() > room.width() || need.height() > room.height()) {
            out << QString("%1 (needs %2x%3, has %4x%5)").arg(where).arg(need.width()).arg(need.height())
                       .arg(room.width()).arg(room.height());
            continue;
        }
        // Where the text stands in the label, in the window's coordinates.
        QRect text = QStyle::alignedRect(l->layoutDirection(), l->alignment(), need, room)
                         .translated(l->mapTo(&window, QPoint(0, 0)));
        for (QWidget* p = l->parentWidget(); p && p != &window; p = p->parentWidget()) {
            // A scrolled area's content: the user scrolls up and down to a
            // label, not sideways; it is checked as if scrolled to.
            if (auto* a = qobject_cast<QScrollArea*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr);
                a && a->widget() == p) {
                const QRect view(a->viewport()->mapTo(&window, QPoint(0, 0)), a->viewport()->size());
                text = QRect(text.left(), view.top(), text.width(), std::min(text.height(), view.height()));
                continue;
            }
            const QRect at(p->mapTo(&window, QPoint(0, 0)), p->size());
            if (!at.contains(text)) {
                out << QString("%1 (out of %2)").arg(where, p->objectName().isEmpty() ? p->metaObject()->className() : p->objectName());
                break;
            }
        }
    }
    return out;
}

// The chart's texts the chart shortened ("Uppvärmn...") to fit: its legend's
// entries, axis labels and title.
QStringList CutChartTexts(QChartView& view, int& legendEntries) {
    QStringList out, labels;
    legendEntries = 0;
    for (QLegendMarker* m : view.chart()->legend()->markers())
        if (m->isVisible()) labels << m->label();
    for (QGraphicsItem* i : view.scene()->items()) {
        auto* t = dynamic_cast<QGraphicsTextItem*>(i);
        if (!t || !t->isVisible()) continue;
        const QString shown = t->toPlainText();
        if (shown.endsWith("...") || shown.endsWith(QChar(0x2026))) out << shown;
        if (view.chart()->legend()->isAncestorOf(t)) {
            ++legendEntries;
            if (!labels.contains(shown)) out << shown;
        }
    }
    return out;
}

// On a 1,366 × 768 screen (less a task bar), in each language and each of
// the result window's views: the result window lies within the main
// window's work area, and none of its labels, legend entries or axis labels
// is cut.
TEST(ResultWindowFit, OnASmallScreenTheWindowLiesInItsAreaAndNoLabelIsCut) {
    struct Case {
        const char* language;
        const char* file;
    };
    for (const Case& k : {Case{"english", "english.cod"}, Case{"svenska", "svenska.cod"}}) {
        LanguageDesktop d(k.file, 0);
        ASSERT_TRUE(d.calculated);
        const std::unique_ptr<MainWindow>& main = d.main;
        ResultWindow* w = main->resultWindow();
        ASSERT_NE(w, nullptr);
        struct View {
            const char* name;
            void (ResultWindow::*show)();
        };
        for (const View& v : {View{"energy", &ResultWindow::showEnergyBars}, View{"power", &ResultWindow::showPowerBars},
                              View{"system", &ResultWindow::showPlant}}) {
            SCOPED_TRACE(std::string(k.language) + ", " + v.name);
            (w->*v.show)();
            for (int i = 0; i < 3; ++i) QApplication::processEvents();
            auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
            ASSERT_NE(sub, nullptr);
            const QWidget* area = sub->parentWidget();
            ASSERT_NE(area, nullptr);
            EXPECT_TRUE(area->rect().contains(sub->geometry()))
                << sub->x() << "," << sub->y() << " " << sub->width() << "x" << sub->height() << " in "
                << area->width() << "x" << area->height();
            EXPECT_EQ(CutLabels(*w).join("\n").toStdString(), "");
            auto* chart = w->findChild<QChartView*>("ChartEP");
            ASSERT_NE(chart, nullptr);
            ASSERT_TRUE(chart->isVisible());
            int entries = 0;
            EXPECT_EQ(CutChartTexts(*chart, entries).join("\n").toStdString(), "");
            EXPECT_GT(entries, 0) << "the legend's entries are read";
            EXPECT_TRUE(w->grab().save(Out(QString("result_window_1366_%1_%2.png").arg(k.language, v.name))));
        }
    }
}

// What crowds the texts of the two diagram pictures: two texts whose boxes
// overlap (by more than a pixel each way: lines of one caption touch) and a
// line or a bar run through a text, as the page checker finds it on paper.
QStringList CrowdedTexts(ResultWindow& w) {
    QStringList out;
    for (int part : {1, 2}) {
        PictureBox* p = w.diagramPicture(part);
        const auto& boxes = p->qtSurface().textBoxes();
        const QString where = QString("picture %1 at %2x%3: ").arg(part).arg(p->width()).arg(p->height());
        const qsizetype before = out.size();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const QRectF both = boxes[i].box.intersected(boxes[j].box);
                if (both.width() > 1 && both.height() > 1)
                    out << where + "\"" + boxes[i].text + "\" and \"" + boxes[j].text + "\" overlap";
            }
        // The picture as the page checker reads a rendered page: one pixel a point.
        const QImage grey = p->image().convertToFormat(QImage::Format_Grayscale8);
        test::RenderedPage image;
        image.width = grey.width();
        image.height = grey.height();
        image.pixelsPerPoint = 1;
        image.grey.resize(static_cast<std::size_t>(image.width) * image.height);
        for (int y = 0; y < image.height; ++y)
            std::copy_n(grey.constScanLine(y), image.width, image.grey.begin() + static_cast<std::ptrdiff_t>(y) * image.width);
        test::PrintedPage words;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            words.words.push_back({boxes[i].text.toStdString(), boxes[i].box.left(), boxes[i].box.top(),
                                   boxes[i].box.right(), boxes[i].box.bottom()});
        for (const std::string& f : test::StruckWords(words, image)) out << where + QString::fromStdString(f);
        // The crowded picture, to be looked at.
        if (out.size() > before)
            p->image().save(Out(QString("crowded_picture_%1_%2x%3.png").arg(part).arg(p->width()).arg(p->height())));
    }
    return out;
}

// The result window dragged narrow and low, in each language, with the
// default office and dwelling and every diagram type chosen in its box: at
// its smallest and at a few sizes above, no text of the pictures stands on
// another nor is struck by a line, and the window cannot be made smaller.
TEST(DiagramPictures, AtTheSmallestWindowNoTextOfThePicturesStandsOnAnother) {
    struct Case {
        const char* language;
        const char* file;
        int project;
    };
    for (const Case& k : {Case{"english", "english.cod", 0}, Case{"svenska", "svenska.cod", 0},
                          Case{"english", "english.cod", 1}, Case{"svenska", "svenska.cod", 1}}) {
        LanguageDesktop d(k.file, k.project);
        ASSERT_TRUE(d.calculated);
        const std::unique_ptr<MainWindow>& main = d.main;
        ResultWindow* w = main->resultWindow();
        ASSERT_NE(w, nullptr);
        auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        ASSERT_NE(sub, nullptr);
        auto* choice = w->findChild<QComboBox*>("DiagramType");
        ASSERT_NE(choice, nullptr);
        for (int i = 0; i < choice->count(); ++i) {
            // The chart entry shows no picture.
            if (choice->itemData(i).toInt() == 99) continue;
            choice->setCurrentIndex(i);
            QApplication::processEvents();
            for (const QSize grow : {QSize(0, 0), QSize(37, 0), QSize(0, 41), QSize(120, 90), QSize(400, 200)}) {
                // As a user drags the window's corner: it stops at the least size the window allows.
                const QSize least = sub->minimumSizeHint().expandedTo(sub->minimumSize());
                EXPECT_LE(least.width(), 1366);
                EXPECT_LE(least.height(), 728);
                sub->resize(least + grow);
                for (int n = 0; n < 3; ++n) QApplication::processEvents();
                SCOPED_TRACE(std::string(k.language) + ", project " + std::to_string(k.project) + ", " +
                             choice->itemText(i).toStdString() + ", window " + std::to_string(sub->width()) + "x" +
                             std::to_string(sub->height()));
                ASSERT_TRUE(w->diagramPicture(1)->isVisible());
                // The pictures are drawn to the room the window gives them.
                for (int part : {1, 2}) {
                    PictureBox* p = w->diagramPicture(part);
                    const QRect inRoom(p->mapTo(w->chartArea(), QPoint(0, 0)), p->size());
                    EXPECT_TRUE(w->chartArea()->rect().contains(inRoom)) << part;
                }
                EXPECT_GT(w->diagramPicture(1)->qtSurface().textBoxes().size(), 5u);
                EXPECT_EQ(CrowdedTexts(*w).join("\n").toStdString(), "");
            }
        }
    }
}

TEST(ResultWindowOperations, BarViewSwitchesAndTheResetCaption) {
    Desktop d(22);
    ProgramSettings& s = d.session->services().settings;
    ResultPresenter& p = d.results()->presenter();
    p.setseveralStaple();
    EXPECT_EQ(s.AutoSetData_Enabled, -1);
    EXPECT_EQ(s.Locks_Visible, -1);
    p.setOneStaple();
    for (int v : {s.AutoSetData_Enabled, s.AutotNrC_Enabled, s.AutoStapletextLab_Visible, s.AutoStapletext_Visible,
                  s.Locks_Visible})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(s.AutoSetData_Value, 1);
    EXPECT_EQ(s.AutotNrC_Text, "1");
    // A new project has no file yet.
    ASSERT_EQ(d.session->project().record.Pv_ChangeTime, 999999999999.0);
    d.results()->StoredataAreaCancel_Click();
    EXPECT_EQ(d.results()->windowTitle(), "New project");
}

}  // namespace
}  // namespace kd7
