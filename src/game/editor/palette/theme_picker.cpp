/*
 * Offers one button per theme and shows the chosen one. A tap on a button closes the open list,
 * shows the theme, raises ThemeChangedEvent and then stores the number in Menu::skyboxnumber, from
 * which on_start picks the theme. Opening the palette closes the list through
 * isInventoryOpenEvent.
 */
#include "game/editor/palette/theme_picker.hpp"

#include "game/editor/palette/piece_palette.hpp"
#include "game/editor/store/level_xml.hpp"
#include "game/garage/legacy/legacy_menu.hpp"

namespace game {

static const Register<ThemesList, ThemeObject> registered;

void ThemesList::describe(Reflection<ThemesList>& r) {
  r.base<SlidingList>().field("themes", &ThemesList::themes).field("ThemeSkins", &ThemesList::ThemeSkins);
  r.action("ShowThemesList", &ThemesList::ShowThemesList);
}

void ThemesList::on_start() {
  mee = this;
  isOpen = false;
  fill_up_to(level_xml::theme_count);
  after(1, &ThemesList::AssignTextures);
  ChangeThemeTo(Menu::skyboxnumber);
  InventoryList::isInventoryOpenEvent.add(*this, &ThemesList::HideThemesList);
}

void ThemesList::AssignTextures() {
  for (int i = 0; i < count_of(items); ++i) {
    items[i]->override_sprite = entry(ThemeSkins, i);
    items[i]->object().require<ThemeObject>().themeId = i;
  }
}

void ThemesList::ShowThemesList() {
  isOpen = !isOpen;
  slide(isOpen);
  isThemesOpenEvent.raise();
}

void ThemesList::HideThemesList() {
  log::debug("hide Themes {}", to_text(isOpen));
  // No event is raised here, so the palette's opening, which leads here, does not come back to the
  // palette.
  if (std::exchange(isOpen, false)) slide(false);
}

void ThemesList::ChangeThemeTo(int val) {
  show_only(themes, level_xml::valid_theme(val));
  ThemeChangedEvent.raise();
}

void ThemeObject::describe(Reflection<ThemeObject>& r) {
  r.field("themeListRef", &ThemeObject::themeListRef).action("changeTheme", &ThemeObject::changeTheme);
}

void ThemeObject::changeTheme() {
  themeListRef->ShowThemesList();
  themeListRef->ChangeThemeTo(themeId);
  // Stored last, so a listener of ThemeChangedEvent still finds the previous number in it.
  Menu::skyboxnumber = themeId;
}

}  // namespace game
