#!/usr/bin/python3
"""Reads the running program as a screen reader does, over AT-SPI.

  atspi_table.py listen OUT   writes every name or description change, focus
                              and announcement as "event<TAB>role<TAB>name<TAB>
                              description<TAB>data" lines to OUT until killed
  atspi_table.py dump         prints the program's accessible objects, one
                              "role<TAB>name<TAB>description<TAB>states" a line
"""
import sys

import pyatspi

APP_NAMES = ("org.quintaro.Quintaro", "quintaro")


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name in APP_NAMES:
            return app
    return None


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    try:
        states = node.getState().getStates()
        names = sorted(pyatspi.stateToString(s) for s in states)
        print("\t".join([node.getRoleName(), node.name or "", node.description or "",
                         ",".join(names)]))
        for child in node:
            walk(child, depth + 1)
    except Exception:  # an object gone while read: the rest still counts
        return


def dump():
    app = application()
    if app is None:
        print("no application", file=sys.stderr)
        return 1
    walk(app)
    return 0


def listen(path):
    out = open(path, "a", buffering=1)

    def heard(event):
        if event.type.startswith("object:state-changed:focused") and not event.detail1:
            return  # only where the keyboard goes
        try:
            app = event.source.getApplication()
            if app is None or app.name not in APP_NAMES:
                return
            role = event.source.getRoleName()
            name = event.source.name or ""
            description = event.source.description or ""
        except Exception:
            role, name, description = "?", "?", "?"
        out.write("\t".join([event.type, role, name, description, str(event.any_data)]) + "\n")

    pyatspi.Registry.registerEventListener(
        heard,
        "object:property-change:accessible-name",
        "object:property-change:accessible-description",
        "object:announcement",
        "object:state-changed:focused")
    out.write("listening\n")
    pyatspi.Registry.start()
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "listen":
        sys.exit(listen(sys.argv[2]))
    if len(sys.argv) == 2 and sys.argv[1] == "dump":
        sys.exit(dump())
    print(__doc__, file=sys.stderr)
    sys.exit(2)
