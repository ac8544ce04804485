/*
 * Reads a clip's bones from content and bakes their keys into poses at even steps, ready to be
 * blended. `ReadContent` fills nine channels of keys for each bone, and a bone may start as a copy
 * or mirror of one written earlier. `OnLoaded` then sorts the events, fixes the number of
 * intervals and has `Bake` turn each bone into a track, so it must run after the fields are read.
 */
#include "engine/animation/animation_clip.h"

#include <fmt/core.h>

namespace engine {
namespace {

using Keys = std::vector<Keyframes::Key>;

// A clip of 0.5 seconds would get 30 intervals and is raised to 40; one of 2 seconds gets 120;
// from 20 seconds on it stays at 1200.
constexpr float PosesPerSecond = 60;
constexpr int FewestIntervals = 40;
constexpr int MostIntervals = 1200;

// The order matters: an index here is the channel's index in `BoneKeys::channels`, and a triple's
// index times 3 is its first channel.
constexpr std::array<std::string_view, 6> ChannelNames{"x", "y", "z", "pitch", "yaw", "roll"};
constexpr std::array<std::string_view, 3> TripleNames{"position", "rotation", "scale"};
/// x, yaw and roll.
constexpr std::array MirroredChannels{0, 4, 5};

/// Reads the keys of one channel, or of three at once.
void ReadKeys(const Node& node, bool isOneValue, std::span<Keys> channels) {
    // Keys taken over from a copied bone are replaced, not added to.
    for (Keys& keys : channels) keys.clear();
    const auto add = [&](float time, const Node& value) {
        std::array<float, 3> numbers{};
        value.AsFloats(std::span(numbers).first(channels.size()));
        for (std::size_t i = 0; i < channels.size(); ++i) channels[i].push_back({time, numbers[i]});
    };
    if (isOneValue) return add(0, node);
    if (node.items.empty()) node.Fail("expected keys");

    float lastTime = -1;
    for (const Node& key : node.items) {
        if (node.IsList()) {
            add(Keyframes::EvenlySpaced, key);
            continue;
        }
        const float time = key.Key().AsFloat();
        if (time < 0 || time > 1 || time <= lastTime) key.Fail("the times of keys must rise from 0 to 1");
        add(lastTime = time, key);
    }
}

}  // namespace

void AnimationClip::Event::Describe(Type<Event>& type) {
    type.Field("at", &Event::at).Required();
    type.Field("send", &Event::send).Required();
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("length", &AnimationClip::length);
    type.Field("loop", &AnimationClip::loop);
    type.Field("bones", &AnimationClip::bones);
    type.Field("events", &AnimationClip::events);
    type.Field("rootVelocity", &AnimationClip::rootVelocity);
}

void AnimationClip::Bones::ReadContent(const Node& node, Loader&) {
    const auto earlier = [this](const Node& name) {
        if (!byName.contains(name.AsText()))
            name.Fail(fmt::format("no earlier bone is named '{}'", name.text));
        return byName.at(name.text);
    };
    for (const Node& entry : node.AsMapping()) {
        entry.ExpectKeys({"x", "y", "z", "pitch", "yaw", "roll", "position", "rotation", "scale", "copy",
                          "mirror", "delay"});
        BoneKeys bone;
        if (const Node* original = entry.Find("copy")) bone = earlier(*original);
        if (const Node* original = entry.Find("mirror")) {
            bone = earlier(*original);
            for (const int channel : MirroredChannels) {
                for (Keyframes::Key& key : bone.channels[channel]) key.value = -key.value;
            }
        }
        // Adds to the delay taken over: a copy with 0.1 of a bone delayed by 0.2 runs 0.3 of the
        // clip behind.
        if (const Node* delay = entry.Find("delay")) bone.delay += delay->AsFloat();

        for (std::size_t i = 0; i < TripleNames.size(); ++i) {
            const Node* keys = entry.Find(TripleNames[i]);
            if (!keys) continue;
            // For position and rotation a list of plain numbers is one fixed value. For scale, [1,
            // 1.2, 1] is instead three evenly spaced keys.
            const bool isOneTriple = TripleNames[i] != "scale" && keys->IsList() &&
                                     std::ranges::all_of(keys->items, &Node::IsScalar);
            ReadKeys(*keys, keys->IsScalar() || isOneTriple, std::span(bone.channels).subspan(3 * i, 3));
        }
        // Read after the triples, so that `yaw` beside `rotation` replaces only that channel.
        for (std::size_t i = 0; i < ChannelNames.size(); ++i) {
            const Node* keys = entry.Find(ChannelNames[i]);
            if (keys) ReadKeys(*keys, keys->IsScalar(), std::span(bone.channels).subspan(i, 1));
        }
        byName[entry.key] = std::move(bone);
    }
}

void AnimationClip::OnLoaded() {
    std::ranges::stable_sort(events, {}, &Event::at);
    _intervals = Clamp(CeilToInt(length * PosesPerSecond), FewestIntervals, MostIntervals);
    for (const auto& [bone, keys] : bones.byName) _tracks.push_back(Bake(bone, keys));
}

AnimationClip::Track AnimationClip::Bake(const std::string& bone, const BoneKeys& keys) const {
    std::array<std::optional<Keyframes>, 9> curves;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (!keys.channels[i].empty()) curves[i].emplace(keys.channels[i], loop);
    }
    // One keyed channel makes the whole part animated; its unkeyed channels then hold the rest
    // value, 0 for position and angles and 1 for scale.
    const auto isKeyed = [&](int first) { return curves[first] || curves[first + 1] || curves[first + 2]; };
    Track track{bone, {isKeyed(0), isKeyed(3), isKeyed(6)}};

    Quat before = NoRotation;
    for (int interval = 0; interval <= _intervals; ++interval) {
        const float share = static_cast<float>(interval) / static_cast<float>(_intervals) - keys.delay;
        // In a loop with a delay of 0.25, the first pose reads the curves at 0.75. A share of
        // exactly 1 is not wrapped to 0, so an undelayed loop still ends at the end of its curves.
        const float time = loop && (share < 0 || share > 1) ? Repeat(share, 1) : share;
        const auto triple = [&](int first, float rest) {
            Vec3 value(rest);
            for (int i = 0; i < 3; ++i) {
                if (curves[first + i]) value[i] = curves[first + i]->At(time);
            }
            return value;
        };
        // Of a rotation's two quaternions, the one nearer the last, so that neighbours blend the short way.
        const Quat rotation = FromEuler(triple(3, 0));
        before = glm::dot(rotation, before) < 0 ? -rotation : rotation;
        track.poses.push_back({triple(0, 0), before, triple(6, 1)});
    }
    return track;
}

}  // namespace engine
