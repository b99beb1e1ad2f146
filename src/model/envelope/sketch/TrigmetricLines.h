#pragma once
// Crossing and overlap of sketch lines: where two walls of touching or
// overlapping bodies cross, meet in the middle or lie on one line, the lines
// are cut there so that later steps find coinciding pieces. Each routine
// takes one pair of lines of the sketch's line table (by number) and returns
// 1 when they met, 0 otherwise. SegmentsCross classifies two segments given
// by their coordinates.
#include <cstdint>

namespace kd7 {
class SketchTables;
class UserDialogs;
}

namespace kd7::Trigmetric {

std::int16_t SplitCrossingLines(SketchTables& t, UserDialogs& ui, std::int16_t a, std::int16_t b);
std::int16_t SplitVerticalOblique(SketchTables& t, UserDialogs& ui, std::int16_t v, std::int16_t o);
std::int16_t SplitHorizontalOblique(SketchTables& t, UserDialogs& ui, std::int16_t h, std::int16_t o);
std::int16_t SplitHorizontalVertical(SketchTables& t, UserDialogs& ui, std::int16_t h, std::int16_t v);
std::int16_t SplitHorizontalHorizontal(SketchTables& t, UserDialogs& ui, std::int16_t a, std::int16_t b);
std::int16_t SplitVerticalVertical(SketchTables& t, UserDialogs& ui, std::int16_t a, std::int16_t b);

// 0 apart; 1 on one line and overlapping along it; 2 an axis-parallel
// crossing of a vertical one; 4 a crossing with one axis-parallel segment;
// 8 two oblique segments crossing.
std::int16_t SegmentsCross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
void SortPair(double a, double b, double& larger, double& smaller);
// kind 1 horizontal, -1 vertical, 0 oblique with k = dx / dy.
void SlopeOf(double xa, double ya, double xb, double yb, double& dy, double& dx, int& kind, double& k);

}  // namespace kd7::Trigmetric
