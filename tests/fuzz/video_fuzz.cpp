// The video service's answer: any bytes give an address or nothing, never a crash.
#include "frontend/WebVideoPlayer.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string url = WebVideoPlayer::ParseVideoUrl(fuzz::AsText(data, size));
    (void)url;
    return 0;
}
