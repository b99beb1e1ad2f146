// The recent-file list and the report-form header of the settings object.
#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "settings/Register.h"
#include "settings/ProgramSettings.h"
#include "settings/folders/Adress.h"
#include "settings/CopySizeClass.h"
#include "settings/language/Language.h"
#include "settings/PrinterProp.h"

#include <algorithm>
#include <cctype>

namespace kd7 {

namespace {

// Keeps the list of recently used project files and the header lines of the report form. The list
// is numbered from 1 and shares a count and a limit, at most 15, between its methods: SetMemory
// moves a file to the front, and SetIndivid closes gaps and turns the list into menu entries. The
// two methods ending in Save also put their number into the registry at once. ResetBlanket
// rebuilds the form from language texts, with Standard_Header supplying the text for each header
// number.
std::size_t Chars(std::string_view s) { return Utf8ToUtf32(s).size(); }

// Cuts by code point, not by byte, so a letter stored in several bytes is never split. A text
// shorter than n comes back whole.
std::string FirstChars(std::string_view s, std::size_t n) {
    auto t = Utf8ToUtf32(s);
    return Utf32ToUtf8(t.substr(0, n));
}

}  // namespace

std::string ProgramSettings::ProjectFileMemory(int i) const {
    // Reading never changes the list: a place beyond the count reads empty.
    if (i < 1 || i > projectFileMemoryNrMax_ || i > 15) return {};
    return projectFileMemory_[static_cast<std::size_t>(i)];
}

// Writing past the count raises it: with a count of 2, setting place 5 makes it 5 and leaves
// places 3 and 4 as they were. Places outside 1 to the limit are ignored.
void ProgramSettings::SetProjectFileMemory(int i, std::string path) {
    if (i < 1 || i > projectFileMemoryNrMax_) return;
    if (i > ProjectFileMemoryNrAct) ProjectFileMemoryNrAct = i;
    projectFileMemory_[static_cast<std::size_t>(i)] = std::move(path);
}

// Values outside 1 to 15 are refused, not cut: 20 leaves the limit as it was. The list is indexed
// on the strength of this bound.
void ProgramSettings::SetProjectFileMemoryNrMax(std::int32_t n) {
    if (n < 1 || n > 15) return;
    projectFileMemoryNrMax_ = n;
}

void ProgramSettings::ProjectFileMemoryNrActSave(std::int32_t n) {
    ProjectFileMemoryNrAct = std::clamp<std::int32_t>(n, 0, 15);
    Reg().Transfer_One_FromTo_Reg("Save", &ProjectFileMemoryNrAct, "Long", "ProjectFileMemoryNrAct");
}

// If n is refused, the limit already in force is what gets saved.
void ProgramSettings::ProjectFileMemoryNrMaxSave(std::int32_t n) {
    SetProjectFileMemoryNrMax(n);
    Reg().Transfer_One_FromTo_Reg("Save", &projectFileMemoryNrMax_, "Long", "ProjectFileMemoryNrMax");
}

// Puts fileName first and returns the place it had before, or -1 if it was new; 0 means the limit
// is 0 and nothing was done. Names are compared without regard to case.
std::int16_t ProgramSettings::SetMemory(const std::string& fileName) {
    if (projectFileMemoryNrMax_ == 0) return 0;
    ProjectFileMemoryNrAct = std::clamp<std::int32_t>(ProjectFileMemoryNrAct, 0, projectFileMemoryNrMax_);
    const std::string wanted = ToUpperUtf8(fileName);
    int found = -1;
    for (int i = 1; i <= ProjectFileMemoryNrAct; ++i) {
        if (ToUpperUtf8(projectFileMemory_[static_cast<std::size_t>(i)]) == wanted) {
            found = i;
            break;
        }
    }
    auto& e = projectFileMemory_;
    if (projectFileMemoryNrMax_ == 1) {
        ProjectFileMemoryNrAct = 1;
        e[1] = fileName;
    } else if (found < 0) {
        if (ProjectFileMemoryNrAct < projectFileMemoryNrMax_) ++ProjectFileMemoryNrAct;
        // Copying runs from the end towards the front so that no entry is overwritten before it
        // has moved. With A, B, C and a limit of 3, adding D gives D, A, B; with a limit of 4, C
        // is kept in place 4.
        for (int i = ProjectFileMemoryNrAct - 1; i >= 1; --i)
            e[static_cast<std::size_t>(i + 1)] = e[static_cast<std::size_t>(i)];
        e[1] = fileName;
    } else {
        // Only the entries ahead of the found one move: choosing C in A, B, C gives C, A, B. The
        // new spelling of the name replaces the stored one.
        for (int i = found - 1; i >= 1; --i) e[static_cast<std::size_t>(i + 1)] = e[static_cast<std::size_t>(i)];
        e[1] = fileName;
    }
    return static_cast<std::int16_t>(found);
}

// Changes the stored list as well as building the menu: empty places are removed and the count is
// lowered, so menu order and list places agree afterwards.
std::vector<RecentFileEntry> ProgramSettings::SetIndivid() {
    std::vector<RecentFileEntry> menu;
    ProjectFileMemoryNrAct = std::clamp<std::int32_t>(ProjectFileMemoryNrAct, 0, 15);
    const int count = ProjectFileMemoryNrAct;
    auto& e = projectFileMemory_;
    for (int i = 1; i <= count && i <= ProjectFileMemoryNrAct; ++i) {
        if (e[static_cast<std::size_t>(i)].empty()) {
            // Closes the gap by moving later entries down one: A, empty, C becomes A, C with a
            // count of 2, and C is then handled at this same place.
            for (int k = i; k < ProjectFileMemoryNrAct; ++k) e[static_cast<std::size_t>(k)] = e[static_cast<std::size_t>(k + 1)];
            e[static_cast<std::size_t>(ProjectFileMemoryNrAct)].clear();
            --ProjectFileMemoryNrAct;
            if (i > ProjectFileMemoryNrAct) break;
            if (e[static_cast<std::size_t>(i)].empty()) {
                // Another empty entry moved in; stepping back lets the loop's increment return to
                // the same place.
                --i;
                continue;
            }
        }
        const std::string& entry = e[static_cast<std::size_t>(i)];
        RecentFileEntry r;
        r.Path = entry;
        // Stored paths may use either separator.
        std::string slashed = entry;
        std::replace(slashed.begin(), slashed.end(), '\\', '/');
        auto cut = slashed.rfind('/');
        if (cut == std::string::npos) {
            r.Caption = entry;
            r.LastPart = entry;
        } else {
            // The position found in the copy fits the original, because one byte replaced one
            // byte. "C:\P\House.kd7" gives the folder "C:\P" and the caption "House (C:\P)".
            r.Folder = entry.substr(0, cut);
            r.LastPart = entry.substr(cut + 1);
            std::string name = r.LastPart;
            if (name.size() >= 4 && ToLowerUtf8(name.substr(name.size() - 4)) == ".kd7") name.resize(name.size() - 4);
            if (Chars(r.Folder) > 60)
                r.Caption = name + " (" + FirstChars(r.Folder, 60) + "...)";
            else
                r.Caption = name + " (" + r.Folder + ")";
        }
        menu.push_back(std::move(r));
    }
    return menu;
}

std::string ProgramSettings::Standard_Header(int k) {
    switch (k) {
        case 0: return language_->Strings(2469);
        case 1: return language_->Strings(2471);
        case 2: return language_->Strings(2472);
        case 3: return language_->Strings(1766);
        default: break;
    }
    // Numbers 4 to 14 map to the eleven form texts 0 to 10; a number such as 15 gives "Std hd 15".
    if (k >= 4 && k <= 14) return blanketOriginal_[static_cast<std::size_t>(k - 4)];
    return "Std hd " + std::to_string(k);
}

void ProgramSettings::ResetBlanket() {
    const int texts[] = {832, 833, 2476, 835, 836, 983, 2475, 7085, 7086, 7087, 7088};
    // These texts must be filled first, since Standard_Header reads them for the numbers from 4
    // up.
    for (int i = 0; i <= 10; ++i) blanketOriginal_[static_cast<std::size_t>(i)] = language_->Strings(texts[i]);
    for (int p = 0; p < 30; ++p) {
        blanketHeader_[static_cast<std::size_t>(p)] = "Head " + std::to_string(p);
        blanketHeaderVisible_[static_cast<std::size_t>(p)] = 0;
        blanketHeaderIndex_[static_cast<std::size_t>(p)][0] = 0;
        blanketHeaderMLine_[static_cast<std::size_t>(p)] = 0;
    }
    const std::pair<int, int> standard[] = {{0, 0}, {1, 1}, {2, 2}, {22, 3}, {3, 4}, {13, 5},
                                            {23, 10}, {4, 6}, {14, 7}, {24, 8}, {5, 9}};
    for (auto [p, k] : standard) {
        blanketHeaderVisible_[static_cast<std::size_t>(p)] = 1;
        blanketHeaderIndex_[static_cast<std::size_t>(p)][0] = static_cast<std::int16_t>(k);
        blanketHeader_[static_cast<std::size_t>(p)] = Standard_Header(k);
    }
    // Has to follow the loop that clears this flag for all 30 lines.
    blanketHeaderMLine_[5] = 1;
}

}  // namespace kd7
