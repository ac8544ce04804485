/*
 * Converts a banner's height from screen pixels to canvas units and takes it off the background's
 * height. Kit events and a repeating poll both lead to ShowBannersBackground, which scales the
 * height and hands it to ShrinkBy. The last reduction is kept in a static, so a panel created
 * later in the run starts already shrunk. Setup must store the full height before the first
 * shrink, since each reduction is measured from that height and not from the current size.
 */
#include "game/services/ads/panel_ad_banner_resizer_for_mervask.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/screen.h"
#include "engine/kit/publisher_kit.h"
#include "game/core/scheduling/action_scheduler.h"

namespace game {
namespace {

using Resizer = PanelAdBannerResizerForMervask;

constexpr float BannerPollInterval = 0.1f;

}  // namespace

void Resizer::Describe(Type<Resizer>& type) {
    type.Field("backgroundImage", &Resizer::backgroundImage).Required().Main();
}

void Resizer::OnCreate() {
    canvasRect = GetComponentInParent<Canvas>()->GetRectTransform();
    Setup();
    // All panels share the key, so only the newest polls. The handler does nothing once that one has gone.
    ActionScheduler::Instance()->LoadRepeatingAction(
        "CheckBanner", Handler<>(this, &Resizer::CheckIfShouldAdjust), BannerPollInterval);
}

void Resizer::Setup() {
    if (std::exchange(initialized, true)) return;
    backgroundRect = backgroundImage->GetComponent<RectTransform>();
    height = backgroundRect->SizeDelta().y;
    Kit().bannerStatusChanged.Add({this, &Resizer::ShowBannersBackground});
    Kit().bannerModalViewShown.Add({this, &Resizer::OnBannerModalViewShown});
    Kit().bannerModalViewClosed.Add({this, &Resizer::OnBannerModalViewClosed});
    if (*backgroundLastHeight > 0) ShrinkBy(*backgroundLastHeight);
}

void Resizer::OnDestroy() {
    Kit().bannerStatusChanged.Remove({this, &Resizer::ShowBannersBackground});
    Kit().bannerModalViewShown.Remove({this, &Resizer::OnBannerModalViewShown});
    Kit().bannerModalViewClosed.Remove({this, &Resizer::OnBannerModalViewClosed});
}

void Resizer::ShowBannersBackground(int adHeight) {
    // The banner's share of the screen is applied to the canvas: 150 pixels of a 1920-pixel screen
    // are 0.078125, which on a canvas 1280 units high gives 100 units.
    ShrinkBy(RoundToInt(canvasRect->Size().y * (static_cast<float>(adHeight) / Screen::Height())));
}

void Resizer::ShrinkBy(int units) {
    *backgroundLastHeight = units;
    const Vec2 size{backgroundRect->SizeDelta().x, height - static_cast<float>(units)};
    if (size != backgroundRect->SizeDelta()) backgroundRect->SetSizeDelta(size);
}

void Resizer::CheckIfShouldAdjust() {
    // A height of 0 is skipped, so the poll does not bring back the full height; the kit's events
    // do that.
    if (const int pixels = Kit().BannerHeight(); pixels > 0) ShowBannersBackground(pixels);
}

void Resizer::OnBannerModalViewShown() {
    ShowBannersBackground(Kit().BannerHeight());
}

}  // namespace game
