/*
 * Registers one operation per entry of kOperations, each bound to the Record instantiation of its
 * index, so that a call by name appends that name to calls, where WasCalled searches for it.
 */
#include "tests/gameplay/HubCallRecorder.h"

#include "engine/core/TypeInfo.h"

#include <algorithm>
#include <utility>

namespace {

template <std::size_t... I>
void DescribeAll(engine::TypeTable<HubCallRecorder>& table, std::index_sequence<I...>) {
    (table.Operation(std::string(HubCallRecorder::kOperations[I]), &HubCallRecorder::Record<I>), ...);
}

}  // namespace

bool HubCallRecorder::WasCalled(std::string_view operation) const {
    return std::find(calls.begin(), calls.end(), operation) != calls.end();
}

void HubCallRecorder::Describe(engine::TypeTable<HubCallRecorder>& table) {
    // The index sequence takes its length from kOperations, so the table follows the array.
    DescribeAll(table, std::make_index_sequence<kOperations.size()>{});
}

void HubCallRecorder::Register() {
    engine::TypeRegistry::Global().Add<HubCallRecorder>("HubCallRecorder");
}
