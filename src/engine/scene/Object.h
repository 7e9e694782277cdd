#pragma once

#include <memory>

namespace engine {

// Base of everything a handle can point at (nodes and behaviours). The lifetime token dies with the
// object, which turns every Ref to it into null; a new object never revives an old handle.
class Object {
public:
    Object() : life_(std::make_shared<Lifetime>()) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    struct Lifetime {};
    std::weak_ptr<Lifetime> LifeToken() const { return life_; }

private:
    std::shared_ptr<Lifetime> life_;
};

// Weak, checked handle to a node or behaviour. Get() is null once the object is gone, so asynchronous
// code (replies, timers, tweens, pop-up buttons) holds one of these and checks it before calling.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : ptr_(object) {  // NOLINT: implicit by design, like a pointer
        if (object) life_ = object->LifeToken();
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

    T* Get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    void Reset() { *this = Ref(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<Object::Lifetime> life_;
};

}  // namespace engine
