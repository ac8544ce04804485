/*
 * Binds text keys to the fields of a model part, so that a part can be read from content. Each key
 * is spelled like its member. The limits on values and combinations are not set here but tested by
 * CheckModel.
 */
#include "engine/graphics/models/model_part.h"

#include "engine/graphics/models/model.h"

namespace engine {

void ModelPart::Describe(Type<ModelPart>& type) {
    // From here to `parts` are the kinds, of which a part may have one at most.
    type.Field("box", &ModelPart::box);
    type.Field("wedge", &ModelPart::wedge);
    type.Field("plane", &ModelPart::plane);
    type.Field("sphere", &ModelPart::sphere);
    type.Field("dome", &ModelPart::dome);
    type.Field("capsule", &ModelPart::capsule);
    type.Field("cylinder", &ModelPart::cylinder);
    type.Field("cone", &ModelPart::cone);
    type.Field("torus", &ModelPart::torus);
    type.Field("spring", &ModelPart::spring);
    type.Field("tube", &ModelPart::tube);
    type.Field("shadow", &ModelPart::shadow);
    type.Field("lathe", &ModelPart::lathe);
    type.Field("extrude", &ModelPart::extrude);
    type.Field("model", &ModelPart::model);
    // The one field marked as main. Its elements are parts again, which makes the description
    // recursive.
    type.Field("parts", &ModelPart::parts).Main();
    // Neither the check nor the build reads this, so it leaves the mesh unchanged.
    type.Field("wornOn", &ModelPart::wornOn);
    // Gives way to the distance between `from` and `to` where those are set.
    type.Field("height", &ModelPart::height);
    type.Field("top", &ModelPart::top);
    type.Field("round", &ModelPart::round);
    type.Field("thickness", &ModelPart::thickness);
    type.Field("depth", &ModelPart::depth);
    type.Field("turns", &ModelPart::turns);
    type.Field("arc", &ModelPart::arc);
    type.Field("rough", &ModelPart::rough);
    type.Field("path", &ModelPart::path);
    type.Field("at", &ModelPart::at);
    type.Field("rotate", &ModelPart::rotate);
    type.Field("scale", &ModelPart::scale);
    type.Field("from", &ModelPart::from);
    type.Field("to", &ModelPart::to);
    // Maps a name to colour text, which may itself use names and suffixes.
    type.Field("colors", &ModelPart::colors);
    type.Field("color", &ModelPart::color);
    type.Field("gradient", &ModelPart::gradient);
    type.Field("gloss", &ModelPart::gloss);
    type.Field("glow", &ModelPart::glow);
    type.Field("tint", &ModelPart::tint);
    type.Field("sides", &ModelPart::sides);
    type.Field("flat", &ModelPart::flat);
    type.Field("mirror", &ModelPart::mirror);
    type.Field("repeat", &ModelPart::repeat);
    type.Field("step", &ModelPart::step);
    type.Field("turn", &ModelPart::turn);
    type.Field("grow", &ModelPart::grow);
    type.Field("scatter", &ModelPart::scatter);
    type.Field("area", &ModelPart::area);
    // 0 stands for no seed; scattering then derives one from the part's numbers.
    type.Field("seed", &ModelPart::seed);
}

}  // namespace engine
