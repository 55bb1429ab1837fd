/*
 * These tests check how Create_Instance and Register_Server turn a ProgID or class id into a
 * result code using a Registration_Store file in a temporary folder. They also check that the
 * host's services table forwards message boxes and pauses to replaceable services, and that
 * Module_Path_Of finds the module holding an address. Each loader test gets an empty store.
 * Registrations are made with Register_Class before the lookup under test.
 */
#include "platform/components/component_host.h"
#include "platform/components/component_loader.h"
#include "platform/message_service.h"
#include "support/scripted_messages.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::component;

namespace {

class IThing : public IObject {
public:
    // No class implementing IThing is ever built here, so no call in these tests reaches a live
    // object.
    static constexpr Guid Iid{0x77, 0x1, 0x2, {1, 1, 1, 1, 1, 1, 1, 1}};

protected:
    ~IThing() = default;
};

constexpr Guid kClass{0x55, 0x1, 0x2, {1, 1, 1, 1, 1, 1, 1, 1}};

// dir must be declared before store: members initialize in order, and store's file path is built
// from dir.path().
struct Loader : ::testing::Test {
    QTemporaryDir dir;
    Registration_Store store{dir.path() + "/components.json"};
};

} // namespace

TEST_F(Loader, UnknownProgIdIsAnInvalidClassString)
{
    Ref<IThing> thing;
    EXPECT_EQ(Create_Instance("Nobody.Thing.1", thing, store), RC_INVALID_PROGID);
    // The out reference stays empty when the lookup fails.
    EXPECT_FALSE(thing);
}

TEST_F(Loader, ClassWithoutLibraryIsNotRegistered)
{
    ASSERT_TRUE(store.Register_Class({kClass, "Thing", "Acme.Thing.1", "Acme.Thing", "Apartment", "/x.so", {}}));
    ASSERT_TRUE(store.Unregister_Class(kClass));
    // The class is re-registered with no library path and no version-independent ProgID. The
    // lookup below still resolves the lowercased ProgID, since it does not return
    // RC_INVALID_PROGID, but the empty library gives RC_CLASS_NOT_REGISTERED.
    ASSERT_TRUE(store.Register_Class({kClass, "Thing", "Acme.Thing.1", "", "Apartment", "", {}}));
    Ref<IThing> thing;
    EXPECT_EQ(Create_Instance("acme.thing.1", thing, store), RC_CLASS_NOT_REGISTERED);
}

TEST_F(Loader, MissingLibraryIsModuleNotFound)
{
    ASSERT_TRUE(store.Register_Class(
        {kClass, "Thing", "Acme.Thing.1", "Acme.Thing", "Apartment", dir.path() + "/libnothing.so", {}}));
    Ref<IThing> thing;
    EXPECT_EQ(Create_Instance("ACME.THING.1", thing, store), RC_MODULE_NOT_FOUND);
    EXPECT_EQ(Register_Server(dir.path() + "/libnothing.so", store), RC_MODULE_NOT_FOUND);
    // Asking for an interface with a null out pointer is reported as RC_POINTER.
    EXPECT_EQ(Create_Instance(kClass, IThing::Iid, nullptr, store), RC_POINTER);
}

TEST(ComponentHost, BoxesAndPausesGoThroughTheHostsServices)
{
    testsupport::ScriptedMessages msgs;
    const Host_Services* host = This_Host();
    ASSERT_NE(host, nullptr);
    // The size field lets a caller check which table layout it was handed.
    EXPECT_EQ(host->size, sizeof(Host_Services));
    // The scripted answer is queued first, so show_box returns it as an int instead of waiting on
    // a real box.
    msgs.Answer(platform::MsgAnswer::No);
    const int answer = host->show_box(u"Really?", u"Title", static_cast<int>(platform::MsgButtons::YesNo),
                                      static_cast<int>(platform::MsgIcon::Question));
    EXPECT_EQ(answer, static_cast<int>(platform::MsgAnswer::No));
    ASSERT_EQ(msgs.Boxes().size(), 1);
    EXPECT_EQ(msgs.Boxes()[0].text, "Really?");
    EXPECT_EQ(msgs.Boxes()[0].title, "Title");

    std::vector<int> pauses;
    // host->pause and Pause both reach the installed function. An empty function is installed
    // afterwards so later tests do not call into this lambda.
    Set_Pause_Service([&](int ms) { pauses.push_back(ms); });
    host->pause(500);
    Pause(1000);
    Set_Pause_Service({});
    EXPECT_EQ(pauses, (std::vector<int>{500, 1000}));
}

TEST(ComponentModule, PathOfCodeInThisProgram)
{
    // The address of a static local lies in the test executable itself. Module_Path_Of should
    // therefore name that binary, and null gives an empty path.
    static const int marker = 0;
    const QString path = Module_Path_Of(&marker);
    EXPECT_TRUE(path.endsWith("test_platform_components")) << path.toStdString();
    EXPECT_TRUE(Module_Path_Of(nullptr).isEmpty());
}
