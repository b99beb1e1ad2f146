#include "model/regulation/BBRText13Sheet.h"

#include "base/FormatPattern.h"
#include "model/regulation/BBR29.h"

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
    if (c.SolcellerUtanTimvärden)
        return "Solceller: 0 kWh/m² - ej beräknade, klimatet saknar normalårets timvärden";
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

BBRText13Sheet FillBBRText29(BBR_Class c, const std::string& climateName, float area, bool ownFactors,
                             UserDialogs& ui, char d) {
    BBRText13Sheet s;
    auto F = [d](float x) { return FormatPattern(x, "0.00", d); };
    auto W = [&F](float w) { return w == 999.0f ? std::string("-") : F(w); };
    auto add = [&s](std::string name, std::string text) -> BBRSheetLine& {
        s.Lines.push_back({std::move(name), std::move(text)});
        return s.Lines.back();
    };
    auto heading = [&add](std::string text) { add("", std::move(text)).Heading = true; };
    // Here a verdict is never bold: black when met, red when not.
    auto verdict = [&add](std::string name, std::string text, bool ok) { add(std::move(name), std::move(text)).Red = !ok; };

    std::string edition = c.VersionsNamn();
    for (std::size_t at; (at = edition.find("SVERIGE ")) != std::string::npos;) edition.erase(at, 8);
    add("HEADER", "Redovisning av Primärenergital enligt " + edition).Bold = true;
    add("SEC_HEADER", c.ByggnadsNamnet() + " i " + climateName + ", Geografisk justeringsfaktor är " +
                          FormatPattern(c.Primärenergifaktor_Ort, "0.000", d));

    heading("Uppvärmning");
    add("", "Radiatorvärme + Värmning av tilluft + Varmvatten - Solceller");
    add("Värme", F(c.Värme_Radiator_ÄrVärde) + " + " + F(c.Värme_Ventilation_ÄrVärde) + " + " +
                     F(c.Värme_Varmvatten_ÄrVärde) + " - " + F(c.Värme_FrånSolceller_ÄrVärde));
    add("Solfångare", "Solfångare producerar " + F(c.Solfångare_ÄrVärde) + " [kWh/m²]");
    add("Spec_19", "sammanvägt korrektion: Vikt.vägt = " + W(c.Viktningsfaktor_Värme_PE(0)) + ", Fgeo = " +
                       W(c.Primärenergifaktor_Ort));
    add("Värmeenergi", "Summa = " + F(c.Värme_ÄrVärde) + " * " + W(c.Viktningsfaktor_Värme_TOT(0)) + " => " +
                           F(c.Värme_ÄrVärde_Korr) + " [kWh/m²]");

    heading("Komfortkyla");
    add("", "Fjärrkyla + Kylmaskin vattenkrets + Kylmaskin luftkyla - Egenprod. kyla - Solceller");
    add("Kyla", F(c.Fjärrkyla_ÄrVärde) + " + " + F(c.Kyla_Kylmask_Water_ÄrVärde_Komp) + " + " +
                    F(c.Kyla_Kylmask_Air_ÄrVärde_Komp) + " - " + F(c.Frikyla_ÄrVärde) + " - " +
                    F(c.Kyla_Solceller_ÄrVärde));
    if ((c.Kyla_Kylmask_Water_ÄrVärde > 0 || c.Kyla_Kylmask_Air_ÄrVärde > 0) && c.ElUppvärmt == 0)
        add("Kylmaskelinfo", "El till kylmasiner har multiplicerats med 1.875");
    add("Kylenergi", "Summa = " + F(c.Kylenergi_ÄrVärde_SubKorr) + " * " +
                         (c.Viktningsfaktor_Kyla == 999.0f ? std::string("-") : F(c.Viktningsfaktor_Kyla_Disp)) +
                         " => " + F(c.Kylenergi_ÄrVärde_Korr) + " [kWh/m²]");

    heading("Fastighetsel");
    add("", "Belysning + Maskiner + Fläktar + Extra elförbrukare - Solceller");
    add("Fastighetsel", F(c.Fastighetsel_Belysning_ÄrVärde) + " + " + F(c.Fastighetsel_Maskiner_ÄrVärde) + " + " +
                            F(c.Fastighetsel_Fläktar_ÄrVärde) + " + " + F(c.Fastighetsel_Extra_ÄrVärde) + " - " +
                            F(c.Fastighetsel_Solceller_ÄrVärde_Tot));
    // The edition's weighting factor of electricity, "-" when it has none.
    std::optional<float> elWeight;
    if (const auto* rules = dynamic_cast<const BBR29*>(&c.VERSIONSDATA())) elWeight = rules->ViktningsfaktorNamn("El");
    add("FastEl", "Summa = " + F(c.Fastighetsel_ÄrVärde) + " * " + W(elWeight.value_or(999.0f)) + " => " +
                      F(c.Fastighetsel_ÄrVärde_Korr) + " [kWh/m²]");

    add("SpecEnergi", "Primärenergital: " + F(c.Byggnadens_primärenergital) + " [kWh/m²]").Bold = true;
    if (c.SpecifikEnergi_Max == 9999.0f) {
        s.EnergyOk = true;
        add("Spec_15", "Byggnadstypen har ej Krav på Primärenergital som enligt BBR.: - [kWh/m²]").Grey = true;
    } else {
        s.EnergyOk = c.SpecifikEnergi_Max > c.Byggnadens_primärenergital;
        verdict("Spec_15",
                std::string(s.EnergyOk ? "Godkänd" : "Ej godkänd") +
                    " Krav på Primärenergital som enligt BBR ska vara mindre än: " + F(c.SpecifikEnergi_Max) + " [kWh/m²]",
                s.EnergyOk);
        s.Lines.back().Grey = true;
        add("GrundVärde_Energi", c.GrundVärdeText_Energi(ui, d));
        add("TilläggEnergi_Flöde", c.TilläggsText_Energi_Flöde(d));
    }

    s.UmOk = c.UM_Max > c.UM_Ärvärde;
    add("UM_Ärvärde", "Medel-U-värde: " + F(c.UM_Ärvärde) + " [W/m²·°C]");
    verdict("Spec_16",
            std::string(s.UmOk ? "Godkänt" : "Ej godkänt") + " krav på medel-u-värde som enligt BBR ska vara mindre än: " +
                F(c.UM_Max) + " [W/m²·°C]",
            s.UmOk);
    s.Lines.back().Grey = true;

    add("ElVärmeEffekt_Ärvärde", "Max installerad eleffek för uppvärmning: " + F(c.Effekt_ÄrVärde) + " [kW]");
    if (c.Effekt_MaxInstallerad == 9999.0f) {
        s.PowerOk = true;
        add("Spec_21", "Byggnadstypen har ej Krav på max installerad eleffekt för värme som enligt BBR.: - [kW]").Grey = true;
    } else {
        s.PowerOk = c.Effekt_MaxInstallerad > c.Effekt_ÄrVärde;
        verdict("Spec_21",
                std::string(s.PowerOk ? "Godkänt" : "Ej godkänt") +
                    " värde på max installerad eleffekt för värme som enligt BBR ska vara mindre än: " +
                    F(c.Effekt_MaxInstallerad) + " [kW]",
                s.PowerOk);
        s.Lines.back().Grey = true;
        add("GrundVärde_Effekt", c.GrundVärdeText_Effekt(d));
        add("TilläggEffekt_Flöde", c.TilläggsText_Effekt_Flöde(d));
        add("TilläggEffekt_Area", c.TilläggsText_Effekt_Area(d));
    }

    if (ownFactors) {
        BBRSheetLine& l = add("BENINFO", "EGNA VÄRDEN PÅ Viktningsfaktorer!");
        l.Red = true;
    } else if (c.BenVersion > 0) {
        add("BENINFO", "Vid simuleringen har indata valts enligt BEN " + FormatPattern(c.BenVersion, "0.0", d));
    }

    heading("Verksamhets / Hushållsel");
    add("", "Maskiner + Belysning + Extra elförbrukare - Solceller => Summa");
    add("BrukarEl", F(c.Brukarel_Maskiner_ÄrVärde) + " + " + F(c.Brukarel_Belysning_ÄrVärde) + " + " +
                        F(c.Brukarel_Extra_ÄrVärde) + " - " + F(c.Brukarel_Solceller_ÄrVärde_Tot) + " => " +
                        F(c.Brukarel_ÄrVärde) + " [kWh/m²]");
    add("TotSolEl", TotSolElText(c, area, d));
    add("", "* vägt efter olika för olika aggregat om detta finns.");
    return s;
}

}  // namespace kd7
