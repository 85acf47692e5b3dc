#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/RecordCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

// Draws two wake lines per wake origin behind a boat: a point is dropped every genDistance meters the origin
// moves, drifts outwards at 3 m/s and ages out after maxAge seconds. Lives on the boat; each line's renderer is a
// child object it makes when enabled and destroys when disabled.
class WakeGenerator final : public engine::Behaviour {
public:
    static constexpr float kSpreadSpeed = 3.0f;  // meters per second outwards

    struct WakePoint {
        engine::Vector3 pos;
        engine::Vector3 dir;
        float age = 0.0f;  // seconds

        WakePoint() = default;
        explicit WakePoint(engine::Vector3 position) : pos(position) {}
    };

    struct WakeLine {
        engine::Ref<engine::LineRenderer> lineRenderer;
        std::vector<WakePoint> points;  // newest first
    };

    struct Wake {
        engine::Vector3 origin;  // in the boat's frame; mirrored in x for the left line
        std::vector<WakeLine> lines;

        // Scene data gives the origins only; lines are made at run time.
        template <typename Self, typename Fn>
        static void ForEachField(Self& self, Fn&& fn) {
            fn("origin", self.origin);
        }
    };

    std::vector<Wake> wakes;
    std::vector<engine::Ref<engine::GameObject>> _lrs;  // the line renderers' objects, destroyed when disabled
    float genDistance = 0.5f;                           // meters the origin moves before a new point
    float maxAge = 5.0f;                                // seconds a point lives

    // Makes the wake's two lines, one a frame.
    engine::Routine GenerateWake(std::size_t wake);

    static void Describe(engine::TypeTable<WakeGenerator>& table);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void DoWake(float side, Wake& wake, WakeLine& line);
    [[nodiscard]] WakeLine MakeLine();
    [[nodiscard]] WakePoint MakePoint(engine::Vector3 position, float side) const;
};

template <>
struct engine::FieldCodec<WakeGenerator::Wake> {
    static bool Read(const Value& data, WakeGenerator::Wake& out, FieldContext& ctx) {
        return engine::record_codec::Read(data, out, ctx, "a wake object");
    }
    static Value Write(const WakeGenerator::Wake& value, FieldContext& ctx) {
        return engine::record_codec::Write(value, ctx);
    }
};
