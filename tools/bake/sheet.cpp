/*
 * Draws the sprites of an SVG sheet into bitmaps. The file is parsed into an XML tree, which is
 * checked, read into cutouts and then changed in place, as each cutout gets a layer of its own.
 * The tree is loaded into librsvg twice, because the transform that frames a sprite depends on a
 * box that may first have to be measured. Cutouts point into the tree, so the document must
 * outlive them. Mistakes are thrown with a line or a reason, and DrawSheet puts the file in front.
 */
#include "sheet.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

namespace pellowin {
namespace {

/// SVG pixels of room around a sprite's geometry, which leaves out blurs and mitres.
constexpr double kInkMargin = 48;

// The release function is part of the type, so an Owned pointer needs no function pointer beside
// it. A null resource is never passed to it, as unique_ptr skips the deleter then.
template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

using Document = Owned<xmlDoc, xmlFreeDoc>;
using Drawing = Owned<RsvgHandle, g_object_unref>;

/// A sprite as its group declares it, and the part of the plane to draw for it.
struct Cutout {
    std::string id;
    xmlNode* layer = nullptr;  ///< The `use` element that shows the group.
    // Set when `data-box` gave the box. The bitmap then keeps the size of that box, while a
    // measured one is trimmed to its ink after drawing.
    bool hasExactBox = false;
    RsvgRectangle box{};
    double scale = 1;
    std::array<double, 4> slice{};

    std::string LayerId() const { return "bake-layer-" + id; }
    // Rounded to whole pixels, but at least 1, so that a sliver still gets a bitmap: 10.3 wide at
    // scale 2 gives 21, and 0.1 wide gives 1.
    int Width() const { return std::max(1, static_cast<int>(std::lround(box.width * scale))); }
    int Height() const { return std::max(1, static_cast<int>(std::lround(box.height * scale))); }
};

const xmlChar* Xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

bool IsElement(const xmlNode* node, const char* name) {
    return xmlStrEqual(node->name, Xml(name));
}

std::vector<xmlNode*> Children(xmlNode* parent) {
    std::vector<xmlNode*> children;
    for (xmlNode* node = xmlFirstElementChild(parent); node; node = xmlNextElementSibling(node)) {
        children.push_back(node);
    }
    return children;
}

// An absent attribute and an empty one look the same to callers. The lookup ignores namespaces, so
// "href" finds `xlink:href` too.
std::string Attribute(const xmlNode* node, const char* name) {
    const xmlAttr* attribute = xmlHasProp(node, Xml(name));
    return attribute && attribute->children ? reinterpret_cast<const char*>(attribute->children->content) : "";
}

[[noreturn]] void Reject(const xmlNode* node, std::string_view reason) {
    throw std::runtime_error(fmt::format("line {}: {}", xmlGetLineNo(node), reason));
}

// Takes over the error, which is freed while the exception leaves, after its message has been
// copied.
[[noreturn]] void Reject(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(g_strchomp(owned->message));
}

template <size_t Count>
std::optional<std::array<double, Count>> Numbers(const xmlNode* node, const char* name) {
    const std::string text = Attribute(node, name);
    if (text.empty()) return std::nullopt;
    std::array<double, Count> numbers{};
    std::istringstream stream(text);
    for (double& number : numbers) stream >> number;
    // The stream has failed if numbers are missing or malformed, and a word left over means there
    // are too many. For a count of 4, "1 2 3", "1,2,3,4" and "1 2 3 4 5" are all rejected.
    if (std::string rest; !stream || stream >> rest) {
        Reject(node, fmt::format("expected {} number(s) in {}, found \"{}\"", Count, name, text));
    }
    return numbers;
}

double Scale(const xmlNode* node, double fallback) {
    const double scale = Numbers<1>(node, "data-scale").value_or(std::array{fallback})[0];
    if (scale <= 0) Reject(node, "data-scale must be above 0");
    return scale;
}

Document Parse(const Path& file) {
    const std::string text = ReadBytes(file);
    // The flags keep libxml2 off the network and stop it printing errors, which are thrown below
    // instead. Big lines let Reject name lines beyond 65535.
    Document document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES));
    if (document) return document;
    const xmlError* error = xmlGetLastError();
    if (!error) throw std::runtime_error("is empty");
    throw std::runtime_error(fmt::format("line {}: {}", error->line, g_strchomp(error->message)));
}

/// Renderers skip a dangling `use` without a word, which would ship a sprite with a piece missing.
void CheckReferences(xmlNode* root) {
    // Serves as a queue: children are appended while the loop walks it, until it holds the whole
    // tree. The loop goes by index because appending may move the storage.
    std::vector<xmlNode*> nodes{root};
    std::set<std::string> targets;
    for (size_t index = 0; index < nodes.size(); ++index) {
        targets.insert('#' + Attribute(nodes[index], "id"));
        std::ranges::copy(Children(nodes[index]), std::back_inserter(nodes));
    }
    // This needs a second pass, since a reference may stand before the id it names. Any `href`
    // that is not '#' and an id of this sheet is rejected, links to image files included.
    for (const xmlNode* node : nodes) {
        const std::string target = Attribute(node, "href");
        if (!target.empty() && !targets.contains(target)) Reject(node, "nothing has the id " + target);
    }
}

Cutout ReadCutout(const xmlNode* group, double sheetScale) {
    // The group's own `data-scale` replaces that of the sheet; the two are not multiplied.
    Cutout cutout{.id = Attribute(group, "id"), .scale = Scale(group, sheetScale)};
    cutout.slice = Numbers<4>(group, "data-slice").value_or(cutout.slice);
    if (const auto box = Numbers<4>(group, "data-box")) {
        const auto [x, y, width, height] = *box;
        if (width <= 0 || height <= 0) Reject(group, "data-box needs a width and a height above 0");
        cutout.box = {x, y, width, height};
        cutout.hasExactBox = true;
    }
    return cutout;
}

std::vector<Cutout> ReadCutouts(xmlNode* root) {
    std::vector<Cutout> cutouts;
    for (xmlNode* section : Children(root)) {
        if (!IsElement(section, "defs")) continue;
        for (const xmlNode* group : Children(section)) {
            const std::string id = Attribute(group, "id");
            // Sprites are the groups directly inside a top-level `defs`. One whose id starts with
            // an underscore is passed over, yet sprites can still refer to it.
            if (!IsElement(group, "g") || id.empty() || id.starts_with('_')) continue;
            if (std::ranges::count(cutouts, id, &Cutout::id) > 0) Reject(group, "a second sprite named " + id);
            cutouts.push_back(ReadCutout(group, Scale(root, 1)));
        }
    }
    return cutouts;
}

/// Gives each sprite a layer at the origin, and makes one SVG pixel one pixel of whatever is drawn to.
void AddLayers(xmlNode* root, std::vector<Cutout>& cutouts) {
    for (const char* name : {"width", "height", "viewBox"}) xmlUnsetProp(root, Xml(name));
    for (Cutout& cutout : cutouts) {
        cutout.layer = xmlNewChild(root, root->ns, Xml("use"), nullptr);
        xmlSetProp(cutout.layer, Xml("id"), Xml(cutout.LayerId().c_str()));
        xmlSetProp(cutout.layer, Xml("href"), Xml(('#' + cutout.id).c_str()));
    }
}

// The drawing is made from a text copy of the tree as it is now. Later changes to the tree do not
// reach it, so new transforms need a new Load.
Drawing Load(const Document& document) {
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemory(document.get(), &text, &size);
    GError* error = nullptr;
    Drawing drawing(rsvg_handle_new_from_data(text, static_cast<gsize>(size), &error));
    xmlFree(text);
    if (!drawing) Reject(error);
    return drawing;
}

/// A box of whole baked pixels that holds all the ink, with room to spare.
RsvgRectangle MeasureInk(const Drawing& drawing, const Cutout& cutout) {
    const RsvgRectangle viewport{0, 0, 16, 16};
    RsvgRectangle ink{};
    GError* error = nullptr;
    const std::string layer = '#' + cutout.LayerId();
    if (!rsvg_handle_get_geometry_for_layer(drawing.get(), layer.c_str(), &viewport, &ink, nullptr, &error)) {
        Reject(error);
    }
    // Rounds a length to whole baked pixels: at scale 2, 10.3 becomes round(20.6) / 2 = 10.5.
    // Unless `maxSide` lowers the scale later, the box then fills its bitmap without being
    // stretched.
    const auto snap = [&](double length) { return std::round(length * cutout.scale) / cutout.scale; };
    return {snap(ink.x - kInkMargin), snap(ink.y - kInkMargin), snap(ink.width + 2 * kInkMargin),
            snap(ink.height + 2 * kInkMargin)};
}

/// Moves the cutout's layer so that its box fills a bitmap exactly.
void Frame(const Cutout& cutout) {
    const RsvgRectangle& box = cutout.box;
    // The translation applies first and brings the box's corner to the origin. The two factors can
    // differ a little, because the bitmap's sides are rounded: a box of 10.3 by 5 at scale 2 fills
    // 21 by 10 pixels, so it is scaled by about 2.04 across and 2 down.
    const std::string transform = fmt::format("scale({} {}) translate({} {})", cutout.Width() / box.width,
                                              cutout.Height() / box.height, -box.x, -box.y);
    xmlSetProp(cutout.layer, Xml("transform"), Xml(transform.c_str()));
}

DrawnSprite Draw(const Drawing& drawing, const Cutout& cutout) {
    Bitmap bitmap(cutout.Width(), cutout.Height());
    // Cairo draws straight into the bitmap's own pixels, so these must stay in place until the
    // surface is finished. Rows follow each other without padding, 4 bytes a pixel.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    GError* error = nullptr;
    const std::string layer = '#' + cutout.LayerId();
    if (!rsvg_handle_render_layer(drawing.get(), context.get(), layer.c_str(), &viewport, &error)) Reject(error);
    // Completes pending drawing and ends cairo's use of the pixels before the bitmap is moved into
    // the result.
    cairo_surface_finish(surface.get());

    // The pivot is the SVG origin, measured from the box's corner in baked pixels. With a box from
    // x = -20, 40 wide and drawn 80 pixels wide, it lies at 20 * 80 / 40 = 40. It may fall outside
    // the bitmap.
    const double pivotX = (0 - cutout.box.x) * viewport.width / cutout.box.width;
    const double pivotY = (0 - cutout.box.y) * viewport.height / cutout.box.height;
    return {cutout.id, std::move(bitmap), pivotX, pivotY, cutout.scale, cutout.slice};
}

/// Cuts away the empty surroundings but for one pixel, which keeps the outline smooth when the sprite turns.
void TrimToInk(DrawnSprite& sprite) {
    const Bitmap& whole = sprite.bitmap;
    // Starts inside out, so the first inked pixel sets all four edges, and `right` stays below
    // `left` when there is none. Ink in columns 30 to 50 of 100 gives 29 to 51, a bitmap 23 wide,
    // and moves the pivot 29 to the left.
    int left = whole.width, top = whole.height, right = -1, bottom = -1;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            if (whole.At(x, y) == 0) continue;
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            right = std::max(right, std::min(x + 1, whole.width - 1));
            bottom = std::max(bottom, std::min(y + 1, whole.height - 1));
        }
    }
    if (right < left) throw std::runtime_error("the sprite " + sprite.id + " draws nothing");

    Bitmap trimmed(right - left + 1, bottom - top + 1);
    for (int y = 0; y < trimmed.height; ++y) {
        for (int x = 0; x < trimmed.width; ++x) trimmed.At(x, y) = whole.At(left + x, top + y);
    }
    // `whole` refers to this very bitmap, so it must not be read for the old pixels from here on.
    sprite.bitmap = std::move(trimmed);
    sprite.pivotX -= left;
    sprite.pivotY -= top;
}

std::vector<DrawnSprite> DrawSprites(const Document& document, int maxSide) {
    xmlNode* root = xmlDocGetRootElement(document.get());
    CheckReferences(root);
    std::vector<Cutout> cutouts = ReadCutouts(root);
    AddLayers(root, cutouts);

    // Measuring has to see the layers before Frame gives them a transform.
    const Drawing unframed = Load(document);
    for (Cutout& cutout : cutouts) {
        if (!cutout.hasExactBox) cutout.box = MeasureInk(unframed, cutout);
        // The longer side sets the limit: with a `maxSide` of 1024, a box of 800 by 300 at scale 2
        // drops to 1.28 and is drawn at 1024 by 384. This must come before Frame, which derives
        // the transform from the scale.
        cutout.scale = std::min(cutout.scale, maxSide / std::max(cutout.box.width, cutout.box.height));
        Frame(cutout);
    }

    const Drawing framed = Load(document);
    std::vector<DrawnSprite> sprites;
    for (const Cutout& cutout : cutouts) {
        sprites.push_back(Draw(framed, cutout));
        if (!cutout.hasExactBox) TrimToInk(sprites.back());
    }
    return sprites;
}

}  // namespace

std::vector<DrawnSprite> DrawSheet(const Path& file, int maxSide) {
    try {
        // The parsed document is a temporary that lives until DrawSprites returns, which covers
        // the cutouts' pointers into it.
        return DrawSprites(Parse(file), maxSide);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace pellowin
