#pragma once

#include <string>
#include <utility>

namespace engine {

// The body of a web answer, kept as received (the game's services answer in UTF-8 JSON).
class DownloadHandler final {
public:
    DownloadHandler() = default;
    explicit DownloadHandler(std::string text) : text_(std::move(text)) {}

    // Empty until the request is done; also kept for error answers, whose body often says why.
    [[nodiscard]] const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace engine
