/*
 * Forwards immediate-mode calls to GuiSystem, which holds the labels and the current depth. Each
 * label copies its text and the depth of that moment, so a later SetDepth does not move it.
 */
#include "engine/ui/GUI.h"

#include "engine/ui/GuiSystem.h"

namespace engine {

void GUI::Label(Rect position, std::string_view text, const GUIStyle& style) {
    GuiSystem& gui = GuiSystem::Get();
    gui.AddLabel({position, std::string(text), style, gui.GetDepth()});
}

void GUI::Label(Rect position, std::string_view text) {
    Label(position, text, GUIStyle{});
}

int GUI::depth() {
    return GuiSystem::Get().GetDepth();
}

void GUI::SetDepth(int depth) {
    GuiSystem::Get().SetDepth(depth);
}

const std::vector<GuiLabel>& GUI::GetLabels() {
    return GuiSystem::Get().GetLabels();
}

}  // namespace engine
