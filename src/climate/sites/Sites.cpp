/*
 * Links the six year-2000 climate sites to their ".klm" files and stores the site list in two
 * formats. One table turns a site number into a file name and its texts, and klimatfilsnr goes the
 * other way from the name. Save and load must agree field by field, while filing uses one sequence
 * of named lines for both directions. Copying a list clones its address entry and reference
 * climate, so the copy can be changed without touching the source.
 */
#include "climate/sites/Sites.h"

#include "base/TextFields.h"
#include "platform/Encoding.h"
#include "platform/Folders.h"

#include <system_error>

namespace kd7 {

namespace {

struct SiteFile {
    const char* siteName;
    const char* filenameId;
    const char* file;
};

// Indexed directly by site number, so the order must agree with the numbers klimatfilsnr returns:
// index 3 is "stokholm.klm", and that name gives 3 again.
constexpr SiteFile kFiles[6] = {
    {"MALMÖ", "(version 2000) Malmö", "malmo.klm"},
    {"VÄXJÖ", "(version 2000) Växjö", "vaxjo.klm"},
    {"GÖTEBORG", "(version 2000) Göteborg", "goteborg.klm"},
    {"STOCKHOLM", "(version 2000) Stockholm", "stokholm.klm"},
    {"BORLÄNGE", "(version 2000) Borlänge", "borlange.klm"},
    {"ÖSTERSUND", "(version 2000) Östersund", "ostersnd.klm"},
};

}  // namespace

Sites::Sites() : adress_(std::make_shared<AdressSpec>()), refClimate_(std::make_shared<NyClimate>()) {
    struct Start {
        int row;
        const char* name;
        float lat, lon;
    };
    // Row 7 was written with each further site in turn, so that Visby,
    // the last, remains there.
    const Start start[] = {
        {0, "Malmö", 55.72f, 13.22f},     {1, "Växjö", 56.93f, 14.73f},      {2, "Göteborg", 57.7f, 12.0f},
        {3, "Stockholm", 59.35f, 18.07f}, {4, "Borlänge", 60.48f, 15.43f},   {5, "Östersund", 63.2f, 14.5f},
        {7, "Gunnarn", 64.96f, 17.7f},    {7, "Karlstad", 59.37f, 13.47f},   {7, "Kiruna", 67.83f, 20.43f},
        {7, "Luleå", 65.55f, 22.13f},     {7, "Norrköping", 58.58f, 16.15f}, {7, "Umeå", 63.82f, 20.25f},
        {7, "Visby", 57.67f, 18.35f},
    };
    // Rows 6, 8, 9 and 10 do not occur above and keep an empty name and zeros.
    for (const Start& s : start) rows_[static_cast<std::size_t>(s.row)] = {s.name, s.lat, s.lon, s.lon};
}

// Both pointers are dereferenced here, so the source must hold an address and a reference climate;
// a list that has been moved from holds neither.
Sites::Sites(const Sites& o)
    : SiteNr(o.SiteNr),
      SiteName(o.SiteName),
      SiteNameOld(o.SiteNameOld),
      NrOfSites(o.NrOfSites),
      SiteNrOpt(o.SiteNrOpt),
      FilenameId(o.FilenameId),
      Filename(o.Filename),
      FilenameOId(o.FilenameOId),
      FilenameFull(o.FilenameFull),
      rows_(o.rows_),
      adress_(std::make_shared<AdressSpec>(*o.adress_)),
      refClimate_(std::make_shared<NyClimate>(*o.refClimate_)) {}

Sites& Sites::operator=(const Sites& o) {
    if (this != &o) {
        // If the copying throws, this list is still unchanged. The move replaces both pointers, so
        // a reference taken earlier from Adress() or RefClimate() must be fetched again.
        Sites copy(o);
        *this = std::move(copy);
    }
    return *this;
}

void Sites::Save(BinaryWriter& out) const {
    for (const Row& r : rows_) {
        WriteCodedString(out, r.name);
        out.f32(r.lat);
        out.f32(r.lon);
        out.f32(r.fourth);
    }
    out.f32(SiteNr);
    WriteCodedString(out, SiteName);
    // A placeholder that load reads and drops; without it the fields after it would shift by two
    // bytes.
    out.i16(0);
    WriteCodedString(out, SiteNameOld);
    out.f32(NrOfSites);
    out.i16(SiteNrOpt);
    WriteCodedString(out, Filename);
    WriteCodedString(out, FilenameId);
}

void Sites::load(BinaryReader& in) {
    // Starting from a copy keeps what the stream does not hold: FilenameOId, FilenameFull, the
    // address and the reference climate.
    Sites r(*this);
    for (Row& row : r.rows_) {
        row.name = ReadCodedString(in);
        row.lat = in.f32();
        row.lon = in.f32();
        row.fourth = in.f32();
    }
    r.SiteNr = in.f32();
    r.SiteName = ReadCodedString(in);
    in.i16();
    r.SiteNameOld = ReadCodedString(in);
    r.NrOfSites = in.f32();
    r.SiteNrOpt = in.i16();
    r.Filename = ReadCodedString(in);
    r.FilenameId = ReadCodedString(in);
    *this = std::move(r);
}

std::string Sites::klimatfilsnamn(int site, UserDialogs& ui) {
    // A number outside the table leaves SiteName and FilenameId as they were and returns an empty
    // name.
    if (site < 0 || site > 5) {
        ui.message("Not defined nnr in Class:Sites,Function:klimatfilsnamn,Name:" + std::to_string(site));
        return {};
    }
    const SiteFile& f = kFiles[site];
    SiteName = f.siteName;
    FilenameId = f.filenameId;
    return f.file;
}

// Only a name with a slash or backslash is looked up on disk; a bare name is just compared, in
// upper case. A path whose file is missing leaves an empty key and so gives 6.
std::int16_t Sites::klimatfilsnr(const std::string& name) {
    std::string key = name;
    if (name.find('\\') != std::string::npos || name.find('/') != std::string::npos) {
        // The bare file name as the file system has it; nothing when missing.
        const std::filesystem::path p = PathFromStored(name);
        auto found = FindFileIgnoreCase(p.parent_path(), p.filename().string());
        key = found ? found->filename().string() : std::string();
    }
    key = ToUpperUtf8(key);
    if (key == "MALMO.KLM") return 0;
    if (key == "VAXJO.KLM") return 1;
    if (key == "GOTEBORG.KLM") return 2;
    if (key == "SODERTLJ.KLM" || key == "STOKHOLM.KLM") return 3;
    if (key == "BORLANGE.KLM") return 4;
    if (key == "OSTERSND.KLM") return 5;
    return 6;
}

// A status other than 1 skips the remaining field lines, but the address and the reference climate
// are still filed, and the result is that of the reference climate.
int Sites::filing(IniFile& file, int direction, std::string& label) {
    std::string siteNrOld;  // no member: written empty, the value read is not kept
    int status = file.field(label, direction, "String", "SITESClass:");
    if (status == 1) status = file.field(SiteNr, direction, "Single", "SiteNr");
    if (status == 1) status = file.field(SiteName, direction, "String", "SiteName");
    if (status == 1) status = file.field(siteNrOld, direction, "Integer", "SiteNrOld");
    if (status == 1) status = file.field(SiteNameOld, direction, "String", "SiteNameOld");
    if (status == 1) status = file.field(NrOfSites, direction, "Single", "NrOfSites");
    if (status == 1) status = file.field(SiteNrOpt, direction, "Integer", "SiteNrOpt");
    if (status == 1) status = file.field(FilenameId, direction, "String", "FilenameId");
    if (status == 1) status = file.field(Filename, direction, "String", "Filename");
    if (status == 1) status = file.field(FilenameOId, direction, "String", "FilenameOId");
    if (status == 1) status = file.field(FilenameFull, direction, "String", "FilenameFull");
    adress_->filing(file, direction, "LAdress");
    std::string refLabel = "LRefClimate";
    return refClimate_->filing(file, direction, refLabel);
}

}  // namespace kd7
