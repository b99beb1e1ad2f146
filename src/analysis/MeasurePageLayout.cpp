#include "analysis/MeasurePageLayout.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "model/envelope/BuildingInput.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kd7 {

namespace {

// Column edges of the period pages (twips).
constexpr int kFirstColumn = 4560;
constexpr int kSecondColumn = 5640;
constexpr int kUnitsBehindFirst = 5520;
constexpr int kUnitsBehindSecond = 6600;

const char* const kUValue = "[W/m²·°C]";

// A field beyond the measure's list reads "0" without growing the list:
// showing a measure leaves it as it was.
std::string Field(TotalAnalysÅtgärdClass& m, int i) { return i >= 1 && i <= m.DataAntal() ? m.Data(i) : "0"; }

void Direct(MeasurePage& p, int row, const std::string& caption, const std::string& value, const std::string& unit) {
    p.label[row] = {true, caption};
    p.text[row] = {true, value};
    p.unit[row].visible = true;
    p.unit[row].text = unit;
}

void HideDirect(MeasurePage& p, int row) {
    p.label[row].visible = false;
    p.text[row].visible = false;
    p.unit[row].visible = false;
}

void ShowList(PageList& l, std::vector<std::string> entries, int position) {
    l.visible = true;
    l.entries = std::move(entries);
    // A stored choice the list cannot show shows the first entry; nothing is stored.
    l.position = position >= 0 && position < static_cast<int>(l.entries.size()) ? position : 0;
}

std::string Failure(int type, int sub) {
    return "Fel i initsiering av meny Typ =" + std::to_string(type) + " Undertyp =" + std::to_string(sub);
}

// The climate-control page's list decides whether row 2's box is used.
void SfpChoice(MeasurePage& p) {
    const int k = p.listSort2.position;
    p.text[2].visible = k == 0 || k == 3;
}

struct PeriodSub {
    const char* sentence;
    const char* unit;
};

bool PeriodPage(MeasurePage& p, int sub, TotalAnalysÅtgärdClass& m, char ds, const PeriodSub (&subs)[4]) {
    // Both boxes are read before either is set.
    const int c1 = MeasureWhole(Field(m, 9));
    const int c2 = MeasureWhole(Field(m, 10));
    p.check.visible = true;
    p.check.value = c1;
    p.check2.visible = true;
    p.check2.value = c2;
    if (p.check.caption.empty()) p.check.caption = "Sommar/Vinter eller Vardag/helg";
    if (p.check2.caption.empty()) p.check2.caption = "Olika för Sommar,Vinter ,Vardag och helg";
    const bool two = c2 == 1;
    p.ava1 = p.ava2 = two;
    for (int n = 5; n <= 8; ++n) {
        p.text[n] = {two, MeasureNum(Field(m, n), ds)};
        p.unit[n - 4].left = two ? kUnitsBehindSecond : kUnitsBehindFirst;
    }
    static const char* const week[4] = {"Dagtid vardag", "Nattid vardag", "Dagtid helg", "Nattid helg"};
    static const char* const season[4] = {"Dagtid sommar", "Nattid sommar", "Dagtid vinter", "Nattid vinter"};
    const bool byWeek = c1 == 1 || c2 == 1;
    if (sub < 1 || sub > 4) return false;
    p.describe = {true, subs[sub - 1].sentence};
    for (int n = 1; n <= 4; ++n)
        ShowRow(p, n, byWeek ? week[n - 1] : season[n - 1], MeasureNum(Field(m, n), ds), subs[sub - 1].unit, -1);
    return true;
}

// Types 2, 4, 5: the U-value rows.
bool EnvelopeRow(MeasurePage& p, int type, int sub, TotalAnalysÅtgärdClass& m, char ds) {
    if (sub < 1 || sub > 5) return false;
    static const char* const part[6][3] = {{}, {}, {"vägg", "för vägg", "fasaden"}, {}, {"tak", "för tak", "taket"},
                                           {"bottenplatta", "för bottenplatta", "bottenplattan"}};
    const auto& w = part[type];
    std::string caption, unit;
    switch (sub) {
        case 1: caption = "Ange förhållande mellan nytt uvärde och gammalt"; unit = "[-]"; break;
        case 2: caption = std::string("Ange uvärde för material som adderas till ") + w[0]; unit = kUValue; break;
        case 3: caption = std::string("Ange nytt uvärde ") + w[1]; unit = kUValue; break;
        case 4: caption = "Ange förbättring av uvärde"; unit = "[%]"; break;
        default: caption = std::string("Ange mm mineralull(0.037) som adderas till ") + w[2]; unit = "[mm]"; break;
    }
    Direct(p, 1, caption, MeasureNum(Field(m, 1), ds), unit);
    return true;
}

}  // namespace

MeasureHelpValues MeasureHelpValuesOf(const BuildingInput& b) {
    MeasureHelpValues v;
    v.wallU = b.Bv_Wall(0, 2);
    v.windowU = b.Bv_Window(0, 2);
    v.roofU = b.Bv_Roof(2);
    v.baseU = b.Bv_Base(2);
    v.leaking = b.Bv_Leaking;
    v.leaking2 = b.Bv_Leaking2;
    for (int d = 0; d < 4; ++d) {
        v.doorU[d] = b.Bv_PortUVal(d);
        v.doorArea[d] = b.Bv_PortArea(d);
    }
    return v;
}

std::vector<std::string> PlaceEntries() {
    std::vector<std::string> e{"Lägg inte in ett nytt system"};
    for (int k = 1; k <= 25; ++k) e.push_back("på plats nr " + std::to_string(k));
    return e;
}

std::vector<std::string> RemovalEntries() {
    std::vector<std::string> e{"Ta inte bort något system"};
    for (int k = 1; k <= 25; ++k) e.push_back("enhet på plats nr " + std::to_string(k));
    return e;
}

std::vector<std::string> UnitEntries() { return {"%", "MWh/år", "kWh/m².år"}; }

std::vector<std::string> SfpEntries() {
    return {"Nytt värde i W/l/s", "minskning enligt flödesminskning upphöjt till 1.5", "minskning enligt flödesminskning",
            "minskning i %"};
}

std::string MeasureNum(std::string_view text, char decimalSign) { return GeneralText(NumValueH(text), decimalSign); }

float MeasureSingle(double value) {
    constexpr double top = std::numeric_limits<float>::max();
    if (!std::isfinite(value)) return 0;
    return static_cast<float>(std::clamp(value, -top, top));
}

int MeasureWhole(std::string_view text) {
    const double v = Global::ValDot(text);
    if (!std::isfinite(v) || std::fabs(v) > 32767) return 0;
    return static_cast<int>(std::nearbyint(v));
}

std::string RowMessage(int row) { return "Wrong index in TotalAnalyticAss:Show:Step" + std::to_string(row); }

std::string ShowRow(MeasurePage& page, int row, std::string caption, std::string value, std::string unit,
                    int labelRow) {
    const int r = labelRow == -1 ? row : labelRow;
    if (r >= 1 && r <= kPageRows) {
        page.label[r] = {true, std::move(caption)};
        page.unit[r].visible = true;
        page.unit[r].text = std::move(unit);
    }
    if (row < 1 || row > kPageRows) return RowMessage(row);
    page.text[row] = {true, std::move(value)};
    return {};
}

std::string HideRow(MeasurePage& page, int row) {
    if (row < 1 || row > 6) return RowMessage(row);
    HideDirect(page, row);
    return {};
}

LayoutOutcome LayOutMeasurePage(MeasurePage& p, int type, int sub, TotalAnalysÅtgärdClass& m,
                                const MeasureHelpValues& b, char ds) {
    LayoutOutcome out;
    out.subSelTyp = sub;
    auto fail = [&] {
        out.message = Failure(type, out.subSelTyp);
        out.commonEnd = false;
        return out;
    };
    auto num = [&](int i) { return MeasureNum(Field(m, i), ds); };
    switch (type) {
        case 1:
            out.subSelTyp = 1;  // both sub-types give the same page
            {
                static const char* const captions[4] = {"", "Besparing av värme", "Besparing av el",
                                                        "Besparing av fjärrkyla"};
                for (int n = 1; n <= 3; ++n) {
                    if (p.label[n].text.empty()) p.label[n].text = captions[n];
                    p.label[n].visible = true;
                    p.text[n] = {true, num(n)};
                    ShowList(p.list[n], UnitEntries(), MeasureWhole(Field(m, n + 4)));
                }
            }
            break;
        case 2:
            if (!EnvelopeRow(p, 2, sub, m, ds)) return fail();
            Direct(p, 2, "Minskning av luftläckage i byggnaden pga åtgärden", num(2), "[%]");
            break;
        case 3:
            if (sub != 1) return fail();
            p.doit = {true, "Läs in aktuellt fönster"};
            Direct(p, 1, "Solfaktor", num(1), "[-]");
            Direct(p, 2, "Uvärde", num(2), kUValue);
            Direct(p, 3, "Glasandel", num(3), "[%]");
            break;
        case 4:
        case 5:
            if (!EnvelopeRow(p, type, sub, m, ds)) return fail();
            p.doit = {true, "Sätt in aktuella data"};  // fills the U-value on sub-type 1
            break;
        case 6:
            if (sub < 1 || sub > 6) return fail();
            if (sub == 1) {
                p.label[0] = {true, "Ange fil till lagrat ventilationssystem"};
                p.fileText = {true, Field(m, 1)};
                p.fileButton = true;
                for (int n = 1; n <= 3; ++n) HideDirect(p, n);
                p.listSort2.visible = false;
            } else {
                p.label[0].visible = false;
                p.fileText.visible = false;
                p.fileButton = false;
                const bool flow = sub != 2;
                p.label[1] = {true, flow ? "Nytt maxflöde" : "Ny Verkningsgrad"};
                p.label[2] = {true, "minskning av SFP"};
                p.label[3] = {false, "Fullflöde"};
                p.text[1] = {true, num(1)};
                p.text[2] = {true, num(2)};
                p.text[3].visible = false;
                if (sub != 3) p.text[3].text = num(3);
                p.unit[1].visible = true;
                p.unit[1].text = flow ? "[l/s.m²]" : "[%]";
                if (sub == 5) {
                    // A new SFP value is a percentage of its own: the unit shows, the list does not.
                    p.unit[2] = {true, "[%]", p.unit[2].left};
                    p.listSort2.visible = false;
                } else {
                    p.unit[2].visible = false;
                    ShowList(p.listSort2, SfpEntries(), MeasureWhole(GeneralText(NumValueH(Field(m, 4)))));
                    SfpChoice(p);
                }
                p.unit[3].visible = false;
                if (sub != 3) p.unit[3].text = "[l/s.m²]";
            }
            break;
        case 7: {
            static const PeriodSub subs[4] = {{"Ange faktor för minskad elförbrukning", "[-]"},
                                              {"Ange ny elförbrukning", "[W]"},
                                              {"Ange borttagen elförbrukning", "[W]"},
                                              {"Ange minskad elförbrukning med en viss procentsats", "[%]"}};
            if (!PeriodPage(p, sub, m, ds, subs)) return fail();
            break;
        }
        case 8: {
            if (sub < 1 || sub > 4) return fail();
            const bool file = sub != 3, place = sub == 2 || sub == 4, removal = sub == 2 || sub == 3;
            p.label[1] = {file, sub == 1 ? "Ange fil till lagrat uppvärmningssystem"
                                         : "Ange fil till lagrat uppvärmningssystemsdel"};
            p.text[1] = {file, Field(m, 1)};  // a file name, as stored
            p.fileButton = file;
            p.label[3] = {place, "Plats för ny enhet"};
            if (place) ShowList(p.list[1], PlaceEntries(), MeasureWhole(Field(m, 5)));
            else p.list[1].visible = false;
            p.label[4] = {removal, "Gammal enhet att ta bort"};
            if (removal) ShowList(p.list[2], RemovalEntries(), MeasureWhole(Field(m, 6)));
            else p.list[2].visible = false;
            break;
        }
        case 9: {
            static const PeriodSub subs[4] = {{"Ange faktor för minskad elförbrukning", "[-]"},
                                              {"Ange ny elförbrukning", "[W]"},
                                              {"Ange borttagen elförbrukning", "[W]"},
                                              {"Ange minskad elförbrukning med en viss procentsats", "[%]"}};
            if (!PeriodPage(p, sub, m, ds, subs)) return fail();
            break;
        }
        case 10: {
            p.check.visible = true;
            if (p.check.caption.empty()) p.check.caption = "Olika temperaturer vardag helg";
            p.check.value = MeasureWhole(Field(m, 7));
            const bool both = p.check.value == 1;
            for (int n : {2, 4, 6}) p.text[n].visible = both;
            p.vardag = p.helg = both;
            const int left = both ? 2 * kSecondColumn - kFirstColumn : kSecondColumn;
            for (int n = 1; n <= 3; ++n) p.unit[n].left = left;
            if (sub < 1 || sub > 2) return fail();
            static const char* const inc[3] = {"Ökning av max Inomhustemperatur", "Ökning av börvärde inomhus kyla",
                                               "Ökning av min Inomhustemperatur"};
            static const char* const abs[3] = {"Max Inomhustemperatur", "Börvärde inomhus kyla",
                                               "Min Inomhustemperatur"};
            for (int r = 1; r <= 3; ++r) {
                p.label[r] = {true, sub == 1 ? inc[r - 1] : abs[r - 1]};
                p.text[2 * r - 1] = {true, num(2 * r - 1)};
                p.text[2 * r].text = num(2 * r);
                p.unit[r].visible = true;
                p.unit[r].text = "[°C]";
            }
            break;
        }
        case 11: {
            static const char* const cap[4] = {"Ange förhållande mellan ny varmvattenförbrukning och gammal",
                                               "Ange minskning av varmvattenförbrukning",
                                               "Ange ny varmvattenförbrukning",
                                               "Ange minskning av varmvattenförbrukning i procent"};
            static const char* const unit[4] = {"[-]", "[kWh/år.m²]", "[kWh/år.m²]", "[%]"};
            if (sub < 1 || sub > 4) return fail();
            ShowRow(p, 1, cap[sub - 1], num(1), unit[sub - 1], -1);
            break;
        }
        case 12:
            p.doit = {true, "Läs in aktuell solskydd"};
            ShowRow(p, 1, "Direkt", num(1), "Solkydd vid låg temperatur", -1);
            ShowRow(p, 2, "Diffus", num(2), "Solkydd vid hög temperatur", -1);
            ShowRow(p, 3, "", num(3), "-", -1);
            ShowRow(p, 4, "", num(4), "-", -1);
            p.heading = "Solskydd";
            if (sub < 1 || sub > 4) return fail();
            p.unit[3].text = p.unit[4].text = sub == 4 ? "[%]" : "[-]";
            if (sub == 3) {
                ShowRow(p, 5, "Temperatur", num(5), "[°C]", -1);
                ShowRow(p, 6, "", num(6), "[°C]", -1);
            } else {
                HideRow(p, 5);
                HideRow(p, 6);
            }
            break;
        case 13:
            out.commonEnd = false;
            return out;  // no sub-types: nothing to lay out
        case 14: {
            out.subSelTyp = 1;
            if (p.doit.text.empty()) p.doit.text = "Sätt in aktuella data";
            p.doit.visible = true;
            static const char* const cap[8] = {
                "Absolut mängd extra radiatorervärme", "Relativ mängd extra radiatorervärme",
                "Absolut mängd extra ventilationsvärme", "Relativ mängd extra ventilationsvärme",
                "Absolut mängd extra kyla", "Relativ mängd extra kyla",
                "Absolut mängd extra varmvattenenergi", "Relativ mängd extra varmvattenenergi"};
            for (int k = 1; k <= 8; ++k) {
                const char* unit = k % 2 == 1 ? "[kWh/år.m²]" : "[%]";
                if (k <= 2) {
                    ShowRow(p, 2 * k - 1, cap[k - 1], num(2 * k - 1), unit, k);
                    ShowRow(p, 2 * k, "", num(2 * k), "", 0);
                } else {
                    // The unfinished rows lie under their cover: they keep the
                    // measure's values (never "0") but stay out of sight.
                    p.label[k].text = cap[k - 1];
                    p.unit[k].text = unit;
                    p.text[2 * k - 1].text = num(2 * k - 1);
                    p.text[2 * k].text = num(2 * k);
                }
            }
            p.check = {true, "Olika för dag och natt", MeasureWhole(MeasureNum(Field(m, 17)))};
            const bool night = p.check.value == 1;
            for (int n = 2; n <= 4; n += 2) p.text[n].visible = night;
            p.dag = p.natt = night;
            p.check2 = {true, "Fördelning efter temperaturdifferans ute och inne (gäller ej för varmvatten)",
                        MeasureWhole(MeasureNum(Field(m, 18)))};
            break;
        }
        case 15: {
            static const PeriodSub subs[4] = {{"Ange faktor för minskad personförbrukning", "[-]"},
                                              {"Ange ny personförbrukning", "[W]"},
                                              {"Ange borttagen personförbrukning", "[W]"},
                                              {"Ange minskad personförbrukning med en viss procentsats", "[%]"}};
            if (!PeriodPage(p, sub, m, ds, subs)) return fail();
            break;
        }
        case 16: {
            p.doit = {false, "Läs in aktuella luftläckage värden"};
            if (sub < 1 || sub > 4) return fail();
            static const char* const sentence[4] = {
                "Ange hur mycket tätare byggnaden blir efter åtgärden i faktor av ursprungligt läckage.",
                "Ange minskningen i läckage i omsättningar per timme pga tätningen.",
                "Ange nya värden på luftläckage i byggnad.",
                "Ange hur mycket tätare byggnaden blir efter åtgärden i procent av ursprungligt läckage."};
            p.describe = {true, sentence[sub - 1]};
            if (sub == 3) {
                ShowRow(p, 1, "Läckage vid liten tempdiff", num(1), "[oms/h]", -1);
                ShowRow(p, 2, "Läckage vid stor tempdiff", num(2), "[oms/h]", -1);
            } else {
                static const char* const unit[4] = {"[-]", "[oms/h]", "", "[%]"};
                ShowRow(p, 1, "Ange minskning av läckage", num(1), unit[sub - 1], -1);
                HideRow(p, 2);
            }
            break;
        }
        case 17:
            p.doit = {true, "Läs in aktuella dörrar"};
            Direct(p, 1, "Uvärde", num(1), kUValue);
            HideDirect(p, 2);
            HideDirect(p, 3);
            for (int k = 1; k <= 4; ++k) p.info[k] = FormatPattern(b.doorArea[k - 1], "0.0", ds) + " m²";
            break;
        default:
            return fail();
    }
    p.laidOut = true;
    out.commonEnd = true;
    return out;
}

void RefreshMeasureHelp(MeasurePage& p, int type, int sub, TotalAnalysÅtgärdClass& m, const MeasureHelpValues& b,
                        float share, float area, char ds) {
    auto value = [&](int i, double zero) {
        const double f = NumValueH(Field(m, i));
        return f == 0 ? zero : f;
    };
    // 1/x where x may be 0: an infinite resistance gives a U-value of 0.
    auto inv = [](double x) { return x == 0 ? std::numeric_limits<double>::infinity() : 1 / x; };
    auto fmt = [&](double x, const char* pattern) { return FormatPattern(x, pattern, ds); };
    auto uText = [&](double u, double n) {
        return "Gammalt uvärde är " + fmt(u, "0.00") + " [W/m²·°C] Nytt uvärde blir " + fmt(n, "0.00") +
               " [W/m²·°C]";
    };
    auto envelope = [&](double u, double f) -> std::string {
        switch (sub) {
            case 1: return uText(u, u * f);
            case 2: return uText(u, inv(inv(u) + inv(f)));
            case 3: return uText(u, f);
            case 4: return uText(u, u * (1 - f / 100));
            case 5: {
                const double r = f / 0.037 / 1000;
                const double n = inv(inv(u) + r);
                return "Gammalt uvärde är " + fmt(u, "0.00") + " [W/m²·°C] Nytt(addera " + fmt(inv(r), "0.000") +
                       " blir " + fmt(n, "0.00") + " [W/m²·°C]";
            }
            default: return {};
        }
    };
    auto leak = [&](double n1, double n2) {
        return "Gammalt läckage är " + fmt(b.leaking, "0.00") + " [oms/tim] Nytt läckage blir " + fmt(n1, "0.00") +
               " [oms/tim] \rGammalt läckage är vid stor tempdiff " + fmt(b.leaking2, "0.00") +
               " [oms/tim] Nytt läckage blir här blir " + fmt(n2, "0.00") + " [oms/tim] ";
    };
    switch (type) {
        case 2:
            p.help1 = envelope(b.wallU, value(1, 0.00001));
            p.help2.clear();
            break;
        case 3: p.help = sub == 1 ? uText(b.windowU, value(2, 1e-20)) : std::string(); break;
        case 4: p.help = envelope(b.roofU, value(1, 1e-20)); break;
        case 5: p.help = envelope(b.baseU, value(1, 1e-20)); break;
        case 14:
        case 15:
            if (sub == 1) p.help = " ";
            else if (sub == 2) p.help = "Ytan blir för denna byggnad " + fmt(area, "0") + " m²";
            break;
        case 16: {
            const double f = value(1, 1e-20), g = value(2, 1e-20);
            const double l = b.leaking, l2 = b.leaking2;
            switch (sub) {
                case 1: p.help = leak(l * f, l2 * f); break;
                case 2:
                case 3: p.help = leak(f, g); break;
                case 4: p.help = leak(l * (1 - f / 100), l2 * (1 - f / 100)); break;
                default: break;
            }
            break;
        }
        case 17: {
            const double u = NumValueH(Field(m, 1));
            for (int d = 1; d <= 4; ++d) {
                const double w = static_cast<double>(m.fasad(d)) * share;
                const float ud = MeasureSingle(b.doorU[d - 1] * (1 - w) + u * w);
                p.infoU[d] = "Uvärde=" + FormatPattern(ud, "0.00", ds);
            }
            break;
        }
        default: break;
    }
}

}  // namespace kd7
