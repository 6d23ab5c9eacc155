#pragma once

#include "game/foundation/flow/page.hpp"

namespace game {

/// The store popup: a strip of pages, which makes no sale. It reopens on the page last seen.
class StorePage_QX final : public Page {
 public:
  Group objectsType4;  ///< slides in from the left, after the second group has risen
  std::vector<Ref<Text>> itemsTxt;
  Ref<Object> Slider;
  Group pagePoses;   ///< where the strip stands for each page
  Group prvNxtBtns;  ///< the button that leads to each page
  int AtPosition = 0;

  static void describe(Reflection<StorePage_QX>& r);

  void OpenMenu() { Close(); }
  void gotoPage(int num);
  void AssaingPrices() {}

 private:
  void on_enable() override;
  void show_page_buttons() const;
};

}  // namespace game
