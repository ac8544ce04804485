/*
 * Keeps the listeners in one map by signal name, so separate Signal objects with equal names reach
 * the same list. The first use of a name creates its empty list.
 */
#include "engine/script/signal.h"

#include "engine/runtime/run_local.h"

namespace engine {
namespace {

RunLocal<std::map<std::string, Listeners<Ref<SceneObject>>>> listeners;

}  // namespace

void Signal::Raise(Ref<SceneObject> invoker) const {
    if (!_name.empty()) (*listeners)[_name].Invoke(invoker);
}

void Signal::AddListener(Handler<Ref<SceneObject>> handler) const {
    (*listeners)[_name].Add(std::move(handler));
}

void Signal::RemoveListener(const Handler<Ref<SceneObject>>& handler) const {
    (*listeners)[_name].Remove(handler);
}

}  // namespace engine
