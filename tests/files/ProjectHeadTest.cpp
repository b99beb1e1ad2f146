// The project search's walk over a project file's head: stamps of each
// layout, the description texts in file order, the climate block of newer
// and older files, counts that govern the walk, and cut files.
#include "files/ProjectFile.h"
#include "platform/Errors.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"

#include "ProjectFileFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

std::unique_ptr<KD7module> Described(int roomTypes) {
    auto a = std::make_unique<KD7module>();
    a->building.Bv_Totalyta = 120;
    a->loads.Ll_Max_rumstyper = static_cast<float>(roomTypes);
    for (int n = 1; n <= roomTypes; ++n) a->loads.Ps_Typename(n) = "Rum " + std::to_string(n);
    for (int i = 0; i <= 10; ++i) a->record.Bs_beskriv(i) = "Rad " + std::to_string(i);
    a->climate.tables.MyClimate.SiteNr = 3;
    a->climate.tables.MyClimate.mvarSiteName = "Stockholm";
    ApplySaveRules(*a);
    return a;
}

TEST(ProjectHead, EachLayoutsHeadGivesItsStampTextsAndClimate) {
    struct Case {
        float stamp;
        bool named;
    };
    for (const Case c : {Case{201705.0f, true}, Case{200401.0f, true}, Case{200201.0f, true},
                         Case{200101.0f, false}, Case{kProjectStamp, true}}) {
        SCOPED_TRACE(c.stamp);
        Machine m;
        auto ctx = m.ctx();
        auto a = Described(3);
        const Bytes file = WriteOlderProjectBody(*a, ctx, c.stamp);
        for (int i = 0; i <= 5; ++i) m.settings->Partdesk(i) = static_cast<std::int16_t>(40 + i);
        const ProjectFileHead head = ReadProjectHead(file, ctx);
        EXPECT_EQ(head.stamp, c.stamp);
        EXPECT_EQ(head.namedClimate, c.named);
        if (c.stamp > 200399) {
            for (int i = 0; i <= 9; ++i) EXPECT_EQ(head.beskriv[static_cast<std::size_t>(i)], "Rad " + std::to_string(i));
        }
        if (c.named) {
            EXPECT_EQ(head.climateText, "3");
            EXPECT_EQ(head.siteName, "Stockholm");
        } else {
            EXPECT_EQ(head.siteNumber, 3);
        }
        // The head's part settings are passed over, never read into the settings.
        for (int i = 0; i <= 5; ++i) EXPECT_EQ(m.settings->Partdesk(i), 40 + i);
    }
}

TEST(ProjectHead, TheFilesRoomTypeCountGovernsTheWalk) {
    Machine m;
    auto ctx = m.ctx();
    for (int rooms : {0, 1, 12, 40}) {
        auto a = Described(rooms);
        const ProjectFileHead head = ReadProjectHead(WriteProjectBody(*a, ctx), ctx);
        EXPECT_EQ(head.beskriv[9], "Rad 9") << rooms;
        EXPECT_EQ(head.siteName, "Stockholm") << rooms;
    }
}

TEST(ProjectHead, AFileCutInsideItsHeadOrNoProjectFileIsAFormatError) {
    Machine m;
    auto ctx = m.ctx();
    auto a = Described(2);
    const Bytes file = WriteProjectBody(*a, ctx);
    const std::vector<std::size_t> ends = ProjectRecordEnds(*a, ctx);
    // Cut inside each record of the head up to the climate block.
    for (std::size_t r : {0u, 1u, 10u, 61u, 62u, 67u, 73u, 74u}) {
        SCOPED_TRACE(r);
        const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(ends[r] - 1));
        EXPECT_THROW(ReadProjectHead(cut, ctx), FormatError);
    }
    // Cut after the climate block: the head is whole.
    const Bytes after(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(ends[74]));
    EXPECT_EQ(ReadProjectHead(after, ctx).siteName, "Stockholm");
    EXPECT_THROW(ReadProjectHead(Bytes{}, ctx), FormatError);
    const Bytes text = {'h', 'e', 'j', ' ', 'p', 229, ' ', 'd', 'i', 'g'};
    EXPECT_THROW(ReadProjectHead(text, ctx), FormatError);
}

}  // namespace
}  // namespace kd7
