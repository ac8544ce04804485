#include "game/game_types.h"
#include "game/ui/coins/money_poof_pool.h"
#include "game/ui/localization/localization_language_change_ui.h"
#include "game/ui/localization/localized_element.h"
#include "game/ui/overlays/speed_display.h"
#include "game/ui/overlays/text_event_listener.h"
#include "game/ui/overlays/tutorial_hand_panel.h"
#include "game/ui/windows/instruction_window.h"
#include "game/ui/windows/window_base_alpha_animated.h"
#include "game/ui/windows/window_base_animated.h"
#include "game/ui/windows/window_manager.h"

namespace game {

void RegisterUiTypes(TypeRegistry& types) {
    types
        .Add<WindowManagerImpl, WindowBase, WindowBaseAnimated, WindowBaseAlphaAnimated, InstructionWindow>();
    types.Add<MoneyPoofPool, MoneyPoofWindow>();
    types.Add<LocalizationData, LocalizationManager, LocalizedElement, LocalizedElementFormat,
              LocalizationLanguageChangeUI, SetLocalizationLanguage>();
    types.Add<SpeedDisplay, TextEventListener, WanderingText, TutorialHandPanel>();
}

}  // namespace game
