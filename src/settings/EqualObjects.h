#pragma once
// The largest and smallest coordinate of four sketch points.
#include "base/Trigmetric.h"

namespace kd7::EqualObjects {

// selector 1: X, 2: Y, any other: 0. Equal values keep the earlier point.
float MaxCoordOf4(int selector, PlanPoint p1, PlanPoint p2, PlanPoint p3, PlanPoint p4);
float MinCoordOf4(int selector, PlanPoint p1, PlanPoint p2, PlanPoint p3, PlanPoint p4);

}  // namespace kd7::EqualObjects
