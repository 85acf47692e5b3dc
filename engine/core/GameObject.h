#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Transform;
class World;

// A thing in a scene: a name, tag, layer, active flag, a Transform and components. The world owns it.
class GameObject final : public Object {
public:
    ~GameObject() override;

    // Makes a new active root object in the active scene.
    static GameObject& Create(std::string name = "GameObject");
    // Makes it inactive, so components can be set up before their creation steps run.
    static GameObject& CreateInactive(std::string name = "GameObject");

    [[nodiscard]] Transform& GetTransform() const { return *transform_; }
    [[nodiscard]] const std::string& GetTag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    [[nodiscard]] int GetLayer() const { return layer_; }
    // Layers outside 0..31 are refused with a warning.
    void SetLayer(int layer);
    // Counts layer changes on every object, so caches of layers (physics) know when to look again.
    [[nodiscard]] static std::uint64_t GetLayerChangeCount();

    [[nodiscard]] bool IsActiveSelf() const { return activeSelf_; }
    [[nodiscard]] bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // True for templates: objects outside every scene that only serve to be copied.
    [[nodiscard]] bool IsTemplate() const { return isTemplate_; }
    // The scene the object belongs to (its root's); 0 for objects kept across loads.
    [[nodiscard]] int GetSceneHandle() const;

    // Adds a component. Its creation and enable steps run now if the object is active in a scene.
    template <typename T>
    T& AddComponent();
    // Adds a registered component by its class name; nullptr (with an error line) for an unknown name.
    Component* AddComponentByName(std::string_view typeName);

    template <typename T>
    [[nodiscard]] T* GetComponent() const;
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& GetAllComponents() const { return components_; }

    // Calls a registered operation on every component that has it. With `requireReceiver`, no receiver is an error.
    void SendMessage(std::string_view operation, const Argument& argument = {}, bool requireReceiver = true);
    void BroadcastMessage(std::string_view operation, const Argument& argument = {});

    // Finds an active object by name, or by a path such as "Canvas/Panel/Button".
    [[nodiscard]] static GameObject* Find(std::string_view nameOrPath);
    [[nodiscard]] static GameObject* FindWithTag(std::string_view tag);
    [[nodiscard]] static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    explicit GameObject(std::string name);
    Component& Attach(std::unique_ptr<Component> component, std::type_index type);
    void CollectComponentsInChildren(const std::function<bool(Component&)>& visit, bool includeInactive) const;

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_ = false;
    bool destroyQueued_ = false;
    int sceneHandle_ = 0;
    std::size_t worldIndex_ = 0;
};

}  // namespace engine

#include "engine/core/GameObject.inl"
