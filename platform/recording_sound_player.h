#pragma once
// A sound player for tests: records every sound and plays nothing. Constructing it
// installs it; destroying it puts back the player installed before.
#include "platform/sound.h"
#include <vector>

namespace ondrakite {

class RecordingSoundPlayer : public SoundPlayer {
public:
    struct Played {
        QString file;        // empty for an image
        QByteArray image;    // empty for a file
        unsigned flags = 0;
    };

    RecordingSoundPlayer();
    ~RecordingSoundPlayer() override;
    RecordingSoundPlayer(const RecordingSoundPlayer&) = delete;
    RecordingSoundPlayer& operator=(const RecordingSoundPlayer&) = delete;

    bool play_image(const QByteArray& wave_image, unsigned flags) override;
    bool play_file(const QString& path, unsigned flags) override;
    void stop() override;

    std::vector<Played> played;
    int stops = 0;

private:
    SoundPlayer* previous_;
};

}  // namespace ondrakite
