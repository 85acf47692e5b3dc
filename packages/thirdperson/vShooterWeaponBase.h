#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "packages/thirdperson/TagMask.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Light;
class ParticleSystem;
class Transform;
}  // namespace engine
class ProjectileControl;

// What every gun shares, in hand or mounted on a vehicle: the rounds it holds, the shot interval, projectiles
// sent from the muzzle toward an aim point with their damage, and the shot and empty-clip effects. Lives on the
// weapon's object; the shooter manager, the vehicle launchers and the ridden bodies call its shoot operations.
class vShooterWeaponBase : public engine::Behaviour {
public:
    // Called once per shot attempt that did something: true when a shot left, false for a dry click.
    using ShotResult = std::function<void(bool)>;

    // Ammunition.
    bool isInfinityAmmo = false;  // never runs out and never uses a round
    int ammo = 0;                 // rounds held now

    // Shooting.
    float shootFrequency = 0.1f;                 // the shot interval: seconds between two shots
    engine::Ref<engine::Transform> muzzle;       // shots leave from here; the weapon's own transform when unset
    engine::Ref<engine::GameObject> projectile;  // template with a ProjectileControl and a rigid body
    int projectilesPerShot = 1;                  // a shotgun sends several; the damage is shared among them
    float dispersion = 0.0f;                     // degrees a projectile may stray from the aim line
    float velocity = 300.0f;                     // meters per second
    float velocityMultiplier = 1.0f;

    // Damage each shot carries (shared among its projectiles).
    int minDamage = 5;
    int maxDamage = 15;
    float damageMultiplier = 1.0f;
    bool damageByDistance = true;
    float minDamageDistance = 8.0f;   // meters: full damage up to here
    float maxDamageDistance = 50.0f;  // meters: minimum damage from here on
    engine::LayerMask hitLayer{1};
    TagMask ignoreTags;

    // Effects.
    engine::Ref<engine::AudioSource> source;
    engine::Ref<engine::AudioClip> fireClip;
    engine::Ref<engine::AudioClip> emptyClip;
    engine::Ref<engine::Light> lightOnShot;  // flashes for lightOnShotSeconds
    float lightOnShotSeconds = 0.05f;
    std::vector<engine::Ref<engine::ParticleSystem>> emittParticles;  // one burst each per shot
    int emittParticlesCount = 1;

    engine::Ref<engine::Transform> sender;  // who fired last: the shooter, or the weapon itself

    engine::Event<> onShot;
    engine::Event<> onEmptyClip;
    engine::Event<> onEnableAim;                                             // the carrier raised it to aim
    engine::Event<> onDisableAim;                                            // the carrier lowered it
    engine::Event<engine::Ref<engine::GameObject>> onInstantiateProjectile;  // each projectile, before it flies

    // Fires along the muzzle (at a point 100 m ahead). `shooter` may be empty: the weapon then counts as the
    // shooter. Under the shot interval nothing happens.
    virtual void Shoot(engine::Ref<engine::Transform> shooter, const ShotResult& successfulShot = {});
    // Fires toward `aimPosition` (world space). With no round left it clicks dry instead, no more often than the
    // shot interval.
    virtual void ShootAt(engine::Vector3 aimPosition, engine::Ref<engine::Transform> shooter,
                         const ShotResult& successfulShot = {});

    [[nodiscard]] virtual bool HasAmmo() const { return isInfinityAmmo || ammo > 0; }
    [[nodiscard]] int GetAmmo() const { return ammo; }
    // Rounds held become `count` (0 or more).
    void SetAmmo(int count);
    void AddAmmo(int count);
    // True when the shot interval has passed since the last shot.
    [[nodiscard]] bool CanDoShot() const;
    [[nodiscard]] engine::Vector3 GetMuzzlePosition() const;
    [[nodiscard]] engine::Vector3 GetMuzzleForward() const;

    static void Describe(engine::TypeTable<vShooterWeaponBase>& table);

protected:
    void Update() override;

    // A shot that left: the projectiles, then the effects.
    virtual void HandleShot(engine::Vector3 aimPosition);
    virtual void ShootBullet(engine::Vector3 aimPosition);
    virtual void ShotEffect();
    virtual void EmptyClipEffect();
    virtual void UseAmmo(int count);
    // Hands one projectile the weapon's damage, layers and tags and its launch data.
    virtual void SetupProjectile(ProjectileControl& control, engine::Vector3 aimPosition, engine::Vector3 direction,
                                 float speed);
    // The aim line turned by up to `dispersion` degrees.
    [[nodiscard]] engine::Vector3 DispersedDirection(engine::Vector3 direction) const;

    float nextShotTime_ = 0.0f;
    float nextEmptyClipTime_ = 0.0f;
    float lightTimer_ = 0.0f;
};
