// The COM side of the rare shapes' tests (both builds): the values that
// cross, and objects of the tests' own that serve the libraries' interfaces,
// check what they receive and hand values back.
#pragma once

#include <windows.h>
#include <jni.h>
#include <oleauto.h>

#include <cstring>
#include <string>

namespace rare {

// ---- values

// A java.util.Date's time (milliseconds since 1970) and the FILETIME of the
// same instant (100 ns since 1601).
constexpr long long kMillisFrom1601To1970 = 11644473600000LL;

inline FILETIME FiletimeOf(long long millis) {
    unsigned long long ticks = static_cast<unsigned long long>((millis + kMillisFrom1601To1970) * 10000LL);
    FILETIME ft;
    ft.dwLowDateTime = static_cast<DWORD>(ticks);
    ft.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return ft;
}

inline bool SameFiletime(const FILETIME& a, const FILETIME& b) {
    return a.dwLowDateTime == b.dwLowDateTime && a.dwHighDateTime == b.dwHighDateTime;
}

constexpr long long kSent = 1700000000123LL;      // towards COM
constexpr long long kAnswered = 1234567890987LL;  // back to Java
constexpr long long kZeroFiletime = -kMillisFrom1601To1970;  // the Date of FILETIME 0

const IID kNodeIid = {0x2933BF80, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

// Records with fixed-size arrays: RareRows.idl's Row, and Grid (the same
// fields, with an identifier).
struct Row {
    LONG count;
    LONG cells[3];
    SHORT marks[2];
};
static_assert(sizeof(Row) == 20, "the library's layout");

const Row kRowSent = {5, {1, -2, 0x7FFFFFFF}, {-1, 0x7FFF}};
const Row kRowAnswered = {9, {7, 8, -9}, {-32768, 8}};

const GUID kRowsLibrary = {0x7E2E7100, 0, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 0x02}};
const GUID kGridGuid = {0x7E2E7100, 0, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 0x12}};

// RareRows.idl's Mixed: an array of every element type a fixed-size array
// may have, laid out as the library lays it out (8-byte values 8-aligned).
struct Mixed {
    VARIANT_BOOL flags[2];
    BYTE bytes[3];
    CHAR chars[2];
    USHORT ushorts[2];
    ULONG ulongs[2];
    alignas(8) LONGLONG hypers[2];
    FLOAT floats[2];
    alignas(8) DOUBLE doubles[2];
    INT ints[1];
    UINT uints[1];
};
static_assert(sizeof(Mixed) == 72, "the library's layout");

const Mixed kMixedSent = {{VARIANT_TRUE, VARIANT_FALSE}, {0, 0x7F, 0xFF}, {-128, 127}, {0, 0xFFFF},
                          {1, 0xFFFFFFFFu}, {-1, 0x7FFFFFFFFFFFFFFFLL}, {1.5f, -0.25f}, {3.25, -1e300},
                          {-2}, {0xFFFFFFFEu}};
const Mixed kMixedAnswered = {{VARIANT_FALSE, VARIANT_TRUE}, {0xFE, 1, 0x80}, {-1, 1}, {0x8000, 1},
                              {0x80000000u, 2}, {-0x7FFFFFFFFFFFFFFFLL - 1, 5}, {-3.5f, 0.0f}, {0.125, 1e-300},
                              {7}, {0x80000001u}};

inline bool SameMixed(const Mixed& a, const Mixed& b) {
    auto same = [](const auto& x, const auto& y) { return memcmp(x, y, sizeof x) == 0; };
    return same(a.flags, b.flags) && same(a.bytes, b.bytes) && same(a.chars, b.chars) && same(a.ushorts, b.ushorts) &&
           same(a.ulongs, b.ulongs) && same(a.hypers, b.hypers) && same(a.floats, b.floats) &&
           same(a.doubles, b.doubles) && same(a.ints, b.ints) && same(a.uints, b.uints);
}

inline std::string ShowMixed(const Mixed& m) {
    std::string out = "flags " + std::to_string(m.flags[0]) + " " + std::to_string(m.flags[1]) + ", bytes";
    for (BYTE b : m.bytes) out += " " + std::to_string(b);
    out += ", chars " + std::to_string(m.chars[0]) + " " + std::to_string(m.chars[1]);
    out += ", ushorts " + std::to_string(m.ushorts[0]) + " " + std::to_string(m.ushorts[1]);
    out += ", ulongs " + std::to_string(m.ulongs[0]) + " " + std::to_string(m.ulongs[1]);
    out += ", hypers " + std::to_string(m.hypers[0]) + " " + std::to_string(m.hypers[1]);
    out += ", floats " + std::to_string(m.floats[0]) + " " + std::to_string(m.floats[1]);
    out += ", doubles " + std::to_string(m.doubles[0]) + " " + std::to_string(m.doubles[1]);
    out += ", ints " + std::to_string(m.ints[0]) + ", uints " + std::to_string(m.uints[0]);
    return out;
}

inline bool SameRow(const Row& a, const Row& b) { return memcmp(&a, &b, sizeof(Row)) == 0; }

inline std::string ShowRow(const Row& r) {
    return std::to_string(r.count) + " [" + std::to_string(r.cells[0]) + " " + std::to_string(r.cells[1]) + " " +
           std::to_string(r.cells[2]) + "] [" + std::to_string(r.marks[0]) + " " + std::to_string(r.marks[1]) + "]";
}

// Mixed's arrays but its flags, in the order of its fields: each with its
// Java field, that field's signature and a value of the Java element type
// it travels as (`each(name, signature, jbyte(), m.bytes)`). The flags are
// VARIANT_BOOL in COM and boolean in Java: each test converts them itself.
template <typename M, typename Each>
void EachMixedArray(M& m, Each each) {
    each("bytes", "[B", jbyte(), m.bytes);
    each("chars", "[B", jbyte(), m.chars);
    each("ushorts", "[S", jshort(), m.ushorts);
    each("ulongs", "[I", jint(), m.ulongs);
    each("hypers", "[J", jlong(), m.hypers);
    each("floats", "[F", jfloat(), m.floats);
    each("doubles", "[D", jdouble(), m.doubles);
    each("ints", "[I", jint(), m.ints);
    each("uints", "[I", jint(), m.uints);
}

// The calls that take a record (Row through IRowsVtbl, Grid through
// IGridsDisp), by the end of their name: what the server must get, and what
// the Java record holds afterwards; each call sends kRowSent.
struct RecordCall {
    const char* form;
    Row received;
    Row javaAfter;
};
const RecordCall kRecordCalls[] = {
    {"In", kRowSent, kRowSent},
    {"InRef", kRowSent, kRowSent},
    {"Out", {}, kRowAnswered},
    {"InOut", kRowSent, kRowAnswered},
};

// ---- COM objects of the test

// The IUnknown and IDispatch of the test's objects: they answer IUnknown,
// IDispatch and `also` (IDispatch unless given), count references without
// ever deleting themselves (the test owns them, and its own reference is
// the count's first), and have no type information and no names.
class TestDispatch : public IDispatch {
public:
    explicit TestDispatch(const IID& also = IID_IDispatch) : also_(also) {}
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, also_)) {
            *out = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&refs_); }
    STDMETHODIMP_(ULONG) Release() override { return InterlockedDecrement(&refs_); }
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    LONG refs() const { return refs_; }

private:
    IID also_;
    LONG refs_ = 1;
};

// An object the bridge can only tell by its identity: an MSXML node as far
// as the known-interface mapper's code goes (it answers IXMLDOMNode's
// identifier with its IDispatch). Its count starts with the test's own
// reference.
class Node : public TestDispatch {
public:
    Node() : TestDispatch(kNodeIid) {}
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
};

// DRareCalls, served through IDispatch::Invoke by DISPID as a server that
// checks types does: a file time must come as VT_FILETIME, a node as
// VT_DISPATCH, an in/out node as VT_BYREF | VT_DISPATCH. What it got is kept
// for the test; `answer` is FiletimeRet's result (handed over as it is).
class DispatchServer : public TestDispatch {
public:
    explicit DispatchServer(Node* answerNode) : answerNode_(answerNode) { VariantInit(&answer); }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                        UINT* argErr) override {
        UINT wanted = (id == 2 || id == 5) ? 0 : 1;
        if (!params || params->cArgs != wanted || params->cNamedArgs != 0) return DISP_E_BADPARAMCOUNT;
        VARIANT* arg = wanted ? &params->rgvarg[0] : nullptr;
        if (argErr) *argErr = 0;
        switch (id) {
        case 1:  // FiletimeIn
            if (V_VT(arg) != VT_FILETIME) return DISP_E_TYPEMISMATCH;
            memcpy(&receivedFiletime, &V_CY(arg), sizeof(FILETIME));
            return S_OK;
        case 2:  // FiletimeRet
            if (!result) return E_INVALIDARG;
            *result = answer;  // the caller owns it now
            VariantInit(&answer);
            return S_OK;
        case 3:  // NodeIn
            if (V_VT(arg) != VT_DISPATCH) return DISP_E_TYPEMISMATCH;
            receivedNode = V_DISPATCH(arg);
            return S_OK;
        case 4:  // NodeInOut: the caller's node is replaced by the answer
            if (V_VT(arg) != (VT_BYREF | VT_DISPATCH) || !V_DISPATCHREF(arg)) return DISP_E_TYPEMISMATCH;
            receivedNode = *V_DISPATCHREF(arg);
            if (receivedNode) receivedNode->Release();
            answerNode_->AddRef();
            *V_DISPATCHREF(arg) = answerNode_;
            return S_OK;
        case 5:  // NodeRet
            if (!result) return E_INVALIDARG;
            answerNode_->AddRef();
            V_VT(result) = VT_DISPATCH;
            V_DISPATCH(result) = answerNode_;
            return S_OK;
        default:
            return DISP_E_MEMBERNOTFOUND;
        }
    }

    VARIANT answer;
    FILETIME receivedFiletime = {0xDEADBEEF, 0xDEADBEEF};
    IDispatch* receivedNode = nullptr;

private:
    Node* answerNode_;
};

// IRareVtbl and IRowsVtbl, as the libraries declare them.
struct IRareVtbl : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE FiletimeIn(FILETIME v) = 0;
    virtual HRESULT STDMETHODCALLTYPE NodeIn(IDispatch* v) = 0;
    virtual HRESULT STDMETHODCALLTYPE NodeOut(IDispatch** v) = 0;
    virtual HRESULT STDMETHODCALLTYPE NodeInOut(IDispatch** v) = 0;
    virtual HRESULT STDMETHODCALLTYPE NodeRet(IDispatch** v) = 0;
};

struct IRowsVtbl : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE RowIn(Row v) = 0;
    virtual HRESULT STDMETHODCALLTYPE RowInRef(Row* v) = 0;
    virtual HRESULT STDMETHODCALLTYPE RowOut(Row* v) = 0;
    virtual HRESULT STDMETHODCALLTYPE RowInOut(Row* v) = 0;
    virtual HRESULT STDMETHODCALLTYPE RowRet(Row* v) = 0;
    virtual HRESULT STDMETHODCALLTYPE MixedInOut(Mixed* v) = 0;
};

// Both virtual-table servers: what each method got is kept (an out-only
// argument must come in empty), and the answers are written back.
class VtableServer : public IRareVtbl, public IRowsVtbl {
public:
    explicit VtableServer(Node* answerNode) : answerNode_(answerNode) {}
    STDMETHODIMP QueryInterface(REFIID, void** out) override {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&refs_); }
    STDMETHODIMP_(ULONG) Release() override { return InterlockedDecrement(&refs_); }

    HRESULT STDMETHODCALLTYPE FiletimeIn(FILETIME v) override {
        receivedFiletime = v;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE NodeIn(IDispatch* v) override {
        receivedNode = v;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE NodeOut(IDispatch** v) override {
        if (!v) return E_POINTER;
        receivedNode = *v;  // must be null: nothing of the caller's reaches an out-only argument
        answerNode_->AddRef();
        *v = answerNode_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE NodeInOut(IDispatch** v) override {
        if (!v) return E_POINTER;
        receivedNode = *v;
        if (*v) (*v)->Release();
        answerNode_->AddRef();
        *v = answerNode_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE NodeRet(IDispatch** v) override { return NodeOut(v); }

    HRESULT STDMETHODCALLTYPE RowIn(Row v) override {
        receivedRow = v;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE RowInRef(Row* v) override {
        if (!v) return E_POINTER;
        receivedRow = *v;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE RowOut(Row* v) override {
        if (!v) return E_POINTER;
        receivedRow = *v;
        *v = kRowAnswered;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE RowInOut(Row* v) override { return RowOut(v); }
    HRESULT STDMETHODCALLTYPE RowRet(Row* v) override { return RowOut(v); }
    HRESULT STDMETHODCALLTYPE MixedInOut(Mixed* v) override {
        if (!v) return E_POINTER;
        receivedMixed = *v;
        *v = kMixedAnswered;
        return S_OK;
    }

    IRareVtbl* rare() { return this; }
    IRowsVtbl* rows() { return this; }
    LONG refs() const { return refs_; }

    FILETIME receivedFiletime = {0xDEADBEEF, 0xDEADBEEF};
    IDispatch* receivedNode = reinterpret_cast<IDispatch*>(1);
    Row receivedRow = {-1, {-1, -1, -1}, {-1, -1}};
    Mixed receivedMixed = {};

private:
    Node* answerNode_;
    LONG refs_ = 1;
};

// IGridsDisp, served through IDispatch::Invoke by DISPID: a Grid must come
// as VT_RECORD with Grid's IRecordInfo; out-only it must come empty. The
// answer is written into the caller's record, and the result is a record
// of the server's own. An array of Grids must come as VT_ARRAY | VT_RECORD
// of Grid's records (by reference where it goes back): the server keeps its
// elements, and answers an array of kRowAnswered and kRowSent. Its
// records' fields are numbers: they are written as bytes (Wine's
// RecordCopy leaves a fixed-size array field out).
class GridServer : public TestDispatch {
public:
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                        UINT* argErr) override {
        UINT wanted = (id == 5 || id == 8) ? 0 : 1;
        if (!params || params->cArgs != wanted || params->cNamedArgs != 0) return DISP_E_BADPARAMCOUNT;
        if (argErr) *argErr = 0;
        if (id == 5) {
            IRecordInfo* info = nullptr;
            HRESULT hr = GetRecordInfoFromGuids(kRowsLibrary, 1, 0, 0, kGridGuid, &info);
            if (FAILED(hr)) return hr;
            V_VT(result) = VT_RECORD;
            V_RECORDINFO(result) = info;
            V_RECORD(result) = info->RecordCreate();
            if (!V_RECORD(result)) return E_OUTOFMEMORY;
            *static_cast<Row*>(V_RECORD(result)) = kRowAnswered;
            return S_OK;
        }
        if (id == 8) {
            V_VT(result) = VT_ARRAY | VT_RECORD;
            V_ARRAY(result) = Answer();
            return V_ARRAY(result) ? S_OK : E_OUTOFMEMORY;
        }
        VARIANT* arg = &params->rgvarg[0];
        if (id == 6 || id == 7) {
            VARTYPE wanted = id == 6 ? VT_ARRAY | VT_RECORD : VT_BYREF | VT_ARRAY | VT_RECORD;
            if (V_VT(arg) != wanted || (id == 7 && !V_ARRAYREF(arg))) return DISP_E_TYPEMISMATCH;
            SAFEARRAY* array = id == 6 ? V_ARRAY(arg) : *V_ARRAYREF(arg);
            if (!KeepElements(array)) return DISP_E_TYPEMISMATCH;
            if (id == 7) {
                SafeArrayDestroy(array);
                *V_ARRAYREF(arg) = Answer();
            }
            return S_OK;
        }
        GUID guid = GUID_NULL;
        ULONG size = 0;
        if (V_VT(arg) != VT_RECORD || !V_RECORDINFO(arg) || !V_RECORD(arg) ||
            FAILED(V_RECORDINFO(arg)->GetGuid(&guid)) || !IsEqualGUID(guid, kGridGuid) ||
            FAILED(V_RECORDINFO(arg)->GetSize(&size)) || size != sizeof(Row))
            return DISP_E_TYPEMISMATCH;
        Row* record = static_cast<Row*>(V_RECORD(arg));
        received = *record;
        if (id == 3 || id == 4) *record = kRowAnswered;
        return id <= 4 ? S_OK : DISP_E_MEMBERNOTFOUND;
    }

    Row received = {-1, {-1, -1, -1}, {-1, -1}};
    Row receivedArray[2] = {};
    LONG receivedCount = -1;

private:
    static bool IsGrid(IRecordInfo* info) {
        GUID guid = GUID_NULL;
        ULONG size = 0;
        return info && SUCCEEDED(info->GetGuid(&guid)) && IsEqualGUID(guid, kGridGuid) &&
               SUCCEEDED(info->GetSize(&size)) && size == sizeof(Row);
    }
    bool KeepElements(SAFEARRAY* array) {
        IRecordInfo* info = nullptr;
        if (!array || SafeArrayGetDim(array) != 1 || FAILED(SafeArrayGetRecordInfo(array, &info))) return false;
        bool grid = IsGrid(info);
        info->Release();
        LONG low = 0, high = -1;
        void* data = nullptr;
        if (!grid || SafeArrayGetElemsize(array) != sizeof(Row) || FAILED(SafeArrayGetLBound(array, 1, &low)) ||
            FAILED(SafeArrayGetUBound(array, 1, &high)) || FAILED(SafeArrayAccessData(array, &data)))
            return false;
        receivedCount = high - low + 1;
        for (LONG i = 0; i < receivedCount && i < 2; ++i) receivedArray[i] = static_cast<Row*>(data)[i];
        SafeArrayUnaccessData(array);
        return true;
    }
    static SAFEARRAY* Answer() {
        IRecordInfo* info = nullptr;
        if (FAILED(GetRecordInfoFromGuids(kRowsLibrary, 1, 0, 0, kGridGuid, &info))) return nullptr;
        SAFEARRAYBOUND bound = {2, 0};
        SAFEARRAY* array = SafeArrayCreateEx(VT_RECORD, 1, &bound, info);
        info->Release();
        void* data = nullptr;
        if (!array || FAILED(SafeArrayAccessData(array, &data))) return array;
        static_cast<Row*>(data)[0] = kRowAnswered;
        static_cast<Row*>(data)[1] = kRowSent;
        SafeArrayUnaccessData(array);
        return array;
    }
};

// ---- events

// Fires an event through a sink's IDispatch::Invoke with one argument.
inline HRESULT Fire(IDispatch* sink, DISPID id, VARIANT* arg, UINT* argErr = nullptr) {
    UINT unused = 99;
    DISPPARAMS params = {arg, nullptr, 1, 0};
    return sink->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, argErr ? argErr : &unused);
}

// The n-th event method of a dual event interface's sink (after IDispatch's seven).
template <typename F>
F Slot(IDispatch* sink, int event) {
    return reinterpret_cast<F>((*reinterpret_cast<void***>(sink))[7 + event - 1]);
}

// Fires a record's four events as a source does: IN by value (event 1) and,
// through a pointer, IN (2), OUT (3; its incoming bytes are poisoned: they
// are nobody's) and IN/OUT (4); `fire(event, record)` fires one. A listener
// hands no record back: an IN record is left as it came, an out-only one
// empty, an IN/OUT one as it came. Answers what went otherwise ("" when
// nothing did).
template <typename FireOne>
std::string FireRecordEvents(FireOne fire) {
    std::string wrong;
    auto fired = [&](int event, Row* record) {
        HRESULT hr = fire(event, record);
        if (hr != S_OK) wrong += "event " + std::to_string(event) + " answered " + std::to_string(hr) + "; ";
    };
    Row source = kRowSent;
    fired(1, &source);
    fired(2, &source);
    if (!SameRow(source, kRowSent)) wrong += "an IN record was changed: " + ShowRow(source) + "; ";
    memset(&source, 0x5A, sizeof source);
    fired(3, &source);
    if (!SameRow(source, Row{})) wrong += "the out-only record is not empty: " + ShowRow(source) + "; ";
    source = kRowSent;
    fired(4, &source);
    if (!SameRow(source, kRowSent)) wrong += "the IN/OUT record was changed: " + ShowRow(source) + "; ";
    return wrong;
}

// The same into the virtual-table sink of IRowsEvents.
inline std::string FireRowEvents(IDispatch* sink) {
    return FireRecordEvents([sink](int event, Row* row) {
        return event == 1 ? Slot<HRESULT(STDMETHODCALLTYPE*)(IDispatch*, Row)>(sink, 1)(sink, *row)
                          : Slot<HRESULT(STDMETHODCALLTYPE*)(IDispatch*, Row*)>(sink, event)(sink, row);
    });
}

}  // namespace rare
