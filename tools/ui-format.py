#!/usr/bin/env python3
"""Lays out Qt Designer forms (.ui) as Designer saves them: one element per line, one space of
indentation per level, a leaf's text on its element's line. The contents stay as they are (same
elements, attributes and order), so uic makes the same code from the file before and after.
Usage: tools/ui-format.py FORM.ui..."""
import sys
import xml.etree.ElementTree as ET


def escape(text, attribute=False):
    text = text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')
    return text.replace('"', '&quot;') if attribute else text


def write(element, depth, out):
    attributes = ''.join(f' {key}="{escape(value, True)}"' for key, value in element.attrib.items())
    pad = ' ' * depth
    children = list(element)
    if children:
        out.append(f'{pad}<{element.tag}{attributes}>')
        for child in children:
            write(child, depth + 1, out)
        out.append(f'{pad}</{element.tag}>')
    elif element.text:
        out.append(f'{pad}<{element.tag}{attributes}>{escape(element.text)}</{element.tag}>')
    else:
        out.append(f'{pad}<{element.tag}{attributes}/>')


for path in sys.argv[1:]:
    root = ET.parse(path).getroot()
    for element in root.iter():
        if list(element) and element.text and element.text.strip():
            sys.exit(f'{path}: <{element.tag}> holds text beside elements, which a form never does')
    lines = ['<?xml version="1.0" encoding="UTF-8"?>']
    write(root, 0, lines)
    with open(path, 'w', encoding='utf-8', newline='\n') as file:
        file.write('\n'.join(lines) + '\n')
