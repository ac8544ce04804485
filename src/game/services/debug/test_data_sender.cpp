/*
 * Describes the sample actors' fields and, on start, sends the actors to the spreadsheet service
 * as pointers paired with their type.
 */
#include "game/services/debug/test_data_sender.h"

#include "engine/kit/spreadsheet_client.h"

namespace game {

void TestData::Actor::Describe(Type<Actor>& type) {
    type.Field("name", &Actor::name).Required();
    type.Field("age", &Actor::age);
    type.Field("height", &Actor::height);
    type.Field("isRival", &Actor::isRival);
}

void TestData::Describe(Type<TestData>& type) {
    type.Field("actors", &TestData::actors).Main();
}

void TestDataSender::Describe(Type<TestDataSender>& type) {
    type.Field("objectToSend", &TestDataSender::objectToSend).Required();
}

void TestDataSender::OnStart() {
    std::vector<Instance> actors;
    // Taken by reference because each Instance points at the actor itself; a copy would be gone
    // after its turn of the loop.
    for (TestData::Actor& actor : objectToSend->actors)
        actors.push_back({&actor, &TypeOf<TestData::Actor>()});
    Spreadsheets().Send(actors, *this);
}

}  // namespace game
