// The main road in real windows: the switch panel keys a program that writes the 8-LED
// display's port, runs it and steps it, with the device windows opened by their tags and
// the narration texts of the install's settings file. Every action is a button press.
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTextEdit>
#include <cstdlib>
#include <map>

#include "devices/windows/device_window.h"
#include "devices/windows/device_window_context.h"
#include "devices/windows/device_window_factory.h"
#include "engine/core/cpu_reset.h"
#include "engine/core/narration_text.h"
#include "engine/core/testing/recording_hooks.h"
#include "engine/panels/testing/panel_fixture.h"

namespace ondrakite {
namespace {

// $4000: LDA #$A5, STA $F020, then a jump to itself at $4005.
const std::initializer_list<int32_t> led_program = {0x90, 0xA5, 0x99, 0xF0, 0x20, 0xC1, 0x40, 0x05};
constexpr int lit = 2000;    // green lamp
constexpr int unlit = 2010;  // red lamp

QString source_folder() { return QString::fromLocal8Bit(std::getenv("ONDRAKITE_SOURCE_DIR")); }

// The narration texts of data/ZELKO.INI, read here line by line, apart from the profile
// reader that the message window uses.
std::map<int, std::string> narration_texts_of_the_install() {
    QFile file(source_folder() + "/data/ZELKO.INI");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::map<int, std::string> texts;
    bool in_section = false;
    const QRegularExpression field("^Message_Field_(\\d+)=(.*)$");
    for (const QString& line : QString::fromLatin1(file.readAll()).split(QRegularExpression("\r?\n"))) {
        if (line.startsWith('[')) in_section = line == "[Message Section]";
        const QRegularExpressionMatch match = field.match(line);
        if (in_section && match.hasMatch())
            texts[match.captured(1).toInt()] = match.captured(2).toStdString();
    }
    return texts;
}

// The recording fake with the log lines each post gives, composed when it is posted, from
// the registers of that moment.
class NarratingHooks : public RecordingHooks {
public:
    NarratingHooks(Machine& machine, std::map<int, std::string> texts)
        : RecordingHooks(machine), machine_(machine), texts_(std::move(texts)) {}
    void post_step_message(int16_t title, int16_t detail, int16_t comment, int32_t address) override {
        RecordingHooks::post_step_message(title, detail, comment, address);
        const NarrationTextSource source = [this](int number) {
            const auto found = texts_.find(number);
            return found == texts_.end() ? std::string() : found->second;
        };
        for (const NarrationPiece& piece :
             compose_step_message(source, title, detail, comment, machine_.cpu, address)) {
            QString text = QString::fromStdString(piece.text).replace("\r\n", "\n");
            text.chop(1);
            lines += text.split('\n');
        }
    }
    QStringList lines;

private:
    Machine& machine_;
    std::map<int, std::string> texts_;
};

class RoadTest : public PanelTest {
protected:
    RoadTest() {
        // A run that never gets where a test waits ends with the power lever.
        auto* watchdog = new QTimer(&area);
        watchdog->setSingleShot(true);
        QObject::connect(watchdog, &QTimer::timeout, watchdog, [this] {
            stalled = true;
            if (SwitchPanel* panel = hooks.switch_panel()) control(panel, "Power_Switch")->click();
        });
        watchdog->start(60000);
    }
    ~RoadTest() override {
        // The device windows unplug from the seam that `devices` names.
        area.closeAllSubWindows();
        settle();
    }

    QWidget* open_device(std::string_view tag, int left_twips, int top_twips) {
        DeviceWindow* window = open_device_window(tag, devices, area, left_twips, top_twips);
        EXPECT_NE(window, nullptr) << tag;
        return window;
    }
    // The switch panel with its display panel, the 8-LED display and the port monitor, as
    // a learner lays them out, and the power on.
    SwitchPanel* open_the_road() {
        area.resize(1200, 900);
        area.show();
        led = open_device("led1_display", 0, 4200);
        monitor = open_device("port_monitor", 4500, 4200);
        return power_on_switch_panel();
    }
    std::vector<int> led_lamps() {
        std::vector<int> pictures;
        for (int bit = 7; bit >= 0; --bit)
            pictures.push_back(picture_of(control<QWidget>(led, QString("picture2_%1").arg(bit).toLatin1())));
        return pictures;
    }
    QString out_port_0() { return control<QLabel>(monitor, "op1")->text(); }

    DeviceWindowContext devices{machine, hooks.output_ports(), hooks.port_monitor(), hooks.input_ports(), hooks};
    QPointer<QWidget> led;
    QPointer<QWidget> monitor;
    bool stalled = false;
};

TEST_F(RoadTest, RunLightsTheLedsAndRefreshesThePortMonitor) {
    SwitchPanel* panel = open_the_road();
    EXPECT_EQ(led_lamps(), std::vector<int>(8, unlit));
    settle();
    EXPECT_EQ(out_port_0(), "$00");  // the powered ports, cleared by the power-on image
    key_bytes(panel, 0x4000, led_program);
    for (int32_t offset = 0; offset < 8; ++offset)
        EXPECT_EQ(machine.memory_cells[0x4000 + offset].cell_value, std::data(led_program)[offset]);
    set_switches(panel, 0x4000, 0);

    const std::vector<int> a5 = {lit, unlit, lit, unlit, unlit, lit, unlit, lit};  // bit 7 first
    bool seen = false;
    // The lamps and the monitor repaint in their own frames while the program loops.
    when([&] { return led_lamps() == a5 && out_port_0() == "$A5"; }, [&] {
        seen = true;
        EXPECT_EQ(machine.machine_mode, MachineMode::run);
        EXPECT_EQ(status_bar.texts["mode_status"], "RUN");
        EXPECT_EQ(machine.cpu.accumulator, 0xA5);
        EXPECT_FALSE(control(panel, "Run_Switch")->isEnabled());
        control(panel, "Reset_Switch")->click();
    });
    control(panel, "Run_Switch")->click();
    ASSERT_TRUE(seen);
    EXPECT_FALSE(stalled);
    EXPECT_EQ(machine.machine_mode, MachineMode::reset);
    EXPECT_EQ(status_bar.texts["mode_status"], "RESET");
    EXPECT_TRUE(dialogs.message_boxes.empty());
    // The reset leaves the display and the port as the program left them.
    settle();
    EXPECT_EQ(led_lamps(), a5);
    EXPECT_EQ(out_port_0(), "$A5");
    EXPECT_EQ(machine.memory_cells[0xF020].cell_value, 0xA5);

    control(panel, "Power_Switch")->click();  // power off blanks both
    settle();
    EXPECT_EQ(led_lamps(), std::vector<int>(8, unlit));
    EXPECT_EQ(out_port_0(), "$XX");
}

TEST_F(RoadTest, WithTheLedWindowClosedTheDeviceErrorBoxPutsTheRunIntoStep) {
    SwitchPanel* panel = open_the_road();
    ASSERT_TRUE(led->parentWidget()->close());  // its close box
    settle();
    EXPECT_FALSE(led);
    EXPECT_FALSE(machine.output_plugged(led_display_port));
    key_bytes(panel, 0x4000, led_program);
    set_switches(panel, 0x4000, 0);

    bool parked_in_step = false;
    // Parked: the loop has enabled Run again.
    when([&] { return parked() && control(panel, "Run_Switch")->isEnabled(); }, [&] {
        parked_in_step = true;
        EXPECT_EQ(status_bar.texts["mode_status"], "STEP");
        EXPECT_EQ(dialogs.message_boxes.size(), 1u);
        // The write's instruction completed in RUN, the jump after it was stepped.
        EXPECT_EQ(machine.cpu.program_counter, 0x4005);
        EXPECT_TRUE(control(panel, "Step_Switch")->isEnabled());
        settle();
        EXPECT_EQ(out_port_0(), "$A5");  // stored before the device was found missing
        control(panel, "Reset_Switch")->click();
    });
    control(panel, "Run_Switch")->click();
    ASSERT_TRUE(parked_in_step);
    EXPECT_FALSE(stalled);
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].title, "Output Device Error");
    EXPECT_EQ(dialogs.message_boxes[0].text,
              "You are trying to write to the 8-Bit LED Display at port $F020 The device is not "
              "plugged in. I am going to put you into STEP mode for yor own protection");
    EXPECT_EQ(dialogs.message_boxes[0].style, 64);
    EXPECT_EQ(machine.memory_cells[0xF020].cell_value, 0xA5);
    EXPECT_EQ(machine.machine_mode, MachineMode::reset);
}

// A running program polls an input port until a learner's press puts a value there, and
// shows it on the LEDs; the processor's read takes the value out of the port again.
TEST_F(RoadTest, ARunningProgramSeesAPressOnceThroughThePort) {
    struct Case { const char* tag; const char* control; int32_t port; int32_t value; };
    for (const Case& c : {Case{"Keyboard", "key_A", 0xF008, 'A'}, Case{"big_red", "BUTTON", 0xF002, 1}}) {
        SCOPED_TRACE(c.tag);
        SwitchPanel* panel = hooks.switch_panel() ? hooks.switch_panel() : open_the_road();
        QWidget* device = open_device(c.tag, 0, 5400);
        // $4000: LDA port, JZ $4000, STA $F020, then a jump to itself at $4009.
        key_bytes(panel, 0x4000, {0x91, 0xF0, c.port & 0xFF, 0xD1, 0x40, 0x00, 0x99, 0xF0, 0x20, 0xC1, 0x40, 0x09});
        set_switches(panel, 0x4000, 0);
        std::vector<int> shown;
        for (int bit = 7; bit >= 0; --bit) shown.push_back((c.value >> bit) & 1 ? lit : unlit);
        bool pressed = false;
        bool seen = false;
        when([&] { return machine.machine_mode == MachineMode::run; }, [&] {
            pressed = true;
            control(device, c.control)->click();
        });
        when([&] { return pressed && led_lamps() == shown && machine.cpu.program_counter >= 0x4009; }, [&] {
            seen = true;
            EXPECT_EQ(machine.memory_cells[c.port].cell_value, 0);
            EXPECT_EQ(machine.cpu.accumulator, c.value);
            control(panel, "Reset_Switch")->click();
        });
        control(panel, "Run_Switch")->click();
        EXPECT_TRUE(seen);
        EXPECT_FALSE(stalled);
        EXPECT_TRUE(dialogs.message_boxes.empty());
        control(device, c.control)->click();  // stays in the port until a program reads it
        EXPECT_EQ(machine.memory_cells[c.port].cell_value, c.value);
        if (std::string_view(c.tag) == "big_red") {
            EXPECT_EQ(control(device, "BUTTON")->text(), "ON");
        }
        machine.memory_cells[0xF020].cell_value = 0;
    }
}

// One stepped instruction narrated in the message window with the texts of the install:
// the log holds the lines that the engine's posts give with those texts, in their order.
TEST_F(RoadTest, SteppingNarratesTheInstructionWithTheInstallsTexts) {
    context.config_folder = source_folder() + "/data";  // ZELKO.INI, found without regard to case
    const std::map<int, std::string> texts = narration_texts_of_the_install();
    ASSERT_GT(texts.size(), 200u);

    // The same instruction stepped against the recording fake, from the registers of a
    // machine just powered on.
    Machine reference;
    NarratingHooks narrator(reference, texts);
    reference.power_on = 1;
    reset_cpu(reference, narrator);
    reference.windows.message_window_open = -1;
    reference.memory_cells[0x4000].cell_value = 0x90;
    reference.memory_cells[0x4001].cell_value = 0xA5;
    narrator.at_wait(1, [](RecordingHooks& h) { h.press_reset(); });
    narrator.press_step(0x4000);
    ASSERT_FALSE(narrator.lines.empty());

    MessageWindow* window = open_message_window(context);
    SwitchPanel* panel = open_the_road();
    key_bytes(panel, 0x4000, {0x90, 0xA5});  // LDA #$A5
    set_switches(panel, 0x4000, 0);
    window->log().clear();
    QStringList logged;
    when([&] { return parked() && control(panel, "Step_Switch")->isEnabled(); }, [&] {
        logged = window->log().toPlainText().split('\n');
        EXPECT_EQ(machine.cpu.accumulator, 0xA5);
        control(panel, "Reset_Switch")->click();
    });
    control(panel, "Step_Switch")->click();
    EXPECT_FALSE(stalled);

    ASSERT_GT(logged.size(), 4);
    logged.removeLast();  // after the last line's end
    // The reference goes on into the reset's narration; the log is taken when the loop parks.
    ASSERT_LE(logged.size(), narrator.lines.size());
    EXPECT_EQ(logged, narrator.lines.mid(0, logged.size()));
    // Written out: the fetch's separator and title, the opcode's address and the operand.
    EXPECT_EQ(logged.mid(0, 4), (QStringList{"", "", "**********",
                                             QString::fromStdString(texts.at(5))}));
    EXPECT_TRUE(logged.contains("    The address $4000 is sent out on the address bus."));
    EXPECT_TRUE(logged.contains("    The byte read, $A5, is loaded into the accumulator."));
    EXPECT_TRUE(logged.filter(QRegularExpression("%[adtxionzc]")).isEmpty());
}

}  // namespace
}  // namespace ondrakite
