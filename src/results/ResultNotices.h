#pragma once
// Where the result model reports what it cannot do (an item name it does not
// know). It reports and goes on: a calculation is never stopped by it.
#include "platform/UserDialogs.h"

#include <set>
#include <string>
#include <string_view>

namespace kd7 {

class ResultNotices {
public:
    virtual ~ResultNotices() = default;
    virtual void Notice(std::string_view text) = 0;
};

// Shows each distinct text once in a message box with the standard title, so
// that a wrong name inside the class loop does not ask for thousands of OKs.
// One per calculation (or per window) is the intended life.
class DialogResultNotices final : public ResultNotices {
public:
    explicit DialogResultNotices(UserDialogs& ui) : ui_(ui) {}
    void Notice(std::string_view text) override {
        if (said_.emplace(text).second) ui_.message(text, {}, MessageIcon::None);
    }

private:
    UserDialogs& ui_;
    std::set<std::string, std::less<>> said_;
};

}  // namespace kd7
