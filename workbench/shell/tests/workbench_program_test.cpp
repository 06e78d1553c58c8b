#include "workbench/shell/workbench_program.h"

#include "common/testing/special_files.h"
#include "devices/windows/terminal_window.h"
#include "engine/panels/message_window.h"
#include "platform/launcher.h"
#include "platform/message_box.h"
#include "platform/recording_sound_player.h"
#include "platform/scripted_dialogs.h"
#include "platform/single_instance.h"
#include "workbench/main_window/main_window.h"
#include "workbench/main_window/workbench_state.h"
#include "workbench/projects/project_file.h"
#include "workbench/projects/recent_files_menu.h"
#include "workbench/testing/program_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>
#include <QToolBar>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace ondrakite;

TEST_F(WorkbenchProgramTest, StartsWithTheLearnersLayout) {
    ASSERT_EQ(start(), StartupResult::running);
    EXPECT_TRUE(dialogs.message_boxes.empty());
    EXPECT_EQ(state.current_project.is_open, -1);
    EXPECT_EQ(state.current_project.path, install.root + "/project/default.prj");
    QStringList forms = open_forms();
    forms.sort();
    EXPECT_EQ(forms, QStringList({"CPU_Panel", "Light_panel", "led1_display", "mDisplay", "message", "rdisplay"}));
    EXPECT_EQ(state.machine.output_ports[0].plugged, 1);
    EXPECT_TRUE(state.machine.switch_panel_open());
    EXPECT_EQ(program.windows().frame("rdisplay")->pos(), QPoint(506, 0));
    // Every window stays inside the main window's area as the first layout gives it.
    for (QMdiSubWindow* child : window.mdi_area()->subWindowList())
        EXPECT_LE(child->geometry().right(), 800) << child->widget()->objectName().toStdString();
}

// In an 800 x 600 main window every window of the first layout is wholly in sight, and the
// message window has room for at least eight lines of narration.
TEST_F(WorkbenchProgramTest, TheFirstLayoutFitsAndLeavesRoomToRead) {
    ASSERT_EQ(start(), StartupResult::running);
    window.resize(800, 600);
    window.show();
    settle();
    const QRect area = window.mdi_area()->viewport()->rect();
    for (QMdiSubWindow* child : window.mdi_area()->subWindowList())
        EXPECT_TRUE(area.contains(child->geometry())) << child->widget()->objectName().toStdString();
    auto* log = program.windows().frame("message")->findChild<QTextEdit*>("message_table");
    ASSERT_NE(log, nullptr);
    EXPECT_GE(log->viewport()->height(), 8 * log->fontMetrics().lineSpacing());

    // Filled with narration, the log shows its newest lines: eight of them whole (the empty
    // line that the last post's line end leaves does not count).
    QFile::copy(qEnvironmentVariable("ONDRAKITE_BUILD_ROOT") + "/config/ZELKO.INI", install.root + "/config/ZELKO.INI");
    auto* messages = qobject_cast<MessageWindow*>(program.windows().frame("message")->widget());
    ASSERT_NE(messages, nullptr);
    for (int post = 0; post < 12; ++post) messages->post_step_message(post % 3 == 0 ? 7 : 0, 109, 162, 0x4100);
    settle();
    QTextDocument& narration = *log->document();
    const int scrolled = log->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    int whole_lines = 0;
    for (QTextBlock block = narration.begin(); block.isValid(); block = block.next()) {
        if (block.text().trimmed().isEmpty()) continue;
        const QPointF corner = narration.documentLayout()->blockBoundingRect(block).topLeft();
        for (int n = 0; n < block.layout()->lineCount(); ++n) {
            const QRectF line = block.layout()->lineAt(n).rect().translated(corner - QPointF(0, scrolled));
            if (line.top() >= 0 && line.bottom() <= log->viewport()->height()) ++whole_lines;
        }
    }
    EXPECT_GE(whole_lines, 8);
}

// On a screen 600 pixels high the main window is 540 high: the first layout's lowest windows
// lie below the area, which then scrolls to them.
TEST_F(WorkbenchProgramTest, AWindowBelowAShortAreaCanBeScrolledIntoSight) {
    ASSERT_EQ(start(), StartupResult::running);
    window.resize(800, 540);
    window.show();
    settle();
    QMdiArea& area = *window.mdi_area();
    int lowest = 0;
    for (QMdiSubWindow* child : area.subWindowList()) lowest = std::max(lowest, child->geometry().bottom());
    ASSERT_GT(lowest, area.viewport()->height());
    EXPECT_TRUE(area.verticalScrollBar()->isVisible());
    EXPECT_GE(area.verticalScrollBar()->maximum(), lowest + 1 - area.viewport()->height());
}

// A frame without the system menu shows no icon (and no close box) in its title bar.
TEST_F(WorkbenchProgramTest, EveryWindowOfTheTableShowsTheProgramsIcon) {
    ASSERT_EQ(start(), StartupResult::running);
    for (const QString& name : program.windows().form_names()) {
        program.windows().open(name);
        const QMdiSubWindow* frame = program.windows().frame(name);
        ASSERT_NE(frame, nullptr) << name.toStdString();
        EXPECT_TRUE(frame->windowFlags().testFlag(Qt::WindowSystemMenuHint)) << name.toStdString();
        program.windows().close(name);
        settle();
    }
}

TEST_F(WorkbenchProgramTest, AWindowOfTheDefaultProjectThatFailsEndsTheRestoreNotTheProgram) {
    // The default project lists the switch panel, the display panel, then the register display.
    program.windows().add("rdisplay", []() -> QWidget* { throw std::runtime_error("no display"); });
    ASSERT_EQ(start(), StartupResult::running);
    QStringList forms = open_forms();
    forms.sort();
    EXPECT_EQ(forms, QStringList({"CPU_Panel", "Light_panel"}));
    EXPECT_EQ(state.current_project.is_open, 0);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(WorkbenchProgramTest, MenusAndToolbarReachTheWindows) {
    ASSERT_EQ(start(), StartupResult::running);
    program.windows().close("mDisplay");
    program.windows().close("rdisplay");
    settle();
    window.menuBar()->findChild<QAction*>("mnDisplay_Mem_Map")->trigger();
    window.menuBar()->findChild<QAction*>("mnSystem_Clock")->trigger();
    window.toolbar()->findChild<QAction*>("Reg")->trigger();
    EXPECT_TRUE(program.windows().is_open("mDisplay"));
    EXPECT_TRUE(program.windows().is_open("System_clock"));
    EXPECT_TRUE(program.windows().is_open("rdisplay"));

    window.toolbar()->findChild<QAction*>("Hex_Keypad")->trigger();
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].title, "Configure Main Input Device");
}

// The keypad is the other primary device: it opens only while the switch panel is closed,
// and then the switch panel is refused in its turn.
TEST_F(WorkbenchProgramTest, HexKeyboardOpensTheKeypadOnceTheSwitchPanelIsClosed) {
    ASSERT_EQ(start(), StartupResult::running);
    program.windows().close("CPU_Panel");
    settle();
    ASSERT_FALSE(state.machine.switch_panel_open());
    program.run_command("Hex Keyboard");
    EXPECT_TRUE(program.windows().is_open("Hex_Key_Pad"));
    EXPECT_TRUE(state.machine.keypad_open());
    EXPECT_EQ(program.windows().frame("Hex_Key_Pad")->pos(), QPoint(0, 0));
    EXPECT_TRUE(dialogs.message_boxes.empty());
    program.run_command("Switch Panel");
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].text,
              "Sorry, the Hex Key pad is active. You can only have one primary device on the screen at any one time.");
    EXPECT_FALSE(program.windows().is_open("CPU_Panel"));
}

TEST_F(WorkbenchProgramTest, AProjectRestoresTheKeypadReadyToPowerOn) {
    ASSERT_EQ(start(), StartupResult::running);
    const QString path = install.root + "/project/keypad.prj";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(" ZeLkoComputer Project File\r\n[Menu 1]\r\nName=Hex_Key_Pad\r\n[No_of_Menus]\r\nCount= 1\r\n");
    file.close();
    dialogs.answer_file(path);
    program.run_command("Open Project");
    EXPECT_EQ(open_forms(), QStringList({"Hex_Key_Pad"}));
    EXPECT_TRUE(state.machine.keypad_open());
    EXPECT_FALSE(state.machine.switch_panel_open());
    program.windows().frame("Hex_Key_Pad")->widget()->findChild<QPushButton*>("Power_Switch")->click();
    EXPECT_EQ(state.machine.power_on, 1);
    EXPECT_EQ(state.machine.machine_mode, MachineMode::reset);
}

TEST_F(WorkbenchProgramTest, ASavedLayoutComesBackAsItWas) {
    ASSERT_EQ(start(), StartupResult::running);
    program.windows().frame("mDisplay")->move(45, 30);
    program.windows().open("System_clock");
    dialogs.answer_file(install.root + "/project/mine.prj");
    program.run_command("Save Project As");
    const std::vector<ProjectWindow> saved = read_restore_plan(install.root + "/project/mine.prj").windows;
    ASSERT_EQ(saved.size(), 7u);
    EXPECT_EQ(saved[0].tag, "System_clock");

    dialogs.answer_message_box(id_yes);
    program.run_command("Close Project");
    settle();
    EXPECT_TRUE(open_forms().isEmpty());
    EXPECT_FALSE(state.machine.switch_panel_open());
    EXPECT_EQ(state.machine.output_ports[0].plugged, 0);

    dialogs.answer_file(install.root + "/project/mine.prj");
    program.run_command("Open Project");
    EXPECT_EQ(program.windows().frame("mDisplay")->pos(), QPoint(45, 30));
    EXPECT_EQ(open_forms().size(), 7);
    EXPECT_EQ(state.machine.output_ports[0].plugged, 1);
    EXPECT_EQ(program.recent_files_menu()->path_of(1), install.root + "/project/mine.prj");
}

TEST_F(WorkbenchProgramTest, TheModuleToolsJoinTheCommandsAndTheProjects) {
    ASSERT_EQ(start(), StartupResult::running);
    const struct { const char* word; const char* form; } words[] = {
        {"Save RAM", "Save_Ram"}, {"Load ROM", "LoadRAM"}, {"EPROM Burner", "romdrive"}, {"Swap Eprom", "RomSwap"}};
    for (const auto& w : words) {
        program.run_command(w.word);
        EXPECT_TRUE(program.windows().is_open(w.form)) << w.word;
    }
    EXPECT_EQ(program.windows().frame("LoadRAM")->widget()->windowTitle(), "Load ROM Modules");
    program.run_command("Purge RAM");
    auto* purge = window.findChild<QWidget*>("purgeram");
    ASSERT_NE(purge, nullptr);
    EXPECT_TRUE(purge->isWindow());
    EXPECT_EQ(purge->windowTitle(), "Purge RAM");

    // Of these only Load RAM, Save RAM and the older EPROM swap are recorded and restored.
    program.windows().open("epromswp");
    dialogs.answer_file(install.root + "/project/tools.prj");
    program.run_command("Save Project As");
    QStringList saved;
    for (const ProjectWindow& w : read_restore_plan(install.root + "/project/tools.prj").windows) saved << w.tag;
    for (const char* tag : {"LoadRAM", "Save_Ram", "epromswp"}) EXPECT_TRUE(saved.contains(tag)) << tag;
    for (const char* form : {"romdrive", "RomSwap"}) EXPECT_FALSE(saved.contains(form)) << form;

    dialogs.answer_message_box(id_yes);
    program.run_command("Close Project");
    settle();
    dialogs.answer_file(install.root + "/project/tools.prj");
    program.run_command("Open Project");
    for (const char* form : {"LoadRAM", "Save_Ram", "epromswp"}) EXPECT_TRUE(program.windows().is_open(form)) << form;
    for (const char* form : {"romdrive", "RomSwap"}) EXPECT_FALSE(program.windows().is_open(form)) << form;
}

// The engine seam owns the quitting state: the main window's close and an Exit that ends the
// program set it, so every wait and nested loop of the machine returns; a cancelled Exit
// leaves it alone.
TEST_F(WorkbenchProgramTest, CloseAndExitQuitTheEngineSeam) {
    const struct { const char* how; int answer; bool quits; } cases[] = {
        {"close", 0, true},
        {"Exit", id_no, true},
        {"Exit", id_cancel, false},
    };
    for (const auto& c : cases) {
        ScriptedDialogs answers;
        WorkbenchState case_state;
        MainWindow case_window;
        WorkbenchProgram case_program{case_state, case_window};
        SingleInstance instance(QString("zelko-quit-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(c.how + QString::number(c.answer)));
        ASSERT_EQ(run_startup(case_state, case_window, instance, install.program, QSize(1024, 768),
                              case_program.startup_steps()),
                  StartupResult::running);
        ASSERT_EQ(case_state.current_project.is_open, -1);
        case_state.machine.power_on = 1;
        if (c.answer != 0) answers.answer_message_box(c.answer);
        if (QString(c.how) == "close") case_window.close();
        else case_program.run_command("Exit");
        EXPECT_EQ(case_program.hooks().quitting(), c.quits) << c.how << " " << c.answer;
        EXPECT_EQ(case_state.machine.power_on, c.quits ? 0 : 1) << c.how << " " << c.answer;
    }
}

// A project with the memory-mapped display, the paper tape and the two cards: the window
// table opens them, the display draws from the project's character ROM and the cards read
// the install root's folders.
TEST_F(WorkbenchProgramTest, AProjectRestoresTheDisplayTapeAndCardsOnTheInstallRoot) {
    QFile::remove(install.root + "/project/default.prj");
    QFile project(install.root + "/project/default.prj");
    ASSERT_TRUE(project.open(QIODevice::WriteOnly));
    project.write(" ZeLkoComputer Project File\r\n"
                  "[Menu 1]\r\nName=Terminal\r\n[Menu 2]\r\nName=PaperT\r\n"
                  "[Menu 3]\r\nName=Sound_card\r\n[Menu 4]\r\nName=Video_Card\r\n"
                  "[No_of_Menus]\r\nCount= 4\r\n");
    project.close();
    QDir().mkpath(install.root + "/sound");
    QFile config(install.root + "/config/sound.cfg");
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("[Wave_files]\r\n1=chime.wav\r\n");
    config.close();
    QFile wave(install.root + "/sound/chime.wav");
    ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
    wave.write("RIFF");
    wave.close();
    RecordingSoundPlayer sounds;

    ASSERT_EQ(start(), StartupResult::running);
    QStringList forms = open_forms();
    forms.sort();
    EXPECT_EQ(forms, QStringList({"PaperT", "Sound_card", "Terminal", "Video_Card"}));
    for (int port : {5, 6, 8, 10}) EXPECT_EQ(state.machine.output_ports[port].plugged, 1) << port;
    auto* terminal = qobject_cast<TerminalWindow*>(program.windows().frame("Terminal")->widget());
    ASSERT_NE(terminal, nullptr);
    EXPECT_EQ(terminal->char_rom(), QImage(state.default_char_rom_path).convertToFormat(QImage::Format_RGB32));

    state.machine.power_on = 1;
    state.machine.machine_mode = MachineMode::run;
    program.hooks().write_output_port(0xF025, 1);
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0].file, install.root + "/sound/chime.wav");
}

// The port maps and the input devices through the real window table: the dispatcher's words
// open the maps, a tick opens its device, a project restores and plugs the devices, and
// closing the project unloads them with the maps open.
TEST_F(WorkbenchProgramTest, PortMapsAndInputDevicesByEveryRoad) {
    ASSERT_EQ(start(), StartupResult::running);
    program.run_command("Input Ports");
    program.run_command("Output Ports");
    QWidget* inputs = window.mdi_area()->findChild<QWidget*>("In_Port_Map");
    ASSERT_NE(inputs, nullptr);
    ASSERT_TRUE(program.windows().is_open("Out_Port_Map"));
    EXPECT_TRUE(program.windows().frame("Out_Port_Map")->widget()->findChild<QAbstractButton*>("port_0_select")->isChecked());
    inputs->findChild<QAbstractButton*>("port_8_select")->click();
    EXPECT_TRUE(program.windows().is_open("Keyboard"));
    EXPECT_EQ(state.machine.input_ports[8].plugged, 1);

    restore_project("devices.prj",
                    "[Menu 1]\r\nName=switch_8\r\nTop= 3000\r\nLeft= 0\r\nHeight= 900\r\nWidth= 4200\r\n"
                    "[Menu 2]\r\nName=big_red\r\n[Menu 3]\r\nName=calc\r\n[Menu 4]\r\nName=In_Port_Map\r\n"
                    "[No_of_Menus]\r\nCount= 4\r\n");
    for (const char* tag : {"switch_8", "big_red", "calc"}) EXPECT_TRUE(program.windows().is_open(tag)) << tag;
    for (int port : {0, 2, 7, 8}) EXPECT_EQ(state.machine.input_ports[port].plugged, 1) << port;
    EXPECT_EQ(state.machine.output_ports[7].plugged, 1);

    dialogs.answer_message_box(id_yes);
    program.run_command("Close Project");
    settle();
    EXPECT_TRUE(open_forms().isEmpty());
    for (int port = 0; port < 16; ++port) {
        EXPECT_EQ(state.machine.input_ports[port].plugged, 0) << port;
        EXPECT_EQ(state.machine.output_ports[port].plugged, 0) << port;
    }
    EXPECT_EQ(state.machine.windows.input_port_map_open, 0);
}

// A window newly opened by any road lies on top of those already open and wholly in the
// area's sight: a switch bank ticked in the input map beside the register display (the
// bank used to open under it), a window opened from the menus, and a project's windows,
// of which only the one whose place lies partly outside the area is moved.
TEST_F(WorkbenchProgramTest, ANewWindowOpensOnTopAndInSight) {
    ASSERT_EQ(start(), StartupResult::running);
    window.resize(800, 600);
    window.show();
    settle();
    QMdiArea& area = *window.mdi_area();
    const auto expect_on_top_and_in_sight = [&](const QString& tag) {
        SCOPED_TRACE(tag.toStdString());
        QMdiSubWindow* frame = program.windows().frame(tag);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(area.subWindowList(QMdiArea::StackingOrder).last(), frame);
        EXPECT_TRUE(area.viewport()->rect().contains(frame->geometry())) << frame->geometry().x() << ","
                                                                          << frame->geometry().y();
    };

    program.run_command("Input Ports");
    settle();
    expect_on_top_and_in_sight("In_Port_Map");
    QWidget* map = program.windows().frame("In_Port_Map")->widget();
    map->findChild<QAbstractButton*>("port_0_select")->click();
    settle();
    expect_on_top_and_in_sight("switch_8");
    EXPECT_TRUE(program.windows().frame("switch_8")->geometry().intersects(program.windows().frame("rdisplay")->geometry()));

    program.run_command("System Clock");
    settle();
    expect_on_top_and_in_sight("System_clock");

    restore_project("places.prj",
                    "[Menu 1]\r\nName=Out_Port_Map\r\nTop= 600\r\nLeft= 900\r\nHeight= 5295\r\nWidth= 4125\r\n"
                    "[Menu 2]\r\nName=switch_8A\r\nTop= 30000\r\nLeft= 30000\r\nHeight= 900\r\nWidth= 4200\r\n"
                    "[No_of_Menus]\r\nCount= 2\r\n");
    settle();
    expect_on_top_and_in_sight("switch_8A");
    EXPECT_EQ(program.windows().frame("Out_Port_Map")->pos(), QPoint(60, 40));  // in sight: kept
    EXPECT_TRUE(area.viewport()->rect().contains(program.windows().frame("Out_Port_Map")->geometry()));
}

// "Swap ROMs" with the display open: the chosen character ROM becomes current and the open
// display draws from it at once.
TEST_F(WorkbenchProgramTest, SwappingTheCharacterRomReloadsTheOpenDisplay) {
    ASSERT_EQ(start(), StartupResult::running);
    ASSERT_TRUE(program.windows().open("Terminal"));
    auto* terminal = qobject_cast<TerminalWindow*>(program.windows().frame("Terminal")->widget());
    ASSERT_NE(terminal, nullptr);
    QImage sheet(640, 125, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    const QString path = install.root + "/data/black.cro";
    ASSERT_TRUE(sheet.save(path, "BMP"));

    program.run_command("Swap Eprom");
    QWidget* swap = window.mdi_area()->findChild<QWidget*>("RomSwap");
    ASSERT_NE(swap, nullptr);
    dialogs.answer_file(path);
    swap->findChild<QAbstractButton*>("Picture2")->click();
    EXPECT_EQ(state.current_char_rom_path, path);
    EXPECT_EQ(terminal->char_rom(), sheet);
    settle();
    EXPECT_FALSE(program.windows().is_open("RomSwap"));
}

// A FIFO chosen in "Swap ROMs" while the display is open is never opened (the open would
// wait for a writer): the display shows blank glyphs, as for any image it cannot read.
TEST_F(WorkbenchProgramTest, AFifoSwappedInAsTheCharacterRomBlanksTheDisplay) {
    ASSERT_EQ(start(), StartupResult::running);
    ASSERT_TRUE(program.windows().open("Terminal"));
    auto* terminal = qobject_cast<TerminalWindow*>(program.windows().frame("Terminal")->widget());
    ASSERT_NE(terminal, nullptr);
    const QImage default_rom = terminal->char_rom();
    QFile good(state.default_char_rom_path);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const testing_support::FilledFifo fifo((install.root + "/data/pipe.cro").toStdString(), good.read(4096).toStdString());
    ASSERT_TRUE(fifo.ok());
    const QString path = QString::fromStdString(fifo.path());

    program.run_command("Swap Eprom");
    dialogs.answer_file(path);
    window.mdi_area()->findChild<QWidget*>("RomSwap")->findChild<QAbstractButton*>("Picture2")->click();
    EXPECT_EQ(state.current_char_rom_path, path);
    const QImage& blank = terminal->char_rom();
    EXPECT_NE(blank, default_rom);
    EXPECT_EQ(blank.pixelColor(15, 20), QColor(Qt::white));  // glyph 65, normal
    EXPECT_EQ(blank.pixelColor(15, 80), QColor(Qt::black));  // glyph 321, its inverse
}

// The output port map's rows of the display, the tape and the cards follow their windows:
// ticked however the window opens, cleared when its close box closes it, the map staying.
TEST_F(WorkbenchProgramTest, TheOutputMapTicksTheDisplayTapeAndCardsByEveryRoad) {
    ASSERT_EQ(start(), StartupResult::running);
    const QString project = install.root + "/project/one_device.prj";
    enum class Road { map_box, window_word, project_restore, open_before_the_map };
    const struct {
        const char* tag;
        int port;
    } devices[] = {{"Terminal", 8}, {"PaperT", 10}, {"Sound_card", 5}, {"Video_Card", 6}};
    const struct {
        Road road;
        const char* name;
    } roads[] = {{Road::map_box, "map box"},
                 {Road::window_word, "window table"},
                 {Road::project_restore, "project restore"},
                 {Road::open_before_the_map, "opened before the map"}};
    for (const auto& device : devices) {
        for (const auto& road : roads) {
            SCOPED_TRACE(std::string(device.tag) + " by " + road.name);
            const auto row = [&] {
                QWidget* map = program.windows().frame("Out_Port_Map")->widget();
                return map->findChild<QAbstractButton*>(QString("port_%1_select").arg(device.port));
            };
            if (road.road == Road::open_before_the_map) {
                ASSERT_TRUE(program.windows().open(device.tag));
            }
            program.run_command("Output Ports");
            ASSERT_TRUE(program.windows().is_open("Out_Port_Map"));
            ASSERT_NE(row(), nullptr);
            ASSERT_TRUE(row()->isVisibleTo(row()->parentWidget()));
            switch (road.road) {
                case Road::map_box: row()->click(); break;
                case Road::window_word: ASSERT_TRUE(program.windows().open(device.tag)); break;
                case Road::project_restore: {
                    QFile file(project);
                    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                    file.write(QString(" ZeLkoComputer Project File\r\n[Menu 1]\r\nName=%1\r\n[No_of_Menus]\r\nCount= 1\r\n")
                                   .arg(device.tag)
                                   .toLatin1());
                    file.close();
                    state.current_project.path = project;
                    program.projects().restore_project_windows();
                    break;
                }
                case Road::open_before_the_map: break;
            }
            ASSERT_TRUE(program.windows().is_open(device.tag));
            EXPECT_TRUE(state.machine.output_plugged(device.port));
            EXPECT_TRUE(row()->isChecked());

            program.windows().frame(device.tag)->close();
            settle();
            EXPECT_FALSE(program.windows().is_open(device.tag));
            EXPECT_FALSE(state.machine.output_plugged(device.port));
            ASSERT_TRUE(program.windows().is_open("Out_Port_Map"));
            EXPECT_FALSE(row()->isChecked());
            program.windows().frame("Out_Port_Map")->close();
            settle();
        }
    }
    EXPECT_TRUE(dialogs.message_boxes.empty());
}
