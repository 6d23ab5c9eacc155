#pragma once

#include "game/editor/store/level_codes.hpp"

// The lists of created and played levels, and their items.
namespace game {

class LevelListItem : public Behaviour {
 public:
  std::string levelName;
  Ref<Object> playBtn;

  static void describe(Reflection<LevelListItem>& r);
  std::string Share() const { return share_text(levelName); }

 protected:
  static bool is_hit(const Ref<Object>& button, Vec2 position);
};

class prevCreated final : public LevelListItem {
 public:
  /// A stored level is being edited, and every save goes to `overwriteLevelName`.
  static inline bool lvledit = false;
  static inline std::string overwriteLevelName;

  std::string NameStringUname = "users";
  Ref<Image> createlvlGui;
  Ref<Text> createdlvlcode, totalPlays;
  Ref<Object> editlvl, sharebtn, published;

  static void describe(Reflection<prevCreated>& r);
  void show_as_published(bool is_published);
  void PlayLevel();
  void EditLevel();
  /// For buttons that are screen textures.
  void clickcontrol(Vec2 position);

 private:
  void on_start() override { createdlvlcode->text = levelName; }
};

class prevDonloaded final : public LevelListItem {
 public:
  Ref<Image> myLvlGui;
  Ref<Text> downloadlvlcodetext;
  bool playactive = true;

  static void describe(Reflection<prevDonloaded>& r);
  void PlayDLoadedLevel();
  void clickcontrol(Vec2 position);

 private:
  void on_start() override;
};

/// Makes one item for each code of a stored list, once in a scene.
class LevelList : public Behaviour {
 public:
  Ref<Object> refObj, sliderpage;
  Ref<Object> empty_note;          ///< shows while the list has no item
  std::vector<Asset<Picture>> aa;  ///< a picture of each theme
  Ref<Slider> _scroller;

  static void describe(Reflection<LevelList>& r);
  void SetScrolValToZero() { _scroller->set_value(0); }

 protected:
  void on_create() override { after(0.5f, &LevelList::SetScrolValToZero); }
  void build(const CodeList& list);

 private:
  virtual void fill(Object& item, const LevelKeys& keys, Asset<Picture> thumbnail) = 0;

  bool is_built_ = false;
};

class SlidercreatelvlControlHorizontal final : public LevelList {
 public:
  static inline Ref<SlidercreatelvlControlHorizontal> mee;
  /// The item made last is unpublished.
  static inline bool createlvledit = false;

  void setCreatedItems() { build(created_levels); }

 private:
  void on_create() override;
  void fill(Object& item, const LevelKeys& keys, Asset<Picture> thumbnail) override;
};

class SliderControlHorizontal final : public LevelList {
 public:
  static inline Ref<SliderControlHorizontal> mee;

  void setDownloadedItems() { build(played_levels); }

 private:
  void on_create() override;
  void fill(Object& item, const LevelKeys& keys, Asset<Picture> thumbnail) override;
};

/// Asks the level server for the level, and plays it when it arrives.
void play_user_level(const std::string& code);

}  // namespace game
