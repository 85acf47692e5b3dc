#pragma once

#include "engine/net/DownloadHandler.h"

#include <string>

namespace engine {

// How a web request ended.
enum class WebRequestResult {
    InProgress = 0,
    Success = 1,
    // No answer: offline, refused, timed out, a malformed address, or aborted.
    ConnectionError = 2,
    // The server answered with an HTTP error (400 and up); responseCode holds it.
    ProtocolError = 3,
    // An answer came but could not be taken in (undecodable or too large a body).
    DataProcessingError = 4,
};

// What a request reads once it is done.
struct WebResponse {
    WebRequestResult result = WebRequestResult::InProgress;
    long responseCode = 0;  // the HTTP status, 0 when no answer came
    std::string error;      // empty on success; never holds the address
    DownloadHandler downloadHandler;
};

}  // namespace engine
