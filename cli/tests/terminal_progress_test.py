#!/usr/bin/env python3
"""The long designer's progress line of tapforge-cli on a terminal.

    terminal_progress_test.py TAPFORGE_CLI

Runs the program with standard error on a pseudo-terminal (raw, so that the
line feed arrives as the program writes it) and checks that the line shows
each exchange pass with its q, as the log lists them, each pass after a
carriage return, and ends with one line feed; then that a design by another
designer, the least-squares one included, shows nothing there.
"""
import os
import re
import subprocess
import sys
import tempfile
import tty
import unittest

CLI = sys.argv[1]
# A lowpass of 1001 taps, which the long designer designs in a few passes.
LONG_LOWPASS = "T#1\nL#1001\nG#16\nB#2\nBand 1#  0 0.2 1 1\nBand 2#  0.2046 0.5 0 1\n"
PROGRESS = re.compile(r"\rLong design: pass (\d+), q (\d\.\d{4}E[+-]\d\d) *")
LOGGED_PASS = re.compile(r"^;PASS +(\d+)  DEVIATION = +\S+  Q = +(\S+)\r$", re.MULTILINE)


def run_on_terminal(arguments, folder):
    """The exit status and what the program wrote to its terminal."""
    master, slave = os.openpty()
    tty.setraw(slave)
    with subprocess.Popen([CLI, *arguments], cwd=folder, stdout=subprocess.DEVNULL,
                          stderr=slave) as program:
        os.close(slave)
        shown = b""
        while True:
            try:
                chunk = os.read(master, 4096)
            except OSError:  # the terminal closed with the program
                break
            if not chunk:
                break
            shown += chunk
        os.close(master)
        return program.wait(), shown.decode("ascii")


class TerminalProgressTest(unittest.TestCase):
    def test_long_design_shows_each_pass_as_its_log_lists_it(self):
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "long.fir"), "w", encoding="ascii") as spec:
                spec.write(LONG_LOWPASS)
            status, shown = run_on_terminal(["--log", "long.log", "long.fir"], folder)
            self.assertEqual(status, 0, shown)
            self.assertTrue(shown.endswith("\n") and shown.count("\n") == 1, repr(shown))
            self.assertEqual(PROGRESS.sub("", shown[:-1]), "", repr(shown))
            with open(os.path.join(folder, "long.log"), encoding="ascii", newline="") as log:
                logged = LOGGED_PASS.findall(log.read())
            self.assertGreater(len(logged), 1)
            shown_passes = PROGRESS.findall(shown)
            self.assertEqual([int(p) for p, _ in shown_passes], [int(p) for p, _ in logged])
            # q to the 5 digits of the line, against the log's 7.
            for (_, shown_q), (_, logged_q) in zip(shown_passes, logged):
                self.assertAlmostEqual(float(shown_q) / float(logged_q), 1.0, delta=1e-4)

    def test_shortest_shows_its_long_candidates_then_its_report(self):
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "short.fir"), "w", encoding="ascii") as spec:
                spec.write(LONG_LOWPASS.replace("0.2046", "0.25"))
            status, shown = run_on_terminal(
                ["--minimum-length", "--engine", "long", "--target", "1=0.1dB", "--target",
                 "2=60dB", "--log", "short.log", "short.fir"], folder)
            self.assertEqual(status, 0, shown)
            progress, report = shown.split("\n", 1)
            self.assertNotEqual(progress, "")
            self.assertEqual(PROGRESS.sub("", progress), "", repr(progress))
            # The report follows on lines of its own, the final design shows its passes.
            self.assertTrue(report.startswith("Estimate: "), repr(report))
            self.assertRegex(report, r"\nDesigns: \d+\n(\rLong design: [^\n]*)+\n$")

    def test_classic_and_least_squares_designs_show_nothing(self):
        # Least squares at 1001 taps: its solve's iterations are no exchange passes.
        cases = [("classic", LONG_LOWPASS.replace("L#1001", "L#35")),
                 ("least squares", LONG_LOWPASS + "#Method least-squares\n")]
        for name, text in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                with open(os.path.join(folder, "a.fir"), "w", encoding="ascii") as spec:
                    spec.write(text)
                status, shown = run_on_terminal(["--log", "a.log", "a.fir"], folder)
                self.assertEqual(status, 0, shown)
                self.assertEqual(shown, "")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
