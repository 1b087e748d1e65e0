// The shape matrix on the real i386 VM: each case runs one Java program of
// the matrix (written from its table) through the checked-in bridge against
// the shapes server. A program returns its report: a line of counts
// ("<program>: <n> cells, <p> passed, <m> failed"), then "FAIL <cell>: <why>"
// for each cell that failed. Failed cells fail the case, and so does a
// program that ran another number of cells than the table has for its
// paths (MatrixCounts.h, written from the table). After each program the
// server must hold no reference a caller forgot.
#include <gtest/gtest.h>
#include <windows.h>

#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>

#include "InprocServerRegistration.h"
#include "MatrixCounts.h"
#include "ProcAddress.h"
#include "ProgramFolder.h"
#include "TestJvm.h"

using brivel::testing::ProgramFolder;
using brivel::testing::StartTestJvm;
using brivel::testing::TakePendingException;

namespace {

const char kServerKeys[][80] = {
    "CLSID\\{7E2E7000-0000-4000-8000-000000000050}\\InprocServer32",
    "CLSID\\{7E2E7000-0000-4000-8000-000000000051}\\InprocServer32",
    "CLSID\\{7E2E7000-0000-4000-8000-000000000052}\\InprocServer32",
    "CLSID\\{7E2E7000-0000-4000-8000-000000000053}\\InprocServer32",
};

// Registers the server's classes as the platform registers an in-process server.
void RegisterServer(const std::string& library) {
    for (const char* key : kServerKeys) brivel::testing::RegisterInprocServer(key, library);
}

struct Report {
    int cells = -1;      // the cells the program ran (-1: no report)
    std::string failed;  // the FAIL lines
};

Report Parse(const std::string& text) {
    Report report;
    std::istringstream lines(text);
    std::string counts;
    std::getline(lines, counts);
    size_t colon = counts.find(": ");
    if (colon != std::string::npos) report.cells = std::atoi(counts.c_str() + colon + 2);
    for (std::string line; std::getline(lines, line);) report.failed += line + "\n";
    return report;
}

class MatrixOnTheVm : public ::testing::Test {
protected:
    // Runs matrix.test.<program>.run(): its cells must all pass, they must be
    // as many as the table has for `paths`, and the server must hold no
    // reference afterwards.
    void Passes(const char* program, std::initializer_list<const char*> paths) {
        std::string server = ProgramFolder() + "/libbrivel_matrix_server.so";
        RegisterServer(server);
        HMODULE serverLibrary = LoadLibraryA(server.c_str());
        ASSERT_NE(serverLibrary, nullptr);
        JNIEnv* env = StartTestJvm({BRIVEL18_JAR, MATRIX_BRIDGE_JAR, MATRIX_TEST_JAR}, ProgramFolder());
        ASSERT_NE(env, nullptr) << "no VM";
        std::string name = std::string("matrix/test/") + program;
        jclass cls = env->FindClass(name.c_str());
        ASSERT_NE(cls, nullptr) << TakePendingException(env).message;
        jmethodID run = env->GetStaticMethodID(cls, "run", "()Ljava/lang/String;");
        ASSERT_NE(run, nullptr) << TakePendingException(env).message;
        auto text = static_cast<jstring>(env->CallStaticObjectMethod(cls, run));
        auto failure = TakePendingException(env);
        EXPECT_EQ(failure.className + failure.message, "") << "the program ended with an exception";
        Report report;
        if (text) {
            const char* chars = env->GetStringUTFChars(text, nullptr);
            report = Parse(chars);
            std::cout << chars << std::endl;
            env->ReleaseStringUTFChars(text, chars);
            env->DeleteLocalRef(text);
        }
        env->DeleteLocalRef(cls);

        int expected = 0;
        for (const char* path : paths) expected += matrixcounts::CellsOf(path);
        EXPECT_GT(expected, 0);
        EXPECT_EQ(report.cells, expected) << "cells run, against the table's count";
        EXPECT_TRUE(report.failed.empty()) << "cells failed (listed above)";

        HMODULE library = LoadLibraryA(server.c_str());
        ASSERT_NE(library, nullptr);
        auto outstanding = brivel::ProcAddress<LONG (*)()>(library, "MatrixOutstandingReferences");
        ASSERT_NE(outstanding, nullptr);
        EXPECT_EQ(outstanding(), 0) << "references the Java program did not release";
    }
};

}  // namespace

TEST_F(MatrixOnTheVm, EveryShapeThroughIDispatch) {
    Passes("DispatchCalls", {"dispatch"});
}

TEST_F(MatrixOnTheVm, EveryShapeThroughTheVirtualTable) {
    Passes("VtableCalls", {"vtable"});
}

TEST_F(MatrixOnTheVm, EveryEventShapeIntoTheDispatchSinkAndItsRefusals) {
    Passes("DispatchEvents", {"dispatchEvents", "dispatchRefused"});
}

TEST_F(MatrixOnTheVm, EveryEventShapeIntoTheVirtualTableSinkAndItsRefusals) {
    Passes("VtableEvents", {"vtableEvents", "dualEvents", "vtableRefused"});
}

TEST_F(MatrixOnTheVm, EmptyFailingAndWrongAnswersThroughIDispatch) {
    Passes("AnswerCalls", {"empty", "failing", "wrong"});
}

// A GUID argument whose text is no GUID is refused before any call: the
// native throws the conversion's exception, and the server (which refuses
// any other GUID than the one its cell expects, the null one included)
// is never reached.
TEST_F(MatrixOnTheVm, AMalformedGuidTextIsRefusedBeforeTheCall) {
    RegisterServer(ProgramFolder() + "/libbrivel_matrix_server.so");
    JNIEnv* env = StartTestJvm({BRIVEL18_JAR, MATRIX_BRIDGE_JAR, MATRIX_TEST_JAR}, ProgramFolder());
    ASSERT_NE(env, nullptr) << "no VM";
    jclass shapesClass = env->FindClass("matrix/shapes/Shapes");
    ASSERT_NE(shapesClass, nullptr) << TakePendingException(env).message;
    jobject shapes = brivel::testing::Answered(env, env->NewObject(shapesClass, env->GetMethodID(shapesClass, "<init>", "()V")));
    ASSERT_NE(shapes, nullptr) << TakePendingException(env).message;
    jobject control = brivel::testing::Answered(env, env->CallObjectMethod(
        shapes, env->GetMethodID(shapesClass, "getIMatrixControl", "()Lmatrix/shapes/IMatrixControl;")));
    ASSERT_NE(control, nullptr);
    jclass controlClass = env->FindClass("matrix/shapes/IMatrixControl");
    jmethodID problem = env->GetMethodID(controlClass, "Problem", "()Ljava/lang/String;");
    ASSERT_NE(problem, nullptr);
    auto serverProblem = [&] {
        auto text = brivel::testing::Answered(env, static_cast<jstring>(env->CallObjectMethod(control, problem)));
        if (!text) return std::string();
        const char* chars = env->GetStringUTFChars(text, nullptr);
        std::string answer = chars;
        env->ReleaseStringUTFChars(text, chars);
        env->DeleteLocalRef(text);
        return answer;
    };
    jstring bad = env->NewStringUTF("{01234567-89AB-CDEF-0123-456789ABCDEG}");
    jobjectArray badHolder = brivel::testing::Answered(env, env->NewObjectArray(1, env->FindClass("java/lang/String"), bad));
    for (const char* form : {"Vtbl", "Disp"}) {
        std::string getter = std::string("getIShapes") + form;
        std::string type = std::string("matrix/shapes/IShapes") + form;
        jobject object = brivel::testing::Answered(env, env->CallObjectMethod(
            shapes, env->GetMethodID(shapesClass, getter.c_str(), ("()L" + type + ";").c_str())));
        ASSERT_NE(object, nullptr) << TakePendingException(env).message;
        jclass cls = env->FindClass(type.c_str());
        for (const char* method : {"GuidIn", "GuidInRef", "GuidInOut"}) {
            bool holder = std::string(method) == "GuidInOut";
            jmethodID id = env->GetMethodID(cls, method, holder ? "([Ljava/lang/String;)V" : "(Ljava/lang/String;)V");
            ASSERT_NE(id, nullptr) << method;
            env->CallVoidMethod(object, id, holder ? static_cast<jobject>(badHolder) : bad);
            auto thrown = TakePendingException(env);
            EXPECT_EQ(thrown.className, "java.lang.IllegalArgumentException") << form << " " << method << ": " << thrown.message;
            EXPECT_EQ(serverProblem(), "") << form << " " << method << " reached the server";
        }
        env->DeleteLocalRef(cls);
        env->DeleteLocalRef(object);
    }
}
