/*
 * Carries a vehicle's door and seat records to and from scene data and answers questions about who
 * sits where. The codecs forward to record_codec, which works from each record's ForEachField, so
 * an entry brings in its seats, and these their match times, through the codecs here. The queries
 * hold no state: they walk the list handed in, judge a seat by its rider reference, its seatState
 * or both, and change nothing.
 */
#include "addon/vehicles/VehicleEntry.h"

#include "addon/vehicles/qvVWLauncher.h"
#include "addon/vehicles/qvVWRocketLauncher.h"
#include "addon/vehicles/qvVehicleRider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

using namespace engine;

bool engine::FieldCodec<qvMatchTargetTime>::Read(const Value& data, qvMatchTargetTime& out, FieldContext& ctx) {
    return engine::record_codec::Read(data, out, ctx, "a match time object");
}

Value engine::FieldCodec<qvMatchTargetTime>::Write(const qvMatchTargetTime& value, FieldContext& ctx) {
    return engine::record_codec::Write(value, ctx);
}

bool engine::FieldCodec<qvMatchTarget>::Read(const Value& data, qvMatchTarget& out, FieldContext& ctx) {
    return engine::record_codec::Read(data, out, ctx, "a match target object");
}

Value engine::FieldCodec<qvMatchTarget>::Write(const qvMatchTarget& value, FieldContext& ctx) {
    return engine::record_codec::Write(value, ctx);
}

bool engine::FieldCodec<VehicleEntrySeat>::Read(const Value& data, VehicleEntrySeat& out, FieldContext& ctx) {
    return engine::record_codec::Read(data, out, ctx, "a vehicle seat object");
}

Value engine::FieldCodec<VehicleEntrySeat>::Write(const VehicleEntrySeat& value, FieldContext& ctx) {
    return engine::record_codec::Write(value, ctx);
}

// A field added to the record must also be named in its ForEachField to be read here. The running
// doorRoutine is not named there, so it is neither read nor written.
bool engine::FieldCodec<qvVehicleEntry>::Read(const Value& data, qvVehicleEntry& out, FieldContext& ctx) {
    return engine::record_codec::Read(data, out, ctx, "a vehicle entry object");
}

Value engine::FieldCodec<qvVehicleEntry>::Write(const qvVehicleEntry& value, FieldContext& ctx) {
    return engine::record_codec::Write(value, ctx);
}

// Looks at the rider reference and not at seatState, so a rider who has merely reserved a seat, or
// is climbing out, counts while the reference is set.
bool VehicleEntryExtension::AnyRiderOnBoard(const EntryList& entryList) {
    return std::any_of(entryList.begin(), entryList.end(), [](const qvVehicleEntry& entry) {
        return std::any_of(entry.seatList.begin(), entry.seatList.end(),
                           [](const VehicleEntrySeat& seat) { return seat.rider.IsValid(); });
    });
}

// Goes by seatState alone. A list without entries or seats gives true, as all_of does on an empty
// range.
bool VehicleEntryExtension::HasAllSeatOccupied(const EntryList& entryList) {
    return std::all_of(entryList.begin(), entryList.end(), [](const qvVehicleEntry& entry) {
        return std::all_of(entry.seatList.begin(), entry.seatList.end(),
                           [](const VehicleEntrySeat& seat) { return seat.seatState == VehicleSeatState::Occupied; });
    });
}

bool VehicleEntryExtension::IsAllRidersOnBoard(const EntryList& entryList) {
    return std::all_of(entryList.begin(), entryList.end(), [](const qvVehicleEntry& entry) {
        return std::all_of(entry.seatList.begin(), entry.seatList.end(), [](const VehicleEntrySeat& seat) {
            // A seat without a rider passes, so an empty vehicle gives true. One Occupied seat
            // plus a free one is true; one Occupied plus a rider in Enter is false.
            return !seat.rider.IsValid() || seat.seatState == VehicleSeatState::Occupied;
        });
    });
}

std::optional<int> VehicleEntryExtension::TryGetEmptyEntrySeat(const qvVehicleEntry& entry) {
    for (std::size_t i = 0; i < entry.seatList.size(); ++i) {
        const VehicleEntrySeat& seat = entry.seatList[i];
        // All three must hold: a seat whose rider is cleared but whose state is still Exit is not
        // free, nor is one without a seat transform.
        if (!seat.rider.IsValid() && seat.seatState == VehicleSeatState::None && seat.seat.IsValid()) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

std::optional<VehicleSeatIndex> VehicleEntryExtension::GetRiderEntrySeat(const EntryList& entryList,
                                                                         const qvVehicleRider* rider) {
    // An empty reference resolves to null, so without this test a null rider would match the first
    // free seat.
    if (rider == nullptr) {
        return std::nullopt;
    }
    for (std::size_t e = 0; e < entryList.size(); ++e) {
        const std::vector<VehicleEntrySeat>& seats = entryList[e].seatList;
        for (std::size_t s = 0; s < seats.size(); ++s) {
            if (seats[s].rider.Resolve() == rider) {
                return VehicleSeatIndex{static_cast<int>(e), static_cast<int>(s)};
            }
        }
    }
    return std::nullopt;
}

Ref<qvVehicleRider> VehicleEntryExtension::GetDriver(const EntryList& entryList) {
    for (const qvVehicleEntry& entry : entryList) {
        if (!entry.canDrive) {
            continue;
        }
        for (const VehicleEntrySeat& seat : entry.seatList) {
            // A rider still in Enter is not the driver yet. With several candidates, list order
            // decides.
            if (seat.seatState == VehicleSeatState::Occupied && seat.rider.IsValid()) {
                return seat.rider;
            }
        }
    }
    return {};
}
