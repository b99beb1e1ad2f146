#pragma once
// The program's named locations: for every kind of file it works with, a
// directory, a default file name, an information-file name and an update
// flag (`AdressSpec`), reachable by name, by entry name and by code 0 to 22.
// Directories are held with '/' separators; a stored text may use either.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

class ProgramSettings;
class IniFile;
class Register;

class AdressSpec {
public:
    AdressSpec();

    std::string FileName;
    std::string InfoFileName;
    std::string Dir;  // without a trailing separator
    std::int16_t Update = 1;

    std::shared_ptr<AdressSpec> CopyOf() const;
    // Dir from a full file path: everything before its last separator (one
    // that is not the first character).
    void SetDir(std::string_view path);
    // One block of typed field lines under `key`.
    int filing(IniFile& file, int direction, const std::string& key);
    // The four registry values under `prefix`: "Save" writes, "Read" reads.
    void FromTo_Reg(Register& registry, std::string_view direction, const std::string& prefix);
    // One entry line: name TAB Dir TAB FileName TAB Update.
    std::string Save(std::string_view name) const;
    // Reads an entry line; the name when all three TABs are there, else "UnSpec".
    std::string load(std::string_view line);
};

using AdressSpecPtr = std::shared_ptr<AdressSpec>;

class Adress {
public:
    static constexpr int kCodes = 23;
    enum Code : int {
        ProgramCode = 0, IniCode = 1, LanguageCode = 2, ReservedCode = 3, ClimateCode = 4,
        ClimateKLMCode = 5, ScheduleCode = 6, ProjectCode = 7, MaterialCode = 8, WindowCode = 9,
        PeopleCode = 10, AuthorityCode = 11, AshraeCode = 12, EnergyCode = 13, TypeBuildCode = 14,
        ReportsCode = 15, HeatPlantCode = 16, PrimenergyCode = 17, TypeStart1Code = 18,
        TypeStart2Code = 19, ClimateControlCode = 20, TypeStart3Code = 21, AverageYearCode = 22
    };

    Adress();

    // Entry properties: the getter creates a fresh entry in an empty slot.
    const AdressSpecPtr& Program() { return named(ProgramCode); }
    const AdressSpecPtr& Ini() { return named(IniCode); }
    const AdressSpecPtr& Language() { return named(LanguageCode); }
    const AdressSpecPtr& Reports() { return named(ReportsCode); }
    const AdressSpecPtr& Climate() { return named(ClimateCode); }
    const AdressSpecPtr& ClimateControl() { return named(ClimateControlCode); }
    const AdressSpecPtr& Primenergy() { return named(PrimenergyCode); }
    const AdressSpecPtr& ClimateKLM() { return named(ClimateKLMCode); }
    const AdressSpecPtr& Schedule() { return named(ScheduleCode); }
    const AdressSpecPtr& Project() { return named(ProjectCode); }
    const AdressSpecPtr& Material() { return named(MaterialCode); }
    const AdressSpecPtr& Window() { return named(WindowCode); }
    const AdressSpecPtr& People() { return named(PeopleCode); }
    const AdressSpecPtr& Authority() { return named(AuthorityCode); }
    const AdressSpecPtr& Ashrae() { return named(AshraeCode); }
    const AdressSpecPtr& AverageYear() { return named(AverageYearCode); }
    const AdressSpecPtr& Energy() { return named(EnergyCode); }
    const AdressSpecPtr& TypeBuild() { return named(TypeBuildCode); }
    const AdressSpecPtr& HeatPlant() { return named(HeatPlantCode); }
    const AdressSpecPtr& TypeStart1() { return named(TypeStart1Code); }
    const AdressSpecPtr& TypeStart2() { return named(TypeStart2Code); }
    const AdressSpecPtr& TypeStart3() { return named(TypeStart3Code); }
    // The entry in list slot `code`; throws RangeError outside 0 to 22.
    const AdressSpecPtr& AressReg(int code) const;
    // Replaces entry `code` in both views; throws RangeError outside 0 to 22.
    void Change(int code, AdressSpecPtr entry);

    ProgramSettings* Parent() const { return parent_; }
    void SetParent(ProgramSettings* parent) { parent_ = parent; }

    // The defaults under `path` (the program directory); returns 1.
    std::int16_t reset(std::string_view path);

    // The directory of the named entry, re-based on the program directory
    // when it no longer exists; empty (after a message) for an unknown name.
    std::string DirName(std::string_view name);
    // The file name of the named entry, plain or in its language form.
    std::string FileName(std::string_view name);

    int filing(IniFile& file, int direction, std::string& value);
    // After a settings file is read: a stored folder that is not there
    // becomes the data folder's own where that one is, with one word naming
    // them below the data folder. Gives the folders replaced.
    std::vector<std::string> replaceMissingFolders();
    void Transfer_One_FromTo_Reg(Register& registry, std::string_view direction);

    // The entry line form of the table, one line per filed entry.
    std::string Save() const;
    void load(std::string_view text);

    // Registry prefix and settings-file block key of each filed entry, in
    // the order the file and the registry take them.
    struct Filed {
        Code code;
        std::string_view key;
    };
    static const std::array<Filed, 21>& FileOrder();

private:
    const AdressSpecPtr& named(Code code);
    void message(const std::string& text) const;

    std::array<AdressSpecPtr, kCodes> named_{};
    std::array<AdressSpecPtr, kCodes> list_{};
    ProgramSettings* parent_ = nullptr;
};

}  // namespace kd7
