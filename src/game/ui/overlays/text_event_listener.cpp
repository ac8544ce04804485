/*
 * Answers a text event with a floating text from a pool. OnFormattedTextEnter takes a text, places
 * it, starts its animations and sets its words; the text later returns itself through the pool
 * link that MakeText gave it. The subscription follows enabling and disabling, while the pool is
 * built at the first event and then kept.
 */
#include "game/ui/overlays/text_event_listener.h"

#include "engine/graphics/cameras/camera.h"
#include "game/core/diagnostics/debug_log.h"
#include "game/core/events/event_manager.h"
#include "game/running/runner/character.h"

namespace game {

void TextEventListener::Describe(Type<TextEventListener>& type) {
    type.Field("onEventId", &TextEventListener::onEventId);
    type.Field("prefix", &TextEventListener::prefix);
    type.Field("offset", &TextEventListener::offset);
    type.Field("wanderTextSamples", &TextEventListener::wanderTextSamples);
    type.Field("poolType", &TextEventListener::poolType);
    type.Field("collectionChecks", &TextEventListener::collectionChecks);
    type.Field("setPositionAtPlayer", &TextEventListener::setPositionAtPlayer);
    type.Field("maxPoolSize", &TextEventListener::maxPoolSize);
    type.Field("mainCameraOut", &TextEventListener::mainCameraOut);
}

void TextEventListener::OnEnable() {
    // MakeText draws from this list, so with no samples the object turns itself off before it
    // subscribes.
    if (wanderTextSamples.empty()) {
        DebugLog::Warning("LIST EMPTY DISABLING{0}", 0);
        return GetObject().SetActive(false);
    }
    EventManager::Instance()->RegisterForEvent<std::string>(onEventId,
                                                            {this, &TextEventListener::OnFormattedTextEnter});
}

void TextEventListener::OnDisable() {
    EventManager::UnRegisterForEvent<std::string>(onEventId,
                                                  {this, &TextEventListener::OnFormattedTextEnter});
}

void TextEventListener::OnFormattedTextEnter(const std::string& text) {
    const Ref<WanderingText> floating = TakeText();
    if (!setPositionAtPlayer) {
        // Overwrites the place that an earlier use may have left on a pooled text.
        floating->GetTransform().SetLocalPosition(Vec3(0));
    } else if (const Ref<Camera> camera = RunnerCamera(); camera && Character::Instance()) {
        floating->SetPosition(Character::Instance()->GetTransform().Position() + offset, *camera);
    }
    // Not awaited, so the handler goes straight on and several texts can float at once.
    floating->CompleteAfterSomeTime().Start();
    floating->SetText(prefix + text);
}

Ref<Camera> TextEventListener::RunnerCamera() const {
    if (!mainCameraOut) return Camera::Main();
    // A source that yields no object gives null and doesn't fall back to the main camera; the
    // caller then leaves the text where it is.
    const Ref<SceneObject> object = mainCameraOut->Get(GetObject());
    return object ? object->GetComponent<Camera>() : nullptr;
}

Ref<WanderingText> TextEventListener::MakeText() {
    // The sample is drawn when a text is made, not when it is reused, so a pooled text keeps the
    // look it was made with.
    const int sample = _variety.Range(0, static_cast<int>(wanderTextSamples.size()));
    const Ref<WanderingText> text = Instantiate(wanderTextSamples[sample], GetTransform());
    // TakeText assigns the pool before it calls Get(), so the pointer is set by now. The text
    // holds it weakly, as a shared link from pooled texts back to their pool would keep both
    // alive.
    text->pool = _wanderTextPool;
    return text;
}

Ref<WanderingText> TextEventListener::TakeText() {
    if (!_wanderTextPool) {
        // These options are read once, so later changes to the fields don't reach the pool. A
        // `maxPoolSize` of 0 or less becomes 1.
        _wanderTextPool = std::make_shared<WanderingText::Pool>(WanderingText::Pool::Options{
            .create = [this] { return MakeText(); },
            .onGet = [](Ref<WanderingText>& text) { text->GetObject().SetActive(true); },
            .onRelease = [](Ref<WanderingText>& text) { text->GetObject().SetActive(false); },
            .onDestroy = [](Ref<WanderingText>& text) { text->GetObject().Destroy(); },
            .collectionCheck = collectionChecks,
            .maxSize = std::max(maxPoolSize, 1)});
    }
    return _wanderTextPool->Get();
}

}  // namespace game
