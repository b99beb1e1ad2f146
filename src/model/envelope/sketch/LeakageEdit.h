#pragma once
// The leakage-description editor's working copy: names and the two
// air-change figures of the drawn building's leakage descriptions, added
// to, removed from and checked here, and stored into the building only by
// Store. The curve: the leakage grows with the square root of the
// difference between indoor (20 °C) and outdoor temperature.
#include <string>
#include <vector>

namespace kd7 {

class KD7ArchFile;

struct LeakageEntry {
    std::string name;
    float base = 0;  // air changes per hour with outdoor = room temperature
    float at20 = 0;  // air changes per hour 20 degrees colder outdoors
    int origin = -1; // its place (from 0) in the building when copied; -1 added here
};

// The curve of one pair of figures.
struct LeakageDescriptionCurve {
    bool valid = false;  // a >= 0 and a <= b
    double growth = 0;   // % per square root of a kelvin
    double top = 0;      // y = n(-30 °C)
    double scaleTop = 0, scaleStep = 0;
    // Air changes at outdoor temperature t (room 20 °C).
    double At(double t) const;
    double a = 0;
};

LeakageDescriptionCurve MakeLeakageCurve(double a, double b);

class LeakageEdit {
public:
    static constexpr int kMaxEntries = 256;
    static constexpr int TextFull = 9262;
    static constexpr const char* kNewName = "New Leakage Ref";

    // Copies the building's descriptions; `current` (from 1) is selected
    // when it names one, else the first.
    LeakageEdit(KD7ArchFile& arch, int current);

    const std::vector<LeakageEntry>& Entries() const { return entries_; }
    int Count() const { return static_cast<int>(entries_.size()); }
    int Current() const { return current_; }  // from 1; 0 for none
    void Select(int nr);
    LeakageEntry* CurrentEntry();

    // Appends "New Leakage Ref" with 0 and 0 and selects it; false when the
    // copy is full (256 entries).
    bool Add();
    // Removes the current entry when it is not the only one; the later
    // entries move up and the current number stays, limited to the count.
    bool RemoveCurrent();
    // The figures a building may take: 0 <= a <= b.
    static bool Acceptable(double a, double b) { return !(a > b || a < 0); }
    // The copy into the building ("Spara"); false (nothing stored) when the
    // current figures are refused. Constructions keep the description they
    // referred to where it moved up; one whose description was removed
    // falls back to the first.
    bool Store();

private:
    KD7ArchFile& arch_;
    std::vector<LeakageEntry> entries_;
    int current_ = 0;
};

}  // namespace kd7
