#pragma once

#include "game/foundation/flow/page_entrance.hpp"

namespace game {

/// A level on the level server.
struct LVO {
  std::string uname = "dummyUname";
  std::string levelname = "dummyLeveName";
  int stars = 5;
  std::string played = "111";
};

/// The online board: a ladder of numbered levels that unlock one by one, and a list of the newest. The level server
/// has no request for its levels, so nothing calls `CreatedLevelsData` and the board shows its no-data state.
class SliderControlVertical final : public Behaviour {
 public:
  static inline Ref<SliderControlVertical> mee;
  static inline bool levelsloaded = false;
  /// A level's detail popup has been opened and not closed.
  static inline bool levelboardopened = false;
  static inline int EditorLevelsUnlocked = 1;
  static inline int currentlevel_editor = 0;
  static inline int currentSlectedTab = 0;

  Ref<Object> sliderpage, newusersliderPage;  ///< the parents of the numbered buttons and of the newest rows
  /// A numbered button's children are its button, its number and its lock.
  Ref<Object> levelObj;
  Ref<Object> refObj;
  Ref<Object> loadingAnim, sortListObject;
  /// The detail popup; its children 1 to 4 show the code, the creator, the plays and the title.
  Ref<Object> levelBoard;
  Ref<Text> headTxt, dataErrorText;
  Ref<Slider> _scroller, _scrollerNew;
  std::vector<Ref<Button>> TopBtns;  ///< the top list, the newest list
  int rows = 1;                      ///< 1 builds legacy rows
  int totalButtons = 2;

  static void describe(Reflection<SliderControlVertical>& r);
  static int board_size(int unlocked);

  /// `butn` is named "Level" and its number.
  void OpenLevel(Ref<Object> butn);
  void StartCreatedlevelGame(Ref<Text> aa);
  void ShowLevelsList(int serialNo);
  /// Tries again each second until there is data.
  void CreateNewUserLevels();
  void createTiles(int num);
  void clearTiles();
  /// Adds the next level of the ladder.
  void CreatedLevelsData(const LVO& aa, int numm);

 private:
  void on_start() override;
  void add_numbered_button(int number);
  void show_list(bool newest);
  void refreshpage();
  void SetScrolValToZero();

  std::vector<LVO> levels_;
  Group iconArray;
};

/// A row of the newest-levels list.
class UserLevel_QX final : public Behaviour {
 public:
  Ref<Text> Name, Code, totalPlays;
  Ref<Object> tick;
  std::string levelNameString;

  static void describe(Reflection<UserLevel_QX>& r);
  void TimeMsg(const LVO& voo);
  void LoadThisLevel();
};

/// A row of the legacy board.
class Tile final : public Behaviour {
 public:
  Ref<ScreenText> srNoTxt, levelName, playerName, playedCount;
  Ref<ScreenTexture> playBtn;
  std::string levelNameString;

  static void describe(Reflection<Tile>& r);
  void TimeMsg(const LVO& voo);

 private:
  void on_start() override;
  void on_frame() override;
};

}  // namespace game
