#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace engine {

class GameObject;

// Anything with an identity: game objects, components and assets. Each gets a slot in the object table
// when made and loses it when destroyed, which is what makes every Ref to it read empty.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] virtual const std::string& GetName() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] int GetInstanceID() const { return static_cast<int>(handle_.index); }
    [[nodiscard]] ObjectHandle GetHandle() const { return handle_; }

    // Destroys an object or a component at the end of this frame, or `delay` seconds of game time later.
    // Destroying twice is harmless.
    static void Destroy(Ref<Object> object, float delay = 0.0f);
    // Destroys at once. Not for use on an object that is running its own callback.
    static void DestroyImmediate(Ref<Object> object);
    // Keeps a root object (and its children) alive across scene loads.
    static void DontDestroyOnLoad(Ref<Object> object);

protected:
    std::string name_;

private:
    ObjectHandle handle_;
};

template <typename T>
Ref<T>::Ref(T* object) {
    if (object != nullptr) {
        handle_ = static_cast<const Object*>(object)->GetHandle();
    }
}

}  // namespace engine
