#include "model/envelope/records/Printme.h"

#include "EnvelopeFixture.h"

namespace kd7 {
namespace {

class PrintmeTest : public test::EnvelopeTest {};

TEST_F(PrintmeTest, OneBodyWithTheDefaultRecords) {
    ctx.languageText = [](int nr) {
        return nr == 7366 ? std::string(" bodies") : nr == 11450 ? std::string("Same as facade ") : std::string();
    };
    arch().CubeNr = 1;
    arch().Cube(1).Name = "Hus";
    arch().FasadeDataNrInternt(2);
    FasadeDataOf(arch(), 1, ui).SetName("Tak");
    FasadeDataOf(arch(), 2, ui).SetName("Platta");
    arch().ConstructNrInternt(2);
    arch().Construct(2).MenuType = 3;
    arch().Cube(1).SetFasadDataRef(3, 3);
    std::vector<std::string> lines;
    const int count = Printme(arch(), lines, ctx);
    // Line 0, an empty line, the body's 11 lines, an empty line and the
    // facade head; 2 records of 5 + 2 lines; an empty line, the
    // construction head, 3 + 6 lines of the roof and the window.
    EXPECT_EQ(count, 1 + 1 + 11 + 2 + 14 + 2 + 3 + 6);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(lines[0], "1 bodies");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "1Hus");
    EXPECT_EQ(lines[3], "10");
    EXPECT_EQ(lines[7], "Tak1");
    EXPECT_EQ(lines[10], "Same as facade 33");  // in the chosen language, not fixed Swedish
    EXPECT_EQ(lines[12], "Platta2");
    EXPECT_EQ(lines[13], "");
}

}  // namespace
}  // namespace kd7
