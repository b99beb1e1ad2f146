#pragma once
// The library of standard buildings: one folder per building type under the
// library folder, each construction a project file ("name.kd7") with an
// optional description ("name.kdi"). The names users type become folder and
// file names, so a name is accepted only when it cannot leave its folder,
// and every path is checked to lie inside the library before anything is
// created, moved or deleted. Deletions list what they remove and ask once.
// Also the scaling of a started building to a new length, width and storeys.
#include "base/Texts.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kd7 {

class UserDialogs;
struct BuildingInput;

// Why a typed name cannot be a type or construction name; empty when it can.
// Refused: empty, longer than 64 characters, a path separator, "..", a
// control character or a leading dot.
std::string NameFault(const std::string& name);

// Whether `path` lies inside `root` (both taken as they would resolve).
bool LiesInside(const std::filesystem::path& root, const std::filesystem::path& path);

// The started building scaled to length L and width W (metres) and N
// storeys, the storey height kept: directions 0 and 2 take the length, 1
// and 3 the width, windows and doors keep their share of their facade, the
// roof its share of the ground area; each value rounded to four digits.
void ScaleStandardBuilding(BuildingInput& b, double L, double W, double N);

class StandardLibrary {
public:
    struct Services {
        UserDialogs& ui;
        kd7::Texts text;
    };
    StandardLibrary(std::filesystem::path root, Services services);

    const std::filesystem::path& Root() const { return root_; }
    // The types (folders) and the constructions of a type, by name, at most
    // 101 each; a missing library has none.
    std::vector<std::string> Types() const;
    std::vector<std::string> Constructions(const std::string& type) const;
    std::filesystem::path ProjectFile(const std::string& type, const std::string& name) const;
    std::filesystem::path DescriptionFile(const std::string& type, const std::string& name) const;

    // Each command tells the user why it refused and then returns false;
    // nothing is changed then.
    bool NewType(const std::string& name);
    bool RenameType(const std::string& type, const std::string& name);
    bool DeleteType(const std::string& type);
    // `write` writes the current project to the file it is given.
    bool NewConstruction(const std::string& type, const std::string& name, const std::string& description,
                         const std::function<bool(const std::filesystem::path&)>& write);
    bool RenameConstruction(const std::string& type, const std::string& from, const std::string& to);
    bool DeleteConstruction(const std::string& type, const std::string& name);
    // Writes the current project over a stored construction after asking.
    bool StoreData(const std::string& type, const std::string& name,
                   const std::function<bool(const std::filesystem::path&)>& write);
    std::string Description(const std::string& type, const std::string& name) const;
    bool StoreDescription(const std::string& type, const std::string& name, const std::string& text);

private:
    std::string text(int n, const char* fallback) const;
    bool nameOk(const std::string& name) const;
    bool inside(const std::filesystem::path& p) const;
    bool constructionExists(const std::string& type, const std::string& name) const;
    void exists() const;

    std::filesystem::path root_;
    Services s_;
};

}  // namespace kd7
