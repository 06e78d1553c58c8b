/*
 * Runs the whole start-up sequence against a temporary install root or the built one, and checks
 * its result code, the state it leaves behind and the order of its steps. The steps arrive as
 * replaceable functions, so most tests swap in recording versions that log their names and check
 * what must already be true when they run. Tests that end early use the same log to show how far
 * start-up got. The last tests cover the window geometry and the files that the real steps need.
 */
#include "workbench/shell/startup.h"

#include "platform/scripted_dialogs.h"
#include "platform/single_instance.h"
#include "workbench/main_window/main_window.h"
#include "workbench/main_window/workbench_state.h"
#include "workbench/shell/shell_steps.h"
#include "workbench/testing/workbench_fixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace ondrakite;

namespace {

// Large enough for the full 800 by 600 window; at a height of 600 or less the geometry rule
// shrinks it.
const QSize screen(1024, 768);

QString unique_program_name() {
    static int count = 0;
    // The process id keeps test programs running side by side apart, and the counter does so for
    // tests within one process. A shared name would make a later start-up end as another_instance.
    return QString("zelko-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++count);
}

// The program's steps, each also writing its name to a log in the order they ran.
struct RecordedStartup {
    QStringList log;
    StartupSteps steps = workbench_startup_steps();

    RecordedStartup() {
        // Captured by value, so the wrappers below call the program's own functions. Calling
        // through steps instead would re-enter the wrapper without end.
        const StartupSteps real = steps;
        steps.build_menus_and_toolbar = [this](MainWindow& w) {
            log << "menus";
            EXPECT_FALSE(w.isVisible());
        };
        steps.read_multimedia_setting = [this, real](WorkbenchState& s) {
            log << "multimedia";
            EXPECT_FALSE(s.folders.config_folder.isEmpty());
            real.read_multimedia_setting(s);
        };
        // Logs without calling the real step, as the menu and project steps do. Only the
        // multimedia and port table steps pass through, because later checks depend on their
        // results.
        steps.refresh_recent_files_menu = [this](WorkbenchState&, MainWindow&) { log << "recent files"; };
        steps.build_port_tables = [this, real](WorkbenchState& s) {
            log << "port tables";
            EXPECT_EQ(s.machine.memory_cells[1].cell_value, rom_empty_value) << "memory first";
            real.build_port_tables(s);
        };
        steps.open_default_project = [this](WorkbenchState& s, MainWindow& w) {
            log << "open project";
            EXPECT_FALSE(s.default_char_rom_path.isEmpty());
            // Holds only because the port table wrapper also ran the real step.
            EXPECT_EQ(s.machine.output_ports[8].port_address, 0xF028) << "port tables first";
            EXPECT_EQ(s.current_project.path, "No project is currently open");
            EXPECT_FALSE(w.isVisible());
        };
    }
};

}  // namespace

TEST(Startup, RunsItsStepsInOrderAndShowsTheWindow) {
    InstallRootFixture install;
    ScriptedDialogs dialogs;
    RecordedStartup startup;
    WorkbenchState state;
    // Leftover values that start-up must overwrite. In a fresh state the checks for cleared fields
    // below could pass without any reset taking place.
    state.machine.memory_cells[0x4000].cell_value = 7;
    state.machine.memory_cells[0x4000].breakpoint_flag = 1;
    state.machine.clock_setting = 5;
    state.system_eprom_file = "old.epr";
    MainWindow window;
    SingleInstance instance(unique_program_name());

    ASSERT_EQ(run_startup(state, window, instance, install.program, screen, startup.steps), StartupResult::running);
    EXPECT_EQ(startup.log, QStringList({"menus", "multimedia", "recent files", "port tables", "open project"}));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(dialogs.message_boxes.empty());

    EXPECT_EQ(state.program_version, "00.00.08.00");
    EXPECT_EQ(state.folders.bin_folder, install.root + "/bin");
    EXPECT_EQ(state.folders.config_folder, install.root + "/config");
    EXPECT_EQ(state.folders.project_folder, install.root + "/project");
    EXPECT_EQ(state.folders.data_folder, install.root + "/data");
    EXPECT_EQ(state.folders.help_file, install.root + "/help/zelko.hlp");
    EXPECT_EQ(state.default_char_rom_path, install.root + "/config/default.cro");
    EXPECT_TRUE(state.current_char_rom_path.isEmpty());
    // Still 0 because the recording step replaced the one that opens the default project.
    EXPECT_EQ(state.current_project.is_open, 0);
    EXPECT_EQ(state.system_eprom_file, "");
    EXPECT_EQ(state.machine.clock_setting, 0);

    const auto& cells = state.machine.memory_cells;
    // The checks sit on the edges of the memory ranges: cell 0 holds 0, cells 1 to 0x3FFF hold
    // 257, and cells from 0x4000 hold 256. The last index is 0x10000, so the array has more than
    // 65536 cells.
    EXPECT_EQ(cells[0].cell_value, 0);
    EXPECT_EQ(cells[1].cell_value, 257);
    EXPECT_EQ(cells[0x3FFF].cell_value, 257);
    EXPECT_EQ(cells[0x4000].cell_value, 256);
    EXPECT_EQ(cells[0x10000].cell_value, 256);
    EXPECT_EQ(cells[0x4000].breakpoint_flag, 0);
    EXPECT_EQ(window.status_text("mode_status"), "POWER_OFF");
}

TEST(Startup, MissingDefaultCharacterRomEndsWithItsMessage) {
    // Passing false leaves the root without its default character ROM.
    InstallRootFixture install(false);
    ScriptedDialogs dialogs;
    RecordedStartup startup;
    WorkbenchState state;
    MainWindow window;
    SingleInstance instance(unique_program_name());

    EXPECT_EQ(run_startup(state, window, instance, install.program, screen, startup.steps),
              StartupResult::no_default_char_rom);
    EXPECT_FALSE(window.isVisible());
    // Checks just the absence of this step, so the test doesn't fix which earlier steps run before
    // the ROM is looked for.
    EXPECT_FALSE(startup.log.contains("open project"));
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].text,
              "I am unable to find the default character ROM at the following location" + install.root +
                  "/config/default.cro");
    EXPECT_EQ(dialogs.message_boxes[0].title, "Init Character ROM");
    EXPECT_EQ(dialogs.message_boxes[0].style, 0);
}

TEST(Startup, DefaultCharacterRomIsFoundWithoutRegardToCase) {
    InstallRootFixture install(false);
    QFile::copy(qEnvironmentVariable("ONDRAKITE_BUILD_ROOT") + "/config/default.cro", install.root + "/config/DEFAULT.CRO");
    ScriptedDialogs dialogs;
    WorkbenchState state;
    MainWindow window;
    SingleInstance instance(unique_program_name());
    EXPECT_EQ(run_startup(state, window, instance, install.program, screen, {}), StartupResult::running);
    // The path keeps the spelling found on disk, not the lower-case name that was searched for.
    EXPECT_EQ(state.default_char_rom_path, install.root + "/config/DEFAULT.CRO");
}

TEST(Startup, UnknownProgramPathStopsWithAMessage) {
    ScriptedDialogs dialogs;
    RecordedStartup startup;
    WorkbenchState state;
    MainWindow window;
    SingleInstance instance(unique_program_name());

    EXPECT_EQ(run_startup(state, window, instance, "", screen, startup.steps), StartupResult::no_program_path);
    // The menus are built before the program path is examined, so they are logged even on this
    // early exit.
    EXPECT_EQ(startup.log, QStringList({"menus"}));
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(state.folders.config_folder.isEmpty());
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].style, 16);
}

TEST(Startup, SecondInstanceRaisesTheFirstAndEnds) {
    InstallRootFixture install;
    ScriptedDialogs dialogs;
    const QString name = unique_program_name();

    WorkbenchState first_state;
    MainWindow first_window;
    // Must outlive the second start-up, which has to find the name already taken.
    SingleInstance first(name);
    ASSERT_EQ(run_startup(first_state, first_window, first, install.program, screen, {}), StartupResult::running);
    // Minimizing gives the raise a visible effect to wait for.
    first_window.showMinimized();

    RecordedStartup startup;
    WorkbenchState second_state;
    MainWindow second_window;
    SingleInstance second(name);
    EXPECT_EQ(run_startup(second_state, second_window, second, install.program, screen, startup.steps),
              StartupResult::another_instance);
    // The check for another copy comes after the menus but before the folders are set, so the
    // second state stays untouched.
    EXPECT_EQ(startup.log, QStringList({"menus"}));
    EXPECT_FALSE(second_window.isVisible());
    EXPECT_TRUE(second_state.folders.config_folder.isEmpty());

    // The first copy raises its window when its event loop takes the request.
    const QDeadlineTimer deadline(10000);
    while (first_window.isMinimized() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The wait also ends after ten seconds, so this tells a raised window from a timeout.
    EXPECT_FALSE(first_window.isMinimized());
    EXPECT_TRUE(first_window.isVisible());
}

TEST(Startup, WindowGeometryRule) {
    // The window is 800 wide and centred: (1024 - 800) / 2 = 112. Height is 600 on screens taller
    // than 600, otherwise nine tenths of the screen: 480 gives 432, with top (480 - 432) / 2 = 24.
    // At 601 the spare pixel halves to 0.
    const struct { QSize screen; QRect window; } cases[] = {
        {{1024, 768}, {112, 84, 800, 600}},
        {{800, 600}, {0, 30, 800, 540}},
        {{1920, 1080}, {560, 240, 800, 600}},
        {{800, 601}, {0, 0, 800, 600}},
        {{640, 480}, {-80, 24, 800, 432}},  // not clamped: the left edge lies off screen
    };
    for (const auto& c : cases) EXPECT_EQ(main_window_geometry(c.screen), c.window) << c.screen.width() << "x" << c.screen.height();
}

TEST(Startup, WindowTakesTheGeometryOfTheRule) {
    InstallRootFixture install;
    ScriptedDialogs dialogs;
    WorkbenchState state;
    MainWindow window;
    SingleInstance instance(unique_program_name());
    ASSERT_EQ(run_startup(state, window, instance, install.program, QSize(800, 600), {}), StartupResult::running);
    // A height of 600 still falls under the nine-tenths rule, hence 540.
    EXPECT_EQ(window.size(), QSize(800, 540));
}

TEST(InstallRoot, BuildLaysOutWhatStartUpNeeds) {
    const QString root = qEnvironmentVariable("ONDRAKITE_BUILD_ROOT");
    // With an empty root the paths below would start at the file system's root.
    ASSERT_FALSE(root.isEmpty());
    const QImage rom(root + "/config/default.cro");
    // An unreadable image is null and has size 0 by 0, so this also proves that the file decodes.
    EXPECT_EQ(rom.size(), QSize(640, 125));
    EXPECT_TRUE(QFile::exists(root + "/help/zelko.hlp"));
    EXPECT_TRUE(QFile::exists(root + "/config/ZELKO.INI"));

    ScriptedDialogs dialogs;
    WorkbenchState state;
    MainWindow window;
    SingleInstance instance(unique_program_name());
    // Uses the real steps throughout, so the default project is opened too.
    ASSERT_EQ(run_startup(state, window, instance, root + "/bin/zelko", screen, workbench_startup_steps()),
              StartupResult::running);
    EXPECT_TRUE(dialogs.message_boxes.empty());
    // The settings name the root's video folder, whose Theatre holds the shipped clips.
    EXPECT_EQ(state.multimedia_drive, root + "/video");
    EXPECT_EQ(state.theatre_folder, root + "/video/Theatre/");
    EXPECT_TRUE(QFile::exists(state.theatre_folder + "about/about.avi"));
    EXPECT_TRUE(QFile::exists(state.theatre_folder + "lab1/intro.avi"));
    EXPECT_TRUE(QFile::exists(root + "/config/mmc.cfg"));
}
