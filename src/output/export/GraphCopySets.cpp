/*
 * Turns the stored copy-size sets into `GraphCopyLook` values and back. `LookOf` and `Store` copy
 * the fields, while the class methods check the entry number against `count`, create a set where
 * one is needed and then read or write it. No state is cached here, so a call works on the
 * settings as they then stand.
 */
#include "output/export/GraphCopySets.h"

#include "settings/CopySizeClass.h"
#include "settings/ProgramSettings.h"

#include <algorithm>

namespace kd7 {
namespace {

GraphCopyLook LookOf(const CopySizeClass& set) {
    GraphCopyLook l;
    l.name = set.Name;
    l.fontSize = set.Fontsize;
    l.fontName = set.FontName;
    l.bold = set.FontBold;
    l.italic = set.FontItalic;
    l.height = set.Height;
    l.width = set.Width;
    l.legend = set.Legend;
    l.blackWhite = set.BW;
    return l;
}

// Every field but black-and-white, which only the window's own set keeps.
void Store(CopySizeClass& set, const GraphCopyLook& l) {
    set.Name = l.name;
    set.Fontsize = static_cast<float>(l.fontSize);
    set.FontName = l.fontName;
    set.FontBold = l.bold;
    set.FontItalic = l.italic;
    set.Height = static_cast<float>(l.height);
    set.Width = static_cast<float>(l.width);
    set.Legend = l.legend;
}

}  // namespace

// A stored count outside 0..100 is brought into range, so the loops and limits below can rely on
// it.
int GraphCopySets::count() const { return std::clamp<int>(s_.stapleSizeDataNrOf, 0, kMaxNamed); }

std::vector<std::string> GraphCopySets::entries() const {
    std::vector<std::string> e{"New"};
    for (int i = 1; i <= count(); ++i) {
        auto set = s_.StapleSizeData(i);
        // A missing set still gets an empty entry; skipping it would shift the later names away
        // from their set numbers.
        e.push_back(set ? set->Name : std::string());
    }
    return e;
}

std::optional<GraphCopyLook> GraphCopySets::own() const {
    if (!s_.StapleSizeDataIs(0)) return std::nullopt;
    auto set = s_.StapleSizeData(0);
    if (!set) return std::nullopt;
    return LookOf(*set);
}

void GraphCopySets::keepOwn(const GraphCopyLook& l) {
    s_.StapleSizeDataNew(0);
    auto set = s_.StapleSizeData(0);
    Store(*set, l);
    // `Store` leaves black-and-white alone, so it is written here for set 0.
    set->BW = l.blackWhite;
}

void GraphCopySets::keepOwnSize(double height, double width) {
    s_.StapleSizeDataNew(0);
    auto set = s_.StapleSizeData(0);
    set->Height = static_cast<float>(height);
    set->Width = static_cast<float>(width);
}

std::optional<int> GraphCopySets::save(int entry, const GraphCopyLook& l) {
    int number = entry;
    // With 3 sets, entries 0 and 7 both count as new and are saved as set 4.
    if (entry <= 0 || entry > count()) {
        // The store holds 100 named sets; a 101st is refused, not written over set 100.
        if (count() >= kMaxNamed) return std::nullopt;
        number = count() + 1;
        s_.StapleSizeDataNew(number);
    }
    auto set = s_.StapleSizeData(number);
    if (!set) return std::nullopt;
    Store(*set, l);
    return number;
}

std::optional<GraphCopyLook> GraphCopySets::load(int entry) const {
    if (entry <= 0 || entry > count()) return std::nullopt;
    auto set = s_.StapleSizeData(entry);
    if (!set) return std::nullopt;
    GraphCopyLook l = LookOf(*set);
    l.blackWhite = false;  // named sets keep no black-and-white
    return l;
}

int GraphCopySets::remove(int entry) {
    // An entry that names no set removes nothing and is returned as it came, negatives as 0.
    // Otherwise the entry before is selected: removing 3 gives 2, removing 1 gives 0, "New".
    if (entry <= 0 || entry > count()) return std::max(0, entry);
    s_.StapleSizeDataDelete(entry);
    return entry - 1;
}

}  // namespace kd7
