#pragma once

#include <array>

#include "engine/animation/keyframes.h"
#include "engine/content/data_asset.h"

namespace engine {

/// Where a bone is, relative to its rest.
struct BonePose {
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
};

/// Which parts of a bone's pose are animated. The others stay free for code to set.
struct BoneChannels {
    bool position = false;
    bool rotation = false;
    bool scale = false;
};

/// A movement of named bones, written as docs/animation.md tells. Its keys are baked into evenly
/// spaced poses when it is loaded, so that playing it costs no curves and no angles.
class AnimationClip final : public DataAsset {
public:
    struct Event {
        static void Describe(Type<Event>& type);

        float at = 0;  ///< A share of the clip.
        std::string send;
    };

    struct Track {
        std::string bone;
        BoneChannels channels;
        std::vector<BonePose> poses;  ///< From the start to the very end: `Intervals() + 1` of them.
    };

    static void Describe(Type<AnimationClip>& type);

    float Length() const { return std::max(length, Shortest); }
    bool Loops() const { return loop; }
    Vec3 RootVelocity() const { return rootVelocity; }
    /// In order of time.
    std::span<const Event> Events() const { return events; }
    std::span<const Track> Tracks() const { return _tracks; }
    int Intervals() const { return _intervals; }

private:
    static constexpr float Shortest = 0.001f;

    struct BoneKeys {
        /// Position, rotation and scale, each as x, y and z.
        std::array<std::vector<Keyframes::Key>, 9> channels;
        float delay = 0;
    };

    struct Bones {
        void ReadContent(const Node& node, Loader& loader);

        std::map<std::string, BoneKeys> byName;
    };

    void OnLoaded() override;
    Track Bake(const std::string& bone, const BoneKeys& keys) const;

    float length = 1;
    bool loop = false;
    Bones bones;
    std::vector<Event> events;
    Vec3 rootVelocity{0};

    std::vector<Track> _tracks;
    int _intervals = 1;
};

}  // namespace engine
