#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

// The first scene's only script: after the splash has been on screen for 10 s it loads the main menu (build
// index 1). Lives on an object of the splash scene.
class SplashManager final : public engine::Behaviour {
public:
    static constexpr float kSplashSeconds = 10.0f;
    static constexpr int kMainMenuBuildIndex = 1;

    // Operations callable by name.
    void LoadMainMenu();
    // Kept for the scene data that binds it; the app-open ad is the ad wrapper's business.
    void ShowAppOpen();

    static void Describe(engine::TypeTable<SplashManager>& table);

protected:
    void Start() override;
};
