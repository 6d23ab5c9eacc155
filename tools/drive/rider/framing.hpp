#pragma once

#include <string>
#include <vector>

#include "drive/session.hpp"

namespace drive {

/// Watches how the picture frames each ring and loop that the bike goes through. While the bike is inside one, that is
/// within its square as seen face on, it notes the most of it that lies out of the picture, the least room left between
/// it and an edge, the least room between it and the HUD above the row of ride buttons (the counters, the pause button
/// and the stunt icon), and the least room between the bike, as drawn with its rider, and the edges and the HUD's
/// controls and counters. In the second before, while the piece comes into the picture from the side, it notes the
/// same, with the piece's top and bottom alone for the first two.
class Framing {
 public:
  /// Once a frame, with the bike's place.
  void note(Vec2 bike);
  /// A line for each ring and loop that the bike has been inside, in the order of the way: "framing: ring at X Y: cut
  /// C, room R, HUD room H, bike room B; before it cut C, room R, HUD room H, bike room B". A cut is the largest share
  /// of its height or width out of the picture. Rooms are in shares of the picture's height, below zero where the two
  /// overlap.
  void report(Session& session) const;

 private:
  struct Seen {
    float cut = 0, room = infinity, hud_room = infinity, bike_room = infinity;

    std::string told() const;
  };
  struct Piece {
    std::string kind;
    std::vector<Vec3> outline;  ///< in the world
    Rect inside;
    bool was_inside = false;
    Seen within, before;
  };

  void find_pieces();
  /// What the camera shows of it now, on both axes or only on the vertical one, beside what the HUD shows.
  static void frame(const Piece& piece, Seen& seen, bool across, std::span<const Rect> hud, std::optional<Rect> bike);

  std::vector<Piece> pieces_;
  bool is_looked_for_ = false;
};

}  // namespace drive
