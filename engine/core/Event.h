#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A static event the way the game's scripts use them: handlers are added and removed (also from inside a
// handler while it is being raised) and called in the order they were added. A handler bound to an object
// is skipped once that object is gone, and can be removed by naming the object and method again, like `-=`.
template <typename... Args>
class Event final {
public:
    using Handler = std::function<void(Args...)>;

    // Returns an id for Unsubscribe.
    std::uint64_t Subscribe(Handler handler) { return Add(std::move(handler), {}, {}); }

    // Binds a method of an object. Subscribing the same object and method twice adds it twice, as `+=` does.
    template <typename T, typename Method>
    std::uint64_t Subscribe(T& object, Method method) {
        Ref<T> ref(&object);
        return Add(
            [ref, method](Args... args) {
                if (T* target = ref.Resolve()) {
                    (target->*method)(args...);
                }
            },
            ref.GetHandle(), KeyOf(method));
    }

    void Unsubscribe(std::uint64_t id) {
        for (auto& slot : handlers_) {
            if (slot->id == id) {
                slot->removed = true;
            }
        }
        Prune();
    }

    // Removes one binding of this object and method (the latest), like `-=`.
    template <typename T, typename Method>
    void Unsubscribe(T& object, Method method) {
        ObjectHandle owner = static_cast<const Object&>(object).GetHandle();
        std::vector<unsigned char> key = KeyOf(method);
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (!(*it)->removed && (*it)->owner == owner && (*it)->methodKey == key) {
                (*it)->removed = true;
                break;
            }
        }
        Prune();
    }

    void Clear() {
        for (auto& slot : handlers_) {
            slot->removed = true;
        }
        Prune();
    }

    [[nodiscard]] bool HasHandlers() const {
        for (const auto& slot : handlers_) {
            if (!slot->removed) {
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] std::size_t GetHandlerCount() const {
        std::size_t count = 0;
        for (const auto& slot : handlers_) {
            count += slot->removed ? 0 : 1;
        }
        return count;
    }

    // Handlers added while raising wait for the next raise; handlers removed while raising are not called.
    void Invoke(Args... args) {
        ++raising_;
        std::vector<std::shared_ptr<Slot>> snapshot = handlers_;
        for (const auto& slot : snapshot) {
            if (!slot->removed) {
                slot->handler(args...);
            }
        }
        --raising_;
        Prune();
    }

private:
    struct Slot {
        std::uint64_t id = 0;
        Handler handler;
        ObjectHandle owner;
        std::vector<unsigned char> methodKey;
        bool removed = false;
    };

    template <typename Method>
    static std::vector<unsigned char> KeyOf(Method method) {
        std::vector<unsigned char> key(sizeof(Method));
        std::memcpy(key.data(), &method, sizeof(Method));
        return key;
    }

    std::uint64_t Add(Handler handler, ObjectHandle owner, std::vector<unsigned char> key) {
        auto slot = std::make_shared<Slot>();
        slot->id = nextId_++;
        slot->handler = std::move(handler);
        slot->owner = owner;
        slot->methodKey = std::move(key);
        handlers_.push_back(slot);
        return slot->id;
    }

    void Prune() {
        if (raising_ == 0) {
            std::erase_if(handlers_, [](const auto& slot) { return slot->removed; });
        }
    }

    std::vector<std::shared_ptr<Slot>> handlers_;
    std::uint64_t nextId_ = 1;
    int raising_ = 0;
};

}  // namespace engine
