/*
 * Draws the form round a printed page and gathers the data for it. Blankett runs the steps in
 * order: frame and foot, title, climate and system lines, then the project's header fields. A
 * layout other than 1 stops after a title with date and time, and a batch puts its own header
 * where the fields would stand. PageFormSourcesOf fills the project's part of the sources. The
 * page number, page total and batch state are read from the engine, and the labels and visible
 * fields from its settings.
 */
#include "print/PageForm.h"

#include "print/PrintoutCells.h"
#include "base/FormatPattern.h"
#include "base/Version.h"
#include "files/FileState.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "simulation/project/RunDesignFlow.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>

#include <ctime>

namespace kd7 {

namespace {

// A language text, or the built-in one where the language has none.
std::string TextOr(Printing& e, int n, const char* builtIn) {
    // The engine answers a number it has no text for with that number in angle brackets, so this
    // counts as missing just as an empty text does.
    const std::string t = e.Text(n);
    return t.empty() || t == "<" + std::to_string(n) + ">" ? std::string(builtIn) : t;
}

std::string Two(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

// A Single as its shortest text (seven significant digits).
std::string PlainNumber(float v, char sign) {
    char b[32];
    // Seven digits hide the noise of the conversion to double: 0.35f prints as 0.35, not
    // 0.3499999940395355.
    std::snprintf(b, sizeof b, "%.7g", static_cast<double>(v));
    std::string s = b;
    for (char& c : s)
        if (c == '.') c = sign;
    return s;
}

PrintCell Cell(std::string text, float x, float y, float width, float height, float size, bool bold, int frame) {
    return PrintCell{std::move(text), "", x, y, width, height, size, bold, false, 1, frame};
}

// Label and value have separate font sizes, since most fields set a small label beside a larger
// value.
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

// The combined-run header below the title: the footer, the zone rows, the
// description fields and the description box.
void BatchHeader(Printing& e, const PageFormSources& src) {
    // `src.batch` must be set, as it is dereferenced below; ClimateAndSystemLines tests it before
    // calling.
    ProgramSettings& st = e.Settings();
    PrintCell footer = Cell(e.Text(2461), 1, 28, 7, 0.5f, 8, false, 0);
    e.PrintTextAt(footer);
    const auto rows = BatchHeaderRows(e, *src.batch);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        PrintTextSpec row =
            Text(rows[r].first, rows[r].second, 1.5f, r == 0 ? 1.2f : 1.8f, 18.1f, 0.6f, 8, 9, false, 1);
        e.PrintText(row);
    }
    struct Field {
        // `header` indexes the label in the settings and `text` the value in Bs_beskriv; the two
        // orders differ, so label 6 goes with text 9. The last column is 6.1 wide so that it ends
        // at 19.6, level with the 18.1 wide rows that start at 1.5.
        int header, text;
        float x, y, width;
    };
    static constexpr Field fields[] = {{4, 0, 1.5f, 3.1f, 6},  {5, 1, 7.5f, 3.1f, 6},  {6, 9, 13.5f, 3.1f, 6.1f},
                                       {7, 2, 1.5f, 3.7f, 6},  {8, 3, 7.5f, 3.7f, 6},  {9, 4, 13.5f, 3.7f, 6.1f}};
    for (const Field& f : fields) {
        PrintTextSpec t = Text(st.BlanketHeader(f.header), src.Bs_beskriv[static_cast<std::size_t>(f.text)], f.x, f.y,
                               f.width, 0.6f, 8, 12, false, 1);
        e.PrintText(t);
    }
    PrintTextSpec box = Text("", "", 1.5f, 4.3f, 18.1f, 1.2f, 8, 12, false, 1);
    e.PrintText(box);
    PrintTextSpec label = Text(st.BlanketHeader(10), "", 1.5f, 4.3f, 18.1f, 0.6f, 8, 12, false, 0);
    e.PrintText(label);
    const std::string& d = src.Bs_beskriv[7];
    // The number of line breaks picks the layout: none draws label and text as one field, one or
    // two split the text at the first break in smaller type, and three or more leave the box with
    // its label alone.
    const auto cr = std::count(d.begin(), d.end(), '\r');
    if (cr == 0) {
        PrintTextSpec t = Text(st.BlanketHeader(10), d, 1.5f, 4, 18.1f, 1.2f, 8, 12, false, 0);
        e.PrintText(t);
    } else if (cr <= 2) {
        // The carriage return and the line feed after it are skipped.
        const std::size_t at = d.find('\r');
        PrintTextSpec first = Text(d.substr(0, at), "", 1.5f, 4.4f, 18.1f, 0.6f, 8, 8, false, 0);
        e.PrintText(first);
        // The length test keeps substr from throwing when the text ends in a lone carriage return:
        // "ab\r" has size 3 and at + 2 is 4, so the second line is empty. A second break stays
        // inside this line.
        PrintTextSpec rest = Text(at + 2 <= d.size() ? d.substr(at + 2) : std::string(), "", 1.5f, 4.9f, 18.1f, 0.6f,
                                  8, 8, false, 0);
        e.PrintText(rest);
    }
    e.YieldEvents(0);
}

}  // namespace

// Two zones are written out as a weighted sum, split by time or by area; any other combination
// gives the counts of zones and the batch's description. The first row names the files, the second
// their ids.
std::array<std::pair<std::string, std::string>, 2> BatchHeaderRows(Printing& e, const PageFormBatch& b) {
    const BatchTable& t = b.table;
    const auto& f = t.Bv_BatchFiler;
    const char sign = e.DecimalSign();
    const auto whole = [sign](double v) { return FormatPattern(v, "0", sign); };
    std::array<std::pair<std::string, std::string>, 2> rows;
    if (t.Bv_ZonAntalArea == 1 && t.Bv_ZonAntalTime == 2) {
        // Entry (i, 0) holds the share of time and (i, 1) the file. A Time of 5 gives "5/7*(" when
        // TimeSort is 0 and "5% *(" otherwise. Element 0 is unused, so that the index matches the
        // zone's number.
        std::string prefix[3];
        for (int i = 1; i <= 2; ++i)
            prefix[i] = whole(f(i, 0).Time) + (f(i, 0).TimeSort == 0 ? "/7*(" : "% *(");
        rows[0] = {e.Text(2462), prefix[1] + f(1, 1).Filname + e.Text(2463) + prefix[2] + f(2, 1).Filname + ")"};
        rows[1] = {e.Text(2464), prefix[1] + f(1, 1).FileId + ")" + e.Text(2334) + prefix[2] + f(2, 1).FileId + ")"};
    } else if (t.Bv_ZonAntalArea == 2 && t.Bv_ZonAntalTime == 1) {
        std::string prefix[3];
        for (int j = 1; j <= 2; ++j) {
            const BatchFileEntry& z = f(0, j);
            const std::string area = whole(b.Bv_BatchArea[static_cast<std::size_t>(j)]) + e.Text(2465);
            // AreaSort 1 means Area is itself the area to print. Otherwise it is a percentage of
            // the batch's area: 40 with an area of 250 starts "(40% *(250", while 100 drops the
            // factor and starts "(250".
            if (z.AreaSort == 1) prefix[j] = "(" + whole(z.Area) + e.Text(2465);
            else if (z.Area == 100) prefix[j] = "(" + area;
            else prefix[j] = "(" + whole(z.Area) + "% *(" + area;
        }
        rows[0] = {e.Text(2462), prefix[1] + f(1, 1).Filname + e.Text(2463) + prefix[2] + f(1, 2).Filname + ")"};
        rows[1] = {e.Text(2464), prefix[1] + f(1, 1).FileId + ")" + e.Text(2334) + prefix[2] + f(1, 2).FileId + ")"};
    } else {
        rows[0] = {e.Text(2466), whole(t.Bv_ZonAntalTime) + e.Text(2467) + whole(t.Bv_ZonAntalArea) + e.Text(2468)};
        rows[1] = {e.Text(2464), b.Bs_BatchDescription};
    }
    return rows;
}

// The order is year, month, day, hour, minute, second, which PrintDateText and DatedTitle index by
// position. The C library counts years from 1900 and months from 0, hence the additions.
// localtime_r fills the local struct instead of a shared one.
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
    // These eleven texts are the ones HeaderFieldText reaches as kinds 4 to 14.
    for (int k = 0; k <= 10; ++k) s.Bs_beskriv[static_cast<std::size_t>(k)] = p.record.Bs_beskriv(k);
    s.placeName = p.climate.tables.MyClimate.mvarSiteName;
    // Any other day leaves the system type and the air flow at the defaults of the struct.
    if (userDay >= 1 && userDay <= 2) {
        s.systemType = p.ventilation.Bv_Systemval(userDay);
        // After a run the design flow is the run's (it chooses and raises
        // it); before one, the flow the system editor committed.
        s.supplyAirFlow = RunDesignSupplyAirFlow(p, userDay).value_or(p.ventilation.Bv_SupplyAirFlow_Dim(userDay));
    }
    return s;
}

// English gives "5 March 2024", anything else "2024-03-05". Text 9209 is January, so month n is
// text 9208 + n; a month without a text falls through to the numeric form.
std::string PrintDateText(Printing& e, const std::array<int, 6>& now) {
    // The texts in use tell the language: its month names are English ones.
    if (e.Text(9209) == "January" && now[1] >= 1 && now[1] <= 12) {
        const std::string month = e.Text(9208 + now[1]);
        if (!month.empty() && month.front() != '<') return std::to_string(now[2]) + " " + month + " " + std::to_string(now[0]);
    }
    return std::to_string(now[0]) + "-" + Two(now[1]) + "-" + Two(now[2]);
}

// Page 3 of 12 gives "3 (12)". Numbers outside 1 to 999 give an empty text, which FormFrameAndFoot
// takes as a page without a number.
std::string PageNumberText(const Printing& e) {
    if (e.PrintPageNumber <= 0 || e.PrintPageNumber >= 1000) return {};
    return std::to_string(e.PrintPageNumber) + " (" + std::to_string(e.PrintPageTotal) + ")";
}

// Kinds 0 to 3 are computed, 4 to 14 are the project's description texts, and 15 asks the report
// through a callback that may be unset. Other kinds give an empty text.
std::string HeaderFieldText(Printing& engine, const PageFormSources& src, int kind, int value1, int value2) {
    const std::filesystem::path file(src.projectFile);
    switch (kind) {
        // The project by its file's name; a project never saved has none yet.
        case 0: return src.projectFile.empty() ? engine.Text(2470) : file.stem().string();
        case 1: return file.filename().string();
        case 2: return PrintDateText(engine, src.now);
        case 3: return PageNumberText(engine);
        case 15: return src.reportValue ? src.reportValue(engine, value1, value2) : std::string();
        default: break;
    }
    // This must come before the lookup: kind - 4 is the index, and only 4 to 14 keep it within the
    // eleven texts.
    if (kind < 4 || kind > 14) return {};
    const std::string& value = src.Bs_beskriv[static_cast<std::size_t>(kind - 4)];
    // A field still holding its own name (a new project's default) is empty.
    ProgramSettings& st = engine.Settings();
    // The two settings lists are numbered differently: the first by description text, the second
    // by kind.
    const bool ownName = (value == st.BlanketOriginal(kind - 4) || value == st.Standard_Header(kind));
    static constexpr int kDefaultNames[7] = {832, 833, 2476, 835, 836, 983, 2475};
    // Kinds 4 to 10 have a language text as their default name, 11 to 14 the names "ID1" to "ID4".
    // Testing the kind first also keeps the index inside the seven numbers.
    const bool defaultName = kind <= 10 ? value == engine.Text(kDefaultNames[kind - 4]) : value == "ID" + std::to_string(kind - 10);
    return ownName || defaultName ? std::string() : value;
}

namespace {

// The frame, the foot with the version and page number, and the program's name and version at the top.
void FormFrameAndFoot(Printing& e, std::int16_t keepPage) {
    const std::string version = ProgramVersionText();

    PrintCell frame = Cell("", 1.4f, 0, 100, 100, 20, false, 1);
    if (keepPage == 0) e.PrintTextAt(frame);
    else e.PrintTextAtOutline(frame);

    // The corrected number stays in the engine after this call. Page 13 of 12 prints as "12 (12)";
    // with a total of 0 the number becomes 0 and the foot shows the version alone.
    if (e.PrintPageNumber > e.PrintPageTotal) e.PrintPageNumber = e.PrintPageTotal;
    // The foot: the program's version and "page n (N)" in the language in use.
    std::string foot = version;
    if (const std::string n = PageNumberText(e); !n.empty()) {
        std::string word = e.Text(1766);
        // The word stands in the middle of the line, so its capital is lowered; only A to Z are
        // changed.
        if (!word.empty() && word.front() >= 'A' && word.front() <= 'Z') word.front() = static_cast<char>(word.front() - 'A' + 'a');
        foot += " " + word + " " + n;
    }
    // The foot is longer than the version only when a number was added; it then starts further
    // left in a wider box.
    const bool numbered = foot.size() > version.size();
    PrintCell footer = Cell(foot, numbered ? 14.5f : 17.5f, 28, numbered ? 4.3f : 2.8f, 0.5f, 8, false, 0);
    e.PrintTextAt(footer);

    PrintCell name = Cell("KD7", 1.5f, 0.1f, 3.9f, 1, 20, true, 1);
    e.PrintTextAt(name);
    PrintCell label = Cell(e.Text(2431), 3.6f, 0.2f, 1.8f, 0.5f, 8, false, 0);
    e.PrintTextAt(label);
    PrintCell year = Cell(kProgramVersion, 3.9f, 0.6f, 1.7f, 0.5f, 8, false, 0);
    e.PrintTextAt(year);
}

// A form of another layout than 1: the title and the date and time beside it.
void DatedTitle(Printing& e, const std::string& title, const PageFormSources& src) {
    // The title may run to 16.0 here, because date and time take only the strip from 16.1.
    // TitleBox must end at 11.0, where the climate and system lines begin.
    PrintCell t = Cell(title, 5.5f, 0.1f, 10.5f, 1, 20, false, 1);
    e.PrintTextAt(t);
    const auto& n = src.now;
    PrintTextSpec date = Text(PrintDateText(e, n), "", 16.1f, 0.1f, 3.5f, 0.45f, 10, 10, true, 1);
    e.PrintText(date);
    PrintTextSpec time =
        Text(Two(n[3]) + ":" + Two(n[4]) + ":" + Two(n[5]), "", 16.1f, 0.65f, 3.5f, 0.45f, 10, 10, false, 1);
    e.PrintText(time);
    e.YieldEvents(0);
}

void TitleBox(Printing& e, const std::string& title, const std::optional<std::string>& subtitle) {
    // The test is whether a subtitle was given, not whether it has text: an empty one still gives
    // the two-line form. There the framed box is drawn first and both lines go into it without
    // frames of their own.
    if (!subtitle) {
        PrintCell t = Cell(title, 5.5f, 0.1f, 5.5f, 1, 20, false, 1);
        e.PrintTextAt(t);
    } else {
        PrintCell box = Cell("", 5.5f, 0.1f, 5.5f, 1, 20, false, 1);
        e.PrintTextAt(box);
        // Two lines in the box's one centimetre: at 11 points a sliver apart,
        // where 12 points set the title's foot on the subtitle's head.
        PrintCell t = Cell(title, 5.5f, 0.1f, 5.5f, 0.5f, 11, false, 0);
        e.PrintTextAt(t);
        PrintCell sub = Cell(*subtitle, 5.5f, 0.6f, 5.5f, 0.5f, 11, false, 0);
        e.PrintTextAt(sub);
    }
}

// The climate and the ventilation system's lines; false when a batch's head took their place.
bool ClimateAndSystemLines(Printing& e, const PageFormSources& src) {
    std::string climate = e.Text(1467) + ": " + src.placeName;
    if (src.specialControl == 1)
        climate += TextOr(e, 12441, "( Årsmedeltemp ändrad ") + PlainNumber(src.specialControlTemp, e.DecimalSign()) + " °C)";
    PrintTextSpec climateLine = Text(climate, "", 11.1f, 0.65f, 8.5f, 0.45f, 10, 10, false, 1);
    e.PrintText(climateLine);

    std::string system, flowText;
    // The flow is cut to two decimals, not rounded: 0.359 becomes 35.9, then 35, and prints as
    // 0.35.
    const std::string flow =
        e.Text(2458) + PlainNumber(static_cast<float>(std::trunc(src.supplyAirFlow * 100.0f) / 100), e.DecimalSign()) + " l/s,m²";
    // Only types 1 and 2 show a flow. A type outside 0 to 5 leaves both texts empty, and the range
    // test further down then skips the line.
    switch (src.systemType) {
        case 0: system = e.Text(2457); break;
        case 1: system = e.Text(895); flowText = flow; break;
        case 2: system = e.Text(896); flowText = flow; break;
        case 3: system = e.Text(2460); break;
        case 4: system = e.Text(2436); break;
        case 5: system = e.Text(3990); break;
        default: break;
    }
    // A batch gets its own heading in place of the system's name, with a suffix for page states 1
    // and 2. The false result makes Blankett leave out the header fields, which start at the same
    // height, 1.2, as the batch's rows.
    if (src.batch) {
        const std::string suffix =
            e.BatchPageState == 1 ? e.Text(2454) : e.BatchPageState == 2 ? e.Text(2455) : std::string();
        PrintTextSpec systemLine = Text(e.Text(2456) + suffix, "", 11.1f, 0.1f, 8.5f, 0.45f, 10, 10, true, 1);
        e.PrintText(systemLine);
        BatchHeader(e, src);
        return false;
    }
    if (src.systemType >= 0 && src.systemType <= 5) {
        // The flow is drawn where the system's name ends: a separator keeps
        // the two texts apart.
        if (!flowText.empty()) system += ", ";
        PrintTextSpec systemLine = Text(system, flowText, 11.1f, 0.1f, 8.5f, 0.45f, 10, 10, true, 1);
        e.PrintText(systemLine);
    }
    return true;
}

// The project's header fields the settings show, in three columns of ten.
void HeaderFields(Printing& e, ProgramSettings& st, const PageFormSources& src) {
    // The slot's number gives its place: 13 is column 1, row 3, at x 7.5 and y 2.7. Hidden slots
    // leave their place empty, as later ones do not move up.
    for (int i = 0; i <= 29; ++i) {
        if (st.BlanketHeaderVisible(i) != 1) continue;
        std::string value = HeaderFieldText(e, src, st.BlanketHeaderIndex(i, 0), st.BlanketHeaderIndex(i, 1),
                                            st.BlanketHeaderIndex(i, 2));
        // A value that only repeats the field's label says nothing.
        if (value == st.BlanketHeader(i)) value.clear();
        const int column = i / 10, row = i % 10;
        auto shown = [&](int j) { return j <= 29 && st.BlanketHeaderVisible(j) == 1; };
        float width = 6;
        // A field widens over hidden neighbours to its right. Slot 3 is 6 wide if slot 13 is
        // shown, 12 if only 23 is, and 18 if neither is. A neighbour that is shown but has no
        // value still keeps its place.
        if (column == 0) width = shown(i + 10) ? 6 : shown(i + 20) ? 12 : 18;
        else if (column == 1) width = shown(i + 10) ? 6 : 12;
        PrintTextSpec field = Text(st.BlanketHeader(i), value, 1.5f + 6.0f * static_cast<float>(column),
                                   1.2f + 0.5f * static_cast<float>(row), width, 0.5f, 7, 9, false, 1);
        e.PrintTextTopLine(field);
    }
}

}  // namespace

// Without a `kind` the form is layout 1; `subtitle` matters only in that layout, and `keepPage`
// only picks the call that draws the outer frame.
void Blankett(Printing& e, const std::string& title, std::optional<int> kind, const std::optional<std::string>& subtitle,
              std::int16_t keepPage, const PageFormSources& src) {
    try {
        ProgramSettings& st = e.Settings();
        // The 100 is written into the settings and so outlasts this page; a count other than zero
        // is left alone.
        if (st.Count_Form_Max(e.PrintFormId) == 0) st.Count_Form_Max(e.PrintFormId) = 100;
        e.PrintStepCount = 0;
        const int layout = kind.value_or(1);
        FormFrameAndFoot(e, keepPage);
        if (layout != 1) {
            DatedTitle(e, title, src);
            return;
        }
        TitleBox(e, title, subtitle);
        if (!ClimateAndSystemLines(e, src)) return;
        HeaderFields(e, st, src);
    } catch (const std::exception& x) {
        // A failure is reported here, and whatever was drawn before it stays on the page.
        ReportPrintoutFailure(e, x, "ERROR BLANKETT");
    }
}

}  // namespace kd7
