/*
 * Builds shader programs, fills textures and vertex buffers, and moves finished pictures between
 * framebuffers. OpenGL works on whatever is bound, so these methods bind their own object first
 * and leave it bound; callers must not expect an earlier binding to survive. Uniforms are the
 * exception: they go to the program in use, so use() comes before set(). A texture gets its
 * storage when constructed, then its pixels, then finish().
 */
#include "engine/render/gl/objects.hpp"

#include <fmt/core.h>

#include <bit>

namespace engine::gl {
namespace {

/// The attribute locations of the shaders.
enum Slot : GLuint { position, uv, colour, normal, glow };

void compile_into(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  std::array<char, 1024> complaint{};
  glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
  glAttachShader(program, shader);
  // An attached shader is only marked here; the driver keeps it until the program lets go, so its
  // name need not be remembered.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("the graphics driver refuses a shader: {}", complaint.data()));
}

void attribute(Slot slot, int count, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(slot);
  // Types other than floats are normalised: a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(slot, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<void*>(offset));
}

}  // namespace

// The version line must come first in GLSL, so the options follow it. Both stages get the same
// ones, because the options decide which values pass from one stage to the other.
Program::Program(std::string_view vertex_source, std::string_view fragment_source,
                 std::span<const std::string_view> options)
    : name_(glCreateProgram()) {
  std::string head = "#version 300 es\nprecision highp float;\n";
  for (const std::string_view option : options) head += fmt::format("#define {}\n", option);
  compile_into(name_, GL_VERTEX_SHADER, head + std::string{vertex_source});
  compile_into(name_, GL_FRAGMENT_SHADER, head + std::string{fragment_source});
  glLinkProgram(name_);
  GLint linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("the graphics driver cannot link a shader");
}

// Fills an array uniform from its first element on. The span must not be empty, since its first
// value is read for the address.
void Program::set(const char* uniform, std::span<const Vec4> values) {
  glUniform4fv(place(uniform), static_cast<GLsizei>(values.size()), &values[0][0]);
}

// Compares addresses, not text, and asks the driver once for each address. A uniform that the
// driver has dropped is remembered as -1, which OpenGL silently ignores when it is set.
GLint Program::place(const char* uniform) {
  const auto found = std::ranges::find(places_, uniform, &std::pair<const char*, GLint>::first);
  return (found != places_.end() ? *found : places_.emplace_back(uniform, glGetUniformLocation(name_, uniform))).second;
}

Texture::Texture(Size size, Use use, GLenum format) : use_(use) {
  const bool repeats = use == Use::repeating;
  bind();
  // A full chain of mipmaps halves the longer side down to 1: 256 by 64 needs bit_width(256) = 9
  // levels.
  const auto levels =
      static_cast<GLsizei>(repeats ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1);
  glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
  // A texture with a single level must not use a mipmap filter, or it would count as incomplete
  // and not be sampled properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, repeats ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Texture::upload(Size size, const void* rows, GLenum layout) const {
  bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, layout, GL_UNSIGNED_BYTE, rows);
}

// The smaller levels are computed from level 0, so a later upload needs another finish().
void Texture::finish() const {
  bind();
  if (use_ == Use::repeating) glGenerateMipmap(GL_TEXTURE_2D);
}

void Target::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

// Both sides use this target's rectangle, as resolving a multisampled picture allows no scaling or
// shifting. Reading and drawing stay bound to different framebuffers afterwards, so bind a target
// before drawing on.
void Target::copy_to(const Target& other) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Pixels Target::read() const {
  bind();
  std::vector<PackedColour> upside_down(static_cast<size_t>(size.x) * size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, upside_down.data());
  Pixels pixels{size};
  // OpenGL hands over the bottom row first, so rows are copied from the end. At 2 by 3 pixels, the
  // values 4-5 go first, then 2-3, then 0-1.
  for (auto row = upside_down.end(); row != upside_down.begin(); row -= size.x) {
    pixels.values.insert(pixels.values.end(), row - size.x, row);
  }
  // Blending leaves arbitrary alpha behind, which would make the saved picture see-through.
  for (PackedColour& pixel : pixels.values) pixel.a = 255;
  return pixels;
}

// With 0 samples the storage is single-sampled, fit to receive a resolved picture. The new
// framebuffer stays bound.
Surface::Surface(Size size, int samples, Depth depth) : size_(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  const auto attach = [&](GLuint buffer, GLenum format, GLenum role) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, role, GL_RENDERBUFFER, buffer);
  };
  attach(colour_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  if (depth == Depth::kept) attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

template <class V>
void Geometry::upload(const std::vector<V>& vertices, const std::vector<uint32_t>& indices, GLenum usage) {
  // The vertex array comes first because it records the index buffer and the attributes set below.
  // Each attribute also remembers the vertex buffer bound at that moment.
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span{vertices}.size_bytes()), vertices.data(), usage);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span{indices}.size_bytes()), indices.data(),
               usage);
  attribute(position, 3, GL_FLOAT, sizeof(V), offsetof(V, position));
  attribute(uv, 2, GL_FLOAT, sizeof(V), offsetof(V, uv));
  attribute(colour, 4, GL_UNSIGNED_BYTE, sizeof(V), offsetof(V, colour));
}

// The shared upload leaves this layout and its vertex buffer bound, so the two further attributes
// land in the same place. Draw lists leave them disabled.
void Geometry::upload(const Mesh& mesh) {
  upload(mesh.vertices, mesh.indices, GL_STATIC_DRAW);
  attribute(normal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  attribute(glow, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, glow));
}

void Geometry::upload(const DrawList& list) { upload(list.points(), list.indices(), GL_STREAM_DRAW); }

void Geometry::draw(size_t first_index, size_t index_count) const {
  glBindVertexArray(layout_);
  // The offset counts bytes: starting at index 6 means 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(index_count), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(first_index * sizeof(uint32_t)));
}

}  // namespace engine::gl
