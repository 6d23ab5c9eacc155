/*
 * Puts the legacy garage's item numbers onto the rider and the bike by loading numbered textures.
 * In Helmetchange the View methods take the items looked at last and the Change methods take the
 * items chosen; LegacyGarage calls them directly. The bike parts instead watch the shared
 * isbikeclicked flag and swap their texture after a delay.
 */
#include "game/garage/legacy/outfit_preview.hpp"

#include "game/garage/legacy/legacy_menu.hpp"

namespace game {
namespace {

constexpr std::string_view bike_textures = "pages/legacy_garage/BIKES/BIKE";

struct BikePart {
  std::string_view material, suffix;
};

constexpr std::array<BikePart, 7> bike_parts{{
    {"seat (Instance)", "/Seat"},
    {"fork (Instance)", "/Fork"},
    {"seatbottom (Instance)", "/Seatbottom"},
    {"engine (Instance)", "/Engine"},
    {"silencenprote (Instance)", "/Silencer"},
    {"frontfork (Instance)", "/Frontfork"},
    {"handl_rod (Instance)", "/Handle"},
}};

// Number 0 counts as 1, so "Helmets/Helmet" with 0 loads "Helmets/Helmet1". Without an object or a
// renderer nothing changes.
void wear(Object* object, std::string_view folder, int number) {
  if (!object) return;
  if (auto* renderer = object->get<Renderer>()) {
    renderer->texture = Picture::load(fmt::format("{}{}", folder, LegacyGarage::worn(number)));
  }
}

}  // namespace

static const Register<Helmetchange, biketexturechange> registered;

void Helmetchange::describe(Reflection<Helmetchange>& r) {
  r.field("Helmet", &Helmetchange::Helmet)
      .field("Jersey", &Helmetchange::Jersey)
      .field("Paint", &Helmetchange::Paint)
      .action("Changehelmettexture", &Helmetchange::Changehelmettexture)
      .action("Changejersytexture", &Helmetchange::Changejersytexture)
      .action("Changepainttexture", &Helmetchange::Changepainttexture)
      .action("Changepacktexture", &Helmetchange::Changepacktexture)
      .action("Viewhelmettexture", &Helmetchange::Viewhelmettexture)
      .action("Viewjersytexture", &Helmetchange::Viewjersytexture)
      .action("Viewpainttexture", &Helmetchange::Viewpainttexture)
      .action("Viewpacktexture", &Helmetchange::Viewpacktexture)
      .action("Wearchosen", &Helmetchange::Wearchosen);
}

// An unset Helmet falls back to the object this component sits on, while an unset Jersey or Paint
// is skipped.
void Helmetchange::wear_helmet(int number) { wear(Helmet ? Helmet.get() : &object(), "Helmets/Helmet", number); }
void Helmetchange::wear_jersey(int number) { wear(Jersey.get(), "Jersey/jersy", number); }
void Helmetchange::wear_pants(int number) { wear(Paint.get(), "Pants/pant", number); }

void Helmetchange::Changehelmettexture() { wear_helmet(Menu::counthelmet); }
void Helmetchange::Changejersytexture() { wear_jersey(Menu::countjersey); }
void Helmetchange::Changepainttexture() { wear_pants(Menu::countpaint); }
void Helmetchange::Changepacktexture() {
  wear_helmet(Menu::countpack);
  wear_jersey(Menu::countpack);
  wear_pants(Menu::countpack);
}
void Helmetchange::Viewhelmettexture() { wear_helmet(Menu::helmetcount); }
void Helmetchange::Viewjersytexture() { wear_jersey(Menu::jerseycount); }
void Helmetchange::Viewpainttexture() { wear_pants(Menu::paintcount); }
void Helmetchange::Viewpacktexture() {
  wear_helmet(Menu::packcount);
  wear_jersey(Menu::packcount);
  wear_pants(Menu::packcount);
}

// The pack goes on first, and single pieces above 1 then replace its parts, so the order matters.
// With pack 4, helmet 1, jersey 6 and pants 1, the rider wears helmet 4, jersey 6 and pants 4.
void Helmetchange::Wearchosen() {
  Changepacktexture();
  if (Menu::counthelmet > 1) Changehelmettexture();
  if (Menu::countjersey > 1) Changejersytexture();
  if (Menu::countpaint > 1) Changepainttexture();
}

void biketexturechange::describe(Reflection<biketexturechange>& r) {
  r.action("changebiketexture", &biketexturechange::changebiketexture);
}

// The material name must match exactly. "seat (Instance)" and bike 3 give
// "pages/legacy_garage/BIKES/BIKE3/Seat3"; an unknown material gives an empty path, and wear then
// keeps the texture.
std::string biketexturechange::texture_path(std::string_view material, int bike) {
  for (const BikePart& part : bike_parts) {
    if (part.material == material) return fmt::format("{}{}{}{}", bike_textures, bike, part.suffix, bike);
  }
  return {};
}

void biketexturechange::on_start() {
  isbikeclicked = false;
  wear(Menu::countbike);
}

void biketexturechange::on_frame() {
  // The flag stays set until False runs, so this schedules a call on each frame of the wait.
  if (isbikeclicked) after(0.75f, &biketexturechange::False);
}

void biketexturechange::False() {
  changebiketexture();
  isbikeclicked = false;
  // Drops the calls still waiting, which would otherwise repeat the swap.
  cancel(&biketexturechange::False);
}

void biketexturechange::changebiketexture() { wear(Menu::bikenumber); }

void biketexturechange::wear(int bike) {
  auto* renderer = object().get<Renderer>();
  if (!renderer) return;
  const std::string path = texture_path(renderer->material().name(), LegacyGarage::worn(bike));
  if (!path.empty()) renderer->texture = Picture::load(path);
}

}  // namespace game
