#pragma once

#include "game/foundation/flow/page_entrance.hpp"

namespace game {

/// Dresses the rider of one preview bike. A rider without a ragdoll leaves those renderers unset.
class RBike_Upgrade final : public Behaviour {
 public:
  Ref<Renderer> anim_helmet, ragdoll_helmet, anim_jacket, ragdoll_jacket, anim_pant, ragdoll_pant;

  static void describe(Reflection<RBike_Upgrade>& r);

  // Without a texture the garment keeps the one it has.
  void SetHelmetTexture(const Asset<Picture>& texture);
  void SetCharJacketTexture(const Asset<Picture>& texture);
  void SetCharPantTexture(const Asset<Picture>& texture);
};

/// The bike and rider on show, and the garage's record of what is chosen.
class BikeUpgrade_Menu final : public Behaviour {
 public:
  static inline Ref<BikeUpgrade_Menu> Instance;

  // Item numbers, from 1.
  int current_bikeMenu = 1, current_jacketMenu = 1, current_pantMenu = 1, current_helmetMenu = 1;
  Group bikes;
  Ref<Object> Bike;  ///< the one on show
  std::vector<Asset<Picture>> helmets, jackets, pants;

  static void describe(Reflection<BikeUpgrade_Menu>& r);

  // These count from 0. An index past a list leaves that part as it is.
  void UpdateBike(int index);
  void ShowBike(int index);
  void ShowChar(int index) { dress(index, index, index); }
  /// Shows the four chosen items.
  void show_choice();

 private:
  void on_create() override { UpdateBike(0); }
  void on_start() override { Instance = this; }
  void dress(int helmet, int jacket, int pant);
};

/// Turns `CamPoint` with a drag that begins on the bike, and lets it coast.
class ObjectOrbitRotator final : public Behaviour {
 public:
  Ref<Object> CamPoint;
  Ref<Camera> Cam;
  bool canRotate = false;
  bool isDown = false;
  float initx = 0, xdiff = 0;  ///< pixels
  float offsetx = 0;           ///< degrees a frame

  static void describe(Reflection<ObjectOrbitRotator>& r);

 private:
  void on_frame() override;
  void on_disable() override { canRotate = isDown = false; }
  bool points_at_bike() const;
};

}  // namespace game
