#pragma once

#include <deque>

#include "engine/canvas/widgets.h"
#include "game/race/track/finish_line.h"

namespace game {

class Character;

/// A slider for each racer, from the start line at z = 0 to the finish. They go when the results come.
class RaceProgressBar final : public Component {
public:
    static void Describe(Type<RaceProgressBar>& type);

    void AddPlayer(Ref<Character> character) { Add(character, progressSliderPlayer); }
    void AddNPC(Ref<Character> character);
    void Clear();

private:
    struct CharacterProgress {
        Ref<game::Character> Character;
        Ref<engine::Slider> Slider;
    };

    void OnCreate() override;
    void OnEnable() override { _characterProgressList.clear(); }
    void OnUpdate() override;
    void OnDestroy() override;

    void SetFinishLine(Ref<IFinishLinePosition> finishLine) { _finishLinePosition = finishLine; }
    void Add(Ref<Character> character, Ref<Slider> slider);

    Ref<Slider> progressSliderPlayer;
    /// What the bots' sliders are copied from. They go behind the first two children of its parent.
    Ref<Slider> progressSliderNPC;

    Ref<IFinishLinePosition> _finishLinePosition;
    std::vector<CharacterProgress> _characterProgressList;
    std::deque<Ref<Slider>> _sliders;
};

}  // namespace game
