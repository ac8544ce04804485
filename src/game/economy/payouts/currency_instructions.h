#pragma once

#include "engine/script/script.h"
#include "game/game.h"

namespace engine {
class RichText;
}

namespace game {

/// Adds an amount, rounded to a whole number, to a currency of the wallet.
class InstructionAddCurrency final : public Instruction {
public:
    static void Describe(Type<InstructionAddCurrency>& type);

    Task Run(ScriptArgs args) override;

private:
    std::string currencyType = "Coins";
    NumberSource amount;
};

/// Writes a currency's balance into a label, in plain digits.
class InstructionDisplayCurrency final : public Instruction {
public:
    static void Describe(Type<InstructionDisplayCurrency>& type);

    Task Run(ScriptArgs args) override;

private:
    std::string currencyType = "Coins";
    Ref<RichText> targetText;
};

}  // namespace game
