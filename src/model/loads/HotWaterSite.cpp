/*
 * Gives bounds-checked access to the hot water's tables: the accessors turn the callers' own index
 * ranges into array offsets and read, or hand out by reference, a single cell.
 */
#include "model/loads/HotWaterSite.h"

#include "platform/Errors.h"
#include "base/SubscriptError.h"

namespace kd7 {

namespace {

// Maps the inclusive range first..last to offsets from 0. The check comes before the cast, because
// a negative difference would turn into a huge unsigned offset.
std::size_t Index(int i, int first, int last) {
    if (i < first || i > last) SubscriptOutOfRange();
    return static_cast<std::size_t>(i - first);
}

// Classes are half degrees: class -100 (-50 °C) has offset 0, class 0 offset 100 and class 41
// (20.5 °C) offset 141.
std::size_t ClassIndex(int t) { return Index(t, kLowestClass, kHighestClass); }

}  // namespace

float& HotWaterSiteTables::At(ClassRow& row, int t) { return row[ClassIndex(t)]; }

std::int16_t HotWaterSiteTables::Pl_BuildingType(int i) const { return BuildingType[Index(i, 0, 25)]; }
float HotWaterSiteTables::Kv_CumPartOfYear(int p, int t) const { return CumPartOfYear[Index(p, 0, 2)][ClassIndex(t)]; }
float HotWaterSiteTables::Kv_ClassPartOfYear(int p, int t) const {
    return ClassPartOfYear[Index(p, 0, 2)][ClassIndex(t)];
}
float HotWaterSiteTables::Kv_ClassHours(int p, int t) const { return ClassHours[Index(p, 0, 2)][ClassIndex(t)]; }
float HotWaterSiteTables::Kv_FikPartOfYear(int k, int t) const { return FikPartOfYear[Index(k, 0, 2)][ClassIndex(t)]; }
float HotWaterSiteTables::Kv_MonthClassHours(int p, int m, int t) const {
    return MonthClassHours[Index(p, 0, 2)][Index(m, 0, 12)][ClassIndex(t)];
}
float HotWaterSiteTables::Kv_UnheatedTemp(int p, int t) const { return UnheatedTemp[Index(p, 0, 2)][ClassIndex(t)]; }
float HotWaterSiteTables::Lv_ClassIndoorTemp(int u, int k, int t) const {
    return ClassIndoorTemp[Index(u, 0, 2)][Index(k, 0, 4)][ClassIndex(t)];
}
float HotWaterSiteTables::Lv_MonthOperation(int c, int m) const { return MonthOperation[Index(c, 0, 10)][Index(m, 0, 12)]; }

// Returns a reference into the table, so that the set-up can write a flow and later scale or sum
// it in place; it is valid as long as this object lives.
float& HotWaterFlowTables::Lv_HotWaterFlows(int u, int k, int t) {
    return mFlows[Index(u, 0, 2)][Index(k, 0, 17)][ClassIndex(t)];
}
float HotWaterFlowTables::Lv_HotWaterFlows(int u, int k, int t) const {
    return mFlows[Index(u, 0, 2)][Index(k, 0, 17)][ClassIndex(t)];
}
float& HotWaterFlowTables::Lv_HotWaterLossSum(int i) { return mLossSum[Index(i, 0, 5)]; }
float HotWaterFlowTables::Lv_HotWaterLossSum(int i) const { return mLossSum[Index(i, 0, 5)]; }

}  // namespace kd7
