#pragma once

#include "engine/core/TypeInfo.h"

#include <map>

namespace testing_support {

// Resolves references the way scene data writes them, for tests that read fields without a scene file:
// {"ref": id} for objects added here, a string for an asset of the field's type.
class IdReferenceResolver final : public engine::ReferenceResolver {
public:
    void Add(int id, engine::Object& object) { objects_[id] = engine::Ref<engine::Object>(&object); }

    [[nodiscard]] engine::Object* ResolveReference(const engine::Value& value, std::type_index type,
                                                   std::string& error) override;
    [[nodiscard]] engine::Value WriteReference(const engine::Object* object) override;

private:
    std::map<int, engine::Ref<engine::Object>> objects_;
};

}  // namespace testing_support
