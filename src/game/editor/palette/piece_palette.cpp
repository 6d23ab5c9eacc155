/*
 * Turns taps into placed pieces. InventoryList fills its row with one button per catalogue name,
 * and a tapped item leaves its name in objectNameToCreate while its sub-list slides out. A button
 * of the sub-list then sets objectSelected, and the next press on the stage hands the name to
 * creatObject and clears the flag. These values are static and outlive the scene's objects, so
 * on_start sets them anew. The palette and the theme picker close each other through their open
 * events.
 */
#include "game/editor/palette/piece_palette.hpp"

#include "game/editor/palette/piece_factory.hpp"
#include "game/editor/palette/theme_picker.hpp"
#include "game/editor/scene/main_view.hpp"
#include "game/editor/tutorial/tutorial.hpp"

namespace game {
namespace {

constexpr float stage_top = 0.7f;  // of the screen's height
// The sub-list's places above and below its item, in screen widths.
constexpr float sub_list_closed = 0.5f, sub_list_open = -0.18f;

Vec3 sub_list_place(const Object& item, float widths) { return item.position() + y_axis * widths * screen::size().x; }

}  // namespace

static const Register<InventoryList, InventoryObjTypeList, InventoryObjectBase, InventoryObject> registered;

void InventoryList::describe(Reflection<InventoryList>& r) {
  using I = InventoryList;
  r.base<SlidingList>().field("inventoryScript", &I::inventoryScript).field("_scrollBar", &I::_scrollBar);
  r.field("ObjectHintText", &I::ObjectHintText).action("ShowInventoryList", &I::ShowInventoryList);
}

void InventoryList::on_start() {
  mee = this;
  isOpen = false;
  objectNameToCreate.clear();
  fill_up_to(count_of(objectNames));
  after(1, &InventoryList::AssignTextures);
  ThemesList::isThemesOpenEvent.add(*this, &InventoryList::HideInventoryList);
  // This toggles, so with isOpen cleared above it opens the palette.
  ShowInventoryList();
}

void InventoryList::AssignTextures() {
  for (int i = 0; i < count_of(items); ++i) {
    items[i]->override_sprite = entry(inventoryScript->ObjImages, i);
    auto& item = items[i]->object().require<InventoryObjectBase>();
    item.objectName = objectNames[i];
    item.id = i;
  }
  _scrollBar->set_value(0);
}

void InventoryList::ShowInventoryList() {
  isOpen = !isOpen;
  slide(isOpen);
  if (!isOpen) return isInventoryCloseEvent.raise();
  isInventoryOpenEvent.raise();
  HideObjectHintText();
  // Opening the palette disarms a piece that was chosen but not yet placed; a sub-list button must
  // be tapped again.
  InventoryObject::objectSelected = false;
}

void InventoryList::HideInventoryList() {
  log::debug("hide Inventory {}", to_text(isOpen));
  // ShowInventoryList toggles, so calling it on a closed palette would open it.
  if (!isOpen) return;
  HideObjectHintText();
  ShowInventoryList();
}

void InventoryList::on_frame() {
  // A press on a button, or one in a test ride, would otherwise drop an armed piece where it was made.
  if (input::pointer_pressed() && !ui::press_was_on_ui() && !MainView::nowinTestMode) start(createSelectedObject());
}

// The pointer and the flag are read after the wait, so of two quick presses the second finds the
// flag cleared and places nothing. The top 30 percent of the screen is refused: at a height of
// 1000, a pointer at 700 or above ends here and the piece stays armed.
Routine InventoryList::createSelectedObject() {
  co_await seconds(0.1f);
  if (input::pointer().y >= stage_top * screen::size().y) co_return;
  // An empty name would be found in every catalogue name, and creatObject would make them all.
  if (!InventoryObject::objectSelected || objectNameToCreate.empty()) co_return;
  inventoryScript->creatObject(objectNameToCreate);
  HideObjectHintText();
  InventoryObject::objectSelected = false;
}

void InventoryObjTypeList::INVObjTypes::describe(Reflection<INVObjTypes>& r) {
  r.field("ObjImages", &INVObjTypes::ObjImages);
}

void InventoryObjTypeList::describe(Reflection<InventoryObjTypeList>& r) {
  r.field("gob", &InventoryObjTypeList::gob).field("ObjImagesArr", &InventoryObjTypeList::ObjImagesArr);
}

void InventoryObjTypeList::on_start() {
  mee = this;
  fill_up_to(total);
}

Routine InventoryObjTypeList::AssignTextures(int index, float delay) {
  co_await seconds(delay);
  log::debug("assignTextures to sub types of objects");
  for (int k = 0; k < count_of(items); ++k) {
    items[k]->override_sprite = entry(entry(ObjImagesArr, index).ObjImages, k);
    auto& button = items[k]->object().require<InventoryObject>();
    button.objectName = objectNames[k];
    button.objSubIndex = k;
  }
}

void InventoryObjectBase::describe(Reflection<InventoryObjectBase>& r) {
  using I = InventoryObjectBase;
  r.field("InvSubObjList", &I::InvSubObjList).field("InvObjTypeListRef", &I::InvObjTypeListRef);
  r.action("OpenSubTypes", &I::OpenSubTypes).action("selectObjectName", &I::selectObjectName);
  r.action("CloseSubTypes", &I::CloseSubTypes);
}

void InventoryObjectBase::OpenSubTypes() {
  selectObjectName();
  // Closing first stops a slide under way and puts the sub-list above this item, so it comes down
  // from there. Done after move_to, it would cancel the new slide.
  CloseSubTypes();
  move_to(*InvSubObjList, {.xyz = sub_list_place(object(), sub_list_open), .time = 0.5f});
  start(InvObjTypeListRef->AssignTextures(id, 0.2f));
}

void InventoryObjectBase::CloseSubTypes() {
  stop_tweens(*InvSubObjList);
  InvSubObjList->set_position(sub_list_place(object(), sub_list_closed));
}

void InventoryObject::describe(Reflection<InventoryObject>& r) {
  r.field("inventoryListRef", &InventoryObject::inventoryListRef)
      .action("selectObject", &InventoryObject::selectObject);
}

void InventoryObject::selectObject() {
  objectSelected = true;
  log::debug("objectSelected  {}", to_text(objectSelected));
  inventoryListRef->OnlyShowHintText();
  Tutorialhelp::advance();
}

}  // namespace game
