#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Identifies one handler of an Event, for removal. 0 is never a valid id.
using EventHandlerId = std::uint64_t;

// A multicast callback. Handlers run synchronously in subscription order. A handler removed
// during a raise is not called after its removal; one added during a raise first runs on the next raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventHandlerId Add(Handler handler) {
        const EventHandlerId id = ++_nextId;
        _handlers.push_back({id, std::make_unique<Handler>(std::move(handler))});
        return id;
    }

    void Remove(EventHandlerId id) {
        for (auto& entry : _handlers) {
            if (entry.id == id) {
                entry.id = 0;
                _hasRemoved = true;
            }
        }
        if (_raiseDepth == 0)
            Compact();
    }

    void Raise(Args... args) {
        ++_raiseDepth;
        const std::size_t count = _handlers.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (_handlers[i].id == 0)
                continue;
            // Each handler lives in its own allocation: a handler that adds handlers may grow the
            // list, but never moves the one running. Removed ones stay until the raise is over.
            Handler* handler = _handlers[i].handler.get();
            (*handler)(args...);
        }
        --_raiseDepth;
        if (_raiseDepth == 0)
            Compact();
    }

    void operator()(Args... args) { Raise(args...); }

    std::size_t HandlerCount() const {
        std::size_t n = 0;
        for (const auto& entry : _handlers)
            n += entry.id != 0 ? 1 : 0;
        return n;
    }

    void Clear() {
        for (auto& entry : _handlers)
            entry.id = 0;
        _hasRemoved = true;
        if (_raiseDepth == 0)
            Compact();
    }

private:
    struct Entry {
        EventHandlerId id;
        std::unique_ptr<Handler> handler;
    };

    void Compact() {
        if (!_hasRemoved)
            return;
        std::erase_if(_handlers, [](const Entry& e) { return e.id == 0; });
        _hasRemoved = false;
    }

    std::vector<Entry> _handlers;
    EventHandlerId _nextId = 0;
    int _raiseDepth = 0;
    bool _hasRemoved = false;
};

// Removes its handler from its event when it goes out of scope: for components that unsubscribe
// when destroyed. The event must outlive the connection (services and class-level events do).
class ScopedConnection {
public:
    ScopedConnection() = default;
    template <class... Args>
    ScopedConnection(Event<Args...>& event, EventHandlerId id)
        : _disconnect([&event, id] { event.Remove(id); }) {}
    ScopedConnection(ScopedConnection&& other) noexcept : _disconnect(std::move(other._disconnect)) {
        other._disconnect = nullptr;
    }
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _disconnect = std::move(other._disconnect);
            other._disconnect = nullptr;
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { Disconnect(); }

    void Disconnect() {
        if (_disconnect) {
            auto fn = std::move(_disconnect);
            _disconnect = nullptr;
            fn();
        }
    }

private:
    std::function<void()> _disconnect;
};

// A list of connections that all end together.
class Connections {
public:
    template <class... Args, class F>
    void Add(Event<Args...>& event, F&& handler) {
        _items.emplace_back(event, event.Add(std::forward<F>(handler)));
    }
    void Clear() { _items.clear(); }

private:
    std::vector<ScopedConnection> _items;
};

}  // namespace Engine
