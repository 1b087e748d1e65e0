#include "JavaClassSpec.h"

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
    Clear();
    for (int tier = 0; tier <= 2; ++tier)
        for (Member& m : members)
            if (rank(m) == tier) *m.comName = KeepName(*m.comName, m.baseName, m.record, m.kind);
    for (FieldGroup* group : {&m_fields, &m_staticFields})
        for (auto& f : *group)
            for (const CString& accessor : AccessorNames(f->m_comName)) AddName(accessor);
}

void CJavaClassSpec::RenameOwner(void* owner, int kind, const char* newName) {
    if (!owner) return;
    if (kind == kComNameMethod) static_cast<CJavaMethodSpec*>(owner)->m_comName = newName;
    else if (kind == kComNameField) static_cast<CJavaFieldSpec*>(owner)->m_comName = newName;
}
