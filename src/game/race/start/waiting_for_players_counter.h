#pragma once

#include <deque>

#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace game {

/// The waiting room: it counts the racers in, with an icon for each, and fades a second after the last.
class WaitingForPlayersCounter final : public Component {
public:
    static void Describe(Type<WaitingForPlayersCounter>& type);

    /// Opens the room with the player in it, to wait for so many bots.
    void SetTotalPlayers(int bots);
    void OnNPCSpawned();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void AddIcon();
    void ShowCount() const;
    Task FadeAway();

    Ref<Image> playerIcon;
    Ref<RichText> counter;
    Ref<CanvasGroup> canvasGroup;
    // Content may give these; the room shows no timer, and waits for as long as it takes.
    std::string text = "EXPIRES IN: ";
    int countDownTime = 10;

    std::deque<Ref<Image>> _playerIcons;  ///< The spare ones.
    std::vector<Ref<Image>> _images;
    int _counter = 1;
    int _totalPlayers = 0;
};

}  // namespace game
