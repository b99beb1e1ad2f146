/*
 * Cuts pairs of sketch lines where they meet and classifies how two plain segments cross. Each
 * Split routine looks up two lines by number in the shared store, works out the meeting point for
 * its own pair of directions and lets the line objects cut themselves, which changes the store.
 * The caller has to pick the routine that fits the directions of the pair, since the slope
 * formulas divide by a difference that is zero for the wrong kind of line. SegmentsCross works on
 * its eight numbers alone and leaves the store untouched.
 */
#include "model/envelope/sketch/TrigmetricLines.h"

#include "model/envelope/sketch/LineClass.h"
#include "model/envelope/sketch/SketchHelpers.h"
#include "model/envelope/sketch/SketchTables.h"

#include <cmath>

namespace kd7::Trigmetric {

namespace {
float Round01(double v) { return sketch::FormatCoordinate(static_cast<float>(v), 0.1f); }
bool Inside(float v, float lo, float hi) { return lo <= v && v <= hi; }

// A crossing this close to one of a line's end points does not cut it:
// the cut would leave a piece of no length.
bool NearAnEnd(SketchTables& t, const LineClass& l, float x, float y) {
    // Both coordinates must be within 0.05 of the same end point, half the 0.1 step that is passed
    // when a crossing is rounded.
    return (std::fabs(x - l.P1_X(t)) < 0.05f && std::fabs(y - l.P1_Y(t)) < 0.05f) ||
           (std::fabs(x - l.P2_X(t)) < 0.05f && std::fabs(y - l.P2_Y(t)) < 0.05f);
}
}  // namespace

std::int16_t SplitCrossingLines(SketchTables& t, UserDialogs& ui, std::int16_t an, std::int16_t bn) {
    // The table holds each line behind its own pointer, so these references stay valid when a cut
    // adds lines under new numbers.
    LineClass& A = t.Streck(an);
    LineClass& B = t.Streck(bn);
    if (!(A.Ymin <= B.Ymax && A.Ymax >= B.Ymin && A.Xmin <= B.Xmax && A.Xmax >= B.Xmin)) return 0;
    // k is the change in x per unit of y, so neither line may be horizontal here.
    const float kA = (A.P2_X(t) - A.P1_X(t)) / (A.P2_Y(t) - A.P1_Y(t));
    const float kB = (B.P2_X(t) - B.P1_X(t)) / (B.P2_Y(t) - B.P1_Y(t));
    if (std::fabs(kA - kB) < 0.01f) {
        // bA and bB are the x at which each line passes y = 0. Both use kB, so lines through (4,4)
        // and (6,6) with k = 1 both give 0 and count as one line.
        const float bA = A.P2_X(t) - A.P2_Y(t) * kB;
        const float bB = B.P2_X(t) - B.P2_Y(t) * kB;
        if (std::fabs(bA - bB) >= 0.01f) return 0;
        auto strictlyIn = [&](LineClass& l, std::int16_t p) {
            const PointClass& pt = t.Punkt(p);
            // Strict comparisons keep a line from being cut at its own end point, which would
            // leave an empty piece.
            return l.Xmin < pt.x && pt.x < l.Xmax && l.Ymin < pt.Y && pt.Y < l.Ymax;
        };
        if (strictlyIn(B, A.P2)) B.SplitMeInTwoLineP(t, ui, A.P2);
        if (strictlyIn(B, A.P1)) B.SplitMeInTwoLineP(t, ui, A.P1);
        if (strictlyIn(A, B.P2)) A.SplitMeInTwoLineP(t, ui, B.P2);
        if (strictlyIn(A, B.P1)) A.SplitMeInTwoLineP(t, ui, B.P1);
        return 1;
    }
    // Setting the two equations x = k * (y - P2_Y) + P2_X equal gives y0. For A (0,0)-(4,4) and B
    // (4,0)-(0,4), kA = 1 and kB = -1, so y0 = (0 - 4 + 4 + 4) / 2 = 2 and x0 = (2 - 4) * 1 + 4 =
    // 2.
    const double y0 = (B.P2_X(t) - A.P2_X(t) + kA * A.P2_Y(t) - kB * B.P2_Y(t)) / (kA - kB);
    const double x0 = (y0 - A.P2_Y(t)) * kA + A.P2_X(t);
    const float x = Round01(x0);
    const float y = Round01(y0);
    // On an oblique line an x within its range also puts y within its range, so testing x is
    // enough.
    if (!(Inside(x, A.Xmin, A.Xmax) && Inside(x, B.Xmin, B.Xmax))) return 0;
    if (!NearAnEnd(t, A, x, y)) A.SplitMeInTwoLineXY(t, ui, x, y);
    if (!NearAnEnd(t, B, x, y)) B.SplitMeInTwoLineXY(t, ui, x, y);
    // Katastrof is read after the cuts, so a 0 from here does not prove that the lines are
    // unchanged.
    return t.Katastrof != 0 ? 0 : 1;
}

std::int16_t SplitVerticalOblique(SketchTables& t, UserDialogs& ui, std::int16_t vn, std::int16_t on) {
    LineClass& V = t.Streck(vn);
    LineClass& O = t.Streck(on);
    if (!(V.Ymin <= O.Ymax && V.Ymax >= O.Ymin)) return 0;
    const float x = V.P1_X(t);
    if (!Inside(x, O.Xmin, O.Xmax)) return 0;
    // s is the change in y per unit of x, the inverse of k above, so O must not be vertical. With
    // O from (0,0) to (4,2) and V at x = 2, s = 0.5 and y = 1.
    const float s = (O.P2_Y(t) - O.P1_Y(t)) / (O.P2_X(t) - O.P1_X(t));
    const float y = Round01((x - O.P1_X(t)) * s + O.P1_Y(t));
    if (!Inside(y, V.Ymin, V.Ymax)) return 0;
    // Only y varies along V, and on O the x alone fixes the place, so one coordinate is enough for
    // each end test.
    if (std::fabs(y - V.P1_Y(t)) > 0.05f && std::fabs(y - V.P2_Y(t)) > 0.05f) V.SplitMeInTwoLineXY(t, ui, x, y);
    if (std::fabs(O.P1_X(t) - x) > 0.05f && std::fabs(O.P2_X(t) - x) > 0.05f) O.SplitMeInTwoLineXY(t, ui, x, y);
    return 1;
}

std::int16_t SplitHorizontalOblique(SketchTables& t, UserDialogs& ui, std::int16_t hn, std::int16_t on) {
    LineClass& H = t.Streck(hn);
    LineClass& O = t.Streck(on);
    // Lines that share a point number already meet in a common end, so there is nothing to cut.
    if (H.P1 == O.P1 || H.P1 == O.P2 || H.P2 == O.P1 || H.P2 == O.P2) return 0;
    // Has to come before k is computed, which divides by this same difference.
    if (std::fabs(O.P2_Y(t) - O.P1_Y(t)) <= 0.00001f) return 0;
    if (!(H.Xmin <= O.Xmax && H.Xmax >= O.Xmin)) return 0;
    const float y = H.P1_Y(t);
    if (!Inside(y, O.Ymin, O.Ymax)) return 0;
    const float k = (O.P2_X(t) - O.P1_X(t)) / (O.P2_Y(t) - O.P1_Y(t));
    const float x = Round01((H.P2_Y(t) - O.P1_Y(t)) * k + O.P1_X(t));
    if (!Inside(x, H.Xmin, H.Xmax)) return 0;
    if (std::fabs(x - H.P1_X(t)) > 0.05f && std::fabs(x - H.P2_X(t)) > 0.05f) H.SplitMeInTwoLineXY(t, ui, x, y);
    if (std::fabs(y - O.P1_Y(t)) > 0.05f && std::fabs(y - O.P2_Y(t)) > 0.05f) O.SplitMeInTwoLineXY(t, ui, x, y);
    return 1;
}

std::int16_t SplitHorizontalVertical(SketchTables& t, UserDialogs& ui, std::int16_t hn, std::int16_t vn) {
    LineClass& H = t.Streck(hn);
    LineClass& V = t.Streck(vn);
    const float x = V.P1_X(t);
    const float y = H.P1_Y(t);
    if (!Inside(y, V.Ymin, V.Ymax) || !Inside(x, H.Xmin, H.Xmax)) return 0;
    // Each line is tested by itself: where the end of one meets the middle of the other, only the
    // other is cut. A corner where both end cuts neither and still returns 1.
    if (!NearAnEnd(t, H, x, y)) H.SplitMeInTwoLineXY(t, ui, x, y);
    if (!NearAnEnd(t, V, x, y)) V.SplitMeInTwoLineXY(t, ui, x, y);
    return 1;
}

std::int16_t SplitVerticalVertical(SketchTables& t, UserDialogs& ui, std::int16_t an, std::int16_t bn) {
    LineClass& A = t.Streck(an);
    LineClass& B = t.Streck(bn);
    if (std::fabs(A.P1_X(t) - B.P1_X(t)) >= 0.05f) return 0;
    // Lines that merely continue each other end to end do not overlap.
    if (std::fabs(A.Ymax - B.Ymin) < 0.05f || std::fabs(B.Ymax - A.Ymin) < 0.05f) return 0;
    if (std::fabs(A.P1_Y(t) - B.P1_Y(t)) < 0.05f || std::fabs(A.P2_Y(t) - B.P2_Y(t)) < 0.05f) return 0;
    if (!(A.Ymin <= B.Ymax && A.Ymax >= B.Ymin)) return 0;
    // One cut is made, in the line that starts lower, at the lower end of the other. With A over y
    // 2..6 and B over 0..4, B is cut at 2 and A stays whole.
    if (A.Ymin > B.Ymin)
        B.SplitMeInTwoLineXY(t, ui, A.P1_X(t), A.Ymin);
    else
        A.SplitMeInTwoLineXY(t, ui, A.P1_X(t), B.Ymin);
    return 1;
}

std::int16_t SplitHorizontalHorizontal(SketchTables& t, UserDialogs& ui, std::int16_t an, std::int16_t bn) {
    LineClass& A = t.Streck(an);
    LineClass& B = t.Streck(bn);
    if (std::fabs(A.P1_Y(t) - B.P1_Y(t)) >= 0.05f) return 0;
    // R is the line that reaches further right and S the other; on a tie R is A.
    LineClass& R = B.Xmax > A.Xmax ? B : A;
    LineClass& S = B.Xmax > A.Xmax ? A : B;
    if (S.Xmax <= R.Xmin) return 0;
    // Each line is cut at every end point of the other that lies strictly
    // inside it, so the overlapping piece becomes a line of its own in each.
    const std::int16_t sRight = S.XmaxP;
    // The end points are noted before any cut, because a cut changes the ends of the line it is
    // made in.
    const std::int16_t sLeft = S.XminP;
    const std::int16_t rLeft = R.XminP;
    const float sRightX = S.Xmax, sLeftX = S.Xmin, rLeftX = R.Xmin;
    // A cut that succeeded shows as a higher line count, and the new piece then has the number
    // StreckNr.
    const std::int16_t linesBefore = t.StreckNr;
    if (R.Xmin < sRightX && sRightX < R.Xmax) R.SplitMeInTwoLineP(t, ui, sRight);
    const bool rWasCut = t.StreckNr != linesBefore;
    if (sLeftX > rLeftX) {
        // The piece of R that still reaches over S's left end: R itself or the
        // piece the first cut made.
        LineClass* piece = &R;
        // With R over 0..10 and S over 3..6, R is first cut at 6; whichever piece still spans 3 is
        // then cut there, giving 0..3, 3..6 and 6..10.
        if (!(R.Xmin < sLeftX && sLeftX < R.Xmax) && rWasCut) piece = &t.Streck(t.StreckNr);
        if (piece->Xmin < sLeftX && sLeftX < piece->Xmax) piece->SplitMeInTwoLineP(t, ui, sLeft);
    } else if (sLeftX < rLeftX) {
        if (S.Xmin < rLeftX && rLeftX < S.Xmax) S.SplitMeInTwoLineP(t, ui, rLeft);
    }
    return 1;
}

void SortPair(double a, double b, double& larger, double& smaller) {
    if (a > b) {
        larger = a;
        smaller = b;
    } else {
        larger = b;
        smaller = a;
    }
}

// Outputs that do not apply keep their old value: dx and k for a horizontal pair, k for a vertical
// one. Callers must therefore set them beforehand. Points closer than 0.001 in both directions
// count as horizontal, because dy is tested first.
void SlopeOf(double xa, double ya, double xb, double yb, double& dy, double& dx, int& kind, double& k) {
    dy = ya - yb;
    if (std::fabs(dy) < 0.001) {
        kind = 1;
        return;
    }
    dx = xa - xb;
    if (std::fabs(dx) < 0.001) {
        kind = -1;
        return;
    }
    kind = 0;
    k = dx / dy;
}

std::int16_t SegmentsCross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    double maxX1, minX1, maxY1, minY1, maxX2, minX2, maxY2, minY2;
    SortPair(x1, x2, maxX1, minX1);
    SortPair(y1, y2, maxY1, minY1);
    SortPair(x3, x4, maxX2, minX2);
    SortPair(y3, y4, maxY2, minY2);
    // Segments with separate bounding boxes cannot meet; boxes that only touch go on to the finer
    // tests.
    if (maxX1 < minX2 || maxX2 < minX1 || maxY1 < minY2 || maxY2 < minY1) return 0;
    double dy1 = 0, dx1 = 0, k1 = 0, dy2 = 0, dx2 = 0, k2 = 0;
    int kind1 = 0, kind2 = 0;
    SlopeOf(x1, y1, x2, y2, dy1, dx1, kind1, k1);
    SlopeOf(x3, y3, x4, y4, dy2, dx2, kind2, k2);
    // Strictly inside, by more than the rounding of the crossing's arithmetic:
    // segments that only touch at an end do not cross, in either order.
    auto strict = [](double lo, double v, double hi) {
        // The margin grows with the size of the coordinates: for a range of 0..99 it is 1e-9 * 100
        // = 1e-7.
        const double eps = 1e-9 * (1 + std::fabs(lo) + std::fabs(hi));
        return lo + eps < v && v < hi - eps;
    };
    if (kind1 == -1 && kind2 == 1) return (strict(minY1, y3, maxY1) && strict(minX2, x1, maxX2)) ? 2 : 0;
    if (kind1 == -1 && kind2 == 0) {
        // Inside the oblique segment's range too, as when the pair comes the
        // other way round: whether two segments cross does not depend on their order.
        const double y = y4 + (x1 - x4) / k2;
        return (strict(minY1, y, maxY1) && strict(minY2, y, maxY2)) ? 4 : 0;
    }
    if (kind1 == 1 && kind2 == -1) return (strict(minY2, y1, maxY2) && strict(minX1, x3, maxX1)) ? 2 : 0;
    if (kind1 == 1 && kind2 == 0) {
        if (!strict(minY2, y1, maxY2)) return 0;
        // With y1 strictly inside the oblique segment's y range, x is inside its x range as well,
        // so only the horizontal segment's range remains to be tested.
        const double x = x4 + k2 * (y1 - y4);
        return strict(minX1, x, maxX1) ? 4 : 0;
    }
    if (kind1 == 0 && kind2 == -1) {
        const double y = y2 + (x3 - x2) / k1;
        return (strict(minY1, y, maxY1) && strict(minY2, y, maxY2)) ? 2 : 0;
    }
    if (kind1 == 0 && kind2 == 1) {
        const double x = x2 + k1 * (y3 - y2);
        return (strict(minX1, x, maxX1) && strict(minX2, x, maxX2)) ? 4 : 0;
    }
    if (kind1 == 0 && kind2 == 0) {
        // Nearly parallel oblique segments stop here, which also keeps the division by k1 - k2
        // away from zero.
        if (std::fabs(k1 - k2) < 0.01) return 0;
        const double y = (x4 - x2 + k1 * y2 - k2 * y4) / (k1 - k2);
        const double x = x2 + k1 * (y - y2);
        return (strict(minX1, x, maxX1) && strict(minX2, x, maxX2) && strict(minY1, y, maxY1) &&
                strict(minY2, y, maxY2))
                   ? 8
                   : 0;
    }
    // Same direction: one line when they lie on the same vertical (horizontal)
    // within the direction tolerance and overlap along it by more than that.
    constexpr double tol = 0.001;
    // Only two verticals or two horizontals get this far. Verticals on the same x over 0..5 and
    // 3..9 overlap by 2 and give 1; over 0..5 and 5..9 the overlap is 0 and so is the result.
    if (kind1 == -1)
        return (std::fabs(x1 - x3) < tol && std::fmin(maxY1, maxY2) - std::fmax(minY1, minY2) > tol) ? 1 : 0;
    return (std::fabs(y1 - y3) < tol && std::fmin(maxX1, maxX2) - std::fmax(minX1, minX2) > tol) ? 1 : 0;
}

}  // namespace kd7::Trigmetric
