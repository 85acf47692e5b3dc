#include "engine/net/WebUrl.h"

#include "engine/net/CurlSetup.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <charconv>
#include <memory>

namespace engine {
namespace {

struct CurlUrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using CurlUrlPtr = std::unique_ptr<CURLU, CurlUrlDeleter>;

// One part of a parsed address; empty when the address has none.
std::string GetPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || text == nullptr) {
        return {};
    }
    std::string result(text);
    curl_free(text);
    return result;
}

int ParsePort(const std::string& text) {
    int port = 0;
    std::from_chars(text.data(), text.data() + text.size(), port);
    return port;
}

}  // namespace

bool WebUrl::HasSpacesOrControlCharacters(std::string_view text) {
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) {
            return true;
        }
    }
    return false;
}

std::optional<WebUrl> WebUrl::TryParse(std::string_view text) {
    if (text.empty() || HasSpacesOrControlCharacters(text)) {
        return std::nullopt;
    }
    if (!InitialiseCurlOnce()) {
        return std::nullopt;
    }
    CurlUrlPtr url(curl_url());
    if (url == nullptr) {
        return std::nullopt;
    }
    // libcurl's parser, not a hand-made one: it is the one that will fetch the address, so the two cannot
    // disagree about where it points. Without CURLU_DEFAULT_SCHEME a bare "example.com" is refused.
    std::string owned(text);
    if (curl_url_set(url.get(), CURLUPART_URL, owned.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }

    WebUrl result;
    result.scheme_ = GetPart(url.get(), CURLUPART_SCHEME);
    if (result.scheme_ != "http" && result.scheme_ != "https") {
        return std::nullopt;
    }
    result.host_ = GetPart(url.get(), CURLUPART_HOST);
    if (result.host_.empty()) {
        return std::nullopt;
    }
    result.port_ = ParsePort(GetPart(url.get(), CURLUPART_PORT));
    result.path_ = GetPart(url.get(), CURLUPART_PATH);
    if (result.path_.empty()) {
        result.path_.push_back('/');  // not `= "/"`: GCC 12 warns falsely (-Wrestrict) on that assignment
    }
    result.query_ = GetPart(url.get(), CURLUPART_QUERY);
    return result;
}

std::string WebUrl::DescribeForLog(std::string_view text) {
    std::optional<WebUrl> url = TryParse(text);
    if (!url) {
        return "(invalid address)";
    }
    return url->GetLogText();
}

std::string WebUrl::GetLogText() const {
    if (port_ == 0) {
        return host_ + path_;
    }
    return fmt::format("{}:{}{}", host_, port_, path_);
}

}  // namespace engine
