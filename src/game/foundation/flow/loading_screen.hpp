#pragma once

#include "game/prelude.hpp"

namespace game {

/// The loading screen, which outlives scenes. It stays up after a load until the new scene hides it.
class loading final : public Behaviour {
 public:
  static inline Ref<loading> Instance;
  static inline std::shared_ptr<SceneLoad> asyncObject;
  static inline Vec3 ImgOrgPos;
  static inline std::string levelname;

  Ref<Object> img;
  Ref<Text> progressTxt;
  Ref<Object> bikeImg;

  static void describe(Reflection<loading>& r);

  /// Works without a loading screen too.
  static void LoadTheLevel(const std::string& str);
  void HandleActive(bool On);

 private:
  void on_create() override;
  void on_frame() override;
  void on_scene_loaded() override;
  void show_overlay();
  void show_progress(std::string text);

  Vec3 bike_rest_;
};

/// Moves straight on to the scene with that build index.
class LoadingManager final : public Behaviour {
 public:
  int SceneNumber = 0;

  static void describe(Reflection<LoadingManager>& r);

 private:
  void on_start() override { scenes::load(SceneNumber); }
};

}  // namespace game
