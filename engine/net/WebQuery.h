#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The query of an address, built key by key. Keys stay in the order they were appended (services that sign or
// cache by the query see it as written), and keys and values are percent-encoded with WebRequest::EscapeURL.
//
//     std::string url = WebQuery().Append("id", videoId).Append("key", apiKey).AppendToUrl(endpoint);
class WebQuery final {
public:
    WebQuery& Append(std::string_view key, std::string_view value);

    [[nodiscard]] bool IsEmpty() const { return entries_.empty(); }
    // "id=a%20b&key=k": no leading "?".
    [[nodiscard]] std::string ToString() const;
    // `url` with this query after it: joined with "?", or with "&" when `url` has a query already, and in front of
    // a "#fragment". An empty query leaves `url` as it is.
    [[nodiscard]] std::string AppendToUrl(std::string_view url) const;

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace engine
