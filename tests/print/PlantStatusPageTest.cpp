// The printed plant status on the recording surface: a system with a supply
// side (types 1..3) prints its supply-side values, temperatures and all four
// duct parts; one without air treatment (4, 5) prints its cover text, no
// supply side and only the exhaust duct before the unit.
#include "printouts/PlantStatusPage.h"

#include "PrintoutFixture.h"

using namespace kd7;

namespace {

struct PlantStatusPage : test::Printout {
    PlantStatusPrintout Filled(int systemType) const {
        PlantStatusPrintout p;
        p.systemType = systemType;
        p.dayPartText = "Daytime";
        p.texts.airFlow = "0.35", p.texts.heatingCoil = "2.5", p.texts.radiators = "4.0";
        p.texts.coolingBattery = "1.1", p.texts.coolingCoil = "0.7", p.texts.efficiency = "80";
        for (int i = 0; i < 9; ++i) p.texts.temps[static_cast<std::size_t>(i)] = "T" + std::to_string(i);
        for (int d = 0; d < 4; ++d) p.ductParts[static_cast<std::size_t>(d)].title = "Duct " + std::to_string(d);
        return p;
    }
};

TEST_F(PlantStatusPage, TheSupplySideIsPrintedOnlyForASystemThatHasOne) {
    for (int system = 1; system <= 5; ++system) {
        printer.calls.clear();
        PrintPlantStatus(engine, Filled(system), src);
        const auto& c = printer.calls;
        const bool supply = system <= 3;
        EXPECT_EQ(Has(c, "No air treatment"), !supply) << system;
        for (const char* s : {"Airflow [l/s,m²]", "Heating battery [kW]", "Cooling battery [kW]", "Cooling coil [kW]",
                              "0.35", "2.5", "1.1", "T1", "T2", "T3", "Duct 0", "Duct 1", "Duct 3"})
            EXPECT_EQ(Has(c, s), supply) << system << " " << s;
        // Both kinds: the radiators, the outdoor air, the room and exhaust
        // temperatures and the exhaust duct before the unit.
        for (const char* s : {"Radiators [kW]", "4.0", "T0", "T5", "T6", "T7", "T8", "Duct 2"})
            EXPECT_TRUE(Has(c, s)) << system << " " << s;
        EXPECT_FALSE(Has(c, "T4")) << system;  // the same point as T3
    }
}

}  // namespace
