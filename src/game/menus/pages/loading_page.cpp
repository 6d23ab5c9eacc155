/*
 * Registers the loading page and exposes its opening and closing as actions.
 */
#include "game/menus/pages/loading_page.hpp"

namespace game {

static const Register<LoadingPage> registered;

void LoadingPage::describe(Reflection<LoadingPage>& r) {
  r.action("Open", &LoadingPage::Open).action("Close", &LoadingPage::Close);
}

}  // namespace game
