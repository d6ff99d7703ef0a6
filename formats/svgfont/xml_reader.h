// A small XML reader for the SVG fonts: elements with their attributes, in document
// order, with their depth. Character data is skipped; comments, processing
// instructions, CDATA and the document type declaration are passed over; the five
// named entities and character references are decoded in attribute values. Names keep
// only their local part ("svg:glyph" is "glyph"). Nesting is limited, and every tag
// must close in order. A UTF-8 byte-order mark is passed over; UTF-16 is refused.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/text_form/text_form.h"

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    int depth = 0;            // the root element is 0
    std::size_t offset = 0;   // of its '<' in the text
    // The value of an attribute, or nullptr.
    const std::string* attribute(std::string_view key) const;
};

constexpr int XML_MAX_DEPTH = 64;

// false with the line and column of the first fault.
bool read_xml(std::string_view text, std::vector<XmlElement>& out, TextError& error);

// Sets the line and column of a byte of the text.
void locate(std::string_view text, std::size_t offset, TextError& error);

// UTF-8 of a code point (nothing for one outside Unicode).
std::string utf8_of(char32_t c);
// The code points of UTF-8 text; false when it is not UTF-8.
bool code_points_of(std::string_view text, std::u32string& out);
