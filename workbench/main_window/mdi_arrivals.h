#pragma once
// Every window opened in the main window's area, by whatever road (the menus, a port map's
// tick, a project's restore), arrives in front of those already open and in sight.
class QMdiArea;

namespace ondrakite {

// From now on every child added to the area, once the code that opened it has placed it
// (the next pass of the event loop), comes to the front of the children already open and,
// when the area was shown as it was added, is moved the least way that brings it wholly
// into the area's sight (its top left corner first, for a child bigger than the area).
void keep_new_mdi_children_in_front_and_in_sight(QMdiArea& area);

}  // namespace ondrakite
