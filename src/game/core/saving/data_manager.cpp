/*
 * Coordinates saving: lifecycle events and direct calls lead to SaveAllData, which writes the
 * player record, the script slot and the participants, then flushes. Participants join with Add
 * and leave with Remove. Two flags bound this: pause and loss of focus save only after OnStart,
 * and SaveAllData does nothing once OnQuit is done.
 */
#include "game/core/saving/data_manager.h"

#include "engine/script/save_slot.h"
#include "game/core/events/event_manager.h"
#include "game/core/saving/player_data.h"

namespace game {
namespace {

/// Lets every step of a save have its turn, and keeps the first error for the caller.
class FirstError {
public:
    template <class Step>
    void Try(Step step) {
        try {
            step();
        } catch (...) {
            // Only the first error can be rethrown, so later ones are logged here or they would be
            // lost.
            if (_error) return Log::CurrentException(nullptr);
            _error = std::current_exception();
        }
    }

    void Rethrow() const {
        if (_error) std::rethrow_exception(_error);
    }

private:
    std::exception_ptr _error;
};

}  // namespace

void DataManager::Describe(Type<DataManager>& type) {
    // The typed pointer picks the overload without arguments; both method names below run it.
    constexpr void (DataManager::*reset)() = &DataManager::ResetData;
    type.Field("resetDataEventName", &DataManager::resetDataEventName);
    type.Field("resetDataSignal", &DataManager::resetDataSignal);
    type.Method("SaveAllData", &DataManager::SaveAllData);
    type.Method("ResetData", reset);
    type.Method("Clear Data", reset);
}

void DataManager::OnCreate() {
    _isReady = true;
    resetDataSignal.Raise(GetObject());
    EventManager::Instance()->RegisterForEvent(resetDataEventName, {this, [this] { ResetData(); }});
}

void DataManager::OnStart() {
    _timersReady = true;
}

void DataManager::OnPause(bool paused) {
    if (paused && _timersReady) SaveAllData();
}

void DataManager::OnFocus(bool focused) {
    if (!focused && _timersReady) SaveAllData();
}

void DataManager::OnQuit() {
    Guarded(this, [this] { SaveAllData(); });
    // Set after the save, which it would otherwise stop; it also keeps OnDestroy from writing
    // again.
    _appQuitting = true;
}

void DataManager::OnDestroy() {
    SaveAllData();
    // What goes after this has begun to come apart, and must not be saved over what was just written.
    _saves.clear();
}

void DataManager::Add(Ref<ISave> iSave) {
    _saves.push_back(iSave);
    ScrubSaves();
}

void DataManager::Remove(Ref<ISave> iSave) {
    const Ref<DataManager> manager = Instance();
    if (!manager) return;
    auto& saves = manager->_saves;
    // Takes out one entry, so a participant that was added twice must be removed twice.
    if (const auto found = std::ranges::find(saves, iSave); found != saves.end()) saves.erase(found);
    manager->ScrubSaves();
}

void DataManager::ScrubSaves() {
    std::erase(_saves, nullptr);
}

void DataManager::SaveAllData() {
    if (_appQuitting) return;
    FirstError error;
    error.Try([] { PlayerData::Instance().SaveData(); });
    Guarded(this, [] { SaveSlot::Current().Save(); });
    error.Try([this] { SaveAllSaves(); });
    // Comes after the participants, so that settings they store are flushed too.
    Stored().Flush();
    error.Rethrow();
}

void DataManager::SaveAllSaves() {
    FirstError error;
    // Runs over a copy, as a Save may add or remove participants.
    for (const Ref<ISave> participant : std::vector(_saves)) {
        if (participant) error.Try([&] { participant->Save(); });
    }
    error.Rethrow();
}

void DataManager::ResetData() {
    PlayerData::Clear();
}

}  // namespace game
