#!/usr/bin/env python3
"""Fails on an #include that crosses the layers the wrong way.

The layers and why each edge is allowed are written up in docs/ARCHITECTURE.md ("Layers and the edges between
them"); this file is the same list in a form a machine checks. Run by ctest ("layering"); run it by hand with
    python3 scripts/check_layering.py [source folder]
It prints one line per include that is not allowed and exits 1 if there is any. `--self-test` checks the rules
themselves against a few edges that must pass and must fail.
"""

import os
import re
import sys

CHECKED_ROOTS = ["engine", "packages", "addon", "hero", "gameplay", "world", "frontend", "services", "game"]
GAME_FOLDERS = {"hero", "gameplay", "world", "frontend", "services"}
SOURCE_SUFFIXES = (".h", ".cpp", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')

# Engine modules may use these beside themselves: core at the bottom, and data (reading JSON files) on it.
ENGINE_BASE = {"engine/core", "engine/data"}
# Edges between engine modules beyond the base, each for a reason (see docs/ARCHITECTURE.md).
ENGINE_EXTRA = {
    ("engine/data", "engine/core"),
    ("engine/ui", "engine/input"),  # the event system turns pointer input into UI events
    ("engine/nav", "engine/physics"),  # the navigation mesh is cut from the static colliders; a terrain collides
}
# The controller chain alternates package and add-on layers: these package headers derive from add-on classes.
PACKAGE_TO_ADDON = {("packages/thirdperson", "addon/core")}
# The add-on core answers for the abilities and riders the motor drives.
ADDON_CORE_NAMES = {"addon/abilities", "addon/vehicles"}
# Small headers of plain shared types that game folders may include from their own headers.
SHARED_GAME_HEADERS = {"hero/CharacterState.h"}


def module_of(path):
    """engine/core, packages/ads, addon/core, packages (the shared headers at its top), hero, game, ..."""
    parts = path.split("/")
    if parts[0] in ("engine", "packages", "addon"):
        return parts[0] if len(parts) == 2 else parts[0] + "/" + parts[1]
    return parts[0]


def layer_of(module):
    return module.split("/")[0]


def is_allowed(source, target):
    """None when `source` may include `target`, else the reason it may not."""
    src, dst = module_of(source), module_of(target)
    if src == dst:
        return None
    if "/detail/" in target:
        return f"{dst}/detail/ holds {dst}'s private headers"
    src_layer, dst_layer = layer_of(src), layer_of(dst)
    if src == "engine/core":
        return "engine/core is the bottom layer and includes no other module"
    if src_layer == "engine":
        if dst_layer != "engine":
            return "the engine includes nothing of the game, its packages or its add-ons"
        if src == "engine/app" or (src, dst) in ENGINE_EXTRA:
            return None
        if src == "engine/window" and dst != "engine/app":
            return None  # the window draws and feeds every module's state; only the runner opens it
        if dst in ENGINE_BASE and src != "engine/data":
            return None
        return f"{src} may use engine/core and engine/data only" + (
            " (and engine/input)" if src == "engine/ui" else " (and engine/physics)" if src == "engine/nav" else "")
    if src_layer == "packages":
        if dst_layer == "engine" or dst == "packages" or (src, dst) in PACKAGE_TO_ADDON:
            return None
        return "a package uses the engine and the shared package headers only"
    if src_layer == "addon":
        if dst_layer in ("engine", "packages") or dst == "addon/core":
            return None
        if src == "addon/core" and dst in ADDON_CORE_NAMES:
            return None
        return "an add-on folder uses the engine, the packages and addon/core only"
    if src in GAME_FOLDERS:
        if dst_layer in ("engine", "packages", "addon"):
            return None
        if dst in GAME_FOLDERS:
            if source.endswith(".cpp") or target in SHARED_GAME_HEADERS:
                return None
            return "game folders include each other from .cpp files only (or a listed shared header)"
        return "a game folder does not include the executable's folder"
    if src == "game":
        return None
    return f"no rule covers {src}"


def find_sources(root):
    for top in CHECKED_ROOTS:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    full = os.path.join(folder, name)
                    yield os.path.relpath(full, root).replace(os.sep, "/"), full


def check(root):
    problems = []
    for relative, full in find_sources(root):
        with open(full, encoding="utf-8", errors="replace") as file:
            for number, line in enumerate(file, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1)
                if target.split("/")[0] not in CHECKED_ROOTS:
                    continue  # tests/, third-party and generated headers are not layers
                reason = is_allowed(relative, target)
                if reason:
                    problems.append(f"{relative}:{number}: includes \"{target}\": {reason}")
    return problems


SELF_TEST = [
    ("engine/ui/Canvas.cpp", "engine/core/Transform.h", True),
    ("engine/ui/EventSystem.cpp", "engine/input/InputSystem.h", True),
    ("engine/app/Runner.cpp", "engine/scene/SceneManager.h", True),
    ("engine/app/Runner.cpp", "engine/window/GameWindow.h", True),
    ("engine/window/UiDrawList.cpp", "engine/ui/Canvas.h", True),
    ("engine/window/GameWindow.cpp", "engine/app/RunOptions.h", False),
    ("engine/render/Camera.cpp", "engine/window/SceneRenderer.h", False),
    ("engine/anim/AnimationClipLoader.cpp", "engine/data/DataFileReader.h", True),
    ("packages/ads/AdMediationSdk.h", "packages/SdkCall.h", True),
    ("packages/thirdperson/vCharacter.h", "addon/core/qvHealthController.h", True),
    ("addon/core/qvThirdPersonMotor.cpp", "addon/abilities/qvSwimming.h", True),
    ("gameplay/PlayerSkinsHandler.h", "hero/CharacterState.h", True),
    ("hero/SuperHero_CharacterController.cpp", "gameplay/PlayerSkinsHandler.h", True),
    ("game/GameTypes.cpp", "world/WorldTypes.h", True),
    ("engine/physics/Rigidbody.cpp", "engine/physics/detail/PhysicsWorldImpl.h", True),
    ("engine/core/World.cpp", "engine/physics/Physics.h", False),
    ("engine/app/Runner.cpp", "engine/physics/detail/PhysicsWorldImpl.h", False),
    ("engine/data/JsonDocument.cpp", "engine/scene/Settings.h", False),
    ("engine/ui/CanvasScaler.cpp", "engine/render/Camera.h", False),
    ("engine/nav/NavMesh.cpp", "engine/physics/Collider.h", True),
    ("engine/physics/Collider.cpp", "engine/nav/NavMesh.h", False),
    ("engine/nav/NavMesh.cpp", "engine/scene/SceneManager.h", False),
    ("engine/physics/Physics.cpp", "packages/SdkCall.h", False),
    ("engine/scene/SceneLoader.cpp", "hero/CharacterState.h", False),
    ("packages/ads/AdMediationSdk.cpp", "services/AdsManagerWrapper.h", False),
    ("packages/traffic/TrafficVehicle.h", "addon/core/qvBehaviour.h", False),
    ("packages/car/CarController.cpp", "packages/traffic/TrafficVehicle.h", False),
    ("addon/abilities/qvSwimming.cpp", "addon/vehicles/qvVehicleRider.h", False),
    ("addon/vehicles/qvMotorcycleRider.cpp", "addon/core/ChainedAction.h", True),
    ("addon/vehicles/qvMotorcycleRider.cpp", "addon/abilities/qvWallRun.h", False),
    ("addon/core/qvCharacter.cpp", "hero/SuperHero_CharacterController.h", False),
    ("hero/SuperHero_CharacterController.h", "gameplay/PlayerSkinsHandler.h", False),
    ("world/UIManager.cpp", "game/GameTypes.h", False),
]


def self_test():
    failures = 0
    for source, target, allowed in SELF_TEST:
        reason = is_allowed(source, target)
        if (reason is None) != allowed:
            failures += 1
            print(f"self-test: {source} -> {target} should be {'allowed' if allowed else 'refused'}"
                  + (f" ({reason})" if reason else ""))
    return failures


def main(arguments):
    if arguments[:1] == ["--self-test"]:
        return 1 if self_test() else 0
    root = arguments[0] if arguments else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"layering: {len(problems)} include(s) cross the layers the wrong way; see docs/ARCHITECTURE.md")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
