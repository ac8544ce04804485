/*
 * Lets a script save everything through the DataManager; the save is over when Run returns, and
 * its error passes on to the caller.
 */
#pragma once

#include "engine/script/script.h"
#include "game/core/saving/data_manager.h"

namespace game {

class InstructionSaveDataManager final : public Instruction {
public:
    static void Describe(Type<InstructionSaveDataManager>& type) {
        type.Alias("SaveAll");
        type.Title("Save all data");
        type.Category("Norvane/Data/Save");
    }

    Task Run(ScriptArgs) override {
        DataManager::Instance()->SaveAllData();
        return {};
    }
};

}  // namespace game
