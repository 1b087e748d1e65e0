// The shape matrix under Wine: every cell calls the natives of the win32
// bridge DLL with the real __stdcall convention, from C++, through the JNI
// environment of the tests' own (wine/FakeJava), against the shapes server;
// the event cells fire into the sinks the listeners' natives made. Records
// with an identifier run for real here: the library is registered. Cases
// as on the VM (MatrixJvmTest): failed cells fail the case, and so does a
// case that ran another number of cells than the table has for its paths
// (MatrixCounts.h, written from the table).
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iostream>
#include <string>

#include "../wine/WineCells.h"
#include "MatrixCounts.h"
#include "ProgramFolder.h"

using brivel::testing::ProgramFolder;
using matrixwine::Cell;
using matrixwine::Cells;

namespace {

// Registers the library, so that the runtime finds the IRecordInfo of its
// records with an identifier.
void RegisterLibrary() {
    std::string path = std::string("Z:") + MATRIX_TYPE_LIBRARY;
    for (char& c : path)
        if (c == '/') c = '\\';
    std::wstring wide(path.begin(), path.end());
    ITypeLib* library = nullptr;
    ASSERT_EQ(LoadTypeLibEx(wide.c_str(), REGKIND_REGISTER, &library), S_OK) << path;
    library->Release();
}

// One set of cells per process, for all the cases: the bridge and its
// runtime keep the classes and IDs they looked up in the fake VM.
Cells* g_cells = nullptr;

class MatrixEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
        RegisterLibrary();
        g_cells = new Cells(ProgramFolder() + "\\JMatrix.dll", ProgramFolder() + "\\brivel_matrix_server.dll");
    }
    void TearDown() override {
        delete g_cells;
        g_cells = nullptr;
        CoUninitialize();
    }
};

const ::testing::Environment* const kEnvironment = ::testing::AddGlobalTestEnvironment(new MatrixEnvironment);

class MatrixUnderWine : public ::testing::Test {
protected:
    // Runs the cells of the paths: each must pass, and they must be as many
    // as the table has for the paths.
    void RunCells(std::initializer_list<const char*> paths) {
        std::string failed;
        int passed = 0, ran = 0, expected = 0;
        // BRIVEL_MATRIX_TRACE=1 names each cell before it runs (to find one that ends the process).
        const char* traceSwitch = std::getenv("BRIVEL_MATRIX_TRACE");
        const bool trace = traceSwitch && std::strcmp(traceSwitch, "1") == 0;
        ASSERT_NE(g_cells, nullptr);
        Cells& cells = *g_cells;
        for (const char* path : paths) expected += matrixcounts::CellsOf(path);
        for (int i = 0; i < matrixwine::kCellCount; ++i) {
            const Cell& cell = matrixwine::kCells[i];
            bool onPath = false;
            for (const char* path : paths) onPath = onPath || std::strcmp(cell.path, path) == 0;
            if (!onPath) continue;
            if (trace) std::cout << "cell " << cell.name << std::endl;
            ++ran;
            std::string failure = cells.Run(cell);
            if (!failure.empty())
                failed += std::string("FAIL ") + cell.name + ": " + failure + "\n";
            else
                ++passed;
        }
        std::cout << ran << " cells, " << passed << " passed" << std::endl << failed;
        EXPECT_GT(expected, 0);
        EXPECT_EQ(ran, expected) << "cells run, against the table's count";
        EXPECT_TRUE(failed.empty()) << "cells failed (listed above)";
    }
};

}  // namespace

TEST_F(MatrixUnderWine, EveryShapeThroughIDispatch) {
    RunCells({"dispatch"});
}

TEST_F(MatrixUnderWine, EveryShapeThroughTheVirtualTable) {
    RunCells({"vtable"});
}

TEST_F(MatrixUnderWine, EveryEventShapeIntoBothSinks) {
    RunCells({"dispatchEvents", "vtableEvents", "dualEvents"});
}

TEST_F(MatrixUnderWine, EveryEventBothSinksRefuse) {
    RunCells({"dispatchRefused", "vtableRefused"});
}

TEST_F(MatrixUnderWine, EmptyFailingAndWrongAnswersThroughIDispatch) {
    RunCells({"empty", "failing", "wrong"});
}

// Every event cell again while the VM can make no array: no sink crashes;
// an event whose sink makes a Java array for its listener (a one-element
// array, an array, the array an IN/OUT holder brings) is not delivered and
// the listener hears of the OutOfMemoryError; the others go as usual; no
// reference or buffer is left behind.
TEST_F(MatrixUnderWine, EveryEventWhileTheVmCanMakeNoArray) {
    ASSERT_NE(g_cells, nullptr);
    std::string failed;
    int ran = 0, undelivered = 0;
    for (int i = 0; i < matrixwine::kCellCount; ++i) {
        const Cell& cell = matrixwine::kCells[i];
        bool dispatch = std::strcmp(cell.path, "dispatchEvents") == 0;
        if (!dispatch && std::strcmp(cell.path, "vtableEvents") != 0) continue;
        const char* method = std::strchr(cell.name, '.') + 1;
        const char* listener = dispatch ? "matrix/shapes/DShapesEvents" : "matrix/shapes/IShapesEvents";
        bool takesArray = false;
        for (int m = 0; m < matrixwine::kListenerMethodCount; ++m)
            if (std::strcmp(matrixwine::kListenerMethods[m].className, listener) == 0 &&
                std::strcmp(matrixwine::kListenerMethods[m].name, method) == 0)
                takesArray = matrixwine::kListenerMethods[m].makesArray;
        ++ran;
        if (takesArray) ++undelivered;
        std::string failure = g_cells->RunStarved(cell, takesArray);
        if (!failure.empty()) failed += std::string("FAIL ") + cell.name + ": " + failure + "\n";
    }
    std::cout << ran << " events, " << undelivered << " of them with an array" << std::endl << failed;
    EXPECT_EQ(ran, matrixcounts::CellsOf("dispatchEvents") + matrixcounts::CellsOf("vtableEvents"));
    EXPECT_GT(undelivered, 0);
    EXPECT_TRUE(failed.empty()) << "events failed (listed above)";
}

// Every call and event cell again while the VM lends no array elements
// (Get<Type>ArrayElements answers null with OutOfMemoryError): no native
// or sink crashes or hands COM a buffer it does not have. A call that asked
// for elements throws the OutOfMemoryError; an event that asked for them
// before its listener is not delivered, one that asked once its listener
// was reached sends nothing back, and the listener hears why; the others go
// as usual; no reference or buffer is left behind.
TEST_F(MatrixUnderWine, EveryCellWhileTheVmLendsNoElements) {
    ASSERT_NE(g_cells, nullptr);
    struct Run {
        const char* path;
        Cells::Lending when;
        int ran = 0, refused = 0;
    } runs[] = {{"dispatch", Cells::Lending::FromTheStart},
                {"vtable", Cells::Lending::FromTheStart},
                {"dispatchEvents", Cells::Lending::FromTheStart},
                {"vtableEvents", Cells::Lending::FromTheStart},
                {"dispatchEvents", Cells::Lending::OnceTheListenerIsReached},
                {"vtableEvents", Cells::Lending::OnceTheListenerIsReached}};
    std::string failed;
    for (Run& run : runs) {
        for (int i = 0; i < matrixwine::kCellCount; ++i) {
            const Cell& cell = matrixwine::kCells[i];
            if (std::strcmp(cell.path, run.path) != 0) continue;
            ++run.ran;
            bool refused = false;
            std::string failure = g_cells->RunLendingNothing(cell, run.when, refused);
            if (refused) ++run.refused;
            if (!failure.empty())
                failed += std::string("FAIL ") + cell.name +
                          (run.when == Cells::Lending::FromTheStart ? "" : " (once the listener is reached)") + ": " +
                          failure + "\n";
        }
        std::cout << run.path << (run.when == Cells::Lending::FromTheStart ? "" : ", once the listener is reached")
                  << ": " << run.ran << " cells, " << run.refused << " of them asked for elements" << std::endl;
        EXPECT_EQ(run.ran, matrixcounts::CellsOf(run.path)) << run.path;
        EXPECT_GT(run.refused, 0) << run.path << ": no cell asked for elements, so none was tried without them";
    }
    std::cout << failed;
    EXPECT_TRUE(failed.empty()) << "cells failed (listed above)";
}

// Every call cell again while the VM makes no string or object (NewString,
// NewStringUTF and NewObject answer null with OutOfMemoryError): a native
// that needed one throws the OutOfMemoryError, calling no JNI function with
// it pending and leaving nothing behind; the others run as usual.
TEST_F(MatrixUnderWine, EveryCallWhileTheVmMakesNoStringsOrObjects) {
    ASSERT_NE(g_cells, nullptr);
    std::string failed;
    for (const char* path : {"dispatch", "vtable"}) {
        int ran = 0, refused = 0;
        for (int i = 0; i < matrixwine::kCellCount; ++i) {
            const Cell& cell = matrixwine::kCells[i];
            if (std::strcmp(cell.path, path) != 0) continue;
            ++ran;
            bool wasRefused = false;
            std::string failure = g_cells->RunMakingNoStringsOrObjects(cell, wasRefused);
            if (wasRefused) ++refused;
            if (!failure.empty()) failed += std::string("FAIL ") + cell.name + ": " + failure + "\n";
        }
        std::cout << path << ": " << ran << " cells, " << refused << " of them asked for a string or an object" << std::endl;
        EXPECT_EQ(ran, matrixcounts::CellsOf(path)) << path;
        EXPECT_GT(refused, 0) << path << ": no cell asked for a string or an object";
    }
    std::cout << failed;
    EXPECT_TRUE(failed.empty()) << "cells failed (listed above)";
}

// Every event cell again while the VM makes no string or object: no sink
// makes a JNI call with an exception pending, crashes or leaves a reference
// or buffer behind (what is delivered is judged by the cases above).
TEST_F(MatrixUnderWine, EveryEventWhileTheVmMakesNoStringsOrObjects) {
    ASSERT_NE(g_cells, nullptr);
    std::string failed;
    int ran = 0;
    for (int i = 0; i < matrixwine::kCellCount; ++i) {
        const Cell& cell = matrixwine::kCells[i];
        bool event = false;
        for (const char* path : {"dispatchEvents", "vtableEvents", "dualEvents"}) event = event || std::strcmp(cell.path, path) == 0;
        if (!event) continue;
        ++ran;
        std::string failure = g_cells->RunEventMakingNoStringsOrObjects(cell);
        if (!failure.empty()) failed += std::string("FAIL ") + cell.name + ": " + failure + "\n";
    }
    std::cout << ran << " events" << std::endl << failed;
    EXPECT_EQ(ran, matrixcounts::CellsOf("dispatchEvents") + matrixcounts::CellsOf("vtableEvents") +
                       matrixcounts::CellsOf("dualEvents"));
    EXPECT_TRUE(failed.empty()) << "events failed (listed above)";
}

// Every call cell that hands COM a VARIANT of its own (a holder by value or
// through a pointer, on both paths), with a holder that has no VARIANT yet
// while the VM enters no monitor, so that the runtime cannot make one: the
// call throws the OutOfMemoryError and calls nothing (the platform's
// VariantCopy dereferences a null source), and nothing is left behind.
TEST_F(MatrixUnderWine, EveryVariantCallWhoseHolderTheRuntimeCannotFill) {
    ASSERT_NE(g_cells, nullptr);
    static const char* const kForms[] = {"In", "InRef", "InOut", "InRef2", "InOut2"};
    int ran = 0;
    std::string failed;
    for (int i = 0; i < matrixwine::kCellCount; ++i) {
        const Cell& cell = matrixwine::kCells[i];
        std::string name = cell.name;
        bool variantIn = false;
        for (const char* path : {"dispatch.Variant", "vtable.Variant"})
            for (const char* form : kForms)
                if (name == std::string(path) + form) variantIn = true;
        if (!variantIn || !cell.body) continue;
        ++ran;
        std::string failure = g_cells->RunWithoutHeldVariants(cell);
        if (!failure.empty()) failed += "FAIL " + name + ": " + failure + "\n";
    }
    std::cout << ran << " cells" << std::endl << failed;
    EXPECT_GE(ran, 8);
    EXPECT_TRUE(failed.empty()) << "cells failed (listed above)";
}

// An object that answers nothing but IUnknown (no IDispatch).
class UnknownOnly : public IUnknown {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (!ppv) return E_POINTER;
        *ppv = nullptr;
        if (!IsEqualIID(riid, IID_IUnknown)) return E_NOINTERFACE;
        *ppv = this;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
    ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(InterlockedDecrement(&refs_)); }
    LONG refs_ = 1;
};
UnknownOnly g_unknownOnly;

// Through the virtual table an IDispatch argument is the object's own
// IDispatch: an object without one fails the call with E_NOINTERFACE before
// anything is called (by value and through a pointer), and keeps no
// reference of the call's.
TEST_F(MatrixUnderWine, AnObjectWithoutIDispatchFailsAVirtualCallThatTakesOne) {
    ASSERT_NE(g_cells, nullptr);
    using ByValue = void(JNICALL*)(JNIEnv*, jobject, jobject);
    const Cell cells[] = {
        {"vtable.DispatchIn (no IDispatch)", "vtable",
         [](Cells& c) {
             auto native = c.Native<ByValue>("Java_matrix_shapes_IShapesVtbl_DispatchIn__Lbrivel_TavoObject_2@12");
             g_unknownOnly.AddRef();
             c.Call(native, c.env, c.Vtbl(), c.Own(c.J.ComObject("brivel/TavoObject", &g_unknownOnly)));
         },
         matrixwine::Expect::Throws, "COM error 0x80004002", nullptr},
        {"vtable.DispatchInOut (no IDispatch)", "vtable",
         [](Cells& c) {
             auto native = c.Native<ByValue>("Java_matrix_shapes_IShapesVtbl_DispatchInOut___3Lbrivel_TavoObject_2@12");
             g_unknownOnly.AddRef();
             jobject held = c.Own(c.J.ComObject("brivel/TavoObject", &g_unknownOnly));
             jobject array = c.J.ObjectArray("brivel/TavoObject", {held});
             c.Call(native, c.env, c.Vtbl(), array);
             c.Expect(c.J.ObjectAt(array, 0) == held, "the argument after the refusal", "another object");
         },
         matrixwine::Expect::Throws, "COM error 0x80004002", nullptr},
    };
    for (const Cell& cell : cells) {
        LONG before = g_unknownOnly.refs_;
        EXPECT_EQ(g_cells->Run(cell), "") << cell.name;
        EXPECT_EQ(g_unknownOnly.refs_, before) << cell.name << ": references of the object left";
    }
}

// A listener whose sink the VM can give no global reference to its Java
// object is not made: its init native answers false with OutOfMemoryError
// and stores no sink (which would call the VM with a null object on every
// event).
TEST_F(MatrixUnderWine, AListenerWhoseSinkGetsNoGlobalReferenceIsNotMade) {
    ASSERT_NE(g_cells, nullptr);
    Cells& c = *g_cells;
    const struct {
        const char* listenerClass;
        const char* init;
    } listeners[] = {
        {"matrix/test/DispatchListener", "Java_matrix_shapes_DShapesEvents__1_1TavoEventListenerInit@8"},
        {"matrix/test/VtableListener", "Java_matrix_shapes_IShapesEvents__1_1TavoEventListenerInit@8"},
    };
    for (const auto& l : listeners) {
        auto init = c.Native<jboolean(JNICALL*)(JNIEnv*, jobject)>(l.init);
        jobject listener = c.J.New(l.listenerClass);
        c.J.FailGlobalReferences(true);
        jboolean made = c.Call(init, c.env, listener);
        c.J.FailGlobalReferences(false);
        EXPECT_EQ(made, JNI_FALSE) << l.init;
        EXPECT_EQ(c.J.IntField(listener, "__TavoEventSink"), 0) << l.init;
        EXPECT_EQ(c.J.TakeException(), "java/lang/OutOfMemoryError: event sink") << l.init;
    }
}

// An event whose listener cannot take it, while the VM can make what the
// sink asks for and while it can make no array or no string: a listener
// built against an older library, whose class lacks the event's method,
// hears only that the method is missing (the OutOfMemoryError of an
// argument the VM could not make is dropped, not left pending under the
// report's JNI calls); the exception a listener's method throws goes to its
// TavoOnEventException. Without strings neither is reported. Through both
// sinks' Invoke and the virtual table's slot: no JNI call is made with an
// exception pending, nothing is sent back, no exception is left and no
// reference is left behind.
TEST_F(MatrixUnderWine, AnEventItsListenerCannotTakeIsReportedWithNothingPending) {
    ASSERT_NE(g_cells, nullptr);
    Cells& c = *g_cells;
    c.J.DefineClass("matrix/test/OlderListener", "brivel/TavoEventListener");
    auto releaseListener = brivel::ProcAddress<void(JNICALL*)(JNIEnv*, jobject)>(
        GetModuleHandleA("brivellib18.dll"), "Java_brivel_TavoEventListener_TavoRelease@8");
    ASSERT_NE(releaseListener, nullptr);
    std::string path = std::string("Z:") + MATRIX_TYPE_LIBRARY;
    std::wstring widePath(path.begin(), path.end());
    ITypeLib* library = nullptr;
    ASSERT_EQ(LoadTypeLibEx(widePath.c_str(), REGKIND_NONE, &library), S_OK);
    const struct {
        const char* init;
        const char* listenerClass;
        const IID* iid;
    } sinks[] = {
        {"Java_matrix_shapes_DShapesEvents__1_1TavoEventListenerInit@8", "matrix/test/DispatchListener", &DIID_DShapesEvents},
        {"Java_matrix_shapes_IShapesEvents__1_1TavoEventListenerInit@8", "matrix/test/VtableListener", &IID_IShapesEvents},
    };
    enum class Starved { Nothing, Arrays, Strings };
    int ran = 0;
    for (const auto& s : sinks) {
        ITypeInfo* info = nullptr;
        ASSERT_EQ(library->GetTypeInfoOfGuid(*s.iid, &info), S_OK) << s.init;
        DISPID event = 0;
        LPOLESTR name = const_cast<LPOLESTR>(L"I4InOut");
        ASSERT_EQ(info->GetIDsOfNames(&name, 1, &event), S_OK) << s.init;
        info->Release();
        for (bool older : {true, false})
            for (Starved starved : {Starved::Nothing, Starved::Arrays, Starved::Strings})
                for (bool throughSlot : {false, true}) {
                    if (throughSlot && s.iid != &IID_IShapesEvents) continue;
                    std::string what = std::string(s.init) + (older ? ", older listener" : ", throwing listener") +
                                       (starved == Starved::Arrays    ? ", no arrays"
                                        : starved == Starved::Strings ? ", no strings"
                                                                      : "") +
                                       (throughSlot ? ", through the slot" : ", through Invoke");
                    ++ran;
                    c.J.ClearHandlers();
                    c.J.OnCall("I4InOut", [&c](jobject, fakejava::Args& args) {
                        args.Object();
                        c.J.ThrowNew(c.J.FindClass("java/lang/RuntimeException"), "listener");
                        jvalue none;
                        none.j = 0;
                        return none;
                    });
                    c.J.StartReferences();
                    jobject listener = c.J.New(older ? "matrix/test/OlderListener" : s.listenerClass);
                    auto init = c.Native<jboolean(JNICALL*)(JNIEnv*, jobject)>(s.init);
                    ASSERT_EQ(c.CallUnstarved(init, c.env, listener), JNI_TRUE) << what;
                    auto* sink = reinterpret_cast<IDispatch*>(static_cast<intptr_t>(c.J.IntField(listener, "__TavoEventSink")));
                    ASSERT_NE(sink, nullptr) << what;
                    IShapesEvents* slots = nullptr;
                    if (throughSlot) {
                        ASSERT_EQ(sink->QueryInterface(IID_IShapesEvents, reinterpret_cast<void**>(&slots)), S_OK);
                    }
                    LONG value = 7;
                    VARIANTARG arg;
                    V_VT(&arg) = VT_BYREF | VT_I4;
                    V_I4REF(&arg) = &value;
                    DISPPARAMS params = {&arg, nullptr, 1, 0};
                    c.J.TakeListenerReports();
                    c.J.FailArrayCreation(starved == Starved::Arrays);
                    c.J.FailStringCreation(starved == Starved::Strings);
                    HRESULT hr = slots ? slots->I4InOut(&value)
                                       : sink->Invoke(event, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
                    c.J.FailArrayCreation(false);
                    c.J.FailStringCreation(false);
                    if (slots) slots->Release();
                    EXPECT_EQ(hr, S_OK) << what;
                    EXPECT_EQ(value, 7) << what;
                    std::string heard = starved == Starved::Strings ? ""
                                        : older ? "TavoOnEventError(I4InOut, Unable to locate method) "
                                        : starved == Starved::Arrays ? "TavoOnEventException(I4InOut, java/lang/OutOfMemoryError) "
                                                                     : "TavoOnEventException(I4InOut, java/lang/RuntimeException) ";
                    EXPECT_EQ(c.J.TakeListenerReports(), heard) << what;
                    EXPECT_EQ(c.J.TakeException(), "") << what;
                    c.CallUnstarved(releaseListener, c.env, listener);
                    EXPECT_EQ(c.J.CheckReferences(), "") << what;
                }
    }
    c.J.ClearHandlers();
    library->Release();
    EXPECT_EQ(ran, 18);
}

// A remote client's listener: __RemoteEventAdd advises a server-side sink
// and hands back the listener and its cookie. When the VM has no memory for
// the cookie's Integer the caller could never unadvise: the sink is
// unadvised and released (its global references go) and the call throws the
// OutOfMemoryError, asking nothing else of the VM while it is pending.
TEST_F(MatrixUnderWine, ARemoteEventSinkWhoseCookieCannotBeMadeIsUnadvised) {
    ASSERT_NE(g_cells, nullptr);
    Cells& c = *g_cells;
    HMODULE runtime = GetModuleHandleA("brivellib18.dll");
    using Release = void(JNICALL*)(JNIEnv*, jobject);
    auto releaseObject = brivel::ProcAddress<Release>(runtime, "Java_brivel_TavoObject_TavoRelease@8");
    auto releaseListener = brivel::ProcAddress<Release>(runtime, "Java_brivel_TavoEventListener_TavoRelease@8");
    auto unadvise = brivel::ProcAddress<void(JNICALL*)(JNIEnv*, jobject, jobject, jint)>(
        runtime, "Java_brivel_TavoObject__1_1TavoUnadvise@16");
    ASSERT_TRUE(releaseObject && releaseListener && unadvise);
    auto add = c.Native<jobjectArray(JNICALL*)(JNIEnv*, jobject, jstring)>("Java_matrix_shapes_Shapes__1_1RemoteEventAdd@12");
    IUnknown* server = c.J.ComPointer(c.Disp());
    ASSERT_NE(server, nullptr);
    for (bool noObjects : {false, true}) {
        c.J.StartReferences();
        server->AddRef();
        jobject shapes = c.J.ComObject("matrix/shapes/Shapes", server);
        jstring name = c.J.String(u"matrix.shapes.DShapesEvents");
        c.J.FailObjectCreation(noObjects);
        jobjectArray added = c.CallUnstarved(add, c.env, shapes, name);
        c.J.FailObjectCreation(false);
        if (noObjects) {
            EXPECT_EQ(added, nullptr);
            EXPECT_EQ(c.J.TakeException(), "java/lang/OutOfMemoryError: Java heap space");
        } else {
            ASSERT_NE(added, nullptr) << c.J.TakeException();
            jobject listener = c.J.ObjectAt(added, 0);
            jobject cookie = c.J.ObjectAt(added, 1);
            ASSERT_TRUE(listener && cookie);
            EXPECT_NE(c.J.IntField(cookie, "value"), 0);
            c.CallUnstarved(unadvise, c.env, shapes, listener, c.J.IntField(cookie, "value"));
            EXPECT_EQ(c.J.TakeException(), "");
            c.CallUnstarved(releaseListener, c.env, listener);
        }
        c.CallUnstarved(releaseObject, c.env, shapes);
        EXPECT_EQ(c.J.CheckReferences(), "") << (noObjects ? "no objects" : "objects");
    }
}
