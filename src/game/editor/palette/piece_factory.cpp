#include "game/editor/palette/piece_factory.hpp"

#include "game/editor/palette/piece_palette.hpp"
#include "game/editor/pieces/piece_handle.hpp"
#include "game/editor/scene/editor_helpers.hpp"
#include "game/editor/scene/main_view.hpp"
#include "game/editor/store/level_store.hpp"
#include "game/editor/store/level_xml.hpp"
#include "game/editor/tutorial/older_tutorial.hpp"
#include "game/editor/tutorial/tutorial.hpp"

namespace game {
namespace {

constexpr float spawn_distance = 28;

}  // namespace

static const Register<Inventory> registered;

void Inventory::describe(Reflection<Inventory>& r) { r.field("ObjImages", &Inventory::ObjImages); }

void Inventory::creatObject(std::string name) {
  // A level with more could not be opened again. Refused, it makes no sound of a piece placed.
  const auto placed = std::ranges::count_if(MainView::allobjs, [](const Ref<Object>& piece) { return bool{piece}; });
  if (static_cast<size_t>(placed) + LevelParser::unread_pieces.size() >= level_xml::most_pieces) {
    if (LevelParser::mee) LevelParser::mee->show_notice(level_xml::beyond_the_limit("No room for more"));
    return;
  }
  Leveleditorsound::ask("Checksound", int{Leveleditorsound::placed});
  point = Ref<Camera> { Camera::main() } -> ray_through(input::pointer()).at(spawn_distance);
  log::debug("Obj to create :: {}", name);
  Tutorialhelp::advance();
  if (TutorialCheck* tutorial = TutorialCheck::running(); tutorial && !tutorial->accepts_piece(name)) return;
  show_legacy_controls(false);

  for (const std::string_view listed : InventoryList::objectNames) {
    if (listed.find(name) == std::string_view::npos) continue;
    if (const Asset<Template> source = level_xml::piece_template(listed)) ApplyRtController(spawn(*source), name);
  }
}

void Inventory::ApplyRtController(Object& obj, const std::string& name) {
  obj.set_name(name);
  obj.set_position({point, 0});
  obj.set_tag(placed_piece_tag);
  MainView::allobjs.emplace_back(obj);
  if (Object* handle = find_object("RTControllers")) handle->set_position(obj.position());
  RTController::InventortList.emplace_back(obj);
  RTController::selectedObject = RTController::highLightedObject = obj;
}

}  // namespace game
