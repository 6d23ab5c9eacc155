#pragma once

#include "game/prelude.hpp"

namespace game {

class LevelButtonsCreator_QX;
class SliderControllerNew;

/// 0 for a race world.
int levels_in(int world);
/// How many of a world's `total` levels can be played: at least the first.
int unlocked_levels(int world, int total);

/// One tile of the strip. Near the focus marker it grows and becomes the chosen level.
class LevelSObject final : public Behaviour {
 public:
  Ref<Object> objToCheck;  ///< the focus marker
  Ref<WorldText> lvlNumber;
  Ref<SpriteRenderer> skin;
  Ref<LevelButtonsCreator_QX> levelsBtnCreatorRef;
  Ref<Object> lock_mark, chosen_mark;
  int isLock = 0;
  bool canCheck = false;
  Colour col1, col2;  ///< unlocked and locked

  static void describe(Reflection<LevelSObject>& r);

  void UpdateSprite();
  void ActiveChecking() { canCheck = true; }
  int checkFocusedBtn() const { return round_to_int(distance_to_marker()); }

 private:
  void on_start() override;
  void on_late_frame() override;
  int level() const { return parse<int>(lvlNumber->text).value_or(1); }
  float distance_to_marker() const { return glm::distance(object().position(), objToCheck->position()); }
  bool is_nearest() const;
};

/// Lays copies of a first tile in a row below its own object, which must stand at the origin while it does.
class TileRowBuilder : public Behaviour {
 public:
  Ref<SliderControllerNew> sliderScriptRef;
  float spaceBetween = 5;
  Ref<LevelSObject> tile;
  float currentLevelDistance = 0;

  static void describe(Reflection<TileRowBuilder>& r);

 protected:
  /// The tile of level `index` + 1.
  LevelSObject& add_tile(int index);
  /// Arms the slider with the tile at `index` on the marker.
  void scroll_to(int index);
  void end_row_at(int total);
};

/// Builds the selected world's strip each time it is shown.
class LevelButtonsCreator_QX final : public TileRowBuilder {
 public:
  using Pictures = std::vector<Asset<Picture>>;

  int total_W1 = 15, total_W2 = 15;
  Pictures themsSkins, themsSkins_W2;
  // Each level's index into its world's skins.
  std::vector<int> spritesOrder_W1{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5};
  std::vector<int> spritesOrder_W2{4, 4, 2, 3, 2, 2, 4, 2, 2, 6, 6, 0, 2, 1, 3, 5};
  // Entry k of each is level k + 1.
  std::vector<Ref<LevelSObject>> lvlButtons;
  Pictures _sprits;

  static void describe(Reflection<LevelButtonsCreator_QX>& r);

  void CreateTiles(int total);
  void DestroyLevels();
  /// The strip has a tile for that level, and it is unlocked.
  bool is_playable(int level) const;

 private:
  void on_enable() override;
  void on_disable() override { DestroyLevels(); }
  void build(int total, const Pictures& skins, const std::vector<int>& order);
};

/// The older builder: one strip without locks. It also keeps the worlds' level counts.
class CreateLevelButtons_QX final : public TileRowBuilder {
 public:
  static inline int totalLevelsInGame = 15;
  static inline int totalLevelsInGameW1 = 15;
  static inline int totalLevelsInGameW2 = 15;

  void CreateTiles(int total);

 private:
  void on_start() override;
};

}  // namespace game
