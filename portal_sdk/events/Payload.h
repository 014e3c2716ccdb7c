#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/display/DisplayObject.h"
#include "platform/events/Event.h"
#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

namespace detail {
template <class T, class = void>
struct HasToString : std::false_type {};
template <class T>
struct HasToString<T, std::void_t<decltype(std::declval<const T&>().toString())>> : std::true_type {};
}  // namespace detail

// An event's payload "of any kind": none, a dynamic value or any object, held shared. A copy of
// a payload is the same object, never a duplicate.
class Payload {
  public:
    Payload() = default;
    Payload(std::nullptr_t) {}
    // A dynamic value (a record, a list, a text ...), wrapped once and then shared.
    Payload(Value v) : Payload(of(std::make_shared<Value>(std::move(v)))) {}
    Payload(const char* text) : Payload(Value(text)) {}

    template <class T>
    static Payload of(std::shared_ptr<T> object) {
        Payload p;
        if (!object) return p;
        p.type_ = &typeid(T);
        p.text_ = [](const void* o) -> std::string {
            const T& t = *static_cast<const T*>(o);
            if constexpr (std::is_same_v<T, Value>) {
                return convert::toText(t);
            } else if constexpr (detail::HasToString<T>::value) {
                return t.toString();
            } else {
                return "[object Object]";
            }
        };
        if constexpr (std::is_base_of_v<platform::DisplayObject, T>) p.display_ = object;
        p.object_ = std::const_pointer_cast<std::remove_const_t<T>>(std::move(object));
        return p;
    }

    bool isNone() const { return !object_; }
    explicit operator bool() const { return !isNone(); }
    // The object when it is of this exact type, else null.
    template <class T>
    std::shared_ptr<T> as() const {
        if (!object_ || *type_ != typeid(T)) return nullptr;
        return std::static_pointer_cast<T>(object_);
    }
    const Value* value() const { return as<Value>().get(); }
    // The object as a display object of that class (or a subclass), else null.
    template <class T = platform::DisplayObject>
    std::shared_ptr<T> display() const {
        return std::dynamic_pointer_cast<T>(display_);
    }
    // The object's address: two payloads are the same object when these agree.
    const void* identity() const { return object_.get(); }
    // "null" for none, a value's text form, an object's own toString() when it has one.
    std::string toText() const { return object_ ? text_(object_.get()) : "null"; }

  private:
    std::shared_ptr<void> object_;
    std::shared_ptr<platform::DisplayObject> display_;
    const std::type_info* type_ = nullptr;
    std::string (*text_)(const void*) = nullptr;
};

// The SDK's conversions applied to a value of any kind: none counts as a missing value, an object
// by its text form.
namespace convert {
inline double toReal(const Payload& p) {
    if (p.isNone()) return toReal(static_cast<const Value*>(nullptr));
    if (const Value* v = p.value()) return toReal(v);
    return textToReal(p.toText());
}
inline std::int32_t toInt32(const Payload& p) {
    return realToInt32(toReal(p));
}
inline bool truth(const Payload& p) {
    return p.value() ? truth(p.value()) : !p.isNone();
}
// None stays none; anything else becomes its text form.
inline Text toTextOrNone(const Payload& p) {
    return p.isNone() ? Text() : Text(p.toText());
}
}  // namespace convert

// The common shape of the SDK's events: a type, a payload `data`, the two flags, and a copy of the
// same class that shares the payload. Self is the concrete class.
template <class Self>
class DataEvent : public platform::Event {
  public:
    explicit DataEvent(std::string type, Payload data = {}, bool bubbles = false, bool cancelable = false)
        : platform::Event(std::move(type), bubbles, cancelable), data_(std::move(data)) {}

    const Payload& data() const { return data_; }

    std::shared_ptr<platform::Event> clone() const override {
        return std::make_shared<Self>(type(), data_, bubbles(), cancelable());
    }

    std::string toString() const {
        return "[" + std::string(className()) + " type=\"" + type() +
               "\" bubbles=" + convert::flagText(bubbles()) +
               " cancelable=" + convert::flagText(cancelable()) + "]";
    }

  protected:
    virtual const char* className() const { return "Event"; }

  private:
    Payload data_;
};

// An event with no payload of its own, copied as its own class.
template <class Self>
class PlainEvent : public platform::Event {
  public:
    explicit PlainEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : platform::Event(std::move(type), bubbles, cancelable) {}
    std::shared_ptr<platform::Event> clone() const override {
        return std::make_shared<Self>(type(), bubbles(), cancelable());
    }
};

}  // namespace portal_sdk
