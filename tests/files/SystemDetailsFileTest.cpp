// The climate-control system editor's values beyond the records (the flow
// curve's intake-air reference, the fan curve and the heat exchanger's
// switches) survive a save and an open; an older file opens with a new
// project's, whatever the project open before held; a damaged section is
// told in the chosen language and changes nothing.
#include "files/ProjectFile.h"
#include "files/SystemDetailsSection.h"
#include "platform/BinaryIO.h"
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

// Day type 1 with fan curve 2 through V1 30 % and V2 80 %, frequency
// controlled, the intake air as reference and a detailed heat exchanger;
// day type 2 with curve 5 and other break points; an airing percentage.
KD7module Details() {
    KD7module p;
    VentilationState& v = p.ventilation;
    v.Bl_IntakeTempAsRef(1) = 1;
    v.Bv_FanControl(1, 0) = 2, v.Bv_FanControl(1, 1) = 1, v.Bv_FanControl(1, 2) = 4;
    v.Bv_FanControlData(1, 1) = 0.3f, v.Bv_FanControlData(1, 2) = 0.8f;
    v.Bv_FanControl(2, 0) = 5;
    v.Bv_FanControlData(2, 0) = -1.5f, v.Bv_FanControlData(2, 2) = 0.45f;
    for (int k = 0; k <= 9; ++k) v.Bv_HxOptions(1, k) = k % 2 == 0 ? 1.0f : 0.0f;
    v.Bv_HxOptions(2, 1) = 1, v.Bv_HxOptions(2, 9) = 0.25f;
    v.AiringPercent(1, 0, 0) = 37;  // in the section after
    return p;
}

void ExpectSameDetails(const VentilationState& a, const VentilationState& b) {
    EXPECT_EQ(a.Bl_IntakeTempAsRef, b.Bl_IntakeTempAsRef);
    EXPECT_EQ(a.Bv_FanControl, b.Bv_FanControl);
    EXPECT_EQ(a.Bv_FanControlData, b.Bv_FanControlData);
    EXPECT_EQ(a.Bv_HxOptions, b.Bv_HxOptions);
}

TEST(SystemDetailsFile, TheDetailsSurviveASaveAndAnOpenAndAnOlderFileHoldsANewProjects) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = Details();
    const Bytes file = WriteProjectBody(a, ctx);
    KD7module b;
    ReadProjectBody(file, b, ctx);
    ExpectSameDetails(b.ventilation, Details().ventilation);
    EXPECT_TRUE(m.ui.messages().empty());

    // An older file read over a project that held other details.
    KD7module c = Details();
    ReadProjectBody(WithSectionBody(file, kLateSystemDetails, std::nullopt), c, ctx);
    ExpectSameDetails(c.ventilation, VentilationState{});
    EXPECT_TRUE(m.ui.messages().empty());
}

TEST(SystemDetailsFile, ADamagedSectionIsToldAndChangesNothing) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = Details();
    const Bytes file = WriteProjectBody(a, ctx);
    BinaryWriter w;
    WriteSystemDetails(w, a.ventilation);
    const Bytes body = w.data();
    // Day type 1: the reference at 0, the fan control at 2..7, its data at 8.
    Bytes reference = body, frequency = body, nan = body;
    reference[0] = 2;
    frequency[4] = 3;
    BinaryWriter n;
    n.f32(std::numeric_limits<float>::quiet_NaN());
    std::copy(n.data().begin(), n.data().end(), nan.begin() + 8);
    ExpectRefusedBySection(WithSectionBody(file, kLateSystemDetails, nan), kLateSystemDetails, ctx);
    struct Case {
        Bytes body;
        const char* english;
        const char* swedish;
    };
    for (const Case& k :
         {Case{reference, "The intake-air reference of the flow curve is marked 2",
               "Flödeskurvans referens till uteluftsintaget är märkt 2"},
          Case{frequency, "The fan's frequency control is marked 3", "Fläktens varvtalsreglering är märkt 3"},
          Case{Bytes(body.begin(), body.end() - 1), "Unexpected end of file", "Filen tar slut för tidigt"}})
        for (const bool swedish : {false, true}) {
            SCOPED_TRACE(k.english);
            m.ui.clear();
            ctx.languageText = test::LanguageFile(swedish ? "svenska.cod" : "english.cod");
            KD7module f = Details();
            ASSERT_NO_THROW(ReadProjectBody(WithSectionBody(file, kLateSystemDetails, k.body), f, ctx));
            const auto said = m.ui.messages();
            ASSERT_EQ(said.size(), 1u);
            EXPECT_EQ(said[0],
                      std::string(swedish ? "Ventilationssystemets fläktkurva och värmeåtervinningens inställningar kunde inte läsas:"
                                          : "The ventilation system's fan curve and heat-recovery settings could not be read:") +
                          "\n" + (swedish ? k.swedish : k.english));
            ExpectSameDetails(f.ventilation, VentilationState{});
            // The sections after it are read.
            EXPECT_EQ(f.ventilation.AiringPercent(1, 0, 0), 37);
        }
}

}  // namespace
}  // namespace kd7
