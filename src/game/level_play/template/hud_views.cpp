/*
 * Ties the parts of the truck level's panels to names, so that a scene can fill them in; the
 * panels have no behaviour of their own here, and other classes write to their parts.
 */
#include "game/level_play/template/hud_views.hpp"

namespace game {

// A new panel class has to join this list as well as get its describe. LevelObject is listed
// without one, as it has no fields.
static const Register<MainUI_ViewPresenter, LevelComplete_ViewPresenter, Gameover_ViewPresenter,
                      PausePanel_ViewPresenter, LevelObjectivePanel_ViewPresenter, LevelManager_ViewPresenter,
                      LevelObject>
    registered;

// The strings are the names the parts are bound by, so renaming a member must leave its string
// alone or existing bindings no longer match.
void MainUI_ViewPresenter::describe(Reflection<MainUI_ViewPresenter>& r) {
  r.field("Timer_Text", &MainUI_ViewPresenter::Timer_Text).field("LevelText", &MainUI_ViewPresenter::LevelText);
  r.field("btn_pauseButton", &MainUI_ViewPresenter::btn_pauseButton);
}

void LevelComplete_ViewPresenter::describe(Reflection<LevelComplete_ViewPresenter>& r) {
  r.field("next_btn", &LevelComplete_ViewPresenter::next_btn);
  r.field("restartLevel_btn", &LevelComplete_ViewPresenter::restartLevel_btn);
  r.field("mainMenu_btn", &LevelComplete_ViewPresenter::mainMenu_btn);
}

void Gameover_ViewPresenter::describe(Reflection<Gameover_ViewPresenter>& r) {
  r.field("restartLevel_btn", &Gameover_ViewPresenter::restartLevel_btn);
  r.field("mainMenu_btn", &Gameover_ViewPresenter::mainMenu_btn);
}

void PausePanel_ViewPresenter::describe(Reflection<PausePanel_ViewPresenter>& r) {
  r.field("_objectiveText", &PausePanel_ViewPresenter::_objectiveText);
}

void LevelObjectivePanel_ViewPresenter::describe(Reflection<LevelObjectivePanel_ViewPresenter>& r) {
  r.field("_objectiveText", &LevelObjectivePanel_ViewPresenter::_objectiveText);
}

// Both actions lead to empty methods, so calling them by name is accepted and changes nothing.
void LevelManager_ViewPresenter::describe(Reflection<LevelManager_ViewPresenter>& r) {
  r.action("Load_Level", &LevelManager_ViewPresenter::Load_Level);
  r.action("Update_LevelViewPresenter", &LevelManager_ViewPresenter::Update_LevelViewPresenter);
}

}  // namespace game
