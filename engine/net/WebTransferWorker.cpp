/*
 * Runs HTTP GET transfers on one thread around a libcurl multi handle. Submitting queues a
 * transfer under a mutex and wakes the poll; each lap of the loop adopts the queue, drops
 * cancelled transfers, lets libcurl move data through the callbacks, and turns finished handles
 * into responses. A response is written before its transfer is marked completed, which is what
 * lets another thread read it. The list of running transfers belongs to the worker thread until
 * that thread is joined; the queue and the stop flag cross threads under the mutex.
 */
#include "engine/net/WebTransferWorker.h"

#include "engine/net/CurlSetup.h"
#include "engine/net/WebTransfer.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Can be long because an idle worker has no cancel flags to watch, and both a submit and a stop
// wake the poll early.
constexpr int kIdlePollMilliseconds = 1000;
constexpr long kMaxRedirects = 32L;
constexpr const char* kUserAgent = "superhero";
// Loopback never goes through a proxy, whatever the environment says: the local test servers live there.
constexpr const char* kLoopbackHosts = "localhost,127.0.0.1,::1";

// A transfer while the worker runs it: the libcurl handle and what has arrived so far.
struct RunningTransfer {
    std::shared_ptr<WebTransfer> transfer;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::string statusLine;
    // Tells the size limit apart from other failures that also end in CURLE_WRITE_ERROR.
    bool bodyTooLarge = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& running = *static_cast<RunningTransfer*>(user);
    std::size_t bytes = size * count;
    // Checked before appending, so the buffer stays within the limit: a body of exactly 33554432
    // bytes passes, one byte more ends the transfer.
    if (running.body.size() + bytes > WebTransferWorker::kMaxBodyBytes) {
        running.bodyTooLarge = true;
        return 0;  // libcurl ends the transfer with CURLE_WRITE_ERROR
    }
    running.body.append(data, bytes);
    return bytes;
}

std::size_t WriteHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& running = *static_cast<RunningTransfer*>(user);
    std::size_t bytes = size * count;
    std::string_view line(data, bytes);
    // Every answer of a redirect chain starts with its status line; the last one is the one that counts.
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
            line.remove_suffix(1);
        }
        running.statusLine = std::string(line);
    }
    return bytes;
}

std::string MakeNoProxyList() {
    const char* fromEnvironment = std::getenv("no_proxy");
    if (fromEnvironment == nullptr) {
        fromEnvironment = std::getenv("NO_PROXY");
    }
    // CURLOPT_NOPROXY replaces the environment's list rather than adding to it, so carry that list over.
    if (fromEnvironment == nullptr || *fromEnvironment == '\0') {
        return kLoopbackHosts;
    }
    return fmt::format("{},{}", kLoopbackHosts, fromEnvironment);
}

// Codes that mean an answer came but could not be taken in. Other failures, too many redirects
// included, are reported as connection errors.
bool IsDataProcessingFailure(CURLcode code) {
    return code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_FILESIZE_EXCEEDED;
}

// Texts the game may log: none of them quotes the address (libcurl's own detail lines may).
std::string DescribeFailure(CURLcode code, bool bodyTooLarge) {
    if (bodyTooLarge) {
        return fmt::format("Response body is larger than {} bytes", WebTransferWorker::kMaxBodyBytes);
    }
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
        case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
        case CURLE_COULDNT_RESOLVE_HOST: return "Cannot resolve destination host";
        case CURLE_COULDNT_RESOLVE_PROXY: return "Cannot resolve proxy";
        case CURLE_BAD_CONTENT_ENCODING: return "Response body could not be decoded";
        default: return curl_easy_strerror(code);
    }
}

WebResponse MakeResponse(RunningTransfer& running, CURLcode code) {
    WebResponse response;
    // Read on failure too, so a time-out in the middle of a body gives ConnectionError along with
    // the status already received, such as 200.
    curl_easy_getinfo(running.easy, CURLINFO_RESPONSE_CODE, &response.responseCode);
    if (code != CURLE_OK) {
        response.result =
            IsDataProcessingFailure(code) ? WebRequestResult::DataProcessingError : WebRequestResult::ConnectionError;
        response.error = DescribeFailure(code, running.bodyTooLarge);
        return response;
    }
    // An error answer keeps its body: services say there why they refused.
    response.downloadHandler = DownloadHandler(std::move(running.body));
    // Redirects have been followed by now, so the code is that of the last answer: 404 is a
    // ProtocolError, 204 a Success.
    if (response.responseCode >= 400) {
        response.result = WebRequestResult::ProtocolError;
        response.error =
            running.statusLine.empty() ? fmt::format("HTTP/1.1 {}", response.responseCode) : running.statusLine;
        return response;
    }
    response.result = WebRequestResult::Success;
    return response;
}

// Ends a transfer that libcurl will not run. The response goes in before the mark, because the
// main thread may publish it as soon as the mark is visible.
void CompleteAtOnce(WebTransfer& transfer, std::string error) {
    WebResponse response;
    response.result = WebRequestResult::ConnectionError;
    response.error = std::move(error);
    transfer.SetResponse(std::move(response));
    transfer.MarkCompleted();
}

}  // namespace

// What the owner and the worker thread share. `multi` and `noProxy` are set before the thread
// starts and not reassigned, so both sides can read them without the mutex.
struct WebTransferWorker::State {
    State();
    ~State();

    void Run();
    [[nodiscard]] bool AdoptSubmitted();
    void StartTransfer(std::shared_ptr<WebTransfer> transfer);
    [[nodiscard]] bool ConfigureHandle(RunningTransfer& running);
    void CollectFinished();
    void DropCancelled();
    void RemoveTransfer(CURL* easy);

    CURLM* multi = nullptr;
    std::string noProxy;

    std::mutex mutex;
    std::vector<std::shared_ptr<WebTransfer>> submitted;  // guarded by mutex
    bool stopping = false;                                // guarded by mutex

    // Held by pointer because libcurl keeps each entry's address for the callbacks; growing or
    // erasing the vector must not move an entry.
    std::vector<std::unique_ptr<RunningTransfer>> running;  // the worker thread's own
};

WebTransferWorker::State::State() : noProxy(MakeNoProxyList()) {
    if (InitialiseCurlOnce()) {
        multi = curl_multi_init();
    }
}

// Runs after the thread has been joined. Each handle has to leave the multi handle before that is
// cleaned up. Transfers dropped here are not marked completed; their owner settles them.
WebTransferWorker::State::~State() {
    while (!running.empty()) {
        RemoveTransfer(running.back()->easy);
    }
    if (multi != nullptr) {
        curl_multi_cleanup(multi);
    }
}

void WebTransferWorker::State::Run() {
    while (AdoptSubmitted()) {
        DropCancelled();
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        // Collected before the poll, so the timeout reflects what is still running: 50 ms while
        // something is, 1000 ms otherwise. A cancel does not wake the poll; it is seen on the next
        // lap.
        CollectFinished();
        // A submit or stop in between is not lost: curl_multi_wakeup leaves the poll's wake-up signalled.
        int timeout = running.empty() ? kIdlePollMilliseconds : kBusyPollMilliseconds;
        curl_multi_poll(multi, nullptr, 0, timeout, nullptr);
    }
}

bool WebTransferWorker::State::AdoptSubmitted() {
    std::vector<std::shared_ptr<WebTransfer>> incoming;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (stopping) {
            return false;
        }
        // Taking the whole queue in one swap keeps the lock short: transfers are started outside
        // it, so a submitter does not wait for libcurl.
        incoming.swap(submitted);
    }
    for (std::shared_ptr<WebTransfer>& transfer : incoming) {
        if (!transfer->IsCancelRequested()) {
            StartTransfer(std::move(transfer));
        }
    }
    return true;
}

void WebTransferWorker::State::StartTransfer(std::shared_ptr<WebTransfer> transfer) {
    auto entry = std::make_unique<RunningTransfer>();
    entry->transfer = std::move(transfer);
    entry->easy = curl_easy_init();
    if (entry->easy == nullptr) {
        CompleteAtOnce(*entry->transfer, "Could not start the transfer");
        return;
    }
    if (!ConfigureHandle(*entry) || curl_multi_add_handle(multi, entry->easy) != CURLM_OK) {
        // The entry was not added to `running`, so its list and handle are released here;
        // RemoveTransfer would not find it.
        CompleteAtOnce(*entry->transfer, "Could not start the transfer");
        curl_slist_free_all(entry->headers);
        curl_easy_cleanup(entry->easy);
        return;
    }
    running.push_back(std::move(entry));
}

bool WebTransferWorker::State::ConfigureHandle(RunningTransfer& entry) {
    const WebTransferSettings& settings = entry.transfer->GetSettings();
    for (const std::string& line : settings.headerLines) {
        // On failure curl_slist_append leaves the old list intact, so the old head is kept in the
        // entry for the caller to free.
        curl_slist* extended = curl_slist_append(entry.headers, line.c_str());
        if (extended == nullptr) {
            return false;
        }
        entry.headers = extended;
    }
    CURL* easy = entry.easy;
    bool ok = curl_easy_setopt(easy, CURLOPT_URL, settings.url.c_str()) == CURLE_OK;
    // Only the web is reachable from here, also through redirects: no files, no other protocols.
    ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    // Worker threads must not use signals for DNS time-outs.
    ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "") == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_NOPROXY, noProxy.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent) == CURLE_OK;
    // libcurl copies the strings above but keeps just the pointer to this list, so the list must
    // outlive the handle's use.
    ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPHEADER, entry.headers) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, &entry) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WriteHeader) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERDATA, &entry) == CURLE_OK;
    if (settings.timeoutSeconds > 0.0f) {
        // Rounds to the nearest millisecond, but at least 1, because libcurl reads 0 as no limit:
        // 1.5 s gives 1500, and 0.0002 s gives 1 rather than 0.
        long milliseconds = std::max(1L, static_cast<long>(settings.timeoutSeconds * 1000.0f + 0.5f));
        ok = ok && curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds) == CURLE_OK;
    }
    return ok;
}

void WebTransferWorker::State::CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        // Read everything from the message first: it does not outlive removing its handle.
        CURL* easy = message->easy_handle;
        CURLcode code = message->data.result;
        auto found = std::find_if(running.begin(), running.end(), [easy](const auto& e) { return e->easy == easy; });
        if (found == running.end()) {
            continue;
        }
        RunningTransfer& entry = **found;
        if (!entry.transfer->IsCancelRequested()) {
            entry.transfer->SetResponse(MakeResponse(entry, code));
            entry.transfer->MarkCompleted();
        }
        // Destroys the entry, so `entry` must not be used after this.
        RemoveTransfer(easy);
    }
}

void WebTransferWorker::State::DropCancelled() {
    // Gathered first because RemoveTransfer erases from `running`, which would break the loop over
    // it.
    std::vector<CURL*> cancelled;
    for (const auto& entry : running) {
        if (entry->transfer->IsCancelRequested()) {
            cancelled.push_back(entry->easy);
        }
    }
    for (CURL* easy : cancelled) {
        RemoveTransfer(easy);
    }
}

void WebTransferWorker::State::RemoveTransfer(CURL* easy) {
    auto found = std::find_if(running.begin(), running.end(), [easy](const auto& e) { return e->easy == easy; });
    if (found == running.end()) {
        return;
    }
    // The order matters: detach from the multi handle, clean up, then free the header list the
    // handle pointed to. Erasing comes last, since it frees the entry that the callbacks write
    // into.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all((*found)->headers);
    running.erase(found);
}

WebTransferWorker::WebTransferWorker() : state_(std::make_unique<State>()) {
    if (!IsReady()) {
        return;
    }
    // The raw pointer stays valid while the thread runs: the destructor joins it before `state_`
    // is destroyed.
    State* state = state_.get();
    thread_ = std::thread([state] { state->Run(); });
}

WebTransferWorker::~WebTransferWorker() {
    if (!thread_.joinable()) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->stopping = true;
    }
    // Without the wake-up an idle worker could take up to a second to notice the flag.
    curl_multi_wakeup(state_->multi);
    thread_.join();
}

bool WebTransferWorker::IsReady() const {
    return state_->multi != nullptr;
}

void WebTransferWorker::Submit(std::shared_ptr<WebTransfer> transfer) {
    if (!IsReady()) {
        CompleteAtOnce(*transfer, "The network layer could not be started");
        return;
    }
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->submitted.push_back(std::move(transfer));
    }
    curl_multi_wakeup(state_->multi);
}

}  // namespace engine
