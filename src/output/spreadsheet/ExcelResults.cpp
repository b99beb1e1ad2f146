#include "output/spreadsheet/ExcelResults.h"

#include "base/FormatPattern.h"
#include "base/NumberFormats.h"
#include "base/Texts.h"
#include "base/UnitTexts.h"
#include "model/regulation/RegulationNames.h"
#include "model/regulation/BBR24.h"
#include "model/supply/Primarenergi.h"
#include "output/ResultFigures.h"
#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/UserDialogs.h"
#include "results/ResultRows.h"
#include "results/ResultatClass.h"
#include "settings/language/LanguageTexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>

namespace kd7 {

namespace {

constexpr std::array<const char*, 6> kSubNames = {"EnergyNeed_Sub_", "PowerNeed_Sub_", "BoughtEnergy_Sub_",
                                                   "HeatBalance_Sub_", "SpecificEnergy_Sub_", "BuildingParam_Sub_"};

// The user's documents folder, where the project workbook is suggested.
std::filesystem::path SimulationFolder() {
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / "Documents" / "KD7" / "Simulation";
}

std::string Text(const ExportSources& s, int n) { return s.texts ? s.texts->Strings(n) : std::string(); }
// Text n, or `builtIn` where the sources carry no language or it has no such text.
std::string TextOr(const ExportSources& s, int n, std::string_view builtIn) {
    if (!s.texts) return std::string(builtIn);
    return TextOrDefault([&s](int k) { return s.texts->Strings(k); }, n, builtIn);
}

// The heading of group g of a run block.
std::string GroupTitle(const ExportSources& src, int g) {
    const bool en = src.english;
    return g == 0   ? Text(src, 2871)
           : g == 1 ? Text(src, 2875)
           : g == 2 ? (en ? "Bought energy" : "Köpt energi")
           : g == 3 ? (en ? "Losses" : "Förluster")
           : g == 4 ? (en ? "Specific energy" : "Specifik energi")
                    : (en ? "Building parameters" : "Byggnadsparametrar");
}

}  // namespace

XlsxWorkbook::Style StyleOf(CellFormat f) {
    switch (f) {
        case CellFormat::Integer: return XlsxWorkbook::Style::Integer;
        case CellFormat::OneDecimal: return XlsxWorkbook::Style::OneDecimal;
        case CellFormat::TwoDecimals: return XlsxWorkbook::Style::TwoDecimals;
        case CellFormat::ThreeDecimals: return XlsxWorkbook::Style::ThreeDecimals;
        case CellFormat::FourDecimals: return XlsxWorkbook::Style::FourDecimals;
        case CellFormat::DateTime: return XlsxWorkbook::Style::DateTime;
        case CellFormat::General: break;
    }
    return XlsxWorkbook::Style::Plain;
}

std::string CellText(const ExportCell& c) {
    if (const auto* s = std::get_if<std::string>(&c.value)) return *s;
    const double x = std::get<double>(c.value);
    switch (c.format) {
        case CellFormat::Integer: return FormatPattern(x, "0");
        case CellFormat::OneDecimal: return FormatPattern(x, "0.0");
        case CellFormat::TwoDecimals: return FormatPattern(x, "0.00");
        case CellFormat::ThreeDecimals: return FormatPattern(x, "0.000");
        case CellFormat::FourDecimals: return FormatPattern(x, "0.0000");
        case CellFormat::DateTime: return SerialDateTimeText(x);
        case CellFormat::General: break;
    }
    return GeneralText(x);
}

const std::vector<std::string>& ExportRowTexts(int group, bool english) {
    static const std::vector<std::string> energyEn = {
        "Radiator heat", "Supply-air heat", "Hot-water heat", "Solar-collector heat", "Heat total", "Recovered heat",
        "Electricity, chiller water circuit", "Electricity, chiller coil", "Lighting electricity",
        "Equipment electricity", "Fan electricity", "Extra electricity", "Solar-cell electricity", "Electricity total",
        "Cooling, water circuit", "Cooling, coil", "Cooling total", "Recovered cooling", "Heat from persons",
        "Solar heat through windows"};
    // The powers' heat total is the heating power, radiators and supply air,
    // without the hot water's tap peak: its row says what it adds up.
    static const std::vector<std::string> powerEn = [] {
        std::vector<std::string> v = energyEn;
        v[4] = "Heat total (radiators, supply air)";
        return v;
    }();
    static const std::array<std::vector<std::string>, 6> english_ = {{
        energyEn,
        powerEn,
        {"Prod.Radiator heat", "Prod.Supply-air heat", "Prod.Hot-water heat", "Prod.Heat total",
         "Bought.Radiator heat", "Bought.Supply-air heat", "Bought.Hot-water heat", "Bought.Heat total",
         "Prod.Radiator heat-El", "Prod.Supply-air heat-El", "Prod.Hot-water heat-El", "Prod.Heat-El total",
         "Bought.Radiator heat-El", "Bought.Supply-air heat-El", "Bought.Hot-water heat-El", "Bought.Heat-El total",
         "Prod.Radiator heat-Solar collector", "Prod.Supply-air heat-Solar collector",
         "Prod.Hot-water heat-Solar collector", "Prod.Heat-Solar collector total"},
        {"Transmission south facade", "Transmission east facade", "Transmission west facade",
         "Transmission north facade", "Trans. facades excl. windows", "Transmission windows", "Transmission facades",
         "Trans. roof excl. windows", "Transmission roof", "Transmission ground slab", "Transmission", "Air leakage",
         "Ventilation", "Waste-water losses"},
        {"Radiator heat", "Supply-air heat", "Hot-water heat", "Heat", "District cooling",
         "Electricity, chiller water circuit", "Electricity, chiller coil", "Lighting", "Equipment", "Fans",
         "Extra electricity users", "Solar cells", "Property electricity", "Solar collectors", "Specific energy use",
         "Installed electric power", "Addition for the air flow", "Addition for a large area"},
        {"Um"},
    }};
    if (english) return english_.at(static_cast<std::size_t>(std::clamp(group, 0, 5)));
    static const std::array<std::vector<std::string>, 6> texts = {{
        {"Radiatorvärme", "Ventilationsvärme", "Varmvattenvärme", "Solfångarvärme", "Värme Totalt",
         "Återvunnen värme", "El Kylmaskin vattenkrets", "El Kylmaskin batteri", "Belysningsel", "MaskinEl", "FläktEl",
         "Extra El", "Solcellsel", "Total El", "Kyla vattenkrets", "Kyla batteri", "Total Kyla", "Återvunnen Kyla",
         "Avgiven värme person", "Solvärme genom fönster"},
        {"Radiatorvärme", "Ventilationsvärme", "Varmvattenvärme", "Solfångarvärme", "Värme Totalt (radiatorer, tilluft)",
         "Återvunnen värme", "El Kylmaskin vattenkrets", "El Kylmaskin batteri", "Belysningsel", "MaskinEl", "FläktEl",
         "Extra El", "Solcellsel", "Total El", "Kyla vattenkrets", "Kyla batteri", "Total Kyla", "Återvunnen Kyla",
         "Avgiven värme person", "Solvärme genom fönster"},
        {"Prod.Radiatorvärme", "Prod.Ventilationsvärme", "Prod.Varmvattenvärme", "Prod.Värme totalt",
         "Köpt.Radiatorvärme", "Köpt.Ventilationsvärme", "Köpt.Varmvattenvärme", "Köpt.Värme totalt",
         "Prod.Radiatorvärme-El", "Prod.Ventilationsvärme-El", "Prod.Varmvattenvärme-El", "Prod.Värme-El totalt",
         "Köpt.Radiatorvärme-El", "Köpt.Ventilationsvärme-El", "Köpt.Varmvattenvärme-El", "Köpt.Värme-El totalt",
         "Prod.Radiatorvärme-Solfångare", "Prod.Ventilationsvärme-Solfångare", "Prod.Varmvattenvärme-Solfångare",
         "Prod.Värme-Solfångare totalt"},
        {"Transmission söderfasad", "Transmission österfasad", "Transmission västerfasad", "Transmission norrfasad",
         "Trans.fasader exkl fönster", "Transmission fönster", "Transmission fasader", "Trans.tak exkl fönster",
         "Transmission tak", "Transmission bottenplatta", "Transmission", "Luftläckage", "Ventilation",
         "Avloppsförluster"},
        {"Radiatorvärme", "Ventilationsvärme", "Varmvattenvärme", "Värme", "Fjärrkyla", "El Kylmaskin vattenkrets",
         "El Kylmaskin batteri", "Belysning", "Maskiner", "Fläktar", "Extra elanvändare", "Solceller", "Fastighetsel",
         "Solfångare", "Specifik energianv.", "Installerad eleffekt", "Tillägg pga luftflödet",
         "Tillägg pga stor area"},
        {"Um"},
    }};
    return texts.at(static_cast<std::size_t>(std::clamp(group, 0, 5)));
}

std::string TemplateShownName(const std::string& stored, const Texts& texts) {
    return stored == kBuiltInTemplateName ? TextOrDefault(texts, 16803, kBuiltInTemplateName) : stored;
}

std::string TemplateStoredName(const std::string& shown, const Texts& texts) {
    return shown == TextOrDefault(texts, 16803, kBuiltInTemplateName) ? std::string(kBuiltInTemplateName) : shown;
}

const std::vector<std::string>& ExportItemCaptions(int group) {
    static const std::vector<std::string> energy = {
        "Radiator värme", "Värmebatteri", "Varmvattenvärme", "Solfångarvärme", "Total värme", "Återvunnen värme",
        "El Kylmaskin vattenkrets", "El Kylmaskin batteri", "El Belysning", "El Maskiner", "El Fläktar",
        "Extra elförbrukare", "Solcells El", "Total El", "Kyla vattenkrets", "Kyla batteri", "Total kyla",
        "Återvunnen kyla", "Avgiven värme person", "Solvärme genom fönster"};
    static const std::array<std::vector<std::string>, 6> captions = {{
        energy,
        energy,
        ExportRowTexts(2),
        {"Transmission söderfasad", "Transmission österfasad", "Transmission västerfasad", "Transmission norrfasad",
         "Transmission fasader exkl fönster/dörrar", "Transmission fönster", "Transmission fasader",
         "Tran.tak exkl fönster", "Transmission tak", "Transmission bottenplatta", "Transmission", "Luftläckage",
         "Ventilation", "Avloppsförluster"},
        {"Radiatorvärme", "Värmning av tilluft", "Varmvatten", "Summa värmeenergi", "Fjärrkyla",
         "Kylmaskin vattenkrets", "Kylmaskin luftkyla", "Belysning", "Maskiner", "Fläktar", "Extra elförbrukare",
         // The row holds the building's installed electric power, as the workbook names it.
         "Solceller", "Fastighetsel", "Solfångarenergi", "Specifik energianv.", "Installerad eleffekt",
         "Tillägg pga luftflöde", "Tillägg pga area"},
        {"Um"},
    }};
    return captions.at(static_cast<std::size_t>(std::clamp(group, 0, 5)));
}

std::vector<std::string> ExportItemCaptions(int group, const Texts& texts) {
    // The text numbers of the captions, in the order of the built-in ones.
    static constexpr std::array<int, 20> energy = {
        10369, 1533, 19155, 2539, 10370, 10371, 14645, 14646, 14647, 14648,
        10372, 209, 14649, 17052, 10373, 10374, 1493, 9351, 10377, 10378};
    static constexpr std::array<int, 20> bought = {
        14650, 14651, 14652, 10364, 14653, 14654, 14655, 10365, 14656, 14657,
        14658, 10366, 14659, 14660, 14661, 10367, 14662, 14663, 14664, 10368};
    static constexpr std::array<int, 14> losses = {
        14665, 14666, 14667, 14668, 10358, 10359, 19153, 10360, 10361, 14669,
        14670, 365, 4347, 8758};
    static constexpr std::array<int, 18> specific = {
        1531, 10355, 2882, 10356, 5618, 1515, 7420, 879, 881, 1476,
        209, 2538, 10357, 14671, 14672, 20966, 19151, 14673};
    const int g = std::clamp(group, 0, 5);
    const std::vector<std::string>& builtIn = ExportItemCaptions(g);
    auto number = [&](std::size_t i) -> int {
        switch (g) {
            case 0:
            case 1: return i < energy.size() ? energy[i] : 0;
            case 2: return i < bought.size() ? bought[i] : 0;
            case 3: return i < losses.size() ? losses[i] : 0;
            case 4: return i < specific.size() ? specific[i] : 0;
            default: return 0;  // "Um" is a name
        }
    };
    std::vector<std::string> out;
    out.reserve(builtIn.size());
    for (std::size_t i = 0; i < builtIn.size(); ++i) {
        const int n = number(i);
        out.push_back(n ? TextOrDefault(texts, n, builtIn[i]) : builtIn[i]);
    }
    return out;
}

// ---- settings ----

std::int16_t ExcelResults_Class::Sub(int g, int i) const {
    if (g < 0 || g >= kGroups || i < kRowFirst || i > kRowLast) return 0;
    return rows_[static_cast<std::size_t>(g)][static_cast<std::size_t>(i - kRowFirst)];
}

void ExcelResults_Class::Sub(int g, int i, std::int16_t v) {
    if (g < 0 || g >= kGroups || i < kRowFirst || i > kRowLast) return;
    // A row count beyond the table would let the writers read past it.
    if (i == -1) v = std::clamp<std::int16_t>(v, 0, kRowLast + 1);
    rows_[static_cast<std::size_t>(g)][static_cast<std::size_t>(i - kRowFirst)] = v;
}

std::int16_t& ExcelResults_Class::GroupOrder(int g) {
    switch (g) {
        case 0: return Energyneed;
        case 1: return Powerneed;
        case 2: return BoughtEnergy;
        case 3: return HeatBalance;
        case 4: return SpecificEnergy;
        default: return BuildingParam;
    }
}

std::int16_t ExcelResults_Class::GroupOrder(int g) const {
    // The same field as the editable accessor picks; reading changes nothing.
    return const_cast<ExcelResults_Class*>(this)->GroupOrder(g);
}

namespace {
bool Incomplete(UserDialogs* ui, const std::string& text, std::int16_t& breakFlag,
                const std::string& title = "Ofullständigt") {
    if (ui && ui->ask(text, title, Buttons::OkCancel, AnswerOk, MessageIcon::Warning) == AnswerCancel)
        breakFlag = -1;
    return false;
}
}  // namespace

std::int16_t ExcelResults_Class::Order(int k, int i, UserDialogs* ui) {
    if (k == 0) {
        if (i >= 0 && i < kGroups) return GroupOrder(i);
        Incomplete(ui, "Can't find order(0) in Class ExcelResults_Class with index " + std::to_string(i), BreakFlag);
        return -9999;
    }
    if (k >= 1 && k <= kGroups) return Sub(k - 1, i);
    Incomplete(ui, "Can't find order(1-6) in Class ExcelResults_Class with subindex " + std::to_string(k), BreakFlag);
    return -9999;
}

std::int16_t ExcelResults_Class::Group(int k, int i, UserDialogs* ui) {
    if (k == 0 && (i < 0 || i >= kGroups)) {
        Incomplete(ui, "Can't find Group(0) in Class ExcelResults_Class with index " + std::to_string(i), BreakFlag);
        return -9999;
    }
    if (k < 0 || k > kGroups) {
        Incomplete(ui, "Can't find Group(1-6) in Class ExcelResults_Class with index " + std::to_string(i), BreakFlag);
        return -9999;
    }
    return Order(k, i) > 0 ? 1 : 0;
}

void ExcelResults_Class::Group(int k, int i, std::int16_t v, UserDialogs* ui) {
    if (k == 0) {
        if (i >= 0 && i < kGroups) GroupOrder(i) = v;
        else Incomplete(ui, "Can't set Group(0) in Class ExcelResults_Class with index " + std::to_string(i), BreakFlag);
        return;
    }
    if (k >= 1 && k <= kGroups) Sub(k - 1, i, v);
    else Incomplete(ui, "Can't set Group(1-6) in Class ExcelResults_Class with subindex " + std::to_string(k), BreakFlag);
}

void ExcelResults_Class::reset() {
    Orientation = "Portrait";
    FastRun = 0;
    MakeExcelSheet = 0;
    TemplateName = kBuiltInTemplateName;
    AddProjectId = AddSort = AddHeader = AddDescription = KeepExcelOpen = DayAndNightValue = 1;
    Energyneed = 1, Powerneed = 2, BoughtEnergy = 3, HeatBalance = 4, SpecificEnergy = 5;
    TotalOrPerM2 = 1;
    BuildingParam = 6;
    LossesInPercent = 0;
    AddMultiInfo = 1;
    KD7Fil = (SimulationFolder() / "Proj.kd7").string();
    Exceldok = (SimulationFolder() / "Proj.xlsx").string();
    KörningsID = "ID";
    Kommentar.clear();  // a run the user has not described has no comment
    Act_NrOfRun = 0;
    NextFreeColumn = 0;
    for (int g = 0; g < kGroups; ++g) {
        Sub(g, -2, 1);
        Sub(g, -1, kRowCounts[static_cast<std::size_t>(g)]);
        for (int i = 0; i < kRowCounts[static_cast<std::size_t>(g)]; ++i) Sub(g, i, static_cast<std::int16_t>(i + 1));
    }
}

void ExcelResults_Class::CopyOf(const ExcelResults_Class& o) {
    Orientation = o.Orientation;
    MakeExcelSheet = o.MakeExcelSheet;
    TemplateName = o.TemplateName;
    FastRun = o.FastRun;
    AddProjectId = o.AddProjectId, AddSort = o.AddSort, AddHeader = o.AddHeader, AddDescription = o.AddDescription;
    KeepExcelOpen = o.KeepExcelOpen, DayAndNightValue = o.DayAndNightValue;
    for (int g = 0; g < kGroups; ++g) GroupOrder(g) = o.GroupOrder(g);
    TotalOrPerM2 = o.TotalOrPerM2;
    // The auto boxes and the losses in per cent are taken too: the dialog's
    // OK would otherwise drop them from the program-wide settings.
    LossesInPercent = o.LossesInPercent;
    for (int g = 0; g < kGroups; ++g) {
        Sub(g, -2, o.Sub(g, -2));
        Sub(g, -1, o.Sub(g, -1));
        for (int i = 0; i < o.Sub(g, -1); ++i) Sub(g, i, o.Sub(g, i));
    }
    AddMultiInfo = o.AddMultiInfo;
    KD7Fil = o.KD7Fil, Exceldok = o.Exceldok, KörningsID = o.KörningsID, Kommentar = o.Kommentar;
    Act_NrOfRun = o.Act_NrOfRun, NextFreeColumn = o.NextFreeColumn;
}

std::string ExcelResults_Class::Different(const ExcelResults_Class& o) const {
    if (MakeExcelSheet != o.MakeExcelSheet) return "MakeExcelSheet";
    if (TemplateName != o.TemplateName) return "TemplateName ";
    const std::pair<std::int16_t ExcelResults_Class::*, const char*> numbers[] = {
        {&ExcelResults_Class::FastRun, "FastRun"},
        {&ExcelResults_Class::AddProjectId, "AddProjectId"},
        {&ExcelResults_Class::AddSort, "AddSort"},
        {&ExcelResults_Class::AddHeader, "AddHeader"},
        {&ExcelResults_Class::AddDescription, "AddDescription"},
        {&ExcelResults_Class::KeepExcelOpen, "KeepExcelOpen"},
        {&ExcelResults_Class::DayAndNightValue, "DayAndNightValue"},
        {&ExcelResults_Class::Energyneed, "Energyneed"},
        {&ExcelResults_Class::Powerneed, "Powerneed"},
        {&ExcelResults_Class::BoughtEnergy, "BoughtEnergy"},
        {&ExcelResults_Class::HeatBalance, "HeatBalance"},
        {&ExcelResults_Class::SpecificEnergy, "SpecificEnergy"},
        {&ExcelResults_Class::TotalOrPerM2, "TotalOrPerM2"},
        {&ExcelResults_Class::BuildingParam, "BuildingParam"}};
    for (const auto& [m, name] : numbers)
        if (this->*m != o.*m) return name;
    for (int g = 0; g < kGroups; ++g) {
        const std::string base = kSubNames[static_cast<std::size_t>(g)];
        if (Sub(g, 0) != o.Sub(g, 0)) return base + "(0)";
        for (int i = -1; i < Sub(g, -1); ++i)
            if (Sub(g, i) != o.Sub(g, i)) return base + "(" + std::to_string(i) + ")";
    }
    if (AddMultiInfo != o.AddMultiInfo) return "AddMultiInfo";
    if (KD7Fil != o.KD7Fil) return "KD7Fil";
    if (Exceldok != o.Exceldok) return "Exceldok";
    if (KörningsID != o.KörningsID) return "KörningsID";
    if (Kommentar != o.Kommentar) return "Kommentar";
    if (Act_NrOfRun != o.Act_NrOfRun) return "Act_NrOfRun";
    if (NextFreeColumn != o.NextFreeColumn) return "NextFreeColumn";
    return "EQUAL";
}

// ---- the template file ----

std::string ExcelResults_Class::TemplateText() const {
    std::string t;
    auto line = [&t](const std::string& tag, const std::string& v) { t += "<" + tag + ">" + v + "</>\r\n"; };
    auto num = [&](const std::string& tag, int v) { line(tag, std::to_string(v)); };
    line("Orientation", Orientation);
    line("TemplateName", TemplateName);
    num("FastRun", FastRun), num("MakeExcelSheet", MakeExcelSheet), num("AddProjectId", AddProjectId);
    num("AddSort", AddSort), num("AddHeader", AddHeader), num("AddDescription", AddDescription);
    num("KeepExcelOpen", KeepExcelOpen), num("DayAndNightValue", DayAndNightValue);
    num("Energyneed", Energyneed), num("Powerneed", Powerneed), num("BoughtEnergy", BoughtEnergy);
    num("HeatBalance", HeatBalance), num("SpecificEnergy", SpecificEnergy), num("TotalOrPerM2", TotalOrPerM2);
    num("BuildingParam", BuildingParam);
    // Each group's auto flag and row count are its own (the original wrote
    // the building group's order number into them for groups 1 to 5).
    for (int g = 0; g < kGroups; ++g)
        for (int i = -2; i < Sub(g, -1); ++i)
            num(std::string(kSubNames[static_cast<std::size_t>(g)]) + "(" + std::to_string(i) + ")", Sub(g, i));
    num("AddMultiInfo", AddMultiInfo);
    line("KD7Fil", KD7Fil), line("Exceldok", Exceldok), line("KörningsID", KörningsID), line("Kommentar", Kommentar);
    num("Act_NrOfRun", Act_NrOfRun), num("NextFreeColumn", NextFreeColumn);
    return t;
}

namespace {

// The value of a line: the text between its first and second ">", every
// "</>" taken out first.
std::string ValueOf(std::string_view line) {
    std::string s(line);
    for (std::size_t p; (p = s.find("</>")) != std::string::npos;) s.erase(p, 3);
    const std::size_t a = s.find('>');
    if (a == std::string::npos) return {};
    const std::size_t b = s.find('>', a + 1);
    return s.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

// The leading whole number of a value, 0 when there is none, kept in 16 bits.
std::int16_t IntegerOf(const std::string& v) {
    std::size_t p = 0;
    while (p < v.size() && v[p] == ' ') ++p;
    long long x = 0;
    const char* first = v.data() + p;
    if (p < v.size() && v[p] == '+') ++first;
    const auto r = std::from_chars(first, v.data() + v.size(), x);
    if (r.ec != std::errc()) return 0;
    return static_cast<std::int16_t>(std::clamp<long long>(x, -32768, 32767));
}

}  // namespace

void ExcelResults_Class::LoadTemplateText(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view l = text.substr(start, end - start);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        lines.push_back(l);
        start = end + 1;
    }
    const std::pair<const char*, std::string ExcelResults_Class::*> texts[] = {
        {"<Orientation>", &ExcelResults_Class::Orientation}, {"<TemplateName>", &ExcelResults_Class::TemplateName},
        {"<KD7Fil>", &ExcelResults_Class::KD7Fil},           {"<Exceldok>", &ExcelResults_Class::Exceldok},
        {"<KörningsID>", &ExcelResults_Class::KörningsID},   {"<Kommentar>", &ExcelResults_Class::Kommentar}};
    const std::pair<const char*, std::int16_t ExcelResults_Class::*> numbers[] = {
        {"<FastRun>", &ExcelResults_Class::FastRun},
        {"<MakeExcelSheet>", &ExcelResults_Class::MakeExcelSheet},
        {"<AddProjectId>", &ExcelResults_Class::AddProjectId},
        {"<AddSort>", &ExcelResults_Class::AddSort},
        {"<AddHeader>", &ExcelResults_Class::AddHeader},
        {"<AddDescription>", &ExcelResults_Class::AddDescription},
        {"<KeepExcelOpen>", &ExcelResults_Class::KeepExcelOpen},
        {"<DayAndNightValue>", &ExcelResults_Class::DayAndNightValue},
        {"<Energyneed>", &ExcelResults_Class::Energyneed},
        {"<Powerneed>", &ExcelResults_Class::Powerneed},
        {"<BoughtEnergy>", &ExcelResults_Class::BoughtEnergy},
        {"<HeatBalance>", &ExcelResults_Class::HeatBalance},
        {"<SpecificEnergy>", &ExcelResults_Class::SpecificEnergy},
        {"<TotalOrPerM2>", &ExcelResults_Class::TotalOrPerM2},
        {"<BuildingParam>", &ExcelResults_Class::BuildingParam},
        {"<AddMultiInfo>", &ExcelResults_Class::AddMultiInfo},
        {"<Act_NrOfRun>", &ExcelResults_Class::Act_NrOfRun},
        {"<NextFreeColumn>", &ExcelResults_Class::NextFreeColumn}};
    for (std::string_view l : lines) {
        bool done = false;
        for (const auto& [tag, m] : texts)
            if (!done && l.find(tag) != std::string_view::npos) this->*m = ValueOf(l), done = true;
        for (const auto& [tag, m] : numbers)
            if (!done && l.find(tag) != std::string_view::npos) this->*m = IntegerOf(ValueOf(l)), done = true;
        for (int g = 0; g < kGroups && !done; ++g) {
            const std::string base = std::string("<") + kSubNames[static_cast<std::size_t>(g)] + "(";
            const std::size_t at = l.find(base);
            if (at == std::string_view::npos) continue;
            std::string_view rest = l.substr(at + base.size());
            int i = 0;
            const auto r = std::from_chars(rest.data(), rest.data() + rest.size(), i);
            if (r.ec != std::errc() || r.ptr == rest.data() + rest.size() || *r.ptr != ')') continue;
            // Rows beyond the count held at this moment are not read.
            if (i >= -2 && i < Sub(g, -1)) Sub(g, i, IntegerOf(ValueOf(l)));
            done = true;
        }
    }
}

void ExcelResults_Class::Save(const std::filesystem::path& file) const {
    WriteFileAtomic(file, Utf8ToCp1252(TemplateText()));
}

void ExcelResults_Class::load(const std::filesystem::path& file) {
    const std::string bytes = ReadFileText(file);
    LoadTemplateText(IsValidUtf8(bytes) ? bytes : Cp1252ToUtf8(bytes));
}

void ExcelResults_Class::SetProjektFiles(std::string_view which, const std::string& path) {
    // Both files stay in one folder.
    const std::filesystem::path p(path);
    if (which == "KD7Fil") {
        KD7Fil = path;
        Exceldok = (p.parent_path() / std::filesystem::path(Exceldok).filename()).string();
    } else if (which == "Exceldok") {
        Exceldok = path;
        KD7Fil = (p.parent_path() / std::filesystem::path(KD7Fil).filename()).string();
    }
}

// ---- the run block ----

namespace {
bool Exported(std::int16_t order) { return order >= 1 && order <= 99; }

// The indices 0..n−1 whose number is 1..99, by number, equal numbers by index.
std::vector<int> InOrder(int n, const std::function<std::int16_t(int)>& order) {
    std::vector<int> idx;
    for (int i = 0; i < n; ++i)
        if (Exported(order(i))) idx.push_back(i);
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) { return order(a) < order(b); });
    return idx;
}
}  // namespace

int ExcelResults_Class::CountCols(int firstColumn) const {
    return (DayAndNightValue == 1 ? 3 : 1) + (firstColumn == 1 ? AddDescription + AddSort : 0);
}

int ExcelResults_Class::CountRows() const {
    int n = 2;
    for (int g = 0; g < kGroups; ++g) {
        if (!Exported(GroupOrder(g))) continue;
        if (AddHeader == 1) n += DayAndNightValue == 1 && AddDescription == 0 ? 2 : 1;
        for (int i = 0; i < Sub(g, -1); ++i) n += Exported(Sub(g, i)) ? 1 : 0;
        if (g == 4) n += kRegulationRows;
    }
    return n;
}

ExportCell ExcelResults_Class::Cell(int row, int column, std::variant<std::string, double> v, CellFormat f) const {
    if (Orientation == "Landscape") std::swap(row, column);
    // A figure that rounds to nothing at its cell's decimals is stored as 0:
    // a spreadsheet shows a negative one as "-0".
    if (auto* x = std::get_if<double>(&v)) {
        const int decimals = f == CellFormat::Integer        ? 0
                             : f == CellFormat::OneDecimal    ? 1
                             : f == CellFormat::TwoDecimals   ? 2
                             : f == CellFormat::ThreeDecimals ? 3
                             : f == CellFormat::FourDecimals  ? 4
                                                              : -1;
        if (*x == 0 || (decimals >= 0 && std::isfinite(*x) && ShownLastDigits(*x, decimals) == 0)) *x = 0.0;
    }
    return ExportCell{row, column, std::move(v), f};
}

namespace {

// One run block's cells from (r0, c0): the template's choices, the row state
// its groups share, and one member for each group of rows.
class RunBlockWriter {
public:
    RunBlockWriter(ExcelResults_Class& x, const ExportSources& src, int r0, int c0, UserDialogs* ui)
        : x(x), src(src), r0(r0), c0(c0), ui(ui) {}
    RunBlockWriter(const RunBlockWriter&) = delete;
    RunBlockWriter& operator=(const RunBlockWriter&) = delete;

    std::vector<ExportCell> Write() {
        if (x.PreviewMode == 0) x.NextFreeColumn = static_cast<std::int16_t>(c0 + x.CountCols(c0));

        ProjectId();
        int line = r0 + 2;
        const int valueColumn = withDescription ? c0 + 1 : c0;
        for (int g : InOrder(ExcelResults_Class::kGroups, [&](int g) { return x.GroupOrder(g); })) {
            if (x.AddHeader == 1) GroupHeader(g, line, valueColumn);
            unitText = g == 1   ? (perM2 ? "[W/m²]" : "[kW]")
                       : g == 5 ? "[-]"
                       : perM2  ? (src.english ? "[kWh/m²,year]" : "[kWh/m²,år]")
                                : (src.english ? "[kWh/year]" : "[kWh/år]");
            divisor = g == 1 && perM2 ? 1 : 1000;
            switch (g) {
                case 0: energyGroup(0, line); break;
                case 1: energyGroup(1, line); break;
                case 2: boughtGroup(line); break;
                case 3: balanceGroup(line); break;
                case 4: specGroup(line), regulationRows(line); break;
                default: buildingGroup(line); break;
            }
            if (x.BreakFlag != 0) {
                if (ui) ui->message(TextOr(src, 14637, "EXPORT AVBRÖTS!"), "", MessageIcon::Warning);
                break;
            }
        }
        return out;
    }

private:
    void put(int r, int c, std::variant<std::string, double> v, CellFormat f = CellFormat::General) {
        out.push_back(x.Cell(r, c, std::move(v), f));
    }

    // A result row: the description, the scaled figures, the unit.
    // A row of the building's own figure (`ownUnit` set) is written as it
    // stands, with that unit: a power limit is not a figure per m².
    // A part with no power of its own (the sun through the windows is booked
    // by class as energy only) shows "–" in the power group, not 0.
    void valueRow(int line, const std::string& description, double total, std::optional<double> day,
                  std::optional<double> night, const char* ownUnit = nullptr) {
        int v = c0;
        if (withDescription) put(line, 1, description), v = 2;
        // A row of a group printed beside its sums takes the group's decimals.
        const CellFormat f = groupDecimals && !ownUnit ? DecimalsFormat(*groupDecimals)
                             : perM2 || ownUnit      ? CellFormat::TwoDecimals
                                                     : CellFormat::OneDecimal;
        auto scaled = [&](double x) -> std::variant<std::string, double> {
            if (percent || ownUnit) return x;
            // The figure as the run's result holds it, so that the number
            // format rounds it as the text does.
            return RunFigureValue(perM2 ? x / divisor : x * area / divisor);
        };
        // Every cell holds its figure's exact value; the number format rounds it.
        auto number = [&](int c, std::optional<double> x, int k) {
            const auto sum = ownUnit ? shownSums.end() : shownSums.find({groupRow, k});
            if (noPower || (noFigure && x)) put(line, c, std::string("–"));
            // A sum of a group that adds up at no precision holds what its shown parts add up to.
            else if (x && sum != shownSums.end()) put(line, c, sum->second, f);
            else if (x) put(line, c, scaled(*x), f);
            else put(line, c, std::string());
        };
        const std::string unit = ownUnit ? std::string(ownUnit) : unitText;
        if (three) {
            number(v, day, 0), number(v + 1, night, 1), number(v + 2, total, 2);
            if (c0 == 1 && x.AddSort == 1) put(line, v + 3, unit);
        } else {
            number(v, total, 2);
            if (c0 == 1 && x.AddSort == 1) put(line, v + 1, unit);
        }
    }

    // The figures of a group's rows as the sheet shows them (day, night,
    // whole day, in the group's unit), and the sums among its rows: a total
    // and the rows that add up to it.
    using Figures = std::array<std::optional<double>, 3>;
    struct Sum {
        int total;
        std::vector<int> parts;
    };
    // The decimals of a group whose rows are printed beside their sums:
    // the usual ones, or one or two more where the figures, each rounded by
    // the number format on its own, would not add up to their sums so
    // rounded (the office's radiators 4.89 + 52.69 against 57.59: 4.894 +
    // 52.694 = 57.588). The columns' sums are `sums`, outer ones first;
    // with `rows` each row's day and night add up to its whole day too. Where
    // the decimals are found a cell holds its exact value; where none are,
    // the figures it shows (`ShowGroupAsShown`). Nothing for a group of shares.
    // `rows` names the rows whose day and night make up their whole day;
    // without a list, every row whose figures do.
    std::optional<int> GroupDecimals(const std::map<int, Figures>& exact, const std::vector<Sum>& sums,
                                     std::optional<std::vector<int>> rows, const std::vector<int>& kept = {}) {
        shownSums.clear(), productOperandDecimals.clear();
        if (percent || !std::isfinite(area)) return std::nullopt;
        std::vector<ShownSum> all;
        // Day and night are printed only in three columns.
        const std::size_t first = three ? 0 : 2;
        for (const Sum& sum : sums) {
            for (std::size_t k = first; k < 3; ++k) {
                const auto it = exact.find(sum.total);
                if (it == exact.end() || !it->second[k]) continue;
                ShownSum shown{{}, *it->second[k]};
                bool complete = true;
                for (int p : sum.parts) {
                    const auto part = exact.find(p);
                    complete = complete && part != exact.end() && part->second[k];
                    if (complete) shown.parts.push_back(*part->second[k]);
                }
                if (complete) all.push_back(shown);
            }
        }
        if (three)
            for (const auto& [row, f] : exact) {
                if (!f[0] || !f[1] || !f[2]) continue;
                const bool listed = rows && std::find(rows->begin(), rows->end(), row) != rows->end();
                // A row whose whole day is another figure than its day and
                // night together (the persons' own year) is no sum.
                const bool makesUp = std::fabs(*f[0] + *f[1] - *f[2]) <= 1e-5 * (1 + std::fabs(*f[2]));
                if (rows ? listed : makesUp) all.push_back({{*f[0], *f[1]}, *f[2]});
            }
        const int usual = perM2 ? 2 : 1;
        if (all.empty()) return usual;
        // At decimals where the text prints one of the rows' quantities as
        // another figure than its own rounding, the rows' own roundings would
        // print it two ways: there the group shows the text's figure.
        for (int d = usual; d <= usual + 2; ++d) {
            bool own = true;
            for (const auto& [at, v] : Preset(exact, d)) {
                const auto f = exact.find(at.first);
                own = own && f != exact.end() && f->second[2] &&
                      ShownLastDigits(v, d) == ShownLastDigits(*f->second[2], d);
            }
            bool adds = true;
            for (const ShownSum& sum : all) adds = adds && AddsUpAsShown(sum, d);
            if (own && adds) return d;
        }
        // The specific energy at the energy group's decimals first: its heat
        // and fans are that group's rows as shown, the fans and the property
        // electricity figures of their own (the JSON's totals) that keep
        // their rounding, and a row "× 3" the printed operand times three,
        // taken only where it stays so. Elsewhere a row "× 3" is its exact
        // product and names its operand at the decimals that give it, where
        // the printed operand's product cannot give the digit the group
        // lacks (the standard set at Borlänge: 9.329 × 3 is 27.987 beside
        // 93.283 + 43.585 = 164.854; at four decimals 93.2834 + 27.9853 +
        // 43.5852 = 164.8539 with "9.32843 × 3").
        if (currentGroup == 4 && !exactProducts.empty()) {
            std::vector<int> keptToo = kept;
            keptToo.push_back(9), keptToo.push_back(12);
            auto productsStay = [&](const std::map<int, Figures>& from, int d) {
                for (const auto& [row, p] : exactProducts) {
                    const auto it = from.find(row);
                    const auto at = shownSums.find({row, 2});
                    if (it == from.end() || !it->second[2] || at == shownSums.end()) continue;
                    if (ShownLastDigits(at->second, d) != ShownLastDigits(*it->second[2], d)) return false;
                }
                return true;
            };
            if (energyShown && *energyShown >= usual && *energyShown <= usual + 2) {
                const int d = *energyShown;
                if (ShowGroupAsShown(exact, sums, rows, keptToo, d, Preset(exact, d)) && productsStay(exact, d))
                    return d;
                shownSums.clear();
            }
            std::map<int, Figures> withProducts = exact;
            for (const auto& [row, p] : exactProducts)
                if (withProducts.count(row)) withProducts[row][2] = p;
            for (int d = usual + 2; d >= usual; --d) {
                if (!ShowGroupAsShown(withProducts, sums, rows, keptToo, d, Preset(withProducts, d)) ||
                    !productsStay(withProducts, d)) {
                    shownSums.clear();
                    continue;
                }
                std::map<int, int> operandDecimals;
                bool all = true;
                for (const auto& [row, p] : exactProducts) {
                    const int operand = row == 5 ? 6 : 7;
                    const auto e = exactOperands.find(operand);
                    const auto printed = shownOperands.find(operand);
                    if (e == exactOperands.end() || printed == shownOperands.end()) continue;
                    // The operand as the energy group prints it gives this product already (a zero).
                    if (ShownLastDigits(3 * printed->second, d) == ShownLastDigits(shownSums[{row, 2}], d)) continue;
                    const auto at = OperandDecimals(e->second, shownSums[{row, 2}], d);
                    if (!at) all = false;
                    else operandDecimals[row] = *at;
                }
                if (!all) {
                    shownSums.clear();
                    continue;
                }
                productOperandDecimals = std::move(operandDecimals);
                return d;
            }
        }
        // Where no decimals add up, two more; where the figures fixed there
        // leave no part to give the digit, the group's decimals give.
        for (int d = usual + 2; d >= usual; --d)
            if (ShowGroupAsShown(exact, sums, rows, kept, d, Preset(exact, d))) return d;
        return usual;
    }
    // The decimals, from the product's up to two more, at which an
    // operand times three gives the product as shown at `d`.
    static std::optional<int> OperandDecimals(double operand, double product, int d) {
        return DecimalsMultiplyingOut(operand, {{3, 0}}, product, d, d, d + 2);
    }
    // The text's names of a row's whole-day figure (its balance item or its
    // month table's year) and its sign there: the losses are negative in the
    // text's balance, positive here. Per m² only: the text's figures are.
    struct TextName {
        const char* name;
        double sign;
    };
    std::vector<TextName> TextNamesOf(int row) const {
        if (!perM2 || percent) return {};
        switch (currentGroup) {
            case 0:
                switch (row) {
                    case 0: return {{"balance_items.radiators", 1}};
                    case 1: return {{"balance_items.heating_coil", 1}};
                    case 2: return {{"months.hot_water_year", 1}};
                    case 8: return {{"balance_items.lighting", 1}};
                    case 9: return {{"balance_items.equipment", 1}};
                    case 10: return {{"balance_items.fans", 1}, {"months.fans_year", 1}};
                    case 13: return {{"months.electricity_year", 1}};
                    case 14: return {{"balance_items.cooling_rooms", -1}};
                    case 15: return {{"balance_items.cooling_supply_air", -1}};
                    case 16: return {{"months.cooling_year", 1}};
                    case 18: return {{"balance_items.persons", 1}};
                    case 19: return {{"balance_items.solar", 1}};
                    default: return {};
                }
            case 3:
                switch (row) {
                    case 4: return {{"balance_items.walls", -1}};
                    case 5: return {{"balance_items.windows", -1}};
                    case 8: return {{"balance_items.roof", -1}};
                    case 9: return {{"balance_items.slab", -1}};
                    case 11: return {{"balance_items.leakage", -1}};
                    case 12: return {{"balance_items.ventilation", -1}};
                    default: return {};
                }
            case 4:
                // The specific energy's heat and fans are the energy group's rows too.
                switch (row) {
                    case 0: return {{"balance_items.radiators", 1}, {"workbook.energy.0", 1}};
                    case 1: return {{"balance_items.heating_coil", 1}, {"workbook.energy.1", 1}};
                    case 2: return {{"months.hot_water_year", 1}, {"workbook.energy.2", 1}};
                    case 3: return {{"workbook.energy.4", 1}};
                    case 9: return {{"balance_items.fans", 1}, {"months.fans_year", 1}, {"workbook.energy.10", 1}};
                    default: return {};
                }
            default: return {};
        }
    }
    // The whole-day figures the text (or this block's energy group) prints
    // at `d` of the group's rows: fixed for them.
    std::map<std::pair<int, int>, double> Preset(const std::map<int, Figures>& exact, int d) const {
        std::map<std::pair<int, int>, double> out;
        for (const auto& [row, f] : exact)
            for (const TextName& n : TextNamesOf(row))
                if (const auto digits = shown.Shown(n.name, d); digits && f[2]) {
                    out[{row, 2}] = n.sign * static_cast<double>(*digits) / std::pow(10.0, d);
                    break;
                }
        return out;
    }
    // Where the group adds up at no precision up to two more decimals: at two
    // more, every total its own rounding (the figure the text and the JSON
    // give) and the fewest parts moved by one last digit toward their value
    // so that every sum adds up as shown. The sums are shown top-down in
    // their order: a sum whose total an earlier one showed takes that figure,
    // the parts an earlier one showed keep theirs and the others make up the
    // rest. With three columns a sum is a table (its parts' days and nights,
    // their whole days, the total's day and night); the whole days are the
    // rows' totals and move only where no day or night can; the rows in
    // `kept` (the balance's items, printed in the text and the JSON at these
    // decimals) move only where no other row can. Every cell
    // then holds the figure it shows. Taken only where every sum adds up as
    // shown and no figure lies more than a few last digits from its value.
    bool ShowGroupAsShown(const std::map<int, Figures>& exact, const std::vector<Sum>& sums,
                          const std::optional<std::vector<int>>& rows, const std::vector<int>& kept, int d,
                          const std::map<std::pair<int, int>, double>& preset) {
        auto keep = [&](const std::vector<int>& parts) {
            std::vector<bool> k;
            for (int p : parts) k.push_back(std::find(kept.begin(), kept.end(), p) != kept.end());
            return k;
        };
        const double digit = std::pow(10.0, -d);
        // Divided, not multiplied by the digit: the cell holds the double nearest the figure.
        auto own = [&](double v) { return static_cast<double>(ShownLastDigits(v, d)) / std::pow(10.0, d); };
        auto rowSum = [&](int row) {
            const auto it = exact.find(row);
            if (!three || it == exact.end() || !it->second[0] || !it->second[1] || !it->second[2]) return false;
            const Figures& f = it->second;
            if (rows) return std::find(rows->begin(), rows->end(), row) != rows->end();
            return std::fabs(*f[0] + *f[1] - *f[2]) <= 1e-5 * (1 + std::fabs(*f[2]));
        };
        std::map<std::pair<int, int>, double> found = preset;
        auto has = [&](int row, int k) { return found.count({row, k}) > 0; };
        auto value = [&](int row, int k) -> std::optional<double> {
            const auto it = exact.find(row);
            if (it == exact.end()) return std::nullopt;
            return it->second[static_cast<std::size_t>(k)];
        };
        // A row's whole day its own rounding, its day and night apportioned to it.
        auto showRow = [&](int row) {
            if (!has(row, 2)) found[{row, 2}] = own(*value(row, 2));
            if (has(row, 0) || has(row, 1)) return;
            const std::vector<double> dn = ShownParts({*value(row, 0), *value(row, 1)}, found[{row, 2}], d);
            found[{row, 0}] = dn[0], found[{row, 1}] = dn[1];
        };
        for (const Sum& sum : sums) {
            bool table = rowSum(sum.total);
            for (int p : sum.parts) table = table && rowSum(p);
            const int first = table ? 0 : 2;
            bool complete = value(sum.total, 2).has_value();
            for (int p : sum.parts) complete = complete && value(p, 2).has_value();
            if (!complete) continue;
            std::vector<int> open;
            for (int p : sum.parts)
                if (!has(p, 2)) open.push_back(p);
            // Parts fixed before (the text's figures) show their day and
            // night beside their whole day before the rest is worked out.
            if (table)
                for (int p : sum.parts)
                    if (has(p, 2)) showRow(p);
            // A total of parts all shown already that no other figure fixed
            // (the facades of their walls and windows) is what they add up to.
            if (!has(sum.total, 2) && open.empty()) {
                for (int k = first; k < 3; ++k) {
                    double t = 0;
                    for (int p : sum.parts) t += found[{p, k}];
                    found[{sum.total, k}] = own(t);
                }
                continue;
            }
            if (table) showRow(sum.total);
            else if (!has(sum.total, 2)) found[{sum.total, 2}] = own(*value(sum.total, 2));
            if (open.empty()) continue;
            // What the parts not shown yet make up: the total less the shown ones.
            std::array<double, 3> rest{};
            for (int k = first; k < 3; ++k) {
                double t = found[{sum.total, k}];
                for (int p : sum.parts)
                    if (has(p, 2)) t -= found[{p, k}];
                rest[static_cast<std::size_t>(k)] = own(t);
            }
            if (table) {
                std::vector<std::vector<double>> cells;
                std::vector<double> wholes;
                for (int p : open) {
                    cells.push_back({*value(p, 0), *value(p, 1)});
                    wholes.push_back(*value(p, 2));
                }
                const ShownTableFigures t = ShownTable(cells, wholes, {rest[0], rest[1]}, rest[2], d, keep(open));
                for (std::size_t i = 0; i < open.size(); ++i) {
                    found[{open[i], 0}] = t.cells[i][0];
                    found[{open[i], 1}] = t.cells[i][1];
                    found[{open[i], 2}] = t.rowTotals[i];
                }
            } else {
                std::vector<double> wholes;
                for (int p : open) wholes.push_back(*value(p, 2));
                const std::vector<double> shown = ShownParts(wholes, rest[2], d, keep(open));
                for (std::size_t i = 0; i < open.size(); ++i) found[{open[i], 2}] = shown[i];
            }
        }
        // The rows outside every sum: a row of its day and night apportioned
        // to its whole day, any other figure its own rounding.
        for (const auto& [row, f] : exact) {
            if (rowSum(row)) showRow(row);
            for (int k = 0; k < 3; ++k)
                if (f[static_cast<std::size_t>(k)] && !has(row, k)) found[{row, k}] = own(*f[static_cast<std::size_t>(k)]);
        }
        for (const auto& [at, v] : found) {
            const std::optional<double> x = value(at.first, at.second);
            if (!x || !std::isfinite(v) || std::fabs(v - *x) > 3 * digit + 1e-6 * std::fabs(*x)) return false;
        }
        // Every sum as shown: its parts' shown digits make up its own.
        const std::size_t first = three ? 0 : 2;
        for (const Sum& sum : sums)
            for (std::size_t k = first; k < 3; ++k) {
                const int kk = static_cast<int>(k);
                if (!has(sum.total, kk)) continue;
                ShownSum check{{}, found[{sum.total, kk}]};
                bool complete = true;
                for (int p : sum.parts) {
                    complete = complete && has(p, kk);
                    if (complete) check.parts.push_back(found[{p, kk}]);
                }
                if (complete && !AddsUpAsShown(check, d)) return false;
            }
        for (const auto& [row, f] : exact)
            if (rowSum(row) && !AddsUpAsShown({{found[{row, 0}], found[{row, 1}]}, found[{row, 2}]}, d)) return false;
        shownSums = std::move(found);
        return true;
    }
    static CellFormat DecimalsFormat(int decimals) {
        switch (decimals) {
            case 0: return CellFormat::Integer;
            case 1: return CellFormat::OneDecimal;
            case 2: return CellFormat::TwoDecimals;
            case 3: return CellFormat::ThreeDecimals;
            default: return CellFormat::FourDecimals;
        }
    }
    // The group's figures of a row in the sheet's unit.
    Figures Scaled(double total, std::optional<double> day, std::optional<double> night) const {
        auto s = [&](std::optional<double> v) -> std::optional<double> {
            if (!v) return std::nullopt;
            return RunFigureValue(perM2 ? *v / divisor : *v * area / divisor);
        };
        return {s(day), s(night), s(total)};
    }
    const FysikalClass* item(int n) { return year ? GetObject(*year, n) : nullptr; }
    double combined(int u, int a, int b, int c) {
        if (!src.supply || area == 0) return 0;
        return src.supply->Combined(u, a, b, c) / area * 1000;
    }
    // A row of the energy (kind 0) or power (kind 1) group: whole day, day, night.
    std::array<double, 3> energyFigures(int kind, int i) {
        static constexpr std::array<int, 20> objects = {0, 1, 2, -1, 3, 4, 5, 6, 7, 8, 9, 10, -1, 11, 12, 13, 14, 15, 36, 37};
        double t = 0, d = 0, n = 0;
        if (i == 3) {
            t = combined(10, 0, 0, 1), d = combined(10, 0, 1, 1), n = combined(10, 0, 1, 2);
        } else if (i == 12) {
            if (year) t = year->SolCellPart()->SelectType(kind, 0), d = year->SolCellPart()->SelectType(kind, 1),
                      n = year->SolCellPart()->SelectType(kind, 2);
        } else if (const FysikalClass* q = item(objects[static_cast<std::size_t>(i)])) {
            t = q->SelectType(kind, 0), d = q->SelectType(kind, 1), n = q->SelectType(kind, 2);
            if (i == 18 && year) t = year->PersonPart()->SelectType(kind, 0);
        }
        return std::array<double, 3>{t, d, n};
    }
    // The energy group's decimals and, where it falls back, its figures as
    // shown; the chillers' electricity as shown, the operands of the rows
    // "× 3". The energies' sums (the powers' highest figures are no sums):
    // the heat, the electricity and the cooling, each of the rows above it.
    // The days and nights their whole days, in every row.
    void energyDecimals() {
        std::map<int, Figures> exact;
        for (int i = 0; i < 20; ++i) {
            const auto f = energyFigures(0, i);
            exact[i] = Scaled(f[0], f[1], f[2]);
        }
        // The recovered cooling and the sun through the windows are
        // their days and nights too, where their figures make them up.
        std::vector<int> rows{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        for (int i : {17, 19}) {
            const Figures& f = exact[i];
            if (std::fabs(*f[0] + *f[1] - *f[2]) <= 1e-5 * (1 + std::fabs(*f[2]))) rows.push_back(i);
        }
        // The radiators, the coil, the hot water, the lighting, the
        // equipment, the fans, the coolings and the sun are the balance's
        // items too: they keep their own rounding where another row can move.
        // The chillers' electricity is the operand of the specific
        // energy's rows "× 3": it keeps its own rounding too.
        currentGroup = 0;
        groupDecimals = GroupDecimals(exact, {{4, {0, 1, 2, 3}}, {13, {6, 7, 8, 9, 10, 11, 12}}, {16, {14, 15}}},
                                      rows, {0, 1, 2, 6, 7, 8, 9, 10, 14, 15, 19});
        // The heat's rows and the fans as shown: the specific energy's rows of the same quantities.
        if (groupDecimals && perM2)
            for (int i : {0, 1, 2, 4, 10}) {
                const auto it = shownSums.find({i, 2});
                const double v = it != shownSums.end() ? it->second : *exact[i][2];
                shown.Show("workbook.energy." + std::to_string(i), *groupDecimals, ShownLastDigits(v, *groupDecimals));
            }
        shownOperands.clear(), exactOperands.clear();
        energyShown = groupDecimals;
        if (groupDecimals)
            for (int i : {6, 7}) {
                exactOperands[i] = *exact[i][2];
                const auto it = shownSums.find({i, 2});
                const double shown = it != shownSums.end() ? it->second : *exact[i][2];
                shownOperands[i] = static_cast<double>(ShownLastDigits(shown, *groupDecimals)) /
                                   std::pow(10.0, *groupDecimals);
            }
    }
    // The power group's decimals and, where it falls back, its figures as
    // shown. Its sums are the heat, the electricity and the cooling of the
    // rows above each, in every column where the figures make the total up:
    // the third column is each row's higher of day and night, a sum only
    // where every part and the total peak in the same column. A highest
    // figure that is its day's or its night's shows that cell's figure.
    void powerDecimals() {
        groupDecimals.reset(), shownSums.clear();
        if (percent || !std::isfinite(area)) return;
        std::map<int, Figures> exact;
        for (int i = 0; i < 20; ++i) {
            const auto f = energyFigures(1, i);
            exact[i] = Scaled(f[0], f[1], f[2]);
        }
        const std::vector<Sum> sums{{4, {0, 1}}, {13, {6, 7, 8, 9, 10, 11, 12}}, {16, {14, 15}}};
        const std::size_t first = three ? 0 : 2;
        // The columns (by sum) whose figures make their total up.
        std::vector<std::pair<const Sum*, std::size_t>> adding;
        std::vector<ShownSum> all;
        for (const Sum& sum : sums)
            for (std::size_t k = first; k < 3; ++k) {
                ShownSum s{{}, *exact[sum.total][k]};
                double t = 0;
                for (int p : sum.parts) s.parts.push_back(*exact[p][k]), t += *exact[p][k];
                if (std::fabs(t - s.total) > 1e-5 * (1 + std::fabs(s.total))) continue;
                adding.emplace_back(&sum, k);
                all.push_back(std::move(s));
            }
        const int usual = perM2 ? 2 : 1;
        if (const auto d = DecimalsAddingUp(all, usual, usual + 2)) {
            groupDecimals = *d;
            return;
        }
        // None adds up: two more, every total its own rounding and the
        // fewest parts moved by a digit toward their value.
        const int d = usual + 2;
        groupDecimals = d;
        auto own = [&](double v) { return static_cast<double>(ShownLastDigits(v, d)) / std::pow(10.0, d); };
        for (const auto& [sum, k] : adding) {
            if (k == 2 && three) continue;  // the highest figures follow their day or night below
            std::vector<double> parts;
            for (int p : sum->parts) parts.push_back(*exact[p][k]);
            const std::vector<double> shown = ShownParts(parts, own(*exact[sum->total][k]), d);
            shownSums[{sum->total, static_cast<int>(k)}] = own(*exact[sum->total][k]);
            for (std::size_t i = 0; i < parts.size(); ++i) shownSums[{sum->parts[i], static_cast<int>(k)}] = shown[i];
        }
        for (auto& [row, f] : exact) {
            for (int k = 0; k < 2 && three; ++k)
                if (!shownSums.count({row, k})) shownSums[{row, k}] = own(*f[static_cast<std::size_t>(k)]);
            if (!three) {
                if (!shownSums.count({row, 2})) shownSums[{row, 2}] = own(*f[2]);
                continue;
            }
            // The highest is its day's or its night's figure as shown.
            for (int k = 0; k < 2; ++k)
                if (*f[2] == *f[static_cast<std::size_t>(k)]) {
                    shownSums[{row, 2}] = shownSums[{row, k}];
                    break;
                }
            if (!shownSums.count({row, 2})) shownSums[{row, 2}] = own(*f[2]);
        }
        // A highest column that is a sum and adds up no longer so (its parts
        // peak in one column, the figures moved in another): apportioned on its own.
        for (const auto& [sum, k] : adding) {
            if (k != 2 || !three) continue;
            ShownSum check{{}, shownSums[{sum->total, 2}]};
            for (int p : sum->parts) check.parts.push_back(shownSums[{p, 2}]);
            if (AddsUpAsShown(check, d)) continue;
            std::vector<double> parts;
            for (int p : sum->parts) parts.push_back(*exact[p][2]);
            const std::vector<double> shown = ShownParts(parts, own(*exact[sum->total][2]), d);
            shownSums[{sum->total, 2}] = own(*exact[sum->total][2]);
            for (std::size_t i = 0; i < parts.size(); ++i) shownSums[{sum->parts[i], 2}] = shown[i];
        }
    }
    void energyGroup(int kind, int& line) {
        const auto& texts = ExportRowTexts(kind, src.english);
        auto figures = [&](int i) { return energyFigures(kind, i); };
        if (kind == 0) energyDecimals();
        else powerDecimals();
        for (int i : InOrder(x.Sub(kind, -1), [&](int i) { return x.Sub(kind, i); })) {
            if (i >= 20) { ++line; continue; }
            const auto [t, d, n] = figures(i);
            noPower = kind == 1 && i == 19;
            groupRow = i;
            valueRow(line++, texts[static_cast<std::size_t>(i)], t, d, n);
            noPower = false;
        }
        groupDecimals.reset(), shownSums.clear(), groupRow = -1;
    }
    // A row of the template that its group does not have: told in the
    // program's words (OK goes on, Cancel stops the export), the row left empty.
    void undefined(int group, int i) {
        Incomplete(ui,
                   FilledText(TextOr(src, 12874, "Exportmallen anger rad nr %1 i gruppen %2, som gruppen inte har; raden lämnas tom."),
                              {std::to_string(i), GroupTitle(src, group)}),
                   x.BreakFlag, TextOr(src, 14629, "Ofullständigt"));
    }
    void boughtGroup(int& line) {
        static constexpr std::array<std::pair<int, int>, 20> ua = {
            {{0, 1}, {0, 2}, {0, 3}, {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 0}, {-1, 1}, {-1, 2},
             {-1, 3}, {-1, 0}, {-1, 1}, {-1, 2}, {-1, 3}, {-1, 0}, {10, 1}, {10, 2}, {10, 3}, {10, 0}}};
        auto figures = [&](int i) {
            const auto [u, a] = ua[static_cast<std::size_t>(i)];
            // Rows 0..3, 8..11, 16..19 are production, the others bought energy.
            const bool prod = (i / 4) % 2 == 0;
            const double t = prod ? combined(u, a, 0, 2) : combined(u, a, 0, 3);
            const double d = prod ? combined(u, a, 1, 2) : combined(u, a, 1, 3);
            // Produced heat of the night is the night's kind-2 figure, so day
            // and night add up to the total as the bought rows do.
            const double n = prod ? combined(u, a, 2, 2) : combined(u, a, 2, 3);
            return std::array<double, 3>{t, d, n};
        };
        std::map<int, Figures> exact;
        for (int i = 0; i < 20; ++i) {
            const auto f = figures(i);
            exact[i] = Scaled(f[0], f[1], f[2]);
        }
        // Each unit's produced and bought heat: its radiators, its supply air
        // and its hot water make up its total, each row's day and night its whole day.
        std::vector<Sum> sums;
        for (int total = 3; total < 20; total += 4) sums.push_back({total, {total - 3, total - 2, total - 1}});
        currentGroup = 2;
        groupDecimals = GroupDecimals(exact, sums, std::nullopt);
        for (int i : InOrder(x.Sub(2, -1), [&](int i) { return x.Sub(2, i); })) {
            if (i >= 20) { undefined(2, i); ++line; continue; }
            const auto [t, d, n] = figures(i);
            groupRow = i;
            valueRow(line++, ExportRowTexts(2, src.english)[static_cast<std::size_t>(i)], t, d, n);
        }
        groupDecimals.reset(), shownSums.clear(), groupRow = -1;
    }
    void balanceGroup(int& line) {
        auto T = [&](int j, int k) -> double {
            const FysikalClass* q = year ? year->Transmission(1, j) : nullptr;
            return q ? q->Ene(k) : 0.0;
        };
        auto quantity = [&](int row, int k) -> double {
            switch (row) {
                case 0: return T(2, k) + T(7, k) + T(12, k);
                case 1: return T(3, k) + T(8, k) + T(13, k);
                case 2: return T(4, k) + T(9, k) + T(14, k);
                case 3: return T(5, k) + T(10, k) + T(15, k);
                case 4: return T(6, k);
                case 5: return T(11, k) + T(23, k);
                case 6: return T(6, k) + T(11, k);
                case 7: return T(24, k) - T(23, k);
                case 8: return T(24, k);
                case 9: return T(1, k);
                case 10: return T(0, k);
                case 11: return year ? year->OfriVent(1)->Ene(k) : 0.0;
                case 12: return year ? year->Vent(1)->Ene(k) : 0.0;
                default: return year ? year->HeatWaterWaist()->Ene(k) : 0.0;
            }
        };
        std::array<double, 3> p{1, 1, 1};
        if (x.LossesInPercent == 1) {
            for (int k = 0; k < 3; ++k) {
                p[static_cast<std::size_t>(k)] =
                    (quantity(10, k) + quantity(11, k) + quantity(12, k) + quantity(13, k)) / 100;
                if (std::abs(p[static_cast<std::size_t>(k)]) < 1e-20) p[static_cast<std::size_t>(k)] = 1;
            }
            unitText = "[%]";
            percent = true;
        }
        std::map<int, Figures> exact;
        for (int i = 0; i < 14; ++i) exact[i] = Scaled(quantity(i, 0), quantity(i, 1), quantity(i, 2));
        // The transmission twice over: by place (facades, roof, slab) and by
        // kind (walls, windows, roof without its windows, slab); the facades
        // by their orientations. Without roof windows the roof is its part
        // without windows and the facades their walls and windows.
        bool roofWindows = false;
        for (int k = 0; k < 3; ++k) roofWindows = roofWindows || T(23, k) != 0;
        // The walls, the windows, the roof, the slab, the leakage and the
        // ventilation are the balance's items: shown first, the facades and
        // the roof without its windows making up the rest.
        std::vector<Sum> sums;
        if (roofWindows) sums = {{10, {4, 5, 7, 9}}, {10, {6, 8, 9}}};
        else sums = {{10, {4, 5, 8, 9}}, {6, {4, 5}}, {7, {8}}, {10, {6, 8, 9}}};
        sums.push_back({6, {0, 1, 2, 3}});
        currentGroup = 3;
        groupDecimals = GroupDecimals(exact, sums, std::nullopt, {4, 5, 8, 9, 11, 12});
        for (int i : InOrder(x.Sub(3, -1), [&](int i) { return x.Sub(3, i); })) {
            if (i >= 14) { undefined(3, i); ++line; continue; }
            groupRow = i;
            valueRow(line++, ExportRowTexts(3, src.english)[static_cast<std::size_t>(i)], quantity(i, 0) / p[0],
                     quantity(i, 1) / p[1], quantity(i, 2) / p[2]);
        }
        groupDecimals.reset(), shownSums.clear(), groupRow = -1;
        percent = false;
    }
    void specGroup(int& line) {
        const BBR24* b = src.bbr24;
        auto v = [&](int row) -> double {
            // The installed power is the check's own figure, the one every
            // window, printout and the JSON document give.
            if (row == 15 && src.regulation) return src.regulation->installedPower;
            if (!b) return 0;
            const std::optional<float> figures[] = {
                b->Radiatorvärme,          b->Ventilationsvärme,          b->Varmvattenvärme,
                b->Värme,                  b->Fjärrkyla,                  b->Fastighetsel_KlylMaskWater,
                b->Fastighetsel_KlylMaskAir, b->Fastighetsel_Belysning,   b->Fastighetsel_Maskiner,
                b->Fastighetsel_Fläktar,   b->ExtraElAnvändare,           b->Solceller,
                b->Fastighetsel,           b->Solfångare,                 b->SpecifikEnergi,
                b->MaxInstEffekt,          std::nullopt,                  std::nullopt};  // 16, 17: the limit's parts
            double x = figures[row].value_or(0.0f);
            // One figure a name: the property electricity without the
            // chillers' electricity, which has its rows "× 3" above.
            if (row == 12) x -= static_cast<double>(figures[5].value_or(0.0f)) + figures[6].value_or(0.0f);
            // The energies are kWh/m² (the row takes Wh/m² like the result
            // sets); the installed power is the building's kW.
            return row == 15 ? x : x * 1000;
        };
        // The power limit's additions as the check added the limit up from
        // them, to the cent as the limit is printed: "–" where the edition
        // has no such addition or the run no limit.
        // The specific energy of its parts, the heat and the property
        // electricity of theirs; the whole day only.
        std::map<int, Figures> exact;
        for (int i = 0; i <= 14; ++i) exact[i] = Scaled(v(i), std::nullopt, std::nullopt);
        // A row "× 3" is its operand as the energy group printed it, times
        // three, so that the two rows multiply out as shown; it and the heat
        // with its parts (printed there at the group's decimals too) keep
        // their figures, the property electricity making up the rest.
        // The operands whichever group the template puts first.
        if (shownOperands.empty()) energyDecimals(), groupDecimals.reset(), shownSums.clear();
        std::map<int, double> products;
        exactProducts.clear();
        for (const auto& [row, operand] : {std::pair{5, 6}, std::pair{6, 7}}) {
            const auto it = shownOperands.find(operand);
            if (it != shownOperands.end() && !percent) products[row] = 3 * it->second, exact[row][2] = 3 * it->second;
            const auto e = exactOperands.find(operand);
            if (e != exactOperands.end() && !percent) exactProducts[row] = 3 * e->second;
        }
        currentGroup = 4;
        const std::optional<int> sumDecimals = GroupDecimals(
            exact, {{14, {3, 4, 5, 6, 12}}, {3, {0, 1, 2}}, {12, {7, 8, 9, 10, 11}}}, std::vector<int>{}, {0, 1, 2, 3, 5, 6});
        for (const auto& [row, p] : products)
            if (!shownSums.count({row, 2}))
                shownSums[{row, 2}] = productOperandDecimals.count(row) ? exactProducts[row] : p;
        std::optional<PrintedLimitParts> power;
        if (src.regulation && src.regulation->powerLimit && src.regulation->powerLimitParts)
            power = PrintedPartsOf(*src.regulation->powerLimitParts, *src.regulation->powerLimit);
        for (int i : InOrder(x.Sub(4, -1), [&](int i) { return x.Sub(4, i); })) {
            if (i >= 18) { undefined(4, i); ++line; continue; }
            if (i == 16 || i == 17) {
                const std::optional<double> a = !power ? std::nullopt : i == 16 ? power->airFlow : power->largeArea;
                const std::string& label = ExportRowTexts(4, src.english)[static_cast<std::size_t>(i)];
                if (a) valueRow(line++, label, *a, std::nullopt, std::nullopt, "[kW]");
                else noFigure = true, valueRow(line++, label, 0, std::nullopt, std::nullopt, "[kW]"), noFigure = false;
                continue;
            }
            // Day and night stay empty: the check counts the whole day only.
            // The chillers' electricity counts three times in the sum: the label says so,
            // as the energy group's row of the same name gives it once.
            std::string label = ExportRowTexts(4, src.english)[static_cast<std::size_t>(i)];
            // Where the row holds its exact product, the operand it multiplies stands in the label.
            if (const auto at = productOperandDecimals.find(i); at != productOperandDecimals.end()) {
                const auto e = exactOperands.find(i == 5 ? 6 : 7);
                if (e != exactOperands.end())
                    label += " " + FormatDecimals(at->second, e->second, 0, 40, src.english ? '.' : ',');
            }
            if (i == 5 || i == 6) label += " × 3";
            // The building's installed electric power, not a maximum: the limit is its own row.
            if (i == 15) label = TextOr(src, 20966, label);
            if (i < 15) groupDecimals = sumDecimals;
            groupRow = i;
            valueRow(line++, label, v(i), std::nullopt, std::nullopt, i >= 15 ? "[kW]" : nullptr);
            groupDecimals.reset(), groupRow = -1;
        }
        shownSums.clear();
    }
    // The regulation result as every window shows it: a limit the edition
    // does not set is named so, a verdict that cannot be given is "–".
    void regulationRows(int& line) {
        const std::optional<RegulationResult>& r = src.regulation;
        const bool noRules = r && r->state == RegulationResultState::NoRulesKnown;
        const int v = withDescription ? 2 : c0;
        const int totalColumn = three ? v + 2 : v;
        auto row = [&](const std::string& description, std::variant<std::string, double> value, CellFormat f,
                       const std::string& unit) {
            if (withDescription) put(line, 1, description);
            if (three) put(line, v, std::string()), put(line, v + 1, std::string());
            put(line, totalColumn, std::move(value), f);
            if (c0 == 1 && x.AddSort == 1) put(line, totalColumn + 1, unit);
            ++line;
        };
        const bool en = src.english;
        auto limit = [&](std::optional<float> x) -> std::variant<std::string, double> {
            if (x) return static_cast<double>(*x);
            return std::string(!r         ? "–"
                               : noRules  ? (en ? "No rules known" : "Inga regler kända")
                                          : (en ? "No requirement" : "Inget krav"));
        };
        const bool primary = r && r->primaryEnergy;
        const std::string energyUnit = en ? "[kWh/m²,year]" : "[kWh/m²,år]";
        row(en ? "Regulations" : "Regelverk", r ? r->editionName : std::string("–"), CellFormat::General, "");
        // The number and its account's lines as every output prints them:
        // the cells show the group's decimals; where the lines add up at no
        // precision they hold the figures as shown, so that their sum is the
        // number as shown.
        const char accountSign = en ? '.' : ',';
        const bool withAccount = r && r->number && !r->account.empty();
        const ShownProducts shownAccount =
            withAccount ? AccountAsShown(r->account, *r->number, accountSign) : ShownProducts{};
        const CellFormat accountFormat = shownAccount.decimals >= 4   ? CellFormat::FourDecimals
                                         : shownAccount.decimals == 3 ? CellFormat::ThreeDecimals
                                                                      : CellFormat::TwoDecimals;
        row(primary ? (en ? "Primary-energy number by the regulations" : "Primärenergital enligt regelverket")
                    : (en ? "Specific energy by the regulations" : "Specifik energi enligt regelverket"),
            r && r->number ? std::variant<std::string, double>(static_cast<double>(*r->number))
                           : std::variant<std::string, double>(std::string("–")),
            accountFormat, energyUnit);
        // The number's account, a line a part (energy × weight × factor), so
        // that the lines add up to the number above them; "–" without one.
        {
            const RegulationPart parts[4] = {RegulationPart::Heat, RegulationPart::DistrictCooling,
                                             RegulationPart::ChillerElectricity, RegulationPart::PropertyElectricity};
            const char* names[4][2] = {{"  värme", "  heat"},
                                       {"  fjärrkyla", "  district cooling"},
                                       {"  kylmaskinernas el", "  chillers' electricity"},
                                       {"  fastighetsel", "  property electricity"}};
            for (int i = 0; i < 4; ++i) {
                const RegulationAccountLine* l = nullptr;
                const ShownProductLine* shown = nullptr;
                if (withAccount)
                    for (std::size_t k = 0; k < r->account.size(); ++k)
                        if (r->account[k].part == parts[i]) l = &r->account[k], shown = &shownAccount.lines[k];
                std::string name = names[i][src.english ? 1 : 0];
                if (shown)
                    name += " = " + shown->energy + " × " + shown->factors.at(0) + " × " + shown->factors.at(1);
                const double value = !l ? 0 : shownAccount.fellBack ? shown->productShown : l->weighted;
                row(name, l ? std::variant<std::string, double>(value) : std::variant<std::string, double>(std::string("–")),
                    accountFormat, energyUnit);
            }
        }
        // A limit with the parts it is added up from, to the cent as it is
        // shown, as the number's account lines give theirs: "= 4.50 + 1.98 + 11.75".
        auto account = [&](std::string name, const std::optional<float>& v, const std::optional<LimitParts>& parts) {
            if (!v || !parts) return name;
            const PrintedLimitParts p = PrintedPartsOf(*parts, *v);
            const char sign = en ? '.' : ',';
            const std::string pattern = DecimalsPattern(p.decimals);
            name += " = " + FormatPattern(p.base, pattern, sign, kSingleDigits);
            for (const std::optional<double>& a : {p.airFlow, p.largeArea})
                if (a) name += " + " + FormatPattern(*a, pattern, sign, kSingleDigits);
            return name;
        };
        row(account(en ? "Energy requirement" : "Krav energi", r ? r->energyLimit : std::nullopt,
                    r ? r->energyLimitParts : std::nullopt),
            limit(r ? r->energyLimit : std::nullopt), CellFormat::TwoDecimals, energyUnit);
        row(account(en ? "Installed electric power requirement" : "Krav installerad eleffekt",
                    r ? r->powerLimit : std::nullopt, r ? r->powerLimitParts : std::nullopt),
            limit(r ? r->powerLimit : std::nullopt), CellFormat::TwoDecimals, "[kW]");
        row(en ? "Um requirement" : "Krav Um", limit(r ? r->umLimit : std::nullopt), CellFormat::ThreeDecimals,
            std::string("[") + kUValueUnit + "]");
        const std::optional<bool> ok = r ? r->energyOk : std::nullopt;
        row(en ? "Energy requirement met" : "Energikrav uppfyllt",
            std::string(!ok ? "–" : *ok ? (en ? "Yes" : "Ja") : (en ? "No" : "Nej")), CellFormat::General, "");
    }
    void buildingGroup(int& line) {
        for (int i : InOrder(x.Sub(5, -1), [&](int i) { return x.Sub(5, i); })) {
            if (i != 0) { undefined(5, i); ++line; continue; }
            const std::string unit = std::string("[") + kUValueUnit + "]";
            if (withDescription) {
                put(line, 1, x.AddSort == 0 ? "Um " + unit : std::string("Um"));
                if (three) {
                    put(line, 2, std::string()), put(line, 3, std::string());
                    put(line, 4, double(src.um), CellFormat::ThreeDecimals);
                    if (x.AddSort == 1) put(line, 5, unit);
                } else {
                    put(line, 2, double(src.um), CellFormat::ThreeDecimals);
                    if (x.AddSort == 1) put(line, 3, unit);
                }
            } else {
                const int t = three ? c0 + 2 : c0;
                if (three) put(line, c0, std::string()), put(line, c0 + 1, std::string());
                put(line, t, double(src.um), CellFormat::ThreeDecimals);
                if (c0 == 1 && x.AddSort == 1) put(line, t + 1, unit);
            }
            ++line;
        }
    }

    // The project's name and change time above the block.
    void ProjectId() {
        if (x.AddProjectId != 1) return;
        // The project's file by its name: no folder of the user's goes into the workbook.
        const std::string name =
            src.projectFile.empty() ? Text(src, 2893) : std::filesystem::path(src.projectFile).filename().string();
        // The change time as a date-time cell: a number for whoever reads the
        // cell, a date and time for the consultant. A project never changed
        // (the marker 999999999999) or digits that are no time show "–".
        const std::optional<double> when = ChangeTimeSerial(src.changeTime);
        auto time = [&](int row, int column) {
            if (!when) put(row, column, std::string("–"));
            else put(row, column, *when, CellFormat::DateTime);
        };
        if (c0 == 1 && x.AddDescription == 0) {
            put(r0, 1, Text(src, 2913) + name);
            put(r0 + 1, 1, Text(src, 2914) + ChangeTimeText(src.changeTime));
        } else if (c0 == 1) {
            put(r0, 1, Text(src, 2913)), put(r0, 2, name);
            put(r0 + 1, 1, Text(src, 2914)), time(r0 + 1, 2);
        } else {
            put(r0, c0, name), time(r0 + 1, c0);
        }
    }

    // A group's title row (and the day, night and total heads of three columns).
    void GroupHeader(int g, int& line, int valueColumn) {
        const std::string day = g <= 3 ? Text(src, 481) : std::string();
        const std::string night = g <= 3 ? Text(src, 480) : std::string();
        const bool en = src.english;
        const std::string sum = src.texts ? Text(src, 4387) : std::string("Sum");
        // The power group's third column is each row's higher of day and
        // night, not a design power nor a sum of the rows above: its head says so.
        const std::string total = g == 1   ? TextOr(src, 20965, en ? "Highest (day/night)" : "Högsta (dag/natt)")
                                  : g == 5 ? (en ? "Building" : "Byggnaden")
                                           : sum;
        std::string title = GroupTitle(src, g);
        if (x.AddSort == 0) {
            if (g == 1) title += perM2 ? " [W/m²]" : " [kW]";
            else if (g == 5) title += " [-]";
            else if (g == 3 && x.LossesInPercent == 1) title += "[%]";
            else title += perM2 ? (en ? " [kWh/m²,year]" : " [kWh/m²,år]") : (en ? " [kWh/year]" : " [kWh/år]");
        }
        if (three) {
            put(line, 1, title);
            // Every run's block heads its own three columns.
            if (x.AddDescription == 1) {
                put(line, valueColumn, day), put(line, valueColumn + 1, night), put(line, valueColumn + 2, total);
                line += 1;
            } else {
                put(line + 1, valueColumn, day), put(line + 1, valueColumn + 1, night),
                    put(line + 1, valueColumn + 2, total);
                line += 2;
            }
        } else {
            put(line, valueColumn, title);
            line += 1;
        }
    }

    ExcelResults_Class& x;
    const ExportSources& src;
    const int r0, c0;
    UserDialogs* ui;
    std::vector<ExportCell> out;
    const float area = src.totalArea;
    const bool perM2 = x.TotalOrPerM2 == 1;
    const bool three = x.DayAndNightValue == 1;
    const bool withDescription = c0 == 1 && x.AddDescription == 1;
    std::string unitText;
    double divisor = 1000;
    bool percent = false;  // heat-balance rows as shares of the loss
    bool noPower = false;
    bool noFigure = false;  // the row's figure does not exist: "–" for it, day and night empty
    std::optional<int> groupDecimals;  // the row's group prints beside its sums at these decimals
    // The group's sums that hold what their shown parts add up to, by (row, 0 day / 1 night / 2 whole day).
    std::map<std::pair<int, int>, double> shownSums;
    int groupRow = -1;  // the group's row being written
    // The chillers' electricity as the energy group printed it (row, its
    // figure as shown): the operands of the specific energy's rows "× 3".
    std::map<int, double> shownOperands;
    // The same operands' exact figures, and three times them: the rows "× 3"
    // as the calculation gives them, where the printed operand's product
    // cannot give the digit the group lacks.
    std::map<int, double> exactOperands;
    std::map<int, double> exactProducts;
    std::optional<int> energyShown;  // the energy group's decimals
    // The rows "× 3" shown as their exact products: the decimals their label names the operand at.
    std::map<int, int> productOperandDecimals;
    const ResultatClass* year = src.year;
    int currentGroup = -1;  // the group whose decimals are being found
    // The text's figures, and the energy group's as this block shows them.
    RunFigures shown = src.shown;
};

}  // namespace

std::vector<ExportCell> ExcelResults_Class::Export(const ExportSources& src, int r0, int c0, UserDialogs* ui) {
    BreakFlag = 0;
    return RunBlockWriter(*this, src, r0, c0, ui).Write();
}

}  // namespace kd7
