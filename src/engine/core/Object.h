#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace ribbon {

using Action = std::function<void()>;

/// Something whose end others can notice. Whatever must not outlive an object (a reference, a tween, a
/// subscription) keeps its lifetime and looks at it before acting.
class Object {
public:
    /// True for as long as the object lives.
    using Lifetime = std::shared_ptr<const bool>;

    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    Lifetime GetLifetime() const { return alive; }

    /// Wraps a callback so that it does nothing once this object is gone. Use it for every callback that is handed
    /// to something longer-lived.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [lifetime = GetLifetime(), callback = std::move(callback)](auto&&... args) {
            if (*lifetime) callback(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    bool IsAlive() const { return *alive; }
    void Expire() { *alive = false; }

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// A pointer to an object that reads as empty once the object has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : pointer(object), lifetime(object ? object->GetLifetime() : nullptr) {}
    Ref(T& object) : Ref(&object) {}

    T* Get() const { return lifetime && *lifetime ? pointer : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) throw std::logic_error("use of an object that is missing or destroyed");
        return *pointer;
    }

private:
    T* pointer = nullptr;
    Object::Lifetime lifetime;
};

} // namespace ribbon
