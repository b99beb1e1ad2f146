#include "model/regulation/BBRText13Sheet.h"

#include "base/FormatPattern.h"

#include <cmath>

namespace kd7 {

const BBRSheetLine* BBRText13Sheet::Line(std::string_view name) const {
    for (const auto& l : Lines)
        if (l.Name == name) return &l;
    return nullptr;
}

std::string PS(float v, char d) {
    if (v <= 1000) return FormatPattern(v, "0", d) + " kWh";
    if (v <= 1000000) return FormatPattern(v / 1000.0, "0.0", d) + " MWh";
    if (v <= 1000000000) return FormatPattern(v / 1000000.0, "0.0", d) + " GWh";
    return FormatPattern(v / 1000000000.0, "0.0", d) + " TWh";
}

std::string TotSolElText(const BBR_Class& c, float area, char d) {
    const float T = c.Solceller_Tot_ÄrVärde, E = c.Solceller_Export_ÄrVärde;
    if (!(T > 0)) return {};
    std::string t = "Totalt insamlad solel " + PS(T * area, d) + " ( " + FormatPattern(T, "0.00", d) + " kWh/m²)";
    if (E > 0) t += " Export av " + PS(E * area, d);
    return t;
}

BBRText13Sheet FillBBRText13(const BBR_Class& c, const std::string& climateName, float area, char d) {
    BBRText13Sheet s;
    auto F = [d](float x) { return FormatPattern(x, "0.00", d); };
    auto add = [&s](std::string name, std::string text) -> BBRSheetLine& {
        s.Lines.push_back({std::move(name), std::move(text)});
        return s.Lines.back();
    };
    auto heading = [&add](std::string text) { add("", std::move(text)).Heading = true; };
    auto verdict = [&add](std::string name, bool ok, const std::string& yes, const std::string& no) {
        BBRSheetLine& l = add(std::move(name), ok ? yes : "EJ " + no);
        l.Bold = !ok;
        l.Red = !ok;
    };

    std::string edition = c.VersionsNamn();
    for (std::size_t at; (at = edition.find("SVERIGE ")) != std::string::npos;) edition.erase(at, 8);
    add("HEADER", "Redovisning av specifik energianvändning enligt " + edition).Bold = true;
    add("SEC_HEADER", c.ByggnadsNamnet() + " i zon " + std::to_string(c.zon) + ". Klimatdata för " + climateName);
    if (c.BenVersion > 0) add("BENINFO", "Vid simuleringen har indata valts enligt BEN " + FormatPattern(c.BenVersion, "0.0", d));

    heading("Värmeenergi");
    add("", "Radiatorvärme + Värmning av tilluft + Varmvatten - Solceller => Summa");
    add("Värme", F(c.Värme_Radiator_ÄrVärde) + " + " + F(c.Värme_Ventilation_ÄrVärde) + " + " +
                     F(c.Värme_Varmvatten_ÄrVärde) + " - " + F(c.Värme_FrånSolceller_ÄrVärde) + " => " +
                     F(c.Värme_ÄrVärde) + " [kWh/m²]");
    heading("Kylenergi");
    add("", "Fjärrkyla - Egenproducerad kyla => Summa");
    add("Kyla", F(c.Fjärrkyla_ÄrVärde) + " - " + F(c.Frikyla_ÄrVärde) + " => " + F(c.Kylenergi_ÄrVärde) + " [kWh/m²]");

    heading("Fastighetsel");
    // With a cooling factor other than 1 the raw value and the compensated one are both shown.
    auto machine = [&](float raw, float komp) {
        return c.KylUppräkning == 1.0f ? F(komp) : F(raw) + "*3=" + F(komp);
    };
    add("", "Kylmaskin vattenkrets + Kylmaskin luftkyla + Belysning + Maskiner + Fläktar + Extra elförbrukare - Solceller => Summa");
    add("KlylMask", machine(c.Kyla_Kylmask_Water_ÄrVärde, c.Kyla_Kylmask_Water_ÄrVärde_Komp) + " + " +
                        machine(c.Kyla_Kylmask_Air_ÄrVärde, c.Kyla_Kylmask_Air_ÄrVärde_Komp) + " + " +
                        F(c.Fastighetsel_Belysning_ÄrVärde) + " +");
    add("Fastighetsel", F(c.Fastighetsel_Maskiner_ÄrVärde) + " + " + F(c.Fastighetsel_Fläktar_ÄrVärde) + " + " +
                            F(c.Fastighetsel_Extra_ÄrVärde) + " - " + F(c.Fastighetsel_Solceller_ÄrVärde_Tot) + " => " +
                            F(c.Fastighetsel_ÄrVärde) + " [kWh/m²]");

    s.EnergyOk = c.SpecifikEnergi_Max > c.SpecifikEnergi_ÄrVärde;
    add("SpecEnergi", "Specifik energianvändning: " + F(c.SpecifikEnergi_ÄrVärde) + " [kWh/m²]").Bold = true;
    add("SpecEnergi_Krav", "Krav på specifik energianvändning enligt BBR: " + F(c.SpecifikEnergi_Max) + " [kWh/m²]").Grey = true;
    add("TilläggEnergi_1", c.TilläggsText_Energi_1(d));
    verdict("SpecEnergi_Godkänd", s.EnergyOk, "Godkänd energianvändning", "godkänd energianvändning");

    s.UmOk = c.UM_Max > c.UM_Ärvärde;
    add("UM_Ärvärde", "Medel-U-värde: " + F(c.UM_Ärvärde) + " [W/m²·°C]");
    add("Um_Krav", "Krav på medel-u-värde enligt BBR: " + F(c.UM_Max) + " [W/m²·°C]").Grey = true;
    verdict("UMKrav_Godkänd", s.UmOk, "Godkänt medel-u-värde", "godkänt medel-u-värde");

    s.PowerOk = c.Effekt_MaxInstallerad > c.Effekt_ÄrVärde;
    add("ElVärmeEffekt_Ärvärde", "Max installerad eleffek för uppvärmning: " + F(c.Effekt_ÄrVärde) + " [kW]");
    add("ElVärmeEffekt_Krav",
        "Krav på max installerad eleffekt för värme enligt BBR: " + F(c.Effekt_MaxInstallerad) + " [kW]").Grey = true;
    add("TilläggEffekt_1", c.TilläggsText_Effekt_1(area, d));
    verdict("ElVärmeEffekt_Godkänd", s.PowerOk, "Godkänt värde på installerad eleffekt för uppvärmning",
            "godkänt värde på installerad eleffekt för uppvärmning");
    add("TilläggEffekt_2", c.TilläggsText_Effekt_2(d));

    heading("Verksamhets / Hushållsel");
    add("", "Maskiner + Belysning + Extra elförbrukare - Solceller => Summa");
    add("BrukarEl", F(c.Brukarel_Maskiner_ÄrVärde) + " + " + F(c.Brukarel_Belysning_ÄrVärde) + " + " +
                        F(c.Brukarel_Extra_ÄrVärde) + " - " + F(c.Brukarel_Solceller_ÄrVärde_Tot) + " => " +
                        F(c.Brukarel_ÄrVärde) + " [kWh/m²]");
    add("TotSolEl", TotSolElText(c, area, d));
    return s;
}

}  // namespace kd7
