/*
 * Turns the command line into a RunOptions value plus a list of error lines. ParseRunOptions walks
 * the arguments once, and the small parsers above it accept a value only when the whole text fits.
 * A bad argument adds an error and leaves its option as it was, so one pass can report several
 * mistakes. Rules that span several options are applied after the walk, when the order in which
 * they were typed no longer matters.
 */
#include "engine/app/RunOptions.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// T decides the accepted range: a value too large for it fails, and a minus sign is refused when T
// is unsigned, so "--seed -1" is an error. Empty text, leading spaces and a leading '+' fail too.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Parsing stops at the first character that does not fit, so "12abc" reads 12 with no error
    // code; the end test is what refuses it. By then out already holds 12, so callers must ignore
    // it when the result is false.
    return ec == std::errc() && ptr == end;
}

// Plain decimal only: strtod would also take leading spaces, hexadecimal ("0x10") and the locale's decimal comma.
bool ParseSeconds(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out, std::chars_format::general);
    // from_chars also reads "inf" and "nan", which the finite test refuses. Zero passes here, and
    // options that need more than zero test that themselves. An exponent is accepted: "1e3" is
    // 1000 seconds.
    return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0.0;
}

// "1280x720": both at least 1.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    std::size_t x = text.find('x');
    // This must come before the split: npos + 1 wraps to 0, so the height would be read from the
    // whole text.
    if (x == std::string::npos) {
        return false;
    }
    // The split is at the first 'x', so "1280x720x2" leaves "720x2" as the height, which fails as
    // trailing text. Width may already be written when the height turns out to be bad.
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 && height > 0;
}

// The match is exact and lower case. An empty result lets the caller word the error with the text
// it was given.
std::optional<LogLevel> ParseLogLevel(const std::string& text) {
    if (text == "info")
        return LogLevel::Info;
    if (text == "warning")
        return LogLevel::Warning;
    if (text == "error")
        return LogLevel::Error;
    return std::nullopt;
}

}  // namespace

// A repeated option takes its last good value. Errors do not end the walk and neither does --help,
// so the caller has to look at both errors and showHelp before it uses the options.
ParsedOptions ParseRunOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    RunOptions& o = parsed.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // A reference to the element, not to the position: it still names the option after value()
        // has moved i on, which the error texts below rely on.
        const std::string& arg = arguments[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size()) {
                parsed.errors.push_back(arg + " needs a value");
                return std::nullopt;
            }
            // Moving i here makes the loop skip the value, so it is not read as an option itself.
            // Call this at most once per option, or the next argument is lost as well.
            return arguments[++i];
        };
        // An empty folder, file or scene would quietly mean the default one.
        auto nonEmptyValue = [&]() -> std::optional<std::string> {
            std::optional<std::string> v = value();
            // When v is empty because no argument was left, value() has already reported it, so
            // only a present but blank text adds an error here.
            if (v && v->empty()) {
                parsed.errors.push_back(arg + " needs a value, got ''");
                return std::nullopt;
            }
            return v;
        };
        if (arg == "--help" || arg == "-h") {
            o.showHelp = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--frames") {
            int frames = 0;
            // There are three outcomes: no value (already reported, neither branch runs), a bad
            // value (reported here) and a good one (stored below). The other options with parsed
            // values follow the same pattern. Zero is allowed and ends a headless run before its
            // first frame.
            if (auto v = value(); v && (!ParseNumber(*v, frames) || frames < 0)) {
                parsed.errors.push_back("--frames takes a whole number of frames, got '" + *v + "'");
            } else if (v) {
                o.frames = frames;
            }
        } else if (arg == "--seconds") {
            double seconds = 0.0;
            if (auto v = value(); v && !ParseSeconds(*v, seconds)) {
                parsed.errors.push_back("--seconds takes a number of seconds, got '" + *v + "'");
            } else if (v) {
                o.seconds = seconds;
            }
        } else if (arg == "--soak") {
            double seconds = 0.0;
            // ParseSeconds lets 0 through, so the extra test is needed to refuse a soak of no
            // length.
            if (auto v = value(); v && (!ParseSeconds(*v, seconds) || seconds <= 0.0)) {
                parsed.errors.push_back("--soak takes a number of seconds above 0, got '" + *v + "'");
            } else if (v) {
                o.soakSeconds = seconds;
            }
        } else if (arg == "--scene") {
            if (auto v = nonEmptyValue()) {
                o.scene = *v;
            }
        } else if (arg == "--seed") {
            std::uint32_t seed = 0;
            // The seed is unsigned 32-bit, so 4294967295 is the largest accepted and 4294967296 is
            // refused as out of range.
            if (auto v = value(); v && !ParseNumber(*v, seed)) {
                parsed.errors.push_back("--seed takes a whole number, got '" + *v + "'");
            } else if (v) {
                o.seed = seed;
            }
        } else if (arg == "--data-dir") {
            if (auto v = nonEmptyValue()) {
                o.dataFolder = *v;
            }
        } else if (arg == "--assets") {
            if (auto v = nonEmptyValue()) {
                o.assetsFolder = *v;
            }
        } else if (arg == "--window-size") {
            // Locals keep a half-read size out of the options: "800x" sets width to 800 and then
            // fails, and the window size stays as it was.
            int width = 0;
            int height = 0;
            if (auto v = value(); v && !ParseWindowSize(*v, width, height)) {
                parsed.errors.push_back("--window-size takes WIDTHxHEIGHT in pixels, got '" + *v + "'");
            } else if (v) {
                o.windowWidth = width;
                o.windowHeight = height;
            }
        } else if (arg == "--screenshot") {
            if (auto v = nonEmptyValue()) {
                o.screenshotPath = *v;
            }
        } else if (arg == "--screenshot-every") {
            double seconds = 0.0;
            if (auto v = value(); v && (!ParseSeconds(*v, seconds) || seconds <= 0.0)) {
                parsed.errors.push_back("--screenshot-every takes a number of seconds above 0, got '" + *v + "'");
            } else if (v) {
                o.screenshotEverySeconds = seconds;
            }
        } else if (arg == "--screenshot-dir") {
            if (auto v = nonEmptyValue()) {
                o.screenshotFolder = *v;
            }
        } else if (arg == "--log-level") {
            if (auto v = value()) {
                // The inner test has its own else because a missing value and an unknown level are
                // different cases, and the first was reported by value().
                if (auto level = ParseLogLevel(*v)) {
                    o.logLevel = *level;
                } else {
                    parsed.errors.push_back("--log-level takes info, warning or error, got '" + *v + "'");
                }
            }
        } else {
            parsed.errors.push_back("unknown option '" + arg + "'");
        }
    }
    // A soak is a headless run of its own length with its own player.
    if (o.soakSeconds) {
        // This has to run before o.seconds is set below; afterwards the test would be true for
        // every soak.
        if (o.autoplay || o.seconds || o.frames) {
            parsed.errors.push_back("--soak cannot be combined with --autoplay, --seconds or --frames");
        }
        o.headless = true;
        // The runner stops on seconds, so "--soak 600" ends by the same check as "--seconds 600".
        o.seconds = o.soakSeconds;
    }
    return parsed;
}

// The defaults in this text are typed by hand (1280x720, screenshots, 60 frames a second, seed 0),
// so a changed default in RunOptions must be changed here too.
std::string GetRunOptionsHelp() {
    return R"(Usage: superhero [options]

Runs the game from the splash scene (build index 0). With a display it opens a window (keyboard: WASD or
arrows to move; mouse: the left button is a finger on the on-screen controls); without one, or with
--headless, it runs headless.

  --headless            run without a window, on the simulated clock (60 frames a second)
  --frames N            stop after N frames
  --seconds S           stop after S seconds of the game clock (real time in a window)
  --scene NAME|INDEX    start in another scene of the build list (0 splash, 1 main menu, 2 GamePlay)
  --autoplay            a scripted player presses through the menus
  --soak S              headless, S seconds of a random player (from --seed) in GamePlay (or --scene);
                        it logs objects and heap each minute, and an error line if they grow
  --window-size WxH     the window's size in pixels (default 1280x720)
  --screenshot PATH     write a PNG of the window when the run ends
  --screenshot-every S  write a numbered PNG (shot-0001.png, ...) every S seconds of the game clock
  --screenshot-dir DIR  the folder for --screenshot-every (default: screenshots)
  --seed N              seed for the game's random numbers (default 0)
  --data-dir DIR        folder for saved data (default: $XDG_DATA_HOME/superhero)
  --assets DIR          the assets folder (default: the one the game was built from)
  --log-level LEVEL     info, warning or error: the least important log lines printed (default info)
  --help                print this text

At exit it prints one summary line: frames, seconds of the game clock, scene, objects alive, warnings and
errors. A headless run with no stop option plays 10 seconds; a window runs until it is closed.
)";
}

}  // namespace engine
