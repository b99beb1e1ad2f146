#pragma once
// Tariff files and favourites of the district-heating tariffs. A tariff file
// is the tariff text (Taxesystem_man_Class::SaveTextFile) in the Windows-1252
// code page; a favourite is a tariff file "Taxa_Fav_NN.ftx" (NN 01..15) in
// the user's data folder. Every file is written atomically; a file that
// cannot be read is a message, and what was held stays.
#include "base/Texts.h"
#include "model/supply/Taxesystem_man_Class.h"
#include "platform/UserDialogs.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kd7 {

inline constexpr int kMaxFavourites = 15;

// Reads a tariff file into `tariff`; false (after telling the user why) when
// it cannot be read or is damaged, and the tariff is unchanged.
// `texts`: the language the user is told in.
bool LoadTariffFile(const std::filesystem::path& file, Taxesystem_man_Class& tariff, UserDialogs& ui,
                    const Texts& texts = {});
// Writes the tariff text; false (after telling the user) when it cannot be written.
bool SaveTariffFile(const std::filesystem::path& file, const Taxesystem_man_Class& tariff, UserDialogs& ui,
                    const Texts& texts = {});

// The favourites in one folder (the program's is UserDataFolder()).
class TariffFavourites {
public:
    explicit TariffFavourites(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // The language the file faults are told in.
    void setTexts(Texts texts) { texts_ = std::move(texts); }

    std::filesystem::path File(int n) const;
    // The favourites' names, numbers 1..count. Reads the folder again and
    // closes gaps: a favourite whose lower numbers are missing is copied
    // down (the file of the higher number stays, as the list shows it
    // under its new number). A file that cannot be read is a message and
    // the list held stays as it was.
    bool DrawFavorits(UserDialogs& ui);
    const std::vector<std::string>& Names() const { return names_; }
    int Count() const { return static_cast<int>(names_.size()); }

    // Adds the tariff as the next favourite under `name`. With fifteen
    // favourites: "Max antal är 15!" and nothing is written. The tariff's
    // file name becomes the favourite's file.
    bool Favorits_Add(const std::string& name, Taxesystem_man_Class& tariff, UserDialogs& ui);
    // Asks which favourite to remove ("Ange index som ska tas bort!") and removes it.
    void Favorits_Sub(UserDialogs& ui);
    // Removes favourite n (1..count): the later ones move down a number.
    bool Favorits_Remove(int n, UserDialogs& ui);
    // Reads favourite n into the tariff.
    bool Load(int n, Taxesystem_man_Class& tariff, UserDialogs& ui) const;

private:
    std::filesystem::path folder_;
    std::vector<std::string> names_;
    Texts texts_;
};

}  // namespace kd7
