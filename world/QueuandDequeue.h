#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/RecordCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <deque>
#include <vector>

namespace engine {
class GameObject;
}

// A shop's queue of customers, first come first served, with its freezer corner. Lives on the shop object; its
// operations are bound to buttons and triggers in the scene data, so they must hold up when called at the wrong
// time: taking from an empty queue or adding past the end of QueueObjects does nothing.
class QueuandDequeue final : public engine::Behaviour {
public:
    // The freezer corner: its customers, their count, its waypoint and its collider.
    struct Freezer {
        engine::Ref<engine::GameObject> _Freezer;
        std::vector<engine::Ref<engine::GameObject>> FreezerCustomers;
        int FreezerCustomert_Count = 0;  // spelling fixed by design
        engine::Ref<engine::GameObject> FreezerWayPoint;
        engine::Ref<engine::GameObject> FreezerCollider;

        template <typename Self, typename Fn>
        static void ForEachField(Self& self, Fn&& fn) {
            fn("_Freezer", self._Freezer);
            fn("FreezerCustomers", self.FreezerCustomers);
            fn("FreezerCustomert_Count", self.FreezerCustomert_Count);
            fn("FreezerWayPoint", self.FreezerWayPoint);
            fn("FreezerCollider", self.FreezerCollider);
        }
    };

    engine::Ref<engine::GameObject> Shop;
    Freezer _Freezer;
    std::vector<engine::Ref<engine::GameObject>> QueueObjects;
    int QueueObjectsCounter = 0;
    std::deque<engine::Ref<engine::GameObject>> Queue;

    void AddingObjects(engine::Ref<engine::GameObject> object);
    // Takes the oldest entry off; the argument is not used. Nothing on an empty queue.
    void RemoveingObjects(engine::Ref<engine::GameObject> object);  // spelling fixed by design
    // Appends QueueObjects[QueueObjectsCounter]; nothing when the counter is outside the list.
    void AddingObjectsToQueue();
    void FreezerHandler();

    static void Describe(engine::TypeTable<QueuandDequeue>& table);

protected:
    void Start() override;
};

template <>
struct engine::FieldCodec<QueuandDequeue::Freezer> {
    static bool Read(const Value& data, QueuandDequeue::Freezer& out, FieldContext& ctx) {
        return engine::record_codec::Read(data, out, ctx, "a freezer record");
    }
    static Value Write(const QueuandDequeue::Freezer& value, FieldContext& ctx) {
        return engine::record_codec::Write(value, ctx);
    }
};
