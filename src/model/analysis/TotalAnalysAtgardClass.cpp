/*
 * Carries one measure of an analysis: its fields and figures, its filing, the area it treats, its
 * investment and running costs, and its description in words. The figures are kept as texts and
 * turned into numbers by NumValueH when needed. A cost is found from a unit index, which gives an
 * area or a fixed factor, times the stored price; the area methods first refresh ÅtgärdadArea,
 * which the solar measures rely on. NicePrint joins the parameter, group and cost texts into
 * GlobalString and asks Parent for the other measures, groups and lifetimes.
 */
#include "model/analysis/TotalAnalysAtgardClass.h"

#include "model/analysis/IndoorClimateSentences.h"
#include "model/analysis/TotalAnalysClass.h"
#include "base/FormatPattern.h"
#include "base/TextFields.h"
#include "model/envelope/BuildingInput.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace kd7 {

namespace {

// A data text's number as a Single: beyond the Single range it is the
// largest Single of its sign.
float Single(double v) {
    // The clamp comes before the cast because converting a double outside the float range is
    // undefined in C++. A text such as "1e40" thus becomes about 3.4e38.
    constexpr double top = 3.4028234663852886e38;
    return static_cast<float>(std::clamp(v, -top, top));
}

// The shortest decimal form of a Single, "." as sign.
std::string Num(double v) {
    char buf[64];
    // The value is narrowed to float first so that the shortest form is that of the stored Single:
    // 0.14f prints as 0.14, while its double value would print with a tail such as 0.1400000006.
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
    std::string s(buf, r.ptr);
    if (s == "-0") s = "0";
    return s;
}

}  // namespace

// Gathers the building figures that the area and cost rules need. elTotal and hotWater are yearly
// amounts per m² of Totalyta in Wh: the solar rules multiply them by Totalyta and divide by 1000
// to get kWh.
MeasureBuilding MeasureBuildingOf(const BuildingInput& b, float elTotal, float hotWater) {
    MeasureBuilding m;
    for (int d = 0; d < 4; ++d) {
        // Wall includes the windows, so the net facade is formed as Wall minus Window. The
        // directions count from 0 here but from 1 in fasad(), which is why the area sums ask for
        // fasad(d + 1).
        m.Wall[d] = b.Bv_Wall(d, 0);
        m.Window[d] = b.Bv_Window(d, 0);
    }
    m.Roof = b.Bv_Roof(0);
    m.Base = b.Bv_Base(0);
    m.Totalyta = b.Bv_Totalyta;
    m.ElTotal = elTotal;
    m.HotWater = hotWater;
    return m;
}

void MeasureNotices::once(int measure, int text, std::string_view builtIn,
                          std::initializer_list<std::string> values) {
    // The finished text is part of the key, so the same notice with other values is told again for
    // the same measure, and two measures can each tell the same text.
    std::string said = TextWith(language_, text, builtIn, values);
    // emplace copies the text into the set, so it can be moved into the list afterwards.
    if (shown_.emplace(measure, said).second) texts_.push_back(std::move(said));
}

// Reads the number at the start of a text, with comma or point as decimal sign, and gives 0 when
// there is none. "0,13 W" gives 0.13 and "abc" gives 0. Since a failed reading can't be told from
// a real 0, callers treat both alike.
double NumValueH(std::string_view text) {
    std::string s(text);
    // With commas turned into points, a text with a thousands point is cut short: "1.000,5"
    // becomes "1.000.5", and the reading stops at the second point with 1.
    for (char& c : s)
        if (c == ',') c = '.';
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    // from_chars does not accept a leading plus sign, nor does it skip blanks, so both are passed
    // over by hand.
    if (i < s.size() && s[i] == '+') ++i;
    double v = 0;
    auto r = std::from_chars(s.data() + i, s.data() + s.size(), v);
    // from_chars reports a number too large for a double as an error, but it does read "inf" and
    // "nan"; the second test turns those into 0 too, so the result is finite.
    if (r.ec != std::errc{} || !std::isfinite(v)) return 0;
    return v;
}

// Help texts are indexed from 0, hence one place more than kHelpStart.
TotalAnalysÅtgärdClass::TotalAnalysÅtgärdClass() : help_(kHelpStart + 1) {}

// Gives access to a figure by its number from 1 and grows the list up to it, filling with "0".
// Even a reading call can therefore change how many figures are filed and compared. A reference
// taken here may be invalid after a later call with a higher index, because the list can move.
std::string& TotalAnalysÅtgärdClass::Data(int i) {
    // The upper limit is the largest count that the 16-bit number in the record can hold.
    if (i <= 0 || i > 32767) throw RangeError("Data index");
    if (static_cast<std::size_t>(i) > data_.size()) data_.resize(static_cast<std::size_t>(i), "0");
    return data_[static_cast<std::size_t>(i - 1)];
}

// The reading form of Data: it leaves the list as it is and gives an empty text outside it, which
// NumValueH turns into 0.
std::string TotalAnalysÅtgärdClass::DataOr(int i) const {
    return i >= 1 && static_cast<std::size_t>(i) <= data_.size() ? data_[static_cast<std::size_t>(i - 1)] : std::string();
}

namespace {

// A share of p per cent of the treated part, within 0..1.
float ShareOf(const std::string& p, float andel) {
    // "70" with Andel 0.5 gives 0.35; "150" with Andel 1 is held at 1.
    const double v = NumValueH(p) / 100.0 * andel;
    // clamp would let a NaN through, so a product that is not finite, as from a damaged Andel, is
    // made 0 first.
    return static_cast<float>(std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 1.0));
}

}  // namespace

float TotalAnalysÅtgärdClass::SolarCellShare() const { return IsSolarCell() ? ShareOf(DataOr(1), Andel) : 0.0f; }

float TotalAnalysÅtgärdClass::SolarHotWaterShare() const {
    // Only sub-type 2 keeps a percentage in its first figure; for sub-type 1 the same figure is an
    // area in m², as SetÅtgärdadArea reads it.
    return typ == 13 && UnderTyp == 2 ? ShareOf(DataOr(1), Andel) : 0.0f;
}

// A smaller count drops the last figures for good, a larger one adds "0", and a negative one
// empties the list.
void TotalAnalysÅtgärdClass::SetDataAntal(int n) { data_.resize(static_cast<std::size_t>(std::max(0, n)), "0"); }

void TotalAnalysÅtgärdClass::SetHelp(int i, std::string text) {
    if (i < 0 || i > 32766) throw RangeError("Help index");
    // helpAntal_ is the highest index set, not a number of texts: writing help 3 makes it 3 and
    // the record then holds texts 0 to 3. Writing a lower index leaves it as it is.
    if (i > helpAntal_) {
        if (help_.size() < static_cast<std::size_t>(i) + 2) help_.resize(static_cast<std::size_t>(i) + 2);
        helpAntal_ = static_cast<std::int16_t>(i);
    }
    // Covers an index within helpAntal_ or index 0 when the storage itself is shorter.
    if (help_.size() <= static_cast<std::size_t>(i)) help_.resize(static_cast<std::size_t>(i) + 1);
    help_[static_cast<std::size_t>(i)] = std::move(text);
}

std::string TotalAnalysÅtgärdClass::Help(int i) const {
    if (i < 0) throw RangeError("Help index");
    return static_cast<std::size_t>(i) < help_.size() ? help_[static_cast<std::size_t>(i)] : std::string();
}

// One index runs over the whole shell: 1 to 4 are the facades, anything lower is the ground and
// anything higher the roof. No index is out of range.
float TotalAnalysÅtgärdClass::fasad(int d) const {
    if (d < 1) return Ground;
    if (d > 4) return ROOF;
    return fasad_[d];
}

void TotalAnalysÅtgärdClass::SetFasad(int d, float v) {
    if (d < 1) {
        Ground = v;
        // fasad(0) reads Ground, but the first place of fasad_ is also filed and compared by
        // operator==, so it is kept equal to the value given.
        if (d == 0) fasad_[0] = v;
    } else if (d > 4) {
        ROOF = v;
    } else {
        fasad_[d] = v;
    }
}

// The solar details go by what the measure is: type 14's solar cells take
// the cells' six, its first sub-type (and so a stored type 14) the nine of a
// collector, type 15 the cells'.
int TotalAnalysÅtgärdClass::DetailKind() const { return typ == 14 && IsSolarCell() ? 15 : typ; }

std::int16_t TotalAnalysÅtgärdClass::AntalDetaljer() const {
    // The count follows DetailKind and not typ, so a type 14 measure that is solar cells has six
    // details and a collector nine.
    const int k = DetailKind();
    return k == 14 ? 9 : k == 15 ? 6 : 0;
}

std::string TotalAnalysÅtgärdClass::DetaljNamn(int i, const Texts& texts) const {
    struct Name {
        int n;
        const char* swedish;
    };
    // The first entry is a filler, so that the array index is the detail's number. Solar cells use
    // the same list and stop after the sixth.
    static const Name names[] = {{0, ""},
                                 {13230, "Väderstreck (söder=0,Väster=180 öster=-180)"},
                                 {13231, "Höjdvinkel (mot horisonten=90,rakt upp=0)"},
                                 {13232, "Lägsta utetemperatur för drift"},
                                 {13233, "Optisk verkningsgrad för diffus solstrålning"},
                                 {13234, "Optisk verkningsgrad för direkt solstrålning"},
                                 {10534, "Horisontavskärmning"},
                                 {13235, "Mediatemperatur"},
                                 {13236, "Effektivt u-Värde"},
                                 {13237, "Termik massa i utedel"}};
    const std::string nr = std::to_string(i);
    if (DetailKind() == 14)
        return i >= 1 && i <= 9 ? TextOrDefault(texts, names[i].n, names[i].swedish)
                                : TextWith(texts, 13238, "Solfångardetalj %1", {nr});
    if (DetailKind() == 15)
        return i >= 1 && i <= 6 ? TextOrDefault(texts, names[i].n, names[i].swedish)
                                : TextWith(texts, 13239, "Solcellsdetalj %1", {nr});
    return TextWith(texts, 13240, "Detalj %1 för typ %2", {nr, std::to_string(typ)});
}

std::string TotalAnalysÅtgärdClass::DetaljSort(int i, const Texts& texts) const {
    static const char* units14[] = {"", "grader", "grader", "°C", "(0 till 1)", "(0 till 1)", "", "°C", "W/°C.m²",
                                    "Wh/°C"};
    const std::string nr = std::to_string(i);
    // k is the detail's number, shared by both kinds. The caller must keep it within 1 to 9, since
    // the array is read without a test here.
    auto unit = [&](int k) {
        // Only the worded units differ between the languages.
        if (k == 1 || k == 2) return TextOrDefault(texts, 3559, units14[k]);
        if (k == 4 || k == 5) return TextOrDefault(texts, 13241, units14[k]);
        return std::string(units14[k]);
    };
    if (DetailKind() == 14) return i >= 1 && i <= 9 ? unit(i) : TextWith(texts, 13242, "sort %1", {nr});
    if (DetailKind() == 15) {
        if (i >= 1 && i <= 6) return unit(i);
        // These numbers belong to collectors; for cells they have no unit and give an empty text,
        // while numbers beyond 9 get the general wording.
        if (i >= 7 && i <= 9) return "";
        return TextWith(texts, 13242, "sort %1", {nr});
    }
    return TextWith(texts, 13243, "sort %1 för typ %2", {nr, std::to_string(typ)});
}

// Resets the details to the standard values of the measure's kind. typ and UnderTyp must be set
// first, since DetailKind decides the values; a kind without details ends with zeros and empty
// texts.
void TotalAnalysÅtgärdClass::SetStandardDetalj() {
    // All 26 places are cleared, not only those of the present kind, so that nothing remains from
    // an earlier type. They are all filed and compared.
    for (int k = 0; k <= 25; ++k) {
        detalj_(k) = 0;
        detaljText_(k).clear();
    }
    if (DetailKind() == 14) {
        // The index is the detail's number, as in DetaljNamn: 2 is the tilt of 45 degrees, 3 the
        // lowest outdoor temperature of -20 °C, 7 the medium's 50 °C and 8 the U-value of 3.
        const float v[] = {0, 0, 45, -20, 0.8f, 0.8f, 0, 50, 3, 0};
        for (int k = 1; k <= 9; ++k) detalj_(k) = v[k];
        detaljText_(6) = "ingen";
    } else if (DetailKind() == 15) {
        const float v[] = {0, 0, 45, -99, 0.14f, 0.14f};
        for (int k = 1; k <= 5; ++k) detalj_(k) = v[k];
        // Detail 6, the horizon shading, is held as text rather than as a number.
        detaljText_(6) = "ingen";
    }
}

void TotalAnalysÅtgärdClass::CopyOf(const TotalAnalysÅtgärdClass& o) {
    // Every field, so that an editor's working copy loses nothing at OK; the
    // description is rebuilt on demand and the zone table is never carried.
    std::string keep = GlobalString;
    *this = o;
    // The assignment has just replaced this text with the other measure's; the one saved before it
    // is put back.
    GlobalString = std::move(keep);
    // This empties the filed table zonVal_. The choices in zonChoice_, which ZonVal and
    // AppliesInZone use, are another table and stay copied.
    for (int z = 1; z <= 10; ++z)
        for (int t = 1; t <= 7; ++t) zonVal_(z, t) = 0;
}

float TotalAnalysÅtgärdClass::ZonVal(int row, int column) const {
    // Rows count from 0 and columns from 1. A place outside the table reads as 0, meaning not
    // chosen, and SetZonVal ignores a value for such a place.
    if (row < 0 || row >= kZoneRows || column < 1 || column > kZoneColumns) return 0;
    return zonChoice_(row, column);
}

void TotalAnalysÅtgärdClass::SetZonVal(int row, int column, float v) {
    if (row < 0 || row >= kZoneRows || column < 1 || column > kZoneColumns) return;
    zonChoice_(row, column) = v;
}

bool TotalAnalysÅtgärdClass::HasZoneChoices() const {
    for (int r = 0; r < kZoneRows; ++r)
        for (int c = 1; c <= kZoneColumns; ++c)
            if (zonChoice_(r, c) != 0) return true;
    return false;
}

// Without PartOfBatch 1 the measure applies in every zone. With it, only the places with a choice
// other than 0 count, so an empty table means that it applies nowhere. t counts from 1 and is
// lowered by one for the row.
bool TotalAnalysÅtgärdClass::AppliesInZone(int t, int a) const { return PartOfBatch != 1 || ZonVal(t - 1, a) != 0; }

bool TotalAnalysÅtgärdClass::operator==(const TotalAnalysÅtgärdClass& o) const {
    // Cuts or pads the help texts to the n + 1 that count, so that spare empty places in the
    // storage, left by SetHelp, don't make two equal measures differ.
    auto sized = [](const std::vector<std::string>& h, int n) {
        std::vector<std::string> r(h.begin(), h.begin() + std::min<std::ptrdiff_t>(h.size(), n + 1));
        r.resize(static_cast<std::size_t>(n) + 1);
        return r;
    };
    // GlobalString and Parent take part in the comparison. A measure whose description has been
    // rebuilt, or that belongs to another analysis, is therefore unequal even when its other
    // fields are the same.
    return Parent == o.Parent && GlobalString == o.GlobalString && nr == o.nr && Namn == o.Namn &&
           Datum.serial == o.Datum.serial && typ == o.typ && UnderTyp == o.UnderTyp && Version == o.Version &&
           ROOF == o.ROOF && Ground == o.Ground && Beskrivning == o.Beskrivning &&
           EfterAnnanÅtgärd == o.EfterAnnanÅtgärd && kostnad == o.kostnad && KostnadSort == o.KostnadSort &&
           DriftKostnad == o.DriftKostnad && DriftKostnadSort == o.DriftKostnadSort &&
           DriftKostnadSortAntal == o.DriftKostnadSortAntal && KostnadSortAntal == o.KostnadSortAntal &&
           Brukstid == o.Brukstid && prioritet == o.prioritet && Färg == o.Färg && Andel == o.Andel &&
           SkallGrupp == o.SkallGrupp && KombinationsIndex == o.KombinationsIndex &&
           EjKombinationsIndex == o.EjKombinationsIndex && UseHorisont == o.UseHorisont &&
           UseHorisontFile == o.UseHorisontFile && OrdningsPlats == o.OrdningsPlats &&
           WorkDayAction == o.WorkDayAction && WeekEndAction == o.WeekEndAction && PartOfRoom == o.PartOfRoom &&
           PartOfBatch == o.PartOfBatch && ÅtgärdadArea == o.ÅtgärdadArea &&
           ÅtgärdadAreaLock == o.ÅtgärdadAreaLock && Detajed_indata == o.Detajed_indata &&
           Detajed_indata_enabled == o.Detajed_indata_enabled && DayAction == o.DayAction &&
           NightAction == o.NightAction && data_ == o.data_ && helpAntal_ == o.helpAntal_ &&
           sized(help_, helpAntal_) == sized(o.help_, o.helpAntal_) &&
           std::equal(fasad_, fasad_ + 5, o.fasad_) && detalj_ == o.detalj_ && detaljText_ == o.detaljText_ &&
           rumVal_ == o.rumVal_ && zonVal_ == o.zonVal_ && zonChoice_ == o.zonChoice_;
}

// ---- filing ----

void TotalAnalysÅtgärdClass::FileHandler(std::int16_t mode, ValueFile& file) {
    ScriptedUserDialogs ui;  // every value of the record has a filed kind
    if (mode == 1) {
        // Read into a copy: data that ends inside the record leaves this one whole.
        TotalAnalysÅtgärdClass read(*this);
        read.zonChoice_ = {};  // not in the record
        read.fileFields(mode, file, ui);
        // The analysis the measure belongs to is not in the record. It is saved here and put back
        // after the assignment, so that reading a record can't move the measure to another
        // analysis.
        const TotalAnalysClass* parent = Parent;
        *this = std::move(read);
        Parent = parent;
    } else if (mode == 0) {
        fileFields(mode, file, ui);
    }
}

// Reads and writes the record with one list of calls, which keeps both directions in step. The
// order of the calls is the file format: a field added, removed or moved shifts everything after
// it and makes existing files unreadable.
void TotalAnalysÅtgärdClass::fileFields(std::int16_t mode, ValueFile& file, UserDialogs& ui) {
    auto io = [&](auto* v) { Global::AnalysisValueIO(mode, file, ValueRef(v), ui); };
    const bool load = mode == 1;
    io(&GlobalString);
    io(&nr);
    io(&Namn);
    io(&Datum);
    io(&typ);
    io(&UnderTyp);
    io(&Version);
    // Five values are filed, with the unused place 0 first, and Ground and ROOF follow as fields
    // of their own.
    for (float& f : fasad_) io(&f);
    io(&ROOF);
    io(&Ground);
    io(&Beskrivning);
    io(&EfterAnnanÅtgärd);
    io(&kostnad);
    io(&KostnadSort);
    io(&KostnadSortAntal);
    io(&Brukstid);
    io(&prioritet);
    io(&Färg);
    io(&Andel);
    io(&SkallGrupp);
    io(&KombinationsIndex);
    io(&EjKombinationsIndex);
    io(&UseHorisont);
    io(&UseHorisontFile);
    io(&WorkDayAction);
    io(&WeekEndAction);
    io(&PartOfRoom);
    io(&PartOfBatch);
    io(&ÅtgärdadArea);
    io(&ÅtgärdadAreaLock);
    // A place in the record without a field: 0 is written, and what is read is dropped. It must
    // stay so that the values after it are found.
    std::int16_t reserved = 0;
    io(&reserved);
    // When writing, this is the number of figures in the list; when reading, the next call
    // replaces it with the file's count.
    std::int16_t n = DataAntal();
    io(&n);
    if (load) {
        // A count can be at most what the remaining bytes can hold (a coded
        // text takes at least one byte), so a wrong count cannot make a list
        // larger than the file.
        if (n > 0 && static_cast<std::size_t>(n) > file.reader().remaining())
            throw WordedFormatError(11083, "The measure's data count %1 goes beyond the file.", {std::to_string(n)});
        // The list gets its length from the file before the loop below fills it. A negative count
        // is taken as an empty list.
        data_.assign(static_cast<std::size_t>(std::max<std::int16_t>(n, 0)), std::string());
    }
    for (std::string& d : data_) io(&d);
    for (int z = 1; z <= 10; ++z)
        for (int t = 1; t <= 7; ++t) io(&zonVal_(z, t));
    for (int i = 1; i <= kRoomTypes; ++i) io(&rumVal_(i));
    // The number filed is the highest help index, so h = 3 is followed by four texts, 0 to 3.
    std::int16_t h = helpAntal_;
    io(&h);
    if (load) {
        if (h > 0 && static_cast<std::size_t>(h) > file.reader().remaining())
            throw WordedFormatError(11084, "The measure's help count %1 goes beyond the file.", {std::to_string(h)});
        helpAntal_ = std::max<std::int16_t>(h, 0);
        help_.assign(static_cast<std::size_t>(std::max<std::int16_t>(h, 0)) + 1, std::string());
    } else if (help_.size() < static_cast<std::size_t>(std::max<std::int16_t>(h, 0)) + 1) {
        help_.resize(static_cast<std::size_t>(h) + 1);
    }
    // With h at 0 no text follows, not even help 0, and both directions must agree on this.
    if (h > 0)
        for (int i = 0; i <= h; ++i) io(&help_[static_cast<std::size_t>(i)]);
    // Number and text alternate for each of the 26 places, whatever the measure's type, so the
    // length of this part does not depend on typ.
    for (int k = 0; k <= 25; ++k) {
        io(&detalj_(k));
        io(&detaljText_(k));
    }
    io(&DayAction);
    io(&NightAction);
    io(&DriftKostnad);
    io(&DriftKostnadSort);
    io(&DriftKostnadSortAntal);
    io(&Detajed_indata);
    io(&Detajed_indata_enabled);
    io(&OrdningsPlats);
}

// ---- costs and areas ----

float TotalAnalysÅtgärdClass::TreatedFacadeArea(const MeasureBuilding& b) const {
    float s = 0;
    // The windows are taken off each wall before the shares apply. A wall of 100 m² with 20 m² of
    // windows, half of it treated and Andel 1, gives 80 * 0.5 = 40 m².
    for (int d = 0; d < 4; ++d) s += (b.Wall[d] - b.Window[d]) * fasad(d + 1) * Andel;
    return s;
}

float TotalAnalysÅtgärdClass::TreatedWindowArea(const MeasureBuilding& b) const {
    float s = 0;
    for (int d = 0; d < 4; ++d) s += b.Window[d] * fasad(d + 1) * Andel;
    return s;
}

// The area the measure works on, chosen by type. For types 13 to 15 it returns the stored
// ÅtgärdadArea, so SetÅtgärdadArea must have run with the same building; NormAreaI and
// NormDriftAreaI see to that. A type not listed, such as 16, has no area and gives 0.
float TotalAnalysÅtgärdClass::TreatedArea(const MeasureBuilding& b) const {
    switch (typ) {
        case 2: return TreatedFacadeArea(b);
        case 3:
        case 12: return TreatedWindowArea(b);
        case 4: return Andel * b.Roof;
        case 5: return Andel * b.Base;
        case 6:
        case 7:
        case 8:
        case 9:
        case 10: return b.Totalyta * Andel;
        case 11: {
            float s = 0;
            // Here the walls count in full with their windows, unlike in TreatedFacadeArea, and
            // roof and ground are added with their own shares.
            for (int d = 0; d < 4; ++d) s += b.Wall[d] * fasad(d + 1);
            return (s + ROOF * b.Roof + Ground * b.Base) * Andel;
        }
        case 13:
        case 14:
        case 15: return ÅtgärdadArea;
        default: return 0;
    }
}

float TotalAnalysÅtgärdClass::CalcedSolarAreaFromHotWater(const MeasureBuilding& b) {
    // The building's yearly hot water in kWh: 20000 Wh/m² over 1000 m² gives 20000 kWh. To cover
    // 70 % of it with a yield of 400 kWh/m² would take 20000 / 400 * 0.7 = 35 m².
    const double h = static_cast<double>(b.HotWater) * b.Totalyta / 1000.0;
    return static_cast<float>(h / kSolarCollectorYield * NumValueH(Data(1)) / 100.0 * Andel);
}

float TotalAnalysÅtgärdClass::SolarCellAreaFromElectricity(const MeasureBuilding& b) {
    // The yearly electricity (kWh) to be covered over what a square metre of
    // panel gives; dividing by 1000 kWh/m² instead took the sun's whole
    // radiation for the panels' yield and made the cells a tenth of their cost.
    const double kWh = static_cast<double>(b.ElTotal) * b.Totalyta / 1000.0;
    // With 30000 kWh a year, "100" as the figure, Andel 1 and a yield of 100 kWh/m², this gives
    // 300 m². The whole is worked out in double and narrowed at the end.
    return static_cast<float>(kWh * NumValueH(Data(1)) / 100.0 * Andel / kSolarCellYield);
}

void TotalAnalysÅtgärdClass::SetÅtgärdadArea(const MeasureBuilding& b, MeasureNotices* n) {
    // Data(1) is read for every type, so a measure without figures gets its first "0" by this
    // call.
    const float p = Single(NumValueH(Data(1)));
    if (typ == 13) {
        // For sub-type 1 of both solar types the first figure is the area itself in m²; for the
        // sized sub-types it is a percentage of the yearly need.
        if (UnderTyp == 1) ÅtgärdadArea = p;
        else if (UnderTyp == 2) ÅtgärdadArea = CalcedSolarAreaFromHotWater(b);
        else {
            if (n) n->once(nr, 19235, "Fel undertyp");
            ÅtgärdadArea = 0;
        }
    } else if (typ == 14) {
        if (UnderTyp == 1) ÅtgärdadArea = p;
        else if (UnderTyp >= 2 && UnderTyp <= 4)
            ÅtgärdadArea = SolarCellAreaFromElectricity(b);
        else if (UnderTyp > 16) {
            // Type 14 has a middle range: a sub-type from 5 to 16, or below 1, keeps the area
            // stored before, while one above 16 is reported and set to 0.
            if (n) n->once(nr, 19235, "Fel undertyp");
            ÅtgärdadArea = 0;
        }
    } else {
        // Other types have no stored area, and a value left from an earlier solar type is removed
        // here.
        ÅtgärdadArea = 0;
    }
}

std::string TotalAnalysÅtgärdClass::KostnadsLabelI(int unit, const Texts& texts) {
    // The money units themselves read the same in every language.
    static const char* plain[] = {"kr", "kkr", "Mkr"};
    static const char* labels[] = {"kr/m² golvarea (BTA)",    "kr/m² fasadarea",     "kr/m² takarea",
                                   "kr/m² grundplattans area", "kr/m² fönsterarea",  "kr/m² åtgärdad area",
                                   "kr/lägenhet",              "kr/m² solceller/solfångare"};
    if (unit >= 0 && unit <= 2) return plain[unit];
    // Units 3 to 10 have consecutive language numbers, 11540 to 11547, so the order of the labels
    // must follow both the units and those numbers.
    if (unit >= 3 && unit <= 10) return TextOrDefault(texts, 11537 + unit, labels[unit - 3]);
    return TextWith(texts, 11548, "Ej tillgänlig index (%1)", {std::to_string(unit)});
}

float TotalAnalysÅtgärdClass::NormAreaI(int unit, const MeasureBuilding& b, MeasureNotices* n) {
    // Units 8 and 10 below can read ÅtgärdadArea, so it is worked out anew for this building
    // first. That is why asking for an area changes the measure.
    SetÅtgärdadArea(b, n);
    float w = 0, g = 0;
    for (int d = 0; d < 4; ++d) {
        w += b.Wall[d];
        g += b.Window[d];
    }
    switch (unit) {
        // Prices in kr, kkr and Mkr are whole sums and have no area; 1 is neutral in a product.
        case 0:
        case 1:
        case 2: return 1;
        case 3: return b.Totalyta;
        // Units 3 to 7 take the building's whole area of that part. The facade shares and Andel
        // have no effect on them; they count in unit 8, through TreatedArea.
        case 4: return w - g;
        case 5: return b.Roof;
        case 6: return b.Base;
        case 7: return g;
        case 8: return TreatedArea(b);
        // The number of flats is estimated at 75 m² of total area each and is not rounded: 1000 m²
        // count as 13.3 flats.
        case 9: return b.Totalyta / 75.0f;
        case 10: return ÅtgärdadArea;
        default: return unit >= 11 && unit <= 15 ? ÅtgärdadArea : 0;
    }
}

// What the stored price is multiplied by to get kr: a power of ten for whole sums and an area, or
// number of flats, for the others.
float TotalAnalysÅtgärdClass::NormKostnadsFaktorI(int unit, const MeasureBuilding& b, MeasureNotices* n) {
    switch (unit) {
        case 0: return 1;
        case 1: return 1000;
        case 2: return 1000000;
        // A cost per flat counts every flat of the building.
        case 9:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 10: return NormAreaI(unit, b, n);
        // -1 marks a unit without a rule. It goes into the product in NormKostnadI, where a price
        // of 5 comes out as -5.
        default: return -1;
    }
}

float TotalAnalysÅtgärdClass::NormKostnadI(int unit, const MeasureBuilding& b, MeasureNotices* n) {
    // The investment in kr. A price of 260 in unit 4 for a building with 400 m² of net facade
    // gives 104000; a price of 5 in unit 1 gives 5000.
    return NormKostnadsFaktorI(unit, b, n) * kostnad;
}

float TotalAnalysÅtgärdClass::TotalKostnad(const MeasureBuilding& b, MeasureNotices* n) {
    return NormKostnadI(KostnadSort, b, n);
}

std::string TotalAnalysÅtgärdClass::DriftKostnadsLabelI(int unit, const Texts& texts) {
    static const char* labels[] = {"Kr/År",        "Kkr/År",          "Mkr/År",
                                   "Kr/Månad",     "Kkr/Månad",       "kr/år.m² BTA",
                                   "kr/månad.m² BTA", "kr/år.m² arbetad area", "kkr/år.m² arbetad area",
                                   "kr/månad.m² arbetad area"};
    if (unit >= 0 && unit <= 9) return TextOrDefault(texts, 11549 + unit, labels[unit]);
    // These units reuse the investment labels 4 to 10 with a period added: unit 10 takes label 4,
    // the facade, per year, and unit 17 takes the same label per month.
    if (unit >= 10 && unit <= 16) return TextWith(texts, 11559, "%1 per år", {KostnadsLabelI(unit - 6, texts)});
    if (unit >= 17 && unit <= 23) return TextWith(texts, 11560, "%1 per månad", {KostnadsLabelI(unit - 13, texts)});
    return TextWith(texts, 11548, "Ej tillgänlig index (%1)", {std::to_string(unit)});
}

// The area behind a running-cost unit. The unit numbers are not those of the investment: 5 is the
// total floor area here but the roof in NormAreaI, so KostnadSort and DriftKostnadSort must not be
// mixed.
float TotalAnalysÅtgärdClass::NormDriftAreaI(int unit, const MeasureBuilding& b, MeasureNotices* n) {
    SetÅtgärdadArea(b, n);
    switch (unit) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4: return 1;
        case 5:
        case 6: return b.Totalyta;
        case 7:
        case 8:
        case 9: return TreatedArea(b);
        case 10:
        // Units 10 to 13 are per year and 17 to 20 the same parts per month. Unlike the investment
        // units for these parts, they count only the treated share.
        case 17: return TreatedFacadeArea(b);
        case 11:
        case 18: return b.Roof * Andel;
        case 12:
        case 19: return b.Base * Andel;
        case 13:
        case 20: return TreatedWindowArea(b);
        case 14:
        case 15:
        case 16:
        case 21:
        case 22:
        case 23: return b.Totalyta * Andel;
        default: return 0;
    }
}

float TotalAnalysÅtgärdClass::NormDriftKostnadsFaktorI(int unit, const MeasureBuilding& b, MeasureNotices* n) {
    switch (unit) {
        case 0: return 1;
        case 1: return 1000;
        case 2: return 1000000;
        // The result is kr a year, so monthly prices are multiplied by 12; unit 4 is in kkr a
        // month and takes 12 * 1000.
        case 3: return 12;
        case 4: return 12000;
        case 5:
        case 7: return NormDriftAreaI(unit, b, n);
        case 6:
        case 9: return NormDriftAreaI(unit, b, n) * 12;
        case 8: return NormDriftAreaI(unit, b, n) * 1000;
        default:
            if (unit >= 10 && unit <= 16) return NormDriftAreaI(unit, b, n);
            // Unit 18 is a monthly price per m² of roof: 2 kr on 300 m² with Andel 1 gives 2 * 300
            // * 12 = 7200 kr a year.
            if (unit >= 17 && unit <= 23) return NormDriftAreaI(unit, b, n) * 12;
            return -1;
    }
}

float TotalAnalysÅtgärdClass::NormDriftKostnadI(int unit, const MeasureBuilding& b, MeasureNotices* n) {
    return NormDriftKostnadsFaktorI(unit, b, n) * DriftKostnad;
}

float TotalAnalysÅtgärdClass::NormDriftKostnad(const MeasureBuilding& b, MeasureNotices* n) {
    return NormDriftKostnadI(DriftKostnadSort, b, n);
}

// ---- description texts ----

std::string TotalAnalysÅtgärdClass::NamnCmx(MeasureNotices* n) const {
    if (!Parent) {
        if (n) n->once(nr, 19234, "Åtgärd nr %1 Namn:%2 har ingen förälder!", {std::to_string(nr), Namn});
        return Namn;
    }
    // While the analysis combines measures, a member of a combination group is called by the
    // group's name, so its members all share one name here. An index outside 1 to 25 gives the
    // measure's own name.
    if (Parent->Combine != 0 && KombinationsIndex != 0 && KombinationsIndex >= 0 && KombinationsIndex <= 25)
        return Parent->Gruppnamn(2, KombinationsIndex);
    return Namn;
}

namespace {

// The figures of a measure on the users' schedules (types 7, 9 and 15) by
// its sub-type: over the seasons and the days, or the days only.
template <typename Figure>
std::string ScheduleFigures(const Texts& texts, int UnderTyp, const Figure& D, const std::string& undefined) {
    auto t = [&texts](int n, const char* swedish) { return TextOrDefault(texts, n, swedish); };
    const std::string LF = "\n";
    // The range test also protects the lists of headings below, which are indexed by the sub-type
    // less one.
    if (UnderTyp < 1 || UnderTyp > 4) return undefined;
    // Figures 9 and 10 choose the layout. A 1 in figure 10 means eight values, by season and by
    // workday or weekend. With 0 there, figure 9 chooses four values: 0 by season, 1 by workday
    // and weekend. When D reads through Data, asking for figure 10 first makes the list ten long.
    const double d10 = NumValueH(D(10)), d9 = NumValueH(D(9));
    const int st = UnderTyp;
    const std::string word = st == 2   ? t(11581, "Värde för ")
                             : st == 3 ? t(11582, "Minskning för ")
                                       : t(11583, "Faktor för ");
    const std::string tail = (st == 2 || st == 3) ? "w/m²" : "";
    const std::string summer = t(11584, "sommar"), winter = t(11585, "vinter");
    const std::string day = t(11588, "dag"), night = t(11589, "natt");
    const std::string workday = t(11586, "vardag"), weekend = t(11587, "helg");
    const std::string weekParts[] = {workday + " " + day, workday + " " + night, weekend + " " + day,
                                     weekend + " " + night};
    const std::string seasonParts[] = {summer + " " + day, summer + " " + night, winter + " " + day,
                                       winter + " " + night};
    // The heading by sub-type, over the seasons and the days or the days only.
    auto heading = [&](bool seasons, bool bracketed) {
        static const char* heads[] = {"Olika faktorer %1 (1 = lika .5 = halva värdet)",
                                      "Olika förbukningar %1 [w/m²]",
                                      "Olika minskningar av förbukningar %1 [w/m²]", "Olika faktorer %1 [%]"};
        const std::string division =
            seasons ? t(11577, "sommar/vinter och olika vardag/helg") : t(11578, "vardag/helg");
        const char* head = st == 4 && seasons && !bracketed ? "Olika faktorer %1 %" : heads[st - 1];
        return TextWith(texts, 11573 + st - 1, head, {division});
    };
    std::string s;
    if (d10 == 1) {
        s = heading(true, true);
        for (int k = 0; k < 4; ++k) {
            // Figures 1 to 4 are the summer values and 5 to 8 the winter ones, in the same order
            // of day parts, so summer and winter are printed in pairs.
            s += LF + word + summer + " " + weekParts[k] + " = " + D(1 + k) + tail;
            s += LF + word + winter + " " + weekParts[k] + " = " + D(5 + k) + tail;
        }
        return s;
    }
    if (d10 == 0 && (d9 == 0 || d9 == 1)) {
        const bool seasons = d9 == 0;
        s = heading(seasons, false);
        for (int k = 0; k < 4; ++k)
            s += LF + word + (seasons ? seasonParts[k] : weekParts[k]) + " = " + LF + D(1 + k) + tail;
        return s;
    }
    // A known sub-type with another choice in figure 9 or 10 gives an empty text, not the
    // "undefined" wording.
    return "";
}

// The measures told in one sentence with their figure: the ventilation (6),
// the hot water (11) and the sealing (16).
template <typename Figure>
std::string OneSentenceMeasure(const Texts& texts, int typ, int UnderTyp, const Figure& D, const std::string& undefined) {
    auto t = [&texts](int n, const char* swedish) { return TextOrDefault(texts, n, swedish); };
    switch (typ) {
        case 6:
            switch (UnderTyp) {
                case 1: return t(12331, "Byte av ventilationssystem. Systemet hämtas från fil:") + D(1);
                case 2: return t(12332, "Värmeåtervinning ändras till ") + D(1) + " % ";
                case 3: return t(12333, "Luftflöde ändras till ") + D(1) + " l/s.m² ";
                default: return undefined;
            }
        case 11:
            switch (UnderTyp) {
                case 1: return TextWith(texts, 11563, "Förändring av varmvattenförbrukning ändras med en faktor på %1", {D(1)});
                case 2: return TextWith(texts, 11564, "Varmvattenförbrukning %1", {D(1)});
                case 3: return TextWith(texts, 11565, "Varmvattenförbrukning ändras till %1kWh/m²", {D(1)});
                case 4: return TextWith(texts, 11566, "Varmvattenförbrukning minskas med %1%", {D(1)});
                default: return undefined;
            }
        // The callers pass 6, 11 and 16, so the default branch stands for the sealing.
        default:  // 16
            switch (UnderTyp) {
                case 1: return TextWith(texts, 11568, "Tätning av byggnad med faktor på %1", {D(1)});
                case 2: return TextWith(texts, 11569, "Tätning av byggnad %1", {D(1)});
                case 3: return TextWith(texts, 11570, "Nya värden på luftläckage i byggnad %1oms/h", {D(1)});
                case 4: return TextWith(texts, 11571, "Tätning av byggnadens läckage med %1%", {D(1)});
                default: return undefined;
            }
    }
}

}  // namespace

// Puts the measure's figures into sentences by type and sub-type. It is not const because the
// figures are read through Data, which adds a "0" for each one missing. An unknown type or
// sub-type gives a text that names the numbers instead of failing.
std::string TotalAnalysÅtgärdClass::ParameterString(const Texts& texts) {
    auto t = [&texts](int n, const char* swedish) { return TextOrDefault(texts, n, swedish); };
    float share = 0;
    bool scoped = true;
    // The share is a plain mean of the facades, not weighted by their area: 1, 1, 0 and 0 give 0.5
    // and the words for 50 per cent, even when the facades differ in size. Windows count the roof
    // as a fifth part.
    if (typ == 2) share = (fasad(1) + fasad(2) + fasad(3) + fasad(4)) / 4;
    else if (typ == 3) share = (fasad(1) + fasad(2) + fasad(3) + fasad(4) + ROOF) / 5;
    else if (typ == 4) share = ROOF;
    else scoped = false;
    std::string S;
    if (scoped) {
        if (share == 0) S = t(11561, "för byggnaden");
        else if (share == 1) S = t(12300, "på hela byggnaden");
        else S = t(12301, "på ") + FormatPattern(share * 100, "0") + t(12302, "% av byggnaden");
    }
    auto D = [&](int i) { return Data(i); };
    // Figures 5, 6 and 7 hold the units of figures 1, 2 and 3. Decimals are cut, so "1,5" counts
    // as 1, and a number without a unit gives an empty text.
    auto unitText = [&](int i) {
        const double u = std::trunc(NumValueH(D(i)));
        return u == 0 ? std::string("%") : u == 1 ? t(12311, "MWh/år") : u == 2 ? t(12312, "kWh/m².år") : "";
    };
    const std::string LF = "\n";
    const std::string undefined =
        TextWith(texts, 11562, "Odefinierad index i TotalanalysÅtgärdClass:SetStrings %1",
                 {std::to_string(typ) + ":" + std::to_string(UnderTyp)});
    const std::string changesBy = t(12305, " ändras med ");
    const std::string byFactor = t(12306, " ändras med en faktor ");
    const std::string byPercent = t(12307, " ändras med en procentsiffra på ");
    const std::string layer = t(12308, " kompletteras med ett skikt som har uvärde ");
    const std::string W = " W/m²·°C ";
    switch (typ) {
        case 1: {
            std::string s = t(12313, "Värme-Energin ") + S + changesBy + D(1) + " " + unitText(5) + LF +
                            t(12314, "El-Energin ") + S + changesBy + D(2) + " " + unitText(6);
            // Cooling is mentioned only when its figure is not 0, while heat and electricity are
            // always told.
            if (NumValueH(D(3)) != 0) s += LF + t(12315, "Kyl-Energin ") + S + changesBy + D(3) + " " + unitText(7);
            return s;
        }
        case 2: {
            const std::string uOf = t(12316, "Fasadernas u-värdet "), facades = t(12317, "Fasaderna ");
            std::string s;
            switch (UnderTyp) {
                case 1: s = uOf + S + byFactor + D(1); break;
                case 2: s = facades + S + layer + D(1) + W; break;
                case 3: s = facades + S + t(12309, " ändras så de får ett uvärde på ") + D(1) + W; break;
                case 4: s = uOf + S + byPercent + D(1); break;
                default: s = undefined;
            }
            // The sealing is the measure's second figure, as the description
            // lines read it; the first is the U-value.
            if (NumValueH(D(2)) == 0) s += LF + facades + S + t(12318, " har samma täthet som tidigare ");
            else s += LF + facades + S + t(12319, " tätas så läckaget blir ") + D(2) + t(12320, " % mindre ");
            return s;
        }
        case 3:
            if (UnderTyp == 1)
                return t(12321, "Fönster ") + S + t(12322, " byts till fönster med följande egenskaper") + LF +
                       t(12324, "Solfaktor = ") + D(1) + " -" + LF + t(12323, "Uvärde = ") + D(2) + W + LF +
                       t(12325, "Glasandel = ") + D(3) + " %";
            return undefined;
        case 4:
        case 5: {
            const bool roof = typ == 4;
            const std::string own = roof ? t(12326, "Takets u-värdet ") : t(12327, "Bottenplattans u-värdet ");
            const std::string part = roof ? t(12328, "Taket ") : t(12329, "Bottenplattan ");
            switch (UnderTyp) {
                case 1: return own + S + byFactor + D(1);
                case 2: return part + S + layer + D(1) + W;
                case 3: return part + S + t(12330, " ändras så de får ett uvärde på ") + D(1) + W;
                case 4: return own + S + byPercent + D(1);
                default: return undefined;
            }
        }
        case 6:
            return OneSentenceMeasure(texts, typ, UnderTyp, D, undefined);
        case 7:
        case 9:
        case 15: {
            return ScheduleFigures(texts, UnderTyp, D, undefined);
        }
        case 8:
            if (UnderTyp == 1) return t(12337, "Byte av värmeproduktion. Systemet hämtas från fil:") + D(1);
            return undefined;
        case 10: {
            // The temperatures the calculation changes, each by its own fields;
            // read without growing the measure's data.
            const std::vector<std::string> lines = IndoorClimateSentences(
                UnderTyp, [this](int k) { return k <= static_cast<int>(data_.size()) ? DataOr(k) : std::string("0"); },
                S, texts);
            // No sentences back means that the sub-type is not known.
            if (lines.empty()) return undefined;
            std::string s;
            for (const std::string& line : lines) s += (s.empty() ? "" : LF) + line;
            return s;
        }
        case 11:
            return OneSentenceMeasure(texts, typ, UnderTyp, D, undefined);
        case 12:
        case 13:
            if (UnderTyp == 1) return t(11567, "Fasadernas solskydd ") + S + byFactor + D(1);
            return undefined;
        case 14:
            if (UnderTyp == 1)
                return t(12341, "Ersätt ") + D(1) + t(12342, "% av varmvattenproduktionen med solfångarvärme.");
            if (UnderTyp == 2) return t(12339, "Lägg till ") + D(1) + t(12340, " m² solfångare");
            return undefined;
        case 16:
            return OneSentenceMeasure(texts, typ, UnderTyp, D, undefined);
        default:
            return TextWith(texts, 11572, "Odefinierad första index i TotalanalysÅtgärdClass:SetStrings %1",
                            {std::to_string(typ)});
    }
}

namespace {
// "a,b och c" for the numbers of a group.
std::string JoinNumbers(const std::vector<int>& nrs, const Texts& texts) {
    const std::string and_ = TextOrDefault(texts, 19180, " och ");
    std::string s;
    for (std::size_t i = 0; i < nrs.size(); ++i) {
        if (i > 0) s += i + 1 == nrs.size() ? and_ : ",";
        s += std::to_string(nrs[i]);
    }
    return s;
}
}  // namespace

// The first parameter is unused, and group only decides whether there is anything to tell. The
// members are found by this measure's own EjKombinationsIndex, so the text fits group only when
// the two are equal.
std::string TotalAnalysÅtgärdClass::GruppText(int, int group, std::string_view start, const Texts& texts) const {
    if (group <= 0) return "";
    std::vector<int> nrs;
    bool self = false;
    if (Parent) {
        for (int i = 1; i <= Parent->AntalÅtgärder; ++i) {
            const TotalAnalysÅtgärdClass* m = Parent->ÅtgärdIfAny(i);
            if (!m || m->EjKombinationsIndex != EjKombinationsIndex) continue;
            // An editor's working copy is another object than the one in the list, so the number
            // is compared as well as the address.
            if (m == this || m->nr == nr) self = true;
            nrs.push_back(m->nr);
        }
    }
    // A measure that is not in the list yet, or has no Parent, still counts as a member and comes
    // last.
    if (!self) nrs.push_back(nr);
    if (nrs.size() < 2) return TextOrDefault(texts, 11535, "Endast denna åtgärd ingår i gruppen");
    return std::string(start) + JoinNumbers(nrs, texts);
}

std::vector<std::string> PlacementTexts(int n, const Texts& texts) {
    std::vector<std::string> t{TextOrDefault(texts, 11524, "Ingen fix placering"), TextOrDefault(texts, 11525, "Först"),
                               TextOrDefault(texts, 11526, "Sist")};
    // The place in this list is the value of prioritet. With n = 4 the indexes 3 and 4 are places
    // 2 and 3 from the start, and 5 and 6 the same places from the end. With n = 5 index 5 is
    // place 4 from the start, so a stored number changes meaning with the number of measures.
    for (int k = 2; k <= n - 1; ++k) t.push_back(TextWith(texts, 11527, "på plats %1 från början", {std::to_string(k)}));
    for (int k = 2; k <= n - 1; ++k) t.push_back(TextWith(texts, 11528, "på plats %1 från slutet", {std::to_string(k)}));
    return t;
}

// Builds the whole description and leaves it in GlobalString. The cost parts call the area
// methods, so ÅtgärdadArea is refreshed on the way and notices may be added to n.
void TotalAnalysÅtgärdClass::NicePrint(const MeasureBuilding& b, const std::vector<std::string>& roomNames,
                                       MeasureNotices* n, const Texts& texts,
                                       const std::vector<std::string>& doesLines) {
    auto t = [&texts](int k, const char* swedish, std::initializer_list<std::string> values) {
        return TextWith(texts, k, swedish, values);
    };
    const std::string LF = "\n";
    std::string g = TextOrDefault(texts, 19171, "Åtgärd nr ") + std::to_string(nr) + " : " + ShownMeasureName(Namn, texts) + LF;
    if (Parent) {
        // A type read from a file may lie outside the name table: no name.
        const bool named = typ >= 0 && typ <= 255;
        g += TextOrDefault(texts, 11510, "Typ av åtgärd : ") +
             (named ? ShownTypeName(Parent->GetÅtgärdsTypNamn(typ, 0), texts) : std::string()) + LF;
        if (named && Parent->ÅtgärdsSubTypAntal(typ) != 0) g += "              : " + ShownMeasureName(Namn, texts) + LF;
    }
    const std::string desc = ShownMeasureDescription(Help(3), texts);
    if (desc.find_first_not_of(" \t") != std::string::npos) g += desc + LF;
    g += ParameterString(texts) + LF;
    if (Parent && Brukstid >= 0 && Brukstid <= 255)
        g += t(11511, "Den ekonomiska livslängden på åtgärden är %1 År", {Num(Parent->BrukstidsTid(Brukstid))}) + LF;
    if (KombinationsIndex > 0)
        g += t(11512, "Åtgärden ingår i en kombination av åtgärder (se kombinationsgrupp %1)",
               {std::to_string(KombinationsIndex)}) + LF;
    if (SkallGrupp > 0)
        g += t(11513, "Åtgärden ingår i en grupp av åtgärder där en av dessa måste åtgärdas (se skallgrupp %1)",
               {std::to_string(SkallGrupp)}) + LF;
    if (EjKombinationsIndex > 0) {
        const std::string L = "(" + GruppText(0, EjKombinationsIndex, "", texts) + ")";
        g += t(11514, "Åtgärden ingår i en grupp av åtgärder som ej går att kombinera (se ejkombinationsgrupp %1 %2)",
               {std::to_string(EjKombinationsIndex), L}) + LF;
    }
    if (EfterAnnanÅtgärd > 0) {
        // The measure that must come first may be gone from the analysis; the sentence then has
        // empty brackets.
        const TotalAnalysÅtgärdClass* other = Parent ? Parent->ÅtgärdIfAny(EfterAnnanÅtgärd) : nullptr;
        g += t(11515, "Åtgärden kan ej utföras om inte åtgärd %1(%2) är utförd",
               {std::to_string(EfterAnnanÅtgärd), other ? ShownMeasureName(other->Namn, texts) : std::string()}) + LF;
    }
    g += t(11516, "Kostnaden för åtgärden = %1 %2", {Num(kostnad), KostnadsLabelI(KostnadSort, texts)});
    // Units 0 to 2 are whole sums already. From unit 3 on the price is per area or flat, so the
    // total in kkr and the quantity are added.
    if (KostnadSort >= 3)
        g += t(11517, "Totalt %1 Kkr (%2m²)",
               {FormatPattern(NormKostnadI(KostnadSort, b, n) / 1000, "0.0"), FormatPattern(NormAreaI(KostnadSort, b, n), "0")});
    g += LF;
    const std::string L = DriftKostnadsLabelI(DriftKostnadSort, texts);
    // The words tell the direction, so a reduction is printed without its minus sign: -3 reads as
    // a decrease of 3.
    if (DriftKostnad < 0)
        g += t(11518, "Minskning av driftkostnad utanför energikostnaden pga åtgärden = %1 %2", {Num(-DriftKostnad), L});
    else if (DriftKostnad > 0)
        g += t(11519, "Åtgärden medför en ökad driftkostnad utanför energikostnaden på = %1 %2", {Num(DriftKostnad), L});
    else
        g += t(11520, "Åtgärden medför en ingen förändrad driftkostnad mer än energikostnaden %1 %2", {Num(DriftKostnad), L});
    // Units below 5 are sums for the whole building and need no total.
    if (DriftKostnadSort >= 5 && DriftKostnad != 0) {
        float total = NormDriftKostnadI(DriftKostnadSort, b, n) / 1000;
        // The sign is turned as in the sentence above, so that the total of a reduction is
        // positive too.
        if (DriftKostnad < 0) total = -total;
        g += t(11521, "Totalt %1 Kkr/år (%2m²)",
               {FormatPattern(total, "0.0"), FormatPattern(NormDriftAreaI(DriftKostnadSort, b, n), "0")});
    }
    g += LF + LF;
    for (const std::string& line : doesLines) g += line + LF;
    if (prioritet == 0) {
        g += TextOrDefault(texts, 11522, "Åtgärden har ingen styrd plats") + LF;
    } else {
        const auto places = PlacementTexts(Parent ? Parent->AntalÅtgärder : 0, texts);
        // prioritet is stored as a Single and is tested against the list before it becomes an
        // index. A value beyond the list, as after measures have been removed, leaves the place
        // empty in the sentence.
        const bool known = prioritet >= 0 && prioritet < static_cast<float>(places.size());
        g += t(11523, "Åtgärden ska placeras %1", {known ? places[static_cast<std::size_t>(prioritet)] : std::string()}) + LF;
    }
    if (WorkDayAction == 1) g += TextOrDefault(texts, 11529, "Åtgärden ska ska bara gälla på vardagar.") + LF;
    else if (WeekEndAction == 1) g += TextOrDefault(texts, 11530, "Åtgärden ska ska bara gälla på helger.") + LF;
    // Place 0 of roomNames is not a room, so more than two names means at least two rooms; with a
    // single room there is nothing to tell apart.
    if (PartOfRoom == 1 && roomNames.size() > 2) {
        std::string list;
        for (std::size_t i = 1; i < roomNames.size() && i <= 255; ++i) {
            // The room's share of the measure: 1 is printed as the name alone, 0.5 with 50% after
            // it, and a room at 0 or below is left out.
            const float v = rumVal_(static_cast<int>(i));
            if (v <= 0) continue;
            if (v == 1) list += roomNames[i] + ", ";
            else list += roomNames[i] + " (" + FormatPattern(v * 100, "0") + "%" + "), " + ", ";
        }
        if (!list.empty()) g += TextOrDefault(texts, 11531, "Åtgärden ska ska bara i följande rum.") + LF + list + LF;
    }
    if (typ == 14 || typ == 15) {
        if (UseHorisont == 0) g += TextOrDefault(texts, 11532, "Ingen horisontavskärmning.") + LF;
        else if (UseHorisont == 1) g += TextOrDefault(texts, 11533, "Samma horisontavskärmning som för byggnad") + LF;
        else if (UseHorisont == 2) g += t(11534, "Egen angiven horisontavskärmning (%1)", {UseHorisontFile}) + LF;
    }
    // The finished text replaces the old one in a single step. As GlobalString is filed and
    // compared, printing a measure can make it unequal to a copy taken before.
    GlobalString = std::move(g);
}

}  // namespace kd7
