"""Writes the Java programs that run the matrix on the VM.

Each program runs the cells of one or two paths and returns its report
(Cells.report). The programs call the generated classes of the checked-in
bridge: a cell whose generated method differs from what the table expects
is not called but reported as failed with both signatures, so that one
wrong shape fails its cell and the programs still compile.
"""

import os
import re

from . import checks as C
from . import forms as F
from . import kinds as K
from . import library as L
from . import table as T


# ---------------------------------------------------------------- the generated classes

def _normal(java_type):
    return re.sub(r"\s+\[", "[", java_type.strip())


class Generated:
    """The methods of the generated classes: name -> (result, [parameter types]),
    and the reasons of the methods that are not available."""

    def __init__(self, folder):
        self.classes = {}
        self.refused = {}
        package = os.path.join(folder, *L.PACKAGE.split("."))
        for name in ("IShapesDisp", "IShapesVtbl", "DShapesEvents", "IShapesEvents"):
            path = os.path.join(package, name + ".java")
            text = open(path, encoding="latin-1").read() if os.path.exists(path) else ""
            methods = {}
            for m in re.finditer(r"public (?:native|abstract) ([\w.\[\] ]+?) (\w+)\(([^)]*)\)", text):
                params = [_normal(re.sub(r"\s+\w+$", "", p.strip())) for p in m.group(3).split(",") if p.strip()]
                methods[m.group(2)] = (_normal(m.group(1)), params)
            self.classes[name] = methods
            self.refused[name] = dict(re.findall(r"// (\w+):\n\t\t// Function is not available: ([^\n]*)", text))

    def method(self, class_name, method):
        return self.classes[class_name].get(method)

    def found(self, class_name, method):
        """The generated method as a cell that differs from the table names
        it: its signature, why the generator made none, or "missing"."""
        signature = self.method(class_name, method)
        if signature is not None:
            return show_signature(signature)
        reason = self.refused[class_name].get(method)
        return "not available (%s)" % reason if reason else "missing"


CLASS_OF_PATH = {"dispatch": "IShapesDisp", "vtable": "IShapesVtbl", "empty": "IShapesDisp",
                 "failing": "IShapesDisp", "wrong": "IShapesDisp", "dispatchEvents": "DShapesEvents",
                 "vtableEvents": "IShapesEvents", "dualEvents": "IShapesEvents", "dispatchRefused": "DShapesEvents", "vtableRefused": "IShapesEvents"}


# ---------------------------------------------------------------- expected Java types

def holder(kind):
    return "brivel.out.Tavo%sArray" % kind.holder_word


def holder_element(kind):
    """The element type of the holder's field "array"."""
    word = kind.holder_word
    return {"Record": "brivel.TavoRecord", "Enum": "brivel.TavoEnumeration", "Comobj": "brivel.TavoObject",
            "Variant": "brivel.TavoVariant"}.get(word, kind.java)


def expected(cell):
    """(result type, [parameter types]) of the cell's Java method."""
    k, f = cell.shape.kind, cell.shape.form
    j = k.java
    if cell.path.event:
        if f is F.RET:
            return "boolean", []
        if f.array:
            return "void", [j + "[]" if f is F.ARR_IN else holder(k)]
        if C.is_bytes(k, f):
            return "void", ["byte[]"]
        # An IN-only argument is handed over as its value, however passed.
        if not f.writes:
            return "void", [j]
        return "void", [j + "[]" if k.event_back else j]
    if f.array:
        if f is F.ARR_IN:
            return "void", [j + "[]"]
        if f is F.ARR_IN_REF:
            # Arrays of the library's own types by reference always travel in their holder.
            named = isinstance(k, K.Record) or k in (K.TOKEN, K.TOKEN_PTR, K.TONE)
            return "void", [holder(k) if named else j + "[]"]
        if f is F.ARR_RET:
            return (j + "[]" if cell.path is not F.VTABLE else holder(k)), []
        return "void", [holder(k)]
    if f.result:
        return j, []
    if C.is_bytes(k, f):
        return "void", ["byte[]"]
    if f.writes and not k.kind_word:
        return "void", [j + "[]"]
    return "void", [j]


def show_signature(signature):
    result, params = signature
    return "%s(%s)" % (result, ", ".join(params))


# ---------------------------------------------------------------- values

def lit(kind, value):
    return kind.j_lit(value)


def array_lit(kind, values, element_type=None):
    return "new %s[] { %s }" % (element_type or kind.java, ", ".join(lit(kind, v) for v in values))


def owns(kind):
    return kind.java_object


# The Java a cell's checks are written in (checks.py).
JAVA = C.Terms(
    not_null="%s != null", not_null_plain="%s != null", is_null="%s == null", length_is="%s.length == %d",
    element=lambda kind, expr, i: ("((%s) %s[%d])" % (kind.java, expr, i) if isinstance(kind, K.Record)
                                   else "%s[%d]" % (expr, i)),
    one=lambda kind, expr: "%s[0]" % expr, byte="%s[0]", holder_array="%s.array",
    eq=lambda kind, expr, value: kind.j_eq(expr, value), eq_in=lambda kind, expr, value: kind.j_eq_in(expr, value),
    is_blank=lambda kind, expr: kind.j_is_blank(expr),
    is_zero=lambda kind, expr: "!%s" % expr if kind.java == "boolean" else "%s == 0" % expr,
    text_is=lambda expr, text: ("%s != null && %s.isEmpty()" % (expr, expr) if not text
                                else "%s.equals(%s)" % (java_string(text), expr)),
    date_is=lambda expr, fields: "Check.date(%d, %d, %d, %d, %d, %d).equals(%s)" % (fields + (expr,)),
    variant_is_empty=lambda expr: "%s != null && %s.getVarType() == 0" % (expr, expr),
    tone_is="Check.tone(%s, %d)", color_is=lambda expr, rgb: "Check.color(%s, %d, %d, %d)" % ((expr,) + rgb),
    lit_in=lambda kind, value: kind.j_lit_in(value), array_lit=array_lit,
    show=lambda kind, expr: kind.j_show(expr), show_array="Check.showArray(%s)", show_byte="String.valueOf(%s)",
    one_element=lambda v: "%s != null && %s.length == 1" % (v, v),
    has_bytes=lambda v: "%s != null && %s.length >= 1" % (v, v),
    show_one=lambda kind, v: "(%s == null ? \"null\" : %s)" % (v, kind.j_show("%s[0]" % v)),
    show_bytes=lambda v: "(%s == null ? \"null\" : String.valueOf(%s[0]))" % (v, v),
    show_out_holder=lambda v: "(%s == null ? \"without a holder\" : Check.showArray(%s.array))" % (v, v),
    show_holder_array=lambda expr: "%s == null ? \"null\" : Check.showArray(%s.array)" % (expr, expr),
    expects="Cells.expect(%s, \"%s\", %s);")


# ---------------------------------------------------------------- call cells

def call_parts(cell, var):
    """The statements of a call cell (its generated method matches the table):
    (before the call, the call, the checks after it)."""
    k, f, m = cell.shape.kind, cell.shape.form, cell.shape.method
    a = k.values[0]
    params = expected(cell)[1]
    after = [JAVA.expect(check) for check in C.after_call(JAVA, cell, params)]
    if f.array:
        h = holder(k)
        if params and params[0].endswith("[]"):
            return [], "%s.%s(%s);" % (var, m, array_lit(k, C.array_values(k, 0))), after
        if f is F.ARR_RET and cell.path is not F.VTABLE:
            return ["%s[] r = null;" % k.java], "r = c.own(%s.%s());" % (var, m), after
        if f is F.ARR_RET:
            return ["%s r = null;" % h], "r = c.own(%s.%s());" % (var, m), after
        # An out-only holder still holds the caller's old array: it must not go in.
        initial = array_lit(k, C.array_values(k, 0), holder_element(k))
        return ["%s h = c.own(new %s(%s));" % (h, h, initial)], "%s.%s(h);" % (var, m), after
    if f.result:
        call = "r = %s%s.%s()%s;" % ("c.own(" if owns(k) else "", var, m, ")" if owns(k) else "")
        return ["%s r = %s;" % (k.java, "null" if k.j_blank() == "null" or owns(k) else k.j_blank())], call, after
    if C.is_bytes(k, f):
        return ["byte[] h = new byte[] { %s };" % lit(k, a)], "%s.%s(h);" % (var, m), after
    if not f.writes:
        return [], "%s.%s(%s);" % (var, m, k.j_lit_in(a)), after
    if k.kind_word:
        return ["%s r = %s;" % (k.java, lit(k, a))], "%s.%s(r);" % (var, m), after
    # An out-only argument's array still holds the caller's old value, which
    # must not reach the callee (a VARIANT's holder too, whose old value the
    # callee would overwrite without freeing it).
    initial = k.j_lit_in(a)
    return (["%s[] h = %snew %s[] { %s }%s;" % (k.java, "c.own(" if owns(k) else "", k.java,
                                               initial, ")" if owns(k) else "")],
            "%s.%s(h);" % (var, m), after)


def call_body(cell, var):
    before, call, after = call_parts(cell, var)
    return before + [call] + after


def passes_primitive(cell):
    """Whether the cell's IDispatch method takes its only argument, an IN
    value, as a Java primitive (nothing can come back in it)."""
    k, f = cell.shape.kind, cell.shape.form
    if f.result or f.array or f.writes or C.is_bytes(k, f):
        return False
    return expected(T.Cell(cell.shape, F.DISPATCH))[1][0] in C.PRIMITIVES


def empty_body(cell, var):
    """An IDispatch cell against the server that writes nothing: no crash, no
    leak, a result reads as the empty VARIANT converted, an out-only
    argument comes back as its kind's empty value, and any other argument
    the caller holds keeps what it held (a value passed as a Java primitive
    has nothing to come back in)."""
    m = cell.shape.method
    dispatch = T.Cell(cell.shape, F.DISPATCH)
    before, call, _ = call_parts(dispatch, var)
    param_types = expected(dispatch)[1]
    arg, check = C.after_empty_answer(JAVA, dispatch, param_types)
    if arg is not None:
        return ["%s arg = %s;" % (param_types[0], arg), "%s.%s(arg);" % (var, m), JAVA.expect(check)]
    return before + [call] + ([JAVA.expect(check)] if check else [])


def wrong_body(cell, var, build):
    """An IDispatch cell against the server that answers each call of the
    method with the next of its values of another type: each answer reads as
    what its conversion makes of it, or throws the conversion's exception."""
    k, m = cell.shape.kind, cell.shape.method
    result = expected(T.Cell(cell.shape, F.DISPATCH))[0]
    get = "c.own(%s.%s())" % (var, m) if owns(k) or result.endswith("[]") else "%s.%s()" % (var, m)
    show = "Check.showArray(r)" if result.endswith("[]") else k.j_show("r")
    lines = []
    for answer, thrown, check in C.wrong_answers(JAVA, cell.shape, build, result.endswith("[]")):
        label = java_string(answer)
        if thrown is not None:
            lines.append("c.answerThrows(%s, %s, () -> %s.%s());" % (label, java_string(thrown), var, m))
            continue
        lines.append("c.answer(%s, () -> {" % label)
        lines.append("    %s r = %s;" % (result, get))
        lines.append("    Cells.expect(%s, \"the result\", %s);" % (check, show))
        lines.append("});")
    return lines


def failing_body(cell, var):
    """An IDispatch cell against the server that fails: the exception carries
    the server's description, and an IN/OUT argument keeps what it held."""
    m = cell.shape.method
    before, call, _ = call_parts(T.Cell(cell.shape, F.DISPATCH), var)
    lines = before + ["try {", "    " + call, "    throw new AssertionError(\"nothing was thrown\");",
                      "} catch (brivel.TavoException x) {",
                      "    Cells.expect(%s.equals(x.getMessage()), \"the exception\", x.getMessage());" % java_string("Failing " + m),
                      "}"]
    check = C.after_failure(JAVA, cell)
    return lines + ([JAVA.expect(check)] if check else [])


# ---------------------------------------------------------------- event cells

def listener_body(cell, params):
    """The body of the listener method of an event cell: checks what came in
    (complaint), hands back what the table says (when it can)."""
    k, f, m = cell.shape.kind, cell.shape.form, cell.shape.method
    lines = ["String why = null;"]
    if f is F.RET:
        lines.append("c.heard(\"%s\", why);" % m)
        lines.append("return true;")
        return lines
    t = params[0]
    # What came in, as it came: the listener may replace it below.
    owned = C.listener_owns(k, f, t)
    if owned:
        lines.append({"holder": "c.own(v.array);", "value": "c.own(v);"}.get(owned, "c.own(v == null ? null : v.clone());"))
    complaint = C.complaint(JAVA, cell, t)
    if complaint:
        lines.append(complaint)
    back = C.handed_back(cell, t)
    if back and back[0] == "array":
        lines.append("v.array = %s;" % array_lit(k, back[1], holder_element(k)))
        if owns(k):
            lines.append("c.own(v.array);")
    elif back:
        how, value = back
        lines.append("if (v != null && v.length %s) v[0] = %s;"
                     % (">= 1" if how == "bytes" else "== 1", "c.loose(%d)" % value if how == "loose" else lit(k, value)))
    lines.append("c.heard(\"%s\", why);" % m)
    return lines


# ---------------------------------------------------------------- the programs

HEAD = """// Written by write-matrix from the matrix's table: do not edit.
package matrix.test;

import matrix.shapes.*;

"""


def java_string(text):
    return K.java_string(text)


class Program:
    def __init__(self, name, doc):
        self.name = name
        self.doc = doc
        self.members = []   # static methods (one per cell)
        self.calls = []     # statements of run()

    def text(self, setup, teardown, extra_classes=""):
        out = [HEAD, "/** %s */\n" % self.doc, "public final class %s {\n" % self.name,
               "    private %s() {\n    }\n\n" % self.name]
        out.append(extra_classes)
        out.append("    public static String run() throws Exception {\n")
        out.extend("        %s\n" % s for s in setup)
        out.extend("        %s\n" % s for s in self.calls)
        out.extend("        %s\n" % s for s in teardown)
        out.append("    }\n\n")
        out.extend(self.members)
        out.append("}\n")
        return "".join(out)


def throws_call(cell_name, expectation, body):
    """The call running a cell that must throw: one that throws before any
    COM call says why (its build cannot reach COM with the shape)."""
    if isinstance(expectation, T.ThrowsOnThisBuild):
        return "c.runThrowsOnThisBuild(%s, %s, %s, %s);" % (java_string(cell_name), java_string(expectation.message),
                                                          java_string(expectation.why), body)
    return "c.runThrows(%s, %s, %s);" % (java_string(cell_name), java_string(expectation.message), body)


def cell_method(name, params, cell_name, lines, expectation):
    body = "\n".join("\t\t\t%s" % line for line in lines)
    if isinstance(expectation, T.ThrowsOnThisBuild):
        run = throws_call(cell_name, expectation, "() -> {\n%s\n\t\t}" % body)
    elif isinstance(expectation, T.Throws):
        run = "c.runThrows(%s, %s, () -> {\n%s\n\t\t});" % (java_string(cell_name), java_string(expectation.message), body)
    else:
        run = "c.run(%s, () -> {\n%s\n\t\t});" % (java_string(cell_name), body)
    return "    static void %s(%s) {\n        %s\n    }\n\n" % (name, params, run.replace("\t", "    "))


def add_call_cell(program, cell, generated, var_type, var, cell_expectation, build):
    """Adds one call cell (dispatch, vtable, empty or failing) to a program."""
    method = generated.method(CLASS_OF_PATH[cell.path.name], cell.shape.method)
    want = expected(cell)
    name = "%s_%s" % (cell.path.name, cell.shape.method)
    if method is None or method != want:
        got = generated.found(CLASS_OF_PATH[cell.path.name], cell.shape.method)
        program.calls.append("c.mismatch(%s, %s, %s);" % (java_string(cell.name), java_string(got),
                                                         java_string(show_signature(want))))
        return
    if cell.path is F.EMPTY:
        lines = empty_body(cell, var)
    elif cell.path is F.WRONG:
        lines = wrong_body(cell, var, build)
    elif cell.path is F.FAILING:
        lines = failing_body(cell, var)
    else:
        lines = call_body(cell, var)
    program.members.append(cell_method(name, "Cells c, %s %s" % (var_type, var), cell.name, lines, cell_expectation))
    program.calls.append("%s(c, %s);" % (name, var))


def release_shapes(var):
    return ["%s.getIShapesDisp().TavoRelease();" % var, "%s.getIShapesVtbl().TavoRelease();" % var,
            "%s.getIMatrixControl().TavoRelease();" % var, "%s.TavoRelease();" % var]


def calls_program(name, doc, cells, generated, build):
    """A program of call cells."""
    program = Program(name, doc)
    for cell in cells:
        e = T.expectation(cell, build)
        if isinstance(e, T.Refused):
            continue
        var = {"dispatch": ("IShapesDisp", "s"), "vtable": ("IShapesVtbl", "v"), "empty": ("IShapesDisp", "e"),
               "failing": ("IShapesDisp", "f"), "wrong": ("IShapesDisp", "w")}[cell.path.name]
        add_call_cell(program, cell, generated, var[0], var[1], e, build)
    setup = ["Shapes shapes = new Shapes();", "Cells c = new Cells(%s, shapes.getIMatrixControl());" % java_string(name),
             "IShapesDisp s = shapes.getIShapesDisp();", "IShapesVtbl v = shapes.getIShapesVtbl();",
             "EmptyShapes empty = new EmptyShapes();", "IShapesDisp e = empty.getIShapesDisp();",
             "FailingShapes failing = new FailingShapes();", "IShapesDisp f = failing.getIShapesDisp();",
             "WrongShapes wrong = new WrongShapes();", "IShapesDisp w = wrong.getIShapesDisp();"]
    teardown = ["e.TavoRelease();", "empty.TavoRelease();", "f.TavoRelease();", "failing.TavoRelease();",
                "w.TavoRelease();", "wrong.TavoRelease();"] + release_shapes("shapes") + ["return c.report();"]
    return program.text(setup, teardown)


def events_program(name, doc, path, refused_path, generated, build):
    """A program of the event cells of one sink, and of the events it refuses."""
    class_name = CLASS_OF_PATH[path.name]
    listener = generated.classes[class_name]
    cells = {c.shape.method: c for c in T.event_cells() if c.path is path}
    program = Program(name, doc)
    methods = []
    for method, signature in sorted(listener.items()):
        result, params = signature
        cell = cells.get(method)
        e = T.expectation(cell, build) if cell else None
        runs = cell is not None and signature == expected(cell) and isinstance(e, (T.Runs, T.Throws))
        decl = ", ".join("%s v" % p for p in params)
        if runs:
            inner = [l for l in listener_body(cell, params) if l != "return true;"]
            body = ["try {"] + ["    " + l for l in inner] + \
                ["} catch (Exception x) {", "    c.heard(\"%s\", x.toString());" % method, "}"] + \
                (["return true;"] if result == "boolean" else [])
        else:
            body = ["c.heard(\"%s\", null);" % method] + (["return true;"] if result == "boolean" else [])
        methods.append("        @Override\n        public %s %s(%s) {\n%s\n        }\n\n"
                       % (result, method, decl, "\n".join("            %s" % b for b in body)))
    vtable = "true" if path is F.VTABLE_EVENTS else "false"
    # The dual interface's events again through its sinks' Invoke.
    fired = [(cells, "() -> c.fire(%%s, %s)" % vtable)]
    if path is F.VTABLE_EVENTS:
        fired.append(({c.shape.method: c for c in T.event_cells() if c.path is F.DUAL_EVENTS},
                      "() -> c.fireThroughInvoke(%s)"))
    for path_cells, fire_form in fired:
        for method, cell in path_cells.items():
            e = T.expectation(cell, build)
            if isinstance(e, T.Refused):
                continue
            signature = listener.get(method)
            if signature != expected(cell):
                got = "missing" if signature is None else show_signature(signature)
                program.calls.append("c.mismatch(%s, %s, %s);" % (java_string(cell.name), java_string(got),
                                                                 java_string(show_signature(expected(cell)))))
            else:
                fire = fire_form % java_string(method)
                if isinstance(e, T.Throws):
                    program.calls.append(throws_call(cell.name, e, fire))
                else:
                    program.calls.append("c.run(%s, %s);" % (java_string(cell.name), fire))
    # The events the sink refuses: the listener hears only of the refusals.
    for cell in T.refused_cells():
        if cell.path is not refused_path or isinstance(T.expectation(cell, build), T.Refused):
            continue
        program.calls.append("c.run(%s, () -> c.fireRefused(%s, %s, %d));" % (
            java_string(cell.name), java_string(cell.shape.method), vtable, T.type_refusals(cell.shape)))
    # What the sink reports to the listener is the cell's too.
    methods.append("        @Override\n        public void TavoOnEventError(String event, String error) {\n"
                   "            c.sinkReported(event, error, null);\n        }\n\n"
                   "        @Override\n        public void TavoOnEventException(String event, Throwable thrown) {\n"
                   "            c.sinkReported(event, null, thrown);\n        }\n\n")
    extra = ("    /** The listener: checks what each event brings and hands back what the table says. */\n"
             "    static final class Listener extends matrix.shapes.%s {\n        final Cells c;\n\n"
             "        Listener(Cells c) {\n            this.c = c;\n        }\n\n%s    }\n\n" % (class_name, "".join(methods)))
    setup = ["Shapes shapes = new Shapes();", "Cells c = new Cells(%s, shapes.getIMatrixControl());" % java_string(name),
             "Listener listener = new Listener(c);", "shapes.addTavoEventListener(listener);"]
    teardown = ["shapes.removeTavoEventListener(listener);", "listener.TavoRelease();"] + release_shapes("shapes") + \
        ["return c.report();"]
    return program.text(setup, teardown, extra)


# The programs and the paths of their cells.
PROGRAMS = (
    ("DispatchCalls", "Every shape through IDispatch::Invoke.", (F.DISPATCH,)),
    ("VtableCalls", "Every shape through the virtual table.", (F.VTABLE,)),
    ("DispatchEvents", "Every event shape into the sink of a dispinterface, and the events it refuses.",
     (F.DISPATCH_EVENTS, F.DISPATCH_REFUSED)),
    ("VtableEvents", "Every event shape into the virtual-table sink of a dual event interface, through its virtual "
     "table and through its IDispatch::Invoke, and the events its IDispatch::Invoke refuses.",
     (F.VTABLE_EVENTS, F.VTABLE_REFUSED)),
    ("AnswerCalls", "Every IDispatch shape against a server that answers S_OK with nothing written, one that fails, "
     "and one that answers a result of another type.", (F.EMPTY, F.FAILING, F.WRONG)),
)


def write_programs(out_folder, bridge_folder, build):
    generated = Generated(bridge_folder)
    texts = {}
    for name, doc, paths in PROGRAMS:
        if paths[0].event:
            texts[name] = events_program(name, doc, paths[0], paths[1], generated, build)
        elif paths[0] is F.EMPTY:
            texts[name] = calls_program(name, doc, T.answer_cells(build), generated, build)
        else:
            texts[name] = calls_program(name, doc, [c for c in T.call_cells() if c.path is paths[0]], generated, build)
    return texts
