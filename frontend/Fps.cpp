#include "frontend/Fps.h"

#include "engine/core/Mathf.h"
#include "engine/core/Rect.h"
#include "engine/core/Time.h"
#include "engine/ui/GUI.h"

#include <cmath>
#include <string>

using namespace engine;

namespace {

constexpr float kPauseWaitSeconds = 0.5f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kShowSeconds = 0.5f;
// A frame time carries float precision only, so 1 / (1 / 59.5) comes out a hair under 59.5. The rate is
// snapped to thousandths first, so a true half reads as a half and rounds to the even neighbour.
constexpr double kRateSnap = 1000.0;
constexpr Rect kLabelRect(5.0f, 40.0f, 200.0f, 50.0f);

}  // namespace

void Fps::Start() {
    StartRoutine(FpsRoutine());
}

void Fps::OnGUI() {
    // The depth is set per call: GUI depth is shared by every label drawn after it.
    int previousDepth = GUI::depth();
    GUI::SetDepth(guiDepth_);
    GUI::Label(kLabelRect, label, guiStyle);
    GUI::SetDepth(previousDepth);
}

Routine Fps::FpsRoutine() {
    guiStyle.fontSize = kFontSize;
    guiDepth_ = kGuiDepth;
    while (true) {
        if (Time::timeScale() != 1.0f) {
            label = "Pause";
            co_await WaitSeconds(kPauseWaitSeconds);
            continue;
        }
        co_await WaitSeconds(kSettleSeconds);
        ReadFrameRate();
        co_await WaitSeconds(kShowSeconds);
    }
}

void Fps::ReadFrameRate() {
    float frameSeconds = Time::deltaTime();
    if (frameSeconds <= 0.0f) {
        return;
    }
    double rate = 1.0 / static_cast<double>(frameSeconds);
    count = static_cast<float>(std::round(rate * kRateSnap) / kRateSnap);
    label = "FPS :" + std::to_string(Mathf::RoundToInt(count));
}

void Fps::Describe(TypeTable<Fps>& table) {
    table.Field("label", &Fps::label);
    table.Field("count", &Fps::count);
    table.Field("guiStyle", &Fps::guiStyle);
}
