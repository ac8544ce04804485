#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/events/listeners.h"
#include "engine/types/cloner.h"

namespace engine {

/// A call that content has set up:
///
///     {target: Shop/Panel, call: CanvasGroup.SetAlpha, with: 0.5}
///
/// `call` names a method, or a property or field to set; the class before the dot may be left out.
/// Without `target`, the call goes to the nearest of the object and its ancestors that can take it,
/// and the text of `call` may then stand alone. Without `with`, the method gets the event's payload.
class BoundCall {
public:
    void ReadContent(const Node& node, Loader& loader);
    void CopyContent(const BoundCall& original, const Cloner& cloner);

    bool NeedsPayload() const { return _member && _member->takesArgument && _argument.IsEmpty(); }
    /// Does nothing when the target is gone.
    void Invoke(const Value& payload = {}) const;

private:
    Ref<Object> _target;
    const Member* _member = nullptr;
    Value _argument;
};

/// The listeners that a designer event has from content: one `BoundCall` or a list of them.
class BoundCalls {
public:
    void Read(const Node& node, Loader& loader, bool hasPayload);
    void Copy(const BoundCalls& original, const Cloner& cloner);

    bool IsEmpty() const { return !_calls; }
    void Invoke(const Value& payload) const;

private:
    std::shared_ptr<const std::vector<BoundCall>> _calls;
};

/// An event, with at most one value, that both content and code can listen to. Those from content
/// are called first, and code cannot remove them; a template's are kept when it is overridden.
template <class... Args>
class DesignerEvent {
    static_assert(sizeof...(Args) <= 1);

public:
    void AddListener(Handler<Args...> handler) { _fromCode.Add(std::move(handler)); }
    void RemoveListener(const Handler<Args...>& handler) { _fromCode.Remove(handler); }
    void RemoveAllListeners() { _fromCode.Clear(); }
    bool IsEmpty() const { return _fromContent.IsEmpty() && _fromCode.IsEmpty(); }

    void Invoke(const Args&... args) const {
        const Listeners<Args...> fromCode = _fromCode;
        if (!_fromContent.IsEmpty()) _fromContent.Invoke(Value(args...));
        fromCode.Invoke(args...);
    }

    void ReadContent(const Node& node, Loader& loader) {
        _fromContent.Read(node, loader, sizeof...(Args) == 1);
    }
    void CopyContent(const DesignerEvent& original, const Cloner& cloner) {
        _fromContent.Copy(original._fromContent, cloner);
    }

private:
    BoundCalls _fromContent;
    Listeners<Args...> _fromCode;
};

}  // namespace engine
