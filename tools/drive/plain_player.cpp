/*
 * Plays the game by simple rules, one action at a time with a pause after each turn. `Play` gives
 * the race pilot every step while a race is on; otherwise it tries its actions in a fixed order
 * until one reports that it had something to do. The actions read the game's state directly, but
 * change it only through touches.
 */
#include "drive/plain_player.h"

#include "drive/sight.h"
#include "engine/canvas/widgets.h"
#include "game/economy/board/legs_merge_spawner.h"
#include "game/economy/merging/mergeable_slot.h"
#include "game/meta/sports/sports_so.h"

namespace drive {
using namespace game;

namespace {

constexpr int FramesToThink = 24;
constexpr std::array WindowButtons{"CloseNotice", "CloseSettings", "CloseWorld", "CloseTrack", "ClosePopup",
                                   "BaseClaim",   "OpenChest",     "Continue",   "KeepSport",  "Road/Prompt"};

/// The cells whose legs can be picked up.
std::vector<Ref<BoardCell>> IdleCells() {
    std::vector<Ref<BoardCell>> cells;
    if (const auto board = LegsMergeSpawner::Instance()) cells = board->gridCells;
    std::erase_if(cells, [](Ref<BoardCell> cell) {
        return !cell->MergeData() || cell->MergeableSlot()->CurrentState() != MergeableSlot::State::Available;
    });
    return cells;
}

}  // namespace

void PlainPlayer::Play(double seconds) {
    const double end = _session.Elapsed() + seconds;
    _session.Step(1);
    // The sport in play at the start is the one that `ReturnToItsSport` goes back to.
    _sport = CurrentSport().ID;
    while (_session.Elapsed() < end) {
        if (RacePilot::Racing()) {
            _pilot.Step();
            continue;
        }
        // The pilot and this player's own finger both send pointer 0, so the pilot's touch has to
        // end before another begins.
        _pilot.LetGo();
        // The order is the priority: windows first, then the right sport, then wearing, buying and
        // merging. `||` stops at the first that acts.
        static_cast<void>(AnswerWindows() || ReturnToItsSport() || Wear() || Tap("BuyLeg") || Merge());
        _session.Step(FramesToThink);
    }
    _pilot.LetGo();
}

bool PlainPlayer::AnswerWindows() {
    return std::ranges::any_of(WindowButtons, [this](const char* button) { return Tap(button); });
}

bool PlainPlayer::ReturnToItsSport() {
    if (CurrentSport().ID == _sport && Scenes::ActiveIndex() == 0) return false;
    Tap(_sport == "SKATE" ? "SkateTab" : "RunTab");
    // True even if the tab could not be tapped, so that nothing is bought or merged in the wrong
    // sport.
    return true;
}

bool PlainPlayer::Merge() {
    const auto cells = IdleCells();
    for (auto to = cells.begin(); to != cells.end(); ++to) {
        const MergeData& leg = *(*to)->MergeData();
        if ((*to)->MergeableSlot()->IsMaxLevel() || !leg.MergeResult()) continue;
        // Searching after `to` finds each pair once. With IDs A, B, A the third cell is dragged
        // onto the first.
        const auto from =
            std::find_if(to + 1, cells.end(), [&](auto cell) { return cell->MergeData()->ID == leg.ID; });
        if (from != cells.end()) return Drag(**from, (*to)->GetObject());
    }
    return false;
}

bool PlainPlayer::Wear() {
    const auto cells = IdleCells();
    const auto best = std::ranges::max_element(cells, {}, [](auto cell) { return cell->MergeData()->Level; });
    // The empty case is tested first, as `best` then points at nothing. Only a higher level is
    // worth wearing: over a worn level 3, another 3 stays on the board and a 4 is dragged.
    if (best == cells.end() || (*best)->MergeData()->Level <= CurrentSport().LegsData->Level()) return false;
    return Drag(**best, *FindObject("DropZone"));
}

bool PlainPlayer::Tap(std::string_view target) {
    for (const Ref<SceneObject> object : FindTargets(target)) {
        const Ref<Control> control = object->GetComponentInParent<Control>();
        // An object with no control above it is tapped as well; one whose control is not
        // interactable is passed over for the next match.
        const auto point = !control || control->IsInteractable() ? PressPoint(*object) : std::nullopt;
        if (!point) continue;
        _finger.Tap(*point);
        return true;
    }
    return false;
}

bool PlainPlayer::Drag(const BoardCell& from, const SceneObject& to) {
    const auto start = PressPoint(from.GetObject());
    const auto end = SeenAt(to);
    // Both ends must be known before the finger goes down, so a drag is never left half done.
    if (start && end) _finger.Drag(*start, end->Center());
    return start && end;
}

}  // namespace drive
