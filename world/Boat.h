#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "world/BoatData.h"

#include <vector>

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

class Engine;

// A boat on the water: its livery colours, a camera whose field of view widens with speed, and lap bookkeeping
// for races. Lives on the boat's root beside its rigid body; its Engine sits on the engine mesh. The player's boat
// is driven as a car of the car package; this only looks after the rest.
class Boat final : public engine::Behaviour {
public:
    // The shader colour properties the livery sets.
    static constexpr const char* LiveryPrimary = "_Color1";
    static constexpr const char* LiveryTrim = "_Color2";
    static constexpr float kRestFieldOfView = 80.0f;  // degrees
    static constexpr float kFastFieldOfView = 100.0f;

    engine::Ref<engine::Renderer> boatRenderer;
    engine::Ref<engine::Renderer> engineRenderer;
    engine::Ref<::Engine> engine;        // the boat's engine component
    ::engine::Matrix4x4 _spawnPosition;  // local-to-world at creation
    int Place = 0;
    float LapPercentage = 0.0f;
    int LapCount = 0;
    bool MatchComplete = false;
    int _wpCount = -1;
    std::vector<float> SplitTimes;
    ::engine::Ref<::engine::Camera> cam;  // its field of view follows the speed
    float _camFovVel = 0.0f;
    int _playerIndex = 0;       // player number - 1
    bool debugControl = false;  // set the boat up as player 1 at creation

    void Setup(int player, bool isHuman, BoatLivery livery);
    void SetupController(bool /*isHuman*/) {}
    void Colorize(const BoatLivery& livery);
    void Colorize(::engine::Color primaryColor, ::engine::Color trimColor);
    void ColorizeInvoke();
    [[nodiscard]] BoatLivery RandomLivery() const { return {}; }
    void EnteredWaypoint(int index, bool checkpoint);
    void UpdateLaps() {}
    void AlignBoatWithStartingLine() {}
    // Stops the hull where it is.
    void ResetPosition();

    // The camera's field of view for a squared speed (m^2/s^2): 80 degrees at rest, 100 from 200 up.
    [[nodiscard]] static float TargetFieldOfView(float squaredSpeed);

    static void Describe(::engine::TypeTable<Boat>& table);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnTriggerEnter(::engine::Collider& other) override;
};
