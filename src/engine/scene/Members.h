// The members of a component that layouts, buttons and clips know by name. Each is written once in the class:
//
//     FIELD(Label, Label_Title);        // the Label on the nearest object below named "Label_Title"
//     FIELDS(Object, _stars);           // all objects below named "_stars", "_stars1" or "_stars_1", in tree order
//     PROPERTY(float, _speed, 2.0f);    // the layout's attribute speed="..."
//     CALLBACK(OnOkButtonClick);        // declares void OnOkButtonClick()
//     CALLBACK(OnPick, Object& pressed);
//
// An attribute with a field's name binds it elsewhere: _backButton="TopBar/Button_Back". Copies keep all of them.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Attributes.h"
#include "engine/scene/Object.h"

namespace ff {

class Member {
public:
    Member(Component* owner, const char* name) : _name(name), _next(std::exchange(owner->_members, this)) {}
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;

    std::string_view Name() const { return _name; }

protected:
    ~Member() = default;

private:
    friend class Callback;
    friend class Component;

    virtual void Configure(const Attributes&) {}
    virtual void Link(Object& /*owner*/) {}
    virtual void CopyFrom(const Member& /*original*/, const CopyMap&) {}
    virtual bool IsCallback() const { return false; }

    const char* _name;
    Member* _next;
};

// What fields of every type share: finding the objects they mean.
class Binding : public Member {
public:
    enum Need { kRequired, kOptional };

    Binding(Component* owner, const char* name, Need need = kRequired) : Member(owner, name), _need(need) {}

protected:
    using Filter = bool (*)(Object&);

    template <class T>
    static T* PartOf(Object& object) {
        if constexpr (std::is_same_v<T, Object>) {
            return &object;
        } else {
            return object.Get<T>();
        }
    }

    template <class T>
    static bool Has(Object& object) {
        return PartOf<T>(object) != nullptr;
    }

    Object* FindOne(Object& owner, Filter fits) const;
    std::vector<Object*> FindAll(Object& owner, Filter fits) const;

private:
    void Configure(const Attributes& attributes) override;
    void ReportUnbound(const Object& owner) const;

    Need _need;
    std::string _paths;
    std::string _where;
};

template <class T>
class Field final : public Binding, public Handle<T> {
public:
    using Binding::Binding;
    using Handle<T>::operator=;

private:
    void Link(Object& owner) override {
        Object* object = FindOne(owner, &Has<T>);
        Handle<T>::operator=(object ? PartOf<T>(*object) : nullptr);
    }

    void CopyFrom(const Member& original, const CopyMap& map) override {
        Handle<T>::operator=(map(static_cast<const Field&>(original).Get()));
    }
};

template <class T>
class FieldList final : public Binding, public std::vector<Handle<T>> {
public:
    using Binding::Binding;

private:
    void Link(Object& owner) override {
        for (Object* object : FindAll(owner, &Has<T>)) {
            this->emplace_back(PartOf<T>(*object));
        }
    }

    void CopyFrom(const Member& original, const CopyMap& map) override {
        for (const Handle<T>& item : static_cast<const FieldList&>(original)) {
            this->emplace_back(map(item));
        }
    }
};

// Ties a plain data member to the attribute of the same name, less a leading underscore.
template <class T>
class Property final : public Member {
public:
    Property(Component* owner, const char* name, T& value) : Member(owner, name + (name[0] == '_')), _value(value) {}

private:
    void Configure(const Attributes& attributes) override { attributes.Read(Name(), _value); }
    void CopyFrom(const Member& original, const CopyMap&) override {
        _value = static_cast<const Property&>(original)._value;
    }

    T& _value;
};

// A method that takes nothing, the pressed Object&, a text, a float or an int.
class Callback final : public Member {
public:
    using Thunk = void (*)(Component&, const Argument&);

    Callback(Component* owner, const char* name, Thunk thunk) : Member(owner, name), _thunk(thunk) {}

    static const Callback* Find(const Member* first, std::string_view name);
    void Call(Component& owner, const Argument& argument) const { _thunk(owner, argument); }

    template <auto Method>
    static void ThunkFor(Component& owner, const Argument& argument) {
        Apply(Method, owner, argument);
    }

private:
    template <class T, class... Param>
    static void Apply(void (T::*method)(Param...), Component& owner, [[maybe_unused]] const Argument& argument) {
        (static_cast<T&>(owner).*method)(As(argument, std::type_identity<std::remove_cvref_t<Param>>{})...);
    }

    // A missing text or number reads as empty or zero; a missing object throws.
    static Object& As(const Argument& argument, std::type_identity<Object>);
    static std::string As(const Argument& argument, std::type_identity<std::string>);
    static float As(const Argument& argument, std::type_identity<float>);
    static int As(const Argument& argument, std::type_identity<int>);

    bool IsCallback() const override { return true; }

    Thunk _thunk;
};

}  // namespace ff

// clang-format off
#define FIELD(Type, name) ::ff::Field<Type> name{this, #name}
#define OPTIONAL_FIELD(Type, name) ::ff::Field<Type> name{this, #name, ::ff::Binding::kOptional}
#define FIELDS(Type, name) ::ff::FieldList<Type> name{this, #name}
#define PROPERTY(Type, name, ...) Type name{__VA_ARGS__}; ::ff::Property<Type> name##Property{this, #name, name}
#define CALLBACK(Name, ...) \
    void Name(__VA_ARGS__); \
    ::ff::Callback Name##Callback{this, #Name, &::ff::Callback::ThunkFor<&std::remove_pointer_t<decltype(this)>::Name>}
// clang-format on
