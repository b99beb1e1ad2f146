// The leakage window as the construction window opens it ("Ändra i
// lista"): the curve follows the boxes, "Lägg till" then "Avbryt" leaves
// the building without the entry, "ok" stores and the construction
// window's leakage list shows the new names; refused figures store nothing.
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
#include <QTimer>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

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

    w.box("leaking")->setText("0.5");  // above the second figure
    EXPECT_FALSE(w.curve().valid);
    EXPECT_TRUE(w.findChild<QWidget*>("Errortext")->isVisible());
    w.button("StorIt")->click();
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
        w.button("AddFasade")->click();
        EXPECT_EQ(w.list()->count(), 3);
        EXPECT_EQ(w.box("Namn")->text(), "New Leakage Ref");
        w.button("Cancel")->click();
    };
    change->click();
    EXPECT_EQ(arch.LeakageNr(), 2);
    EXPECT_EQ(choice->count(), 2);
    EXPECT_TRUE(changes.empty());

    drive = [](SetLeakage& w) {
        w.button("AddFasade")->click();
        w.box("Namn")->setText("Mycket tät");
        emit w.box("Namn")->textEdited(w.box("Namn")->text());
        w.box("leaking")->setText("0.02");
        w.box("leakfakt")->setText("0.03");
        w.button("store")->click();
    };
    change->click();
    ASSERT_EQ(arch.LeakageNr(), 3);
    EXPECT_EQ(arch.Leakage(3).Name, "Mycket tät");
    EXPECT_FLOAT_EQ(arch.Leakage(3).Data2, 0.03f);
    ASSERT_EQ(choice->count(), 3);
    EXPECT_EQ(choice->itemText(2), QString::fromUtf8("Mycket tät"));
    EXPECT_FALSE(changes.empty());
}

}  // namespace
}  // namespace kd7
