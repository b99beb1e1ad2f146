/*
 * Keeps a check mark across the co-run view and reads the run's files out of the batch table.
 */
#include "analysis/combined/CoRunView.h"

#include "files/BatchDescription.h"

#include <algorithm>
#include <filesystem>

namespace kd7 {

bool CoRunView::Enter(bool batchMemory, bool checkMark) {
    // Entered with the mark off and then again with it on, the view still holds off.
    if (!shown_ && !batchMemory) saved_ = checkMark;
    shown_ = true;
    return true;
}

bool CoRunView::Leave() {
    // `saved_` is left as it is, since a later entry with `batchMemory` relies on it.
    shown_ = false;
    return saved_;
}

std::string CoRunFileList(const BatchTable& table) {
    const int times = std::clamp<int>(table.Bv_ZonAntalTime, 0, 7);
    const int areas = std::clamp(static_cast<int>(table.Bv_ZonAntalArea), 0, 10);
    std::string list;
    // Areas run outermost, so the lines come as 1/1, 2/1, 1/2, 2/2.
    for (int a = 1; a <= areas; ++a)
        for (int t = 1; t <= times; ++t) {
            const std::string& file = table.Bv_BatchFiler(t, a).Filname;
            if (file.empty()) continue;
            if (!list.empty()) list += '\n';
            list += std::to_string(t) + "/" + std::to_string(a) + ": " +
                    std::filesystem::path(file).filename().string();
        }
    return list;
}

std::string CoRunReturnFile(const BatchTable& table) { return table.Bv_BatchFiler(1, 1).Filname; }

}  // namespace kd7
