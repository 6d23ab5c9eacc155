#pragma once

#include "game/riding/race/race_pages.hpp"

namespace game {

/// Names the winner of a race and counts up the prize, which is not paid.
class MultiPlayerFinish final : public RacePage {
 public:
  static inline Ref<MultiPlayerFinish> Instance;

  Ref<Text> PlayerText, OpponentText;
  Ref<Object> Prize;
  Ref<Text> prizeText;
  Ref<Image> Player, Opponent;  ///< the winner's parent is enlarged
  bool IsWinner = false;
  Ref<Button> RematchButton;
  Ref<StorePage_QX> storePageRef;

  static void describe(Reflection<MultiPlayerFinish>& r);

  using Page::Open;
  void Open(bool isWin);
  void Home();
  /// Races again if the wallet could cover the fee, and otherwise opens the store.
  void Rematch();
  void GotRematchRequest();
  void OpenStore();

 private:
  void on_create() override { Instance = this; }
  void on_enable() override;
  void count_up_prize();
};

}  // namespace game
