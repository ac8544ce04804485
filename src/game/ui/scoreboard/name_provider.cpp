/*
 * Supplies opponents' names by position or at random, filling the list from a text when it is
 * first needed and still empty.
 */
#include "game/ui/scoreboard/name_provider.h"

#include "engine/content/content_files.h"

namespace game {

void NameProvider::Describe(Type<NameProvider>& type) {
    type.Field("names", &NameProvider::names);
    type.Field("enemyNamesTextAsset", &NameProvider::enemyNamesTextAsset);
    type.Field("nameColors", &NameProvider::nameColors);
    type.Method("InitNames", &NameProvider::InitNames);
    type.Method("ShuffleNames", &NameProvider::ShuffleNames);
}

void NameProvider::InitNames() {
    const std::string text = ContentFiles::Current().Read(enemyNamesTextAsset);
    // Starting with one empty piece means that "A;B;" gives "A", "B" and an empty name. Even an
    // empty text gives one name, so it is not read again.
    names.assign(1, {});
    for (const char letter : text) {
        if (letter == ';') {
            names.emplace_back();
        } else {
            names.back() += letter;
        }
    }
}

const std::string& NameProvider::GetName(int enemyIndex) {
    const int count = static_cast<int>(Names().size());
    return names[Clamp(enemyIndex, 0, count - 1)];
}

const std::string& NameProvider::GetRandomName(int enemyIndex, int totalEnemies) {
    if (totalEnemies < 1) throw std::invalid_argument("there must be at least one opponent");
    // Ten names for three opponents make blocks of 3: opponent 1 draws from positions 3 to 5, and
    // position 9 is left over.
    const int block = static_cast<int>(Names().size()) / totalEnemies;
    return names.at(Random().Range(enemyIndex * block, (enemyIndex + 1) * block));
}

const std::vector<std::string>& NameProvider::Names() {
    if (NamesEmpty()) InitNames();
    return names;
}

}  // namespace game
