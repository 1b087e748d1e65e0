// The project's COM names under long random sequences of what the class
// list page, the methods dialog, JAR files and the load page do to the
// project: adds, member and class renames, choices, removals, JAR loads,
// saves and reloads (with the other base-class setting too). After each
// step no two members of a class and no two classes share a name, every
// field's accessor names are taken for it, a name nothing holds any more is
// free, and a saved project reads back as it was saved and reloads in a
// new project under its saved names. The sequences are seeded: a failure
// names its seed and step.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "C2jSpecification.h"
#include "ClassListModel.h"
#include "ClassListRules.h"
#include "ComNameSet.h"
#include "FakeVmHost.h"
#include "JarClassLoader.h"
#include "JarLoadErrors.h"
#include "JavaTypeHandler.h"
#include "JavaVmHost.h"

using brivel::testing::AddReflectedField;
using brivel::testing::AddReflectedMethod;
using brivel::testing::FakeVmHost;

namespace {

CJavaTypeHandler* Type(uint32_t code) { return GetStaticTypeHandler(code); }

std::string Key(const CString& name) { return CComNameSet::FoldName(name).str(); }

// Reflection as the real host does it: a field's accessor names with it.
void Field(CJavaClassSpec& c, const char* name, uint32_t type) {
    CJavaFieldSpec* f = AddReflectedField(c, c.m_fields, name, Type(type));
    for (const CString& accessor : CJavaClassSpec::AccessorNames(f->m_comName)) c.AddName(accessor);
}

// Classes whose short names, member names and accessor names collide; with
// base classes each has one member more.
void DefineClasses(FakeVmHost& host) {
    auto inherited = [](CJavaClassSpec& c) {
        if (c.m_includeInherited) AddReflectedMethod(c, c.m_methods, "describe", Type(kTypeString), {});
    };
    host.Define("shop.Shop").reflect = [inherited](CJavaClassSpec& c) {
        AddReflectedMethod(c, c.m_constructors, "<init>", Type(kTypeVoid), {});
        AddReflectedMethod(c, c.m_methods, "find", FindOrCreateObjectTypeHandler("shop.Item"), {Type(kTypeInt)});
        AddReflectedMethod(c, c.m_methods, "total", Type(kTypeLong), {Type(kTypeInt), Type(kTypeLong)});
        inherited(c);
        Field(c, "count", kTypeInt);
    };
    host.Define("shop.Item").reflect = [inherited](CJavaClassSpec& c) {
        AddReflectedMethod(c, c.m_constructors, "<init>", Type(kTypeVoid), {});
        AddReflectedMethod(c, c.m_methods, "price", Type(kTypeInt), {});
        inherited(c);
        Field(c, "price", kTypeInt);
    };
    host.Define("other.Item").reflect = [inherited](CJavaClassSpec& c) {
        AddReflectedMethod(c, c.m_constructors, "<init>", Type(kTypeVoid), {});
        AddReflectedMethod(c, c.m_methods, "calc", Type(kTypeInt), {Type(kTypeInt)});
        AddReflectedMethod(c, c.m_methods, "calc", Type(kTypeInt), {Type(kTypeLong)});
        inherited(c);
    };
    host.Define("shop.Counter").reflect = [inherited](CJavaClassSpec& c) {
        AddReflectedMethod(c, c.m_constructors, "<init>", Type(kTypeVoid), {});
        AddReflectedMethod(c, c.m_methods, "get_Count", Type(kTypeInt), {});
        AddReflectedMethod(c, c.m_methods, "other", Type(kTypeInt), {});
        inherited(c);
        Field(c, "count", kTypeInt);
        Field(c, "amount", kTypeInt);
    };
    host.Define("shop.Events").isInterface = true;
    host.Define("shop.Events").reflect = [](CJavaClassSpec& c) {
        for (const char* name : {"a", "b", "total"})
            AddReflectedMethod(c, c.m_methods, name, Type(kTypeVoid), {})->m_selected = c.m_eventInterface != 0;
    };
    for (const char* name : {"jar.Item", "jar.Tool", "jar.Calc"})
        host.Define(name).reflect = [inherited](CJavaClassSpec& c) {
            AddReflectedMethod(c, c.m_constructors, "<init>", Type(kTypeVoid), {});
            AddReflectedMethod(c, c.m_methods, "use", Type(kTypeInt), {Type(kTypeInt)});
            inherited(c);
            Field(c, "use", kTypeInt);
        };
    host.DefineJar("tools.jar", {"jar.Tool", "jar.Item", "shop.Item"});
    host.DefineJar("more.jar", {"jar.Calc", "other.Item"});
    host.DefineJar("gone.jar", {"jar.Gone"});  // the VM cannot load it
}

const char* const kClassNames[] = {"shop.Shop", "shop.Item", "other.Item", "shop.Counter", "shop.Events",
                                   "jar.Item", "jar.Tool",  "jar.Calc"};
const char* const kObjectNames[] = {"Item", "Item_1", "Item_2", "Shop", "Store", "Tool", "Calc", "Counter", "Events"};
const char* const kMemberNames[] = {"Sum",   "Total",   "total", "A",         "B",     "X",     "Count",  "Amount",
                                    "Price", "Price_1", "Calc",  "get_Count", "get_Amount", "put_Price", "Use", "Find"};
const char* const kJars[] = {"tools.jar", "more.jar", "gone.jar", "none.jar"};

struct Member {
    void* record;
    int kind;
    CString* comName;
    bool* selected;
    bool isMethod;
    CString javaName;
};

std::vector<Member> Members(CJavaClassSpec& c) {
    std::vector<Member> members;
    for (MethodGroup* group : {&c.m_constructors, &c.m_methods, &c.m_staticMethods})
        for (auto& m : *group)
            members.push_back({m.get(), kComNameMethod, &m->m_comName, &m->m_selected, true, m->m_javaName});
    for (FieldGroup* group : {&c.m_fields, &c.m_staticFields})
        for (auto& f : *group)
            members.push_back({f.get(), kComNameField, &f->m_comName, &f->m_selected, false, f->m_javaName});
    return members;
}

// What a class looks like in a saved file: its settings and its chosen
// members in order.
std::string Saved(CJavaClassSpec& c) {
    std::string text = c.m_javaClassName.str() + " " + c.m_comObjectName.str() + (c.m_includeInherited ? " +" : " -");
    for (const Member& m : Members(c))
        if (*m.selected) text += " " + m.javaName.str() + "=" + m.comName->str();
    return text;
}

class Sequence {
public:
    explicit Sequence(unsigned seed) : m_random(seed) {
        DefineClasses(m_host);
        m_spec.m_vmHost = &m_host;
        m_spec.m_classPath = "cp";
    }

    // One random step; its name for a failure's message.
    std::string Step() {
        switch (Pick(10)) {
        case 0:
        case 1: return Add();
        case 2: return RenameMember();
        case 3: return ToggleMember();
        case 4: return RenameClass();
        case 5: return Remove();
        case 6: return JarAdd();
        case 7: return JarMode();
        default: return SaveAndReload();
        }
    }

    // The invariants; an empty string when they hold.
    std::string Check() {
        std::string failure;
        auto fail = [&failure](const std::string& text) {
            if (failure.empty()) failure = text;
        };
        std::map<std::string, std::string> objectHolders;
        std::set<std::string> objectNamesNow;
        for (CJavaClassSpec* c : m_model.ListedClasses()) {
            const std::string className = c->m_javaClassName.str();
            const std::string key = Key(c->m_comObjectName);
            if (!objectHolders.emplace(key, className).second)
                fail("classes " + objectHolders[key] + " and " + className + " share " + c->m_comObjectName.str());
            if (!m_objectNames.IsTaken(c->m_comObjectName))
                fail(className + ": its name " + c->m_comObjectName.str() + " is free in the object scope");
            objectNamesNow.insert(key);

            std::map<std::string, std::string> memberHolders;
            std::set<std::string> accessors;
            std::vector<Member> members = Members(*c);
            for (const Member& m : members)
                if (!m.isMethod)
                    for (const CString& accessor : CJavaClassSpec::AccessorNames(*m.comName)) {
                        accessors.insert(Key(accessor));
                        if (!c->IsTaken(accessor)) fail(className + ": accessor " + accessor.str() + " is free");
                    }
            // Per record: a record made anew has only the names it had from
            // reflection.
            std::set<std::string>& held = m_memberNames[className + " " + c->m_classGuid1.str()];
            for (const Member& m : members) {
                const std::string name = m.comName->str();
                if (!memberHolders.emplace(Key(name), m.javaName.str()).second)
                    fail(className + ": " + memberHolders[Key(name)] + " and " + m.javaName.str() + " share " + name);
                if (!c->IsTaken(name.c_str())) fail(className + ": " + name + " of " + m.javaName.str() + " is free");
                // Only reflection names a method like an accessor, from its
                // own Java name.
                if (accessors.count(Key(name)) && !(m.isMethod && Key(name) == Key(m.javaName)))
                    fail(className + ": " + m.javaName.str() + " holds the accessor name " + name);
                held.insert(Key(name));
            }
            // A name no member holds any more is free again.
            for (const std::string& name : held)
                if (!memberHolders.count(name) && !accessors.count(name) && c->IsTaken(name.c_str()))
                    fail(className + ": " + name + " stays taken with no holder");
        }
        if (m_releasesObjectNames)
            for (const std::string& name : m_objectNamesBefore)
                if (!objectNamesNow.count(name) && m_objectNames.IsTaken(name.c_str()))
                    fail("object name " + name + " stays taken with no class");
        m_objectNamesBefore = objectNamesNow;
        return failure;
    }

private:
    size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(m_random); }
    template <typename T, size_t N>
    const T& PickOf(const T (&items)[N]) {
        return items[Pick(N)];
    }
    CJavaClassSpec* PickClass() {
        std::vector<CJavaClassSpec*> classes = m_model.ListedClasses();
        return classes.empty() ? nullptr : classes[Pick(classes.size())];
    }

    std::string Add() {
        const char* className = PickOf(kClassNames);
        CString comName = PickOf(kObjectNames);
        CString message;
        ClassNameFields fields{className, comName, ""};
        if (!CheckClassNameFields(fields, m_objectNames, message)) comName = ProposedObjectName(className, m_objectNames);
        m_model.AddClass("cp", className, Pick(2) == 0, comName, "", false, message);
        return std::string("add ") + className + " as " + comName.str();
    }

    std::string RenameMember() {
        CJavaClassSpec* c = PickClass();
        if (!c) return "rename no member";
        std::vector<Member> members = Members(*c);
        if (members.empty()) return "rename no member";
        Member& m = members[Pick(members.size())];
        // Half the time the name reflection gives another member: a saved
        // name that a fresh reflection hands to someone else.
        const Member& other = members[Pick(members.size())];
        std::string reflected = CComNameSet::CleanName(other.javaName == "<init>" ? "Construct" : other.javaName).str();
        reflected[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reflected[0])));
        const CString newName = Pick(2) ? CString(PickOf(kMemberNames)) : CString(reflected.c_str());
        CString message;
        CClassListModel::RenameMember(*c, m.record, m.kind, *m.comName, newName, message);
        return "rename " + c->m_javaClassName.str() + "." + m.javaName.str() + " to " + newName.str();
    }

    std::string ToggleMember() {
        CJavaClassSpec* c = PickClass();
        if (!c) return "choose no member";
        std::vector<Member> members = Members(*c);
        if (members.empty()) return "choose no member";
        Member& m = members[Pick(members.size())];
        *m.selected = !*m.selected;
        return "choose " + c->m_javaClassName.str() + "." + m.javaName.str();
    }

    std::string RenameClass() {
        CJavaClassSpec* c = PickClass();
        if (!c) return "rename no class";
        const char* newName = PickOf(kObjectNames);
        CString message;
        ClassNameFields fields{c->m_javaClassName, newName, c->m_comObjectName};
        if (CheckClassNameFields(fields, m_objectNames, message)) m_model.ApplyProperties(*c, newName, "", false);
        return "rename class " + c->m_javaClassName.str() + " to " + newName;
    }

    std::string Remove() {
        std::vector<CJavaClassSpec*> chosen;
        for (CJavaClassSpec* c : m_model.ListedClasses())
            if (Pick(3) == 0) chosen.push_back(c);
        m_model.RemoveClasses(chosen);
        return "remove " + std::to_string(chosen.size()) + " classes";
    }

    std::string JarAdd() {
        const char* jar = PickOf(kJars);
        m_loader.LoadJarClasses(jar, m_spec.m_classPath);
        m_releasesObjectNames = false;  // a JAR's name may make a holder give way
        return std::string("add JAR ") + jar;
    }

    std::string JarMode() {
        std::vector<CString> jars;
        for (const char* jar : kJars)
            if (Pick(3) == 0) jars.push_back(jar);
        CJarLoadErrors errors;
        m_loader.LoadJarFiles(jars, "", errors);
        m_releasesObjectNames = false;
        return "JAR mode with " + std::to_string(jars.size()) + " JARs";
    }

    // Saves the project, reads it back, and loads it again, maybe after the
    // project changed and with some classes saved with the other base-class
    // setting; an earlier save may be loaded instead.
    std::string SaveAndReload() {
        if (m_spec.GetClassNames().empty()) return "save nothing";
        FILE* file = std::tmpfile();
        if (!file) return "save: no temporary file";
        bool saved = m_spec.Save(file);
        std::rewind(file);
        auto loaded = std::make_unique<CC2jSpecification>();
        CString error;
        bool read = saved && loaded->Load(file, error);
        std::fclose(file);
        m_loadBack.clear();
        if (!read) {
            m_loadBack = "the saved project does not load: " + error.str();
            return "save";
        }
        std::vector<std::string> before, after;
        for (const CString& name : m_spec.GetClassNames()) before.push_back(Saved(*m_spec.GetClass(name)));
        for (const CString& name : loaded->GetClassNames()) after.push_back(Saved(*loaded->GetClass(name)));
        if (before != after) m_loadBack = "the saved project reads back otherwise";
        else m_loadBack = ReloadedElsewhere(*loaded);
        m_saves.push_back(std::move(loaded));

        CC2jSpecification& project = *m_saves[Pick(m_saves.size())];
        for (const CString& name : project.GetClassNames())
            if (Pick(4) == 0) project.GetClass(name)->m_includeInherited = !project.GetClass(name)->m_includeInherited;
        if (Pick(2) == 0) Step();  // the project changes between save and load
        CString errors;
        m_model.ReloadProject(project, errors);
        return "save and reload";
    }

    // The saved project loaded into a new run's project, as the load page
    // and the class list page do: every class and chosen member comes back
    // under its saved name.
    std::string ReloadedElsewhere(const CC2jSpecification& saved) {
        CC2jSpecification project;
        project.m_vmHost = &m_host;
        project.m_classPath = "cp";
        CJavaVmHost objectNames;
        CClassListModel model(project, objectNames);
        CString errors;
        if (!model.ReloadProject(saved, errors)) return "the saved project does not reload: " + errors.str();
        for (const CString& name : saved.GetClassNames()) {
            CJavaClassSpec& s = *saved.GetClass(name);
            CJavaClassSpec* c = project.GetClass(name);
            if (!c || c->m_comObjectName != s.m_comObjectName || c->m_includeInherited != s.m_includeInherited)
                return "class " + name.str() + " reloads otherwise";
            std::vector<Member> members = Members(*c);
            for (const Member& m : Members(s)) {
                bool found = false;
                for (const Member& r : members)
                    found = found || (*r.selected && r.javaName == m.javaName && *r.comName == *m.comName);
                if (!found)
                    return name.str() + "." + m.javaName.str() + " does not reload as " + m.comName->str() + ": " +
                           Saved(*c);
            }
        }
        return "";
    }

public:
    std::string m_loadBack;  // why the last save did not load back equal
    bool m_releasesObjectNames = true;

private:
    std::mt19937 m_random;
    FakeVmHost m_host;
    CC2jSpecification m_spec;
    CJavaVmHost m_objectNames;  // the frame's host: the object scope, not started
    CClassListModel m_model{m_spec, m_objectNames};
    CJarClassLoader m_loader{m_spec, m_objectNames};
    std::vector<std::unique_ptr<CC2jSpecification>> m_saves;
    std::map<std::string, std::set<std::string>> m_memberNames;
    std::set<std::string> m_objectNamesBefore;
};

}  // namespace

TEST(ProjectNames, RandomSequencesKeepEveryScopeUniqueAndEverySaveLoadable) {
    for (unsigned seed = 1; seed <= 24; ++seed) {
        Sequence sequence(seed);
        for (int step = 0; step < 500; ++step) {
            sequence.m_releasesObjectNames = true;
            const std::string what = sequence.Step();
            const std::string failure = sequence.Check();
            ASSERT_EQ(failure, "") << "seed " << seed << ", step " << step << ": " << what;
            ASSERT_EQ(sequence.m_loadBack, "") << "seed " << seed << ", step " << step << ": " << what;
        }
    }
}
