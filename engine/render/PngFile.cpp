/*
 * Saves and loads pictures through libpng, whose errors do not return but jump back to the setjmp
 * point of the running function. Each function therefore opens the file and creates the libpng
 * structs first, then sets the jump point, then makes the calls that may fail. A jump skips C++
 * destructors, so the file handle and the vectors are declared before setjmp, and the structs are
 * destroyed by hand on each path that created them.
 */
#include "engine/render/PngFile.h"

#include <cstdio>
#include <memory>
#include <vector>

#include <png.h>

namespace lumar::render
{

namespace
{

struct FileCloser
{
    void operator()(std::FILE* f) const
    {
        if (f)
            std::fclose(f);
    }
};

void SetError(std::string* error, std::string text)
{
    if (error)
        *error = std::move(text);
}

} // namespace

bool WritePng(const std::string& path, const Image& image, std::string* error)
{
    // The exact size matters because the row pointers built below reach across width * height *
    // channels bytes.
    if (image.Empty() || (image.channels != 3 && image.channels != 4) ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * image.channels)
    {
        SetError(error, "image is empty or malformed");
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file)
    {
        SetError(error, "cannot open " + path + " for writing");
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info)
    {
        png_destroy_write_struct(&png, &info);
        SetError(error, "libpng initialisation failed");
        return false;
    }
    std::vector<png_const_bytep> rows(image.height);
    const std::size_t stride = static_cast<std::size_t>(image.width) * image.channels;
    // libpng takes one pointer per row. For an RGB image 3 pixels wide the stride is 9, so row 2
    // starts at byte 18.
    for (int y = 0; y < image.height; ++y)
        rows[y] = image.pixels.data() + y * stride;

    // setjmp gives 0 when first reached and nonzero after a libpng error. The file is closed
    // before it is removed, because some platforms refuse to delete an open file.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        file.reset();
        std::remove(path.c_str());
        SetError(error, "libpng failed writing " + path);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, image.width, image.height, 8,
                 image.channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // FileCloser drops the result of fclose, so buffered data is flushed here, where a full disk
    // can still be reported.
    if (std::fflush(file.get()) != 0)
    {
        file.reset();
        std::remove(path.c_str());
        SetError(error, "failed flushing " + path);
        return false;
    }
    return true;
}

std::optional<Image> ReadPng(const std::string& path, std::string* error)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
    {
        SetError(error, "cannot open " + path);
        return std::nullopt;
    }
    png_byte header[8] = {};
    if (std::fread(header, 1, 8, file.get()) != 8 || png_sig_cmp(header, 0, 8) != 0)
    {
        SetError(error, path + " is not a PNG file");
        return std::nullopt;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info)
    {
        png_destroy_read_struct(&png, &info, nullptr);
        SetError(error, "libpng initialisation failed");
        return std::nullopt;
    }
    Image image;
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_read_struct(&png, &info, nullptr);
        SetError(error, path + " is corrupt");
        return std::nullopt;
    }
    png_init_io(png, file.get());
    // The signature was already consumed by fread, so libpng must be told not to expect those 8
    // bytes again.
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info);
    const png_uint_32 h = png_get_image_height(png, info);
    const int colorType = png_get_color_type(png, info);
    // Bounds the allocation below: 16384 x 16384 with 4 channels is 1 GiB. png_error does not
    // return; it jumps to the block above.
    if (w == 0 || h == 0 || w > 16384 || h > 16384)
        png_error(png, "bad size");
    // Expanding turns palettes into RGB, small grey depths into 8 bits and a transparency chunk
    // into alpha. Grey is then spread over three channels, so grey with alpha ends up with 4.
    png_set_expand(png);
    png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // Must follow the transforms: before this call png_get_channels would still give the file's
    // own count, such as 1 for a palette image.
    png_read_update_info(png, info);
    const int channels = png_get_channels(png, info);
    if (channels != 3 && channels != 4)
        png_error(png, "unsupported channel count");
    image = Image(static_cast<int>(w), static_cast<int>(h), channels);
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y)
        rows[y] = image.pixels.data() + static_cast<std::size_t>(y) * w * channels;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

} // namespace lumar::render
