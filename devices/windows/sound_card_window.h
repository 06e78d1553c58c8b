#pragma once
// The sound card on output port 5: plays the wave file that sound.cfg names for the value
// written, and returns when it has ended.
#include "devices/core/media_cards.h"
#include "devices/core/output_port_dispatcher.h"
#include "devices/windows/device_window.h"

namespace ondrakite {

struct DeviceWindowContext;

class SoundCardWindow : public DeviceWindow, public OutputPortDriver, private MediaCardBackend {
    Q_OBJECT
public:
    explicit SoundCardWindow(DeviceWindowContext& context);
    ~SoundCardWindow() override;

    void output_port_written(int32_t value) override;

protected:
    void unload() override;

private:
    std::optional<std::string> configured_name(int32_t value) override;
    void play(const std::string& path) override;

    DeviceWindowContext& context_;
};

}  // namespace ondrakite
