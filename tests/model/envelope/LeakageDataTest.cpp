/*
 * Checks a leakage description's defaults, its binary record written and read back through
 * FileWork, and the numbering of the building's list, which starts at 1 and has no entries when a
 * test begins.
 */
#include "SketchFixture.h"

#include "model/envelope/sketch/LeakageData.h"
#include "model/envelope/sketch/SketchHelpers.h"

namespace kd7::test {
namespace {

using LeakageDataTest = SketchTest;

TEST_F(LeakageDataTest, DefaultsAndAdd) {
    LeakageData d;
    EXPECT_EQ(d.Data1, 0.1f);
    EXPECT_EQ(d.Data2, 0.2f);
    EXPECT_EQ(d.Name, "Normal svensk konstruktion (0.2 oms/hr)");
    EXPECT_EQ(LeakageData::Add(arch), 1);
    EXPECT_EQ(arch.Leakage(1).Name, "Luftläckage beskrivning nr 1");
    EXPECT_EQ(arch.LeakageNr(), 1);
}

TEST_F(LeakageDataTest, TheRecordSharesTheConstructionHeadAndEndsWithItsOwnTag) {
    LeakageData d;
    d.Name = "Tät";
    d.Data1 = 0.05f;
    BinaryWriter w;
    d.FileWork(w);
    BinaryReader r(w.data());
    EXPECT_EQ(sketch::ReadTagString(r), "ConstructData");
    // Reading the tag moved the reader past the head, and FileWork needs the record from its first
    // byte.
    r.seek(0);
    LeakageData back;
    back.FileWork(r, ui);
    EXPECT_TRUE(back.FormIsSameAsMe("Tät", 0.05f, 0.2f));
    EXPECT_TRUE(r.atEnd());
    BinaryWriter end;
    sketch::WriteTagString(end, "LDEnd");
    EXPECT_TRUE(std::equal(end.data().begin(), end.data().end(), w.data().end() - static_cast<long>(end.size())));
}

TEST_F(LeakageDataTest, DeletingMovesTheLaterDescriptionsDown) {
    for (int i = 0; i < 3; ++i) LeakageData::Add(arch);
    // Names keep the number they got in Add, so "nr 2" in place 1 proves that the entry moved
    // down.
    LeakageData::Del(arch, 1);
    EXPECT_EQ(arch.LeakageNr(), 2);
    EXPECT_EQ(arch.Leakage(1).Name, "Luftläckage beskrivning nr 2");
}

}  // namespace
}  // namespace kd7::test
