#!/usr/bin/env python3
"""Lists the functions, slots, signals and classes of src/ that no program
reaches: the reference graph of the programs' own objects (src/, the app
mains, tools/), walked from each program's main() as the linker's
--gc-sections walks it, with Qt's meta-object dispatch left out.

Usage: unreached.py BUILD [--allow FILE] [--list] [--jobs N]

BUILD is a build tree configured by tools/unreached/run (every function and
variable in a section of its own, no optimisation: nothing inlined away).
Without --list it compares the list with the allow-list and fails (exit 1)
on an entry the allow-list does not give a reason for, and on an allow-list
entry that is no longer in the list. README.md says what counts as reached.
"""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
from collections import defaultdict
from multiprocessing import Pool

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import elfgraph  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
# Code outside the programs: what reaches only from here is unreached.
# The field campaign's map program is a developer's tool beside the tests,
# not one of the programs: what only it calls is not reached.
NOT_PROGRAM = ("tests/", "fuzz/", "bench/", "tools/fieldcampaign/")
# Sections whose contents the program runs without anyone naming them.
INIT_SECTIONS = (".init_array", ".fini_array", ".preinit_array", ".ctors", ".dtors")
COMPILER_MADE = re.compile(r"^(_GLOBAL__|__static_initialization|__tcf_|_ZGV|_ZTh|_ZTv|_ZTc)")
# Moc's dispatch names every slot, signal and invokable of a class: keeping
# its references would count every slot of a built window as reached.
META_DISPATCH = re.compile(r"18qt_static_metacallEP7QObjectN11QMetaObject4CallEiPPv$")
# Slots QMetaObject::connectSlotsByName connects by their name alone.
BY_NAME_SLOT = re.compile(r"[0-9]on_[A-Za-z0-9_]+_[A-Za-z0-9]+E")
# The project's own names: its namespace, a file's anonymous namespace, a
# file's static function.
OWN_MANGLED = re.compile(r"^_ZN[KVRO]*(3kd7|12_GLOBAL__N_1)|^_ZL")


def program_objects(build):
    """The objects of the programs' own code, from the compile database."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        db = json.load(f)
    out = []
    for e in db:
        src = os.path.realpath(os.path.join(e["directory"], e["file"]))
        rel = os.path.relpath(src, ROOT)
        if rel.startswith(NOT_PROGRAM):
            continue
        if "output" in e:
            out_file = e["output"]
        else:
            args = shlex.split(e["command"])
            if "c++-header" in args:
                continue   # a precompiled header
            out_file = args[args.index("-o") + 1]
        obj = os.path.join(e["directory"], out_file)
        if not os.path.exists(obj):
            sys.exit(f"unreached: {obj} is not built (build the programs first: tools/unreached/run)")
        out.append((rel, obj))
    out.sort()
    return out


def demangle(names):
    """{mangled: demangled}. c++filt takes ASCII names only: a name with
    other letters goes through with '$' for each of their bytes (the
    lengths in the name stay right), and its identifiers are found again
    in the mangled name."""
    swapped = ["".join(c if c.isascii() else "$" * len(c.encode()) for c in m) for m in names]
    p = subprocess.run(["c++filt"], input="\n".join(swapped) + "\n", capture_output=True,
                       text=True, check=True)
    result = {}
    for m, dn in zip(names, p.stdout.split("\n")):
        if not m.isascii():
            for token in set(re.findall(r"[A-Za-z0-9_$]*\$[A-Za-z0-9_$]*", dn)):
                pat = "".join("[^\\x00-\\x7f]+" if part == "$" else re.escape(part)
                              for part in re.split(r"(\$)+", token) if part)
                hit = re.search(pat, m)
                if hit:
                    dn = dn.replace(token, hit.group())
        result[m] = dn
    return result


class Graph:
    def __init__(self, objects, parsed):
        self.objects = objects
        self.parsed = parsed
        self.node_of = {}          # (object, section) -> node
        self.node_key = []
        for oi, p in enumerate(parsed):
            for si in p["sections"]:
                self.node_of[(oi, si)] = len(self.node_key)
                self.node_key.append((oi, si))
        # Global names: the strong definitions, else the first weak one
        # (the copy of an inline function the linker keeps).
        strong, weak = defaultdict(list), {}
        self.strong_nodes = set()
        for oi, p in enumerate(parsed):
            for name, bind, _typ, shndx in p["symbols"]:
                n = self.node_of.get((oi, shndx))
                if n is None:
                    continue
                if bind == elfgraph.STB_GLOBAL:
                    strong[name].append(n)
                    self.strong_nodes.add(n)
                elif bind == elfgraph.STB_WEAK:
                    weak.setdefault(name, n)
        self.resolve = dict(strong)
        for name, n in weak.items():
            self.resolve.setdefault(name, [n])

    def symbol_nodes(self):
        for oi, p in enumerate(self.parsed):
            for name, bind, typ, shndx in p["symbols"]:
                n = self.node_of.get((oi, shndx))
                if n is not None:
                    yield oi, name, bind, typ, n

    def walk(self):
        """Reached nodes, and the targets only meta-object dispatch names."""
        succ = defaultdict(set)
        meta_targets = set()
        dispatch_nodes = set()
        for oi, name, _b, typ, n in self.symbol_nodes():
            if typ == elfgraph.STT_FUNC and META_DISPATCH.search(name):
                dispatch_nodes.add(n)
        for oi, p in enumerate(self.parsed):
            for si, targets in p["edges"].items():
                a = self.node_of[(oi, si)]
                for kind, t in targets:
                    if kind == "L":
                        bs = [self.node_of[(oi, t)]] if (oi, t) in self.node_of else []
                    else:
                        bs = self.resolve.get(t, [])
                    by_name = kind == "G" and BY_NAME_SLOT.search(t)
                    for b in bs:
                        if b == a:
                            continue
                        if a in dispatch_nodes and not by_name:
                            meta_targets.add(b)
                        else:
                            succ[a].add(b)
            for g in p["groups"]:
                ns = [self.node_of[(oi, s)] for s in g if (oi, s) in self.node_of]
                for x in ns:
                    succ[x].update(ns)
        init_of = defaultdict(list)
        for (oi, si), n in self.node_of.items():
            if self.parsed[oi]["sections"][si][0].startswith(INIT_SECTIONS):
                init_of[oi].append(n)
        roots = list(self.resolve.get("main", []))
        seen = set()
        loaded = set()
        stack = list(roots)
        while stack:
            n = stack.pop()
            if n in seen:
                continue
            seen.add(n)
            oi = self.node_key[n][0]
            # An archive member is linked in once one of its strong symbols
            # is wanted; then its static constructors run.
            if oi not in loaded and (n in self.strong_nodes or n in roots):
                loaded.add(oi)
                stack.extend(init_of[oi])
            stack.extend(succ.get(n, ()))
        self.meta_targets = meta_targets
        return seen


ANON = "(anonymous namespace)"
OPERATOR_CHARS = set("+-*/%^&|~!=<>,")


def parse_name(dn):
    """'double kd7::f<int>(int) const' -> ('kd7::f<int>', '(int) const'):
    the qualified name without a template's return type, and the rest."""
    s = dn.replace(ANON, "{anon}")
    depth, i, last_space, n = 0, 0, -1, len(s)
    while i < n:
        c = s[i]
        if depth == 0 and s.startswith("operator", i) and (i == 0 or not (s[i - 1].isalnum() or s[i - 1] == "_")):
            i += len("operator")
            if i < n and s[i] == " ":          # new, delete, a conversion
                while i < n and not (s[i] == "(" and depth == 0):
                    depth += s[i] == "<"
                    depth -= s[i] == ">"
                    i += 1
                continue
            if s.startswith(("()", "[]"), i):
                i += 2
            else:
                while i < n and s[i] in OPERATOR_CHARS:
                    i += 1
            continue
        if c in "<[":
            depth += 1
        elif c in ">]":
            depth -= 1
        elif c == "(":
            if depth == 0 and not s[:i].rstrip().endswith("decltype"):
                qual, rest = s[last_space + 1:i], s[i:]
                return qual.replace("{anon}", ANON), rest.replace("{anon}", ANON)
            depth += 1
        elif c == ")":
            depth -= 1
        elif c == " " and depth == 0:
            last_space = i
        i += 1
    return s[last_space + 1:].replace("{anon}", ANON), ""


def split_scope(name):
    """'kd7::A<x::y>::f' -> ['kd7', 'A<x::y>', 'f'] (an operator stays whole)."""
    s = name.replace(ANON, "{anon}")
    parts, depth, cur, i = [], 0, "", 0
    while i < len(s):
        if depth == 0 and s.startswith("operator", i):
            cur += s[i:]
            break
        c = s[i]
        if c in "<(":
            depth += 1
        elif c in ">)":
            depth -= 1
        if depth == 0 and s.startswith("::", i):
            parts.append(cur)
            cur, i = "", i + 2
            continue
        cur += c
        i += 1
    parts.append(cur)
    return [p.replace("{anon}", ANON) for p in parts]


def untemplated(part):
    """'A<int, B<c> >' -> 'A<...>'."""
    if part.startswith("operator"):
        return part
    out, depth = "", 0
    for c in part:
        if c == "<":
            if depth == 0:
                out += "<...>"
            depth += 1
        elif c == ">":
            depth -= 1
        elif depth == 0:
            out += c
    return out


def entries(build, jobs):
    """{entry: source file} of everything no program reaches."""
    objects = program_objects(build)
    with Pool(jobs) as pool:
        parsed = pool.map(elfgraph.read_object, [o for _rel, o in objects], chunksize=4)
    g = Graph(objects, parsed)
    reached = g.walk()

    # The program's own functions: defined in an object of src/ (its moc
    # code included), in the project's namespace or local to the file.
    funcs = {}          # mangled -> [reached, source, is_moc, named by dispatch]
    for oi, name, bind, typ, n in g.symbol_nodes():
        if typ != elfgraph.STT_FUNC or COMPILER_MADE.match(name):
            continue
        rel = objects[oi][0]
        is_moc = "_autogen/" in rel
        if not (rel.startswith("src/") or is_moc):
            continue
        if name.startswith("_Z") and not OWN_MANGLED.match(name):
            continue   # the standard library's or Qt's, instantiated here
        r, meta = n in reached, n in g.meta_targets
        prev = funcs.get(name)
        if prev is None:
            funcs[name] = [r, rel, is_moc, meta]
        else:
            prev[0] |= r
            prev[3] |= meta
    dem = demangle(sorted(funcs))

    # One entry per function; the instances of a template are one entry,
    # reached when any of them is.
    own = {}            # key -> [reached, source, is_moc, meta, scope parts]
    mangled = defaultdict(set)
    for m, (r, rel, is_moc, meta) in funcs.items():
        dn = dem[m]
        if "{lambda" in dn or "{unnamed" in dn or "::'" in dn:
            continue   # a lambda or local class follows the function it is in
        qual, rest = parse_name(dn)
        parts = split_scope(qual)
        bare = [untemplated(p) for p in parts]
        key = "::".join(bare) if bare != parts else qual + rest
        mangled[key].add(m)
        prev = own.get(key)
        if prev is None:
            own[key] = [r, rel, is_moc, meta, bare]
        else:
            prev[0] |= r
            prev[3] |= meta

    # A class none of whose constructors any program reaches is one entry.
    # Copy and move constructors do not count: a class built by aggregate
    # initialisation calls no constructor, but may be copied.
    ctors = defaultdict(list)
    for key, (r, rel, _moc, _meta, bare) in own.items():
        if len(bare) >= 2 and bare[-1] == re.sub(r"<\.\.\.>$", "", bare[-2]):
            cls = "::".join(bare[:-1])
            params = key[len(cls) + len(bare[-1]) + 2:]
            if params.startswith("<") or not re.match(r"^\((const )?[^,()]*" + re.escape(bare[-1]) + r"[^,()]*(&|&&)\)", params):
                ctors[cls].append((r, rel))
    # A class whose destructor no program reaches is not built either (a
    # static object's destructor is reached through its registration).
    dtors = defaultdict(list)
    for key, (r, rel, _moc, _meta, bare) in own.items():
        if len(bare) >= 2 and bare[-1] == "~" + re.sub(r"<\.\.\.>$", "", bare[-2]):
            dtors["::".join(bare[:-1])].append((r, rel))
    dead_classes = {}
    for c in set(ctors) | set(dtors):
        lst = ctors.get(c, []) + dtors.get(c, [])
        if not any(r for r, _ in lst):
            dead_classes[c] = lst[0][1]

    def dead_class_of(bare, upto):
        for k in range(1, upto):
            if "::".join(bare[:k]) in dead_classes:
                return "::".join(bare[:k])
        return None

    out = {}
    for c, rel in dead_classes.items():
        bare = split_scope(c)
        if not dead_class_of(bare, len(bare)):
            out[f"class {c}"] = (rel, set())
    for key, (r, rel, is_moc, meta, bare) in own.items():
        c = dead_class_of(bare, len(bare))
        if c and not r:
            out[f"class {c}"][1].update(mangled[key])
        if r or c:
            continue
        if bare[-1] in ("qt_metacast", "qt_metacall", "metaObject", "qt_static_metacall"):
            continue
        if is_moc and not meta:
            continue   # moc's own helpers
        kind = "signal" if is_moc else "slot" if meta else "function"
        out[f"{kind} {key}"] = (rel, mangled[key])
    return out


def tests_calling(tests_build, found, jobs):
    """The entries some object of tests/ in another build calls."""
    with open(os.path.join(tests_build, "compile_commands.json"), encoding="utf-8") as f:
        db = json.load(f)
    objs = []
    for e in db:
        if "/tests/" not in e["file"]:
            continue
        args = shlex.split(e["command"])
        if "c++-header" in args or "-o" not in args:
            continue
        o = os.path.join(e["directory"], e.get("output") or args[args.index("-o") + 1])
        if os.path.exists(o):
            objs.append(o)
    called = set()
    with Pool(jobs) as pool:
        for names in pool.imap_unordered(elfgraph.undefined_names, objs, chunksize=4):
            called |= names
    return {e for e, (_rel, ms) in found.items() if ms & called}


def read_allow(path):
    """{entry: reason} of the allow-list, and what is wrong with it.

    An entry's reason follows it after " | ", or is that of the last
    "reason: ..." line above it; "reason:" alone ends a group."""
    allow, problems = {}, []
    if not os.path.exists(path):
        return allow, problems
    group = ""
    with open(path, encoding="utf-8") as f:
        for no, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("reason:"):
                group = line[len("reason:"):].strip()
                continue
            entry, sep, reason = line.partition(" | ")
            entry, reason = entry.strip(), (reason.strip() if sep else group)
            if not reason:
                problems.append(f"{path}:{no}: no reason given for {entry}")
            elif entry in allow:
                problems.append(f"{path}:{no}: {entry} is listed twice")
            allow[entry] = reason
    return allow, problems


def prune_allow(path, found):
    """Rewrites the allow-list without the entries the tool no longer lists."""
    with open(path, encoding="utf-8") as f:
        lines = f.readlines()
    kept = []
    for line in lines:
        t = line.strip()
        if t and not t.startswith(("#", "reason:")) and t.partition(" | ")[0].strip() not in found:
            continue
        kept.append(line)
    # A file heading left with no entry under it goes too.
    out = []
    for i, line in enumerate(kept):
        nxt = kept[i + 1].strip() if i + 1 < len(kept) else ""
        if line.startswith("# src/") and (not nxt or nxt.startswith(("#", "reason:"))):
            continue
        out.append(line)
    with open(path, "w", encoding="utf-8") as f:
        f.writelines(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("build")
    ap.add_argument("--allow", default=os.path.join(HERE, "allowed.txt"))
    ap.add_argument("--list", action="store_true", help="print the whole list and stop")
    ap.add_argument("--tests-build", metavar="BUILD",
                    help="with --list: tell from the test objects of this build which entries tests call")
    ap.add_argument("--prune", action="store_true",
                    help="take the entries no longer listed out of the allow-list")
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    a = ap.parse_args()
    found = entries(a.build, a.jobs)
    if a.list:
        by_tests = tests_calling(a.tests_build, found, a.jobs) if a.tests_build else None
        for e in sorted(found):
            note = "" if by_tests is None else "  (tests call it)" if e in by_tests else "  (nothing calls it)"
            print(f"{e}    [{found[e][0]}]{note}")
        print(f"unreached: {len(found)} entries", file=sys.stderr)
        return 0
    if a.prune:
        prune_allow(a.allow, set(found))
    allow, problems = read_allow(a.allow)
    new = [e for e in sorted(found) if e not in allow]
    gone = [e for e in sorted(allow) if e not in found]
    for e in new:
        problems.append(f"reached by no program and no reason for it in the allow-list: {e}    [{found[e][0]}]")
    for e in gone:
        problems.append(f"in the allow-list but reached or gone now (take it out): {e}")
    print(f"unreached: {len(found)} entries reached by no program, "
          f"{sum(1 for e in found if allow.get(e))} of them with a reason in {os.path.relpath(a.allow)}")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
