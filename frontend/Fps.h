#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/ui/GUIStyle.h"

#include <string>

// A frame-rate label in the top-left corner ("FPS :60"), refreshed every 0.6 s; it reads "Pause" while the game
// runs at any time scale but 1. Since its waits count game time, at time scale 0 it stays on "Pause".
class Fps final : public engine::Behaviour {
public:
    // Design fields.
    std::string label;
    float count = 0.0f;  // frames per second at the last reading
    engine::GUIStyle guiStyle;

    static constexpr int kFontSize = 32;
    static constexpr int kGuiDepth = 2;

    static void Describe(engine::TypeTable<Fps>& table);

protected:
    void Start() override;
    void OnGUI() override;

private:
    engine::Routine FpsRoutine();
    void ReadFrameRate();

    int guiDepth_ = 0;
};
