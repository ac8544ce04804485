#pragma once

#include <typeinfo>

#include "game/core/singletons/lazy_singleton.h"

namespace game {

/// How a payload type is spelt in the key of a typed event.
template <class T>
inline constexpr std::string_view PayloadName = ShortName<T>();
template <>
inline constexpr std::string_view PayloadName<int> = "Int32";
template <>
inline constexpr std::string_view PayloadName<float> = "Single";
template <>
inline constexpr std::string_view PayloadName<bool> = "Boolean";
template <>
inline constexpr std::string_view PayloadName<std::string> = "String";
template <>
inline constexpr std::string_view PayloadName<Vec3> = "Vector3";
template <class T>
inline constexpr std::string_view PayloadName<Ref<T>> = ShortName<T>();
template <class T>
inline constexpr std::string_view PayloadName<std::vector<T>> = "List`1";

/// The event bus. An event is a name that carries nothing, or one value whose type raiser and
/// listener both state:
///
///     EventManager::Instance()->RegisterForEvent<int>(events::LegLevelChanged, {this, &Badge::Show});
///     EventManager::Instance()->RaiseEvent<int>(events::LegLevelChanged, level);
///
/// Handlers run within the raise, in the order of registering; see `Listeners` for the rest. Objects
/// travel as `Ref<T>`.
class EventManager final : public LazySingleton<EventManager> {
public:
    /// A record of an event, for those who pass one on.
    class BaseEvent {
    public:
        using Params = std::map<std::string, Value>;

        explicit BaseEvent(std::string identifier = {}) : identifier(std::move(identifier)) {}
        virtual ~BaseEvent() = default;

        const Params& GenericParams() const { return _genericParams; }
        virtual void SetGenericParams(Params params) { _genericParams = std::move(params); }

        std::string identifier;

    private:
        Params _genericParams;
    };

    class ObjectEvent final : public BaseEvent {
    public:
        using BaseEvent::BaseEvent;

        Value argument;
    };

    using BaseEventCallback = DesignerEvent<BaseEvent>;

    static constexpr int ExecutionOrder = order::EventBus;

    void RegisterForEvent(std::string_view identifier, Handler<> handler);
    void RaiseEvent(std::string_view id);
    /// Does nothing when the bus is gone.
    static void UnRegisterForEvent(std::string_view identifier, const Handler<>& handler);

    template <class T>
    void RegisterForEvent(std::string_view id, Handler<T> handler) {
        OpenChannel<T>(TypedKey(id, PayloadName<T>)).Add(std::move(handler));
    }

    /// Afterwards raises the untyped event of the same name.
    template <class T>
    void RaiseEvent(std::string_view id, const std::type_identity_t<T>& argument) {
        if (const auto* listeners = FindChannel<T>(TypedKey(id, PayloadName<T>))) listeners->Invoke(argument);
        RaiseEvent(id);
    }

    template <class T>
    static void UnRegisterForEvent(std::string_view id, const Handler<T>& handler) {
        const Ref<EventManager> bus = Instance();
        if (!bus) return;
        if (auto* listeners = bus->FindChannel<T>(bus->TypedKey(id, PayloadName<T>)))
            listeners->Remove(handler);
    }

    void AddNotification(const BaseEvent& baseEvent);

private:
    /// A `Listeners` of some payload type.
    struct Channel {
        const std::type_info* type;
        std::shared_ptr<void> listeners;
    };

    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    /// Good until the next call.
    std::string_view TypedKey(std::string_view id, std::string_view payloadName);
    /// Null when nobody has registered; throws when the key's channel carries something else.
    void* FindChannel(std::string_view key, const std::type_info& type) const;

    template <class... Payload>
    Listeners<Payload...>* FindChannel(std::string_view key) const {
        return static_cast<Listeners<Payload...>*>(FindChannel(key, typeid(Listeners<Payload...>)));
    }

    template <class... Payload>
    Listeners<Payload...>& OpenChannel(std::string_view key) {
        if (auto* listeners = FindChannel<Payload...>(key)) return *listeners;
        const auto listeners = std::make_shared<Listeners<Payload...>>();
        newEventDictionary.emplace(key, Channel{&typeid(Listeners<Payload...>), listeners});
        return *listeners;
    }

    std::unordered_map<std::string, Channel, KeyHash, std::equal_to<>> newEventDictionary;
    std::map<std::string, std::deque<BaseEvent>> notificationDictionary;
    std::string _keyBuffer;
};

}  // namespace game
