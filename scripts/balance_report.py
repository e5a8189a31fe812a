#!/usr/bin/env python3
"""The balance report: plays the autoplay bot over many seeds with every character and says
how the stage plays for it.

    scripts/balance-report [--runs 100] [--jobs 8] [--out build/balance] [--docs docs/balance.md]

Each run is `candy-horde --headless --autoplay --character C --seed N --save-dir DIR` in a
fresh save folder whose save file has every character unlocked, so the bot plays the character
asked for. Runs go several at once (at most 8 processes, each under `taskset -c 2-14`, clear of
the cores kept for timing) and a progress line counts them. The bot logs one line per run (see
app/AutoplayRunLog.h); from those the report gives, per character, the win rate, the
distribution of the wave reached, the mean time in waves, the coins earned and spent, how the
boss waves went and the weapons that won most, and checks the stage's balance targets:

  - the first character wins 30 % to 70 % of its runs,
  - every other character's win rate is within 15 points of the first's,
  - no run ends before wave 3,
  - each boss wave is survived by more than half of the runs that reach it, for every character.

It writes OUT/report.md with SVG charts beside it (OUT/charts/) and every run in OUT/runs.csv;
with --docs it also puts the figures into the marked block of that Markdown file (charts in a
folder beside it). The exit status is 0 when every run finished cleanly, 1 when one failed (a
crash, a stuck bot, an error or warning in its log), 2 for a bad command line.

    scripts/balance-report --self-test   runs the tests of the parsing and the arithmetic
"""
from __future__ import annotations

import argparse
import collections
import concurrent.futures
import csv
import dataclasses
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
MAX_JOBS = 8
CORES = "2-14"
RUN_TIMEOUT_SECONDS = 900
WIN_RATE_BAND = (30.0, 70.0)
WIN_RATE_SPREAD = 15.0
EARLIEST_ENDING_WAVE = 3
DOCS_BEGIN = "<!-- balance-report: begin -->"
DOCS_END = "<!-- balance-report: end -->"


# ---------------------------------------------------------------------------------------------
# What one run said


@dataclasses.dataclass
class Run:
    character: str
    seed: int
    won: bool = False
    wave: int = 0
    waves: int = 0
    seconds: float = 0.0
    earned: int = 0
    spent: int = 0
    starting_weapon: str = ""
    weapons: list[str] = dataclasses.field(default_factory=list)
    problem: str = ""  # why the run does not count: a crash, a stuck bot, a log error

    @property
    def ok(self) -> bool:
        return not self.problem


RUN_LINE = re.compile(r"Autoplay run \d+: (.*)$")
LOG_TROUBLE = re.compile(r"\[(warning|error|critical)\]")


def weapon_name(text: str) -> str:
    """'Toffee Axe lvl 2' -> 'Toffee Axe'."""
    return re.sub(r" lvl \d+$", "", text.strip())


def parse_fields(line: str) -> dict[str, str]:
    """The bot's run line as its fields: 'ending: game over; wave: 7 of 20' -> {...}."""
    match = RUN_LINE.search(line)
    if not match:
        raise ValueError(f"not a run line: {line!r}")
    fields = {}
    for part in match.group(1).split("; "):
        key, sep, value = part.partition(": ")
        if not sep:
            raise ValueError(f"field without a value {part!r} in {line!r}")
        fields[key] = value
    return fields


def parse_run(character: str, seed: int, output: str, exit_code: int) -> Run:
    """The run a bot's output tells of; a run that went wrong says why in `problem`."""
    run = Run(character, seed)
    lines = output.splitlines()
    trouble = [line for line in lines if LOG_TROUBLE.search(line)]
    run_lines = [line for line in lines if RUN_LINE.search(line)]
    if trouble:
        run.problem = trouble[0].strip()
    elif exit_code != 0:
        run.problem = f"exit status {exit_code}"
    elif len(run_lines) != 1:
        run.problem = f"{len(run_lines)} run lines in the log instead of one"
    if run.problem:
        return run
    try:
        fill_run(run, parse_fields(run_lines[0]))
    except (KeyError, ValueError) as e:
        run.problem = f"unreadable run line ({e}): {run_lines[0].strip()}"
    return run


def fill_run(run: Run, fields: dict[str, str]) -> None:
    run.won = fields["ending"] == "stage complete"
    if fields["ending"] not in ("stage complete", "game over"):
        raise ValueError(f"unknown ending {fields['ending']!r}")
    wave = re.fullmatch(r"(\d+) of (\d+)", fields["wave"])
    coins = re.fullmatch(r"(\d+) earned, (\d+) spent", fields["coins"])
    seconds = re.fullmatch(r"([\d.]+) s", fields["time"])
    if not (wave and coins and seconds):
        raise ValueError("wave, coins or time not as expected")
    run.wave, run.waves = int(wave[1]), int(wave[2])
    run.earned, run.spent = int(coins[1]), int(coins[2])
    run.seconds = float(seconds[1])
    run.starting_weapon = "" if fields["starting weapon"] == "none" else weapon_name(fields["starting weapon"])
    carried = fields["weapons"]
    run.weapons = [] if carried == "none" else [weapon_name(w) for w in carried.split(", ")]


# ---------------------------------------------------------------------------------------------
# The content the report needs: the characters in menu order and the boss waves


def characters(content: Path) -> list[str]:
    files = sorted((content / "Data" / "Characters").glob("*.json"))
    return [json.loads(f.read_text())["Name"] for f in files]


def boss_waves(content: Path) -> list[int]:
    """The 1-based numbers of the waves that bring a boss."""
    data = content / "Data"
    bosses = {
        f.stem for f in (data / "Enemies").glob("*.json") if json.loads(f.read_text()).get("Prefab") == "Zoomby"
    }
    stage = json.loads((data / "Waves.json").read_text())
    return [
        i + 1
        for i, wave in enumerate(stage["waves"])
        if any(segment["prefab"] in bosses for segment in wave["segments"])
    ]


# ---------------------------------------------------------------------------------------------
# Per-character figures


@dataclasses.dataclass
class Figures:
    character: str
    runs: int
    wins: int
    failed: int
    wave_counts: dict[int, int]  # wave reached by the lost runs
    earliest_loss: int | None  # the earliest wave a run was lost in
    mean_seconds: float
    mean_earned: float
    mean_spent: float
    bosses: dict[int, tuple[int, int]]  # boss wave -> (runs that reached it, runs that survived it)
    winning_weapons: list[tuple[str, int]]  # weapon -> winning runs that carried it, most first
    starting_weapons: list[tuple[str, int, int]]  # weapon -> (runs, wins), by win rate

    @property
    def win_rate(self) -> float:
        return 100.0 * self.wins / self.runs if self.runs else 0.0


def mean(values: list[float]) -> float:
    return sum(values) / len(values) if values else 0.0


def boss_record(runs: list[Run], wave: int) -> tuple[int, int]:
    reached = [r for r in runs if r.wave >= wave]
    survived = [r for r in reached if r.won or r.wave > wave]
    return len(reached), len(survived)


def figures_of(character: str, all_runs: list[Run], bosses: list[int]) -> Figures:
    mine = [r for r in all_runs if r.character == character]
    runs = [r for r in mine if r.ok]
    lost = [r for r in runs if not r.won]
    won = [r for r in runs if r.won]
    carried = collections.Counter(w for r in won for w in set(r.weapons))
    starts: dict[str, list[int]] = collections.defaultdict(lambda: [0, 0])
    for r in runs:
        starts[r.starting_weapon or "none"][0] += 1
        starts[r.starting_weapon or "none"][1] += r.won
    return Figures(
        character=character,
        runs=len(runs),
        wins=len(won),
        failed=len(mine) - len(runs),
        wave_counts=dict(sorted(collections.Counter(r.wave for r in lost).items())),
        earliest_loss=min((r.wave for r in lost), default=None),
        mean_seconds=mean([r.seconds for r in runs]),
        mean_earned=mean([r.earned for r in runs]),
        mean_spent=mean([r.spent for r in runs]),
        bosses={wave: boss_record(runs, wave) for wave in bosses},
        winning_weapons=sorted(carried.items(), key=lambda kv: (-kv[1], kv[0])),
        starting_weapons=sorted(
            ((w, n, k) for w, (n, k) in starts.items()), key=lambda t: (-t[2] / t[1], -t[1], t[0])
        ),
    )


def target_checks(figures: list[Figures]) -> list[tuple[str, bool]]:
    """Each balance target in words, and whether the figures meet it."""
    if not figures:
        return []
    first = figures[0]
    low, high = WIN_RATE_BAND
    checks = [(f"{first.character} wins {low:.0f} % to {high:.0f} % of runs: {first.win_rate:.1f} %",
               low <= first.win_rate <= high)]
    for f in figures[1:]:
        gap = f.win_rate - first.win_rate
        checks.append((f"{f.character} within {WIN_RATE_SPREAD:.0f} points of {first.character}: {gap:+.1f}",
                       abs(gap) <= WIN_RATE_SPREAD))
    earliest = min((f.earliest_loss for f in figures if f.earliest_loss is not None), default=None)
    checks.append((f"no run ends before wave {EARLIEST_ENDING_WAVE}: earliest loss in wave "
                   f"{earliest if earliest is not None else '-'}",
                   earliest is None or earliest >= EARLIEST_ENDING_WAVE))
    for f in figures:
        for wave, (reached, survived) in f.bosses.items():
            share = 100.0 * survived / reached if reached else 0.0
            checks.append((f"{f.character} survives boss wave {wave} more often than not: "
                           f"{survived} of {reached} ({share:.0f} %)", reached == 0 or 2 * survived > reached))
    return checks


# ---------------------------------------------------------------------------------------------
# Charts (plain SVG, no library)


def svg_bars(title: str, bars: list[tuple[str, float, str]], unit: str = "", band: tuple[float, float] | None = None,
             height_of: float | None = None, bar_step: int = 34) -> str:
    """A vertical bar chart: (label, value, colour) per bar; band shades a target range."""
    width, height, left, bottom, top = max(360, 50 + bar_step * len(bars)), 240, 40, 40, 42
    plot_h = height - bottom - top
    scale = height_of or max([v for _, v, _ in bars] + [1.0])
    y = lambda v: top + plot_h * (1 - v / scale)  # noqa: E731
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'font-family="sans-serif" font-size="11">',
           f'<rect width="{width}" height="{height}" fill="#ffffff"/>',
           f'<text x="{left}" y="18" font-size="13" font-weight="bold">{escape(title)}</text>']
    if band:
        out.append(f'<rect x="{left}" y="{y(band[1]):.1f}" width="{width - left - 10}" '
                   f'height="{y(band[0]) - y(band[1]):.1f}" fill="#dff3df"/>')
    out.append(f'<line x1="{left}" y1="{y(0):.1f}" x2="{width - 10}" y2="{y(0):.1f}" stroke="#444"/>')
    step = (width - left - 10) / max(len(bars), 1)
    for i, (label, value, colour) in enumerate(bars):
        x = left + i * step + step * 0.15
        out.append(f'<rect x="{x:.1f}" y="{y(value):.1f}" width="{step * 0.7:.1f}" '
                   f'height="{y(0) - y(value):.1f}" fill="{colour}"/>')
        if value:
            out.append(f'<text x="{x + step * 0.35:.1f}" y="{y(value) - 3:.1f}" text-anchor="middle">'
                       f'{value:g}{unit}</text>')
        out.append(f'<text x="{x + step * 0.35:.1f}" y="{height - bottom + 14}" text-anchor="middle">'
                   f'{escape(label)}</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def escape(text: str) -> str:
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def wave_chart(f: Figures, waves: int) -> str:
    bars = [(str(w), float(f.wave_counts.get(w, 0)), "#e4572e") for w in range(1, waves + 1)]
    bars.append(("won", float(f.wins), "#4caf50"))
    return svg_bars(f"{f.character}: the wave each run ended in ({f.runs} runs)", bars)


def win_rate_chart(figures: list[Figures]) -> str:
    bars = [(f.character, round(f.win_rate, 1), "#3f88c5") for f in figures]
    low, high = WIN_RATE_BAND
    return svg_bars(f"Win rate per character (band: {low:.0f} to {high:.0f} %)", bars, " %",
                    band=WIN_RATE_BAND, height_of=100.0, bar_step=120)


def slug(name: str) -> str:
    return re.sub(r"[^a-z0-9]+", "-", name.lower()).strip("-")


def write_charts(folder: Path, figures: list[Figures], waves: int) -> dict[str, str]:
    """Writes the charts; returns chart name -> file name."""
    folder.mkdir(parents=True, exist_ok=True)
    files = {"win-rate": "win-rate.svg"}
    (folder / files["win-rate"]).write_text(win_rate_chart(figures))
    for f in figures:
        files[f.character] = f"waves-{slug(f.character)}.svg"
        (folder / files[f.character]).write_text(wave_chart(f, waves))
    return files


# ---------------------------------------------------------------------------------------------
# The Markdown


def summary_table(figures: list[Figures]) -> list[str]:
    rows = ["| Character | Runs | Won | Win rate | Earliest loss | Mean time | Coins earned | Coins spent | Boss waves |",
            "|---|---|---|---|---|---|---|---|---|"]
    for f in figures:
        bosses = ", ".join(f"w{w}: {s}/{r}" for w, (r, s) in f.bosses.items())
        rows.append(f"| {f.character} | {f.runs} | {f.wins} | {f.win_rate:.1f} % | "
                    f"{f.earliest_loss if f.earliest_loss is not None else '-'} | {f.mean_seconds:.0f} s | "
                    f"{f.mean_earned:.0f} | {f.mean_spent:.0f} | {bosses} |")
    return rows


def character_section(f: Figures, chart: str) -> list[str]:
    lines = [f"### {f.character}", "", f"![waves reached]({chart})", ""]
    waves = ", ".join(f"wave {w}: {n}" for w, n in f.wave_counts.items()) or "none"
    lines.append(f"Lost runs by the wave they ended in: {waves}.")
    lines.append("")
    if f.winning_weapons:
        top = ", ".join(f"{w} ({n} of {f.wins})" for w, n in f.winning_weapons[:5])
        lines.append(f"Weapons carried at the end of the won runs: {top}.")
    starts = ", ".join(f"{w} {k}/{n}" for w, n, k in f.starting_weapons)
    lines += ["", f"Won runs by starting weapon: {starts}.", ""]
    if f.failed:
        lines += [f"{f.failed} run(s) failed and are left out (see the list below).", ""]
    return lines


def report_lines(figures: list[Figures], runs: list[Run], charts: dict[str, str], chart_dir: str,
                 heading: str) -> list[str]:
    failed = [r for r in runs if not r.ok]
    seeds = sorted({r.seed for r in runs})
    lines = [heading, "",
             f"{len(runs)} runs: seeds {seeds[0]} to {seeds[-1]} for each of {len(figures)} characters "
             f"(`candy-horde --headless --autoplay --character N --seed S`).", "",
             *summary_table(figures), "", f"![win rate]({chart_dir}/{charts['win-rate']})", "",
             "Targets:", ""]
    lines += [f"- [{'x' if ok else ' '}] {text}" for text, ok in target_checks(figures)]
    lines.append("")
    for f in figures:
        lines += character_section(f, f"{chart_dir}/{charts[f.character]}")
    if failed:
        lines += ["Failed runs:", ""] + [f"- {r.character}, seed {r.seed}: {r.problem}" for r in failed] + [""]
    return lines


def update_docs(path: Path, block: list[str]) -> None:
    """Replaces the marked block of the file (or appends one) with these lines."""
    text = path.read_text() if path.exists() else ""
    new = "\n".join([DOCS_BEGIN, *block, DOCS_END])
    if DOCS_BEGIN in text and DOCS_END in text:
        head, rest = text.split(DOCS_BEGIN, 1)
        text = head + new + rest.split(DOCS_END, 1)[1]
    else:
        text = text + ("\n" if text and not text.endswith("\n") else "") + new + "\n"
    path.write_text(text)


# ---------------------------------------------------------------------------------------------
# Playing the runs


def unlocked_save(folder: Path, count: int) -> None:
    """A save file with every character unlocked (the save store's own layout)."""
    entry = lambda kind, value: {"dataType": f"SerializableObject<{kind}>",  # noqa: E731
                                 "value": json.dumps({"myObject": value}, indent="\t")}
    data = {"data": {"CharacterSelectionManager_unlockedStatesKey": entry("std::vector<bool>", [True] * count),
                     "CharacterSelectionManager_lastSelectedCharacterKey": entry("std::int32_t", 0)}}
    (folder / "GameData.txt").write_text(json.dumps(data, indent="\t") + "\n")


def play(binary: Path, content: Path, character_count: int, index: int, name: str, seed: int) -> Run:
    with tempfile.TemporaryDirectory(prefix="balance-") as save:
        unlocked_save(Path(save), character_count)
        command = ["taskset", "-c", CORES, str(binary), "--headless", "--autoplay", "--character", str(index + 1),
                   "--seed", str(seed), "--save-dir", save, "--content", str(content)]
        try:
            done = subprocess.run(command, capture_output=True, text=True, timeout=RUN_TIMEOUT_SECONDS)
        except subprocess.TimeoutExpired:
            return Run(name, seed, problem=f"no end after {RUN_TIMEOUT_SECONDS} s")
        return parse_run(name, seed, done.stdout + done.stderr, done.returncode)


class Progress:
    """One line that counts the runs as they end (rewritten in place on a terminal)."""

    def __init__(self, total: int):
        self.total, self.done, self.won, self.failed = total, 0, 0, 0
        self.start = time.monotonic()
        self.tty = sys.stderr.isatty()

    def add(self, run: Run) -> None:
        self.done += 1
        self.won += run.ok and run.won
        self.failed += not run.ok
        elapsed = time.monotonic() - self.start
        left = elapsed / self.done * (self.total - self.done)
        line = (f"balance-report: {self.done}/{self.total} runs, {self.won} won, {self.failed} failed; "
                f"{elapsed / 60:.1f} min, about {left / 60:.1f} min left "
                f"(last: {run.character} seed {run.seed}, {describe(run)})")
        if self.tty:
            sys.stderr.write("\r\033[K" + line + ("\n" if self.done == self.total else ""))
        elif self.done % 10 == 0 or self.done == self.total or not run.ok:
            sys.stderr.write(line + "\n")
        sys.stderr.flush()


def describe(run: Run) -> str:
    if not run.ok:
        return "FAILED: " + run.problem
    return "won" if run.won else f"lost in wave {run.wave}"


def play_all(binary: Path, content: Path, names: list[str], seeds: list[int], jobs: int) -> list[Run]:
    work = [(i, name, seed) for seed in seeds for i, name in enumerate(names)]
    progress = Progress(len(work))
    runs = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = [pool.submit(play, binary, content, len(names), i, name, seed) for i, name, seed in work]
        for future in concurrent.futures.as_completed(futures):
            runs.append(future.result())
            progress.add(runs[-1])
    order = {name: i for i, name in enumerate(names)}
    return sorted(runs, key=lambda r: (order[r.character], r.seed))


def read_csv(path: Path) -> list[Run]:
    """The runs of an earlier report's runs.csv (the counterpart of write_csv)."""
    with path.open(newline="") as source:
        rows = list(csv.DictReader(source))
    return [Run(row["character"], int(row["seed"]), won=row["won"] == "1", wave=int(row["wave"]),
                waves=int(row["waves"]), seconds=float(row["seconds"]), earned=int(row["coins earned"]),
                spent=int(row["coins spent"]), starting_weapon=row["starting weapon"],
                weapons=row["weapons"].split(" + ") if row["weapons"] else [], problem=row["problem"])
            for row in rows]


def write_csv(path: Path, runs: list[Run]) -> None:
    with path.open("w", newline="") as out:
        writer = csv.writer(out)
        writer.writerow(["character", "seed", "won", "wave", "waves", "seconds", "coins earned", "coins spent",
                         "starting weapon", "weapons", "problem"])
        for r in runs:
            writer.writerow([r.character, r.seed, int(r.won), r.wave, r.waves, r.seconds, r.earned, r.spent,
                             r.starting_weapon, " + ".join(r.weapons), r.problem])


# ---------------------------------------------------------------------------------------------


def arguments(argv: list[str]) -> argparse.Namespace:
    parser = argparse.ArgumentParser(prog="balance-report", description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=100, help="runs per character (default 100)")
    parser.add_argument("--first-seed", type=int, default=1, help="seed of the first run (default 1)")
    parser.add_argument("--jobs", type=int, default=MAX_JOBS, help=f"runs at once, 1 to {MAX_JOBS} (default {MAX_JOBS})")
    parser.add_argument("--binary", type=Path, default=ROOT / "build/release/app/candy-horde")
    parser.add_argument("--content", type=Path, default=ROOT / "content")
    parser.add_argument("--out", type=Path, default=ROOT / "build/balance", help="report folder")
    parser.add_argument("--docs", type=Path, help="also write the figures into this Markdown file's marked block")
    parser.add_argument("--from-csv", type=Path, help="play nothing: report the runs of an earlier runs.csv")
    args = parser.parse_args(argv)
    if args.from_csv:
        if not args.from_csv.is_file():
            parser.error(f"no such file {args.from_csv}")
        return args
    if not 1 <= args.jobs <= MAX_JOBS:
        parser.error(f"--jobs must be 1 to {MAX_JOBS}, got {args.jobs}")
    if args.runs < 1:
        parser.error(f"--runs must be at least 1, got {args.runs}")
    if not args.binary.is_file():
        parser.error(f"no game program at {args.binary} (build it first: cmake --build --preset release)")
    if not (args.content / "Data" / "Waves.json").is_file():
        parser.error(f"no content tree at {args.content} (no Data/Waves.json)")
    if not shutil.which("taskset"):
        parser.error("taskset is needed to keep the runs off the timing cores")
    return args


def main(argv: list[str]) -> int:
    if argv == ["--self-test"]:
        import unittest
        suite = unittest.defaultTestLoader.loadTestsFromName("balance_report_test")
        return 0 if unittest.TextTestRunner(verbosity=1).run(suite).wasSuccessful() else 1
    args = arguments(argv)
    names = characters(args.content)
    bosses = boss_waves(args.content)
    seeds = list(range(args.first_seed, args.first_seed + args.runs))
    if args.from_csv:
        runs = read_csv(args.from_csv)
    else:
        runs = play_all(args.binary.resolve(), args.content.resolve(), names, seeds, args.jobs)
    figures = [figures_of(name, runs, bosses) for name in names]
    waves = max((r.waves for r in runs if r.ok), default=len(json.loads((args.content / "Data/Waves.json").read_text())["waves"]))
    args.out.mkdir(parents=True, exist_ok=True)
    write_csv(args.out / "runs.csv", runs)
    charts = write_charts(args.out / "charts", figures, waves)
    heading = f"# Balance report ({time.strftime('%Y-%m-%d')})"
    (args.out / "report.md").write_text("\n".join(report_lines(figures, runs, charts, "charts", heading)) + "\n")
    print(f"balance-report: wrote {args.out / 'report.md'}")
    if args.docs:
        chart_dir = args.docs.with_suffix("")
        charts = write_charts(chart_dir, figures, waves)
        block = report_lines(figures, runs, charts, chart_dir.name, f"## Latest figures ({time.strftime('%Y-%m-%d')})")
        update_docs(args.docs, block)
        print(f"balance-report: updated {args.docs}")
    for text, ok in target_checks(figures):
        print(f"  [{'ok' if ok else 'MISSED'}] {text}")
    return 0 if all(r.ok for r in runs) else 1


if __name__ == "__main__":
    sys.path.insert(0, str(Path(__file__).resolve().parent))
    sys.exit(main(sys.argv[1:]))
