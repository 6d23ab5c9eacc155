/*
 * Adds both handlers to MainView's mode events on enabling and removes the same pairs on
 * disabling, so switches made while disabled go unheard.
 */
#include "game/editor/scene/mode_follower.hpp"

#include "game/editor/scene/main_view.hpp"

namespace game {

void ModeFollower::on_enable() {
  MainView::IsEditorModeEvent.add(*this, &ModeFollower::EditorOpened);
  MainView::IsTestingModeEvent.add(*this, &ModeFollower::TestingOpened);
}

void ModeFollower::on_disable() {
  MainView::IsEditorModeEvent.remove(*this, &ModeFollower::EditorOpened);
  MainView::IsTestingModeEvent.remove(*this, &ModeFollower::TestingOpened);
}

}  // namespace game
