#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

// The loading panel's bar: fills over loadingDuration seconds of game time from the moment the panel is shown,
// with a random message from `messages` each whole second and the next picture of imageSprites every two.
//
// The elapsed time is kept when the panel is hidden and shown again, so a bar that already ran reads complete
// at once the second time.
class LoadingBarController final : public engine::Behaviour {
public:
    // Design fields.
    engine::Ref<engine::Slider> loadingBar;
    engine::Ref<engine::Text> loadingMessage;
    engine::Ref<engine::Image> loadingImage;
    float loadingDuration = 5.0f;  // seconds
    std::vector<engine::Ref<engine::Sprite>> imageSprites;
    std::vector<std::string> messages;
    float currentProgress = 0.0f;  // 0..1
    int currentImageIndex = 0;
    float elapsedTime = 0.0f;  // seconds

    void OnLoadingComplete();

    static void Describe(engine::TypeTable<LoadingBarController>& table);

protected:
    void OnEnable() override;

private:
    engine::Routine UpdateLoadingBar();
    void ShowRandomMessage();
    void ShowNextImage();
    void ShowImage(int index);
};
