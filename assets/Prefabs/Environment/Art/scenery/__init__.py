"""The kit of the fight maps: `from scenery import *`. docs/maps.md explains the stage."""
from art import *

from .buildings import *
from .creatures import *
from .grounds import *
from .land import *
from .plants import *
from .skies import *
from .stage import *
