# The ink of a greyscale picture (binary PGM, as pdftoppm -gray writes it), and how
# many ink pixels of one picture have no ink within one pixel in another: for the
# smoke scripts that compare what two programs draw, with the standard library only.
import re


def ink(path, dx=0, dy=0):
    """The pixels darker than mid-grey, moved by dx, dy."""
    data = open(path, "rb").read()
    head = re.match(rb"P5\s+(\d+)\s+(\d+)\s+\d+\s", data)
    w = int(head.group(1))
    return {(i % w + dx, i // w + dy) for i, v in enumerate(data[head.end():]) if v < 128}


def unmatched(a, b):
    return sum(1 for (x, y) in a if not any((x + ex, y + ey) in b for ex in (-1, 0, 1) for ey in (-1, 0, 1)))


def verdict(names, a, b, other, least_ink, least_apart):
    """0 when a and b agree within a pixel and other is more than least_apart pixels
    from b, so that the comparison is seen to tell pictures apart; b must have at
    least least_ink pixels. names: those of a, b and other, for the report."""
    print(f"ink pixels: {names[0]} {len(a)}, {names[1]} {len(b)}, {names[2]} {len(other)}")
    if len(b) < least_ink:
        print(f"{names[1]} drew almost nothing")
        return 1
    same = unmatched(a, b) + unmatched(b, a)
    differs = unmatched(other, b) + unmatched(b, other)
    print(f"unmatched: {names[0]} against {names[1]} {same}, {names[2]} against {names[1]} {differs}")
    return 0 if same == 0 and differs > least_apart else 1
