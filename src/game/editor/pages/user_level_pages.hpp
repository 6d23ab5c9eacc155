#pragma once

#include "game/menus/hub/main_menu.hpp"

namespace game {

/// Owns the user-levels popup, which opens over the main menu.
class UserLevels_QX final : public HubPage {
 public:
  Ref<SelectWorld_QX> woldselectionRef;
  Ref<Object> userLevelsPop;
  Ref<Object> createPop1, downloadPop;  ///< the pages of created and of played levels
  Ref<Slider> scroll, scroll2;

  static void describe(Reflection<UserLevels_QX>& r);

  void Open() override;
  void Close() override { userLevelsPop->hide(); }
  void OpenWorldSelection();
  void OpenCreatedLvlPop();
  void OpenDownloadedLevels();
  /// Closes the board's detail popup.
  void closeuserlevelpop();

 private:
  void SetScrolValToStart();
};

class CreatedLevels_QX final : public Page {
 public:
  Ref<UserLevels_QX> userLevelsScript;
  Ref<Object> cretePop2;  ///< the create-new page

  static void describe(Reflection<CreatedLevels_QX>& r);
  /// The music makes way for the tutorial.
  static void showWeb();

  void Back();
  void OpenCreateNewPop();
  static void createTutVideo();

 private:
  void on_enable() override;
  void OnReceivedMessage();
};

/// Asks for the creator's name and the level's length, and offers the tutorial before the first level.
class CreateNewLevel_QX final : public Page {
 public:
  static constexpr std::array lengths{250, 500, 1000};

  Ref<CreatedLevels_QX> createdLvlsScripRef;
  Ref<Object> Seethetutobj;
  std::vector<Ref<Button>> distanceBtns;
  Ref<TextField> inputVal;
  Ref<Button> createLvlBtn;
  /// The creator's name at the last press of the create button.
  std::string playerNametext;

  static void describe(Reflection<CreateNewLevel_QX>& r);

  void Back();
  void checkToactivateCreateBtn() { createLvlBtn->interactable = !inputVal->text.empty(); }
  void SelectedDistance(int length);
  void OpenEditor();
  void Closeseethetut() { OpenEditor(); }
  void Gototut();

 private:
  void on_enable() override;
};

/// Asks the level server for the level with a typed code.
class DownloadLevels_QX final : public Page {
 public:
  Ref<UserLevels_QX> userLvlsScriptRef;
  Ref<TextField> inputText;
  Ref<Button> submitBtn;
  /// The code last asked for, as it was typed.
  std::string levelToDownload;

  static void describe(Reflection<DownloadLevels_QX>& r);

  void Back();
  void checkToActivate() { submitBtn->interactable = !inputText->text.empty(); }
  void DownLoadLevel();

 private:
  void on_enable() override;
};

/// Shows the code of a level that has just been published, in the editor.
class publishPop_QX final : public Page {
 public:
  Ref<Text> publishTxt;
  Ref<Object> device_note;  ///< says that the code is valid on this device only

  publishPop_QX() { val = 200; }
  static void describe(Reflection<publishPop_QX>& r);

  void ShowPublishedCode(const std::string& str) { publishTxt->text = str; }
  void Close() override;
  void Replay();
  void GoHome();
  void GoHomeMain();
  void NextLevel();
  std::string Shareit() const;
  void ShareFB() {}
  void InviteFriends() {}

 private:
  void on_enable() override;
};

}  // namespace game
