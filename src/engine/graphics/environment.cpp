/*
 * Keeps the enabled environments in a roster and turns the chosen one's settings into an
 * atmosphere to draw with.
 */
#include "engine/graphics/environment.h"

#include "engine/graphics/roster.h"

namespace engine {

void Environment::Describe(Type<Environment>& type) {
    type.Field("skyTop", &Environment::skyTop);
    type.Field("skyHorizon", &Environment::skyHorizon);
    type.Field("skyHeight", &Environment::skyHeight);
    type.Field("fog", &Environment::fog);
    type.Field("fogStart", &Environment::fogStart);
    type.Field("fogEnd", &Environment::fogEnd);
    type.Field("towardsSun", &Environment::towardsSun);
    type.Field("sun", &Environment::sun);
    type.Field("shade", &Environment::shade);
    type.Field("bounce", &Environment::bounce);
    type.Field("rim", &Environment::rim);
}

Ref<Environment> Environment::Current() {
    const auto& all = Roster<Environment>::All();
    // Disabling the last one hands over to the one before it; with none enabled the result is
    // null.
    return all.empty() ? nullptr : all.back();
}

Atmosphere Environment::GetAtmosphere() const {
    Atmosphere air = *this;
    air.towardsSun = Normalized(towardsSun);
    // An end no farther than the start stands for no fog, so 30 and 160 become 30 and 30. Only the
    // copy changes, and `fogEnd` is still there when the fog is turned on again.
    if (!fog) air.fogEnd = air.fogStart;
    return air;
}

void Environment::OnEnable() {
    Roster<Environment>::Join(*this);
}

void Environment::OnDisable() {
    Roster<Environment>::Leave(*this);
}

}  // namespace engine
