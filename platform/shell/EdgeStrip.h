// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace orvex {

enum class Edge { Top, Bottom };

// Keeps `strip` (a child of `owner`) across the whole width of the owner at
// one edge as the owner is resized, and widens the owner's contents margin
// at that edge by the strip's height, so that the owner's layout and
// contentsRect() leave the strip's room free.
void DockAtEdge(QWidget* owner, QWidget* strip, Edge edge);

} // namespace orvex
