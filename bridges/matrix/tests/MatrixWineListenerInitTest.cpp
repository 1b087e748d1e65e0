// A listener made while the runtime cannot find the product's classes (the
// VM's class path lacks them): the listener's init native of each sink form
// answers false with the VM's NoClassDefFoundError pending, and makes no
// sink. Its own program: the runtime keeps the IDs it found once, and the
// matrix's other cases find them.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "FakeJava.h"
#include "ProcAddress.h"
#include "ProgramFolder.h"

using brivel::testing::ProgramFolder;

namespace {

// A listener's init native, called as the VM calls it while it finds no class.
struct InitCall {
    fakejava::FakeJava* j;
    jboolean(JNICALL* init)(JNIEnv*, jobject);
    jobject listener;
    jboolean made;
};

DWORD WINAPI RunInit(void* context) {
    InitCall& r = *static_cast<InitCall*>(context);
    CoInitialize(nullptr);
    {
        fakejava::FakeJava::NativeFrame frame(*r.j);
        r.j->FailClassLookups(true);
        r.made = r.init(r.j->env(), r.listener);
        r.j->FailClassLookups(false);
    }
    CoUninitialize();
    return 0;
}

}  // namespace

TEST(MatrixListenerInit, AListenerMadeWhileTheRuntimeFindsNoClassIsNotMade) {
    fakejava::FakeJava j;
    j.SetStrict(true);
    j.DefineClass("matrix/shapes/DShapesEvents", "brivel/TavoEventListener");
    j.DefineClass("matrix/shapes/IShapesEvents", "brivel/TavoEventListener");
    HMODULE bridge = LoadLibraryA((ProgramFolder() + "\\JMatrix.dll").c_str());
    ASSERT_NE(bridge, nullptr);
    const struct {
        const char* listenerClass;
        const char* init;
    } listeners[] = {
        {"matrix/shapes/DShapesEvents", "Java_matrix_shapes_DShapesEvents__1_1TavoEventListenerInit@8"},
        {"matrix/shapes/IShapesEvents", "Java_matrix_shapes_IShapesEvents__1_1TavoEventListenerInit@8"},
    };
    for (const auto& l : listeners) {
        auto init = brivel::ProcAddress<jboolean(JNICALL*)(JNIEnv*, jobject)>(bridge, l.init);
        ASSERT_NE(init, nullptr) << l.init;
        jobject listener = j.New(l.listenerClass);
        j.StartReferences();
        // On a thread of its own: the runtime looks for the classes at a
        // thread's first call.
        InitCall run = {&j, init, listener, JNI_TRUE};
        HANDLE thread = CreateThread(nullptr, 0, RunInit, &run, 0, nullptr);
        ASSERT_NE(thread, nullptr);
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
        jboolean made = run.made;
        EXPECT_EQ(made, JNI_FALSE) << l.init;
        EXPECT_EQ(j.IntField(listener, "__TavoEventSink"), 0) << l.init;
        EXPECT_EQ(j.TakeException().rfind("java/lang/NoClassDefFoundError", 0), 0u) << l.init;
        EXPECT_EQ(j.CheckReferences(), "") << l.init;
    }
}
