#pragma once

#include "engine/graphics/environment.h"
#include "engine/graphics/surfaces/material.h"
#include "engine/graphics/surfaces/mesh_renderer.h"
#include "game/race/data/race_data_so.h"

namespace game {

/// Lays the current track's sky on a model.
class RaceSkySetter final : public Component {
public:
    static void Describe(Type<RaceSkySetter>& type) {
        type.Field("meshRenderer", &RaceSkySetter::meshRenderer).Required();
    }

private:
    void OnEnable() override {
        meshRenderer->OwnMaterial().SetMainTexture(
            RaceDataSO::Instance()->CurrentTrackData().LocationSkyTexture);
    }

    Ref<MeshRenderer> meshRenderer;
};

/// Lets a scene turn its fog on and off.
class FogforRace final : public Component {
public:
    static void Describe(Type<FogforRace>& type) {
        type.Method("FogU", &FogforRace::FogU);
        type.Method("FogOff", &FogforRace::FogOff);
    }

    void FogU() { Environment::Current()->SetFog(true); }
    void FogOff() { Environment::Current()->SetFog(false); }
};

}  // namespace game
