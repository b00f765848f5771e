"""Prints the tests of a GoogleTest executable as CTest commands, each labelled with its area."""
import json
import re
import subprocess
import sys
import tempfile

# A journey's label is its folder under tests/journeys; other tests take the first row that matches their path.
LABELS = [
    ("platform/", "platform"),
    ("board/rules/", "rules"),
    ("board/", "table"),
    ("framework/|components/|app/", "framework"),
    ("room/view/", "lobby"),
    ("room/|sandbox/", "session"),
    ("mqtt/|friend/|chat/", "messaging"),
    ("exchangedmoney/", "economy"),
    ("mission/", "profile"),
    ("soak/", "soak"),
]


def label_of(source):
    path = source.rsplit("tests/", 1)[-1]
    if path.startswith("journeys/"):
        return path.split("/")[1]
    for pattern, label in LABELS:
        if re.match(pattern, path):
            return label
    sys.exit(f"{source}: no label is known for this folder")


def main(executable):
    with tempfile.NamedTemporaryFile() as listing:
        subprocess.run([executable, "--gtest_list_tests", f"--gtest_output=json:{listing.name}"],
                       check=True, stdout=subprocess.DEVNULL)
        suites = json.load(listing)["testsuites"]
    for suite in suites:
        for test in suite["testsuite"]:
            name = f"{suite['name']}.{test['name']}"
            print(f'add_test("{name}" "{executable}" "--gtest_filter={name}")')
            print(f'set_tests_properties("{name}" PROPERTIES LABELS {label_of(test["file"])})')


if __name__ == "__main__":
    main(sys.argv[1])
