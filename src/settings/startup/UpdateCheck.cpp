/*
 * Asks the configured site for a version file or an update log and turns the answer into plain
 * records for the caller. Both requests get their address from UpdateSiteFolder, stop when
 * HttpClient::AllowedUrl refuses it, and go through fetch, which caps the size and turns network
 * errors into a state and a message. The version file is read by ParseUpdateInfo and its number
 * compared with the caller's; the log is cleaned character by character before ParseUpdateLog
 * splits it. Nothing is kept in memory between calls.
 */
#include "settings/startup/UpdateCheck.h"

#include "platform/AtomicFile.h"
#include "platform/Encoding.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

namespace kd7 {

namespace {

// The result is a view into the caller's text, so it must not outlive it. "\r" is stripped at the
// end only, which is what makes lines ending in CR LF work after a cut at "\n".
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A final "\n" adds no empty line: "a\nb\n" gives two lines, "a\n\nb" three. The parts are views
// into `text`.
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        out.push_back(text.substr(0, nl));
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    return out;
}

std::optional<std::int64_t> wholeNumber(std::string_view s, std::int64_t lo, std::int64_t hi) {
    s = trim(s);
    // Nine digits always fit in 64 bits, so the conversion below cannot overflow. Longer text is
    // refused even if it is only leading zeros.
    if (s.empty() || s.size() > 9) return std::nullopt;
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The conversion must use up the whole text: "12a" is refused instead of being read as 12, and
    // "+5" fails because from_chars takes no plus sign.
    if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return std::nullopt;
    return v;
}

// Unlike `lines`, this gives at least one part, even for an empty text, and a trailing separator
// adds an empty last part. ParseUpdateLog relies on the first when it reads field 0 unchecked.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    for (;;) {
        std::size_t p = s.find(sep);
        out.push_back(s.substr(0, p));
        if (p == std::string_view::npos) break;
        s.remove_prefix(p + 1);
    }
    return out;
}

// Only the first "#" separates, so "a#b#c" gives "b#c"; a field without "#" gives an empty value.
std::string afterHash(std::string_view field) {
    std::size_t p = field.find('#');
    return std::string(p == std::string_view::npos ? std::string_view{} : field.substr(p + 1));
}

// UTF-8 code points of a text; a stray byte stands for itself (Windows-1252 view).
std::vector<char32_t> codePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The top bits of the lead byte give the sequence length. A continuation byte (10xxxxxx)
        // cannot lead, so it gets 0 and is treated as stray.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        bool good = len > 0 && i + static_cast<std::size_t>(len) <= s.size();
        // Keeps the lead byte's payload bits; the loop adds six more per following byte. For C3
        // A5: 3 shifted by six is C0, with 25 added it is E5, the letter å.
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; good && k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((b & 0xC0) != 0x80) good = false;
            cp = (cp << 6) | (b & 0x3F);
        }
        // A broken sequence uses up one byte only, so the bytes after it are examined again and a
        // good letter following a stray byte is not lost.
        if (!good) {
            out.push_back(c);
            ++i;
        } else {
            out.push_back(cp);
            i += static_cast<std::size_t>(len);
        }
    }
    return out;
}

bool allowedInLog(char32_t cp) {
    // Compared in lower case: the capitals pass as their small letters.
    if (cp >= 'A' && cp <= 'Z') return true;
    if (cp >= 'a' && cp <= 'z') return true;
    if (cp >= '0' && cp <= '9') return true;
    // The cases are code points, so the text must be decoded first. "|", "@" and "#" have to stay
    // on this list: ParseUpdateLog splits on them after the cleaning.
    switch (cp) {
        case U'å': case U'ä': case U'ö': case U'Å': case U'Ä': case U'Ö':
        case ' ': case ',': case '.': case '|': case '(': case ')': case '[': case ']':
        case '{': case '}': case '<': case '>': case '+': case '=': case '-': case '_':
        case '*': case '#': case '@':
            return true;
        default:
            return false;
    }
}

// Counts code points, not bytes, so a cut never falls inside a multi-byte letter. A shorter text
// comes back at full length.
std::string firstChars(const std::string& s, std::size_t n) {
    std::string out;
    std::size_t count = 0;
    for (char32_t cp : codePoints(s)) {
        if (count++ == n) break;
        AppendUtf8(out, cp);
    }
    return out;
}

}  // namespace

// 2017, 5, 12 gives 2017005012. Numbers compare in version order only while minor and revision
// stay below 1000; both readers in this file enforce 0..999.
std::int64_t VersionNumber(std::int64_t year, std::int64_t minor, std::int64_t revision) {
    return year * 1000000 + minor * 1000 + revision;
}

void ProgramMinorRevision(int& minor, int& revision) {
    const std::string_view v = KD7_VERSION;
    auto parts = split(v, '.');
    // A missing part, or one that is not a whole number from 0 to 999, counts as 0. "11.5.12"
    // gives minor 5 and revision 12; the first part is not used.
    auto num = [&](std::size_t i) {
        return i < parts.size() ? static_cast<int>(wholeNumber(parts[i], 0, 999).value_or(0)) : 0;
    };
    minor = num(1);
    revision = num(2);
}

// The edition year takes the major's place, so the result can be compared with
// UpdateInfo::number() when the site gives the year as its major number.
std::int64_t ProgramVersionNumber() {
    int minor = 0, revision = 0;
    ProgramMinorRevision(minor, revision);
    return VersionNumber(kEditionYear, minor, revision);
}

std::string UpdateInfo::versionText() const {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision);
}

// The first problem found ends the reading. `why` is set only on failure and left as it was on
// success, so test the returned value, not `why`.
std::optional<UpdateInfo> ParseUpdateInfo(std::string_view text, std::optional<WordedReason>& why) {
    auto fail = [&](int n, const char* builtIn, WordedReason::Values values = {}) -> std::optional<UpdateInfo> {
        why.emplace(n, builtIn, std::move(values));
        return std::nullopt;
    };
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    auto ls = lines(text);
    if (ls.size() < 5) return fail(11940, "the information file has %1 lines, not 5", {std::to_string(ls.size())});
    // Nothing means the line has no "="; an empty value after "=" is still a value, and for the
    // numbers it fails the next check with another message.
    auto value = [&](std::size_t i) -> std::optional<std::string_view> {
        std::size_t eq = ls[i].find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        return trim(ls[i].substr(eq + 1));
    };
    UpdateInfo info;
    const struct {
        std::size_t line;
        std::int64_t lo, hi;
        std::int64_t UpdateInfo::*field;
    } numbers[] = {{1, 1, 9999, &UpdateInfo::major}, {2, 0, 999, &UpdateInfo::minor}, {3, 0, 999, &UpdateInfo::revision}};
    for (const auto& n : numbers) {
        auto v = value(n.line);
        if (!v) return fail(11941, "line %1 of the information file has no \"=\"", {std::to_string(n.line + 1)});
        auto x = wholeNumber(*v, n.lo, n.hi);
        if (!x)
            return fail(11942, "line %1 of the information file is not a version number", {std::to_string(n.line + 1)});
        info.*(n.field) = *x;
    }
    auto d = value(4);
    if (!d) return fail(11941, "line %1 of the information file has no \"=\"", {"5"});
    // The date is kept as text and not interpreted; the limit of 40 counts bytes after trimming.
    if (d->size() > 40 || !IsValidUtf8(*d)) return fail(11943, "line 5 of the information file is not a date");
    info.date = std::string(*d);
    for (std::size_t i = 5; i < ls.size() && info.versions.size() < kOfferedVersions; ++i) {
        const std::string_view line = trim(ls[i]);
        const std::size_t semi = line.find(';');
        UpdateVersionEntry e;
        if (semi != std::string_view::npos && IsValidUtf8(line)) {
            e.text = std::string(trim(line.substr(0, semi)));
            e.file = std::string(trim(line.substr(semi + 1)));
        }
        info.versions.push_back(std::move(e));
    }
    return info;
}

// The result has no final "/", so callers add their own. A base of only blanks or slashes gives
// "", which callers treat as no address.
std::string UpdateSiteFolder(const std::string& baseAddress) {
    std::string base = std::string(trim(baseAddress));
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (base.empty()) return {};
    return base + "/Program/" + std::to_string(kEditionYear);
}

namespace {

// The body of a good answer, or the outcome's state and message on failure.
// The built-in wording into `message`, the worded reason into `reason`.
void Say(std::string& message, std::optional<WordedReason>* reason, WordedReason r) {
    // The text must be made first, because the next line may move `r` away.
    message = r.In(Texts{});
    if (reason) *reason = std::move(r);
}

// `state` and `message` are written on failure only; after a good answer the caller sets the state
// itself.
std::optional<std::string> fetch(const std::string& url, std::size_t cap, HttpClient::Options o,
                                 UpdateOutcome::State& state, std::string& message,
                                 std::optional<WordedReason>* reason = nullptr) {
    // The cap can only lower the caller's own limit, never raise it. `o` is a copy, so the
    // caller's options stay unchanged.
    o.maxBodyBytes = std::min(o.maxBodyBytes, cap);
    HttpClient client(o);
    try {
        HttpResponse r = client.get(url, {{"User-Agent", std::string("KD7/") + KD7_VERSION}});
        if (r.status != 200) {
            state = UpdateOutcome::State::NoContact;
            Say(message, reason, WordedReason(11867, "the server answered %1", {std::to_string(r.status)}));
            return std::nullopt;
        }
        return std::move(r.body);
    } catch (const NetworkError& e) {
        // An answer beyond the cap is not ours: as good as a malformed one.
        state = e.kind() == NetworkError::Kind::TooLarge ? UpdateOutcome::State::Malformed
                                                         : UpdateOutcome::State::NoContact;
        Say(message, reason, e);
        return std::nullopt;
    }
}

}  // namespace

UpdateOutcome CheckForUpdate(const std::string& baseAddress, std::int64_t localVersion, const HttpClient::Options& options) {
    UpdateOutcome out;
    const std::string folder = UpdateSiteFolder(baseAddress);
    // No address leaves the message empty, while a refused address below has the same state with a
    // message.
    if (folder.empty()) {
        out.state = UpdateOutcome::State::NotSetUp;
        return out;
    }
    if (!HttpClient::AllowedUrl(folder)) {
        out.state = UpdateOutcome::State::NotSetUp;
        Say(out.message, &out.reason, WordedReason(11861, "not an https address: %1", {folder}));
        return out;
    }
    // On failure fetch has already filled state, message and reason in `out`, so it is returned as
    // it stands.
    auto body = fetch(folder + "/Infofile.txt", kInfoFileMaxBytes, options, out.state, out.message, &out.reason);
    if (!body) return out;
    std::optional<WordedReason> why;
    auto info = ParseUpdateInfo(*body, why);
    if (!info) {
        out.state = UpdateOutcome::State::Malformed;
        if (why) Say(out.message, &out.reason, *why);
        return out;
    }
    out.remote = *info;
    // With 2017005012 here, a site version 2017.5.13 is newer; an equal or lower number counts as
    // up to date.
    if (localVersion < info->number()) {
        out.state = UpdateOutcome::State::Newer;
        out.page = folder + "/";
    } else {
        out.state = UpdateOutcome::State::UpToDate;
    }
    return out;
}

std::string CleanUpdateLogText(std::string_view raw) {
    std::string out;
    for (char32_t cp : codePoints(raw)) {
        if (allowedInLog(cp)) {
            AppendUtf8(out, cp);
        } else {
            char buf[16];
            // The code is decimal and padded to at least three digits: "!" becomes "033", a line
            // feed "010".
            std::snprintf(buf, sizeof buf, "%03u", static_cast<unsigned>(cp));
            out += buf;
        }
    }
    return out;
}

std::vector<UpdateLogRecord> ParseUpdateLog(std::string_view raw) {
    const std::string text = CleanUpdateLogText(raw);
    std::vector<UpdateLogRecord> out;
    for (std::string_view rec : split(text, '|')) {
        // The limit counts kept records, so blank ones between bars do not use up places.
        if (static_cast<int>(out.size()) == kUpdateLogRecords) break;
        if (trim(rec).empty()) continue;
        auto f = split(rec, '@');
        UpdateLogRecord r;
        // "a#5.12@b#May@c#Text|" gives version "5.12", date "May" and action "Text". Fields go by
        // position; the names before "#" are ignored, and missing fields stay empty.
        r.version = afterHash(f[0]);
        if (f.size() > 1) r.date = afterHash(f[1]);
        if (f.size() > 2) r.action = afterHash(f[2]);
        out.push_back(std::move(r));
    }
    return out;
}

std::string UpdateLogListText(const UpdateLogRecord& r, const Texts& texts) {
    return r.version + " " + TextOrDefault(texts, 11945, "Datum") + ":" + r.date + " " + firstChars(r.action, 250);
}

std::string UpdateLogDetailText(const UpdateLogRecord& r, const Texts& texts) {
    return "Version " + r.version + "\n" + TextOrDefault(texts, 11945, "Datum") + " " + r.date + "\n" +
           TextOrDefault(texts, 11946, "Åtgärd") + ": \n" + r.action;
}

UpdateLogOutcome FetchUpdateLog(const std::string& baseAddress, const HttpClient::Options& options,
                                const std::filesystem::path& dataFolder) {
    UpdateLogOutcome out;
    const std::string folder = UpdateSiteFolder(baseAddress);
    if (folder.empty() || !HttpClient::AllowedUrl(folder)) {
        Say(out.message, nullptr,
            folder.empty() ? WordedReason(11944, "no address", {})
                           : WordedReason(11861, "not an https address: %1", {folder}));
        return out;
    }
    // fetch needs a state to write to, but this outcome has none; only the message reaches the
    // caller.
    UpdateOutcome::State state{};
    auto body = fetch(folder + "/" + kUpdateLogFileName, kUpdateLogMaxBytes, options, state, out.message);
    if (!body) return out;
    try {
        std::error_code ec;
        std::filesystem::create_directories(dataFolder, ec);
        // The copy holds the answer as received, not the cleaned text. The records are parsed from
        // memory, so they do not depend on this write.
        WriteFileAtomic(dataFolder / kUpdateLogFileName, *body);
    } catch (const KD7Error& e) {
        // The list is still shown; only the copy is missing.
        out.message = e.what();
    }
    out.records = ParseUpdateLog(*body);
    // Set even when the copy failed and `message` is filled, so callers must test `ok` and not
    // whether the message is empty.
    out.ok = true;
    return out;
}

}  // namespace kd7
