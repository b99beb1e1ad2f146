// The facade element editor, its construction description and the wall
// U-value tool as a user reaches them, offscreen: "Fasaddelar" lists the
// facades of the facade-element tree, an element chosen there and edited
// reaches the tree with OK only; the construction description of that
// element, a block clicked and its thickness typed, reaches the element
// with OK only; "Uvärde för vägg" draws four strips, marks the middle band
// of strip 2 under a press and shows the area-weighted U-value. None of
// them touches the project. Screenshots go to the test output.
#include "model/envelope/facadetree/W_Element.h"
#include "model/envelope/facadetree/W_Element_Construction.h"
#include "model/envelope/facadetree/W_Element_Construction_Details.h"
#include "model/envelope/facadetree/W_Facade.h"
#include "model/envelope/facadetree/W_Facades.h"
#include "model/envelope/facadetree/W_Layer.h"
#include "model/envelope/gui/uvalue/CalculateWall.h"
#include "model/envelope/gui/constructions/Construction_Description.h"
#include "model/envelope/gui/facades/Element.h"
#include "model/envelope/gui/facades/Wall.h"
#include "platform/gui/QtDrawingSurface.h"
#include "files/ProjectDump.h"
#include "simulation/project/KD7module.h"

#include <DesktopFixture.h>
#include <WindowHands.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

using test::Shot;

void Type(QLineEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isEnabled());
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    box->clearFocus();
}

struct ConstructionTools : test::DesktopOverSession {
    W_Facades& tree() { return session->editing().FacadeTree.get(); }
    Element* openElement() {
        QAction* a = main->item("MNU_Construc_Fasaddelar");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_TRUE(a->isEnabled());
        a->trigger();
        return qobject_cast<Element*>(main->programWindow("Element"));
    }
    // Facade 1, element 2, chosen in the window's lists.
    Element* openOnElement() {
        Element* w = openElement();
        if (!w) return nullptr;
        auto* facades = w->findChild<QListWidget*>("Fasad_Lista");
        auto* elements = w->findChild<QListWidget*>("FasadDel_Lista");
        EXPECT_EQ(facades->count(), tree().FacadeNrOf);
        // In the program's language, the tree's own name of the first facade too.
        EXPECT_EQ(facades->item(0)->text().toStdString(), "Facade 1 South facade");
        facades->setCurrentRow(1);
        EXPECT_EQ(elements->count(), tree().Facade(1)->ElementNrOf);
        elements->setCurrentRow(2);
        return w;
    }
    std::string projectDump() const { return GlobalsDumpText(session->project(), DumpContext{}); }
};

TEST_F(ConstructionTools, TheElementEditorWritesTheTreeWithOkOnly) {
    const std::string project = projectDump();
    W_Element& el = *tree().Facade(1)->Element(2);
    const float u = el.Uval;
    const bool changed = session->Changed();
    // Whether OK or Cancel worked the figures out anew shows on this flag.
    ASSERT_TRUE(session->project().results.ResultsCurrent);
    session->project().results.ResultsCurrent = false;
    {
        Element* w = openOnElement();
        ASSERT_NE(w, nullptr);
        EXPECT_FLOAT_EQ(w->presenter().values.Uval, u);
        EXPECT_FALSE(w->field(0, 1)->text().isEmpty());
        Type(w->field(0, 1), "0,31");
        w->findChild<QPushButton*>("Cancel")->click();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(el.Uval, u);
    EXPECT_EQ(main->programWindow("Element"), nullptr);
    EXPECT_FALSE(session->project().results.ResultsCurrent);  // Cancel calculates nothing

    Element* w = openOnElement();
    ASSERT_NE(w, nullptr);
    Type(w->field(0, 1), "0,31");
    // Windows and doors as large as the element: the warning stands in the caption, in the program's language.
    Type(w->field(0, 0), "10");
    Type(w->field(2, 0), "6");
    Type(w->field(1, 0), "4");
    EXPECT_EQ(w->findChild<QLabel*>("Element_Text")->text().toStdString(),
              "The window and door area is larger than the wall element's area!");
    Shot(*w, "facade-element-warning.png");
    Type(w->field(1, 0), "2");
    EXPECT_EQ(w->findChild<QLabel*>("Element_Text")->text().toStdString(), el.Name);
    Shot(*w, "facade-element.png");
    EXPECT_EQ(w->findChild<QLabel*>("FacadeTree_Info")->text().toStdString(),
              "Note: the facade elements are kept only while the program runs and do not affect the calculation");
    w->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(el.Uval, 0.31f);
    EXPECT_FLOAT_EQ(el.Area, 10);
    EXPECT_FLOAT_EQ(el.PortArea, 2);
    // No step of the run reads the tree, and the window says so: OK
    // calculates nothing; the tree is held in memory only, so the project
    // is as it was and not marked changed.
    EXPECT_FALSE(session->project().results.ResultsCurrent);
    EXPECT_EQ(projectDump(), project);
    EXPECT_EQ(session->Changed(), changed);
}

// The material list of the construction description gives each
// material's thermal conductivity in the program's decimal sign.
TEST_F(ConstructionTools, TheMaterialListShowsTheProgramsDecimalSign) {
    for (const char* sign : {",", "."}) {
        SCOPED_TRACE(sign);
        session->services().settings.DecimalSign = sign;
        Element* w = openOnElement();
        ASSERT_NE(w, nullptr);
        w->findChild<QPushButton*>("WallMaterial_Command")->click();
        QCoreApplication::processEvents();
        auto* d = w->findChild<Construction_Description*>("Construction_Description");
        ASSERT_NE(d, nullptr);
        auto* list = d->findChild<QListWidget*>("ListOfMaterial_Name");
        ASSERT_NE(list, nullptr);
        const auto& materials = d->presenter().materials();
        ASSERT_EQ(list->count(), static_cast<int>(materials.size()));
        int fractions = 0;
        for (int i = 0; i < list->count(); ++i) {
            const float lambda = materials[static_cast<std::size_t>(i)].lambda;
            if (lambda == std::floor(lambda)) continue;
            ++fractions;
            QString figure = QString::number(static_cast<double>(lambda), 'g', 7);
            figure.replace('.', sign);
            EXPECT_TRUE(list->item(i)->text().endsWith("  " + figure)) << list->item(i)->text().toStdString();
        }
        EXPECT_GT(fractions, 0);
        d->findChild<QPushButton*>("Cancel")->click();
        QCoreApplication::processEvents();
        w->findChild<QPushButton*>("Cancel")->click();
        QCoreApplication::processEvents();
    }
}

TEST_F(ConstructionTools, TheConstructionDescriptionWritesItsElementWithOkOnly) {
    const std::string project = projectDump();
    Element* w = openOnElement();
    ASSERT_NE(w, nullptr);
    W_Element& el = *tree().Facade(1)->Element(2);
    auto open = [&]() -> Construction_Description* {
        w->findChild<QPushButton*>("WallMaterial_Command")->click();
        QCoreApplication::processEvents();
        return w->findChild<Construction_Description*>("Construction_Description");
    };
    auto clickFirstBlock = [](Construction_Description* d) {
        // The facing of the standard wall: the leftmost column, near the top.
        const BlockRect r = d->presenter().blocks().block(1).rect;
        const QPoint p(static_cast<int>((r.left + r.width / 2 - 60) / 15), static_cast<int>((r.top + 100 - 300) / 15));
        QTest::mouseClick(d->picture(), Qt::LeftButton, {}, p);
        QCoreApplication::processEvents();
    };
    {
        Construction_Description* d = open();
        ASSERT_NE(d, nullptr);
        // The merges can be used; one construction has no file, so no "Arkiv".
        for (const char* name : {"DeleteDetail", "DeleteLayer"}) {
            auto* b = d->findChild<QPushButton*>(name);
            ASSERT_NE(b, nullptr) << name;
            EXPECT_TRUE(b->isEnabled()) << name;
        }
        EXPECT_EQ(d->findChild<QMenu*>("MNU_File"), nullptr);
        // No lists of single windows or doors are offered.
        for (const char* caption : {"Detaljerad indata fönster", "Detaljerad indata portar"})
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->text() == QString::fromUtf8(caption)) {
                    EXPECT_FALSE(b->isVisibleTo(w)) << caption;
                }
        // With no layer held the layer boxes stay open, and what is typed
        // there changes no layer.
        auto* thickness = d->findChild<QLineEdit*>("Tjocklek");
        ASSERT_NE(thickness, nullptr);
        EXPECT_TRUE(thickness->isEnabled());
        EXPECT_TRUE(d->findChild<QLineEdit*>("Procent")->isEnabled());
        ASSERT_EQ(d->presenter().selected(), nullptr);
        Type(thickness, "55");
        EXPECT_EQ(d->presenter().selected(), nullptr);
        clickFirstBlock(d);
        ASSERT_NE(d->presenter().selected(), nullptr);
        EXPECT_NE(d->presenter().selected()->Depth, 55.0f);
        EXPECT_EQ(d->findChild<QLabel*>("Material_Label")->text(), "Ytterfasad");
        Type(d->findChild<QLineEdit*>("Tjocklek"), "40");
        d->findChild<QPushButton*>("Cancel")->click();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(el.Construction(0)->DetailNrOf, 0);

    Construction_Description* d = open();
    ASSERT_NE(d, nullptr);
    clickFirstBlock(d);
    EXPECT_EQ(d->findChild<QLabel*>("ActIndex")->text(), "1");
    Type(d->findChild<QLineEdit*>("Tjocklek"), "40");
    d->findChild<QPushButton*>("AddDetail")->click();
    d->findChild<QRadioButton*>("ShowOption_1")->click();
    // The most conducting layer (plaster, λ 0.25) is red, the wool (0.037) white.
    const ConstructionBlocks& b = d->presenter().blocks();
    for (int k = 1; k <= b.count(); ++k) {
        if (b.block(k).layer->Name == "Gips") { EXPECT_EQ(b.block(k).colour, RGB(255, 0, 0)); }
        if (b.block(k).layer->Name == "Glasull 0.037") { EXPECT_EQ(b.block(k).colour, RGB(255, 255, 255)); }
    }
    Shot(*d, "construction-description.png");
    // The picture shows it: a pixel of the plaster's block is red.
    for (int k = 1; k <= b.count(); ++k)
        if (b.block(k).layer->Name == "Gips" && !b.block(k).hidden) {
            const BlockRect r = b.block(k).rect;
            const QImage& img = d->picture()->image();
            EXPECT_EQ(img.pixelColor(static_cast<int>((r.left + r.width / 2 - 60) / 15),
                                     static_cast<int>((r.top + r.height / 2 - 300) / 15)),
                      QColor(255, 0, 0));
        }
    d->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    W_Element_Construction& c = *el.Construction(0);
    ASSERT_EQ(c.DetailNrOf, 1);
    W_Layer& facing = *c.Detail(0)->Layer(0);
    EXPECT_FLOAT_EQ(facing.Depth, 40);
    EXPECT_EQ(facing.DetailNrOf, 2);
    EXPECT_EQ(projectDump(), project);
}

TEST_F(ConstructionTools, TheWallUValueToolDrawsMarksAndAverages) {
    QAction* a = main->item("MNUUVALWALL");
    ASSERT_NE(a, nullptr);
    a->trigger();
    auto* w = qobject_cast<CalculateWall*>(main->programWindow("CalculateWall"));
    ASSERT_NE(w, nullptr);
    const auto marks = [w] {
        return w->findChild<QLabel*>("skt")->text().toStdString() + " " +
               w->findChild<QLabel*>("vps")->text().toStdString();
    };
    // Nothing marked yet: no strip or band number.
    EXPECT_EQ(marks(), "– –");
    Type(w->findChild<QLineEdit*>("NrOfPane"), "4");
    ASSERT_EQ(w->presenter().strips(), 4);
    EXPECT_EQ(marks(), "– –");
    // The picture is 360 × 300 over x -10..110, y 0..100: (37.5, 50) is pixel (143, 150).
    QTest::mouseClick(w->pane(), Qt::LeftButton, {}, QPoint(143, 150));
    EXPECT_EQ(marks(), "2 2");
    // New strips drop the mark.
    Type(w->findChild<QLineEdit*>("NrOfPane"), "3");
    EXPECT_EQ(marks(), "– –");
    Type(w->findChild<QLineEdit*>("NrOfPane"), "4");
    QTest::mouseClick(w->pane(), Qt::LeftButton, {}, QPoint(143, 150));
    EXPECT_EQ(marks(), "2 2");
    // Strip 2's middle band is blue in the picture (outside the marking circle's line).
    EXPECT_EQ(w->pane()->image().pixelColor(135, 110).blue() > 0 ||
                  w->pane()->image().pixelColor(135, 111).blue() > 0,
              true);
    Type(w->findChild<QLineEdit*>("AreaText"), "10");
    Type(w->findChild<QLineEdit*>("UValText"), "0.25");
    EXPECT_EQ(w->findChild<QLabel*>("Resulttesx")->text(), "0.25");
    // A second part of 30 m² at 1/(0.13 + 0.2/0.04 + 0.04): (2.5 + 5.803) / 40 = 0.21.
    w->findChild<QPushButton*>("NyDel")->click();
    Type(w->findChild<QLineEdit*>("NameText"), "Isolerad");
    Type(w->findChild<QLineEdit*>("AreaText"), "30");
    Type(w->findChild<QLineEdit*>("UValText"), "0.1934");
    EXPECT_EQ(w->findChild<QLabel*>("Resulttesx")->text(), "0.21");
    EXPECT_EQ(w->findChild<QListWidget*>("Delar")->item(1)->text(), "Isolerad");
    // A strip count that is no number is told and the sketch stays.
    ui.clear();
    Type(w->findChild<QLineEdit*>("NrOfPane"), "x");
    EXPECT_FALSE(ui.said().empty());
    EXPECT_EQ(w->presenter().strips(), 4);
    Shot(*w, "wall-uvalue.png");
}

// From the facade description's "Egenskaper": the active part of its working
// copy; the element editor's OK reaches the working copy, the description's
// OK the tree.
TEST_F(ConstructionTools, TheFacadeDescriptionOpensTheElementEditorOnItsPart) {
    QAction* a = main->item("MNU_Construc_Fasad");
    ASSERT_NE(a, nullptr);
    a->setEnabled(true);
    a->trigger();
    auto* wall = qobject_cast<Wall*>(main->programWindow("Wall"));
    ASSERT_NE(wall, nullptr);
    const float u = tree().Facade(0)->Element(0)->Uval;
    auto* props = wall->findChild<QPushButton*>("FasadType_Command");
    ASSERT_TRUE(props && props->isEnabled());
    props->click();
    QCoreApplication::processEvents();
    auto* e = wall->findChild<Element*>("Element");
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->presenter().hasElement());
    EXPECT_FALSE(e->findChild<QListWidget*>("Fasad_Lista")->isVisible());
    Type(e->field(0, 1), "0.27");
    e->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(wall->presenter().facade().Element(0)->Uval, 0.27f);
    EXPECT_EQ(tree().Facade(0)->Element(0)->Uval, u);  // not before the description's OK
    wall->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(tree().Facade(0)->Element(0)->Uval, 0.27f);
}

}  // namespace
}  // namespace kd7
