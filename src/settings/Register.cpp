/*
 * Reads and writes single registry values under a root given by number, and moves one program
 * setting at a time between the registry and a caller's variable. HiveOf first turns the root into
 * a hive; for a root it does not map, a read gives the empty value and a write or delete does
 * nothing. Transfer_One_FromTo_Reg builds on the Get and Set methods and converts between the
 * stored kind and the variable's type, so a number can be kept as text and a text as a number.
 */
#include "settings/Register.h"

#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/Numerics.h"

#include <optional>
#include <type_traits>

namespace kd7 {

namespace {

std::optional<Hive> HiveOf(std::uint32_t root) {
    switch (root) {
    case Register::HKEY_CLASSES_ROOT: return Hive::ClassesRoot;
    case Register::HKEY_CURRENT_USER: return Hive::CurrentUser;
    case Register::HKEY_LOCAL_MACHINE: return Hive::LocalMachine;
    default: return std::nullopt;  // HKEY_USERS and others are not kept here
    }
}

// A stored setting that does not fit its variable (a damaged registry file)
// reads as 0, as a missing one does.
template <typename T>
T Fitting(double v) {
    // CLng and CInt throw RangeError for a number outside their type. Caught here, a stored 70000
    // read into a 16-bit variable becomes 0 instead of ending the read.
    try {
        if constexpr (std::is_same_v<T, std::int32_t>) return CLng(v);
        else return CInt(v);
    } catch (const RangeError&) {
        return 0;
    }
}

template <typename T>
T FittingText(const std::string& text) {
    // Val runs before Fitting is entered, so a RangeError from Val itself needs its own catch.
    try {
        return Fitting<T>(Val(text));
    } catch (const RangeError&) {
        return 0;
    }
}

}  // namespace

std::string Register::TempDir() {
    std::string t = TempFolder().string();
    // The separator is added only where it is missing, and an empty path stays empty rather than
    // turning into the root folder "/".
    if (!t.empty() && t.back() != '/') t += '/';
    return t;
}

std::string Register::GetRegString(std::uint32_t root, std::string_view key, std::string_view name) const {
    auto hive = HiveOf(root);
    if (!hive) return {};
    auto v = registry_.value(*hive, key, name);
    if (!v) return {};
    const std::string* s = std::get_if<std::string>(&*v);
    if (!s) return {};
    // Without a NUL, find gives npos and substr takes the whole text.
    return s->substr(0, s->find('\0'));
}

void Register::SetRegString(std::uint32_t root, std::string_view key, std::string_view name, std::string_view text) {
    auto hive = HiveOf(root);
    if (!hive) return;
    // Only KD7Error is swallowed; an exception of another kind still reaches the caller.
    try {
        registry_.setString(*hive, key, name, text);
    } catch (const KD7Error&) {
    }
}

std::int32_t Register::GetRegLong(std::uint32_t root, std::string_view key, std::string_view name) const {
    auto hive = HiveOf(root);
    if (!hive) return 0;
    auto v = registry_.value(*hive, key, name);
    if (!v) return 0;
    const std::int32_t* n = std::get_if<std::int32_t>(&*v);
    return n ? *n : 0;
}

void Register::SetRegLong(std::uint32_t root, std::string_view key, std::string_view name, std::int32_t value) {
    auto hive = HiveOf(root);
    if (!hive) return;
    try {
        registry_.setDword(*hive, key, name, value);
    } catch (const KD7Error&) {
    }
}

void Register::DeleteRegKey(std::uint32_t root, std::string_view key) {
    auto hive = HiveOf(root);
    // A key with sub-keys is left whole, its own values included.
    if (!hive || !registry_.keyExists(*hive, key) || !registry_.subKeys(*hive, key).empty()) return;
    try {
        registry_.deleteKey(*hive, key);
    } catch (const KD7Error&) {
    }
}

// The type word picks the stored kind, the variant picks the conversion. A setting must be read
// with the word it was saved with, since a "Long" read as "String" gives "". A wrong word shows a
// message and leaves both the variable and the registry untouched.
void Register::Transfer_One_FromTo_Reg(std::string_view direction, RegValueRef value, std::string_view typeWord,
                                       std::string_view name) {
    if (direction == "Save") {
        if (typeWord == "String") {
            const std::string text = std::visit(
                [](auto* p) -> std::string {
                    if constexpr (std::is_same_v<std::remove_pointer_t<decltype(p)>, std::string>) return *p;
                    else return std::to_string(*p);
                },
                value);
            SetRegString(HKEY_CURRENT_USER, ProgramKey, name, text);
        } else if (typeWord == "Long") {
            // A text variable is turned into a number before anything is written, so a RangeError
            // from the conversion leaves the stored value as it was and goes on to the caller.
            const std::int32_t n = std::visit(
                [](auto* p) -> std::int32_t {
                    if constexpr (std::is_same_v<std::remove_pointer_t<decltype(p)>, std::string>)
                        return CLng(Val(*p));
                    else return *p;
                },
                value);
            SetRegLong(HKEY_CURRENT_USER, ProgramKey, name, n);
        } else {
            ui_.message(TextWith(texts_, 19600, "Error printing in Transfer_One_FromTo_Reg Types=%1", {std::string(typeWord)}));
        }
    } else if (direction == "Read") {
        if (typeWord == "String") {
            // The text is fetched once, then converted to the variable's type; a missing value
            // arrives as "" and overwrites what the caller had.
            const std::string text = GetRegString(HKEY_CURRENT_USER, ProgramKey, name);
            std::visit(
                [&](auto* p) {
                    using T = std::remove_pointer_t<decltype(p)>;
                    if constexpr (std::is_same_v<T, std::string>) *p = text;
                    else *p = FittingText<T>(text);
                },
                value);
        } else if (typeWord == "Long") {
            const std::int32_t n = GetRegLong(HKEY_CURRENT_USER, ProgramKey, name);
            std::visit(
                [&](auto* p) {
                    using T = std::remove_pointer_t<decltype(p)>;
                    if constexpr (std::is_same_v<T, std::string>) *p = std::to_string(n);
                    else if constexpr (std::is_same_v<T, std::int32_t>) *p = n;
                    else *p = Fitting<T>(n);
                },
                value);
        } else {
            ui_.message(TextWith(texts_, 19601, "Error reading in Transfer_One_FromTo_Reg Types=%1", {std::string(typeWord)}));
        }
    } else {
        ui_.message(TextWith(texts_, 19602, "Error in Transfer_One_FromTo_Reg Direction=%1", {std::string(direction)}));
    }
}

}  // namespace kd7
