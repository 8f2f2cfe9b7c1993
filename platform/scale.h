// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The coordinate scale of a drawing surface: pixels, twips or a user scale
// in which the client area spans left..left+width, top..top+height.
// Conversions take the client size, which the surface owns.
#include "units.h"

#include <QPointF>
#include <QSize>

#include <algorithm>
#include <cmath>

namespace platform {

enum class ScaleMode { User, Twips, Pixels };

class Scale {
public:
    ScaleMode mode() const { return mode_; }

    // A change to the user scale starts from the extent the old scale gave.
    void setMode(ScaleMode mode, QSize client)
    {
        if (mode == ScaleMode::User && mode_ != ScaleMode::User) {
            userWidth_ = width(client);
            userHeight_ = height(client);
            userLeft_ = userTop_ = 0;
        }
        mode_ = mode;
    }

    // A zero or non-finite extent would make the scale undefined: the old
    // one stays, and the answer is false.
    bool setUser(double left, double top, double width, double height)
    {
        if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(width)
            || !std::isfinite(height) || width == 0 || height == 0)
            return false;
        mode_ = ScaleMode::User;
        userLeft_ = left;
        userTop_ = top;
        userWidth_ = width;
        userHeight_ = height;
        return true;
    }

    // The client extent in the scale's units.
    double width(QSize client) const { return extent(client.width(), userWidth_); }
    double height(QSize client) const { return extent(client.height(), userHeight_); }

    QPointF toPixels(QPointF p, QSize client) const
    {
        switch (mode_) {
        case ScaleMode::Pixels: return p;
        case ScaleMode::Twips: return p / TwipsPerPixel;
        case ScaleMode::User:
            return QPointF((p.x() - userLeft_) * client.width() / userWidth_,
                           (p.y() - userTop_) * client.height() / userHeight_);
        }
        return p;
    }

    // An empty client area converts as if it were one pixel wide and high.
    QPointF fromPixels(QPointF p, QSize client) const
    {
        switch (mode_) {
        case ScaleMode::Pixels: return p;
        case ScaleMode::Twips: return p * TwipsPerPixel;
        case ScaleMode::User: {
            const double w = std::max(1, client.width()), h = std::max(1, client.height());
            return QPointF(userLeft_ + p.x() * userWidth_ / w, userTop_ + p.y() * userHeight_ / h);
        }
        }
        return p;
    }

private:
    double extent(int pixels, double user) const
    {
        switch (mode_) {
        case ScaleMode::Pixels: return pixels;
        case ScaleMode::Twips: return double(pixels) * TwipsPerPixel;
        case ScaleMode::User: return user;
        }
        return pixels;
    }

    ScaleMode mode_ = ScaleMode::Twips;
    double userLeft_ = 0, userTop_ = 0, userWidth_ = 1, userHeight_ = 1;
};

} // namespace platform
