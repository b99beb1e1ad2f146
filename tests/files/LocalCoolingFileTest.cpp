// The room types' local cooling beyond the records: its schedules of both
// seasons and user-day types, its operating hours and the weekend's powers
// survive a save and an open on another machine; an older file opens with
// no schedule and no hours, whatever the project open before held; a
// damaged section is told in the chosen language and changes nothing.
#include "files/LocalCoolingSection.h"
#include "files/ProjectFile.h"
#include "platform/BinaryIO.h"
#include "settings/ProgramSettings.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

#include "LateSectionEdit.h"
#include "ProjectFileFixture.h"

#include <LanguageFiles.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace kd7 {
namespace {

struct Key {
    int u, season, room;
    const char* name;
    float offAt;  // minutes: on from 08:00 to here
};
// Workday summer and winter of different room types, and the weekend's summer.
constexpr Key kKeys[] = {{1, 1, 1, "Kyldisk", 780}, {1, 2, 2, "Vinter", 900}, {2, 1, 1, "Helg", 720}};

// Two room types with local cooling; the workday's powers are in the
// records, the rest only in the section.
KD7module Cooling() {
    KD7module p;
    LoadState& l = p.loads;
    l.Ll_Max_rumstyper = 2;
    ApplySaveRules(p);
    for (int r = 1; r <= 2; ++r) {
        l.Ll_CoolCounter(1, r) = 1;
        for (int u = 1; u <= 2; ++u)
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b) {
                    l.Lv_Load(u, 0, a, b, r) = 1.5f * u + a;
                    l.Lv_Load(u, -1, a, b, r) = 4.0f * u + b + r;
                    l.Lv_Load(u, -2, a, b, r) = a == 1 ? 5.0f + r : 3.0f + u;
                }
    }
    return p;
}

void Schedule(ShemaGrupp& gs, ShemaGruppMessages& msg, const Key& k) {
    Shema& s = gs.LShema(k.u, -1, k.season, k.room, msg);
    s.Namn = k.name;
    s.Ntal = 1;
    s.Mat(0, 0) = 0, s.Mat(0, 1) = 0;
    s.Mat(1, 0) = 480, s.Mat(1, 1) = 1;
    s.Mat(2, 0) = k.offAt, s.Mat(2, 1) = 0;
}

// The three local-cooling schedules and a lighting schedule besides.
void Schedules(Machine& m) {
    ShemaGruppMessages msg{m.ui, {}};
    ShemaGrupp& gs = m.settings->GS();
    gs.LShema(1, 1, 1, 1, msg).Namn = "Belysning";
    for (const Key& k : kKeys) Schedule(gs, msg, k);
}

void ExpectNoLocalCoolingSchedule(const ShemaGrupp& gs) {
    for (int u = 1; u <= 2; ++u)
        for (int b = 1; b <= 2; ++b)
            for (int r = 0; r <= 100; ++r) EXPECT_EQ(gs.ExistShema(u, -1, b, r), 0) << u << b << r;
}

// A file without the section: the workday's powers as its records hold
// them (also the weekend's), no hours.
void ExpectOlderFilesCooling(const LoadState& l) {
    for (int r = 1; r <= 2; ++r)
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b) {
                for (int u = 1; u <= 2; ++u) {
                    EXPECT_FLOAT_EQ(l.Lv_Load(u, 0, a, b, r), 1.5f + a);
                    EXPECT_FLOAT_EQ(l.Lv_Load(u, -1, a, b, r), 4.0f + b + r);
                    EXPECT_FLOAT_EQ(l.Lv_Load(u, -2, a, b, r), 0);
                }
            }
}

TEST(LocalCoolingFile, SchedulesHoursAndWeekendPowersSurviveASaveAndAnOpenElsewhere) {
    Machine m;
    auto ctx = m.ctx();
    Schedules(m);
    KD7module a = Cooling();
    const Bytes file = WriteProjectBody(a, ctx);

    Machine other;
    auto otherCtx = other.ctx();
    KD7module b;
    ReadProjectBody(file, b, otherCtx);
    EXPECT_TRUE(other.ui.messages().empty());
    EXPECT_TRUE(b.loads.Lv_Load == Cooling().loads.Lv_Load);
    const ShemaGrupp& gs = other.settings->GS();
    for (const Key& k : kKeys) {
        SCOPED_TRACE(k.name);
        const Shema* s = gs.FindShema(k.u, -1, k.season, k.room);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Namn, k.name);
        ASSERT_EQ(s->Ntal, 1);
        EXPECT_FLOAT_EQ(s->Mat(1, 0), 480);
        EXPECT_FLOAT_EQ(s->Mat(2, 0), k.offAt);
    }
    EXPECT_EQ(gs.ExistShema(1, -1, 2, 1), 0);
    EXPECT_EQ(gs.ExistShema(2, -1, 2, 2), 0);
    // Every key has a slot of its own: the lighting schedule is still its own.
    ASSERT_NE(gs.FindShema(1, 1, 1, 1), nullptr);
    EXPECT_EQ(gs.FindShema(1, 1, 1, 1)->Namn, "Belysning");
    EXPECT_NE(gs.ExistShema(1, 1, 1, 1), gs.ExistShema(1, -1, 1, 1));

    // Saved again from there, the section is the same.
    const Bytes again = WriteProjectBody(b, otherCtx);
    const auto before = LateSectionBodyAt(file, kLateLocalCooling);
    const auto after = LateSectionBodyAt(again, kLateLocalCooling);
    ASSERT_TRUE(before && after);
    EXPECT_TRUE(std::equal(before->first, before->first + before->second, after->first, after->first + after->second));
}

// Read over the project just read (its schedules in the group), a file
// without the section keeps none of them.
TEST(LocalCoolingFile, AnOlderFileHoldsNoScheduleAndNoHours) {
    Machine m;
    auto ctx = m.ctx();
    Schedules(m);
    KD7module a = Cooling();
    const Bytes file = WriteProjectBody(a, ctx);
    KD7module b;
    ReadProjectBody(file, b, ctx);
    ASSERT_NE(m.settings->GS().FindShema(1, -1, 1, 1), nullptr);

    KD7module c = Cooling();
    ReadProjectBody(WithSectionBody(file, kLateLocalCooling, std::nullopt), c, ctx);
    EXPECT_TRUE(m.ui.messages().empty());
    ExpectNoLocalCoolingSchedule(m.settings->GS());
    ExpectOlderFilesCooling(c.loads);
    ASSERT_NE(m.settings->GS().FindShema(1, 1, 1, 1), nullptr);
    EXPECT_EQ(m.settings->GS().FindShema(1, 1, 1, 1)->Namn, "Belysning");
}

TEST(LocalCoolingFile, ADamagedSectionIsToldAndChangesNothing) {
    Machine m;
    auto ctx = m.ctx();
    Schedules(m);
    KD7module a = Cooling();
    const Bytes file = WriteProjectBody(a, ctx);
    BinaryWriter w;
    WriteLocalCooling(w, a.loads, m.settings->GS());
    const Bytes body = w.data();
    // The room-type count, then 2 x 2 x 12 values, the schedule count at
    // byte 194 and the first schedule's user-day type, season and room type.
    auto with16 = [&](std::size_t at, std::int16_t v) {
        Bytes b = body;
        BinaryWriter x;
        x.i16(v);
        std::copy(x.data().begin(), x.data().end(), b.begin() + static_cast<std::ptrdiff_t>(at));
        return b;
    };
    Bytes nan = body;
    BinaryWriter n;
    n.f32(std::numeric_limits<float>::quiet_NaN());
    std::copy(n.data().begin(), n.data().end(), nan.begin() + 2 + 4 * 30);
    ExpectRefusedBySection(WithSectionBody(file, kLateLocalCooling, nan), kLateLocalCooling, ctx);
    struct Case {
        Bytes body;
        const char* english;
        const char* swedish;
    };
    const Case cases[] = {
        {with16(0, 101), "A local-cooling room-type count of 101", "Ett antal rumstyper för lokal kyla på 101"},
        {with16(194, 9), "A local-cooling schedule count of 9", "Ett antal scheman för lokal kyla på 9"},
        {with16(200, 3), "A local-cooling schedule at 1, 1, 3", "Ett schema för lokal kyla vid 1, 1, 3"},
        {with16(198, 0), "A local-cooling schedule at 1, 0, 1", "Ett schema för lokal kyla vid 1, 0, 1"},
        {Bytes(body.begin(), body.end() - 1), "Unexpected end of file", "Filen tar slut för tidigt"},
    };
    for (const Case& k : cases)
        for (const bool swedish : {false, true}) {
            SCOPED_TRACE(k.english);
            m.ui.clear();
            ctx.languageText = test::LanguageFile(swedish ? "svenska.cod" : "english.cod");
            KD7module f = Cooling();
            ASSERT_NO_THROW(ReadProjectBody(WithSectionBody(file, kLateLocalCooling, k.body), f, ctx));
            const auto said = m.ui.messages();
            ASSERT_EQ(said.size(), 1u);
            EXPECT_EQ(said[0], std::string(swedish ? "Rumstypernas lokala kyla och dess scheman kunde inte läsas:"
                                                   : "The room types' local cooling and its schedules could not be read:") +
                                   "\n" + (swedish ? k.swedish : k.english));
            ExpectNoLocalCoolingSchedule(m.settings->GS());
            ExpectOlderFilesCooling(f.loads);
        }
}

}  // namespace
}  // namespace kd7
