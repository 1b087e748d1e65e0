#include "MatrixSupport.h"

#include <algorithm>

#include <cmath>
#include <cstdio>

#include "FakeRecordInfo.h"

namespace {

std::mutex g_problemLock;
std::string g_problem;

}  // namespace

LONG g_matrixOutstanding = 0;

// ---- complaints

HRESULT Bad(const char* method, const std::string& what) {
    std::lock_guard<std::mutex> lock(g_problemLock);
    if (g_problem.empty()) g_problem = std::string(method) + ": " + what;
    return MATRIX_E_MISMATCH;
}

std::string TakeProblem() {
    std::lock_guard<std::mutex> lock(g_problemLock);
    std::string problem;
    problem.swap(g_problem);
    return problem;
}

HRESULT BadInvoke(const char* method, const std::string& what, EXCEPINFO* excepInfo) {
    Bad(method, what);
    return ReportInvoke(excepInfo);
}

HRESULT ReportInvoke(EXCEPINFO* excepInfo) {
    std::string text;
    {
        std::lock_guard<std::mutex> lock(g_problemLock);
        text = g_problem;
    }
    if (!excepInfo) return MATRIX_E_MISMATCH;
    std::memset(excepInfo, 0, sizeof *excepInfo);
    excepInfo->scode = MATRIX_E_MISMATCH;
    std::vector<OLECHAR> wide(text.begin(), text.end());
    excepInfo->bstrDescription = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    return DISP_E_EXCEPTION;
}

// ---- values shown in complaints

std::string Show(long long value) {
    return std::to_string(value);
}

std::string Show(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string ShowText(const OLECHAR* text, int length) {
    if (!text) return "null";
    std::string out = "\"";
    for (int i = 0; length < 0 ? text[i] != 0 : i < length; ++i) {
        if (text[i] < 128) {
            out += static_cast<char>(text[i]);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(text[i]));
            out += escape;
        }
    }
    return out + "\"";
}

std::string ShowAnsi(const char* text) {
    if (!text) return "null";
    std::string out = "\"";
    for (const char* p = text; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c < 128) {
            out += *p;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            out += escape;
        }
    }
    return out + "\"";
}

std::string ShowGuid(const GUID& guid) {
    OLECHAR text[40];
    StringFromGUID2(guid, text, 40);
    return ShowText(text);
}

std::string ShowVariant(const VARIANT& value) {
    std::string vt = "vt " + std::to_string(V_VT(&value));
    switch (V_VT(&value)) {
    case VT_I4: return vt + " " + Show(static_cast<long long>(V_I4(&value)));
    case VT_BSTR: return vt + " " + ShowText(V_BSTR(&value), static_cast<int>(SysStringLen(V_BSTR(&value))));
    case VT_UNKNOWN: return vt + (V_UNKNOWN(&value) == PoisonUnknown() ? " as the argument came in" : "");
    default: return vt;
    }
}

std::string ShowVariant(const VARIANT* value) {
    return value ? ShowVariant(*value) : "no argument";
}

std::string ShowToken(IUnknown* token) {
    if (!token) return "null";
    if (token == PoisonUnknown()) return "the object the argument came in with";
    IToken* typed = nullptr;
    if (FAILED(token->QueryInterface(IID_IToken, reinterpret_cast<void**>(&typed))) || !typed)
        return "an object that is no token";
    LONG id = 0;
    typed->get_Id(&id);
    typed->Release();
    return "token " + Show(static_cast<long long>(id));
}

std::string ShowRecord(long long first, long long second) {
    return "{" + Show(first) + ", " + Show(second) + "}";
}

std::string ShowArray(SAFEARRAY* array) {
    if (!array) return "null";
    VARTYPE vt = VT_EMPTY;
    SafeArrayGetVartype(array, &vt);
    return "array of vt " + std::to_string(vt) + ", " + std::to_string(SafeArrayGetDim(array)) + " dimension(s), " +
           std::to_string(array->cDims ? array->rgsabound[0].cElements : 0) + " element(s)";
}

// ---- comparisons and values

bool BstrIs(BSTR text, const OLECHAR* expected) {
    UINT n = 0;
    while (expected[n]) ++n;
    // An empty expected text is the empty BSTR or a null one (the same text).
    if (!text) return n == 0;
    return SysStringLen(text) == n && std::memcmp(text, expected, n * sizeof(OLECHAR)) == 0;
}

bool WideIs(const OLECHAR* text, const OLECHAR* expected) {
    if (!text) return false;
    size_t i = 0;
    for (; expected[i]; ++i)
        if (text[i] != expected[i]) return false;
    return text[i] == 0;
}

bool AnsiIs(const char* text, const char* expected) {
    return text && std::strcmp(text, expected) == 0;
}

// A second's tolerance: the value is a local time of whole seconds.
bool DateIs(DATE date, double expected) {
    return std::fabs(date - expected) < 0.5 / 86400;
}

bool VariantIsLong(const VARIANT& value, LONG expected) {
    return V_VT(&value) == VT_I4 && V_I4(&value) == expected;
}

bool VariantIsText(const VARIANT& value, const OLECHAR* expected) {
    return V_VT(&value) == VT_BSTR && BstrIs(V_BSTR(&value), expected);
}

void VariantFromLong(VARIANT* target, LONG value) {
    VariantInit(target);
    V_VT(target) = VT_I4;
    V_I4(target) = value;
}

void VariantFromText(VARIANT* target, const OLECHAR* value) {
    VariantInit(target);
    V_VT(target) = VT_BSTR;
    V_BSTR(target) = SysAllocString(value);
}

GUID MakeGuid(DWORD data1, WORD data2, WORD data3, const BYTE (&data4)[8]) {
    GUID guid;
    guid.Data1 = data1;
    guid.Data2 = data2;
    guid.Data3 = data3;
    std::memcpy(guid.Data4, data4, 8);
    return guid;
}

// ---- references handed out

LONG Outstanding() {
    return InterlockedCompareExchange(&g_matrixOutstanding, 0, 0);
}

// ---- tokens

namespace {

class Token : public IToken, public Counted {
public:
    explicit Token(LONG id) : id_(id) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IToken)) {
            *ppv = static_cast<IToken*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return AddRefImpl(); }
    ULONG STDMETHODCALLTYPE Release() override { return ReleaseImpl(); }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override {
        *n = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                                     UINT*) override {
        // Its number is its Id (1) and its value property.
        if (id != 1 && id != DISPID_VALUE) return DISP_E_MEMBERNOTFOUND;
        if (!result) return E_POINTER;
        VariantInit(result);
        V_VT(result) = VT_I4;
        V_I4(result) = id_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Id(LONG* id) override {
        if (!id) return E_POINTER;
        *id = id_;
        return S_OK;
    }

private:
    LONG id_;
};

}  // namespace

IToken* NewToken(LONG id) {
    Token* token = new Token(id);
    token->AddRef();
    return token;
}

bool TokenIs(IUnknown* pointer, LONG id) {
    if (!pointer) return false;
    IToken* typed = nullptr;
    if (FAILED(pointer->QueryInterface(IID_IToken, reinterpret_cast<void**>(&typed))) || !typed) return false;
    LONG actual = 0;
    HRESULT hr = typed->get_Id(&actual);
    typed->Release();
    return SUCCEEDED(hr) && actual == id;
}

// ---- loose objects

namespace {

// The private identity of a loose object (no interface of the library).
const IID IID_MatrixLooseSelf = {0x7e2e7000, 0x0000, 0x4000, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x99}};

class Loose : public IUnknown, public Counted {
public:
    explicit Loose(LONG id) : id_(id), dispatch_(this) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (!ppv) return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_MatrixLooseSelf)) {
            *ppv = static_cast<IUnknown*>(this);
        } else if (IsEqualIID(riid, IID_IDispatch)) {
            *ppv = static_cast<IDispatch*>(&dispatch_);
        } else {
            *ppv = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return AddRefImpl(); }
    ULONG STDMETHODCALLTYPE Release() override { return ReleaseImpl(); }
    LONG Id() const { return id_; }
    IDispatch* Dispatch() { return &dispatch_; }

private:
    // The object's IDispatch: a vtable of its own; DISPID 1 answers the number.
    class DispatchPart : public IDispatch {
    public:
        explicit DispatchPart(Loose* owner) : owner_(owner) {}
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override { return owner_->QueryInterface(riid, ppv); }
        ULONG STDMETHODCALLTYPE AddRef() override { return owner_->AddRef(); }
        ULONG STDMETHODCALLTYPE Release() override { return owner_->Release(); }
        HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override {
            *n = 0;
            return S_OK;
        }
        HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                                         UINT*) override {
            // Its number is its Id (1) and its value property.
        if (id != 1 && id != DISPID_VALUE) return DISP_E_MEMBERNOTFOUND;
            if (!result) return E_POINTER;
            VariantInit(result);
            V_VT(result) = VT_I4;
            V_I4(result) = owner_->Id();
            return S_OK;
        }

    private:
        Loose* owner_;
    };

    LONG id_;
    DispatchPart dispatch_;
};

// The loose object the pointer is an interface of, with a reference; null
// when it is none.
Loose* LooseOf(IUnknown* pointer) {
    if (!pointer || pointer == PoisonUnknown()) return nullptr;
    void* self = nullptr;
    if (FAILED(pointer->QueryInterface(IID_MatrixLooseSelf, &self))) return nullptr;
    return static_cast<Loose*>(static_cast<IUnknown*>(self));
}

}  // namespace

IUnknown* NewLoose(LONG id) {
    Loose* loose = new Loose(id);
    loose->AddRef();
    return loose;
}

bool LooseIs(IUnknown* pointer, LONG id, bool asDispatch) {
    Loose* loose = LooseOf(pointer);
    if (!loose) return false;
    bool right = loose->Id() == id && (!asDispatch || pointer == static_cast<IUnknown*>(loose->Dispatch()));
    loose->Release();
    return right;
}

LONG LooseNumber(IUnknown* pointer) {
    Loose* loose = LooseOf(pointer);
    if (!loose) return 0;
    LONG id = loose->Id();
    loose->Release();
    return id;
}

std::string ShowLoose(IUnknown* pointer) {
    if (!pointer) return "null";
    Loose* loose = LooseOf(pointer);
    if (!loose) return ShowToken(pointer);
    std::string shown = "loose object " + Show(static_cast<long long>(loose->Id())) +
                        (pointer == static_cast<IUnknown*>(loose->Dispatch()) ? " (its IDispatch)" : " (its IUnknown)");
    loose->Release();
    return shown;
}

// ---- events a sink must refuse

HRESULT FireRefusedEvent(const std::vector<IUnknown*>& sinks, const RefusedEvent& event) {
    HRESULT answer = sinks.empty() ? Bad(event.name, "no listener") : S_OK;
    for (IUnknown* sink : sinks) {
        IDispatch* dispatch = static_cast<IDispatch*>(sink);
        DISPPARAMS none = {nullptr, nullptr, 0, 0};
        UINT argErr = 99;
        HRESULT hr = dispatch->Invoke(event.dispid, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, &argErr);
        if (hr != DISP_E_BADPARAMCOUNT && answer == S_OK)
            answer = Bad(event.name, "without its argument the sink answered " + Show(static_cast<long long>(hr)));
        {
            // One argument passed, two named: the second name's index lies
            // past the arguments (here the array goes on, empty).
            VARIANT args[2];
            VariantInit(&args[0]);
            VariantInit(&args[1]);
            DISPID names[2] = {99, 0};
            DISPPARAMS params = {args, names, 1, 2};
            argErr = 99;
            hr = dispatch->Invoke(event.dispid, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, &argErr);
            if (hr != DISP_E_BADPARAMCOUNT && answer == S_OK)
                answer = Bad(event.name, "with more names than arguments the sink answered " + Show(static_cast<long long>(hr)));
        }
        if (event.wrong != WrongArgument::None) {
            bool byRef = event.wrong == WrongArgument::ValueByRef || event.wrong == WrongArgument::ObjectByRef ||
                         event.wrong == WrongArgument::RecordByRef;
            bool object = event.wrong == WrongArgument::Object || event.wrong == WrongArgument::ObjectByRef;
            bool record = event.wrong == WrongArgument::Record || event.wrong == WrongArgument::RecordByRef;
            // The values of other types: an object where a value or a record
            // belongs, a text where an object or a record does, a record of
            // another type (4 bytes, followed by bytes that are none of it)
            // everywhere.
            enum class Other { Token, Text, SmallRecord };
            std::vector<Other> others;
            if (!object) others.push_back(Other::Token);
            if (object || record) others.push_back(Other::Text);
            others.push_back(Other::SmallRecord);
            static const GUID kOtherRecord = {0x7e2e7001, 0x0000, 0x4000, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x98}};
            for (Other other : others) {
                IUnknown* token = NewToken(9);
                BSTR text = SysAllocString(L"not an object");
                IUnknown* const heldToken = token;
                const BSTR heldText = text;
                unsigned char bytes[12];
                memset(bytes, 0x3C, sizeof bytes);
                IRecordInfo* info = other == Other::SmallRecord ? NewRecordInfo(kOtherRecord, L"Small", 4) : nullptr;
                VARIANT arg;
                VariantInit(&arg);
                const char* what = "an object";
                switch (other) {
                case Other::Token:
                    V_VT(&arg) = byRef ? VT_BYREF | VT_UNKNOWN : VT_UNKNOWN;
                    if (byRef) V_UNKNOWNREF(&arg) = &token;
                    else V_UNKNOWN(&arg) = token;
                    break;
                case Other::Text:
                    what = "a text";
                    V_VT(&arg) = byRef ? VT_BYREF | VT_BSTR : VT_BSTR;
                    if (byRef) V_BSTRREF(&arg) = &text;
                    else V_BSTR(&arg) = text;
                    break;
                case Other::SmallRecord:
                    what = "a smaller record of another type";
                    V_VT(&arg) = byRef ? VT_BYREF | VT_RECORD : VT_RECORD;
                    arg.pvRecord = bytes;
                    arg.pRecInfo = info;
                    break;
                }
                DISPPARAMS params = {&arg, nullptr, 1, 0};
                argErr = 99;
                hr = dispatch->Invoke(event.dispid, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, &argErr);
                if ((hr != DISP_E_TYPEMISMATCH || argErr != 0) && answer == S_OK)
                    answer = Bad(event.name, std::string("with ") + what + " the sink answered " +
                                                 Show(static_cast<long long>(hr)) + ", argument " + Show(static_cast<long long>(argErr)));
                // A refused argument is left as it came.
                if ((token != heldToken || text != heldText ||
                     !std::all_of(bytes, bytes + sizeof bytes, [](unsigned char b) { return b == 0x3C; })) &&
                    answer == S_OK)
                    answer = Bad(event.name, std::string("the sink changed ") + what + " it refused, or wrote past it");
                heldToken->Release();
                SysFreeString(heldText);
                if (info) info->Release();
            }
        }
        sink->Release();
    }
    return answer;
}

// ---- records

namespace {

// The records are numbers only: copied byte for byte, nothing to free.
class RecordInfo : public brivel::testing::FakeRecordInfo, public Counted {
public:
    RecordInfo(const GUID& guid, const OLECHAR* name, ULONG size) : FakeRecordInfo(size, &guid, name) {}
    ULONG STDMETHODCALLTYPE AddRef() override { return AddRefImpl(); }
    ULONG STDMETHODCALLTYPE Release() override { return ReleaseImpl(); }
};

}  // namespace

IRecordInfo* NewRecordInfo(const GUID& guid, const OLECHAR* name, ULONG size) {
    RecordInfo* info = new RecordInfo(guid, name, size);
    info->AddRef();
    return info;
}

// ---- arrays

SAFEARRAY* NewArray(VARTYPE vt, ULONG count, IRecordInfo* info) {
    return info ? SafeArrayCreateVectorEx(vt, 0, count, info) : SafeArrayCreateVector(vt, 0, count);
}

namespace {
// The element type as the array's users take it: VT_INT and VT_UINT are this
// platform's VT_I4 and VT_UI4, and an interface array holds either interface.
VARTYPE Sized(VARTYPE vt) {
    switch (vt) {
    case VT_INT: return VT_I4;
    case VT_UINT: return VT_UI4;
    case VT_DISPATCH: return VT_UNKNOWN;
    default: return vt;
    }
}
}  // namespace

bool ArrayIs(SAFEARRAY* array, VARTYPE vt, ULONG count, std::string* why) {
    VARTYPE actual = VT_EMPTY;
    bool ok = array && SafeArrayGetDim(array) == 1 && SUCCEEDED(SafeArrayGetVartype(array, &actual)) &&
              Sized(actual) == Sized(vt) && array->rgsabound[0].cElements == count;
    if (!ok && why) *why = "expected " + std::to_string(count) + " element(s) of vt " + std::to_string(vt) + ", got " + ShowArray(array);
    return ok;
}

// ---- the incoming values of out-only arguments

namespace {

// A BSTR laid out as the platform lays one out (a byte count before the
// characters), in static storage: read, it gives "poison"; it is no one's
// to free.
struct StaticBstr {
    DWORD bytes;
    OLECHAR text[7];
};
StaticBstr g_poisonText = {6 * sizeof(OLECHAR), {'p', 'o', 'i', 's', 'o', 'n', 0}};

// An object no one may use: every method complains.
class PoisonObject : public IUnknown {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** ppv) override {
        if (ppv) *ppv = nullptr;
        Bad("poison", "the object an out-only argument came in with was asked for an interface");
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override {
        Bad("poison", "the object an out-only argument came in with was kept (AddRef)");
        return 1;
    }
    ULONG STDMETHODCALLTYPE Release() override {
        Bad("poison", "the object an out-only argument came in with was released");
        return 1;
    }
};
PoisonObject g_poisonObject;

}  // namespace

BSTR PoisonBstr() {
    return g_poisonText.text;
}

IUnknown* PoisonUnknown() {
    return &g_poisonObject;
}

SAFEARRAY* PoisonArray() {
    SAFEARRAY* array = SafeArrayCreateVector(VT_I4, 0, 1);
    if (!array) return nullptr;
    LONG index = 0, value = 0x5A5A5A5A;
    SafeArrayPutElement(array, &index, &value);
    SafeArrayLock(array);
    return array;
}

void FreePoisonArray(SAFEARRAY* array) {
    if (!array) return;
    SafeArrayUnlock(array);
    SafeArrayDestroy(array);
}

bool IsAllZero(const void* value, size_t size) {
    const unsigned char* bytes = static_cast<const unsigned char*>(value);
    for (size_t i = 0; i < size; ++i)
        if (bytes[i] != 0) return false;
    return true;
}

// ---- arguments

VARIANT* ArgumentAt(DISPPARAMS* params, UINT i) {
    if (!params || i >= params->cArgs) return nullptr;
    return &params->rgvarg[params->cArgs - 1 - i];
}

// ---- connection points

ConnectionPoint::~ConnectionPoint() {
    DropAll();
}

HRESULT ConnectionPoint::QueryInterface(REFIID riid, void** ppv) {
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IConnectionPoint)) {
        *ppv = static_cast<IConnectionPoint*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

HRESULT ConnectionPoint::GetConnectionInterface(IID* iid) {
    if (!iid) return E_POINTER;
    *iid = iid_;
    return S_OK;
}

HRESULT ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) {
    if (!container) return E_POINTER;
    *container = container_;
    container_->AddRef();
    return S_OK;
}

HRESULT ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
    if (!sink || !cookie) return E_POINTER;
    sink->AddRef();
    std::lock_guard<std::mutex> lock(lock_);
    sinks_.push_back(sink);
    *cookie = static_cast<DWORD>(sinks_.size());
    return S_OK;
}

HRESULT ConnectionPoint::Unadvise(DWORD cookie) {
    IUnknown* sink = nullptr;
    {
        std::lock_guard<std::mutex> lock(lock_);
        if (cookie == 0 || cookie > sinks_.size() || !sinks_[cookie - 1]) return CONNECT_E_NOCONNECTION;
        sink = sinks_[cookie - 1];
        sinks_[cookie - 1] = nullptr;
    }
    sink->Release();
    return S_OK;
}

std::vector<IUnknown*> ConnectionPoint::Sinks(const IID& iid) {
    std::vector<IUnknown*> advised;
    {
        std::lock_guard<std::mutex> lock(lock_);
        for (IUnknown* sink : sinks_)
            if (sink) {
                sink->AddRef();
                advised.push_back(sink);
            }
    }
    std::vector<IUnknown*> answering;
    for (IUnknown* sink : advised) {
        IUnknown* typed = nullptr;
        if (SUCCEEDED(sink->QueryInterface(iid, reinterpret_cast<void**>(&typed))) && typed) answering.push_back(typed);
        sink->Release();
    }
    return answering;
}

void ConnectionPoint::DropAll() {
    std::vector<IUnknown*> sinks;
    {
        std::lock_guard<std::mutex> lock(lock_);
        sinks.swap(sinks_);
    }
    for (IUnknown* sink : sinks)
        if (sink) sink->Release();
}

// ---- class factory

HRESULT Factory::QueryInterface(REFIID riid, void** ppv) {
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IClassFactory)) {
        *ppv = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

HRESULT Factory::CreateInstance(IUnknown* outer, REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    IUnknown* object = make_();
    object->AddRef();
    HRESULT hr = object->QueryInterface(riid, ppv);
    object->Release();
    return hr;
}

// ---- results of another type than declared

namespace {
// What the by-reference answers lead to. The token and the array live until
// the next answer (a result's reference owns nothing: the caller frees none
// of it).
LONG g_refLong = 7;
BSTR g_refText = nullptr;
VARIANT g_refVariant;
IDispatch* g_refToken = nullptr;
SAFEARRAY* g_refArray = nullptr;

void LetGoOfReferencedValues() {
    if (g_refToken) g_refToken->Release();
    g_refToken = nullptr;
    if (g_refArray) SafeArrayDestroy(g_refArray);
    g_refArray = nullptr;
}

SAFEARRAY* OneElement(VARTYPE vt) {
    SAFEARRAY* array = NewArray(vt, 1);
    if (!array) return nullptr;
    ArrayData data(array);
    switch (vt) {
    case VT_I2: data.At<SHORT>(0) = 7; break;
    case VT_I4: data.At<LONG>(0) = 7; break;
    case VT_R8: data.At<DOUBLE>(0) = 7.0; break;
    case VT_BSTR: data.At<BSTR>(0) = SysAllocString(L"7"); break;
    case VT_VARIANT: VariantFromLong(&data.At<VARIANT>(0), 7); break;
    case VT_DISPATCH: data.At<IDispatch*>(0) = NewToken(7); break;
    default: break;
    }
    return array;
}

void MakeRecord(IRecordInfo* info, VARIANT* result) {
    V_VT(result) = VT_RECORD;
    result->pRecInfo = info;
    result->pvRecord = info->RecordCreate();
    // Stamp and tagSpan are both two LONGs.
    LONG* fields = static_cast<LONG*>(result->pvRecord);
    fields[0] = 7;
    fields[1] = 7;
}
}  // namespace

void MakeWrongResult(WrongResult which, VARIANT* result) {
    LetGoOfReferencedValues();
    VariantInit(result);
    switch (which) {
    case WrongResult::Empty: break;
    case WrongResult::Null: V_VT(result) = VT_NULL; break;
    case WrongResult::I1: V_VT(result) = VT_I1, V_I1(result) = 7; break;
    case WrongResult::UI1: V_VT(result) = VT_UI1, V_UI1(result) = 7; break;
    case WrongResult::I2: V_VT(result) = VT_I2, V_I2(result) = 7; break;
    case WrongResult::UI2: V_VT(result) = VT_UI2, V_UI2(result) = 7; break;
    case WrongResult::I4: V_VT(result) = VT_I4, V_I4(result) = 7; break;
    case WrongResult::UI4: V_VT(result) = VT_UI4, V_UI4(result) = 7; break;
    case WrongResult::Int: V_VT(result) = VT_INT, V_INT(result) = 7; break;
    case WrongResult::UInt: V_VT(result) = VT_UINT, V_UINT(result) = 7; break;
    case WrongResult::I8: V_VT(result) = VT_I8, V_I8(result) = 7; break;
    case WrongResult::UI8: V_VT(result) = VT_UI8, V_UI8(result) = 7; break;
    case WrongResult::R4: V_VT(result) = VT_R4, V_R4(result) = 7.0f; break;
    case WrongResult::R8: V_VT(result) = VT_R8, V_R8(result) = 7.0; break;
    case WrongResult::Cy: V_VT(result) = VT_CY, V_CY(result).int64 = 70000; break;
    case WrongResult::Date: V_VT(result) = VT_DATE, V_DATE(result) = 7.0; break;
    case WrongResult::Decimal:
        std::memset(&V_DECIMAL(result), 0, sizeof(DECIMAL));
        V_DECIMAL(result).Lo64 = 7;
        V_VT(result) = VT_DECIMAL;  // after the DECIMAL, whose first field overlays the type
        break;
    case WrongResult::Bstr: V_VT(result) = VT_BSTR, V_BSTR(result) = SysAllocString(L"7"); break;
    case WrongResult::Bool: V_VT(result) = VT_BOOL, V_BOOL(result) = VARIANT_TRUE; break;
    case WrongResult::Error: V_VT(result) = VT_ERROR, V_ERROR(result) = 7; break;
    case WrongResult::Dispatch: V_VT(result) = VT_DISPATCH, V_DISPATCH(result) = NewToken(7); break;
    case WrongResult::Unknown: V_VT(result) = VT_UNKNOWN, V_UNKNOWN(result) = NewToken(7); break;
    case WrongResult::Stamp: MakeRecord(NewStampInfo(), result); break;
    case WrongResult::Span: MakeRecord(NewSpanInfo(), result); break;
    case WrongResult::ArrayI2: V_VT(result) = VT_ARRAY | VT_I2, V_ARRAY(result) = OneElement(VT_I2); break;
    case WrongResult::ArrayI4: V_VT(result) = VT_ARRAY | VT_I4, V_ARRAY(result) = OneElement(VT_I4); break;
    case WrongResult::ArrayR8: V_VT(result) = VT_ARRAY | VT_R8, V_ARRAY(result) = OneElement(VT_R8); break;
    case WrongResult::ArrayBstr: V_VT(result) = VT_ARRAY | VT_BSTR, V_ARRAY(result) = OneElement(VT_BSTR); break;
    case WrongResult::ArrayVariant:
        V_VT(result) = VT_ARRAY | VT_VARIANT, V_ARRAY(result) = OneElement(VT_VARIANT);
        break;
    case WrongResult::ArrayDispatch:
        V_VT(result) = VT_ARRAY | VT_DISPATCH, V_ARRAY(result) = OneElement(VT_DISPATCH);
        break;
    case WrongResult::RefDispatch:
        g_refToken = NewToken(7);
        V_VT(result) = VT_BYREF | VT_DISPATCH, V_DISPATCHREF(result) = &g_refToken;
        break;
    case WrongResult::RefI4:
        g_refLong = 7;
        V_VT(result) = VT_BYREF | VT_I4, V_I4REF(result) = &g_refLong;
        break;
    case WrongResult::RefBstr:
        if (!g_refText) g_refText = SysAllocString(L"7");
        V_VT(result) = VT_BYREF | VT_BSTR, V_BSTRREF(result) = &g_refText;
        break;
    case WrongResult::RefVariant:
        VariantFromLong(&g_refVariant, 7);
        V_VT(result) = VT_BYREF | VT_VARIANT, V_VARIANTREF(result) = &g_refVariant;
        break;
    case WrongResult::RefArrayI4:
        g_refArray = OneElement(VT_I4);
        V_VT(result) = VT_BYREF | VT_ARRAY | VT_I4, V_ARRAYREF(result) = &g_refArray;
        break;
    }
}

void CheckWrongResultConversion(const char* method, WrongResult which, VARTYPE vt, HRESULT expected) {
    VARIANT answer, converted;
    MakeWrongResult(which, &answer);
    VariantInit(&converted);
    HRESULT hr = VariantChangeType(&converted, &answer, 0, vt);
    VariantClear(&converted);
    std::string shown = ShowVariant(answer);
    VariantClear(&answer);
    if (hr != expected) {
        char text[160];
        std::snprintf(text, sizeof text, "the platform converts %s to vt %u with 0x%08lX, the table says 0x%08lX",
                      shown.c_str(), static_cast<unsigned>(vt), static_cast<unsigned long>(hr),
                      static_cast<unsigned long>(expected));
        Bad(method, text);
    }
}
