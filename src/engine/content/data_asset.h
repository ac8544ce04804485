#pragma once

#include <string>

#include "engine/types/describe.h"

namespace engine {

/// Designer data with a name. It is loaded once and kept as long as the runtime; changes made to it
/// live in memory only.
class DataAsset : public Object {
public:
    /// The last part of its resource name; for an asset written in place, the name of its class.
    const std::string& AssetName() const { return _assetName; }
    std::string Path() const override { return _assetName; }

protected:
    /// Runs once, when this asset and everything that it refers to have been read.
    virtual void OnLoaded() {}

private:
    friend class ResourceStore;

    std::string _assetName;
};

}  // namespace engine
