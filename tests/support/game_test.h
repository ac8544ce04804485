#pragma once

#include "game/core/events/event_manager.h"
#include "game/core/singletons/systems_data_so.h"
#include "support/engine_test.h"

namespace game {

/// An `EngineTest` in which the start-up registry has run: the game's lasting systems are there, but
/// no scene is loaded.
class GameTest : public EngineTest {
protected:
    void OnStarted() override { SystemsDataSO::AutoInitialize(); }

    /// Counts the raises of a bus event from now on.
    const int& CountRaises(std::string_view event) {
        int& count = _counts.emplace_back();
        EventManager::Instance()->RegisterForEvent(event, {&_listener, [&count] { ++count; }});
        return count;
    }

    /// Keeps the values of a typed bus event from now on.
    template <class T>
    std::shared_ptr<std::vector<T>> Record(std::string_view event) {
        const auto values = std::make_shared<std::vector<T>>();
        const auto keep = [values](const T& value) { values->push_back(value); };
        EventManager::Instance()->RegisterForEvent<T>(event, {&_listener, keep});
        return values;
    }

private:
    Object _listener;
    std::deque<int> _counts;
};

}  // namespace game
