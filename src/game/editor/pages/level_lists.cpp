/*
 * A list turns stored level codes into items, and each item keeps its code in levelName, which
 * playing, editing and sharing all start from. LevelList::build does the common work and leaves
 * the rest to the subclass's fill. Playing and editing both end in LevelParser::getLevelDataAt,
 * with a flag that tells them apart, and both do nothing while there is no parser.
 */
#include "game/editor/pages/level_lists.hpp"

#include "game/editor/store/level_store.hpp"

namespace game {
namespace {

constexpr int code_letters_across = 45;

}  // namespace

static const Register<prevCreated, prevDonloaded, SlidercreatelvlControlHorizontal, SliderControlHorizontal> registered;

void play_user_level(const std::string& code) {
  if (LevelParser::mee) LevelParser::mee->getLevelDataAt(code, false);
}

void LevelListItem::describe(Reflection<LevelListItem>& r) {
  r.field("playBtn", &LevelListItem::playBtn).action("Share", &LevelListItem::Share);
}

// A button that is unset, inactive or without a screen texture is never hit, so clickcontrol can
// be called whatever kind of buttons the item has.
bool LevelListItem::is_hit(const Ref<Object>& button, Vec2 position) {
  const auto* texture = button && button->is_active() ? button->get<ScreenTexture>() : nullptr;
  return texture && texture->contains(position);
}

void prevCreated::describe(Reflection<prevCreated>& r) {
  using P = prevCreated;
  r.base<LevelListItem>().field("createlvlGui", &P::createlvlGui).field("createdlvlcode", &P::createdlvlcode);
  r.field("totalPlays", &P::totalPlays).field("editlvl", &P::editlvl).field("sharebtn", &P::sharebtn);
  r.field("published", &P::published).action("PlayLevel", &P::PlayLevel).action("EditLevel", &P::EditLevel);
}

void prevCreated::show_as_published(bool is_published) {
  editlvl->set_active(!is_published);
  // Parts left unset are skipped, but editlvl, totalPlays and createdlvlcode are used without a
  // test and must be set.
  for (const Ref<Object>& part : {published, playBtn, sharebtn, {totalPlays->object()}, {createdlvlcode->object()}}) {
    if (part) part->set_active(is_published);
  }
}

void prevCreated::PlayLevel() { play_user_level(levelName); }

void prevCreated::EditLevel() {
  if (!LevelParser::mee) return;
  // Both statics are in place before the level is requested, so they already hold when it arrives.
  // Returning early without a parser leaves edit mode untouched.
  overwriteLevelName = levelName;
  lvledit = true;
  LevelParser::mee->getLevelDataAt(levelName, true);
}

void prevCreated::clickcontrol(Vec2 position) {
  const bool is_editable = SlidercreatelvlControlHorizontal::createlvledit;
  if (!is_editable && is_hit(playBtn, position)) PlayLevel();
  if (is_editable && is_hit(editlvl, position)) EditLevel();
  if (!is_editable && is_hit(sharebtn, position)) LevelParser::shareMyLevelCode(levelName);
}

void prevDonloaded::describe(Reflection<prevDonloaded>& r) {
  using P = prevDonloaded;
  r.base<LevelListItem>().field("myLvlGui", &P::myLvlGui).field("downloadlvlcodetext", &P::downloadlvlcodetext);
  r.action("PlayDLoadedLevel", &P::PlayDLoadedLevel);
}

void prevDonloaded::on_start() {
  downloadlvlcodetext->size = static_cast<float>(screen::width() / code_letters_across);
  // Relies on levelName, which build sets before it shows the item.
  downloadlvlcodetext->text = levelName;
}

void prevDonloaded::PlayDLoadedLevel() {
  play_user_level(levelName);
  // One press is enough: clickcontrol ignores the item from here on, while the PlayDLoadedLevel
  // action still works.
  playactive = false;
}

void prevDonloaded::clickcontrol(Vec2 position) {
  if (playactive && is_hit(playBtn, position)) PlayDLoadedLevel();
}

void LevelList::describe(Reflection<LevelList>& r) {
  r.field("refObj", &LevelList::refObj).field("sliderpage", &LevelList::sliderpage).field("aa", &LevelList::aa);
  r.field("_scroller", &LevelList::_scroller).field("empty_note", &LevelList::empty_note);
}

void LevelList::build(const CodeList& list) {
  // Later calls return at once, so reopening the page makes no duplicates, and codes stored after
  // the first build don't appear in this list.
  if (std::exchange(is_built_, true)) return;
  const std::vector<std::string> codes = list.codes();
  if (empty_note) empty_note->set_active(codes.empty());
  for (int i = 0; i < count_of(codes); ++i) {
    Object& item = clone(*refObj, {.parent = sliderpage.get()});
    item.set_name(fmt::format("Button{}", i));
    item.require<LevelListItem>().levelName = codes[i];
    const LevelKeys keys{codes[i]};
    fill(item, keys, entry_or_first(aa, settings::get_int(keys.theme())));
    // Shown last, so the item appears with its code and picture already set.
    item.show();
  }
}

void SlidercreatelvlControlHorizontal::on_create() {
  // The base call schedules the scroll bar's reset, so an override must keep it.
  LevelList::on_create();
  mee = this;
}

void SlidercreatelvlControlHorizontal::fill(Object& item, const LevelKeys& keys, Asset<Picture> thumbnail) {
  auto& level = item.require<prevCreated>();
  level.totalPlays->text = settings::get_string(keys.play_count());
  level.NameStringUname = settings::get_string(keys.creator());
  level.createlvlGui->sprite = std::move(thumbnail);
  // Anything other than the exact text "true" counts as unpublished, and the item then offers
  // editing in place of playing and sharing.
  createlvledit = settings::get_string(keys.is_published()) != "true";
  level.show_as_published(!createlvledit);
}

void SliderControlHorizontal::on_create() {
  LevelList::on_create();
  mee = this;
}

void SliderControlHorizontal::fill(Object& item, const LevelKeys&, Asset<Picture> thumbnail) {
  // Only the picture is needed here; the item writes its own code text when it starts.
  item.require<prevDonloaded>().myLvlGui->sprite = std::move(thumbnail);
}

}  // namespace game
