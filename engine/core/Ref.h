#pragma once

#include "engine/core/Check.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

class Object;

// An index into the object table and the generation the slot had when the object was made.
// Zero is null. Once its object is destroyed, a handle resolves to nothing.
struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    [[nodiscard]] bool IsNull() const { return index == 0; }
    [[nodiscard]] std::uint64_t Pack() const { return (std::uint64_t{generation} << 32) | index; }
    [[nodiscard]] static ObjectHandle Unpack(std::uint64_t packed) {
        return {static_cast<std::uint32_t>(packed), static_cast<std::uint32_t>(packed >> 32)};
    }
    [[nodiscard]] bool operator==(const ObjectHandle&) const = default;
};

// The table every live object is in. Main thread only. Resolving is inline: it is what every Ref does.
class ObjectTable final {
public:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };

    // Slot 0 never matches a handle (a null handle has generation 0), so no test for null is needed.
    [[nodiscard]] static Object* Resolve(ObjectHandle handle) {
        if (handle.index >= slotCount_) {
            return nullptr;
        }
        const Slot& slot = slots_[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }
    [[nodiscard]] static ObjectHandle Add(Object* object);
    static void Remove(ObjectHandle handle);
    [[nodiscard]] static std::size_t GetLiveCount();

private:
    // The table's storage (kept in Object.cpp), mirrored here whenever it grows.
    static inline const Slot* slots_ = nullptr;
    static inline std::uint32_t slotCount_ = 0;
};

// A weak handle to an object. Reads as empty once the object is destroyed, so nobody ever holds a dangling
// pointer. Trivially copyable; resolve it where you use it and never keep the pointer across frames.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object);
    Ref(T& object) : Ref(&object) {}
    template <typename U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : handle_(other.GetHandle()) {}

    // Builds a ref from a raw handle whose object is known to be a T (the loader checks types first).
    [[nodiscard]] static Ref FromHandleUnchecked(ObjectHandle handle) {
        Ref ref;
        ref.handle_ = handle;
        return ref;
    }

    [[nodiscard]] T* Resolve() const { return static_cast<T*>(ObjectTable::Resolve(handle_)); }
    [[nodiscard]] T* Get() const { return Resolve(); }
    [[nodiscard]] bool IsValid() const { return Resolve() != nullptr; }
    explicit operator bool() const { return IsValid(); }

    // For `ref->Call()` where the caller already knows the object lives; a dead ref is a programming error.
    T* operator->() const {
        T* object = Resolve();
        Check(object != nullptr, "Ref: used an empty or destroyed reference");
        return object;
    }
    T& operator*() const { return *operator->(); }

    [[nodiscard]] ObjectHandle GetHandle() const { return handle_; }
    void Reset() { handle_ = {}; }

    template <typename U>
    [[nodiscard]] bool operator==(const Ref<U>& other) const {
        return handle_ == other.GetHandle();
    }
    [[nodiscard]] bool operator==(std::nullptr_t) const { return !IsValid(); }

private:
    ObjectHandle handle_;
};

// Narrows a ref to a derived type; empty when the object is not a U (or is gone).
template <typename U, typename T>
[[nodiscard]] Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.Resolve()));
}

}  // namespace engine

template <typename T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
        return std::hash<std::uint64_t>{}(ref.GetHandle().Pack());
    }
};
