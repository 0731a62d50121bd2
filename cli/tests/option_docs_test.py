#!/usr/bin/env python3
"""The man page and the bash completion of tapforge-cli against its --help.

    option_docs_test.py TAPFORGE_CLI MAN_PAGE COMPLETION

--help is the one list of options kept with the parser; the man page and the
completion are written by hand beside it, so each option --help names must be
named by both, and each exit status --help lists must have its entry in the
man page's EXIT STATUS section. Fails with every omission listed.
"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

CLI, MAN_PAGE, COMPLETION = sys.argv[1:4]
OPTION = re.compile(r"(?<![\w-])--[a-z][a-z-]*[a-z]")


def help_text():
    run = subprocess.run([CLI, "--help"], capture_output=True, text=True, check=True)
    return run.stdout


def help_options():
    return set(OPTION.findall(help_text()))


def man_text():
    """The man page's words as a reader sees them: roff's \\- is a minus, and
    font changes (\\fB, \\fR, ...) and zero-width breaks (\\&) are not there."""
    with open(MAN_PAGE, encoding="utf-8") as page:
        roff = page.read()
    return re.sub(r"\\f[A-Z]|\\&", "", roff.replace("\\-", "-"))


def completions(words, folder):
    """What the completion offers for the last of `words`, run in `folder`."""
    script = (
        f"source {COMPLETION!r}\n"
        f"COMP_WORDS=(tapforge-cli {' '.join(map(repr, words))})\n"
        f"COMP_CWORD={len(words)}\n"
        "_tapforge_cli\n"
        "printf '%s\\n' \"${COMPREPLY[@]}\"\n"
    )
    run = subprocess.run(["bash", "-c", script], cwd=folder, capture_output=True,
                         text=True, check=True)
    return {line for line in run.stdout.split("\n") if line}


class OptionDocsTest(unittest.TestCase):
    def test_help_names_the_options_it_parses(self):
        # A sanity floor for the parsing of --help below: a few options that
        # every version has, so an empty parse cannot pass the other checks.
        self.assertLessEqual({"--log", "--bitwidth", "--help", "--version"}, help_options())

    def test_man_page_names_every_option(self):
        man = man_text()
        named = set(OPTION.findall(man))
        self.assertEqual(help_options() - named, set(), "missing from " + MAN_PAGE)

    def test_man_page_has_every_exit_status(self):
        text = help_text()
        statuses = re.findall(r"(?:Exit status:|;)\s+(\d+) ", text[text.index("Exit status:"):])
        self.assertIn("5", statuses)
        section = man_text().split(".SH EXIT STATUS", 1)[1].split("\n.SH ", 1)[0]
        listed = set(re.findall(r"^\.B (\d+)$", section, re.MULTILINE))
        self.assertEqual(set(statuses) - listed, set(), "missing from EXIT STATUS")

    def test_completion_offers_every_option(self):
        with tempfile.TemporaryDirectory() as folder:
            self.assertEqual(completions(["--"], folder), help_options())
            self.assertEqual(completions(["--minimum-"], folder),
                             {"--minimum-length", "--minimum-bitwidth"})

    def test_completion_offers_files_by_place(self):
        with tempfile.TemporaryDirectory() as folder:
            for name in ["low pass.fir", "band.wfir", "notes.txt", "plot.svg"]:
                open(os.path.join(folder, name), "w").close()
            os.mkdir(os.path.join(folder, "designs"))
            cases = [
                # (words typed, what is offered for the last)
                (["--bitwidth", "16", ""], {"low pass.fir", "band.wfir", "designs"}),
                (["--plot", ""], {"low pass.fir", "band.wfir", "notes.txt", "plot.svg",
                                  "designs"}),
                (["--bitwidth", ""], set()),
                (["b"], {"band.wfir"}),
            ]
            for words, offered in cases:
                with self.subTest(words=words):
                    # A name with a space comes back whole, as one reply.
                    self.assertEqual(completions(words, folder), offered)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
