"""What the wrong server answers (WrongShapes) and what each answer must
come to in Java.

The wrong server answers every result, in turn, with a value of each
VARTYPE a VARIANT can hold other than the declared one (and by reference,
which no result may be): the n-th call of a method gets the n-th of its
answers. Each answer carries one known value (7, "7", true, the token 7), so
that what a conversion makes of it is known.

What the bridge must make of an answer follows from the platform's
VariantChangeType rules (below, `converted`), which every wrapper whose
result is a scalar applies, and from the bridge's own rules for the types
that VariantChangeType does not make (arrays, records, GUIDs): a value that
converts to the declared type reaches Java converted; one that does not
throws brivel.TavoException with the conversion's HRESULT; VT_EMPTY, and
VT_NULL where Java has no value of its own for it, reads as an empty answer
does. The server asks the platform's own VariantChangeType about every
scalar answer at test time and complains where it disagrees with these
rules.
"""

from dataclasses import dataclass

from . import forms as F
from . import kinds as K

DISP_E_TYPEMISMATCH = 0x80020005


@dataclass(frozen=True)
class Answer:
    key: str       # the WrongResult the server makes it with
    label: str     # how a failure names it
    vt: str        # its VARTYPE
    value: object  # what it holds: a number, a text, ("token", 7), ("record", kind), ("array", VT, value)


EMPTY = Answer("Empty", "VT_EMPTY", "VT_EMPTY", None)
NULL = Answer("Null", "VT_NULL", "VT_NULL", None)
SCALARS = (
    EMPTY, NULL,
    Answer("I1", "VT_I1 7", "VT_I1", 7),
    Answer("UI1", "VT_UI1 7", "VT_UI1", 7),
    Answer("I2", "VT_I2 7", "VT_I2", 7),
    Answer("UI2", "VT_UI2 7", "VT_UI2", 7),
    Answer("I4", "VT_I4 7", "VT_I4", 7),
    Answer("UI4", "VT_UI4 7", "VT_UI4", 7),
    Answer("Int", "VT_INT 7", "VT_INT", 7),
    Answer("UInt", "VT_UINT 7", "VT_UINT", 7),
    Answer("I8", "VT_I8 7", "VT_I8", 7),
    Answer("UI8", "VT_UI8 7", "VT_UI8", 7),
    Answer("R4", "VT_R4 7", "VT_R4", 7),
    Answer("R8", "VT_R8 7", "VT_R8", 7),
    Answer("Cy", "VT_CY 7", "VT_CY", 7),
    Answer("Date", "VT_DATE 7 (6 January 1900)", "VT_DATE", 7),
    Answer("Decimal", "VT_DECIMAL 7", "VT_DECIMAL", 7),
    Answer("Bstr", "VT_BSTR \"7\"", "VT_BSTR", "7"),
    Answer("Bool", "VT_BOOL true", "VT_BOOL", True),
    Answer("Error", "VT_ERROR 7", "VT_ERROR", ("error", 7)),
    # The token answers its value property (DISPID_VALUE) with its number.
    Answer("Dispatch", "VT_DISPATCH token 7", "VT_DISPATCH", ("token", 7)),
    Answer("Unknown", "VT_UNKNOWN token 7", "VT_UNKNOWN", ("token", 7)),
)
STAMP_RECORD = Answer("Stamp", "VT_RECORD Stamp (7, 7)", "VT_RECORD", ("record", K.STAMP))
SPAN_RECORD = Answer("Span", "VT_RECORD tagSpan (7, 7)", "VT_RECORD", ("record", K.SPAN))
ARRAYS = (
    Answer("ArrayI2", "VT_ARRAY | VT_I2 {7}", "VT_ARRAY | VT_I2", ("array", "VT_I2", 7)),
    Answer("ArrayI4", "VT_ARRAY | VT_I4 {7}", "VT_ARRAY | VT_I4", ("array", "VT_I4", 7)),
    Answer("ArrayR8", "VT_ARRAY | VT_R8 {7}", "VT_ARRAY | VT_R8", ("array", "VT_R8", 7)),
    Answer("ArrayBstr", "VT_ARRAY | VT_BSTR {\"7\"}", "VT_ARRAY | VT_BSTR", ("array", "VT_BSTR", "7")),
    Answer("ArrayVariant", "VT_ARRAY | VT_VARIANT {VT_I4 7}", "VT_ARRAY | VT_VARIANT", ("array", "VT_VARIANT", 7)),
    Answer("ArrayDispatch", "VT_ARRAY | VT_DISPATCH {token 7}", "VT_ARRAY | VT_DISPATCH",
           ("array", "VT_DISPATCH", ("token", 7))),
)
# By reference: what the reference leads to (the server keeps it until its next answer).
BY_REFERENCE = (
    Answer("RefDispatch", "VT_BYREF | VT_DISPATCH token 7", "VT_BYREF | VT_DISPATCH", ("byref", "Dispatch")),
    Answer("RefI4", "VT_BYREF | VT_I4 7", "VT_BYREF | VT_I4", ("byref", "I4")),
    Answer("RefBstr", "VT_BYREF | VT_BSTR \"7\"", "VT_BYREF | VT_BSTR", ("byref", "Bstr")),
    Answer("RefVariant", "VT_BYREF | VT_VARIANT (VT_I4 7)", "VT_BYREF | VT_VARIANT", ("byref", "I4")),
    Answer("RefArrayI4", "VT_BYREF | VT_ARRAY | VT_I4 {7}", "VT_BYREF | VT_ARRAY | VT_I4", ("byref", "ArrayI4")),
)
ALL = SCALARS + (STAMP_RECORD, SPAN_RECORD) + ARRAYS + BY_REFERENCE
BY_KEY = {a.key: a for a in ALL}

# VT_INT and VT_UINT are the platform's VT_I4 and VT_UI4: an array of one is
# an array of the other.
SAME_ELEMENT = {"VT_INT": "VT_I4", "VT_UINT": "VT_UI4"}


def declared_vt(kind):
    """The VARTYPE a result of the kind is declared with."""
    if kind is K.COLOR:
        return "VT_UI4"
    if kind is K.TONE:
        return "VT_I4"
    return kind.vt


def bridge_vt(kind):
    """The VARTYPE the wrapper converts a result of the kind to with
    VariantChangeType (None: it converts none)."""
    if isinstance(kind, K.Interface):
        return "VT_UNKNOWN"
    if kind in (K.TONE, K.COLOR):
        return "VT_I4"
    if isinstance(kind, (K.Numeric, K.Bstr)) or kind is K.DATE:
        return kind.vt
    return None


def answers(shape):
    """The answers the wrong server gives a result shape, in turn: every
    VARTYPE but the declared one, and the by-reference forms."""
    k, f = shape.kind, shape.form
    out = []
    for a in SCALARS:
        if not f.array and a.vt == declared_vt(k):
            continue
        out.append(a)
    if f.array or not isinstance(k, K.Record):
        out.append(STAMP_RECORD)
    elif k is K.STAMP:
        out.append(SPAN_RECORD)
    else:
        out.append(STAMP_RECORD)
    for a in ARRAYS:
        if f.array and a.value[1] == element_vt(k):
            continue
        out.append(a)
    out.extend(BY_REFERENCE)
    return out


def element_vt(kind):
    vt = kind.sa_vt
    return SAME_ELEMENT.get(vt, vt)


# ---------------------------------------------------------------- the platform's conversions

NUMBER_VTS = ("VT_I1", "VT_UI1", "VT_I2", "VT_UI2", "VT_I4", "VT_UI4", "VT_INT", "VT_UINT", "VT_I8", "VT_UI8",
              "VT_R4", "VT_R8", "VT_CY", "VT_DATE", "VT_DECIMAL")
# A boolean true (-1) stored into an unsigned type keeps its bits.
TRUE_UNSIGNED = {"VT_UI1": 0xFF, "VT_UI2": 0xFFFF, "VT_UI4": 0xFFFFFFFF, "VT_UINT": 0xFFFFFFFF}


@dataclass(frozen=True)
class Converts:
    value: object   # a number (a DATE's serial, currency's units), a bool, a text, ("token", n)


@dataclass(frozen=True)
class Fails:
    hr: int


def referenced(answer):
    """The answer a by-reference answer leads to."""
    if isinstance(answer.value, tuple) and answer.value[0] == "byref":
        return BY_KEY[answer.value[1]]
    return answer


def converted(answer, vt, build):
    """What VariantChangeType makes of the answer for the VARTYPE vt (a
    scalar type): a by-reference value is read through its reference; VT_NULL
    becomes nothing; VT_EMPTY every number's 0, false and the empty text;
    numbers (a DATE's serial, a currency's value) and their text every number,
    a boolean, and text (a DATE as its date); a boolean true -1 (an unsigned
    type keeps its bits); an object its value property, or itself where an
    object is asked for; VT_ERROR, records and arrays nothing. `build`: one
    of table.BUILDS."""
    a = referenced(answer)
    mismatch = Fails(DISP_E_TYPEMISMATCH)
    objects = ("VT_UNKNOWN", "VT_DISPATCH")
    if a is NULL:
        return mismatch
    if a is EMPTY:
        if vt in objects or vt == "VT_ERROR":
            return mismatch
        return Converts({"VT_BSTR": "", "VT_BOOL": False}.get(vt, 0))
    v = a.value
    if isinstance(v, tuple) and v[0] == "token":
        if vt in objects:
            return Converts(v)
        if a.vt == "VT_UNKNOWN":
            return mismatch
        v = v[1]  # the token's value property
    elif isinstance(v, tuple):
        return mismatch  # VT_ERROR, a record, an array
    if vt in objects or vt == "VT_ERROR":
        return mismatch
    if v is True:
        if vt == "VT_BOOL":
            return Converts(True)
        if vt == "VT_BSTR":
            return Converts("-1")
        return Converts(TRUE_UNSIGNED.get(vt, -1))
    if isinstance(v, str):
        # A number's text is a number, not a date; linux32's platform layer
        # reads it as a date's serial (as CVDate does).
        if vt == "VT_DATE" and build != "linux32":
            return mismatch
        number = int(v)
    else:
        number = v
    if vt == "VT_BOOL":
        return Converts(number != 0)
    if vt == "VT_BSTR":
        if a.vt == "VT_DATE":
            return Converts(date_text(number))
        return Converts(str(number))
    return Converts(number)


def date_text(serial):
    """A whole DATE as the platform writes it in the English locale."""
    y, mo, d = date_of(serial)[:3]
    return "%d/%d/%d" % (mo, d, y)


def date_of(serial):
    """(year, month, day, hour, minute, second) of a whole DATE."""
    import datetime
    day = datetime.date(1899, 12, 30) + datetime.timedelta(days=serial)
    return (day.year, day.month, day.day, 0, 0, 0)


# ---------------------------------------------------------------- what Java gets

@dataclass(frozen=True)
class Result:
    """The wrapper answers this value (in the kind's Java terms: a number, a
    bool, a text, a date's fields, a token's number, a Tone's number, a
    colour's components, the elements of an array)."""
    value: object


@dataclass(frozen=True)
class EmptyResult:
    """The wrapper answers what it answers for an empty result."""


@dataclass(frozen=True)
class Throws:
    message: str


def com_error(hr):
    return Throws("COM error 0x%08X" % hr)


# The runtime's refusals of records: one of another type, an array that
# holds none.
OTHER_RECORD = Throws("Record not converted (COM error 0x%08X)" % DISP_E_TYPEMISMATCH)
NO_RECORDS = Throws("The array does not hold records")


@dataclass(frozen=True)
class NullResult:
    """The wrapper answers null."""


def expected(shape, answer, build):
    """What the wrapper of a result shape must make of the answer. VT_NULL
    stands for no value where Java has one: a text is null; a date, a GUID,
    an object, a record and an array read as an empty result does; any
    other value fails its conversion."""
    k, f = shape.kind, shape.form
    a = referenced(answer)
    if answer is NULL and isinstance(k, K.Bstr):
        return NullResult()
    if answer is EMPTY or (answer is NULL and (isinstance(k, (K.Interface, K.Record)) or k in (K.DATE, K.GUID)
                                               or f.array)):
        return EmptyResult()
    v = a.value
    if f.array:
        if isinstance(v, tuple) and v[0] == "array" and v[1] == element_vt(k):
            return Result([in_java(k, v[2])])  # by reference: the array of the declared type it leads to
        if isinstance(k, K.Record) and isinstance(v, tuple) and v[0] == "array":
            return NO_RECORDS
        return com_error(DISP_E_TYPEMISMATCH)
    if isinstance(k, K.Record) and isinstance(v, tuple) and v[0] == "record":
        return OTHER_RECORD
    vt = bridge_vt(k)
    if vt is None:
        return com_error(DISP_E_TYPEMISMATCH)
    c = converted(answer, vt, build)
    if isinstance(c, Fails):
        return com_error(c.hr)
    return Result(in_java(k, c.value))


def in_java(k, value):
    """A converted value in the kind's Java terms."""
    if isinstance(value, tuple) and value[0] == "token":
        return value[1]
    if k is K.CY:
        return value * 10000
    if k is K.DATE:
        return date_of(value)
    if k is K.COLOR:
        # An OLE_COLOR the platform cannot translate (a boolean true's
        # 0xFFFFFFFF) is black, the wrapper's rule.
        value &= 0xFFFFFFFF
        if value >> 24:
            return (0, 0, 0)
        return (value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF)
    if k is K.BOOL:
        return bool(value)
    if k in (K.R4, K.R8):
        return float(value)
    return value


def platform_checks(shape, build):
    """(answer, VARTYPE, HRESULT) of each answer the server asks the
    platform's VariantChangeType about: the conversion the wrapper makes,
    and what it must answer (0: it converts)."""
    vt = bridge_vt(shape.kind)
    if vt is None or shape.form.array:
        return []
    out = []
    for a in answers(shape):
        c = converted(a, vt, build)
        out.append((a, vt, 0 if isinstance(c, Converts) else c.hr))
    return out
