/*
 * Holds the channels of the event bus in one table of text keys and finds them for the untyped
 * methods here and the typed templates in the header. An untyped event uses its bare name as the
 * key, a typed one the key that TypedKey builds. Registering creates a channel; raising or
 * unregistering without one does nothing.
 */
#include "game/core/events/event_manager.h"

namespace game {

void EventManager::RegisterForEvent(std::string_view identifier, Handler<> handler) {
    OpenChannel<>(identifier).Add(std::move(handler));
}

void EventManager::RaiseEvent(std::string_view id) {
    if (const auto* listeners = FindChannel<>(id)) listeners->Invoke();
}

void EventManager::UnRegisterForEvent(std::string_view identifier, const Handler<>& handler) {
    const Ref<EventManager> bus = Instance();
    if (!bus) return;
    if (auto* listeners = bus->FindChannel<>(identifier)) listeners->Remove(handler);
}

void EventManager::AddNotification(const BaseEvent& baseEvent) {
    notificationDictionary[baseEvent.identifier].push_back(baseEvent);
}

std::string_view EventManager::TypedKey(std::string_view id, std::string_view payloadName) {
    // The 1 is for the dash: Gold with an int makes 4 + 1 + 5 characters, Gold-Int32.
    _keyBuffer.resize(id.size() + 1 + payloadName.size());
    auto end = std::ranges::copy(id, _keyBuffer.begin()).out;
    *end++ = '-';
    std::ranges::copy(payloadName, end);
    return _keyBuffer;
}

void* EventManager::FindChannel(std::string_view key, const std::type_info& type) const {
    const auto found = newEventDictionary.find(key);
    if (found == newEventDictionary.end()) return nullptr;
    // Different payloads can share a key, as the name of a vector leaves out its element type. The
    // callers cast the result, so the type has to match first.
    if (*found->second.type != type) {
        throw std::invalid_argument(fmt::format("the event {} is in use with another type of value", key));
    }
    return found->second.listeners.get();
}

}  // namespace game
