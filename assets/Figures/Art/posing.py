"""Reads a figure's template and draws it in a pose, so that portraits are made of the very pieces that fight."""
import math
import re
import runpy
from functools import cache
from pathlib import Path

import yaml
from art import *
from art.sprites import declared

from Figures.Art.inking import placed

ASSETS = Path(__file__).resolve().parents[2]
UNITS = 100


def substituted(value, params):
    def worked_out(expression):
        return eval(re.sub(r"([a-zA-Z])\.(\d)", r"\1[\2]", expression), {"__builtins__": {}}, params)

    if isinstance(value, dict):
        return {key: substituted(item, params) for key, item in value.items()}
    if isinstance(value, list):
        return [substituted(item, params) for item in value]
    if not isinstance(value, str):
        return value
    whole = re.fullmatch(r"\$\(([^)]*)\)", value)
    return worked_out(whole[1]) if whole else re.sub(r"\$\(([^)]*)\)", lambda found: str(worked_out(found[1])), value)


def objects_in(node):
    yield node
    for child in node["children"]:
        yield from objects_in(child)


def find(node, name):
    return next(found for found in objects_in(node) if found.get("name") == name)


def overridden(node, changes):
    for name, edit in changes.pop("edit", {}).items():
        overridden(find(node, name), edit)
    parent = find(node, changes.pop("into")) if "into" in changes else node
    parent["children"] += [expanded(child) for child in changes.pop("children", []) if child.get("if", True)]
    for key, value in changes.items():
        node[key] = {**node.get(key, {}), **value} if isinstance(value, dict) else value
    return node


def expanded(node):
    return overridden(template(node.pop("use"), node.pop("with", {})) if "use" in node else {"children": []}, node)


def template(path, arguments):
    """The object tree of a template. Only what figures need of the language is understood."""
    source = yaml.load((ASSETS / f"{path}.yaml").read_text(encoding="utf-8"), yaml.CSafeLoader)
    return expanded(substituted(source, {**source.pop("params", {}), **arguments}))


@cache
def pieces_of(figure):
    """Runs a figure's art source and takes its sprites away, since they belong in that source's own atlas."""
    runpy.run_path(str(ASSETS / f"Figures/Art/{figure}.art.py"))
    return {path: declared.pop(path) for path in list(declared) if path.startswith(f"Figures/{figure}/")}


def drawn(renderer):
    piece = pieces_of(renderer["sprite"].split("/")[1])[renderer["sprite"]]
    body = re.search(r"</defs>(.*)</svg>", piece.svg, re.S)[1]
    body = move(body, -piece.pivot[0] * piece.size[0], (piece.pivot[1] - 1) * piece.size[1])
    tint = renderer.get("color", renderer.get("tint", WHITE))
    if tint == WHITE:
        return body
    red, green, blue = (channel / 255 for channel in bytes.fromhex(tint[1:]))
    matrix = element("feColorMatrix", values=f"{red} 0 0 0 0 0 {green} 0 0 0 0 0 {blue} 0 0 0 0 0 1 0")
    return group(body, filter=define("filter", matrix, color_interpolation_filters="sRGB", x=-.3, y=-.3, width=1.6, height=1.6))


class PosedFigure:
    """`svg` faces right, with the soles at y = 0; `places` holds where each named object ended up."""

    def __init__(self, figure, pose, true_form=False):
        self.places, self._layers = {}, []
        self._pose, self._form = pose, "TrueForm" if true_form else "PlainForm"
        self._visit(template(f"Figures/{figure}", {}), [(0, -1.17 * UNITS, 0, (-1, 1))])
        self.svg = "".join(body for _, body in sorted(self._layers, key=lambda layer: layer[0]))

    def _is_shown(self, node):
        if node.get("tag"):
            return node["tag"] == self._form
        return self._pose.get("shown", {}).get(node.get("name"), node.get("active", True))

    def _visit(self, node, outer_steps):
        if not self._is_shown(node):
            return
        name, scale = node.get("name"), node.get("scale", 1)
        x, y = node.get("position", (0, 0))
        y -= self._pose.get("crouch", 0) if name == "body" else 0
        turn = node.get("rotation", 0) + self._pose.get(name, 0)
        steps = [(x * UNITS, -y * UNITS, -turn, tuple(scale) if isinstance(scale, list) else scale), *outer_steps]
        renderer = node.get("SpriteRenderer") or node.get("BendingMesh")
        body, origin = drawn(renderer) if renderer else "", [(0, 0)]
        for step in steps:
            body, origin = move(body, *step), placed(origin, *step)
        self.places[name] = origin[0]
        if renderer:
            self._layers.append((renderer.get("sortOrder", 0), body))
        for child in node["children"]:
            self._visit(child, steps)


def stance(lead, rear, arms, spine=6, head=-4, open_hands="", **others):
    """A standing pose from the (thigh, knee) angles of each leg and the (arm, elbow) angles of the near and far arm."""
    reach = max(math.cos(math.radians(thigh)) + math.cos(math.radians(thigh + knee)) for thigh, knee in (lead, rear)) / 2
    pose = {"crouch": 1 - reach, "spine": spine, "head": head, "shown": {}, **others}
    for side, (thigh, knee), (arm, elbow) in zip("LR", (rear, lead), arms):
        pose.update({f"thigh{side}": thigh, f"shin{side}": knee, f"foot{side}": -thigh - knee, f"arm{side}": arm, f"fore{side}": elbow})
        pose["shown"].update({f"fist{side}": side not in open_hands, f"palm{side}": side in open_hands})
    return pose
