/*
 * Holds one set's solar curves as ninety text cells and moves them to and from the climate tables.
 * Load turns table floats into text, and WriteBack parses the cells into the table again. Restore
 * and Store lean on that order: Restore resets the table before it reloads the cells, Store writes
 * the cells back before the file is made. Draw and its helpers read the cells, so the picture
 * shows edits the table does not have yet.
 */
#include "climate/gui/sun/SolarCurvePresenter.h"

#include "base/NumericInput.h"
#include "climate/sites/BuiltInClimates.h"
#include "climate/ClimateFile.h"
#include "climate/ClimateTables.h"
#include "platform/DrawingSurface.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "base/SubscriptError.h"

#include <algorithm>
#include <charconv>
#include <exception>

namespace kd7 {

namespace {

// Flat index by kind, then orientation, then row: kind 1, orientation 2, row 3 gives (5 + 2) * 9 +
// 3 = 66, and the last cell is 89.
std::size_t At(int kind, int o, int row) {
    if (kind < 0 || kind > 1 || o < 0 || o > 4 || row < 0 || row > 8) SubscriptOutOfRange();
    return static_cast<std::size_t>((kind * 5 + o) * 9 + row);
}

}  // namespace

// A set outside 0..2 falls back to 1. The services must be in place before Load, which formats
// with their decimal sign.
SolarCurvePresenter::SolarCurvePresenter(ClimateTables& tables, int set, Services services)
    : tables_(tables), set_(set < 0 || set > 2 ? 1 : set), s_(std::move(services)) {
    Load();
}

const std::string& SolarCurvePresenter::Cell(int kind, int o, int row) const { return cells_.at(At(kind, o, row)); }

void SolarCurvePresenter::SetCell(int kind, int o, int row, std::string text) { cells_.at(At(kind, o, row)) = std::move(text); }

std::string SolarCurvePresenter::text(float v) const {
    // A float's general form: up to seven significant digits.
    char buf[32];
    // to_chars writes "." whatever the locale, so the sign is swapped afterwards: 0.25 shows as
    // "0,25" with a comma.
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
    std::string t(buf, r.ptr);
    for (char& c : t)
        if (c == '.') c = s_.decimalSign;
    return t;
}

void SolarCurvePresenter::Load() {
    for (int kind = 0; kind <= 1; ++kind)
        for (int o = 0; o <= 4; ++o)
            for (int row = 0; row <= 8; ++row)
                cells_[At(kind, o, row)] = text(tables_.Kv_SolarTable(set_, kind + 1, o, TableIndex(row)));
}

void SolarCurvePresenter::Zero() { cells_.fill("0"); }

double SolarCurvePresenter::value(int kind, int o, int row) const { return Global::ValDot(cells_[At(kind, o, row)]); }

void SolarCurvePresenter::WriteBack() {
    for (int kind = 0; kind <= 1; ++kind)
        for (int o = 0; o <= 4; ++o)
            for (int row = 0; row <= 8; ++row)
                tables_.Kv_SolarTable(set_, kind + 1, o, TableIndex(row)) = static_cast<float>(value(kind, o, row));
}

void SolarCurvePresenter::Restore() {
    // The table first, then the cells: Load also replaces unwritten edits of the horizontal curves
    // with what the table holds.
    SetBuiltInFacadeSolarCurves(tables_, set_);
    Load();
}

std::string SolarCurvePresenter::Store(const std::filesystem::path& file, const Texts& texts) {
    WriteBack();
    try {
        WriteClimateFile(file, tables_, set_);
    } catch (const std::exception& e) {
        return ReasonIn(e, texts);
    }
    // Reached only when the file was written; a failure has returned its reason above.
    s_.hooks.calculate();
    return {};
}

float SolarCurvePresenter::Level(int row, int o, int view) const {
    if (o < 0 || o > 4) return 0;
    switch (view) {
    case 0: return static_cast<float>(value(0, o, row));
    case 1: return static_cast<float>(value(1, o, row));
    // For "Total" both kinds' levels add up, while Break takes a single kind.
    case 2: return static_cast<float>(value(0, o, row) + value(1, o, row));
    default: return 0;
    }
}

float SolarCurvePresenter::Break(int row, int o, int view) const {
    if (o < 0 || o > 4) return 0;
    // "Total" takes the diffuse breaks.
    return static_cast<float>(value(view == 1 ? 1 : 0, o, row));
}

float SolarCurvePresenter::Polynomial(double t, int o, int view) const {
    if (o < 0 || o > 4 || view < 0 || view > 2) return 0;
    auto poly = [&](int kind) {
        // Coefficients 100 and 2 with the rest 0 give 120 at t = 10.
        return value(kind, o, 0) + value(kind, o, 1) * t + value(kind, o, 2) * t * t +
               value(kind, o, 3) * t * t * t + value(kind, o, 4) * t * t * t * t;
    };
    if (view == 2) return static_cast<float>(poly(0) + poly(1));
    return static_cast<float>(poly(view));
}

void SolarCurvePresenter::Draw(DrawingSurface& s, int view, int o, float tMin, float tMax) const {
    // Temperatures are drawn 50 to the right, so -50..50 °C covers 0..100 across.
    s.setScale(0, 10500, 105, 0);
    s.fillBox(0, 10500, 100, 0, RGB(0, 0, 255));
    s.fillBox(static_cast<double>(tMin) + 50, 10500, static_cast<double>(tMax) + 50, 0, RGB(255, 255, 255));
    s.setForeColour(0);
    s.setLineWidth(1);
    s.setLineStyle(LineStyle::Solid);
    s.line(0, 0, 100, 0);
    const double BL = Break(8, o, view), NL = Level(7, o, view);
    s.line(BL + 50, 0, BL + 50, 10000);
    s.line(0, NL, BL + 50, NL);
    const double BH = Break(6, o, view);
    // Half a degree a point; a whole count keeps long spans bounded.
    const double steps = (BH - BL) / 0.5;
    // Breaks -10 and 15 give 50 steps and 51 dots; a high break below the low one gives none.
    if (steps >= 0)
        for (long i = 0; i <= static_cast<long>(std::min(steps, 1.0e5)); ++i) {
            const double t = BL + 0.5 * static_cast<double>(i);
            s.circle(t + 50, Polynomial(t, o, view), 0.25, 0);
        }
    s.line(BH + 50, 0, BH + 50, 10000);
    const double NH = Level(5, o, view);
    s.line(BH + 50, NH, 100, NH);
}

}  // namespace kd7
