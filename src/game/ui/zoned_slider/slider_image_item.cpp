/*
 * Fills one section of the slider from its zone: the width and look of the background, then the
 * icon and the text. Calling Initialize again restyles the same item.
 */
#include "game/ui/zoned_slider/slider_image_item.h"

#include "game/ui/zoned_slider/slider_zone.h"

namespace game {

void SliderImageItem::Describe(Type<SliderImageItem>& type) {
    type.Field("sectionImageBackground", &SliderImageItem::sectionImageBackground).Required();
    type.Field("imageIcon", &SliderImageItem::imageIcon).Required();
    type.Field("displayText", &SliderImageItem::displayText).Required();
}

void SliderImageItem::Initialize(float width, const SliderZone& zone) {
    RectTransform& section = *sectionImageBackground->GetComponent<RectTransform>();
    // The zone's share of the whole width: a ratio of 0.25 and a width of 400 give 100. The height
    // is kept.
    section.SetSize({zone.SizeRatio() * width, section.Size().y});
    sectionImageBackground->SetColor(zone.BackgroundColor());
    // Without a sprite of its own the section stays a plain box in its colour.
    if (zone.BackgroundSprite()) sectionImageBackground->SetSprite(zone.BackgroundSprite());

    imageIcon->SetSprite(zone.IconSprite());
    // An image without a sprite would be drawn as a plain box, so it is made transparent instead.
    imageIcon->SetColor(zone.IconSprite() ? zone.IconColor() : Color::Clear());
    displayText->SetText(zone.TextToDisplay());
    displayText->SetColor(zone.TextColor());
}

}  // namespace game
