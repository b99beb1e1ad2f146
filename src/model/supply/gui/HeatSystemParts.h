#pragma once
// Heating-system parts (.bhp, one heating unit) between sets, without
// their windows: the insert dialog ("Lägg till del till värmesystemet")
// reads a part file and places its unit at a chosen priority of a set; the
// save dialog ("Spara del av värmesystemet") writes one unit of a set.
// Both work on the set they are given: the heat-supply editor's working
// set while the editor is open, the project's set from the main menu.
#include "base/Texts.h"
#include "model/supply/Primarenergi.h"
#include "platform/UserDialogs.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kd7 {

class PrimEnergyData;

inline constexpr const char* kHeatPartLoadFailed = "Misslyckade att hämta Uppvärmningssystem";
inline constexpr const char* kHeatPartSaveFailed = "Misslyckade att lagra Uppvärmningssystem";
inline constexpr const char* kHeatPartNewLine = "Ny del som ska läggas till";

// "Enhet " + position + " " + name: a line of both dialogs' lists, in
// `text`'s language (Swedish without one).
std::string HeatPartUnitLine(int position, const std::string& name, const Texts& text = {});

class HeatPartInsert {
public:
    // `set` is read for its units and count; nothing is changed before Insert.
    // The file dialog and the refusals speak `text`'s language (Swedish without one).
    HeatPartInsert(const Primärenergi& set, UserDialogs& ui, const PrimEnergyData* base = nullptr, Texts text = {});

    // The list: the units before the part, the part's line, the units after
    // it numbered as they will be after the insertion.
    std::vector<std::string> Lines() const;
    int InsertPosition() const { return position_; }
    int PartLine() const { return position_ - 1; }
    void Up();    // not above the first priority
    void Down();  // not below the place after the last unit
    // The set holds the most units it can: nothing can be inserted.
    bool Full() const;

    // Chooses a part file (the folder is remembered) and reads it. A full
    // set is told before any file is chosen; a cancelled choice says
    // nothing; a cut file or a file of another kind is told by name and the
    // part read before (if any) stays. True when a part was read.
    bool SelectFile(std::filesystem::path& folder);
    // Reads a chosen file (the dialog's way in as well as the tests').
    bool ReadFile(const std::filesystem::path& file);
    bool PartRead() const { return part_ != nullptr; }
    const PrimärEnergiUnits* Part() const { return part_.get(); }
    const std::string& FullFileName() const { return fileName_; }

    // Inserts the part at the chosen position; false (told, `set` unchanged)
    // without a part, in a full set or at a position the set cannot take.
    bool Insert(Primärenergi& set) const;

private:
    void fail(const std::string& cause) const;
    std::vector<std::string> names_;  // units 1..count
    int count_ = 0;
    int position_ = 1;
    std::string partLine_ = kHeatPartNewLine;
    std::string fileName_;
    std::shared_ptr<PrimärEnergiUnits> part_;
    UserDialogs& ui_;
    const PrimEnergyData* base_;
    Texts text_;
};

class HeatPartSave {
public:
    explicit HeatPartSave(const Primärenergi& set, const Texts& text = {});
    const std::vector<std::string>& Lines() const { return lines_; }
    void Select(int line) { line_ = line; }
    bool SaveEnabled() const { return line_ >= 0 && line_ < static_cast<int>(lines_.size()); }
    int Position() const { return line_ + 1; }

private:
    std::vector<std::string> lines_;
    int line_ = -1;
};

// Writes unit `position` of `set` to a part file chosen by the user
// (atomically). False when nothing was written: no such unit (told), the
// choice cancelled (silent), the file not writable (told); the dialog and
// messages in `text`'s language.
bool SaveHeatPart(const Primärenergi& set, int position, UserDialogs& ui, std::filesystem::path& folder,
                  const Texts& text = {});

}  // namespace kd7
