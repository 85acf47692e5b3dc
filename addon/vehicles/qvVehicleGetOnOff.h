#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/RecordCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

// One place a rider gets on and off a vehicle: where to stand, which seat to sit on, and how the get-on and
// get-off animations carry the rider between the two. A plain record of the vehicle's scene data.
struct EntryPoint {
    enum class EntryState { None = 0, GetOn = 1, Occupied = 2, GetOff = 3 };
    // Which side's animations are used; anything but Left plays the right side's.
    enum class EntrySide { Left = 0, Right = 1, Up = 2 };

    EntryState entryState = EntryState::None;
    engine::Ref<engine::Transform> point;  // where the rider stands to get on, and lands after getting off
    EntrySide side = EntrySide::Left;
    engine::Ref<engine::Transform> seat;  // the rider is parented to it while riding
    bool hasTaken = false;                // a rider sits on this point's seat
    bool useAnimation = false;            // false: on and off at once
    // Share of the way to the target the rider is moved, over the animation's normalised time.
    engine::AnimationCurve matchGetInXZCurve;
    engine::AnimationCurve matchGetInYCurve;
    engine::AnimationCurve matchGetOutXZCurve;
    engine::AnimationCurve matchGetOutYCurve;
    float endExitTimeAnimation = 0.0f;  // normalised time at which a get-on or get-off ends
    float startTime = 0.0f;             // declared; not read
    bool isNearGetOn = false;           // the rider stood close enough for the near get-on
    std::string cameraState;            // third-person camera state while riding; empty keeps the current one

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("entryState", self.entryState);
        fn("point", self.point);
        fn("side", self.side);
        fn("seat", self.seat);
        fn("hasTaken", self.hasTaken);
        fn("useAnimation", self.useAnimation);
        fn("matchGetInXZCurve", self.matchGetInXZCurve);
        fn("matchGetInYCurve", self.matchGetInYCurve);
        fn("matchGetOutXZCurve", self.matchGetOutXZCurve);
        fn("matchGetOutYCurve", self.matchGetOutYCurve);
        fn("endExitTimeAnimation", self.endExitTimeAnimation);
        fn("startTime", self.startTime);
        fn("isNearGetOn", self.isNearGetOn);
        fn("cameraState", self.cameraState);
    }
};

template <>
struct engine::FieldCodec<EntryPoint> {
    static bool Read(const Value& data, EntryPoint& out, FieldContext& ctx);
    static Value Write(const EntryPoint& value, FieldContext& ctx);
};

// The get-on and get-off points of a vehicle the motorcycle rider can mount. Lives on the vehicle's root; the
// rider reads and updates the points' states.
class qvVehicleGetOnOff final : public qvBehaviour {
public:
    std::vector<EntryPoint> entryPoints;

    // Hooks for scene bindings; they do nothing themselves.
    void GetOn(int entryPoint);
    void GetOff(int entryPoint);

    static void Describe(engine::TypeTable<qvVehicleGetOnOff>& table);
};
