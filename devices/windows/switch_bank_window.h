#pragma once
// The two switch banks, switch_8 on input port 0 and switch_8A on input port 1: eight
// switches, bit 7 at the left; a click flips one with the power on and stores the bank's
// byte in its port.
#include <array>

#include "devices/core/switch_bank.h"
#include "devices/windows/device_window.h"

namespace ondrakite {

struct DeviceWindowContext;
class PictureBox;

struct SwitchBankDesign {
    const char* form_name;
    int port;
    std::array<int, 8> lefts;  // twips, bit 7 first
};

extern const SwitchBankDesign switch_8_design;
extern const SwitchBankDesign switch_8a_design;

class SwitchBankWindow : public DeviceWindow {
    Q_OBJECT
public:
    SwitchBankWindow(DeviceWindowContext& context, const SwitchBankDesign& design);
    ~SwitchBankWindow() override;

    // A click on switch n: flips it (power on only), then stores the byte.
    void toggle_switch_bit(int n);
    // write_data_to_portB of switch_8, write_data_to_portA of switch_8A: the bank's byte
    // into its port, then the memory views.
    void write_data_to_port();
    const SwitchStates& switch_states() const { return states_; }

protected:
    void unload() override;

private:
    DeviceWindowContext& context_;
    const SwitchBankDesign& design_;
    SwitchStates states_{};
    std::array<PictureBox*, 8> switches_{};  // bit0 to bit7
};

}  // namespace ondrakite
