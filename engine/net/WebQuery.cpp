/*
 * Collects key and value pairs unencoded and escapes them only when ToString builds the text.
 */
#include "engine/net/WebQuery.h"

#include "engine/net/WebRequest.h"

namespace engine {

WebQuery& WebQuery::Append(std::string_view key, std::string_view value) {
    entries_.emplace_back(std::string(key), std::string(value));
    return *this;
}

std::string WebQuery::ToString() const {
    std::string query;
    for (const auto& [key, value] : entries_) {
        if (!query.empty()) {
            query.push_back('&');
        }
        // Escaping turns a '&' or '=' inside a key or value into %26 or %3D, so only the
        // separators added here split the query.
        query += WebRequest::EscapeURL(key);
        query.push_back('=');
        query += WebRequest::EscapeURL(value);
    }
    return query;
}

std::string WebQuery::AppendToUrl(std::string_view url) const {
    if (IsEmpty()) {
        return std::string(url);
    }
    std::string_view fragment;
    // The fragment comes off first, so a '?' behind the '#' is not taken for a query: "/a#b?c"
    // with id=1 becomes "/a?id=1#b?c".
    if (std::size_t hash = url.find('#'); hash != std::string_view::npos) {
        fragment = url.substr(hash);
        url = url.substr(0, hash);
    }
    std::string result(url);
    if (url.find('?') == std::string_view::npos) {
        result.push_back('?');
    } else if (!url.ends_with('?') && !url.ends_with('&')) {
        result.push_back('&');
    }
    result += ToString();
    result += fragment;
    return result;
}

}  // namespace engine
