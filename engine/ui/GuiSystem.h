#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/ui/GUI.h"

#include <vector>

namespace engine {

// Holds what the GUI step drew this frame (see GUI). Forgets it when the next frame starts.
class GuiSystem final : public EngineSystem {
public:
    [[nodiscard]] static GuiSystem& Get();

    void OnFrameStart() override { labels_.clear(); }

    void AddLabel(GuiLabel label) { labels_.push_back(std::move(label)); }
    [[nodiscard]] const std::vector<GuiLabel>& GetLabels() const { return labels_; }
    [[nodiscard]] int GetDepth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

private:
    std::vector<GuiLabel> labels_;
    int depth_ = 0;
};

}  // namespace engine
