/*
 * Declares a data asset that holds a list of actors, each with a string, numbers, a flag, a list
 * and a nested group. Every struct describes its own fields by name, so the asset describes just
 * its list, and a new field needs both a member and a line in its struct's Describe.
 */
#pragma once

#include "game/game.h"

namespace game {

struct ActorGroupData {
    static void Describe(Type<ActorGroupData>& type) {
        type.Field("param1", &ActorGroupData::param1);
        type.Field("param2", &ActorGroupData::param2);
        type.Field("param3", &ActorGroupData::param3);
    }

    int param1 = 0;
    int param2 = 0;
    int param3 = 0;
};

struct ActorData {
    static void Describe(Type<ActorData>& type) {
        type.Field("id", &ActorData::id);
        type.Field("dailyIncome", &ActorData::dailyIncome);
        type.Field("testBool", &ActorData::testBool);
        type.Field("speed", &ActorData::speed);
        type.Field("weapons", &ActorData::weapons);
        type.Field("actorGroup", &ActorData::actorGroup);
    }

    std::string id;
    int dailyIncome = 0;
    bool testBool = false;
    float speed = 0;
    std::vector<std::string> weapons;
    ActorGroupData actorGroup;
};

/// Sample data with a field of each sort, for trying out what sends or imports data.
class ActorsData final : public DataAsset {
public:
    static void Describe(Type<ActorsData>& type) { type.Field("actors", &ActorsData::actors); }

    // Replaces the whole list and does not add to it. As the parameter is taken by value, a caller
    // can move its vector in without copying the actors.
    void SetCollection(std::vector<ActorData> collection) { actors = std::move(collection); }

    std::vector<ActorData> actors;
};

}  // namespace game
