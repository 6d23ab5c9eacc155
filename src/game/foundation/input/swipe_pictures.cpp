/*
 * Draws a list of pictures, with a dot for each slot, at the value that a swipe control shows.
 * Creation fills the slots, settles the picture rectangle and derives the control's step, maximum
 * and area. Each GUI pass then brings the matrix up to date, paints either a row of buttons or a
 * carousel around the nearest picture, and adds the dots. Picture and dot rectangles are in page
 * space and go through the matrix on their way to the screen, while the control takes pointer
 * positions back through its inverse.
 */
#include "game/foundation/input/swipe_pictures.hpp"

#include "game/foundation/input/swipe_control.hpp"

namespace game {
namespace {

constexpr std::string_view picture_path = "Inventory/BoxBiglThin";
constexpr float dot_gap = 14;        // pixels between the picture and its dots
constexpr float row_spacing = 1.5f;  // the row's pictures lie this much closer than one step moves them

float round_even(float value) { return std::nearbyint(value); }

Vec2 size_of(const Asset<Picture>& picture) { return picture ? picture->size() : Vec2{0}; }

}  // namespace

static const Register<ImageDisplayXYHorizontal, ImageDisplayXYVertical> registered;

// One template serves both classes, whose reflected fields differ only in the name of the expand
// flag.
template <class T>
void SwipePicturePage::describe_page(Reflection<T>& r, const char* expand_name) {
  r.field("swipeCtrl", &T::swipeCtrl).field("imgRect", &T::imgRect);
  r.field("centerMatrixOnScreen", &T::centerMatrixOnScreen).field("matrixPosition", &T::matrixPosition);
  r.field("matrixAngle", &T::matrixAngle).field(expand_name, &T::expandInputAreaToFull);
  r.field("displayAll", &T::displayAll).field("dotRelativeCenterPos", &T::dotRelativeCenterPos);
  r.field("debug", &T::debug).field("totalTextures", &T::totalTextures).field("tex", &T::tex);
  r.field("dot", &T::dot_list);
}

void ImageDisplayXYHorizontal::describe(Reflection<ImageDisplayXYHorizontal>& r) {
  describe_page(r, "expandInputAreaToFullWidth");
}

void ImageDisplayXYVertical::describe(Reflection<ImageDisplayXYVertical>& r) {
  describe_page(r, "expandInputAreaToFullHeight");
}

SwipePicturePage::SwipePicturePage(Along along, int slots, int filled)
    : totalTextures(filled), along_(along), slots_(slots) {}

void SwipePicturePage::on_create() {
  // Each GUI pass reads this object's local position as the origin of the row, so moving it moves
  // the row.
  tweenObject = create_object(object().name() + " row");
  // Stops at the shorter of the two, so a short list leaves the remaining dots as they were.
  for (size_t i = 0; i < dot.size() && i < dot_list.size(); ++i) dot[i] = dot_list[i];
  const int filled = std::max(0, totalTextures);
  // Slots beyond the filled ones stay empty but still count: 8 slots with 5 filled give 8 dots. A
  // negative total has been raised to 0 above.
  img.assign(static_cast<size_t>(std::max(slots_, filled)), nullptr);
  for (size_t i = 0; i < static_cast<size_t>(filled); ++i) img[i] = Picture::load(picture_path);
  // A control that is already assigned wins over one on the same object.
  if (!swipeCtrl) swipeCtrl = object().get<SwipeControlXY>();

  const Vec2 picture = size_of(img.empty() ? nullptr : img.front());
  // A rectangle that is already set is kept; an all-zero one counts as unset.
  if (imgRect == Rect{}) imgRect = default_picture_rect(picture);
  const auto count = static_cast<float>(img.size());
  const Vec2 screen_size = screen::size();
  if (swipeCtrl) {
    SwipeControlXY& control = *swipeCtrl;
    if (along_ == Along::x) {
      control.pxDistBetweenValues = {picture.x, 0};
      // The highest value is the last index, so 5 slots give 4.
      control.maxValue = {count - 1, 0};
      // The expanded area reaches half a screen to either side of the page's origin, which covers
      // the full width when that origin is at mid-screen.
      control.SetActiveArea(expandInputAreaToFull ? Rect{-screen_size.x / 2, imgRect.y, screen_size.x, imgRect.height}
                                                  : imgRect);
    } else {
      control.pxDistBetweenValues = picture;
      control.maxValue = {0, count - 4};
      control.SetActiveArea(
          expandInputAreaToFull ? Rect{imgRect.x, -screen_size.y / 2, imgRect.width / 2, screen_size.y} : imgRect);
    }
    // Comes before Setup, which would otherwise make empty edges from the active area, and that
    // may be wider than the picture.
    control.CalculateEdgeRectsFromActiveArea(imgRect);
    control.Setup();
  }
  // Zero counts as unset. The dots then go below a horizontal page's picture or to the right of a
  // vertical one's: a height of 200 gives a y of 100 + 14 = 114.
  if (dotRelativeCenterPos == Vec2{0}) {
    if (along_ == Along::x) dotRelativeCenterPos.y = imgRect.height / 2 + dot_gap;
    if (along_ == Along::y) dotRelativeCenterPos.x = imgRect.width / 2 + dot_gap;
  }
  // From here on the field holds a position on the page and no longer an offset from the picture.
  dotRelativeCenterPos += imgRect.centre();
  // Adds to the configured position, which thus becomes an offset from mid-screen. The rounding
  // keeps the added half on whole pixels.
  if (centerMatrixOnScreen) {
    matrixPosition.x += round_even(screen_size.x / 2);
    matrixPosition.y += round_even(screen_size.y / 2);
  }
}

Rect SwipePicturePage::default_picture_rect(Vec2 picture) const {
  // Centres the picture on the page's origin: 300 by 200 gives a corner at (-150, -100).
  if (along_ == Along::x) return {-picture.x / 2, -picture.y / 2, picture.x, picture.y};
  return {-picture.x / 4, -picture.y / 2, static_cast<float>(screen::width() / 3),
          static_cast<float>(screen::width() / 5)};
}

float SwipePicturePage::value() const {
  // Without a control the page rests at its first picture.
  if (!swipeCtrl) return 0;
  return along_ == Along::x ? swipeCtrl->smoothValue.x : swipeCtrl->smoothValue.y;
}

void SwipePicturePage::build_matrix() {
  // Skips the work while neither angle nor position has changed, which also means that the control
  // receives the matrix only after a change.
  if (matrixAngle == previousAngle && matrixPosition == prevMatrixPosition) return;
  quat = glm::angleAxis(glm::radians(matrixAngle), Vec3{0, 0, 1});
  previousAngle = matrixAngle;
  matrix = compose(matrixPosition, quat);
  prevMatrixPosition = matrixPosition;
  // The control has to invert the same matrix that the painting uses, or touches would miss what
  // is drawn.
  if (swipeCtrl) swipeCtrl->matrix = matrix;
}

Rect SwipePicturePage::placed(const Rect& page_rect) const {
  // Only the corner is transformed, so an angle moves a rectangle around the origin without
  // turning it.
  const Vec2 corner{transform_point(matrix, {page_rect.x, page_rect.y, 0})};
  return {corner.x, corner.y, page_rect.width, page_rect.height};
}

void SwipePicturePage::on_gui() {
  // Has to come first, because the painting below places its rectangles with this matrix.
  build_matrix();
  const Vec2 origin = tweenObject ? Vec2{tweenObject->local_position()} : Vec2{0};
  if (displayAll) {
    paint_row(origin);
  } else {
    paint_carousel();
  }
  paint_dots();
  if (debug) paint_debug();
}

void SwipePicturePage::paint_row(Vec2 origin) {
  const float shown = value();
  for (size_t i = 0; i < img.size(); ++i) {
    const auto index = static_cast<float>(i);
    if (along_ == Along::x) {
      // With a width of 300 the buttons are 150 wide and lie 200 apart, while one step of the
      // value moves the row by 300. At value 1 and origin 0, picture 0 is at -300 and picture 1 at
      // -100.
      rect = {origin.x + index * imgRect.width / row_spacing - shown * imgRect.width, origin.y, imgRect.width * 0.5f,
              imgRect.height * 0.5f};
    } else {
      rect = {origin.x, origin.y + index * imgRect.height / row_spacing - shown * imgRect.height, imgRect.width * 0.5f,
              imgRect.height * 0.5f};
    }
    if (!img[i]) continue;  // an empty slot paints nothing and takes no tap
    if (gui::button(placed(rect), img[i])) {
      // Set before the call, since checkClick builds its message from it.
      str = fmt::format("Button{}", i);
      checkClick();
    }
  }
}

void SwipePicturePage::paint_carousel() {
  const float shown = value();
  const float nearest = round_even(shown);
  // Lies between -0.5 and 0.5, and its sign tells which neighbour is coming in. On a horizontal
  // page, 2.3 gives 0.3: picture 2 moves left by 0.3 of its width at opacity 0.7, and picture 3
  // follows from the right at 0.3.
  const float apart = shown - nearest;
  const auto count = static_cast<int>(img.size());
  const auto paint = [&](int index, const Rect& where, float opacity) {
    // Lets the calls below ask for a neighbour without a check of their own: at either end, n - 1
    // or n + 1 may not exist.
    if (index < 0 || index >= count || !img[static_cast<size_t>(index)]) return;
    gui::texture(placed(where), img[static_cast<size_t>(index)], colours::white.with_alpha(opacity));
  };
  const int n = static_cast<int>(nearest);
  if (along_ == Along::x) {
    const float x0 = imgRect.x - apart * imgRect.width;
    paint(n, {x0, imgRect.y, imgRect.width, imgRect.height}, 1 - std::abs(apart));
    if (-apart > 0) paint(n - 1, {x0 - imgRect.width, imgRect.y, imgRect.width, imgRect.height}, -apart);
    if (apart > 0) paint(n + 1, {x0 + imgRect.width, imgRect.y, imgRect.width, imgRect.height}, apart);
    return;
  }
  const float y0 = imgRect.y - apart * imgRect.height;
  const Vec2 half = imgRect.size() / 2.f;
  if (n >= 0 && n < count) {
    for (int i = 0; i < count; ++i) paint(i, {imgRect.x, y0, half.x, half.y}, 1);
  }
  if (-apart > 0) paint(n - 1, {imgRect.x, y0 - imgRect.height, half.x, half.y}, 1);
  if (apart > 0) paint(n + 1, {imgRect.x, y0 + imgRect.height, half.x, half.y}, 1);
}

void SwipePicturePage::paint_dots() {
  // The first dot picture also gives the size of the others, so without it no dots are drawn.
  if (!dot[0]) return;
  const Vec2 size = size_of(dot[0]);
  const auto count = static_cast<float>(img.size());
  const int current = static_cast<int>(round_even(value()));
  for (size_t i = 0; i < img.size(); ++i) {
    const auto index = static_cast<float>(i);
    // Without a second dot picture the current dot looks like the rest.
    const bool is_current = static_cast<int>(i) == current && dot[1];
    Rect where;
    // The dots are centred as a group: five of them, each 20 wide, begin 50 to the left of the
    // centre.
    if (along_ == Along::x) {
      where = {dotRelativeCenterPos.x - count * size.x / 2 + index * size.x,
               round_even(dotRelativeCenterPos.y - size.y / 2), size.x, size.y};
      if (is_current) where.x = round_even(where.x);
    } else {
      where = {round_even(dotRelativeCenterPos.x - size.x / 2),
               dotRelativeCenterPos.y - count * size.y / 2 + index * size.y, size.x, size.y};
      if (is_current) where.y = round_even(where.y);
    }
    gui::texture(placed(where), is_current ? dot[1] : dot[0]);
  }
}

void SwipePicturePage::paint_debug() {
  gui::label(placed({-2, -2, 4, 4}), "");
  gui::label(placed(imgRect), "imgRect with matrix");
  if (swipeCtrl) {
    // The edge rectangles are labelled on a horizontal page only; the active area is labelled on
    // both kinds.
    if (along_ == Along::x) {
      gui::label(placed(swipeCtrl->leftEdgeRectForClickSwitch), "<<");
      gui::label(placed(swipeCtrl->rightEdgeRectForClickSwitch), ">>");
    }
    gui::label(placed(swipeCtrl->activeArea), "activeArea");
  }
  const Vec2 pointer = input::pointer();
  const Vec2 screen_size = screen::size();
  // The GUI counts y from the top, so the labels need the pointer's height turned over.
  const float flipped = screen_size.y - pointer.y;
  gui::label({pointer.x + 15, flipped - 15, 200, 100},
             fmt::format("screen-mouse: {}, {}\nscreen-touch + gui: {}, {}", pointer.x, pointer.y, pointer.x, flipped));
  const Vec2 mapped{transform_point(swipeCtrl ? swipeCtrl->matrix : matrix, {pointer - screen_size / 2.f, 0})};
  const float mx = round_even(mapped.x - screen_size.x / 2);
  gui::label(
      {pointer.x + 15, flipped + 15, 200, 100},
      fmt::format("matrix-mouse: {}, {}\nmatrix-touch + gui: {}, {}", mx, round_even(mapped.y - screen_size.y / 2), mx,
                  round_even(screen_size.y - mapped.y - screen_size.y / 2)));
}

void SwipePicturePage::checkClick() {
  // Drops a button hit whose press has travelled. The flag is static and so shared by all
  // controls; it reflects the last mouse press that one of them handled.
  if (!SwipeControlXY::canClickable) return;
  const std::string message = "Clicked On " + str;
  log::debug("{}", message);
  // The text is optional; without it the message still reaches the log.
  if (tex) tex->text = message;
}

}  // namespace game
