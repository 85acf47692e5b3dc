#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class TypeInfo;

// A part of one game object. The game object owns it; everyone else holds a Ref.
class Component : public Object {
public:
    ~Component() override;

    [[nodiscard]] GameObject& GetGameObject() const { return *gameObject_; }
    [[nodiscard]] Transform& GetTransform() const;
    [[nodiscard]] const std::string& GetName() const override;
    void SetName(std::string name) override;
    [[nodiscard]] const std::string& GetTag() const;
    [[nodiscard]] bool CompareTag(std::string_view tag) const;

    // The reflection entry of this component's class, or nullptr for a class nobody registered.
    [[nodiscard]] const TypeInfo* GetTypeInfo() const { return typeInfo_; }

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

    // True for components that take part in the lifecycle (behaviours).
    [[nodiscard]] virtual bool IsBehaviour() const { return false; }
    // Rises with every component added to a scene object: lookups that find several answer the earliest.
    [[nodiscard]] std::uint64_t GetCreationOrder() const { return creationOrder_; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    const TypeInfo* typeInfo_ = nullptr;
    std::uint64_t creationOrder_ = 0;
    std::uint32_t classSlot_ = 0;  // index in the world's list of its class
    bool listed_ = false;
    bool destroyQueued_ = false;
};

}  // namespace engine
