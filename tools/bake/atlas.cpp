/*
 * Turns folders of SVG sheets into PNG sprites and a tab-separated index. AtlasJobs makes one job
 * per folder, and each job draws its sheets, writes the images and then its own part of the index.
 * WriteSpriteIndex joins those parts, so it must run after the jobs have finished.
 */
#include "atlas.h"

#include <fmt/format.h>
#include <libxml/parser.h>
#include <png.h>

#include "sheet.h"

namespace pellowin {
namespace {

/// The game packs what it draws into layers of 2048 pixels, with a margin round each sprite.
constexpr int kLargestSide = 2040;
constexpr std::string_view kSpriteFolder = "sprites";

void WritePng(const Bitmap& bitmap, const Path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width);
    image.height = static_cast<png_uint_32>(bitmap.height);
    image.format = PNG_FORMAT_BGRA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // This is an upper bound for the encoded size. The write below replaces it with the true size,
    // and only that many bytes go to the file.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    // A row stride of 0 tells libpng that the rows follow each other without padding.
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), image.message));
    }
    WriteBytes(file, {bytes.data(), size});
}

std::string IndexLine(const std::string& name, const DrawnSprite& sprite) {
    return fmt::format("{}\t{}\t{}\t{:g}\t{:g}\t{:g}\t{:g}\n", name, sprite.bitmap.width, sprite.bitmap.height,
                       sprite.pivotX, sprite.pivotY, sprite.scale, fmt::join(sprite.slice, "\t"));
}

std::vector<Path> BakeAtlas(const std::string& atlas, const std::vector<Path>& sheets, const Path& outputDirectory) {
    std::vector<Path> outputs;
    std::string index;
    for (const Path& sheet : sheets) {
        for (const DrawnSprite& sprite : DrawSheet(sheet, kLargestSide)) {
            // Sprite `boxed` of `ui/kit.svg` becomes "ui/kit/boxed".
            const std::string name = fmt::format("{}/{}/{}", atlas, sheet.stem().string(), sprite.id);
            outputs.emplace_back(fmt::format("{}/{}.png", kSpriteFolder, name));
            WritePng(sprite.bitmap, outputDirectory / outputs.back());
            index += IndexLine(name, sprite);
        }
    }
    // Listed as an output too, so the index part disappears along with its sprites when the job is
    // discarded.
    outputs.emplace_back(fmt::format("{}/{}.tsv", kSpriteFolder, atlas));
    WriteBytes(outputDirectory / outputs.back(), index);
    return outputs;
}

}  // namespace

std::vector<Job> AtlasJobs(const Path& artDirectory, const Path& outputDirectory) {
    // The jobs returned here may parse sheets on several threads at once.
    xmlInitParser();  // Must happen before threads use the parser.
    std::vector<Job> jobs;
    // Without an extension argument, ListDirectory keeps only names that have none, so a folder
    // with a dot in its name is passed over.
    for (const Path& folder : ListDirectory(artDirectory)) {
        const std::string atlas = folder.filename();
        const std::vector<Path> sheets = ListDirectory(folder, ".svg");
        // Captures copies, because the job runs after this loop and its variables are gone.
        jobs.push_back({"sprites-" + atlas, sheets, [=] { return BakeAtlas(atlas, sheets, outputDirectory); }});
    }
    return jobs;
}

void WriteSpriteIndex(const Path& outputDirectory) {
    std::string index;
    // Reads the parts from disk, so atlases whose jobs were skipped as up to date are included.
    // The result lies outside the sprite folder and is never taken for a part.
    for (const Path& part : ListDirectory(outputDirectory / kSpriteFolder, ".tsv")) index += ReadBytes(part);
    WriteBytes(outputDirectory / "sprites.tsv", index);
}

}  // namespace pellowin
