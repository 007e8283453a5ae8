#pragma once

#include <cstring>
#include <type_traits>

#include "platform/scene/LayoutVersion.h"

namespace Engine {

// A field of a UI component that the layout reads (a rectangle's anchors, a group's alpha or
// padding). It reads like the value; assigning a different value bumps LayoutVersion, so the next
// layout request sees the change without comparing values. The value is the only member, so the
// field's address is its value's (the data reader writes fields by offset, at load and
// instantiation, which the world's hierarchy version already covers).
template <class T>
class LayoutInput final {
public:
    static_assert(std::is_trivially_copyable_v<T>);

    constexpr LayoutInput() = default;
    constexpr LayoutInput(const T& value) : _value(value) {}  // NOLINT: reads and writes as the value
    LayoutInput(const LayoutInput&) = default;
    LayoutInput& operator=(const LayoutInput& other) { return *this = other._value; }

    LayoutInput& operator=(const T& value) {
        // Bitwise, so a NaN written again is no change and -0 against 0 is one.
        if (std::memcmp(&_value, &value, sizeof(T)) != 0) {
            _value = value;
            LayoutVersion::Bump();
        }
        return *this;
    }

    // Writes without counting the change; true when the value changed. For writers that tell the
    // layout themselves which element changed (RectTransform::SetSizeDelta).
    bool Change(const T& value) {
        if (std::memcmp(&_value, &value, sizeof(T)) == 0)
            return false;
        _value = value;
        return true;
    }

    operator const T&() const { return _value; }  // NOLINT: reads as the value
    const T& get() const { return _value; }
    const T* operator->() const { return &_value; }

    // The value itself, for a field description (the data reader writes through it); counts as a
    // change, since the caller may write.
    T& DataRef() {
        LayoutVersion::Bump();
        return _value;
    }

private:
    T _value{};
};

}  // namespace Engine
