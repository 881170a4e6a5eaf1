"""The ring on which a hero stands in the menus; its class tints it."""
from art import *

RIM = ellipse(320, 60, 290, 40, stroke=WHITE, stroke_width=5)
sprite("Effects/Dais", ellipse(320, 60, 290, 40, INK, opacity=0.85) + glow(RIM, 6)
       + ellipse(320, 60, 246, 30, stroke=WHITE, stroke_width=3, stroke_dasharray="46 18", opacity=0.45), 640, 120)
