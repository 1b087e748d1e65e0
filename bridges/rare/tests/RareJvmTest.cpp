// The rare shapes' bridges on the real i386 VM (linux32): the generated
// classes call their natives (libJRareShapes.so, libJRareRows.so, built
// against the platform layer) against the COM objects of RareServers.h, and
// the listeners' sinks are called as an event source calls them. MSXML's
// class and JNI library are stand-ins (tests/java/brivel/msxml,
// MsXmlStandIn.cpp). Grid needs its registered type library, which the
// platform layer does not read: it runs under Wine only.
#include <gtest/gtest.h>
#include <windows.h>

#include <climits>
#include <string>

#include "ProgramFolder.h"
#include "RareServers.h"
#include "TestJvm.h"

using brivel::testing::ProgramFolder;
using brivel::testing::StartTestJvm;
using brivel::testing::TakePendingException;
using namespace rare;

namespace {

// Java's array of each element type, and the JNI functions that write and
// read its elements.
template <typename J>
struct JavaArray;
#define RARE_JAVA_ARRAY(J, Name)                                     \
    template <>                                                      \
    struct JavaArray<J> {                                            \
        using type = J##Array;                                       \
        static constexpr auto set = &JNIEnv::Set##Name##ArrayRegion; \
        static constexpr auto get = &JNIEnv::Get##Name##ArrayRegion; \
    };
RARE_JAVA_ARRAY(jboolean, Boolean)
RARE_JAVA_ARRAY(jbyte, Byte)
RARE_JAVA_ARRAY(jshort, Short)
RARE_JAVA_ARRAY(jint, Int)
RARE_JAVA_ARRAY(jlong, Long)
RARE_JAVA_ARRAY(jfloat, Float)
RARE_JAVA_ARRAY(jdouble, Double)
#undef RARE_JAVA_ARRAY

class RareOnTheVm : public ::testing::Test {
protected:
    void SetUp() override {
        env_ = StartTestJvm({BRIVEL18_JAR, RARE_MSXML_JAR, RARE_SHAPES_JAR, RARE_ROWS_JAR, RARE_TEST_JAR},
                            ProgramFolder());
        ASSERT_NE(env_, nullptr);
    }

    jclass Class(const char* name) {
        jclass cls = env_->FindClass(name);
        EXPECT_NE(cls, nullptr) << name << ": " << Thrown();
        return cls;
    }
    // A Java object of the generated class holding one reference of `pointer`
    // (as the runtime hands one out).
    jobject Wrap(const char* className, IUnknown* pointer) {
        jclass cls = Class(className);
        jmethodID init = cls ? env_->GetMethodID(cls, "<init>", "()V") : nullptr;
        jobject obj = init ? env_->NewObject(cls, init) : nullptr;
        EXPECT_NE(obj, nullptr) << className << ": " << Thrown();
        if (!obj) return nullptr;
        pointer->AddRef();
        env_->SetIntField(obj, ComField(), static_cast<jint>(reinterpret_cast<intptr_t>(pointer)));
        return obj;
    }
    jfieldID ComField() { return env_->GetFieldID(Class("brivel/TavoObject"), "__TavoComPtr", "I"); }
    IUnknown* ComPointer(jobject obj) {
        return obj ? reinterpret_cast<IUnknown*>(static_cast<intptr_t>(env_->GetIntField(obj, ComField()))) : nullptr;
    }
    void Release(jobject obj) {
        if (!obj) return;
        jmethodID release = env_->GetMethodID(Class("brivel/TavoObject"), "TavoRelease", "()V");
        ASSERT_NE(release, nullptr) << Thrown();
        env_->CallVoidMethod(obj, release);
        EXPECT_EQ(Thrown(), "");
    }
    // Calls obj.<name>(arg) through the VM (which calls the native).
    void CallWith(jobject obj, const char* name, const char* signature, jobject arg) {
        jmethodID method = env_->GetMethodID(env_->GetObjectClass(obj), name, signature);
        ASSERT_NE(method, nullptr) << name << ": " << Thrown();
        env_->CallVoidMethod(obj, method, arg);
        env_->ExceptionCheck();  // (the caller takes it)
    }
    jobject CallFor(jobject obj, const char* name, const char* signature) {
        jmethodID method = env_->GetMethodID(env_->GetObjectClass(obj), name, signature);
        EXPECT_NE(method, nullptr) << name << ": " << Thrown();
        jobject answer = method ? env_->CallObjectMethod(obj, method) : nullptr;
        env_->ExceptionCheck();  // (the caller takes it)
        return answer;
    }
    // "<class>: <message>" of the pending exception, taken; empty when none.
    std::string Thrown() {
        auto thrown = TakePendingException(env_);
        return thrown.className.empty() ? "" : thrown.className + ": " + thrown.message;
    }
    jobject Date(long long millis) {
        jclass cls = Class("java/util/Date");
        return env_->NewObject(cls, env_->GetMethodID(cls, "<init>", "(J)V"), static_cast<jlong>(millis));
    }
    long long Millis(jobject date) {
        if (!date || !env_->IsInstanceOf(date, Class("java/util/Date"))) return LLONG_MIN;
        jlong millis = env_->CallLongMethod(date, env_->GetMethodID(Class("java/util/Date"), "getTime", "()J"));
        return env_->ExceptionCheck() ? LLONG_MIN : millis;
    }
    jobject StaticObject(const char* className, const char* field, const char* signature) {
        jclass cls = Class(className);
        return env_->GetStaticObjectField(cls, env_->GetStaticFieldID(cls, field, signature));
    }
    std::string StaticText(const char* className, const char* field) {
        auto text = static_cast<jstring>(StaticObject(className, field, "Ljava/lang/String;"));
        if (!text) return "null";
        const char* chars = env_->GetStringUTFChars(text, nullptr);
        std::string out = chars ? chars : "";
        env_->ReleaseStringUTFChars(text, chars);
        return out;
    }
    jobject JavaRow(const Row& r) {
        jclass cls = Class("rare/rows/Row");
        jintArray cells = env_->NewIntArray(3);
        jshortArray marks = env_->NewShortArray(2);
        jint c[3] = {r.cells[0], r.cells[1], r.cells[2]};
        jshort m[2] = {r.marks[0], r.marks[1]};
        env_->SetIntArrayRegion(cells, 0, 3, c);
        env_->SetShortArrayRegion(marks, 0, 2, m);
        jmethodID init = env_->GetMethodID(cls, "<init>", "(I[I[S)V");
        return env_->NewObject(cls, init, static_cast<jint>(r.count), cells, marks);
    }
    Row RowOf(jobject row) {
        Row r = {};
        jclass cls = Class("rare/rows/Row");
        r.count = env_->GetIntField(row, env_->GetFieldID(cls, "count", "I"));
        auto cells = static_cast<jintArray>(env_->GetObjectField(row, env_->GetFieldID(cls, "cells", "[I")));
        auto marks = static_cast<jshortArray>(env_->GetObjectField(row, env_->GetFieldID(cls, "marks", "[S")));
        jint c[3] = {};
        jshort m[2] = {};
        if (cells) env_->GetIntArrayRegion(cells, 0, 3, c);
        if (marks) env_->GetShortArrayRegion(marks, 0, 2, m);
        for (int i = 0; i < 3; ++i) r.cells[i] = c[i];
        for (int i = 0; i < 2; ++i) r.marks[i] = m[i];
        return r;
    }
    // Mixed made by its constructor (which makes its arrays), the values
    // written into its arrays; and read back as COM holds them.
    template <typename J, typename S, size_t N>
    void ToJava(jobject obj, const char* field, const char* sig, const S (&values)[N]) {
        J elements[N];
        for (size_t i = 0; i < N; ++i) elements[i] = static_cast<J>(values[i]);
        auto array = env_->GetObjectField(obj, env_->GetFieldID(env_->GetObjectClass(obj), field, sig));
        ASSERT_NE(array, nullptr) << field;
        (env_->*JavaArray<J>::set)(static_cast<typename JavaArray<J>::type>(array), 0, static_cast<jsize>(N), elements);
    }
    template <typename J, typename S, size_t N>
    void FromJava(jobject obj, const char* field, const char* sig, S (&values)[N]) {
        J elements[N] = {};
        auto array = env_->GetObjectField(obj, env_->GetFieldID(env_->GetObjectClass(obj), field, sig));
        ASSERT_NE(array, nullptr) << field;
        (env_->*JavaArray<J>::get)(static_cast<typename JavaArray<J>::type>(array), 0, static_cast<jsize>(N), elements);
        for (size_t i = 0; i < N; ++i) values[i] = static_cast<S>(elements[i]);
    }
    jobject JavaMixed(const Mixed& m) {
        jclass cls = Class("rare/rows/Mixed");
        jobject obj = env_->NewObject(cls, env_->GetMethodID(cls, "<init>", "()V"));
        EXPECT_NE(obj, nullptr) << Thrown();
        if (!obj) return nullptr;
        jboolean flags[2] = {m.flags[0] != VARIANT_FALSE, m.flags[1] != VARIANT_FALSE};
        ToJava<jboolean>(obj, "flags", "[Z", flags);
        EachMixedArray(m, [&](const char* field, const char* sig, auto element, const auto& values) {
            ToJava<decltype(element)>(obj, field, sig, values);
        });
        return obj;
    }
    Mixed MixedOf(jobject obj) {
        Mixed m = {};
        jboolean flags[2] = {};
        FromJava<jboolean>(obj, "flags", "[Z", flags);
        for (int i = 0; i < 2; ++i) m.flags[i] = flags[i] ? VARIANT_TRUE : VARIANT_FALSE;
        EachMixedArray(m, [&](const char* field, const char* sig, auto element, auto& values) {
            FromJava<decltype(element)>(obj, field, sig, values);
        });
        return m;
    }
    // A listener of the class, its sink made by its constructor.
    IDispatch* Listen(const char* className) {
        jclass cls = Class(className);
        jobject listener = cls ? env_->NewObject(cls, env_->GetMethodID(cls, "<init>", "()V")) : nullptr;
        EXPECT_NE(listener, nullptr) << Thrown();
        if (!listener) return nullptr;
        jfieldID sink = env_->GetFieldID(Class("brivel/TavoEventListener"), "__TavoEventSink", "I");
        return reinterpret_cast<IDispatch*>(static_cast<intptr_t>(env_->GetIntField(listener, sink)));
    }

    JNIEnv* env_ = nullptr;
};

const char kDateArg[] = "(Ljava/util/Date;)V";

}  // namespace

TEST_F(RareOnTheVm, FileTimesCrossOnBothPathsAndReachBothSinks) {
    Node answerNode;
    DispatchServer disp(&answerNode);
    VtableServer vtbl(&answerNode);
    jobject dispObj = Wrap("rare/shapes/DRareCalls", &disp);
    jobject vtblObj = Wrap("rare/shapes/IRareVtbl", vtbl.rare());
    ASSERT_TRUE(dispObj && vtblObj);

    for (long long millis : {kSent, 0LL}) {
        SCOPED_TRACE(millis);
        CallWith(dispObj, "FiletimeIn", kDateArg, Date(millis));
        EXPECT_EQ(Thrown(), "");
        EXPECT_TRUE(SameFiletime(disp.receivedFiletime, FiletimeOf(millis)));
        CallWith(vtblObj, "FiletimeIn", kDateArg, Date(millis));
        EXPECT_EQ(Thrown(), "");
        EXPECT_TRUE(SameFiletime(vtbl.receivedFiletime, FiletimeOf(millis)));
    }

    FILETIME answered = FiletimeOf(kAnswered);
    V_VT(&disp.answer) = VT_FILETIME;
    memcpy(&V_CY(&disp.answer), &answered, sizeof answered);
    auto result = [&] {
        jobject date = CallFor(dispObj, "FiletimeRet", "()Ljava/util/Date;");
        std::string thrown = Thrown();
        EXPECT_EQ(thrown, "");
        return thrown.empty() ? Millis(date) : LLONG_MIN;
    };
    EXPECT_EQ(result(), kAnswered);
    V_VT(&disp.answer) = VT_BYREF | VT_FILETIME;
    V_BYREF(&disp.answer) = &answered;
    EXPECT_EQ(result(), kAnswered);
    V_VT(&disp.answer) = VT_EMPTY;
    EXPECT_EQ(result(), kZeroFiletime);
    Node held;
    held.AddRef();
    V_VT(&disp.answer) = VT_UNKNOWN;
    V_UNKNOWN(&disp.answer) = &held;
    EXPECT_EQ(CallFor(dispObj, "FiletimeRet", "()Ljava/util/Date;"), nullptr);
    EXPECT_EQ(Thrown(), "brivel.TavoException: COM error 0x80020005");
    EXPECT_EQ(held.refs(), 1) << "a result of another type is cleared";

    IDispatch* dispatchSink = Listen("rare/test/DispatchListener");
    IDispatch* vtableSink = Listen("rare/test/VtableListener");
    ASSERT_TRUE(dispatchSink && vtableSink);
    FILETIME sent = FiletimeOf(kSent);
    struct {
        IDispatch* sink;
        const char* listener;
    } sinks[] = {{dispatchSink, "rare/test/DispatchListener"}, {vtableSink, "rare/test/VtableListener"}};
    for (const auto& s : sinks) {
        SCOPED_TRACE(s.listener);
        VARIANT arg;
        V_VT(&arg) = VT_FILETIME;
        memcpy(&V_CY(&arg), &sent, sizeof sent);
        EXPECT_EQ(Fire(s.sink, 1, &arg), S_OK);
        EXPECT_EQ(Millis(StaticObject(s.listener, "heard", "Ljava/lang/Object;")), kSent);
        V_VT(&arg) = VT_I4;
        V_I4(&arg) = 1;
        EXPECT_EQ(Fire(s.sink, 1, &arg), DISP_E_TYPEMISMATCH);
    }
    FILETIME other = FiletimeOf(kAnswered);
    EXPECT_EQ(Slot<HRESULT(STDMETHODCALLTYPE*)(IDispatch*, FILETIME)>(vtableSink, 1)(vtableSink, other), S_OK);
    EXPECT_EQ(Millis(StaticObject("rare/test/VtableListener", "heard", "Ljava/lang/Object;")), kAnswered);
    EXPECT_EQ(Thrown(), "");

    Release(dispObj);
    Release(vtblObj);
    EXPECT_EQ(disp.refs(), 1);
    EXPECT_EQ(vtbl.refs(), 1);
}

TEST_F(RareOnTheVm, RecordsWithFixedSizeArraysCrossBothWays) {
    Node unused;
    VtableServer server(&unused);
    jobject obj = Wrap("rare/rows/IRowsVtbl", server.rows());
    ASSERT_NE(obj, nullptr);
    for (const auto& c : kRecordCalls) {
        std::string name = std::string("Row") + c.form;
        SCOPED_TRACE(name);
        jobject row = JavaRow(kRowSent);
        CallWith(obj, name.c_str(), "(Lrare/rows/Row;)V", row);
        EXPECT_EQ(Thrown(), "");
        EXPECT_TRUE(SameRow(server.receivedRow, c.received)) << ShowRow(server.receivedRow);
        EXPECT_TRUE(SameRow(RowOf(row), c.javaAfter)) << ShowRow(RowOf(row));
    }
    jobject mixed = JavaMixed(kMixedSent);
    CallWith(obj, "MixedInOut", "(Lrare/rows/Mixed;)V", mixed);
    EXPECT_EQ(Thrown(), "");
    EXPECT_TRUE(SameMixed(server.receivedMixed, kMixedSent)) << ShowMixed(server.receivedMixed);
    EXPECT_TRUE(SameMixed(MixedOf(mixed), kMixedAnswered)) << ShowMixed(MixedOf(mixed));

    jobject answer = CallFor(obj, "RowRet", "()Lrare/rows/Row;");
    ASSERT_EQ(Thrown(), "");
    ASSERT_NE(answer, nullptr);
    EXPECT_TRUE(SameRow(RowOf(answer), kRowAnswered)) << ShowRow(RowOf(answer));

    IDispatch* sink = Listen("rare/test/RowsListener");
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(FireRowEvents(sink), "");
    const std::string sent = "(5 [1, -2, 2147483647] [-1, 32767]) ";
    EXPECT_EQ(StaticText("rare/test/RowsListener", "heard"),
              "RowIn" + sent + "RowInRef" + sent + "RowOut(0 [0, 0, 0] [0, 0]) RowInOut" + sent);
    EXPECT_EQ(Thrown(), "");

    Release(obj);
    EXPECT_EQ(server.refs(), 1);
}

TEST_F(RareOnTheVm, KnownInterfacesMapOntoThePreGeneratedClass) {
    Node sent, answerNode;
    DispatchServer disp(&answerNode);
    VtableServer vtbl(&answerNode);
    jobject dispObj = Wrap("rare/shapes/DRareCalls", &disp);
    jobject vtblObj = Wrap("rare/shapes/IRareVtbl", vtbl.rare());
    jobject node = Wrap("brivel/msxml/IXMLDOMNode", &sent);
    ASSERT_TRUE(dispObj && vtblObj && node);
    const char kNodeArg[] = "(Lbrivel/msxml/IXMLDOMNode;)V";
    CallWith(dispObj, "NodeIn", kNodeArg, node);
    EXPECT_EQ(Thrown(), "");
    EXPECT_EQ(disp.receivedNode, static_cast<IDispatch*>(&sent));
    CallWith(vtblObj, "NodeIn", kNodeArg, node);
    EXPECT_EQ(Thrown(), "");
    EXPECT_EQ(vtbl.receivedNode, static_cast<IDispatch*>(&sent));

    jclass nodeClass = Class("brivel/msxml/IXMLDOMNode");
    for (jobject target : {dispObj, vtblObj}) {
        jobjectArray holder = env_->NewObjectArray(1, nodeClass, node);
        CallWith(target, "NodeInOut", "([Lbrivel/msxml/IXMLDOMNode;)V", holder);
        EXPECT_EQ(Thrown(), "");
        jobject back = env_->GetObjectArrayElement(holder, 0);
        EXPECT_TRUE(back && env_->IsInstanceOf(back, nodeClass) && ComPointer(back) == &answerNode);
        Release(back);
        jobject result = CallFor(target, "NodeRet", "()Lbrivel/msxml/IXMLDOMNode;");
        EXPECT_EQ(Thrown(), "");
        EXPECT_TRUE(result && env_->IsInstanceOf(result, nodeClass) && ComPointer(result) == &answerNode);
        Release(result);
        EXPECT_EQ(answerNode.refs(), 1);
    }

    IDispatch* dispatchSink = Listen("rare/test/DispatchListener");
    ASSERT_NE(dispatchSink, nullptr);
    VARIANT arg;
    V_VT(&arg) = VT_DISPATCH;
    V_DISPATCH(&arg) = &sent;
    EXPECT_EQ(Fire(dispatchSink, 2, &arg), S_OK);
    jobject heard = StaticObject("rare/test/DispatchListener", "heard", "Ljava/lang/Object;");
    EXPECT_TRUE(heard && env_->IsInstanceOf(heard, nodeClass) && ComPointer(heard) == &sent);
    Release(heard);
    EXPECT_EQ(Thrown(), "");

    Release(node);
    Release(dispObj);
    Release(vtblObj);
    EXPECT_EQ(sent.refs(), 1);
    EXPECT_EQ(answerNode.refs(), 1);
    EXPECT_EQ(disp.refs(), 1);
    EXPECT_EQ(vtbl.refs(), 1);
}
