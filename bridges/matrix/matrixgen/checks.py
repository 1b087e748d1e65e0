"""What a cell checks, stated once for both writers of cells: the Java
programs that run on the VM (java.py) and the cells under Wine (wine.py).

Which values a cell compares with, what an empty or a wrong answer must read
as, what an argument holds after a failure, what an event's listener must
get and hands back, and how a failed check names what it checked are decided
here. Each writer hands over its terms (java.JAVA, wine.CPP): how its
language tests a Java value, reaches an array's element, a holder's array or
a buffer's byte, and shows a value in a failure.

A check is (test, label, shown): the test that must hold, what a failure
names, and the expression that shows what was found.
"""

from . import answers as A
from . import forms as F
from . import kinds as K

# What an empty VARIANT converts to where Java has a value for it.
ZERO_GUID = "{00000000-0000-0000-0000-000000000000}"
ZERO_DATE = (1899, 12, 30, 0, 0, 0)

EMPTY_ANSWER_RESULT = "the result of an empty answer"
EMPTY_ANSWER_KEPT = "the argument after an empty answer"


class Terms:
    """How one language writes the pieces of a check: each piece a format
    string (filled with its arguments in order) or a function.

    not_null, not_null_plain, is_null (expr); length_is (expr, n);
    element (kind, array, i); one (kind, array): element 0; byte (buffer):
    byte 0; holder_array (holder); eq, eq_in (kind, expr, value);
    is_blank, is_zero (kind, expr); text_is (expr, text); date_is (expr,
    fields); variant_is_empty (expr); tone_is (expr, number); color_is
    (expr, rgb); lit_in (kind, value); array_lit (kind, values); show
    (kind, expr); show_array, show_byte, show_holder_array (expr);
    one_element, has_bytes (array): a test that a listener's one-element
    array or buffer can be read; show_one (kind, array), show_bytes
    (buffer), show_out_holder (holder): what shows a listener's argument;
    expects (test, label, shown): the statement that makes a check.
    """

    def __init__(self, **pieces):
        for name, piece in pieces.items():
            setattr(self, name, piece if callable(piece) else (lambda *args, text=piece: text % args))

    def array_is(self, kind, expr, values):
        return array_is(self, kind, expr, values)

    def expect(self, check):
        return self.expects(*check)


# The Java types a value may be passed as that hold nothing a callee could write.
PRIMITIVES = ("boolean", "byte", "short", "int", "long", "float", "double")


def is_bytes(kind, form):
    """A byte behind a pointer: the generator passes a byte[] buffer."""
    return kind in (K.I1, K.UI1) and not form.array and form.stars >= 1


def written(form):
    """The index of the value the callee writes (b for OUT and results, c for IN/OUT)."""
    return 2 if form.inout else 1


def array_values(kind, which):
    """The elements of an array that holds a (0: what goes in), b (1: a
    result or what an OUT array gets) or c (2: what an IN/OUT array gets)."""
    a, b, c = kind.array_vals
    return {0: [a, b], 1: [b, c, a], 2: [c]}[which]


def array_is(t, kind, expr, values):
    """A test that the Java array expr holds the values, in order."""
    parts = [t.not_null(expr), t.length_is(expr, len(values))]
    parts += [t.eq(kind, t.element(kind, expr, i), v) for i, v in enumerate(values)]
    return "(%s)" % " && ".join(parts)


def held(t, kind, form, var):
    """(where the value a call argument var carries lives after the call,
    how it is shown): a holder's array, a buffer's byte, the record itself
    or a one-element array's element."""
    if form.array:
        return t.holder_array(var), t.show_array(t.holder_array(var))
    if is_bytes(kind, form):
        return t.byte(var), t.show_byte(t.byte(var))
    if kind.kind_word:
        return "r", t.show(kind, "r")
    return t.one(kind, var), t.show(kind, t.one(kind, var))


# ---------------------------------------------------------------- a call that runs

def after_call(t, cell, params):
    """The checks after a call the server answers as the table says (params:
    the Java types of the cell's parameters)."""
    k, f = cell.shape.kind, cell.shape.form
    out = k.values[written(f)]
    if f.array:
        if params and params[0].endswith("[]"):
            return []
        if f is F.ARR_RET and cell.path is not F.VTABLE:
            return [(array_is(t, k, "r", array_values(k, 1)), "the result", t.show_array("r"))]
        if f is F.ARR_RET:
            return [("%s && %s" % (t.not_null_plain("r"), array_is(t, k, t.holder_array("r"), array_values(k, 1))),
                     "the result", t.show_holder_array("r"))]
        if not f.writes:
            return []
        where, shown = held(t, k, f, "h")
        return [(array_is(t, k, where, array_values(k, written(f))), "the array", shown)]
    if f.result:
        return [(t.eq(k, "r", out), "the result", t.show(k, "r"))]
    if not f.writes:
        return []
    where, shown = held(t, k, f, "h")
    label = "the byte" if is_bytes(k, f) else "the record" if k.kind_word else "the value"
    return [(t.eq(k, where, out), label, shown)]


# ---------------------------------------------------------------- the server that writes nothing

def empty_result(t, kind, expr):
    """A test that a result is what an empty answer reads as: what the
    platform's VariantChangeType makes of an empty VARIANT, or null."""
    if kind is K.GUID:
        return t.text_is(expr, ZERO_GUID)
    if isinstance(kind, (K.Interface, K.Record)):
        return t.is_null(expr)
    if isinstance(kind, K.Numeric):
        return t.is_zero(kind, expr)
    if kind.java == "String":
        return t.text_is(expr, "")
    if kind is K.DATE:
        return t.date_is(expr, ZERO_DATE)
    if kind is K.VARIANT:
        return t.variant_is_empty(expr)
    if kind is K.TONE:
        return t.tone_is(expr, 0)
    if kind is K.COLOR:
        return t.color_is(expr, (0, 0, 0))
    raise ValueError(kind.name)


def after_empty_answer(t, cell, params):
    """What an IDispatch cell against the server that answers S_OK and
    writes nothing checks: (the argument it makes for the call or None for
    the call's own, the check or None). A result reads as an empty answer
    does, an out-only argument comes back as its kind's empty value, and
    any other argument the caller holds keeps what it held (a value passed
    as a Java primitive has nothing to come back in)."""
    k, f = cell.shape.kind, cell.shape.form
    a = k.values[0]
    if f.result and f.array:
        return None, (t.is_null("r"), EMPTY_ANSWER_RESULT, t.show_array("r"))
    if f.result:
        return None, (empty_result(t, k, "r"), EMPTY_ANSWER_RESULT, t.show(k, "r"))
    param = params[0]
    if f.array and param.endswith("[]"):
        # The array goes in as it is: it keeps its elements.
        return (t.array_lit(k, array_values(k, 0)),
                (array_is(t, k, "arg", array_values(k, 0)), EMPTY_ANSWER_KEPT, t.show_array("arg")))
    if not f.array and not f.writes and not is_bytes(k, f):
        if param in PRIMITIVES:
            return None, None
        return t.lit_in(k, a), (t.eq_in(k, "arg", a), EMPTY_ANSWER_KEPT, t.show(k, "arg"))
    where, shown = held(t, k, f, "h")
    if f.array:
        check = array_is(t, k, where, array_values(k, 0)) if f.reads else t.is_null(where)
    elif is_bytes(k, f):
        check = t.eq(k, where, a) if f.reads else "%s == 0" % where
    else:
        check = t.eq_in(k, where, a) if f.reads else t.is_blank(k, where)
    return None, (check, EMPTY_ANSWER_KEPT, shown)


# ---------------------------------------------------------------- the server that fails

def after_failure(t, cell):
    """The check after a call the server failed, or None: an IN/OUT
    argument keeps what it held."""
    k, f = cell.shape.kind, cell.shape.form
    if not (f.reads and f.writes):
        return None
    a = k.values[0]
    where, shown = held(t, k, f, "h")
    if f.array:
        return array_is(t, k, where, array_values(k, 0)), "the array after a failure", shown
    if is_bytes(k, f):
        return t.eq(k, where, a), "the byte after a failure", shown
    if k.kind_word:
        return t.eq(k, where, a), "the record after a failure", shown
    return t.eq_in(k, where, a), "the value after a failure", shown


# ---------------------------------------------------------------- the server that answers another type

def answer_is(t, kind, expr, value):
    """A test that the Java value is what an answer converts to (answers.in_java)."""
    if kind is K.TONE:
        return t.tone_is(expr, value)
    return t.eq(kind, expr, value)


def answer_check(t, kind, expectation, array):
    """A test that the result r is what the wrong server's answer must read
    as (answers.expected; not a Throws), `array`: whether the Java result
    is an array."""
    if isinstance(expectation, A.NullResult):
        return t.is_null("r")
    if isinstance(expectation, A.EmptyResult):
        return t.is_null("r") if array else empty_result(t, kind, "r")
    if array:
        parts = [t.not_null("r"), t.length_is("r", len(expectation.value))]
        parts += [answer_is(t, kind, t.element(kind, "r", i), v) for i, v in enumerate(expectation.value)]
        return " && ".join(parts)
    return answer_is(t, kind, "r", expectation.value)


# ---------------------------------------------------------------- an event's listener

def listener_owns(kind, form, param):
    """What of an event's argument is the listener's to release, as the VM's
    listener owns it (None: nothing): "holder" (the holder's array),
    "array" (the array's elements), "element" (a one-element array's
    element: the listener may replace it) or "value"."""
    if not (kind.java_object or (form.array and kind.holder_word in ("Comobj", "Variant"))):
        return None
    if form.array:
        return "array" if form is F.ARR_IN else "holder"
    return "element" if param.endswith("[]") else "value"


def hands_back_loose(kind):
    """Whether a listener hands a generic object back as a loose one: any
    object goes, and one whose IUnknown is apart from its IDispatch shows
    whether the sink hands COM the IDispatch it declares."""
    return kind in (K.UNKNOWN, K.DISPATCH)


def listener_argument(kind, form, param):
    """How an event's argument reaches the listener (param: its Java type):
    "array" (an array, or an array's holder), "element" (a one-element array
    the listener may write), "bytes" (a buffer) or "value"."""
    if form.array:
        return "array"
    if is_bytes(kind, form):
        return "bytes"
    return "element" if param.endswith("[]") else "value"


def handed_back(cell, param):
    """What the listener hands back in the event's argument (None: nothing):
    ("array", the holder's new elements), ("loose", the loose object's
    number), ("element", the one-element array's new value) or ("bytes",
    the buffer's new byte). An out value the listener takes by value
    cannot be handed back."""
    k, f = cell.shape.kind, cell.shape.form
    how = listener_argument(k, f, param)
    if not f.writes or how == "value":
        return None
    out = k.values[written(f)]
    if how == "array":
        return "array", array_values(k, written(f))
    if how == "element" and hands_back_loose(k):
        return "loose", out
    return how, out


def complaint(t, cell, param):
    """The statement that sets why where the argument v did not reach the
    listener as the table says (None: nothing to check). What the listener
    reads must be a; an out-only argument reaches it as the kind's empty
    value, whatever the caller's argument held (the server fires it
    poisoned)."""
    k, f = cell.shape.kind, cell.shape.form
    a = k.values[0]
    how = listener_argument(k, f, param)
    if not (f.reads or f.out_only):
        return None
    what = "the %s%s " % ("out-only " if f.out_only else "", {"element": "value"}.get(how, how))
    if how == "array":
        arr = "v" if f is F.ARR_IN else t.holder_array("v")
        if f.reads:
            wrong, shown = "!" + array_is(t, k, arr, array_values(k, 0)), t.show_array(arr)
        else:
            wrong, shown = "%s || %s" % (t.is_null("v"), t.not_null_plain(arr)), t.show_out_holder("v")
    elif how == "element":
        test = t.eq(k, t.one(k, "v"), a) if f.reads else t.is_blank(k, t.one(k, "v"))
        wrong, shown = "!(%s && %s)" % (t.one_element("v"), test), t.show_one(k, "v")
    elif how == "bytes":
        test = t.eq(k, t.byte("v"), a) if f.reads else "%s == 0" % t.byte("v")
        wrong, shown = "!(%s && %s)" % (t.has_bytes("v"), test), t.show_bytes("v")
    else:
        wrong, shown = "!(%s)" % (t.eq(k, "v", a) if f.reads else t.is_blank(k, "v")), t.show(k, "v")
    return "if (%s) why = \"%s\" + %s;" % (wrong, what, shown)


def wrong_answers(t, shape, build, array):
    """What each of the wrong server's answers to a result shape must come
    to, in the order it gives them: (how a failure names the answer, the
    message of the exception it must throw or None, the test that the
    result r is right where it throws none). `array`: whether the Java
    result is an array."""
    out = []
    for answer in A.answers(shape):
        e = A.expected(shape, answer, build)
        if isinstance(e, A.Throws):
            out.append((answer.label, e.message, None))
        else:
            out.append((answer.label, None, answer_check(t, shape.kind, e, array)))
    return out
