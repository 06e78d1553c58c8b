// The help's example programs do what the help says: each is assembled with our assembler
// and run on the engine, with the device logic where a device shows the effect.
#include "data/tests/help_content.h"

#include "assembler_editor/asm/assemble_file.h"
#include "assembler_editor/asm/assembler.h"
#include "common/memory_image_file.h"
#include "common/opcode_table.h"
#include "common/testing/temp_folder.h"
#include "devices/core/calculator.h"
#include "devices/core/output_port_dispatcher.h"
#include "devices/core/terminal.h"
#include "engine/core/testing/engine_fixture.h"
#include "engine/panels/breakpoint_window.h"
#include "platform/scripted_dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <set>

using namespace ondrakite;
using namespace ondrakite::help_content;

namespace {

std::vector<int> assembled_bytes(const assembler::Assembly& assembly, int from, std::size_t count) {
    std::vector<int> bytes;
    for (std::size_t k = 0; k < count; ++k) bytes.push_back(assembly.memory[static_cast<std::size_t>(from) + k]);
    return bytes;
}

// A fragment of instructions, as the device topics give them, placed at $4000.
assembler::Assembly assemble_at_4000(const QString& fragment) {
    return assembler::assemble_source(("        .ORG $4000\n" + fragment + "        .END\n").toStdString());
}

// The example's only fenced block.
QString example_of(const QString& title) {
    const QStringList blocks = fenced_blocks(help_topic(title));
    EXPECT_EQ(blocks.size(), 1) << title.toStdString();
    return blocks.value(0);
}

class HelpExample : public EngineTest {
protected:
    void load(const assembler::Assembly& assembly) {
        ASSERT_EQ(assembly.error, 0) << "line " << assembly.error_line;
        for (int32_t address = assembly.lowest; address <= assembly.highest; ++address)
            machine.memory_cells[address].cell_value = assembly.memory[static_cast<std::size_t>(address)];
    }
    // Runs from $4000 until HALT, which the script ends with Reset.
    void run_to_halt() {
        hooks.at_wait(1, [](RecordingHooks& h) { h.press_reset(); });
        hooks.press_run(0x4000);
        EXPECT_EQ(hooks.stalls(), 0);
        EXPECT_TRUE(hooks.message_boxes.empty());
    }
};

}  // namespace

// The learner's first assembled program: the topic's complete example assembles without an
// error into the bytes of the first program, and lights the LEDs.
TEST_F(HelpExample, TheAssemblyLanguageProgramAssemblesAndLightsTheLeds) {
    for (const char* typed : {"assembly", "label", "ORG", "immediate", "directive"})
        EXPECT_TRUE(topics_found_by(typed).contains("Assembly language")) << typed;
    EXPECT_EQ(topics_found_by("assembler").value(0), "The assembler editor");

    testing_support::TempFolder folder;
    const std::string source = folder.write("leds.asm", example_of("Assembly language").toStdString());
    ASSERT_EQ(assembler::assemble_file(source).code, 0);
    MemoryImageFile module;
    ASSERT_EQ(read_memory_image_file(folder.file("leds.ram"), module), ImageFileStatus::loaded);
    EXPECT_EQ(module.start_address, 0x4000);
    EXPECT_EQ(std::vector<int>(module.values.begin(), module.values.end()),
              program_bytes(help_topic("Your first program")));

    for (std::size_t k = 0; k < module.values.size(); ++k)
        machine.memory_cells[0x4000 + static_cast<int32_t>(k)].cell_value = module.values[k];
    hooks.at_pump(20, [](RecordingHooks& h) { h.power_off(); });
    hooks.press_run(0x4000);
    ASSERT_FALSE(hooks.output_writes.empty());
    EXPECT_EQ(hooks.output_writes[0], std::make_pair(0xF020, 0xA5));
}

// Each row of the operand table assembles, as written, to the bytes it gives, in its mode.
TEST(HelpExamples, EveryOperandFormAssemblesToTheBytesItsRowGives) {
    const QList<QStringList> rows = table_rows(help_topic("Assembly language"), "mode");
    ASSERT_EQ(rows.size(), 8);
    for (const QStringList& row : rows) {
        SCOPED_TRACE(row.join(" | ").toStdString());
        const assembler::Assembly assembly = assemble_at_4000("        " + row.value(2) + "\n");
        ASSERT_EQ(assembly.error, 0);
        const std::vector<int> bytes = bytes_of(row.value(3));
        EXPECT_EQ(assembled_bytes(assembly, 0x4000, bytes.size()), bytes);
        const QString mode = row.value(0);
        bool mode_matches = false;
        for (const OpcodeEntry& entry : opcode_table())
            if (entry.opcode == bytes.front())
                mode_matches = help_topic("The instruction set").text.contains(
                    QString("| %1 | %2 | $").arg(QString::fromLatin1(entry.mnemonic.data(), qsizetype(entry.mnemonic.size())),
                                                 mode));
        EXPECT_TRUE(mode_matches);
    }
}

// "HI" at the top left of the text screen: the three lines store $48 and $49 at the first
// two cells of the page shown, and the display draws them there.
TEST_F(HelpExample, TheDisplayExamplePrintsHiAtTheTopLeft) {
    EXPECT_EQ(topics_found_by("$EE00").value(0), "The memory-mapped display");
    const QString example = example_of("The memory-mapped display");
    EXPECT_EQ(example.count('\n'), 3);
    const assembler::Assembly assembly = assemble_at_4000(example);
    for (const auto& [address, bytes] : keyed_bytes(help_topic("The memory-mapped display")))
        EXPECT_EQ(assembled_bytes(assembly, address, bytes.size()), bytes) << address;
    load(assembly);

    set_text_terminal_state(machine.terminal);  // power on with the display open
    machine.output_ports[memory_mapped_display_port].plugged = 1;
    run_to_halt();
    EXPECT_EQ(cell(0xEE00), 'H');
    EXPECT_EQ(cell(0xEE01), 'I');
    const std::vector<std::string> drawn = {"terminal_memory_written(60928,72)", "terminal_memory_written(60929,73)"};
    std::vector<std::string> terminal_calls;
    for (const std::string& call : hooks.calls)
        if (call.starts_with("terminal_memory_written")) terminal_calls.push_back(call);
    EXPECT_EQ(terminal_calls, drawn);
    for (int column : {0, 1}) {
        const ScreenCell cell = terminal_cell_of(machine.terminal, 0xEE00 + column);
        EXPECT_EQ(cell.row, 0);
        EXPECT_EQ(cell.column, column);
    }
}

// The pages table gives each mode's windows, and the codes table exactly the codes the
// display acts on.
TEST(HelpExamples, TheDisplayTopicGivesItsPagesAndEveryControlCode) {
    const HelpTopic& topic = help_topic("The memory-mapped display");
    const auto window_text = [](TerminalPage page) {
        return QString("$%1-$%2").arg(page.start, 4, 16).arg(page.end, 4, 16).toUpper();
    };
    const QList<QStringList> pages = table_rows(topic, "mode");
    ASSERT_EQ(pages.size(), 2);
    for (int16_t graphics : {0, 1}) {
        EXPECT_EQ(pages[graphics].value(0), graphics ? "graphics" : "text");
        EXPECT_EQ(pages[graphics].value(1), window_text(terminal_page(graphics, 0)));
        EXPECT_EQ(pages[graphics].value(2), window_text(terminal_page(graphics, 1)));
    }

    std::set<int> listed;
    for (const QStringList& row : table_rows(topic, "code")) listed.insert(row.value(0).toInt());
    std::set<int> acted_on;
    Machine machine;
    for (int code = 0; code < 256; ++code) {
        // In every mode, page and video: a code acts when it changes the state or the screen.
        for (int16_t graphics : {0, 1})
            for (int16_t page : {0, 1})
                for (int16_t inverse : {0, 1}) {
                    const TerminalPage window = terminal_page(graphics, page);
                    const TerminalState before{graphics, page, inverse, window.start, window.end};
                    machine.terminal = before;
                    const bool redrawn = apply_display_control(machine, code) != TerminalRedraw::none;
                    const TerminalState& after = machine.terminal;
                    if (redrawn || after.graphics_mode != before.graphics_mode ||
                        after.alternate_page != before.alternate_page || after.inverse_video != before.inverse_video)
                        acted_on.insert(code);
                }
    }
    EXPECT_EQ(listed, acted_on);
}

// The calculator's example shows what its sentence says, through the display's byte format.
TEST_F(HelpExample, TheCalculatorExampleShowsItsNumber) {
    const HelpTopic& topic = help_topic("The calculator");
    ASSERT_TRUE(topic.text.contains("This example shows 42"));
    load(assemble_at_4000(example_of("The calculator")));

    struct Display : OutputPortDriver {
        std::string text{calculator_ready_text};  // power on with the window open
        void output_port_written(int32_t value) override {
            if (const auto key = calculator_key_text(value)) calculator_display_key(text, *key);
        }
    } display;
    OutputPortDispatcher dispatcher(machine, hooks);
    dispatcher.plug(calculator_display_port, display);
    hooks.on_write_output_port = [&](int32_t address, int32_t value) { dispatcher.write_output_port(address, value); };
    run_to_halt();
    EXPECT_EQ(display.text, "42");
}

// The display's table gives the effect of every byte: the digits, clear, "-" and the beep.
TEST(HelpExamples, TheCalculatorTopicGivesTheDisplaysByteFormat) {
    std::map<int, QString> listed;  // byte -> what the row says
    for (const QStringList& row : table_rows(help_topic("The calculator"), "byte written to $F027")) {
        const QStringList range = row.value(0).split(" to ");
        for (int value = range.value(0).toInt(); value <= range.value(range.size() - 1).toInt(); ++value)
            listed[value] = row.value(1);
    }
    for (int value = 0; value < 256; ++value) {
        SCOPED_TRACE(value);
        const auto key = calculator_key_text(value);
        if (value == calculator_beep_value) {
            EXPECT_TRUE(listed[value].startsWith("beeps"));
        } else if (!key) {
            EXPECT_EQ(listed.count(value), 0u);
        } else if (*key == "C") {
            EXPECT_EQ(listed[value], "clears the display");
        } else {
            EXPECT_EQ(listed[value], QString("adds ") + (*key == "-" ? "\"-\"" : "the digit 0 to 9"));
        }
    }
}

// The interrupt example counts on the LEDs: run, it shows 0; each interrupt the Tools menu
// raises runs the service routine once and the LEDs show one more.
TEST_F(HelpExample, TheInterruptExampleCountsEachInterruptOnTheLeds) {
    EXPECT_EQ(topics_found_by("interrupt example").value(0), "Interrupts");
    EXPECT_TRUE(flat_text(help_topic("Interrupts")).contains("Choose **Tools > Interupt**"));
    const assembler::Assembly assembly = assembler::assemble_source(example_of("Interrupts").toStdString());
    load(assembly);
    ASSERT_EQ(assembly.end_value, 0x4000);  // .END start
    // Tools > Interupt, twice while the loop runs; then the power goes off.
    for (int pump : {300, 600}) hooks.at_pump(pump, [](RecordingHooks& h) { h.raise_interrupt(); });
    hooks.at_pump(900, [](RecordingHooks& h) { h.power_off(); });
    hooks.press_run(0x4000);
    std::vector<int> shown;  // the LEDs' values, each once
    for (const auto& [address, value] : hooks.output_writes) {
        EXPECT_EQ(address, 0xF020);
        if (shown.empty() || shown.back() != value) shown.push_back(value);
    }
    EXPECT_EQ(shown, std::vector<int>({0, 1, 2}));
    EXPECT_TRUE(called("set_status_text(message,SERVICING INTERRUPT)")) << hooks.calls.size();
    EXPECT_TRUE(hooks.message_boxes.empty());
    EXPECT_EQ(machine.cpu.stack_pointer, 0xEFFF);  // every RTI took back what the entry saved
}

// The sound card's example writes the number of the chime to the card's port.
TEST_F(HelpExample, TheSoundCardExamplePlaysTheChime) {
    load(assemble_at_4000(example_of("The sound card and the video card")));
    run_to_halt();
    EXPECT_EQ(hooks.output_writes, (std::vector<std::pair<int32_t, int32_t>>{{0xF025, 1}}));
}

// The breakpoint topic's window, used as it says: its captions are the window's, the address
// of its example typed in sets the breakpoint, and the first program stops before the JMP on
// every Run.
TEST_F(HelpExample, TheBreakpointExampleStopsTheFirstProgramBeforeItsJump) {
    // The captions as they stand, "Address  $" with its two blanks.
    const QString topic = flat_text(help_topic("The memory walker and breakpoints"));
    ScriptedDialogs dialogs;
    QMdiArea area;
    BreakpointWindow* window = open_breakpoint_window(area, machine, hooks);
    ASSERT_NE(window, nullptr);
    QStringList captions = {window->windowTitle(), window->findChild<QLabel*>("Label1")->text()};
    for (const char* option : {"set_option", "clear_option"}) captions << window->findChild<QRadioButton*>(option)->text();
    captions << window->findChild<QCheckBox*>("clear_all")->text();
    for (const QString& caption : captions) EXPECT_TRUE(topic.contains('"' + caption + '"')) << caption.toStdString();
    for (const char* button : {"Apply_command", "Cancel_Command"}) {
        const QString caption = window->findChild<QPushButton*>(button)->text().remove('&');
        EXPECT_TRUE(topic.contains("**" + caption + "**")) << caption.toStdString();
    }

    const auto apply = [&](const QString& address) {
        window->findChild<QLineEdit*>("address")->setText(address);
        window->findChild<QRadioButton*>("set_option")->click();
        window->findChild<QPushButton*>("Apply_command")->click();
    };
    apply("10001");
    EXPECT_EQ(dialogs.message_boxes.size(), 1u);  // "An address above $10000 is refused"
    const QRegularExpressionMatch example = QRegularExpression(R"(set a breakpoint at (\w+) \(its JMP\))").match(topic.simplified());
    ASSERT_TRUE(example.hasMatch());
    apply(example.captured(1));
    const int32_t jump = example.captured(1).toInt(nullptr, 16);
    EXPECT_EQ(machine.memory_cells[jump].breakpoint_flag, 1);
    const std::vector<int> program = program_bytes(help_topic("Your first program"));
    for (std::size_t k = 0; k < program.size(); ++k)
        machine.memory_cells[0x4000 + static_cast<int32_t>(k)].cell_value = program[k];
    EXPECT_EQ(machine.memory_cells[jump].cell_value, 0xC1);  // JMP

    // Each stop waits before the JMP, marked, with STEP shown; Run goes once round the loop.
    std::vector<std::size_t> writes_at_stops;
    for (int stop : {1, 2})
        hooks.at_wait(stop, [&, stop](RecordingHooks& h) {
            EXPECT_EQ(machine.cpu.program_counter, jump);
            EXPECT_EQ(machine.memory_cells[jump].pc_marker, 2);
            const auto shown = std::find_if(h.calls.rbegin(), h.calls.rend(), [](const std::string& call) {
                return call.starts_with("set_status_text(mode_status,");
            });
            EXPECT_TRUE(shown != h.calls.rend() && *shown == "set_status_text(mode_status,STEP)");
            writes_at_stops.push_back(h.output_writes.size());
            if (stop == 1) h.press_run();
            else h.power_off();
        });
    hooks.press_run(0x4000);
    EXPECT_EQ(writes_at_stops, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(hooks.output_writes.front(), std::make_pair(0xF020, 0xA5));
    window->close();
}
