#pragma once

#include "game/core/saving/data_manager.h"

namespace game {

/// Saves everything once the frame is over, however often it was asked. By then a purchase or a merge
/// is whole, so the wallet and the board on disk belong together.
class SaveAtEndOfFrame final : public Component {
public:
    static void Describe(Type<SaveAtEndOfFrame>& type) {
        type.Method("RequestSave", &SaveAtEndOfFrame::RequestSave);
    }

    void RequestSave() {
        // The legs of a scene that is going leave their cells too, and that must never be saved.
        if (IsActiveAndEnabled() && !IsEnding() && !_save.IsRunning()) _save = Save().Start();
    }

private:
    Task Save() {
        co_await EndOfFrame();
        DataManager::Instance()->SaveAllData();
    }

    TaskHandle _save;
};

}  // namespace game
