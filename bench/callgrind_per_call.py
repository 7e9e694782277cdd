#!/usr/bin/env python3
"""Instructions per call of one function in a callgrind output file: its inclusive cost, summed over
every call site, over its call count.

Usage: bench/callgrind_per_call.py callgrind.out 'engine::Application::RunFrame()'
"""
import re
import sys


def main(path, name):
    names = {}
    calls = cost = 0
    target = None
    after_calls = False
    for line in open(path, encoding="utf-8", errors="replace"):
        line = line.rstrip("\n")
        if line.startswith(("fn=", "cfn=")):
            text = line.split("=", 1)[1]
            m = re.match(r"\((\d+)\)(?: (.*))?", text)
            if m and m.group(2):
                names[m.group(1)] = m.group(2)
            resolved = names.get(m.group(1), "?") if m else text
            if line.startswith("cfn="):
                target = resolved
        elif line.startswith("calls="):
            after_calls = target == name
            if after_calls:
                calls += int(line[6:].split()[0])
        elif after_calls and line and (line[0].isdigit() or line[0] in "+-*"):
            cost += int(line.split()[1])  # the line after calls= holds the call's inclusive cost
            after_calls = False
    print(f"{name}: {calls} calls, {cost} Ir inclusive, {cost / max(calls, 1):,.0f} Ir per call")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
