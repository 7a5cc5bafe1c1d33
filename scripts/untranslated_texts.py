#!/usr/bin/env python3
"""Lists the Korean string literals in C++ sources that no translation call
takes (tr, translate, TranslatedText, QT_TRANSLATE_NOOP, ...) and that carry
no "not translated:" comment on their line; exits 1 when there is any.

A Korean text people read must reach the English translation; a Korean text
that must stay as it is (a file format's word, a settings path, a font name)
says why in that comment."""
import os
import re
import sys

TRANSLATING = {"tr", "translate", "TranslatedText", "QT_TR_NOOP", "QT_TRANSLATE_NOOP",
               "QT_TRANSLATE_NOOP3", "QT_TR_N_NOOP", "QT_TRANSLATE_N_NOOP"}
HANGUL = re.compile("[\u1100-\u11ff\u3130-\u318f\uac00-\ud7a3]")
MARKER = "not translated:"


def literals(text):
    """Yields (line, literal body, name of the call whose parentheses hold it
    directly, or None)."""
    stack = []  # for each open bracket: the name before "(", or None
    i, line, n = 0, 1, len(text)
    last_word = None  # the identifier just before, for a "(" that follows
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
        elif c == '"' or (c == "R" and text.startswith('R"', i)):
            raw = c == "R"
            start_line = line
            if raw:
                open_paren = text.index("(", i + 2)
                delimiter = ")" + text[i + 2:open_paren] + '"'
                end = text.index(delimiter, open_paren)
                body = text[open_paren + 1:end]
                i = end + len(delimiter)
            else:
                j = i + 1
                while text[j] != '"':
                    j += 2 if text[j] == "\\" else 1
                body = text[i + 1:j]
                i = j + 1
            line += body.count("\n")
            yield start_line, body, stack[-1] if stack else None
            last_word = None
        elif c == "'":
            # Digit separators (10'000) go with their number below.
            j = i + 1
            while text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            last_word = None
        elif c.isalpha() or c == "_":
            j = i
            while j < n and (text[j].isalnum() or text[j] == "_"):
                j += 1
            word = text[i:j]
            # Prefixes of string literals: L"", u8"", u"", U"", LR"", u8R"".
            if j < n and text[j] in "\"'" and word in ("L", "u8", "u", "U"):
                i = j
                continue
            if j < n and text.startswith('R"', j - 1) and word in ("LR", "u8R", "uR", "UR"):
                i = j - 1
                continue
            last_word = word
            i = j
        elif c.isdigit():
            j = i
            while j < n and (text[j].isalnum() or text[j] in "._'"):
                j += 1
            i = j
            last_word = None
        elif c == "(":
            stack.append(last_word)
            last_word = None
            i += 1
        elif c in "{[":
            stack.append(None)
            last_word = None
            i += 1
        elif c in ")}]":
            if stack:
                stack.pop()
            last_word = None
            i += 1
        elif c.isspace():
            i += 1
        else:
            if c != ":":
                last_word = None
            i += 1


def check(path):
    with open(path, encoding="utf-8") as source:
        text = source.read()
    lines = text.split("\n")
    found = []
    for line, body, call in literals(text):
        if not HANGUL.search(body) or call in TRANSLATING:
            continue
        last = line + body.count("\n")
        if any(MARKER in lines[k - 1] for k in range(line, last + 1)):
            continue
        found.append(f"{path}:{line}: \"{body}\"")
    return found


def main(roots):
    found = []
    for root in roots:
        if os.path.isfile(root):
            found += check(root)
            continue
        for folder, _, names in os.walk(root):
            for name in sorted(names):
                if name.endswith((".cpp", ".h")):
                    found += check(os.path.join(folder, name))
    if found:
        print("Korean texts not marked for translation (wrap them in tr() or translate(), "
              f"or say why not with a \"// {MARKER} ...\" comment on their line):")
        print("\n".join("  " + f for f in found))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
