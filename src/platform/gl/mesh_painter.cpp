/*
 * Draws a view's meshes in a solid and a translucent pass, each made of three parts: the merged
 * batch, large meshes from kept buffers, and textured meshes one by one. `DrawSolid` merges and
 * uploads the batch for both passes, so `DrawTranslucent` relies on it having run for the same
 * view. `Begin` sets what holds for the whole view and must come before `Place`, since uniforms go
 * to the program in use.
 */
#include "platform/gl/mesh_painter.h"

namespace platform {

using namespace engine;

namespace {

void Begin(const Program& program, const View& view) {
    const Atmosphere& air = view.atmosphere;
    const bool perspective = view.projection[3][3] == 0;
    program.Use();
    program.Set("worldToClip", view.projection * view.worldToCamera);
    // The last component tells the two cases apart: 1 for a point to look from, 0 for the single
    // direction back to the viewer that all parallel rays share.
    program.Set("eye", perspective ? Vec4(view.position, 1) : Vec4(view.rotation * -axis::Forward, 0));
    program.Set("towardsSun", air.towardsSun);
    program.Set("sun", air.sun);
    program.Set("shade", air.shade);
    program.Set("bounce", air.bounce);
    program.Set("rim", air.rim);
    // The start and one over the length: fog from 50 to 150 gives 50 and 0.01. An end at or before
    // the start gives 0 instead of a division by zero.
    program.Set("fogRange",
                Vec2(air.fogStart, air.fogEnd > air.fogStart ? 1 / (air.fogEnd - air.fogStart) : 0));
    program.Set("fogColor", air.skyHorizon);
}

void Place(const Program& program, const Mat4& world) {
    program.Set("world", world);
    program.Set("normalToWorld", NormalMatrix(world));
    // A mirroring transform reverses the winding of the triangles, so the front face is reversed
    // with it.
    glFrontFace(Mirrors(world) ? GL_CCW : GL_CW);
}

}  // namespace

MeshPainter::MeshPainter(const std::filesystem::path& shaders, TextureCache& textures, int& drawCalls)
    : _solid(shaders / "mesh"),
      _translucent(shaders / "mesh", "#define TRANSLUCENT"),
      _textured(shaders / "mesh", "#define TRANSLUCENT\n#define TEXTURED"),
      _textures(textures),
      _drawCalls(drawCalls) {}

void MeshPainter::DrawSolid(const View& view) {
    _batch.Clear();
    for (const MeshDraw& draw : view.meshes) {
        if (!draw.surface.texture && MeshBatch::Suits(draw)) _batch.Add(draw);
    }
    // From here on the batch lives in these buffers alone, because `DrawTextured` clears `_batch`
    // for its own use.
    _batchBuffers.Upload(_batch.Merged(), GL_STREAM_DRAW);

    // The batch holds the figures, which hide some of the scenery and so save its pixels.
    Begin(_solid, view);
    DrawBatch(_solid, false);
    DrawLarge(_solid, view, false);
    DrawTextured(view, false);
}

void MeshPainter::DrawTranslucent(const View& view) {
    DrawTextured(view, true);
    // Has to follow `DrawTextured`, which leaves its own program in use.
    Begin(_translucent, view);
    DrawLarge(_translucent, view, true);
    DrawBatch(_translucent, true);
}

void MeshPainter::EndFrame() {
    _kept.EndFrame();
}

void MeshPainter::DrawBatch(const Program& program, bool translucent) {
    // Merging has already applied each mesh's own transform, so the batch is placed with the
    // identity.
    Place(program, Mat4{1});
    _batchBuffers.Draw(translucent, _drawCalls);
}

void MeshPainter::DrawLarge(const Program& program, const View& view, bool translucent) {
    for (const MeshDraw& draw : view.meshes) {
        if (draw.surface.texture || MeshBatch::Suits(draw)) continue;
        Place(program, draw.world);
        // The mesh's id alone picks the kept buffers; its contents are not compared here.
        _kept.Get(draw.mesh->id, *draw.mesh).Draw(translucent, _drawCalls);
    }
}

void MeshPainter::DrawTextured(const View& view, bool translucent) {
    for (const MeshDraw& draw : view.meshes) {
        const Surface& surface = draw.surface;
        if (!surface.texture) continue;
        // Spares the merge and upload when nothing can be translucent. Both tests are needed, as a
        // see-through surface or translucent triangles in the mesh are each enough to need this
        // pass.
        if (translucent && surface.color.a >= 1 && draw.mesh->translucent.empty()) continue;
        // The texture is laid on in the mesh's own space, so only its colours are worked in here.
        _batch.Clear();
        _batch.Add({draw.mesh, Mat4{1}, surface});
        _texturedBuffers.Upload(_batch.Merged(), GL_STREAM_DRAW);
        Begin(_textured, view);
        Place(_textured, draw.world);
        _textured.Set("textureMapping", Vec4(surface.textureScale, surface.textureOffset));
        _textures.BindRepeating(*surface.texture);
        _texturedBuffers.Draw(translucent, _drawCalls);
    }
}

}  // namespace platform
