#pragma once

#include "game/core/collections/random_picks.h"
#include "game/core/singletons/singleton_data_asset.h"

namespace game {

/// The names of the computer's competitors: listed in the asset, or else split from a text on first use.
/// A shuffle reorders them for everybody.
class NameProvider final : public SingletonDataAsset<NameProvider> {
public:
    static void Describe(Type<NameProvider>& type);

    bool NamesEmpty() const { return names.empty(); }
    /// Splits the text at its semicolons, keeping every piece as it is.
    void InitNames();

    /// An index outside the list gives the name at its nearer end.
    const std::string& GetName(int enemyIndex);
    const std::string& GetRandomName() { return Extensions::PickRandom(Names()); }
    /// From a block of the list that is this opponent's alone, so that no two are namesakes.
    const std::string& GetRandomName(int enemyIndex, int totalEnemies);
    void ShuffleNames() { Extensions::Shuffle(names); }
    Color GetRandomColor() const { return Extensions::PickRandom(nameColors); }

private:
    const std::vector<std::string>& Names();

    std::vector<std::string> names;
    std::string enemyNamesTextAsset;  ///< The path of a content file.
    std::vector<Color> nameColors;
};

}  // namespace game
