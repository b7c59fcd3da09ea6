// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The windows are laid out in twips, 1440 to the inch; a widget is placed in
// pixels at its device's logical resolution, each coordinate rounded on its
// own as the layouts give them.

#include <QPaintDevice>
#include <QRect>
#include <QtGlobal>

namespace ui {

inline constexpr double kTwipsPerInch = 1440.0;

inline int twipsToPixelsX(const QPaintDevice& device, int twips) {
    return qRound(twips * device.logicalDpiX() / kTwipsPerInch);
}

inline int twipsToPixelsY(const QPaintDevice& device, int twips) {
    return qRound(twips * device.logicalDpiY() / kTwipsPerInch);
}

// A control's place in its parent: left, top, width and height in twips.
inline QRect twipsRect(const QPaintDevice& device, int left, int top, int width, int height) {
    return QRect(twipsToPixelsX(device, left), twipsToPixelsY(device, top),
                 twipsToPixelsX(device, width), twipsToPixelsY(device, height));
}

}  // namespace ui
