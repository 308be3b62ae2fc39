"""Finds the modules of a sub-package (elements/, screens/): every module in the folder,
in the order of its ORDER (then its name), so adding a module needs no central list."""
import importlib
import pkgutil


def modules(package):
    pkg = importlib.import_module(package)
    found = [importlib.import_module(package + "." + m.name)
             for m in pkgutil.iter_modules(pkg.__path__) if not m.name.startswith("_")]
    return sorted(found, key=lambda m: (getattr(m, "ORDER", 100), m.__name__))


def prefabs(module):
    """The prefabs a module makes, {prefab name: data}; none when it defines no prefabs()."""
    make = getattr(module, "prefabs", None)
    return make() if make else {}
