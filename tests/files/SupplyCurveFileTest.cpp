// The heat-production system's supply and return temperature curves in the
// project file: they survive a save and an open, an older file holds a new
// set's curves, and a damaged section is told while the rest opens.
#include "files/ProjectFile.h"
#include "files/SupplyCurveSection.h"
#include "platform/BinaryIO.h"
#include "simulation/project/KD7module.h"

#include "ProjectFileFixture.h"

#include <LanguageFiles.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace kd7 {
namespace {

// A radiator curve 55/45 at -20 °C through a break point at 0 °C (40/33)
// to 20/20 at +20 °C, the return shown and the cold end held; a
// ventilation curve without break points; hot water at 58 °C.
KD7module Curves() {
    KD7module p;
    Primärenergi& s = p.supply.EnergySupply;
    s.FrRadCurvReturShow = 1;
    s.FrRadCurvLowConst = 1;
    s.FrRadCurvFrBryt = 1;
    const float rad[3][3] = {{20, 20, 20}, {-20, 55, 45}, {0, 40, 33}};  // points -1, 0, 1
    for (int p = -1; p <= 1; ++p)
        for (int v = 1; v <= 3; ++v) s.FrRadCurv(v, p) = rad[p + 1][v - 1];
    s.FrVentCurvHighConst = 1;
    s.FrVentCurvFrBryt = 0;
    s.FrVentCurv(1, 0) = -25, s.FrVentCurv(2, 0) = 35, s.FrVentCurv(3, 0) = 25;
    s.FrWaterFram = 58;
    return p;
}

void ExpectSameCurves(const Primärenergi& a, const Primärenergi& b) {
    EXPECT_EQ(a.FrRadCurvReturShow, b.FrRadCurvReturShow);
    EXPECT_EQ(a.FrRadCurvLowConst, b.FrRadCurvLowConst);
    EXPECT_EQ(a.FrRadCurvHighConst, b.FrRadCurvHighConst);
    EXPECT_EQ(a.FrRadCurvFrBryt, b.FrRadCurvFrBryt);
    EXPECT_EQ(a.FrVentCurvReturShow, b.FrVentCurvReturShow);
    EXPECT_EQ(a.FrVentCurvLowConst, b.FrVentCurvLowConst);
    EXPECT_EQ(a.FrVentCurvHighConst, b.FrVentCurvHighConst);
    EXPECT_EQ(a.FrVentCurvFrBryt, b.FrVentCurvFrBryt);
    for (int p = -1; p <= 2; ++p)
        for (int v = 1; v <= 3; ++v) {
            EXPECT_EQ(a.FrRadCurv(v, p), b.FrRadCurv(v, p)) << v << " " << p;
            EXPECT_EQ(a.FrVentCurv(v, p), b.FrVentCurv(v, p)) << v << " " << p;
        }
    EXPECT_EQ(a.FrWaterFram, b.FrWaterFram);
}

// The file with the curves' section replaced by `body` (none: left out).
Bytes WithCurveBody(const Bytes& file, const std::optional<Bytes>& body) {
    BinaryWriter tag;
    WriteTagString(tag, kLateSupplyCurves);
    const auto at = std::search(file.begin(), file.end(), tag.data().begin(), tag.data().end());
    if (at == file.end()) ADD_FAILURE() << "no curve section";
    const auto bodyAt = at + static_cast<std::ptrdiff_t>(tag.data().size());
    const Bytes length(bodyAt, bodyAt + 4);
    BinaryReader r(length);
    const std::int32_t n = r.i32();
    Bytes out(file.begin(), at - 4);
    out.insert(out.end(), bodyAt + 4 + n, file.end());
    if (body) {
        BinaryWriter w;
        w.f32(kLateSectionStamp);
        WriteTagString(w, kLateSupplyCurves);
        w.i32(static_cast<std::int32_t>(body->size()));
        w.bytes(body->data(), body->size());
        out.insert(out.end(), w.data().begin(), w.data().end());
    }
    return out;
}

TEST(SupplyCurveFile, TheCurvesSurviveASaveAndAnOpenAndAnOlderFileHoldsANewSetsCurves) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = Curves();
    const Bytes file = WriteProjectBody(a, ctx);
    KD7module b;
    ReadProjectBody(file, b, ctx);
    ExpectSameCurves(b.supply.EnergySupply, a.supply.EnergySupply);

    KD7module c = Curves();  // the project open before: its curves must not stay
    ReadProjectBody(WithCurveBody(file, std::nullopt), c, ctx);
    ExpectSameCurves(c.supply.EnergySupply, Primärenergi{});
    EXPECT_TRUE(m.ui.messages().empty());
}

TEST(SupplyCurveFile, ADamagedSectionIsToldAndChangesNothingElse) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = Curves();
    a.record.Bs_beskriv(0) = "Förskolan";
    BinaryWriter w;
    WriteSupplyCurves(w, a.supply.EnergySupply);
    const Bytes body = w.data();
    const auto i16At = [&](std::size_t at, std::int16_t v) {
        Bytes b = body;
        b[at] = static_cast<std::uint8_t>(v & 0xff), b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xff);
        return b;
    };
    const auto f32At = [&](std::size_t at, float v) {
        BinaryWriter x;
        x.f32(v);
        Bytes b = body;
        std::copy(x.data().begin(), x.data().end(), b.begin() + static_cast<std::ptrdiff_t>(at));
        return b;
    };
    // The radiator curve: switches at 0, 2, 4, the count at 6, points -1, 0
    // and 1 from 8 on (12 bytes each); point 1's outdoor temperature at 32.
    struct Case {
        const char* what;
        Bytes body;
        const char* english;
        const char* swedish;
    };
    const std::vector<Case> cases{
        {"cut", Bytes(body.begin(), body.begin() + 30), "Unexpected end of file", "Filen tar slut för tidigt"},
        {"a switch of 2", i16At(2, 2), "A curve's switch is marked 2", "Ett val för en kurva är märkt 2"},
        {"300 break points", i16At(6, 300), "A curve holds 300 break points", "En kurva har 300 brytpunkter"},
        {"no number", f32At(36, std::numeric_limits<float>::infinity()), "A temperature of the curves is no number",
         "En temperatur i kurvorna är inget tal"},
        {"out of order", f32At(32, -30), "A curve's outdoor temperatures are out of order",
         "En kurvas utetemperaturer är inte i ordning"},
    };
    for (const Case& c : cases)
        for (const bool swedish : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (swedish ? " (svenska)" : " (english)"));
            m.ui.clear();
            ctx.languageText = test::LanguageFile(swedish ? "svenska.cod" : "english.cod");
            KD7module b = Curves();
            ASSERT_NO_THROW(ReadProjectBody(WithCurveBody(WriteProjectBody(a, ctx), c.body), b, ctx));
            const auto said = m.ui.messages();
            ASSERT_EQ(said.size(), 1u);
            EXPECT_EQ(said[0], std::string(swedish ? "Fram- och returtemperaturkurvorna kunde inte läsas:"
                                                   : "The supply and return temperature curves could not be read:") +
                                   "\n" + (swedish ? c.swedish : c.english));
            ExpectSameCurves(b.supply.EnergySupply, Primärenergi{});
            EXPECT_EQ(b.record.Bs_beskriv(0), "Förskolan");
        }
}

}  // namespace
}  // namespace kd7
