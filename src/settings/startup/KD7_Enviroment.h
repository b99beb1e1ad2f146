#pragma once
// The registry traces that each yearly edition of the program leaves: the
// project-file association, the program class and icon, the installer's
// entries, the per-user settings key and the shell's lists. One table holds
// them with the edition year as a placeholder ("¤¤¤¤"). On it: which older
// editions are present, the icon the project files show, moving one
// edition's traces to another, and removing them.
//
// Removing registry keys is never done on the side: every deletion names
// what it deletes and goes ahead only when the user says yes.
#include "base/Texts.h"
#include "platform/Registry.h"
#include "platform/UserDialogs.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

// Root keys as their handle values.
inline constexpr int32_t HKCR = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t HKCU = static_cast<int32_t>(0x80000001u);
inline constexpr int32_t HKLM = static_cast<int32_t>(0x80000002u);
inline constexpr int32_t HKU = static_cast<int32_t>(0x80000003u);

class KD7_Enviroment_part {
public:
    int32_t Root = -99;
    std::string KeyPath = "UNSET";
    std::string ValueName = "STANDARD";
    std::string Data = "FETCH";
    std::string SpareText;
    int32_t SpareNumber = 0;
    int32_t ValueType = 1;  // 0 none, 1 text, 3 binary, 4 32-bit number
    std::string UserKey = "UNSET";

    std::string GetValue_from_REG(int) const { return "Cant read yet!"; }
    bool Exist_This_REG(int) const { return false; }
};

class KD7_Enviroment {
public:
    static constexpr int kRecords = 46;
    static constexpr const char* kYearMark = "¤¤¤¤";

    KD7_Enviroment(Registry& registry, UserDialogs& ui);
    // The language of its questions and messages (the built-in words without one).
    void SetTexts(kd7::Texts texts) { texts_ = std::move(texts); }

    std::string UserId;
    int32_t NrOfEditions = 4;

    int32_t YearText(int position) const;
    bool ProgramVersionExist(int32_t year) const;
    int32_t RegPosition_Nr() const { return kRecords; }
    const KD7_Enviroment_part& RegPosition(int position) const;
    void RegPosition(int position, const KD7_Enviroment_part& record);

    std::string Standard_Icon();
    void Standard_Icon(const std::string& iconPath);

    void CheckIfAllVesionExist();
    bool CheckIfOneVesionExist(int32_t year) const;
    void SetActKD7(const std::string& installationFolder);

    // Each asks the user first, naming what is deleted; false when the user
    // says no (then nothing is changed).
    bool Halvmark_Delete();
    bool ProgramVersionDelete(int index, int other);
    int DeleteAKeyAndSUBKeys(int32_t root, const std::string& keyPath);
    void RecursiveDeleteKey(int32_t root, const std::string& keyPath);

    void GETUSERID() {}
    std::optional<Registry::Value> GetRegistryValue(int32_t root, const std::string& keyPath,
                                                    const std::string& valueName,
                                                    std::optional<Registry::Value> defaultValue = std::nullopt) const;

    std::string GetRecursiveSubkeys(int32_t root, const std::string& keyPath);
    std::string GetKeyAndSubKey(int32_t root, const std::string& keyPath);
    std::string GetEnumValue(int32_t root, const std::string& keyPath) const;
    const std::string& listing() const { return listing_; }

    static std::string RootName(int32_t root);

    // One planned change of ProgramVersionDelete.
    struct Change {
        enum Kind { DeleteKey, DeleteValue, Rewrite } kind;
        int32_t root;
        std::string keyPath;
        std::string valueName;
        std::string newText;
    };
    // What ProgramVersionDelete(index, other) would change, in order.
    std::vector<Change> PlanVersionDelete(int index, int other) const;

private:
    std::string said(int n, const char* builtIn, std::initializer_list<std::string> values = {}) const {
        return TextWith(texts_, n, builtIn, values);
    }
    kd7::Texts texts_;
    static std::optional<Hive> hiveOf(int32_t root);
    static std::string withYear(const std::string& s, const std::string& year);
    bool concerns(const KD7_Enviroment_part& r, const std::string& year) const;
    void deleteSubKeys(int32_t root, const std::string& keyPath);
    std::string extensionYear() const;
    std::string describe(const Change& c, const std::string& year2) const;

    Registry& registry_;
    UserDialogs& ui_;
    std::array<KD7_Enviroment_part, kRecords + 1> table_;
    std::array<int32_t, 6> years_{0, 2007, 2010, 2012, 2013, 0};
    std::array<int32_t, 5> checked_{0, 2007, 2010, 2012, 2013};
    std::array<bool, 5> found_{};
    std::string iconPath_;
    std::string listing_;
};

}  // namespace kd7
