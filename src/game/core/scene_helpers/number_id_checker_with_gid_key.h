#pragma once

#include "game/game.h"

namespace game {

/// A lock that opens once and for good when a number, such as a level, gets high enough. Its object
/// is the lock's picture: it hides itself when it finds the lock open.
class NumberIDCheckerWithGidKey final : public Component {
public:
    static void Describe(Type<NumberIDCheckerWithGidKey>& type);

    void CheckForSameString(int numberToCheck);
    void Unlock() { MarkJustUnlocked(); }
    void MarkJustUnlocked();

    std::string Key() const { return savedStartKey + guid; }
    bool IsUnlocked() const { return Stored().GetInt(Key()) == 1; }
    void SetIsUnlocked(bool unlocked) { Stored().SetInt(Key(), unlocked ? 1 : 0); }

    int checkCurrentLevel = 0;
    std::string savedStartKey = "SavedKeyThing_";
    std::string guid;
    DesignerEvent<> onShouldActivate;
    DesignerEvent<> onJustUnlocked;

private:
    void OnCreate() override;
};

}  // namespace game
