#pragma once
// An editor's check of a typed value before its OK stores it. The bounds are
// the ones the project reader reads the same stored field within (the table
// in files/StoredValueBounds): a value an editor took beyond them would be
// saved, and the saved project then refused when it is opened again. The
// messages name the box as its window captions it, what it holds and the
// bounds; the stored value stays. Qt-free.
#include "base/Texts.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kd7 {

class UserDialogs;

struct StoredBounds {
    Texts text;
    UserDialogs* ui = nullptr;
    char decimalSign = '.';
    std::string title;  // the messages' title: the editor's

    // The bounds of the stored `field` as a message gives them ("0 to 100 %").
    std::string bounds(std::string_view field) const;
    // True when `value` lies within the bounds of the stored `field` (or is
    // its mark for "not set"); otherwise one message, and false.
    bool within(std::string_view field, const std::string& caption, double value) const;
    // The text typed into a box that writes `field`, read by `read` (the
    // editor's own reading of its decimal sign): its number, or nothing
    // after one message where it is empty, no number or outside the bounds.
    std::optional<double> typed(std::string_view field, const std::string& caption, const std::string& text,
                                const std::function<std::optional<double>(const std::string&)>& read) const;
};

}  // namespace kd7
