/*
 * Turns a resource name into a parsed text and that text into a live object, which is kept under
 * the name. FindText looks for a file of that name and then for an entry in a list file; Load
 * makes a data asset or a scene object from what it finds. Names written inside content go through
 * Candidates, which puts the nearest place first, both for LoadNear and for the `from` entries
 * that BaseText follows. Load and LoadInPlace read fields inside Reading, whose depth counter is
 * shared by nested loads and puts off OnLoaded until the outermost read has ended.
 */
#include "engine/content/resource_store.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/content/content_files.h"
#include "engine/content/object_builder.h"
#include "engine/runtime/runtime.h"

namespace engine {
namespace {

// The folders share one set of names, so their order gives no precedence: FindFile fails on a name
// that two of them hold.
constexpr std::array<std::string_view, 3> Folders{"resources/", "art/", "audio/"};
constexpr std::string_view Ending = ".yaml";
constexpr std::size_t LongestAncestry = 16;

RunLocal<ResourceStore> store;

// Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole name comes back.
std::string_view LastPart(std::string_view name) {
    return name.substr(name.rfind('/') + 1);
}

// "UI/Shop/Coin" gives "UI/Shop"; a name without a slash gives an empty one.
std::string_view WithoutLastPart(std::string_view name) {
    return name.substr(0, name.find('/') == name.npos ? 0 : name.rfind('/'));
}

/// "resources/UI/Coin.yaml" is "UI/Coin"; empty for a file that is no resource.
std::string_view ResourceName(std::string_view path) {
    // A path in one of the folders must end in Ending, as its length is subtracted unchecked: 22 -
    // 10 - 5 leaves the 7 letters of "UI/Coin".
    for (const std::string_view folder : Folders) {
        if (path.starts_with(folder))
            return path.substr(folder.size(), path.size() - folder.size() - Ending.size());
    }
    return {};
}

const Node* FindFile(std::string_view name) {
    const Node* found = nullptr;
    for (const std::string_view folder : Folders) {
        const std::string path = fmt::format("{}{}{}", folder, name, Ending);
        if (!ContentFiles::Current().Has(path)) continue;
        // The search goes on after a hit to find such a second file.
        if (found) found->Fail(fmt::format("{} has the same resource name", path));
        found = &ContentFiles::Current().Parsed(path);
    }
    return found;
}

/// The entry that makes a text a data asset: the one whose key, a class name, begins with a capital.
const Node* ClassEntry(const Node& node) {
    if (!node.IsMapping()) return nullptr;
    const auto isClass = [](const Node& entry) {
        return std::isupper(static_cast<unsigned char>(entry.key[0]));
    };
    const auto found = std::ranges::find_if(node.items, isClass);
    return found == node.items.end() ? nullptr : &*found;
}

const TypeInfo& TypeNamed(std::string_view name, const Node& where) {
    const TypeInfo* type = Runtime::Current().Types().Find(name);
    if (!type) where.Fail(fmt::format("unknown type '{}'", name));
    return *type;
}

/// The full names that a name in some file could stand for, the nearest first.
std::vector<std::string> Candidates(const Node& name) {
    // "Coin" written in resources/UI/Shop.yaml gives "UI/Shop/Coin", "UI/Coin" and "Coin". In
    // resources/Shop.yaml the folder is empty and is skipped, which leaves "Shop/Coin" and "Coin".
    const std::string_view file = name.file ? ResourceName(*name.file) : std::string_view();
    std::vector<std::string> names;
    for (const std::string_view folder : {file, WithoutLastPart(file)}) {
        if (!folder.empty()) names.push_back(fmt::format("{}/{}", folder, name.AsText()));
    }
    names.push_back(name.AsText());
    return names;
}

}  // namespace

ResourceStore& ResourceStore::Current() {
    return *store;
}

std::vector<std::string> ResourceStore::FileNames() const {
    std::vector<std::string> names;
    for (const std::string_view folder : Folders) {
        for (const auto& path : ContentFiles::Current().List(folder, Ending))
            names.emplace_back(ResourceName(path));
    }
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> ResourceStore::NamesInFile(const std::string& fileName) const {
    // The name must be one that FileNames gave, since the result of FindFile is used without a
    // null check.
    const Node& file = *FindFile(fileName);
    if (!file.IsList()) return {fileName};
    std::vector<std::string> names;
    for (const Node& entry : file.items) {
        std::string name = fmt::format("{}/{}", fileName, entry.Get("name").AsText());
        // FindText stops at the first entry with a matching name, so a second one could never be
        // reached.
        if (std::ranges::find(names, name) != names.end())
            entry.Fail(fmt::format("there are two of '{}'", name));
        names.push_back(std::move(name));
    }
    return names;
}

const Node* ResourceStore::FindText(std::string_view name) const {
    // A list file is no resource itself, only the holder of its entries, so its own name falls
    // through to the search below.
    if (const Node* file = FindFile(name); file && !file->IsList()) return file;
    const Node* list = FindFile(WithoutLastPart(name));
    if (!list || !list->IsList()) return nullptr;
    const auto found = std::ranges::find(list->items, LastPart(name), [](const Node& entry) -> const auto& {
        return entry.Get("name").AsText();
    });
    return found == list->items.end() ? nullptr : &*found;
}

Object* ResourceStore::Load(std::string_view name) {
    // This may be a resource whose fields are still being read further up the call stack;
    // returning it as it is ends a circle of references.
    if (const auto loaded = _named.find(name); loaded != _named.end()) return loaded->second.get();
    const Node* text = FindText(name);
    if (!text) return nullptr;
    // A `from` can still start from an abstract text, because BaseText uses FindText and not Load.
    if (const Node* abstract = text->Find("abstract"); abstract && abstract->AsBool()) return nullptr;
    const Node* ownName = text->Find("name");
    const std::string shortName(ownName ? ownName->AsText() : LastPart(name));

    const Node* classEntry = ClassEntry(*text);
    std::unique_ptr<Object> made;
    if (classEntry) {
        made = MakeAsset(TypeNamed(classEntry->key, *classEntry), *classEntry, shortName);
    } else {
        made = std::make_unique<SceneObject>(shortName);
    }
    // Reading the fields may load more resources into this map; std::map keeps `entry` and
    // `resource` valid through that.
    const auto entry = _named.emplace(name, std::move(made)).first;
    Object& resource = *entry->second;
    try {
        Reading([&] {
            if (classEntry) {
                const std::vector<const Node*> layers = AssetLayers(*text);
                for (const Node* layer : layers) Loader().ReadLayer(Instance::Of(resource), *layer);
                // Checked once over all layers, so that a required field may come from any of
                // them.
                Loader::CheckRequired(Instance::Of(resource), layers);
                _read.emplace_back(static_cast<DataAsset&>(resource));
            } else {
                ObjectBuilder builder;
                builder.BuildTemplate(static_cast<SceneObject&>(resource), *text);
                builder.ReadFields();
            }
        });
    } catch (...) {
        // A half-read object left here would be handed out by the next Load; without it, that call
        // reads the text again.
        _named.erase(entry);
        throw;
    }
    return &resource;
}

Object* ResourceStore::LoadNear(const Node& name, const std::function<bool(const Object&)>& test) {
    for (const std::string& candidate : Candidates(name)) {
        Object* resource = Load(candidate);
        if (Object* found = resource ? FindRelated(*resource, test) : nullptr) return found;
    }
    return nullptr;
}

DataAsset& ResourceStore::LoadInPlace(const Node& node, std::string_view usual) {
    // Keyed by the address of the node, so the same parsed node gives the same asset. A first
    // visit adds an empty entry, which is filled below.
    if (const Ref<DataAsset> loaded = _inPlaceByNode[&node]) return *loaded;
    const Node* classEntry = node.items.size() == 1 ? ClassEntry(node) : nullptr;
    // A single capitalized key that is no known type is taken as a field of the usual class, and
    // the whole node is then read as its fields.
    if (classEntry && !Runtime::Current().Types().Find(classEntry->key)) classEntry = nullptr;
    const TypeInfo& type = TypeNamed(classEntry ? classEntry->key : usual, node);

    std::unique_ptr<DataAsset> asset = MakeAsset(type, node, type.name);
    _inPlaceByNode[&node] = *asset;
    Reading([&] {
        Loader().ReadInstance(Instance::Of(*asset), classEntry ? *classEntry : node);
        _read.emplace_back(*asset);
    });
    return *_inPlace.emplace_back(std::move(asset));
}

const Node& ResourceStore::TemplateText(const Node& from) const {
    return BaseText(from, false);
}

const Node& ResourceStore::BaseText(const Node& from, bool wantAsset) const {
    for (const std::string& candidate : Candidates(from)) {
        const Node* text = FindText(candidate);
        // Skips a text of the wrong sort and the one that holds this very `from`, so an entry may
        // start from a namesake farther out.
        if (text && (ClassEntry(*text) != nullptr) == wantAsset && text->Find("from") != &from) return *text;
    }
    from.Fail(fmt::format("there is no {} named '{}'", wantAsset ? "data asset" : "template", from.text));
}

// One node is kept for each file and line. LoadInPlace looks assets up by node address, so a fresh
// node on each call would make a fresh asset.
const Node& ResourceStore::NothingAt(const Node& node) {
    const Node nothing{.file = node.file, .line = node.line};
    return _nothings.try_emplace({node.file.get(), node.line}, nothing).first->second;
}

std::unique_ptr<DataAsset> ResourceStore::MakeAsset(const TypeInfo& type, const Node& node,
                                                    std::string_view name) {
    std::unique_ptr<Object> object = type.create ? type.Create() : nullptr;
    if (!object || !IsA<DataAsset>(*object)) node.Fail(fmt::format("{} is not a data asset", type.name));
    // Ownership moves over only after the type check; if that fails, the first pointer still frees
    // the object.
    std::unique_ptr<DataAsset> asset(static_cast<DataAsset*>(object.release()));
    asset->_assetName = name;
    return asset;
}

std::vector<const Node*> ResourceStore::AssetLayers(const Node& node) const {
    std::vector<const Node*> layers;
    for (const Node* text = &node; text;) {
        // A circle is noticed by length alone: once 17 texts are gathered, a further one fails.
        if (layers.size() > LongestAncestry) node.Fail("this asset starts from itself");
        const Node* fields = ClassEntry(*text);
        text->ExpectKeys({"name", "from", "abstract", fields->key});
        // Each ancestor goes in front, so the farthest one is read first and the asset's own
        // fields last.
        layers.insert(layers.begin(), fields);
        const Node* from = text->Find("from");
        text = from ? &BaseText(*from, true) : nullptr;
    }
    return layers;
}

// When `read` throws, the depth is restored and no asset is told at that point.
void ResourceStore::Reading(const std::function<void()>& read) {
    ++_depth;
    try {
        read();
    } catch (...) {
        --_depth;
        throw;
    }
    if (--_depth > 0) return;
    // The list is taken out first because OnLoaded may load more: the depth is 0 again, so such a
    // load runs its own round and fills _read afresh.
    for (const Ref<DataAsset> asset : std::exchange(_read, {})) {
        if (asset) asset->OnLoaded();
    }
}

}  // namespace engine
