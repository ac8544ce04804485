#pragma once

#include "engine/canvas/widgets.h"
#include "engine/text/format.h"
#include "game/game.h"

namespace game {

/// The view of a running power-up, with the time that it has left.
class TimePowerUpController : public Component {
public:
    static void Describe(Type<TimePowerUpController>& type) {
        type.Field("timerText", &TimePowerUpController::timerText).Required();
    }

    void UpdateTimer(float time) {
        const int whole = FloorToInt(time);
        if (std::exchange(_time, whole) != whole) timerText->SetText(FormatValue(TimeSpan{time}, "mm\\:ss"));
    }

private:
    Ref<RichText> timerText;

    std::optional<int> _time;  ///< The second that is shown.
};

}  // namespace game
