#pragma once

#include "game/menus/hub/main_menu.hpp"

namespace game {

/// Owns the user-levels popup, which opens over the main menu.
class UserLevels_QX final : public HubPage {
 public:
  Ref<SelectWorld_QX> woldselectionRef;
  Ref<Object> userLevelsPop;

  static void describe(Reflection<UserLevels_QX>& r);

  void Open() override;
  void Close() override { userLevelsPop->hide(); }
  void OpenWorldSelection();
};

class CreatedLevels_QX final : public Page {
 public:
  Ref<UserLevels_QX> userLevelsScript;

  void Back() {
    Close();
    userLevelsScript->Open();
  }
};

class CreateNewLevel_QX final : public Page {
 public:
  Ref<CreatedLevels_QX> createdLvlsScripRef;

  void Back() {
    Close();
    createdLvlsScripRef->Open();
  }
};

class DownloadLevels_QX final : public Page {
 public:
  Ref<UserLevels_QX> userLvlsScriptRef;

  void Back() {
    Close();
    userLvlsScriptRef->Open();
  }
};

}  // namespace game
