/*
 * Fetches the site's version log and turns it into a list of display lines. FetchVersionLog checks
 * the address, caps the size and passes a good answer to ParseVersionLog, which brings the text to
 * UTF-8, blanks control characters and cuts it at line break tags. Failures it detects leave
 * through one helper that sets state, message and reason together.
 */
#include "settings/startup/VersionLog.h"

#include "platform/Encoding.h"
#include "settings/startup/UpdateCheck.h"

#include <algorithm>
#include <cctype>

namespace kd7 {

namespace {

std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// The length of a line break tag at `i` ("<br>", "<br/>", "<br />", any case), or 0.
std::size_t BreakAt(std::string_view t, std::size_t i) {
    // The shortest tag has four characters, so this check also covers the two reads below.
    if (i + 3 >= t.size() || t[i] != '<') return 0;
    // The cast is needed because tolower is undefined for negative values, which bytes of
    // non-ASCII letters have where char is signed.
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    if (lower(t[i + 1]) != 'b' || lower(t[i + 2]) != 'r') return 0;
    std::size_t j = i + 3;
    while (j < t.size() && t[j] == ' ') ++j;
    if (j < t.size() && t[j] == '/') ++j;
    // The length includes both brackets: "<br />" gives 6. Anything else before ">" gives 0, and
    // the text stays part of the entry.
    return j < t.size() && t[j] == '>' ? j + 1 - i : 0;
}

}  // namespace

std::vector<std::string> ParseVersionLog(std::string_view raw) {
    // The choice is made for the whole text: a single invalid byte makes all of it be read as
    // Windows-1252.
    std::string text = IsValidUtf8(raw) ? std::string(raw) : Cp1252ToUtf8(raw);
    // Replacing single bytes cannot damage UTF-8 letters, whose bytes are all 0x80 or above. It
    // must come before the cutting, so that a tag broken over two lines is still recognised.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    std::vector<std::string> out;
    auto take = [&out](std::string_view entry) {
        if (out.size() >= kVersionLogEntries) return;
        const std::size_t semi = entry.find(';');
        const std::string_view first = Trim(entry.substr(0, semi));
        std::string_view second;
        // "5.12;New menu;x" gives "New menu" and so the line "5.12 - New menu". Without a second
        // ";" the computed length is still huge, and substr stops at the end of the text.
        if (semi != std::string_view::npos) second = Trim(entry.substr(semi + 1, entry.find(';', semi + 1) - semi - 1));
        if (first.empty() && second.empty()) return;
        std::string line(first.empty() ? second : first);
        if (!first.empty() && !second.empty()) line += " - " + std::string(second);
        out.push_back(std::move(line));
    };
    const std::string_view t = text;
    std::size_t start = 0;
    for (std::size_t i = 0; i < t.size();) {
        if (const std::size_t n = BreakAt(t, i)) {
            take(t.substr(start, i - start));
            i += n;
            start = i;
        } else {
            ++i;
        }
    }
    // The last entry has no tag after it and needs its own call; if the text ends with a tag, this
    // one is blank and left out.
    take(t.substr(start));
    return out;
}

VersionLogOutcome FetchVersionLog(const std::string& baseAddress, const HttpClient::Options& options) {
    using State = VersionLogOutcome::State;
    VersionLogOutcome out;
    auto fail = [&out](State s, WordedReason why) {
        out.state = s;
        out.message = why.In(Texts{});
        out.reason = std::move(why);
        return out;
    };
    const std::string folder = UpdateSiteFolder(baseAddress);
    if (folder.empty()) return fail(State::NotSetUp, WordedReason(11944, "no address", {}));
    if (!HttpClient::AllowedUrl(folder))
        return fail(State::NotSetUp, WordedReason(11861, "not an https address: %1", {folder}));
    HttpClient::Options o = options;
    o.maxBodyBytes = std::min(o.maxBodyBytes, kVersionLogMaxBytes);
    HttpResponse r;
    try {
        r = HttpClient(o).get(folder + "/" + kVersionLogFileName, {{"User-Agent", std::string("KD7/") + KD7_VERSION}});
    } catch (const NetworkError& e) {
        // An answer beyond the cap is not ours: as good as a malformed one.
        return fail(e.kind() == NetworkError::Kind::TooLarge ? State::Malformed : State::NoContact, e);
    }
    // Checked before parsing, so that the body of an error page is not listed as versions.
    if (r.status != 200)
        return fail(State::NoContact, WordedReason(11867, "the server answered %1", {std::to_string(r.status)}));
    out.entries = ParseVersionLog(r.body);
    if (out.entries.empty()) return fail(State::Malformed, WordedReason(15574, "the version log lists no version", {}));
    out.state = State::Listed;
    return out;
}

}  // namespace kd7
