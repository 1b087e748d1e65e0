// JRareShapes.dll and JRareRows.dll under Wine: the code that the file-time,
// fixed-size-array and known-interface mappers write, run. Their natives are
// called with the real __stdcall convention through the matrix's JNI
// environment (strict: only the generated classes' members are found)
// against COM objects of the test's own, which check what they receive and
// hand values back; their sinks are called as an event source calls them,
// through IDispatch::Invoke and through the dual event interface's virtual
// table. Every case ends with the objects' references given back and no JNI
// reference left behind.
#include "BridgeUnderWine.h"

#include <oleauto.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "RareServers.h"

namespace {

using namespace rare;

// What a listener of a record's four events hears, in order (the events of
// `name` In, InRef, Out and InOut): the source's record, an out-only one empty.
std::string HeardRecords(const std::string& name) {
    std::string sent = "(" + ShowRow(kRowSent) + ") ";
    return name + "In" + sent + name + "InRef" + sent + name + "Out(" + ShowRow(Row{}) + ") " + name + "InOut" + sent;
}

// ---- natives

typedef void(JNICALL* ObjectArgNative)(JNIEnv*, jobject, jobject);
typedef jobject(JNICALL* ObjectResultNative)(JNIEnv*, jobject);
typedef jboolean(JNICALL* ListenerInitNative)(JNIEnv*, jobject);
typedef void(JNICALL* ReleaseNative)(JNIEnv*, jobject);

const char kRowRet[] = "Java_rare_rows_IRowsVtbl_RowRet@8";
const char kRowsListenerInit[] = "Java_rare_rows_IRowsEvents__1_1TavoEventListenerInit@8";

class RareUnderWine : public BridgeUnderWine {
protected:
    void SetUp() override {
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        java_.SetStrict(true);
        for (const char* name : {"rare/shapes/DRareCalls", "rare/shapes/IRareVtbl", "rare/rows/IRowsVtbl",
                                 "brivel/msxml/IXMLDOMNode"}) {
            java_.DefineClass(name, "brivel/TavoObject");
            java_.DeclareMethod(name, "<init>", "()V");
        }
        for (const char* name : {"rare/rows/Row", "rare/rows/Grid"}) {
            java_.DefineClass(name, "brivel/TavoRecord");
            java_.DeclareMethod(name, "<init>", "()V");
            java_.DeclareField(name, "count", "I");
            java_.DeclareField(name, "cells", "[I");
            java_.DeclareField(name, "marks", "[S");
        }
        java_.DefineClass("rare/rows/Mixed", "brivel/TavoRecord");
        java_.DeclareMethod("rare/rows/Mixed", "<init>", "()V");
        java_.DeclareField("rare/rows/Mixed", "flags", "[Z");
        Mixed fields = {};
        EachMixedArray(fields, [&](const char* field, const char* sig, auto, const auto&) {
            java_.DeclareField("rare/rows/Mixed", field, sig);
        });
        java_.DefineClass("rare/rows/IGridsDisp", "brivel/TavoObject");
        java_.DeclareMethod("rare/rows/IGridsDisp", "<init>", "()V");
        java_.DefineClass("rare/rows/DGridsEvents", "brivel/TavoEventListener");
        for (const char* name : {"GridIn", "GridInRef", "GridOut", "GridInOut"})
            java_.DeclareMethod("rare/rows/DGridsEvents", name, "(Lrare/rows/Grid;)V");
        java_.DefineClass("rare/test/GridsListener", "rare/rows/DGridsEvents");
        for (const char* name : {"rare/shapes/DRareEvents", "rare/shapes/IRareEvents"}) {
            java_.DefineClass(name, "brivel/TavoEventListener");
            java_.DeclareMethod(name, "FiletimeIn", "(Ljava/util/Date;)V");
            java_.DeclareMethod(name, "NodeIn", "(Lbrivel/msxml/IXMLDOMNode;)V");
            java_.DeclareMethod(name, "NodeInOut", "(Lbrivel/msxml/IXMLDOMNode;)V");
        }
        java_.DefineClass("rare/rows/IRowsEvents", "brivel/TavoEventListener");
        for (const char* name : {"RowIn", "RowInRef", "RowOut", "RowInOut"})
            java_.DeclareMethod("rare/rows/IRowsEvents", name, "(Lrare/rows/Row;)V");
        java_.DefineClass("rare/test/DispatchListener", "rare/shapes/DRareEvents");
        java_.DefineClass("rare/test/VtableListener", "rare/shapes/IRareEvents");
        java_.DefineClass("rare/test/RowsListener", "rare/rows/IRowsEvents");
        LoadBridge("JRareShapes.dll");
        rows_ = LoadLibraryA((brivel::testing::ProgramFolder() + "\\JRareRows.dll").c_str());
        ASSERT_NE(rows_, nullptr);
        // The product's classes load the runtime first: the VM runs its load hook.
        HMODULE runtime = GetModuleHandleA("brivellib18.dll");
        auto onLoad = brivel::ProcAddress<jint(JNICALL*)(JavaVM*, void*)>(runtime, "JNI_OnLoad@8");
        release_ = brivel::ProcAddress<ReleaseNative>(runtime, "Java_brivel_TavoObject_TavoRelease@8");
        ASSERT_TRUE(onLoad && release_);
        JavaVM* vm = nullptr;
        ASSERT_EQ(java_.env()->GetJavaVM(&vm), JNI_OK);
        ASSERT_GE(onLoad(vm, nullptr), JNI_VERSION_1_2);
        java_.StartReferences();
    }
    void TearDown() override {
        EXPECT_EQ(java_.CheckReferences(), "");
        EXPECT_EQ(java_.TakeFailedLookups(), "");
        EXPECT_EQ(java_.TakeListenerReports(), "");
        EXPECT_FALSE(java_.ExceptionPending()) << java_.TakeException();
        if (rows_) FreeLibrary(rows_);
        BridgeUnderWine::TearDown();
    }

    template <typename F>
    F RowsNative(const char* name) {
        F f = brivel::ProcAddress<F>(rows_, name);
        EXPECT_NE(f, nullptr) << name;
        return f;
    }
    // Calls a native as the VM does: its local references go when it returns.
    template <typename F, typename... A>
    auto Call(F native, A... args) {
        fakejava::FakeJava::NativeFrame frame(java_);
        return native(java_.env(), args...);
    }
    // Gives back what a Java object holds, as the program's TavoRelease does.
    void ReleaseJava(jobject obj) {
        if (obj) Call(release_, obj);
    }

    jobject Date(long long millis) {
        jobject date = java_.New("java/util/Date");
        java_.SetField(date, "fastTime", millis);
        return date;
    }
    long long Millis(jobject date) {
        return date && java_.IsInstanceOf(date, "java/util/Date") ? java_.LongField(date, "fastTime") : LLONG_MIN;
    }
    jobject JavaRow(const Row& r, const char* className = "rare/rows/Row") {
        jobject row = java_.New(className);
        java_.SetField(row, "count", r.count);
        java_.SetObjectField(row, "cells", java_.Array<jint>('I', {r.cells[0], r.cells[1], r.cells[2]}));
        java_.SetObjectField(row, "marks", java_.Array<jshort>('S', {r.marks[0], r.marks[1]}));
        return row;
    }
    Row RowOf(jobject row) {
        Row r = {};
        r.count = java_.IntField(row, "count");
        jobject cells = java_.ObjectField(row, "cells");
        jobject marks = java_.ObjectField(row, "marks");
        for (int i = 0; i < 3; ++i) r.cells[i] = java_.At<jint>(cells, i);
        for (int i = 0; i < 2; ++i) r.marks[i] = java_.At<jshort>(marks, i);
        return r;
    }
    template <typename J, typename S, size_t N>
    jobject JavaArray(char type, const S (&values)[N]) {
        jobject array = java_.PrimitiveArray(type, static_cast<jsize>(N));
        for (size_t i = 0; i < N; ++i) java_.Put<J>(array, static_cast<jsize>(i), static_cast<J>(values[i]));
        return array;
    }
    template <typename J, typename S, size_t N>
    void FromJava(jobject obj, const char* field, S (&values)[N]) {
        jobject array = java_.ObjectField(obj, field);
        for (size_t i = 0; i < N; ++i) values[i] = static_cast<S>(java_.At<J>(array, static_cast<jsize>(i)));
    }
    jobject JavaMixed(const Mixed& m) {
        jobject obj = java_.New("rare/rows/Mixed");
        jboolean flags[2] = {m.flags[0] != VARIANT_FALSE, m.flags[1] != VARIANT_FALSE};
        java_.SetObjectField(obj, "flags", JavaArray<jboolean>('Z', flags));
        EachMixedArray(m, [&](const char* field, const char* sig, auto element, const auto& values) {
            java_.SetObjectField(obj, field, JavaArray<decltype(element)>(sig[1], values));
        });
        return obj;
    }
    // The Java record's values as COM holds them (true is VARIANT_TRUE).
    Mixed MixedOf(jobject obj) {
        Mixed m = {};
        jboolean flags[2] = {};
        FromJava<jboolean>(obj, "flags", flags);
        for (int i = 0; i < 2; ++i) m.flags[i] = flags[i] ? VARIANT_TRUE : VARIANT_FALSE;
        EachMixedArray(m, [&](const char* field, const char*, auto element, auto& values) {
            FromJava<decltype(element)>(obj, field, values);
        });
        return m;
    }
    // A listener of `className`, its sink made by its own init native.
    IDispatch* Listen(HMODULE bridge, const char* className, const char* init) {
        jobject listener = java_.New(className);
        auto native = brivel::ProcAddress<ListenerInitNative>(bridge, init);
        EXPECT_NE(native, nullptr) << init;
        if (!native || !Call(native, listener)) return nullptr;
        return reinterpret_cast<IDispatch*>(static_cast<intptr_t>(java_.IntField(listener, "__TavoEventSink")));
    }
    // The sinks of listeners of RareShapes' dispinterface and dual event interface.
    std::pair<IDispatch*, IDispatch*> ListenToShapes() {
        return {Listen(bridge_, "rare/test/DispatchListener",
                       "Java_rare_shapes_DRareEvents__1_1TavoEventListenerInit@8"),
                Listen(bridge_, "rare/test/VtableListener",
                       "Java_rare_shapes_IRareEvents__1_1TavoEventListenerInit@8")};
    }

    // Hears a record's events (<name>In, InRef, Out, InOut) into `heard` as
    // "<event>(<record>) "; then `answer(event, record)` writes into the
    // listener's Java record (what the sink must not send back).
    template <typename Answer>
    void HearRecords(const std::string& name, std::string* heard, Answer answer) {
        for (const auto& c : kRecordCalls) {
            std::string event = name + c.form;
            java_.OnCall(event, [this, heard, event, answer](jobject, fakejava::Args& args) {
                jobject record = args.Object();
                *heard += event + "(" + (record ? ShowRow(RowOf(record)) : "null") + ") ";
                if (record) answer(event, record);
                return jvalue{};
            });
        }
    }

    // A record's calls (kRecordCalls) through the natives <natives><form><argument>
    // on obj, each sending kRowSent in a new record of `recordClass`: what the
    // server received (`received`, the server's own), and what the Java
    // record holds afterwards.
    void CallWithRecords(jobject obj, const std::string& natives, const char* argument, const char* recordClass,
                         const Row& received) {
        for (const auto& c : kRecordCalls) {
            std::string name = natives + c.form + argument;
            SCOPED_TRACE(name);
            auto native = RowsNative<ObjectArgNative>(name.c_str());
            ASSERT_NE(native, nullptr);
            jobject record = JavaRow(kRowSent, recordClass);
            Call(native, obj, record);
            EXPECT_FALSE(java_.ExceptionPending()) << java_.TakeException();
            EXPECT_TRUE(SameRow(received, c.received)) << ShowRow(received);
            EXPECT_TRUE(SameRow(RowOf(record), c.javaAfter)) << ShowRow(RowOf(record));
        }
    }

    // Registers RareRows, so that the runtime finds Grid's IRecordInfo.
    void RegisterRows() {
        std::string path = std::string("Z:") + RARE_ROWS_TYPE_LIBRARY;
        for (char& c : path)
            if (c == '/') c = '\\';
        std::wstring wide(path.begin(), path.end());
        ITypeLib* library = nullptr;
        ASSERT_EQ(LoadTypeLibEx(wide.c_str(), REGKIND_REGISTER, &library), S_OK) << path;
        library->Release();
    }

    HMODULE rows_ = nullptr;
    ReleaseNative release_ = nullptr;
};

}  // namespace

// A FILETIME argument goes as VT_FILETIME through IDispatch and as its eight
// bytes through the virtual table; a result is read only when it is a file
// time (by value or by reference), an empty one is the zero file time, and
// any other type throws with the result cleared.
TEST_F(RareUnderWine, FileTimesCrossOnBothPathsAndResultsOfAnotherTypeThrow) {
    Node answerNode;
    DispatchServer disp(&answerNode);
    VtableServer vtbl(&answerNode);
    disp.AddRef();
    vtbl.AddRef();
    jobject dispObj = java_.ComObject("rare/shapes/DRareCalls", &disp);
    jobject vtblObj = java_.ComObject("rare/shapes/IRareVtbl", static_cast<IRareVtbl*>(&vtbl));
    auto dispIn = Native<ObjectArgNative>("Java_rare_shapes_DRareCalls_FiletimeIn__Ljava_util_Date_2@12");
    auto dispRet = Native<ObjectResultNative>("Java_rare_shapes_DRareCalls_FiletimeRet@8");
    auto vtblIn = Native<ObjectArgNative>("Java_rare_shapes_IRareVtbl_FiletimeIn__Ljava_util_Date_2@12");
    ASSERT_FALSE(HasFailure());

    // IN: a date, the epoch, and no date (the zero file time).
    for (long long millis : {kSent, 0LL, kZeroFiletime}) {
        SCOPED_TRACE(millis);
        Call(dispIn, dispObj, Date(millis));
        EXPECT_FALSE(java_.ExceptionPending()) << java_.TakeException();
        EXPECT_TRUE(SameFiletime(disp.receivedFiletime, FiletimeOf(millis)));
        Call(vtblIn, vtblObj, Date(millis));
        EXPECT_FALSE(java_.ExceptionPending()) << java_.TakeException();
        EXPECT_TRUE(SameFiletime(vtbl.receivedFiletime, FiletimeOf(millis)));
    }
    // No date: refused before the call through IDispatch, the zero file
    // time through the virtual table (as for a DATE).
    disp.receivedFiletime = FiletimeOf(kSent);
    Call(dispIn, dispObj, static_cast<jobject>(nullptr));
    EXPECT_EQ(java_.TakeException(), "java/lang/NullPointerException: Argument 1 is null");
    EXPECT_TRUE(SameFiletime(disp.receivedFiletime, FiletimeOf(kSent))) << "nothing was called";
    Call(vtblIn, vtblObj, static_cast<jobject>(nullptr));
    EXPECT_FALSE(java_.ExceptionPending()) << java_.TakeException();
    EXPECT_TRUE(SameFiletime(vtbl.receivedFiletime, {0, 0}));

    // The result, as the server hands it over.
    FILETIME answered = FiletimeOf(kAnswered);
    Node held;  // an object handed back where a file time belongs
    const struct {
        const char* name;
        std::function<void(VARIANT*)> make;
        long long millis;  // LLONG_MIN: throws
    } results[] = {
        {"VT_FILETIME", [&](VARIANT* v) { V_VT(v) = VT_FILETIME; memcpy(&V_CY(v), &answered, sizeof answered); }, kAnswered},
        {"VT_BYREF | VT_FILETIME", [&](VARIANT* v) { V_VT(v) = VT_BYREF | VT_FILETIME; V_BYREF(v) = &answered; }, kAnswered},
        {"VT_BYREF | VT_FILETIME, null", [&](VARIANT* v) { V_VT(v) = VT_BYREF | VT_FILETIME; V_BYREF(v) = nullptr; }, kZeroFiletime},
        {"VT_EMPTY", [&](VARIANT* v) { V_VT(v) = VT_EMPTY; }, kZeroFiletime},
        {"VT_NULL", [&](VARIANT* v) { V_VT(v) = VT_NULL; }, kZeroFiletime},
        {"VT_DATE", [&](VARIANT* v) { V_VT(v) = VT_DATE; V_DATE(v) = 40000.5; }, LLONG_MIN},
        {"VT_I4", [&](VARIANT* v) { V_VT(v) = VT_I4; V_I4(v) = 0x11111111; }, LLONG_MIN},
        {"VT_UNKNOWN", [&](VARIANT* v) { held.AddRef(); V_VT(v) = VT_UNKNOWN; V_UNKNOWN(v) = &held; }, LLONG_MIN},
        {"VT_BYREF | VT_DATE", [&](VARIANT* v) { static DATE date = 1.0; V_VT(v) = VT_BYREF | VT_DATE; V_DATEREF(v) = &date; }, LLONG_MIN},
    };
    for (const auto& r : results) {
        SCOPED_TRACE(r.name);
        r.make(&disp.answer);
        jobject date = Call(dispRet, dispObj);
        if (r.millis == LLONG_MIN) {
            EXPECT_EQ(date, nullptr);
            EXPECT_EQ(java_.TakeException(), "brivel/TavoException: COM error 0x80020005");
        } else {
            EXPECT_FALSE(java_.ExceptionPending()) << java_.TakeException();
            EXPECT_EQ(Millis(date), r.millis);
        }
        EXPECT_EQ(held.refs(), 1) << "a result of another type is cleared";
    }

    ReleaseJava(dispObj);
    ReleaseJava(vtblObj);
    EXPECT_EQ(disp.refs(), 1);
    EXPECT_EQ(vtbl.refs(), 1);
}

// An event's file time is read from a VT_FILETIME (by value or by reference)
// through both sinks' Invoke, and from the stack through the dual event
// interface's virtual table; one of any other type, or a null reference,
// is refused with DISP_E_TYPEMISMATCH and its index, and the listener hears
// only of the refusal.
TEST_F(RareUnderWine, FileTimeEventsReachTheListenerOrAreRefused) {
    auto [dispatchSink, vtableSink] = ListenToShapes();
    ASSERT_TRUE(dispatchSink && vtableSink);
    std::vector<long long> heard;
    java_.OnCall("FiletimeIn", [&](jobject, fakejava::Args& args) {
        heard.push_back(Millis(args.Object()));
        return jvalue{};
    });

    FILETIME sent = FiletimeOf(kSent);
    for (IDispatch* sink : {dispatchSink, vtableSink}) {
        VARIANT arg;
        V_VT(&arg) = VT_FILETIME;
        memcpy(&V_CY(&arg), &sent, sizeof sent);
        UINT argErr = 99;
        EXPECT_EQ(Fire(sink, 1, &arg, &argErr), S_OK);
        V_VT(&arg) = VT_BYREF | VT_FILETIME;
        V_BYREF(&arg) = &sent;
        EXPECT_EQ(Fire(sink, 1, &arg, &argErr), S_OK);
        EXPECT_EQ(heard, (std::vector<long long>{kSent, kSent}));
        heard.clear();

        const struct {
            const char* name;
            VARTYPE vt;
        } refused[] = {{"VT_DATE", VT_DATE}, {"VT_I4", VT_I4}, {"VT_BSTR", VT_BSTR}, {"VT_BYREF | VT_FILETIME, null", VT_BYREF | VT_FILETIME}};
        for (const auto& r : refused) {
            SCOPED_TRACE(r.name);
            VARIANT wrong;
            VariantInit(&wrong);
            V_VT(&wrong) = r.vt;
            if (r.vt == VT_BSTR) V_BSTR(&wrong) = SysAllocString(L"2023-11-14");
            if (r.vt == VT_DATE) V_DATE(&wrong) = 40000.5;
            if (r.vt == VT_I4) V_I4(&wrong) = 1;
            argErr = 99;
            EXPECT_EQ(Fire(sink, 1, &wrong, &argErr), DISP_E_TYPEMISMATCH);
            EXPECT_EQ(argErr, 0u);
            EXPECT_TRUE(heard.empty());
            EXPECT_EQ(java_.TakeListenerReports(), "TavoOnEventError(FiletimeIn, Argument type mismatch) ");
            if (r.vt != (VT_BYREF | VT_FILETIME)) VariantClear(&wrong);
        }
    }
    auto event1 = Slot<HRESULT(STDMETHODCALLTYPE*)(IDispatch*, FILETIME)>(vtableSink, 1);
    EXPECT_EQ(event1(vtableSink, sent), S_OK);
    EXPECT_EQ(heard, (std::vector<long long>{kSent}));

    EXPECT_EQ(dispatchSink->Release(), 0u) << "the listener's own reference was the last";
    EXPECT_EQ(vtableSink->Release(), 0u) << "the listener's own reference was the last";
}

// A record's fixed-size arrays travel as its bytes (the bridge's tables lay
// it out): IN by value and through a pointer, OUT (which comes in empty),
// IN/OUT and the result, and into a dual event interface's virtual-table
// sink. As for every record, an event's listener hands nothing back: an
// out-only record is left empty, an IN/OUT one as it came.
TEST_F(RareUnderWine, RecordsWithFixedSizeArraysCrossBothWays) {
    Node unused;
    VtableServer server(&unused);
    server.AddRef();
    jobject obj = java_.ComObject("rare/rows/IRowsVtbl", server.rows());
    auto ret = RowsNative<ObjectResultNative>(kRowRet);
    ASSERT_FALSE(HasFailure());
    const Row empty = {};
    ASSERT_NO_FATAL_FAILURE(
        CallWithRecords(obj, "Java_rare_rows_IRowsVtbl_Row", "__Lrare_rows_Row_2@12", "rare/rows/Row", server.receivedRow));
    // Every element type: the callee gets each element's bits (true as
    // VARIANT_TRUE), and its answer comes back into the Java arrays.
    auto mixed = RowsNative<ObjectArgNative>("Java_rare_rows_IRowsVtbl_MixedInOut__Lrare_rows_Mixed_2@12");
    ASSERT_NE(mixed, nullptr);
    jobject javaMixed = JavaMixed(kMixedSent);
    Call(mixed, obj, javaMixed);
    EXPECT_FALSE(java_.ExceptionPending()) << java_.TakeException();
    EXPECT_TRUE(SameMixed(server.receivedMixed, kMixedSent)) << ShowMixed(server.receivedMixed);
    EXPECT_TRUE(SameMixed(MixedOf(javaMixed), kMixedAnswered)) << ShowMixed(MixedOf(javaMixed));

    server.receivedRow = kRowSent;
    jobject answer = Call(ret, obj);
    ASSERT_FALSE(java_.ExceptionPending()) << java_.TakeException();
    ASSERT_TRUE(answer && java_.IsInstanceOf(answer, "rare/rows/Row"));
    EXPECT_TRUE(SameRow(RowOf(answer), kRowAnswered)) << ShowRow(RowOf(answer));
    EXPECT_TRUE(SameRow(server.receivedRow, empty)) << "a result's record comes in empty: " << ShowRow(server.receivedRow);

    // Events: the listener gets the source's record (an out-only one
    // empty); what it writes into its Java record stays there.
    IDispatch* sink = Listen(rows_, "rare/test/RowsListener", kRowsListenerInit);
    ASSERT_NE(sink, nullptr);
    std::string heard;
    HearRecords("Row", &heard, [&](const std::string& event, jobject row) {
        if (event == "RowIn" || event == "RowInRef") return;
        java_.SetField(row, "count", kRowAnswered.count);
        for (int i = 0; i < 3; ++i) java_.Put<jint>(java_.ObjectField(row, "cells"), i, kRowAnswered.cells[i]);
        for (int i = 0; i < 2; ++i) java_.Put<jshort>(java_.ObjectField(row, "marks"), i, kRowAnswered.marks[i]);
    });
    EXPECT_EQ(FireRowEvents(sink), "");
    EXPECT_EQ(heard, HeardRecords("Row"));

    EXPECT_EQ(sink->Release(), 0u) << "the listener's own reference was the last";
    ReleaseJava(obj);
    EXPECT_EQ(server.refs(), 1);
}

// An interface of the known-interface table maps onto MSXML's pre-generated
// class: a node goes to COM as its IDispatch (by value, in/out, out), comes
// back in a brivel.msxml.IXMLDOMNode holding a reference of its own (the
// result too, on both paths), and reaches a listener so through both sinks;
// every reference is given back.
TEST_F(RareUnderWine, KnownInterfacesMapOntoThePreGeneratedClass) {
    Node sent, answerNode;
    DispatchServer disp(&answerNode);
    VtableServer vtbl(&answerNode);
    disp.AddRef();
    vtbl.AddRef();
    jobject dispObj = java_.ComObject("rare/shapes/DRareCalls", &disp);
    jobject vtblObj = java_.ComObject("rare/shapes/IRareVtbl", vtbl.rare());
    sent.AddRef();
    jobject node = java_.ComObject("brivel/msxml/IXMLDOMNode", &sent);
    const char* kInSig = "__Lbrivel_msxml_IXMLDOMNode_2@12";
    const char* kArraySig = "___3Lbrivel_msxml_IXMLDOMNode_2@12";
    auto dispIn = Native<ObjectArgNative>(std::string("Java_rare_shapes_DRareCalls_NodeIn") + kInSig);
    auto dispInOut = Native<ObjectArgNative>(std::string("Java_rare_shapes_DRareCalls_NodeInOut") + kArraySig);
    auto dispRet = Native<ObjectResultNative>("Java_rare_shapes_DRareCalls_NodeRet@8");
    auto vtblIn = Native<ObjectArgNative>(std::string("Java_rare_shapes_IRareVtbl_NodeIn") + kInSig);
    auto vtblOut = Native<ObjectArgNative>(std::string("Java_rare_shapes_IRareVtbl_NodeOut") + kArraySig);
    auto vtblInOut = Native<ObjectArgNative>(std::string("Java_rare_shapes_IRareVtbl_NodeInOut") + kArraySig);
    auto vtblRet = Native<ObjectResultNative>("Java_rare_shapes_IRareVtbl_NodeRet@8");
    ASSERT_FALSE(HasFailure());
    auto isAnswer = [&](jobject obj) {
        return obj && java_.IsInstanceOf(obj, "brivel/msxml/IXMLDOMNode") &&
               java_.ComPointer(obj) == static_cast<IUnknown*>(&answerNode);
    };

    Call(dispIn, dispObj, node);
    EXPECT_FALSE(java_.ExceptionPending()) << java_.TakeException();
    EXPECT_EQ(disp.receivedNode, static_cast<IDispatch*>(&sent));
    Call(vtblIn, vtblObj, node);
    EXPECT_FALSE(java_.ExceptionPending()) << java_.TakeException();
    EXPECT_EQ(vtbl.receivedNode, static_cast<IDispatch*>(&sent));
    EXPECT_EQ(sent.refs(), 2) << "the test's and the Java object's";

    const struct {
        const char* name;
        ObjectArgNative native;
        IDispatch** received;
        IDispatch* expected;
    } holders[] = {
        {"DRareCalls.NodeInOut", dispInOut, &disp.receivedNode, &sent},
        {"IRareVtbl.NodeInOut", vtblInOut, &vtbl.receivedNode, &sent},
        {"IRareVtbl.NodeOut", vtblOut, &vtbl.receivedNode, nullptr},
    };
    for (const auto& h : holders) {
        SCOPED_TRACE(h.name);
        jobject array = java_.ObjectArray("brivel/msxml/IXMLDOMNode", {node});
        Call(h.native, h.native == dispInOut ? dispObj : vtblObj, array);
        EXPECT_FALSE(java_.ExceptionPending()) << java_.TakeException();
        EXPECT_EQ(*h.received, h.expected);
        jobject back = java_.ObjectAt(array, 0);
        EXPECT_TRUE(isAnswer(back));
        ReleaseJava(back);
        EXPECT_EQ(sent.refs(), 2) << "the Java object keeps its node";
        EXPECT_EQ(answerNode.refs(), 1);
    }
    for (ObjectResultNative native : {dispRet, vtblRet}) {
        jobject back = Call(native, native == dispRet ? dispObj : vtblObj);
        EXPECT_FALSE(java_.ExceptionPending()) << java_.TakeException();
        EXPECT_TRUE(isAnswer(back));
        ReleaseJava(back);
        EXPECT_EQ(answerNode.refs(), 1);
    }

    // Events: the listener gets the node in MSXML's class (an in/out one
    // too: the listener of a named interface hands nothing back).
    auto [dispatchSink, vtableSink] = ListenToShapes();
    ASSERT_TRUE(dispatchSink && vtableSink);
    std::string heard;
    for (const char* name : {"NodeIn", "NodeInOut"}) {
        java_.OnCall(name, [&, name](jobject, fakejava::Args& args) {
            jobject got = args.Object();
            bool isSent = got && java_.IsInstanceOf(got, "brivel/msxml/IXMLDOMNode") &&
                          java_.ComPointer(got) == static_cast<IUnknown*>(&sent);
            heard += std::string(name) + (isSent ? "(sent) " : "(?) ");
            ReleaseJava(got);  // as the listener's program would
            return jvalue{};
        });
    }
    IDispatch* slot = &sent;
    for (IDispatch* sink : {dispatchSink, vtableSink}) {
        VARIANT arg;
        V_VT(&arg) = VT_DISPATCH;
        V_DISPATCH(&arg) = &sent;
        UINT argErr = 0;
        EXPECT_EQ(Fire(sink, 2, &arg, &argErr), S_OK);
        V_VT(&arg) = VT_BYREF | VT_DISPATCH;
        V_DISPATCHREF(&arg) = &slot;
        EXPECT_EQ(Fire(sink, 3, &arg, &argErr), S_OK);
        EXPECT_EQ(slot, static_cast<IDispatch*>(&sent));
    }
    EXPECT_EQ(Slot<HRESULT(STDMETHODCALLTYPE*)(IDispatch*, IDispatch*)>(vtableSink, 2)(vtableSink, &sent), S_OK);
    EXPECT_EQ(Slot<HRESULT(STDMETHODCALLTYPE*)(IDispatch*, IDispatch**)>(vtableSink, 3)(vtableSink, &slot), S_OK);
    EXPECT_EQ(slot, static_cast<IDispatch*>(&sent));
    EXPECT_EQ(heard, "NodeIn(sent) NodeInOut(sent) NodeIn(sent) NodeInOut(sent) NodeIn(sent) NodeInOut(sent) ");
    EXPECT_EQ(sent.refs(), 2) << "the events' nodes are given back";

    EXPECT_EQ(dispatchSink->Release(), 0u);
    EXPECT_EQ(vtableSink->Release(), 0u);
    ReleaseJava(node);
    ReleaseJava(dispObj);
    ReleaseJava(vtblObj);
    EXPECT_EQ(sent.refs(), 1);
    EXPECT_EQ(answerNode.refs(), 1);
    EXPECT_EQ(disp.refs(), 1);
    EXPECT_EQ(vtbl.refs(), 1);
}

// The same record with an identifier goes through IDispatch as VT_RECORD
// with its IRecordInfo (the runtime converts the arrays by the bridge's
// tables): IN, through a pointer, OUT (empty going in), IN/OUT and the
// result, and in arrays of records; and into a dispinterface's sink, whose listener gets the source's
// record (an out-only one empty) and hands nothing back.
TEST_F(RareUnderWine, RecordsWithFixedSizeArraysGoThroughTheirRecordInfo) {
    RegisterRows();
    ASSERT_FALSE(HasFailure());
    GridServer server;
    server.AddRef();
    jobject obj = java_.ComObject("rare/rows/IGridsDisp", &server);
    ASSERT_NO_FATAL_FAILURE(CallWithRecords(obj, "Java_rare_rows_IGridsDisp_Grid", "__Lrare_rows_Grid_2@12",
                                            "rare/rows/Grid", server.received));
    auto ret = RowsNative<ObjectResultNative>("Java_rare_rows_IGridsDisp_GridRet@8");
    ASSERT_NE(ret, nullptr);
    jobject answer = Call(ret, obj);
    ASSERT_FALSE(java_.ExceptionPending()) << java_.TakeException();
    ASSERT_TRUE(answer && java_.IsInstanceOf(answer, "rare/rows/Grid"));
    EXPECT_TRUE(SameRow(RowOf(answer), kRowAnswered)) << ShowRow(RowOf(answer));

    // Arrays of them: IN, IN/OUT in its holder (the callee's array replaces
    // the caller's), and the result.
    auto arrIn = RowsNative<ObjectArgNative>("Java_rare_rows_IGridsDisp_GridArrIn___3Lrare_rows_Grid_2@12");
    auto arrInOut =
        RowsNative<ObjectArgNative>("Java_rare_rows_IGridsDisp_GridArrInOut__Lbrivel_out_TavoRecordArray_2@12");
    auto arrRet = RowsNative<ObjectResultNative>("Java_rare_rows_IGridsDisp_GridArrRet@8");
    ASSERT_TRUE(arrIn && arrInOut && arrRet);
    auto sentArray = [&] {
        return java_.ObjectArray("rare/rows/Grid", {JavaRow(kRowSent, "rare/rows/Grid"), JavaRow(kRowAnswered, "rare/rows/Grid")});
    };
    auto isAnswer = [&](jobject array) {
        return array && java_.Length(array) == 2 && SameRow(RowOf(java_.ObjectAt(array, 0)), kRowAnswered) &&
               SameRow(RowOf(java_.ObjectAt(array, 1)), kRowSent);
    };
    Call(arrIn, obj, sentArray());
    EXPECT_FALSE(java_.ExceptionPending()) << java_.TakeException();
    EXPECT_EQ(server.receivedCount, 2);
    EXPECT_TRUE(SameRow(server.receivedArray[0], kRowSent)) << ShowRow(server.receivedArray[0]);
    EXPECT_TRUE(SameRow(server.receivedArray[1], kRowAnswered)) << ShowRow(server.receivedArray[1]);
    jobject holder = java_.New("brivel/out/TavoRecordArray");
    java_.SetObjectField(holder, "array", sentArray());
    server.receivedCount = -1;
    Call(arrInOut, obj, holder);
    EXPECT_FALSE(java_.ExceptionPending()) << java_.TakeException();
    EXPECT_EQ(server.receivedCount, 2);
    EXPECT_TRUE(SameRow(server.receivedArray[0], kRowSent)) << ShowRow(server.receivedArray[0]);
    EXPECT_TRUE(isAnswer(java_.ObjectField(holder, "array")));
    jobject answers = Call(arrRet, obj);
    EXPECT_FALSE(java_.ExceptionPending()) << java_.TakeException();
    EXPECT_TRUE(isAnswer(answers));

    IDispatch* sink =
        Listen(rows_, "rare/test/GridsListener", "Java_rare_rows_DGridsEvents__1_1TavoEventListenerInit@8");
    ASSERT_NE(sink, nullptr);
    std::string heard;
    HearRecords("Grid", &heard,
                [&](const std::string&, jobject grid) { java_.SetField(grid, "count", kRowAnswered.count); });
    IRecordInfo* info = nullptr;
    ASSERT_EQ(GetRecordInfoFromGuids(kRowsLibrary, 1, 0, 0, kGridGuid, &info), S_OK);
    EXPECT_EQ(FireRecordEvents([&](int event, Row* record) {
                  VARIANT arg;
                  V_VT(&arg) = VT_RECORD;
                  V_RECORDINFO(&arg) = info;
                  V_RECORD(&arg) = record;
                  return Fire(sink, event, &arg);
              }),
              "");
    EXPECT_EQ(heard, HeardRecords("Grid"));
    info->Release();

    EXPECT_EQ(sink->Release(), 0u) << "the listener's own reference was the last";
    ReleaseJava(obj);
    EXPECT_EQ(server.refs(), 1);
}

// While the VM can make no array, a record whose Java object must get new
// arrays (a result, an event's argument) is not made: the call throws the
// OutOfMemoryError, the event is not delivered and its listener hears why;
// a record whose Java object has its arrays is filled in place as usual.
// No JNI function is called with the exception pending, nothing is left
// behind.
TEST_F(RareUnderWine, RecordsWithFixedSizeArraysWhileTheVmCanMakeNoArray) {
    Node unused;
    VtableServer server(&unused);
    server.AddRef();
    jobject obj = java_.ComObject("rare/rows/IRowsVtbl", server.rows());
    auto inOut = RowsNative<ObjectArgNative>("Java_rare_rows_IRowsVtbl_RowInOut__Lrare_rows_Row_2@12");
    auto ret = RowsNative<ObjectResultNative>(kRowRet);
    ASSERT_TRUE(inOut && ret);
    IDispatch* sink = Listen(rows_, "rare/test/RowsListener", kRowsListenerInit);
    ASSERT_NE(sink, nullptr);
    std::string heard;
    java_.OnCall("RowIn", [&](jobject, fakejava::Args& args) {
        jobject row = args.Object();
        heard += "RowIn(" + (row ? ShowRow(RowOf(row)) : std::string("null")) + ") ";
        return jvalue{};
    });
    jobject row = JavaRow(kRowSent);

    java_.FailArrayCreation(true);
    EXPECT_EQ(Call(ret, obj), nullptr);
    EXPECT_EQ(java_.TakeException().rfind("java/lang/OutOfMemoryError", 0), 0u);
    Call(inOut, obj, row);
    EXPECT_FALSE(java_.ExceptionPending()) << java_.TakeException();
    EXPECT_TRUE(SameRow(server.receivedRow, kRowSent)) << ShowRow(server.receivedRow);
    EXPECT_TRUE(SameRow(RowOf(row), kRowAnswered)) << ShowRow(RowOf(row));
    Row source = kRowSent;
    EXPECT_EQ(Slot<HRESULT(STDMETHODCALLTYPE*)(IDispatch*, Row)>(sink, 1)(sink, source), S_OK);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(java_.TakeListenerReports(), "TavoOnEventException(RowIn, java/lang/OutOfMemoryError) ");
    java_.FailArrayCreation(false);

    EXPECT_EQ(Slot<HRESULT(STDMETHODCALLTYPE*)(IDispatch*, Row)>(sink, 1)(sink, source), S_OK);
    EXPECT_EQ(heard, "RowIn(" + ShowRow(kRowSent) + ") ");
    EXPECT_EQ(sink->Release(), 0u) << "the listener's own reference was the last";
    ReleaseJava(obj);
    EXPECT_EQ(server.refs(), 1);
}
