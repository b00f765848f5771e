"""Fails when a source includes a header of a layer that its own does not stand on (see CMakeLists.txt)."""
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"


def read_ladder(path):
    """Returns the layer of each folder, and the layers that each layer may include."""
    layer_of_folder, reach = {}, {}
    for row in Path(path).read_text().splitlines():
        layer, folders, below = row.split("|")
        layer_of_folder.update({folder + "/": layer for folder in folders.split(";")})
        reach[layer] = {layer}.union(*(reach[lower] for lower in below.split(";") if lower))
    return layer_of_folder, reach


def main(ladder):
    layer_of_folder, reach = read_ladder(ladder)

    def layer_of(path):
        folders = [folder for folder in layer_of_folder if path.startswith(folder)]
        return layer_of_folder[max(folders, key=len)] if folders else None

    faults = []
    for source in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        name = source.relative_to(SOURCES).as_posix()
        for header in re.findall(r'^#include "(.+)"', source.read_text(), re.M):
            if layer_of(header) not in reach.get(layer_of(name), ()):
                faults.append(f"src/{name} may not include {header}")
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main(sys.argv[1])
