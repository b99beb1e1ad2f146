#pragma once
// A time schedule: how one quantity (persons, lighting, equipment, a fan's
// mode, a heating unit's time control) varies over a 24-hour day, as a step
// function of break points (minutes after midnight, value from then on).
// The simulation reads its day-part (08-18) and night-part averages.
#include "base/TextFields.h"
#include "base/TypedValueIO.h"
#include "platform/BinaryIO.h"
#include "platform/DrawingSurface.h"
#include "base/IniField.h"

#include <array>
#include <cstdint>
#include <string>

namespace kd7 {

class Shema {
public:
    static constexpr int MatFirstRow = -2;
    static constexpr int MatLastRow = 100;
    static constexpr int MaxNtal = 99;  // at most 101 break points, rows 0..100

    Shema();

    // Public fields, in the order of the stored full record.
    std::int16_t Ntal = 0;  // intermediate break points: rows 0..Ntal+1 are used
    std::string Namn = "-";
    bool OneStep = false;
    bool TwoStep = false;
    float UppTVärde = 5;
    float MinTVärde = 0;
    float MaxTVärde = 1440;
    float UppEVärde = 0.5f;
    float VagHygDag = 0;   // fan: what state 0 stands for in the day part
    float VagHygNatt = 0;  // fan: what state 0 stands for in the night part
    float VagHel = 0;      // fan: state 1
    float VagHalv = 0;     // fan: state 0.5
    bool Vag = false;      // a fan schedule, averaged by CalcAverFan
    float MinEVärde = 0;
    float MaxEVärde = 10;
    std::int16_t MaxEVärdeAuto = 0;
    bool Satt = false;
    float ScaleVärde = 0;

    // Cells and results; an index outside the bounds throws RangeError
    // ("Subscript out of range"). Mat(i, 0) is the time of row i, Mat(i, 1)
    // the value from then on; i -2..100.
    float& Mat(int i, int j);
    float Mat(int i, int j) const;
    float& Avg(int k);  // 1 day part, 2 night part
    float Avg(int k) const;
    float& max(int k);  // 0 whole day, 1 day part, 2 night part
    float max(int k) const;
    float& min(int k);
    float min(int k) const;
    bool Exist() const { return mvarExist; }
    void Exist(bool value) { mvarExist = value; }

    // Day/night averages and extremes of the break points. An error inside
    // (a Ntal beyond the matrix) ends it quietly with what it had.
    void CalcAver();
    // Day/night averages of a fan schedule (states 1, 0.5, 0).
    void CalcAverFan();
    // Chooses MaxEVärde and ScaleVärde when MaxEVärdeAuto is 1.
    void SetMax();

    // The diagram: axes, averages recomputed, curve. `tag` has no effect.
    void DrawShema(int tag, DrawingSurface& picture, int highlight);
    void draw_axlar(int tag, DrawingSurface& picture) const;
    void draw_kurva(int highlight, DrawingSurface& picture) const;

    // A new schedule holding a copy of the editable fields (not the
    // diagram grid, extremes or rows -2 and -1).
    Shema Tilldela_shema() const;
    // Copies exactly the fields of the project record.
    void CopyOf(const Shema& source);
    // Rows 0..3: on from 08:00 to 18:00; nothing else changes.
    void New_DayTimeControlPattern(const std::string& unit);

    // Project record at the current position of the project file. ShemaGet
    // reads the whole record before it changes anything; a stored Ntal
    // beyond the matrix, or a record that ends early, throws FormatError.
    // `texts` says who hears of a name that cannot be read.
    void ShemaPut(BinaryWriter& out) const;
    void ShemaGet(BinaryReader& in, const TextFieldMessages& texts = {});

    // Library record (global schedules of a group): 1 when all is written
    // or read, 0 after an error; a failed load changes nothing.
    int Save(BinaryWriter& out) const;
    int load(BinaryReader& in, const TextFieldMessages& texts = {});

    // Full record through the typed value stream (system files): writes when
    // `direction` is non-zero, reads when 0. Stops at the first value that
    // fails; `status` is then false, else true.
    void SaveLoad_Shemagrupp(TypedValueStream& file, int direction, bool& status);

    // Settings-file lines of the full record (direction 1 writes, 2 reads),
    // the first named "Shema:" with `header` (which receives the stored
    // text on reading). Each line only while the status is 1; returns the
    // status of the last line filed. On reading, the matrix lines run to the
    // Ntal just read; one beyond the matrix throws RangeError.
    std::int16_t filing(FieldFile& file, std::int16_t direction, std::string& header,
                        const Global::FieldContext& ctx);

    // Everything of the record, for tests and copies.
    bool operator==(const Shema& other) const = default;

private:
    bool mvarExist = true;
    std::array<std::array<float, 2>, 103> mvarMat{};  // rows -2..100
    std::array<float, 2> mvarAvg{};                   // 1..2
    std::array<float, 3> mvarMax{};                   // 0..2
    std::array<float, 3> mvarMin{};                   // 0..2

    void WalkAverages(bool fan);
};

}  // namespace kd7
