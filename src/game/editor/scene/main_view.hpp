#pragma once

#include "game/prelude.hpp"

namespace game {

class SmoothFollowCs;

/// Runs the editor scene from the editor's camera: the two modes, the test bike, and the view's moves and zoom.
class MainView final : public Behaviour {
 public:
  static inline Ref<MainView> mee;
  /// The placed pieces, in the order they are saved. It may hold destroyed ones.
  static inline std::vector<Ref<Object>> allobjs;
  static inline bool nowinTestMode = false;
  static inline bool selctedoneobj = false;
  static inline bool OjbDragging = false;
  /// The delete button, in pixels from the top left. Empty until it has first been drawn.
  static inline Rect closeBtnBox;
  static inline Event<> IsEditorModeEvent, IsTestingModeEvent;

  Ref<Camera> camref;
  Ref<SmoothFollowCs> follower;
  Asset<Template> originalBikeRef;
  Ref<Object> originalBike, dummyBike;
  Ref<Object> testSceneBtn, editSceneBtn, startPointBtn, endPointBtn;
  Ref<Object> NewlevelCompletesetup;
  std::vector<Asset<Sound>> playareaSound;
  Asset<Picture> deleteStyl;
  bool isloaded = true;
  bool iscrashed = false;
  /// The four codes published last, the newest first.
  std::string lv1, lv2, lv3, lv4;

  static void describe(Reflection<MainView>& r);

  void gotoTestScene();
  void EditMode();
  /// `EditMode` for an end screen: it also forgets the ride's sound and restart point.
  void gotoEditScene();
  void checkLevels();
  /// Puts the kill plane well below the lowest piece.
  static void LowestValue();

  void gotoStartPoint();
  void gotoEndPoint();
  /// One step, while its button is held.
  void ZoomIn();
  void ZoomOut();
  void ZoomInStarts() { canZoomIn = true; }
  void ZoomInEnds() { canZoomIn = false; }
  void ZoomOutStarts() { canZoomOut = true; }
  void ZoomOutEnds() { canZoomOut = false; }
  bool IsSizeLimitsCrossed();
  void FitToScreen();

 private:
  void on_create() override;
  void on_start() override;
  void on_frame() override;
  void on_gui() override;

  void set_mode(bool testing);
  void remove_test_bike();
  void switchButtons();
  Routine resetBike();

  void move_view();
  void stopcamera();
  bool begin_point_move(bool to_start);
  void Makefalse();
  void zoom_by(float steps);

  Vec3 Startposition;
  bool makeCameMove = true;
  bool isStart = false, isEnd = false;
  bool canZoomIn = false, canZoomOut = false;
};

/// Shows or hides the legacy bike's on-screen controls, in a scene that has them.
void show_legacy_controls(bool shown);

}  // namespace game
