#!/usr/bin/env python3
"""The field campaign: one numeric field of a saved project or of a climate
file changed at a time, each variant calculated by `kd7calc --json`, and
each result put in a class (see README.md beside this).

The project's fields are found through `kd7fieldmap` (the record table and
the writer of the program's own file format); the climate file's from the
layout its reader reads (class hours, row table, check integers, solar
curves). Standard library only.
"""

import argparse
import concurrent.futures
import json
import math
import os
import random
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

# ---- the values each field is given ----------------------------------------

NAN = float("nan")
INF = float("inf")

# Singles and Doubles: (label, function of the sound value or None to skip).
REAL_VALUES = [
    ("NaN", lambda v: NAN),
    ("+inf", lambda v: INF),
    ("-inf", lambda v: -INF),
    ("-0", lambda v: -0.0),
    ("3.4E38", lambda v: 3.4e38),
    ("0", lambda v: 0.0),
    ("-1", lambda v: -1.0),
    ("x10", lambda v: v * 10 if v != 0 and math.isfinite(v) else None),
    ("x0.1", lambda v: v * 0.1 if v != 0 and math.isfinite(v) else None),
]
# 16- and 32-bit whole numbers; "+1" is the count one higher.
WHOLE_VALUES = [
    ("32767", lambda v: 32767),
    ("-1", lambda v: -1),
    ("0", lambda v: 0),
    ("+1", lambda v: v + 1),
]
# A climate file's values (its class hours and row table are 16-bit words,
# the row table in tenths; its solar curves Singles).
# A value is a number or a function of the sound value (None: not given).
CLIMATE_REAL = [("1E5", 1e5), ("-1E5", -1e5), ("0", 0.0), ("-999", -999.0), ("NaN", NAN), ("-1", -1.0),
                ("x10", lambda v: v * 10 if v != 0 and math.isfinite(v) else None)]
CLIMATE_WHOLE = [("32767", 32767), ("-32768", -32768), ("0", 0), ("-999", -999), ("-1", -1),
                 ("x10", lambda v: v * 10 if v != 0 and -32768 <= v * 10 <= 32767 else None)]

LATE_SECTION_STAMP = 202601.0

# ---- how a variant's result is judged -------------------------------------

# Classes, in the order the report lists them.
CLASSES = [
    "refused-named",    # exit 2/3/4 and the message names record or field
    "refused",          # exit 2/3/4, the message names neither
    "same",             # exit 0, current, every figure within the tolerance
    "told",             # exit 0, "current": false with a reason
    "told-no-reason",   # exit 0, "current": false and no reason
    "noticed",          # exit 0, current, figures that differ, and the run's messages say why
    "silent",           # exit 0, current, figures that differ, no message
    "silent-physics",   # silent, and a figure no building has
    "not-json",         # exit 0 and the output is no JSON
    "crash",            # a signal, a sanitizer report or an exit outside 0..4
    "hang",             # no end within the timeout
    "usage",            # exit 1 (the call itself was refused)
]

TOLERANCE = 0.001  # relative: 0.1 %
# Where a result's detail gives the messages its JSON listed.
TOLD_MARK = "[told: "
ABS_TOLERANCE = 1e-6


def numeric_leaves(node, path="", out=None):
    """Every number of a JSON document by its path (lists by index)."""
    if out is None:
        out = {}
    if isinstance(node, bool):
        return out
    if isinstance(node, (int, float)):
        out[path] = float(node)
    elif isinstance(node, dict):
        for k, v in node.items():
            numeric_leaves(v, f"{path}.{k}" if path else k, out)
    elif isinstance(node, list):
        for i, v in enumerate(node):
            numeric_leaves(v, f"{path}[{i}]", out)
    return out


def differs(a, b):
    if a is None or b is None:
        return a is not b
    if math.isnan(a) or math.isnan(b):
        return not (math.isnan(a) and math.isnan(b))
    return abs(a - b) > max(ABS_TOLERANCE, TOLERANCE * max(abs(a), abs(b)))


# The headline figures reported and judged (kWh/m² or W/m²), by their
# place in the JSON document of `kd7calc --json`.
HEADLINE = {
    "heating": "sections.energy.heating.value",
    "cooling": "sections.energy.cooling.value",
    "hot_water": "sections.energy.hot_water.value",
    "property_el": "sections.energy.property_el.value",
    "bought": "sections.bought.total.value",
    "bought_el": "sections.bought.electricity.value",
    "bought_dh": "sections.bought.district_heating.value",
    "design_power": "sections.design.power.value",
    "gains": "sections.balance.gains.value",
    "losses": "sections.balance.losses.value",
    "imbalance": "sections.balance.imbalance.value",
    "imbalance_share": "sections.balance.imbalance_share.value",
}


def headline(leaves):
    return {name: leaves.get(path) for name, path in HEADLINE.items()}


def outside_physics(fig, sound):
    """Why a current run's figures are no building's, or None."""
    why = []
    for name in ("heating", "cooling"):
        v = fig.get(name)
        if v is not None and abs(v) > 1000:
            why.append(f"{name} {v:g} kWh/m² beyond 1,000")
    for name in ("bought", "bought_el", "bought_dh"):
        v = fig.get(name)
        if v is not None and v < -1e-6:
            why.append(f"{name} {v:g} kWh/m² below 0")
    v = fig.get("design_power")
    if v is not None and abs(v) > 500:
        why.append(f"design power {v:g} W/m² beyond 500")
    # The share is in per cent of the losses.
    share, bal, losses = fig.get("imbalance_share"), fig.get("imbalance"), fig.get("losses")
    if share is not None and abs(share) > 5:
        why.append(f"balance open by {bal:g} kWh/m², {share:.1f} % of the losses {losses:g}")
    # A building that needs heat or uses energy buys some.
    uses = sum(fig.get(n) or 0 for n in ("heating", "hot_water", "property_el"))
    v, power = fig.get("bought"), fig.get("design_power") or 0
    if v is not None and abs(v) < 1e-6 and (uses > 1 or power > 1):
        why.append(f"nothing bought for a design power of {power:g} W/m² and {uses:g} kWh/m² of heating, "
                   "hot water and property electricity")
    for name in ("heating", "cooling", "bought", "design_power", "gains", "losses"):
        v, s = fig.get(name), sound.get(name)
        if v is not None and s is not None and abs(s) > 1e-3 and abs(v) > 1e-3 and (v > 0) != (s > 0):
            why.append(f"{name} {v:g} of the other sign (sound {s:g})")
    return "; ".join(why) or None


# ---- running kd7calc -------------------------------------------------------


# The runs under way, so that a stopped campaign leaves none behind.
LIVE = set()


def stop_live(signum, frame):
    for p in list(LIVE):
        try:
            os.killpg(p.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    raise SystemExit(f"stopped by signal {signum}")


def run_kd7calc(kd7calc, args, timeout):
    """(returncode or 'hang', stdout, stderr, seconds)."""
    t0 = time.monotonic()
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    env["LANG"] = env.get("LANG", "C.UTF-8")
    p = subprocess.Popen([kd7calc] + args, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                         env=env, start_new_session=True)
    LIVE.add(p)
    try:
        out, err = p.communicate(timeout=timeout)
        rc = p.returncode
    except subprocess.TimeoutExpired:
        # The run and everything it started, by its own process group.
        os.killpg(p.pid, signal.SIGKILL)
        out, err = p.communicate()
        rc = "hang"
    finally:
        LIVE.discard(p)
    return rc, out.decode("utf-8", "replace"), err.decode("utf-8", "replace"), time.monotonic() - t0


def parse_json(text):
    try:
        return json.loads(text, parse_constant=lambda c: (_ for _ in ()).throw(ValueError(c)))
    except ValueError:
        return None


def names_field(err, variant):
    # The reader's refusals name a record, a field, a byte or a series.
    low = err.lower()
    words = ("record", "field", "post", "fält", "byte", "check", "kontroll", "class", "klass",
             "solar", "sol", "temperature", "temperatur", "hours", "timmar", "section", "sektion")
    return any(w in low for w in words)


def classify(rc, out, err, sound):
    """(class, detail, figures)."""
    if rc == "hang":
        return "hang", "", {}
    if rc < 0 or "Sanitizer" in err or "runtime error:" in err:
        return "crash", (err.strip().splitlines() or [f"signal {-rc}"])[-1][:300], {}
    if rc == 1:
        return "usage", err.strip()[:300], {}
    if rc == 4:
        # A run that failed its checks: not current, with the reason.
        msg = " ".join(err.split())[:400]
        return ("told" if msg else "told-no-reason"), msg, {}
    if rc in (2, 3):
        msg = " ".join(err.split())[:400]
        return ("refused-named" if names_field(err, None) else "refused"), msg, {}
    if rc != 0:
        return "crash", f"exit {rc}: " + " ".join(err.split())[:300], {}
    doc = parse_json(out)
    if doc is None:
        return "not-json", out.strip()[:200], {}
    if doc.get("current") is False:
        reason = doc.get("reason") or doc.get("not_current_reason") or find_text(doc, "reason")
        return ("told" if reason else "told-no-reason"), str(reason or "")[:300], {}
    leaves, sound_leaves = numeric_leaves(doc), sound["leaves"]
    fig = headline(leaves)
    changed = [p for p in sorted(set(leaves) | set(sound_leaves)) if differs(leaves.get(p), sound_leaves.get(p))]
    if not changed:
        return "same", "", fig
    why = outside_physics(fig, sound["figures"])
    detail = ", ".join(f"{p} {sound_leaves.get(p)}→{leaves.get(p)}" for p in changed[:6])
    if len(changed) > 6:
        detail += f" (+{len(changed) - 6} more)"
    if stderr_said := " ".join(err.split())[:200]:
        detail += f" [stderr: {stderr_said}]"
    # What the run told that the sound file's run does not.
    told = [m for m in (doc.get("messages") or [])
            if isinstance(m, str) and m.strip() and m not in sound.get("messages", ())]
    if told:
        detail += " " + TOLD_MARK + " | ".join(" ".join(m.split()) for m in told)[:300] + "]"
    if why:
        return "silent-physics", why + " | " + detail, fig
    return ("noticed" if told else "silent"), detail, fig


def find_text(doc, name):
    if isinstance(doc, dict):
        if isinstance(doc.get(name), str):
            return doc[name]
        for v in doc.values():
            r = find_text(v, name)
            if r:
                return r
    elif isinstance(doc, list):
        for v in doc:
            r = find_text(v, name)
            if r:
                return r
    return None


# ---- variants of a project -------------------------------------------------


def pack_real(width, v):
    return struct.pack("<f" if width == 4 else "<d", v)


def unpack_real(data, at, width):
    return struct.unpack_from("<f" if width == 4 else "<d", data, at)[0]


def whole_fits(width, v):
    lo, hi = (-32768, 32767) if width == 2 else (-2**31, 2**31 - 1)
    return lo <= v <= hi


def project_fields(fieldmap):
    """(record, holds, offset, kind, width) of every field the map gives."""
    fields = []
    for r in fieldmap["records"]:
        t, start, end = r["type"], r["start"], r["end"]
        width = {"S": 4, "L": 4, "D": 8, "I": 2}.get(t)
        if width:
            for at in range(start, end - width + 1, width):
                kind = "real" if t in "SD" else "whole"
                fields.append((r["n"], r["holds"], at, kind, width))
        elif t == "T":
            fields.append((r["n"], r["holds"], start, "text", end - start))
        for at in r.get("singles", []):
            fields.append((r["n"], r["holds"], at, "real", 4))
    return fields


def text_end_marks(data, start, end):
    """Offsets of the end marks (the 0 words) of the coded texts in start..end."""
    marks, at = [], start
    while at + 2 <= end:
        if struct.unpack_from("<h", data, at)[0] == 0:
            marks.append(at)
        at += 2
    return marks


def late_sections(data, at):
    """(name, offset of its length, length) of each late section from `at`."""
    out = []
    while at + 9 <= len(data):
        if struct.unpack_from("<f", data, at)[0] != LATE_SECTION_STAMP:
            break
        name_end = data.index(b"\0", at + 4)
        name = data[at + 4:name_end].decode("latin-1")
        length_at = name_end + 1
        length = struct.unpack_from("<i", data, length_at)[0]
        out.append((name, length_at, length))
        at = length_at + 4 + length
    return out


def project_variants(data, fieldmap):
    """Every variant of the project: (record, field, value label, new bytes)."""
    variants = []
    for rec, holds, at, kind, width in project_fields(fieldmap):
        name = f"record {rec} ({holds}) byte {at}"
        if kind == "real":
            v = unpack_real(data, at, width)
            for label, f in REAL_VALUES:
                nv = f(v)
                if nv is None:
                    continue
                try:
                    b = pack_real(width, nv)
                except OverflowError:
                    continue
                if b != data[at:at + width]:
                    variants.append((rec, name, label, at, b))
        elif kind == "whole":
            v = int.from_bytes(data[at:at + width], "little", signed=True)
            for label, f in WHOLE_VALUES:
                nv = f(v)
                if not whole_fits(width, nv):
                    continue
                b = nv.to_bytes(width, "little", signed=True)
                if b != data[at:at + width]:
                    variants.append((rec, name, label, at, b))
        elif kind == "text":
            for mark in text_end_marks(data, at, at + width):
                prev = data[mark - 2:mark] if mark - 2 >= at and data[mark - 2:mark] != b"\0\0" else None
                for label, b in (("end mark 32767", (32767).to_bytes(2, "little")),
                                 ("end mark as the code before it", prev)):
                    if b is not None:
                        variants.append((rec, f"record {rec} ({holds}) text end mark at byte {mark}", label, mark, b))
    for sec, length_at, length in late_sections(data, fieldmap["records_end"]):
        for d in (2, -2):
            variants.append((f"late {sec}", f"late section {sec} length", f"{length}{d:+d}", length_at,
                             struct.pack("<i", length + d)))
    return variants


# ---- pairs of switches of a project ---------------------------------------

# The choice fields of user-day type 1 and the whole project: (record, byte
# within the record, width, kind, the name the record table gives it, the
# values it may hold). Their values are the program's own, so a variant is
# a valid project: what is judged is the year loop on a combination of
# choices, not a reader.
# A switch is on as 1 or as the older true, -1 (the program writes both).
ON_OFF = (0, 1, -1)
SWITCHES = [
    (24, 0, 2, "whole", "SOLBELASTNING", ON_OFF),
    (32, 0, 2, "whole", "Bl_UserFlowSel(1)", (-1, 0, 1)),
    (33, 0, 2, "whole", "Bv_Systemval(1)", (0, 1, 2, 3, 4, 5)),
    (40, 0, 2, "whole", "Bl_TwoFlow(1)", ON_OFF),
    (49, 0, 2, "whole", "Bv_CoolRegen(1)", ON_OFF),
    (51, 0, 2, "whole", "Bv_FreqContr(1)", ON_OFF),
    (53, 0, 2, "whole", "Bl_AC(1)", ON_OFF),
    (55, 0, 4, "real", "Bl_ForcedNightCool(1)", ON_OFF),
    (69, 0, 2, "whole", "Bv_NightFan(1)", ON_OFF + (99,)),
    (69, 2, 2, "whole", "Bl_FreeCool(1)", ON_OFF),
    (79, 0, 2, "whole", "Bv_NightOnlyLowFlow(1)", ON_OFF),
    (89, 0, 2, "whole", "Bl_ACnight(1)", ON_OFF),
    (133, 0, 2, "whole", "Bl_DiffInAirTempProject", ON_OFF),
    (136, 0, 2, "whole", "Pl_SplitLoads", ON_OFF),
    (136, 2, 2, "whole", "HVACDAY", ON_OFF),
] + [(142, 2 * k, 2, "whole", "Bl_AirControlOptionProject", ON_OFF) for k in range(4)] + [
    (172, 2 * k, 2, "whole", "Bl_DiffInAirTempProject", ON_OFF) for k in range(2)]


def switch_name(rec, within, name):
    return f"record {rec} {name} byte +{within}"


def switch_fields(data, fieldmap):
    """(name, offset, width, kind, sound value, values) of each switch, its
    record found in the map by number and checked by the name it holds."""
    records = {r["n"]: r for r in fieldmap["records"]}
    out = []
    for rec, within, width, kind, name, values in SWITCHES:
        r = records.get(rec)
        if r is None or name.split("(")[0] not in r["holds"] or r["start"] + within + width > r["end"]:
            raise SystemExit(f"record {rec} does not hold {name} in this file's map")
        at = r["start"] + within
        sound = unpack_real(data, at, width) if kind == "real" else int.from_bytes(data[at:at + width], "little",
                                                                                   signed=True)
        out.append((switch_name(rec, within, name), at, width, kind, sound, values))
    return out


def pack_switch(kind, width, v):
    return pack_real(width, float(v)) if kind == "real" else int(v).to_bytes(width, "little", signed=True)


def pairwise_variants(data, fieldmap):
    """Every pair of values of every pair of switches, once each: a variant
    changes one or two switches (the pairs whose other value is its sound
    one are the single changes; each set of changes is made once)."""
    fields = switch_fields(data, fieldmap)
    seen, variants = set(), []
    for i in range(len(fields)):
        for j in range(i + 1, len(fields)):
            for vi in fields[i][5]:
                for vj in fields[j][5]:
                    changes = tuple((f, v) for f, v in ((fields[i], vi), (fields[j], vj)) if v != f[4])
                    key = tuple((f[1], v) for f, v in changes)
                    if not changes or key in seen:
                        continue
                    seen.add(key)
                    name = " & ".join(f[0] for f, _ in changes)
                    label = " & ".join(f"{v:g}" for _, v in changes)
                    ats = tuple(f[1] for f, _ in changes)
                    bs = tuple(pack_switch(f[3], f[2], v) for f, v in changes)
                    variants.append((changes[0][0][0], name, label, ats, bs))
    return variants


def apply_variant(data, at, b):
    """The file with the variant's bytes: one field, or several (the pairs)."""
    bad = bytearray(data)
    for a, x in (zip(at, b) if isinstance(at, tuple) else ((at, b),)):
        bad[a:a + len(x)] = x
    return bytes(bad)


# ---- variants of a climate file ------------------------------------------


def climate_fields(size):
    """(series, index, offset, kind) of every value the climate reader reads."""
    fields = [("head", i, 4 * i, "real") for i in range(2)]
    at = 8
    for t in range(-100, 101):
        for part in (1, 2):
            for col in range(1, 6):
                fields.append((f"class hours part {part} column {col}", t, at, "whole"))
                at += 2
    for j in range(41):
        for e in (0, 2, 1, 3):
            fields.append((f"row table {e}", j, at, "whole"))
            at += 2
    fields.append(("check integer 1", 0, at, "whole"))
    at += 2
    for part in (1, 2):
        for d in range(5):
            for c in range(-4, 5):
                fields.append((f"solar set 1 part {part} direction {d}", c, at, "real"))
                at += 4
    fields.append(("check integer 2", 0, at, "whole"))
    at += 2
    if at != size:
        raise SystemExit(f"climate file of {size} bytes: the table block is {at}")
    return fields


def climate_variants(data, rng, sample_hours):
    variants = []
    fields = climate_fields(len(data))
    # The class hours are 2,010 words, most of them 0: a sample, every one
    # that is not 0 first.
    hours = [f for f in fields if f[0].startswith("class hours")]
    nonzero = [f for f in hours if data[f[2]:f[2] + 2] != b"\0\0"]
    zero = [f for f in hours if f not in nonzero]
    keep_hours = nonzero if len(nonzero) <= sample_hours else rng.sample(nonzero, sample_hours)
    keep_hours += rng.sample(zero, min(len(zero), max(4, sample_hours // 10)))
    keep = [f for f in fields if not f[0].startswith("class hours")] + keep_hours
    for series, idx, at, kind in keep:
        name = f"{series} [{idx}] byte {at}"
        if kind == "real":
            sound = struct.unpack_from("<f", data, at)[0]
            for label, v in CLIMATE_REAL:
                v = v(sound) if callable(v) else v
                b = None if v is None else struct.pack("<f", v)
                if b is not None and b != data[at:at + 4]:
                    variants.append((series, name, label, at, b))
        else:
            sound = struct.unpack_from("<h", data, at)[0]
            for label, v in CLIMATE_WHOLE:
                v = v(sound) if callable(v) else v
                b = None if v is None else struct.pack("<h", v)
                if b is not None and b != data[at:at + 2]:
                    variants.append((series, name, label, at, b))
    return variants


def climate_folder(base, klm_name, data, where):
    """A climate folder like `base` whose klm/<klm_name> holds `data`."""
    os.makedirs(os.path.join(where, "klm"))
    for e in os.listdir(base):
        if e != "klm":
            os.symlink(os.path.join(base, e), os.path.join(where, e))
    for e in os.listdir(os.path.join(base, "klm")):
        if e != klm_name:
            os.symlink(os.path.join(base, "klm", e), os.path.join(where, "klm", e))
    with open(os.path.join(where, "klm", klm_name), "wb") as f:
        f.write(data)


# ---- the campaign ----------------------------------------------------------


def sample_by_group(variants, most, rng):
    """At most `most` variants, every group (record or series) kept in part."""
    if most <= 0 or len(variants) <= most:
        return variants
    groups = {}
    for i, v in enumerate(variants):
        groups.setdefault(v[0], []).append(i)
    share = max(1, most // len(groups))
    kept = set()
    for g in groups.values():
        kept.update(g if len(g) <= share else rng.sample(g, share))
    if len(kept) > most:
        kept = set(rng.sample(sorted(kept), most))
    else:
        rest = [i for i in range(len(variants)) if i not in kept]
        kept.update(rng.sample(rest, most - len(kept)))
    return [variants[i] for i in sorted(kept)]


def sound_result(kd7calc, args, timeout):
    rc, out, err, secs = run_kd7calc(kd7calc, args, timeout)
    doc = parse_json(out) if rc == 0 else None
    if doc is None or doc.get("current") is not True:
        raise SystemExit(f"the sound file is not calculated: exit {rc}\n{err}\n{out[:500]}")
    leaves = numeric_leaves(doc)
    return {"figures": headline(leaves), "leaves": leaves, "seconds": secs,
            "messages": [m for m in (doc.get("messages") or []) if isinstance(m, str)]}


def campaign(label, jobs, sound, kd7calc, timeout, workers, log):
    """Runs `jobs` (variant, args, cleanup) and returns the result rows."""
    rows = []
    t0 = time.monotonic()

    def one(job):
        # Each variant's file is made just before its run and removed after
        # it, so that no more than `workers` of them exist at a time.
        variant, make, cleanup = job
        try:
            args = make()
            rc, out, err, secs = run_kd7calc(kd7calc, args, timeout)
            cls, detail, fig = classify(rc, out, err, sound)
        finally:
            cleanup()
        group, field, value, at, _ = variant
        return {"input": label, "group": str(group), "field": field, "value": value, "class": cls,
                "exit": rc, "detail": detail, "figures": fig, "seconds": round(secs, 2)}

    pool = concurrent.futures.ThreadPoolExecutor(max_workers=workers)
    try:
        for i, row in enumerate(pool.map(one, jobs)):
            rows.append(row)
            log.write(json.dumps(row, ensure_ascii=False) + "\n")
            log.flush()
            if (i + 1) % 1000 == 0:
                print(f"  {label}: {i + 1}/{len(jobs)} in {time.monotonic() - t0:.0f} s", file=sys.stderr)
    finally:
        # A stop starts no further run; the runs under way are ended.
        pool.shutdown(wait=False, cancel_futures=True)
        for p in list(LIVE):
            try:
                os.killpg(p.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
    return rows


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--kd7calc", required=True, help="the (Release) kd7calc to run")
    ap.add_argument("--fieldmap", required=True, help="the kd7fieldmap of the same build")
    ap.add_argument("--project", action="append", default=[], help="a saved project (.kd7); repeatable")
    ap.add_argument("--new", action="append", default=[], metavar="SET",
                    help="a new project of a default input set (office, dwelling, ...), saved by kd7calc "
                    "--new SET --save; repeatable")
    ap.add_argument("--no-probe", action="store_true",
                    help="leave out the Singles of mixed records (kd7fieldmap --no-probe: quicker)")
    ap.add_argument("--expect-classes", action="store_true",
                    help="the smoke run's check: exit 1 unless there are results, each in a class, a value that "
                    "is no number is refused naming its record, no run crashed, hung, printed no JSON or gave a "
                    "figure no building has, and no run is left")
    ap.add_argument("--records", default="", help="only these records, by number (e.g. 3,5)")
    ap.add_argument("--values", default="", help="only these values, by label (e.g. NaN,+inf,x10)")
    ap.add_argument("--pairwise", action="store_true",
                    help="instead of one field at a time, every pair of values of every pair of the projects' "
                    "switches (system type, cooling choices, the supply-air control options, ...)")
    ap.add_argument("--climate", action="append", default=[],
                    help="a built-in site's climate file (data/climate/klm/X.klm); repeatable")
    ap.add_argument("--climate-project", help="the project the climate variants are calculated on "
                    "(default: the first --project); its site must be the climate file's")
    ap.add_argument("--data", default=None, help="the program's data folder (default: beside this tool)")
    ap.add_argument("--out", required=True, help="folder of the results (made; sound files, results.jsonl, report.md)")
    ap.add_argument("--jobs", type=int, default=3, help="kd7calc runs at a time (at most 3)")
    ap.add_argument("--timeout", type=float, default=60, help="seconds a run may take")
    ap.add_argument("--most", type=int, default=0, help="at most this many variants per input file (sampled "
                    "across records or series; 0: all)")
    ap.add_argument("--sample-hours", type=int, default=60, help="class-hour words of a climate file changed")
    ap.add_argument("--seed", type=int, default=207)
    ap.add_argument("--rejudge", action="store_true",
                    help="run nothing: judge OUT/results.jsonl again by the present criteria (the sound "
                    "figures from OUT/sound.json), rewrite it and write OUT/report.md")
    a = ap.parse_args(argv)
    if a.rejudge:
        return rejudge(a.out)
    signal.signal(signal.SIGTERM, stop_live)
    signal.signal(signal.SIGINT, stop_live)
    workers = max(1, min(3, a.jobs))
    here = os.path.dirname(os.path.abspath(__file__))
    data_dir = a.data or os.path.normpath(os.path.join(here, "..", "..", "data"))
    os.makedirs(a.out, exist_ok=True)
    rng = random.Random(a.seed)
    work = tempfile.mkdtemp(prefix="kd7field-", dir=a.out)
    log = open(os.path.join(a.out, "results.jsonl"), "w", encoding="utf-8")
    summary = []
    sounds = {}
    try:
        for kind in a.new:
            made = os.path.join(a.out, f"new-{kind}.kd7")
            rc, _, err, _ = run_kd7calc(a.kd7calc, ["--new", kind, "--save", made], a.timeout)
            if rc != 0:
                raise SystemExit(f"kd7calc --new {kind}: exit {rc}: {err}")
            a.project.append(made)
        for project in a.project:
            label = os.path.basename(os.path.dirname(os.path.abspath(project))) + "/" + os.path.basename(project)
            sound_file = os.path.join(a.out, label.replace("/", "_"))
            # The sound file as this build's writer writes the project, so
            # that the record table's ends are its own.
            fm = subprocess.run([a.fieldmap] + (["--no-probe"] if a.no_probe else []) + [project, sound_file],
                                capture_output=True, timeout=600)
            if fm.returncode != 0:
                raise SystemExit(f"kd7fieldmap {sound_file}: {fm.stderr.decode()}")
            fieldmap = json.loads(fm.stdout)
            if not fieldmap["as_written"]:
                raise SystemExit(f"{sound_file} is not what the writer writes: its record ends do not apply")
            data = open(sound_file, "rb").read()
            sound = sound_result(a.kd7calc, [sound_file, "--json"], a.timeout)
            variants = pairwise_variants(data, fieldmap) if a.pairwise else project_variants(data, fieldmap)
            if a.records and not a.pairwise:
                wanted = {int(x) for x in a.records.split(",")}
                variants = [v for v in variants if v[0] in wanted]
            if a.values:
                labels = set(a.values.split(","))
                variants = [v for v in variants if v[2] in labels]
            variants = sample_by_group(variants, a.most, rng)
            print(f"{label}: {len(variants)} variants, sound run {sound['seconds']:.1f} s", file=sys.stderr)

            def job(v, n=[0]):
                n[0] += 1
                path = os.path.join(work, f"p{n[0]}.kd7")

                def make():
                    with open(path, "wb") as f:
                        f.write(apply_variant(data, v[3], v[4]))
                    return [path, "--json"]

                return (v, make, lambda: os.path.exists(path) and os.remove(path))

            rows = campaign(label, [job(v) for v in variants], sound, a.kd7calc, a.timeout, workers, log)
            summary.append((label, sound, rows))
            sounds[label] = sound["figures"]
        for climate in a.climate:
            klm = os.path.basename(climate)
            label = "climate/" + klm
            data = open(climate, "rb").read()
            base = os.path.join(data_dir, "climate")
            project = a.climate_project or (a.project[0] if a.project else None)
            if not project:
                raise SystemExit("--climate needs --climate-project or --project")
            sound_dir = os.path.join(work, "sound-climate")
            climate_folder(base, klm, data, sound_dir)
            sound = sound_result(a.kd7calc, [project, "--climate-folder", sound_dir, "--json"], a.timeout)
            variants = climate_variants(data, rng, a.sample_hours)
            if a.values:
                labels = set(a.values.split(","))
                variants = [v for v in variants if v[2] in labels]
            variants = sample_by_group(variants, a.most, rng)
            print(f"{label}: {len(variants)} variants on {project}", file=sys.stderr)

            def cjob(v, n=[0]):
                n[0] += 1
                where = os.path.join(work, f"c{n[0]}")

                def make():
                    climate_folder(base, klm, apply_variant(data, v[3], v[4]), where)
                    return [project, "--climate-folder", where, "--json"]

                return (v, make, lambda: shutil.rmtree(where, ignore_errors=True))

            rows = campaign(label, [cjob(v) for v in variants], sound, a.kd7calc, a.timeout, workers, log)
            summary.append((label, sound, rows))
            sounds[label] = sound["figures"]
    finally:
        log.close()
        shutil.rmtree(work, ignore_errors=True)
        with open(os.path.join(a.out, "sound.json"), "w", encoding="utf-8") as f:
            json.dump(sounds, f, ensure_ascii=False, indent=1)
    write_report(os.path.join(a.out, "report.md"), summary)
    print(open(os.path.join(a.out, "report.md"), encoding="utf-8").read())
    if a.expect_classes:
        rows = [r for _, _, rs in summary for r in rs]
        wrong = [r for r in rows if r["class"] not in CLASSES
                 or r["class"] in ("silent-physics", "not-json", "crash", "hang")
                 or (r["value"] in ("NaN", "+inf", "-inf") and r["class"] != "refused-named")]
        for r in wrong:
            print(f"unexpected: {r['field']} = {r['value']}: {r['class']} {r['detail']}", file=sys.stderr)
        if not rows or wrong or LIVE:
            print(f"{len(rows)} results, {len(wrong)} unexpected, {len(LIVE)} runs left", file=sys.stderr)
            return 1
        return 0
    bad = sum(1 for _, _, rows in summary for r in rows if r["class"] in ("silent-physics", "not-json", "crash", "hang"))
    return 1 if bad else 0


def rejudge(out):
    """Judges the silent results of an earlier campaign again."""
    sounds = json.load(open(os.path.join(out, "sound.json"), encoding="utf-8"))
    by_input = {}
    for line in open(os.path.join(out, "results.jsonl"), encoding="utf-8"):
        r = json.loads(line)
        if r["class"] in ("silent", "noticed", "silent-physics") and r["figures"]:
            why = outside_physics(r["figures"], sounds[r["input"]])
            detail = r["detail"].split(" | ", 1)[-1] if r["class"] == "silent-physics" else r["detail"]
            quiet = "noticed" if TOLD_MARK in detail else "silent"
            r["class"], r["detail"] = ("silent-physics", why + " | " + detail) if why else (quiet, detail)
        by_input.setdefault(r["input"], []).append(r)
    with open(os.path.join(out, "results.jsonl"), "w", encoding="utf-8") as f:
        for rows in by_input.values():
            for r in rows:
                f.write(json.dumps(r, ensure_ascii=False) + "\n")
    summary = [(k, {"figures": sounds[k]}, rows) for k, rows in by_input.items()]
    write_report(os.path.join(out, "report.md"), summary)
    print(open(os.path.join(out, "report.md"), encoding="utf-8").read())
    return 0


# The classes of a run whose figures are current (shown as the program's).
CURRENT_CLASSES = ("same", "silent", "noticed", "silent-physics")
# The open share (per cent of the losses) from which a current run's balance
# is listed in the report.
OPEN_SHARE_WORTH_A_LOOK = 2.0


def write_report(path, summary):
    with open(path, "w", encoding="utf-8") as f:
        f.write("# Field campaign\n\n")
        for label, sound, rows in summary:
            counts = {c: 0 for c in CLASSES}
            for r in rows:
                counts[r["class"]] = counts.get(r["class"], 0) + 1
            f.write(f"## {label}: {len(rows)} variants\n\n")
            f.write("Sound figures: " + ", ".join(f"{k} {v:g}" for k, v in sound["figures"].items() if v is not None)
                    + "\n\n")
            f.write("| class | count |\n|---|---|\n")
            for c in CLASSES:
                if counts.get(c):
                    f.write(f"| {c} | {counts[c]} |\n")
            f.write("\n")
            # A current run whose balance is open beyond this share of its
            # losses, yet within the run invariants' tolerance, is worth a
            # look: a gap of the year loop hides there before it grows.
            wide = [r for r in rows if r["class"] in CURRENT_CLASSES and r["figures"]
                    and abs(r["figures"].get("imbalance_share") or 0) > OPEN_SHARE_WORTH_A_LOOK]
            if wide:
                f.write(f"### current, balance open beyond {OPEN_SHARE_WORTH_A_LOOK:g} % of the losses\n\n")
                f.write("| record or series | field | value | class | open kWh/m² | share % | losses kWh/m² |\n"
                        "|---|---|---|---|---|---|---|\n")
                for r in sorted(wide, key=lambda r: -abs(r["figures"]["imbalance_share"])):
                    fig = {k: (math.nan if v is None else v) for k, v in r["figures"].items()}
                    f.write(f"| {r['group']} | {r['field']} | {r['value']} | {r['class']} | "
                            f"{fig.get('imbalance', math.nan):.3g} | {fig['imbalance_share']:.2f} | "
                            f"{fig.get('losses', math.nan):.4g} |\n")
                f.write("\n")
            for c in ("silent-physics", "not-json", "crash", "hang", "silent", "noticed", "told-no-reason", "refused"):
                hits = [r for r in rows if r["class"] == c]
                if not hits:
                    continue
                f.write(f"### {c}\n\n")
                by_group = {}
                for r in hits:
                    by_group.setdefault(r["group"], []).append(r)
                for g, rs in sorted(by_group.items()):
                    f.write(f"- **{g}**\n")
                    for r in rs:
                        f.write(f"  - {r['field']} = {r['value']}: {r['detail']}\n")
                f.write("\n")


if __name__ == "__main__":
    sys.exit(main())
