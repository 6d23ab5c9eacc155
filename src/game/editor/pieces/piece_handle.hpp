#pragma once

#include "game/prelude.hpp"

namespace game {

/// The handle that picks, moves, turns and deletes placed pieces. It waits off stage while none is picked.
class RTController final : public Behaviour {
 public:
  /// What may be picked. It may hold destroyed pieces.
  static inline std::vector<Ref<Object>> InventortList;
  /// The piece that the handle belongs to, and the one under edit, which each press clears first.
  static inline Ref<Object> highLightedObject, selectedObject;
  static inline bool ControllerOnScreen = false;
  static inline bool SnapOn = false;

  Ref<Camera> cameraUsing;
  float gridSize = 1;
  /// The tutorial's two goals have been met.
  bool Poslock = false, Rotlock = false;

  static void describe(Reflection<RTController>& r);
  static void DeleteObject();
  /// Takes the selected piece out of the level.
  static void remove_selection();

 private:
  void on_start() override;
  void on_frame() override;
  void on_late_frame() override;
  void on_press() override;

  void release();
  void press();
  Object* cast_pointer_ray() const;
  void begin_turn();
  void begin_move();
  void turn();
  void move();
  void park();
  /// Sizes the handle so that its ring lies over no button.
  void fit_between_buttons();
  void end_for_tutorial();
  void set_plane_alpha(std::string_view plane, float alpha);
  float pointer_angle() const;
  /// The world point under the pointer, as far from the camera as `z` is.
  Vec2 pointer_at(float z) const;

  bool isRotating = false, isTranslating = false;
  float rotoffset = 0;
  Vec2 transOffset;
  Vec2 snap_offset_, snapped_pointer_;
};

}  // namespace game
