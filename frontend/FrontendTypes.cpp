/*
 * Binds component classes to string names in the engine's type registry; Add takes the class
 * itself as a template argument, so the header of each registered class is included here.
 */
#include "frontend/FrontendTypes.h"

#include "engine/core/TypeTable.h"
#include "frontend/EnableMEdiumBanner.h"
#include "frontend/EquipGun.h"
#include "frontend/Fps.h"
#include "frontend/GifPlayer.h"
#include "frontend/LoadingBarController.h"
#include "frontend/MainMenuHandler.h"
#include "frontend/ScaleTween.h"
#include "frontend/ShowBanner.h"
#include "frontend/SplashManager.h"
#include "frontend/TrafficData.h"
#include "frontend/VideoPlayer.h"
#include "frontend/WebVideoPlayer.h"

// The strings match the class names letter for letter, odd spellings included. A new component
// needs both its header above and a line here.
void RegisterFrontendTypes(engine::TypeRegistry& registry) {
    registry.Add<SplashManager>("SplashManager");
    registry.Add<MainMenuHandler>("MainMenuHandler");
    registry.Add<LoadingBarController>("LoadingBarController");
    registry.Add<Fps>("Fps");
    registry.Add<ScaleTween>("ScaleTween");
    registry.Add<GifPlayer>("GifPlayer");
    registry.Add<ShowBanner>("ShowBanner");
    registry.Add<EnableMEdiumBanner>("EnableMEdiumBanner");
    registry.Add<TrafficData>("TrafficData");
    registry.Add<EquipGun>("EquipGun");
    registry.Add<VideoPlayer>("VideoPlayer");
    registry.Add<WebVideoPlayer>("WebVideoPlayer");
}
