#pragma once

#include "game/editor/palette/sliding_list.hpp"

// A piece is placed in three taps: an item of the palette, a button of its sub-list, and the stage.
namespace game {

class Inventory;

class InventoryList final : public SlidingList {
 public:
  /// The catalogue. A name is also the piece's path in OBJECTS/ and its name in a level's XML.
  static constexpr std::array<std::string_view, 22> objectNames{
      "Long1",     "Long2",     "Long3",          "Up1",         "Up2",       "Up4",
      "Pipe1",     "Pipe2",     "SavePoint",      "Bomb1",       "Chain1",    "train bogi",
      "Ramp10",    "Ramp2",     "Container1",     "AnimType2",   "AnimType1", "AnimType5",
      "AnimType4", "AnimType6", "BalancingTrack", "FallingTrack"};
  static constexpr float slideValue = 180;

  static inline Ref<InventoryList> mee;
  static inline bool isOpen = false;
  static inline std::string objectNameToCreate;
  static inline Event<> isInventoryOpenEvent, isInventoryCloseEvent;

  Ref<Inventory> inventoryScript;
  Ref<Slider> _scrollBar;
  Ref<Object> ObjectHintText;

  InventoryList() : SlidingList(-y_axis * slideValue) {}
  static void describe(Reflection<InventoryList>& r);

  /// Opens it when it is closed, and closes it when it is open.
  void ShowInventoryList();
  void HideInventoryList();
  void AssignTextures();
  void ShowObjectHintText() { ObjectHintText->set_active(!ObjectHintText->is_switched_on()); }
  void OnlyShowHintText() { ObjectHintText->show(); }
  void HideObjectHintText() { ObjectHintText->hide(); }

 private:
  void on_start() override;
  void on_frame() override;
  void hide_list() override { HideInventoryList(); }
  Routine createSelectedObject();
};

/// The sub-list that slides out of a tapped item.
class InventoryObjTypeList final : public Behaviour, public ButtonRow {
 public:
  struct INVObjTypes {
    std::vector<Asset<Picture>> ObjImages;

    static void describe(Reflection<INVObjTypes>& r);
  };

  static constexpr int total = 2;
  /// The first `total` label its buttons, and never choose what is placed.
  static constexpr std::array<std::string_view, 20> objectNames{
      "BoxBiglThin",    "BoxSmallThin",  "Curve90",       "One4CircleSmall", "One4Circle",   "Ramp",     "InsideCurve",
      "SmallCone",      "HalfCircle",    "BoxAngle",      "BoxSmallThick",   "BoxBiglThick", "HalfRamp", "BigCone",
      "CurveConeSmall", "CurveConeLong", "CircleRotater", "circle",          "Booster",      "bomb"};
  static inline Ref<InventoryObjTypeList> mee;

  std::vector<INVObjTypes> ObjImagesArr;

  static void describe(Reflection<InventoryObjTypeList>& r);
  Routine AssignTextures(int index, float delay);

 private:
  void on_start() override;
};

/// An item of the palette.
class InventoryObjectBase final : public Behaviour {
 public:
  std::string objectName;
  int id = 0;
  Ref<Object> InvSubObjList;
  Ref<InventoryObjTypeList> InvObjTypeListRef;

  static void describe(Reflection<InventoryObjectBase>& r);

  void OpenSubTypes();
  void selectObjectName() { InventoryList::objectNameToCreate = objectName; }
  void CloseSubTypes();
};

/// A button of the sub-list.
class InventoryObject final : public Behaviour {
 public:
  /// The next tap on the stage places a piece.
  static inline bool objectSelected = false;

  Ref<InventoryList> inventoryListRef;
  std::string objectName;
  int objSubIndex = 0;

  static void describe(Reflection<InventoryObject>& r);
  void selectObject();
};

}  // namespace game
