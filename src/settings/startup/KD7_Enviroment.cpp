/*
 * Finds, rewrites and deletes the registry traces of the yearly editions, working from a table of
 * 46 records whose texts carry a year mark. The constructor fills the table; later operations put
 * a year in place of the mark and turn a record's root into a Hive through hiveOf, which has no
 * answer for HKEY_USERS. PlanVersionDelete reads the registry and lists the changes;
 * ProgramVersionDelete shows that list, asks, and carries it out in the same order.
 * ProgramVersionExist answers from what CheckIfAllVesionExist stored, so that must run first.
 * GetKeyAndSubKey restarts the shared text listing_ and GetRecursiveSubkeys extends it.
 */
#include "settings/startup/KD7_Enviroment.h"

#include "base/SubscriptError.h"
#include "platform/Errors.h"

#include <cstdio>

namespace kd7 {

namespace {

constexpr const char* kQ = "\"";
// The templates keep the year mark until a record is used. The later ones are built from the
// earlier ones, and objects like these are initialised from top to bottom within a source file, so
// kFolder must stay before kExeUpper and kExeUpper before kOpenUpper.
const std::string kFolder = "C:\\Program Files\\KD7 ¤¤¤¤";
const std::string kExeUpper = kFolder + "\\KD7_¤¤¤¤.EXE";
const std::string kOpenUpper = kExeUpper + " %1";
const std::string kMuiCache = "Local Settings\\Software\\Microsoft\\Windows\\Shell\\MuiCache";
const std::string kOpenWithList = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.kd7\\OpenWithList";
const std::string kRecentDocs = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RecentDocs\\.kd7";
const std::string kUninstall = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kd7_¤¤¤¤";
// The account sub-key of the HKEY_USERS records; no operation uses them.
const std::string kUserSid = "S-1-5-21-0000000000-0000000000-0000000000-1000";

// Replaces from left to right and goes on searching after the inserted text, so a replacement that
// contains the searched text is not replaced again and the loop ends.
void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    // An empty search text is found at every position, which would keep the loop going for ever.
    if (from.empty()) return;
    for (std::size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
        s.replace(p, from.size(), to);
}

// True when the key is the tree's top key or lies below it. Both are normalised first so that two
// spellings of a path can compare equal. The added backslash stops a mere prefix from counting:
// "KD7_2010" covers "KD7_2010\shell" but not "KD7_2010x".
bool underKey(const std::string& key, const std::string& tree) {
    std::string k = NormalizeRegistryKey(key), t = NormalizeRegistryKey(tree);
    return k == t || k.rfind(t + "\\", 0) == 0;
}

}  // namespace

// Fills positions 1 to 46; slot 0 stays a default record, so positions can be used as indices
// unshifted. In ValueName, "STANDARD" stands for the key's unnamed value where SetActKD7 writes
// it, and "FETCH" in Data marks a record that SetActKD7 does not write.
KD7_Enviroment::KD7_Enviroment(Registry& registry, UserDialogs& ui) : registry_(registry), ui_(ui) {
    const std::string commandA = std::string(kQ) + kFolder + "\\Kd7_¤¤¤¤.exe" + kQ + " " + kQ + "%1" + kQ;
    const std::string extensionB = std::string(kQ) + kQ + kFolder + "\\Kd7_¤¤¤¤.exe" + kQ + "   ^.kd7" + kQ;
    // Leaves UserKey untouched, so it stays "UNSET" except where the HKEY_USERS records set it
    // below.
    auto set = [&](int pos, int32_t root, std::string key, std::string name, std::string data, int32_t type) {
        auto& r = table_[static_cast<std::size_t>(pos)];
        r.Root = root;
        r.KeyPath = std::move(key);
        r.ValueName = std::move(name);
        r.Data = std::move(data);
        r.ValueType = type;
    };
    set(1, HKCR, ".KD7", "STANDARD", "KD7_¤¤¤¤", 1);
    set(2, HKCR, "Applications\\KD7_¤¤¤¤.EXE\\shell\\open\\command", "STANDARD", kOpenUpper, 1);
    set(3, HKCR, "KD7_¤¤¤¤", "STANDARD", "KD7_¤¤¤¤ Program", 1);
    set(4, HKCR, "KD7_¤¤¤¤\\DefaultIcon", "STANDARD", kFolder + "\\KD7.ICO", 1);
    set(5, HKCR, "KD7_¤¤¤¤\\shell\\open\\command", "STANDARD", kOpenUpper, 1);
    set(6, HKCR, kMuiCache, kExeUpper, "KD7_¤¤¤¤.EXE", 1);
    set(7, HKCU, "Software\\Halvmark\\KD7_¤¤¤¤", "ALL", "ALL", 1);
    set(8, HKCU, "Software\\Classes\\Applications\\Kd7_¤¤¤¤.exe\\shell\\open\\command", "ALL", commandA, 1);
    set(9, HKCU, "Software\\Classes\\" + kMuiCache, kExeUpper, "KD7_¤¤¤¤.EXE", 1);
    set(10, HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32\\OpenSavePidlMRU\\kd7", "ALL",
        "FETCH", 1);
    set(11, HKCU, kOpenWithList, "CHAR_FOR_EACH_VERSION", "Kd7_¤¤¤¤.exe", 1);
    set(12, HKCU, kOpenWithList, "MRUList", "ALL_OF(11)", 1);
    set(13, HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.kd7\\OpenWithProgids",
        "Kd7_¤¤¤¤", "", 0);
    set(14, HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.kd7\\UserChoice", "Progid",
        "Applications\\kd7_¤¤¤¤.exe", 0);
    set(15, HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\MenuOrder\\Favorites\\KD7", "Order",
        "FETCH", 3);
    set(16, HKCU, kRecentDocs, "DIGIT_FOR_ALL_ITEM", "FETCH", 3);
    set(17, HKCU, kRecentDocs, "MRUListEx", "FETCH", 3);
    set(18, HKCU, "Software\\Microsoft\\Windows NT\\CurrentVersion\\EXTENSIONS", "kd7", extensionB, 1);
    set(19, HKLM, "Halvmark\\KD7_¤¤¤¤\\FirstDate", "STANDARD", "DATE", 1);
    set(20, HKLM, "Halvmark\\KD7_¤¤¤¤\\GlobDontUseReg", "STANDARD", "", 1);
    set(21, HKLM, "Halvmark\\KD7_¤¤¤¤\\Savearea", "STANDARD", kFolder + "\\", 1);
    set(22, HKLM, "SOFTWARE\\Classes\\.kd7", "STANDARD", "KD7_¤¤¤¤", 1);
    set(23, HKLM, "SOFTWARE\\Classes\\Applications\\KD7_¤¤¤¤.EXE\\shell\\open\\command", "STANDARD", kOpenUpper, 1);
    set(24, HKLM, "SOFTWARE\\Classes\\KD7_¤¤¤¤\\DefaultIcon", "STANDARD", kExeUpper, 1);
    set(25, HKLM, "SOFTWARE\\Classes\\Applications\\KD7_¤¤¤¤.EXE\\shell\\open\\command", "STANDARD", kOpenUpper, 1);
    set(26, HKLM, "SOFTWARE\\Classes\\KD7_¤¤¤¤\\shell", "STANDARD", "open", 1);
    set(27, HKLM, "SOFTWARE\\Classes\\KD7_¤¤¤¤\\shell\\open\\command", "STANDARD", kOpenUpper, 1);
    set(28, HKLM, "SOFTWARE\\Microsoft\\Tracing\\Kd7_¤¤¤¤ 1 8_RASAPI32", "ALL", "FETCH", 1);
    set(29, HKLM, "SOFTWARE\\Microsoft\\Tracing\\Kd7_¤¤¤¤ 1 8_RASMANCS", "ALL", "FETCH", 1);
    set(30, HKLM, "SOFTWARE\\Microsoft\\Tracing\\kd7_¤¤¤¤_RASAPI32", "ALL", "FETCH", 1);
    set(31, HKLM, "SOFTWARE\\Microsoft\\Tracing\\kd7_¤¤¤¤_RASMANCS", "ALL", "FETCH", 1);
    set(32, HKLM, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Kd7_¤¤¤¤.exe", "STANDARD",
        "c:\\Program Files\\kd7 ¤¤¤¤\\KD7_¤¤¤¤.EXE", 1);
    set(33, HKLM, kUninstall, "DisplayName", "Kd7_¤¤¤¤", 1);
    set(34, HKLM, kUninstall, "EstimatedSize", "FETCH", 4);
    set(35, HKLM, kUninstall, "UninstallString",
        "C:\\Windows\\Uninstall.exe C:\\Program Files\\KD7 ¤¤¤¤\\Install.log", 1);
    // HKEY_USERS: kept for completeness, passed over by every operation.
    for (int pos = 36; pos <= 44; ++pos) {
        // The source position for 36 to 44, in order: 36 repeats record 7, 37 repeats 8, and 44
        // repeats 18. Those records must be set before this loop runs, and the list needs one
        // entry for each pass.
        static constexpr int kSame[] = {7, 8, 9, 10, 11, 12, 13, 14, 18};
        const auto& src = table_[static_cast<std::size_t>(kSame[pos - 36])];
        set(pos, HKU, src.KeyPath, src.ValueName, src.Data, src.ValueType);
        // hiveOf turns HKEY_USERS away before a path is used, so this sub-key is stored but not
        // joined to KeyPath.
        table_[static_cast<std::size_t>(pos)].UserKey = kUserSid;
    }
    // Two copies differ from their sources. These lines must follow the loop, which would
    // otherwise overwrite them with the values of records 7 and 8.
    table_[36].Data = "FETCH";
    table_[37].ValueName = "STANDARD";
    set(45, HKU, "Applications\\Kd7_¤¤¤¤.exe\\shell\\open\\command", "STANDARD", commandA, 1);
    set(46, HKU, kMuiCache, kExeUpper, "KD7_¤¤¤¤.EXE", 1);
    table_[45].UserKey = kUserSid + "_Classes";
    table_[46].UserKey = kUserSid + "_Classes";
}

// The gate for registry access by root number. HKEY_USERS and unknown numbers, such as the -99 of
// a default record, give no hive, and the callers then skip the record or return early. Adding HKU
// here would bring records 36 to 46 into the version check, the delete plan and SetActKD7.
std::optional<Hive> KD7_Enviroment::hiveOf(int32_t root) {
    switch (root) {
        case HKCR: return Hive::ClassesRoot;
        case HKCU: return Hive::CurrentUser;
        case HKLM: return Hive::LocalMachine;
        default: return std::nullopt;
    }
}

// Unlike hiveOf this knows HKEY_USERS too, since it serves the texts shown to the user; an unknown
// root becomes "?" instead of failing.
std::string KD7_Enviroment::RootName(int32_t root) {
    switch (root) {
        case HKCR: return "HKEY_CLASSES_ROOT";
        case HKCU: return "HKEY_CURRENT_USER";
        case HKLM: return "HKEY_LOCAL_MACHINE";
        case HKU: return "HKEY_USERS";
        default: return "?";
    }
}

// "KD7_¤¤¤¤" with "2010" gives "KD7_2010"; a text without the mark comes back unchanged. With an
// empty year the mark is simply removed.
std::string KD7_Enviroment::withYear(const std::string& s, const std::string& year) {
    std::string out = s;
    replaceAll(out, kYearMark, year);
    return out;
}

// Decides whether a record belongs to one edition. The data is left out of the test: record 1
// holds the year just in its data, under the shared key ".KD7", and so does not count, while
// record 13 counts through its value name.
bool KD7_Enviroment::concerns(const KD7_Enviroment_part& r, const std::string& year) const {
    return withYear(r.KeyPath, year).find(year) != std::string::npos ||
           withYear(r.ValueName, year).find(year) != std::string::npos;
}

// Positions 0 to 5 are accepted, but the editions sit at 1 to 4; both ends hold 0. Another
// position raises the subscript error.
int32_t KD7_Enviroment::YearText(int position) const {
    if (position < 0 || position > 5) SubscriptOutOfRange();
    return years_[static_cast<std::size_t>(position)];
}

// Looks up the stored result of the last CheckIfAllVesionExist and does not touch the registry.
// Before that call, and for a year outside the four checked ones, the answer is false.
bool KD7_Enviroment::ProgramVersionExist(int32_t year) const {
    for (int i = 1; i <= 4; ++i)
        if (checked_[static_cast<std::size_t>(i)] == year) return found_[static_cast<std::size_t>(i)];
    return false;
}

// Position 0 is refused although the array has that slot, because the records are numbered from 1.
const KD7_Enviroment_part& KD7_Enviroment::RegPosition(int position) const {
    if (position < 1 || position > kRecords) SubscriptOutOfRange();
    return table_[static_cast<std::size_t>(position)];
}

// The new record takes part in later checks, plans and writes. Positions 4 and 18 need care: the
// icon methods and extensionYear read them by number and expect the icon record and the
// file-extension record there.
void KD7_Enviroment::RegPosition(int position, const KD7_Enviroment_part& record) {
    if (position < 1 || position > kRecords) SubscriptOutOfRange();
    table_[static_cast<std::size_t>(position)] = record;
}

// Stops at the first trace found and changes nothing. For 2010, record 3 is settled by the key
// "KD7_2010" alone, while record 6 has no year in its key, so its value name with 2010 filled in
// must exist as well.
bool KD7_Enviroment::CheckIfOneVesionExist(int32_t year) const {
    const std::string y = std::to_string(year);
    for (int pos = 1; pos <= kRecords; ++pos) {
        const auto& r = table_[static_cast<std::size_t>(pos)];
        auto hive = hiveOf(r.Root);
        if (!hive || !concerns(r, y)) continue;
        const std::string key = withYear(r.KeyPath, y);
        if (!registry_.keyExists(*hive, key)) continue;
        // A shared key (the shell's MuiCache) exists whatever is installed:
        // there the edition's own value must be present.
        if (key.find(y) != std::string::npos || registry_.valueExists(*hive, key, withYear(r.ValueName, y)))
            return true;
    }
    return false;
}

// Stores one answer per year, found_[i] belonging to checked_[i]. The answers are a snapshot:
// after a deletion or SetActKD7 they stay as they were until this runs again.
void KD7_Enviroment::CheckIfAllVesionExist() {
    for (int i = 1; i <= 4; ++i)
        found_[static_cast<std::size_t>(i)] = CheckIfOneVesionExist(checked_[static_cast<std::size_t>(i)]);
}

// The edition that the current user's "kd7" extension entry points to, or an empty text when the
// key is missing, the value is not text, or it names none of the four years. The icon methods use
// it to choose which edition's icon is meant.
std::string KD7_Enviroment::extensionYear() const {
    std::string text;
    const auto& r18 = table_[18];
    if (registry_.keyExists(Hive::CurrentUser, r18.KeyPath)) {
        // Record 18 gives the key, but the value name is fixed here. Quotes and spaces are
        // dropped, so "KD7 2010" is searched as "KD72010"; the four digits of the year stay
        // together either way.
        auto v = GetRegistryValue(HKCU, r18.KeyPath, "kd7");
        if (v && std::holds_alternative<std::string>(*v))
            for (char c : std::get<std::string>(*v))
                if (c != '"' && c != ' ') text += c;
    }
    std::string year;
    for (int i = 1; i <= 4; ++i) {
        std::string y = std::to_string(checked_[static_cast<std::size_t>(i)]);
        if (text.find(y) != std::string::npos) year = y;  // the last listed year wins
    }
    return year;
}

// Builds the path from record 4 and the edition of the extension entry; the DefaultIcon key itself
// is not read. With 2010 the result is "C:\Program Files\KD7 2010\KD7.ICO". It is worked out anew
// at each call and replaces a path remembered by the setter.
std::string KD7_Enviroment::Standard_Icon() {
    iconPath_ = withYear(table_[4].Data, extensionYear());
    return iconPath_;
}

// Writes the unnamed value of DefaultIcon, which is where Windows looks for a class's icon. The
// edition is found in the same way as in the getter, so both concern the same program class.
void KD7_Enviroment::Standard_Icon(const std::string& iconPath) {
    iconPath_ = iconPath;
    registry_.setString(Hive::ClassesRoot, withYear(table_[4].KeyPath, extensionYear()), "", iconPath);
}

// Writes the text records for one installation, without asking. Records without a hive, those
// marked "FETCH" and those whose type is not text are passed over. The year is fixed at 2012
// whatever folder is given.
void KD7_Enviroment::SetActKD7(const std::string& folder) {
    for (int pos = 1; pos <= kRecords; ++pos) {
        const auto& r = table_[static_cast<std::size_t>(pos)];
        auto hive = hiveOf(r.Root);
        if (!hive || r.Data == "FETCH" || r.ValueType != 1) continue;
        // The order matters: the folder templates contain the year mark, so filling the mark first
        // would leave nothing for them to match. With the folder "D:\KD7", record 4's data becomes
        // "D:\KD7\KD7.ICO".
        auto place = [&](std::string s) {
            replaceAll(s, "C:\\Program Files\\KD7 ¤¤¤¤\\Kd7_¤¤¤¤.exe", folder + "\\Kd7_¤¤¤¤.exe");
            replaceAll(s, "C:\\Program Files\\KD7 ¤¤¤¤", folder);
            replaceAll(s, kYearMark, "2012");
            return s;
        };
        std::string name = place(r.ValueName);
        // The unnamed value of a key is addressed by an empty name, so the table's word for it
        // must be cleared before writing.
        if (name == "STANDARD") name.clear();
        registry_.setString(*hive, place(r.KeyPath), name, place(r.Data));
    }
}

// The default is returned in three cases: a root without a hive, a missing key, and a missing
// value. Without a given default the result is empty, so a caller can tell "not there" from an
// empty text.
std::optional<Registry::Value> KD7_Enviroment::GetRegistryValue(int32_t root, const std::string& keyPath,
                                                                const std::string& valueName,
                                                                std::optional<Registry::Value> defaultValue) const {
    auto hive = hiveOf(root);
    if (!hive || !registry_.keyExists(*hive, keyPath)) return defaultValue;
    auto v = registry_.value(*hive, keyPath, valueName);
    return v ? v : defaultValue;
}

// Works out the changes without making them. index and other are positions for YearText, not
// years: 1 and 2 mean 2007 and 2010. With other at 0 or below there is no edition to move to, and
// the entries are deleted.
std::vector<KD7_Enviroment::Change> KD7_Enviroment::PlanVersionDelete(int index, int other) const {
    const std::string y = std::to_string(YearText(index));
    const std::string y2 = other > 0 ? std::to_string(YearText(other)) : std::string();
    std::vector<Change> plan;
    // Keys already planned for deletion with what lies below them. Without this the plan would
    // name entries twice: records 33 to 35 share the uninstall key, so when no edition takes over,
    // the first plans the key and the other two are skipped.
    std::vector<std::pair<int32_t, std::string>> goneTrees;
    auto gone = [&](int32_t root, const std::string& key) {
        for (const auto& [r, tree] : goneTrees)
            if (r == root && underKey(key, tree)) return true;
        return false;
    };
    for (int pos = 1; pos <= kRecords; ++pos) {
        const auto& r = table_[static_cast<std::size_t>(pos)];
        auto hive = hiveOf(r.Root);
        if (!hive || !concerns(r, y)) continue;
        const std::string key = withYear(r.KeyPath, y);
        const std::string name = withYear(r.ValueName, y);
        if (!registry_.keyExists(*hive, key) || gone(r.Root, key)) continue;

        if (other > 0) {
            std::string text;
            auto v = registry_.value(*hive, key, name);  // "STANDARD" is looked up as it stands
            if (v) text = std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v)
                                                                   : std::to_string(std::get<int32_t>(*v));
            // Rewrites a value when its text names the old year and the record is of the text
            // type: "Kd7_2007" becomes "Kd7_2010". Key and value name stay as they are. A missing
            // value, or one without the year, goes on to the deletion below.
            if (v && text.find(y) != std::string::npos && r.ValueType == 1) {
                std::string changed = text;
                replaceAll(changed, y, y2);
                plan.push_back({Change::Rewrite, r.Root, key, name, changed});
                continue;
            }
        }
        // A key with the year in its path belongs to the edition and goes whole. Otherwise the key
        // is shared, as the shell's MuiCache is, and just the edition's own value may go, or the
        // entries of other programs would be lost.
        if (key.find(y) != std::string::npos) {
            plan.push_back({Change::DeleteKey, r.Root, key, {}, {}});
            goneTrees.emplace_back(r.Root, key);
        } else {
            plan.push_back({Change::DeleteValue, r.Root, key, name, {}});
        }
    }
    return plan;
}

// One line of the question. It names the full path and tells a whole key from a single value, so
// that the user sees how much goes.
std::string KD7_Enviroment::describe(const Change& c, const std::string& year2) const {
    std::string where = RootName(c.root) + "\\" + c.keyPath;
    switch (c.kind) {
        case Change::DeleteKey: return where + " (" + said(15568, "with all its sub-keys") + ")";
        case Change::DeleteValue: return where + " : " + c.valueName;
        case Change::Rewrite: return where + " : " + c.valueName + " (" + said(15569, "changed to %1", {year2}) + ")";
    }
    return where;
}

// The plan is made before the question and then carried out unchanged, so what is done is what the
// user read. A position outside the years raises the subscript error before anything is asked.
bool KD7_Enviroment::ProgramVersionDelete(int index, int other) {
    const std::string y = std::to_string(YearText(index));
    const std::string y2 = other > 0 ? std::to_string(YearText(other)) : std::string();
    auto plan = PlanVersionDelete(index, other);
    // Nothing to change counts as done, and the user is not bothered.
    if (plan.empty()) return true;
    std::string text = other > 0 ? said(15566, "These registry entries of KD7 %1 will be moved to KD7 %2 or deleted:", {y, y2})
                                 : said(15565, "These registry entries of KD7 %1 will be deleted:", {y});
    for (const auto& c : plan) text += "\r\n" + describe(c, y2);
    text += "\r\n\r\n" + said(3137, "Do you want to go on?");
    if (!ui_.yes(text, said(15561, "KD7 registry"), false)) return false;
    for (const auto& c : plan) {
        // The plan takes in just records that have a hive, so the result can be used without a
        // test.
        Hive h = *hiveOf(c.root);
        switch (c.kind) {
            case Change::DeleteKey: registry_.deleteKey(h, c.keyPath); break;
            case Change::DeleteValue: registry_.deleteValue(h, c.keyPath, c.valueName); break;
            case Change::Rewrite: registry_.setString(h, c.keyPath, c.valueName, c.newText); break;
        }
    }
    return true;
}

// Deletes the key above the edition's settings key of record 7, so the settings of the other
// editions go with it. A no returns before the registry is touched.
bool KD7_Enviroment::Halvmark_Delete() {
    const std::string key = "Software\\Halvmark";
    if (!ui_.yes(said(15560, "The settings of every KD7 edition for this user will be deleted:") + "\r\n" +
                     RootName(HKCU) + "\\" + key + " (" + said(15568, "with all its sub-keys") + ")\r\n\r\n" +
                     said(3137, "Do you want to go on?"),
                 said(15561, "KD7 registry"), false))
        return false;
    registry_.deleteKey(Hive::CurrentUser, key);
    return true;
}

// Deletes what lies directly below the key and keeps the key itself. It does not ask, so a caller
// must have the user's yes first. A key that cannot be found is reported, and the caller goes on
// after that.
void KD7_Enviroment::deleteSubKeys(int32_t root, const std::string& keyPath) {
    auto hive = hiveOf(root);
    if (!hive || !registry_.keyExists(*hive, keyPath)) {
        ui_.message(said(15562, "Error opening key '%1'", {keyPath}));
        return;
    }
    for (const auto& sub : registry_.subKeys(*hive, keyPath)) registry_.deleteKey(*hive, keyPath + "\\" + sub);
}

// Asks once for the whole tree, then empties the key before deleting it.
int KD7_Enviroment::DeleteAKeyAndSUBKeys(int32_t root, const std::string& keyPath) {
    if (!ui_.yes(said(15563, "The registry key %1 will be deleted with all its sub-keys.", {RootName(root) + "\\" + keyPath}) +
                     "\r\n\r\n" + said(3137, "Do you want to go on?"),
                 said(15561, "KD7 registry"), false))
        return 1;
    deleteSubKeys(root, keyPath);
    if (auto hive = hiveOf(root)) registry_.deleteKey(*hive, keyPath);
    return 1;
}

void KD7_Enviroment::RecursiveDeleteKey(int32_t root, const std::string& keyPath) {
    std::string path = keyPath;
    // With the backslash left on, the search for the last one below would give the key itself as
    // its own parent, and sub-key paths would get a double backslash.
    if (!path.empty() && path.back() == '\\') path.pop_back();
    if (!ui_.yes(said(15563, "The registry key %1 will be deleted with all its sub-keys.", {RootName(root) + "\\" + path}) +
                     "\r\n\r\n" + said(3137, "Do you want to go on?"),
                 said(15561, "KD7 registry"), false))
        return;
    deleteSubKeys(root, path);
    auto hive = hiveOf(root);
    if (!hive) return;
    // For "Software\X" the parent is "Software". A path without a backslash lies directly under
    // the root and has no parent to check. The sub-keys are already gone when this check fails;
    // the key itself then stays.
    std::size_t cut = path.rfind('\\');
    if (cut != std::string::npos && !registry_.keyExists(*hive, path.substr(0, cut))) {
        ui_.message(said(15564, "Error opening parent key"));
        return;
    }
    registry_.deleteKey(*hive, path);
}

// One line per value with name, data and type, or an empty text for a missing key. The unnamed
// value is shown as "(Default)".
std::string KD7_Enviroment::GetEnumValue(int32_t root, const std::string& keyPath) const {
    auto hive = hiveOf(root);
    if (!hive || !registry_.keyExists(*hive, keyPath)) return {};
    std::string out;
    for (const auto& name : registry_.valueNames(*hive, keyPath)) {
        auto v = registry_.value(*hive, keyPath, name);
        if (!v) continue;
        std::string data, type;
        if (auto* s = std::get_if<std::string>(&*v)) {
            data = *s;
            type = "REG_SZ";
        } else {
            char buf[16];
            // Numbers are shown in hexadecimal: 255 gives "0xFF". The cast to unsigned makes -1
            // "0xFFFFFFFF", and those eight digits with the end mark fit the buffer.
            std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(std::get<int32_t>(*v)));
            data = std::string("0x") + buf;
            type = "DWORD";
        }
        out += "\t" + (name.empty() ? std::string("(Default)") : name) + ": \t" + data + "\t [" + type + "]\r\n";
    }
    return out;
}

// Walks the tree depth first: a sub-key, its values, then its own sub-keys before the next one.
// Results go into the shared listing_, which is why the inner call's result is dropped. Calling it
// directly adds to the text already there.
std::string KD7_Enviroment::GetRecursiveSubkeys(int32_t root, const std::string& keyPath) {
    auto hive = hiveOf(root);
    if (!hive) return listing_;
    for (const auto& sub : registry_.subKeys(*hive, keyPath)) {
        std::string full = keyPath + "\\" + sub;
        listing_ += full + "\r\n";
        std::string values = GetEnumValue(root, full);
        if (!values.empty()) listing_ += values;
        GetRecursiveSubkeys(root, full);
    }
    return listing_;
}

std::string KD7_Enviroment::GetKeyAndSubKey(int32_t root, const std::string& keyPath) {
    std::string path = keyPath;
    if (!path.empty() && path.back() == '\\') path.pop_back();
    // Starting the text anew here keeps an earlier listing out of this one. The key's own values
    // must be added before the walk, which begins with the sub-keys.
    listing_ = path + "\r\n";
    std::string values = GetEnumValue(root, path);
    if (!values.empty()) listing_ += values + "\r\n";
    return GetRecursiveSubkeys(root, path);
}

}  // namespace kd7
