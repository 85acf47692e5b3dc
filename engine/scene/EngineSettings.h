#pragma once

namespace engine {

// Applies the settings the whole engine shares: the layer names of settings/layers.json
// ({"layers": {"0": "Default", "4": "Water", ...}}), on top of the built-in names. Called once at start-up by the
// runner and by the test fixtures, after the types are registered and the assets folder is set. A bad entry is
// logged and skipped; the rest still apply.
void LoadEngineSettings();

}  // namespace engine
