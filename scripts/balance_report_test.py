"""Tests of the balance report's reading of the bot's runs and of its arithmetic.

Run with `scripts/balance-report --self-test` (CTest does).
"""
import tempfile
import unittest
from pathlib import Path

import balance_report as br

WON = ("[07:00:01.000] [info] Autoplay run 1: ending: stage complete; character: Gummy Knight; "
       "starting weapon: Jelly Bean Pistol lvl 2; wave: 20 of 20; time: 600.2 s; coins: 3161 earned, "
       "2899 spent; weapons: Candy Cane Sword lvl 3, Toffee Axe lvl 2, Candy Cane Sword lvl 2")
LOST = ("[07:00:01.000] [info] Autoplay run 1: ending: game over; character: Choco Brute; "
        "starting weapon: Licorice Whip lvl 1; wave: 7 of 20; time: 187.4 s; coins: 412 earned, 390 spent; "
        "weapons: none")
SUMMARY = "[07:00:01.100] [info] Autoplay: 1 run(s) finished, 20 wave(s) played, ended by stage complete"


class ReadingARun(unittest.TestCase):
    def test_the_fields_of_a_won_and_a_lost_run(self):
        won = br.parse_run("Gummy Knight", 4, "\n".join([WON, SUMMARY]), 0)
        self.assertEqual(won.problem, "")
        self.assertTrue(won.won)
        self.assertEqual((won.wave, won.waves, won.seconds, won.earned, won.spent), (20, 20, 600.2, 3161, 2899))
        self.assertEqual(won.starting_weapon, "Jelly Bean Pistol")
        self.assertEqual(won.weapons, ["Candy Cane Sword", "Toffee Axe", "Candy Cane Sword"])

        lost = br.parse_run("Choco Brute", 5, LOST, 0)
        self.assertEqual(lost.problem, "")
        self.assertFalse(lost.won)
        self.assertEqual((lost.wave, lost.earned, lost.spent), (7, 412, 390))
        self.assertEqual(lost.weapons, [])

    def test_runs_that_went_wrong_say_why_and_do_not_count(self):
        cases = [
            ("crash", WON, -11, "exit status -11"),
            ("warning in the log", "[07:00:00.000] [warning] Stat not Found\n" + WON, 0, "[warning] Stat not Found"),
            ("stuck bot", "[07:00:00.000] [error] Autoplay: stuck on the shop screen", 3, "stuck on the shop"),
            ("no run line", SUMMARY, 0, "0 run lines"),
            ("two run lines", WON + "\n" + WON, 0, "2 run lines"),
            ("field without value", WON.replace("wave: 20 of 20", "wave 20 of 20"), 0, "field without a value"),
            ("a field missing", WON.replace("; time: 600.2 s", ""), 0, "unreadable run line"),
            ("garbled number", WON.replace("3161 earned", "lots earned"), 0, "unreadable run line"),
            ("unknown ending", WON.replace("stage complete", "quit"), 0, "unknown ending"),
        ]
        for name, output, code, said in cases:
            with self.subTest(name):
                run = br.parse_run("Gummy Knight", 1, output, code)
                self.assertFalse(run.ok)
                self.assertIn(said, run.problem)


def run(character="A", wave=20, won=False, weapons=(), start="Pistol", ok=True, seed=1):
    return br.Run(character, seed, won=won, wave=wave, waves=20, seconds=30.0 * wave, earned=100, spent=50,
                  starting_weapon=start, weapons=list(weapons), problem="" if ok else "crash")


class Figures(unittest.TestCase):
    def test_boss_waves_count_as_survived_only_when_the_run_got_past_them(self):
        runs = [run(wave=9), run(wave=10), run(wave=11), run(wave=20), run(wave=20, won=True)]
        figures = br.figures_of("A", runs, [10, 20])
        # Reached wave 10: the runs lost in 10, 11 and 20 and the win; past it: 11, 20 and the win.
        self.assertEqual(figures.bosses[10], (4, 3))
        # Reached wave 20: the loss in 20 and the win; only the win got past it.
        self.assertEqual(figures.bosses[20], (2, 1))

    def test_failed_runs_and_other_characters_are_left_out(self):
        runs = [run(wave=3), run(won=True, weapons=["Axe", "Axe", "Whip"]), run(won=True, weapons=["Whip"]),
                run(wave=1, ok=False), run(character="B", wave=2)]
        figures = br.figures_of("A", runs, [])
        self.assertEqual((figures.runs, figures.wins, figures.failed), (3, 2, 1))
        self.assertAlmostEqual(figures.win_rate, 200 / 3)
        self.assertEqual(figures.earliest_loss, 3)
        self.assertEqual(figures.wave_counts, {3: 1})
        # A weapon carried twice in a won run counts once for that run.
        self.assertEqual(figures.winning_weapons, [("Whip", 2), ("Axe", 1)])
        self.assertAlmostEqual(figures.mean_seconds, (90 + 600 + 600) / 3)

    def test_starting_weapons_rank_by_their_win_rate(self):
        runs = [run(start="Sword", won=True), run(start="Sword", wave=5), run(start="Pistol", won=True)]
        self.assertEqual(br.figures_of("A", runs, []).starting_weapons, [("Pistol", 1, 1), ("Sword", 2, 1)])


def figures(win_rates, earliest=5, boss=(10, 6)):
    return [br.Figures(name, 100, int(rate), 0, {}, earliest, 0, 0, 0, {10: boss}, [], [])
            for name, rate in zip("ABCD", win_rates)]


class Targets(unittest.TestCase):
    def verdicts(self, checks):
        return [ok for _, ok in checks]

    def test_the_first_characters_band_is_inclusive(self):
        for rate, ok in [(29, False), (30, True), (70, True), (71, False)]:
            with self.subTest(rate=rate):
                self.assertEqual(br.target_checks(figures([rate]))[0][1], ok)

    def test_the_others_must_stay_within_fifteen_points_either_way(self):
        checks = br.target_checks(figures([50, 65, 35, 66]))
        self.assertEqual(self.verdicts(checks[1:4]), [True, True, False])

    def test_no_loss_before_wave_three_and_bosses_survived_by_more_than_half(self):
        self.assertEqual(self.verdicts(br.target_checks(figures([50], earliest=3)))[1], True)
        self.assertEqual(self.verdicts(br.target_checks(figures([50], earliest=2)))[1], False)
        self.assertEqual(self.verdicts(br.target_checks(figures([50], boss=(10, 5))))[2], False)
        self.assertEqual(self.verdicts(br.target_checks(figures([50], boss=(0, 0))))[2], True)


class RunsFile(unittest.TestCase):
    def test_runs_written_to_csv_read_back_the_same(self):
        runs = [run(won=True, weapons=["Toffee Axe", "Candy Cane Sword"]), run(wave=4, start="", ok=False, seed=2)]
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "runs.csv"
            br.write_csv(path, runs)
            self.assertEqual(br.read_csv(path), runs)


class Docs(unittest.TestCase):
    def test_the_marked_block_is_replaced_and_the_rest_kept(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "balance.md"
            path.write_text(f"# Balance\n\nintro\n\n{br.DOCS_BEGIN}\nold figures\n{br.DOCS_END}\n\n## Changes\n")
            br.update_docs(path, ["new", "figures"])
            self.assertEqual(path.read_text(), f"# Balance\n\nintro\n\n{br.DOCS_BEGIN}\nnew\nfigures\n{br.DOCS_END}"
                                               "\n\n## Changes\n")

    def test_a_file_without_a_block_gets_one_at_the_end(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "balance.md"
            path.write_text("# Balance")
            br.update_docs(path, ["figures"])
            self.assertEqual(path.read_text(), f"# Balance\n{br.DOCS_BEGIN}\nfigures\n{br.DOCS_END}\n")


if __name__ == "__main__":
    unittest.main()
