// The check every link passes before any backend opens it.
#include "platform/link_check.h"

#include <array>
#include <cctype>
#include <optional>

#include "platform/utf8.h"

namespace zenvi::platform {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// What follows the scheme, or nothing for a scheme other than http and https.
std::optional<std::string_view> afterWebScheme(std::string_view link) {
    for (const std::string_view scheme : std::array<std::string_view, 2>{"http://", "https://"})
        if (startsWithNoCase(link, scheme)) return link.substr(scheme.size());
    return std::nullopt;
}

// The host of an authority ("user@host:port"), brackets of an IPv6 address included.
std::string_view hostOf(std::string_view authority) {
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (authority.starts_with('[')) return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

// Controls, spaces and reordering marks could make the link the player reads differ from the one opened.
bool hasHiddenCharacters(std::string_view link) {
    for (std::size_t at = 0; at < link.size();) {
        const Utf8Step step = decodeUtf8(link, at);
        if (!step.valid || isControl(step.codePoint) || isWhitespace(step.codePoint) ||
            isBidiFormat(step.codePoint))
            return true;
        at += step.length;
    }
    return false;
}

}  // namespace

bool isOpenableLink(std::string_view link) {
    const auto rest = afterWebScheme(link);
    if (!rest || hasHiddenCharacters(link)) return false;
    const std::string_view authority = rest->substr(0, rest->find_first_of("/?#\\"));
    const std::string_view host = hostOf(authority);
    return !host.empty() && host != "[]";
}

}  // namespace zenvi::platform
