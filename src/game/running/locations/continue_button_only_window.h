#pragma once

#include "engine/canvas/widgets.h"
#include "game/ui/windows/window_base.h"

namespace game {

struct ContestLeague;

/// The window with one button that can stand between two locations, and name the league to come.
class ContinueButtonOnlyWindow final : public WindowBase {
public:
    static void Describe(Type<ContinueButtonOnlyWindow>& type);

    /// Adds something for the next click to do, once.
    void Init(Handler<> action);
    void Open() override;
    /// Remembers a league's name and ribbon, for `ChangeTextAndSprite` to show. Null changes nothing.
    void SetFutureTextToSend(const ContestLeague* league);
    void ChangeTextAndSprite();

private:
    void Continue();

    Ref<Button> buttonContinue;
    DesignerEvent<> callTween;
    Ref<Image> targetSprite;
    Ref<RichText> targetText;

    Listeners<> _actions;
    std::string _leagueName;
    Sprite _ribbon;
};

}  // namespace game
