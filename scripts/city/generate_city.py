#!/usr/bin/env python3
"""Writes the city part of the "GamePlay" scene from its layout.

    python3 scripts/city/generate_city.py            writes assets/scenes/GamePlay.City.json
    python3 scripts/city/generate_city.py --check    exits 1 when that file differs from what the layout gives

The layout (scripts/city/city.toml) says where the roads, lanes, blocks, buildings and ground markings go; this
script only turns it into scene objects, gives them ids from the city's range, and refuses a layout whose
buildings stand in another feature's ground or whose lanes name points that do not exist. The output depends on
nothing but the layout and the other parts' waypoints, so it is the same on every run and machine.
"""

import argparse
import glob
import json
import math
import os
import random
import sys
import tomllib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LAYOUT = os.path.join(ROOT, "scripts", "city", "city.toml")
SCENES = os.path.join(ROOT, "assets", "scenes")

GROUND_HALF = 200.0
ROAD_THICKNESS = 0.04       # drawn just above the ground
SIDEWALK_THICKNESS = 0.1
PATCH_THICKNESS = 0.03
SIDEWALK_WIDTH = 3.0        # from a block's edge to its buildings
BUILDING_GAP = 2.0          # between two buildings of a block
FACADE_THICKNESS = 0.4
FACADE_PROUD = 0.2          # how far the strip stands out of the wall
FACADE_TOP = 12.0           # the strip's greatest height
SIDES = {"north": (0, 1), "south": (0, -1), "east": (1, 0), "west": (-1, 0)}


class LayoutError(Exception):
    pass


class Ids:
    """Hands out the city's ids in order, and stops at the end of its range."""

    def __init__(self, first, last):
        self.next = first
        self.last = last

    def take(self):
        if self.next > self.last:
            raise LayoutError(f"the city needs more ids than its range ends at ({self.last})")
        value = self.next
        self.next += 1
        return value


def rounded(value):
    value = round(float(value), 3)
    return int(value) if value == int(value) else value


def vec(*values):
    return [rounded(v) for v in values]


def span(entry, key, where):
    low, high = entry[key]
    if not low < high:
        raise LayoutError(f"{where}: {key} must run from low to high, got {entry[key]}")
    return float(low), float(high)


def overlaps(a, b):
    """Two rectangles ((x0, x1), (z0, z1)) share ground."""
    return a[0][0] < b[0][1] and b[0][0] < a[0][1] and a[1][0] < b[1][1] and b[1][0] < a[1][1]


def segment_rect_distance(p, q, rect):
    """Distance from the segment pq to the rectangle (0 when they touch), sampled finely enough for a layout."""
    steps = max(1, int(math.dist(p, q) / 0.5))
    best = math.inf
    for i in range(steps + 1):
        t = i / steps
        x = p[0] + (q[0] - p[0]) * t
        z = p[1] + (q[1] - p[1]) * t
        dx = max(rect[0][0] - x, 0.0, x - rect[0][1])
        dz = max(rect[1][0] - z, 0.0, z - rect[1][1])
        best = min(best, math.hypot(dx, dz))
    return best


def renderer(ids, material, bounds):
    return {"type": "MeshRenderer", "id": ids.take(), "fields": {"sharedMaterials": [material], "localBounds": bounds}}


def flat_object(ids, name, rect, thickness, material, lift=0.0):
    (x0, x1), (z0, z1) = rect
    return {
        "id": ids.take(),
        "name": name,
        "transform": {"position": vec((x0 + x1) / 2, lift, (z0 + z1) / 2)},
        "components": [renderer(ids, material, vec(0, thickness / 2, 0, x1 - x0, thickness, z1 - z0))],
    }


def group(ids, name, children):
    return {"id": ids.take(), "name": name, "children": children}


class City:
    def __init__(self, layout):
        self.layout = layout
        scene = layout["scene"]
        self.ids = Ids(scene["first_id"], scene["last_id"])
        self.seed = scene.get("seed", 0)
        self.looks = layout["looks"]
        self.keep_clear = [(entry["name"], (span(entry, "x", entry["name"]), span(entry, "z", entry["name"])))
                           for entry in layout.get("keep_clear", [])]
        self.routes = layout.get("keep_clear_route", [])
        self.districts = {}  # name -> children, in the order first named
        self.outside_points = read_outside_points()
        self.lane_points = {}  # lane name -> [(object id, (x, z))]
        self.lane_components = {}  # lane name -> TrafficLane component id

    # --- checks -------------------------------------------------------------------------------------------------

    def check_footprint(self, name, rect):
        (x0, x1), (z0, z1) = rect
        if x0 < -GROUND_HALF or x1 > GROUND_HALF or z0 < -GROUND_HALF or z1 > GROUND_HALF:
            raise LayoutError(f"{name} stands off the ground ({rect})")
        for owner, clear in self.keep_clear:
            if overlaps(rect, clear):
                raise LayoutError(f"{name} stands in ground kept clear for {owner} ({rect})")
        for route in self.routes:
            points = route["points"]
            for p, q in zip(points, points[1:]):
                if segment_rect_distance(p, q, rect) < route["width"] / 2:
                    raise LayoutError(f"{name} stands across the route '{route['name']}'")

    # --- districts ----------------------------------------------------------------------------------------------

    def district(self, name):
        return self.districts.setdefault(name, [])

    def building(self, name, rect, height, material, tag="Buildings", facade=None, tilt=0.0):
        self.check_footprint(name, rect)
        (x0, x1), (z0, z1) = rect
        width, depth = x1 - x0, z1 - z0
        obj = {
            "id": self.ids.take(),
            "name": name,
            "tag": tag,
            "transform": {"position": vec((x0 + x1) / 2, height / 2, (z0 + z1) / 2)},
            "components": [
                {"type": "BoxCollider", "id": self.ids.take(), "fields": {"size": vec(width, height, depth)}},
                renderer(self.ids, material, vec(0, 0, 0, width, height, depth)),
            ],
        }
        if tilt:
            obj["transform"]["rotation"] = vec(tilt, 0, 0)
        if facade:
            obj["children"] = [self.facade(name, facade, width, height, depth)]
        return obj

    def facade(self, name, side, width, height, depth):
        """The wall-run strip on one side of a building, standing a little out of the wall."""
        if side not in SIDES:
            raise LayoutError(f"{name}: facade side '{side}' is none of {sorted(SIDES)}")
        sx, sz = SIDES[side]
        top = min(FACADE_TOP, height * 0.6)
        out = FACADE_PROUD - FACADE_THICKNESS / 2
        if sx:
            size = vec(FACADE_THICKNESS, top, depth - 1.0)
            position = vec(sx * (width / 2 + out), top / 2 - height / 2, 0)
        else:
            size = vec(width - 1.0, top, FACADE_THICKNESS)
            position = vec(0, top / 2 - height / 2, sz * (depth / 2 + out))
        return {
            "id": self.ids.take(),
            "name": "WallRunFacade",
            "tag": "WallRun",
            "transform": {"position": position},
            "components": [
                {"type": "BoxCollider", "id": self.ids.take(), "fields": {"size": size}},
                renderer(self.ids, self.looks["facade"], vec(0, 0, 0, *size)),
            ],
        }

    def add_block(self, entry):
        name = entry["name"]
        x0, x1 = span(entry, "x", name)
        z0, z1 = span(entry, "z", name)
        cols, rows = entry["lots"]
        low, high = entry["height"]
        materials = entry["materials"]
        rng = random.Random(f"{self.seed}:{name}")
        children = [flat_object(self.ids, f"{name}Sidewalk", ((x0, x1), (z0, z1)), SIDEWALK_THICKNESS,
                                self.looks["sidewalk"])]
        ix0, ix1, iz0, iz1 = x0 + SIDEWALK_WIDTH, x1 - SIDEWALK_WIDTH, z0 + SIDEWALK_WIDTH, z1 - SIDEWALK_WIDTH
        lot_w = (ix1 - ix0 - BUILDING_GAP * (cols - 1)) / cols
        lot_d = (iz1 - iz0 - BUILDING_GAP * (rows - 1)) / rows
        if lot_w < 4 or lot_d < 4:
            raise LayoutError(f"{name}: its lots are too small for buildings ({lot_w:.1f} x {lot_d:.1f} m)")
        for row in range(rows):
            for col in range(cols):
                bx0 = ix0 + col * (lot_w + BUILDING_GAP)
                bz0 = iz0 + row * (lot_d + BUILDING_GAP)
                height = round(rng.uniform(low, high))
                material = materials[rng.randrange(len(materials))]
                side = entry.get("facade") or self.street_side(row, rows, col, cols)
                children.append(self.building(f"{name}Building{row * cols + col}",
                                              ((bx0, bx0 + lot_w), (bz0, bz0 + lot_d)), height, material,
                                              facade=side))
        children.append(self.walk_area(name, x0, x1, z0, z1))
        self.district(entry["district"]).append(group(self.ids, name, children))

    @staticmethod
    def street_side(row, rows, col, cols):
        """The side of a lot that faces out of its block: the front row faces south, the back row north."""
        if rows > 1 and row == 0:
            return "south"
        if rows > 1 and row == rows - 1:
            return "north"
        if cols > 1 and col == 0:
            return "west"
        if cols > 1 and col == cols - 1:
            return "east"
        return "south"

    def walk_area(self, name, x0, x1, z0, z1):
        """A pedestrian route round the middle of the block's sidewalk: corners and the middles of the sides."""
        inset = SIDEWALK_WIDTH / 2
        ax0, ax1, az0, az1 = x0 + inset, x1 - inset, z0 + inset, z1 - inset
        mx, mz = (ax0 + ax1) / 2, (az0 + az1) / 2
        points = [(ax0, az0), (mx, az0), (ax1, az0), (ax1, mz), (ax1, az1), (mx, az1), (ax0, az1), (ax0, mz)]
        area_id = self.ids.take()
        children = []
        for i, (x, z) in enumerate(points):
            children.append({
                "id": self.ids.take(),
                "name": f"{name}WalkPoint{i}",
                "transform": {"position": vec(x, 0, z)},
                "components": [{"type": "Waypoint", "id": self.ids.take(),
                                "fields": {"timeToStay": 2.0 if i % 2 == 0 else 0.0}}],
            })
        waypoint_refs = [{"ref": child["components"][0]["id"]} for child in children]
        return {
            "id": area_id,
            "name": f"{name}Walk",
            "components": [{"type": "WaypointArea", "id": self.ids.take(), "fields": {"waypoints": waypoint_refs}}],
            "children": children,
        }

    def add_building(self, entry):
        name = entry["name"]
        cx, cz = entry["center"]
        width, height, depth = entry["size"]
        rect = ((cx - width / 2, cx + width / 2), (cz - depth / 2, cz + depth / 2))
        obj = self.building(name, rect, height, entry["material"], entry.get("tag", "Buildings"),
                            entry.get("facade"), entry.get("tilt", 0.0))
        self.district(entry["district"]).append(obj)

    def add_patch(self, entry):
        name = entry["name"]
        rect = (span(entry, "x", name), span(entry, "z", name))
        self.district(entry["district"]).append(
            flat_object(self.ids, name, rect, PATCH_THICKNESS, entry["material"], entry.get("lift", 0.0)))

    # --- roads and lanes ----------------------------------------------------------------------------------------

    def road(self, entry):
        (ax, az), (bx, bz) = entry["from"], entry["to"]
        half = entry["width"] / 2
        if ax == bx:
            rect = ((ax - half, ax + half), (min(az, bz), max(az, bz)))
        elif az == bz:
            rect = ((min(ax, bx), max(ax, bx)), (az - half, az + half))
        else:
            raise LayoutError(f"road {entry['name']} must run along x or along z")
        return flat_object(self.ids, entry["name"], rect, ROAD_THICKNESS, self.looks["road"])

    def resolve_point(self, lane, point):
        """(object id or None, centre-line position) of one lane point."""
        if isinstance(point, int):
            if point not in self.outside_points:
                raise LayoutError(f"lane {lane}: no waypoint {point} in the other parts")
            return point, self.outside_points[point]
        if isinstance(point, str):
            other, _, index = point.partition(":")
            if other not in self.lane_points or not index.isdigit():
                raise LayoutError(f"lane {lane}: '{point}' names no point of an earlier lane")
            points = self.lane_points[other]
            if int(index) >= len(points):
                raise LayoutError(f"lane {lane}: lane {other} has no point {index}")
            return points[int(index)]
        return None, (float(point[0]), float(point[1]))

    def lane(self, entry):
        name = entry["name"]
        resolved = [self.resolve_point(name, point) for point in entry["points"]]
        if len(resolved) < 2:
            raise LayoutError(f"lane {name} needs two points at least")
        keep_right = self.looks["keep_right"]
        object_id = self.ids.take()
        component_id = self.ids.take()
        children, points = [], []
        for i, (point_id, position) in enumerate(resolved):
            if point_id is None:
                before = resolved[i - 1][1] if i > 0 else None
                after = resolved[i + 1][1] if i + 1 < len(resolved) else None
                x, z = kept_right(before, position, after, keep_right)
                point_id = self.ids.take()
                children.append({"id": point_id, "name": f"{name}Point{i}", "transform": {"position": vec(x, 0, z)}})
                position = (x, z)
            points.append((point_id, position))
        self.lane_points[name] = points
        self.lane_components[name] = component_id
        fields = {"waypoints": [{"ref": point_id} for point_id, _ in points], "loop": False}
        if "speed_limit" in entry:
            fields["speedLimit"] = entry["speed_limit"]
        return {"id": object_id, "name": name,
                "components": [{"type": "TrafficLane", "id": component_id, "fields": fields}],
                "children": children}

    def lane_refs(self, names, where):
        refs = []
        for target in names:
            if isinstance(target, int):
                refs.append({"ref": target})
            elif target in self.lane_components:
                refs.append({"ref": self.lane_components[target]})
            else:
                raise LayoutError(f"{where}: no lane '{target}'")
        return refs

    # --- the whole part -----------------------------------------------------------------------------------------

    def build(self):
        layout = self.layout
        root_id = self.ids.take()
        roads = group(self.ids, "CityRoads", [self.road(entry) for entry in layout.get("road", [])])
        lane_objects = [self.lane(entry) for entry in layout.get("lane", [])]
        for entry, obj in zip(layout.get("lane", []), lane_objects):
            if entry.get("exits"):
                obj["components"][0]["fields"]["exits"] = self.lane_refs(entry["exits"], f"lane {entry['name']}")
        lanes = group(self.ids, "CityLanes", lane_objects)
        for entry in layout.get("block", []):
            self.add_block(entry)
        for entry in layout.get("building", []):
            self.add_building(entry)
        for entry in layout.get("patch", []):
            self.add_patch(entry)
        districts = [group(self.ids, name, children) for name, children in self.districts.items()]
        views = group(self.ids, "CityViews", [
            {"id": self.ids.take(), "name": entry["name"],
             "transform": {"position": vec(entry["at"][0], entry.get("height", 0), entry["at"][1]),
                           "rotation": vec(0, entry["yaw"], 0)}}
            for entry in layout.get("view", [])])
        patches = [{"component": entry["component"],
                    "fields": {"exits": self.lane_refs(entry["exits"], f"lane patch {entry['component']}")}}
                   for entry in layout.get("lane_patch", [])]
        city = {"id": root_id, "name": "City", "children": [roads, lanes] + districts + [views]}
        part = {"objects": [city]}
        if patches:
            part["patches"] = patches
        return part


def kept_right(before, here, after, distance):
    """The point `distance` to the right of a one-way road's centre line at `here`, corners mitred."""
    normals = []
    for a, b in ((before, here), (here, after)):
        if a is None or b is None:
            continue
        dx, dz = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dz)
        if length > 1e-6:
            normals.append((dz / length, -dx / length))  # facing (dx, dz), the right hand points here
    if not normals:
        return here
    if len(normals) == 1:
        nx, nz = normals[0]
    else:
        (ax, az), (bx, bz) = normals
        dot = ax * bx + az * bz
        if dot < -0.9:  # a turn back: keep to the incoming side
            nx, nz = ax, az
        else:
            nx, nz = (ax + bx) / (1 + dot), (az + bz) / (1 + dot)
    return here[0] + nx * distance, here[1] + nz * distance


def read_outside_points():
    """World (x, z) of every object of the other GamePlay parts, by id, for lanes that meet theirs."""
    points = {}

    def walk(objects, ox, oz):
        for obj in objects:
            x, _, z = obj.get("transform", {}).get("position", [0, 0, 0])
            if "id" in obj:
                points[obj["id"]] = (ox + x, oz + z)
            walk(obj.get("children", []), ox + x, oz + z)

    for path in sorted(glob.glob(os.path.join(SCENES, "GamePlay.*.json"))):
        if path.endswith("GamePlay.City.json"):
            continue
        with open(path, encoding="utf-8") as f:
            walk(json.load(f).get("objects", []), 0.0, 0.0)
    return points


def render(layout):
    part = City(layout).build()
    return json.dumps(part, indent=1) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only compare the scene file with the layout")
    parser.add_argument("--layout", default=LAYOUT)
    args = parser.parse_args()
    with open(args.layout, "rb") as f:
        layout = tomllib.load(f)
    try:
        text = render(layout)
    except LayoutError as error:
        print(f"generate_city: {error}", file=sys.stderr)
        return 2
    target = os.path.join(ROOT, layout["scene"]["file"])
    if args.check:
        with open(target, encoding="utf-8") as f:
            if f.read() != text:
                print(f"generate_city: {layout['scene']['file']} is stale; run scripts/city/generate_city.py",
                      file=sys.stderr)
                return 1
        return 0
    with open(target, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
