/*
 * Selects GStreamer through this process's environment; a variable set to an empty value also
 * counts as chosen.
 */
#include "platform/media_backend.h"

#include <QByteArray>
#include <QtGlobal>

namespace ondrakite {

void prefer_gstreamer_media() {
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", QByteArray("gstreamer"));
}

}  // namespace ondrakite
