#include "game/level_play/template/hud_views.hpp"

namespace game {

static const Register<PausePanel_ViewPresenter, LevelObjectivePanel_ViewPresenter, LevelManager_ViewPresenter,
                      LevelObject>
    registered;

void PausePanel_ViewPresenter::describe(Reflection<PausePanel_ViewPresenter>& r) {
  r.field("_objectiveText", &PausePanel_ViewPresenter::_objectiveText);
}

void LevelObjectivePanel_ViewPresenter::describe(Reflection<LevelObjectivePanel_ViewPresenter>& r) {
  r.field("_objectiveText", &LevelObjectivePanel_ViewPresenter::_objectiveText);
}

void LevelManager_ViewPresenter::describe(Reflection<LevelManager_ViewPresenter>& r) {
  r.action("Load_Level", &LevelManager_ViewPresenter::Load_Level);
  r.action("Update_LevelViewPresenter", &LevelManager_ViewPresenter::Update_LevelViewPresenter);
}

}  // namespace game
