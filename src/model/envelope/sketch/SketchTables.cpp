/*
 * Keeps the points, lines and outlines of the drawn building together with its level heights,
 * drawing state and summary, and rebuilds the first three from the building arch_ points to.
 * Set_all_point_and_lines empties those tables and hands the store to one body after the other;
 * AddStreck joins a new line to two points, which must exist by then. The coordinate and area
 * tables stay empty until their first write, and Cell checks and flattens their indexes.
 */
#include "model/envelope/sketch/SketchTables.h"

#include "model/envelope/sketch/CubeClass.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "base/SubscriptError.h"

namespace kd7 {

SketchTables::SketchTables(const SketchTables& other) { *this = other; }

SketchTables& SketchTables::operator=(const SketchTables& other) {
    if (this == &other) return *this;
    // The copy keeps its own building: copying a store copies tables and state only.
    KD7ArchFile* keepArch = arch_;
    PunktNr = other.PunktNr;
    StreckNr = other.StreckNr;
    FasadeNr = other.FasadeNr;
    HeigthNr = other.HeigthNr;
    HouseExtentX = other.HouseExtentX;
    HouseExtentY = other.HouseExtentY;
    StatusFlag = other.StatusFlag;
    Udx = other.Udx;
    Udy = other.Udy;
    ValdFigur = other.ValdFigur;
    GraphicMode = other.GraphicMode;
    ValdFigurControl = other.ValdFigurControl;
    TempSelFig = other.TempSelFig;
    Moved = other.Moved;
    TreatMovement = other.TreatMovement;
    NotFigur = other.NotFigur;
    WaitFlag = other.WaitFlag;
    HBK = other.HBK;
    ScrollDirectionX = other.ScrollDirectionX;
    ScrollValue = other.ScrollValue;
    BuildPartIsLoaded = other.BuildPartIsLoaded;
    OptionBuildPartIsLoaded = other.OptionBuildPartIsLoaded;
    OptionsGrafIsLoaded = other.OptionsGrafIsLoaded;
    myCopyNr = other.myCopyNr;
    Passiv = other.Passiv;
    GraphCenterX = other.GraphCenterX;
    GraphCenterY = other.GraphCenterY;
    PunktDistanceXY = other.PunktDistanceXY;
    Katastrof = other.Katastrof;
    punkt_ = other.punkt_;
    streck_ = other.streck_;
    fasade_ = other.fasade_;
    heigth_ = other.heigth_;
    drawX_ = other.drawX_;
    drawY_ = other.drawY_;
    houseCorner_ = other.houseCorner_;
    streckX_ = other.streckX_;
    punktX_ = other.punktX_;
    pStreckX_ = other.pStreckX_;
    levelArea_ = other.levelArea_;
    pstrecknrX_ = other.pstrecknrX_;
    // The slots own their polygons, so a filled one gets an object of its own; a slot empty in the
    // source is emptied here too.
    for (std::size_t i = 0; i < polygon_.size(); ++i)
        polygon_[i] = other.polygon_[i] ? std::make_unique<Polynomclass>(*other.polygon_[i]) : nullptr;
    PolygonNr = other.PolygonNr;
    lStreckNr = other.lStreckNr;
    lPunktNr = other.lPunktNr;
    lHightNr = other.lHightNr;
    results_ = other.results_ ? other.results_->CopyOf() : nullptr;
    Rev = other.Rev ? other.Rev->CopyOf() : nullptr;
    arch_ = keepArch ? keepArch : nullptr;
    return *this;
}

PointClass& SketchTables::Punkt(int index) {
    return punkt_.Get(index, [index](PointClass& p) { p.MyNr = static_cast<float>(index); });
}

LineClass& SketchTables::Streck(int index) {
    return streck_.Get(index, [index](LineClass& l) { l.Nr = static_cast<std::int16_t>(index); });
}

kd7::Fasade& SketchTables::Fasade(int index) {
    return fasade_.Get(index, [index](kd7::Fasade& f) { f.Nr = static_cast<std::int16_t>(index); });
}

// The number follows the slot, not the outline handed in: one with Nr 3 put at index 7 has Nr 7
// afterwards.
void SketchTables::SetFasade(int index, const kd7::Fasade& outline) {
    fasade_.Set(index, outline).Nr = static_cast<std::int16_t>(index);
}

// Both tests run before the count moves, so a throw from them leaves StreckNr and the stored lines
// as they were. With StreckNr at 12 the new line gets number 13, which is also the return value.
std::int16_t SketchTables::AddStreck(UserDialogs& ui, std::int16_t owner, std::int16_t p1, std::int16_t p2) {
    NumberedTable<LineClass>::Check(StreckNr + 1);
    if (!punkt_.Exists(p1) || !punkt_.Exists(p2)) throw KD7Error("Object variable not set");
    StreckNr = static_cast<std::int16_t>(StreckNr + 1);
    LineClass& line = streck_.Set(StreckNr, LineClass{});
    line.Nr = StreckNr;
    line.SetOwner(owner);
    line.P1 = p1;
    line.P2 = p2;
    // AddLineOwner gets the whole store, so afterwards the line is looked up by this kept number,
    // not through `line` or StreckNr. Set_myPrimValues comes last, when owner, ends and both
    // points are set up.
    const std::int16_t n = StreckNr;
    Punkt(p1).AddLineOwner(n, *this, ui);
    Punkt(p2).AddLineOwner(n, *this, ui);
    Streck(n).Set_myPrimValues(*this, ui);
    return n;
}

// The counts bound the release loops, so each is zeroed after its loop; the other way round
// nothing would be released. Without a building the three counts simply stay at 0.
void SketchTables::Set_all_point_and_lines(UserDialogs& ui) {
    for (int i = 1; i <= PunktNr; ++i) punkt_.Release(i);
    PunktNr = 0;
    for (int i = 1; i <= StreckNr; ++i) streck_.Release(i);
    StreckNr = 0;
    for (int i = 1; i <= FasadeNr; ++i) fasade_.Release(i);
    FasadeNr = 0;
    if (!arch_) return;
    for (int i = 1; i <= arch_->CubeNr; ++i) arch_->Cube(i).SetPunktsAndLines(*this, ui);
}

void SketchTables::reset() {
    StatusFlag = 0;
    Udx = Udy = 0;
    ValdFigur = GraphicMode = ValdFigurControl = TempSelFig = 0;
    Moved = TreatMovement = NotFigur = 0;
    HBK = 0;
    ScrollDirectionX = 0;
    ScrollValue = 0;
    Passiv = 0;
    BuildPartIsLoaded = OptionBuildPartIsLoaded = OptionsGrafIsLoaded = myCopyNr = 0;
    for (int i = 1; i <= PunktNr; ++i) punkt_.Release(i);
    PunktNr = 0;
    Punkt(0);
    for (int i = 1; i <= StreckNr; ++i) streck_.Release(i);
    StreckNr = 0;
    Streck(0);
    for (int i = 1; i <= FasadeNr; ++i) fasade_.Release(i);
    FasadeNr = 0;
    Fasade(0);
    GraphCenterY = 50;
    PunktDistanceXY = 0;
    for (std::size_t i = 1; i < drawX_.size(); ++i) drawX_[i] = drawY_[i] = 0;
    levelArea_.clear();
    houseCorner_.fill(0);
    HouseExtentX = HouseExtentY = 0;
    for (auto& p : polygon_) p.reset();
    PolygonNr = 0;
    WaitFlag = 0;
    // Clears up to the old HeigthNr, so the count is zeroed after the loop; the second bound keeps
    // to the indexes 0 to 999.
    for (int i = 0; i <= HeigthNr && i < 1000; ++i) heigth_[static_cast<std::size_t>(i)] = 0;
    HeigthNr = 0;
    pstrecknrX_.clear();
    pStreckX_.clear();
    streckX_.clear();
    lStreckNr = 0;
    punktX_.clear();
    lPunktNr = 0;
    lHightNr = 0;
    Katastrof = 0;
}

namespace {
// Index of a cell in a table made on first write; each range is lo..hi.
struct Range {
    int lo, hi;
};
// The last index runs fastest. For PunktX(3, 2) the first pass gives 3, the second 3 * 2 + 1 = 7,
// and `size` ends as 2000 * 2 = 4000. `size` depends on the ranges alone, not on the cell asked
// for.
std::size_t Cell(std::initializer_list<std::pair<int, Range>> at, std::size_t& size) {
    std::size_t index = 0;
    size = 1;
    for (const auto& [i, r] : at) {
        if (i < r.lo || i > r.hi) SubscriptOutOfRange();
        const std::size_t n = static_cast<std::size_t>(r.hi - r.lo + 1);
        index = index * n + static_cast<std::size_t>(i - r.lo);
        size *= n;
    }
    return index;
}
// A table not yet written reads as zero. Cell has checked the index by then, so one out of range
// fails on an empty table as well.
template <typename T>
T Read(const std::vector<T>& v, std::size_t index) {
    return v.empty() ? T{} : v[index];
}
// The first write makes the whole table at once: for PStreckX that is 257 * 1000 * 4 = 1,028,000
// cells. Size and index must come from the same ranges, or the index could run past the end.
template <typename T>
void Write(std::vector<T>& v, std::size_t size, std::size_t index, T value) {
    if (v.empty()) v.assign(size, T{});
    v[index] = value;
}
constexpr Range kLine{0, 999}, kCoord4{1, 4}, kPointList{0, 1999}, kCoord2{1, 2}, kLevelSlot{0, 256},
    kLevel{-1, 999};
}  // namespace

float SketchTables::StreckX(int i, int j) const {
    std::size_t n;
    return Read(streckX_, Cell({{i, kLine}, {j, kCoord4}}, n));
}
void SketchTables::SetStreckX(int i, int j, float v) {
    std::size_t n;
    // Cell has a statement of its own because it also fills n: inside the call to Write, n could
    // be read before it is set, as C++ leaves the order of arguments open.
    const std::size_t at = Cell({{i, kLine}, {j, kCoord4}}, n);
    Write(streckX_, n, at, v);
}
float SketchTables::PunktX(int i, int j) const {
    std::size_t n;
    return Read(punktX_, Cell({{i, kPointList}, {j, kCoord2}}, n));
}
void SketchTables::SetPunktX(int i, int j, float v) {
    std::size_t n;
    const std::size_t at = Cell({{i, kPointList}, {j, kCoord2}}, n);
    Write(punktX_, n, at, v);
}
float SketchTables::PstrecknrX(int i, int j) const {
    std::size_t n;
    return Read(pstrecknrX_, Cell({{i, kLevelSlot}, {j, kLevelSlot}}, n));
}
void SketchTables::SetPstrecknrX(int i, int j, std::int16_t v) {
    std::size_t n;
    const std::size_t at = Cell({{i, kLevelSlot}, {j, kLevelSlot}}, n);
    Write(pstrecknrX_, n, at, v);
}
float SketchTables::PStreckX(int i, int j, int k) const {
    std::size_t n;
    return Read(pStreckX_, Cell({{i, kLevelSlot}, {j, kLine}, {k, kCoord4}}, n));
}
void SketchTables::SetPStreckX(int i, int j, int k, float v) {
    std::size_t n;
    const std::size_t at = Cell({{i, kLevelSlot}, {j, kLine}, {k, kCoord4}}, n);
    Write(pStreckX_, n, at, v);
}
float SketchTables::LevelArea(int level, int j) const {
    std::size_t n;
    return Read(levelArea_, Cell({{level, kLevel}, {j, kLevelSlot}}, n));
}
void SketchTables::SetLevelArea(int level, int j, float v) {
    std::size_t n;
    const std::size_t at = Cell({{level, kLevel}, {j, kLevelSlot}}, n);
    Write(levelArea_, n, at, v);
}
// Makes the polygon at first access, even for a mere look. The reference ends with the next reset
// or assignment, which drop or replace the object.
Polynomclass& SketchTables::Polygon(int i) {
    if (i < -1 || i > 999) SubscriptOutOfRange();
    auto& slot = polygon_[static_cast<std::size_t>(i + 1)];
    if (!slot) slot = std::make_unique<Polynomclass>();
    return *slot;
}

float SketchTables::Heigth(int index) const {
    if (index < 0 || index > 999) SubscriptOutOfRange();
    return heigth_[static_cast<std::size_t>(index)];
}
void SketchTables::SetHeigth(int index, float value) {
    if (index < 0 || index > 999) SubscriptOutOfRange();
    heigth_[static_cast<std::size_t>(index)] = value;
}
// Starts at 1 because it needs the level below: with heights 0, 2.5 and 5.5, interval 2 is 5.5 -
// 2.5 = 3.
float SketchTables::Heigth_interval(int index) const {
    if (index < 1 || index > 999) SubscriptOutOfRange();
    return Heigth(index) - Heigth(index - 1);
}

namespace {
// Shifted by one because -1 is a valid index: -1..25 becomes 0..26.
std::size_t DrawIndex(int index) {
    if (index < -1 || index > 25) SubscriptOutOfRange();
    return static_cast<std::size_t>(index + 1);
}
// The pairs (1,1), (1,2), (2,1), (2,2) become 0 to 3.
std::size_t CornerIndex(int i, int j) {
    if (i < 1 || i > 2 || j < 1 || j > 2) SubscriptOutOfRange();
    return static_cast<std::size_t>((i - 1) * 2 + (j - 1));
}
}  // namespace

float SketchTables::DrawX(int index) const { return drawX_[DrawIndex(index)]; }
float SketchTables::DrawY(int index) const { return drawY_[DrawIndex(index)]; }
void SketchTables::SetDrawX(int index, float value) { drawX_[DrawIndex(index)] = value; }
void SketchTables::SetDrawY(int index, float value) { drawY_[DrawIndex(index)] = value; }
float SketchTables::HouseCorner(int i, int j) const { return houseCorner_[CornerIndex(i, j)]; }
void SketchTables::SetHouseCorner(int i, int j, float value) { houseCorner_[CornerIndex(i, j)] = value; }

// The index is ignored, as there is one summary. It is made at the first call, by the building's
// maker if there is a building, and stays even if arch_ changes later.
ArchRecord& SketchTables::Results(int) {
    if (!results_) {
        ArchRecordMaker defaultMaker;
        const ArchRecordMaker& maker = arch_ ? arch_->RecordMaker() : defaultMaker;
        results_ = maker.NewSummary();
    }
    return *results_;
}

// Takes over the new summary and destroys the old one, so references got from Results end here.
// After a null, the next call of Results makes a fresh one.
void SketchTables::SetResults(int, std::unique_ptr<ArchRecord> summary) { results_ = std::move(summary); }

}  // namespace kd7
