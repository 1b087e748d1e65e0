// The platform's record information for the fixture's record with an
// identifier, found as the runtime finds it (library GUID and version,
// record GUID), agrees with the layout in the bridge's record table: the
// runtime's field copies by offset fit the records that IRecordInfo makes,
// and the runtime refuses a table that does not fit them.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "BridgeTableRows.h"
#include "FakeJava.h"
#include "brivellib18.h"

namespace {
const GUID kLibrary = {0x7E2E0000, 0x0000, 0x4000, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}};
const GUID kSpan = {0x7E2E0000, 0x0000, 0x4000, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x11}};

std::wstring Wide(const char* text) {
    std::wstring out;
    for (const char* p = text; *p; ++p) out += static_cast<wchar_t>(*p == '/' ? '\\' : *p);
    return out;
}
}  // namespace

TEST(E2eRecordInfo, RegisteredLibraryGivesTheRecordOfTheBridgesTableAndRefusesALargerOne) {
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    IRecordInfo* info = nullptr;
    EXPECT_EQ(GetRecordInfoFromGuids(kLibrary, 1, 0, 0, kSpan, &info), TYPE_E_LIBNOTREGISTERED);

    ITypeLib* library = nullptr;
    std::wstring path = L"Z:" + Wide(E2E_TYPE_LIBRARY);
    ASSERT_EQ(LoadTypeLibEx(path.c_str(), REGKIND_REGISTER, &library), S_OK);
    ASSERT_EQ(GetRecordInfoFromGuids(kLibrary, 1, 0, 0, kSpan, &info), S_OK);
    ULONG size = 0;
    EXPECT_EQ(info->GetSize(&size), S_OK);
    EXPECT_EQ(size, 8u);  // the table's size of Span

    // Fields written at the table's offsets (from 0, to 4) read back by name.
    void* record = info->RecordCreate();
    ASSERT_NE(record, nullptr);
    LONG values[2] = {3, 9};
    std::memcpy(record, values, sizeof values);
    VARIANT field;
    VariantInit(&field);
    EXPECT_EQ(info->GetField(record, L"to", &field), S_OK);
    EXPECT_EQ(V_VT(&field), VT_I4);
    EXPECT_EQ(V_I4(&field), 9);
    VariantClear(&field);
    EXPECT_EQ(info->RecordDestroy(record), S_OK);
    info->Release();

    // A bridge made from a newer version of the library, whose Span grew a
    // field: the runtime writes nothing into a record (or an array of
    // records) that its fields do not fit, and refuses the record. (Here and
    // not in a case of its own: CTest runs cases at once in one prefix, and
    // each would register and unregister the library.)
    struct {
        const GUID* libGuid;
        ULONG verMajor;
        ULONG verMinor;
    } description = {&kLibrary, 1, 0};
    BridgeRecordField grown[] = {
        {VT_I4, 0, L"from", "from", "I", "int", nullptr},
        {VT_I4, 4, L"to", "to", "I", "int", nullptr},
        {VT_I4, 8, L"length", "length", "I", "int", nullptr},
    };
    fakejava::FakeJava java;
    JNIEnv* env = java.env();
    jobject span = java.New("e2e/ledger/Span");
    java.SetField(span, "from", 1);
    java.SetField(span, "to", 2);
    java.SetField(span, "length", 3);
    jfieldID ids[3];

    bool err = false;
    IRecordInfo* made = nullptr;
    EXPECT_EQ(brivelJObjectToComRecord(env, span, &description, &kSpan, grown, 3, &err, &made, ids, false), nullptr);
    EXPECT_TRUE(err);
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(java.TakeException(), "brivel/TavoException: Record not converted (COM error 0x80020005)");

    err = false;
    jobject spans = java.ObjectArray("e2e/ledger/Span", {span});
    EXPECT_EQ(brivelJArrayToSafeArrayRecord(env, static_cast<jobjectArray>(spans), &description, &kSpan, grown, 3, &err,
                                            &made, ids, false),
              nullptr);
    EXPECT_TRUE(err);
    EXPECT_EQ(java.TakeException(), "brivel/TavoException: Record array not converted (COM error 0x80020005)");

    // The table of the registered version still fits.
    err = true;
    void* fitting = brivelJObjectToComRecord(env, span, &description, &kSpan, grown, 2, &err, &made, ids, false);
    EXPECT_NE(fitting, nullptr) << java.TakeException();
    EXPECT_FALSE(err);
    if (fitting) {
        EXPECT_EQ(static_cast<LONG*>(fitting)[1], 2);
    }
    brivelClearRecordData(env, fitting, made);

    UnRegisterTypeLib(kLibrary, 1, 0, 0, SYS_WIN32);
    library->Release();
    CoUninitialize();
}
