/*
 * Turns calls written in content into a target, a member and an argument, and later makes them.
 * Reading settles the target and checks the member, failing on the content node, so that invoking
 * needs no more than the payload. BoundCalls publishes its entries as a constant shared vector
 * that is replaced, never changed in place, so events may share one.
 */
#include "engine/events/designer_event.h"

#include <fmt/core.h>

#include "engine/content/loader.h"
#include "engine/scene/scene_object.h"

namespace engine {

void BoundCall::ReadContent(const Node& node, Loader& loader) {
    if (!node.IsScalar()) node.ExpectKeys({"target", "call", "with"});
    const std::string_view call = (node.IsScalar() ? node : node.Get("call")).AsText();
    const auto dot = call.find('.');
    const std::string_view typeName = dot == call.npos ? std::string_view() : call.substr(0, dot);
    // "CanvasGroup.SetAlpha" splits into "CanvasGroup" and "SetAlpha". Without a dot, npos + 1
    // wraps to 0 and the whole text becomes the member name.
    const std::string_view memberName = call.substr(dot + 1);
    const auto takesCall = [&](const Object& object) {
        const TypeInfo& type = object.GetType();
        return (typeName.empty() || type.Is(typeName)) && type.FindMember(memberName);
    };

    _target = nullptr;
    if (const Node* target = node.Find("target")) {
        _target = Ref<Object>::FromId(loader.Resolve(*target, takesCall, call));
    } else {
        for (Ref<SceneObject> object = loader.Self(); object && !_target; object = object->Parent()) {
            _target = FindRelated(*object, takesCall);
        }
    }
    if (!_target) node.Fail(fmt::format("nothing here has the method '{}'", call));

    const BoundMember bound = FindMember(Instance::Of(*_target), memberName);
    if (!bound.CanInvoke()) node.Fail(fmt::format("'{}' can be neither called nor set", call));
    _member = bound.member;
    _argument = {};
    if (const Node* argument = node.Find("with")) {
        if (!_member->type) argument->Fail(fmt::format("'{}' takes no argument from content", call));
        _argument = _member->type->readValue(*argument, loader);
    }
}

void BoundCall::CopyContent(const BoundCall& original, const Cloner& cloner) {
    *this = original;
    // The plain copy still points at the original's objects. The target, and an argument that is
    // itself a reference, must go through the cloner to follow the copy.
    _target = Ref<Object>::FromId(cloner.Remap(_target.Id()));
    if (auto* object = _argument.GetIf<Ref<Object>>())
        *object = Ref<Object>::FromId(cloner.Remap(object->Id()));
}

void BoundCall::Invoke(const Value& payload) const {
    if (!_target) return;
    FindMember(Instance::Of(*_target), _member->name).Invoke(_argument.IsEmpty() ? payload : _argument);
}

void BoundCalls::Read(const Node& node, Loader& loader, bool hasPayload) {
    // Starts from the calls already held, so reading again adds to a template's calls instead of
    // replacing them.
    std::vector<BoundCall> calls = _calls ? *_calls : std::vector<BoundCall>();
    for (const Node& item : node.AsList()) {
        calls.emplace_back().ReadContent(item, loader);
        if (calls.back().NeedsPayload() && !hasPayload) item.Fail("this call needs an argument: add `with`");
    }
    // An empty list leaves the pointer as it was, because IsEmpty tests only for null.
    if (!calls.empty()) _calls = std::make_shared<const std::vector<BoundCall>>(std::move(calls));
}

void BoundCalls::Copy(const BoundCalls& original, const Cloner& cloner) {
    _calls.reset();
    if (!original._calls) return;
    std::vector<BoundCall> calls(original._calls->size());
    for (std::size_t i = 0; i < calls.size(); ++i) calls[i].CopyContent((*original._calls)[i], cloner);
    _calls = std::make_shared<const std::vector<BoundCall>>(std::move(calls));
}

void BoundCalls::Invoke(const Value& payload) const {
    // Keeps the list alive if a call replaces or clears it during the loop.
    const auto snapshot = _calls;
    if (!snapshot) return;
    for (const BoundCall& call : *snapshot) call.Invoke(payload);
}

}  // namespace engine
