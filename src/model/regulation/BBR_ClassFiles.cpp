// The check's files and copies: the tagged standard-settings text, the
// project-file section, the copy of another check and the older tables.
#include "model/regulation/BBR_Class.h"

#include "base/FormatPattern.h"
#include "platform/AtomicFile.h"
#include "platform/BinaryIO.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

namespace {

using S = float BBR_Class::*;
using I = std::int16_t BBR_Class::*;
using F = bool BBR_Class::*;

// One line of the text file: a Single, a whole number, a flag, or element
// `pe` of the PE (tot = false) or TOT table.
struct Tag {
    // Compared as text with the name cut from a line, so it must match the saved tag to the
    // letter, case and blanks included. It need not equal the member's name: "ZON" fills `zon`,
    // and "UM_ÄrVärde" fills `UM_Ärvärde`.
    const char* name;
    // One of `s`, `i` and `f` is set, or none of them and `pe` names a table element. The save,
    // load and copy loops choose the type by testing which pointer is not null, so an entry with
    // two pointers would be handled by the first one tested.
    S s = nullptr;
    I i = nullptr;
    F f = nullptr;
    // -1 marks an entry that is no table element; 0..4 is the heat part handed to the PE and TOT
    // accessors.
    int pe = -1;
    bool tot = false;
};

// The four helpers fill `Tag` by position, so the order of its members is part of their meaning: a
// pointer put one place off would not compile or would land in another role. Members not named
// keep their defaults.
Tag TS(const char* n, S m) { return Tag{n, m}; }
Tag TI(const char* n, I m) { return Tag{n, nullptr, m}; }
Tag TF(const char* n, F m) { return Tag{n, nullptr, nullptr, m}; }
Tag TP(const char* n, int e, bool tot) { return Tag{n, nullptr, nullptr, nullptr, e, tot}; }

// Built once on first use and shared by saving, loading and copying. The order here is the order
// of the lines in a saved file; loading finds its entry by name, so there the order does not
// matter. A changed name makes the reader pass over that line in files saved before, and the field
// then keeps its value.
const std::vector<Tag>& Tags() {
    static const std::vector<Tag> tags{
        TS("A_Temp", &BBR_Class::A_Temp),
        TS("A_Temp_ÖverGräns", &BBR_Class::A_Temp_ÖverGräns),
        TS("TillLägg_Area_Effekt", &BBR_Class::TillLägg_Area_Effekt),
        TI("Byggnads_Index", &BBR_Class::Byggnads_Index),
        TI("Byggnads_Kod", &BBR_Class::Byggnads_Kod),
        TS("Effekt_ÄrVärde", &BBR_Class::Effekt_ÄrVärde),
        TS("Effekt_MaxInstallerad", &BBR_Class::Effekt_MaxInstallerad),
        TI("Effekt_MaxInstallerad_Auto", &BBR_Class::Effekt_MaxInstallerad_Auto),
        TS("Effekt_MaxInstallerad_Eget", &BBR_Class::Effekt_MaxInstallerad_Eget),
        TS("Effekt_MaxInstallerad_Godkänd", &BBR_Class::Effekt_MaxInstallerad_Godkänd),
        TF("Effekt_Ok", &BBR_Class::Effekt_Ok),
        TI("ElUppvärmt", &BBR_Class::ElUppvärmt),
        TI("ElUppvärmt_Auto", &BBR_Class::ElUppvärmt_Auto),
        TS("ElUppvärmt_Effekt", &BBR_Class::ElUppvärmt_Effekt),
        TS("Energi", &BBR_Class::Energi),
        TF("Energi_Ok", &BBR_Class::Energi_Ok),
        TS("Fastighetsel_ÄrVärde", &BBR_Class::Fastighetsel_ÄrVärde),
        TS("Fastighetsel_Belysning", &BBR_Class::Fastighetsel_Belysning),
        TS("Fastighetsel_Belysning_ÄrVärde", &BBR_Class::Fastighetsel_Belysning_ÄrVärde),
        TS("Fastighetsel_Belysning_Andel", &BBR_Class::Fastighetsel_Belysning_Andel),
        TS("Fastighetsel_Extra", &BBR_Class::Fastighetsel_Extra),
        TS("Fastighetsel_Extra_ÄrVärde", &BBR_Class::Fastighetsel_Extra_ÄrVärde),
        TS("Fastighetsel_Extra_Andel", &BBR_Class::Fastighetsel_Extra_Andel),
        TS("Fastighetsel_Fläktar_ÄrVärde", &BBR_Class::Fastighetsel_Fläktar_ÄrVärde),
        TS("Kyla_Kylmask_Air_ÄrVärde", &BBR_Class::Kyla_Kylmask_Air_ÄrVärde),
        TS("Kyla_Kylmask_Water_ÄrVärde", &BBR_Class::Kyla_Kylmask_Water_ÄrVärde),
        TS("Fastighetsel_Maskiner", &BBR_Class::Fastighetsel_Maskiner),
        TS("Fastighetsel_Maskiner_ÄrVärde", &BBR_Class::Fastighetsel_Maskiner_ÄrVärde),
        TS("Fastighetsel_Maskiner_Andel", &BBR_Class::Fastighetsel_Maskiner_Andel),
        TI("Fastighetsel_Sort", &BBR_Class::Fastighetsel_Sort),
        TS("Fjärrkyla_ÄrVärde", &BBR_Class::Fjärrkyla_ÄrVärde),
        TI("Help", &BBR_Class::Help),
        TS("Kylenergi_ÄrVärde", &BBR_Class::Kylenergi_ÄrVärde),
        TS("Luftflöde_ÄrVärde", &BBR_Class::Luftflöde_ÄrVärde),
        TS("Luftflöde_Övergräns", &BBR_Class::Luftflöde_Övergräns),
        TI("Luftflöde_Auto", &BBR_Class::Luftflöde_Auto),
        TS("Luftflöde_DVUT_ÄrVärde", &BBR_Class::Luftflöde_DVUT_ÄrVärde),
        TS("Luftflöde_DVUT_Övergräns ", &BBR_Class::Luftflöde_DVUT_Övergräns),  // the blank is the file's
        TI("Luftflöde_DVUT_Auto", &BBR_Class::Luftflöde_DVUT_Auto),
        TS("Luftflöde_DVUT_Eget", &BBR_Class::Luftflöde_DVUT_Eget),
        TS("Luftflöde_DVUT_tillskott", &BBR_Class::Luftflöde_DVUT_tillskott),
        TS("Luftflöde_Eget", &BBR_Class::Luftflöde_Eget),
        TS("Luftflöde_tillskott", &BBR_Class::Luftflöde_Tillskott),
        TI("Luftflöde_Typ", &BBR_Class::Luftflöde_Typ),
        TS("Luftläckage_Max", &BBR_Class::Luftläckage_Max),
        TI("NormalStorlek", &BBR_Class::NormalStorlek),
        TI("NormalStorlek_Auto", &BBR_Class::NormalStorlek_Auto),
        TS("Solceller_ÄrVärde", &BBR_Class::Solceller_ÄrVärde),
        TS("Solfångare_ÄrVärde", &BBR_Class::Solfångare_ÄrVärde),
        TS("SpecifikEnergi_ÄrVärde", &BBR_Class::SpecifikEnergi_ÄrVärde),
        TS("SpecifikEnergi_Max", &BBR_Class::SpecifikEnergi_Max),
        TS("SpecifikEnergi_Max_UtanTillägg", &BBR_Class::SpecifikEnergi_Max_UtanTillägg),
        TS("UM_ÄrVärde", &BBR_Class::UM_Ärvärde),
        TF("UM_Godkänd", &BBR_Class::UM_Godkänd),
        TS("UM_Max", &BBR_Class::UM_Max),
        TS("Värme_ÄrVärde", &BBR_Class::Värme_ÄrVärde),
        TS("Värme_Köpt_ÄrVärde", &BBR_Class::Värme_Köpt_ÄrVärde),
        TS("Värme_Radiator_ÄrVärde", &BBR_Class::Värme_Radiator_ÄrVärde),
        TS("Värme_Varmvatten_ÄrVärde", &BBR_Class::Värme_Varmvatten_ÄrVärde),
        TS("Värme_Ventilation_ÄrVärde", &BBR_Class::Värme_Ventilation_ÄrVärde),
        TI("Version", &BBR_Class::Version),
        TI("Version_Index", &BBR_Class::Version_Index),
        TI("Version_Nr", &BBR_Class::Version_Nr),
        TI("ZON", &BBR_Class::zon),
        TI("Zon_Auto", &BBR_Class::Zon_Auto),
        TS("BENVERSION", &BBR_Class::BenVersion),
        TS("Primärenergifaktor_Ort", &BBR_Class::Primärenergifaktor_Ort),
        TP("Primärenergifaktor_Värme_PE_(0)", 0, false),
        TP("Primärenergifaktor_Värme_TOT_(0)", 0, true),
        TP("Primärenergifaktor_Värme_PE_(1)", 1, false),
        TP("Primärenergifaktor_Värme_TOT_(1)", 1, true),
        TP("Primärenergifaktor_Värme_PE_(2)", 2, false),
        TP("Primärenergifaktor_Värme_TOT_(2)", 2, true),
        TP("Primärenergifaktor_Värme_PE_(3)", 3, false),
        TP("Primärenergifaktor_Värme_TOT_(3)", 3, true),
        TP("Primärenergifaktor_Värme_PE_(4)", 4, false),
        TP("Primärenergifaktor_Värme_TOT_(4)", 4, true),
        TS("Primärenergifaktor_Kyla", &BBR_Class::Primärenergifaktor_Kyla),
        TS("Primärenergifaktor_Kyla_Disp", &BBR_Class::Primärenergifaktor_Kyla_Disp),
        TS("Primärenergifaktor_FastEl", &BBR_Class::Primärenergifaktor_FastEl),
        TS("Byggnadens_primärenergital", &BBR_Class::Byggnadens_primärenergital),
    };
    return tags;
}

// A Single in a form that reads back to the same 4-byte value: the shortest
// exact decimal of the float, with the user's decimal sign.
// The Single a text stands for; nothing when it lies outside the Single's range.
std::optional<float> SingleOf(double x) {
    // Written as a negated comparison so that a NaN, for which every comparison is false, also
    // ends up in this branch and is turned away below.
    if (!(std::fabs(x) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        // A text rounded up past the largest Single still means it.
        const double m = static_cast<double>(std::numeric_limits<float>::max());
        // The largest Single printed with eight digits is 3.4028235E+38, slightly above its exact
        // value 3.40282347E+38 by about one part in 10^8. The margin of 1e-7 lets such a text
        // through as the largest Single with its sign; 3.5E+38 is refused.
        if (std::isfinite(x) && std::fabs(x) < m * (1 + 1e-7)) return static_cast<float>(x < 0 ? -m : m);
        return std::nullopt;
    }
    return static_cast<float>(x);
}

std::string SingleText(float v, char d) {
    // An infinity or a NaN is written as 0, so it comes back as 0 and not as the value it was.
    if (!std::isfinite(v)) return "0";
    for (int digits = 6; digits <= 9; ++digits) {
        const std::string t = GeneralText(static_cast<double>(v), '.', digits);
        // The trial is made with a point whatever the user's sign, because the text goes straight
        // to `Val`; only the text handed back carries `d`. An empty result of `SingleOf` compares
        // unequal to `v`, so the loop goes on.
        if (SingleOf(Val(t)) == v) return d == '.' ? t : GeneralText(static_cast<double>(v), d, digits);
    }
    // Nine significant digits are enough to tell any two Singles apart, so this is the form to
    // fall back on.
    return GeneralText(static_cast<double>(v), d, 9);
}

// `Global.NumValue`: a comma counts as the decimal sign as well as a point;
// the leading number counts, anything else reads as 0.
// A number beyond the range of a double reads as nothing (not taken).
std::optional<double> NumValueOf(std::string text) {
    // Each comma is replaced, so a comma cannot group thousands: "1,5" reads as 1.5 and "1,234" as
    // 1.234, not 1234.
    for (char& c : text)
        if (c == ',') c = '.';
    try {
        return Val(text);
    } catch (const RangeError&) {
        return std::nullopt;
    }
}

// A value no 16-bit field holds is not taken.
std::optional<std::int16_t> WholeOf(double v) {
    // The bounds are those of the value before rounding: 32767.4 still rounds to 32767, while
    // 32767.5 would round to 32768 and wrap in the cast. A NaN fails both comparisons and is
    // refused too.
    if (!(v > -32768.5 && v < 32767.5)) return std::nullopt;
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<std::int16_t>(RoundHalfEven(v));
}

}  // namespace

// Walks the tag list and turns each entry into text by its type, so a field gets into the file by
// being listed in `Tags`. Results of the last calculation that are listed are written along with
// the user's inputs.
std::string BBR_Class::SaveTextFile(char d) const {
    std::string out;
    for (const Tag& t : Tags()) {
        std::string value;
        // The last branch is reached only with all three pointers null, which is how a PE or TOT
        // element is told from a member.
        if (t.s) value = SingleText(this->*t.s, d);
        else if (t.i) value = std::to_string(this->*t.i);
        else if (t.f) value = (this->*t.f) ? "True" : "False";
        else value = SingleText(t.tot ? Primärenergifaktor_Värme_TOT(t.pe) : Primärenergifaktor_Värme_PE(t.pe), d);
        // Gives for example "<Zon_Auto>1</>" and a Windows line end. `LoadTextFile` works line by
        // line, so a value must not hold a line break.
        out += "<" + std::string(t.name) + ">" + value + "</>\r\n";
    }
    return out;
}

// Takes the lines in any order; a tag that is absent or unknown changes nothing, and of two lines
// with the same tag the later usable one counts. `Version` may change here while the edition
// object in use does not, so `VERSIONSDATA` follows only after a call of `SetVersion`.
void BBR_Class::LoadTextFile(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        // The last line counts even when no line break ends it; `at` then passes the end of the
        // text and the loop stops.
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(at, end - at));
        at = end + 1;
        // Accepts both Windows and plain line ends. A return character left in place would make a
        // flag compare as "True\r" and read as false if the closing mark were absent.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The closing mark has to go before the single "<" signs. The other way round "</>" would
        // shrink to "/>", and "True/>" would no longer equal "True". With this order
        // "<Version>28</>" becomes "Version>28", which splits into the name "Version" and the
        // value "28".
        for (std::size_t p; (p = line.find("</>")) != std::string::npos;) line.erase(p, 3);
        for (std::size_t p; (p = line.find('<')) != std::string::npos;) line.erase(p, 1);
        const std::size_t gt = line.find('>');
        const std::string name = line.substr(0, gt);
        for (const Tag& t : Tags()) {
            if (name != t.name) continue;
            // A known tag without a value is a damaged line: skipped, the field keeps its value.
            if (gt == std::string::npos) break;
            const std::string value = line.substr(gt + 1);
            // Exact comparison: "true", "1" and an empty value all clear the flag, unlike numbers,
            // where a value that cannot be held leaves the field alone.
            if (t.f) this->*t.f = value == "True";
            else if (t.i) {
                const auto n = NumValueOf(value);
                // 40000 passes `NumValueOf` but not `WholeOf`, so the field keeps its value. An
                // empty value reads as 0 and is stored.
                if (const auto w = n ? WholeOf(*n) : std::nullopt) this->*t.i = *w;
            }
            else if (const auto n = NumValueOf(value); const auto v = n ? SingleOf(*n) : std::nullopt) {  // a value no Single holds is not taken
                if (t.s) this->*t.s = *v;
                else if (t.tot) Primärenergifaktor_Värme_TOT(t.pe, *v);
                else Primärenergifaktor_Värme_PE(t.pe, *v);
            }
            break;
        }
    }
}

// `SaveTextFile` works in UTF-8, and the conversion here must mirror the one in
// `LoadStandardFile`; otherwise the tags with Å, Ä or Ö would not be found again.
void BBR_Class::SaveStandardFile(const std::filesystem::path& file, char d) const {
    WriteFileAtomic(file, std::string_view(Utf8ToCp1252(SaveTextFile(d))));
}

bool BBR_Class::LoadStandardFile(const std::filesystem::path& file) {
    std::error_code ec;
    // With an error code given, the test does not throw: a path that cannot be examined, or one
    // that is a folder, gives false just as an absent file does.
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    const std::string text = Cp1252ToUtf8(ReadFileText(file));
    // The text is read into a copy, so an exception on the way leaves this check unchanged.
    // Starting from the current values also keeps the fields the file does not mention.
    BBR_Class c(*this);
    c.LoadTextFile(text);
    *this = std::move(c);
    return true;
}

// ---- the project-file section ----

namespace {

// Fields 2..67 of the section, in order (Version, field 1, and fields 68..72
// are handled around them).
struct Field {
    // As in `Tag`, one of the three is set, and that choice fixes the width in the file: four
    // bytes for a Single, two for a whole number or a flag.
    S s = nullptr;
    I i = nullptr;
    F f = nullptr;
};
// The section has no names or lengths, so position alone says which value is which. Moving, adding
// or dropping an entry, or changing its type, shifts every value after it in existing project
// files. `StoreBin` and `LoadBin` walk this same list, which keeps their layouts alike. It is
// separate from `Tags`, whose order and contents differ.
const std::vector<Field>& SectionFields() {
    static const std::vector<Field> fields{
        {&BBR_Class::A_Temp}, {&BBR_Class::A_Temp_ÖverGräns}, {&BBR_Class::TillLägg_Area_Effekt},
        {nullptr, &BBR_Class::Byggnads_Index}, {nullptr, &BBR_Class::Byggnads_Kod}, {&BBR_Class::Effekt_ÄrVärde},
        {&BBR_Class::Effekt_MaxInstallerad}, {nullptr, &BBR_Class::Effekt_MaxInstallerad_Auto},
        {&BBR_Class::Effekt_MaxInstallerad_Eget}, {&BBR_Class::Effekt_MaxInstallerad_Godkänd},
        {&BBR_Class::Effekt_MaxInstallerad_UtanTillägg}, {nullptr, nullptr, &BBR_Class::Effekt_Ok},
        {nullptr, &BBR_Class::ElUppvärmt}, {nullptr, &BBR_Class::ElUppvärmt_Auto}, {&BBR_Class::ElUppvärmt_Effekt},
        {&BBR_Class::Energi}, {nullptr, nullptr, &BBR_Class::Energi_Ok}, {&BBR_Class::Fastighetsel_Maskiner},
        {&BBR_Class::Fastighetsel_Maskiner_Andel}, {&BBR_Class::Fastighetsel_Maskiner_ÄrVärde},
        {&BBR_Class::Fastighetsel_Belysning}, {&BBR_Class::Fastighetsel_Belysning_Andel},
        {&BBR_Class::Fastighetsel_Belysning_ÄrVärde}, {&BBR_Class::Fastighetsel_Extra},
        {&BBR_Class::Fastighetsel_Extra_Andel}, {&BBR_Class::Fastighetsel_Extra_ÄrVärde},
        {&BBR_Class::Fastighetsel_Fläktar_ÄrVärde}, {&BBR_Class::Kyla_Kylmask_Air_ÄrVärde},
        {&BBR_Class::Kyla_Kylmask_Water_ÄrVärde}, {&BBR_Class::Fastighetsel_ÄrVärde},
        {&BBR_Class::Brukarel_Maskiner_ÄrVärde}, {&BBR_Class::Brukarel_Belysning_ÄrVärde},
        {&BBR_Class::Brukarel_Extra_ÄrVärde}, {&BBR_Class::Brukarel_ÄrVärde}, {nullptr, &BBR_Class::Fastighetsel_Sort},
        {&BBR_Class::Fjärrkyla_ÄrVärde}, {&BBR_Class::Frikyla_ÄrVärde}, {nullptr, &BBR_Class::Help},
        {&BBR_Class::Kylenergi_ÄrVärde}, {&BBR_Class::Luftflöde_ÄrVärde}, {&BBR_Class::Luftflöde_Övergräns},
        {nullptr, &BBR_Class::Luftflöde_Auto}, {&BBR_Class::Luftflöde_DVUT_ÄrVärde},
        {&BBR_Class::Luftflöde_DVUT_Övergräns}, {nullptr, &BBR_Class::Luftflöde_DVUT_Auto},
        {&BBR_Class::Luftflöde_DVUT_Eget}, {&BBR_Class::Luftflöde_DVUT_tillskott}, {&BBR_Class::Luftflöde_Eget},
        {&BBR_Class::Luftflöde_Tillskott}, {nullptr, &BBR_Class::Luftflöde_Typ}, {&BBR_Class::Luftläckage_Max},
        {nullptr, &BBR_Class::NormalStorlek}, {nullptr, &BBR_Class::NormalStorlek_Auto},
        {&BBR_Class::Solceller_ÄrVärde}, {&BBR_Class::Solfångare_ÄrVärde}, {&BBR_Class::SpecifikEnergi_ÄrVärde},
        {&BBR_Class::SpecifikEnergi_Max}, {&BBR_Class::SpecifikEnergi_Max_UtanTillägg}, {&BBR_Class::UM_Ärvärde},
        {nullptr, nullptr, &BBR_Class::UM_Godkänd}, {&BBR_Class::UM_Max}, {&BBR_Class::Värme_ÄrVärde},
        {&BBR_Class::Värme_Köpt_ÄrVärde}, {&BBR_Class::Värme_Radiator_ÄrVärde},
        {&BBR_Class::Värme_Varmvatten_ÄrVärde}, {&BBR_Class::Värme_Ventilation_ÄrVärde},
    };
    return fields;
}

// The layout depends on the whole part only: 201612.5 counts as 201612.
int StampWhole(float stamp) { return static_cast<int>(std::floor(static_cast<double>(stamp))); }

}  // namespace

void BBR_Class::StoreBin(BinaryWriter& out, float stamp) const {
    const int s = StampWhole(stamp);
    // The newer layout holds the edition twice, here in front and again after the listed fields;
    // `LoadBin` reads both.
    if (s >= 201612) out.i16(Version);
    for (const Field& f : SectionFields()) {
        if (f.s) out.f32(this->*f.s);
        else if (f.i) out.i16(this->*f.i);
        else out.boolean16(this->*f.f);
    }
    out.i16(Version);
    out.i16(Version_Index);
    out.i16(Version_Nr);
    out.i16(zon);
    out.i16(Zon_Auto);
    // The older layout ends here with its 244 bytes. The newer one adds 15 Singles, 60 bytes,
    // which with the two bytes of the leading edition make 306.
    if (s < 201612) return;
    out.f32(BenVersion);
    out.f32(Primärenergifaktor_Ort);
    // PE and TOT alternate for each heat part; the comma operator guarantees that PE is written
    // first, as `LoadBin` expects.
    for (int i = 0; i <= 4; ++i) out.f32(Primärenergifaktor_Värme_PE(i)), out.f32(Primärenergifaktor_Värme_TOT(i));
    out.f32(Primärenergifaktor_Kyla);
    out.f32(Primärenergifaktor_FastEl);
    out.f32(Byggnadens_primärenergital);
}

// Reads in the order `StoreBin` writes, then fills what the layout lacks from the edition object
// or from `climateFactor`. Nothing reaches this object before the final assignment, so every step
// that can throw has to stay ahead of it.
void BBR_Class::LoadBin(BinaryReader& in, float stamp, std::int16_t restoreVersion, float climateFactor,
                        UserDialogs& ui, const Texts& texts) {
    // Everything goes into a copy first: a cut section leaves this check whole
    // and the reading error goes to the project reader.
    BBR_Class c(*this);
    const int s = StampWhole(stamp);
    // The value is replaced by the second one below, but it must be read to move the reader past
    // its two bytes.
    if (s >= 201612) c.Version = in.i16();
    for (const Field& f : SectionFields()) {
        if (f.s) c.*f.s = in.f32();
        else if (f.i) c.*f.i = in.i16();
        else c.*f.f = in.boolean16();
    }
    c.Version = in.i16();
    c.Version_Index = in.i16();
    c.Version_Nr = in.i16();
    c.zon = in.i16();
    c.Zon_Auto = in.i16();
    // The factors of the edition the file names, for the layouts that lack them.
    c.SetVersion(c.Version, ui, texts);
    // Taken after `SetVersion`, since it comes from the object then in use. For an edition outside
    // the list that is still the object used before. An edition without a factor for carrier 1
    // gives 1.
    const float el = c.VERSIONSDATA().Primärenergifaktor(1).value_or(1.0f);
    // `restoreVersion` 2 means that the 15 Singles follow although the stamp is older; such a
    // section still has no leading edition. Reading them under any other condition would eat into
    // the data behind the section.
    if (s >= 201612 || restoreVersion == 2) {
        c.BenVersion = in.f32();
        c.Primärenergifaktor_Ort = in.f32();
        for (int i = 0; i <= 4; ++i) {
            c.Primärenergifaktor_Värme_PE(i, in.f32());
            c.Primärenergifaktor_Värme_TOT(i, in.f32());
        }
        c.Primärenergifaktor_Kyla = in.f32();
        // The section does not hold this factor in either layout, so it comes from the edition
        // even when the others are read.
        c.Primärenergifaktor_Kyla_Disp = el;
        c.Primärenergifaktor_FastEl = in.f32();
        c.Byggnadens_primärenergital = in.f32();
    } else {
        // In this layout the factors are made up: each heat part gets the edition's carrier 1
        // factor as PE and 1 as TOT, and cooling and property electricity get the same carrier
        // factor.
        c.Primärenergifaktor_Ort = climateFactor;
        for (int i = 0; i <= 4; ++i) {
            c.Primärenergifaktor_Värme_PE(i, el);
            c.Primärenergifaktor_Värme_TOT(i, 1.0f);
        }
        c.Primärenergifaktor_Kyla = c.Primärenergifaktor_Kyla_Disp = c.Primärenergifaktor_FastEl = el;
        c.Byggnadens_primärenergital = 1.0f;
        c.BenVersion = 0;
    }
    // Any value below 1 stands for no version, so 0.5 or a negative number becomes 0.
    if (c.BenVersion < 1) c.BenVersion = 0;
    *this = std::move(c);
}

// ---- copies ----

void BBR_Class::CopyOf(const BBR_Class& o, UserDialogs& ui) {
    // The PE and TOT entries have no member pointer and fall through all three tests; their tables
    // are copied whole after the loop. Fields outside the list and the lines below it, such as
    // `State`, `RunFacts` and `Konto`, keep this object's values.
    for (const Tag& t : Tags()) {
        if (t.s) this->*t.s = o.*t.s;
        else if (t.i) this->*t.i = o.*t.i;
        else if (t.f) this->*t.f = o.*t.f;
    }
    pe_ = o.pe_;
    peTot_ = o.peTot_;
    Effekt_MaxInstallerad_UtanTillägg = o.Effekt_MaxInstallerad_UtanTillägg;
    Frikyla_ÄrVärde = o.Frikyla_ÄrVärde;
    BEN = o.BEN;
    // Comes last because it needs the `Version` just copied; before the loop it would choose the
    // object of the old edition.
    SetVersion(Version, ui);
}

// ---- the older tables ----

void BBR_Class::PutToLegacy(BBR_LegacyTables t) const {
    t.Bv_BBRLegacy(0) = Fastighetsel_Belysning_Andel;
    t.Bv_BBRLegacy(1) = Fastighetsel_Maskiner_Andel;
    // `c` is the edition's code in the older tables and `b` the number the zone is taken from.
    // Since 7 serves every edition not listed, `SetFromLegacy` reads edition 28 back as 24.
    int c = 7, b = 4;
    switch (Version) {
        case 16: c = 1, b = 3; break;
        case 19: c = 2, b = 3; break;
        case 20: c = 3, b = 3; break;
        case 21: c = 4, b = 3; break;
        case 22: c = 5, b = 4; break;
        default: break;  // 24 and every other edition: 7, 4
    }
    t.Bv_BBRLegacy(4) = static_cast<float>(c);
    // The older tables count zones the other way: in edition 22 zone 1 becomes 4 - 1 = 3 and zone
    // 3 becomes 1; in edition 19 zone 1 becomes 3 - 1 = 2.
    t.Bl_BBRLegacy(1) = static_cast<std::int16_t>(b - zon);
    t.Bv_BBRLegacy(5) = static_cast<float>(b - zon);
    t.Bv_BBRLegacy(3) = Effekt_ÄrVärde;
    t.Bv_BBRLegacy(7) = ElUppvärmt;
    if (Version >= 22) {
        // Type and size are packed into one number for the switch: type 1 with `NormalStorlek` 0
        // gives 10 and the code 3, with size 1 it gives 11 and the code 2. A pair outside the six
        // leaves the table's cell as it was.
        const int pair = Byggnads_Index * 10 + NormalStorlek;
        switch (pair) {
            case 0: t.Bv_BBRLegacy(2) = 1; break;
            case 1: t.Bv_BBRLegacy(2) = 0; break;
            case 10: t.Bv_BBRLegacy(2) = 3; break;
            case 11: t.Bv_BBRLegacy(2) = 2; break;
            case 20: t.Bv_BBRLegacy(2) = 5; break;
            case 21: t.Bv_BBRLegacy(2) = 4; break;
            default: break;
        }
    } else {
        t.Bv_BBRLegacy(2) = Byggnad() == 2 ? 0.0f : 1.0f;
    }
    t.Bl_BBRLegacy(0) = Byggnads_Index;
}

// Fills a copy and assigns it at the end, so a failing conversion leaves the check as it was. The
// tables are references: the two assignments to `t` below change the project's own table, not a
// local one.
void BBR_Class::SetFromLegacy(BBR_LegacyTables t, std::optional<std::int16_t> siteZone, UserDialogs& ui) {
    // The values of a damaged table must not overflow a field: CInt throws
    // RangeError, which the reader reports.
    BBR_Class c(*this);
    c.Fastighetsel_Belysning_Andel = t.Bv_BBRLegacy(0);
    // Has no cell in the older tables, so the share is set to the full 100 percent.
    c.Fastighetsel_Extra_Andel = 100;
    c.Fastighetsel_Maskiner_Andel = t.Bv_BBRLegacy(1);
    c.Fastighetsel_Sort = 1;
    c.ElUppvärmt_Auto = 0;
    c.Luftflöde_DVUT_Auto = 0;
    c.ElUppvärmt_Effekt = t.Bv_BBRLegacy(3);
    c.Luftflöde_DVUT_Eget = t.Bv_BBRLegacy(6);
    c.Luftflöde_Eget = t.Bv_BBRLegacy(11);
    c.Luftflöde_Typ = CInt(t.Bv_BBRLegacy(10));
    c.Frikyla_ÄrVärde = t.Bv_BBRLegacy(12);
    c.ElUppvärmt = CInt(t.Bv_BBRLegacy(7));
    c.Effekt_MaxInstallerad = t.Bv_BBRLegacy(3);
    // A zero cell, as in a table never filled, is given the code 6, which falls to the default
    // below and means edition 24.
    if (t.Bv_BBRLegacy(4) == 0) t.Bv_BBRLegacy(4) = 6;
    switch (CInt(t.Bv_BBRLegacy(4))) {
        case 1: c.Version = 16; break;
        case 2: c.Version = 19; break;
        case 3: c.Version = 20; break;
        case 4: c.Version = 21; break;
        case 5: c.Version = 22; break;
        default: c.Version = 24; break;
    }
    c.SetVersion(22, ui);
    if (c.Version >= 22) {
        // A zone known from the site goes before the table's. Without one the reversed numbering
        // is undone: a cell of 3 gives 4 - 3 = zone 1.
        if (siteZone) {
            c.zon = *siteZone;
            t.Bv_BBRLegacy(5) = c.zon;
        } else {
            c.zon = CInt(4 - t.Bv_BBRLegacy(5));
        }
        // Half the choice, rounded down, is the building type, and an even choice means property
        // electricity by share (`Fastighetsel_Sort` 1), an odd one by entered value (0). Choice 3
        // thus gives type 1 and 0; a number outside 0..5 is taken the same way.
        switch (t.Bl_BBRLegacy(0)) {
            case 0: c.Byggnads_Index = 0, c.Fastighetsel_Sort = 1; break;
            case 1: c.Byggnads_Index = 0, c.Fastighetsel_Sort = 0; break;
            case 2: c.Byggnads_Index = 1, c.Fastighetsel_Sort = 1; break;
            case 3: c.Byggnads_Index = 1, c.Fastighetsel_Sort = 0; break;
            case 4: c.Byggnads_Index = 2, c.Fastighetsel_Sort = 1; break;
            case 5: c.Byggnads_Index = 2, c.Fastighetsel_Sort = 0; break;
            default: c.Byggnads_Index = 1, c.Fastighetsel_Sort = 0; break;
        }
    } else {
        // Editions before 22 count from 3 instead of 4, so a cell of 2 gives zone 1.
        c.zon = CInt(3 - t.Bv_BBRLegacy(5));
        // Any other value in the cell leaves the building type the check already had.
        if (t.Bv_BBRLegacy(2) == 0) c.Byggnads_Index = 0;
        else if (t.Bv_BBRLegacy(2) == 1) c.Byggnads_Index = 1;
    }
    *this = std::move(c);
}

}  // namespace kd7
