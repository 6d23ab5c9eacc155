#pragma once

#include "game/prelude.hpp"

namespace game {

/// Shows the stored name and avatar.
class ProfileDisplay : public Behaviour {
 public:
  /// Each has an image; the stored avatar is an index into them.
  std::vector<Ref<Object>> avatarAll;
  Ref<Image> displayAvatar;
  Ref<Text> displayField;
  /// Shown while there is no name.
  Ref<Object> nameless;

  static void describe(Reflection<ProfileDisplay>& r);
  void show_profile() const;
};

class user_Pref final : public ProfileDisplay {
  void on_start() override { show_profile(); }
};

/// The profile dialog: a name, then an avatar. Once both are stored it stays hidden.
class loginScript final : public ProfileDisplay {
 public:
  Ref<Object> loginDialogue, userNameDialogue, avatarDialogue;
  Ref<TextField> inputField;
  Ref<Text> warningText;
  /// The highlight of each avatar.
  std::vector<Ref<Graphic>> avatarHovers;
  std::string userName;
  int avatarCount = 0;

  static void describe(Reflection<loginScript>& r);
  void storeName();
  void avatar1(int temp);
  void okAvatarDialogue();
  void warningOFF() { warningText->text.clear(); }

 private:
  void on_create() override;
};

}  // namespace game
