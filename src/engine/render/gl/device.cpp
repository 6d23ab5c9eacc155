/*
 * Keeps programs, meshes and textures for drawing in caches that fill on first use. Each use
 * stamps a mesh or texture with the current picture's number, and `end_picture` drops those unused
 * for too long. `draw` uploads a `DrawList` once and goes through its batches, leaving depth and
 * blend state to the caller.
 */
#include "engine/render/gl/device.hpp"

#include "engine/render/font.hpp"
#include "engine/render/gl/shaders.hpp"

namespace engine::gl {
namespace {

// An edited mesh leaves a copy behind in every picture; a snapshot is dear to draw again.
constexpr int64_t mesh_patience = 30;
constexpr int64_t texture_patience = 1200;

std::vector<PackedColour> ready_for_upload(const Pixels& pixels) {
  std::vector<PackedColour> rows;
  rows.reserve(pixels.values.size());
  // Rows go bottom first, and colour is multiplied by alpha to suit the blending: 200 at alpha 128
  // becomes 100.
  for (int y = pixels.size.y - 1; y >= 0; --y) {
    for (int x = 0; x < pixels.size.x; ++x) {
      const glm::uvec4 pixel{pixels.at(x, y)};
      rows.emplace_back(glm::uvec3{pixel} * pixel.a / 255U, pixel.a);
    }
  }
  return rows;
}

}  // namespace

Program& Device::program(std::string_view vertex_source, Options options) {
  // The key holds the address of the source, not its text, so each source has to stay at one
  // address while its program is kept.
  return programs_.try_emplace({vertex_source.data(), options}, vertex_source, shaders::fragment, options)
      .first->second;
}

Program& Device::lit_program(bool textured, bool lamps) {
  return program(shaders::lit_vertex, {textured ? "TEXTURED" : "PLAIN", lamps ? "LAMPS" : "SUN_ONLY"});
}

const Geometry& Device::geometry_of(const Mesh& mesh) {
  const auto [kept, is_new] = meshes_.try_emplace(mesh.revision());
  if (is_new) kept->second.value.upload(mesh);
  kept->second.used_in = pictures_;
  return kept->second.value;
}

const Texture& Device::texture_of(const Picture& picture, Size raster_size) {
  const std::tuple key{picture.id(), raster_size.x, raster_size.y};
  auto kept = textures_.find(key);
  // The texture is complete before its entry appears, so a failure in making it leaves nothing
  // behind.
  if (kept == textures_.end()) kept = textures_.emplace(key, Kept<Texture>{make_texture(picture, raster_size)}).first;
  kept->second.used_in = pictures_;
  return kept->second.value;
}

Texture Device::make_texture(const Picture& picture, Size raster_size) {
  const auto use = raster_size == Size{0} ? Texture::Use::repeating : Texture::Use::exact;
  const Size size = use == Texture::Use::exact ? raster_size : Size{picture.size()};
  if (!picture.snapshot()) {
    const Pixels pixels = picture.rasterise(size);
    Texture texture{pixels.size, use};
    texture.upload(pixels.size, ready_for_upload(pixels).data());
    texture.finish();
    return texture;
  }
  // A snapshot is painted on a surface of its own, then copied into the texture. The caller's
  // framebuffer is not bound again here, so such textures have to exist before a target is bound,
  // which `prepare` sees to.
  const Surface smooth{size, samples};
  paint_snapshot_(*picture.snapshot(), smooth.target());
  Texture texture{size, use};
  const Framebuffer holder;
  glBindFramebuffer(GL_FRAMEBUFFER, holder);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
  smooth.target().copy_to({holder, size});
  texture.finish();
  return texture;
}

void Device::bind_glyphs() {
  if (!glyphs_) glyphs_.emplace(Size{GlyphAtlas::width, GlyphAtlas::height}, Texture::Use::exact, GL_R8);
  const GlyphAtlas& atlas = GlyphAtlas::current();
  // Uploads happen only when a glyph was added since the last one, and send just the rows in use.
  if (std::exchange(glyphs_revision_, atlas.revision) != atlas.revision) {
    glyphs_->upload({GlyphAtlas::width, atlas.coverage.size() / GlyphAtlas::width}, atlas.coverage.data(), GL_RED);
  }
  glyphs_->bind();
}

void Device::prepare(const DrawList& list) {
  for (const DrawList::Batch& batch : list.batches()) {
    if (batch.brush.picture) texture_of(*batch.brush.picture, batch.brush.raster_size);
  }
}

void Device::draw(const DrawList& list, const Mat4& view_projection) {
  if (list.indices().empty()) return;
  glDisable(GL_CULL_FACE);
  stream_.upload(list);
  for (const auto& [brush, first_index, index_count] : list.batches()) {
    Program& flat = program(shaders::flat_vertex, {brush.picture ? "PICTURE" : brush.glyphs ? "GLYPHS" : "PLAIN"});
    flat.use();
    flat.set("view_projection", view_projection);
    if (brush.picture) texture_of(*brush.picture, brush.raster_size).bind();
    if (brush.glyphs) bind_glyphs();
    if (brush.clip) {
      const Size low{glm::round(brush.clip->min())}, size{glm::round(brush.clip->size())};
      glEnable(GL_SCISSOR_TEST);
      glScissor(low.x, low.y, size.x, size.y);
    }
    stream_.draw(first_index, index_count);
    // Left on, the scissor would also cut the next batch and any later clear.
    glDisable(GL_SCISSOR_TEST);
  }
}

void Device::end_picture() {
  ++pictures_;
  // A mesh last used in picture 10 goes when the count reaches 41.
  std::erase_if(meshes_, [&](const auto& kept) { return pictures_ - kept.second.used_in > mesh_patience; });
  std::erase_if(textures_, [&](const auto& kept) { return pictures_ - kept.second.used_in > texture_patience; });
  // This waits until the picture's lists are drawn, as a fresh atlas makes their glyph coordinates
  // meaningless.
  GlyphAtlas::make_room();
}

}  // namespace engine::gl
