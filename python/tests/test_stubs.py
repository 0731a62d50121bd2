"""The type stubs shipped in the package against the compiled module: every
public name has a stub, and each stubbed call takes the parameters, in the
order, kind and defaults, that the module's own signature line states."""

import ast
import inspect
import pathlib

import pytest

import tapforge

STUB = pathlib.Path(tapforge.__file__).with_name("__init__.pyi")
STUB_TREE = ast.parse(STUB.read_text())


def split_top_level(text):
    """`text` split at the commas outside brackets and quotes."""
    parts, depth, quote, start = [], 0, None, 0
    for i, char in enumerate(text):
        if quote:
            quote = None if char == quote else quote
        elif char in "'\"":
            quote = char
        elif char in "([{":
            depth += 1
        elif char in ")]}":
            depth -= 1
        elif char == "," and depth == 0:
            parts.append(text[start:i].strip())
            start = i + 1
    if text[start:].strip():
        parts.append(text[start:].strip())
    return parts


def runtime_parameters(function):
    """(name, keyword-only, default) of each parameter but self, read from
    the first line of pybind11's docstring: "name(a: T = d, *, b: T) -> R"."""
    line = inspect.getdoc(function).splitlines()[0]
    inside = line[line.index("(") + 1:line.rindex(") ->")]
    parameters, keyword_only = [], False
    for part in split_top_level(inside):
        if part == "*":
            keyword_only = True
            continue
        name, _, rest = part.partition(":")
        if name == "self":
            continue
        _, equals, default = rest.partition(" = ")
        parameters.append((name.strip(), keyword_only,
                           ast.literal_eval(default) if equals else inspect.Parameter.empty))
    return parameters


def stub_parameters(node):
    """The same triples of a stub's function definition."""
    arguments = node.args
    positional = [a for a in arguments.posonlyargs + arguments.args if a.arg != "self"]
    defaults = [inspect.Parameter.empty] * (len(positional) - len(arguments.defaults)) + [
        ast.literal_eval(d) for d in arguments.defaults]
    result = [(a.arg, False, d) for a, d in zip(positional, defaults)]
    result += [(a.arg, True, inspect.Parameter.empty if d is None else ast.literal_eval(d))
               for a, d in zip(arguments.kwonlyargs, arguments.kw_defaults)]
    return result


def stub_members(body):
    """Name to node of what a stub module or class body defines."""
    members = {}
    for node in body:
        if isinstance(node, (ast.FunctionDef, ast.ClassDef)):
            members[node.name] = node
        elif isinstance(node, ast.AnnAssign):
            members[node.target.id] = node
    return members


STUBBED = stub_members(STUB_TREE.body)
PUBLIC = sorted(name for name in dir(tapforge) if not name.startswith("_"))


@pytest.mark.parametrize("name", PUBLIC + ["__version__"])
def test_every_public_name_has_a_stub(name):
    assert name in STUBBED, f"{name} is not in {STUB.name}"


@pytest.mark.parametrize("name", [n for n in PUBLIC if inspect.isbuiltin(getattr(tapforge, n))])
def test_function_stub_takes_the_modules_parameters(name):
    assert stub_parameters(STUBBED[name]) == runtime_parameters(getattr(tapforge, name))


def class_members():
    for name in PUBLIC:
        runtime = getattr(tapforge, name)
        if not isinstance(runtime, type) or issubclass(runtime, Exception):
            continue
        names = [m for m in vars(runtime) if not m.startswith("_")]
        # A class made only by the module has pybind11's __init__, which
        # refuses to be called and states no signature.
        if (runtime.__init__.__doc__ or "").startswith("__init__("):
            names.append("__init__")
        for member in names:
            yield pytest.param(name, member, id=f"{name}.{member}")


@pytest.mark.parametrize("class_name, member", list(class_members()))
def test_class_member_stub_takes_the_modules_parameters(class_name, member):
    stubbed = stub_members(STUBBED[class_name].body)
    assert member in stubbed, f"{class_name}.{member} is not in {STUB.name}"
    runtime = inspect.getattr_static(getattr(tapforge, class_name), member)
    if isinstance(runtime, property):
        return
    function = getattr(getattr(tapforge, class_name), member)
    assert stub_parameters(stubbed[member]) == runtime_parameters(function)
