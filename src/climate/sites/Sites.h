#pragma once
// The site list of the year-2000 climate set: up to eleven sites with their
// positions, the translation between a site number 0..5 and its ".klm"
// climate file, the chosen site's texts, a directory entry and the older
// reference stations. It stores itself in a project-type binary file
// (`Save`, `load`) and as typed field lines (`filing`).
#include "climate/NyClimate.h"
#include "platform/BinaryIO.h"
#include "platform/UserDialogs.h"
#include "settings/folders/Adress.h"
#include "settings/folders/IniFile.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace kd7 {

class Sites {
public:
    static constexpr int kRows = 11;

    Sites();
    Sites(const Sites& o);
    Sites& operator=(const Sites& o);
    Sites(Sites&&) noexcept = default;
    Sites& operator=(Sites&&) noexcept = default;

    float SiteNr = 2;
    std::string SiteName;
    std::string SiteNameOld;
    float NrOfSites = 6;
    std::int16_t SiteNrOpt = 0;
    std::string FilenameId;
    std::string Filename;
    std::string FilenameOId;
    std::string FilenameFull;

    AdressSpec& Adress() { return *adress_; }
    void SetAdress(std::shared_ptr<AdressSpec> a) { adress_ = std::move(a); }
    NyClimate& RefClimate() { return *refClimate_; }
    void SetRefClimate(std::shared_ptr<NyClimate> c) { refClimate_ = std::move(c); }

    const std::string& MySitesNameOldv(int i) const { return row(i).name; }
    void SetMySitesNameOldv(int i, std::string v) { row(i).name = std::move(v); }
    float MySitesLatOldv(int i) const { return row(i).lat; }
    void SetMySitesLatOldv(int i, float v) { row(i).lat = v; }
    float MySitesLongOldv(int i) const { return row(i).lon; }
    void SetMySitesLongOldv(int i, float v) { row(i).lon = v; }
    float MySitesMTempOldv(int i) const { return row(i).fourth; }
    void SetMySitesMTempOldv(int i, float v) { row(i).fourth = v; }

    void Save(BinaryWriter& out) const;
    // Reads what `Save` wrote; a file that ends early throws FormatError
    // and leaves the list as it was.
    void load(BinaryReader& in);

    // The climate file of site 0..5; sets `SiteName` and `FilenameId`. Any
    // other number says "Not defined nnr in Class:Sites,Function:klimatfilsnamn,Name:".
    std::string klimatfilsnamn(int site, UserDialogs& ui);
    // The site number of a climate file name or path; 6 for any other.
    static std::int16_t klimatfilsnr(const std::string& name);

    // Direction 1 writes, 2 reads; returns the status of the last line.
    int filing(IniFile& file, int direction, std::string& label);

private:
    struct Row {
        std::string name;
        float lat = 0, lon = 0, fourth = 0;
    };
    Row& row(int i) { return rows_.at(static_cast<std::size_t>(i)); }
    const Row& row(int i) const { return rows_.at(static_cast<std::size_t>(i)); }

    std::array<Row, kRows> rows_;
    std::shared_ptr<AdressSpec> adress_;
    std::shared_ptr<NyClimate> refClimate_;
};

}  // namespace kd7
