#pragma once
// The main window's menus and its 25-position toolbar. Each item does nothing but pass its
// command word to the dispatcher.
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace ondrakite {

class MainWindow;

using CommandSender = std::function<void(const QString& word)>;

// A toolbar position: a button's key, tooltip and word; a separator has no key.
struct ToolbarPosition {
    const char* key;
    const char* tooltip;
    const char* word;
};
const std::vector<ToolbarPosition>& toolbar_positions();

// The word of a toolbar button's key; empty for a key that is not on the toolbar.
QString toolbar_word(const QString& key);

struct MainMenus {
    QMenu* file = nullptr;
    QAction* exit_separator = nullptr;  // the recent-file items go in front of it
};

// Builds the menus on the window's menu bar (Setup, Display, Memory and Tools disabled until
// start-up enables them) and the toolbar's buttons, all sending through `send`.
MainMenus build_main_menus(MainWindow& window, const CommandSender& send);

}  // namespace ondrakite
