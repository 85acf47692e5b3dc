/*
 * Converts wrap modes to and from names; Once and Clamp share the value 1, so both names parse to
 * one mode, which is written back as "Clamp".
 */
#include "engine/anim/WrapMode.h"

namespace engine {

std::optional<WrapMode> ParseWrapMode(std::string_view name) {
    if (name == "Default") {
        return WrapMode::Default;
    }
    if (name == "Once" || name == "Clamp") {
        return WrapMode::Once;
    }
    if (name == "Loop") {
        return WrapMode::Loop;
    }
    if (name == "PingPong") {
        return WrapMode::PingPong;
    }
    if (name == "ClampForever") {
        return WrapMode::ClampForever;
    }
    return std::nullopt;
}

std::string_view GetWrapModeName(WrapMode mode) {
    switch (mode) {
        case WrapMode::Default: return "Default";
        case WrapMode::Once: return "Clamp";
        case WrapMode::Loop: return "Loop";
        case WrapMode::PingPong: return "PingPong";
        case WrapMode::ClampForever: return "ClampForever";
    }
    // Reached by a number that is no enumerator, such as 3 cast to WrapMode.
    return "Default";
}

}  // namespace engine
