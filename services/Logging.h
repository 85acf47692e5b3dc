#pragma once

#include <string_view>

// The services' trace hook. It writes nothing: the traces it receives are for a future crash reporter.
class Logging final {
public:
    static void Log(std::string_view message);
};
