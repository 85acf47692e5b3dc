/*
 * Start schedules LoadMainMenu by its name, so the string given to Invoke and the one registered
 * in Describe have to stay the same.
 */
#include "frontend/SplashManager.h"

#include "engine/scene/SceneManager.h"

using namespace engine;

void SplashManager::Start() {
    Invoke("LoadMainMenu", kSplashSeconds);
}

void SplashManager::LoadMainMenu() {
    SceneManager::LoadScene(kMainMenuBuildIndex);
}

void SplashManager::ShowAppOpen() {}

void SplashManager::Describe(TypeTable<SplashManager>& table) {
    table.Operation("LoadMainMenu", &SplashManager::LoadMainMenu);
    table.Operation("ShowAppOpen", &SplashManager::ShowAppOpen);
}
