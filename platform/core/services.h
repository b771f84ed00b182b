#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace rim {

// Engine services by interface type (physics world, tweens, haptics, ...). The runtime
// owns what is put here; lookups return null when a service is not installed.
class Services {
public:
    template <class T>
    T* get() const {
        auto it = items_.find(typeid(T));
        return it == items_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    std::shared_ptr<T> shared() const {
        auto it = items_.find(typeid(T));
        return it == items_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }
    template <class T>
    void set(std::shared_ptr<T> service) {
        items_[typeid(T)] = std::shared_ptr<void>(service, service.get());
    }
    template <class T>
    void remove() {
        items_.erase(typeid(T));
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> items_;
};

}  // namespace rim
