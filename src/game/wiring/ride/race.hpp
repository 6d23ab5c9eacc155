#pragma once

#include "game/prelude.hpp"

namespace game {

/// Shows the usual opponent, or the other one when the player rides the same bike.
class RivalChoice final : public Behaviour {
 public:
  Ref<Object> usual, other;
  int usual_bike = 1, other_bike = 2;  ///< from 1: the bikes of `usual` and `other`

  static void describe(Reflection<RivalChoice>& r);
  /// The bike that the rival rides, from 1: the usual one, unless the stored bike of the player is that one.
  static int rival_bike(int usual, int other);

 private:
  void on_start() override;
};

/// Decides a race, once. The player wins by finishing first, and loses by finishing later, crashing or quitting.
class RaceReferee final : public Behaviour {
 public:
  Calls won, lost;

  static void describe(Reflection<RaceReferee>& r);

 private:
  void on_enable() override;
  void on_disable() override;
  void on_start() override;
  void on_frame() override;
  bool opponent_has_finished() const;
  void player_finished();
  void decide(bool is_win, float delay);
  void announce_win() { won.run(); }
  void announce_loss();

  Ref<Object> finish_line_;
  bool is_decided_ = false;
};

}  // namespace game
