#pragma once

#include <string_view>

// Platform switch. Clang before 15 (Debian 12's clang 14, and the clangd and clang-tidy built on it) lacks the
// builtin that std::source_location needs, so its <source_location> declares nothing and every file that
// includes this one would fail to parse there. Those tools read a stand-in with the same two calls; compilers
// that have the builtin (our GCC build, clang 15 and later) use the standard class.
#if defined(__clang__) && !__has_builtin(__builtin_source_location)
namespace engine {
class CheckLocation final {
public:
    [[nodiscard]] static constexpr CheckLocation current(const char* file = __builtin_FILE(),
                                                         unsigned line = __builtin_LINE()) {
        return CheckLocation(file, line);
    }
    [[nodiscard]] constexpr const char* file_name() const { return file_; }
    [[nodiscard]] constexpr unsigned line() const { return line_; }

private:
    constexpr CheckLocation(const char* file, unsigned line) : file_(file), line_(line) {}

    const char* file_;
    unsigned line_;
};
}  // namespace engine
#else
#include <source_location>
namespace engine {
using CheckLocation = std::source_location;
}  // namespace engine
#endif

namespace engine {

// A broken programmer contract inside the engine. Logs an error naming file and line; in a Debug build run under
// a debugger it also stops there, at the failed check. The caller's guard after it still returns safely, so a
// release build (and a Debug build without a debugger) keeps running. Returns the condition so it can sit in an
// if.
bool Check(bool condition, std::string_view message, CheckLocation location = CheckLocation::current());

}  // namespace engine
