#pragma once

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeInfo.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// One call bound in scene data: an operation by name on a target object, with an optional fixed argument.
// A target that is a game object means the first of its components that registers the operation; a component
// target tries that component first. With passEventValue the event's own value is the argument instead.
struct PersistentCall {
    Ref<Object> target;
    std::string method;
    Argument argument;
    bool passEventValue = false;
};

namespace ui_event_detail {
// Runs one bound call. A missing target logs a warning; an unknown operation or an argument it cannot take
// logs an error; either way nothing else happens.
void RunPersistentCall(const PersistentCall& call, const Argument& eventValue);
bool ReadPersistentCalls(const Value& value, std::vector<PersistentCall>& out, FieldContext& ctx);
Value WritePersistentCalls(const std::vector<PersistentCall>& calls, FieldContext& ctx);
}  // namespace ui_event_detail

// An event of a UI element (a click, a changed value) with the calls bound in scene data and listeners added in
// code. Invoke runs the bound calls in order, then the listeners in the order they were added. Listeners added
// or removed while the event runs take effect from the next Invoke.
//
// Scene data writes the bound calls as an array:
//     "onClick": [{"target": {"ref": 5}, "method": "OnPlay", "argument": 2}]
// "argument" may be a number, a bool, a string or {"ref": id}, and may be left out; "passEventValue": true hands
// the event's value (a slider's float, a toggle's bool) to the operation.
template <typename... Args>
class UIEvent final {
    static_assert(sizeof...(Args) <= 1, "UIEvent carries at most one value");

public:
    using Listener = std::function<void(Args...)>;

    std::vector<PersistentCall> persistentCalls;

    // Returns an id for RemoveListener.
    std::uint64_t AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(std::uint64_t id) {
        std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
    }
    // Removes the listeners added in code; the bound calls stay.
    void RemoveAllListeners() { listeners_.clear(); }
    [[nodiscard]] int GetListenerCount() const { return static_cast<int>(listeners_.size()); }
    [[nodiscard]] int GetPersistentEventCount() const { return static_cast<int>(persistentCalls.size()); }

    void Invoke(Args... args) {
        std::vector<PersistentCall> calls = persistentCalls;
        std::vector<Entry> listeners = listeners_;
        Argument eventValue = ToArgument(args...);
        for (const PersistentCall& call : calls) {
            ui_event_detail::RunPersistentCall(call, eventValue);
        }
        for (const Entry& entry : listeners) {
            entry.listener(args...);
        }
    }

private:
    struct Entry {
        std::uint64_t id = 0;
        Listener listener;
    };

    // Values that an operation called by name cannot take (a Vector2) are handed on as no argument.
    template <typename... A>
    static Argument ToArgument(const A&... values) {
        if constexpr (sizeof...(A) == 0) {
            return {};
        } else if constexpr ((std::is_constructible_v<Argument, A> && ...)) {
            return Argument(values...);
        } else {
            return {};
        }
    }

    std::vector<Entry> listeners_;
    std::uint64_t nextId_ = 1;
};

template <typename... Args>
struct FieldCodec<UIEvent<Args...>> {
    static bool Read(const Value& v, UIEvent<Args...>& out, FieldContext& ctx) {
        return ui_event_detail::ReadPersistentCalls(v, out.persistentCalls, ctx);
    }
    static Value Write(const UIEvent<Args...>& value, FieldContext& ctx) {
        return ui_event_detail::WritePersistentCalls(value.persistentCalls, ctx);
    }
};

}  // namespace engine
