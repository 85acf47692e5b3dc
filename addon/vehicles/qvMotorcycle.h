#pragma once

#include "addon/vehicles/qvMotorcycleBase.h"

#include <vector>

class qvMotorcycleWheel;
class qvSpeedometer;

// The drivable two-wheeler: turns steer and throttle into gears, engine RPM, wheel torques and brakes, leans and
// tilts the visible body while the physics body stays upright, detects overturning, hands the motorcycle over
// between rider and stabilizer, and feeds the engine sound and the speedometer. Lives on the motorcycle's root
// beside its qvMotorcycleInput, which calls UpdateMotor every fixed step and UpdateInput (through MoveInput)
// every frame.
class qvMotorcycle : public qvMotorcycleBase {
public:
    // The hub's class and the operation it answers a rider's leaving with.
    static constexpr const char* kHubTypeName = "PlayerSkinsHandler";
    static constexpr const char* kHubCrashOperation = "CrashMotorCycle";

    std::vector<engine::Ref<qvMotorcycleWheel>> wheelList;  // 0 front, 1 rear for the slip check
    float leaningSpeed = 5.0f;
    float leaningAngle = 0.0f;
    float leaningRotate = 0.0f;  // 180 while rolled past 90..270 degrees
    engine::Quaternion leaningRotateBody = engine::Quaternion::identity;
    engine::Quaternion leaningRotateRigidbody = engine::Quaternion::identity;
    qvFloatOrigin wheelieAngle{30.0f};
    float wheelieSpeed = 10.0f;
    engine::Ref<engine::GameObject> vehicleGlassPanel;
    bool useSpeedometer = true;
    engine::Ref<qvSpeedometer> speedometer;

    virtual void UpdateMotor(float deltaTime);
    virtual void UpdateEngine(float deltaTime);
    virtual void UpdateWheel(float deltaTime);
    virtual void CheckGround();
    virtual void CheckESP();
    virtual void CheckOverturned();
    virtual void AutoRecoverOverturned();
    virtual void UpdateInput(engine::Vector3 newInput, float deltaTime);
    virtual void UpdateSteeringWheel(float deltaTime);
    virtual void UpdateUI(float deltaTime);
    virtual void CheckHealth();
    virtual void GetOn();
    virtual void GetOff();
    virtual void EngineOn();
    virtual void EngineOff();
    // `newRider` may be empty for a motorcycle driven without a seated rider (a stand-in's controls).
    virtual void EnterActionState(engine::Ref<qvMotorcycleRider> newRider);
    virtual void ExitActionState(bool byRagdoll);

    static void Describe(engine::TypeTable<qvMotorcycle>& table);

protected:
    void Awake() override;
    void Start() override;

private:
    struct WheelDrive {
        float brakeTorque = 0.0f;
        float motorTorque = 0.0f;
        bool limitSpeed = false;
    };

    [[nodiscard]] WheelDrive DecideWheelDrive(const qvMotorcycleWheel& wheel) const;
    void PullTowardSpeedLimit(float deltaTime);
    void ConnectSpeedometer();
    void NotifyHubOfCrash();
};
