/*
 * Encodes a patterned picture as PNG, decodes it again and compares size and pixels, so a fault on
 * either side of the round trip shows. Textures whose pixel buffer is empty or too small for their
 * size must give no result instead of a broken picture.
 */
#include <gtest/gtest.h>

#include "engine/net/ImageDecoder.h"
#include "engine/render/PngEncoder.h"

namespace {

using engine::PngEncoder;
using engine::Texture;

TEST(PngEncoderTest, EncodedPixelsDecodeBackUnchanged) {
    Texture texture;
    texture.width = 128;
    texture.height = 128;
    texture.pixels.resize(128 * 128 * 4);
    // The values run from 0 to 250 and repeat after 251 bytes, which does not divide the 512-byte
    // row, so swapped or shifted rows would differ.
    for (size_t i = 0; i < texture.pixels.size(); ++i) texture.pixels[i] = static_cast<uint8_t>(i * 7 % 251);

    const auto png = PngEncoder::Encode(texture);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    const auto decoded = engine::ImageDecoder::Decode(*png);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width, 128);
    EXPECT_EQ(decoded->height, 128);
    EXPECT_EQ(decoded->pixels, texture.pixels);
}

TEST(PngEncoderTest, EmptyOrShortTexturesGiveNothing) {
    EXPECT_FALSE(PngEncoder::Encode(Texture{}).has_value());
    Texture shortPixels;
    shortPixels.width = 4;
    shortPixels.height = 4;
    // A 4 by 4 picture needs 64 bytes at four per pixel; 10 fall short.
    shortPixels.pixels.resize(10);
    EXPECT_FALSE(PngEncoder::Encode(shortPixels).has_value());
}

}  // namespace
