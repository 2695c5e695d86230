#!/usr/bin/env python3
"""Writes the table of figures (markdown) from what scripts/bench.sh left in its folder:
before.json / now.json (Google Benchmark), window-*.txt, content-*.txt."""
import json
import os
import platform
import subprocess
import sys


def load_bench(path):
    if not os.path.exists(path):
        return {}
    with open(path) as f:
        data = json.load(f)
    out = {}
    for b in data.get("benchmarks", []):
        if b.get("error_occurred"):
            continue
        unit = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b.get("time_unit", "ns")]
        out[b["name"]] = dict(b, us=b["real_time"] * unit)
    return out


def load_pairs(path):
    values = {}
    if os.path.exists(path):
        for word in open(path).read().split():
            if "=" in word:
                k, v = word.split("=", 1)
                values[k] = v
    return values


def us(v):
    if v is None:
        return "—"
    if v >= 1000:
        return f"{v / 1000:.2f} ms"
    return f"{v:.2f} µs" if v < 10 else f"{v:.1f} µs"


def main():
    folder, base = sys.argv[1], sys.argv[2]
    bench = {side: load_bench(os.path.join(folder, side + ".json")) for side in ("before", "now")}
    window = {side: load_pairs(os.path.join(folder, f"window-{side}.txt")) for side in ("before", "now")}
    content = {side: load_pairs(os.path.join(folder, f"content-{side}.txt")) for side in ("before", "now")}
    rows = []

    def w(key, side, suffix=""):
        v = window[side].get(key)
        return f"{v}{suffix}" if v not in (None, "?") else "—"

    rows.append(("idle at the start dialog (the name field's cursor blinking): CPU of one core, wake-ups/s",
                 *[f"{w('idle_dialog_cpu', s, ' %')}, {w('idle_dialog_wakeups', s)}/s" for s in ("before", "now")], "≤ 0.05 %"))
    rows.append(("idle working screen, pointer resting where no tooltip shows: CPU of one core, wake-ups/s",
                 *[f"{w('idle_cpu', s, ' %')}, {w('idle_wakeups', s)}/s" for s in ("before", "now")], "≤ 0.2 %"))
    rows.append(("idle working screen, pointer resting on a view (its tooltip up)",
                 *[f"{w('idle_tooltip_cpu', s, ' %')}, {w('idle_tooltip_wakeups', s)}/s" for s in ("before", "now")], "≤ 0.2 %"))
    rows.append(("moving the pointer at scale 2 (moves/s as delivered): CPU of one core",
                 *[f"{w('move_cpu', s, ' %')} ({w('move_rate', s)}/s)" for s in ("before", "now")], "≤ 1.5 %"))
    rows.append(("peak memory with a window", *[w("peak_mb", s, " MB") for s in ("before", "now")], "≤ 40 MB"))
    rows.append(("start to the first frame", *[w("first_frame_ms", s, " ms") for s in ("before", "now")], "≤ 30 ms"))

    def b(name, side):
        e = bench[side].get(name)
        return e["us"] if e else None

    for r in (10, 100, 200):
        rows.append((f"hidden (dashed) circle, r {r} (solid: {us(b(f'BM_Circle/solid/{r}', 'now'))})",
                     us(b(f"BM_Circle/hidden/{r}", "before")), us(b(f"BM_Circle/hidden/{r}", "now")),
                     "≤ 3 × solid"))
    for side_name in ("before", "now"):
        pass
    worst = {}
    for side in ("before", "now"):
        redraws = [(v["us"], k) for k, v in bench[side].items() if k.startswith("BM_WorkScreenRedraw/")]
        worst[side] = max(redraws) if redraws else None
    rows.append(("full redraw of the working screen, worst shipped exercise and level",
                 *[f"{us(worst[s][0])} ({worst[s][1].split('/', 1)[1]})" if worst[s] else "—" for s in ("before", "now")],
                 "≤ 100 µs"))
    for mode in ("copy", "xor"):
        rows.append((f"PutImage {mode}, the drawing area", us(b(f"BM_PutImage/{mode}", "before")),
                     us(b(f"BM_PutImage/{mode}", "now")), "≤ 20 µs"))
    rows.append(("GetImage, the drawing area", us(b("BM_GetImage", "before")), us(b("BM_GetImage", "now")), "≤ 20 µs"))
    rows.append(("regenerating the shipped content (with the tree's own script)",
                 *[f"{content[s].get('content_seconds', '—')} s" for s in ("before", "now")], "≤ 2 s"))
    rows.append(("5000 files read under names that differ in case, one lookup each",
                 us(b("BM_ReadAllOtherCase/iterations:1", "before")), us(b("BM_ReadAllOtherCase/iterations:1", "now")), "—"))
    rows.append(("the same with one listing for the search", "(no such call)",
                 us(b("BM_ReadAllOtherCaseOneListing", "now")), "≤ 100 ms"))
    rows.append(("one drag step of the largest card (XOR out, move, XOR in, present)",
                 us(b("BM_DragStep", "before")), us(b("BM_DragStep", "now")), "—"))
    for name in ("F01.PLV", "M10.PLV", "D20.PLV"):
        rows.append((f"drawing check over three full views, {name}", us(b(f"BM_DrawingCheck/{name}", "before")),
                     us(b(f"BM_DrawingCheck/{name}", "now")), "—"))
    fade = {s: bench[s].get("BM_FadeIn") for s in ("before", "now")}
    rows.append(("a fade step (a fade-in / 63)", *[us(fade[s]["us"] / 63) if fade[s] else "—" for s in ("before", "now")], "—"))
    rows.append(("LoadPcx, the title picture", us(b("BM_LoadPcx", "before")), us(b("BM_LoadPcx", "now")), "—"))
    rows.append(("loading and sorting 1000 results files", us(b("BM_LoadAndSortResults/1000", "before")),
                 us(b("BM_LoadAndSortResults/1000", "now")), "—"))
    rows.append(("a headless session of 1000 exercises, dialog to report",
                 us(b("BM_HeadlessSession1000/iterations:1", "before")),
                 us(b("BM_HeadlessSession1000/iterations:1", "now")), "—"))

    cpu = "?"
    try:
        for line in open("/proc/cpuinfo"):
            if line.startswith("model name"):
                cpu = line.split(":", 1)[1].strip()
                break
    except OSError:
        pass
    cores = os.cpu_count()
    print(f"Machine: {cpu}, {cores} logical processors, {platform.system()} {platform.release()}; "
          f"before = {base}, now = {subprocess.run(['git', 'rev-parse', '--short', 'HEAD'], capture_output=True, text=True).stdout.strip()}")
    print()
    print("| Figure | Before | Now | Goal |")
    print("|---|---|---|---|")
    for r in rows:
        print("| " + " | ".join(r) + " |")


if __name__ == "__main__":
    main()
