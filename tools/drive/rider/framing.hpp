#pragma once

#include <string>
#include <vector>

#include "drive/session.hpp"

namespace drive {

/// Watches how the picture frames each ring and loop that the bike goes through. While the bike is inside one, that is
/// within its square as seen face on, it notes the most of it that lies out of the picture and the least room left
/// between it and an edge. In the second before, while it comes into the picture from the side, it notes the same for
/// its top and bottom alone.
class Framing {
 public:
  /// Once a frame, with the bike's place.
  void note(Vec2 bike);
  /// A line for each ring and loop that the bike has been inside, in the order of the way: "framing: ring at X Y: cut
  /// C, room R; before it cut C, room R". A cut is the largest share of its height or width out of the picture, and
  /// room the least room to an edge in shares of the picture's height, below zero where it is cut.
  void report(Session& session) const;

 private:
  struct Seen {
    float cut = 0, room = infinity;
  };
  struct Piece {
    std::string kind;
    std::vector<Vec3> outline;  ///< in the world
    Rect inside;
    bool was_inside = false;
    Seen within, before;
  };

  void find_pieces();
  /// What the camera shows of it now, on both axes or only on the vertical one.
  static void frame(const Piece& piece, Seen& seen, bool across);

  std::vector<Piece> pieces_;
  bool is_looked_for_ = false;
};

}  // namespace drive
