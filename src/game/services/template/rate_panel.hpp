#pragma once

#include "game/prelude.hpp"

namespace game {

/// The rating asked for at the end of a truck level: a row of stars and a store button. Either closes the panel for
/// good.
class ratursScript final : public Behaviour {
 public:
  Asset<Picture> star, FilledStar;
  std::vector<Ref<Button>> Stars;
  Ref<Object> Message;  ///< shown for two seconds after a rating
  std::string store_link;

  static void describe(Reflection<ratursScript>& r);
  void RateUs(int value);
  void PopUP();

 private:
  void close_for_good();
  Routine hide_message();
};

class RateUsPanel_ViewPresenter final : public Behaviour {};
class RewardedVideoManager final : public Behaviour {};

}  // namespace game
