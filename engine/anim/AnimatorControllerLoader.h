#pragma once

#include "engine/anim/AnimatorController.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Reads animator controller files, `assets/animators/<Name>.json`:
//
// {"parameters": [{"name": "Speed", "type": "float" | "int" | "bool" | "trigger", "default": 0}],
//  "layers": [{"name": "Base Layer", "weight": 1, "ikPass": true, "defaultState": "Idle",
//    "states": [{"name": "Idle", "tag": "", "clip": "Idle", "length": 1.0, "speed": 1, "speedParameter": "",
//                "loop": true, "mirror": false,
//                "events": [{"time": 0.5, "function": "Step", "argument": 1}],
//                "behaviours": ["ClassName", {"type": "ClassName", "fields": {"field": value}}]}],
//    "transitions": [{"from": "Idle" | "Any", "to": "Jump", "duration": 0.25, "fixedDuration": true,
//                     "offset": 0, "exitTime": 0.9, "hasExitTime": true, "canTransitionToSelf": true,
//                     "conditions": [{"parameter": "Jump", "mode": "If" | "IfNot" | "Greater" | "Less" |
//                                     "Equals" | "NotEqual", "threshold": 0}]}]}]}
//
// Only "name" of parameters, layers and states and "to" of transitions are required; the rest default as in
// AnimatorController.h ("hasExitTime" defaults to whether "exitTime" is given; "defaultState" to the first
// state). Lengths are seconds, event times normalized, a transition's duration seconds unless
// "fixedDuration" is false (then a fraction of the source state's length).
//
// A bad file yields no controller: every error is logged on its own line naming the file and the item.
class AnimatorControllerLoader final {
public:
    // nullptr with `error` set: a missing file only sets `error`; a bad one also logs its error lines.
    [[nodiscard]] static std::unique_ptr<AnimatorController> LoadFile(const std::filesystem::path& path,
                                                                      std::string& error);
    // `sourceName` names the file in error lines and becomes the controller's name (without ".json").
    [[nodiscard]] static std::unique_ptr<AnimatorController> LoadText(std::string_view text,
                                                                      std::string_view sourceName, std::string& error);
    // The asset store's loader for AnimatorController: `Assets::Find<AnimatorController>("HeroAnimator")`.
    static void RegisterAssetLoader();
};

}  // namespace engine
