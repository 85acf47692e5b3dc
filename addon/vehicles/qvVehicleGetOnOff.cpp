/*
 * Loads and saves entry points by handing both directions to the shared record codec, and
 * registers the point list with two operations whose bodies are empty.
 */
#include "addon/vehicles/qvVehicleGetOnOff.h"

#include "engine/core/Transform.h"

using namespace engine;

bool engine::FieldCodec<EntryPoint>::Read(const Value& data, EntryPoint& out, FieldContext& ctx) {
    return engine::record_codec::Read(data, out, ctx, "an entry point object");
}

Value engine::FieldCodec<EntryPoint>::Write(const EntryPoint& value, FieldContext& ctx) {
    return engine::record_codec::Write(value, ctx);
}

void qvVehicleGetOnOff::GetOn(int /*entryPoint*/) {}

void qvVehicleGetOnOff::GetOff(int /*entryPoint*/) {}

void qvVehicleGetOnOff::Describe(TypeTable<qvVehicleGetOnOff>& table) {
    table.Base<qvBehaviour>();
    // Data refers to the list by this string, so it must stay unchanged if the member is renamed.
    table.Field("entryPoints", &qvVehicleGetOnOff::entryPoints);
    table.Operation("GetOn", &qvVehicleGetOnOff::GetOn);
    table.Operation("GetOff", &qvVehicleGetOnOff::GetOff);
}
