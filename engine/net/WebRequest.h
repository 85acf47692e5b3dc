#pragma once

#include "engine/core/Routine.h"
#include "engine/net/WebResponse.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class WebTransfer;

// What SendWebRequest returns, for a routine to wait on: `co_await request.SendWebRequest();`. The routine goes
// on after Update of the frame whose start delivered the answer, or at once when the request failed before
// reaching the network. Holding it does not keep the request alive, and waiting on it is safe after the request
// is disposed (the routine then goes on).
class WebRequestAwaiter final {
public:
    [[nodiscard]] bool isDone() const;

    bool await_ready() const noexcept { return isDone(); }
    void await_suspend(Routine::Handle waiting);
    void await_resume() const noexcept {}

private:
    friend class WebRequest;
    explicit WebRequestAwaiter(std::shared_ptr<const WebTransfer> transfer) : transfer_(std::move(transfer)) {}

    std::shared_ptr<const WebTransfer> transfer_;  // null when there is nothing to wait for
};

// A GET of one http or https address. The transfer runs on the engine's web worker thread; its answer is handed to
// the main loop at the start of a later frame, so the request's results only ever change between frames, on the
// main thread:
//
//     WebRequest request = WebRequest::Get(url);
//     request.SetTimeout(10.0f);
//     co_await request.SendWebRequest();
//     if (request.result() == WebRequestResult::Success) { Use(request.downloadHandler().text()); }
//     request.Dispose();
//
// Offline (Reachability NotReachable), with a malformed address or with no engine running, SendWebRequest fails
// at once with a ConnectionError. Destroying or disposing a request cancels its transfer, so a request living in a
// routine is released when the routine is stopped. The request never logs its address; see WebUrl for what may be.
class WebRequest final {
public:
    // An empty request, to assign one to later; sending it fails as a malformed address.
    WebRequest() = default;
    [[nodiscard]] static WebRequest Get(std::string_view url);
    // Percent-encodes `text` for a query key or value: every byte but the unreserved A-Z a-z 0-9 - . _ ~ becomes
    // %XX (upper-case hex), so a space reads %20 and UTF-8 letters become one %XX per byte.
    [[nodiscard]] static std::string EscapeURL(std::string_view text);

    WebRequest(WebRequest&& other) noexcept = default;
    WebRequest& operator=(WebRequest&& other) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    // Seconds the whole transfer may take before it ends as a ConnectionError; 0 (the default) waits for ever.
    // Only before sending, like the headers.
    void SetTimeout(float seconds);
    [[nodiscard]] float timeout() const { return timeout_; }
    // Replaces a header of the same name (names compare without case). A name that is not an HTTP token, or a
    // value with a line break, is refused with a warning.
    void SetRequestHeader(std::string_view name, std::string_view value);
    // Empty when the header is not set.
    [[nodiscard]] std::string GetRequestHeader(std::string_view name) const;

    // Starts the transfer. A second call logs an error and only returns something to wait on.
    WebRequestAwaiter SendWebRequest();

    [[nodiscard]] const std::string& url() const { return url_; }
    [[nodiscard]] bool isDone() const;
    [[nodiscard]] WebRequestResult result() const { return GetResponse().result; }
    [[nodiscard]] long responseCode() const { return GetResponse().responseCode; }
    [[nodiscard]] const std::string& error() const { return GetResponse().error; }
    [[nodiscard]] const DownloadHandler& downloadHandler() const { return GetResponse().downloadHandler; }

    // Cancels a transfer still running (the request then reads as done, a ConnectionError "Request aborted") and
    // frees the answer's body; result, code and error stay readable. Harmless twice; destruction does it too.
    void Dispose();
    [[nodiscard]] bool IsDisposed() const { return disposed_; }

private:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}

    [[nodiscard]] bool CanChangeSettings(std::string_view operation) const;
    void FailAtOnce(std::string error);
    [[nodiscard]] const WebResponse& GetResponse() const;

    std::string url_;
    float timeout_ = 0.0f;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::shared_ptr<WebTransfer> transfer_;  // from sending until disposed
    WebResponse response_;                   // what the request reads while it has no published transfer
    bool sent_ = false;
    bool disposed_ = false;
};

}  // namespace engine
