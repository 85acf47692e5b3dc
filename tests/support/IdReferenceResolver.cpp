/*
 * Translates between reference values and live objects through the id map that Add fills. Strings
 * bypass the map on reading and go to the asset store.
 */
#include "tests/support/IdReferenceResolver.h"

#include "engine/core/Assets.h"

namespace testing_support {

engine::Object* IdReferenceResolver::ResolveReference(const engine::Value& value, std::type_index type,
                                                      std::string& error) {
    if (value.IsString()) {
        return engine::Assets::Find(type, value.AsString(), error);
    }
    const engine::Value* id = value.Find("ref");
    if (id == nullptr || !id->IsInt()) {
        error = "expected {\"ref\": id} or an asset name";
        return nullptr;
    }
    // An unknown id and an id whose object no longer resolves both end as null, so they share one
    // error.
    auto it = objects_.find(static_cast<int>(id->AsInt()));
    engine::Object* object = it != objects_.end() ? it->second.Resolve() : nullptr;
    if (object == nullptr) {
        error = "no object with id " + std::to_string(id->AsInt());
    }
    return object;
}

engine::Value IdReferenceResolver::WriteReference(const engine::Object* object) {
    if (object == nullptr) {
        return {};
    }
    // The map runs in ascending id order, so an object added under ids 7 and 3 is written as 3.
    for (const auto& [id, ref] : objects_) {
        if (ref.Resolve() == object) {
            engine::Value written = engine::Value::MakeObject();
            written.Set("ref", engine::Value(id));
            return written;
        }
    }
    return engine::Value(object->GetName());
}

}  // namespace testing_support
