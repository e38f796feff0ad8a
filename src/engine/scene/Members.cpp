/*
 * Binds a component's fields to objects in the tree, and finds and feeds its callbacks. Configure
 * stores the path an attribute gives and must run before linking, where FindOne or FindAll turns
 * that path, or else the field's own name, into objects that pass the type filter. Callback::Find
 * picks a method by name, and the As overloads turn the one Argument into its parameter type.
 */
#include "engine/scene/Members.h"

#include "engine/base/Log.h"

namespace ff {
namespace {

// Breadth first, so that a screen's own widget wins over one of the same name inside a shared piece.
Object* FindNearest(Object& root, std::string_view name, bool (*fits)(Object&)) {
    std::vector<Object*> queue{&root};
    for (size_t i = 0; i < queue.size(); ++i) {
        Object& object = *queue[i];
        if (object.Name() == name && fits(object)) {
            return &object;
        }
        for (const auto& child : object.Children()) {
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

bool IsNumbered(std::string_view name, std::string_view stem) {
    // For the stem "_stars", the name "_stars_12" passes and "_stars_big" does not.
    return name.starts_with(stem) && name.find_first_not_of("_0123456789", stem.size()) == std::string_view::npos;
}

}  // namespace

void Binding::Configure(const Attributes& attributes) {
    attributes.Read(Name(), _paths);
    _where = attributes.Where();
}

Object* Binding::FindOne(Object& owner, Filter fits) const {
    if (_paths == "." && fits(owner)) {
        return &owner;
    }
    // FindNearest passes over objects that do not fit, but a path is resolved without the filter,
    // so a misfit at its end leaves the field unbound.
    Object* found = _paths.empty() ? FindNearest(owner, Name(), fits) : owner.FindNear(_paths);
    if (found && fits(*found)) {
        return found;
    }
    ReportUnbound(owner);
    return nullptr;
}

std::vector<Object*> Binding::FindAll(Object& owner, Filter fits) const {
    std::vector<std::string> stems{std::string(Name())};
    if (!_paths.empty()) {
        ParseValue(_paths, stems);
    }
    std::vector<Object*> found;
    // Results are grouped by stem, in tree order within each; the owner itself can match.
    for (const std::string& stem : stems) {
        owner.ForEach([&](Object& object) {
            if (IsNumbered(object.Name(), stem) && fits(object)) {
                found.push_back(&object);
            }
        });
    }
    if (found.empty()) {
        ReportUnbound(owner);
    }
    return found;
}

void Binding::ReportUnbound(const Object& owner) const {
    // An optional field stays silent only while the layout gives it no path; a given path that
    // fails is a fault.
    if (_need == kRequired || !_paths.empty()) {
        Log::Fault("{}: field {} of {} is unbound", _where, Name(), owner.Path());
    }
}

const Callback* Callback::Find(const Member* first, std::string_view name) {
    for (const Member* member = first; member; member = member->_next) {
        if (member->IsCallback() && member->Name() == name) {
            return static_cast<const Callback*>(member);
        }
    }
    return nullptr;
}

Object& Callback::As(const Argument& argument, std::type_identity<Object>) {
    Object* const* object = std::get_if<Object*>(&argument);
    if (!object || !*object) {
        detail::ThrowNone();
    }
    return **object;
}

std::string Callback::As(const Argument& argument, std::type_identity<std::string>) {
    const auto* text = std::get_if<std::string>(&argument);
    return text ? *text : std::string();
}

float Callback::As(const Argument& argument, std::type_identity<float>) {
    const auto* number = std::get_if<float>(&argument);
    const auto* whole = std::get_if<int>(&argument);
    return number ? *number : static_cast<float>(whole ? *whole : 0);
}

int Callback::As(const Argument& argument, std::type_identity<int>) {
    const auto* whole = std::get_if<int>(&argument);
    // A float loses its fraction, so 2.9 gives 2; anything else gives 0.
    return whole ? *whole : static_cast<int>(As(argument, std::type_identity<float>{}));
}

}  // namespace ff
