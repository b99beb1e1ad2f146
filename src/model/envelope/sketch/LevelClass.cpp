/*
 * Derives the storey levels of a building from the bottoms and tops of its bodies, and a table of
 * which body fills which storey. SetAll collects the heights through AddHeight and then calls
 * Create, which needs the finished list because storeys are the gaps between neighbouring levels.
 * Body, storey and level numbers count from 1, while the vectors behind them count from 0.
 */
#include "model/envelope/sketch/LevelClass.h"

#include "model/envelope/sketch/CubeClass.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/SketchHelpers.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"
#include "base/SubscriptError.h"

#include <algorithm>

namespace kd7 {

float LevelClass::Level(int index) const {
    if (index < 1 || index > kMaxLevels) SubscriptOutOfRange();
    // A valid number past the levels in use reads as 0 and is no error.
    return index <= static_cast<int>(levels_.size()) ? levels_[static_cast<std::size_t>(index - 1)] : 0.0f;
}

bool LevelClass::Exist(int body, int storey) const {
    if (body < 1 || storey < 1) SubscriptOutOfRange();
    if (body > static_cast<int>(exist_.size())) return false;
    const auto& row = exist_[static_cast<std::size_t>(body - 1)];
    return storey <= static_cast<int>(row.size()) && row[static_cast<std::size_t>(storey - 1)];
}

void LevelClass::SetExist(int body, int storey, bool value) {
    if (body < 1 || storey < 1) SubscriptOutOfRange();
    // The table grows on demand, each row on its own, so rows may differ in length; Exist answers
    // false beyond their ends.
    if (body > static_cast<int>(exist_.size())) exist_.resize(static_cast<std::size_t>(body));
    auto& row = exist_[static_cast<std::size_t>(body - 1)];
    if (storey > static_cast<int>(row.size())) row.resize(static_cast<std::size_t>(storey), false);
    row[static_cast<std::size_t>(storey - 1)] = value;
}

bool LevelClass::AddHeight(float low, float high, UserDialogs& ui) {
    if (low == high) sketch::Tell(ui, 11768, "A unit with the height 0");
    if (low > high) {
        sketch::Tell(ui, 11769, "Error: a unit with a negative height");
        return false;
    }
    const std::int16_t lo = CInt(low);
    const std::int16_t hi = CInt(high);
    if (levels_.empty()) {
        levels_ = {lo, hi};
    } else {
        // Inserting at the lower bound keeps the list ascending, and a height already there is
        // skipped: 0 and 300 joined by a body from 300 to 600 give 0, 300, 600.
        for (std::int16_t h : {lo, hi}) {
            auto at = std::lower_bound(levels_.begin(), levels_.end(), h);
            if (at != levels_.end() && *at == h) continue;
            if (levels_.size() >= static_cast<std::size_t>(kMaxLevels)) SubscriptOutOfRange();
            levels_.insert(at, h);
        }
    }
    LevelCount = static_cast<float>(levels_.size());
    // New heights can shift the storey numbers, so the table counts as stale until Create runs.
    Created = false;
    return true;
}

void LevelClass::SetAll(KD7ArchFile& arch, UserDialogs& ui) {
    // Rebuilt from the bodies as they stand: levels of removed bodies go.
    levels_.clear();
    LevelCount = 0;
    for (int j = 1; j <= arch.CubeNr; ++j) {
        const CubeClass& b = arch.Cube(j);
        if (!AddHeight(b.LevelOffset, b.TopLevel(), ui))
            sketch::Tell(ui, 11770, "Error in creating the level for unit %1", {NumberText(j)});
    }
    Create(arch);
}

void LevelClass::Create(KD7ArchFile& arch) {
    exist_.assign(static_cast<std::size_t>(std::max<int>(arch.CubeNr, 0)), {});
    // Converted to int before the subtraction, so an empty list gives -1 and the storey loop does
    // not run.
    const int storeys = static_cast<int>(levels_.size()) - 1;
    for (int j = 1; j <= arch.CubeNr; ++j) {
        const CubeClass& b = arch.Cube(j);
        // A body has a storey only if it spans it from floor to ceiling. With levels 0, 300 and
        // 600, a body from 0 to 300 has storey 1 but not 2.
        for (int i = 1; i <= storeys; ++i)
            SetExist(j, i,
                     b.LevelOffset <= levels_[static_cast<std::size_t>(i - 1)] &&
                         b.TopLevel() >= levels_[static_cast<std::size_t>(i)]);
    }
    Created = true;
}

}  // namespace kd7
