/*
 * Checks that create_object finds a component by its name in any case, takes libraries from the
 * root's bin/components and reports failures as ComponentError, and that call_method picks a
 * member by name and converts its arguments. The tests use two kinds of root: the build's own,
 * which holds the splash component, and a temporary one into which the fixture library is copied.
 * Whether a library was loaded at all is read from the memory map of the test process, so checks
 * that nothing was loaded come before the first successful creation.
 */
#include "platform/component_registry.h"
#include "splash/testing/window_probe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

using testing::build_root;

// A fresh install root holding the fixture component at `folder` (relative to the root).
class FixtureRoot {
public:
    // ASSERT_TRUE leaves only this function, so after a failed copy the calling test goes on,
    // marked as failed. QFile::copy does not overwrite: a second call for the same folder fails.
    void put_fixture(const QString& folder) {
        QDir().mkpath(root_.filePath(folder));
        ASSERT_TRUE(QFile::copy(COMPONENT_FIXTURE_PATH, root_.filePath(folder + "/fixture.so")));
    }
    QString path() const { return root_.path(); }

private:
    QTemporaryDir root_;
};

// Linux lists a mapped library in /proc/self/maps under its full path, so this also finds a
// library that was loaded without any object being made from it.
bool fixture_mapped_from(const QString& folder) {
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly)) return false;
    return maps.readAll().contains(QDir(folder).absoluteFilePath("fixture.so").toUtf8());
}

// Only the start of the message is compared, so a caller can leave out the details that follow. An
// exception of another type passes through and fails the test.
void expect_component_error(const std::function<void()>& call, const QString& starts_with) {
    try {
        call();
        ADD_FAILURE() << "no ComponentError";
    } catch (const ComponentError& error) {
        EXPECT_TRUE(error.message().startsWith(starts_with)) << error.what();
    }
}

TEST(CreateObject, FindsTheRegisteredNameWithoutRegardToCase) {
    for (const char* name : {"splash.screen", "splash.Screen", "SPLASH.SCREEN"}) {
        SCOPED_TRACE(name);
        const std::unique_ptr<QObject> object = create_object(name, build_root());
        ASSERT_NE(object, nullptr);
        // indexOfMethod wants the normalized signature, without spaces, and answers -1 when there
        // is no such method.
        EXPECT_GE(object->metaObject()->indexOfMethod("Load_help_about(QString,QString,QString)"), 0);
    }
}

TEST(CreateObject, UnknownNameIsTheCreationError) {
    // One letter too many, or either half alone, must not match: the name counts as a whole.
    for (const char* name : {"splash.screens", "splash", "screen", ""}) {
        SCOPED_TRACE(name);
        // The newline pins the end of the name: the text expected for "splash" does not fit a
        // message about "splash.screen".
        expect_component_error([&] { create_object(name, build_root()); },
                               QString("Component can't create object: ") + name + "\n");
    }
}

TEST(CreateObject, MissingComponentsFolderOrRootIsTheCreationError) {
    QTemporaryDir empty_root;
    // Both failures share the first line of the message; the second line tells a root without the
    // folder from a root that has no path.
    expect_component_error([&] { create_object("splash.screen", empty_root.path()); },
                           "Component can't create object: splash.screen\nThere is no folder");
    expect_component_error([&] { create_object("splash.screen", QString()); },
                           "Component can't create object: splash.screen\nThe program's own folder cannot be read.");
}

TEST(CreateObject, LoadsNothingOutsideTheComponentsFolder) {
    FixtureRoot root;
    // The fixture lies in the folder above components and in the current folder, two places a
    // looser search could reach. The components folder exists but is empty, so the error cannot
    // come from a missing folder.
    root.put_fixture("bin");
    root.put_fixture("work");
    QDir().mkpath(root.path() + "/bin/components");
    const QString previous = QDir::currentPath();
    QDir::setCurrent(root.path() + "/work");
    expect_component_error([&] { create_object("fixture.recorder", root.path()); },
                           "Component can't create object: fixture.recorder");
    // The current folder belongs to the whole process, so it is put back before the later checks
    // and before the temporary root is removed.
    QDir::setCurrent(previous);
    EXPECT_FALSE(fixture_mapped_from(root.path() + "/bin"));
    EXPECT_FALSE(fixture_mapped_from(root.path() + "/work"));

    // Only the place of the library changes now, so success shows that the folder was what
    // mattered before. The last check also proves that fixture_mapped_from can see a loaded
    // library.
    root.put_fixture("bin/components");
    // The object is destroyed at the end of this statement, yet the next line expects its library
    // to be still mapped.
    EXPECT_NE(create_object("fixture.recorder", root.path()), nullptr);
    EXPECT_TRUE(fixture_mapped_from(root.path() + "/bin/components"));
}

TEST(CreateObject, SkipsFilesInTheFolderThatAreNoComponents) {
    FixtureRoot root;
    root.put_fixture("bin/components");
    // The suffix is that of a library but the content is plain text, so loading it fails; the
    // search has to carry on to fixture.so beside it.
    QFile junk(root.path() + "/bin/components/broken.so");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a library");
    junk.close();
    EXPECT_NE(create_object("Fixture.Recorder", root.path()), nullptr);
}

class CallMethod : public ::testing::Test {
protected:
    void SetUp() override {
        root_.put_fixture("bin/components");
        recorder_ = create_object("fixture.Recorder", root_.path());
    }
    QString recorded() const { return recorder_->property("recorded").toString(); }

    // Declared before recorder_ and so destroyed after it: the object goes before the folder with
    // its library is removed.
    FixtureRoot root_;
    std::unique_ptr<QObject> recorder_;
};

TEST_F(CallMethod, CallsTheMemberByNameWithConvertedArguments) {
    call_method(*recorder_, "record", {QString("abc"), 5});
    EXPECT_EQ(recorded(), "abc/5");
    // Text that reads as a number is accepted for the second argument: "7" is recorded as 7, while
    // "seven" is a type mismatch in the next test.
    call_method(*recorder_, "RECORD", {QString("text"), QString("7")});
    EXPECT_EQ(recorded(), "text/7");
    call_method(*recorder_, "Record", {42});  // the one-argument overload
    EXPECT_EQ(recorded(), "42");
}

TEST_F(CallMethod, FailsCleanlyWhenTheCallDoesNotFit) {
    struct Case {
        const char* member;
        QList<QVariant> args;
        const char* error;
    };
    // Each error has its own cause: a name that cannot be called, a count that no overload takes
    // (0 or 3, where one and two fit), and a fitting count with text that does not convert.
    const Case cases[] = {
        {"Load_help_about", {}, "Object doesn't support this property or method: Load_help_about"},
        {"recorded_changed", {}, "Object doesn't support this property or method: recorded_changed"},
        {"Record", {}, "Wrong number of arguments or invalid property assignment: Record"},
        {"Record", {1, 2, 3}, "Wrong number of arguments or invalid property assignment: Record"},
        {"Record", {QString("abc"), QString("seven")}, "Type mismatch: Record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        expect_component_error([&] { call_method(*recorder_, c.member, c.args); }, c.error);
    }
    // A property that was never set reads as an invalid QVariant, so no refused call got as far as
    // recording anything.
    EXPECT_FALSE(recorder_->property("recorded").isValid());
}

}  // namespace
}  // namespace ondrakite
