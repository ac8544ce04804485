/*
 * Gives every camera the banner's height as its covered bottom each late update, with negative
 * heights counted as zero.
 */
#include "game/services/ads/cameras_above_banner.h"

#include "engine/graphics/cameras/camera.h"
#include "engine/kit/publisher_kit.h"

namespace game {

void CamerasAboveBanner::OnLateUpdate() {
    const float covered = static_cast<float>(std::max(Kit().BannerHeight(), 0));
    for (const Ref<Camera> camera : Camera::All()) camera->SetCoveredBottom(covered);
}

}  // namespace game
