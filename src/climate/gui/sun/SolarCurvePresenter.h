#pragma once
// What "Editera solkurvor" does, without the window: the solar radiation
// curves of the set in use (the window reflection choice), five
// orientations (Horisontell, Söder, Väster, Öster, Norr) by the two kinds
// of the editor's columns ("Diffus" the table's first kind, "Direkt" its
// second), each a polynomial in the outdoor temperature between two breaks
// with a level below and above. The cells are the working copy: only the
// write-back (OK and the store) and "Återställ" change the table. The
// store writes a climate file of the class hours, the extremes and the
// edited curves, and calculates without marking the project changed.
#include "base/Texts.h"
#include "editors/EditorCommit.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>

namespace kd7 {

struct ClimateTables;
class DrawingSurface;

class SolarCurvePresenter {
public:
    struct Services {
        char decimalSign = '.';  // how the cells show a number
        EditorCommitHooks hooks; // the store's calculation
    };
    // `set` 0..2: the window reflection choice less one.
    SolarCurvePresenter(ClimateTables& tables, int set, Services services);

    // Cells: kind 0 "Diffus", 1 "Direkt"; orientation 0..4; grid row 0..8
    // (0..4 the coefficients of T^0..T^4, 5 "Nivå Hög", 6 "Bryt Hög",
    // 7 "Nivå Låg", 8 "Bryt Låg").
    const std::string& Cell(int kind, int orientation, int row) const;
    void SetCell(int kind, int orientation, int row, std::string text);
    int Set() const { return set_; }

    // The cells from the table.
    void Load();
    // "Nollställ": every cell "0"; the table stays.
    void Zero();
    // All cells into the table (a cell reads as a number with "," or ".",
    // empty or not a number 0).
    void WriteBack();
    // "Återställ": the built-in facade curves into the table (the horizontal
    // ones stay), then every cell from the table.
    void Restore();
    // "Lagra ändringarna på en fil": the write-back, the file, the
    // calculation. The table keeps the edits even when the file fails;
    // the failure is returned (empty when written).
    std::string Store(const std::filesystem::path& file, const Texts& texts = {});

    // The picture, from the cells. `view` 0 "Diffus", 1 "Direkt", 2 "Total".
    float Level(int row, int orientation, int view) const;   // rows 5, 7
    float Break(int row, int orientation, int view) const;   // rows 6, 8
    float Polynomial(double t, int orientation, int view) const;
    // Blue plot, the white band of the run's outdoor temperatures, the low
    // level, the polynomial dotted every half degree between the breaks,
    // the high level.
    void Draw(DrawingSurface& s, int view, int orientation, float tMin, float tMax) const;

    // The table entry of a cell: the curve's kind 1..2 and coefficient -4..4.
    static int TableIndex(int row) { return row <= 4 ? row : 4 - row; }

private:
    double value(int kind, int orientation, int row) const;
    std::string text(float v) const;

    ClimateTables& tables_;
    int set_;
    Services s_;
    std::array<std::string, 90> cells_{};
};

}  // namespace kd7
