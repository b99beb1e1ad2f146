#pragma once
// The co-run state of the result window: while a combined run's results are
// shown the figures item carries its check mark and the menus that would
// change or replace the project in memory are off; the return to normal
// mode puts the check mark back as it was and the menus on again.
#include <array>
#include <string>
#include <string_view>

namespace kd7 {

struct BatchTable;

class CoRunView {
public:
    // The menu items off while the co-run is shown.
    static constexpr std::array<std::string_view, 8> kLockedMenus = {
        "MNUFile", "MNUEdit", "MNUFile_id", "MNUEDit_m15", "MNULoc", "MNUBuilding", "MNUData", "MNUHelp_aboat"};

    // Entering the view with the figures item's check mark as it is;
    // returns the mark it carries during the view (on). With the memory
    // setting (`Batch_minne`) the mark of an earlier entry is kept; a
    // second entry before a return keeps the mark from before the first.
    bool Enter(bool batchMemory, bool checkMark);
    // The return: the check mark to put back.
    bool Leave();
    bool Shown() const { return shown_; }  // `Pl_CoRunShown`
    bool SavedShowInNumbers() const { return saved_; }

private:
    bool shown_ = false;
    bool saved_ = false;
};

// The project files of the run, one line per time and area zone pair in use
// ("time/area: file name", zones from 1); pairs without a file are left out.
std::string CoRunFileList(const BatchTable& table);
// The file the return opens: the first pair's.
std::string CoRunReturnFile(const BatchTable& table);

}  // namespace kd7
