// The leakage window as the construction window opens it ("Ändra i
// lista"): the curve follows the boxes, "Lägg till" then "Avbryt" leaves
// the building without the entry, "ok" stores and the construction
// window's leakage list shows the new names; refused figures store nothing.
// Both windows show their figures in the program's decimal sign and read
// either sign.
#include "model/envelope/gui/constructions/ConstructSpec.h"
#include "model/envelope/gui/leakage/SetLeakage.h"

#include "model/envelope/sketch/GraphResultClass.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "platform/UserDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

// A press of the button with the mouse, as a user makes it.
void Press(QPushButton* b) {
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible());
    QTest::mouseClick(b, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// The box's text replaced by typing; each character is a key press with
// its text, so that names with å, ä and ö are typed too.
void Type(QLineEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    for (QChar c : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

struct LeakageWindow : ::testing::Test {
    ScriptedUserDialogs ui;
    KD7ArchFile arch;
    std::vector<std::string> changes;

    LeakageWindow() {
        arch.SetPasswordLimits(KD7ArchFile::PasswordLimits::Minimal());
        arch.SetRecordMaker(std::make_shared<EnvelopeRecordMaker>());
        arch.ConstructNrInternt(1);
        arch.Construct(1).Name = "Vägg";
        arch.Construct(1).MenuType = 1;
        arch.SetLeakageNr(2);
        arch.Leakage(1).Name = "Tät";
        arch.Leakage(1).Data1 = 0.05f;
        arch.Leakage(1).Data2 = 0.1f;
        arch.Leakage(2).Name = "Otät";
        arch.Leakage(2).Data1 = 0.2f;
        arch.Leakage(2).Data2 = 0.4f;
    }
    EditorCommitHooks hooks() {
        EditorCommitHooks h;
        h.inputChanged = [this](const std::string& n) { changes.push_back(n); };
        return h;
    }
};

TEST_F(LeakageWindow, TheCurveFollowsTheBoxesAndRefusedFiguresStoreNothing) {
    SetLeakage w(arch, 2, ui, {}, [] {});
    w.show();
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Läckage"));
    EXPECT_EQ(w.list()->count(), 2);
    EXPECT_EQ(w.list()->currentRow(), 1);
    EXPECT_EQ(w.box("Namn")->text(), QString::fromUtf8("Otät"));
    // 0.2 and 0.4: 22.36 % per square root of a kelvin, top 0.516, scale 1 by 0.1.
    EXPECT_NEAR(w.curve().growth, 22.36, 0.01);
    EXPECT_DOUBLE_EQ(w.curve().scaleTop, 1);
    EXPECT_FALSE(w.findChild<QWidget*>("Errortext")->isVisible());
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/set-leakage.png");

    Type(w.box("leaking"), "0.5");  // above the second figure
    EXPECT_FALSE(w.curve().valid);
    EXPECT_TRUE(w.findChild<QWidget*>("Errortext")->isVisible());
    Press(w.button("StorIt"));
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back(), "not correct indata!");
    EXPECT_FLOAT_EQ(arch.Leakage(2).Data1, 0.2f);
}

TEST_F(LeakageWindow, FromTheConstructionWindowAddThenCancelLeavesTheBuildingAndOkStores) {
    ConstructSpec spec(arch, ConstructSpecPresenter::Services{ui, {}, hooks()}, 1);
    spec.show();
    auto* choice = spec.findChild<QComboBox*>("LeakageLista");
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->count(), 2);
    auto* change = spec.findChild<QPushButton*>("Change_Leakage");
    ASSERT_NE(change, nullptr);
    ASSERT_TRUE(change->isEnabled());

    std::function<void(SetLeakage&)> drive;
    QObject::connect(&spec, &ConstructSpec::leakageWindowOpened, &spec, [&](QDialog* d) {
        auto* w = qobject_cast<SetLeakage*>(d);
        ASSERT_NE(w, nullptr);
        QTimer::singleShot(0, w, [w, &drive] { drive(*w); });
    });

    drive = [](SetLeakage& w) {
        Press(w.button("AddFasade"));
        EXPECT_EQ(w.list()->count(), 3);
        EXPECT_EQ(w.box("Namn")->text(), "New Leakage Ref");
        Press(w.button("Cancel"));
    };
    Press(change);
    EXPECT_EQ(arch.LeakageNr(), 2);
    EXPECT_EQ(choice->count(), 2);
    EXPECT_TRUE(changes.empty());

    drive = [](SetLeakage& w) {
        Press(w.button("AddFasade"));
        Type(w.box("Namn"), QString::fromUtf8("Mycket tät"));
        Type(w.box("leaking"), "0.02");
        Type(w.box("leakfakt"), "0.03");
        Press(w.button("store"));
    };
    Press(change);
    ASSERT_EQ(arch.LeakageNr(), 3);
    EXPECT_EQ(arch.Leakage(3).Name, "Mycket tät");
    EXPECT_FLOAT_EQ(arch.Leakage(3).Data2, 0.03f);
    ASSERT_EQ(choice->count(), 3);
    EXPECT_EQ(choice->itemText(2), QString::fromUtf8("Mycket tät"));
    EXPECT_FALSE(changes.empty());
}

// The program's sign in every figure shown; a typed "0,3" and "0.3" store the same.
TEST_F(LeakageWindow, FiguresShowTheProgramsSignAndEitherSignIsRead) {
    const struct {
        char sign;
        const char* base;
        const char* at20;
        const char* typed;
    } kCases[] = {{',', "0,2", "0,4", "0,3"}, {',', "0,2", "0,4", "0.3"},
                  {'.', "0.2", "0.4", "0.3"}, {'.', "0.2", "0.4", "0,3"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(1, c.sign) + " typed " + c.typed);
        arch.Leakage(2).Data1 = 0.2f;
        SetLeakage w(arch, 2, ui, {}, [] {}, nullptr, c.sign);
        w.show();
        EXPECT_EQ(w.box("leaking")->text(), c.base);
        EXPECT_EQ(w.box("leakfakt")->text(), c.at20);
        Type(w.box("leaking"), c.typed);
        ASSERT_TRUE(w.curve().valid);
        // The curve passes through the two figures: 0.3 with no drive
        // (outdoors at the room's 20 °C), 0.4 at 0 °C.
        EXPECT_NEAR(w.curve().At(20), 0.3, 1e-6);
        EXPECT_NEAR(w.curve().At(0), 0.4, 1e-6);
        Press(w.button("StorIt"));
        EXPECT_TRUE(w.isVisible());  // "Spara" keeps the window open
        EXPECT_FLOAT_EQ(arch.Leakage(2).Data1, 0.3f);
        EXPECT_FLOAT_EQ(arch.Leakage(2).Data2, 0.4f);
    }
}

// The construction window shows its boxes in the sign it is given, hands the
// sign to the leakage window it opens, and reads either sign on store.
TEST_F(LeakageWindow, TheConstructionWindowShowsItsSignAndHandsItToTheLeakageWindow) {
    const struct {
        char sign;
        const char* u;
        const char* thickness;
        const char* leakage;
        const char* typed;
    } kCases[] = {{',', "0,25", "0,3", "0,05", "0.18"}, {'.', "0.25", "0.3", "0.05", "0,18"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(1, c.sign));
        arch.Construct(1).UVal = 0.25f;
        arch.Construct(1).Thickness = 0.3f;
        arch.Construct(1).LeakageRef = 0;
        ConstructSpecPresenter::Services svc{ui, {}, hooks()};
        svc.decimalSign = c.sign;
        ConstructSpec spec(arch, svc, 1);
        spec.show();
        auto* u = spec.findChild<QLineEdit*>("Uval");
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->text(), c.u);
        EXPECT_EQ(spec.findChild<QLineEdit*>("Thickness")->text(), c.thickness);
        // Unchanged boxes are no change, in either sign.
        EXPECT_FALSE(spec.editor().Changed());

        QString shown;
        QObject::connect(&spec, &ConstructSpec::leakageWindowOpened, &spec, [&](QDialog* d) {
            auto* w = qobject_cast<SetLeakage*>(d);
            ASSERT_NE(w, nullptr);
            QTimer::singleShot(0, w, [w, &shown] {
                shown = w->box("leaking")->text();
                Press(w->button("Cancel"));
            });
        });
        Press(spec.findChild<QPushButton*>("Change_Leakage"));
        EXPECT_EQ(shown, c.leakage);

        Type(u, c.typed);
        Press(spec.findChild<QPushButton*>("StorIt"));
        EXPECT_FLOAT_EQ(arch.Construct(1).UVal, 0.18f);
        EXPECT_FLOAT_EQ(arch.Construct(1).Thickness, 0.3f);
    }
}

}  // namespace
}  // namespace kd7
