#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
}

namespace testing_support {

// Checks one component's reflection table the way scene data uses it. `component` must be registered; the
// table must list exactly `expectedFields` (base classes first, in table order), and each field's value,
// written out, must read into a fresh component of the same class and write out the same. Assets are
// written by name and found through the asset store, scene objects by handle.
void ExpectFieldsRoundTrip(const engine::Component& component, const std::vector<std::string>& expectedFields);

// For each class name: a fresh component of it, made on a new inactive object, carries all its fields through
// scene data.
void ExpectFreshComponentsRoundTrip(std::span<const char* const> typeNames);

// The registered field names of a component's class, base classes first.
[[nodiscard]] std::vector<std::string> GetFieldNames(const engine::Component& component);

// The registered operation names of a component class, base classes' included.
[[nodiscard]] std::vector<std::string> GetOperationNames(std::string_view typeName);

}  // namespace testing_support
