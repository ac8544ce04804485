/*
 * Builds the bar by cloning a template once per zone under this object's transform and giving each
 * clone the whole bar's width along with its zone. Disabling destroys the clones and empties the
 * list, so a new bar needs another call of InitializeArray.
 */
#include "game/ui/zoned_slider/slider_images_manager.h"

#include "engine/canvas/layout/rect_transform.h"
#include "game/ui/zoned_slider/slider_image_item.h"
#include "game/ui/zoned_slider/slider_zone.h"

namespace game {

void SliderImagesManager::Describe(Type<SliderImagesManager>& type) {
    type.Field("sourceSectionTemplate", &SliderImagesManager::sourceSectionTemplate).Required();
    type.Field("sliderControllers", &SliderImagesManager::sliderControllers);
}

void SliderImagesManager::InitializeArray(const std::vector<SliderZone>& zones) {
    // Appends without clearing, so a second call while enabled adds a second set of sections.
    for (const SliderZone& zone : zones) sliderControllers.push_back(GetUIElement(zone));
}

Ref<SliderImageItem> SliderImagesManager::GetUIElement(const SliderZone& zone) {
    const Ref<SliderImageItem> item = Instantiate(sourceSectionTemplate, GetTransform());
    item->Initialize(GetComponent<RectTransform>()->Size().x, zone);
    return item;
}

void SliderImagesManager::OnDisable() {
    for (const Ref<SliderImageItem>& item : sliderControllers) {
        if (item) item->GetObject().Destroy();
    }
    sliderControllers.clear();
}

}  // namespace game
