#pragma once
// The video card on output port 6: plays the clip that video.cfg names for the value
// written in its picture, and returns when the clip has ended.
#include "devices/core/media_cards.h"
#include "devices/core/output_port_dispatcher.h"
#include "devices/windows/device_window.h"

namespace ondrakite {

struct DeviceWindowContext;
class ClipPlayer;
class ScreenPicture;

class VideoCardWindow : public DeviceWindow, public OutputPortDriver, private MediaCardBackend {
    Q_OBJECT
public:
    explicit VideoCardWindow(DeviceWindowContext& context);
    ~VideoCardWindow() override;

    void output_port_written(int32_t value) override;
    bool playing() const;
    // The picture the clips play in.
    const QImage& tvpicture() const;

protected:
    void unload() override;

private:
    std::optional<std::string> configured_name(int32_t value) override;
    void play(const std::string& path) override;

    DeviceWindowContext& context_;
    ScreenPicture* tvpicture_ = nullptr;
    ClipPlayer* tvscreen_ = nullptr;
};

}  // namespace ondrakite
