#include "platform/keyboard_state.h"

#include <QDir>
#include <QFile>

namespace ondrakite {

std::optional<bool> caps_lock_on() {
    // Each keyboard has its own light; any one lit counts.
    const QDir leds("/sys/class/leds");
    std::optional<bool> state;
    for (const QString& name : leds.entryList({"*capslock"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile brightness(leds.filePath(name + "/brightness"));
        if (!brightness.open(QIODevice::ReadOnly)) continue;
        const bool lit = brightness.readAll().trimmed().toInt() > 0;
        state = state.value_or(false) || lit;
    }
    return state;
}

}  // namespace ondrakite
