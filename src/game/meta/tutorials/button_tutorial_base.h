#pragma once

#include "game/game.h"

namespace game {

/// A tutorial that is over once a stored counter has reached its threshold.
class SaveTutorialBase : public Component {
public:
    static void Describe(Type<SaveTutorialBase>& type);

    std::string Key() const { return savedStartKey + guid; }
    bool IsUnlocked() const { return Stored().GetInt(Key()) >= thresholdInclusive; }
    /// True counts one step towards the threshold; nothing counts back.
    void SetIsUnlocked(bool value);

private:
    std::string savedStartKey = "SavedKeyThing_";
    std::string guid;
    int thresholdInclusive = 1;
};

/// Points the player at a button. Starting and completing each count one step, so it takes a threshold of
/// 2 for `disableTutorial` to be raised. One that was left unfinished shows once more at the next start.
class ButtonTutorialBase : public SaveTutorialBase {
public:
    static void Describe(Type<ButtonTutorialBase>& type);

    bool ShouldStartShowingTutorial() const { return Stored().GetInt(tutorialKey) == 1; }
    void SetShouldStartShowingTutorial(bool value) { Stored().SetInt(tutorialKey, value ? 1 : 0); }

    void StartTutorial();
    virtual void CompleteTutorial();

    DesignerEvent<> displayTutorial;
    DesignerEvent<> disableTutorial;

private:
    void OnStart() override;

    std::string tutorialKey = "ShowGymTutorialButton";
};

/// A button tutorial that counts only the first press in its object's life.
class ButtonTutorialBuyAndAllowMultipleSessionTaps final : public ButtonTutorialBase {
public:
    void CompleteTutorial() override {
        if (!std::exchange(_hasBeenClickedThisSession, true)) ButtonTutorialBase::CompleteTutorial();
    }

private:
    bool _hasBeenClickedThisSession = false;
};

}  // namespace game
