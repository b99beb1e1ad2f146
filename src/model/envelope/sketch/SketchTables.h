#pragma once
// The sketch's shared store: the numbered tables of points, lines and facade
// outlines derived from the building bodies, the level heights, the bounding
// box of the house, the drawing scratch coordinates and the envelope
// summaries, with the state fields the sketch editor and the model share.
// One store belongs to each drawn building; the sketch editor's window
// reads and writes it and holds no copy of its own. The store is data only:
// the geometry procedures that talk to the user take the dialogs as a
// parameter.
#include "model/envelope/sketch/ArchRecord.h"
#include "model/envelope/sketch/Fasade.h"
#include "model/envelope/sketch/LineClass.h"
#include "model/envelope/sketch/PointClass.h"
#include "model/envelope/sketch/Polynomclass.h"
#include "platform/Errors.h"
#include "base/SubscriptError.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace kd7 {

class KD7ArchFile;
class UserDialogs;

// A table of objects numbered -5..999; an entry is made on first access.
template <typename T>
class NumberedTable {
public:
    static constexpr int kLow = -5;
    static constexpr int kHigh = 999;

    NumberedTable() = default;
    NumberedTable(const NumberedTable& other) { *this = other; }
    NumberedTable& operator=(const NumberedTable& other) {
        if (this == &other) return *this;
        for (std::size_t i = 0; i < slots_.size(); ++i)
            slots_[i] = other.slots_[i] ? std::make_unique<T>(*other.slots_[i]) : nullptr;
        return *this;
    }
    NumberedTable(NumberedTable&&) noexcept = default;
    NumberedTable& operator=(NumberedTable&&) noexcept = default;

    static void Check(int index) {
        if (index < kLow || index > kHigh) SubscriptOutOfRange();
    }
    bool Exists(int index) const {
        Check(index);
        return slots_[static_cast<std::size_t>(index - kLow)] != nullptr;
    }
    // The entry, or nothing when it was never made.
    T* Find(int index) const {
        Check(index);
        return slots_[static_cast<std::size_t>(index - kLow)].get();
    }
    // The entry, made first when empty; `made` is told when it was.
    template <typename OnNew>
    T& Get(int index, OnNew onNew) {
        Check(index);
        auto& slot = slots_[static_cast<std::size_t>(index - kLow)];
        if (!slot) {
            slot = std::make_unique<T>();
            onNew(*slot);
        }
        return *slot;
    }
    T& Set(int index, const T& value) {
        Check(index);
        auto& slot = slots_[static_cast<std::size_t>(index - kLow)];
        slot = std::make_unique<T>(value);
        return *slot;
    }
    void Release(int index) {
        Check(index);
        slots_[static_cast<std::size_t>(index - kLow)].reset();
    }

private:
    std::array<std::unique_ptr<T>, kHigh - kLow + 1> slots_{};
};

class SketchTables {
public:
    // `arch` is the drawn building whose bodies the store is derived from.
    explicit SketchTables(KD7ArchFile* arch = nullptr) : arch_(arch) {}
    SketchTables(const SketchTables& other);
    SketchTables& operator=(const SketchTables& other);

    void AttachTo(KD7ArchFile* arch) { arch_ = arch; }
    KD7ArchFile* Arch() const { return arch_; }

    // Object tables, index -5..999.
    PointClass& Punkt(int index);
    void SetPunkt(int index, const PointClass& point) { punkt_.Set(index, point); }
    bool HasPunkt(int index) const { return punkt_.Exists(index); }
    LineClass& Streck(int index);
    void SetStreck(int index, const LineClass& line) { streck_.Set(index, line); }
    kd7::Fasade& Fasade(int index);
    // Stores an outline under Index and gives it that number.
    void SetFasade(int index, const kd7::Fasade& outline);

    // Adds a line from point p1 to point p2 owned by facade outline `owner`;
    // both points must exist. Returns the line's number.
    std::int16_t AddStreck(UserDialogs& ui, std::int16_t owner, std::int16_t p1, std::int16_t p2);
    std::int16_t Remove_Point(std::int16_t, std::int16_t) { return 0; }
    // Rebuilds points, lines and outlines from the bodies.
    void Set_all_point_and_lines(UserDialogs& ui);
    // Empties the whole store.
    void reset();

    // Level heights, index 0..999.
    float Heigth(int index) const;
    void SetHeigth(int index, float value);
    float Heigth_interval(int index) const;
    std::int16_t HeigthNr = 0;

    // Scratch coordinates of the picked body, index -1..25.
    float DrawX(int index) const;
    float DrawY(int index) const;
    void SetDrawX(int index, float value);
    void SetDrawY(int index, float value);

    // Bounding box of all bodies: I 1 smallest, 2 largest corner; J 1 X, 2 Y.
    float HouseCorner(int i, int j) const;
    void SetHouseCorner(int i, int j, float value);
    float HouseExtentX = 0;
    float HouseExtentY = 0;

    // The computed summary (every index gives the same one) and the revised one.
    ArchRecord& Results(int index);
    void SetResults(int index, std::unique_ptr<ArchRecord> summary);
    std::unique_ptr<ArchRecord> Rev;

    // Work tables of the sketch geometry (read by the acceptance window):
    // the drawing list of segments (i 0..999, j 1..4) and of points (i
    // 0..1999, j 1..2), per-level segment numbers (0..256 x 0..256) and
    // coordinates (0..256 x 0..999 x 1..4), floor areas per level (-1..999 x
    // 0..256) and the polygons (-1..999). Made when first written.
    float StreckX(int i, int j) const;
    void SetStreckX(int i, int j, float v);
    float PunktX(int i, int j) const;
    void SetPunktX(int i, int j, float v);
    float PstrecknrX(int i, int j) const;
    void SetPstrecknrX(int i, int j, std::int16_t v);
    float PStreckX(int i, int j, int k) const;
    void SetPStreckX(int i, int j, int k, float v);
    float LevelArea(int level, int j) const;
    void SetLevelArea(int level, int j, float v);
    Polynomclass& Polygon(int i);
    std::int16_t PolygonNr = 0;
    std::int16_t lStreckNr = 0;
    std::int16_t lPunktNr = 0;
    std::int16_t lHightNr = 0;

    // Counters of the tables.
    std::int16_t PunktNr = 0;
    std::int16_t StreckNr = 0;
    std::int16_t FasadeNr = 0;

    // State fields shared with the editor windows.
    std::int16_t StatusFlag = 0;
    float Udx = 0;
    float Udy = 0;
    std::int16_t ValdFigur = 0;
    std::int16_t GraphicMode = 0;
    std::int16_t ValdFigurControl = 0;
    std::int16_t TempSelFig = 0;
    std::int16_t Moved = 0;
    std::int16_t TreatMovement = 0;
    std::int16_t NotFigur = 0;
    std::int16_t WaitFlag = 0;
    float HBK = 0;
    std::int16_t ScrollDirectionX = 0;
    float ScrollValue = 0;
    std::int16_t BuildPartIsLoaded = 0;
    std::int16_t OptionBuildPartIsLoaded = 0;
    std::int16_t OptionsGrafIsLoaded = 0;
    std::int16_t myCopyNr = 0;
    std::int16_t Passiv = 0;
    float GraphCenterX = 0;
    float GraphCenterY = 0;
    float PunktDistanceXY = 0;
    // Set when a line is registered twice with a point; stops line splitting.
    std::int16_t Katastrof = 0;

private:
    KD7ArchFile* arch_ = nullptr;
    NumberedTable<PointClass> punkt_;
    NumberedTable<LineClass> streck_;
    NumberedTable<kd7::Fasade> fasade_;
    std::array<float, 1000> heigth_{};
    std::array<float, 27> drawX_{};
    std::array<float, 27> drawY_{};
    std::array<float, 4> houseCorner_{};
    std::unique_ptr<ArchRecord> results_;
    std::vector<float> streckX_, punktX_, pStreckX_, levelArea_;
    std::vector<std::int16_t> pstrecknrX_;
    std::array<std::unique_ptr<Polynomclass>, 1001> polygon_{};
};

}  // namespace kd7
