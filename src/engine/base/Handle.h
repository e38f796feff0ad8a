// References that read as none once their target is gone. For the main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace ff {

namespace detail {

// Shared by a target and its handles; the last one to leave frees it.
struct Life {
    int holders = 1;
    bool alive = true;
};

void Release(Life* life);
[[noreturn]] void ThrowNone();

}  // namespace detail

// The base of everything a handle can refer to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool IsAlive() const { return _life->alive; }

protected:
    ~Tracked() {
        Revoke();
        detail::Release(_life);
    }

    // Turns every handle to none while the memory is still there.
    void Revoke() { _life->alive = false; }

private:
    template <class>
    friend class Handle;

    detail::Life* _life = new detail::Life;
};

// Converts to a plain pointer, null for none. Going through a none with -> or * throws, which ends the current
// handler with a logged fault. T may be incomplete wherever no handle is made from a pointer.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : Handle(target, target ? static_cast<const Tracked*>(target)->_life : nullptr) {}
    Handle(const Handle& other) : Handle(other._target, other._life) {}
    Handle(Handle&& other) noexcept { Swap(other); }

    template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(static_cast<T*>(other.Get())) {}

    ~Handle() {
        if (_life) {
            detail::Release(_life);
        }
    }

    Handle& operator=(Handle other) noexcept {
        Swap(other);
        return *this;
    }

    T* Get() const { return _life && _life->alive ? _target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        T* target = Get();
        if (!target) {
            detail::ThrowNone();
        }
        return target;
    }

private:
    Handle(T* target, detail::Life* life) : _target(target), _life(life) {
        if (_life) {
            ++_life->holders;
        }
    }

    void Swap(Handle& other) noexcept {
        std::swap(_target, other._target);
        std::swap(_life, other._life);
    }

    T* _target = nullptr;
    detail::Life* _life = nullptr;
};

}  // namespace ff
