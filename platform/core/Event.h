#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Identifies one handler of an Event inside its handler list. 0 is never a valid id.
using EventHandlerId = std::uint64_t;

template <class... Args>
class Event;
template <class... Args>
class EventView;

namespace EventDetail {

// The part of a handler list a connection needs: removal by id, without knowing the arguments.
class HandlerListBase {
public:
    virtual ~HandlerListBase() = default;
    virtual void Remove(EventHandlerId id) = 0;
    virtual bool Contains(EventHandlerId id) const = 0;
};

// The handlers of one Event. Shared-owned by the Event alone; connections hold weak handles, so a
// connection that outlives its event finds nothing to remove instead of touching freed memory.
template <class... Args>
class HandlerList final : public HandlerListBase {
public:
    using Handler = std::function<void(Args...)>;

    EventHandlerId Add(Handler handler) {
        const EventHandlerId id = ++_nextId;
        _handlers.push_back({id, std::make_unique<Handler>(std::move(handler))});
        return id;
    }

    void Remove(EventHandlerId id) override {
        for (auto& entry : _handlers) {
            if (entry.id == id) {
                entry.id = 0;
                _hasRemoved = true;
            }
        }
        if (_raiseDepth == 0)
            Compact();
    }

    bool Contains(EventHandlerId id) const override {
        for (const auto& entry : _handlers)
            if (entry.id == id)
                return id != 0;
        return false;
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

    std::size_t Count() const {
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

}  // namespace EventDetail

// One subscription. Removes its handler when it goes out of scope, is disconnected or is assigned
// over. It holds only a weak handle on the event's handlers: when the event is gone first, ending
// the connection does nothing.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(ScopedConnection&& other) noexcept
        : _list(std::move(other._list)), _id(std::exchange(other._id, 0)) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _list = std::move(other._list);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { Disconnect(); }

    void Disconnect() {
        if (auto list = _list.lock())
            list->Remove(_id);
        _list.reset();
        _id = 0;
    }

    // True while the handler is still subscribed to a living event.
    bool IsConnected() const {
        const auto list = _list.lock();
        return list && list->Contains(_id);
    }

private:
    template <class... Args>
    friend class EventView;

    ScopedConnection(std::weak_ptr<EventDetail::HandlerListBase> list, EventHandlerId id)
        : _list(std::move(list)), _id(id) {}

    std::weak_ptr<EventDetail::HandlerListBase> _list;
    EventHandlerId _id = 0;
};

// The subscribe-only face of an Event: what interfaces hand out. It can add handlers, never raise.
// It holds a weak handle too, so a view kept past its event adds nothing and returns an empty
// connection. A default-built view belongs to no event.
template <class... Args>
class EventView {
public:
    using Handler = std::function<void(Args...)>;

    EventView() = default;

    [[nodiscard]] ScopedConnection Add(Handler handler) const {
        auto list = _list.lock();
        if (!list)
            return {};
        const EventHandlerId id = list->Add(std::move(handler));
        return ScopedConnection(std::weak_ptr<EventDetail::HandlerListBase>(list), id);
    }

    // How many handlers the event has now; 0 for a view of no event. Lets a test see a leak.
    std::size_t HandlerCount() const {
        const auto list = _list.lock();
        return list ? list->Count() : 0;
    }

private:
    friend class Event<Args...>;
    explicit EventView(std::weak_ptr<EventDetail::HandlerList<Args...>> list) : _list(std::move(list)) {}

    std::weak_ptr<EventDetail::HandlerList<Args...>> _list;
};

// A multicast callback, kept private by its owner, who raises it and hands out its EventView.
// Handlers run synchronously in subscription order. A handler removed during a raise is not
// called after its removal; one added during a raise first runs on the next raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _list(std::make_shared<EventDetail::HandlerList<Args...>>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventView<Args...> View() const { return EventView<Args...>(_list); }
    operator EventView<Args...>() const { return View(); }

    [[nodiscard]] ScopedConnection Add(Handler handler) const { return View().Add(std::move(handler)); }

    void Raise(Args... args) { _list->Raise(args...); }
    void operator()(Args... args) { Raise(args...); }

    std::size_t HandlerCount() const { return _list->Count(); }
    void Clear() { _list->Clear(); }

private:
    std::shared_ptr<EventDetail::HandlerList<Args...>> _list;
};

// A list of connections that all end together: what components and services hold.
class Connections {
public:
    template <class... Args, class F>
    void Add(EventView<Args...> event, F&& handler) {
        _items.push_back(event.Add(std::forward<F>(handler)));
    }
    template <class... Args, class F>
    void Add(const Event<Args...>& event, F&& handler) {
        Add(event.View(), std::forward<F>(handler));
    }
    Connections& operator+=(ScopedConnection connection) {
        _items.push_back(std::move(connection));
        return *this;
    }
    void Clear() { _items.clear(); }

private:
    std::vector<ScopedConnection> _items;
};

}  // namespace Engine
