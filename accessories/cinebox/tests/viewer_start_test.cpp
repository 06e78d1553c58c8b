// The viewer's command line and its one running copy.
#include "accessories/cinebox/cinebox_window.h"
#include "accessories/cinebox/viewer_start.h"
#include "platform/scripted_dialogs.h"
#include "platform/single_instance.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

// The process id keeps test runs at the same time from taking each other for a running copy.
QString unique_name() { return QString("cinebox-test-%1").arg(QCoreApplication::applicationPid()); }

TEST(ViewerStart, TheLabIsTheWholeCommandLine) {
    EXPECT_EQ(lab_name_from_arguments({"cinebox"}), "");
    EXPECT_EQ(lab_name_from_arguments({"cinebox", "Lab One"}), "Lab One");
    // The words after the program name are joined with a space, so a lab name with a space works
    // without quotes.
    EXPECT_EQ(lab_name_from_arguments({"cinebox", "Lab", "One"}), "Lab One");
}

TEST(ViewerStart, NoLabOrABadLabNameEndsTheViewerWithAMessage) {
    ScriptedDialogs dialogs;
    SingleInstance instance(unique_name());
    EXPECT_FALSE(may_start_viewer("", instance));
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].text, "Their is no multimedia for this Lab.");
    EXPECT_EQ(dialogs.message_boxes[0].style, 0);
    // Each bad name adds one message box, which makes 1 + 3 = 4 below.
    for (const char* lab : {"..", "../lab1", "/tmp"}) EXPECT_FALSE(may_start_viewer(lab, instance)) << lab;
    EXPECT_EQ(dialogs.message_boxes.size(), 4u);
    // The same instance passes once the name is good, so the refusals came from the names alone.
    EXPECT_TRUE(may_start_viewer("lab1", instance));
}

TEST(ViewerStart, ASecondCopyRaisesTheFirstAndEnds) {
    ScriptedDialogs dialogs;
    // Must stay alive through the test, as `second` takes the same name and has to find it held.
    SingleInstance first(unique_name() + "-first");
    SingleInstance second(unique_name() + "-first");
    EXPECT_FALSE(may_start_viewer("lab1", second));
    // The second copy ends silently, unlike a bad lab name.
    EXPECT_TRUE(dialogs.message_boxes.empty());
}

}  // namespace
}  // namespace ondrakite
