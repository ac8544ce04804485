/*
 * Enters the interface's components, along with the script instruction for windows, in the type
 * registry. It is a plain list with one function and no state of its own, grouped roughly by the
 * folders the types come from. What a type exposes to content is told by its Describe function and
 * not here, so a new field needs no change in this list, while a new class needs both its header
 * above and an entry below.
 */
#include "game/game_types.h"
#include "game/ui/bubbles/image_at_world_position.h"
#include "game/ui/bubbles/ui_buble_image_controller.h"
#include "game/ui/bubbles/window_bubble_images.h"
#include "game/ui/bubbles/window_ui_sprites.h"
#include "game/ui/coins/money_poof_pool.h"
#include "game/ui/controls/buttons_sound_controller.h"
#include "game/ui/controls/custom_toggle.h"
#include "game/ui/controls/ui_atlas_controller.h"
#include "game/ui/localization/localization_language_change_ui.h"
#include "game/ui/localization/localized_element.h"
#include "game/ui/mini_games/bomb_sequence_ui.h"
#include "game/ui/mini_games/mini_game_manager.h"
#include "game/ui/multiplier/slider_in_area_checker.h"
#include "game/ui/overlays/speed_display.h"
#include "game/ui/overlays/text_event_listener.h"
#include "game/ui/overlays/tutorial_hand_panel.h"
#include "game/ui/pinned/pinned_showcase.h"
#include "game/ui/pinned/ui_bar_controller.h"
#include "game/ui/pinned/ui_circle_controller.h"
#include "game/ui/pinned/ui_radial_sprite.h"
#include "game/ui/pinned/window_circular_bars.h"
#include "game/ui/popups/button_open_popup_ui_free_coins.h"
#include "game/ui/popups/window_popup.h"
#include "game/ui/scoreboard/name_provider.h"
#include "game/ui/scoreboard/score_board_manager.h"
#include "game/ui/screens/simple_windows.h"
#include "game/ui/screens/window_main_gameplay.h"
#include "game/ui/screens/window_monetary_reward.h"
#include "game/ui/screens/window_saga_map.h"
#include "game/ui/tapping/game_speed_base.h"
#include "game/ui/windows/instruction_window.h"
#include "game/ui/windows/window_base_alpha_animated.h"
#include "game/ui/windows/window_base_animated.h"
#include "game/ui/windows/window_manager.h"
#include "game/ui/zoned_slider/slider_image_item.h"
#include "game/ui/zoned_slider/slider_images_manager.h"
#include "game/ui/zoned_slider/zoned_slider.h"

namespace game {

void RegisterUiTypes(TypeRegistry& types) {
    // WindowManagerImpl is entered rather than WindowManager, to which it adds no members.
    // InstructionWindow is no window but the instruction that opens and closes them.
    types
        .Add<WindowManagerImpl, WindowBase, WindowBaseAnimated, WindowBaseAlphaAnimated, InstructionWindow>();
    types.Add<MoneyPoofPool, MoneyPoofWindow>();
    types.Add<LocalizationData, LocalizationManager, LocalizedElement, LocalizedElementFormat,
              LocalizationLanguageChangeUI, SetLocalizationLanguage>();
    types.Add<SpeedDisplay, TextEventListener, WanderingText, TutorialHandPanel>();
    // GameSpeedBase has virtual steps but leaves none of them abstract, so it can be entered and
    // used as it stands.
    types.Add<GameSpeedBase>();
    types.Add<SliderPosChecker, SliderInAreaChecker, SliderForZone>();
    types.Add<NameProvider, ScoreBoardManager, ScoreBoard, BaseScoreBoard>();
    // WeeklySalaryCashUIController is the one plain component in this group; WindowMonetaryReward
    // refers to it. The others are windows, and WindowManager looks them up by the short name of
    // their class, so renaming one also changes the name that scripts must give.
    types.Add<WindowHome, WindowEndGameplay, WindowMessage, WindowCheckmark, WindowMainGameplay,
              WindowSagaMap, WindowMonetaryReward, WeeklySalaryCashUIController>();
    types.Add<UIAtlasController, ButtonsSoundController, CustomToggle>();
    types.Add<WindowPopup, ButtonOpenPopupUIFreeCoins>();
    types.Add<WindowCircularBars, UI_BarController, UI_CircleController, UI_RadialSprite, PinnedShowcase>();
    types.Add<WindowBubbleImages, UI_BubbleElementController, UI_BubleImageController, WindowUISprites,
              ImageAtWorldPosition>();
    types.Add<ZonedSlider, SliderImagesManager, SliderImageItem>();
    types.Add<BombSequence, BombSequenceUI, MiniGameManager, MiniGameSpawner>();
}

}  // namespace game
