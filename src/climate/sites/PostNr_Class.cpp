/*
 * Keeps a register of places, with county, coordinates and post number, and answers list boxes
 * that pick from it. Construction builds the municipality rows and then reads the register file; a
 * missing or damaged file leaves the name and entry lists empty. Counties, places and entries are
 * numbered from 1, slot 0 being blank, and entries refer to their names by those numbers. The list
 * writers turn entries into texts, the look-ups turn a chosen text back into an entry number, and
 * so both must build a text the same way. RegisterFileBytes and ReadRegister are the two ends of
 * one binary layout and have to change together.
 */
#include "climate/sites/PostNr_Class.h"

#include "climate/sites/PostNr_Municipalities.h"
#include "climate/standardyear/SVEBY16_SiteTable.h"
#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/Folders.h"
#include "base/ReadStop.h"
#include "base/SubscriptError.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace kd7 {

namespace {

// The register's own text coding: every byte of the Windows-1252 text is
// turned by this mask, so the file does not read as plain text.
constexpr unsigned char kTextMask = 0xA5;

// A character's place in this text, counted from 1, is its rank in CharOf: "0" gives 1, "A" 11,
// "Z" 36 and "Ö" 39. Å, Ä and Ö follow Z, as in the Swedish alphabet.
constexpr std::u32string_view kRankOrder = U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ";

// Ascending by character code as the register's lists always sorted: the
// Windows-1252 bytes, case counting.
bool CodeLess(const std::string& a, const std::string& b) { return Utf8ToCp1252(a) < Utf8ToCp1252(b); }

// Adds texts smallest first by `after`; among texts that neither sorts
// after the other the one that came first comes first.
template <typename After>
void AddSorted(PlaceListBox& list, std::vector<std::string> texts, After after) {
    // Picks the smallest remaining text in each round instead of using std::sort, which needs ties
    // to be transitive. TextAfter does not give that: "Lund" ties with both "Lunda" and "Lundb",
    // yet "Lundb" sorts after "Lunda".
    while (!texts.empty()) {
        std::size_t m = 0;
        for (std::size_t u = 1; u < texts.size(); ++u)
            if (after(texts[m], texts[u])) m = u;
        list.addItem(texts[m]);
        // erase keeps the order of the rest, which the rule for ties depends on; swapping with the
        // last text would break it.
        texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(m));
    }
}

// Once the list holds `limit` texts, further new ones are dropped without a word.
void AddDistinct(std::vector<std::string>& texts, std::string t, std::size_t limit) {
    for (const auto& x : texts)
        if (x == t) return;
    if (texts.size() < limit) texts.push_back(std::move(t));
}

// std::to_chars ignores the locale and writes the shortest text that reads back as the same float,
// with a point. The point is then swapped for the caller's sign, so 59.35 with a comma becomes
// "59,35".
std::string FloatText(float v, char decimalSign) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == '.') c = decimalSign;
    return s;
}

// Changes the last " län" in the name, so "Stockholms län" becomes "Stockholms Län"; a name
// without it comes back as it was. County names are compared exactly elsewhere, so the case
// matters.
std::string CapitalLan(std::string county) {
    const std::string lower = " län";
    auto at = county.rfind(lower);
    if (at != std::string::npos) county.replace(at, lower.size(), " Län");
    return county;
}

}  // namespace

std::string CodeRegisterText(std::string_view cp1252) {
    std::string out(cp1252);
    for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) ^ kTextMask);
    return out;
}

// XOR with the same mask undoes itself, so coding a text twice gives the text back.
std::string DecodeRegisterText(std::string_view coded) { return CodeRegisterText(coded); }

// Layout: county count and names, place count and names, entry count and entries. Names have a
// 16-bit length in front, counted in Windows-1252 bytes and not in UTF-8 ones; the entry count and
// post numbers take 32 bits, the other whole numbers 16.
Bytes RegisterFileBytes(const std::vector<PlaceEntry>& places) {
    std::vector<std::string> lans, cities;
    // Gives a name its number from 1 in order of first appearance, adding it when new. Places in
    // counties A, B, A get county numbers 1, 2, 1, and the name A is stored once.
    auto indexOf = [](std::vector<std::string>& v, const std::string& s) {
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i] == s) return static_cast<int>(i + 1);
        v.push_back(s);
        return static_cast<int>(v.size());
    };
    struct Rec {
        int lan, city;
        const PlaceEntry* p;
    };
    std::vector<Rec> recs;
    for (const auto& p : places) recs.push_back({indexOf(lans, p.county), indexOf(cities, p.place), &p});
    // Checked before anything is written, against the same limits ReadRegister applies, so a
    // register made here does not fail on its counts when read.
    if (lans.size() > PostNr_Class::kMaxLan || cities.size() > PostNr_Class::kMaxOrt ||
        recs.size() > PostNr_Class::kMaxEntries)
        throw WordedRangeError(11763, "The place register holds more than the program reads.");
    BinaryWriter w;
    auto text = [&](const std::string& s) {
        std::string coded = CodeRegisterText(Utf8ToCp1252(s));
        w.i16(static_cast<std::int16_t>(coded.size()));
        w.bytes(coded);
    };
    w.i16(static_cast<std::int16_t>(lans.size()));
    for (const auto& s : lans) text(s);
    w.i16(static_cast<std::int16_t>(cities.size()));
    for (const auto& s : cities) text(s);
    w.i32(static_cast<std::int32_t>(recs.size()));
    for (const auto& r : recs) {
        w.i16(static_cast<std::int16_t>(r.lan));
        w.i16(static_cast<std::int16_t>(r.city));
        w.f32(r.p->latitude);
        w.f32(r.p->longitude);
        w.i32(r.p->postNr);
    }
    return w.take();
}

// Sites without a positive file number are left out, and the post number is 0 for all the places
// taken.
std::vector<PlaceEntry> StandardRegisterPlaces() {
    std::vector<PlaceEntry> out;
    for (const SvebySiteEntry& e : SvebySiteEntries())
        if (e.NrOfFile > 0) out.push_back({CapitalLan(e.Lan), e.Name, e.Latitud, e.Longitud, 0});
    return out;
}

// Both name lists get their full size plus the blank slot 0 at once, so looking up an unused
// number gives an empty text even when no register was read. GetList's result is not looked at
// here; DamageMessage tells a damaged file from a missing one.
PostNr_Class::PostNr_Class(std::filesystem::path fileDir)
    : lanName_(kMaxLan + 1), cityName_(kMaxOrt + 1), entries_(1) {
    if (fileDir.empty()) fileDir = ProgramDataFolder() / "climate" / "standard";
    FileDir = PathToStored(fileDir);
    BuildAskList();
    GetList();
}

// The table takes 512 rows; one more is a subscript error.
void PostNr_Class::AddAskRow(std::string county, std::string municipality, std::string city) {
    if (ask_.size() >= 512) SubscriptOutOfRange();
    ask_.push_back({std::move(county), std::move(municipality), std::move(city)});
}

void PostNr_Class::BuildAskList() {
    ask_.clear();
    for (const MunicipalityRow& r : MunicipalityRows()) AddAskRow(r.county, r.municipality, r.referenceCity);
}

bool PostNr_Class::GetList() {
    // Opening for reading only: a missing register is not created.
    std::filesystem::path path = PathFromStored(FileDir + "/" + FileName);
    std::error_code ec;
    // Cleared before the file is looked for, so a missing register gives no damage message left
    // over from an earlier read.
    stop_ = nullptr;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    try {
        return ReadRegister(ReadFileBytes(path));
    } catch (const KD7Error&) {
        // ReadRegister keeps its own errors; this catches the ones from reading the file's bytes.
        stop_ = std::current_exception();
        return false;
    }
}

std::string PostNr_Class::DamageMessage(const Texts& text) const {
    if (!stop_) return {};
    return TextWith(text, 14016, "The place register %1 is damaged and cannot be read: %2",
                    {FileDir + "/" + FileName, StopReasonIn(stop_, text)});
}

// Everything is read into local lists and moved into the members at the end, so a damaged register
// leaves the previous one whole.
bool PostNr_Class::ReadRegister(const Bytes& bytes) {
    stop_ = nullptr;
    // A count beyond what the register holds names a damaged file.
    auto count = [](auto n, int most, int text, const char* builtIn) {
        if (n < 0 || n > most)
            throw WordedFormatError(text, builtIn, {std::to_string(n), std::to_string(most)});
    };
    try {
        BinaryReader in(bytes);
        auto text = [&] {
            std::int16_t n = in.i16();
            // A negative length has to stop here, as the cast to size_t would turn it into a huge
            // one.
            if (n < 0) throw WordedFormatError(11764, "A name in the place register has a negative length.");
            return Cp1252ToUtf8(DecodeRegisterText(in.bytes(static_cast<std::size_t>(n))));
        };
        std::vector<std::string> lans(kMaxLan + 1), cities(kMaxOrt + 1);
        const std::int16_t nc = in.i16();
        count(nc, kMaxLan, 14017, "The place register lists %1 counties; it can hold 0 to %2.");
        for (int i = 1; i <= nc; ++i) lans[static_cast<std::size_t>(i)] = text();
        const std::int16_t nt = in.i16();
        count(nt, kMaxOrt, 14018, "The place register lists %1 places; it can hold 0 to %2.");
        for (int i = 1; i <= nt; ++i) cities[static_cast<std::size_t>(i)] = text();
        const std::int32_t ne = in.i32();
        count(ne, kMaxEntries, 14019, "The place register lists %1 entries; it can hold 0 to %2.");
        // The count was checked above, so a damaged file cannot ask for a list of absurd size. The
        // extra element is the blank entry 0.
        std::vector<Entry> entries(static_cast<std::size_t>(ne) + 1);
        for (int i = 1; i <= ne; ++i) {
            Entry& e = entries[static_cast<std::size_t>(i)];
            e.lan = in.i16();
            e.city = in.i16();
            e.latitude = in.f32();
            e.longitude = in.f32();
            e.postNr = in.i32();
            // An index beyond the names would name nothing.
            if (e.lan < 0 || e.lan > nc || e.city < 0 || e.city > nt)
                throw WordedFormatError(14020, "Entry %1 of the place register names a county or place it does not list.",
                                        {std::to_string(i)});
        }
        lanName_ = std::move(lans);
        cityName_ = std::move(cities);
        entries_ = std::move(entries);
        LanLength = nc;
        OrtLength = nt;
        Antal = ne;
        return true;
    } catch (const KD7Error&) {
        stop_ = std::current_exception();
        return false;
    }
}

// A number within the limit but beyond the stored entries gives a blank entry, while one outside
// 0..kMaxEntries is a subscript error. The blank is static so that the returned reference stays
// valid.
const PostNr_Class::Entry& PostNr_Class::entry_(int i) const {
    static const Entry kNone{};
    if (i < 0 || i > kMaxEntries) SubscriptOutOfRange();
    return static_cast<std::size_t>(i) < entries_.size() ? entries_[static_cast<std::size_t>(i)] : kNone;
}

const std::string& PostNr_Class::lanName(int i) const { return lanName_.at(static_cast<std::size_t>(i)); }
const std::string& PostNr_Class::cityName(int i) const { return cityName_.at(static_cast<std::size_t>(i)); }

// GetIdfromCityList finds an entry by comparing with this exact text, so a change of its form
// changes the look-up too.
std::string PostNr_Class::ItemText(std::int32_t entry) const {
    const Entry& e = entry_(entry);
    return cityName(e.city) + " (" + lanName(e.lan) + ")";
}

std::string PostNr_Class::PostNrText(std::int32_t entry) const { return std::to_string(entry_(entry).postNr); }

void PostNr_Class::Write_AskList(PlaceListBox& list) const {
    list.clear();
    std::vector<std::string> texts;
    for (const auto& r : ask_) AddDistinct(texts, r[1] + " (" + r[0] + ")", kMaxEntries);
    AddSorted(list, std::move(texts), [](const std::string& a, const std::string& b) { return CodeLess(b, a); });
}

void PostNr_Class::WriteAll_City(PlaceListBox& list) const {
    list.clear();
    std::vector<std::string> texts;
    for (int i = 1; i <= Antal; ++i) AddDistinct(texts, ItemText(i), kMaxEntries);
    AddSorted(list, std::move(texts), [](const std::string& a, const std::string& b) { return CodeLess(b, a); });
}

// Neither sorted nor freed of duplicates: row p must be entry p + 1, which SetPostNrInList counts
// on.
void PostNr_Class::Write_PostNr(PlaceListBox& list) const {
    list.clear();
    for (int i = 1; i <= Antal; ++i) list.addItem(PostNrText(i));
}

void PostNr_Class::Write_Lan(PlaceListBox& list) const {
    list.clear();
    std::vector<std::string> texts;
    for (int i = 1; i <= LanLength; ++i) texts.push_back(lanName(i));
    AddSorted(list, std::move(texts), [](const std::string& a, const std::string& b) { return TextAfter(a, b); });
}

// The county must match exactly, case included. A place with several entries in the county is
// listed once.
void PostNr_Class::Write_SelOrt(PlaceListBox& list, const std::string& county) const {
    list.clear();
    std::vector<std::string> texts;
    for (int i = 1; i <= Antal; ++i) {
        const Entry& e = entry_(i);
        if (lanName(e.lan) == county) AddDistinct(texts, cityName(e.city), 9999);
    }
    AddSorted(list, std::move(texts), [](const std::string& a, const std::string& b) { return TextAfter(a, b); });
}

// Selects the first item that the name does not sort after, so an exact match is not required.
void PostNr_Class::GetCityInList(PlaceListBox& list, const std::string& name) {
    const int n = list.itemCount();
    int p = 0;
    while (p < n && TextAfter(name, list.itemText(p))) ++p;
    if (n == 0) return;
    if (p >= n) p = n - 1;  // the name sorts after every item: the last one
    // The flag is up just during the selection, so code that runs in response to it can tell it
    // from a choice by the user.
    DontUpdate = true;
    list.setSelected(p);
    DontUpdate = false;
}

void PostNr_Class::SetCityInList(PlaceListBox& list, std::int32_t entry) { GetCityInList(list, ItemText(entry)); }

// Latitude differences are doubled, since a degree of longitude is about half as long as one of
// latitude near 60° north. One degree north thus counts as 2 and one degree east as 1. Of entries
// equally near, the lowest number wins; an empty register gives 1, not 0.
std::int32_t PostNr_Class::GetNearestCity(float latitude, float longitude) const {
    auto d = [&](int i) {
        const Entry& e = entry_(i);
        const double dl = double(e.latitude) - latitude, dn = double(e.longitude) - longitude;
        return static_cast<float>(std::sqrt(4 * dl * dl + dn * dn));
    };
    std::int32_t best = 1;
    float dmin = d(1);
    for (int i = 1; i <= Antal; ++i) {
        float di = d(i);
        if (di < dmin) {
            dmin = di;
            best = i;
        }
    }
    return best;
}

// Entry numbers start at 1, so 0 means that no entry has this text; the other two look-ups answer
// the same way.
std::int32_t PostNr_Class::GetIdfromCityList(const std::string& itemText) const {
    for (int i = 1; i <= Antal; ++i)
        if (ItemText(i) == itemText) return i;
    return 0;
}

std::int32_t PostNr_Class::GetIdfromPostNrList(const std::string& postNrText) const {
    for (int i = 1; i <= Antal; ++i)
        if (PostNrText(i) == postNrText) return i;
    return 0;
}

void PostNr_Class::SetPostNrInList(PlaceListBox& list, std::int32_t entry) {
    // Entries may share a post number, and the first of them is selected. With numbers 100, 200,
    // 200, entry 3 gives first = 2 and so row 1.
    const std::int32_t first = GetIdfromPostNrList(PostNrText(entry));
    if (first < 1 || first > list.itemCount()) return;
    DontUpdate = true;
    list.setSelected(first - 1);
    DontUpdate = false;
}

std::int32_t PostNr_Class::GetIdfromHirarki(const std::string& county, const std::string& place) const {
    for (int i = 1; i <= Antal; ++i) {
        const Entry& e = entry_(i);
        if (lanName(e.lan) == county && cityName(e.city) == place) return i;
    }
    return 0;
}

void PostNr_Class::SetHirarkiInList(PlaceListBox& countyList, PlaceListBox& placeList, std::int32_t entry) {
    const Entry& e = entry_(entry);
    // Copies, so the search of the place list does not depend on what doEvents runs in between.
    const std::string county = lanName(e.lan), place = cityName(e.city);
    for (int p = 0; p < countyList.itemCount(); ++p)
        if (countyList.itemText(p) == county) {
            countyList.setSelected(p);
            break;
        }
    // Lets pending events run after the county is selected, so that a place list refilled in
    // response has its new items before it is searched.
    if (doEvents) doEvents();
    for (int p = 0; p < placeList.itemCount(); ++p)
        if (placeList.itemText(p) == place) {
            placeList.setSelected(p);
            break;
        }
}

std::string PostNr_Class::GetInfo(int entry, const Texts& text) const {
    const Entry& e = entry_(entry);
    // The leading "\r" puts each labelled value on a line of its own.
    const auto label = [&](int n, const char* builtIn) { return "\r" + TextOrDefault(text, n, builtIn) + " : "; };
    return TextOrDefault(text, 16332, "Vald ort") + label(16376, "Län") + lanName(e.lan) + label(16908, "Ort") +
           cityName(e.city) + label(16334, "Latitud") + FloatText(e.latitude, decimalSign) +
           label(16335, "Longitud") + FloatText(e.longitude, decimalSign) + label(16909, "Postnummer") +
           std::to_string(e.postNr);
}

// Rank of the character at a position counted from 1, ignoring case. It is 0 outside the text, for
// characters not in kRankOrder such as a space or "(", and when the capital form is more than one
// character.
std::int16_t PostNr_Class::CharOf(std::string_view text, int position) {
    std::u32string t = Utf8ToUtf32(text);
    if (position < 1 || static_cast<std::size_t>(position) > t.size()) return 0;
    std::u32string one = Utf8ToUtf32(ToUpperUtf8(Utf32ToUtf8(std::u32string(1, t[static_cast<std::size_t>(position - 1)]))));
    if (one.size() != 1) return 0;
    std::size_t at = kRankOrder.find(one[0]);
    return at == std::u32string_view::npos ? 0 : static_cast<std::int16_t>(at + 1);
}

// Compares ranks at the first position where they differ: "Växjö" is after "Vara" because Ä ranks
// 38 and A 11. An empty text is after nothing, and a text that isn't empty is after an empty one.
bool PostNr_Class::TextAfter(std::string_view a, std::string_view b) {
    if (a.empty()) return false;
    if (b.empty()) return true;
    // Lengths are in characters, not bytes, to match the positions CharOf takes; "Å" is two bytes
    // in UTF-8.
    const int la = static_cast<int>(Utf8ToUtf32(a).size()), lb = static_cast<int>(Utf8ToUtf32(b).size());
    int i = 1;
    while (i <= la && i <= lb && CharOf(a, i) == CharOf(b, i)) ++i;
    // One text ran out with all ranks equal, so this steps back to the last shared position, where
    // the ranks tie and the answer is false. "Lunda" is therefore not after "Lund", nor the
    // reverse.
    if (i > la || i > lb) --i;
    return CharOf(a, i) > CharOf(b, i);
}

}  // namespace kd7
