#pragma once

#include "game/foundation/fitting/texture_fitting.hpp"

namespace game {

/// The page slides of the legacy menu that lead to and from its user-level pages, with the flags that say which of
/// these pages is up. A slide moves a page object, found by its name, on or off the screen.
/// When the menu starts, its textures are fitted to the screen's width, centred on their points.
class Menu_Morv final : public Behaviour, public FittingRatios {
 public:
  static inline Ref<Menu_Morv> mee;
  static inline bool InMenuActive = false;
  static inline bool InUserlvlActive = true;
  static inline bool downloadlvlactive = false;

  static void describe(Reflection<Menu_Morv>& r);

  void MenuUp();
  void MenuDown();
  void userlvlUp();
  void userlvlDown();
  void DownloadlvlUp();
  void DownloadlvlDown();
  void CreatelvlUp();
  void CreatelvlDown();
  void resolutionIndependent();

 private:
  void on_start() override;
  void exists() { log::debug("Is exists"); }

  Ref<Object> Slidercontrol;  ///< "sliderVertical", the board's slider
};

}  // namespace game
