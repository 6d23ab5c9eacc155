#pragma once

#include "engine/core/random.hpp"
#include "engine/render/renderers.hpp"

namespace engine {

/// Emits camera-facing specks along its object's y axis. A pair of numbers is a range to draw from.
class Particles final : public Listed<Particles, Renderer> {
 public:
  /// Without a texture.
  enum class Look { disc, square, glow, streak };

  float rate = 0;                 ///< a second
  int burst = 0;                  ///< at the start
  std::optional<float> duration;  ///< of the emission; without it there is no end
  bool plays_on_enable = true;
  bool destroys_object = false;  ///< once the last speck is gone
  bool follows_object = false;
  Vec3 area;          ///< the box that they start in
  float spread = 20;  ///< degrees from the axis
  Vec2 life{1};
  Vec2 speed{2};
  Vec2 size{0.2f};
  Vec2 spin;          ///< degrees a second
  float growth = 1;   ///< the last size over the first
  float gravity = 0;  ///< upwards is positive
  float drag = 0;
  Look look = Look::disc;
  /// Each speck takes one of these, multiplied by `fade` over its life.
  std::vector<Colour> palette;
  std::vector<Colour> fade{colours::white, colours::white.with_alpha(0)};

  static void describe(Reflection<Particles>& r);

  /// Starts the emission afresh, here and below.
  void play();
  /// Ends the emission, here and below; specks live on.
  void stop();
  bool is_playing() const { return emitting_ || !specks_.empty(); }
  void emit(int count);

  void advance(float dt);
  Bounds bounds() const override;
  void paint(DrawList& list, Quat camera_rotation) const override;

 private:
  struct Speck {
    Vec3 position, velocity;
    Colour colour;
    float age, life, size, angle, spin;
  };

  void on_enable() override;
  void on_disable() override;
  void begin();
  Vec3 world_position(const Speck& speck) const;
  void paint_speck(DrawList& list, Colour ink) const;

  std::vector<Speck> specks_;
  Random random_;
  float time_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
  bool has_played_ = false;
};

}  // namespace engine
