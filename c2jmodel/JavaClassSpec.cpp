#include "JavaClassSpec.h"

#include <map>
#include <string>

CJavaClassSpec::~CJavaClassSpec() {
    if (!m_classRefVm || !m_classRef) return;
    JNIEnv* env = nullptr;
    if (m_classRefVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_2) == JNI_OK && env)
        env->DeleteGlobalRef(m_classRef);
}

std::array<CString, 2> CJavaClassSpec::AccessorNames(const char* fieldName) {
    return {CString("get_") + fieldName, CString("put_") + fieldName};
}

void CJavaClassSpec::KeepMemberNames(const std::vector<const void*>& first) {
    struct Member {
        void* record;
        int kind;
        CString* comName;
        bool selected;
        const char* baseName;  // what reflection names the member from
    };
    std::vector<Member> members;
    for (MethodGroup* group : {&m_constructors, &m_methods, &m_staticMethods})
        for (auto& m : *group)
            members.push_back({m.get(), kComNameMethod, &m->m_comName, m->m_selected,
                               m->m_constructor ? "Construct" : m->m_javaName.c_str()});
    for (FieldGroup* group : {&m_fields, &m_staticFields})
        for (auto& f : *group)
            members.push_back({f.get(), kComNameField, &f->m_comName, f->m_selected, f->m_javaName.c_str()});
    auto rank = [&first](const Member& m) {
        for (const void* record : first)
            if (record == m.record) return 0;
        return m.selected ? 1 : 2;
    };
    // Who holds each name so far: a field's accessor name may be shared only
    // with a method that reflection named so from its own Java name.
    std::map<std::string, const Member*> holders;
    auto sharable = [&holders](const CString& accessor) {
        auto holder = holders.find(FoldName(accessor).str());
        return holder != holders.end() && holder->second->kind == kComNameMethod &&
               FoldName(*holder->second->comName) == FoldName(holder->second->baseName);
    };
    auto free = [&](const Member& m, const CString& name) {
        if (IsTaken(name)) return false;
        if (m.kind == kComNameField)
            for (const CString& accessor : AccessorNames(name))
                if (IsTaken(accessor) && !sharable(accessor)) return false;
        return true;
    };
    Clear();
    for (int tier = 0; tier <= 2; ++tier) {
        for (Member& m : members) {
            if (rank(m) != tier) continue;
            if (!free(m, *m.comName)) {
                // The name made from the Java name, numbered on until the
                // field's accessor names are free as well.
                CString name = MakeUniqueName(m.baseName, m.record, m.kind, false);
                for (int n = 1; !free(m, name); ++n) {
                    CString numbered;
                    numbered.Format("%s_%d", m.baseName, n);
                    name = MakeUniqueName(numbered, m.record, m.kind, false);
                }
                *m.comName = name;
            }
            TakeName(*m.comName, m.record, m.kind);
            holders[FoldName(*m.comName).str()] = &m;
            if (m.kind == kComNameField)
                for (const CString& accessor : AccessorNames(*m.comName)) AddName(accessor);
        }
    }
}

void CJavaClassSpec::RenameOwner(void* owner, int kind, const char* newName) {
    if (!owner) return;
    if (kind == kComNameMethod) static_cast<CJavaMethodSpec*>(owner)->m_comName = newName;
    else if (kind == kComNameField) static_cast<CJavaFieldSpec*>(owner)->m_comName = newName;
}
