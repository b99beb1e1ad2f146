/*
 * Judges an address by its text alone: the scheme, then forbidden characters, then the host.
 */
#include "platform/WebBrowser.h"

namespace kd7 {

bool IsWebPageAddress(std::string_view a) {
    constexpr std::string_view scheme = "https://";
    if (a.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (static_cast<char>(a[i] | 0x20) != scheme[i] && a[i] != scheme[i]) return false;
    for (char c : a)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F || c == '\\' || c == '"') return false;
    std::string_view rest = a.substr(scheme.size());
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    return authority.front() != ':' && authority.front() != '.';
}

}  // namespace kd7
