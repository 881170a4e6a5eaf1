"""Runs the bake on small asset folders of its own."""
import json
import re
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

TOOLS = Path(__file__).resolve().parents[2] / "tools/bake"
BAKE = TOOLS / "bake.py"
DOT = 'from art import *\nfrom tint import TINT\nsprite("Dot", circle(8, 8, 4, TINT), 16, 16, scale=2)'


class Bake(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.assets, self.output = self.root / "assets", self.root / "baked"
        self.assets.mkdir()

    def bake(self, files, script=BAKE):
        for name, text in files.items():
            (self.assets / name).write_text(text)
        return subprocess.run([sys.executable, script, self.assets, self.output], capture_output=True, text=True,
                              env={**os.environ, "BRAWLVANE_BAKE_CACHE": ""})

    def picture(self, name):
        entry = json.loads((self.output / "sprites.json").read_text())[name]
        x, y, width, height = entry["rect"]
        with Image.open(self.output / entry["page"]) as page:
            return page.crop((x, y, x + width, y + height))

    def test_a_family_follows_the_module_it_imports_and_bleeds_its_edges(self):
        self.bake({"Dot.art.py": DOT, "tint.py": 'TINT = "red"'})
        self.bake({"tint.py": 'TINT = "blue"'})
        self.assertEqual(self.picture("Dot").getpixel((16, 16)), (0, 0, 255, 255))
        self.assertEqual(self.picture("Dot").getpixel((7, 16)), (0, 0, 255, 0))

    def test_sprites_spill_onto_more_pages_without_overlapping(self):
        self.bake({"Big.art.py": 'from art import *\n'
                                 'sheet("Big", [rect(0, 0, 900, 1100, f"rgb({i},0,0)") for i in range(3)], 900, 1100)'})
        for i in range(3):
            self.assertEqual(self.picture(f"Big#{i}").getcolors(), [(900 * 1100, (i, 0, 0, 255))])

    def test_a_sprite_kept_apart_shares_its_page_with_no_other(self):
        self.bake({"Stage.art.py": 'from art import *\n'
                                   'sprite("Sky", rect(0, 0, 40, 30, "red"), 40, 30, apart=True)\n'
                                   'sprite("Hill", rect(0, 0, 20, 10, "blue"), 20, 10)\n'
                                   'sprite("Rock", rect(0, 0, 10, 10, "lime"), 10, 10)\n'
                                   'sprite("Moon", rect(0, 0, 10, 10, "red"), 10, 10, page="night")\n'
                                   'sprite("Star", rect(0, 0, 10, 10, "red"), 10, 10, page="night")\n'
                                   'sprite("Sun", rect(0, 0, 10, 10, "red"), 10, 10, page="day")'})
        entries = json.loads((self.output / "sprites.json").read_text())
        self.assertEqual(entries["Hill"]["page"], entries["Rock"]["page"])
        self.assertEqual(entries["Moon"]["page"], entries["Star"]["page"])
        pages = {entries[name]["page"] for name in ("Sky", "Hill", "Moon", "Sun")}
        self.assertEqual(len(pages), 4)
        with Image.open(self.output / entries["Sky"]["page"]) as page:
            self.assertEqual(page.size, (40, 30))
        self.assertEqual(self.picture("Sky").getcolors(), [(40 * 30, (255, 0, 0, 255))])
        self.assertEqual(self.picture("Rock").getcolors(), [(10 * 10, (0, 255, 0, 255))])

    def test_the_products_of_a_removed_source_go_away(self):
        self.bake({"Hit.sox": "[Hit] variants=2\nsynth 0.1 sine {200|300}"})
        self.assertEqual(sorted(os.listdir(self.output / "Sounds")), ["Hit_1.ogg", "Hit_2.ogg"])
        (self.assets / "Hit.sox").unlink()
        self.bake({})
        self.assertEqual(os.listdir(self.output / "Sounds"), [])

    def test_a_loop_lasts_exactly_its_written_bars(self):
        self.bake({"Loop.abc": "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF|GAz2|\n"})
        self.assertEqual(self.samples("Music/Loop.ogg"), 4 * 44100)

    def stats(self, product):
        report = subprocess.run(["sox", self.output / product, "-n", "stats"], capture_output=True, text=True).stderr
        figures = (re.match(r"(\D+?)\s+(-?[\d.]+)", line) for line in report.splitlines())
        return dict(figure.groups() for figure in figures if figure)  # The first column is the whole, for stereo.

    def test_a_sound_is_brought_to_its_loudness_under_its_peak_and_centred(self):
        # A 1 kHz sine sits where the ear's weighting is flat, so its loudness is its RMS level.
        # Soft edges keep the encoder from ringing past the peak. The loudest 50 ms are in the steady middle.
        self.bake({"Tones.sox": "edges = fade h 0.05 0.5 0.05\n"
                                "[Quiet] loudness=-20\nsynth 0.5 sine 1000 gain -30 $edges\n"
                                "[Loud] loudness=-2\nsynth 0.5 sine 1000 $edges\n"
                                "[Off] loudness=-20\nsynth 0.5 sine 1000 $edges dcshift 0.4\n"})
        cases = {"Quiet": ("RMS Pk dB", -20), "Loud": ("Pk lev dB", -3), "Off": ("RMS Pk dB", -20)}
        for name, (figure, expected) in cases.items():
            self.assertAlmostEqual(float(self.stats(f"Sounds/{name}.ogg")[figure]), expected, delta=0.25, msg=name)
        self.assertLess(abs(float(self.stats("Sounds/Off.ogg")["DC offset"])), 0.01)

    def samples(self, product):
        return int(subprocess.check_output(["soxi", "-s", self.output / product]))

    def test_a_choice_goes_by_name_or_by_variant_when_a_heading_has_both(self):
        self.bake({"Pair.sox": "[A, B] variants=3\nsynth {0.1|0.3} sine 300 pad {0|0.2|0.4}\n"})
        for name, expected in {"A_1": 0.1, "A_2": 0.3, "A_3": 0.5, "B_1": 0.3, "B_2": 0.5, "B_3": 0.7}.items():
            self.assertAlmostEqual(self.samples(f"Sounds/{name}.ogg") / 44100, expected, delta=0.005, msg=name)

    def test_a_silent_tail_is_cut_to_a_short_fade_but_a_loop_keeps_every_sample(self):
        # 60 whole cycles, then half a second of silence, of which 10 ms stay; the hum is 50 whole cycles.
        self.bake({"Ends.sox": "[Tail]\nsynth 0.2 sine 300 pad 0 0.5\n[Hum]\nsynth 0.5 sine 100\n"})
        self.assertAlmostEqual(self.samples("Sounds/Tail.ogg"), 8820 + 441, delta=2)
        self.assertEqual(self.samples("Sounds/Hum.ogg"), 22050)
        self.assertAlmostEqual(float(self.stats("Sounds/Tail.ogg")["Pk lev dB"]), -3, delta=0.25)

    def test_a_change_to_a_bake_module_bakes_again_only_what_draws_on_it(self):
        tools = self.root / "tools"
        shutil.copytree(TOOLS, tools, ignore=shutil.ignore_patterns("__pycache__"))
        cache = self.root / "bake-cache"
        self.bake({"Hit.sox": "[Hit] loudness=-14\nsynth 0.1 sine 300", "Loop.abc": "X:1\nL:1/4\nK:C\nCDEF|\n"},
                  tools / "bake.py")
        for module, new_jobs in {"atlas.py": 0, "loudness.py": 2}.items():
            jobs = len(list(cache.glob("*/*")))
            with open(tools / module, "a") as file:
                file.write("\n# changed\n")
            self.assertEqual(self.bake({}, tools / "bake.py").returncode, 0)
            self.assertEqual(len(list(cache.glob("*/*"))), jobs + new_jobs, module)

    def test_a_struck_and_a_held_note_come_out_equally_loud_though_their_peaks_differ(self):
        tune = "X:1\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n%%MIDI program {}\n{}|{}|\n"
        self.bake({"Struck.abc": tune.format(0, *2 * ["cccccccc"]), "Held.abc": tune.format(19, *2 * ["c8"])})
        struck, held = (self.stats(f"Music/{name}.ogg") for name in ("Struck", "Held"))
        self.assertAlmostEqual(float(struck["RMS lev dB"]), float(held["RMS lev dB"]), delta=1)
        self.assertGreater(float(struck["Pk lev dB"]) - float(held["Pk lev dB"]), 3)

    def test_a_piece_off_centre_is_centred_and_keeps_its_shape(self):
        sys.path.insert(0, str(TOOLS))
        import music
        take, raw = self.root / "take.wav", self.root / "centred.f32"
        subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-e", "floating-point", "-b", "32", take, "synth", "1", "sine",
                        "300", "sine", "200", "gain", "-6", "dcshift", "-0.012"], check=True)
        for channel in music.centre(take, raw):
            self.assertLess(abs(sum(channel) / len(channel)), 1e-5)
            self.assertAlmostEqual(max(channel), 0.501, delta=0.002)
        self.assertEqual(raw.stat().st_size, 2 * 44100 * 4)

    def test_a_faulty_source_fails_every_bake_until_it_is_mended(self):
        faults = {"Broken.art.py": 'from art import *\nsprite("Broken", "<g>", 8, 8)', "Endless.sox": "[A]\nsynth sine 200",
                  "Twin.art.py": DOT}
        self.bake({"Dot.art.py": DOT, "tint.py": 'TINT = "red"'})
        for name, text in faults.items():
            for result in (self.bake({name: text}), self.bake({})):
                self.assertNotEqual(result.returncode, 0, name)
                self.assertIn(name, result.stderr)
            (self.assets / name).unlink()
        self.assertEqual(self.bake({}).returncode, 0)


if __name__ == "__main__":
    unittest.main()
