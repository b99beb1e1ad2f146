#pragma once
// The program's thin layer over the registry (here the file-backed one of
// the platform) and the temporary folder. Reads give
// "" or 0 when the key or value is missing or of another kind; failed
// writes and deletes leave the registry as it was and are not reported.
#include "base/Texts.h"
#include "platform/Registry.h"
#include "platform/UserDialogs.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kd7 {

// A setting held in the registry: the caller's text or whole number.
using RegValueRef = std::variant<std::string*, std::int32_t*, std::int16_t*>;

class Register {
public:
    static constexpr std::uint32_t HKEY_CLASSES_ROOT = 0x80000000u;
    static constexpr std::uint32_t HKEY_CURRENT_USER = 0x80000001u;
    static constexpr std::uint32_t HKEY_LOCAL_MACHINE = 0x80000002u;
    static constexpr std::uint32_t HKEY_USERS = 0x80000003u;
    // The program's own key under HKEY_CURRENT_USER.
    static constexpr const char* ProgramKey = "Software\\Halvmark\\KD7_2017";

    // `texts`: the language of the messages of a wrong transfer (English without one).
    Register(Registry& registry, UserDialogs& ui, Texts texts = {})
        : registry_(registry), ui_(ui), texts_(std::move(texts)) {}

    // The system's temporary folder, with its trailing separator.
    static std::string TempDir();

    // A text value (cut at its first NUL); "" for a number or a missing value.
    std::string GetRegString(std::uint32_t root, std::string_view key, std::string_view name) const;
    // Creates the key and any missing keys above it.
    void SetRegString(std::uint32_t root, std::string_view key, std::string_view name, std::string_view text);
    // A 32-bit number; 0 for a text (even "5") or a missing value.
    std::int32_t GetRegLong(std::uint32_t root, std::string_view key, std::string_view name) const;
    void SetRegLong(std::uint32_t root, std::string_view key, std::string_view name, std::int32_t value);
    // Deletes the key only when it has no sub-keys.
    void DeleteRegKey(std::uint32_t root, std::string_view key);

    // One setting under the program key: direction "Save" or "Read", type
    // word "String" or "Long", compared exactly. A read replaces the value
    // (by "" or 0 when it is missing). Another word is told in a message, in
    // the language; the routine's name and the word stay as they stand.
    void Transfer_One_FromTo_Reg(std::string_view direction, RegValueRef value, std::string_view typeWord,
                                 std::string_view name);

private:
    Registry& registry_;
    UserDialogs& ui_;
    Texts texts_;
};

}  // namespace kd7
