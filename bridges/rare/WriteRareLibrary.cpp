// Writes the type library RareShapesLib with the platform's own writer
// (CreateTypeLib2), for shapes that the IDL compiler cannot write and the
// shape matrix therefore does not hold, each on the Invoke and the
// virtual-table paths and in both event forms:
// - FILETIME as VT_FILETIME (the IDL compiler writes the struct _FILETIME):
//   by value, and as a dispinterface method's result (the platform's writer
//   stores neither a pointer to one nor an alias of one);
// - IXMLDOMNode of MSXML's library (the platform's msxml.dll, library
//   "MSXML"), an interface of the known-interface table, whose Java class is
//   MSXML's pre-generated one.
//   write-rare-library <output .tlb>
#include <windows.h>
#include <oleauto.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

GUID RareGuid(unsigned char last) {
    GUID guid = {0x7E2E7100, 0, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, last}};
    return guid;
}

template <class T>
struct ComPtr {
    T* p = nullptr;
    ComPtr() = default;
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ~ComPtr() {
        if (p) p->Release();
    }
    T** operator&() { return &p; }
    T* operator->() { return p; }
    operator T*() { return p; }
};

std::wstring Wide(const char* text) {
    std::wstring wide(strlen(text) + 1, L'\0');
    int n = MultiByteToWideChar(CP_ACP, 0, text, -1, &wide[0], static_cast<int>(wide.size()));
    wide.resize(n > 0 ? n - 1 : 0);
    return wide;
}

// The type descriptions of the shapes, made on the type information they
// are used in (the node is a reference of its own).
struct Types {
    TYPEDESC filetime = {}, node = {}, nodePtr = {}, nodePtrPtr = {};
    explicit Types(HREFTYPE nodeRef) {
        filetime.vt = VT_FILETIME;
        node.vt = VT_USERDEFINED;
        node.hreftype = nodeRef;
        nodePtr.vt = VT_PTR;
        nodePtr.lptdesc = &node;
        nodePtrPtr.vt = VT_PTR;
        nodePtrPtr.lptdesc = &nodePtr;
    }
};

// One method: a shape in a form, as its one parameter, or as the result of
// a dispinterface's method (no parameter).
struct Method {
    const wchar_t* name;
    const TYPEDESC* type;
    USHORT flags;  // 0: the result
};

const USHORT kIn = PARAMFLAG_FIN, kOut = PARAMFLAG_FOUT, kInOut = PARAMFLAG_FIN | PARAMFLAG_FOUT;
const USHORT kRet = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;

std::vector<Method> DispatchCalls(const Types& t) {
    return {{L"FiletimeIn", &t.filetime, kIn}, {L"FiletimeRet", &t.filetime, 0},
            {L"NodeIn", &t.nodePtr, kIn},      {L"NodeInOut", &t.nodePtrPtr, kInOut},
            {L"NodeRet", &t.nodePtr, 0}};
}

std::vector<Method> VtableCalls(const Types& t) {
    return {{L"FiletimeIn", &t.filetime, kIn}, {L"NodeIn", &t.nodePtr, kIn},
            {L"NodeOut", &t.nodePtrPtr, kOut}, {L"NodeInOut", &t.nodePtrPtr, kInOut},
            {L"NodeRet", &t.nodePtrPtr, kRet}};
}

std::vector<Method> Events(const Types& t) {
    return {{L"FiletimeIn", &t.filetime, kIn}, {L"NodeIn", &t.nodePtr, kIn}, {L"NodeInOut", &t.nodePtrPtr, kInOut}};
}

// An interface of the methods, the n-th with DISPID n: a dispinterface
// (TKIND_DISPATCH), or an interface derived from `base` (dual when marked).
bool AddInterface(ICreateTypeLib2* lib, const wchar_t* name, unsigned char id, TYPEKIND kind, ITypeInfo* base,
                  bool dual, std::vector<Method> (*shapes)(const Types&), ITypeInfo* msxmlNode,
                  ICreateTypeInfo** made) {
    ComPtr<ICreateTypeInfo> iface;
    if (FAILED(lib->CreateTypeInfo(const_cast<LPOLESTR>(name), kind, &iface))) return false;
    iface->SetGuid(RareGuid(id));
    if (dual) iface->SetTypeFlags(TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION);
    HREFTYPE baseRef = 0, nodeRef = 0;
    if (FAILED(iface->AddRefTypeInfo(base, &baseRef)) || FAILED(iface->AddImplType(0, baseRef)) ||
        FAILED(iface->AddRefTypeInfo(msxmlNode, &nodeRef)))
        return false;
    Types types(nodeRef);
    std::vector<Method> methods = shapes(types);
    for (size_t i = 0; i < methods.size(); ++i) {
        bool result = methods[i].flags == 0;
        ELEMDESC param = {};
        param.tdesc = *methods[i].type;
        param.paramdesc.wParamFlags = methods[i].flags;
        FUNCDESC func = {};
        func.memid = static_cast<MEMBERID>(i + 1);
        func.funckind = kind == TKIND_DISPATCH ? FUNC_DISPATCH : FUNC_PUREVIRTUAL;
        func.invkind = INVOKE_FUNC;
        func.callconv = CC_STDCALL;
        func.cParams = result ? 0 : 1;
        func.lprgelemdescParam = result ? nullptr : &param;
        func.elemdescFunc.tdesc.vt = kind == TKIND_DISPATCH ? VT_VOID : VT_HRESULT;
        if (result) func.elemdescFunc.tdesc = *methods[i].type;
        LPOLESTR names[] = {const_cast<LPOLESTR>(methods[i].name), const_cast<LPOLESTR>(L"v")};
        if (FAILED(iface->AddFuncDesc(static_cast<UINT>(i), &func)) ||
            FAILED(iface->SetFuncAndParamNames(static_cast<UINT>(i), names, result ? 1 : 2))) {
            fprintf(stderr, "%ls.%ls cannot be written\n", name, methods[i].name);
            return false;
        }
    }
    if (FAILED(iface->LayOut())) return false;
    iface.p->AddRef();
    *made = iface.p;
    return true;
}

bool WriteLibrary(const char* path) {
    char system[MAX_PATH];
    UINT length = GetSystemDirectoryA(system, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return false;
    std::string msxmlPath = std::string(system) + "\\msxml.dll";
    const GUID nodeIid = {0x2933BF80, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};
    ComPtr<ITypeLib> stdole, msxml;
    ComPtr<ITypeInfo> dispatch, unknown, node;
    if (FAILED(LoadTypeLib(L"stdole2.tlb", &stdole)) || FAILED(stdole->GetTypeInfoOfGuid(IID_IDispatch, &dispatch)) ||
        FAILED(stdole->GetTypeInfoOfGuid(IID_IUnknown, &unknown)) ||
        FAILED(LoadTypeLib(Wide(msxmlPath.c_str()).c_str(), &msxml)) ||
        FAILED(msxml->GetTypeInfoOfGuid(nodeIid, &node)))
        return false;
    DeleteFileA(path);
    ComPtr<ICreateTypeLib2> lib;
    if (FAILED(CreateTypeLib2(SYS_WIN32, Wide(path).c_str(), &lib))) return false;
    lib->SetGuid(RareGuid(0x01));
    lib->SetName(const_cast<LPOLESTR>(L"RareShapesLib"));
    lib->SetVersion(1, 0);
    lib->SetDocString(const_cast<LPOLESTR>(L"Shapes the IDL compiler cannot write"));

    ComPtr<ICreateTypeInfo> calls, vtable, events, dualEvents, coclass;
    if (!AddInterface(lib, L"DRareCalls", 0x30, TKIND_DISPATCH, dispatch, false, DispatchCalls, node, &calls) ||
        !AddInterface(lib, L"IRareVtbl", 0x31, TKIND_INTERFACE, unknown, false, VtableCalls, node, &vtable) ||
        !AddInterface(lib, L"DRareEvents", 0x40, TKIND_DISPATCH, dispatch, false, Events, node, &events) ||
        !AddInterface(lib, L"IRareEvents", 0x41, TKIND_INTERFACE, dispatch, true, Events, node, &dualEvents))
        return false;
    if (FAILED(lib->CreateTypeInfo(const_cast<LPOLESTR>(L"Rare"), TKIND_COCLASS, &coclass))) return false;
    coclass->SetGuid(RareGuid(0x50));
    coclass->SetTypeFlags(TYPEFLAG_FCANCREATE);
    struct Implemented {
        ICreateTypeInfo* iface;
        INT flags;
    } implemented[] = {{calls, IMPLTYPEFLAG_FDEFAULT},
                       {vtable, 0},
                       {events, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE},
                       {dualEvents, IMPLTYPEFLAG_FSOURCE}};
    UINT index = 0;
    for (const Implemented& impl : implemented) {
        ComPtr<ITypeInfo> info;
        HREFTYPE ref = 0;
        if (FAILED(impl.iface->QueryInterface(IID_ITypeInfo, reinterpret_cast<void**>(&info.p))) ||
            FAILED(coclass->AddRefTypeInfo(info, &ref)) || FAILED(coclass->AddImplType(index, ref)) ||
            FAILED(coclass->SetImplTypeFlags(index, impl.flags)))
            return false;
        ++index;
    }
    return SUCCEEDED(coclass->LayOut()) && SUCCEEDED(lib->SaveAllChanges());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: write-rare-library <output .tlb>\n");
        return 2;
    }
    CoInitialize(nullptr);
    bool ok = WriteLibrary(argv[1]);
    CoUninitialize();
    if (!ok) {
        fprintf(stderr, "the library %s could not be written\n", argv[1]);
        return 1;
    }
    return 0;
}
