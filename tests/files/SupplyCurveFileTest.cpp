// What the heat-supply windows set beyond the set's own section, in the
// project file's late sections: the heat-production system's supply and
// return temperature curves and the heat pumps' exhaust-air limits. Each
// survives a save and an open, an older file holds a new set's values, and
// a damaged section is told while the rest opens.
#include "files/ProjectFile.h"
#include "files/SupplyCurveSection.h"
#include "files/UnitExhaustAirSection.h"
#include "platform/BinaryIO.h"
#include "simulation/project/KD7module.h"

#include "LateSectionEdit.h"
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
    // Each row holds outdoor, supply and return temperature, in the order of the first index 1 to
    // 3. The warm end is point -1, the cold end point 0, and break points count up from 1.
    const float rad[3][3] = {{20, 20, 20}, {-20, 55, 45}, {0, 40, 33}};  // points -1, 0, 1
    // This p counts curve points and hides the project p within the loop. Point p takes row p + 1,
    // so p = 1 gets {0, 40, 33}, the break point.
    for (int p = -1; p <= 1; ++p)
        for (int v = 1; v <= 3; ++v) s.FrRadCurv(v, p) = rad[p + 1][v - 1];
    s.FrVentCurvHighConst = 1;
    s.FrVentCurvFrBryt = 0;
    s.FrVentCurv(1, 0) = -25, s.FrVentCurv(2, 0) = 35, s.FrVentCurv(3, 0) = 25;
    s.FrWaterFram = 58;
    return p;
}

// Compares with exact equality, which holds because the figures are stored as 32-bit floats and
// come back bit for bit. The first argument is what was read, the second what is expected; a fresh
// Primärenergi as the second asks for a new set's curves.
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


// One saved body serves both halves: read whole it must give the curves back, and read without the
// curve section it must give a new set's, with no message to the user in either case.
TEST(SupplyCurveFile, TheCurvesSurviveASaveAndAnOpenAndAnOlderFileHoldsANewSetsCurves) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = Curves();
    const Bytes file = WriteProjectBody(a, ctx);
    KD7module b;
    ReadProjectBody(file, b, ctx);
    ExpectSameCurves(b.supply.EnergySupply, a.supply.EnergySupply);

    KD7module c = Curves();  // the project open before: its curves must not stay
    ReadProjectBody(WithSectionBody(file, kLateSupplyCurves, std::nullopt), c, ctx);
    ExpectSameCurves(c.supply.EnergySupply, Primärenergi{});
    EXPECT_TRUE(m.ui.messages().empty());
}

// Each damage is put into a valid section body while the project around it stays whole. The read
// must then return normally, give one message in the chosen language, leave a new set's curves and
// still bring in the rest.
TEST(SupplyCurveFile, ADamagedSectionIsToldAndChangesNothingElse) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = Curves();
    a.record.Bs_beskriv(0) = "Förskolan";
    BinaryWriter w;
    WriteSupplyCurves(w, a.supply.EnergySupply);
    const Bytes body = w.data();
    // Returns a changed copy, so body stays valid for the next case. The low byte goes first: 300
    // is 0x012C and is stored as 2C 01.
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
    // Offset 36 is point 1's supply temperature, four bytes after its outdoor temperature, so
    // infinity takes the place of 40.
    ExpectRefusedBySection(WithSectionBody(WriteProjectBody(a, ctx), kLateSupplyCurves,
                                           f32At(36, std::numeric_limits<float>::infinity())),
                           kLateSupplyCurves, ctx);
    // The cut after 30 bytes falls inside point 0's return temperature, which takes 28 to 31.
    // Offset 2 is the second switch. The -30 at 32 makes the break point colder than the cold end
    // at -20, which breaks the order.
    const std::vector<Case> cases{
        {"cut", Bytes(body.begin(), body.begin() + 30), "Unexpected end of file", "Filen tar slut för tidigt"},
        {"a switch of 2", i16At(2, 2), "A curve's switch is marked 2", "Ett val för en kurva är märkt 2"},
        {"300 break points", i16At(6, 300), "A curve holds 300 break points", "En kurva har 300 brytpunkter"},
        {"out of order", f32At(32, -30), "A curve's outdoor temperatures are out of order",
         "En kurvas utetemperaturer är inte i ordning"},
    };
    for (const Case& c : cases)
        for (const bool swedish : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (swedish ? " (svenska)" : " (english)"));
            // Messages pile up in m over the rounds, so they are emptied before each read;
            // otherwise the count of one would fail from the second round on.
            m.ui.clear();
            ctx.languageText = test::LanguageFile(swedish ? "svenska.cod" : "english.cod");
            // b holds curves before the read, so a damaged section passed over without a reset
            // would leave them and fail the comparison with a new set.
            KD7module b = Curves();
            ASSERT_NO_THROW(ReadProjectBody(WithSectionBody(WriteProjectBody(a, ctx), kLateSupplyCurves, c.body), b, ctx));
            const auto said = m.ui.messages();
            ASSERT_EQ(said.size(), 1u);
            EXPECT_EQ(said[0], std::string(swedish ? "Fram- och returtemperaturkurvorna kunde inte läsas:"
                                                   : "The supply and return temperature curves could not be read:") +
                                   "\n" + (swedish ? c.swedish : c.english));
            // Nothing of a damaged section is kept, not even the values ahead of the damage: in
            // the cut case the switches and point -1 were readable, yet they too must be a new
            // set's.
            ExpectSameCurves(b.supply.EnergySupply, Primärenergi{});
            EXPECT_EQ(b.record.Bs_beskriv(0), "Förskolan");
        }
}

// Two units with exhaust-air limits of their own; the second's switch is
// off but its figures were typed.
KD7module ExhaustAir() {
    KD7module p;
    Primärenergi& s = p.supply.EnergySupply;
    s.UnitNr = s.NrOfUnits = 2;
    const float share[] = {0.6f, 0.25f}, temp[] = {3.5f, -2};
    for (int u = 1; u <= 2; ++u) {
        // Each index gets a unit object of its own; one shared object would end with the second
        // unit's figures under both.
        auto unit = std::make_shared<PrimärEnergiUnits>();
        unit->LimetedPowerOfAir = u == 1 ? 1 : 0;
        unit->LimetedSourcePower_AirFlowPart = share[u - 1];
        unit->LimetedSourcePower_ExhaustTemp = temp[u - 1];
        s.Unit(u, unit);
    }
    return p;
}

// The units themselves are stored elsewhere in the project body, so they open even when the
// section with their limits is left out or damaged; the limit fields then stay 0.
TEST(UnitExhaustAirFile, EachUnitsLimitSurvivesASaveAndAnOpenAndADamagedSectionIsTold) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = ExhaustAir();
    const Bytes file = WriteProjectBody(a, ctx);
    KD7module b;
    ReadProjectBody(file, b, ctx);
    for (int u = 1; u <= 2; ++u) {
        SCOPED_TRACE(u);
        const auto x = a.supply.EnergySupply.Unit(u), y = b.supply.EnergySupply.Unit(u);
        ASSERT_NE(y, nullptr);
        EXPECT_EQ(y->LimetedPowerOfAir, x->LimetedPowerOfAir);
        EXPECT_EQ(y->LimetedSourcePower_AirFlowPart, x->LimetedSourcePower_AirFlowPart);
        EXPECT_EQ(y->LimetedSourcePower_ExhaustTemp, x->LimetedSourcePower_ExhaustTemp);
    }
    // An older file: the units read hold no limit.
    KD7module c;
    ReadProjectBody(WithSectionBody(file, kLateUnitExhaustAir, std::nullopt), c, ctx);
    EXPECT_EQ(c.supply.EnergySupply.Unit(1)->LimetedPowerOfAir, 0);
    EXPECT_EQ(c.supply.EnergySupply.Unit(1)->LimetedSourcePower_AirFlowPart, 0);
    EXPECT_TRUE(m.ui.messages().empty());

    // A unit limited by its source power takes no exhaust-air switch.
    KD7module d = ExhaustAir();
    // Both switches are now on for unit 1 in d. After the save and the open only the source-power
    // one remains, so the two exclude each other in the opened project.
    d.supply.EnergySupply.Unit(1)->LimetedSourcePower = 1;
    KD7module e;
    ReadProjectBody(WriteProjectBody(d, ctx), e, ctx);
    EXPECT_EQ(e.supply.EnergySupply.Unit(1)->LimetedSourcePower, 1);
    EXPECT_EQ(e.supply.EnergySupply.Unit(1)->LimetedPowerOfAir, 0);

    BinaryWriter w;
    WriteUnitExhaustAir(w, a.supply.EnergySupply);
    const Bytes body = w.data();
    // The unit count is at 0, unit 1's switch at 2 and its air share at 4. Changing only the low
    // byte is enough, as the high byte is 0: the count 2 becomes 30 and the switch 1 becomes 2.
    Bytes count = body, flag = body, nan = body;
    count[0] = 30;
    flag[2] = 2;
    BinaryWriter n;
    n.f32(std::numeric_limits<float>::quiet_NaN());
    std::copy(n.data().begin(), n.data().end(), nan.begin() + 4);
    ExpectRefusedBySection(WithSectionBody(file, kLateUnitExhaustAir, nan), kLateUnitExhaustAir, ctx);
    struct Case {
        Bytes body;
        const char* english;
        const char* swedish;
    };
    // Seven bytes end one byte short of unit 1's air share, which takes 4 to 7.
    for (const Case& k : {Case{count, "The exhaust-air limits hold 30 units", "Frånluftsbegränsningarna gäller 30 enheter"},
                          Case{flag, "An exhaust-air limit's switch is marked 2", "En frånluftsbegränsnings val är märkt 2"},
                          Case{Bytes(body.begin(), body.begin() + 7), "Unexpected end of file", "Filen tar slut för tidigt"}})
        for (const bool swedish : {false, true}) {
            SCOPED_TRACE(k.english);
            m.ui.clear();
            ctx.languageText = test::LanguageFile(swedish ? "svenska.cod" : "english.cod");
            KD7module f;
            ASSERT_NO_THROW(ReadProjectBody(WithSectionBody(file, kLateUnitExhaustAir, k.body), f, ctx));
            const auto said = m.ui.messages();
            ASSERT_EQ(said.size(), 1u);
            EXPECT_EQ(said[0], std::string(swedish ? "Värmepumparnas begränsning av frånluften kunde inte läsas:"
                                                   : "The heat pumps' exhaust-air limits could not be read:") +
                                   "\n" + (swedish ? k.swedish : k.english));
            EXPECT_EQ(f.supply.EnergySupply.Unit(1)->LimetedPowerOfAir, 0);
            // Unit 2's figure was saved as -2, so 0 here shows that it took nothing from the
            // damaged section.
            EXPECT_EQ(f.supply.EnergySupply.Unit(2)->LimetedSourcePower_ExhaustTemp, 0);
            EXPECT_EQ(f.supply.EnergySupply.UnitNr, 2);
        }
}

}  // namespace
}  // namespace kd7
