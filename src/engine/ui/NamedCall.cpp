/*
 * Resolves a callback's target and invokes it by name. Configure stores the path, Link finds the
 * object, and Run falls back on the sender if no target was ever set.
 */
#include "engine/ui/NamedCall.h"

#include "engine/base/Log.h"

namespace ff {

void NamedCall::Set(Object* target, std::string functionName) {
    _target = target;
    // Remembered apart from the handle, so that a call whose target was destroyed does not adopt
    // the sender instead.
    _hasTarget = target != nullptr;
    _functionName = std::move(functionName);
}

void NamedCall::Run(Object& sender) {
    AdoptTarget(sender);
    if (_target && !_functionName.empty()) {
        // The callback may set this call anew.
        const std::string name = _functionName;
        _target->Invoke(name, &sender);
    }
}

void NamedCall::AdoptTarget(Object& sender) {
    if (!_hasTarget && !_functionName.empty()) {
        _target = &sender;
        _hasTarget = true;
    }
}

void NamedCall::Configure(const Attributes& attributes, std::string functionName) {
    Set(nullptr, std::move(functionName));
    attributes.Read("target", _targetPath);
    _where = attributes.Where();
}

void NamedCall::Link(Object& owner) {
    if (_functionName.empty() || _hasTarget) {
        return;
    }
    Object* target = _targetPath.empty() ? &owner : owner.FindNear(_targetPath);
    // Without a path, climbs from the owner to the first object with the callback; a named target
    // is taken as found.
    while (_targetPath.empty() && target && !target->HasCallback(_functionName)) {
        target = target->Parent();
    }
    if (!target || !target->HasCallback(_functionName)) {
        const std::string place = _targetPath.empty() ? "above " + owner.Path() : "named " + _targetPath;
        Log::Fault("{}: no object {} has the callback \"{}\"", _where, place, _functionName);
    }
    Set(target, _functionName);
}

}  // namespace ff
