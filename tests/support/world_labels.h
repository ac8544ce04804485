#pragma once

#include <gtest/gtest.h>

#include <map>

#include "engine/canvas/graphics/world_label.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/scene/scenes.h"

namespace engine {

/// Looks at the labels in the world after each frame, as the main camera shows them: no two that are
/// drawn meet, `own` is drawn wherever it is seen, and each that is not drawn meets one that is and goes
/// before it, by a higher rank or as nearer.
class LabelWatch {
public:
    explicit LabelWatch(Ref<WorldLabel> own) : _own(own) {}

    void Look(std::string_view when) {
        const Ref<Camera> camera = Camera::Main();
        std::vector<Ref<WorldLabel>> seen;
        for (const Ref<WorldLabel> label : FindObjectsOfType<WorldLabel>()) {
            if (label->ScreenRect()) seen.push_back(label);
        }
        if (_own && _own->ScreenRect()) {
            EXPECT_FALSE(_own->GivesWay()) << "the player's " << when;
        }
        const auto depth = [&](const WorldLabel& label) {
            return camera->WorldToScreenPoint(label.GetTransform().Position()).z;
        };
        for (const Ref<WorldLabel> label : seen) {
            const Rect& rect = *label->ScreenRect();
            // One that gave way before is kept back by a margin, and one that was drawn has a lead.
            const Vec2 margin(_gaveWay[label.Get()] ? rect.Size().y * WorldLabel::ReturnMargin : 0);
            const Rect room{rect.min - margin, rect.max + margin};
            const auto before = [&](const Ref<WorldLabel>& other) {
                if (other == label || other->GivesWay() || !Meet(room, *other->ScreenRect())) return false;
                if (!label->GivesWay()) return true;
                return other->Rank() != label->Rank() ? other->Rank() > label->Rank()
                                                      : depth(*other) <= depth(*label) + WorldLabel::Lead;
            };
            EXPECT_EQ(std::ranges::any_of(seen, before), label->GivesWay())
                << label->GetObject().Parent()->Name()
                << (label->GivesWay() ? "'s gives way" : "'s meets another") << " " << when;
            if (label->GivesWay()) ++givingWay;
        }
        _gaveWay.clear();
        for (const Ref<WorldLabel> label : seen) _gaveWay[label.Get()] = label->GivesWay();
    }

    /// Labels seen not drawn, added up over the frames.
    int givingWay = 0;

private:
    static bool Meet(const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }

    Ref<WorldLabel> _own;
    std::map<const WorldLabel*, bool> _gaveWay;
};

}  // namespace engine
