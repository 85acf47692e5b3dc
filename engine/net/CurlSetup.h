#pragma once

namespace engine {

// Readies libcurl for the whole process the first time it is called, from any thread; later calls only report
// how that went. Everything in engine/net that touches libcurl calls it first.
[[nodiscard]] bool InitialiseCurlOnce();

}  // namespace engine
