// A small SVG font whose <hkern> elements take every form the reader knows: single
// characters, lists, glyph names, a U+ range and a U+ wildcard, a pair repeated (the
// first holds), a pair with a glyph cp437 lacks (Abreve: dropped), one that opens a pair
// up, a comma alone. On cp437 it kerns ",T" 30, AT 80, AV 80, VA 60, To 100, Vo, Ro and
// Yo 50, RA -20 (k).
#pragma once

constexpr const char* KERNED_SVG_FONT = R"(<svg xmlns="http://www.w3.org/2000/svg"><defs>
<font horiz-adv-x="600"><font-face units-per-em="1000"/>
<glyph unicode="A" glyph-name="A" d="M 0 0 L 300 700 L 600 0"/>
<glyph unicode="R" glyph-name="R" d="M 0 0 L 0 700 L 500 500 L 0 300 L 500 0"/>
<glyph unicode="T" glyph-name="T" d="M 0 700 L 600 700 M 300 700 L 300 0"/>
<glyph unicode="V" glyph-name="V" d="M 0 700 L 300 0 L 600 700"/>
<glyph unicode="Y" glyph-name="Y" d="M 0 700 L 300 350 L 600 700 M 300 350 L 300 0"/>
<glyph unicode="o" glyph-name="o" horiz-adv-x="500" d="M 0 0 L 400 0 L 400 400 L 0 400 L 0 0"/>
<glyph unicode="," glyph-name="comma" d="M 0 0 L 0 100"/>
<glyph unicode="&#x102;" glyph-name="Abreve" d="M 0 0 L 300 700 L 600 0"/>
<hkern u1="A" u2="V, T" k="80"/>
<hkern g1="V" g2="A" k="60"/>
<hkern u1="T" u2="U+006F" k="100"/>
<hkern u1="U+005?" u2="o" k="50"/>
<hkern u1="A" u2="U+0100-0105" k="40"/>
<hkern u1="R" g2="A" k="-20"/>
<hkern u1="," u2="T" k="30"/>
</font></defs></svg>
)";

// The pairs of "AVATAR", "To" and "Yo": the k they close up by.
struct KernedWord {
    const char* text;
    double k;
};
constexpr KernedWord KERNED_WORDS[] = {{"AVATAR", 80 + 60 + 80}, {"To", 100}, {"Yo", 50}};
