#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/GameWindow.h"
#include "engine/window/PngCodec.h"
#include "frontend/MainMenuHandler.h"
#include "packages/thirdperson/vThirdPersonCamera.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

using namespace engine;

namespace {

[[nodiscard]] std::uint32_t PixelAt(const ImageRgba& picture, Vector2 windowPoint) {
    int x = std::clamp(static_cast<int>(windowPoint.x), 0, picture.width - 1);
    int y = std::clamp(static_cast<int>(windowPoint.y), 0, picture.height - 1);
    std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)) * 4u;
    return static_cast<std::uint32_t>(picture.pixels[at]) << 16 |
           static_cast<std::uint32_t>(picture.pixels[at + 1]) << 8 | picture.pixels[at + 2];
}

// A blank or one-colour picture has a handful of colours; a drawn screen has many (shading, text edges).
[[nodiscard]] std::size_t CountColours(const ImageRgba& picture) {
    std::set<std::uint32_t> colours;
    for (int y = 0; y < picture.height; y += 2) {
        for (int x = 0; x < picture.width; x += 2) {
            colours.insert(PixelAt(picture, {static_cast<float>(x), static_cast<float>(y)}));
        }
    }
    return colours.size();
}

// The shipped scenes drawn in a real window and played with the mouse. They run only where there is a display
// (a desktop, or the virtual one CI starts); elsewhere they are skipped.
class WindowScenesTest : public testing_support::EngineFixture {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;

    void SetUp() override {
        if (!GameWindow::IsDisplayAvailable()) {
            GTEST_SKIP() << "no display";
        }
        OpenWindow(kWidth, kHeight);
    }

    void OpenWindow(int width, int height) {
        window_.reset();
        WindowSettings settings;
        settings.width = width;
        settings.height = height;
        settings.vsync = false;
        std::string reason;
        window_ = GameWindow::TryOpen(settings, reason);
        ASSERT_NE(window_, nullptr) << reason;
    }

    ~WindowScenesTest() override {
        window_.reset();
        Screen::SetResolution(1920, 1080);
    }

    void Load(const std::string& scene, double settleSeconds) {
        SceneManager::LoadScene(scene);
        Play(settleSeconds);
        ASSERT_EQ(SceneManager::GetActiveScene().name, scene);
    }

    // Runs the game with the window's events taken each frame, as the windowed runner does.
    void Play(double seconds) {
        for (double t = 0.0; t < seconds; t += engine::Engine::kDefaultFrameSeconds) {
            (void)window_->PumpEvents();
            Tick();
        }
    }

    [[nodiscard]] ImageRgba Picture() {
        (void)window_->PumpEvents();
        Tick();
        window_->Draw();
        ImageRgba picture = window_->ReadPixels();
        window_->Present();
        return picture;
    }

    // A rect transform's centre in window points (top-left origin).
    [[nodiscard]] static Vector2 WindowCentreOf(const std::string& path) {
        const GameObject* object = GameObject::Find(path);
        EXPECT_NE(object, nullptr) << path;
        const RectTransform* rect = object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
        if (rect == nullptr) {
            return {};
        }
        Vector2 centre = rect->GetScreenRect().center();
        return {centre.x, static_cast<float>(Screen::height()) - centre.y};
    }

    void Click(Vector2 point) {
        window_->QueueMouseMove(point);
        window_->QueueMouseButton(0, true, point);
        Play(engine::Engine::kDefaultFrameSeconds);
        window_->QueueMouseButton(0, false, point);
        Play(engine::Engine::kDefaultFrameSeconds);
    }

    // Whether `object` shows at `point`: the pixel there changes when the object is hidden.
    [[nodiscard]] bool DrawnAt(GameObject& object, Vector2 point) {
        std::uint32_t shown = PixelAt(Picture(), point);
        object.SetActive(false);
        std::uint32_t hidden = PixelAt(Picture(), point);
        object.SetActive(true);
        return shown != hidden;
    }

    std::unique_ptr<GameWindow> window_;
};

TEST_F(WindowScenesTest, TheSplashMenuAndCharacterSelectionAreDrawnAndAClickPlays) {
    Load("Splash", 1.0);
    EXPECT_GT(CountColours(Picture()), 8u) << "the splash screen";

    Load("MainMenu", 1.0);
    ImageRgba menu = Picture();
    EXPECT_GT(CountColours(menu), 8u) << "the main menu";
    GameObject* play = GameObject::Find("PlayButton");
    ASSERT_NE(play, nullptr);
    Vector2 playCentre = WindowCentreOf("PlayButton");
    EXPECT_TRUE(DrawnAt(*play, playCentre)) << "the play button where its rect transform says";

    const MainMenuHandler* handler = FindObjectOfType<MainMenuHandler>();
    ASSERT_NE(handler, nullptr);
    const GameObject* selection = handler->CharacterSelectionPannel.Resolve();
    ASSERT_NE(selection, nullptr);
    EXPECT_FALSE(selection->IsActiveInHierarchy());
    Click(playCentre);
    EXPECT_TRUE(selection->IsActiveInHierarchy()) << "the click on the play button opens character selection";
    Play(1.0);
    EXPECT_GT(CountColours(Picture()), 8u) << "character selection";
}

TEST_F(WindowScenesTest, TheCityShowsTheHeroAndTheHubButtonsAndTheStickWalksByMouse) {
    Load("GamePlay", 2.0);
    GameObject* hero = GameObject::FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    Vector3 onScreen = camera->WorldToScreenPoint(hero->GetTransform().GetPosition() + Vector3{0.0f, 1.0f, 0.0f});
    Vector2 heroPoint{onScreen.x, static_cast<float>(Screen::height()) - onScreen.y};
    EXPECT_TRUE(DrawnAt(*hero, heroPoint)) << "the hero where the camera projects it";

    for (const char* button : {"PlayerCanvas/AreaDamage", "PlayerCanvas/SprintButton"}) {
        GameObject* object = GameObject::Find(button);
        ASSERT_NE(object, nullptr) << button;
        EXPECT_TRUE(DrawnAt(*object, WindowCentreOf(button))) << button;
    }

    Vector2 stick = WindowCentreOf("PlayerCanvas/Joystick");
    Vector3 start = hero->GetTransform().GetPosition();
    window_->QueueMouseMove(stick);
    window_->QueueMouseButton(0, true, stick);
    Play(0.1);
    window_->QueueMouseMove(stick + Vector2{0.0f, -40.0f});  // up the window: forward
    Play(2.0);
    window_->QueueMouseButton(0, false, stick + Vector2{0.0f, -40.0f});
    Play(0.1);
    Vector3 moved = hero->GetTransform().GetPosition() - start;
    moved.y = 0.0f;
    EXPECT_GT(moved.magnitude(), 1.0f) << "the hero walks while the stick is dragged";
}

// Each district of the city from the hero's camera: the hero stands on the district's view point and the camera
// swings in behind it. With SUPERHERO_DISTRICT_SHOTS naming a folder, the pictures are written there at the
// window's full size (the README's pictures are made so).
TEST_F(WindowScenesTest, EachDistrictOfTheCityIsDrawnFromTheHerosCamera) {
    constexpr float kViewPitch = 6.0f;  // degrees down: the street ahead and the tops of the buildings
    const char* shots = std::getenv("SUPERHERO_DISTRICT_SHOTS");
    if (shots != nullptr) {
        OpenWindow(1280, 720);
    }
    Load("GamePlay", 2.0);
    const auto closeAds = [this] {
        while (GameObject::Find("HouseAd/Close") != nullptr) {
            Click(WindowCentreOf("HouseAd/Close"));  // the ads that greet the scene and come round again
            Play(0.5);
        }
    };
    GameObject* hero = GameObject::FindWithTag("Player");
    vThirdPersonCamera* camera = FindObjectOfType<vThirdPersonCamera>();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(camera, nullptr);
    camera->lockCamera = true;  // the window's pointer does not steer the view

    struct District {
        const char* view;
        const char* picture;
    };
    for (const District& district :
         {District{"Downtown", "downtown"}, District{"Harbour", "harbour"}, District{"Beach", "beach"},
          District{"Airport", "airport"}, District{"Home", "home"}, District{"OffRoad", "offroad"}}) {
        const GameObject* view = GameObject::Find(std::string("City/CityViews/View") + district.view);
        ASSERT_NE(view, nullptr) << district.view;
        hero->GetTransform().SetPosition(view->GetTransform().GetPosition());
        hero->GetTransform().SetRotation(view->GetTransform().GetRotation());
        camera->mouseX = view->GetTransform().GetEulerAngles().y;
        camera->mouseY = kViewPitch;
        Play(2.0);
        closeAds();
        ImageRgba picture = Picture();
        EXPECT_GT(CountColours(picture), 40u) << district.view << ": streets, buildings and shading, not a bare plain";
        if (shots != nullptr) {
            std::string error;
            const std::filesystem::path file = std::filesystem::path(shots) / (std::string(district.picture) + ".png");
            EXPECT_TRUE(PngCodec::TryWriteFile(file, picture, error)) << error;
        }
    }
}

}  // namespace
