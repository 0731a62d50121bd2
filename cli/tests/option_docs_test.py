#!/usr/bin/env python3
"""The man page, the bash completion and the README of tapforge-cli against its --help.

    option_docs_test.py TAPFORGE_CLI MAN_PAGE COMPLETION README

--help lists the options of the program's option table, the table the parser
reads the command line with, one row each, and begins with the usage line
written from it. The man page, the completion and the README are written by
hand beside it, so each option --help lists must be named by the man page and
offered by the completion, each option of the usage line must be in the first
synopsis of the man page and the README, and each exit status --help lists
must have its entry in the man page's EXIT STATUS section. Fails with every
omission listed.
"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

CLI, MAN_PAGE, COMPLETION, README = sys.argv[1:5]
OPTION = re.compile(r"(?<![\w-])--[a-z][a-z-]*[a-z]")
# An option's row in --help: its name two columns in.
OPTION_ROW = re.compile(r"^  (--[a-z][a-z-]*[a-z])", re.MULTILINE)


def help_text():
    run = subprocess.run([CLI, "--help"], capture_output=True, text=True, check=True)
    return run.stdout


def help_options():
    """The options --help lists in rows of their own: the option table."""
    return set(OPTION_ROW.findall(help_text()))


def usage_options():
    """The options of the usage line, with which --help begins."""
    return set(OPTION.findall(help_text().split("\n\n", 1)[0]))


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

    def test_help_fits_a_terminal_of_80_columns(self):
        wide = [line for line in help_text().split("\n") if len(line) > 80]
        self.assertEqual(wide, [])

    def test_help_mentions_only_options_it_lists(self):
        # The descriptions name other options; each must be one of the rows.
        self.assertEqual(set(OPTION.findall(help_text())) - help_options(), set())

    def test_usage_line_names_every_design_option(self):
        # Every row before the first mode of the program is an option of a design.
        rows = OPTION_ROW.findall(help_text())
        design = rows[:rows.index("--minimum-length")]
        self.assertEqual(set(design) - usage_options(), set())

    def test_first_synopses_name_every_option_of_the_usage_line(self):
        man = man_text()
        man_synopsis = man.split(".SY tapforge-cli", 1)[1].split(".YS", 1)[0]
        with open(README, encoding="utf-8") as readme:
            text = readme.read()
        section = text.split("## Command-line designer", 1)[1]
        readme_synopsis = section.split("```\ntapforge-cli [", 1)[1].split("SPECFILE", 1)[0]
        for name, synopsis in [(MAN_PAGE, man_synopsis), (README, readme_synopsis)]:
            with self.subTest(document=name):
                self.assertEqual(usage_options() - set(OPTION.findall(synopsis)), set(),
                                 "missing from the first synopsis")

    def test_man_page_names_every_option(self):
        man = man_text()
        named = set(OPTION.findall(man))
        self.assertEqual(help_options() - named, set(), "missing from " + MAN_PAGE)

    def test_man_page_has_every_exit_status(self):
        text = help_text()
        statuses = re.findall(r"^  (\d+)  ", text[text.index("Exit status:"):], re.MULTILINE)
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
