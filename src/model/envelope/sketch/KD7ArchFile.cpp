/*
 * Holds the records of a drawn building and files them as a tagged section of a binary stream.
 * Bodies, constructions, fasade data and leakages sit in tables of owned slots that are filled
 * when first asked for, with counts kept beside them. Writing puts out an untagged header and then
 * named parts; ReadSection takes the header in the same order and the parts by name, so the two
 * must change together. Reading works on a copy that replaces the building only on success, after
 * which CalcMyBuilding lays out the sketch again.
 */
#include "model/envelope/sketch/KD7ArchFile.h"

#include "model/envelope/sketch/SketchHelpers.h"
#include "platform/Clock.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"
#include "base/SubscriptError.h"


#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace kd7 {

namespace {
// Both bounds are tested before the cast, since a negative int would become a huge size_t. The
// index is not shifted for tables counted from 1, so their place 0 stays unused.
std::size_t Slot(int i, int lo, int hi) {
    if (i < lo || i > hi) SubscriptOutOfRange();
    return static_cast<std::size_t>(i);
}

template <typename T>
void CopySlots(T& to, const T& from) {
    // Each filled slot gets an object of its own, so the two buildings share no record. Empty
    // slots stay empty.
    for (std::size_t i = 0; i < from.size(); ++i) to[i] = from[i] ? std::make_unique<typename T::value_type::element_type>(*from[i]) : nullptr;
}

// Fixed choices of the older scrambled password field.
constexpr int kChiffLength = 24;
// Only 22 of the 24 scrambled characters are filed. The other two, at 22 and 23, belong to text
// positions 14 and 19 (110 % 24 and 115 % 24, counted from 0), so a text of up to 14 characters
// loses nothing by it.
constexpr int kChiffStored = 22;
constexpr char kChiffFill = '~';
constexpr int kChiffShift = 3;
// Position i (0-based) of the scrambled text takes position p(i) of the padded text.
constexpr int ChiffP(int i) { return (i * 5) % kChiffLength; }

std::string TwoDigits(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}
}  // namespace

KD7ArchFile::KD7ArchFile() : maker_(std::make_shared<ArchRecordMaker>()), sketch_(this) {}

// The sketch is tied to the new building first; the assignment then brings the rest, including
// maker_, which is null until then.
KD7ArchFile::KD7ArchFile(const KD7ArchFile& other) : sketch_(this) { *this = other; }

// Fields are copied by name, so a new field must be added here or copies lose it. Reading a file
// goes through this assignment twice, once into the working copy and once back.
KD7ArchFile& KD7ArchFile::operator=(const KD7ArchFile& other) {
    if (this == &other) return *this;
    CopySlots(cubes_, other.cubes_);
    CopySlots(constructs_, other.constructs_);
    // These records come from maker_ and may be of a derived type, so they copy themselves;
    // CopySlots would build only the declared type.
    for (std::size_t i = 0; i < fasadeData_.size(); ++i)
        fasadeData_[i] = other.fasadeData_[i] ? other.fasadeData_[i]->CopyOf() : nullptr;
    CopySlots(leakages_, other.leakages_);
    CubeNr = other.CubeNr;
    constructNr_ = other.constructNr_;
    fasadeDataNr_ = other.fasadeDataNr_;
    leakageNr_ = other.leakageNr_;
    description_ = other.description_;
    angleZero_ = other.angleZero_;
    combiData_ = other.combiData_;
    CombiNr = other.CombiNr;
    FormatMark = other.FormatMark;
    HeadText1 = other.HeadText1;
    MallNumber = other.MallNumber;
    UserRights = other.UserRights;
    ClimateRights = other.ClimateRights;
    LockMall = other.LockMall;
    HvacTypeRights = other.HvacTypeRights;
    HvacTempMaxRights = other.HvacTempMaxRights;
    HvacTempMinRights = other.HvacTempMinRights;
    HvacTempSetRights = other.HvacTempSetRights;
    HvacTempF1Rights = other.HvacTempF1Rights;
    HvacTempF2Rights = other.HvacTempF2Rights;
    GraphicRights = other.GraphicRights;
    Classic = other.Classic;
    Lot_LockData = other.Lot_LockData;
    Lot_BackPicture = other.Lot_BackPicture;
    Lot_UseBackPicture = other.Lot_UseBackPicture;
    Lot_Length = other.Lot_Length;
    Lot_Width = other.Lot_Width;
    Lot_ShowDirection = other.Lot_ShowDirection;
    Lot_Direction = other.Lot_Direction;
    Lot_Grid = other.Lot_Grid;
    Lot_GridDraw = other.Lot_GridDraw;
    Lot_GridDrawThick = other.Lot_GridDrawThick;
    FileId = other.FileId;
    SubDate = other.SubDate;
    SubName = other.SubName;
    SubDescript = other.SubDescript;
    HeadFlag = other.HeadFlag;
    HeadText2 = other.HeadText2;
    HeadText3 = other.HeadText3;
    HeadText4 = other.HeadText4;
    HeadText5 = other.HeadText5;
    Levels = other.Levels;
    passwordHash_ = other.passwordHash_;
    passwordLimits_ = other.passwordLimits_;
    NewConstructName = other.NewConstructName;
    // The maker is shared, not copied, so both buildings make their records through the same one.
    maker_ = other.maker_;
    sketch_ = other.sketch_;
    // The sketch has just been copied from another building and must be tied to this one, or it
    // could go on referring to `other`.
    sketch_.AttachTo(this);
    return *this;
}

KD7ArchFile::~KD7ArchFile() = default;

// Asking creates: an empty slot gets a default body numbered i, so even a mere look at an unused
// index leaves a body behind. Index 0 is allowed here, unlike in the other record tables. The
// reference lasts until the slot is replaced or reset.
CubeClass& KD7ArchFile::Cube(int i) {
    auto& slot = cubes_[Slot(i, 0, kMaxCubes)];
    if (!slot) {
        slot = std::make_unique<CubeClass>();
        slot->Nr = static_cast<std::int16_t>(i);
    }
    return *slot;
}

// A new object takes the slot, so references got earlier from Cube(i) are dead afterwards. Nr
// comes with the copy and is not set to i.
void KD7ArchFile::SetCube(int i, const CubeClass& body) {
    cubes_[Slot(i, 0, kMaxCubes)] = std::make_unique<CubeClass>(body);
}

ConstructData& KD7ArchFile::Construct(int i) {
    auto& slot = constructs_[Slot(i, 1, kMaxConstructs)];
    if (!slot) {
        slot = std::make_unique<ConstructData>();
        slot->Nr = static_cast<std::int16_t>(i);
        // The name is taken when the record is made; a later change of NewConstructName leaves
        // existing constructions alone.
        slot->Name = NewConstructName;
    }
    return *slot;
}

void KD7ArchFile::SetConstruct(int i, const ConstructData& record) {
    constructs_[Slot(i, 1, kMaxConstructs)] = std::make_unique<ConstructData>(record);
}

ArchRecord& KD7ArchFile::FasadeData(int i) {
    auto& slot = fasadeData_[Slot(i, 1, kMaxFasadeData)];
    if (!slot) slot = maker_->NewFasadeData(static_cast<std::int16_t>(i));
    return *slot;
}

// Takes ownership of the record. A null pointer empties the slot, and the next FasadeData(i) makes
// a new one.
void KD7ArchFile::SetFasadeData(int i, std::unique_ptr<ArchRecord> record) {
    fasadeData_[Slot(i, 1, kMaxFasadeData)] = std::move(record);
}

LeakageData& KD7ArchFile::Leakage(int i) {
    auto& slot = leakages_[Slot(i, 1, kMaxLeakages)];
    if (!slot) {
        slot = std::make_unique<LeakageData>();
        slot->Nr = static_cast<std::int16_t>(i);
    }
    return *slot;
}

void KD7ArchFile::SetLeakage(int i, const LeakageData& record) {
    leakages_[Slot(i, 1, kMaxLeakages)] = std::make_unique<LeakageData>(record);
}

// Emptying a slot neither lowers the count nor moves later records up; the next Construct(i) fills
// it with a new record.
void KD7ArchFile::ReleaseConstruct(int i) { constructs_[Slot(i, 1, kMaxConstructs)].reset(); }
void KD7ArchFile::ReleaseLeakage(int i) { leakages_[Slot(i, 1, kMaxLeakages)].reset(); }

const std::string& KD7ArchFile::Description(int i) const { return description_[Slot(i, 0, 11)]; }
void KD7ArchFile::SetDescription(int i, std::string text) { description_[Slot(i, 0, 11)] = std::move(text); }
float KD7ArchFile::AngleZero(int i) const { return angleZero_[Slot(i, 0, 16)]; }
std::int16_t KD7ArchFile::CombiData(int i) const { return combiData_[Slot(i, 1, 999)]; }
void KD7ArchFile::SetCombiData(int i, std::int16_t v) { combiData_[Slot(i, 1, 999)] = v; }

// An empty password clears the hash instead of hashing empty text, because CheckPassword takes an
// empty hash to mean that no password is set.
void KD7ArchFile::SetPassword(std::string_view plain) {
    if (plain.empty()) {
        passwordHash_.clear();
        return;
    }
    passwordHash_ = HashPassword(plain, passwordLimits_);
}

bool KD7ArchFile::CheckPassword(std::string_view typed) const {
    // Without a stored hash only an empty entry matches.
    if (passwordHash_.empty()) return typed.empty();
    return VerifyPassword(passwordHash_, typed);
}

// "Save" and "read" undo each other. As 5 and 24 share no factor, i * 5 % 24 reaches each position
// once: saving puts text position 5 at place 1 with its code lowered by 3, reading puts place 1
// back at 5 and raises it by 3. Case in `mode` does not matter, and another mode gives an empty
// string. Text beyond 24 characters is cut.
std::string KD7ArchFile::Chiff(std::string_view mode, std::string_view text) {
    std::string m = ToLowerUtf8(mode);
    if (m != "save" && m != "read") return {};
    std::string padded(text.substr(0, kChiffLength));
    // For reading, the padding is the fill character already lowered by 3, so places that were not
    // filed come out as the fill character.
    padded.resize(kChiffLength, m == "save" ? kChiffFill : static_cast<char>(kChiffFill - kChiffShift));
    std::string out(kChiffLength, ' ');
    for (int i = 0; i < kChiffLength; ++i) {
        if (m == "save")
            out[static_cast<std::size_t>(i)] = static_cast<char>(padded[static_cast<std::size_t>(ChiffP(i))] - kChiffShift);
        else
            out[static_cast<std::size_t>(ChiffP(i))] = static_cast<char>(padded[static_cast<std::size_t>(i)] + kChiffShift);
    }
    return out;
}

// The field is 22 bytes wide whatever the text, with no length in front, so an empty text still
// keeps the header's layout.
void KD7ArchFile::PutPassword(BinaryWriter& w, std::string_view text) const {
    const std::string scrambled = Chiff("Save", text);
    w.bytes(scrambled.data(), kChiffStored);
}

std::string KD7ArchFile::GetPassword(BinaryReader& r) const {
    // An empty text comes back as 24 fill characters, which are all stripped, so ReadSection sees
    // an empty older password.
    std::string plain = Chiff("Read", r.bytes(kChiffStored));
    while (!plain.empty() && plain.back() == kChiffFill) plain.pop_back();
    // Two places of a full 24-character password are not stored.
    for (char& c : plain)
        if (c == kChiffFill) c = ' ';
    return plain;
}

// From 5 on the number stands for a data record, 5 being record 1. Asking creates that record if
// its slot is empty. Numbers below 1 give an empty text.
std::string KD7ArchFile::FasadDesc(int n) {
    if (n >= 1 && n <= 4) return "Samma som fasad " + std::to_string(n);
    if (n > 4) return FasadeData(n - 4).Name();
    return {};
}

// One character for each value from 0 to 26: 7 gives "7", 10 gives "A" and 26 gives "Q". Other
// values give an empty string.
std::string KD7ArchFile::CSt(int n) {
    static constexpr std::string_view kCodes = "0123456789ABCDEFGHIJKLMNOPQ";
    if (n < 0 || n >= static_cast<int>(kCodes.size())) return {};
    return std::string(1, kCodes[static_cast<std::size_t>(n)]);
}

namespace {
// localtime_r fills the caller's struct, so threads do not share a static buffer as they can with
// localtime.
std::tm LocalTime(const Clock& clock) {
    const std::time_t t = std::chrono::system_clock::to_time_t(clock.now());
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
}  // namespace

// tm counts years from 1900 and months from 0, hence the additions. The time part is always padded
// to two digits a field, so names with the same MallNumber sort by time.
std::string KD7ArchFile::MallNameSet(const Clock& clock) const {
    const std::tm tm = LocalTime(clock);
    return std::to_string(MallNumber) + "-" + std::to_string(tm.tm_year + 1900) + TwoDigits(tm.tm_mon + 1) +
           TwoDigits(tm.tm_mday) + TwoDigits(tm.tm_hour) + TwoDigits(tm.tm_min) + TwoDigits(tm.tm_sec);
}

void KD7ArchFile::SetText(const Clock& clock, const ModelContext& ctx) {
    for (int line : {0, 1, 2, 3, 4, 6, 7, 8, 10}) description_[static_cast<std::size_t>(line)] = ctx.text(4111 + line);
    description_[5] = "2003-12-31";
    const std::tm tm = LocalTime(clock);
    description_[9] = std::to_string(tm.tm_year + 1900) + "-" + TwoDigits(tm.tm_mon + 1) + "-" + TwoDigits(tm.tm_mday);
    description_[11] = "11";
}

double KD7ArchFile::GetArea(float x1, float x2, UserDialogs& ui) {
    const double lo = std::fmin(x1, x2);
    const double hi = std::fmax(x1, x2);
    // The inputs are 32-bit floats: an end within 1e-5 m of a step counts as on it.
    const int steps = static_cast<int>(std::floor((hi - lo) / 0.1 + 1e-4));
    auto progress = ui.progress("");
    double sum = 0;
    // Both ends are sampled: from 0 to 1 there are 10 steps and 11 lines. x is worked out from
    // `lo` each time, so rounding of 0.1 does not pile up.
    for (int s = 0; s <= steps; ++s) {
        const float x = static_cast<float>(lo + s * 0.1);
        for (int i = 1; i <= CubeNr; ++i) {
            CubeClass& b = Cube(i);
            if (b.LightXInSide(x) == 1) sum += b.MaxY_forMyX(sketch_, x) - b.MinY_forMyX(sketch_, x);
        }
        if (progress) progress->setValue(s, steps);
    }
    return sum * 0.1;
}

// Dates are days from 1899-12-30; the fraction is the time of day.
std::string KD7ArchFile::DateText(double date) {
    using namespace std::chrono;
    // Beyond the years a date can hold it is the zero date.
    if (!(std::fabs(date) < 1.1e7)) date = 0;
    // floor keeps the time part from 0 up to 1 for negative dates too: -0.25 is day -1 with 0.75
    // left, shown as 18:00:00. NaN does not get this far, since the test above turns it into 0.
    const double day = std::floor(date);
    const sys_days base = sys_days{year{1899} / December / 30};
    const year_month_day ymd{base + days{static_cast<long>(day)}};
    char b[32];
    std::snprintf(b, sizeof b, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    std::string text = b;
    const long secs = std::lround((date - day) * 86400.0);
    // Midnight is shown without a time. A fraction that rounds up to 86400 seconds also loses its
    // time and stays on its day, since 24:00:00 would not read back.
    if (secs > 0 && secs < 86400) {
        std::snprintf(b, sizeof b, " %02ld:%02ld:%02ld", secs / 3600, (secs / 60) % 60, secs % 60);
        text += b;
    }
    return text;
}

// Reads what DateText writes. A time that is missing or cut short leaves its parts at 0, and text
// that is no real date gives 0, the base date itself.
double KD7ArchFile::DateFromText(std::string_view text) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    const std::string t(text);
    const int n = std::sscanf(t.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s);
    // Ranges are tested before the calendar types are built, since the casts to unsigned would
    // hide a negative number. ymd.ok() then catches days that a month lacks, such as 30 February.
    if (n < 3 || y < -32767 || y > 32767 || mo < 1 || mo > 12 || d < 1 || d > 31) return 0;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return 0;
    const sys_days base = sys_days{year{1899} / December / 30};
    const double days = static_cast<double>((sys_days{ymd} - base).count());
    // Dividing by 86400.0 keeps the fraction: 43200 seconds give 0.5.
    return days + (h * 3600 + mi * 60 + s) / 86400.0;
}

// The sketch is emptied first, since the bodies lay their points and lines into it anew. Levels
// are set before any body is drawn. The result is always 0.
int KD7ArchFile::CalcMyBuilding(UserDialogs& ui) {
    sketch_.reset();
    Levels.SetAll(*this, ui);
    for (int i = 1; i <= CubeNr; ++i) Cube(i).SetPunktsAndLines(sketch_, ui);
    return 0;
}

// Leaves one body, one construction and one fasade record, each counted. Leakage 1 is made as
// well, but its count is 0, so it is not filed. Other fields are not touched.
void KD7ArchFile::ResetLists() {
    for (auto& c : cubes_) c.reset();
    CubeNr = 1;
    Cube(1);
    for (auto& c : constructs_) c.reset();
    constructNr_ = 1;
    Construct(1);
    for (auto& f : fasadeData_) f.reset();
    fasadeDataNr_ = 1;
    FasadeData(1);
    for (auto& l : leakages_) l.reset();
    Leakage(1);
    leakageNr_ = 0;
}

// A table is filed as its count and then that many records. Asking for record i creates a missing
// one, so the count always holds.
int KD7ArchFile::Fileing(BinaryWriter& w, float) {
    using sketch::WriteTagString;
    WriteTagString(w, FormatMark);
    WriteTagString(w, HeadText1);
    w.i32(MallNumber);
    // ReadSection takes this number as its allowance of tags and adds 100, which makes 350.
    w.i16(250);
    w.i16(HeadFlag);
    WriteTagString(w, HeadText2);
    // The field once held the scrambled password; the hash is filed below.
    PutPassword(w, "");
    WriteTagString(w, HeadText3);
    WriteTagString(w, HeadText4);
    WriteTagString(w, HeadText5);
    WriteTagString(w, "Multi-Steps,Description");
    // First and last index of the lines that follow; ReadSection places them by these bounds.
    w.i16(0);
    w.i16(11);
    for (const auto& line : description_) WriteTagString(w, line);
    WriteTagString(w, "CubeList");
    w.i16(CubeNr);
    for (int i = 1; i <= CubeNr; ++i) Cube(i).FileWork(w);
    WriteTagString(w, "ConstructList");
    w.i16(constructNr_);
    for (int i = 1; i <= constructNr_; ++i) Construct(i).FileWork(w);
    WriteTagString(w, "FasadeDataList");
    w.i16(fasadeDataNr_);
    for (int i = 1; i <= fasadeDataNr_; ++i) FasadeData(i).FileWork(w);
    WriteTagString(w, "LeakageList");
    w.i16(leakageNr_);
    for (int i = 1; i <= leakageNr_; ++i) Leakage(i).FileWork(w);
    WriteTagString(w, "Verification");
    // A record must follow the "Verification" tag, so one is made if there is none.
    if (!sketch_.Rev) sketch_.Rev = maker_->NewSummary();
    sketch_.Rev->FileWork(w);
    // Each of these helpers writes a tag and a value of one width. The branch for that tag in
    // ReadSection must read the same width, or the next tag is read from the wrong place.
    auto lng = [&](const char* tag, std::int32_t v) {
        WriteTagString(w, tag);
        w.i32(v);
    };
    auto integer = [&](const char* tag, std::int16_t v) {
        WriteTagString(w, tag);
        w.i16(v);
    };
    auto single = [&](const char* tag, float v) {
        WriteTagString(w, tag);
        w.f32(v);
    };
    auto text = [&](const char* tag, const std::string& v) {
        WriteTagString(w, tag);
        WriteTagString(w, v);
    };
    lng("UserRights", UserRights);
    lng("Classic", Classic);
    lng("ClimateRights", ClimateRights);
    lng("LockMall", LockMall);
    lng("HvacTypeRights", HvacTypeRights);
    lng("HvacTempMaxRights", HvacTempMaxRights);
    lng("HvacTempMinRights", HvacTempMinRights);
    lng("HvacTempSetRights", HvacTempSetRights);
    lng("HvacTempF1Rights", HvacTempF1Rights);
    lng("HvacTempF2Rights", HvacTempF2Rights);
    lng("GraphicRights", GraphicRights);
    integer("Lot_LockData", Lot_LockData);
    text("Lot_BackPicture", Lot_BackPicture);
    integer("Lot_UseBackPicture", Lot_UseBackPicture);
    single("Lot_Length", Lot_Length);
    single("Lot_Width", Lot_Width);
    integer("Lot_ShowDirection", Lot_ShowDirection);
    single("Lot_Direction", Lot_Direction);
    single("Lot_Grid", Lot_Grid);
    single("Lot_GridDraw", Lot_GridDraw);
    integer("Lot_GridDrawThick", Lot_GridDrawThick);
    text("FileId", FileId);
    // As text, the date keeps its time only to the whole second.
    text("SubDate", DateText(SubDate));
    text("SubName", SubName);
    text("SubDescript", SubDescript);
    if (!passwordHash_.empty()) text("PasswordHash", passwordHash_);
    WriteTagString(w, "Multi-Steps,CombiData");
    // First and last index. With no entries they are 1 and 0, which ReadSection accepts as an
    // empty table.
    w.i16(1);
    w.i16(CombiNr);
    for (int i = 1; i <= CombiNr; ++i) w.i16(combiData_[static_cast<std::size_t>(i)]);
    WriteTagString(w, "EndKD7ArchFile");
    // Set after writing, so the file holds the earlier value.
    LockMall = 1;
    return 0;
}

// A wrong mark or a KD7Error while reading puts the reader back where it started and is reported.
// A sketch that fails afterwards is reported too, but the result is still FileOk.
int KD7ArchFile::Fileing(BinaryReader& r, float, UserDialogs& ui) {
    // Read into a copy and take it over only when the whole section was read,
    // so that a bad or cut file leaves the building as it was.
    KD7ArchFile read(*this);
    const std::size_t start = r.position();
    try {
        // Only the lists are emptied. Other fields start with this building's values, so one whose
        // tag is missing from the file keeps its current value.
        read.ResetLists();
        const std::string mark = sketch::ReadTagString(r);
        if (mark != "A1") {
            r.seek(start);
            sketch::Tell(ui, 11767, "This is not a valid KD7Arch file. %1", {mark});
            return FileWrongMark;
        }
        read.FormatMark = mark;
        read.ReadSection(r, ui);
    } catch (const KD7Error&) {
        r.seek(start);
        sketch::TellFault(ui, 11767, "This is not a valid KD7Arch file. %1");
        return FileCorrupt;
    }
    // The summary is taken out before the assignment and put in after it, so the one just read
    // stands whatever the assignment does to the sketch.
    std::unique_ptr<ArchRecord> rev = std::move(read.sketch_.Rev);
    *this = read;
    sketch_.Rev = std::move(rev);
    // The building is read; a sketch that does not fit its tables is reported
    // and the building kept.
    try {
        CalcMyBuilding(ui);
    } catch (...) {
        sketch::TellFault(ui, 11783, "The drawn building is read, but its sketch cannot be laid out: %1");
    }
    LockMall = 1;
    return FileOk;
}

// Throws on bad data with some fields already overwritten, so it must run on a copy, as Fileing
// does.
void KD7ArchFile::ReadSection(BinaryReader& r, UserDialogs& dialogs) {
    using sketch::ReadTagString;
    HeadText1 = ReadTagString(r);
    MallNumber = r.i32();
    const int guard = r.i16();
    HeadFlag = r.i16();
    HeadText2 = ReadTagString(r);
    // Read even when a hash follows, because the field's bytes must be passed to reach HeadText3.
    const std::string oldPassword = GetPassword(r);
    HeadText3 = ReadTagString(r);
    HeadText4 = ReadTagString(r);
    HeadText5 = ReadTagString(r);
    // Kept aside until the end mark, so its place among the tags does not matter. It goes before
    // the older field; with neither, the password is cleared.
    std::string hash;
    const int limit = guard + 100;
    int tags = 0;
    for (;;) {
        if (r.atEnd()) throw WordedFormatError(11064, "The drawn building has no end mark.");
        // An unknown tag matches no branch, and whatever follows it is read as the next tag. The
        // limit ends the reading of a file that has got out of step.
        if (++tags > limit) throw WordedFormatError(11064, "The drawn building has no end mark.");
        const std::string tag = ReadTagString(r);
        // The count is tested before it is stored, since the "CubeList" branch indexes its table
        // without going through Slot.
        auto count = [&](int max) {
            const int n = r.i16();
            if (n < 0 || n > max)
                throw WordedFormatError(11065, "The drawn building holds %1 entries of \"%2\", more than it can hold.",
                                        {std::to_string(n), tag});
            return static_cast<std::int16_t>(n);
        };
        if (tag == "Multi-Steps,Description") {
            const int lo = r.i16();
            const int hi = r.i16();
            // The bounds come from the file and index description_ directly, so they are tested
            // first. A `hi` below `lo` reads no lines.
            if (lo < 0 || hi > 11) throw WordedFormatError(11066, "The table \"%1\" of the drawn building has indexes outside its bounds.", {tag});
            for (int i = lo; i <= hi; ++i) description_[static_cast<std::size_t>(i)] = ReadTagString(r);
        } else if (tag == "CubeList") {
            CubeNr = count(kMaxCubes);
            for (int i = 1; i <= CubeNr; ++i) {
                auto& slot = cubes_[static_cast<std::size_t>(i)];
                if (!slot) slot = std::make_unique<CubeClass>();
                slot->FileWork(r, dialogs);
            }
        } else if (tag == "ConstructList") {
            constructNr_ = count(kMaxConstructs);
            for (int i = 1; i <= constructNr_; ++i) Construct(i).FileWork(r, dialogs);
        } else if (tag == "FasadeDataList") {
            fasadeDataNr_ = count(kMaxFasadeData);
            for (int i = 1; i <= fasadeDataNr_; ++i) FasadeData(i).FileWork(r, dialogs);
        } else if (tag == "LeakageList") {
            leakageNr_ = count(kMaxLeakages);
            for (int i = 1; i <= leakageNr_; ++i) Leakage(i).FileWork(r, dialogs);
        } else if (tag == "Verification") {
            if (!sketch_.Rev) sketch_.Rev = maker_->NewSummary();
            sketch_.Rev->FileWork(r, dialogs);
        } else if (tag == "UserRights") UserRights = r.i32();
        else if (tag == "Classic") Classic = r.i32();
        else if (tag == "ClimateRights") ClimateRights = r.i32();
        else if (tag == "LockMall") LockMall = r.i32();
        else if (tag == "HvacTypeRights") HvacTypeRights = r.i32();
        else if (tag == "HvacTempMaxRights") HvacTempMaxRights = r.i32();
        else if (tag == "HvacTempMinRights") HvacTempMinRights = r.i32();
        else if (tag == "HvacTempSetRights") HvacTempSetRights = r.i32();
        else if (tag == "HvacTempF1Rights") HvacTempF1Rights = r.i32();
        else if (tag == "HvacTempF2Rights") HvacTempF2Rights = r.i32();
        else if (tag == "GraphicRights") GraphicRights = r.i32();
        else if (tag == "Lot_LockData") Lot_LockData = r.i16();
        else if (tag == "Lot_BackPicture") Lot_BackPicture = ReadTagString(r);
        else if (tag == "Lot_UseBackPicture") Lot_UseBackPicture = r.i16();
        else if (tag == "Lot_Length") Lot_Length = r.f32();
        else if (tag == "Lot_Width") Lot_Width = r.f32();
        else if (tag == "Lot_ShowDirection") Lot_ShowDirection = r.i16();
        else if (tag == "Lot_Direction") Lot_Direction = r.f32();
        else if (tag == "Lot_Grid") Lot_Grid = r.f32();
        else if (tag == "Lot_GridDraw") Lot_GridDraw = r.f32();
        else if (tag == "Lot_GridDrawThick") Lot_GridDrawThick = r.i16();
        else if (tag == "FileId") FileId = ReadTagString(r);
        else if (tag == "SubDate") SubDate = DateFromText(ReadTagString(r));
        else if (tag == "SubName") SubName = ReadTagString(r);
        else if (tag == "SubDescript") SubDescript = ReadTagString(r);
        else if (tag == "PasswordHash") hash = ReadTagString(r);
        else if (tag == "Multi-Steps,CombiData") {
            const int first = r.i16();
            const int last = r.i16();
            if (first < 1 || last > 999 || last < first - 1) throw WordedFormatError(11066, "The table \"%1\" of the drawn building has indexes outside its bounds.", {tag});
            // CombiNr becomes the last index, not the number of entries read: bounds 3 and 10 give
            // 10.
            CombiNr = static_cast<std::int16_t>(last);
            for (int i = first; i <= last; ++i) combiData_[static_cast<std::size_t>(i)] = r.i16();
        } else if (tag == "EndKD7ArchFile") {
            break;
        }
    }
    // A password stored in the older scrambled field is taken over as a hash.
    if (!hash.empty())
        passwordHash_ = hash;
    else if (!oldPassword.empty())
        SetPassword(Cp1252ToUtf8(oldPassword));
    else
        passwordHash_.clear();
}

}  // namespace kd7
