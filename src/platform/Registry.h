#pragma once
// The Windows registry's semantics on files: one hive file per root under the
// user's configuration folder. Key paths and value names are case-blind;
// a missing value reads as "" or 0; deleting a key deletes its subkeys; every
// change is written at once, atomically.
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kd7 {

enum class Hive { CurrentUser, LocalMachine, ClassesRoot };

class Registry {
public:
    using Value = std::variant<std::string, std::int32_t>;

    // Hive files live in `folder` (created on the first write).
    explicit Registry(std::filesystem::path folder);

    bool keyExists(Hive hive, std::string_view key) const;
    bool valueExists(Hive hive, std::string_view key, std::string_view name) const;
    std::optional<Value> value(Hive hive, std::string_view key, std::string_view name) const;
    // A 32-bit value reads as its decimal text.
    std::string getString(Hive hive, std::string_view key, std::string_view name) const;
    // A text value reads as its leading number.
    std::int32_t getDword(Hive hive, std::string_view key, std::string_view name) const;

    void createKey(Hive hive, std::string_view key);
    void setString(Hive hive, std::string_view key, std::string_view name, std::string_view text);
    void setDword(Hive hive, std::string_view key, std::string_view name, std::int32_t v);
    void deleteValue(Hive hive, std::string_view key, std::string_view name);
    // Deletes the key with all its subkeys; true if it existed.
    bool deleteKey(Hive hive, std::string_view key);

    // Direct subkey names and value names, in the case they were created with, sorted.
    std::vector<std::string> subKeys(Hive hive, std::string_view key) const;
    std::vector<std::string> valueNames(Hive hive, std::string_view key) const;

    // Reads the hive files again (what another program instance wrote).
    void reload();

    std::filesystem::path hiveFile(Hive hive) const;

    // The text form of a hive, and its parser; a malformed hive throws FormatError.
    struct Key {
        std::string name;                                            // full path as created
        std::map<std::string, std::pair<std::string, Value>> values;  // folded name -> (name, value)
    };
    using HiveData = std::map<std::string, Key>;  // folded full path -> key
    static std::string Serialize(const HiveData& data);
    static HiveData Parse(std::string_view text);

private:
    HiveData& hive(Hive h);
    const HiveData& hive(Hive h) const;
    void load(Hive h);
    void save(Hive h);
    const Key* findKey(Hive h, std::string_view key) const;
    Key& ensureKey(Hive h, std::string_view key);

    std::filesystem::path folder_;
    HiveData hives_[3];
    mutable std::recursive_mutex mutex_;
};

// "Software/Halvmark\\KD7_" -> "software\\halvmark\\kd7_": one separator, folded case, no edge separators.
std::string NormalizeRegistryKey(std::string_view key);

}  // namespace kd7
