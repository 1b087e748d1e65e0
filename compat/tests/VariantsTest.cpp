// VARIANT lifetime and type changes, against the platform and our own layer.
#include <gtest/gtest.h>

#include "OleText.h"
#include "TestObjects.h"

namespace {
const LCID kEnglish = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);

VARIANT I4(LONG value) {
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_I4;
    V_I4(&v) = value;
    return v;
}

VARIANT R8(double value) {
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_R8;
    V_R8(&v) = value;
    return v;
}

VARIANT Text(const OLECHAR* text) {
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_BSTR;
    V_BSTR(&v) = SysAllocString(text);
    return v;
}

// Changes `source` to `vt` (English locale) and returns the result code.
HRESULT Change(VARIANT source, VARTYPE vt, VARIANT* out, USHORT flags = 0) {
    VariantInit(out);
    return VariantChangeTypeEx(out, &source, kEnglish, flags, vt);
}
}  // namespace

TEST(Variants, InitMakesEmptyAndClearResetsToEmpty) {
    VARIANT v = I4(7);
    EXPECT_EQ(VariantClear(&v), S_OK);
    EXPECT_EQ(V_VT(&v), VT_EMPTY);
    VARIANT bad;
    VariantInit(&bad);
    V_VT(&bad) = 0x7FF;
    EXPECT_EQ(VariantClear(&bad), DISP_E_BADVARTYPE);
}

TEST(Variants, ClearReleasesOwnedValuesButNotByReferenceOnes) {
    CountedDispatch object;
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_DISPATCH;
    V_DISPATCH(&v) = &object;
    object.AddRef();
    EXPECT_EQ(VariantClear(&v), S_OK);
    EXPECT_EQ(object.references, 1);

    IDispatch* pointer = &object;
    V_VT(&v) = VT_DISPATCH | VT_BYREF;
    V_DISPATCHREF(&v) = &pointer;
    EXPECT_EQ(VariantClear(&v), S_OK);
    EXPECT_EQ(object.references, 1);
    EXPECT_EQ(V_VT(&v), VT_EMPTY);

    BSTR text = SysAllocString(L"kept");
    V_VT(&v) = VT_BSTR | VT_BYREF;
    V_BSTRREF(&v) = &text;
    EXPECT_EQ(VariantClear(&v), S_OK);
    EXPECT_EQ(BstrText(text), u"kept");  // still alive: the reference owned nothing
    SysFreeString(text);
}

TEST(Variants, ClearOfARecordClearsItAndReleasesItsInformation) {
    CountedRecordInfo info;
    TestRecord record = {nullptr, 5};
    record.text = static_cast<char*>(std::malloc(4));
    std::strcpy(record.text, "abc");
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_RECORD;
    V_RECORD(&v) = &record;
    V_RECORDINFO(&v) = &info;
    info.AddRef();
    EXPECT_EQ(VariantClear(&v), S_OK);
    EXPECT_EQ(info.clears, 1);
    EXPECT_EQ(info.references, 1);
    EXPECT_EQ(record.text, nullptr);
}

TEST(Variants, CopyDuplicatesStringsWithTheirExactByteLength) {
    VARIANT source;
    VariantInit(&source);
    V_VT(&source) = VT_BSTR;
    V_BSTR(&source) = SysAllocStringByteLen("a\0bcd", 5);
    VARIANT copy;
    VariantInit(&copy);
    ASSERT_EQ(VariantCopy(&copy, &source), S_OK);
    ASSERT_EQ(V_VT(&copy), VT_BSTR);
    EXPECT_NE(V_BSTR(&copy), V_BSTR(&source));
    EXPECT_EQ(SysStringByteLen(V_BSTR(&copy)), 5u);
    EXPECT_EQ(std::memcmp(V_BSTR(&copy), "a\0bcd", 5), 0);
    VariantClear(&copy);

    VARIANT nullText;
    VariantInit(&nullText);
    V_VT(&nullText) = VT_BSTR;
    V_BSTR(&nullText) = nullptr;
    ASSERT_EQ(VariantCopy(&copy, &nullText), S_OK);  // a null string copies as an empty one
    EXPECT_EQ(V_VT(&copy), VT_BSTR);
    ASSERT_NE(V_BSTR(&copy), nullptr);
    EXPECT_EQ(SysStringLen(V_BSTR(&copy)), 0u);
    VariantClear(&copy);
    VariantClear(&source);
}

TEST(Variants, CopyReferencesInterfacesAndClearsTheTargetFirst) {
    CountedDispatch first, second;
    VARIANT source;
    VariantInit(&source);
    V_VT(&source) = VT_DISPATCH;
    V_DISPATCH(&source) = &first;
    VARIANT target;
    VariantInit(&target);
    V_VT(&target) = VT_UNKNOWN;
    V_UNKNOWN(&target) = &second;
    second.AddRef();
    ASSERT_EQ(VariantCopy(&target, &source), S_OK);
    EXPECT_EQ(V_DISPATCH(&target), &first);
    EXPECT_EQ(first.references, 2);
    EXPECT_EQ(second.references, 1);
    VariantClear(&target);
    EXPECT_EQ(first.references, 1);
}

TEST(Variants, CopyOfAnArrayIsADeepCopy) {
    SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 0, 2);
    ASSERT_NE(array, nullptr);
    LONG index = 1;
    BSTR text = SysAllocString(L"second");
    ASSERT_EQ(SafeArrayPutElement(array, &index, text), S_OK);
    SysFreeString(text);
    VARIANT source;
    VariantInit(&source);
    V_VT(&source) = VT_ARRAY | VT_BSTR;
    V_ARRAY(&source) = array;
    VARIANT copy;
    VariantInit(&copy);
    ASSERT_EQ(VariantCopy(&copy, &source), S_OK);
    ASSERT_NE(V_ARRAY(&copy), array);
    BSTR* original;
    BSTR* copied;
    ASSERT_EQ(SafeArrayAccessData(array, reinterpret_cast<void**>(&original)), S_OK);
    ASSERT_EQ(SafeArrayAccessData(V_ARRAY(&copy), reinterpret_cast<void**>(&copied)), S_OK);
    EXPECT_NE(copied[1], original[1]);
    EXPECT_EQ(BstrText(copied[1]), u"second");
    EXPECT_EQ(copied[0], nullptr);
    SafeArrayUnaccessData(array);
    SafeArrayUnaccessData(V_ARRAY(&copy));
    EXPECT_EQ(VariantClear(&copy), S_OK);
    EXPECT_EQ(VariantClear(&source), S_OK);
}

TEST(Variants, CopyOfAReferenceCopiesThePointerOnly) {
    LONG number = 5;
    VARIANT source;
    VariantInit(&source);
    V_VT(&source) = VT_I4 | VT_BYREF;
    V_I4REF(&source) = &number;
    VARIANT copy;
    VariantInit(&copy);
    ASSERT_EQ(VariantCopy(&copy, &source), S_OK);
    EXPECT_EQ(V_VT(&copy), VT_I4 | VT_BYREF);
    EXPECT_EQ(V_I4REF(&copy), &number);
}

TEST(Variants, CopyIndFollowsReferencesAndOwnsTheResult) {
    BSTR text = SysAllocString(L"value");
    VARIANT source;
    VariantInit(&source);
    V_VT(&source) = VT_BSTR | VT_BYREF;
    V_BSTRREF(&source) = &text;
    VARIANT copy;
    VariantInit(&copy);
    ASSERT_EQ(VariantCopyInd(&copy, &source), S_OK);
    ASSERT_EQ(V_VT(&copy), VT_BSTR);
    EXPECT_NE(V_BSTR(&copy), text);
    EXPECT_EQ(BstrText(V_BSTR(&copy)), u"value");
    VariantClear(&copy);

    VARIANT inner = I4(42);
    V_VT(&source) = VT_VARIANT | VT_BYREF;
    V_VARIANTREF(&source) = &inner;
    ASSERT_EQ(VariantCopyInd(&copy, &source), S_OK);
    EXPECT_EQ(V_VT(&copy), VT_I4);
    EXPECT_EQ(V_I4(&copy), 42);

    CountedDispatch object;
    IDispatch* pointer = &object;
    V_VT(&source) = VT_DISPATCH | VT_BYREF;
    V_DISPATCHREF(&source) = &pointer;
    ASSERT_EQ(VariantCopyInd(&source, &source), S_OK);  // in place
    EXPECT_EQ(V_VT(&source), VT_DISPATCH);
    EXPECT_EQ(V_DISPATCH(&source), &object);
    EXPECT_EQ(object.references, 2);
    VariantClear(&source);
    EXPECT_EQ(object.references, 1);
    SysFreeString(text);
}

TEST(Variants, NumbersChangeWithBankersRoundingAndOverflowChecks) {
    VARIANT out;
    EXPECT_EQ(Change(R8(2.5), VT_I4, &out), S_OK);
    EXPECT_EQ(V_I4(&out), 2);
    EXPECT_EQ(Change(R8(3.5), VT_I4, &out), S_OK);
    EXPECT_EQ(V_I4(&out), 4);
    EXPECT_EQ(Change(R8(-2.5), VT_I2, &out), S_OK);
    EXPECT_EQ(V_I2(&out), -2);
    EXPECT_EQ(Change(I4(300), VT_UI1, &out), DISP_E_OVERFLOW);
    // Negative values to VT_UI4 are not tested: the documentation reports an
    // overflow, Wine wraps, and the kit does not convert them.
    EXPECT_EQ(Change(R8(3e9), VT_I4, &out), DISP_E_OVERFLOW);
    EXPECT_EQ(Change(I4(-1), VT_I8, &out), S_OK);
    EXPECT_EQ(V_I8(&out), -1);
    EXPECT_EQ(Change(I4(7), VT_R4, &out), S_OK);
    EXPECT_EQ(V_R4(&out), 7.0f);
    EXPECT_EQ(Change(R8(1.23456), VT_CY, &out), S_OK);
    EXPECT_EQ(V_CY(&out).int64, 12346);
}

TEST(Variants, BooleansAreMinusOneAndZero) {
    VARIANT out;
    VARIANT flag;
    VariantInit(&flag);
    V_VT(&flag) = VT_BOOL;
    V_BOOL(&flag) = VARIANT_TRUE;
    EXPECT_EQ(Change(flag, VT_I4, &out), S_OK);
    EXPECT_EQ(V_I4(&out), -1);
    EXPECT_EQ(Change(I4(5), VT_BOOL, &out), S_OK);
    EXPECT_EQ(V_BOOL(&out), VARIANT_TRUE);
    EXPECT_EQ(Change(I4(0), VT_BOOL, &out), S_OK);
    EXPECT_EQ(V_BOOL(&out), VARIANT_FALSE);
    EXPECT_EQ(Change(flag, VT_BSTR, &out, VARIANT_ALPHABOOL), S_OK);
    EXPECT_EQ(BstrText(V_BSTR(&out)), u"True");
    VariantClear(&out);
    VARIANT text = Text(L"false");
    EXPECT_EQ(Change(text, VT_BOOL, &out), S_OK);
    EXPECT_EQ(V_BOOL(&out), VARIANT_FALSE);
    VariantClear(&text);
}

TEST(Variants, StringsAndNumbersChangeBothWays) {
    VARIANT out;
    EXPECT_EQ(Change(I4(-42), VT_BSTR, &out), S_OK);
    EXPECT_EQ(BstrText(V_BSTR(&out)), u"-42");
    VariantClear(&out);
    EXPECT_EQ(Change(R8(1.5), VT_BSTR, &out), S_OK);
    EXPECT_EQ(BstrText(V_BSTR(&out)), u"1.5");
    VariantClear(&out);
    EXPECT_EQ(Change(R8(1.0 / 3), VT_BSTR, &out), S_OK);
    EXPECT_EQ(BstrText(V_BSTR(&out)), u"0.333333333333333");
    VariantClear(&out);

    VARIANT text = Text(L" 123 ");
    EXPECT_EQ(Change(text, VT_I4, &out), S_OK);
    EXPECT_EQ(V_I4(&out), 123);
    VariantClear(&text);
    text = Text(L"-2.75");
    EXPECT_EQ(Change(text, VT_R8, &out), S_OK);
    EXPECT_EQ(V_R8(&out), -2.75);
    VariantClear(&text);
    text = Text(L"12abc");
    EXPECT_EQ(Change(text, VT_I4, &out), DISP_E_TYPEMISMATCH);
    VariantClear(&text);
}

TEST(Variants, DatesChangeToNumbersAndEnglishText) {
    VARIANT date;
    VariantInit(&date);
    V_VT(&date) = VT_DATE;
    V_DATE(&date) = 36526.75;  // 2000-01-01 18:00
    VARIANT out;
    EXPECT_EQ(Change(date, VT_R8, &out), S_OK);
    EXPECT_EQ(V_R8(&out), 36526.75);
    EXPECT_EQ(Change(date, VT_BSTR, &out), S_OK);
    EXPECT_EQ(BstrText(V_BSTR(&out)), u"1/1/2000 6:00:00 PM");
    VariantClear(&out);
    V_DATE(&date) = 36526.0;
    EXPECT_EQ(Change(date, VT_BSTR, &out), S_OK);
    EXPECT_EQ(BstrText(V_BSTR(&out)), u"1/1/2000");
    VariantClear(&out);

    VARIANT text = Text(L"1/2/2000 3:04:05 PM");
    ASSERT_EQ(Change(text, VT_DATE, &out), S_OK);
    EXPECT_NEAR(V_DATE(&out), 36527.0 + (15 * 3600 + 4 * 60 + 5) / 86400.0, 1e-9);
    VariantClear(&text);
    EXPECT_EQ(Change(R8(1e10), VT_DATE, &out), DISP_E_OVERFLOW);
}

// Found by the fuzz entries: "1e400" read as a double was infinity, and an
// exponent beyond the range of an int made the sum that scales it overflow.
TEST(Variants, TextBeyondTheRangeOfItsTypeOverflows) {
    VARIANT out;
    VARIANT text = Text(L"1e400");
    EXPECT_EQ(Change(text, VT_R8, &out), DISP_E_OVERFLOW);
    EXPECT_EQ(Change(text, VT_R4, &out), DISP_E_OVERFLOW);
    VariantClear(&text);
    text = Text(L"1e2147483647");
    EXPECT_EQ(Change(text, VT_CY, &out), DISP_E_OVERFLOW);
    EXPECT_EQ(Change(text, VT_R8, &out), DISP_E_OVERFLOW);
    VariantClear(&text);
}

TEST(Variants, EmptyNullReferencesAndObjects) {
    VARIANT empty, out;
    VariantInit(&empty);
    EXPECT_EQ(Change(empty, VT_I4, &out), S_OK);
    EXPECT_EQ(V_I4(&out), 0);
    EXPECT_EQ(Change(empty, VT_BSTR, &out), S_OK);
    EXPECT_EQ(SysStringLen(V_BSTR(&out)), 0u);
    VariantClear(&out);
    VARIANT null;
    VariantInit(&null);
    V_VT(&null) = VT_NULL;
    EXPECT_EQ(Change(null, VT_I4, &out), DISP_E_TYPEMISMATCH);

    LONG number = 9;
    VARIANT reference;
    VariantInit(&reference);
    V_VT(&reference) = VT_I4 | VT_BYREF;
    V_I4REF(&reference) = &number;
    EXPECT_EQ(Change(reference, VT_R8, &out), S_OK);
    EXPECT_EQ(V_R8(&out), 9.0);

    CountedDispatch object(77);
    VARIANT dispatch;
    VariantInit(&dispatch);
    V_VT(&dispatch) = VT_DISPATCH;
    V_DISPATCH(&dispatch) = &object;
    EXPECT_EQ(Change(dispatch, VT_I4, &out), S_OK);  // the value property
    EXPECT_EQ(V_I4(&out), 77);
    EXPECT_EQ(Change(dispatch, VT_UNKNOWN, &out), S_OK);
    EXPECT_EQ(V_UNKNOWN(&out), static_cast<IUnknown*>(&object));
    VariantClear(&out);
    EXPECT_EQ(object.references, 1);
}

TEST(Variants, ChangeInPlaceReplacesTheValue) {
    VARIANT v = Text(L"64");
    ASSERT_EQ(VariantChangeTypeEx(&v, &v, kEnglish, 0, VT_UI1), S_OK);
    EXPECT_EQ(V_VT(&v), VT_UI1);
    EXPECT_EQ(V_UI1(&v), 64);
}

TEST(Variants, CurrencyAndSinglePrecisionText) {
    VARIANT money;
    VariantInit(&money);
    V_VT(&money) = VT_CY;
    V_CY(&money).int64 = 15000;  // 1.5
    VARIANT out;
    EXPECT_EQ(Change(money, VT_BSTR, &out), S_OK);
    EXPECT_EQ(BstrText(V_BSTR(&out)), u"1.5");
    VariantClear(&out);
    V_CY(&money).int64 = -1234567;
    EXPECT_EQ(Change(money, VT_BSTR, &out), S_OK);
    EXPECT_EQ(BstrText(V_BSTR(&out)), u"-123.4567");
    VariantClear(&out);
    EXPECT_EQ(Change(money, VT_R8, &out), S_OK);
    EXPECT_EQ(V_R8(&out), -123.4567);

    // Text to currency, to the nearest unit. Ties (half a unit) are not
    // tested: the documentation rounds them half to even on the decimal
    // text, Wine goes through binary reals, and the kit never meets them.
    const struct { const OLECHAR* text; LONGLONG units; } amounts[] = {
        {L"12.3456", 123456}, {L"12.34567", 123457}, {L"-0.0001", -1}, {L"1.5e-3", 15}, {L"1,000", 10000000}};
    for (const auto& amount : amounts) {
        VARIANT text = Text(amount.text);
        EXPECT_EQ(Change(text, VT_CY, &out), S_OK);
        EXPECT_EQ(V_CY(&out).int64, amount.units) << BstrText(V_BSTR(&text)).size();
        VariantClear(&text);
    }

    VARIANT single;
    VariantInit(&single);
    V_VT(&single) = VT_R4;
    V_R4(&single) = 0.1f;
    EXPECT_EQ(Change(single, VT_BSTR, &out), S_OK);
    EXPECT_EQ(BstrText(V_BSTR(&out)), u"0.1");
    VariantClear(&out);

    VARIANT big;
    VariantInit(&big);
    V_VT(&big) = VT_I8;
    V_I8(&big) = -9000000000000000000LL;
    EXPECT_EQ(Change(big, VT_BSTR, &out), S_OK);
    EXPECT_EQ(BstrText(V_BSTR(&out)), u"-9000000000000000000");
    VariantClear(&out);
}

// A bare VT_VARIANT owns nothing: it is cleared like a simple value, so a
// slot marked so (as generated argument slots are) takes a copy.
TEST(VariantCopy, CopiesIntoADestinationOfTypeVariant) {
    VARIANT source;
    VariantInit(&source);
    V_VT(&source) = VT_I4;
    V_I4(&source) = 5;
    VARIANT dest;
    VariantInit(&dest);
    V_VT(&dest) = VT_VARIANT;
    EXPECT_EQ(VariantClear(&dest), S_OK);
    EXPECT_EQ(V_VT(&dest), VT_EMPTY);
    V_VT(&dest) = VT_VARIANT;
    EXPECT_EQ(VariantCopy(&dest, &source), S_OK);
    EXPECT_EQ(V_VT(&dest), VT_I4);
    EXPECT_EQ(V_I4(&dest), 5);
}

// The copies read their VARIANTs without checking them: a null source or
// destination ends the program with an access violation, on the platform as
// in our layer (so a caller that can pass one fails its tests on both).
TEST(VariantCopy, ANullVariantEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    VARIANT v = I4(1);
    EXPECT_DEATH(VariantCopy(&v, nullptr), "");
    EXPECT_DEATH(VariantCopy(nullptr, &v), "");
    EXPECT_DEATH(VariantCopyInd(&v, nullptr), "");
    EXPECT_DEATH(VariantCopyInd(nullptr, &v), "");
    EXPECT_EQ(V_I4(&v), 1);
}

// A record's copy in a VARIANT lives in memory of the VARIANT's own: made
// with the record's size and filled by RecordCopy (not a record of the
// information's making), and cleared by RecordClear when the VARIANT is;
// the information's references balance. A record changes to no other type.
TEST(VariantCopy, ARecordIsCopiedIntoMemoryOfTheVariantsOwn) {
    CountedRecordInfo info;
    TestRecord original = {const_cast<char*>("text"), 3};
    VARIANT record;
    VariantInit(&record);
    V_VT(&record) = VT_RECORD;
    V_RECORD(&record) = &original;
    V_RECORDINFO(&record) = &info;
    VARIANT copy;
    VariantInit(&copy);
    ASSERT_EQ(VariantCopy(&copy, &record), S_OK);
    EXPECT_NE(V_RECORD(&copy), &original);
    EXPECT_EQ(static_cast<TestRecord*>(V_RECORD(&copy))->number, 3);
    EXPECT_EQ(info.created, 0);
    EXPECT_EQ(info.copies, 1);
    EXPECT_EQ(info.references, 2);
    void* copied = V_RECORD(&copy);
    EXPECT_EQ(VariantClear(&copy), S_OK);
    EXPECT_EQ(info.clears, 1);
    EXPECT_EQ(info.destroyed, 0);
    EXPECT_EQ(info.references, 1);
    CoTaskMemFree(copied);  // the memory the clearing left (task memory, as the platform's)

    VARIANT number;
    VariantInit(&number);
    EXPECT_EQ(VariantChangeType(&number, &record, 0, VT_I4), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(info.created, 0);
    EXPECT_EQ(info.references, 1);
    EXPECT_EQ(V_VT(&number), VT_EMPTY);
}
