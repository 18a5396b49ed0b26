#pragma once

#include <typeinfo>

#include "engine/scene/Node.h"

namespace ribbon {

/// The base of every manager and screen of which there is one. The first to be created is published, until it is
/// destroyed; a later duplicate lives on unpublished and never takes over.
///
///     class DataUserManager : public SingletonAbstract<DataUserManager> { ... };
///     class HomeUI : public SingletonAbstract<HomeUI, Screen> { ... };
template <class T, class Base = Component>
class SingletonAbstract : public Base {
public:
    using Base::Base;

    static T& Instance() {
        if (!instance) throw std::logic_error(std::string("there is no instance of ").append(typeid(T).name()));
        return *Find();
    }

    /// For callers that may run before the instance exists or after it is gone.
    static T* Find() { return static_cast<T*>(instance.Get()); }

protected:
    /// Runs once this object has become the instance.
    virtual void LateAwake() {}

    void Awake() override {
        if (instance) return;
        instance = *this;
        LateAwake();
    }

private:
    inline static Ref<Behaviour> instance;
};

/// A singleton that outlives every scene load. A duplicate removes its own node.
template <class T>
class DontDestroySingletonAbstract : public SingletonAbstract<T> {
public:
    using SingletonAbstract<T>::SingletonAbstract;

private:
    void Awake() override {
        this->GetNode().KeepAcrossLoads();
        if (this->Find()) return this->GetNode().Destroy();
        SingletonAbstract<T>::Awake();
    }
};

} // namespace ribbon
