/*
 * Holds the GLSL text of two vertex stages, one for lit meshes and one for flat drawing, and of
 * the fragment stage they share. A vertex stage passes on a premultiplied colour, `ink`, and where
 * needed a texture position. Options defined ahead of the text select the variant, and both stages
 * of a program need the same ones.
 */
#pragma once

#include <string_view>

// Light and fog are worked out for each vertex, which keeps a software renderer fast. Alpha is multiplied in.
namespace engine::gl::shaders {

// The shader text spells out this 4 in its array sizes and its loop, so change them together.
inline constexpr int most_lamps = 4;

// A normal pointing up takes all of `shade`, one pointing down all of `bounce`. A lamp of range 6
// at distance 3 has a reach of 0.5 and so gives a quarter of its light, and a face turned away
// keeps a fifth of that. Halfway through the fog range, depth * (2 - depth) already gives 0.75.
// Fog and emission travel apart in `haze` when there is a texture, so that its colours do not tint
// them.
inline constexpr std::string_view lit_vertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec3 normal;
layout(location = 4) in float glow;

uniform mat4 view_projection, model, normal_matrix;
uniform vec4 eye, sun_direction, sunlight, shade, bounce;
uniform vec4 fog_colour;  // alpha: the strength
uniform vec4 fog_range;   // start, 1 / length
uniform vec4 lamp_places[4];  // w: 1 / range
uniform vec4 lamp_colours[4];
uniform vec4 tint;
uniform vec4 emission;  // alpha: 0 adds light, 1 covers
uniform vec4 texture_place;

out vec4 ink;
#ifdef TEXTURED
out vec2 texel;
out vec3 haze;
#endif

void main() {
  vec3 world = (model * vec4(position, 1)).xyz;
  gl_Position = view_projection * vec4(world, 1);

  vec3 n = normalize(mat3(normal_matrix) * normal);
  vec3 light = mix(bounce.rgb, shade.rgb, n.y * 0.5 + 0.5) + sunlight.rgb * max(dot(n, sun_direction.xyz), 0.0);
#ifdef LAMPS
  for (int i = 0; i < 4; ++i) {
    vec3 to_lamp = lamp_places[i].xyz - world;
    float away = max(length(to_lamp), 0.001);
    float reach = max(1.0 - away * lamp_places[i].w, 0.0);
    light += lamp_colours[i].rgb * reach * reach * (0.6 + 0.4 * dot(n, to_lamp / away));
  }
#endif
  vec4 own = colour * tint;
  vec3 lit = own.rgb * mix(light, vec3(1), glow);
  float depth = clamp((distance(world, eye.xyz) - fog_range.x) * fog_range.y, 0.0, 1.0);
  float fog = fog_colour.a * depth * (2.0 - depth) * (1.0 - 0.6 * glow);
  vec3 added = mix(emission.rgb, fog_colour.rgb * emission.a, fog) * own.a;
  ink = vec4(lit * (1.0 - fog) * own.a, own.a * emission.a);
#ifdef TEXTURED
  texel = uv * texture_place.zw + texture_place.xy;
  haze = added;
#else
  ink.rgb += added;
#endif
}
)";

// Needs no normals or lamps; the colour passes through unlit and should already have its alpha
// multiplied in.
inline constexpr std::string_view flat_vertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;

uniform mat4 view_projection;

out vec4 ink;
out vec2 texel;

void main() {
  gl_Position = view_projection * vec4(position, 1);
  ink = colour;
  texel = uv;
}
)";

// `haze` is scaled by the texture's alpha, so clear texels stay clear in fog. Glyphs store
// coverage in red, which scales all four channels: 0.5 turns (1, 0, 0, 1) into (0.5, 0, 0, 0.5).
inline constexpr std::string_view fragment = R"(
in vec4 ink;
#if defined(TEXTURED) || defined(PICTURE) || defined(GLYPHS)
in vec2 texel;
uniform sampler2D picture;
#endif
#ifdef TEXTURED
in vec3 haze;
#endif

out vec4 result;

void main() {
#if defined(TEXTURED)
  vec4 sampled = texture(picture, texel);
  result = sampled * ink + vec4(haze * sampled.a, 0);
#elif defined(PICTURE)
  result = texture(picture, texel) * ink;
#elif defined(GLYPHS)
  result = texture(picture, texel).r * ink;
#else
  result = ink;
#endif
}
)";

}  // namespace engine::gl::shaders
