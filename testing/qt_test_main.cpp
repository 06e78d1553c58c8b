/*
 * Runs the tests without a display: the platform is set before QApplication is built, because Qt
 * chooses its platform plugin then.
 */
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir runtime_dir;
    setenv("XDG_RUNTIME_DIR", QDir::toNativeSeparators(runtime_dir.path()).toLocal8Bit().constData(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
