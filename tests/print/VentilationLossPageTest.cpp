// The ventilation-loss schematic: the drawing's state for a fixture system
// against hand figures.
#include "print/plant/VentilationLossPage.h"

#include "PrintoutFixture.h"
#include "model/ventilation/VentilationState.h"

#include <LanguageWords.h>

#include <filesystem>

namespace kd7::test {
namespace {

struct VentLoss : Printout {
    VentLossInput in;
    void SetUp() override {
        Printout::SetUp();
        // A balanced system, 90 % motors and fans, SFP 2, shares 0/5/35 and 25/5/0 %.
        in.K = 1;
        in.HR = 75;
        in.Tsup = 17;
        in.Tlow = 5;
        in.SFP = 2;
        in.ms = in.fs = in.me = in.fe = 90;
        in.ps = 0;
        in.pe = 1;
        in.qs = 0;
        in.qe = 1;
        in.s1 = 0;
        in.s2 = 5;
        in.s3 = 35;
        in.e1 = 25;
        in.e2 = 5;
        in.e3 = 0;
        in.r = 10;
    }
    std::vector<VentLossElement> Drawing() { return VentLossDrawingOf(engine, in); }
    static const VentLossElement& At(const std::vector<VentLossElement>& d, const std::string& n) {
        const VentLossElement* e = FindElement(d, n);
        if (!e) throw std::out_of_range(n);
        return *e;
    }
};

TEST_F(VentLoss, DerivedValuesOfABalancedSystem) {
    const VentLossDerived x = VentLossDerivedOf(in);
    // ηs = ηe = 0.9 · 0.9; L = 1 - 0.81 = 0.19; k = 2 / 1215.6 · 10.
    EXPECT_NEAR(x.etaS, 0.81, 1e-9);
    EXPECT_NEAR(x.L, 0.19, 1e-9);
    EXPECT_NEAR(x.k, 0.0164528, 1e-6);
    EXPECT_NEAR(x.G, 0.0164528 * 0.81, 1e-6);
    EXPECT_NEAR(x.As, 0.1, 1e-9);   // supply fan before: 1 - fs / 100
    EXPECT_NEAR(x.Ae, 0.19, 1e-9);  // exhaust fan after: 1 - fe · me / 10000
    EXPECT_NEAR(x.Ms, 0.1, 1e-9);   // (1 - 0.9) · 2 / 2
    const auto d = Drawing();
    // s3 · G = 35 · 0.013327 = 0.466 °C; s2 · G = 0.067 °C.
    EXPECT_EQ(At(d, "DiffTemp(2)").text, "0.47°C");
    EXPECT_EQ(At(d, "DiffTemp(1)").text, "0.07°C");
    // The rest goes to the surroundings: 100 - 40 - 30.
    EXPECT_EQ(At(d, "LeesLa(6)").text, "30.0");
    // The room end: 10 · G.
    EXPECT_EQ(At(d, "DiffTemp(10)").text, "0.13 °C");
    // The supply fan before the exchanger, its motor in the duct: the loss in kW/(m³/s).
    EXPECT_TRUE(At(d, "DiffTemp(8)").shown);
    EXPECT_EQ(At(d, "DiffTemp(8)").text, "0.10 kW/(m³/s)");
    EXPECT_DOUBLE_EQ(At(d, "Fan(0)").x, 2520);
    EXPECT_DOUBLE_EQ(At(d, "Fan(1)").x, 2520);  // the exhaust fan after the exchanger
    EXPECT_FALSE(At(d, "DiffTemp(9)").shown);
    EXPECT_TRUE(At(d, "VVX").shown);
    EXPECT_TRUE(At(d, "Tv(4)").shown);
}

TEST_F(VentLoss, WithoutHeatRecoveryThereIsNoExchanger) {
    Texts({{16600, "Ingen VVX"}});
    in.HR = 0;
    const auto d = Drawing();
    for (const char* n : {"VVX", "VVXp(0)", "FCol(0)", "Tv(0)", "Tv(3)", "Tv(4)", "ExhaustFan_position(0)",
                          "ExhaustFan_position(1)", "InFan_position(0)", "InFan_position(1)"})
        EXPECT_FALSE(At(d, n).shown) << n;
    EXPECT_EQ(At(d, "InAirFanFramel(4)").text, "Ingen VVX");
    EXPECT_EQ(At(d, "InAirFanFramel(10)").text, "Ingen VVX");
}

// The shipped language files: with heat recovery the exchanger carries the
// recovery, without it the fans' frames say there is none; the supply fan's
// frame keeps its name. Every shown text is in the one language.
TEST_F(VentLoss, TheRecoveryLabelsAreInTheLanguage) {
    struct Case {
        const char* file;
        ShownLanguage shown;
        const char* recovery;
        const char* none;
        const char* fan;
    } cases[] = {
        {"svenska.cod", ShownLanguage::Swedish, "Värmeåtervinning 75 %", "Värmeåtervinning saknas", "Tilluftsfläkt"},
        {"english.cod", ShownLanguage::English, "Heat recovery 75 %", "No heat recovery", "Supply-air fan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string file = c.file;
        ASSERT_EQ(settings->Language().SetLanguage(file, std::filesystem::path(KD7_SOURCE_DIR) / "data" / "language"), 2);
        for (const float hr : {75.0f, 0.0f}) {
            in.HR = hr;
            const auto d = Drawing();
            EXPECT_EQ(At(d, "InAirFanFrame(0)").text, c.fan);
            if (hr > 0) {
                EXPECT_EQ(At(d, "Tv(4)").text, c.recovery);
                EXPECT_TRUE(At(d, "Tv(4)").shown);
                EXPECT_NE(At(d, "InAirFanFramel(4)").text, c.none);
            } else {
                EXPECT_EQ(At(d, "InAirFanFramel(4)").text, c.none);
                EXPECT_EQ(At(d, "InAirFanFramel(10)").text, c.none);
                EXPECT_TRUE(At(d, "InAirFanFramel(10)").shown);
            }
            std::vector<ShownText> shown;
            for (const VentLossElement& e : d)
                if (e.shown && !e.text.empty()) shown.push_back({e.name, e.text});
            EXPECT_EQ(ForeignTexts(shown, c.shown), std::vector<std::string>{}) << hr;
        }
    }
}

// Each fan's caption stands over its frame, not across the frame's top line
// (which ran through "Exhaust-air fan" on the printed page).
TEST_F(VentLoss, EachFansCaptionStandsOverItsFrame) {
    for (const int k : {1, 4}) {
        in.K = k;
        const auto d = Drawing();
        for (const int side : {0, 1}) {
            const std::string n = std::to_string(side);
            const VentLossElement& caption = At(d, "InAirFanFrame(" + n + ")");
            const VentLossElement& frame = At(d, "InAirFanFramed(" + n + ")");
            if (!frame.shown) continue;
            EXPECT_TRUE(caption.shown) << k << " " << side;
            EXPECT_LE(caption.y + caption.h, frame.y) << k << " " << side;
            EXPECT_GE(caption.x, frame.x) << k << " " << side;
        }
    }
}

// A unit standing alone beside its value is spelt one way on the page, in
// brackets as the shares' "[%]" and the lowest temperature's "[°C]" (the
// fans' efficiencies printed a bare "%" beside them), and stays inside its
// fan's frame.
TEST_F(VentLoss, EveryUnitLabelIsSpeltInBrackets) {
    const struct {
        int k;
        float hr;
    } cases[] = {{1, 75}, {1, 0}, {3, 60}, {4, 0}};
    for (const auto& c : cases) {
        in.K = c.k;
        in.HR = c.hr;
        const auto d = Drawing();
        int units = 0;
        for (const VentLossElement& e : d) {
            if (!e.shown || e.kind != VentLossElement::Label) continue;
            const bool digits = e.text.find_first_of("0123456789") != std::string::npos;
            if (digits || (e.text.find('%') == std::string::npos && e.text.find("°C") == std::string::npos)) continue;
            ++units;
            EXPECT_TRUE(e.text == "[%]" || e.text == "[°C]") << c.k << " " << e.name << " '" << e.text << "'";
            if (e.name.rfind("InAirFanFramel", 0) == 0) {
                const VentLossElement& frame = At(d, e.name.back() == ')' && std::stoi(e.name.substr(15)) >= 6
                                                         ? "InAirFanFramed(1)" : "InAirFanFramed(0)");
                EXPECT_LE(e.x + e.w, frame.x + frame.w) << e.name;
            }
        }
        EXPECT_GE(units, 2) << c.k;  // the exhaust fan's two efficiencies at least
    }
}

TEST_F(VentLoss, AnExhaustAirSystemHasTheShortDuct) {
    in.K = 4;
    in.e1 = 100;
    in.e1 = 37.5f;
    const auto d = Drawing();
    EXPECT_DOUBLE_EQ(At(d, "Duct(1)").x, 4440);
    EXPECT_DOUBLE_EQ(At(d, "Duct(1)").w, 3015);
    EXPECT_DOUBLE_EQ(At(d, "Fan(1)").x, 4680);
    EXPECT_FALSE(At(d, "Duct(0)").shown);
    EXPECT_EQ(At(d, "LeesLa(6)").text, "62.5");  // 100 - e1
    const VentLossDerived x = VentLossDerivedOf(in);
    EXPECT_NEAR(x.Me, 0.1 * 2, 1e-9);  // the one fan's motor, not halved
}

TEST_F(VentLoss, AMotorEfficiencyOutOfRangeShowsTheWarning) {
    struct Case {
        float ms;
        bool warning;
    } cases[] = {{120, true}, {-5, true}, {0, false}, {100, false}, {90, false}};
    for (const Case& c : cases) {
        in.ms = c.ms;
        const auto d = Drawing();
        EXPECT_EQ(At(d, "Fange(2)").shown, c.warning) << c.ms;
        EXPECT_EQ(At(d, "Fange(0)").shown, !c.warning) << c.ms;
    }
    // After the exchanger (any non-zero position) the motor shows nothing.
    in.ps = 0.5f;
    const auto d = Drawing();
    EXPECT_FALSE(At(d, "Fange(0)").shown);
    EXPECT_FALSE(At(d, "DiffTemp(8)").shown);
    EXPECT_DOUBLE_EQ(At(d, "Fan(0)").x, 2520);  // but placed as before it (not exactly 1)
}

TEST_F(VentLoss, EqualDayTypesGiveOnePage) {
    VentilationState v;
    for (int d = 1; d <= 2; ++d) {
        v.Bv_Systemval(d) = 1;
        v.Bv_Fantal(d) = 2;
        v.Bv_SysLossTable(d, 3, 1) = 90;
    }
    EXPECT_TRUE(VentLossEqual(v));
    EXPECT_EQ(PrintVentLossPages(engine, v, true, src), 1);
    EXPECT_EQ(printer.pages, 0);
    v.Bv_Fantal(2) = 1.5f;
    EXPECT_FALSE(VentLossEqual(v));
    printer.calls.clear();
    EXPECT_EQ(PrintVentLossPages(engine, v, true, src), 2);
    // Without a second day type one page, whatever the second holds.
    EXPECT_EQ(PrintVentLossPages(engine, v, false, src), 1);
    // The table's places: supply motor and fan at row 3, exhaust at row 4, shares rows 1 and 2.
    v.Bv_SysLossTable(1, 1, 3) = 35;
    v.Bv_SysLossTable(1, 2, 1) = 25;
    v.Bv_SysLossTable(1, 5, 1) = 4;
    const VentLossInput read = VentLossInputOf(v, 1);
    EXPECT_EQ(read.ms, 90);
    EXPECT_EQ(read.s3, 35);
    EXPECT_EQ(read.e1, 25);
    EXPECT_EQ(read.r, 4);
}

}  // namespace
}  // namespace kd7::test
