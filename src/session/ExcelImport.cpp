/*
 * Reads a building, its ground slab and a climate site from one column of a workbook sheet, puts
 * them into the session's project and recalculates. ImportExcelFile() checks the workbook, then
 * Read() gathers the values in a separate result, so a bad cell is found before the project is
 * touched. The site's climate is loaded next, and only when that succeeds are building and slab
 * assigned. `SheetCells` remembers the first failure, which lets Read() make long series of reads
 * and test for failure at a few points.
 */
#include "session/ExcelImport.h"

#include "base/Texts.h"
#include "climate/standardyear/SVEBY16_DataClass.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/XlsxReader.h"
#include "session/ProjectSession.h"

#include <cmath>
#include <optional>

namespace kd7 {
namespace {

using TextOf = kd7::Texts;

// The fallback serves both when there is no text function and when it returns an empty text.
std::string Said(const TextOf& text, int n, const char* fallback) {
    std::string t = text ? text(n) : std::string();
    return t.empty() ? std::string(fallback) : t;
}

// One pass over the cells; the first failure is kept and ends the reading.
class SheetCells {
public:
    SheetCells(const XlsxReader& book, char column, const TextOf& text) : book_(book), column_(column), text_(text) {}

    std::string address(int row) const { return std::string(1, column_) + std::to_string(row); }
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }

    // An empty cell reads as 0, as the spreadsheet gives it; a text or a
    // value a single-precision number cannot hold is a failure.
    float number(int row) {
        if (failed()) return 0;
        // The reader counts columns from 1, so 'A' becomes 1 and 'D' becomes 4; the column must be
        // a single capital letter.
        const XlsxValue v = book_.Cell(kImportSheet, row, column_ - 'A' + 1);
        if (std::holds_alternative<std::monostate>(v)) return 0;
        if (const double* d = std::get_if<double>(&v)) {
            const float f = static_cast<float>(*d);
            if (std::isfinite(f)) return f;
        }
        fail(row, Said(text_, 9269, ": inget tal"));
        return 0;
    }
    // A thermal-bridge number 1..3 (a whole number as the spreadsheet rounds it).
    float bridge(int row) {
        const float n = number(row);
        if (failed()) return 0;
        // 2.4 counts as 2 and 3.4 as 3. An empty cell arrives as 0 and is therefore refused,
        // unlike in the plain number cells.
        const float k = std::nearbyint(n);
        if (k < 1 || k > 3) {
            fail(row, Said(text_, 9271, ": köldbryggans nummer måste vara 1, 2 eller 3"));
            return 0;
        }
        return kImportBridges[static_cast<std::size_t>(k) - 1];
    }
    // A cell without text gives an empty string and no failure; for the site name, the search then
    // finds nothing and the import is refused there.
    std::string text(int row) {
        if (failed()) return {};
        const XlsxValue v = book_.Cell(kImportSheet, row, column_ - 'A' + 1);
        if (const std::string* s = std::get_if<std::string>(&v)) return *s;
        return {};
    }
    // Later failures are dropped, so the message names the first bad cell in reading order, which
    // is not always the topmost in the sheet. `why` follows the address directly, as in "C7: ...",
    // so it brings its own colon.
    void fail(int row, const std::string& why) {
        if (!failed()) failure_ = address(row) + why;
    }

private:
    const XlsxReader& book_;
    char column_;
    const TextOf& text_;
    std::string failure_;
};

ExcelImportCheck Read(const XlsxReader& book, char column, const BuildingInput& building, const GroundSlab_Class& slab,
                      const SVEBY16_DataClass& sites, const TextOf& text) {
    ExcelImportCheck r;
    BuildingInput& b = r.values.building;
    // Starting from the project's own building and slab keeps each field that the sheet does not
    // set.
    b = building;
    r.values.slab = slab;
    SheetCells c(book, column, text);

    const float area = c.number(4);
    b.Bv_Totalyta = area;
    b.Bv_VOLYM = c.number(6);
    b.Bl_VolChange = -1;
    const float storeys = c.number(7);
    // Must come before the division below. An empty cell reads as 0 and ends here too.
    if (!c.failed() && !(storeys > 0)) c.fail(7, Said(text, 9270, ": antalet våningar måste vara större än 0"));
    if (c.failed()) return r.message = c.failure(), r;
    // Area per storey: 600 over 4 storeys gives 150.
    b.Bv_Floor(0) = area / storeys;
    b.Bv_Floor(1) = area;
    b.Bv_Floor(2) = area;
    b.Bv_Floor(3) = storeys;
    b.Bl_AreaPerPlane = 0;
    b.Bv_Leaking = c.number(8);
    b.Bv_Leaking2 = c.number(9);
    // Walls: U-values, thermal bridges, and the third column; windows in
    // four columns, the fifth read in per cent.
    b.Bl_Wall(0) = 4;
    for (int i = 0; i < 4; ++i) b.Bv_Wall(i, 0) = c.number(14 + i);
    b.Bl_Wall(1) = 4;
    // Rows 22 to 25 are read before rows 18 to 21, so with errors in both groups the bridge number
    // is the one reported.
    for (int i = 0; i < 4; ++i) b.Bv_Wall(i, 1) = c.bridge(22 + i);
    b.Bl_Wall(2) = 4;
    for (int i = 0; i < 4; ++i) b.Bv_Wall(i, 2) = c.number(18 + i);
    b.Bl_Window(0) = 4;
    for (int i = 0; i < 4; ++i) b.Bv_Window(i, 0) = c.number(27 + i);
    b.Bl_Window(3) = 4;
    for (int i = 0; i < 4; ++i) b.Bv_Window(i, 3) = c.number(31 + i);
    b.Bl_Window(2) = 4;
    for (int i = 0; i < 4; ++i) b.Bv_Window(i, 2) = c.number(35 + i);
    b.Bl_Window(1) = 4;
    // A cell holding 35 is stored as 0.35.
    for (int i = 0; i < 4; ++i) b.Bv_Window(i, 1) = c.number(39 + i) / 100.0f;
    b.Bv_Roof(0) = c.number(72);
    b.Bv_Roof(1) = c.bridge(74);
    b.Bv_Roof(2) = c.number(73);
    b.Bv_Roof(3) = c.number(75);
    b.Bv_Roof(4) = c.number(76);
    // Fields 5 and 6 take rows 78 and 77, in that order, so the roof rows cannot be folded into a
    // simple loop.
    b.Bv_Roof(5) = c.number(78);
    b.Bv_Roof(6) = c.number(77);
    b.Bv_Roof(7) = 0;
    b.Bv_Roof(8) = 0;
    // The same three values go into both the building's base and the slab object; a change to one
    // must be made in the other.
    const float slabArea = c.number(87), slabU = c.number(88), slabFifth = c.number(89);
    b.Bv_Base(0) = slabArea;
    b.Bv_Base(1) = -999;
    b.Bv_Base(2) = slabU;
    b.Bv_Base(3) = slabFifth;
    r.values.slab.Slab1 = 0;
    r.values.slab.Slab2 = slabArea;
    r.values.slab.Slab3 = slabU;
    r.values.slab.Slab5 = slabFifth;
    // Catches any failure since the storeys. Cells after the bad one were read as 0, and the
    // caller discards these values because `ok` is not set.
    if (c.failed()) return r.message = c.failure(), r;

    r.values.siteText = c.text(99);
    r.values.svebyNr = FindStandardSite(sites, r.values.siteText);
    if (r.values.svebyNr == 0) {
        r.message = c.address(99) + Said(text, 9272, ": ingen klimatort med detta namn") + " (" + r.values.siteText + ")";
        return r;
    }
    r.ok = true;
    return r;
}

}  // namespace

// Returns the 1-based number of the first site whose name contains the text, ignoring case, or 0
// for none. A short text can fit several names, and the list's order then decides.
int FindStandardSite(const SVEBY16_DataClass& sites, const std::string& text) {
    const std::string wanted = ToLowerUtf8(text);
    // An empty text is contained in every name and would otherwise pick site 1.
    if (wanted.empty()) return 0;
    for (int nr = 1; nr <= sites.NrOfSite; ++nr)
        if (ToLowerUtf8(sites.SiteName(nr, 0)).find(wanted) != std::string::npos) return nr;
    return 0;
}

ExcelImportOutcome ImportExcelFile(ProjectSession& session, const std::filesystem::path& workbook, int option) {
    const TextOf& text = session.services().text;
    UserDialogs& ui = session.services().ui;
    const auto refuse = [&](const std::string& why) {
        ui.message(TextWith(text, 15572, "ERROR! %1", {why}), "KD7", MessageIcon::Warning);
        return ExcelImportOutcome::Refused;
    };
    // Keeps the index within the four import columns; an unknown option uses the first.
    if (option < 0 || option > 3) option = 0;
    std::optional<XlsxReader> book;
    try {
        book = XlsxReader::Open(workbook);
    } catch (const KD7Error& e) {
        return refuse(Said(text, 9273, "Arbetsboken kunde inte läsas: ") + ReasonIn(e, text));
    }
    bool hasSheet = false;
    for (const std::string& name : book->SheetNames()) hasSheet = hasSheet || name == kImportSheet;
    if (!hasSheet) return refuse(Said(text, 9268, "Arbetsboken har inget blad ") + kImportSheet);

    KD7module& p = session.project();
    // A reference into the project, so the assignment near the end changes the project itself.
    GroundSlab_Class& slab = p.envelope.BuildingShield.BaseOfBuilding.GroundSlab;
    const ExcelImportCheck check = Read(*book, kImportColumns[static_cast<std::size_t>(option)], p.building, slab,
                                        p.climate.standardYear.SvebySites, text);
    if (!check.ok) return refuse(check.message);

    // The site first: a climate that does not load leaves the project as it was.
    const auto kindBefore = p.climate.Kl_ClimateIdOption;
    // Set before the site is loaded and put back if loading fails, so a refusal leaves the former
    // option in place.
    p.climate.Kl_ClimateIdOption = 0;
    if (!session.UseStandardYearSite(check.values.svebyNr, 0)) {
        p.climate.Kl_ClimateIdOption = kindBefore;
        return refuse(Said(text, 9274, "Ortens klimat kunde inte läsas; inget har ändrats."));
    }
    p.building = check.values.building;
    slab = check.values.slab;
    session.SetChangeTime();
    // Runs last, when climate, building and slab are all in the project, so the calculation sees
    // the complete import.
    session.Calculate(kImportChangedInput, 2);
    return ExcelImportOutcome::Imported;
}

}  // namespace kd7
