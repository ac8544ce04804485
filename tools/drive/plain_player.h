#pragma once

#include "drive/finger.h"
#include "drive/race_pilot.h"

namespace game {
class BoardCell;
}

namespace drive {

/// Plays the run as someone does who buys, merges and wears, and takes no video, boost or speed tap; in a
/// race it steers round the obstacles. It looks at the game, but acts through its finger alone.
class PlainPlayer {
public:
    explicit PlainPlayer(Session& session) : _session(session), _finger(session), _pilot(session) {}

    void Play(double seconds);

private:
    // Each says whether there was something to do.
    bool AnswerWindows();
    bool ReturnToItsSport();
    bool Merge();
    bool Wear();
    bool Tap(std::string_view target);
    bool Drag(const game::BoardCell& from, const engine::SceneObject& to);

    Session& _session;
    Finger _finger;
    RacePilot _pilot;
    std::string _sport;
};

}  // namespace drive
