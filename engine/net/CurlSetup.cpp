#include "engine/net/CurlSetup.h"

#include <curl/curl.h>

namespace engine {

bool InitialiseCurlOnce() {
    // A function-local static is initialised once even when threads race to it, which is exactly the guarantee
    // curl_global_init needs. It is never cleaned up: the process ends first, and a cleanup racing a late
    // transfer would be worse than the memory it frees.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return initialised;
}

}  // namespace engine
