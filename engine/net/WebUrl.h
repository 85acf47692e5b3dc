#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An http or https address taken apart, for checking where a request or a link goes and for logging it.
// Only the host and path are ever logged: a query may carry a key, and user details a password.
class WebUrl final {
public:
    // Empty for anything but a well-formed http or https address with a host. Spaces and control characters are
    // refused before parsing, so an address cannot smuggle a second line into a request or a log.
    [[nodiscard]] static std::optional<WebUrl> TryParse(std::string_view text);
    [[nodiscard]] static bool HasSpacesOrControlCharacters(std::string_view text);
    // The host and path of `text`, or "(invalid address)" when it does not parse; safe to log.
    [[nodiscard]] static std::string DescribeForLog(std::string_view text);

    // Lower case, "http" or "https".
    [[nodiscard]] const std::string& scheme() const { return scheme_; }
    [[nodiscard]] const std::string& host() const { return host_; }
    // Zero when the address names no port.
    [[nodiscard]] int port() const { return port_; }
    // "/" at least.
    [[nodiscard]] const std::string& path() const { return path_; }
    // Without the "?"; empty when there is none.
    [[nodiscard]] const std::string& query() const { return query_; }

    // "host/path", with ":port" after the host when the address names one.
    [[nodiscard]] std::string GetLogText() const;

private:
    WebUrl() = default;

    std::string scheme_;
    std::string host_;
    int port_ = 0;
    std::string path_;
    std::string query_;
};

}  // namespace engine
