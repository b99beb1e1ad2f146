/*
 * Moves tariffs between disk and memory, and keeps the user's favourites as a run of numbered
 * files. Loading turns code page text into UTF-8 and lets Taxesystem_man_Class parse it; saving
 * takes the opposite path and ends in an atomic write. A KD7Error on either path becomes a message
 * and a false result. In the favourites class, names_ stands for files 1..Count(), so DrawFavorits
 * has to fill it from the folder before adding or removing by number makes sense. Adding and
 * removing change the files first, then the list, and finish with another DrawFavorits.
 */
#include "model/supply/TariffFiles.h"

#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <cstdio>
#include <optional>
#include <system_error>

namespace kd7 {

namespace {

// No tariff text comes near this; a larger file is not one.
constexpr std::uintmax_t kMaxTariffFileBytes = 1u << 20;

std::string Utf8Text(const std::filesystem::path& file) {
    // The view below points into b, so b has to live until the conversion is done.
    const Bytes b = ReadFileBytes(file, kMaxTariffFileBytes);
    return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
}

// The tariff of a file, checked whole; nothing when it cannot be read.
std::string CannotRead(const std::filesystem::path& file, const std::exception& e, const Texts& texts) {
    return TextWith(texts, 11026, "The tariff file %1 cannot be read: %2", {file.string(), ReasonIn(e, texts)});
}

// Parses into a fresh object, unlike LoadTariffFile, so nothing from a tariff in use can fill in
// values the file lacks.
std::optional<Taxesystem_man_Class> ReadTariff(const std::filesystem::path& file, UserDialogs& ui, const Texts& texts) {
    try {
        Taxesystem_man_Class t;
        t.LoadTextFile(Utf8Text(file));
        return t;
    } catch (const KD7Error& e) {
        ui.message(CannotRead(file, e, texts), TextOrDefault(texts, 11029, "Tariff"), MessageIcon::Warning);
        return std::nullopt;
    }
}

bool Exists(const std::filesystem::path& p) {
    // With an error code a path that cannot be examined counts as absent instead of throwing; a
    // directory of that name does too.
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

bool LoadTariffFile(const std::filesystem::path& file, Taxesystem_man_Class& tariff, UserDialogs& ui, const Texts& texts) {
    try {
        // Starting from a copy of the current tariff keeps the values the file does not mention.
        // The caller's object is replaced after the whole text has parsed.
        Taxesystem_man_Class t = tariff;
        t.LoadTextFile(Utf8Text(file));
        t.Filnamn = file.string();
        tariff = std::move(t);
        return true;
    } catch (const KD7Error& e) {
        ui.message(CannotRead(file, e, texts), TextOrDefault(texts, 11030, "Load tariff"), MessageIcon::Warning);
        return false;
    }
}

bool SaveTariffFile(const std::filesystem::path& file, const Taxesystem_man_Class& tariff, UserDialogs& ui,
                    const Texts& texts) {
    try {
        WriteFileAtomic(file, Utf8ToCp1252(tariff.SaveTextFile()));
        return true;
    } catch (const KD7Error& e) {
        ui.message(TextWith(texts, 11027, "The tariff file %1 cannot be written: %2", {file.string(), ReasonIn(e, texts)}),
                   TextOrDefault(texts, 11031, "Save tariff"), MessageIcon::Warning);
        return false;
    }
}

std::filesystem::path TariffFavourites::File(int n) const {
    char name[32];
    // Number 3 gives "Taxa_Fav_03.ftx"; the buffer has room for any int.
    std::snprintf(name, sizeof name, "Taxa_Fav_%02d.ftx", n);
    return folder_ / name;
}

bool TariffFavourites::DrawFavorits(UserDialogs& ui) {
    // Read every favourite first: a damaged one changes neither the list nor the folder.
    struct Found {
        int number;
        std::string name;
    };
    std::vector<Found> found;
    for (int i = 1; i <= kMaxFavourites; ++i) {
        if (!Exists(File(i))) continue;
        const std::optional<Taxesystem_man_Class> t = ReadTariff(File(i), ui, texts_);
        // ReadTariff has already told the user, so one unreadable file just ends the listing with
        // names_ untouched.
        if (!t) return false;
        found.push_back({i, t->Namn});
    }
    // Close the gaps. A favourite moves (written under its new number, then
    // its old file removed), so that the next listing finds it once.
    try {
        // Files 2 and 5 become 1 and 2. The list is in rising order, so a target number is either
        // unused or already vacated, and no favourite still to be moved is overwritten.
        for (std::size_t k = 0; k < found.size(); ++k) {
            const int to = static_cast<int>(k) + 1;
            if (found[k].number == to) continue;
            WriteFileAtomic(File(to), ReadFileBytes(File(found[k].number), kMaxTariffFileBytes));
            std::filesystem::remove(File(found[k].number));
            found[k].number = to;
        }
    } catch (const std::exception& e) {
        ui.message(TextWith(texts_, 11028, "The favourites cannot be put in order: %1", {ReasonIn(e, texts_)}),
                   TextOrDefault(texts_, 11032, "Favourites"), MessageIcon::Warning);
        return false;
    }
    names_.clear();
    for (const Found& f : found) names_.push_back(f.name);
    return true;
}

bool TariffFavourites::Favorits_Add(const std::string& name, Taxesystem_man_Class& tariff, UserDialogs& ui) {
    if (Count() >= kMaxFavourites) {
        ui.message(TextWith(texts_, 10829, "The most is %1!", {std::to_string(kMaxFavourites)}),
                   TextOrDefault(texts_, 11032, "Favourites"));
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // The name goes on a copy: the caller's tariff keeps its own Namn and gets the new Filnamn
    // once the save has succeeded.
    Taxesystem_man_Class named = tariff;
    named.Namn = name;
    const std::filesystem::path file = File(Count() + 1);
    if (!SaveTariffFile(file, named, ui, texts_)) return false;
    tariff.Filnamn = file.string();
    names_.push_back(name);
    DrawFavorits(ui);
    return true;
}

void TariffFavourites::Favorits_Sub(UserDialogs& ui) {
    if (Count() == 0) return;
    const std::optional<std::string> answer = ui.inputText(TextOrDefault(texts_, 10830, "Give the index to remove!"),
                                                                TextOrDefault(texts_, 10831, "Remove the favourite of index"), "1");
    if (!answer) return;
    int n = 0;
    try {
        std::size_t used = 0;
        // Leading digits are enough, so "3 abc" means 3. Text without a number, or one too large
        // for an int, throws and is treated like a cancelled dialog.
        n = std::stoi(*answer, &used);
    } catch (const std::exception&) {
        return;
    }
    if (n > 0) Favorits_Remove(n, ui);
}

bool TariffFavourites::Favorits_Remove(int n, UserDialogs& ui) {
    if (n < 1 || n > Count()) {
        ui.message(TextWith(texts_, 10832, "There is no favourite of index %1.", {std::to_string(n)}),
                   TextOrDefault(texts_, 11032, "Favourites"), MessageIcon::Warning);
        return false;
    }
    try {
        // Removing 2 of 4 copies 3 to 2 and then 4 to 3. Going upwards matters, since each file
        // must be read before it is overwritten.
        for (int i = n; i < Count(); ++i)
            WriteFileAtomic(File(i), ReadFileBytes(File(i + 1), kMaxTariffFileBytes));
        // The last file now has its copy one number down. Removing a number that has no file is
        // not an error, so the loop can run to the maximum.
        for (int i = Count(); i <= kMaxFavourites; ++i) std::filesystem::remove(File(i));
    } catch (const std::exception& e) {
        ui.message(TextWith(texts_, 10833, "The favourite cannot be removed: %1", {ReasonIn(e, texts_)}),
                   TextOrDefault(texts_, 11032, "Favourites"), MessageIcon::Warning);
        // Some files may have moved before the failure, so the list is read again from the folder.
        DrawFavorits(ui);
        return false;
    }
    names_.erase(names_.begin() + (n - 1));
    DrawFavorits(ui);
    return true;
}

bool TariffFavourites::Load(int n, Taxesystem_man_Class& tariff, UserDialogs& ui) const {
    // Goes by the file on disk and not by names_, so a favourite deleted since the last listing
    // gets its own message.
    if (!Exists(File(n))) {
        ui.message(TextWith(texts_, 11033, "The file %1 that holds the data cannot be found!", {File(n).string()}),
                   TextOrDefault(texts_, 11032, "Favourites"), MessageIcon::Warning);
        return false;
    }
    return LoadTariffFile(File(n), tariff, ui, texts_);
}

}  // namespace kd7
