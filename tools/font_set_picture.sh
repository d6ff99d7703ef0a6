#!/usr/bin/env bash
# Draws doc/font_set.png: the sheet korva-font render draws of a font set of three pages,
# the Latin, Greek and Cyrillic capitals of Hershey's futural, greek and cyrillic fonts.
# Those fonts put their letters at the codes of the Latin letters that transliterate
# them; the pages are made as a dump (korva-font dump's text) with each letter at its
# character's code and a record naming the page's Unicode base, and built. Usage:
# tools/font_set_picture.sh KORVA_FONT OUT.png
set -eu
tool=${1:?usage: tools/font_set_picture.sh KORVA_FONT OUT.png}
out=${2:?usage: tools/font_set_picture.sh KORVA_FONT OUT.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for font in futural greek cyrillic; do
    "$tool" from-hershey "/usr/share/hershey-fonts/$font.jhf" -o "$work/$font.FNT" >/dev/null 2>&1
    "$tool" dump "$work/$font.FNT" -o "$work/$font.txt"
done
mkdir "$work/HERSHEY"
python3 - "$work" <<'PY'
import re, struct, sys
work = sys.argv[1]
GRID_W, GRID_H = 30, 32   # cyrillic's grid; the narrower fonts are centred on it

def dump(name):
    text = open(f'{work}/{name}.txt').read()
    fields = dict(re.findall(r'^(\w+) (.*)$', text.split('\nsymbol ')[0], re.M))
    raw = {}
    for at, hexes in re.findall(r'^bytes (\d+) ([0-9a-f]+)$', text, re.M):
        for i in range(0, len(hexes), 2):
            raw[int(at) + i // 2] = int(hexes[i:i + 2], 16)
    symbols = {int(code): body.strip('\n') for code, body in
               re.findall(r'^symbol \d+ code (\d+) width \d+ at \d+\n((?:  .*\n)+)', text, re.M)}
    return fields, raw, symbols

def record_entries(raw):
    at = next(a for a in sorted(raw) if bytes(raw.get(a + i, 0) for i in range(4)) == b'KVFR')
    length = raw[at + 5] | raw[at + 6] << 8
    data = bytes(raw.get(at + 11 + i, 0) for i in range(length))
    entries, i = {}, 0
    while i < length:
        tag, n = data[i], data[i + 1] | data[i + 2] << 8
        entries[tag] = data[i + 3:i + 3 + n]
        i += 3 + n
    return entries

def shifted(body, dx):
    return re.sub(r'(\d+),(\d+)', lambda m: f'{int(m[1]) + dx},{m[2]}', body)

def page(name, base, letters, source):
    fields, raw, symbols = dump(source)
    dx = (GRID_W - int(fields['h_resolution'])) // 2
    entries = record_entries(raw)
    record = b''
    for tag, value in ((2, struct.pack('<I', base)), (3, struct.pack('<HH', GRID_W, GRID_H)),
                       (4, entries[4]), (5, entries[5])):
        record += struct.pack('<BH', tag, len(value)) + value
    h = 2166136261
    for b in record:
        h = ((h ^ b) * 16777619) & 0xFFFFFFFF
    record = b'KVFR' + struct.pack('<BHI', 1, len(record), h) + record
    codes = sorted(letters)
    first, last = codes[0], codes[-1]
    count = last - first + 1
    tables = 256 + 48
    lists, offsets, at = [], [], 0
    for code in range(first, last + 1):
        body = shifted(symbols[letters[code]], dx) if code in letters else '  end'
        lists.append(body)
        offsets.append(at)
        at += 2 * len(body.split())
    lines = ['korva-font-text 1', f'version {fields["version"]}', f'revision {fields["revision"]}',
             f'name_length {len(name)}', f'name "{name}"', f'writer_id {fields["writer_id"]}',
             f'signature {fields["signature"]}', f'used_size {tables + 1020 + at}', f'flags {fields["flags"]}',
             f'first_code {first}', f'last_code {last}', f'h_resolution {GRID_W}', f'v_resolution {GRID_H}',
             f'v_span {fields["v_span"]}', f'h_span {GRID_W + 2}', f'centre_x {GRID_W // 2}',
             f'centre_y {fields["centre_y"]}', f'offset_table_start {tables}',
             f'width_table_start {tables + 2 * count}', f'data_start {tables + 4 * count}']
    for at_byte in (49, 68, 76, 106):   # the header's own bytes, as the converter wrote them
        run = []
        while at_byte + len(run) in raw and at_byte + len(run) < 256:
            run.append(raw[at_byte + len(run)])
        lines.append(f'bytes {at_byte} ' + bytes(run).hex())
    lines.append('bytes 256 ' + record.hex())
    for i, (body, offset) in enumerate(zip(lists, offsets)):
        lines += ['', f'symbol {i} code {first + i} width {GRID_W} at {offset}', body]
    open(f'{work}/{name}.txt', 'w').write('\n'.join(lines) + '\n')

latin = {c: c for c in range(ord('A'), ord('Z') + 1)}
# Greek capitals U+0391 to U+03A9 (code c stands for U+0300 + c), from their Latin letters.
greek = dict(zip([0x91 + i for i in range(25) if i != 0x11],
                 [ord(c) for c in 'ABGDEZHQIKLMNXOPRSTUFCYW']))
# Cyrillic capitals U+0410 to U+042F (U+0380 + c); the font's Й is left out.
cyrillic = dict(zip([0x90 + i for i in range(32) if i != 9],
                    [ord(c) for c in 'ABVGD[HZIKLMNOPRSTYFX`JQW]$_CU^']))
page('U0000.FNT', 0x0000, latin, 'futural')
page('U0380.FNT', 0x0300, greek, 'greek')
page('U0400.FNT', 0x0380, cyrillic, 'cyrillic')
PY
for name in U0000 U0380 U0400; do
    "$tool" build "$work/$name.FNT.txt" -o "$work/HERSHEY/$name.FNT"
done
"$tool" check "$work/HERSHEY"/*.FNT
"$tool" render "$work/HERSHEY" -o "$out" --cell 2
