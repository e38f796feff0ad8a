// A callback by name on a target object: what a control does when it is used.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Members.h"

namespace ff {

class NamedCall {
public:
    NamedCall() = default;
    NamedCall(Object* target, std::string functionName) { Set(target, std::move(functionName)); }

    Object* Target() const { return _target; }
    const std::string& FunctionName() const { return _functionName; }
    void Set(Object* target, std::string functionName);

    // Callbacks that take an object are given the sender. With no target the sender becomes it for good. An empty or
    // unknown name, or a destroyed target, does nothing.
    void Run(Object& sender);
    void AdoptTarget(Object& sender);

    // From a layout: the attribute `target` names the object, or else it is the nearest one upward with that callback.
    void Configure(const Attributes& attributes, std::string functionName);
    void Link(Object& owner);
    void Remap(const CopyMap& map) { _target = map(_target); }

private:
    Handle<Object> _target;
    bool _hasTarget = false;
    std::string _functionName;
    std::string _targetPath;
    std::string _where;
};

}  // namespace ff
