/*
 * Turns lists from scene data into circular bars, bubbles and images pinned to objects. At the
 * start of the scene, OnStart opens one window for each kind and hands over the entries in list
 * order. Bubbles and images go over as plain values, while AddBar wraps each bar in functions for
 * the window's bar controller to poll. Those work everything out from a start time captured once,
 * so nothing here runs per frame.
 */
#include "game/ui/pinned/pinned_showcase.h"

#include "engine/text/format.h"
#include "game/ui/bubbles/window_bubble_images.h"
#include "game/ui/bubbles/window_ui_sprites.h"
#include "game/ui/pinned/window_circular_bars.h"
#include "game/ui/windows/window_manager.h"

namespace game {

void PinnedShowcase::TimedBar::Describe(Type<TimedBar>& type) {
    type.Field("target", &TimedBar::target).Required();
    type.Field("seconds", &TimedBar::seconds);
    type.Field("endsOnZero", &TimedBar::endsOnZero);
    type.Field("text", &TimedBar::text);
    type.Field("icons", &TimedBar::icons);
    type.Field("ticked", &TimedBar::ticked);
}

void PinnedShowcase::PinnedImage::Describe(Type<PinnedImage>& type) {
    type.Field("sprite", &PinnedImage::sprite).Required();
    type.Field("color", &PinnedImage::color);
    type.Field("target", &PinnedImage::target).Required();
    type.Field("canTween", &PinnedImage::canTween);
}

void PinnedShowcase::Describe(Type<PinnedShowcase>& type) {
    type.Field("bars", &PinnedShowcase::bars);
    type.Field("bubbles", &PinnedShowcase::bubbles);
    type.Field("images", &PinnedShowcase::images);
}

void PinnedShowcase::OnStart() {
    // AddBar looks this window up instead of opening it, so it has to be open before the loop.
    WindowManager::Open<WindowCircularBars>();
    for (const TimedBar& bar : bars) AddBar(bar);
    const Ref<WindowBubbleImages> bubbleWindow = WindowManager::Open<WindowBubbleImages>();
    for (const auto& bubble : bubbles) bubbleWindow->AddBubbleImageElement(bubble);
    const Ref<WindowUISprites> imageWindow = WindowManager::Open<WindowUISprites>();
    for (const PinnedImage& image : images)
        imageWindow->AddImageAtWorldPosition(image.sprite, image.color, image.target, image.canTween);
}

void PinnedShowcase::AddBar(const TimedBar& bar) {
    const double start = Time::Now();
    const float seconds = bar.seconds;
    const bool down = bar.endsOnZero;
    // The elapsed share of the run, held within 0..1. The times are subtracted as doubles and
    // narrowed afterwards, which keeps the difference exact late in a long session. With 10
    // seconds, 4 seconds in, this gives 0.4: a bar that runs down reports 0.6 and its text is
    // given 6.
    const auto done = [start, seconds] { return Clamp01(static_cast<float>(Time::Now() - start) / seconds); };
    WindowManager::GetWindow<WindowCircularBars>()->AddCircularBar({
        .Progress = [done, down] { return down ? 1 - done() : done(); },
        .UpdateRate = 0.1f,
        .EndsOnZero = down,
        .TargetPosition = bar.target,
        .UpdateText = [done, seconds, format = bar.text] { return Format(format, (1 - done()) * seconds); },
        .IsVisible = [] { return true; },
        .GetSprites = [icons = bar.icons] { return icons; },
        .showTextBubble = !bar.text.empty(),
        .GetSpriteState =
            [count = bar.icons.size(), ticked = bar.ticked] {
                std::vector<bool> flags(count);
                // The signed count is compared by value, so a negative one ticks nothing and one
                // beyond the list ticks every icon. Three icons with ticked at 2 give true, true,
                // false.
                for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = std::cmp_less(i, ticked);
                return flags;
            },
    });
}

}  // namespace game
