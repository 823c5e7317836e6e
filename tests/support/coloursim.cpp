/*
 * Recolours pictures and measures their brightness in linear light. A table turns the 8-bit sRGB
 * channels into linear values; Simulate multiplies them by the matrix of the chosen vision and
 * encodes the result back, while Luminance stops at one weighted sum for each pixel. Both work on
 * an RGB32 copy, so the caller's picture stays as it was.
 */
#include "support/coloursim.h"

#include <cmath>

namespace vexmoor::vision {

namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

// Applied to linear RGB.
constexpr Matrix Protan{{{0.152286f, 1.052583f, -0.204868f},
                         {0.114503f, 0.786281f, 0.099216f},
                         {-0.003882f, -0.048116f, 1.051998f}}};
// The rows of these matrices sum to 1 within rounding, so white, black and greys keep their
// colour.
constexpr Matrix Deutan{{{0.367322f, 0.860646f, -0.227968f},
                         {0.280085f, 0.672501f, 0.047413f},
                         {-0.011820f, 0.042940f, 0.968881f}}};
constexpr Matrix Tritan{{{1.255528f, -0.076749f, -0.178779f},
                         {-0.078411f, 0.930809f, 0.147602f},
                         {0.004733f, 0.691367f, 0.303900f}}};
// Three equal rows give three equal channels. The weights must match those in Luminance.
constexpr Matrix Grey{{{0.2126f, 0.7152f, 0.0722f}, {0.2126f, 0.7152f, 0.0722f}, {0.2126f, 0.7152f, 0.0722f}}};

const std::array<float, 256>& LinearTable()
{
    static const std::array<float, 256> table = [] {
        std::array<float, 256> made{};
        for (int i = 0; i < 256; ++i) {
            const float c = i / 255.0f;
            // The sRGB curve: 128 becomes about 0.216, not 0.5.
            made[i] = c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        }
        return made;
    }();
    return table;
}

int ToSrgb(float linear)
{
    // The matrices leave the range: under Protan, pure green gives red 1.05 and blue -0.05, which
    // end as 255 and 0.
    linear = std::clamp(linear, 0.0f, 1.0f);
    const float c = linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
    return int(std::lround(c * 255));
}

const Matrix& MatrixOf(Vision vision)
{
    switch (vision) {
    case Vision::Protanopia: return Protan;
    case Vision::Deuteranopia: return Deutan;
    case Vision::Tritanopia: return Tritan;
    case Vision::Greyscale: return Grey;
    }
    // Reached only by a value outside the enumeration.
    return Grey;
}

} // namespace

QString NameOf(Vision vision)
{
    switch (vision) {
    case Vision::Protanopia: return QStringLiteral("protanopia");
    case Vision::Deuteranopia: return QStringLiteral("deuteranopia");
    case Vision::Tritanopia: return QStringLiteral("tritanopia");
    case Vision::Greyscale: return QStringLiteral("greyscale");
    }
    return {};
}

QImage Simulate(const QImage& picture, Vision vision)
{
    const Matrix& m = MatrixOf(vision);
    const auto& linear = LinearTable();
    QImage seen = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < seen.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(seen.scanLine(y));
        for (int x = 0; x < seen.width(); ++x) {
            const float in[3] = {linear[qRed(line[x])], linear[qGreen(line[x])], linear[qBlue(line[x])]};
            int out[3];
            for (int row = 0; row < 3; ++row)
                out[row] = ToSrgb(m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2]);
            line[x] = qRgb(out[0], out[1], out[2]);
        }
    }
    return seen;
}

std::vector<float> Luminance(const QImage& picture)
{
    const auto& linear = LinearTable();
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<float> values;
    // One value for each pixel, row by row: pixel (x, y) is at y * width + x.
    values.reserve(std::size_t(rgb.width()) * std::size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            values.push_back(0.2126f * linear[qRed(line[x])] + 0.7152f * linear[qGreen(line[x])] +
                             0.0722f * linear[qBlue(line[x])]);
    }
    return values;
}

} // namespace vexmoor::vision
