/*
 * Holds the climate of one site and finds its names, file and temperatures. Site numbers 0 to 5
 * are answered from a built-in table; other numbers are looked up as .clm files or read from a
 * file head or project record. FileGeneration decides whether the name getters use that table (0)
 * or the stored texts (1 and 2). Hourly records are a separate load, from which the daily means
 * are worked out, and the getters give -999 until DetaljedTemp is set.
 */
#include "climate/ClimateClass.h"

#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/Folders.h"
#include "platform/Numerics.h"
#include "base/SubscriptError.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <system_error>

namespace kd7 {

namespace {

// Each built-in file is generated from the station's monthly climate
// normals 1961–1990 (data/climate/README.md), none is a measured year.
constexpr int kGeneratedFromNormals = 13907;
// The position in the table is the site number. CheckSiteNr returns the same numbers, so rows
// can't be reordered without changing it and the meaning of stored numbers.
constexpr BuiltInSite kBuiltIn[6] = {
    {"Malmo.klm", "MALMÖ", "(version 2000) Malmö", "MALMÖ", "61 - 90", kGeneratedFromNormals, "Malmö version 2000"},
    {"Vaxjo.klm", "VÄXJÖ", "(version 2000) Växjö", "Växjö (Kronhjorten)", "61 - 90", kGeneratedFromNormals,
     "Växjö version 2000"},
    {"Goteborg.klm", "GÖTEBORG", "(version 2000) Göteborg", "Göteborg (Särö)", "61 - 90", kGeneratedFromNormals,
     "Göteborg version 2000"},
    {"Stokholm.klm", "STOCKHOLM", "(version 2000) Stockholm", "Stockholm", "61 - 90", kGeneratedFromNormals,
     "Stockholm version 2000"},
    {"Borlange.klm", "BORLÄNGE", "(version 2000) Borlänge", "Borlänge (Säter)", "61 - 90", kGeneratedFromNormals,
     "Borlänge version 2000"},
    {"Ostersnd.klm", "ÖSTERSUND", "(version 2000) Östersund", "Östersund (Torvalla)", "61 - 90", kGeneratedFromNormals,
     "Östersund version 2000"},
};

// A two-byte hour followed by 51 eight-byte values: 410 bytes a record.
constexpr std::size_t kStfRecordBytes = 2 + 51 * 8;

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::string GenerationText(std::int16_t g) { return std::to_string(g); }

// A programmer's fault: "Error in" in the language, then where as the program names it.
void SayFault(UserDialogs& ui, const Texts& texts, const std::string& where) {
    ui.message(TextWith(texts, 14058, "Error in %1", {"Class:ClimateClass," + where}));
}

// Leading digits after leading blanks, as a number (0 when there are none).
std::int32_t LeadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    // Wider than the result, so the step that passes 2147483647 can be seen by the check below
    // before the number is narrowed. "012 Lund" gives 12.
    std::int64_t v = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        v = v * 10 + (text[i] - '0');
        if (v > 2147483647) throw WordedRangeError(11151, "Overflow");
        ++i;
    }
    return static_cast<std::int32_t>(v);
}

// Strips blanks only; tabs stay. A text of nothing but blanks becomes empty.
std::string Trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    std::size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

}  // namespace

// The null result is what the other methods use to tell a numbered climate file from a built-in
// site.
const BuiltInSite* FindBuiltInSite(std::int32_t nr) {
    return nr >= 0 && nr <= 5 ? &kBuiltIn[nr] : nullptr;
}

std::string ReadCodedStringPlain(BinaryReader& in) {
    std::string bytes;
    while (!in.atEnd()) {
        std::int16_t code = in.i16();
        // Zero ends the text, and so does a code with its top bit set, being negative. The end of
        // the data is accepted as an end too.
        if (code <= 0) break;
        auto u = static_cast<std::uint16_t>(code);
        // One code carries one or two characters, the low byte first: 0x4241 gives "AB", 0x0041
        // just "A".
        bytes += static_cast<char>(u & 0xFF);
        if (u >> 8) bytes += static_cast<char>(u >> 8);
    }
    return Cp1252ToUtf8(bytes);
}

namespace {

// Series -1 is the column for the hour itself; 0 to 50 are the values. The accessors check before
// they look at DetaljedTemp, so a wrong index fails even when no hours are held.
void CheckHourIndex(int record, int series) {
    if (record < 0 || record > ClimateClass::kMaxRecord || series < -1 || series > 50)
        SubscriptOutOfRange();
}

// Part 0 is the whole day, 1 the hours 8 to 17 and 2 the rest, as ReadDetailedTemp fills them.
void CheckDayIndex(int part, int day, int series) {
    if (part < 0 || part > 2 || day < 0 || day > ClimateClass::kMaxDay || series < -1 || series > 50)
        SubscriptOutOfRange();
}

DynArray<double, 2> NewHourTable() { return DynArray<double, 2>({{{0, ClimateClass::kMaxRecord}, {-1, 50}}}); }
DynArray<double, 3> NewDayTable() {
    return DynArray<double, 3>({{{0, 2}, {0, ClimateClass::kMaxDay}, {-1, 50}}});
}

}  // namespace

// The hourly and daily tables (about 4 MB) are made when first written, so
// that a project and its copies carry them only when hours are held.
ClimateClass::ClimateClass() = default;

float ClimateClass::OutDoorTempHour(int record, int series) const {
    CheckHourIndex(record, series);
    if (!DetaljedTemp) return -999.0f;
    // DetaljedTemp and hoursHeld_ are separate, so the flag can be set while no table exists; the
    // answer is then 0 instead of a look into an unmade table.
    return hoursHeld_ ? static_cast<float>(HourTemp(record, series)) : 0.0f;
}

// Makes the table on first use but leaves DetaljedTemp alone, so the getter goes on giving -999
// until that flag is set.
void ClimateClass::SetOutDoorTempHour(int record, int series, float value) {
    CheckHourIndex(record, series);
    if (!hoursHeld_) HourTemp = NewHourTable(), hoursHeld_ = true;
    HourTemp(record, series) = value;
}

float ClimateClass::HourOfDay(int record) const { return OutDoorTempHour(record, -1); }

float ClimateClass::OutdoorTempDay(int part, int day, int series) const {
    CheckDayIndex(part, day, series);
    if (!DetaljedTemp) return -999.0f;
    return daysHeld_ ? static_cast<float>(DayTemp(part, day, series)) : 0.0f;
}

void ClimateClass::SetOutdoorTempDay(int part, int day, int series, float value) {
    CheckDayIndex(part, day, series);
    // The daily table has its own flag: setting a daily value does not make the hourly table, nor
    // the other way round.
    if (!daysHeld_) DayTemp = NewDayTable(), daysHeld_ = true;
    DayTemp(part, day, series) = value;
}

// More than a getter: it also sets SiteArea, to 1 for generation 0 and to 0 for generation 1, and
// leaves it for generation 2. A call therefore can't be added or dropped without regard to
// SiteArea.
std::string ClimateClass::SiteName(UserDialogs& ui, const Texts& texts) {
    switch (FileGeneration) {
    case 0: {
        SiteArea = 1;
        const BuiltInSite* s = FindBuiltInSite(SiteNr);
        return s ? s->siteName : "";
    }
    case 1:
        SiteArea = 0;
        return mvarSiteName;
    case 2:
        return mvarSiteName;
    default:
        SayFault(ui, texts, "SiteName,FileGeneration=" + GenerationText(FileGeneration));
        return "";
    }
}

std::string ClimateClass::FilenameId(UserDialogs& ui, const Texts& texts) const {
    switch (FileGeneration) {
    case 0: {
        const BuiltInSite* s = FindBuiltInSite(SiteNr);
        return s ? s->filenameId : "";
    }
    case 1:
    case 2:
        return mvarFilenameId;
    default:
        SayFault(ui, texts, "Get FilenameId,FileGeneration=" + GenerationText(FileGeneration));
        return "";
    }
}

// For generation 0 the value is dropped without a message, because the getter then answers from
// the built-in table.
void ClimateClass::SetFilenameId(std::string value, UserDialogs& ui, const Texts& texts) {
    if (FileGeneration == 1 || FileGeneration == 2)
        mvarFilenameId = std::move(value);
    else if (FileGeneration != 0)
        SayFault(ui, texts, "Let FilenameId,FileGeneration=" + GenerationText(FileGeneration));
}

std::string ClimateClass::FileName(UserDialogs& ui, const std::filesystem::path& climateDir, const Texts& texts) const {
    // The three known generations all go by SiteNr; FileGeneration is only checked here.
    if (FileGeneration >= 0 && FileGeneration <= 2) return CheckFilename(SiteNr, climateDir);
    SayFault(ui, texts, "Get Filename,FileGeneration=" + GenerationText(FileGeneration));
    return "";
}

// Generation 0 goes from the site number to the file name and back to a number, which gives -1
// when no name is found. The others get 6, the number after the last built-in site.
void ClimateClass::SetSiteNrOpt(UserDialogs& ui, const std::filesystem::path& climateDir, const Texts& texts) {
    if (FileGeneration == 0)
        SiteNrOpt = CheckSiteNr(FileName(ui, climateDir, texts));
    else if (FileGeneration == 1 || FileGeneration == 2)
        SiteNrOpt = 6;
    else
        SayFault(ui, texts, "Get Filename,FileGeneration=" + GenerationText(FileGeneration));
}

std::int32_t ClimateClass::CheckSiteNr(const std::string& name) {
    const std::string up = ToUpperUtf8(name);
    // Tested before the town names, so "12 Malmö.clm" gives 12 and not 0. The built-in files end
    // in .klm and pass on to the tests below.
    if (Contains(up, ".CLM")) return LeadingNumber(up);
    // Both spellings are needed: the built-in file names are written without the dots, the site
    // names with them. The text is in capitals by now, so case plays no part.
    if (Contains(up, "MALMO") || Contains(up, "MALMÖ")) return 0;
    if (Contains(up, "VAXJO") || Contains(up, "VAXJÖ")) return 1;
    if (Contains(up, "GOTEBORG") || Contains(up, "GÖTEBORG")) return 2;
    if (Contains(up, "STOKHOLM") || Contains(up, "STOCKHOLM")) return 3;
    if (Contains(up, "BORLANGE") || Contains(up, "BORLÄNGE")) return 4;
    if (Contains(up, "OSTERS") || Contains(up, "ÖSTERS")) return 5;
    return -1;
}

std::string ClimateClass::CheckFilename(std::int32_t nr, const std::filesystem::path& climateDir) {
    if (const BuiltInSite* s = FindBuiltInSite(nr)) return s->fileName;
    // With the error code an unreadable folder counts as no folder, and the result is an empty
    // name instead of an exception.
    std::error_code ec;
    if (climateDir.empty() || !std::filesystem::is_directory(climateDir, ec)) return "";
    auto found = FindFilesMatching(climateDir, std::to_string(nr) + "*.clm");
    return found.empty() ? "" : found.front().filename().string();
}

std::filesystem::path ClimateClass::CheckFilenameFull(std::int32_t nr, const std::filesystem::path& climateDir,
                                                      const std::filesystem::path& climateKlmDir) {
    // Built-in files lie in a folder of their own. For a number without a file the name is empty,
    // and the result is then the folder itself, not an empty path.
    const auto& dir = FindBuiltInSite(nr) ? climateKlmDir : climateDir;
    return dir / CheckFilename(nr, climateDir);
}

std::string ClimateClass::CheckFilenameId(std::int32_t nr, const std::filesystem::path& climateDir,
                                          std::string* name) {
    if (const BuiltInSite* s = FindBuiltInSite(nr)) return s->filenameId;
    // name works both ways: a filled one spares the folder search, an empty one receives the file
    // name that was found.
    std::string file = name ? *name : std::string();
    if (file.empty()) {
        file = CheckFilename(nr, climateDir);
        if (name) *name = file;
    }
    const std::string number = std::to_string(nr);
    if (file.empty()) return "Site " + number;
    std::size_t at = file.find(number);
    if (at == std::string::npos) return "Site " + number;
    // Takes what stands behind the number: for site 123, "123 Lund.clm" leaves "Lund.clm" and then
    // "Lund". Without a file, or without the number in its name, the id is "Site 123".
    std::string rest = Trim(file.substr(at + number.size()));
    std::size_t dot = rest.find(".clm");
    if (dot != std::string::npos && dot > 0) rest = rest.substr(0, dot);
    return rest;
}

bool ClimateClass::LoadFromFile(std::int32_t site, BinaryReader* header, UserDialogs& ui,
                                const ClimateTextLookup& texts, const CodedStringReader& readText) {
    // The value a built-in site keeps. A climate read from a head replaces it with its humidity at
    // the end.
    Fuktkompensering = 0.3f;
    // -1 is also what CheckSiteNr gives for a name it does not know.
    if (site == -1) {
        ui.message("Unset climatefile");
        return false;
    }
    // A built-in site needs no head, so header may be null here. Position, temperature, altitude
    // and humidity are not touched and keep what they held.
    if (const BuiltInSite* s = FindBuiltInSite(site)) {
        Name = s->name;
        DescriptionSmall = s->descriptionSmall;
        Description = texts ? texts(s->descriptionText) : std::string();
        WMO = -1;
        Years = -1;
        // Every built-in site names itself, Malmö (site 0) too: a project moved
        // there from Stockholm otherwise prints and stores "STOCKHOLM".
        mvarSiteName = s->siteName;
        return false;
    }
    if (!header) throw WordedFormatError(19207, "the climate file has no head");
    BinaryReader& in = *header;
    // The stand-by reader is a temporary that lives as long as this reference, so it can be used
    // to the end of the method.
    const CodedStringReader& text = readText ? readText : CodedStringReader(ReadCodedStringPlain);
    // The head has no tags, so the order and width of these reads are the format itself.
    Name = text(in);
    Latitude = in.f32();
    Longitude = in.f32();
    AverageTemperature = in.f32();
    mvarSiteName = text(in);
    Description = text(in);
    TypeCode = in.i16();
    Altitude = in.f32();
    Humidity = in.f32();
    Station = in.f32();
    // Values that are not kept must still be read, or SiteArea and all that follows would be taken
    // from the wrong bytes.
    for (int i = 0; i < 3; ++i) (void)in.f32();
    SiteArea = in.i16();
    for (int i = 0; i < 4; ++i) (void)in.i16();
    for (int i = 0; i < 5; ++i) (void)text(in);
    Fuktkompensering = Humidity;
    return false;
}

void ClimateClass::set_sveby16(std::int16_t nr, BinaryReader* project, const CodedStringReader& readText,
                               const TypedValueReader& readValue) {
    // Stored before the checks, so it keeps the new number even when the reading below throws.
    // Number 0 reads nothing and leaves the climate as it is.
    SVEBY16 = nr;
    if (nr == 0) return;
    if (!project || !readText || !readValue) throw WordedFormatError(19208, "the project file's climate record cannot be read");
    BinaryReader& in = *project;
    Name = readText(in);
    Latitude = in.f32();
    Longitude = in.f32();
    AverageTemperature = in.f32();
    mvarSiteName = readText(in);
    Description = readText(in);
    // From here the numbers come through readValue and are converted, where LoadFromFile reads
    // them at fixed widths. The two layouts also differ in length: two values are skipped after
    // Station here, three there.
    TypeCode = CSng(readValue(in));
    Altitude = CSng(readValue(in));
    Humidity = CSng(readValue(in));
    Station = CSng(readValue(in));
    for (int i = 0; i < 2; ++i) (void)readValue(in);
    SiteArea = CInt(readValue(in));
    for (int i = 0; i < 4; ++i) (void)readValue(in);
    for (int i = 0; i < 5; ++i) (void)readText(in);
    Fuktkompensering = Humidity;
}

void ClimateClass::SetDetailedTemp(const std::filesystem::path& path) {
    std::error_code ec;
    // A path that is no regular file changes nothing and gives no message; hours already held stay
    // in use.
    if (!std::filesystem::is_regular_file(path, ec)) return;
    Bytes bytes = ReadFileBytes(path);
    // The reader works on bytes, which therefore has to live until ReadDetailedTemp returns.
    BinaryReader in(bytes);
    ReadDetailedTemp(in);
}

void ClimateClass::ReadDetailedTemp(BinaryReader& in) {
    // Read into a fresh table, so that a bad file leaves the held one as it was.
    DynArray<double, 2> hours = NewHourTable();
    // Records are counted from 1, so after the loop r is also the index of the last one.
    int r = 0;
    int lastHour = 0;
    while (in.remaining() >= kStfRecordBytes) {
        // Leaves room for the entry behind the record, which is written a few lines below.
        if (r + 1 > kMaxRecord - 1) throw WordedFormatError(19209, "the hourly file has more than 8799 records");
        ++r;
        std::int16_t hour = in.i16();
        hours(r, -1) = hour;
        // A zero hour behind the last record makes the day loop see a drop there and close the
        // last day. The next record, if there is one, overwrites it.
        hours(r + 1, -1) = 0;
        for (int s = 0; s <= 50; ++s) hours(r, s) = in.f64();
        lastHour = hour;
        // Hour -1 marks the end of the data; whatever follows it is not looked at.
        if (hour == -1) break;
    }
    // Without that mark, left-over bytes are too few for a record, so the file was cut off inside
    // one.
    if (lastHour != -1 && in.remaining() > 0) throw WordedFormatError(19210, "the hourly file ends inside a record");
    // Removes the end mark from the count, and likewise a last record with hour 0. Its hour stays
    // in the table behind the last counted record and still closes the final day.
    if (r > 0 && lastHour <= 0) --r;
    DynArray<double, 3> days = NewDayTable();
    std::array<double, 51> daySum{};
    std::array<double, 51> nightSum{};
    int d = 0;
    for (int k = 1; k <= r; ++k) {
        double h = hours(k, -1);
        // Hours 8 to 17 are ten hours, which leaves fourteen of the 24 for the night; the divisors
        // below rest on this. A steady 5 degrees sums to 50 and 70, and all three means come out
        // as 5.
        bool dayPart = h >= 8 && h <= 17;
        for (int s = 0; s <= 50; ++s) (dayPart ? daySum : nightSum)[static_cast<std::size_t>(s)] += hours(k, s);
        // A day ends where the hour falls, as from 24 to 1, so no date is needed in the file.
        if (h > hours(k + 1, -1)) {
            ++d;
            if (d > kMaxDay) throw WordedFormatError(19211, "the hourly file has more than 370 days");
            for (int p = 0; p <= 2; ++p) days(p, d, -1) = d;
            for (int s = 0; s <= 50; ++s) {
                auto i = static_cast<std::size_t>(s);
                days(0, d, s) = (daySum[i] + nightSum[i]) / 24;
                days(1, d, s) = daySum[i] / 10;
                days(2, d, s) = nightSum[i] / 14;
            }
            // Without this the next day would start with the sums of this one.
            daySum.fill(0);
            nightSum.fill(0);
        }
    }
    // Nothing below this point throws a format error, so tables, count and flag change together.
    // Setting DetaljedTemp last opens the new values to the getters.
    HourTemp = std::move(hours);
    DayTemp = std::move(days);
    hoursHeld_ = daysHeld_ = true;
    DetaljedTempNr = static_cast<std::int16_t>(r);
    DetaljedTemp = true;
}

// Copies the site's description only. The hourly and daily tables, their count and DetaljedTemp
// are not assigned, nor is SVEBY16, so the target keeps its own.
void ClimateClass::MakeACopyTo(ClimateClass& target, UserDialogs& ui, const std::filesystem::path& climateDir,
                               const Texts& texts) const {
    target.Fuktkompensering = Fuktkompensering;
    target.Latitude = Latitude;
    target.Longitude = Longitude;
    target.AverageTemperature = AverageTemperature;
    // The target names its file from its own current site number.
    target.SetFileName(ui, climateDir, texts);
    target.FilenameFull = FilenameFull;
    target.TypeCode = TypeCode;
    target.Altitude = Altitude;
    target.Humidity = Humidity;
    target.mvarSiteName = mvarSiteName;
    target.mvarFilenameId = mvarFilenameId;
    target.Station = Station;
    target.WMO = WMO;
    target.Years = Years;
    target.Name = Name;
    target.Description = Description;
    target.DescriptionSmall = DescriptionSmall;
    target.FileGeneration = FileGeneration;
    // Has to stay behind the SetFileName call above, which would otherwise work with the source's
    // site number.
    target.SiteNr = SiteNr;
    target.SiteNrOpt = SiteNrOpt;
    target.SiteArea = SiteArea;
}

float LatentCoolShareOf(const ClimateClass& climate) {
    const float v = climate.Fuktkompensering;
    if (!std::isfinite(v)) return 0.3f;
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace kd7
