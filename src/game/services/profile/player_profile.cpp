/*
 * Shows the stored player name and avatar, and runs the dialog that first asks for them. The
 * dialog goes in order: storeName keeps the name and moves on to the avatars, avatar1 marks a
 * choice, and okAvatarDialogue stores it and shows the finished profile. The settings are the only
 * link between the dialog and the other displays, which read them when they start.
 */
#include "game/services/profile/player_profile.hpp"

namespace game {
namespace {

constexpr std::string_view name_key = "playerName", avatar_key = "userAvatar", complete_key = "login";

}  // namespace

static const Register<user_Pref, loginScript> registered;

void ProfileDisplay::describe(Reflection<ProfileDisplay>& r) {
  r.field("avatarAll", &ProfileDisplay::avatarAll).field("displayAvatar", &ProfileDisplay::displayAvatar);
  r.field("nameless", &ProfileDisplay::nameless);
  r.field("displayField", &ProfileDisplay::displayField).action("show_profile", &ProfileDisplay::show_profile);
}

void ProfileDisplay::show_profile() const {
  displayField->text = settings::get_string(name_key);
  if (nameless) nameless->set_active(displayField->text.empty());
  displayAvatar->sprite = entry_or_first(avatarAll, settings::get_int(avatar_key))->require<Image>().sprite;
}

void loginScript::describe(Reflection<loginScript>& r) {
  using L = loginScript;
  r.base<ProfileDisplay>().field("loginDialogue", &L::loginDialogue).field("userNameDialogue", &L::userNameDialogue);
  r.field("avatarDialogue", &L::avatarDialogue).field("inputField", &L::inputField);
  r.field("warningText", &L::warningText).field("avatarHovers", &L::avatarHovers);
  r.action("storeName", &L::storeName).action("avatar1", &L::avatar1).action("okAvatarDialogue", &L::okAvatarDialogue);
}

void loginScript::on_create() {
  const bool is_complete = settings::get_int(complete_key) != 0;
  loginDialogue->set_active(!is_complete);
  if (is_complete) show_profile();
  // Runs even when the profile is complete, so that the highlights and avatarCount start out
  // agreeing on the first avatar.
  avatar1(0);
}

void loginScript::storeName() {
  if (inputField->text.empty()) {
    warningText->text = "Please enter name...";
    // An empty name stores nothing and leaves the dialog at this step; the warning clears itself
    // after 0.4 s.
    return after(0.4f, &loginScript::warningOFF);
  }
  displayField->text = userName = inputField->text;
  settings::set_string(name_key, userName);
  userNameDialogue->hide();
  avatarDialogue->show();
}

void loginScript::avatar1(int temp) {
  for (int i = 0; i < count_of(avatarHovers); ++i) avatarHovers[i]->set_enabled(i == temp);
  avatarCount = temp;
}

void loginScript::okAvatarDialogue() {
  settings::set_int(avatar_key, avatarCount);
  // Set only here, after the avatar. A player who leaves after giving just a name is therefore
  // asked again at the next start.
  settings::set_int(complete_key, 1);
  loginDialogue->hide();
  show_profile();
}

}  // namespace game
