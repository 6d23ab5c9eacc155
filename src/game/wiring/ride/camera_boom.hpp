#pragma once

#include "engine/scene/active_list.hpp"
#include "game/prelude.hpp"

namespace game {

class SmoothFollowCs;

/// A box about its object that the ride's camera shows whole while the bike goes through it: a ring of fire, a loop.
/// The bike is inside it while it is within the box's largest half-size of its middle, along the way.
class ShownWhole final : public Listed<ShownWhole, Component> {
 public:
  Vec3 centre;
  Vec3 size{1};

  static void describe(Reflection<ShownWhole>& r);
  /// Its eight corners in the world.
  std::array<Vec3, 8> corners() const;
  /// Half its length along the way, as the bike counts it.
  float reach() const;
};

/// A side of a box on the screen, or any of them.
enum class ClearSide { any, left, right, below, above };

/// A control or counter of the ride's HUD. The ride's camera keeps the bike, with the road just under it, clear of it,
/// and where `pieces` is set, each piece that it shows whole too.
class KeepClear final : public Listed<KeepClear, Component> {
 public:
  bool pieces = false;
  /// The side of it that they keep to; with `any`, the one that each is clearest on when it first shows.
  ClearSide side = ClearSide::any;

  static void describe(Reflection<KeepClear>& r);
  /// In screen pixels from the bottom left.
  Rect screen_rect() const;
};

/// The side of a control or counter that the ride's camera keeps the pieces, or the bike, to.
struct KeptSide {
  Ref<KeepClear> kept;
  bool is_for_pieces = false;
  ClearSide side = ClearSide::any;
  float held = 0;  ///< how far they are kept to it, from 0 as it shows to 1
};

/// Holds the real camera well back from a follow camera. That one closes in to a single unit at a crash and circles
/// with the tumbling rider; the boom looks at the same spot, but from the open side of the track and with room to see.
/// At the finish it glides to a halt, to watch the celebration. While the rider rides, it keeps the bike clear of the
/// HUD's controls and counters, and shows whole what the bike goes through.
class CameraBoom final : public Behaviour {
 public:
  Ref<SmoothFollowCs> follower;
  float length = 9;  ///< added to the follower's distance
  float pitch = 10;  ///< degrees downwards
  /// The camera's `shift` on the ground, in a long flight, once the rider is down, and after the finish.
  Vec2 lead, flight_lead, crash_lead, finish_lead;
  /// The shift while the bike climbs in the air at `climb_speed` (units a second) or faster, so that what it rises
  /// into, a ring of fire or a high landing, is seen above it. Slower climbs lie between this and the flight's shift;
  /// left at infinity, a climb is framed as any other flight.
  Vec2 climb_lead;
  float climb_speed = infinity;
  float flight_length = 0;  ///< added in a long flight, to bring the landing into view
  /// A piece that is `ShownWhole` is wholly in view, with this room around it in shares of the screen, from the time
  /// the bike is `framing_lead` units before it until it has left it. Over the `framing_ease` units before and after
  /// that, the camera comes and goes.
  float framing_margin = 0.04f, framing_lead = 18, framing_ease = 12;
  /// The box about the bike, in its own space, that lies in view and clear of the HUD: the bike, its rider and the
  /// road just under the wheels.
  Vec3 bike_centre{-0.1f, 0.65f, 0}, bike_size{3, 2.8f, 0.8f};
  /// The room left beside what `KeepClear` marks, in shares of the screen's height, and the seconds over which the
  /// camera comes to leave it once it shows.
  float hud_margin = 0.02f, hud_ease = 0.3f;

  static void describe(Reflection<CameraBoom>& r);

 private:
  void on_start() override;
  void on_enable() override;
  void on_disable() override;
  void on_late_frame() override;
  Vec3 followed_spot() const;
  void halt();
  /// Moves the camera, without turning it, as little as shows the bike and every piece that it is in or near.
  void frame(const Object& bike);

  Vec3 focus_;
  std::optional<Vec3> halts_at_;
  float distance_ = 0;
  /// From 0 on the ground to 1 in a long flight. The second follows the first, which rounds off take-off and landing.
  float time_aloft_ = 0, flight_ = 0;
  /// 1 while it frames the bike and the pieces, and 0 once the rider is down or the level passed.
  float framing_ = 1;
  /// Where the camera stood in the last frame.
  std::optional<Vec3> shown_from_;
  /// What the pieces and the bike keep clear of now. Where `KeepClear` leaves the side open, each keeps to the best one
  /// that it lay clear on when it came to keep clear of it, and stays there, so that the camera never jumps from one
  /// side to another.
  std::vector<KeptSide> sides_;
};

}  // namespace game
