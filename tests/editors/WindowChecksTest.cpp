// The window checker the desktop tests and the user-session crawl share:
// each fault a consultant met is found where it is, and a sound window
// passes untouched.
#include <WindowChecks.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace kd7::test {
namespace {

// A small dialog with a label, a box, a table and OK / Cancel, all in sight.
std::unique_ptr<QDialog> SoundDialog() {
    auto d = std::make_unique<QDialog>();
    d->setObjectName("Checked_Dialog");
    d->setWindowTitle("Indoor temperatures");
    auto* l = new QVBoxLayout(d.get());
    auto* label = new QLabel("Lowest indoor temperature 21 °C, outdoor -1 °C, 1999 m²", d.get());
    label->setObjectName("lowest_label");
    l->addWidget(label);
    auto* box = new QLineEdit("20,5", d.get());
    box->setObjectName("Value_0");
    l->addWidget(box);
    auto* t = new QTableWidget(2, 2, d.get());
    t->setObjectName("UValueTable");
    t->setHorizontalHeaderLabels({"Part", "U [W/m²·°C]"});
    t->setItem(0, 0, new QTableWidgetItem("Wall"));
    t->setItem(0, 1, new QTableWidgetItem("0,18"));
    t->setItem(1, 0, new QTableWidgetItem("Window"));
    t->setItem(1, 1, new QTableWidgetItem("–"));
    l->addWidget(t);
    auto* ok = new QPushButton("OK", d.get());
    ok->setObjectName("ok");
    auto* cancel = new QPushButton("&Cancel", d.get());
    cancel->setObjectName("Cancel");
    l->addWidget(ok);
    l->addWidget(cancel);
    d->resize(500, 400);
    return d;
}

void Show(QWidget& w) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
}

TEST(WindowChecks, ASoundWindowHasNoProblem) {
    auto d = SoundDialog();
    Show(*d);
    const auto problems = CheckWindow(d.get());
    EXPECT_TRUE(problems.empty()) << Describe(problems).toStdString();
    // Its texts are read, the table's headers and items among them.
    const auto texts = ShownWindowTexts(d.get());
    auto has = [&texts](const char* s) {
        return std::any_of(texts.begin(), texts.end(), [s](const WindowText& t) { return t.text == s; });
    };
    EXPECT_TRUE(has("Indoor temperatures"));
    EXPECT_TRUE(has("U [W/m²·°C]"));
    EXPECT_TRUE(has("0,18"));
    EXPECT_TRUE(has("20,5"));
    EXPECT_TRUE(has("Cancel"));
}

TEST(WindowChecks, MarkerTextsAreTold) {
    struct Case {
        const char* text;
        bool marker;
    };
    const Case cases[] = {
        {"9999", true},          {"Stop temp 9999", true}, {"999999999999", true}, {"-1", true},
        {"\u22121", true},       {"-1,00", true},          {"-99", true},          {"270102031036", true},
        {"99999,0 °C", true},    {"-1 °C", false},         {"1999", false},        {"0,9999", false},
        {"-10", false},          {"-199", false},          {"12 345 kWh", false},  {"2027-01-02 03:10", false},
        {"27010203103", false},  {"–", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsMarkerText(QString::fromUtf8(c.text)), c.marker) << c.text;
}

// A month table's figure that rounds to -1,00 among the row's other figures
// is a figure; a -1 standing alone, in another format than its row, or in
// a row of nothing but -1 is a value standing for none.
TEST(WindowChecks, AMinusOneAmongTheFiguresOfItsRowIsAFigure) {
    struct Case {
        std::vector<const char*> row;
        bool marker;
    };
    const Case cases[] = {
        {{"Facade", "-3,20", "-2,41", "-1,00", "-0,62", "-0,40"}, false},
        {{"Facade", "-3,20", "-2,41", "-1", "-0,62", "-0,40"}, true},
        {{"Facade", "-3,2", "-2,4", "-1,00", "-0,6", "-0,4"}, true},
        {{"Facade", "-1,00", "-1,00", "-1,00", "-1,00", "-1,00"}, true},
        {{"Facade", "–", "–", "-1,00", "–", "–"}, true},
        {{"Facade", "–", "-2,41", "-1,00", "–", "–"}, true},
        {{"Facade", "–", "-2,41", "-1,00", "-0,62", "–"}, true},
    };
    for (const Case& c : cases) {
        QDialog d;
        d.setWindowTitle("Monthly energy balance");
        auto* l = new QVBoxLayout(&d);
        auto* t = new QTableWidget(1, static_cast<int>(c.row.size()), &d);
        t->setObjectName("Rows");
        t->setHorizontalHeaderLabels({"Item", "Jan", "Feb", "Mar", "Apr", "May"});
        for (std::size_t i = 0; i < c.row.size(); ++i) t->setItem(0, static_cast<int>(i), new QTableWidgetItem(c.row[i]));
        l->addWidget(t);
        d.resize(700, 200);
        Show(d);
        const auto problems = CheckWindow(&d);
        const bool told = std::any_of(problems.begin(), problems.end(), [](const WindowProblem& p) {
            return p.kind == WindowProblemKind::MarkerText && p.where.endsWith("item 0,3");
        });
        EXPECT_EQ(told, c.marker) << c.row[3] << " among " << c.row[1] << "; " << Describe(problems).toStdString();
    }
    // A short row of a day, a night and the whole day (the balance by
    // temperature's storage row) vouches with its two other figures, unless
    // one of them is a dash.
    const struct {
        const char* day;
        const char* night;
        bool marker;
    } shortRows[] = {{"0,75", "-2,32", false}, {"–", "-2,32", true}, {"0,8", "-2,3", true}, {"-1,00", "-1,00", true}};
    for (const auto& c : shortRows) {
        QDialog d;
        auto* l = new QVBoxLayout(&d);
        auto* t = new QTableWidget(1, 3, &d);
        t->setVerticalHeaderLabels({"Lagring"});
        t->setItem(0, 0, new QTableWidgetItem(c.day));
        t->setItem(0, 1, new QTableWidgetItem(c.night));
        t->setItem(0, 2, new QTableWidgetItem("-1,00"));
        l->addWidget(t);
        d.resize(500, 200);
        Show(d);
        const auto problems = CheckWindow(&d);
        const bool told = std::any_of(problems.begin(), problems.end(), [](const WindowProblem& p) {
            return p.kind == WindowProblemKind::MarkerText && p.where.endsWith("item 0,2");
        });
        EXPECT_EQ(told, c.marker) << c.day << " " << c.night << "; " << Describe(problems).toStdString();
    }
    // The figures of another row do not make a lone -1,00 one.
    QDialog d;
    auto* l = new QVBoxLayout(&d);
    auto* t = new QTableWidget(2, 6, &d);
    const char* rows[2][6] = {{"Facade", "–", "–", "-1,00", "–", "–"}, {"Roof", "-3,20", "-2,41", "-1,71", "-0,62", "-0,40"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c) t->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    l->addWidget(t);
    d.resize(700, 200);
    Show(d);
    const auto problems = CheckWindow(&d);
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [](const WindowProblem& p) {
        return p.kind == WindowProblemKind::MarkerText && p.where.endsWith("item 0,3");
    })) << Describe(problems).toStdString();
}

// Each fault where it sits: a marker in a table cell and in a label, an
// internal name in a list, a window's own object name as its title, a
// second "Help" menu.
TEST(WindowChecks, MarkersInternalNamesAndASecondMenuAreFoundWhereTheyAre) {
    auto d = SoundDialog();
    auto* t = d->findChild<QTableWidget*>("UValueTable");
    t->item(1, 1)->setText("-1");
    d->findChild<QLabel*>("lowest_label")->setText("Stop temp 9999");
    auto* bar = new QMenuBar(d.get());
    bar->setObjectName("bar");
    bar->addMenu("&Help");
    bar->addMenu("Help");
    d->layout()->setMenuBar(bar);
    // Another window's name shown as a run's name.
    QDialog other;
    other.setObjectName("BBR_Options");
    t->item(0, 0)->setText("BBR_Options (270102031036)");
    d->setWindowTitle("Checked_Dialog");
    Show(*d);
    const auto problems = CheckWindow(d.get());
    auto found = [&problems](WindowProblemKind k, const char* where) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const WindowProblem& p) { return p.kind == k && p.where.contains(where); });
    };
    EXPECT_TRUE(found(WindowProblemKind::MarkerText, "UValueTable item 1,1")) << Describe(problems).toStdString();
    EXPECT_TRUE(found(WindowProblemKind::MarkerText, "lowest_label"));
    EXPECT_TRUE(found(WindowProblemKind::MarkerText, "UValueTable item 0,0"));
    EXPECT_TRUE(found(WindowProblemKind::InternalName, "UValueTable item 0,0"));
    EXPECT_TRUE(found(WindowProblemKind::InternalName, "title"));
    EXPECT_TRUE(found(WindowProblemKind::DuplicateMenu, "bar"));
    EXPECT_EQ(problems.size(), 6u) << Describe(problems).toStdString();
    // A text shown on purpose is let through.
    WindowCheckOptions o;
    o.allowedTexts = {"Stop temp 9999"};
    const auto allowed = CheckWindow(d.get(), o);
    EXPECT_EQ(allowed.size(), 5u) << Describe(allowed).toStdString();
}

TEST(WindowChecks, AWindowLargerThanTheScreenOrWithOkOutOfSightIsTold) {
    {
        // Wider than the screen: too large, its full-width buttons run past the screen's edge.
        auto d = SoundDialog();
        d->resize(1400, 700);
        Show(*d);
        const auto problems = CheckWindow(d.get());
        ASSERT_EQ(problems.size(), 3u) << Describe(problems).toStdString();
        EXPECT_EQ(problems[0].kind, WindowProblemKind::TooLarge);
        EXPECT_TRUE(problems[0].text.startsWith("14")) << problems[0].text.toStdString();
        EXPECT_EQ(problems[1].kind, WindowProblemKind::ButtonOutOfSight);
        EXPECT_EQ(problems[2].kind, WindowProblemKind::ButtonOutOfSight);
    }
    {
        // OK below the bottom of a tall window: too large, and OK off the screen.
        auto d = SoundDialog();
        d->resize(600, 900);
        Show(*d);
        const auto problems = CheckWindow(d.get());
        EXPECT_EQ(problems.size(), 3u) << Describe(problems).toStdString();
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [](const WindowProblem& p) {
            return p.kind == WindowProblemKind::ButtonOutOfSight && p.where.endsWith("ok");
        })) << Describe(problems).toStdString();
    }
    {
        // OK inside a scroll area, scrolled out of sight: the user must scroll to reach it.
        QDialog d;
        d.setObjectName("scrolled");
        auto* l = new QVBoxLayout(&d);
        auto* area = new QScrollArea(&d);
        auto* inner = new QWidget;
        inner->setFixedSize(300, 1200);
        auto* ok = new QPushButton("OK", inner);
        ok->setObjectName("ok");
        ok->move(10, 1100);
        area->setWidget(inner);
        l->addWidget(area);
        d.resize(400, 400);
        Show(d);
        const auto problems = CheckWindow(&d);
        ASSERT_EQ(problems.size(), 1u) << Describe(problems).toStdString();
        EXPECT_EQ(problems[0].kind, WindowProblemKind::ButtonOutOfSight);
        // Without the size checks nothing is told.
        WindowCheckOptions o;
        o.checkSize = false;
        EXPECT_TRUE(CheckWindow(&d, o).empty());
    }
}

}  // namespace
}  // namespace kd7::test
