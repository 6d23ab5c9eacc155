#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string_view>
#include <utility>

#include "engine/render/draw_list.hpp"

/// Owning wrappers of OpenGL's objects. They need a current context for all their life.
namespace engine::gl {

template <auto Generate, auto Delete>
class Name {
 public:
  Name() { Generate(1, &name_); }
  Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  ~Name() { Delete(1, &name_); }
  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;

class Program {
 public:
  /// `options` become #define lines. Throws when the driver refuses it.
  Program(std::string_view vertex_source, std::string_view fragment_source, std::span<const std::string_view> options);
  ~Program() { glDeleteProgram(name_); }
  Program(const Program&) = delete;

  void use() const { glUseProgram(name_); }
  // Uniform names must be string literals: their places are remembered by address.
  void set(const char* uniform, const Mat4& value) { glUniformMatrix4fv(place(uniform), 1, GL_FALSE, &value[0][0]); }
  void set(const char* uniform, std::span<const Vec4> values);
  void set(const char* uniform, Vec4 value) { set(uniform, std::span{&value, 1}); }
  void set(const char* uniform, Colour value) { set(uniform, Vec4{value.r, value.g, value.b, value.a}); }

 private:
  GLint place(const char* uniform);

  GLuint name_;
  std::vector<std::pair<const char*, GLint>> places_;
};

class Texture {
 public:
  enum class Use { exact, repeating };

  /// Four bytes a pixel, or one for coverage; rows from the bottom.
  Texture(Size size, Use use, GLenum format = GL_RGBA8);
  void upload(Size size, const void* rows, GLenum layout = GL_RGBA) const;
  /// Call when the picture is in.
  void finish() const;
  void bind() const { glBindTexture(GL_TEXTURE_2D, name_); }
  GLuint name() const { return name_; }

 private:
  Name<glGenTextures, glDeleteTextures> name_;
  Use use_;
};

/// Where drawing goes: the window, or a buffer of our own.
struct Target {
  GLuint framebuffer = 0;
  Size size;

  void bind() const;
  void copy_to(const Target& other) const;
  Pixels read() const;
};

/// Colour and depth, off screen.
class Surface {
 public:
  /// One that only receives a resolved picture needs no depth.
  enum class Depth { kept, none };
  Surface(Size size, int samples, Depth depth = Depth::kept);
  Target target() const { return {framebuffer_, size_}; }

 private:
  Size size_;
  Renderbuffer colour_, depth_;
  Framebuffer framebuffer_;
};

/// Vertices and indices in the driver's hands.
class Geometry {
 public:
  void upload(const Mesh& mesh);
  void upload(const DrawList& list);
  void draw(size_t first_index, size_t index_count) const;

 private:
  template <class V>
  void upload(const std::vector<V>& vertices, const std::vector<uint32_t>& indices, GLenum usage);

  Name<glGenVertexArrays, glDeleteVertexArrays> layout_;
  Buffer vertices_, indices_;
};

}  // namespace engine::gl
