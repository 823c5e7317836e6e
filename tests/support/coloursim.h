#pragma once
// How a screen looks to a player who tells fewer colours apart: the three dichromacies
// (Machado, Oliveira and Fernandes 2009, severity 1) and plain greyscale, applied to a picture.
#include <QImage>
#include <QString>
#include <array>

namespace vexmoor::vision {

enum class Vision { Protanopia, Deuteranopia, Tritanopia, Greyscale };
inline constexpr std::array<Vision, 4> AllVisions{Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia,
                                                  Vision::Greyscale};

// "protanopia", "deuteranopia", "tritanopia", "greyscale".
QString NameOf(Vision vision);
// The picture as that player sees it (RGB32).
QImage Simulate(const QImage& picture, Vision vision);
// The relative luminance 0..1 of every pixel, for comparing what is left once hue is gone.
std::vector<float> Luminance(const QImage& picture);

} // namespace vexmoor::vision
