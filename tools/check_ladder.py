"""Fails when a source includes a header of a layer that its own does not stand on (see CMakeLists.txt).

It reads the client's sources in src/ and the sandbox's, which stands beside the ladder on the layers that its target
links. Outside platform/ only Qt's value types may be included: a header named with its module must be of Qt Core or
Qt Gui, since naming the module reaches past the include paths that the targets give.
"""
import posixpath
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# As sandbox/CMakeLists.txt links it.
SANDBOX_STANDS_ON = ("platform", "mqtt")
VALUE_MODULES = {"QtCore", "QtGui"}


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
    layer_of_folder["sandbox/"] = "sandbox"
    reach["sandbox"] = {"sandbox"}.union(*(reach[layer] for layer in SANDBOX_STANDS_ON))

    def layer_of(path):
        path = posixpath.normpath(path)
        folders = [folder for folder in layer_of_folder if path.startswith(folder)]
        return layer_of_folder[max(folders, key=len)] if folders else None

    # Each source by the name that its own includes would give it.
    sources = {path: path.relative_to(ROOT / "src").as_posix() for path in (ROOT / "src").rglob("*.[hc]*")}
    sources |= {path: path.relative_to(ROOT).as_posix() for path in (ROOT / "sandbox").rglob("*.[hc]*")}
    faults = []
    for source, name in sorted(sources.items()):
        text, shown = source.read_text(), source.relative_to(ROOT).as_posix()
        for header in re.findall(r'^\s*#\s*include\s*"(.+)"', text, re.M):
            if layer_of(header) not in reach.get(layer_of(name), ()):
                faults.append(f"{shown} may not include {header}")
        if layer_of(name) != "platform":
            for module in re.findall(r"^\s*#\s*include\s*<(Qt\w+)/", text, re.M):
                if module not in VALUE_MODULES:
                    faults.append(f"{shown} may not include a header of {module}")
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main(sys.argv[1])
