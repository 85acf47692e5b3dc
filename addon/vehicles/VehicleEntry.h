#pragma once

#include "addon/core/qvCatmullRom.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Quaternion.h"
#include "engine/core/RecordCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class qvVehicleRider;
class qvVWLauncher;
class qvVWRocketLauncher;

// The records of a vehicle's doors and seats that riders board through. Plain values of the vehicle's scene
// data; the vehicle assistant owns them in its entry list.

enum class VehicleSeatState { None = 0, Reserved = 1, Enter = 2, Occupied = 3, Exit = 4 };
enum class DoorOperation { None = 0, Hinge = 1, Sliding = 2 };
enum class DoorOperationState { Closed = 0, Opened = 1 };

// A stretch of an animation in normalised time.
struct qvMatchTargetTime {
    float start = 0.0f;
    float end = 0.0f;

    qvMatchTargetTime() = default;
    qvMatchTargetTime(float startTime, float endTime) : start(startTime), end(endTime) {}

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("start", self.start);
        fn("end", self.end);
    }
};

template <>
struct engine::FieldCodec<qvMatchTargetTime> {
    static bool Read(const Value& data, qvMatchTargetTime& out, FieldContext& ctx);
    static Value Write(const qvMatchTargetTime& value, FieldContext& ctx);
};

// Where an animation carries the rider: an animator state, the transform it ends on, and when.
struct qvMatchTarget {
    std::string animation;
    engine::Ref<engine::Transform> matchTarget;
    qvMatchTargetTime matchTime{0.0f, 0.9f};

    qvMatchTarget() = default;
    explicit qvMatchTarget(std::string animationName) : animation(std::move(animationName)) {}

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("animation", self.animation);
        fn("matchTarget", self.matchTarget);
        fn("matchTime", self.matchTime);
    }
};

template <>
struct engine::FieldCodec<qvMatchTarget> {
    static bool Read(const Value& data, qvMatchTarget& out, FieldContext& ctx);
    static Value Write(const qvMatchTarget& value, FieldContext& ctx);
};

// One seat behind a door, and who holds it.
struct VehicleEntrySeat {
    std::string seatName;
    VehicleSeatState seatState = VehicleSeatState::None;
    engine::Ref<engine::Transform> seat;
    engine::Ref<qvVehicleRider> rider;  // empty while the seat is free
    engine::Ref<engine::Transform> ikLeftHand;
    engine::Ref<engine::Transform> ikRightHand;
    engine::Ref<engine::Transform> ikLeftFoot;
    engine::Ref<engine::Transform> ikRightFoot;
    engine::Ref<engine::Transform> cameraPivot;
    engine::Vector3 inventoryCameraLocalPosition;
    engine::Vector3 inventoryCameraLocalEuler;
    std::string enterAnimation;
    qvMatchTargetTime enterMatchTime;
    std::string exitAnimation;
    qvMatchTargetTime exitMatchTime;
    bool isPlayingAnimation = false;
    qvCatmullRom spline;
    float duration = 0.0f;  // seconds along the spline
    engine::AnimationCurve enterRotationCurve;
    engine::AnimationCurve exitRotationCurve;
    engine::Ref<qvVWLauncher> gunLauncher;
    engine::Ref<qvVWRocketLauncher> rocketLauncher;

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("seatName", self.seatName);
        fn("seatState", self.seatState);
        fn("seat", self.seat);
        fn("rider", self.rider);
        fn("ikLeftHand", self.ikLeftHand);
        fn("ikRightHand", self.ikRightHand);
        fn("ikLeftFoot", self.ikLeftFoot);
        fn("ikRightFoot", self.ikRightFoot);
        fn("cameraPivot", self.cameraPivot);
        fn("inventoryCameraLocalPosition", self.inventoryCameraLocalPosition);
        fn("inventoryCameraLocalEuler", self.inventoryCameraLocalEuler);
        fn("enterAnimation", self.enterAnimation);
        fn("enterMatchTime", self.enterMatchTime);
        fn("exitAnimation", self.exitAnimation);
        fn("exitMatchTime", self.exitMatchTime);
        fn("isPlayingAnimation", self.isPlayingAnimation);
        fn("spline", self.spline);
        fn("duration", self.duration);
        fn("enterRotationCurve", self.enterRotationCurve);
        fn("exitRotationCurve", self.exitRotationCurve);
        fn("gunLauncher", self.gunLauncher);
        fn("rocketLauncher", self.rocketLauncher);
    }
};

template <>
struct engine::FieldCodec<VehicleEntrySeat> {
    static bool Read(const Value& data, VehicleEntrySeat& out, FieldContext& ctx);
    static Value Write(const VehicleEntrySeat& value, FieldContext& ctx);
};

// A door of the vehicle and the seats behind it.
struct qvVehicleEntry {
    std::string entryName;
    bool canDrive = false;  // who enters here drives
    qvMatchTarget enterMatchTarget;
    qvMatchTarget exitMatchTarget;
    engine::Ref<engine::GameObject> doorModel;  // may be empty: no door to move
    DoorOperation doorOperationType = DoorOperation::None;
    engine::Vector3 doorAxis;
    DoorOperationState doorOperationState = DoorOperationState::Closed;
    engine::Vector3 originDoorLocalPosition;                               // taken at the creation step
    engine::Quaternion originDoorRotation = engine::Quaternion::identity;  // taken at the creation step
    float doorTimer = 0.0f;
    engine::AnimationCurve doorOpenCurve;
    engine::AnimationCurve doorCloseCurve;
    engine::RoutineHandle doorRoutine;              // the running door routine; not scene data
    engine::Ref<engine::Transform> exitCheckPoint;  // where a rider stands after getting out
    std::vector<VehicleEntrySeat> seatList;

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("entryName", self.entryName);
        fn("canDrive", self.canDrive);
        fn("enterMatchTarget", self.enterMatchTarget);
        fn("exitMatchTarget", self.exitMatchTarget);
        fn("doorModel", self.doorModel);
        fn("doorOperationType", self.doorOperationType);
        fn("doorAxis", self.doorAxis);
        fn("doorOperationState", self.doorOperationState);
        fn("originDoorLocalPosition", self.originDoorLocalPosition);
        fn("originDoorRotation", self.originDoorRotation);
        fn("doorTimer", self.doorTimer);
        fn("doorOpenCurve", self.doorOpenCurve);
        fn("doorCloseCurve", self.doorCloseCurve);
        fn("exitCheckPoint", self.exitCheckPoint);
        fn("seatList", self.seatList);
    }
};

template <>
struct engine::FieldCodec<qvVehicleEntry> {
    static bool Read(const Value& data, qvVehicleEntry& out, FieldContext& ctx);
    static Value Write(const qvVehicleEntry& value, FieldContext& ctx);
};

// Where a rider sits: an entry and a seat of it, by index into the vehicle's lists.
struct VehicleSeatIndex {
    int entry = -1;
    int seat = -1;

    [[nodiscard]] bool operator==(const VehicleSeatIndex&) const = default;
};

// Queries over a vehicle's entry list.
struct VehicleEntryExtension final {
    using EntryList = std::vector<qvVehicleEntry>;

    // Any seat of any entry has a rider.
    [[nodiscard]] static bool AnyRiderOnBoard(const EntryList& entryList);
    [[nodiscard]] static bool HasAllSeatOccupied(const EntryList& entryList);
    // Every seat that has a rider is Occupied (nobody is still getting in or out).
    [[nodiscard]] static bool IsAllRidersOnBoard(const EntryList& entryList);
    // The first free seat of `entry`, or empty.
    [[nodiscard]] static std::optional<int> TryGetEmptyEntrySeat(const qvVehicleEntry& entry);
    // The seat `rider` holds, or empty.
    [[nodiscard]] static std::optional<VehicleSeatIndex> GetRiderEntrySeat(const EntryList& entryList,
                                                                           const qvVehicleRider* rider);
    // The rider of the first occupied seat of a driving entry, or empty.
    [[nodiscard]] static engine::Ref<qvVehicleRider> GetDriver(const EntryList& entryList);
};
