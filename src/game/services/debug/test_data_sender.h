#pragma once

#include "game/game.h"

namespace game {

/// Data for trying out the spreadsheet service: a cast of made-up actors.
class TestData final : public DataAsset {
public:
    struct Actor {
        static void Describe(Type<Actor>& type);

        std::string name;
        int age = 0;
        float height = 0;  ///< Metres.
        bool isRival = false;
    };

    static void Describe(Type<TestData>& type);

    std::vector<Actor> actors;
};

/// Sends its data's actors to the spreadsheet service when it first runs, a row for each, into the sheet
/// named like its object. For test scenes only.
class TestDataSender final : public Component {
public:
    static void Describe(Type<TestDataSender>& type);

private:
    void OnStart() override;

    Ref<TestData> objectToSend;
};

}  // namespace game
