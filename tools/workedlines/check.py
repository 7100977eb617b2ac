#!/usr/bin/env python3
# Worked-line checker: finds lines of the worked calculations whose shown figures do not give their shown result.
# Usage: check.py [--pagedump PATH] [--targets T...] [--set I=VALUE] [--calculators [--values V,V,...]]
#                 [--subjects SEED...] [--dir DIR] [--second] [--unparsed] [--rows] [DUMPDIR...]
# It runs pagedump over the targets (default 9-958) into DIR (or a temporary folder), each position on its own with
# --set, the calculators (every option, each value set typed in and Test pressed) and the assessment subjects (each
# seed), or reads dumps already made. It rebuilds each worked row from the "calc:" and "text:" records by their
# positions: two statements side by side on one baseline are two rows; fractions are read by their levels, a
# numerator or denominator holding fractions of its own read the same way; indices, powers and subscripts sit a few
# units off the line (sin^-1, 10^0.25, Log_e, Log_2); a working carried onto a second line or written a step a line
# is joined. A calculator's result labels are read as rows too. It works each expression from the figures as shown
# and compares it with the first result after it at that result's own printed precision; earlier forms of the
# same working in a chain must lie within what their rounded figures allow. Findings print as
# "position | row text | evaluated | shown"; --second also checks the unit-prefixed result that follows a plain one
# (within one in its last digit); --unparsed lists the rows it could not read; --rows lists the others with how
# they were read. Rows in names only (formulas) count as symbolic, rows of 0s and 1s as binary or Boolean, working
# with no result after it apart: none of them is a finding.
import argparse
import glob
import math
import os
import re
import subprocess
import sys
import tempfile

PREFIXES = {'p': 1e-12, 'n': 1e-9, 'µ': 1e-6, 'u': 1e-6, 'm': 1e-3, 'c': 1e-2, 'k': 1e3, 'K': 1e3, 'M': 1e6,
            'G': 1e9}
UNITS = {'V', 'A', 'W', 'R', 'Ω', 'Hz', 'F', 'H', 's', 'S', 'C', 'J', 'N', 'T', 'Wb', 'VA', 'var', 'VAR', 'Wh',
         'g', 'm', 'm²', 'm³', 'm/s', 'm/s²', 'dB', '°', '%', 'Ohms', 'ohms', 'Ohm', 'h', 'rpm', 'mph', 'Pa',
         'bytes', 'Kbytes/sec', 'bytes/sec', 'Wb/sec', 'st', 'nd', 'rd', 'th', 'V/ms', 'V/s', 'V/µs', 'rad',
         'A/V', 'mA/V', 'lx', 'hours', 'miles', 'min', 'mins', 'sec', 'secs', 'km', 'kg', 'cm', 'cm²', 'mm', 'mm²', 'cm/s', 'cm/s²',
         'g/cm', 'g/cm³', 'kWh', 'bits', 'Hz', 'turns', 'T', 'At', 'A/m', 'H/m'}
NUMBER = re.compile(r'(?:\d{1,3}(?:,\d{3})+(?:\.\d*)?|\d+\.?\d*|\.\d+)(?:E[+-]?\d+)?')
SUFFIX = re.compile(r"[A-Za-zµΩ°%²³/]+")
CURRENCY = '£$€'
FUNCTIONS = ['sin-1', 'cos-1', 'tan-1', 'sin', 'cos', 'tan', 'log', 'ln', 'exp', 'antilog', 'Sin-1', 'Cos-1',
             'Tan-1', 'Sin', 'Cos', 'Tan', 'Log', 'Ln']


FUNCTION_NAMES = {f.lower() for f in FUNCTIONS} | {'e', 'pi'}


class Unreadable(Exception):
    pass


def suffix_scale(suffix, ignore_units):
    """The factor a unit suffix stands for (kΩ is 1000), or None when the suffix is no unit."""
    if not suffix:
        return 1.0
    if suffix in UNITS or suffix in ('k', 'M') or (suffix[0] in PREFIXES and suffix[1:] in UNITS):
        if ignore_units:
            return 1.0
        if suffix in UNITS and not (suffix[0] in PREFIXES and suffix[1:] in UNITS):
            return 1.0
        if suffix in ('k', 'M'):
            return PREFIXES[suffix]
        # A prefix is squared or cubed with a length (mm², cm³), not with a rate (cm/s² is centimetres per second²).
        power = 2 if suffix[1:] == 'm²' else 3 if suffix[1:] == 'm³' else 1
        return PREFIXES[suffix[0]] ** power
    return None


def tokens(text):
    out = []
    i = 0
    s = text.replace('−', '-').replace('\u00a0', ' ')
    while i < len(s):
        c = s[i]
        if c.isspace():
            i += 1
            continue
        if c in CURRENCY:
            i += 1
            continue
        based = re.match(r'log_(\d+)\s*', s[i:], re.I)
        if based:
            if out and out[-1][0] == 'num':
                out.append(('op', '×'))
            out.append(('fn', 'log_' + based.group(1)))
            i += based.end()
            continue
        fn = next((f for f in FUNCTIONS if s.startswith(f, i) and not s[i + len(f):i + len(f) + 1].isalpha()), None)
        if fn:
            if out and out[-1][0] == 'num':
                out.append(('op', '×'))  # 20 log
            out.append(('fn', fn.lower()))
            i += len(fn)
            continue
        constant = next(((name, value) for name, value in (('π', math.pi), ('pi', math.pi), ('e', math.e))
                         if s.startswith(name, i) and not s[i + len(name):i + len(name) + 1].isalpha()
                         and not (i and s[i - 1].isalpha())), None)
        if constant:
            if out and (out[-1][0] == 'num' or out[-1] == ('op', ')')):
                out.append(('op', 'juxtaposed'))  # 2π, 0.4π
            out.append(('num', constant[1], None, ''))
            i += len(constant[0])
            continue
        if c in '[(' and out and out[-1][0] == 'num':
            out.append(('op', 'juxtaposed'))  # 2(470 + 53.70)
        if c in '[]':
            out.append(('op', '(' if c == '[' else ')'))
            i += 1
            continue
        m = NUMBER.match(s, i)
        if m:
            i = m.end()
            suffix = ''
            u = SUFFIX.match(s, i)
            if u and not s.startswith('²', i) and not s.startswith('³', i) and not s.startswith('/', i):
                suffix = u.group(0)
                i = u.end()
            out.append(('num', float(m.group(0).replace(',', '')), m.group(0), suffix))
            continue
        if c in '×*÷/+-()²³√^':
            out.append(('op', c))
            i += 1
            continue
        raise Unreadable(s[i:])
    return out


class Evaluator:
    def __init__(self, toks, degrees, log10, ignore_units, quadrant=False):
        self.quadrant = quadrant
        self.t = toks
        self.i = 0
        self.degrees = degrees
        self.log10 = log10
        self.ignore_units = ignore_units

    def peek(self):
        return self.t[self.i] if self.i < len(self.t) else None

    def take(self):
        tok = self.peek()
        self.i += 1
        return tok

    def expression(self):
        value = self.term()
        while self.peek() in (('op', '+'), ('op', '-')):
            op = self.take()[1]
            rhs = self.term()
            value = value + rhs if op == '+' else value - rhs
        return value

    def term(self):
        value = self.unary()
        while self.peek() in (('op', '×'), ('op', '*'), ('op', '÷'), ('op', '/')):
            op = self.take()[1]
            rhs = self.unary()
            if op in '×*':
                value *= rhs
            else:
                if rhs == 0:
                    raise Unreadable('division by zero')
                value /= rhs
        return value

    def unary(self):
        if self.peek() == ('op', '-'):
            self.take()
            return -self.unary()
        if self.peek() == ('op', '+'):
            self.take()
            return self.unary()
        return self.power()

    def power(self):
        value = self.postfix()
        while self.peek() == ('op', 'juxtaposed'):  # 2π and 2(a + b) bind before ÷ does
            self.take()
            value *= self.postfix()
        if self.peek() == ('op', '^'):
            self.take()
            exponent = self.unary()
            if value < 0 and exponent != int(exponent):
                raise Unreadable('root of a negative')
            value = value ** exponent
        return value

    def postfix(self):
        value = self.primary()
        while self.peek() in (('op', '²'), ('op', '³')):
            value = value ** (2 if self.take()[1] == '²' else 3)
        return value

    def primary(self):
        tok = self.take()
        if tok is None:
            raise Unreadable('end')
        if tok[0] == 'num':
            scale = suffix_scale(tok[3], self.ignore_units)
            if scale is None:
                raise Unreadable('unit ' + tok[3])
            return tok[1] * scale
        if tok == ('op', '('):
            value = self.expression()
            if self.take() != ('op', ')'):
                raise Unreadable('parenthesis')
            return value
        if tok == ('op', '√'):
            value = self.postfix()
            if value < 0:
                raise Unreadable('root of a negative')
            return math.sqrt(value)
        if tok[0] == 'fn':
            arg = self.postfix()
            return self.function(tok[1], arg)
        raise Unreadable(str(tok))

    def function(self, name, x):
        to_rad = math.pi / 180 if self.degrees else 1.0
        try:
            if name == 'sin':
                return math.sin(x * to_rad)
            if name == 'cos':
                return math.cos(x * to_rad)
            if name == 'tan':
                return math.tan(x * to_rad)
            if name.endswith('-1'):
                f = {'sin-1': math.asin, 'cos-1': math.acos, 'tan-1': math.atan}[name]
                value = f(x) / to_rad
                if name == 'tan-1' and self.quadrant:
                    # The angle of a phasor in the quadrant its signs put it in: 180° away from the principal one.
                    value -= math.copysign(180 if self.degrees else math.pi, value)
                return value
            if name == 'log':
                return math.log10(x) if self.log10 else math.log(x)
            if name == 'ln':
                return math.log(x)
            if name.startswith('log_'):
                return math.log(x, int(name[4:]))
            if name == 'exp':
                return math.exp(x)
            if name == 'antilog':
                return 10 ** x
        except (ValueError, OverflowError):
            raise Unreadable('domain')
        raise Unreadable(name)


def root_readings(text):
    """The expression read with a square root over each span of its tokens: a root's sign is drawn, not
    written, so the dump shows its radicand bare."""
    toks = tokens(text)
    out = []
    for i in range(len(toks)):
        for j in range(i + 1, len(toks) + 1):
            trial = toks[:i] + [('op', '√'), ('op', '(')] + toks[i:j] + [('op', ')')] + toks[j:]
            for ignore in (False, True):
                try:
                    e = Evaluator(trial, True, True, ignore)
                    v = e.expression()
                    if e.peek() is None:
                        out.append(v)
                except (Unreadable, ZeroDivisionError, OverflowError, ValueError):
                    pass
    return out


def evaluations(text):
    """Every reading of the expression: trigonometry in degrees or radians, Log as log10 or ln, units applied or
    not."""
    toks = tokens(text)
    if not any(t[0] == 'num' for t in toks):
        raise Unreadable('no number')
    if not any(t[0] == 'fn' or (t[0] == 'op' and t[1] not in '()+-') or
               (t[0] == 'op' and t[1] in '+-' and i and (toks[i - 1][0] == 'num' or toks[i - 1] == ('op', ')')))
               for i, t in enumerate(toks)):
        raise Unreadable('no operation')  # a value in brackets or with its sign: nothing worked
    values = []
    for degrees in (True, False):
        for log10 in (True, False):
            for ignore in (False, True):
                for quadrant in ((False, True) if ('fn', 'tan-1') in toks else (False,)):
                    e = Evaluator(toks, degrees, log10, ignore, quadrant)
                    v = e.expression()
                    if e.peek() is not None:
                        raise Unreadable('trailing ' + str(e.peek()))
                    values.append(v)
    return values


RESULT = re.compile(r'^\s*(-?[' + CURRENCY + r']?)\s*(\(?)\s*([+-]?j?-?)\s*((?:\d+\.?\d*|\.\d+)(?:E[+-]?\d+)?)\s*(\)?)\s*'
                    r'([A-Za-zµΩ°%²³/]*)\s*([A-Za-z ./²³-]*)(?:\s*[:,;]\s+\D.*|\s*:\s*1)?$')


def result_of(text):
    """A shown result: its value as written, its decimals, and the scales its unit suffix may stand for."""
    m = RESULT.match(text)
    if not m or (m.group(2) and not m.group(5)):
        raise Unreadable('result ' + text)
    number = m.group(4)
    if 'E' in number:
        mantissa, exponent = number.split('E')
        decimals = (len(mantissa.split('.')[1]) if '.' in mantissa else 0) - int(exponent)
    else:
        decimals = len(number.split('.')[1]) if '.' in number else 0
    value = float(number) * (-1 if '-' in m.group(3) + m.group(1) else 1)  # +j4.38: the imaginary part's figure
    suffix = m.group(6)
    scales = {1.0}
    scale = suffix_scale(suffix, False)
    if scale is None:
        suffix = ''  # a unit this checker does not know (lx, r.p.m.): taken as written, unscaled
    if scale:
        scales.add(scale)
    # Lengths, areas and volumes worked in centimetres and shown in metres.
    scales |= {'m': {100.0, 1000.0}, 'm²': {1e4}, 'm³': {1e6}}.get(suffix, set())
    # Masses worked in kilograms and shown in grams.
    scales |= {1e-3} if suffix == 'g' else set()
    # A rate per millisecond or microsecond worked per second.
    per = re.fullmatch(r'.+/([mµu])s', suffix)
    if per:
        scales.add(1 / PREFIXES[per.group(1)])
    # A fraction shown as a percentage.
    scales |= {0.01} if suffix == '%' else set()
    return value, decimals, scales, suffix


def agrees(evaluated, shown, decimals, scale, slack=0):
    unit = 10.0 ** (-decimals)
    worked = evaluated / scale
    return abs(worked - shown) <= unit * (0.5 + slack) * (1 + 1e-9) + 1e-12 * max(1.0, abs(shown))


def split_equals(row):
    # " = " splits the segments; "=" at a piece's start or end does too.
    return [seg.strip() for seg in row.split('=')]


# Figures joined by an operation: a segment of a worked line, not a statement of one value or a formula in names.
WORKING = r'[\d.)²]\s*[A-Za-zµΩ°%]*\s*[×*÷/+√-]\s*[(\d.√-]|\d²'


NAME = re.compile(r"(?<![\d.A-Za-z_µ])[A-Za-zΩøαβθηλµ_][A-Za-z0-9_'µ]*")


UNKNOWN = re.compile(r'(?<=\d)[abcnxyz](?![A-Za-z])')


def symbolic(row):
    """A row whose working is written in names (a formula, or names mixed with a figure or two) and whose every
    all-figure segment is a bare value: nothing in it can be worked, and nothing in it is wrong."""
    if UNKNOWN.search(row) or re.search(r'(?<![A-Za-z_\'])[abxy](?![A-Za-z_\'])', row):
        return True  # algebra: an equation in unknowns, worked in steps
    named = False
    for seg in split_equals(row):
        names = [n for n in NAME.findall(seg) if n.lower() not in FUNCTION_NAMES and not re.match(r'log_\d+$', n, re.I)]
        names += UNKNOWN.findall(seg)  # 5x, 8a: an unknown with its coefficient
        if names:
            named = True
            # Names around a stray figure ("2 × Iry × Ibr", "[Line Voltage / 3]") are a formula; two figures joined
            # by an operation are working all the same ("Check ..Total I = 0.076 + 0.012").
            figures = NAME.sub(lambda m: m.group(0) if re.match(r'log_\d+$', m.group(0), re.I) else ' ', re.sub(r'\d*\.?\d+[abcnxyz](?![A-Za-z])', ' ', seg))
            if re.search(r'(?<![\w.])(?:\d+\.?\d*|\.\d+)[\s)]*[×*÷/+-][\s(]*(?:\d+\.?\d*|\.\d+)', figures):
                return False
        elif re.search(WORKING, seg):
            return False  # figures worked that this checker could not read
    return named


LABEL = re.compile(r"^\s*(?:\d+\)\.?|\.*or\.*|[A-Za-z][^=\d×÷/+*]*?[A-Za-z.:)])\s+(?=[(\[\d.√-])")


def strip_label(seg):
    """The segment without a label written before its figures; a function name ("ln 1.5") is no label."""
    m = LABEL.match(seg)
    if not m:
        return seg
    words = list(re.finditer(r'\S+', seg[:m.end()]))
    while words and words[-1].group(0).lower() in FUNCTION_NAMES:
        words.pop()
    return seg[words[-1].end():] if words else seg


def working(seg):
    """The values of a segment's working, read past a label written before its figures ("Check  10.10 + 13.50",
    "4).  9 × 6")."""
    try:
        return evaluations(seg)
    except (Unreadable, ZeroDivisionError, OverflowError, ValueError, TypeError):
        stripped = strip_label(seg)
        if stripped == seg:
            raise
        return evaluations(stripped)


def figure_range(seg):
    """The least and greatest values the segment's working takes with each figure anywhere within the rounding
    its printed digits allow: the spread a line worked from rounded figures may show."""
    toks = tokens(strip_label(seg))
    spots = [i for i, t in enumerate(toks) if t[0] == 'num' and t[2] is not None]
    if len(spots) > 8:
        raise Unreadable('too many figures')
    values = []
    for corner in range(2 ** len(spots)):
        trial = list(toks)
        for bit, i in enumerate(spots):
            text = trial[i][2]
            decimals = len(text.split('.')[1]) if '.' in text and 'E' not in text else 0
            half = 0.5 * 10.0 ** (-decimals) if '.' in text else 0.0  # whole numbers taken as exact
            trial[i] = ('num', trial[i][1] + (half if corner >> bit & 1 else -half), trial[i][2], trial[i][3])
        for degrees, ignore, quadrant in ((d, i, q) for d in (True, False) for i in (False, True)
                                          for q in (False, True)):
            if True:
                e = Evaluator(trial, degrees, True, ignore, quadrant)
                try:
                    v = e.expression()
                except (Unreadable, ZeroDivisionError, OverflowError, ValueError, TypeError):
                    continue
                if e.peek() is None:
                    values.append(v)
    if not values:
        raise Unreadable('no reading')
    return values


def binary_only(row):
    """A line of binary or Boolean working: every figure a 0 or a 1, where 1 + 1 is 0 carry 1 or 1."""
    figures = NUMBER.findall(row)
    return bool(figures) and all(f in ('0', '1') or set(f) <= {'0', '1'} for f in figures)


def remainder_row(work, shown):
    """A division shown as a whole quotient and a remainder (45 ÷ 17 = 2 remainder 11): whether it is right."""
    m = re.match(r'^\s*\(*\s*(\d+)\s*\)*\s*[÷/]\s*\(*\s*(\d+)\s*\)*\s*$', work)
    r = re.match(r'^\s*(\d+)\s+remainder\s+(\d+)', shown)
    if not m or not r:
        return None
    a, b, q, rest = (int(v) for v in (m.group(1), m.group(2), r.group(1), r.group(2)))
    return a == q * b + rest and 0 <= rest < b


def check_row(row, second):
    """None when the row reads right, a finding tuple when not; raises Unreadable when no pair can be read."""
    segs = split_equals(row)
    try:
        outcome = check_pairs(segs, second)
    except Unreadable:
        if binary_only(row):
            return ('binary', None)
        raise
    if outcome and outcome[0] in ('first', 'second') and binary_only(row):
        return ('binary', None)
    return outcome


def check_pairs(segs, second):
    for k in range(len(segs) - 1):
        remainder = remainder_row(segs[k], segs[k + 1])
        if remainder is not None:
            return None if remainder else ('first', segs[k], 0.0, segs[k + 1])
        try:
            values = working(segs[k])
        except (Unreadable, ZeroDivisionError, OverflowError, ValueError, TypeError):
            if k + 2 == len(segs):
                # A value set equal to its working ("125 = 1.25 × 100", "8 = 2 × 2 × 2").
                value = strip_label(segs[k])
                if not re.fullmatch(r'\s*\(?-?[\d.,]+\)?\s*[A-Za-zµΩ°%]{0,3}\s*', value):
                    continue
                try:
                    values = working(segs[k + 1])
                    shown, decimals, scales, suffix = result_of(value)
                except (Unreadable, ZeroDivisionError, OverflowError, ValueError, TypeError):
                    continue
                if any(agrees(v, shown, decimals, s) for v in values for s in scales):
                    return None
                return ('first', segs[k + 1], values[0], segs[k])
            continue
        if k + 2 < len(segs) and not re.search(r'\d', segs[k + 1]):
            segs = segs[:k + 1] + segs[k + 2:]  # "200 × 3.50 = Energy Transferred = 700J": the result after its name
        try:
            shown, decimals, scales, suffix = result_of(segs[k + 1])
        except Unreadable:
            continue  # the next segment is another form of the working (a fraction reduced), not a result
        # Earlier forms of the same working in a chain (= sin 45 × 75 = 0.707 × 75 = 53.03): each within what its
        # rounded figures allow.
        j = k - 1
        while j >= 0:
            try:
                working(segs[j])  # working, not a label or a bare value
                spread = figure_range(segs[j])
            except (Unreadable, ZeroDivisionError, OverflowError, ValueError, TypeError):
                break
            unit = 0.5 * 10.0 ** (-decimals) * (1 + 1e-9)
            # Each reading (degrees or radians, units or not) spreads on its own; any reading that covers the result
            # will do.
            if not any(min(spread) / sc - unit - 1e-12 * abs(shown) <= shown <= max(spread) / sc + unit + 1e-12 * abs(shown)
                       for sc in scales):
                return ('first', segs[j], min(spread, key=lambda v: abs(v - shown)), segs[k + 1])
            j -= 1
        ok = any(agrees(v, shown, decimals, s) for v in values for s in scales)
        if not ok:
            # A square root drawn as a sign beside its radicand: the radicand's root.
            try:
                roots = root_readings(segs[k])
            except Unreadable:
                roots = root_readings(strip_label(segs[k]))
            if any(agrees(r, shown, decimals, s) for r in roots for s in scales):
                return ('root', None)
            best = min((v / s for v in values for s in scales),
                       key=lambda c: abs(c - shown) / max(abs(shown), 1e-300))
            return ('first', segs[k], best, segs[k + 1])
        if second and k + 2 < len(segs) and not suffix:
            try:
                shown2, decimals2, scales2, suffix2 = result_of(segs[k + 2])
            except Unreadable:
                return None
            if suffix2 and len(scales2) > 1:
                # A name that gives its unit ("C(pF) = ..."): the plain result is in that unit.
                named = re.search(r'\(([pnµumkM])[A-Za-zΩ]*\)\s*$', segs[0])
                if named:
                    values = [v * PREFIXES[named.group(1)] for v in values]
                if not any(agrees(v, shown2, decimals2, s, slack=1) for v in values for s in scales2):
                    s = min(scales2)
                    return ('second', segs[k], values[0] / s, segs[k + 2])
        return None
    if not any(re.search(WORKING, seg) for seg in segs):
        return ('plain', None)
    if len(segs) == 2 and all(segs):
        # Working set equal to working ("39.35² = 31.88² + 23.07²"): the two agree within what their rounded figures
        # allow.
        try:
            working(segs[0])
            working(segs[1])
            left, right = figure_range(segs[0]), figure_range(segs[1])
        except (Unreadable, ZeroDivisionError, OverflowError, ValueError, TypeError):
            left = right = None
        if left and right:
            slack = 1e-9 * max(abs(v) for v in left + right)
            if min(left) - slack <= max(right) and min(right) - slack <= max(left):
                return None
            mid = (min(right) + max(right)) / 2
            return ('first', segs[0], min(left, key=lambda v: abs(v - mid)), f'{segs[1]} (that is {mid:.10g})')
    if re.search(WORKING, segs[-1]) and not re.search(r'\d', ''.join(segs[:-1])):
        return ('open', None)  # working stated with no result after it ("Sum = 23.60 + 13.50")
    raise Unreadable('no expression = result')


def records(path, kind):
    out = []
    with open(path, encoding='utf-8') as f:
        for line in f:
            if not line.startswith(kind + ': '):
                continue
            parts = line.rstrip('\n').split(' ', 4)
            if len(parts) < 5:
                continue
            try:
                x, y = float(parts[1]), float(parts[2])
            except ValueError:
                continue
            text = parts[4]
            if text.strip():
                out.append((x, y, text))
    # A text written again at the same place (a check redrawn for new entries) stands over the one before it.
    last = {(x, y): i for i, (x, y, _) in enumerate(out)}
    return [p for i, p in enumerate(out) if last[(p[0], p[1])] == i]


CHAR_WIDTH = 6.0  # the narrowest a character of the worked rows is drawn, in picture units
COLUMN_GAP = 8.0  # white space that parts two side-by-side columns of working
WIDE_GAP = 40.0  # white space that no row of working leaves within itself
RESULT_END = re.compile(r'=\s*[' + CURRENCY + r']?\(?-?\s*[\d.][^=]*$')
OPERATOR_PIECE = re.compile(r'^\s*[+×÷*/−-]|[+×÷*/−(-]\s*$')


def levels(items):
    """The distinct heights of the texts, lines within 1.5 units taken as one."""
    out = []
    for y in sorted(p[1] for p in items):
        if not out or y - out[-1][0] > 1.5:
            out.append([y])
        else:
            out[-1].append(y)
    return [sum(level) / len(level) for level in out]


def parse_block(items):
    """(display, work, readable) for texts stacked in one box: one line, a fraction, or a line with fractions and
    powers around it, each numerator and denominator read the same way in turn."""
    if not items:
        return '', '', False
    heights = levels(items)
    if len(heights) == 1:
        text = ' '.join(p[2] for p in sorted(items, key=lambda p: p[0]))
        return text, text, True
    def rank(h):
        on = [p for p in items if abs(p[1] - h) <= 1.5]
        return (sum(1 for p in on if OPERATOR_PIECE.search(p[2])), len(on))
    best = max(rank(h) for h in heights)
    if best[0] == 0 and len(heights) == 2:
        top = [p for p in items if abs(p[1] - heights[0]) <= 1.5]
        bottom = [p for p in items if abs(p[1] - heights[1]) <= 1.5]
        return fraction(parse_block(top), parse_block(bottom))
    mains = [h for h in heights if rank(h) == best]
    return parse_line(items, mains[len(mains) // 2])


def fraction(num, den):
    return ('[' + num[0] + ' / ' + den[0] + ']', '((' + num[1] + ') / (' + den[1] + '))', num[2] and den[2])


def parse_line(items, base):
    """(display, work, readable) for a line at height base with the fractions, powers and subscripts around it.
    A text up to 4 units above or below the line is an index or a subscript beside the text before it; one
    further up or down is a numerator, a denominator or a power."""
    flow = sorted((p for p in items if abs(p[1] - base) <= 4), key=lambda p: p[0])
    rest = [p for p in items if abs(p[1] - base) > 4]
    display, work, ok = [], [], [True]
    bounds = [-1e9] + [p[0] for p in flow] + [1e9]

    def place(cluster):
        above = [p for p in cluster if p[1] < base]
        below = [p for p in cluster if p[1] > base]
        if above and below:
            d, w, r = fraction(parse_block(above), parse_block(below))
            display.append(d)
            work.append(w)
        else:
            d, w, r = parse_block(above or below)
            attach(d, w, bool(above))
        ok[0] = ok[0] and r

    def attach(d, w, above):
        if above:
            display.append('^' + d)
            if w.strip() == '-1' and re.search(r'(sin|cos|tan)\s*$', work[-1] if work else '', re.I):
                work[-1] = work[-1].rstrip() + '-1'
            else:
                work.append('^(' + w + ')')
        else:
            display.append('_' + d)
            if w.strip() == 'e' and re.search(r'log\s*$', work[-1] if work else '', re.I):
                work[-1] = re.sub(r'log\s*$', 'ln', work[-1], flags=re.I)
            elif w.strip().isdigit() and re.search(r'log\s*$', work[-1] if work else '', re.I):
                work[-1] = work[-1].rstrip() + '_' + w.strip()  # the logarithm to that base
            else:
                work.append('_' + re.sub(r'\W', '', w))  # a subscript is part of a name

    for g in range(len(flow) + 1):
        gap = [p for p in rest if bounds[g] < p[0] < bounds[g + 1] or (g == 0 and p[0] == bounds[1])]
        for cluster in clusters(gap):
            place(cluster)
        if g < len(flow):
            p = flow[g]
            if abs(p[1] - base) <= 1.5:
                display.append(p[2])
                work.append(p[2])
            else:
                attach(p[2], p[2], p[1] < base)
    return ' '.join(display), ' '.join(work), ok[0]


def clusters(gap):
    """The texts between two pieces of a line in the groups that overlap across: a fraction's numerator and
    denominator overlap, a power after it stands clear to its right."""
    out = []
    for p in sorted(gap, key=lambda q: q[0]):
        if out and p[0] <= max(q[0] + CHAR_WIDTH * len(q[2].strip()) for q in out[-1]):
            out[-1].append(p)
        else:
            out.append([p])
    return out


def nested(side):
    """Whether the texts on one side of a bar are a line of their own with fractions on it."""
    heights = levels(side)
    return len(heights) >= 3 and any(OPERATOR_PIECE.search(p[2]) for p in side
                                     if heights[0] + 1.5 < p[1] < heights[-1] - 1.5)


def end_of(p):
    return p[0] + CHAR_WIDTH * len(p[2].rstrip())


def columns(pieces, around):
    """The pieces of one baseline parted into side-by-side rows: a piece that starts a new statement (a name
    with its own "=") after a finished result, with white space between, begins another row; so does any piece
    after a wide stretch that nothing above or below the line bridges (a table's cells, another row's numerator
    standing on this row's line)."""
    groups = [[pieces[0]]]
    for i, p in enumerate(pieces[1:], 1):
        prev = groups[-1][-1]
        text = p[2].lstrip()
        names_statement = bool(re.match(r"[A-Za-zÀ-ÿ'(]", text)) and (
            re.search(r'[^=\s]\s*=', text) or (i + 1 < len(pieces) and '=' in pieces[i + 1][2]
                                              and not RESULT_END.search(pieces[i + 1][2].split('=')[0] + '=0')))
        gap = p[0] - end_of(prev)
        covered = sorted((q[0], end_of(q)) for q in around if q[0] < p[0] and end_of(q) > end_of(prev))
        reach = end_of(prev)
        for lo, hi in covered:
            if lo - reach >= WIDE_GAP:
                break
            reach = max(reach, hi)
        if (RESULT_END.search(prev[2]) and names_statement and gap >= COLUMN_GAP) or p[0] - reach >= WIDE_GAP:
            groups.append([p])
        else:
            groups[-1].append(p)
    return groups


def same_name(first, second):
    """Whether the second line only gives the result of the first's name ("CMRR = 81.58 dB" under "CMRR = ...")."""
    a, b = split_equals(first), split_equals(second)
    return len(a) > 1 and len(b) == 2 and bool(a[0]) and a[0] == b[0] and bool(RESULT.match(b[1]))


def rows_of(items):
    """Worked rows rebuilt from positioned texts: (row text for display, row text to work, unreadable)."""
    baselines = sorted({round(y, 1) for x, y, t in items if '=' in t})
    used = set()
    rows = []
    pending = None  # a line of working with no result yet, which the next line may carry on
    last_base = None
    for base in baselines:
        line = sorted(((x, y, t) for x, y, t in items if abs(y - base) < 1.5), key=lambda p: p[0])
        if not any(re.search(r'=\s*[' + CURRENCY + r']?\(?-?\s*[\d.]', p[2]) for p in line):
            if not (line and line[0][2].rstrip().endswith('=')):
                pending = (base, line[0][0], line[0][2], None) if len(line) == 1 else None
                continue
        around = [p for p in items if '=' not in p[2] and 1.5 < abs(p[1] - base) and -16 <= p[1] - base <= 12]
        groups = columns(line, around)
        for gi, group in enumerate(groups):
            xlo = end_of(groups[gi - 1][-1]) if gi else -1e9
            if re.match(r'\s*[=+×÷*/−-]', group[0][2]):
                # A row that opens with a fraction before its first piece: its numerator and denominator to the
                # left, unless they are the lower part of something bigger (a fraction over a fraction).
                lead = [p for p in around if xlo < p[0] < group[0][0] and p not in used]
                span = (min((p[0] for p in lead), default=0), group[0][0])
                deeper = [p for p in items if '=' not in p[2] and 12 < abs(p[1] - base) <= 26
                          and span[0] <= p[0] < span[1]]
                xlo = min(p[0] for p in lead) - 1 if lead and not deeper else group[0][0]
            else:
                xlo = max(xlo, group[0][0])
            xhi = groups[gi + 1][0][0] if gi + 1 < len(groups) else 1e9
            row = row_of(items, base, group, xlo, xhi, used)
            if row and pending and gi == 0 and 0 < base - pending[0] <= 35 and (
                    (re.match(r'\s*[/×÷]', row[1]) and group[0][0] > pending[1]) or
                    (re.match(r'\s*=', row[1]) and group[0][0] >= pending[1] - 3) or
                    (pending[2].rstrip().endswith('=') and group[0][0] > pending[1]) or
                    same_name(pending[2], row[1])):
                # The second line of a working too long for one: "/ (1 / 10000 + ...) = 2.01V" under its first, or
                # the next step of a working written a step a line ("= 0.707 × 75" over "= 53.03cm").
                if pending[3] is not None:
                    rows.remove(pending[3])
                if same_name(pending[2], row[1]):
                    # "CMRR = 20 log (12000)" over "CMRR = 81.58 dB": the name said again before the result.
                    row = (row[0].split('=', 1)[1], row[1].split('=', 1)[1], row[2])
                    row = (pending[2] + ' =' + row[0], pending[2] + ' =' + row[1], row[2])
                else:
                    row = (pending[2] + ' ' + row[0], pending[2] + ' ' + row[1], row[2])
            if row:
                rows.append(row)
                last_base = base
        last = rows[-1] if rows else None
        pending = None
        if last and len(groups) == 1 and not RESULT.match(split_equals(last[1])[-1]) \
                and re.search(r'[\d)][A-Za-zµΩ°%²³]{0,3}\s*\)?\s*$|=\s*$', last[1]) \
                and abs(last_base - base) < 1.5:
            pending = (base, groups[0][0][0], last[1], last)
    return rows


def row_of(items, base, pieces, xlo, xhi, used):
    has_result = any(re.search(r'=\s*[' + CURRENCY + r']?\(?-?\s*[\d.]', p[2]) for p in pieces)
    # A fraction over a root: its name stands a few units above the line its denominator and result share.
    if has_result and not pieces[0][2].lstrip().startswith('=') and '=' not in pieces[0][2]:
        names = [(x, y, t) for x, y, t in items if 3 <= base - y <= 8 and x < pieces[0][0]
                 and t.rstrip().endswith('=')]
        if names:
            over_root = max(names, key=lambda n: n[1])
            left, right = over_root[0], max(p[0] for p in pieces if '=' in p[2])
            numerator = [(x, y, t) for x, y, t in items if 8 <= base - y <= 20 and left < x < right]
            result = [p for p in pieces if p[2].lstrip().startswith('=')]
            under = [p for p in pieces if p not in result]
            if not numerator or not result or not under:
                return None
            display = (over_root[2] + ' [' + ' '.join(t for _, _, t in numerator) + ' / ' +
                       ' '.join(p[2] for p in under) + '] ' + result[0][2])
            work = (over_root[2] + ' ((' + ' '.join(t for _, _, t in numerator) + ') / (' +
                    ' '.join(p[2] for p in under) + ')) ' + result[0][2])
            return (display, work, len(result) > 1)
    name = pieces[0]
    if name[2].rstrip().endswith('='):
        # A fraction whose numerator or denominator holds fractions of its own: the name stands at the level of
        # the main bar, the result beside it or at the level of the lower line.
        after = [p for p in pieces[1:] if RESULT_END.search(p[2]) or re.match(r'\s*=\s*[' + CURRENCY + r']?\(?-?\s*[\d.]', p[2])]
        results = after or sorted((p for p in items if p[0] > name[0] and xlo <= p[0] < xhi and -5 <= p[1] - base <= 20
                                   and re.match(r'\s*=\s*[' + CURRENCY + r']?\(?-?\s*[\d.]', p[2])),
                                  key=lambda p: p[0])
        if results:
            result = results[0]
            region = [p for p in items if name[0] < p[0] < result[0] and '=' not in p[2] and p not in used
                      and -24 <= p[1] - base <= 28 and abs(p[1] - base) > 1.5]
            above = [p for p in region if p[1] < base]
            below = [p for p in region if p[1] > base]
            flat = [p for p in pieces[1:] if p[0] < result[0]]
            if above and below and (nested(above) or nested(below)) and not flat:
                for p in region:
                    used.add(p)
                d, w, r = fraction(parse_block(above), parse_block(below))
                tail = [p for p in items if abs(p[1] - result[1]) < 1.5 and p[0] >= result[0] and p[0] < xhi]
                tail_text = ' '.join(p[2] for p in sorted(tail, key=lambda p: p[0]))
                return (name[2] + ' ' + d + ' ' + tail_text, name[2] + ' ' + w + ' ' + tail_text, not r)
    if not has_result:
        return None
    left = xlo
    right = max(p[0] for p in pieces if '=' in p[2])
    extra = [(x, y, t) for x, y, t in items
             if '=' not in t and left < x < min(right, xhi) and (-16 <= y - base <= -1.5 or 1.5 <= y - base <= 12)
             and (x, y, t) not in used]
    for p in extra:
        used.add(p)
    d, w, r = parse_line(pieces + extra, base)
    return (d, w, not r or bool(re.match(r'\s*[+×÷*](?![A-Za-z])', w)))


def statements(work):
    """A row's text parted where a second statement follows the first on the same line ("..., gain = ...",
    "... = 2.92 or 5 / 1.71 = 2.92")."""
    parts, start = [], 0
    for m in re.finditer(r'(?:[,;]\s|\.{2,}or\.{2,}|\s+or\s+)\s*(?=[^=]*[\d)\]]\s*=|[A-Za-z][\w ]*=)', work):
        if re.search(r'=\s*[' + CURRENCY + r']?\(?-?\s*[\d.]', work[start:m.start()]):
            parts.append(work[start:m.start()])
            start = m.end()
    parts.append(work[start:])
    return [p for p in parts if p.strip()]


def result_labels(path):
    """The worked lines a calculator writes into its result labels, one a line."""
    out = []
    with open(path, encoding='utf-8') as f:
        for line in f:
            m = re.match(r'label: Resultvalue\(\d+\) \| (.*)$', line.rstrip('\n'))
            if m:
                out += [(t, t, False) for t in m.group(1).split('\\n') if '=' in t]
    return out


def check_file(path, second):
    """Every worked row of one dump as (outcome, position, kind, display, evaluated, shown); outcome is one of
    ok, root, first, second, unread, symbolic, plain."""
    position = os.path.basename(path)[:-4]
    folder = os.path.basename(os.path.dirname(path))
    if folder not in (position, '') and re.search(r'-o\d+-s\d+$|^s(?:eed)?\d+-\d+$', folder):
        position += ' (' + folder + ')'  # a calculator's option and value set, or a subject's folder
    out = []
    for kind in ('calc', 'text', 'label'):
        for display, work, bad in (result_labels(path) if kind == 'label' else rows_of(records(path, kind))):
            if not re.search(r'=\s*[' + CURRENCY + r']?\(?-?\s*[\d.]', work):
                continue  # no shown result: a heading or a symbolic line
            if bad:
                outcome = (('symbolic' if symbolic(work) else 'unread') if re.search(WORKING, work) else 'plain',)
                out.append((outcome[0], position, kind, display, None, None))
                continue
            parts = statements(work) if ('=' in work.split(',')[-1] or ' or ' in work or '..or..' in work) else [work]
            for part in parts:
                if len(parts) > 1 and not re.search(r'=\s*[' + CURRENCY + r']?\(?-?\s*[\d.]', part):
                    continue
                try:
                    outcome = check_row(part, second) or ('ok',)
                except (Unreadable, ZeroDivisionError, OverflowError, ValueError, TypeError):
                    outcome = ('symbolic' if symbolic(part) else 'unread',)
                if outcome[0] in ('first', 'second'):
                    out.append((outcome[0], position, kind, display, outcome[2], outcome[3]))
                else:
                    out.append((outcome[0], position, kind, display, None, None))
    return out


def position_key(name):
    return (0, int(name), '') if name.isdigit() else (1, 0, name)


def run_pagedump(pagedump, out, target, actions=(), seed=None):
    os.makedirs(out, exist_ok=True)
    env = dict(os.environ, QT_QPA_PLATFORM='offscreen')
    command = [pagedump, '--out', out] + (['--seed', str(seed)] if seed is not None else []) + [target] + list(actions)
    subprocess.run(command, check=False, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    path = os.path.join(out, target.replace(':', '-') + '.txt')
    return open(path, encoding='utf-8').read() if os.path.exists(path) else ''


def positions(targets):
    for t in targets:
        m = re.fullmatch(r'(\d+)-(\d+)', t)
        yield from (str(n) for n in range(int(m.group(1)), int(m.group(2)) + 1)) if m else [t]


def dump_calculators(pagedump, out, value_sets):
    """Every calculator under src/toolbox, each option, each value set typed into its entries and Test pressed."""
    names = set()
    for f in glob.glob('src/toolbox/*.cpp'):
        names |= set(re.findall(r'"(TB_\w+)"', open(f, encoding='utf-8').read()))
    for name in sorted(names):
        first = run_pagedump(pagedump, os.path.join(out, name + '-probe'), name)
        options = re.findall(r'^button: (SelectOption\(\d+\))', first, re.M) or [None]
        for k, option in enumerate(options):
            pick = ['--click', option] if option else []
            probe = run_pagedump(pagedump, os.path.join(out, f'{name}-o{k}-probe'), name, pick)
            entries = re.findall(r'^input: (\d+) ', probe, re.M)
            for n, values in enumerate(value_sets):
                actions = list(pick)
                for j, entry in enumerate(entries):
                    actions += ['--set', f'{entry}={values[j % len(values)]}']
                run_pagedump(pagedump, os.path.join(out, f'{name}-o{k}-s{n}'), name, actions + ['--click', 'TestInput'])
    return [d for d in glob.glob(os.path.join(out, 'TB_*')) if not d.endswith('probe')]


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument('dumps', nargs='*', help='folders of pagedump text dumps')
    ap.add_argument('--pagedump', default='build/tools/pagedump/pagedump')
    ap.add_argument('--targets', nargs='*', default=None, help='pagedump targets (default 9-958)')
    ap.add_argument('--set', action='append', default=[], metavar='I=VALUE',
                    help='an entry set on each target in turn before its dump (each position dumped on its own)')
    ap.add_argument('--calculators', action='store_true', help='also dump and check every calculator, each option, '
                                                               'with the value sets of --values')
    ap.add_argument('--values', action='append', default=None, metavar='V,V,...',
                    help='a value set for the calculators\' entries, in entry order (default 12,4.7,3.3,2.2,1.5,50 '
                         'and 7.3,2.2,1.8,3.9,0.47,25)')
    ap.add_argument('--subjects', nargs='*', type=int, default=None, metavar='SEED',
                    help='also dump and check the assessment subjects, once for each seed')
    ap.add_argument('--dir', help='folder for the dump pagedump writes')
    ap.add_argument('--second', action='store_true', help='also check the unit-prefixed result after a plain one')
    ap.add_argument('--unparsed', action='store_true', help='list the rows that could not be read')
    ap.add_argument('--rows', action='store_true', help='list every other row with how it was read')
    args = ap.parse_args()
    dumps = list(args.dumps)
    out = args.dir or tempfile.mkdtemp(prefix='workedlines-')
    if not dumps or args.targets:
        targets = args.targets or ['9-958']
        if args.set:
            actions = [a for v in args.set for a in ('--set', v)]
            for position in positions(targets):
                run_pagedump(args.pagedump, os.path.join(out, position), position, actions)
                dumps.append(os.path.join(out, position))
        else:
            env = dict(os.environ, QT_QPA_PLATFORM='offscreen')
            subprocess.run([args.pagedump, '--out', out] + targets, check=False, env=env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
            dumps.append(out)
    if args.calculators:
        sets = [v.split(',') for v in (args.values or ['12,4.7,3.3,2.2,1.5,50', '7.3,2.2,1.8,3.9,0.47,25'])]
        dumps += dump_calculators(args.pagedump, os.path.join(out, 'calculators'), sets)
    for seed in args.subjects or []:
        for subject in range(1, 95):
            where = os.path.join(out, 'subjects', f'seed{seed}-{subject}')
            run_pagedump(args.pagedump, where, f'subject:{subject}', seed=seed)
            dumps.append(where)
    files = sorted({f for d in dumps for f in glob.glob(os.path.join(d, '*.txt'))},
                   key=lambda f: position_key(os.path.basename(f)[:-4]))
    rows = [r for f in files for r in check_file(f, args.second)]
    count = {k: sum(1 for r in rows if r[0] == k)
             for k in ('ok', 'root', 'first', 'second', 'unread', 'symbolic', 'binary', 'open')}
    all_findings = [r for r in rows if r[0] in ('first', 'second')]
    for tier, position, kind, display, evaluated, shown in all_findings:
        mark = '' if tier == 'first' else ' (second result)'
        where = position + {'calc': '', 'text': ' picture', 'label': ' result'}[kind]
        print(f'{where} | {display} | {evaluated:.10g} | {shown}{mark}')
    for tier, position, kind, display, _, _ in rows:
        where = position + {'calc': '', 'text': ' picture', 'label': ' result'}[kind]
        if args.unparsed and tier == 'unread':
            print(f'unread {where} | {display}')
        if args.rows and tier not in ('unread', 'first', 'second'):
            print(f'{tier} {where} | {display}')
    checked = count['ok'] + count['root'] + count['first'] + count['second']
    print(f'{len(files)} dumps, {checked} rows checked ({count["root"]} read as roots), {count["first"]} findings, '
          f'{count["second"]} second-result findings, {count["unread"]} rows not read, '
          f'{count["symbolic"]} symbolic rows, {count["binary"]} binary or Boolean rows, {count["open"]} rows of '
          f'working with no result', file=sys.stderr)
    return 1 if all_findings else 0


if __name__ == '__main__':
    sys.exit(main())
