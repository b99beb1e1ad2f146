/*
 * Keeps a numbered table of climate sites with their position, county, factors, nearest reference
 * site and hourly file names. The first constructor call loads the built-in rows through SetData
 * and has FormDerivedData work out the nearest-site fields; new tables then point at that one site
 * vector, and the non-const site() gives a table its own copy before a write. FindSiteFiles fills
 * in the file names that CalcCorr builds its path from, so it has to run first. CalcCorr reads the
 * chosen year and the normal year and keeps their radiation ratios in radCorr_.
 */
#include "climate/standardyear/SVEBY16_DataClass.h"

#include "climate/standardyear/SVEBY16_SiteTable.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/Numerics.h"
#include "base/SubscriptError.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <utility>

namespace kd7 {

namespace {

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty: an empty pattern matches at every position and, with
// an empty `to`, the loop would never advance.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// Without a space the whole text is the word; a text that begins with a space gives an empty word.
std::string FirstWord(const std::string& s) {
    std::size_t a = s.find(' ');
    return a == std::string::npos ? s : s.substr(0, a);
}

}  // namespace

SVEBY16_DataClass::SVEBY16_DataClass(const std::string& folder) : special_(256) {
    const std::string currentFolder = folder.empty() ? std::string(".") : folder;
    const char* years[5] = {"/Climate/Sveby16/", "/Climate/Sveby15/", "/Climate/Sveby162/", "/Climate/Sveby18/",
                            "/Climate/Sveby19/"};
    for (int i = 0; i < 5; ++i) fileplace_[static_cast<std::size_t>(i)] = currentFolder + years[i];
    // The built-in sites and their nearest-site searches are the same for
    // every table, and every project holds one: the searches were a sixth of
    // making an analysis's worker session. The first table works them out
    // (once, whichever thread comes first); every table shares the result,
    // which nothing writes (a table copies it before its first write).
    struct BuiltIn {
        std::shared_ptr<std::vector<Site>> sites;
        std::int16_t siteCount;
        std::int16_t references;
    };
    // The lambda uses the table under construction as its workspace, since SetData and
    // FormDerivedData write to members. The static keeps its own reference to the finished vector,
    // so the use count seen by a table stays above 1 and its first write makes a copy.
    static const BuiltIn builtIn = [this] {
        // Room for numbers -15 to 315, which is 331 slots. The vector is never resized afterwards,
        // so references to its elements survive further calls of site() as long as no copy is
        // taken.
        sites_ = std::make_shared<std::vector<Site>>(static_cast<std::size_t>(kLast - kFirst + 1));
        for (const SvebySiteEntry& e : SvebySiteEntries())
            SetData(e.NrOfFile, e.Name, e.Latitud, e.Longitud, e.Lan, e.BBR, e.PrimEnergi, e.Ref, e.RefName_SVEBY,
                    e.RefName_KD7);
        FormDerivedData();
        return BuiltIn{sites_, NrOfSite, NrOfRef};
    }();
    sites_ = builtIn.sites;
    NrOfSite = builtIn.siteCount;
    NrOfRef = builtIn.references;
}

// The site vector is shared with the source, which keeps the copy cheap, while the hourly-file
// object is cloned because each table owns its own.
SVEBY16_DataClass::SVEBY16_DataClass(const SVEBY16_DataClass& o)
    : Generation(o.Generation),
      NrOfSite(o.NrOfSite),
      NrOfRef(o.NrOfRef),
      sites_(o.sites_),
      special_(o.special_),
      fileplace_(o.fileplace_),
      radCorr_(o.radCorr_),
      r_(o.r_ ? std::make_unique<SVEBY16_ClimateClass>(*o.r_) : nullptr) {}

SVEBY16_DataClass& SVEBY16_DataClass::operator=(const SVEBY16_DataClass& o) {
    if (this == &o) return *this;
    // Member by member, so that the site texts reuse their storage: a
    // project (and with it this table) is copied for every analysis step.
    auto r = o.r_ ? std::make_unique<SVEBY16_ClimateClass>(*o.r_) : nullptr;
    // The hourly object has been cloned above, before any member changes, so a failed allocation
    // there leaves this table as it was.
    Generation = o.Generation;
    NrOfSite = o.NrOfSite;
    NrOfRef = o.NrOfRef;
    sites_ = o.sites_;
    special_ = o.special_;
    fileplace_ = o.fileplace_;
    radCorr_ = o.radCorr_;
    r_ = std::move(r);
    return *this;
}

SVEBY16_ClimateClass& SVEBY16_DataClass::SVEBYFIL() {
    if (!r_) r_ = std::make_unique<SVEBY16_ClimateClass>();
    return *r_;
}

// Maps a site number to its slot by subtracting kFirst: site -15 is slot 0, site 0 is slot 15 and
// site 315 is slot 330.
const SVEBY16_DataClass::Site& SVEBY16_DataClass::site(int nr) const {
    if (nr < kFirst || nr > kLast) SubscriptOutOfRange();
    return (*sites_)[static_cast<std::size_t>(nr - kFirst)];
}

// Any call of this overload on a shared table copies the whole vector, even if the caller only
// reads. Inside non-const methods, reads that should not cause this go through std::as_const. A
// reference obtained before the copy still points into the old vector.
SVEBY16_DataClass::Site& SVEBY16_DataClass::site(int nr) {
    if (nr < kFirst || nr > kLast) SubscriptOutOfRange();
    // Shared with other tables: this one takes its own copy before it writes.
    if (sites_.use_count() != 1) sites_ = std::make_shared<std::vector<Site>>(*sites_);
    return (*sites_)[static_cast<std::size_t>(nr - kFirst)];
}

std::string SVEBY16_DataClass::SiteName(int nr, int kind) const {
    switch (kind) {
    case -1:
        // Reading a special name out of range gives an empty text, whereas SetSiteName treats the
        // same number as a subscript error.
        if (nr < 0 || nr > 255) return {};
        return special_[static_cast<std::size_t>(nr)];
    case 0: return site(nr).name;
    case 1: return site(nr).name + " SVEBY TESTÅR 2015";
    case 2: return site(nr).name + " SVEBY TESTÅR 2016";
    case 3: return site(nr).name + " SVEBY 2018";
    case 4: return site(nr).name + " SVEBY 2019";
    case 5: return site(nr).name + " SVEBY 2020";
    case 6: return site(nr).name + " SVEBY 2021";
    default: return "ERROR in sweby 16 climate name!";
    }
}

void SVEBY16_DataClass::SetSiteName(int nr, int kind, std::string value) {
    // Only special names can be set; for other kinds the call does nothing, because those texts
    // are put together from the site's own name.
    if (kind != -1) return;
    if (nr < 0 || nr > 255) SubscriptOutOfRange();
    special_[static_cast<std::size_t>(nr)] = std::move(value);
}

// `selRefSite` is the positive reference number 1..NrOfRef; the sign is turned here because the
// reference copies live at negative numbers. The result is a sum of degrees, not a length: 59.5/18
// against 57.5/12 gives 2 + 6 = 8.
float SVEBY16_DataClass::GetDistance(int selSiteIndex, int selRefSite) const {
    const Site& a = site(selSiteIndex);
    const Site& b = site(-selRefSite);
    return std::fabs(a.lat - b.lat) + std::fabs(a.lon - b.lon);
}

float SVEBY16_DataClass::GetDistanceFromLatAndLong(float latitude, float longitude, int selSiteIndex) const {
    const Site& a = site(selSiteIndex);
    return std::fabs(a.lat - latitude) + std::fabs(a.lon - longitude);
}

// Appends the site at the next free number. The nearest-site fields are not worked out here;
// FormDerivedData does that over the whole table once the rows are in.
void SVEBY16_DataClass::SetData(int NrOfFile, const std::string& Name, float Latitud, float Longitud,
                                const std::string& Lan, int BBR, float PrimEnergi, int Ref,
                                const std::string& RefName_SVEBY, const std::string& RefName_KD7, UserDialogs* ui) {
    if (NrOfFile <= 0) return;
    if (NrOfSite >= kLast) SubscriptOutOfRange();
    ++NrOfSite;
    Site& s = site(NrOfSite);
    s.name = Name;
    s.lat = Latitud;
    s.lon = Longitud;
    s.lan = Lan;
    s.zone = static_cast<std::int16_t>(BBR);
    s.factor = PrimEnergi;
    // 0 means that no search was made; FormDerivedData replaces it for sites whose factor is 999.
    s.nearFactorSite = 0;
    if (Ref == 1) {
        s.ref = 1;
        s.kd7Name = RefName_KD7;
        s.svebyName = RefName_SVEBY;
        // The file number is the number the climate file name begins with. 0 therefore stands for
        // a name without one, and is reported if there is a dialog to report to.
        s.kd7Nr = CLng(Val(FirstWord(RefName_KD7)));
        if (s.kd7Nr == 0 && ui) ui->message(" Not correct filenr for file " + RefName_KD7);
    }
}

// Fills the fields that depend on other sites, in a fixed order: nearest factor site, then the
// reference copies, then the nearest reference, which measures against those copies.
void SVEBY16_DataClass::FormDerivedData() {
    // Nearest factor site: the closest site of the same county with a
    // factor, else the closest of all such sites. The sites with a factor,
    // in number order, of all counties and of each (a county as a number).
    std::vector<int> county(static_cast<std::size_t>(NrOfSite) + 1, 0);
    std::vector<int> withFactor;
    std::vector<std::vector<int>> ofCounty;
    {
        std::map<std::string, int> numbers;
        for (int j = 1; j <= NrOfSite; ++j) {
            const Site& sj = std::as_const(*this).site(j);
            // emplace keeps an existing entry, so a county gets the next number (0, 1, 2 ...) the
            // first time it appears and the same one afterwards.
            const int c = numbers.emplace(sj.lan, static_cast<int>(numbers.size())).first->second;
            county[static_cast<std::size_t>(j)] = c;
            if (ofCounty.size() <= static_cast<std::size_t>(c)) ofCounty.resize(static_cast<std::size_t>(c) + 1);
            if (sj.factor < 999) {
                withFactor.push_back(j);
                ofCounty[static_cast<std::size_t>(c)].push_back(j);
            }
        }
    }
    int lastSearched = 0;
    for (int i = 1; i <= NrOfSite; ++i) {
        Site& si = site(i);
        if (si.factor != 999) continue;
        lastSearched = i;
        // A site without a factor is never among those with one.
        const std::vector<int>& same = ofCounty[static_cast<std::size_t>(county[static_cast<std::size_t>(i)])];
        const std::vector<int>& candidates = same.empty() ? withFactor : same;
        // Stays 999 if no site in the table has a factor. Otherwise it becomes a site number, not
        // a factor; the caller looks the factor up with it.
        double best = 999;
        double dmin = 0;
        bool first = true;
        for (const int j : candidates) {
            const Site& sj = std::as_const(*this).site(j);
            double d = std::sqrt(double(si.lat - sj.lat) * (si.lat - sj.lat) + double(si.lon - sj.lon) * (si.lon - sj.lon));
            // Strictly smaller, so of two equally distant sites the one with the lower number
            // wins.
            if (first || d < dmin) {
                dmin = d;
                best = j;
                first = false;
            }
        }
        si.nearFactorSite = best;
    }
    // The marks the last search left: the sites of its county with a factor.
    if (lastSearched > 0) {
        const int c = county[static_cast<std::size_t>(lastSearched)];
        for (int j = 1; j <= NrOfSite; ++j) {
            Site& sj = site(j);
            sj.mark = (j != lastSearched && county[static_cast<std::size_t>(j)] == c && sj.factor < 999) ? 1 : 0;
        }
    }
    // Reference copies at -1..-NrOfRef.
    NrOfRef = 0;
    for (int i = 1; i <= NrOfSite; ++i) {
        const Site& si = site(i);
        if (si.ref != 1) continue;
        ++NrOfRef;
        // There are 15 negative slots, and site() stops a sixteenth reference. `si` stays valid
        // across this call because the call before it already made the vector this table's own.
        Site& c = site(-NrOfRef);
        c.name = si.name;
        c.lat = si.lat;
        c.lon = si.lon;
        c.kd7Name = si.kd7Name;
        c.svebyName = si.svebyName;
        c.kd7Nr = si.kd7Nr;
    }
    // Nearest reference by the sum of the degree differences.
    for (int i = 1; i <= NrOfSite; ++i) {
        // 0 means none found yet, which works because references are numbered from 1. Without any
        // reference the site keeps its "unset" names.
        int bestJ = 0;
        float dmin = 0;
        for (int j = 1; j <= NrOfRef; ++j) {
            float d = GetDistance(i, j);
            if (bestJ == 0 || d < dmin) {
                dmin = d;
                bestJ = j;
            }
        }
        if (bestJ == 0) continue;
        Site& si = site(i);
        const Site& r = site(-bestJ);
        // A reference site normally finds its own copy at distance 0, so the values written back
        // below are the ones it already had.
        si.nearestRef = static_cast<std::int16_t>(bestJ);
        si.kd7Name = r.kd7Name;
        si.svebyName = r.svebyName;
        si.kd7Nr = r.kd7Nr;
    }
}

// Turns a site name into the form used in file names: "Malmö (Sturup)" becomes "Malmo(Sturup)" and
// then "Malmo_Sturup". Spaces go before the parenthesis is looked for, otherwise one would remain
// in front of the underscore.
std::string SVEBY16_DataClass::RemoveSwedSign(std::string name) {
    ReplaceAll(name, "Å", "A");
    ReplaceAll(name, "Ä", "A");
    ReplaceAll(name, "Ö", "O");
    ReplaceAll(name, "å", "a");
    ReplaceAll(name, "ä", "a");
    ReplaceAll(name, "ö", "o");
    ReplaceAll(name, " ", "");
    std::size_t paren = name.find('(');
    if (paren != std::string::npos && paren > 0) {
        ReplaceAll(name, ")", "");
        // Text from a second opening parenthesis on is dropped: "A(b)(c)" gives "A_b".
        std::size_t second = name.find('(', paren + 1);
        std::string after = name.substr(paren + 1, second == std::string::npos ? std::string::npos : second - paren - 1);
        name = name.substr(0, paren) + "_" + after;
    }
    return name;
}

int SVEBY16_DataClass::YearFileFit(std::string_view fileName, std::string_view siteName) {
    auto lower = [](std::string_view v) {
        std::string out(v);
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values other than EOF, and bytes of non-ASCII letters can be negative.
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const std::string f = lower(fileName), n = lower(siteName);
    // The 8 extra characters are the four digits and ".csv". This check also guarantees that
    // `rest` below holds at least the four characters taken as the year.
    if (n.empty() || f.size() < n.size() + 8 || f.compare(0, n.size(), n) != 0) return 0;
    if (f.compare(f.size() - 4, 4, ".csv") != 0) return 0;
    std::string_view rest(f);
    rest = rest.substr(n.size(), rest.size() - n.size() - 4);
    const std::string_view year = rest.substr(rest.size() - 4);
    if (!std::all_of(year.begin(), year.end(), digit)) return 0;
    rest.remove_suffix(4);
    if (rest.empty()) return 2;
    // The name must end at a separator. For "Ed" and "Edsbyn2016.csv" the rest is "sbyn", which
    // begins with a letter and is refused; for "Stockholm typiskt 2016.csv" it is " typiskt ",
    // which passes here and gives 1 below.
    if (rest.front() != ' ' && rest.front() != '_') return 0;
    if (rest.size() == 1) return 2;
    // Words between: they end at a separator before the year.
    return rest.back() == ' ' || rest.back() == '_' ? 1 : 0;
}

// Searches the real sites only, not the reference copies. Ties go to the lower number, and site 1
// is the answer when nothing is nearer.
std::int16_t SVEBY16_DataClass::SelSiteFromLatAndLong(float latitude, float longitude) const {
    std::int16_t best = 1;
    float dmin = GetDistanceFromLatAndLong(latitude, longitude, 1);
    for (int i = 2; i <= NrOfSite; ++i) {
        float d = GetDistanceFromLatAndLong(latitude, longitude, i);
        if (d < dmin) {
            dmin = d;
            best = static_cast<std::int16_t>(i);
        }
    }
    return best;
}

bool SVEBY16_DataClass::FindSiteFiles(UserDialogs* ui) {
    bool all = true;
    for (int i = 1; i <= NrOfSite; ++i) {
        Site& si = site(i);
        const std::string n = RemoveSwedSign(si.name);
        for (int k = 0; k <= 4; ++k) {
            auto files = FindFilesMatching(PathFromStored(fileplace_[static_cast<std::size_t>(k)]), n + "*.csv");
            // Sorted so that the choice doesn't depend on directory order: only a better fit
            // replaces the current one, so of "Ed2015.csv" and "Ed2016.csv" the first is kept.
            std::sort(files.begin(), files.end());
            // A prefix is not enough: "Ed*" finds Edsbyn's files too; of
            // two that fit, the name followed by the year alone wins.
            std::string name;
            int best = 0;
            for (const auto& f : files)
                if (const int fit = YearFileFit(f.filename().string(), n); fit > best) {
                    best = fit;
                    name = f.filename().string();
                }
            // Written even when nothing was found, so a repeated search clears the name of a file
            // that has gone.
            si.fileNames[static_cast<std::size_t>(k)] = name;
        }
        // Only folder 0 decides the result, and only the first site without a file there is named
        // to the user.
        if (si.fileNames[0].empty() && all) {
            all = false;
            if (ui) ui->message("Site " + n + " do not have any file!");
        }
    }
    return all;
}

bool SVEBY16_DataClass::CalcCorr(int index, ClimateTables& tables, SvebyHourTargets& out) {
    SVEBY16_ClimateClass year;
    if (Generation >= 0 && Generation <= 4) {
        const std::string path = Fileplace(Generation) + FileName(index, Generation);
        if (!year.SetTempDuration_FromFile(PathFromStored(path), tables, out)) return false;
    }
    // The normal year only refines the radiation: without it the year's own
    // radiation stands (correction 1); the loader tells the user.
    const std::filesystem::path normal = PathFromStored(Fileplace(0) + SVEBY_Name(index));
    // The name is tested as well as the file, since an empty name would leave just the folder
    // path.
    if (SVEBY_Name(index).empty() || !IsFile(normal)) {
        radCorr_[1] = radCorr_[2] = 1.0f;
        return true;
    }
    // The normal year goes into the table's own hourly object, so HourClimate() shows that year
    // afterwards, while the chosen year lives only in the local `year`.
    if (!SVEBYFIL().ReadHourFile(normal, ",", out)) return false;
    for (int k = 1; k <= 2; ++k)
        radCorr_[static_cast<std::size_t>(k)] = R().STRL(k) > 0 ? year.STRL(k) / R().STRL(k) : 1.0f;
    return true;
}

}  // namespace kd7
