#pragma once
// The media players of the programs play through GStreamer. Call before the first player is
// made (best before the application object); a backend the user chose in QT_MEDIA_BACKEND
// is left alone.
namespace ondrakite {

void prefer_gstreamer_media();

}  // namespace ondrakite
