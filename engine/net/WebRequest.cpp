/*
 * Keeps the caller's side of one web request: its settings, the shared transfer while there is
 * one, and a stored response otherwise. SendWebRequest copies the settings into a WebTransfer and
 * submits it to the WebRequestSystem, while failures found before that go straight into response_.
 * Results are read through GetResponse, which prefers the transfer's answer once it is published.
 * Dispose takes that answer over or cancels the transfer, then lets go of it.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Check.h"
#include "engine/core/Debug.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/net/WebTransfer.h"
#include "engine/net/WebUrl.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {
namespace {

// Takes an unsigned char because std::isalnum is undefined for negative values, which a plain char
// above 0x7F can have.
bool IsUnreserved(unsigned char byte) {
    return std::isalnum(byte) != 0 || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

// RFC 9110 token characters: what a header name may be made of.
bool IsTokenCharacter(unsigned char byte) {
    static constexpr std::string_view kSymbols = "!#$%&'*+-.^_`|~";
    return std::isalnum(byte) != 0 || kSymbols.find(static_cast<char>(byte)) != std::string_view::npos;
}

bool IsHeaderName(std::string_view name) {
    auto isToken = [](char c) { return IsTokenCharacter(static_cast<unsigned char>(c)); };
    return !name.empty() && std::all_of(name.begin(), name.end(), isToken);
}

bool HasLineBreakOrNul(std::string_view value) {
    // The explicit length 3 keeps the NUL in the search set; a view made from the bare literal
    // would end before it. A line break in a value would end its header line early.
    return value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The form of std::equal with both ends given also compares lengths, so "Accept" does not
    // match "Accept-Language".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string MakeHeaderLine(const std::string& name, const std::string& value) {
    // libcurl reads "Name:" as "drop this header"; "Name;" is how it sends one with an empty value.
    if (value.empty()) {
        return name + ";";
    }
    return name + ": " + value;
}

}  // namespace

bool WebRequestAwaiter::isDone() const {
    // A null transfer stands for a request that failed before submission, so the routine goes on
    // without suspending.
    return transfer_ == nullptr || transfer_->IsSettled();
}

void WebRequestAwaiter::await_suspend(Routine::Handle waiting) {
    // The condition holds the transfer, not the request: the request may be moved or destroyed meanwhile.
    WaitAwaiter wait = WaitUntil([transfer = transfer_] { return transfer->IsSettled(); });
    wait.await_suspend(waiting);
}

WebRequest WebRequest::Get(std::string_view url) {
    return WebRequest(std::string(url));
}

std::string WebRequest::EscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        // Without the cast a byte above 0x7F could be negative, and the shift below would index
        // outside kHex.
        auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            escaped.push_back(c);
            continue;
        }
        escaped.push_back('%');
        // The high four bits come first: byte 0xC3 gives 12 and 3, so it is written as %C3.
        escaped.push_back(kHex[byte >> 4]);
        escaped.push_back(kHex[byte & 0x0F]);
    }
    return escaped;
}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        // Cancels or releases this request's own transfer before the pointer to it is overwritten.
        // Dispose also sets disposed_, so the flags must be copied after it. The source is left
        // with a null transfer, and its destructor therefore cancels nothing.
        Dispose();
        url_ = std::move(other.url_);
        timeout_ = other.timeout_;
        headers_ = std::move(other.headers_);
        transfer_ = std::move(other.transfer_);
        response_ = std::move(other.response_);
        sent_ = other.sent_;
        disposed_ = other.disposed_;
    }
    return *this;
}

WebRequest::~WebRequest() {
    Dispose();
}

void WebRequest::SetTimeout(float seconds) {
    if (!CanChangeSettings("SetTimeout")) {
        return;
    }
    // The isfinite test is needed for NaN, which would pass the comparison with zero.
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Debug::LogWarning("WebRequest.SetTimeout: expected 0 or more seconds, got {}", seconds);
        return;
    }
    timeout_ = seconds;
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    if (!CanChangeSettings("SetRequestHeader")) {
        return;
    }
    // Neither refusal echoes what it refused: header values are where keys and tokens travel.
    if (!IsHeaderName(name)) {
        Debug::LogWarning("WebRequest.SetRequestHeader: refused a header name that is not an HTTP token");
        return;
    }
    if (HasLineBreakOrNul(value)) {
        Debug::LogWarning("WebRequest.SetRequestHeader: refused the value of '{}': it holds a line break", name);
        return;
    }

    auto found = std::find_if(headers_.begin(), headers_.end(),
                              [name](const auto& header) { return EqualsIgnoringCase(header.first, name); });
    if (found != headers_.end()) {
        // Only the value changes, so the header keeps its place and the spelling of its first
        // call: "accept" set after "Accept" is still sent as "Accept".
        found->second = std::string(value);
        return;
    }
    headers_.emplace_back(std::string(name), std::string(value));
}

std::string WebRequest::GetRequestHeader(std::string_view name) const {
    auto found = std::find_if(headers_.begin(), headers_.end(),
                              [name](const auto& header) { return EqualsIgnoringCase(header.first, name); });
    // A header set to an empty value and one that was not set both read as an empty string here.
    return found != headers_.end() ? found->second : std::string();
}

WebRequestAwaiter WebRequest::SendWebRequest() {
    // Tested before sent_, because a request disposed after sending has both flags set and no
    // transfer left to wait on.
    if (disposed_) {
        Debug::LogError("WebRequest.SendWebRequest: the request to {} was disposed", WebUrl::DescribeForLog(url_));
        return WebRequestAwaiter(nullptr);
    }
    if (sent_) {
        Debug::LogError("WebRequest.SendWebRequest: the request to {} was already sent", WebUrl::DescribeForLog(url_));
        // The awaiter shares the first call's transfer; if that call failed at once the pointer is
        // null and waiting ends immediately.
        return WebRequestAwaiter(transfer_);
    }
    // Set before the checks below, so an attempt that fails at once also uses the request up: its
    // settings are locked and a retry needs a new request.
    sent_ = true;
    if (!WebUrl::TryParse(url_)) {
        FailAtOnce("Malformed URL");
        return WebRequestAwaiter(nullptr);
    }
    if (!Reachability::IsOnline()) {
        FailAtOnce("Cannot connect to destination host: the network is not reachable");
        return WebRequestAwaiter(nullptr);
    }
    WebRequestSystem* system = WebRequestSystem::TryGet();
    if (!Check(system != nullptr, "WebRequest.SendWebRequest: no engine is running")) {
        FailAtOnce("No engine is running");
        return WebRequestAwaiter(nullptr);
    }

    WebTransferSettings settings;
    settings.url = url_;
    settings.timeoutSeconds = timeout_;
    for (const auto& [name, value] : headers_) {
        settings.headerLines.push_back(MakeHeaderLine(name, value));
    }
    // Shared ownership lets awaiters go on watching the transfer after this request has dropped
    // it.
    transfer_ = std::make_shared<WebTransfer>(std::move(settings));
    system->Submit(transfer_);
    return WebRequestAwaiter(transfer_);
}

bool WebRequest::isDone() const {
    // While a transfer is held, only its publication counts as done; response_ is not consulted
    // until there is none.
    if (transfer_ != nullptr) {
        return transfer_->IsPublished();
    }
    return response_.result != WebRequestResult::InProgress;
}

void WebRequest::Dispose() {
    if (transfer_ != nullptr) {
        // A published answer is taken over before the pointer is reset, so GetResponse can still
        // serve result, code and error from response_.
        if (transfer_->IsPublished()) {
            response_ = transfer_->TakeResponse();
        } else {
            transfer_->RequestCancel();
            response_ = WebResponse{WebRequestResult::ConnectionError, 0, "Request aborted", {}};
        }
        transfer_.reset();
    }
    // Runs on repeated calls too: with no transfer left, the stored result stays as it was and
    // only the body is cleared again.
    response_.downloadHandler = DownloadHandler();
    disposed_ = true;
}

bool WebRequest::CanChangeSettings(std::string_view operation) const {
    if (sent_ || disposed_) {
        Debug::LogWarning("WebRequest.{}: the request to {} was already sent or disposed", operation,
                          WebUrl::DescribeForLog(url_));
        return false;
    }
    return true;
}

void WebRequest::FailAtOnce(std::string error) {
    // With no transfer set, this stored result alone makes isDone true; code 0 means that no HTTP
    // status was received.
    response_ = WebResponse{WebRequestResult::ConnectionError, 0, std::move(error), {}};
}

const WebResponse& WebRequest::GetResponse() const {
    // The returned reference points into the transfer or into response_, so references from
    // error() or downloadHandler() should not be kept across Dispose or a move.
    if (transfer_ != nullptr && transfer_->IsPublished()) {
        return transfer_->GetResponse();
    }
    return response_;
}

}  // namespace engine
