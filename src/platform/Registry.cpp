#include "platform/Registry.h"

#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/WordedError.h"

#include <charconv>
#include <system_error>

namespace kd7 {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kHeader = "KD7 registry hive 1";

// Keeps a key path as written, with '\' separators and no empty parts.
std::string cleanKey(std::string_view key) {
    std::string out;
    std::string part;
    auto flush = [&] {
        if (part.empty()) return;
        if (!out.empty()) out += '\\';
        out += part;
        part.clear();
    };
    for (char c : key) {
        if (c == '\\' || c == '/') flush();
        else part += c;
    }
    flush();
    return out;
}

std::string escape(std::string_view s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case ']': out += "\\]"; break;
            default: out += c;
        }
    }
    return out;
}

// Reads an escaped text up to the unescaped `end` character at s[i]; i ends past it.
std::string unescape(std::string_view s, size_t& i, char end) {
    std::string out;
    while (i < s.size()) {
        char c = s[i++];
        if (c == end) return out;
        if (c == '\\') {
            if (i >= s.size()) break;
            char e = s[i++];
            switch (e) {
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                default: out += e;
            }
        } else {
            out += c;
        }
    }
    throw WordedFormatError(11217, "Corrupt registry file");
}
}  // namespace

std::string NormalizeRegistryKey(std::string_view key) { return ToLowerUtf8(cleanKey(key)); }

Registry::Registry(fs::path folder) : folder_(std::move(folder)) { reload(); }

fs::path Registry::hiveFile(Hive h) const {
    switch (h) {
        case Hive::CurrentUser: return folder_ / "HKEY_CURRENT_USER.reg";
        case Hive::LocalMachine: return folder_ / "HKEY_LOCAL_MACHINE.reg";
        case Hive::ClassesRoot: return folder_ / "HKEY_CLASSES_ROOT.reg";
    }
    return folder_ / "unknown.reg";
}

Registry::HiveData& Registry::hive(Hive h) { return hives_[static_cast<int>(h)]; }
const Registry::HiveData& Registry::hive(Hive h) const { return hives_[static_cast<int>(h)]; }

void Registry::reload() {
    std::lock_guard lock(mutex_);
    for (Hive h : {Hive::CurrentUser, Hive::LocalMachine, Hive::ClassesRoot}) load(h);
}

void Registry::load(Hive h) {
    std::error_code ec;
    fs::path f = hiveFile(h);
    if (!fs::exists(f, ec)) {
        hive(h).clear();
        return;
    }
    // A damaged hive is read as empty rather than stopping the program; the
    // settings it held fall back to their standard values.
    try {
        hive(h) = Parse(ReadFileText(f));
    } catch (const KD7Error&) {
        hive(h).clear();
    }
}

void Registry::save(Hive h) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    WriteFileAtomic(hiveFile(h), Serialize(hive(h)));
}

std::string Registry::Serialize(const HiveData& data) {
    std::string out(kHeader);
    out += '\n';
    for (const auto& [folded, key] : data) {
        out += '[' + escape(key.name) + "]\n";
        for (const auto& [fname, nv] : key.values) {
            out += '"' + escape(nv.first) + "\"=";
            if (std::holds_alternative<std::int32_t>(nv.second))
                out += "dword:" + std::to_string(std::get<std::int32_t>(nv.second));
            else
                out += "sz:\"" + escape(std::get<std::string>(nv.second)) + '"';
            out += '\n';
        }
    }
    return out;
}

Registry::HiveData Registry::Parse(std::string_view text) {
    HiveData data;
    size_t pos = 0;
    auto nextLine = [&](std::string_view& line) {
        if (pos >= text.size()) return false;
        size_t e = text.find('\n', pos);
        if (e == std::string_view::npos) e = text.size();
        line = text.substr(pos, e - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        pos = e + 1;
        return true;
    };
    std::string_view line;
    if (!nextLine(line) || line != kHeader) throw WordedFormatError(11217, "Corrupt registry file");
    Key* current = nullptr;
    while (nextLine(line)) {
        if (line.empty()) continue;
        size_t i = 1;
        if (line[0] == '[') {
            std::string name = cleanKey(unescape(line, i, ']'));
            if (i != line.size() || name.empty()) throw WordedFormatError(11217, "Corrupt registry file");
            Key& k = data[ToLowerUtf8(name)];
            k.name = name;
            current = &k;
        } else if (line[0] == '"') {
            if (!current) throw WordedFormatError(11217, "Corrupt registry file");
            std::string name = unescape(line, i, '"');
            std::string_view rest = line.substr(i);
            Value v;
            if (rest.starts_with("=dword:")) {
                std::string_view num = rest.substr(7);
                std::int32_t n = 0;
                auto r = std::from_chars(num.data(), num.data() + num.size(), n);
                if (r.ec != std::errc() || r.ptr != num.data() + num.size())
                    throw WordedFormatError(11217, "Corrupt registry file");
                v = n;
            } else if (rest.starts_with("=sz:\"")) {
                size_t j = 5;
                std::string s = unescape(rest, j, '"');
                if (j != rest.size()) throw WordedFormatError(11217, "Corrupt registry file");
                v = std::move(s);
            } else {
                throw WordedFormatError(11217, "Corrupt registry file");
            }
            current->values[ToLowerUtf8(name)] = {name, std::move(v)};
        } else {
            throw WordedFormatError(11217, "Corrupt registry file");
        }
    }
    return data;
}

const Registry::Key* Registry::findKey(Hive h, std::string_view key) const {
    const auto& d = hive(h);
    auto it = d.find(NormalizeRegistryKey(key));
    return it == d.end() ? nullptr : &it->second;
}

Registry::Key& Registry::ensureKey(Hive h, std::string_view key) {
    std::string name = cleanKey(key);
    // Parents exist whenever a child does, as in the real registry.
    size_t p = 0;
    while ((p = name.find('\\', p)) != std::string::npos) {
        std::string parent = name.substr(0, p);
        Key& k = hive(h)[ToLowerUtf8(parent)];
        if (k.name.empty()) k.name = parent;
        ++p;
    }
    Key& k = hive(h)[ToLowerUtf8(name)];
    if (k.name.empty()) k.name = name;
    return k;
}

bool Registry::keyExists(Hive h, std::string_view key) const {
    std::lock_guard lock(mutex_);
    return findKey(h, key) != nullptr;
}

bool Registry::valueExists(Hive h, std::string_view key, std::string_view name) const {
    return value(h, key, name).has_value();
}

std::optional<Registry::Value> Registry::value(Hive h, std::string_view key, std::string_view name) const {
    std::lock_guard lock(mutex_);
    const Key* k = findKey(h, key);
    if (!k) return std::nullopt;
    auto it = k->values.find(ToLowerUtf8(name));
    if (it == k->values.end()) return std::nullopt;
    return it->second.second;
}

std::string Registry::getString(Hive h, std::string_view key, std::string_view name) const {
    auto v = value(h, key, name);
    if (!v) return {};
    if (auto* n = std::get_if<std::int32_t>(&*v)) return std::to_string(*n);
    return std::get<std::string>(*v);
}

std::int32_t Registry::getDword(Hive h, std::string_view key, std::string_view name) const {
    auto v = value(h, key, name);
    if (!v) return 0;
    if (auto* n = std::get_if<std::int32_t>(&*v)) return *n;
    try {
        return CLng(Val(std::get<std::string>(*v)));
    } catch (const RangeError&) {
        return 0;
    }
}

void Registry::createKey(Hive h, std::string_view key) {
    std::lock_guard lock(mutex_);
    if (cleanKey(key).empty()) return;
    ensureKey(h, key);
    save(h);
}

void Registry::setString(Hive h, std::string_view key, std::string_view name, std::string_view text) {
    std::lock_guard lock(mutex_);
    Key& k = ensureKey(h, key);
    k.values[ToLowerUtf8(name)] = {std::string(name), std::string(text)};
    save(h);
}

void Registry::setDword(Hive h, std::string_view key, std::string_view name, std::int32_t v) {
    std::lock_guard lock(mutex_);
    Key& k = ensureKey(h, key);
    k.values[ToLowerUtf8(name)] = {std::string(name), v};
    save(h);
}

void Registry::deleteValue(Hive h, std::string_view key, std::string_view name) {
    std::lock_guard lock(mutex_);
    auto& d = hive(h);
    auto it = d.find(NormalizeRegistryKey(key));
    if (it == d.end()) return;
    if (it->second.values.erase(ToLowerUtf8(name))) save(h);
}

bool Registry::deleteKey(Hive h, std::string_view key) {
    std::lock_guard lock(mutex_);
    std::string folded = NormalizeRegistryKey(key);
    if (folded.empty()) return false;
    auto& d = hive(h);
    bool found = false;
    for (auto it = d.begin(); it != d.end();) {
        if (it->first == folded || it->first.starts_with(folded + '\\')) {
            it = d.erase(it);
            found = true;
        } else {
            ++it;
        }
    }
    if (found) save(h);
    return found;
}

std::vector<std::string> Registry::subKeys(Hive h, std::string_view key) const {
    std::lock_guard lock(mutex_);
    std::string folded = NormalizeRegistryKey(key);
    std::string prefix = folded.empty() ? std::string() : folded + '\\';
    std::vector<std::string> out;
    for (const auto& [f, k] : hive(h)) {
        if (!f.starts_with(prefix) || f.size() == prefix.size()) continue;
        if (f.find('\\', prefix.size()) != std::string::npos) continue;
        out.push_back(k.name.substr(k.name.size() - (f.size() - prefix.size())));
    }
    return out;
}

std::vector<std::string> Registry::valueNames(Hive h, std::string_view key) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    if (const Key* k = findKey(h, key))
        for (const auto& [f, nv] : k->values) out.push_back(nv.first);
    return out;
}

}  // namespace kd7
