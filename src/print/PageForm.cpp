#include "print/PageForm.h"

#include "files/FileState.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "settings/ProgramSettings.h"
#include "settings/UpdateCheck.h"
#include "simulation/project/KD7module.h"

#include <cmath>
#include <cstdio>
#include <exception>

#include <ctime>

namespace kd7 {

namespace {

std::string Two(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

// A whole number of up to fifteen digits, without separators or exponent.
std::string WholeText(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.0f", std::trunc(v));
    return b;
}

// A Single as its shortest text (seven significant digits).
std::string PlainNumber(float v, char sign) {
    char b[32];
    std::snprintf(b, sizeof b, "%.7g", static_cast<double>(v));
    std::string s = b;
    for (char& c : s)
        if (c == '.') c = sign;
    return s;
}

PrintCell Cell(std::string text, float x, float y, float width, float height, float size, bool bold, int frame) {
    return PrintCell{std::move(text), "", x, y, width, height, size, bold, false, 1, frame};
}

PrintTextSpec Text(std::string label, std::string value, float x, float y, float width, float height, float size,
                   float valueSize, bool bold, int frame) {
    PrintTextSpec t;
    t.Label = std::move(label);
    t.Value = std::move(value);
    t.X = x;
    t.Y = y;
    t.Width = width;
    t.Height = height;
    t.LabelFontSize = size;
    t.ValueFontSize = valueSize;
    t.LabelBold = bold;
    t.FrameStyle = frame;
    return t;
}

}  // namespace

std::array<int, 6> LocalTimeFields(std::chrono::system_clock::time_point now) {
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

PageFormSources PageFormSourcesOf(const KD7module& p, const FileState& files, int userDay) {
    PageFormSources s;
    s.projectFile = files.Ps_AktuelProjectFile;
    s.changeTime = p.record.Pv_ChangeTime;
    for (int k = 0; k <= 10; ++k) s.Bs_beskriv[static_cast<std::size_t>(k)] = p.record.Bs_beskriv(k);
    s.placeName = p.climate.tables.MyClimate.mvarSiteName;
    if (userDay >= 1 && userDay <= 2) {
        s.systemType = p.ventilation.Bv_Systemval(userDay);
        s.supplyAirFlow = p.ventilation.Bv_SupplyAirFlow_Dim(userDay);
    }
    return s;
}

std::string HeaderFieldText(Printing& engine, const PageFormSources& src, int kind, int value1, int value2) {
    if (kind == 0) return src.projectFile;
    if (kind == 1) return src.changeTime == 999999999999.0 ? engine.Text(2470) : WholeText(src.changeTime);
    if (kind >= 4 && kind <= 14) return src.Bs_beskriv[static_cast<std::size_t>(kind - 4)];
    if (kind == 15) return src.reportValue ? src.reportValue(value1, value2) : std::string();
    return "target=" + std::to_string(engine.Settings().BlanketHeaderIndex(kind, 0));
}

void Blankett(Printing& e, const std::string& title, std::optional<int> kind, const std::optional<std::string>& subtitle,
              std::int16_t keepPage, const PageFormSources& src) {
    try {
        ProgramSettings& st = e.Settings();
        if (st.Count_Form_Max(e.PrintFormId) == 0) st.Count_Form_Max(e.PrintFormId) = 100;
        e.PrintStepCount = 0;
        const int layout = kind.value_or(1);
        const std::string edition = std::to_string(kEditionYear);

        PrintCell frame = Cell("", 1.4f, 0, 100, 100, 20, false, 1);
        if (keepPage == 0) e.PrintTextAt(frame);
        else e.PrintTextAtOutline(frame);

        if (e.PrintPageNumber > e.PrintPageTotal) e.PrintPageNumber = e.PrintPageTotal;
        if (e.PrintPageNumber > 0 && e.PrintPageNumber < 1000) {
            PrintCell c = Cell("KD7 " + edition + " sida " + std::to_string(e.PrintPageNumber) + " (" +
                                   std::to_string(e.PrintPageTotal) + ")",
                               15, 28, 3.8f, 0.5f, 8, false, 0);
            e.PrintTextAt(c);
        } else {
            PrintCell c = Cell("KD7 " + edition, 17.5f, 28, 2.8f, 0.5f, 8, false, 0);
            e.PrintTextAt(c);
        }

        PrintCell name = Cell("KD7", 1.5f, 0.1f, 3.9f, 1, 20, true, 1);
        e.PrintTextAt(name);
        PrintCell label = Cell(e.Text(2431), 3.6f, 0.2f, 1.8f, 0.5f, 8, false, 0);
        e.PrintTextAt(label);
        PrintCell year = Cell(edition, 3.9f, 0.6f, 1.7f, 0.5f, 8, false, 0);
        e.PrintTextAt(year);

        if (layout != 1) {
            PrintCell t = Cell(title, 5.5f, 0.1f, 10.5f, 1, 20, false, 1);
            e.PrintTextAt(t);
            const auto& n = src.now;
            PrintTextSpec date = Text(std::to_string(n[0]) + "-" + Two(n[1]) + "-" + Two(n[2]), "", 16.1f, 0.1f,
                                      3.5f, 0.45f, 10, 10, true, 1);
            e.PrintText(date);
            PrintTextSpec time =
                Text(Two(n[3]) + ":" + Two(n[4]) + ":" + Two(n[5]), "", 16.1f, 0.65f, 3.5f, 0.45f, 10, 10, false, 1);
            e.PrintText(time);
            e.YieldEvents(0);
            return;
        }

        if (!subtitle) {
            PrintCell t = Cell(title, 5.5f, 0.1f, 5.5f, 1, 20, false, 1);
            e.PrintTextAt(t);
        } else {
            PrintCell box = Cell("", 5.5f, 0.1f, 5.5f, 1, 20, false, 1);
            e.PrintTextAt(box);
            PrintCell t = Cell(title, 5.5f, 0.1f, 5.5f, 0.5f, 12, false, 0);
            e.PrintTextAt(t);
            PrintCell sub = Cell(*subtitle, 5.5f, 0.6f, 5.5f, 0.5f, 12, false, 0);
            e.PrintTextAt(sub);
        }

        std::string climate = e.Text(1467) + ":" + src.placeName;
        if (src.specialControl == 1)
            climate += "( Årsmedeltemp ändrad " + PlainNumber(src.specialControlTemp, e.DecimalSign()) + " °C)";
        PrintTextSpec climateLine = Text(climate, "", 11.1f, 0.65f, 8.5f, 0.45f, 10, 10, false, 1);
        e.PrintText(climateLine);

        std::string system, flowText;
        const std::string flow =
            e.Text(2458) + PlainNumber(static_cast<float>(std::trunc(src.supplyAirFlow * 100.0f) / 100), e.DecimalSign()) + " l/s,m²";
        switch (src.systemType) {
            case 0: system = e.Text(2457); break;
            case 1: system = e.Text(895); flowText = flow; break;
            case 2: system = e.Text(896); flowText = flow; break;
            case 3: system = e.Text(2460); break;
            case 4: system = e.Text(2436); break;
            case 5: system = e.Text(3990); break;
            default: break;
        }
        if (src.systemType >= 0 && src.systemType <= 5) {
            PrintTextSpec systemLine = Text(system, flowText, 11.1f, 0.1f, 8.5f, 0.45f, 10, 10, true, 1);
            e.PrintText(systemLine);
        }

        for (int i = 0; i <= 29; ++i) {
            if (st.BlanketHeaderVisible(i) != 1) continue;
            const std::string value = HeaderFieldText(e, src, st.BlanketHeaderIndex(i, 0), st.BlanketHeaderIndex(i, 1),
                                                      st.BlanketHeaderIndex(i, 2));
            const int column = i / 10, row = i % 10;
            auto shown = [&](int j) { return j <= 29 && st.BlanketHeaderVisible(j) == 1; };
            float width = 6;
            if (column == 0) width = shown(i + 10) ? 6 : shown(i + 20) ? 12 : 18;
            else if (column == 1) width = shown(i + 10) ? 6 : 12;
            PrintTextSpec field = Text(st.BlanketHeader(i), value, 1.5f + 6.0f * static_cast<float>(column),
                                       1.2f + 0.5f * static_cast<float>(row), width, 0.5f, 7, 9, false, 1);
            e.PrintTextTopLine(field);
        }
    } catch (const std::exception& x) {
        if (e.Dialogs()) e.Dialogs()->message(x.what(), "ERROR BLANKETT", MessageIcon::Warning);
    }
}

}  // namespace kd7
