#pragma once
// The whole workbench started on a throw-away install root that holds the shipped default
// project, with scripted dialogs and a recording launcher. The current folder is put back
// afterwards.
#include "platform/launcher.h"
#include "platform/scripted_dialogs.h"
#include "platform/single_instance.h"
#include "workbench/main_window/main_window.h"
#include "workbench/main_window/workbench_state.h"
#include "workbench/shell/startup.h"
#include "workbench/shell/workbench_program.h"
#include "workbench/testing/commands_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace ondrakite {

class WorkbenchProgramTest : public ::testing::Test {
protected:
    WorkbenchProgramTest() {
        EXPECT_TRUE(QFile::copy(qEnvironmentVariable("ONDRAKITE_SOURCE_DIR") + "/data/default.prj",
                                install.root + "/project/default.prj"));
    }
    ~WorkbenchProgramTest() override { QDir::setCurrent(saved_folder); }

    StartupResult start() {
        static int count = 0;
        SingleInstance instance(QString("zelko-program-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++count));
        return run_startup(state, window, instance, install.program, QSize(1024, 768), program.startup_steps());
    }
    // Writes a project of the install root with these window sections and restores it.
    void restore_project(const QString& name, const QByteArray& sections) {
        const QString path = install.root + "/project/" + name;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(" ZeLkoComputer Project File\r\n" + sections);
        file.close();
        state.current_project.path = path;
        program.projects().restore_project_windows();
    }
    QStringList open_forms() const { return open_form_names(*window.mdi_area()); }
    static void settle() { settle_events(); }

    QString saved_folder = QDir::currentPath();
    InstallRootFixture install;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    WorkbenchState state;
    MainWindow window;
    WorkbenchProgram program{state, window};
};

}  // namespace ondrakite
