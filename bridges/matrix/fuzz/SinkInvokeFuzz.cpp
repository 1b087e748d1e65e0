// Fuzz entry of the generated event sinks' Invoke: the shape matrix's
// bridge (both sink forms, every event shape) with the real runtime, its
// listener objects in a Java environment of the tests' own (FakeJava). The
// input is what an event source may hand over: the sink, the DISPID, the
// flags, the arguments' count, named arguments (as many as it likes, the
// caller's array holding only cArgs), and each argument's type (by value or
// by reference, VARTYPEs the platform does not have included) and value:
// numbers, strings, objects, records of any size and identity (the bridge's
// record types and others), arrays. Every array the sink is handed is
// exactly as long as the caller says, and every by-reference value exactly
// as large as its type, so that the sanitizer sees any access past them.
// What must hold:
// - the sink answers S_OK or a failure, and a failure that names an
//   argument names one of the caller's;
// - no Java exception is left pending on the caller's thread;
// - the caller's VARIANTs themselves are as they were (a by-reference value
//   is written only through its pointer);
// - once the caller cleared its arguments and the event's Java objects were
//   released, every reference to an argument's object was given back (but
//   those of values the sink wrote over, which an out-only parameter may).
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FakeJava.h"
#include "FakeRecordInfo.h"
#include "FuzzCheck.h"
#include "brivellib18.h"

extern "C" jboolean JNICALL Java_matrix_shapes_DShapesEvents__1_1TavoEventListenerInit(JNIEnv*, jobject);
extern "C" jboolean JNICALL Java_matrix_shapes_IShapesEvents__1_1TavoEventListenerInit(JNIEnv*, jobject);
extern "C" JNIEXPORT void JNICALL Java_brivel_TavoObject_TavoRelease(JNIEnv* env, jobject self);
extern "C" JNIEXPORT void JNICALL Java_brivel_TavoVariant_TavoRelease(JNIEnv* env, jobject self);

namespace {

const GUID kTagSpan = {0x7e2e7000, 0x0, 0x4000, {0x80, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x11}};
const GUID kStamp = {0x7e2e7000, 0x0, 0x4000, {0x80, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x12}};
const GUID kOther = {0x7e2e7000, 0x0, 0x4000, {0x80, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x7f}};

// The input, read from the front; zeros once it is used up.
class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    // Two bytes, the low one first (read in that order whatever the
    // compiler: the fuzz build and the replay read an input alike).
    uint16_t Word() {
        uint16_t low = Byte();
        return static_cast<uint16_t>(low | (Byte() << 8));
    }
    void Bytes(void* to, size_t n) {
        for (size_t i = 0; i < n; ++i) static_cast<uint8_t*>(to)[i] = Byte();
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// An object an argument may carry: its IUnknown is not its IDispatch (as a
// server's objects may be). Its references are only counted.
class Peer final : public IDispatch {
public:
    class Unknown final : public IUnknown {
    public:
        explicit Unknown(Peer* peer) : peer_(peer) {}
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override { return peer_->QueryInterface(riid, out); }
        ULONG STDMETHODCALLTYPE AddRef() override { return peer_->AddRef(); }
        ULONG STDMETHODCALLTYPE Release() override { return peer_->Release(); }

    private:
        Peer* peer_;
    };

    Peer() : unknown_(this) {}
    IUnknown* AsUnknown() { return &unknown_; }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        *out = nullptr;
        if (IsEqualIID(riid, IID_IUnknown)) *out = &unknown_;
        else if (IsEqualIID(riid, IID_IDispatch)) *out = static_cast<IDispatch*>(this);
        if (!*out) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return DISP_E_MEMBERNOTFOUND;
    }

    long references = 1;

private:
    Unknown unknown_;
};

// What the process keeps: the Java environment and a listener of each form.
struct Sinks {
    fakejava::FakeJava java;
    IDispatch* sink[2] = {nullptr, nullptr};
    jobject listener[2] = {nullptr, nullptr};

    Sinks() {
        JNIEnv* env = java.env();
        brivelInitThread(env);
        java.DefineClass("matrix/shapes/DShapesEvents", "brivel/TavoEventListener");
        java.DefineClass("matrix/shapes/IShapesEvents", "brivel/TavoEventListener");
        const char* classes[] = {"matrix/shapes/DShapesEvents", "matrix/shapes/IShapesEvents"};
        jboolean(JNICALL * inits[])(JNIEnv*, jobject) = {Java_matrix_shapes_DShapesEvents__1_1TavoEventListenerInit,
                                                         Java_matrix_shapes_IShapesEvents__1_1TavoEventListenerInit};
        for (int i = 0; i < 2; ++i) {
            listener[i] = env->NewGlobalRef(java.New(classes[i]));
            FUZZ_CHECK(inits[i](env, listener[i]));
            auto* unknown = reinterpret_cast<IUnknown*>(static_cast<intptr_t>(java.IntField(listener[i], "__TavoEventSink")));
            FUZZ_CHECK(unknown != nullptr);
            FUZZ_CHECK(SUCCEEDED(unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&sink[i]))));
        }
    }
};

Sinks& TheSinks() {
    static Sinks* sinks = new Sinks;  // for the whole run: the runtime keeps the first IDs it found
    return *sinks;
}

// The types an argument may have (VT_BYREF is chosen apart); the last entry
// stands for a VARTYPE of the input's own.
const VARTYPE kTypes[] = {VT_EMPTY, VT_NULL, VT_I1,    VT_UI1,      VT_I2,      VT_UI2,         VT_I4,
                          VT_UI4,   VT_INT,  VT_UINT,  VT_I8,       VT_UI8,     VT_R4,          VT_R8,
                          VT_CY,    VT_DATE, VT_BSTR,  VT_BOOL,     VT_ERROR,   VT_DISPATCH,    VT_UNKNOWN,
                          VT_VARIANT, VT_RECORD, VT_DECIMAL, VT_ARRAY | VT_I4, VT_ARRAY | VT_BSTR,
                          VT_ARRAY | VT_VARIANT, VT_ARRAY | VT_DISPATCH, 0xFFFF};
const size_t kTypeCount = sizeof kTypes / sizeof kTypes[0];

// An argument as the caller made it, and what it owns.
struct Argument {
    std::vector<void*> blocks;           // by-reference storage and record memory (malloc)
    std::vector<IRecordInfo*> records;   // record information made for it
    unsigned char given[sizeof(VARIANT)] = {};  // the by-reference value as the caller gave it
    long objectsGiven = 0;                      // the references to objects it held then
};

// Values a sink wrote over as the result of an out-only parameter (the
// caller owns none there; a caller that passes one leaves it to the
// callee): kept reachable, so that the leak check does not count them.
std::vector<std::vector<unsigned char>>& LeftToTheSink() {
    static auto* left = new std::vector<std::vector<unsigned char>>;
    return *left;
}

// How many references to objects a value of `vt` (by reference) holds (read
// before the call: an in-out one may be gone after it).
long ObjectsHeld(VARTYPE vt, const void* value) {
    if (vt == VT_DISPATCH || vt == VT_UNKNOWN) return *static_cast<IUnknown* const*>(value) != nullptr;
    if (vt == VT_VARIANT) {
        const VARIANT* inner = static_cast<const VARIANT*>(value);
        if ((V_VT(inner) == VT_DISPATCH || V_VT(inner) == VT_UNKNOWN) && V_UNKNOWN(inner)) return 1;
        vt = V_VT(inner);
        value = &V_ARRAY(inner);
    }
    SAFEARRAY* sa = (vt & VT_ARRAY) ? *static_cast<SAFEARRAY* const*>(value) : nullptr;
    if (!sa || (vt & VT_TYPEMASK) != VT_DISPATCH || sa->cDims != 1) return 0;
    long held = 0;
    for (ULONG i = 0; i < sa->rgsabound[0].cElements; ++i) held += static_cast<IUnknown**>(sa->pvData)[i] != nullptr;
    return held;
}

// The size of a value of `vt` (without VT_BYREF) where it is stored apart.
size_t StorageSize(VARTYPE vt) {
    if (vt & VT_ARRAY) return sizeof(SAFEARRAY*);
    switch (vt) {
    case VT_I1: case VT_UI1: return 1;
    case VT_I2: case VT_UI2: case VT_BOOL: return 2;
    case VT_I4: case VT_UI4: case VT_INT: case VT_UINT: case VT_R4: case VT_ERROR: return 4;
    case VT_I8: case VT_UI8: case VT_R8: case VT_CY: case VT_DATE: return 8;
    case VT_BSTR: return sizeof(BSTR);
    case VT_DISPATCH: case VT_UNKNOWN: return sizeof(void*);
    case VT_VARIANT: return sizeof(VARIANT);
    case VT_DECIMAL: return sizeof(DECIMAL);
    default: return 8;
    }
}

BSTR MakeText(Input& in) {
    UINT length = in.Byte() % 12;
    BSTR text = SysAllocStringLen(nullptr, length);
    for (UINT i = 0; i < length; ++i) text[i] = static_cast<OLECHAR>(in.Word());
    return text;
}

SAFEARRAY* MakeArray(Input& in, VARTYPE element, Peer& peer) {
    ULONG count = in.Byte() % 4;
    SAFEARRAY* sa = SafeArrayCreateVector(element, 0, count);
    if (!sa) return nullptr;
    for (LONG i = 0; i < static_cast<LONG>(count); ++i) {
        if (element == VT_I4) {
            LONG value = static_cast<LONG>(in.Byte());
            SafeArrayPutElement(sa, &i, &value);
        } else if (element == VT_BSTR) {
            BSTR text = MakeText(in);
            SafeArrayPutElement(sa, &i, text);
            SysFreeString(text);
        } else if (element == VT_DISPATCH) {
            SafeArrayPutElement(sa, &i, in.Byte() & 1 ? static_cast<IDispatch*>(&peer) : nullptr);
        } else {
            VARIANT value;
            VariantInit(&value);
            V_VT(&value) = VT_I4;
            V_I4(&value) = in.Byte();
            SafeArrayPutElement(sa, &i, &value);
        }
    }
    return sa;
}

// Fills `value` (of type `vt`, without VT_BYREF) from the input: in a
// VARIANT when `slot` is one, else in storage of exactly its size.
void FillValue(Input& in, VARTYPE vt, void* at, Argument& owned, Peer& peer) {
    if (vt & VT_ARRAY) {
        *static_cast<SAFEARRAY**>(at) = MakeArray(in, vt & VT_TYPEMASK, peer);
        return;
    }
    switch (vt) {
    case VT_BSTR: *static_cast<BSTR*>(at) = MakeText(in); break;
    case VT_DISPATCH:
        *static_cast<IDispatch**>(at) = in.Byte() & 1 ? static_cast<IDispatch*>(&peer) : nullptr;
        if (*static_cast<IDispatch**>(at)) peer.AddRef();
        break;
    case VT_UNKNOWN:
        *static_cast<IUnknown**>(at) = in.Byte() & 1 ? peer.AsUnknown() : nullptr;
        if (*static_cast<IUnknown**>(at)) peer.AddRef();
        break;
    case VT_VARIANT: {
        VARIANT* inner = static_cast<VARIANT*>(at);
        VariantInit(inner);
        VARTYPE innerType = kTypes[in.Byte() % (kTypeCount - 1)];
        if (innerType == VT_VARIANT || innerType == VT_RECORD || innerType == VT_DECIMAL) innerType = VT_I4;
        V_VT(inner) = innerType;
        if (innerType != VT_EMPTY && innerType != VT_NULL) FillValue(in, innerType, &V_UI1(inner), owned, peer);
        break;
    }
    default: in.Bytes(at, StorageSize(vt)); break;
    }
}

// A record of the input's size and identity: the bridge's types, one of
// another GUID, or one without any.
void FillRecord(Input& in, VARIANT* slot, Argument& owned) {
    uint8_t choice = in.Byte();
    ULONG size = choice % 13;
    const GUID* guids[] = {nullptr, &kTagSpan, &kStamp, &kOther};
    auto* info = new brivel::testing::FakeRecordInfo(size, guids[(choice >> 4) % 4]);
    owned.records.push_back(info);
    void* record = size ? std::malloc(size) : nullptr;
    if (record) {
        in.Bytes(record, size);
        owned.blocks.push_back(record);
    }
    V_RECORDINFO(slot) = info;
    V_RECORD(slot) = (choice & 0x80) ? nullptr : record;
}

void MakeArgument(Input& in, VARIANT* slot, Argument& owned, Peer& peer) {
    std::memset(slot, 0, sizeof *slot);
    uint8_t choice = in.Byte();
    VARTYPE vt = kTypes[(choice & 0x7F) % kTypeCount];
    bool byRef = (choice & 0x80) != 0;
    if (vt == 0xFFFF) {
        // A VARTYPE of the input's own: the slot's bytes stay zero.
        V_VT(slot) = static_cast<VARTYPE>(in.Word());
        return;
    }
    if (vt == VT_RECORD) {
        V_VT(slot) = static_cast<VARTYPE>(VT_RECORD | (byRef ? VT_BYREF : 0));
        FillRecord(in, slot, owned);
        return;
    }
    if (vt == VT_VARIANT && !byRef) vt = VT_I4;  // a VARIANT holds a VARIANT only by reference
    if ((vt == VT_EMPTY || vt == VT_NULL) && byRef) byRef = in.Byte() & 1;  // mostly not: the platform has none
    V_VT(slot) = static_cast<VARTYPE>(vt | (byRef ? VT_BYREF : 0));
    if (vt == VT_EMPTY || vt == VT_NULL) return;
    if (!byRef) {
        if (vt == VT_DECIMAL) {
            in.Bytes(&V_DECIMAL(slot), sizeof(DECIMAL));
            V_VT(slot) = VT_DECIMAL;  // the DECIMAL's bytes overlay the type
            return;
        }
        FillValue(in, vt, &V_UI1(slot), owned, peer);
        return;
    }
    if (in.Byte() == 0xFF) {  // a null reference
        V_BYREF(slot) = nullptr;
        return;
    }
    void* storage = std::malloc(StorageSize(vt));
    owned.blocks.push_back(storage);
    std::memset(storage, 0, StorageSize(vt));
    FillValue(in, vt, storage, owned, peer);
    std::memcpy(owned.given, storage, StorageSize(vt) < sizeof owned.given ? StorageSize(vt) : sizeof owned.given);
    owned.objectsGiven = ObjectsHeld(vt, storage);
    V_BYREF(slot) = storage;
}

// Frees what a by-reference value points at now (the sink may have put a
// new value there, which the caller owns).
void ClearReferenced(VARIANT* slot) {
    VARTYPE vt = V_VT(slot) & ~VT_BYREF;
    void* at = V_BYREF(slot);
    if (!at || vt == VT_RECORD) return;
    if (vt & VT_ARRAY) {
        SAFEARRAY* sa = *static_cast<SAFEARRAY**>(at);
        if (sa) SafeArrayDestroy(sa);
    } else if (vt == VT_BSTR) {
        SysFreeString(*static_cast<BSTR*>(at));
    } else if (vt == VT_DISPATCH || vt == VT_UNKNOWN) {
        if (IUnknown* p = *static_cast<IUnknown**>(at)) p->Release();
    } else if (vt == VT_VARIANT) {
        VariantClear(static_cast<VARIANT*>(at));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Sinks& sinks = TheSinks();
    Input in(data, size);
    int which = in.Byte() & 1;
    DISPID dispid = static_cast<DISPID>(in.Word()) % 204 - 2;  // -2 .. 201: the events and beyond
    WORD flags = static_cast<WORD>(in.Byte() % 16);
    UINT cArgs = in.Byte() % 9;
    UINT cNamed = in.Byte() % (cArgs + 3);

    // The caller's arrays, each exactly as long as it says.
    std::vector<DISPID> names(cNamed);
    for (DISPID& name : names) name = static_cast<int8_t>(in.Byte());
    VARIANT* args = cArgs ? static_cast<VARIANT*>(std::malloc(cArgs * sizeof(VARIANT))) : nullptr;
    DISPID* named = cNamed ? static_cast<DISPID*>(std::malloc(cNamed * sizeof(DISPID))) : nullptr;
    if (cNamed) std::memcpy(named, names.data(), cNamed * sizeof(DISPID));
    std::vector<Argument> owned(cArgs);
    // The object the arguments carry, new for each input: references that
    // an input leaves to the sink must not count against the next one.
    Peer* peer = new Peer;
    for (UINT i = 0; i < cArgs; ++i) MakeArgument(in, &args[i], owned[i], *peer);
    std::vector<VARIANT> before(args, args + cArgs);

    DISPPARAMS params = {args, named, cArgs, cNamed};
    VARIANT result;
    VariantInit(&result);
    EXCEPINFO info;
    std::memset(&info, 0, sizeof info);
    UINT argErr = 0xFFFFFFFF;
    HRESULT hr = sinks.sink[which]->Invoke(dispid, IID_NULL, 0, flags, &params, &result, &info, &argErr);

    FUZZ_CHECK(!sinks.java.ExceptionPending());
    if (hr == DISP_E_TYPEMISMATCH || hr == DISP_E_PARAMNOTFOUND) FUZZ_CHECK(argErr == 0xFFFFFFFF || argErr < cArgs);
    for (UINT i = 0; i < cArgs; ++i) FUZZ_CHECK(std::memcmp(&before[i], &args[i], sizeof(VARIANT)) == 0);

    // The caller's clean-up: what its VARIANTs and references hold now.
    VariantClear(&result);
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrHelpFile);
    long replacedObjects = 0;
    for (UINT i = 0; i < cArgs; ++i) {
        VARTYPE vt = V_VT(&args[i]);
        if ((vt & VT_TYPEMASK) == VT_RECORD) continue;  // its memory and information are the caller's own
        if ((vt & VT_BYREF) && V_BYREF(&args[i])) {
            // A value the sink replaced: its own new one is the caller's; the
            // one given is the sink's to have freed (an in-out parameter) or
            // not (an out-only one), which the caller cannot tell.
            size_t size = StorageSize(vt & ~VT_BYREF);
            size = size < sizeof owned[i].given ? size : sizeof owned[i].given;
            if (std::memcmp(V_BYREF(&args[i]), owned[i].given, size) != 0) {
                LeftToTheSink().emplace_back(owned[i].given, owned[i].given + size);
                replacedObjects += owned[i].objectsGiven;
            }
            ClearReferenced(&args[i]);
        } else if (vt == VT_BSTR || vt == VT_DISPATCH || vt == VT_UNKNOWN || (vt & VT_ARRAY)) VariantClear(&args[i]);
    }
    // The event's Java objects go as their user lets them go: what they hold
    // is released. Then every reference the sink took is given back.
    JNIEnv* env = sinks.java.env();
    sinks.java.Collect({sinks.listener[0], sinks.listener[1]}, [&](jobject obj) {
        if (sinks.java.IsInstanceOf(obj, "brivel/TavoVariant")) Java_brivel_TavoVariant_TavoRelease(env, obj);
        else if (sinks.java.IsInstanceOf(obj, "brivel/TavoObject")) Java_brivel_TavoObject_TavoRelease(env, obj);
    });
    FUZZ_CHECK(peer->references >= 1 && peer->references <= 1 + replacedObjects);
    if (peer->references == 1) delete peer;
    else LeftToTheSink().emplace_back(reinterpret_cast<unsigned char*>(&peer), reinterpret_cast<unsigned char*>(&peer + 1));  // the sink's to use
    for (Argument& argument : owned) {
        for (void* block : argument.blocks) std::free(block);
        for (IRecordInfo* record : argument.records) {
            auto* info = static_cast<brivel::testing::FakeRecordInfo*>(record);
            FUZZ_CHECK(info->references == 1);
            delete info;
        }
    }
    std::free(args);
    std::free(named);
    return 0;
}
