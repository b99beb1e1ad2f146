/*
 * Prints the air-handling values of a plant at one operating point, from the top of the page form
 * downwards. The texts arrive already formatted; this code chooses which rows apply to the system
 * type and puts in the engine's decimal sign. Every block advances the same y, so a block left out
 * closes up, and the order of the statements is the order on the page.
 */
#include "printouts/PlantStatusPage.h"

#include "base/Texts.h"
#include "print/PrintoutCells.h"
#include "print/Printing.h"


namespace kd7 {

void PrintPlantStatus(Printing& e, const PlantStatusPrintout& p, const PageFormSources& src) {
    Blankett(e, TextOrDefault([&e](int n) { return e.Text(n); }, 19603, "Status Klimatanläggning"), 1, std::string(), 0,
             src);
    const AirHandlingTexts& t = p.texts;
    const PlantStatusWords& w = p.words;
    const char sign = e.DecimalSign();
    constexpr float size = 9;
    float y = 5.0f;
    // Captures y by reference and moves it one row down per call. The label is printed as it
    // stands; only value and share get the decimal sign. An empty share leaves the third column
    // blank.
    auto line = [&](const std::string& label, const std::string& value, const std::string& share) {
        PrintPlainText(e, label, 2.0f, y, 7.0f, 0.5f, size);
        PrintPlainText(e, DecimalPointsAs(value, sign), 9.5f, y, 4.0f, 0.5f, size);
        if (!share.empty()) PrintPlainText(e, DecimalPointsAs(share, sign), 14.0f, y, 4.0f, 0.5f, size);
        y += 0.55f;
    };
    std::string point =
        w.outdoorTemperature + " " + DecimalPointsAs(FormatOneDecimal(p.point.temperature, "°C"), sign) + ", " + p.dayPartText;
    // The user-day text is left out together with its comma when it is empty.
    if (!p.userDayText.empty()) point += ", " + p.userDayText;
    PrintPlainText(e, point, 2.0f, y, 16.0f, 0.5f, size, true);
    y += 0.8f;
    // Exhaust-air systems and those without a unit have no supply side to show.
    const bool noAirTreatment = p.systemType == 4 || p.systemType == 5;
    if (noAirTreatment) {
        PrintPlainText(e, w.noAirTreatment, 2.0f, y, 16.0f, 0.5f, size, true);
        y += 0.8f;
    }
    // Printed as an ordinary row with an empty label, so the two column heads stand exactly above
    // the values and shares.
    line("", w.actualValue, w.portionOfMax + " [%]");
    if (!noAirTreatment) {
        line(w.airflow + " [" + w.airflowUnit + "]", t.airFlow, t.airFlowShare);
        line(w.efficiency + " [%]", t.efficiency, t.efficiencyShare);
        line("", t.recoveredHeat, "");
        line("", t.recoveredCool, "");
        line(w.heatingBattery + " [kW]", t.heatingCoil, t.heatingCoilShare);
    }
    // Radiators are outside the test because they are shown for systems without air treatment too.
    line(w.radiators + " [kW]", t.radiators, t.radiatorsShare);
    if (!noAirTreatment) {
        line(w.coolingBattery + " [kW]", t.coolingBattery, t.coolingBatteryShare);
        line(w.coolingCoil + " [kW]", t.coolingCoil, t.coolingCoilShare);
    }
    y += 0.5f;
    // With air treatment, places 0 to 3 and 5 to 8 are printed; without it, 0 and 5 to 8. The
    // index is shared by names and temperatures, so both arrays must keep the same order.
    for (int i = 0; i < 9; ++i) {
        // The supply side of a system without air treatment is not there.
        if (noAirTreatment && i >= 1 && i <= 4) continue;
        if (i == 4) continue;  // the same temperature as point 3
        line(w.places[i], t.temps[i], "");
    }
    // The duct parts: a system with a supply side shows all four, the others
    // only the exhaust duct before the unit.
    const bool supplySide = p.systemType >= 1 && p.systemType <= 3;
    for (int part = 0; part < 4; ++part) {
        if (!supplySide && part != 2) continue;
        const DuctPartTexts& d = p.ductParts[static_cast<std::size_t>(part)];
        // An empty title drops the whole part, its lines and spacing included.
        if (d.title.empty()) continue;
        y += 0.3f;
        PrintPlainText(e, d.title, 2.0f, y, 16.0f, 0.5f, size, true);
        y += 0.55f;
        for (const auto* lines : {&d.heating, &d.losses})
            for (const std::string& l : *lines)
                if (!l.empty()) {
                    // Indented by 0.5 cm and narrowed as much, so the lines end at the same 18 cm
                    // as the title.
                    PrintPlainText(e, DecimalPointsAs(l, sign), 2.5f, y, 15.5f, 0.5f, size);
                    y += 0.55f;
                }
    }
}

}  // namespace kd7
