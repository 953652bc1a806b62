#include "atlas.h"

#include <fmt/format.h>
#include <libxml/parser.h>
#include <png.h>
#include <stb_rect_pack.h>

#include <algorithm>

#include "sheet.h"

namespace pellowin {
namespace {

constexpr int kPageSide = 2048;
/// Each sprite's edge is repeated this far outwards, so that filtering never reaches a neighbour.
constexpr int kPadding = 4;
constexpr std::string_view kAtlasFolder = "atlas";

/// A sprite with its padding; `id` is its index among the atlas's sprites.
using Cell = stbrp_rect;

std::vector<DrawnSprite> DrawSheets(const std::string& atlas, const std::vector<Path>& sheets) {
    std::vector<DrawnSprite> sprites;
    for (const Path& sheet : sheets) {
        for (DrawnSprite& sprite : DrawSheet(sheet, kPageSide - 2 * kPadding)) {
            sprite.id = fmt::format("{}/{}/{}", atlas, sheet.stem().string(), sprite.id);
            sprites.push_back(std::move(sprite));
        }
    }
    return sprites;
}

/// Takes as many of the waiting cells as fit on one page, and places them.
std::vector<Cell> FillPage(std::vector<Cell>& waiting) {
    stbrp_context packer;
    std::vector<stbrp_node> nodes(kPageSide);
    stbrp_init_target(&packer, kPageSide, kPageSide, nodes.data(), kPageSide);
    stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));

    std::vector<Cell> placed;
    std::ranges::copy_if(waiting, std::back_inserter(placed), &Cell::was_packed);
    std::erase_if(waiting, [](const Cell& cell) { return cell.was_packed; });
    return placed;
}

Bitmap BlankPageFor(const std::vector<Cell>& cells) {
    int width = 0, height = 0;
    for (const Cell& cell : cells) {
        width = std::max(width, cell.x + cell.w);
        height = std::max(height, cell.y + cell.h);
    }
    return {width, height};
}

void Paste(const Bitmap& sprite, const Cell& cell, Bitmap& page) {
    for (int y = 0; y < cell.h; ++y) {
        const int row = std::clamp(y - kPadding, 0, sprite.height - 1);
        for (int x = 0; x < cell.w; ++x) {
            page.At(cell.x + x, cell.y + y) = sprite.At(std::clamp(x - kPadding, 0, sprite.width - 1), row);
        }
    }
}

void WritePng(const Bitmap& bitmap, const Path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width);
    image.height = static_cast<png_uint_32>(bitmap.height);
    image.format = PNG_FORMAT_BGRA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), image.message));
    }
    WriteBytes(file, {bytes.data(), size});
}

std::string IndexLine(const DrawnSprite& sprite, const Path& page, const Cell& cell) {
    return fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{:g}\t{:g}\t{:g}\t{:g}\n", sprite.id, page.string(), cell.x + kPadding,
                       cell.y + kPadding, sprite.bitmap.width, sprite.bitmap.height, sprite.pivotX, sprite.pivotY,
                       sprite.scale, fmt::join(sprite.slice, "\t"));
}

std::vector<Path> BakeAtlas(const std::string& atlas, const std::vector<Path>& sheets, const Path& outputDirectory) {
    const std::vector<DrawnSprite> sprites = DrawSheets(atlas, sheets);
    std::vector<Cell> waiting;
    for (const DrawnSprite& sprite : sprites) {
        waiting.push_back({static_cast<int>(waiting.size()), sprite.bitmap.width + 2 * kPadding,
                           sprite.bitmap.height + 2 * kPadding, 0, 0, 0});
    }

    std::vector<Path> outputs;
    std::string index;
    while (!waiting.empty()) {
        const Path pageFile = fmt::format("{}/{}-{}.png", kAtlasFolder, atlas, outputs.size());
        const std::vector<Cell> cells = FillPage(waiting);
        Bitmap page = BlankPageFor(cells);
        for (const Cell& cell : cells) {
            const DrawnSprite& sprite = sprites[static_cast<size_t>(cell.id)];
            Paste(sprite.bitmap, cell, page);
            index += IndexLine(sprite, pageFile, cell);
        }
        WritePng(page, outputDirectory / pageFile);
        outputs.push_back(pageFile);
    }
    outputs.emplace_back(fmt::format("{}/{}.tsv", kAtlasFolder, atlas));
    WriteBytes(outputDirectory / outputs.back(), index);
    return outputs;
}

}  // namespace

std::vector<Job> AtlasJobs(const Path& artDirectory, const Path& outputDirectory) {
    xmlInitParser();  // Must happen before threads use the parser.
    std::vector<Job> jobs;
    for (const Path& folder : ListDirectory(artDirectory)) {
        const std::string atlas = folder.filename();
        const std::vector<Path> sheets = ListDirectory(folder, ".svg");
        jobs.push_back({"art-" + atlas, sheets, [=] { return BakeAtlas(atlas, sheets, outputDirectory); }});
    }
    return jobs;
}

void WriteSpriteIndex(const Path& outputDirectory) {
    std::string index;
    for (const Path& part : ListDirectory(outputDirectory / kAtlasFolder, ".tsv")) index += ReadBytes(part);
    WriteBytes(outputDirectory / "sprites.tsv", index);
}

}  // namespace pellowin
