// Finds, loads and owns the resources. For the engine's own use; the game goes through `Resources`.
//
// A resource is entered before its fields are read, so resources may refer to each other in circles.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/content/node.h"

namespace engine {

class ResourceStore {
public:
    static ResourceStore& Current();

    /// The resource names of all files, in alphabetical order.
    std::vector<std::string> FileNames() const;
    std::vector<std::string> NamesInFile(const std::string& fileName) const;
    /// Null when there is no such resource.
    const Node* FindText(std::string_view name) const;

    /// A data asset or the top of a template; null when there is none, or the template is abstract.
    Object* Load(std::string_view name);
    /// Loads what a text names: in its own file, in its own folder, or from the top, whichever passes.
    Object* LoadNear(const Node& name, const std::function<bool(const Object&)>& test);
    /// The data asset that is written in place of a name; of the class `usual` unless it names one.
    DataAsset& LoadInPlace(const Node& node, std::string_view usual);
    /// The text of the template that `from` names.
    const Node& TemplateText(const Node& from) const;

    /// A null node at the place of `node`, for a class that is named without fields.
    const Node& NothingAt(const Node& node);

private:
    const Node& BaseText(const Node& from, bool wantAsset) const;
    std::unique_ptr<DataAsset> MakeAsset(const TypeInfo& type, const Node& node, std::string_view name);
    std::vector<const Node*> AssetLayers(const Node& node) const;
    /// Runs `read`; the outermost such call then tells the assets that have been read.
    void Reading(const std::function<void()>& read);

    std::map<std::string, std::unique_ptr<Object>, std::less<>> _named;
    // Looked up by place in a file, so that loading a scene again makes nothing new.
    std::map<const Node*, Ref<DataAsset>> _inPlaceByNode;
    std::vector<std::unique_ptr<DataAsset>> _inPlace;
    std::map<std::pair<const std::string*, int>, Node> _nothings;
    std::vector<Ref<DataAsset>> _read;
    int _depth = 0;
};

}  // namespace engine
