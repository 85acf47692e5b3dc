/*
 * Reaches the hub without including its class: FindHub scans the world for a component of the
 * registered type, and ReadObjectField makes one of its fields write itself into a resolver that
 * catches the pointer. Nothing is cached, so each read repeats the scan.
 */
#include "addon/vehicles/HubLink.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Writing a reference field through this resolver hands over the object it holds instead of its scene id.
class CapturingResolver final : public ReferenceResolver {
public:
    [[nodiscard]] Object* ResolveReference(const Value& /*value*/, std::type_index /*type*/,
                                           std::string& error) override {
        error = "the hub link only reads references";
        return nullptr;
    }
    [[nodiscard]] Value WriteReference(const Object* object) override {
        // The pointer is the real result; the empty value returned only satisfies the interface.
        captured = object;
        return Value();
    }

    const Object* captured = nullptr;
};

}  // namespace

Component* HubLink::FindHub() {
    const TypeInfo* hubType = TypeRegistry::Global().FindByName(kHubTypeName);
    if (hubType == nullptr) {
        return nullptr;
    }
    for (const auto& object : World::Current().GetObjects()) {
        for (const auto& component : object->GetAllComponents()) {
            const TypeInfo* type = component->GetTypeInfo();
            // IsA also accepts classes derived from the hub type, and the first match in world
            // order wins.
            if (type != nullptr && type->IsA(*hubType)) {
                return component.get();
            }
        }
    }
    return nullptr;
}

Ref<GameObject> HubLink::ReadObjectField(std::string_view fieldName) {
    const Component* hub = FindHub();
    const TypeInfo* type = hub != nullptr ? hub->GetTypeInfo() : nullptr;
    const FieldInfo* field = type != nullptr ? type->FindField(fieldName) : nullptr;
    if (field == nullptr) {
        return {};
    }
    CapturingResolver resolver;
    FieldContext context;
    context.resolver = &resolver;
    (void)field->write(*hub, context);
    // Stays null when the field is unset, is not a reference or holds something other than a game
    // object, and the answer is then an empty reference.
    const auto* object = dynamic_cast<const GameObject*>(resolver.captured);
    return object != nullptr ? Ref<GameObject>(const_cast<GameObject*>(object)) : Ref<GameObject>();
}
