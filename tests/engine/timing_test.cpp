/*
 * Steps a game clock by hand and checks when delayed calls, repeating calls and routines run.
 * Probes and Walker write what happens as text to the shared Probe::journal, and Probe::take hands
 * over the entries gathered so far and empties it. The expected counts rest on sixty frames a
 * second, so five frames fall short of 0.1 s and the sixth reaches it.
 */
#include "support/game_test.hpp"
#include "support/probe.hpp"

namespace game {
namespace {

class Walker final : public Behaviour {
 public:
  Routine walk(Wait (*wait)(float)) {
    for (int step = 1; step <= 3; ++step) {
      Probe::journal.push_back(object().name() + to_text(step));
      // Hiding falls between the two entries, so "waits" shows that the routine runs on to its
      // next co_await. The default of 0 matches no step.
      if (step == hides_at) object().hide();
      Probe::journal.push_back("waits");
      co_await wait(0.001f);
    }
  }

  int hides_at = 0;
};

class Timing : public GameTest {
 protected:
  void SetUp() override {
    load(R"(<object name="A"><Probe/></object><object name="Never" active="false"><Probe/></object>)");
    Probe::take();
  }
  Probe& a() { return the<Probe>("A"); }
};

TEST_F(Timing, DelayedCallsStackFireInOrderAndReachInactiveObjects) {
  a().after(0.1f, &Probe::pong);
  // Due at 0.095 s, this shares the sixth frame with the calls at 0.1 s yet comes first: due time
  // decides, then the order of asking.
  the<Probe>("Never").after(0.095f, &Probe::ping);
  a().after(0.1f, &Probe::ping);
  a().after(0.1f, &Probe::ping);
  frames(5);
  EXPECT_THAT(Probe::take(), IsEmpty());
  frames();
  EXPECT_THAT(Probe::take(), ElementsAre("Never.ping", "A.pong", "A.ping", "A.ping"));
}

TEST_F(Timing, DelayedCallsWaitOutAPauseAndDieWithTheirOwner) {
  a().after(0.1f, &Probe::ping);
  game_time::set_scale(0);
  wait(1);
  a().object().destroy();
  frames();
  game_time::set_scale(1);
  wait(1);
  EXPECT_THAT(Probe::take(), Not(Contains("A.ping")));
}

TEST_F(Timing, ARepeatingCallCatchesUpAndCanCancelItself) {
  Probe::hooks["A.ping"] = [](Probe& probe) {
    // 239 frames make 3.98 s and so 398 calls, the 240th brings 400, and after this cancel only
    // the pong at 4.5 s adds an entry.
    if (Probe::journal.size() == 400) probe.cancel(&Probe::ping);
  };
  a().every(0.01f, 0.01f, &Probe::ping);
  a().after(4.5f, &Probe::pong);
  frames(239);
  EXPECT_EQ(Probe::journal.size(), 398U);
  frames();
  EXPECT_EQ(Probe::journal.size(), 400U);
  wait(1);
  EXPECT_EQ(Probe::journal.size(), 401U);
  EXPECT_EQ(Probe::journal.back(), "A.pong");
}

TEST_F(Timing, ARoutineRunsAtOnceThenOnceAFrameAndOnlyRealWaitsOutlastAPause) {
  auto &game = create_object("game").add<Walker>(), &real = create_object("real").add<Walker>();
  game.start(game.walk(seconds));
  real.start(real.walk(real_seconds));
  frames();
  game_time::set_scale(0);
  frames(5);
  std::erase(Probe::journal, "waits");
  EXPECT_THAT(Probe::take(), ElementsAre("game1", "real1", "game2", "real2", "real3"));
}

TEST_F(Timing, ARoutineThatHidesItsObjectRunsToItsNextWaitAndEnds) {
  auto& walker = create_object("W").add<Walker>();
  walker.hides_at = 2;
  walker.start(walker.walk(seconds));
  frames();
  walker.object().show();
  frames(3);
  EXPECT_THAT(Probe::take(), ElementsAre("W1", "waits", "W2", "waits"));
}

TEST_F(Timing, ABorrowedRoutineEndsWithEitherBehaviour) {
  auto& walker = create_object("W").add<Walker>();
  a().start(walker.walk(seconds));
  // One more step, W2, is still expected after this, but W3 is not, although the behaviour running
  // the routine lives on.
  walker.object().destroy();
  frames(5);
  EXPECT_THAT(Probe::take(), ElementsAre("W1", "waits", "W2", "waits"));
}

TEST_F(Timing, AnEndOfFrameWaitEndsAfterTheDrawing) {
  auto& walker = create_object("W").add<Walker>();
  walker.start(walker.walk([](float) { return end_of_frame(); }));
  Probe::take();
  runtime->frame([] { Probe::journal.push_back("draw"); });
  EXPECT_THAT(Probe::take(), ElementsAre("draw", "W2", "waits"));
}

}  // namespace
}  // namespace game
