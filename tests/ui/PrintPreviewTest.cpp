// "Förhandsgranska" from the print dialog's sample buttons, as a user works
// it: the unit pages of a project with three heat-production units paged
// one by one, a single-page kind with only its two buttons, a resize that
// draws page 1 again, the sheet's proportions both ways, and the prints of
// the shown page and of the whole kind. Screenshots go to the test output.
#include "TestOutput.h"
#include "model/supply/Primarenergi.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/PrintPreviewWindow.h"
#include "SupplyUnits.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <DesktopFixture.h>
#include <PrintDialogDriver.h>
#include <ShellCommand.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
using test::Have;
using test::Shell;

// The page keeps 211:294 and is centred below the 25-pixel button row.
TEST(PreviewLayout, ThePageFitsTheRoomBothWaysAndTheButtonsFollowTheMode) {
    struct Case {
        int w, h, mode;
        int left, top, width, height;
        int previous, printPage, cancel;
    };
    const Case cases[] = {
        // Wider than a sheet: full room height, centred across.
        {1000, 425, 0, (1000 - 287) / 2, 25, 287, 400, 200, 200, 200},
        // Narrower: full width, centred down.
        {211, 625, 1, 0, (600 - 294) / 2 + 25, 211, 294, 0, 105, 105},
        // Too narrow for the design widths: every shown button gets its own.
        {300, 400, 0, (300 - 269) / 2, 25, 269, 375, 89, 65, 41},
        {100, 200, 1, 0, (175 - 139) / 2 + 25, 100, 139, 0, 65, 41},
    };
    for (const Case& c : cases) {
        const PreviewLayout l = LayoutPreview(c.w, c.h, c.mode);
        EXPECT_EQ(l.pageLeft, c.left) << c.w << "x" << c.h;
        EXPECT_EQ(l.pageTop, c.top) << c.w << "x" << c.h;
        EXPECT_EQ(l.pageWidth, c.width) << c.w << "x" << c.h;
        EXPECT_EQ(l.pageHeight, c.height) << c.w << "x" << c.h;
        EXPECT_EQ(l.previous, c.previous) << c.w << "x" << c.h;
        EXPECT_EQ(l.printPage, c.printPage) << c.w << "x" << c.h;
        EXPECT_EQ(l.cancel, c.cancel) << c.w << "x" << c.h;
        EXPECT_EQ(l.next == 0, c.mode == 1);
        EXPECT_EQ(l.printAll == 0, c.mode == 1);
        EXPECT_FALSE(l.badMode);
    }
    EXPECT_TRUE(LayoutPreview(500, 500, 2).badMode);
}

struct PrintPreviewDesk : test::DwellingDesktop {
    fs::path out;
    void SetUp() override {
        DwellingDesktop::SetUp();
        out = kd7::test::TestOutputDir() / "print-preview";
        fs::create_directories(out);
        // A boiler, a heat pump and a solar collector: three unit pages.
        Primärenergi& set = session->project().supply.EnergySupply;
        ASSERT_GE(set.UnitNr, 1);
        test::FitUnitSlots(set, 3);
        *set.Unit(2) = *set.Unit(1);
        *set.Unit(3) = *set.Unit(1);
        set.UnitNr = set.NrOfUnits = 3;
        set.Unit(1)->Name = "Oljepanna källare";
        set.Unit(1)->Heater_TypeNr = 1;
        set.Unit(2)->Name = "Bergvärme";
        set.Unit(2)->Heater_TypeNr = 2;
        set.Unit(2)->CompressorPower = 0;
        set.Unit(3)->Name = "Solfångare tak";
        set.Unit(3)->Heater_TypeNr = 3;
        set.Unit(3)->SolarDirection = 180;
        set.Unit(3)->SolarInClin = 35;
        set.Unit(3)->SolarArea = 9;
    }
    PrePrintForm* look(const char* button) {
        QDialog* d = test::OpenPrintDialog(*window);
        if (!d) return nullptr;
        auto* b = d->findChild<QAbstractButton*>(button);
        EXPECT_NE(b, nullptr) << button;
        if (!b) return nullptr;
        EXPECT_FALSE(b->isHidden()) << button;
        if (b->isHidden()) return nullptr;
        // Pressed with the mouse on its centre, its tab brought forward first, as a user does.
        EXPECT_TRUE(test::PressControl(b)) << button;
        QCoreApplication::processEvents();
        return qobject_cast<PrePrintForm*>(window->programWindow("PrePrintForm"));
    }
    QPushButton* button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(name); }
    void save(QWidget* w, const char* file) {
        EXPECT_TRUE(w->grab().save(QString::fromStdString((out / file).string())));
    }
    int pdfPages(const fs::path& pdf) {
        return std::stoi("0" + Shell("pdfinfo '" + pdf.string() + "' | awk '/^Pages:/ {print $2}'"));
    }
};

TEST_F(PrintPreviewDesk, TheUnitPagesArePagedOneByOneAndAResizeDrawsPageOneAgain) {
    PrePrintForm* f = look("Look110");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Förhandsgranska");
    EXPECT_EQ(f->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(f->PageMode, 0);
    EXPECT_EQ(f->NrOfSubPages, 3);
    EXPECT_EQ(f->ActSubPageNr, 1);
    EXPECT_FALSE(button(f, "PreviusPage")->isEnabled());
    EXPECT_TRUE(button(f, "NextPage")->isEnabled());
    for (const char* b : {"PreviusPage", "NextPage", "ok0", "ok1", "Cancel"}) EXPECT_FALSE(button(f, b)->isHidden()) << b;
    ASSERT_FALSE(f->Shown().isNull());
    const QImage first = f->Shown();
    save(f, "units-page1.png");
    button(f, "NextPage")->click();
    EXPECT_EQ(f->ActSubPageNr, 2);
    EXPECT_TRUE(button(f, "PreviusPage")->isEnabled());
    EXPECT_NE(f->Shown(), first);
    button(f, "NextPage")->click();
    EXPECT_EQ(f->ActSubPageNr, 3);
    EXPECT_FALSE(button(f, "NextPage")->isEnabled());
    EXPECT_TRUE(button(f, "PreviusPage")->isEnabled());
    save(f, "units-page3.png");
    // A page is drawn anew, never kept: going back gives page 1 as before.
    button(f, "PreviusPage")->click();
    button(f, "PreviusPage")->click();
    EXPECT_EQ(f->ActSubPageNr, 1);
    EXPECT_EQ(f->Shown(), first);
    button(f, "NextPage")->click();
    button(f, "NextPage")->click();
    ASSERT_EQ(f->ActSubPageNr, 3);
    // A resize draws page 1 again; the page fits the window both ways.
    f->resize(900, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->ActSubPageNr, 1);
    EXPECT_EQ(f->Shown(), first);
    auto* page = f->findChild<QLabel*>("Page");
    EXPECT_EQ(page->height(), 400 - 25);
    EXPECT_NEAR(static_cast<double>(page->width()) / page->height(), 211.0 / 294.0, 0.01);
    EXPECT_NEAR(page->x() + page->width() / 2.0, 450, 1);
    save(f, "units-wide.png");
    f->resize(400, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->width(), 400);
    EXPECT_NEAR(static_cast<double>(page->width()) / page->height(), 211.0 / 294.0, 0.01);
    EXPECT_NEAR(page->y() + page->height() / 2.0, 25 + (900 - 25) / 2.0, 1);
    save(f, "units-tall.png");
    // Avbryt prints nothing and leaves the project as it was.
    button(f, "Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("PrePrintForm"), nullptr);
    EXPECT_NE(window->programWindow("printview"), nullptr);
    EXPECT_FALSE(session->Changed());
}

TEST_F(PrintPreviewDesk, ASinglePageKindShowsOnlyPrintPageAndCancel) {
    // The bar charts are the result window's: the diagram menu opens it.
    QAction* diagrams = window->item("MNUDiagramtyp_Effekt");
    if (diagrams && diagrams->isEnabled()) diagrams->trigger();
    else window->ShowDiagramType(1);
    QCoreApplication::processEvents();
    PrePrintForm* f = look("Look12");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->PageMode, 1);
    EXPECT_EQ(f->NrOfSubPages, 1);
    ASSERT_FALSE(f->Shown().isNull());
    for (const char* b : {"PreviusPage", "NextPage", "ok1"}) EXPECT_TRUE(button(f, b)->isHidden()) << b;
    for (const char* b : {"ok0", "Cancel"}) {
        EXPECT_FALSE(button(f, b)->isHidden()) << b;
        EXPECT_EQ(button(f, b)->width(), f->width() / 2) << b;
    }
    save(f, "bar-energy.png");
    if (!Have("pdfinfo")) GTEST_SKIP() << "poppler-utils is not installed";
    const fs::path pdf = out / "bar-energy.pdf";
    fs::remove(pdf);
    ui.scriptText(pdf.string());
    button(f, "ok0")->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(fs::exists(pdf)) << (ui.messages().empty() ? "" : ui.messages().back());
    EXPECT_EQ(pdfPages(pdf), 1);
    EXPECT_NE(Shell("pdftotext '" + pdf.string() + "' -").find("Stapeldiagram"), std::string::npos);
    EXPECT_EQ(window->programWindow("PrePrintForm"), nullptr);
}

// "Primärenergi diagram" in the preview: one page, printed as it is shown.
TEST_F(PrintPreviewDesk, ThePrimaryEnergyDiagramPreviewsAndPrintsItsOnePage) {
    window->ShowDiagramType(1);
    QCoreApplication::processEvents();
    PrePrintForm* f = look("Look26");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->NrOfSubPages, 1);
    ASSERT_FALSE(f->Shown().isNull());
    save(f, "prim-energy.png");
    if (!Have("pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
    const fs::path pdf = out / "prim-energy.pdf";
    fs::remove(pdf);
    ui.scriptText(pdf.string());
    button(f, "ok0")->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(fs::exists(pdf)) << (ui.messages().empty() ? "" : ui.messages().back());
    EXPECT_EQ(pdfPages(pdf), 1);
    const std::string title = session->services().settings.Language().Strings(19500);
    EXPECT_NE(Shell("pdftotext '" + pdf.string() + "' -").find(title), std::string::npos);
}

TEST_F(PrintPreviewDesk, PrintAllPrintsEveryPageOfTheKindAndPrintPageTheShownOne) {
    if (!Have("pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
    const fs::path all = out / "units-all.pdf", one = out / "units-page2.pdf";
    fs::remove(all);
    fs::remove(one);
    PrePrintForm* f = look("Look110");
    ASSERT_NE(f, nullptr);
    ui.scriptText(all.string());
    button(f, "ok1")->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(fs::exists(all)) << (ui.messages().empty() ? "" : ui.messages().back());
    EXPECT_EQ(pdfPages(all), 3);
    const std::string text = Shell("pdftotext '" + all.string() + "' -");
    const auto boiler = text.find("Oljepanna"), pump = text.find("Bergvärme"), sun = text.find("Solfångare tak");
    ASSERT_NE(boiler, std::string::npos) << text;
    ASSERT_NE(pump, std::string::npos) << text;
    ASSERT_NE(sun, std::string::npos) << text;
    EXPECT_LT(boiler, pump);
    EXPECT_LT(pump, sun);
    EXPECT_EQ(window->programWindow("PrePrintForm"), nullptr);
    // The dialog's progress panel followed the run to its last page and
    // is off again with the dialog still open.
    QDialog* d = window->programWindow("printview");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->findChild<QLabel*>("nowpage")->text(), "3");
    EXPECT_EQ(d->findChild<QLabel*>("totpage")->text(), "3");
    EXPECT_TRUE(d->findChild<QWidget*>("gholder")->isHidden());

    d->findChild<QAbstractButton*>("Look110")->click();
    QCoreApplication::processEvents();
    f = qobject_cast<PrePrintForm*>(window->programWindow("PrePrintForm"));
    ASSERT_NE(f, nullptr);
    button(f, "NextPage")->click();
    ASSERT_EQ(f->ActSubPageNr, 2);
    ui.scriptText(one.string());
    button(f, "ok0")->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(fs::exists(one)) << (ui.messages().empty() ? "" : ui.messages().back());
    EXPECT_EQ(pdfPages(one), 1);
    EXPECT_FALSE(session->Changed());
}

}  // namespace
}  // namespace kd7
