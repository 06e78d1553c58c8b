#pragma once
// A machine with its Qt seam and an MDI area of its own, the port tables built, the
// panel pauses shortened, dialogs scripted, sounds recorded and beeps counted.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "devices/core/port_tables.h"
#include "engine/panels/display_panel.h"
#include "engine/panels/message_window.h"
#include "engine/panels/panel_context.h"
#include "engine/panels/picture_box.h"
#include "engine/panels/qt_engine_hooks.h"
#include "engine/panels/register_display.h"
#include "engine/panels/switch_panel.h"
#include "platform/recording_sound_player.h"
#include "platform/scripted_dialogs.h"

namespace ondrakite {

class RecordingStatusBar : public StatusBarSink {
public:
    void set_status_text(std::string_view panel_key, std::string_view text) override {
        texts[std::string(panel_key)] = std::string(text);
    }
    std::map<std::string, std::string> texts;
};

class PanelTest : public ::testing::Test {
protected:
    PanelTest() {
        init_input_port_table(machine.input_ports);
        init_output_port_table(machine.output_ports);
        init_primary_input_devices(machine.primary_input_devices);
        context.timing = {1, 1};
        context.config_folder = config.path();
        hooks.status_bar.set(&status_bar);
        area.resize(1000, 800);
    }
    ~PanelTest() override {
        // Windows unload while the seam still exists.
        area.closeAllSubWindows();
        settle();
    }

    // Lets posted events, zero timers and deferred deletes run.
    static void settle() {
        for (int pass = 0; pass < 5; ++pass) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    template <class T = QAbstractButton>
    T* control(QWidget* form, const char* name) {
        T* found = form->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static int picture_of(QWidget* widget) {
        if (auto* box = qobject_cast<PictureBox*>(widget)) return box->picture_id();
        return widget->property("picture_id").toInt();
    }

    // Sets the address and data switches by clicking the ones that differ.
    void set_switches(SwitchPanel* panel, int32_t address, int32_t data) {
        for (int bit = 0; bit < 16; ++bit)
            if (panel->address_switch(bit) != ((address >> bit) & 1))
                control(panel, QString("address_switch_%1").arg(bit).toLatin1())->click();
        for (int bit = 0; bit < 8; ++bit)
            if (panel->data_switch(bit) != ((data >> bit) & 1))
                control(panel, QString("data_switch_%1").arg(bit).toLatin1())->click();
    }
    void key_bytes(SwitchPanel* panel, int32_t address, std::initializer_list<int32_t> bytes) {
        for (int32_t byte : bytes) {
            set_switches(panel, address++, byte);
            control(panel, "Enter_Switch")->click();
        }
    }

    // Runs `action` from inside the event pumps as soon as `condition` holds (a window
    // handler nested in the run loop).
    void when(std::function<bool()> condition, std::function<void()> action) {
        auto* timer = new QTimer(&area);
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, condition, action] {
            if (!condition()) return;
            timer->stop();
            timer->deleteLater();
            action();
        });
        timer->start();
    }
    bool parked() const { return machine.machine_mode == MachineMode::idle; }

    SwitchPanel* power_on_switch_panel() {
        SwitchPanel* panel = open_switch_panel(context);
        control(panel, "Power_Switch")->click();
        return panel;
    }

    Machine machine;
    int beeps = 0;  // the system beep
    QtEngineHooks hooks{machine, [this] { ++beeps; }};
    QMdiArea area;
    PanelContext context{machine, hooks, area};
    QTemporaryDir config;
    RecordingStatusBar status_bar;
    ScriptedDialogs dialogs;
    RecordingSoundPlayer sounds;
};

}  // namespace ondrakite
