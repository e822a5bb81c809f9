/*
 * Reads an SVG sheet with libxml2, lists its named top-level groups, and measures or draws one
 * group at a time with librsvg and Cairo. The constructor parses the document once; each
 * measurement or drawing then writes a new view into that same document, serialises it and loads
 * the text into a fresh librsvg handle. So these calls change shared state although they are
 * const, and must not overlap on one drawing. Boxes are relative to a group's pivot, and the pivot
 * is added back to reach sheet coordinates.
 */
#include "tools/bake-art/Drawing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <libxml/parser.h>

namespace BakeArt {
namespace {

/// Room for mitred corners and anti-aliasing, which the measured extent can miss.
constexpr int ExtentMargin = 4;

// Takes over the error and frees it, copying the message first. As it may throw, callers release
// their raw resources before calling it.
void ThrowIfSet(GError* error) {
    if (error == nullptr) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

// libxml2 hands out a copy that the caller must free. A missing attribute and an empty one both
// come back as "".
std::string Attribute(const xmlNode& node, const char* name) {
    const std::unique_ptr<xmlChar, xmlFreeFunc> value(xmlGetProp(&node, BAD_CAST name), xmlFree);
    return value ? reinterpret_cast<const char*>(value.get()) : "";
}

void SetAttribute(xmlNode& node, const char* name, const std::string& value) {
    xmlSetProp(&node, BAD_CAST name, BAD_CAST value.c_str());
}

[[noreturn]] void Reject(const xmlNode& node, const std::string& problem) {
    throw std::runtime_error("line " + std::to_string(xmlGetLineNo(&node)) + ": '" + Attribute(node, "id") + "' " +
                             problem);
}

// The pattern is tied to the start, since a scale or rotation ahead of the translate would alter
// what its numbers mean. "translate(12.5)" gives the pivot 12.5, 0, while "matrix(...)" is
// rejected.
void ReadPivot(const xmlNode& node, Group& group) {
    static const std::regex translation(R"(^\s*translate\(\s*([-+.\d]+)(?:[\s,]+([-+.\d]+))?\s*\))");
    const std::string transform = Attribute(node, "transform");
    if (transform.empty()) return;
    std::smatch match;
    if (!std::regex_search(transform, match, translation)) Reject(node, "has a transform that is no translate(x y)");
    group.pivotX = std::stod(match[1]);
    group.pivotY = match[2].matched ? std::stod(match[2]) : 0;
}

// Without the attribute the borders stay 0. Numbers are separated by spaces alone: "4 4 4" fails
// at the fourth, and "4,4,4,4" at the second.
void ReadSlice(const xmlNode& node, Group& group) {
    std::istringstream numbers(Attribute(node, "data-slice"));
    if (numbers.str().empty()) return;
    for (float& border : group.slice) {
        if (!(numbers >> border)) Reject(node, "needs four numbers in data-slice: left top right bottom");
    }
}

// Looks only at the root's direct children, and passes over groups without an id. Names must be
// unique because librsvg is later asked for a group by its id.
std::vector<Group> ReadGroups(const xmlNode& root) {
    std::vector<Group> groups;
    for (const xmlNode* node = root.children; node != nullptr; node = node->next) {
        if (node->type != XML_ELEMENT_NODE || xmlStrEqual(node->name, BAD_CAST "g") == 0) continue;
        Group group{.name = Attribute(*node, "id"), .isOpaque = Attribute(*node, "data-opaque") == "true"};
        if (group.name.empty()) continue;
        if (std::ranges::count(groups, group.name, &Group::name) > 0) Reject(*node, "is named twice");
        ReadPivot(*node, group);
        ReadSlice(*node, group);
        groups.push_back(group);
    }
    return groups;
}

/// Cairo draws each pixel as one ARGB word.
void ConvertFromCairo(Picture& picture) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            std::uint32_t word = 0;
            std::memcpy(&word, &picture.At(x, y), sizeof word);
            // Shifting the word, rather than picking bytes from memory, gives the same answer on
            // either byte order. 0x80402010 has alpha 0x80 on top and becomes {0x40, 0x20, 0x10,
            // 0x80}.
            const auto byte = [word](int index) { return static_cast<std::uint8_t>(word >> (8 * index)); };
            picture.At(x, y) = {byte(2), byte(1), byte(0), byte(3)};
        }
    }
}

}  // namespace

Drawing::Drawing(const std::string& path)
    : _document(xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_BIG_LINES), xmlFreeDoc) {
    if (!_document) throw std::runtime_error("not well-formed XML");
    _groups = ReadGroups(*xmlDocGetRootElement(_document.get()));
}

Drawing::Handle Drawing::Framed(const RsvgRectangle& frame) const {
    using std::to_string;
    // Width and height equal the view box's, so one unit of the drawing is one pixel at natural
    // size.
    xmlNode& root = *xmlDocGetRootElement(_document.get());
    SetAttribute(root, "width", to_string(frame.width));
    SetAttribute(root, "height", to_string(frame.height));
    SetAttribute(
        root, "viewBox",
        to_string(frame.x) + ' ' + to_string(frame.y) + ' ' + to_string(frame.width) + ' ' + to_string(frame.height));

    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemory(_document.get(), &text, &size);
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(text, static_cast<gsize>(size), &error), g_object_unref);
    // The handle has parsed the text by now. Freeing it before the check keeps a failed load from
    // leaking it.
    xmlFree(text);
    ThrowIfSet(error);
    return handle;
}

Box Drawing::Extent(const Group& group) const {
    // Shapes are measured whether they are in view or not.
    constexpr RsvgRectangle OnePixel{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    // Viewport and frame are the same unit square at the origin, so the ink rectangle comes back
    // unscaled in sheet coordinates.
    rsvg_handle_get_geometry_for_layer(Framed(OnePixel).get(), ("#" + group.name).c_str(), &OnePixel, &ink, nullptr,
                                       &error);
    ThrowIfSet(error);
    // With ink from 10.4, 30.2 wide, and a pivot at 20, left is -10 - 4 = -14 and width 31 + 8 =
    // 39. The box ends at 25, past the ink's end at 20.6.
    return {static_cast<int>(std::floor(ink.x - group.pivotX)) - ExtentMargin,
            static_cast<int>(std::floor(ink.y - group.pivotY)) - ExtentMargin,
            static_cast<int>(std::ceil(ink.width)) + 2 * ExtentMargin,
            static_cast<int>(std::ceil(ink.height)) + 2 * ExtentMargin};
}

Picture Drawing::Render(const Group& group, const Box& box, int density) const {
    Picture picture(box.width * density, box.height * density);
    const Handle handle = Framed({group.pivotX + box.left, group.pivotY + box.top, static_cast<double>(box.width),
                                  static_cast<double>(box.height)});
    // The frame is the box in sheet units and the viewport is the picture in pixels, so their
    // ratio scales by the density: a 10 by 5 box at density 4 fills 40 by 20 pixels.
    const RsvgRectangle viewport{0, 0, static_cast<double>(picture.Width()), static_cast<double>(picture.Height())};
    // Cairo draws straight into the picture's own memory, which starts out transparent. The
    // surface has to be gone before the pixels are converted in place.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        picture.At(0, 0).data(), CAIRO_FORMAT_ARGB32, picture.Width(), picture.Height(),
        picture.Width() * static_cast<int>(sizeof(Picture::Pixel)));
    cairo_t* context = cairo_create(surface);

    GError* error = nullptr;
    rsvg_handle_render_layer(handle.get(), context, ("#" + group.name).c_str(), &viewport, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    ThrowIfSet(error);
    ConvertFromCairo(picture);
    return picture;
}

}  // namespace BakeArt
