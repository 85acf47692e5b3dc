/*
 * Copies a game object tree in two passes, both between World's BeginLoading and EndLoading.
 * CopyTree makes the objects and components and notes in the resolver which copy stands for which
 * original; CopyFields then passes the registered fields through a Value, where references are
 * swapped using that map. The second pass has to wait, because a field may refer to a part of the
 * tree that is copied later.
 */
#include "engine/core/Instantiate.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <unordered_map>

namespace engine {
namespace {

// Maps every object and component of the original tree to its copy, so fields can be copied in a second pass.
class CloneResolver final : public ReferenceResolver {
public:
    // A handle found in the map leads to the copy; any other leads to the object it already named,
    // so references out of the tree are shared with the original. A destroyed target gives null
    // with an error text.
    Object* ResolveReference(const Value& value, std::type_index, std::string& error) override {
        const Value* handle = value.Find("handle");
        if (handle == nullptr) {
            error = "unexpected reference form while copying";
            return nullptr;
        }
        ObjectHandle original = ObjectHandle::Unpack(static_cast<std::uint64_t>(handle->AsInt()));
        if (auto it = copies.find(original.Pack()); it != copies.end()) {
            return ObjectTable::Resolve(it->second);
        }
        Object* object = ObjectTable::Resolve(original);
        if (object == nullptr) {
            error = "reference to a destroyed object";
        }
        return object;
    }

    Value WriteReference(const Object* object) override {
        if (object == nullptr) {
            return Value();
        }
        Value reference = Value::MakeObject();
        // The cast to signed here and back in ResolveReference keeps all 64 bits, so a handle with
        // the top bit set survives.
        reference.Set("handle", Value(static_cast<std::int64_t>(object->GetHandle().Pack())));
        return reference;
    }

    std::unordered_map<std::uint64_t, ObjectHandle> copies;
};

struct ComponentPair {
    const Component* original;
    Component* copy;
};

// A template often carries a switched-off behaviour (a highlight, a sound) that the copy must keep switched off.
// The copy is still loading, so this runs before any of its creation steps.
void CopyEnabledFlag(const Component& original, Component& copy) {
    if (!original.IsBehaviour() || !copy.IsBehaviour()) {
        return;
    }
    static_cast<Behaviour&>(copy).SetEnabled(static_cast<const Behaviour&>(original).IsEnabled());
}

GameObject& CopyTree(const GameObject& original, World& world, CloneResolver& resolver,
                     std::vector<ComponentPair>& pairs) {
    GameObject& copy = world.CreateGameObject(original.GetName(), original.IsActiveSelf());
    copy.SetTag(original.GetTag());
    copy.SetLayer(original.GetLayer());
    const Transform& from = original.GetTransform();
    Transform& to = copy.GetTransform();
    to.SetLocalPosition(from.GetLocalPosition());
    to.SetLocalRotation(from.GetLocalRotation());
    to.SetLocalScale(from.GetLocalScale());
    // The new object already has its Transform, so the two are paired here and the loop below
    // skips it.
    resolver.copies[original.GetHandle().Pack()] = copy.GetHandle();
    resolver.copies[from.GetHandle().Pack()] = to.GetHandle();
    for (const auto& component : original.GetAllComponents()) {
        if (component.get() == &from) {
            continue;
        }
        const TypeInfo* type = component->GetTypeInfo();
        if (type == nullptr || !type->create) {
            Debug::LogWarning("Instantiate: a component of '{}' is not registered and is not copied",
                              original.GetName());
            // With no map entry, a reference to this component from within the tree still leads to
            // the original one.
            continue;
        }
        Component* made = type->create(copy);
        CopyEnabledFlag(*component, *made);
        resolver.copies[component->GetHandle().Pack()] = made->GetHandle();
        pairs.push_back({component.get(), made});
    }
    for (const Transform* child : from.GetChildren()) {
        GameObject& childCopy = CopyTree(child->GetGameObject(), world, resolver, pairs);
        // The child was created without a parent. Passing false for world space lets it keep the
        // local position, rotation and scale just copied.
        childCopy.GetTransform().SetParent(&to, false);
    }
    return copy;
}

void CopyFields(const std::vector<ComponentPair>& pairs, CloneResolver& resolver) {
    for (const ComponentPair& pair : pairs) {
        const TypeInfo* type = pair.original->GetTypeInfo();
        type->ForEachField([&](const FieldInfo& field) {
            // A fresh context for each field keeps one field's error text out of the next one's
            // warning. A field that fails is only reported, and the rest are still copied.
            FieldContext context{&resolver, {}};
            Value value = field.write(*pair.original, context);
            if (!field.read(*pair.copy, value, context)) {
                Debug::LogWarning("Instantiate: {}.{} on '{}' was not copied: {}", type->name, field.name,
                                  pair.original->GetName(), context.error);
            }
        });
    }
}

GameObject& InstantiateAt(const GameObject& original, const Vector3* position, const Quaternion* rotation,
                          Transform* parent, bool worldSpace) {
    World& world = World::Current();
    world.BeginLoading();
    CloneResolver resolver;
    std::vector<ComponentPair> pairs;
    GameObject& copy = CopyTree(original, world, resolver, pairs);
    copy.SetName(original.GetName() + "(Clone)");
    Transform& transform = copy.GetTransform();
    // The parent goes first because the position and rotation given are world values, which must
    // hold under the final parent.
    if (parent != nullptr) {
        transform.SetParent(parent, worldSpace);
    }
    if (position != nullptr) {
        transform.SetPosition(*position);
    }
    if (rotation != nullptr) {
        transform.SetRotation(*rotation);
    }
    CopyFields(pairs, resolver);
    // Loading ends only now, so creation steps see the copied fields and the final place in the
    // hierarchy.
    world.EndLoading();
    return copy;
}

}  // namespace

GameObject& Instantiate(const GameObject& original) {
    return InstantiateAt(original, nullptr, nullptr, nullptr, false);
}

GameObject& Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace) {
    return InstantiateAt(original, nullptr, nullptr, parent, instantiateInWorldSpace);
}

GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    return InstantiateAt(original, &position, &rotation, parent, true);
}

namespace instantiate_detail {

Component& FindCounterpart(const Component& component, GameObject& copy) {
    const auto& originals = component.GetGameObject().GetAllComponents();
    const auto& copies = copy.GetAllComponents();
    // Compares addresses in the original's list and takes the same index in the copy's: a
    // component at index 2 gives copies[2]. The shorter list sets the limit, so the index stays
    // inside both.
    for (std::size_t i = 0; i < originals.size() && i < copies.size(); ++i) {
        if (originals[i].get() == &component) {
            return *copies[i];
        }
    }
    Check(false, "Instantiate: the copied component was not found in the copy");
    return copy.GetTransform();
}

}  // namespace instantiate_detail

}  // namespace engine
