#pragma once

#include "addon/core/qvBehaviour.h"
#include "addon/core/qvFloatMinMax.h"
#include "engine/core/Event.h"
#include "engine/core/Quaternion.h"
#include "engine/core/RecordCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

#include <string>
#include <vector>

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine
class vShooterWeaponBase;

// The weapon mount of a vehicle or turret. It gathers the shooter weapons under each holder container into a
// holder, keeps the ammunition totals, picks on each shot which weapons fire (its launch method), and turns up to
// two modules (yaw and pitch) toward the current target every frame. The carrier switches it on and off as a
// rider takes and leaves control and asks it to shoot while the fire button is held. The gun and rocket kinds
// derive from it; each builds its holders from its own weapon type.
class qvVWLauncher : public qvBehaviour {
public:
    static constexpr int INFINITE_AMMO = -1;

    enum class LaunchMethod { OneByOne = 0, Pair = 1, All = 2 };
    enum class RotationMode { Instant = 0, Lerp = 1 };

    // The weapons of one holder container and their ammunition. -1 stands for unlimited.
    class VWHolder {
    public:
        std::vector<engine::Ref<vShooterWeaponBase>> weaponList;
        int weaponIndex = 0;  // where the next search in this holder starts
        bool isInfinityAmmo = false;
        int totalAmmo = 0;
        int remainAmmo = 0;  // the starting ammunition; only SetRemainAmmo changes it

        explicit VWHolder(std::vector<engine::Ref<vShooterWeaponBase>> weapons);
        void GetTotalAmmo();
        void SetRemainAmmo();
        [[nodiscard]] engine::Ref<vShooterWeaponBase> GetWeapon() const;
    };

    // One turning part of the mount: the transform turned about `axis` by the angle wanted this frame, within
    // the limits of rotationAngle.
    struct VWModuleRotator {
        engine::Ref<engine::Transform> rotator;
        engine::Vector3 axis = engine::Vector3::up;
        qvFloatMinMax rotationAngle{-360.0f, 360.0f, 0.0f};
        engine::Quaternion originRotation = engine::Quaternion::identity;
        engine::Quaternion originLocalRotation = engine::Quaternion::identity;

        template <typename Self, typename Fn>
        static void ForEachField(Self& self, Fn&& fn) {
            fn("rotator", self.rotator);
            fn("axis", self.axis);
            fn("rotationAngle", self.rotationAngle);
        }
    };

    bool isPlayer = true;  // true: aims at the player's locked target; false: at the player (turrets, enemies)
    std::string weaponName;
    LaunchMethod launchMethod = LaunchMethod::OneByOne;
    float shootFrequency = 0.1f;  // seconds between two shots; also every weapon's shot interval
    bool needTarget = false;
    std::vector<engine::Ref<engine::Transform>> weaponHolderContainerList;
    RotationMode rotationMode = RotationMode::Instant;
    float rotationSpeed = 3.0f;                     // per second, Lerp mode
    float resetSpeed = 5.0f;                        // per second, back to the rest pose
    engine::Ref<engine::Transform> angleReference;  // its forward axis is the zero of the aim angles
    VWModuleRotator horizontalRotator;
    VWModuleRotator verticalRotator;
    engine::Event<> OnLaunch;  // after each volley of the rocket launcher
    bool debugMode = false;
    bool isAvailable = false;  // had ammunition at creation; fixed for the launcher's life
    bool isOnAction = false;   // switched on by its carrier
    std::vector<VWHolder> weaponHolderList;
    int weaponHolderIndex = 0;
    bool isInfinityAmmo = false;
    int totalAmmo = 0;
    int remainAmmo = 0;
    engine::Ref<engine::Rigidbody> senderRb;
    engine::Ref<engine::Transform> sender;
    float shootTimestamp = 0.0f;
    bool isInHorizontalTargetAngle = false;
    bool isInVerticalTargetAngle = false;

    // Stores the carrier; on only while available and enabled.
    void SetEnable(engine::Ref<engine::Transform> newSender, engine::Ref<engine::Rigidbody> newSenderRb, bool enable);
    // The target the modules turn to: the player's locked target (isPlayer), else the player.
    [[nodiscard]] engine::Ref<engine::Transform> CurrentTarget() const;

    [[nodiscard]] virtual bool HasAmmo() const;
    // Degrees between the reference's forward axis and the line to the current target; -1 without either.
    [[nodiscard]] virtual float TargetAimAngle() const;
    [[nodiscard]] virtual bool IsInTargetAngle() const;
    virtual void UpdateTotalAmmo();
    virtual void UpdateTotalRemainAmmo();
    // Fires one volley at the current target.
    virtual void Shoot() = 0;
    virtual void Shoot(engine::Ref<engine::Transform> target) = 0;
    virtual void ResetHorizontalRotator();
    virtual void ResetVerticalRotator();
    [[nodiscard]] virtual float Wrap180(float angle) const;

    static void Describe(engine::TypeTable<qvVWLauncher>& table);

protected:
    qvVWLauncher() = default;

    // The base part of the creation step: the modules' rest poses.
    void Awake() override;
    void Update() override;

    // Builds one holder per container from the weapons of type T on it and its active children, each given the
    // launcher's shot interval (and whatever `prepare` adds), then the totals and the availability.
    template <typename T, typename Prepare>
    void BuildHolders(Prepare&& prepare);
    // The fire order: the weapons of this shot, searched from the current holder on without wrapping.
    bool SelectWeapons(std::vector<engine::Ref<vShooterWeaponBase>>& list);
    // True when shootFrequency has passed since the last volley.
    [[nodiscard]] bool IsShotDue() const;
    // One volley of the gun kinds: every selected weapon fires along its muzzle for the carrier.
    void ShootGunVolley();

private:
    void AimModule(VWModuleRotator& module, float angle, bool& inTargetAngle, bool horizontal);
    void ResetModule(VWModuleRotator& module);
    void AddHolder(std::vector<engine::Ref<vShooterWeaponBase>> weapons);
    void FinishHolders();
};

template <>
struct engine::FieldCodec<qvVWLauncher::VWModuleRotator> {
    static bool Read(const Value& data, qvVWLauncher::VWModuleRotator& out, FieldContext& ctx) {
        return engine::record_codec::Read(data, out, ctx, "a launcher module object");
    }
    static Value Write(const qvVWLauncher::VWModuleRotator& value, FieldContext& ctx) {
        return engine::record_codec::Write(value, ctx);
    }
};

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/vShooterWeaponBase.h"

template <typename T, typename Prepare>
void qvVWLauncher::BuildHolders(Prepare&& prepare) {
    weaponHolderList.clear();
    for (const engine::Ref<engine::Transform>& containerRef : weaponHolderContainerList) {
        std::vector<engine::Ref<vShooterWeaponBase>> weapons;
        if (const engine::Transform* container = containerRef.Resolve()) {
            for (T* weapon : container->GetComponentsInChildren<T>()) {
                weapon->shootFrequency = shootFrequency;
                prepare(*weapon);
                weapons.emplace_back(weapon);
            }
        }
        AddHolder(std::move(weapons));
    }
    FinishHolders();
}
