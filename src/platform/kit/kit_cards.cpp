/*
 * Instantiates card templates that survive scene changes and runs timed adverts on them.
 * PlayAdvert opens and dresses a card, then starts a coroutine on it that counts down and reports
 * through the callback.
 */
#include "platform/kit/kit_cards.h"

#include "engine/canvas/widgets.h"
#include "engine/engine.h"

namespace platform {

using namespace engine;

namespace {

constexpr float AdvertSeconds = 3;

/// The card's close button deactivates it.
Task CountDown(Ref<SceneObject> card, std::function<void(bool)> ended) {
    const Ref<Image> bar = card->FindDescendant("Progress")->GetComponent<Image>();
    const Ref<RichText> seconds = card->FindDescendant("Seconds")->GetComponent<RichText>();
    float left = AdvertSeconds;
    for (; left > 0 && card->ActiveSelf(); left -= Time::UnscaledDelta()) {
        // With 1.2 seconds left the bar stands at 0.6 and the label reads 2.
        bar->SetFillAmount(1 - left / AdvertSeconds);
        seconds->SetText(std::to_string(CeilToInt(left)));
        co_await NextFrame();
    }
    // Must be read before the card is deactivated below, or an advert seen to the end would count
    // as closed.
    const bool seen = card->ActiveSelf();
    card->SetActive(false);
    card->Destroy();
    ended(seen);
}

}  // namespace

Ref<SceneObject> OpenCard(std::string_view name) {
    const Ref<SceneObject> card = Instantiate(Resources::Load<SceneObject>(fmt::format("Kit/{}", name)));
    card->SetName(fmt::format("Kit{}", name));
    card->KeepAcrossScenes();
    return card;
}

Ref<SceneObject> PlayAdvert(int number, bool rewarded, std::function<void(bool)> ended) {
    const Ref<SceneObject> card = OpenCard("Video");
    const Ref<SceneObject> adverts = card->FindChild("Adverts");
    // The remainder cycles through the adverts: with 3 children, number 4 shows child 1.
    adverts->Child(number % adverts->ChildCount()).SetActive(true);
    card->FindDescendant("RewardHint")->SetActive(rewarded);
    CountDown(card, std::move(ended)).Start(*card);
    return card;
}

}  // namespace platform
