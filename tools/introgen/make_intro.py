#!/usr/bin/env python3
"""Writes the first-start intro object and its camera flight into content/Prefabs/tankobjects/main/.

Usage: tools/introgen/make_intro.py [output-dir]

Vesk_intro.prefab.json: intro_object/test_intro_a001/bn_cam/GameObject/Main Camera (a Camera), with an
Animation on the root playing Vesk_intro_fly.anim.json: bn_cam circles the stone once, from just under
the surface (distance 30, pitch 10) in to the orbit camera's home view (pivot (0, -7, 0), distance 20,
yaw 8, pitch 30) at 20 s, then drifts on slowly to 25 s. The path passes the island's shore about
7 units above its ground. Poses use the orbit camera's convention: the camera sits `distance` behind
the pivot, turned by yaw about world up and then pitch about its right axis (Euler X = pitch, Y = yaw).
"""
import json
import math
import os
import sys

PIVOT = (0.0, -7.0, 0.0)
CAMERA_PATH = "intro_object/test_intro_a001/bn_cam"


def pose(t):
    if t <= 20:
        u = t / 20.0
        e = u * u * (3 - 2 * u)
        yaw = 8 - 330 * (1 - e)
        dist = 30 + (20 - 30) * e
        pitch = 10 + (30 - 10) * e
    else:
        u = (t - 20) / 5.0
        yaw = 8 + 12 * u
        dist = 20 - 1.5 * u
        pitch = 30 + 2 * u
    cy, sy = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
    cp, sp = math.cos(math.radians(pitch)), math.sin(math.radians(pitch))
    forward = (sy * cp, -sp, cy * cp)
    position = tuple(round(PIVOT[i] - forward[i] * dist, 3) for i in range(3))
    return position, (round(pitch, 3), round(yaw, 3), 0.0)


def node(name, children=(), components=(), position=(0, 0, 0), rotation=(0, 0, 0)):
    return {"name": name,
            "transform": {"position": list(position), "rotation": list(rotation), "scale": [1, 1, 1]},
            "components": list(components), "children": list(children)}


def write(path, data):
    with open(path, "w") as out:
        out.write(json.dumps(data, indent=1) + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "content", "Prefabs", "tankobjects", "main")
    position_keys, rotation_keys = [], []
    for i in range(51):
        t = i * 0.5
        p, r = pose(t)
        position_keys.append({"t": t, "v": list(p)})
        rotation_keys.append({"t": t, "v": list(r)})
    clip = {"name": "intro_fly", "length": 25.0, "loop": False, "curves": [
        {"path": CAMERA_PATH, "property": "position", "keys": position_keys},
        {"path": CAMERA_PATH, "property": "rotation", "keys": rotation_keys}]}
    write(os.path.join(out, "Vesk_intro_fly.anim.json"), clip)

    start_position, start_rotation = pose(0)
    camera = node("Main Camera", components=[{"type": "Camera", "fieldOfView": 55.0, "far": 400.0}])
    prefab = node("Vesk_intro",
                  components=[{"type": "Animation", "clips": ["Prefabs/tankobjects/main/Vesk_intro_fly"],
                               "clip": "intro_fly", "playAutomatically": True}],
                  children=[node("intro_object", [node("test_intro_a001", [
                      node("bn_cam", [node("GameObject", [camera])], position=start_position,
                           rotation=start_rotation)])])])
    write(os.path.join(out, "Vesk_intro.prefab.json"), prefab)


if __name__ == "__main__":
    main()
