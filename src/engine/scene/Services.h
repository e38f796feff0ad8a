// Long-lived state, one value of each type for each world. Services outlast scenes and restarts, and end after the
// world's objects, newest first.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace ff {

namespace detail {

size_t NewServiceSlot();
void* ServiceIn(size_t slot);
void PutService(size_t slot, std::shared_ptr<void> service);
[[noreturn]] void ThrowMissingService(const std::type_info& type);

template <class T>
size_t ServiceSlot() {
    static const size_t slot = NewServiceSlot();
    return slot;
}

}  // namespace detail

// Null when there is none yet, or no world.
template <class T>
T* FindService() {
    return static_cast<T*>(detail::ServiceIn(detail::ServiceSlot<T>()));
}

// Installs or replaces a service; T may be an interface. Null removes it.
template <class T>
void ProvideService(std::shared_ptr<T> service) {
    detail::PutService(detail::ServiceSlot<T>(), std::move(service));
}

// Made on first use when T has a default constructor; otherwise it must have been provided.
template <class T>
T& Service() {
    if (T* service = FindService<T>()) {
        return *service;
    }
    if constexpr (std::is_default_constructible_v<T>) {
        ProvideService(std::make_shared<T>());
        return *FindService<T>();
    } else {
        detail::ThrowMissingService(typeid(T));
    }
}

}  // namespace ff
