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
/// How far above a new piece the road is looked for, and how many pieces in between may be looked through.
constexpr float road_search_height = 1000;
constexpr int most_pieces_looked_through = 64;
constexpr float past_a_piece = 0.01f;

/// The height of the road's top at `x`, when it lies above `below`: a piece made under the road, as by a tap on its
/// deck or its supports, is lifted onto it. Pieces in the air above the road are seen through.
std::optional<float> road_top_above(Vec2 below) {
  const Object* road = find_object("Plane003");
  if (!road) return {};
  Ray ray{{below.x, below.y + road_search_height, 0}, -y_axis};
  float length = road_search_height;
  for (int looked = 0; looked < most_pieces_looked_through; ++looked) {
    const RayHit3D hit = raycast_3d(ray, length);
    if (!hit) return {};
    if (hit.collider->object().is_within(*road)) return hit.point.y;
    ray.origin = hit.point - y_axis * past_a_piece;
    length -= hit.distance + past_a_piece;
  }
  return {};
}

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
  if (const std::optional<float> road_top = road_top_above(point)) point.y = *road_top;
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
