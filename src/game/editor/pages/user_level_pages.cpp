#include "game/editor/pages/user_level_pages.hpp"

#include "game/menus/hub/world_page.hpp"

namespace game {

static const Register<UserLevels_QX> registered;

void UserLevels_QX::describe(Reflection<UserLevels_QX>& r) {
  r.base<HubPage>().field("woldselectionRef", &UserLevels_QX::woldselectionRef);
  r.field("userLevelsPop", &UserLevels_QX::userLevelsPop);
  r.action("OpenWorldSelection", &UserLevels_QX::OpenWorldSelection);
}

void UserLevels_QX::Open() {
  userLevelsPop->show();
  Menu_Korvane::IsMultiPlayer = false;
}

void UserLevels_QX::OpenWorldSelection() {
  Close();
  woldselectionRef->Open();
}

}  // namespace game
