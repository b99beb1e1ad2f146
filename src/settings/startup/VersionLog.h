#pragma once
// The product web site's version log: what each build of the edition
// brought, as a short list the update window shows under "Mer information
// om uppdateringarna". The log is the edition folder's "vlog.php" (see
// UpdateSiteFolder), asked over https only, with the HTTP layer's time-outs
// and a size cap; nothing is written to disk.
#include "platform/HttpClient.h"
#include "platform/WordedError.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

inline constexpr const char* kVersionLogFileName = "vlog.php";
// Bigger answers than this are refused as not ours.
inline constexpr std::size_t kVersionLogMaxBytes = 256 * 1024;
// The list keeps at most this many entries, the first ones of the log.
inline constexpr std::size_t kVersionLogEntries = 500;

// Entries separated by "<br>" (any case, also "<br/>" and "<br />"), fields
// within an entry by ";". Each entry is listed as its first two fields joined
// by " - " (either alone when the other is empty); blank entries are left
// out. A text that is not UTF-8 is read as Windows-1252; line breaks and
// other control characters become spaces.
std::vector<std::string> ParseVersionLog(std::string_view raw);

struct VersionLogOutcome {
    enum class State { NotSetUp, NoContact, Malformed, Listed } state = State::NotSetUp;
    // Why not, when not listed: the built-in wording, and the same to be
    // said in the window's language.
    std::string message;
    std::optional<WordedReason> reason;
    std::vector<std::string> entries;
};

// Asks the site for the log. Without an address: NotSetUp; no answer, a
// refused address or an answer other than 200: NoContact; too big an answer
// or one without any entry: Malformed.
VersionLogOutcome FetchVersionLog(const std::string& baseAddress, const HttpClient::Options& options = {});

}  // namespace kd7
