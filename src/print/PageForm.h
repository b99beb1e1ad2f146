#pragma once
// The page form every printed or previewed page carries (`Blankett`): the
// frame along the printable area, the program's name box with its edition,
// the title, the page number at the foot, and in the full layout the
// climate-control system line, the climate line and the user's header
// fields; in the short layout the date and time. It neither starts nor ends
// a page. `HeaderFieldText` is the text of one header field.
#include "files/BatchDescription.h"
#include "print/Printing.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kd7 {

struct FileState;
struct KD7module;

// A combined run's result being printed (`Pl_BatchResultLoaded`): the
// zone table, the area the run gave each area zone and the text that
// describes a combination of other zone counts.
struct PageFormBatch {
    BatchTable table;
    std::array<float, 11> Bv_BatchArea{};
    std::string Bs_BatchDescription;
};

// What the form shows of the project, taken when the page is drawn.
struct PageFormSources {
    std::string projectFile;                     // Ps_AktuelProjectFile
    double changeTime = 999999999999.0;          // Pv_ChangeTime, 999999999999 unset
    std::array<std::string, 11> Bs_beskriv{};    // the project description texts
    std::string placeName;                       // MyClimate.PlaceName
    std::int16_t specialControl = 0;             // Bl_SpecialControl(1, 3)
    float specialControlTemp = 0;                // Bv_SpecialControlTemp(1, 12)
    std::int16_t systemType = -1;                // Bv_Systemval(USERDAY_I); outside 0..5 no line
    float supplyAirFlow = 0;                     // Bv_SupplyAirFlow_Dim(USERDAY_I), l/s,m²
    // Report variable n with its variant (header field kind 15), in the
    // language and number format of the printing engine; none: empty.
    std::function<std::string(Printing& engine, int n, int variant)> reportValue;
    // The moment the page is printed (short layout): year, month, day, hour,
    // minute, second.
    std::array<int, 6> now{2000, 1, 1, 0, 0, 0};
    // Set while a combined run's result is printed: the full layout's
    // system line names the combined calculation and its header describes
    // the zone files instead of the user's header fields.
    std::optional<PageFormBatch> batch;
};

// `now` as the local year, month, day, hour, minute and second of `PageFormSources::now`.
std::array<int, 6> LocalTimeFields(std::chrono::system_clock::time_point now);

// The project's part of the sources; `USERDAY_I` is the user-day type shown.
PageFormSources PageFormSourcesOf(const KD7module& project, const FileState& files, int userDay = 1);

// The text of a header field (kind and two values of `BlanketHeaderIndex`):
// 0 the project's name (its file's name without the folder and extension,
// text 2470 for a project never saved), 1 the saved file's name, 2 the
// print date in the language's form, 3 "n (N)" of the page being printed,
// 4..14 the identity fields (empty while a field holds its own default
// name), 15 the report variable; any other kind is empty.
std::string HeaderFieldText(Printing& engine, const PageFormSources& src, int fieldKind, int value1, int value2);
// The print date of `now` (year, month, day first): "23 May 2017" with the
// English texts, "2017-05-23" with the others.
std::string PrintDateText(Printing& engine, const std::array<int, 6>& now);

// The two rows of the combined-run header: {label, text} of the file names
// and of the identities (or, for other zone counts than two of one kind, the
// zone counts and the description).
std::array<std::pair<std::string, std::string>, 2> BatchHeaderRows(Printing& engine, const PageFormBatch& batch);

// Draws the page form. `kind` 1 (or missing) the full layout, any other the
// short one; a `subtitle` (even empty) gives the two-line title. A failure
// ends the form with the message "ERROR BLANKETT"; what was drawn stays.
void Blankett(Printing& engine, const std::string& title, std::optional<int> kind,
              const std::optional<std::string>& subtitle, std::int16_t keepPage, const PageFormSources& src);

}  // namespace kd7
