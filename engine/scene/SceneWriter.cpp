/*
 * Turns the live objects of one scene into a value tree of nested objects with their components
 * and fields. WriteScene makes two passes over the same roots: the first gives out ids through an
 * IdResolver, the second writes the tree and asks that resolver for ids and references. The ids
 * are counted afresh for each call and have nothing to do with the handles objects have in the
 * world. The world itself is only read.
 */
#include "engine/scene/SceneWriter.h"

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/scene/TemplateLibrary.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

// Numbers every written object and component, then turns references into those numbers.
class IdResolver final : public ReferenceResolver {
public:
    // Counts an object first, then its components, then each child's whole subtree. A root with
    // two components besides its transform gets 1, the components 2 and 3, and its first child 4.
    void Number(const GameObject& object) {
        ids_[object.GetHandle().Pack()] = nextId_++;
        for (const auto& component : object.GetAllComponents()) {
            if (component.get() != &object.GetTransform()) {
                ids_[component->GetHandle().Pack()] = nextId_++;
            }
        }
        for (const Transform* child : object.GetTransform().GetChildren()) {
            Number(child->GetGameObject());
        }
    }

    // 0 means that the object was not numbered, as ids start at 1.
    [[nodiscard]] std::int64_t IdOf(const Object& object) const {
        auto it = ids_.find(object.GetHandle().Pack());
        return it != ids_.end() ? it->second : 0;
    }

    // The base class asks for both directions, but this resolver has nothing to look references up
    // in, so reading fails with an error.
    Object* ResolveReference(const Value&, std::type_index, std::string& error) override {
        error = "the scene writer only writes";
        return nullptr;
    }

    Value WriteReference(const Object* object) override {
        if (object == nullptr) {
            return Value();
        }
        // A transform has no id of its own in scene files; its game object's id stands for it.
        if (const auto* transform = dynamic_cast<const Transform*>(object)) {
            object = &transform->GetGameObject();
        }
        // The numbered objects are tried first, so anything in the written scene becomes a "ref";
        // a reference to the transform of object 4 gives {"ref": 4}. Other game objects are
        // written as a template if the library has a name for them, and whatever remains is
        // written as its bare name.
        if (std::int64_t id = IdOf(*object); id != 0) {
            Value reference = Value::MakeObject();
            reference.Set("ref", Value(id));
            return reference;
        }
        if (const auto* gameObject = dynamic_cast<const GameObject*>(object); gameObject != nullptr) {
            if (std::string name = TemplateLibrary::Get().FindTemplateName(*gameObject); !name.empty()) {
                Value reference = Value::MakeObject();
                reference.Set("template", Value(name));
                return reference;
            }
        }
        return Value(object->GetName());
    }

private:
    std::unordered_map<std::uint64_t, std::int64_t> ids_;
    std::int64_t nextId_ = 1;
};

// Local values are enough, since children are nested inside their parent in the output. The
// context needs no resolver because none of the three values is a reference.
Value WriteTransform(const Transform& transform) {
    FieldContext context;
    Value data = Value::MakeObject();
    data.Set("position", FieldCodec<Vector3>::Write(transform.GetLocalPosition(), context));
    data.Set("rotation", FieldCodec<Quaternion>::Write(transform.GetLocalRotation(), context));
    data.Set("scale", FieldCodec<Vector3>::Write(transform.GetLocalScale(), context));
    return data;
}

Value WriteComponent(const Component& component, const TypeInfo& type, IdResolver& resolver) {
    Value entry = Value::MakeObject();
    entry.Set("type", Value(type.name));
    entry.Set("id", Value(resolver.IdOf(component)));
    // Only behaviours get an "enabled" entry, and this test is what makes the cast to Behaviour
    // valid.
    if (component.IsBehaviour()) {
        entry.Set("enabled", Value(static_cast<const Behaviour&>(component).IsEnabled()));
    }
    Value fields = Value::MakeObject();
    type.ForEachField([&](const FieldInfo& field) {
        FieldContext context{&resolver, {}};
        fields.Set(field.name, field.write(component, context));
    });
    entry.Set("fields", std::move(fields));
    return entry;
}

Value WriteObject(const GameObject& object, IdResolver& resolver) {
    Value data = Value::MakeObject();
    data.Set("id", Value(resolver.IdOf(object)));
    data.Set("name", Value(object.GetName()));
    data.Set("tag", Value(object.GetTag()));
    data.Set("layer", Value(object.GetLayer()));
    data.Set("active", Value(object.IsActiveSelf()));
    data.Set("transform", WriteTransform(object.GetTransform()));
    Value components = Value::MakeArray();
    for (const auto& component : object.GetAllComponents()) {
        const TypeInfo* type = component->GetTypeInfo();
        // The transform already has its own key above. A component without type information, or
        // whose type has no create function, is left out.
        if (component.get() == &object.GetTransform() || type == nullptr || !type->create) {
            continue;
        }
        components.AsArray().push_back(WriteComponent(*component, *type, resolver));
    }
    data.Set("components", std::move(components));
    Value children = Value::MakeArray();
    for (const Transform* child : object.GetTransform().GetChildren()) {
        children.AsArray().push_back(WriteObject(child->GetGameObject(), resolver));
    }
    data.Set("children", std::move(children));
    return data;
}

}  // namespace

// Only roots are matched against the scene handle; children come along with their parent. A handle
// the world does not know gives a scene with an empty name.
Value SceneWriter::WriteScene(int sceneHandle) {
    World& world = World::Current();
    std::vector<const GameObject*> roots;
    for (const auto& object : world.GetObjects()) {
        if (object->GetTransform().GetParent() == nullptr && object->GetSceneHandle() == sceneHandle) {
            roots.push_back(object.get());
        }
    }
    IdResolver resolver;
    // Every root is numbered before any is written. A field in the first root may point to an
    // object under the second, and without an id that reference would fall back to a template or a
    // bare name.
    for (const GameObject* root : roots) {
        resolver.Number(*root);
    }
    Value objects = Value::MakeArray();
    for (const GameObject* root : roots) {
        objects.AsArray().push_back(WriteObject(*root, resolver));
    }
    Value scene = Value::MakeObject();
    const SceneInfo* info = world.FindScene(sceneHandle);
    scene.Set("name", Value(info != nullptr ? info->name : std::string()));
    scene.Set("objects", std::move(objects));
    return scene;
}

}  // namespace engine
