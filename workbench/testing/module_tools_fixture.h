#pragma once
// The module tools on a throw-away install root: a machine with its Qt seam and port tables,
// the panels' context over a main window's area, scripted dialogs, and files written into
// the data folder. The current folder is put back afterwards.
#include "common/memory_image_file.h"
#include "devices/core/port_tables.h"
#include "engine/panels/panel_context.h"
#include "engine/panels/qt_engine_hooks.h"
#include "engine/panels/view_sinks.h"
#include "platform/scripted_dialogs.h"
#include "workbench/main_window/main_window.h"
#include "workbench/main_window/workbench_state.h"
#include "workbench/modules/module_tools_context.h"
#include "workbench/testing/workbench_fixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QListWidget>
#include <QMdiArea>

namespace ondrakite {

// Counts the refreshes of the memory views (the memory walker's place in the seam).
struct CountingMemoryViews : MemoryViewsSink {
    void refresh_memory_views() override { ++refreshes; }
    void set_background(int32_t) override {}
    int refreshes = 0;
};

class ModuleToolsTest : public ::testing::Test {
protected:
    ModuleToolsTest() {
        state.folders = install_folders_of(install.root);
        init_input_port_table(state.machine.input_ports);
        init_output_port_table(state.machine.output_ports);
        init_primary_input_devices(state.machine.primary_input_devices);
        panels.timing = {1, 1};
        panels.config_folder = state.folders.config_folder;
        panels.system_eprom_file = [this] { return state.system_eprom_file.toStdString(); };
        window.resize(1000, 800);
    }
    ~ModuleToolsTest() override {
        window.mdi_area()->closeAllSubWindows();
        for (QWidget* top : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (top->isWindow()) top->close();
        settle();
        QDir::setCurrent(saved_folder);
    }

    static void settle() { settle_events(); }

    QString data(const QString& name) const { return state.folders.data_folder + "/" + name; }

    // A module file in the data folder holding `values` from `start` on.
    QString write_module(const QString& name, int32_t start, std::vector<int32_t> values,
                         const char* header = "ONDRAKITE ROM FILE Version 1.0.0.0") {
        const auto end = static_cast<int32_t>(start + static_cast<int32_t>(values.size()) - 1);
        EXPECT_TRUE(write_memory_image_file(data(name).toStdString(),
                                            {header, start, end, "ondrakite", " ", std::move(values)}));
        return data(name);
    }
    void write_data_file(const QString& name, const QByteArray& bytes) { write_all(data(name), bytes); }

    template <class T = QAbstractButton>
    static T* control(QWidget* form, const char* name) {
        T* found = form->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QStringList rows(QWidget* form, const char* list) {
        QStringList texts;
        auto* widget = control<QListWidget>(form, list);
        for (int row = 0; row < widget->count(); ++row) texts << widget->item(row)->text();
        return texts;
    }
    // Highlights the file in the form's File1 list, as a click does, then clicks ">".
    static void add_listed_file(QWidget* form, const QString& name) {
        auto* files = control<QListWidget>(form, "File1");
        const QList<QListWidgetItem*> found = files->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        files->setCurrentItem(found[0]);
        control(form, "ADD_Command")->click();
    }

    QStringList open_forms() const { return open_form_names(*window.mdi_area()); }
    QStringList message_texts() const { return message_box_texts(dialogs); }
    void power_on() { state.machine.power_on = 1; }
    // As if the memory walker were open.
    void watch_memory_views() {
        state.machine.windows.memory_walker_open = -1;
        hooks.memory_views.set(&views);
    }

    QString saved_folder = QDir::currentPath();
    InstallRootFixture install;
    ScriptedDialogs dialogs;
    WorkbenchState state;
    MainWindow window;
    QtEngineHooks hooks{state.machine};
    PanelContext panels{state.machine, hooks, *window.mdi_area()};
    ModuleToolsContext tools{state, panels, window, {}};
    CountingMemoryViews views;
};

}  // namespace ondrakite
