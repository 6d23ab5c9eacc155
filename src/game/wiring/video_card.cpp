/*
 * Stands in for a rewarded video whenever the local ads service announces one. The card's bar
 * fills over `length` real seconds and then reports Finished, unless the skip action ends it
 * first; both ways lead through `end`.
 */
#include "game/wiring/video_card.hpp"

#include "engine/services/local_ads.hpp"

namespace game {

static const Register<VideoCard> registered;

void VideoCard::describe(Reflection<VideoCard>& r) {
  r.field("card", &VideoCard::card).field("progress", &VideoCard::progress).field("length", &VideoCard::length);
  r.action("skip", &VideoCard::skip);
}

void VideoCard::on_create() { ads::LocalAds::instance().video_began.add(*this, &VideoCard::begin); }

void VideoCard::begin() {
  card->show();
  const auto finish = [this] { end(ads::ShowResult::Finished); };
  tween_value(object(), 0, 1, [this](float share) { progress->fill = share; },
              {.time = length, .ease = Ease::linear, .real_time = true, .on_complete = finish});
}

void VideoCard::end(ads::ShowResult result) {
  // Stopping the tween keeps a skipped card from reporting Finished as well once its time runs
  // out.
  stop_tweens(object());
  card->hide();
  ads::LocalAds::instance().end_video(result);
}

}  // namespace game
