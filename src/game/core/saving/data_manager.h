#pragma once

#include "engine/script/signal.h"
#include "game/core/singletons/lazy_singleton.h"

namespace game {

/// State that is written on demand rather than at each change.
class ISave {
public:
    virtual void Save() = 0;

protected:
    ~ISave() = default;
};

/// The save coordinator of a scene. It saves everything when the game is paused, loses focus or
/// quits, when its scene goes, and on request.
class DataManager final : public LazySingleton<DataManager> {
public:
    static constexpr int ExecutionOrder = order::SaveCoordinator;
    static void Describe(Type<DataManager>& type);

    /// Participants save in the order of their adding; one that is added twice saves twice.
    void Add(Ref<ISave> iSave);
    /// Does nothing when there is no data manager.
    static void Remove(Ref<ISave> iSave);

    /// Writes the saved file, the scripts' save slot and every participant, then flushes the stored
    /// settings. An error in one of them costs none of the others; the first is thrown at the end.
    void SaveAllData();
    /// The participants alone, with errors treated in the same way.
    void SaveAllSaves();
    void ScrubSaves();

    /// Deletes the saved file and starts its record afresh. The stored settings stay.
    void ResetData();
    void ResetData(Ref<SceneObject>) { ResetData(); }

    bool IsReady() const { return _isReady; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;
    void OnDestroy() override;

    std::string resetDataEventName;
    Signal resetDataSignal;

    std::vector<Ref<ISave>> _saves;
    bool _isReady = false;
    bool _timersReady = false;
    bool _appQuitting = false;
};

}  // namespace game
