#pragma once
// The size sets of the graph copy: set 0 is the copy window's own last
// state, sets 1 to 100 the user's named sets (name, font, window size,
// legend; black-and-white is kept in set 0 only). Kept in the program
// settings; this is the window's bookkeeping without the window.
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class ProgramSettings;

// What the copy window shows and stores of a set.
struct GraphCopyLook {
    std::string name;
    double fontSize = 12;
    std::string fontName = "Arial";
    bool bold = false, italic = false;
    double height = 5000, width = 10000;  // the window's outer size in twips
    bool legend = true;
    bool blackWhite = false;
};

class GraphCopySets {
public:
    static constexpr int kMaxNamed = 100;
    explicit GraphCopySets(ProgramSettings& settings) : s_(settings) {}

    int count() const;
    // "New" and then the names of sets 1..count: entry i is set i.
    std::vector<std::string> entries() const;

    // The window's own last state; nothing when none was kept yet.
    std::optional<GraphCopyLook> own() const;
    void keepOwn(const GraphCopyLook& look);
    void keepOwnSize(double height, double width);

    // Saves under entry i (0 = a new set): the set number written, or
    // nothing when a new set has no room (100 named sets already).
    std::optional<int> save(int entry, const GraphCopyLook& look);
    // The look of set i (without its name), nothing when there is none.
    std::optional<GraphCopyLook> load(int entry) const;
    // Removes set i (i > 0; the sets above move down); the selection to show next.
    int remove(int entry);

private:
    ProgramSettings& s_;
};

}  // namespace kd7
