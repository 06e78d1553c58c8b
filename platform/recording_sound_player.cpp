/*
 * Logs the arguments of each play call, reports success and counts the stops. Nested recorders
 * must be destroyed in reverse order, since each puts back the player it replaced.
 */
#include "platform/recording_sound_player.h"

namespace ondrakite {

RecordingSoundPlayer::RecordingSoundPlayer() : previous_(set_sound_player(this)) {}

RecordingSoundPlayer::~RecordingSoundPlayer() { set_sound_player(previous_); }

bool RecordingSoundPlayer::play_image(const QByteArray& wave_image, unsigned flags) {
    played.push_back({{}, wave_image, flags});
    return true;
}

bool RecordingSoundPlayer::play_file(const QString& path, unsigned flags) {
    played.push_back({path, {}, flags});
    return true;
}

void RecordingSoundPlayer::stop() { ++stops; }

}  // namespace ondrakite
