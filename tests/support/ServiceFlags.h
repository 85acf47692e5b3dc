#pragma once

namespace testing_support {

// Puts the services' process-wide state (singletons, ad statuses, ad switches, the analytics flags, the time
// scale) back to how a fresh process starts, so one test's services cannot leak into the next.
void ResetServiceFlags();

}  // namespace testing_support
