/*
 * Polls the published run record in each frame and shows it on a slider and two labels. The slider
 * is set every time, while each label is rewritten only when its remembered value differs; the
 * starting values of -1 make the first frame with a record write both.
 */
#include "game/running/checkpoints/checkpoint_bar_controller.h"

#include "engine/text/format.h"
#include "game/running/checkpoints/check_points_controller.h"
#include "game/ui/localization/localization_manager.h"

namespace game {

void checkpointBarController::Describe(Type<checkpointBarController>& type) {
    type.Field("distanceText", &checkpointBarController::distanceText).Required();
    type.Field("currentDistanceText", &checkpointBarController::currentDistanceText).Required();
    type.Field("distanceSlider", &checkpointBarController::distanceSlider).Required();
}

void checkpointBarController::OnUpdate() {
    const auto& record = CheckPointsController::CheckPointReachInfo();
    if (!record) return;
    distanceSlider->SetValue(record->Progress());

    // Rounds to the nearest tenth, so the label changes only when its text would: 1.26 miles give
    // floor(12.6 + 0.5) = 13, shown as 1.3.
    const int tenths = FloorToInt(record->TotalDistance * 10.0 + 0.5);
    if (std::exchange(_shownTenths, tenths) != tenths)
        currentDistanceText->SetText(FormatValue(tenths / 10.0, "F1"));

    const int language = LocalizationManager::Instance()->LocalizationLanguage();
    // The language is compared too, because the goal's text is translated and must be rewritten
    // when the player switches.
    if (_shownGoal == record->AccumulatedCheckpointDistance && _shownLanguage == language) return;
    _shownGoal = record->AccumulatedCheckpointDistance;
    _shownLanguage = language;
    // A sum of floats can be off in its last digit.
    distanceText->SetText(Format(Localized("MILE {0}"), RoundToInt(_shownGoal * 1000.0) / 1000.0));
}

}  // namespace game
