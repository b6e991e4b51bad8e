// Keeps every window within the part of its screen that panels and docks leave free, brings
// back the size and place the user gave it, and lets a fixed-position design scroll in a
// window smaller than the design.
#pragma once

#include <QRect>

#include <functional>

class QScreen;
class QString;
class QWidget;

// Keeps `window` within its screen from its first showing on, and remembers under `name`
// the size and place the user gives it. `design`, the child that holds the window's
// fixed-position controls, goes into a scroll area while the window is smaller than its
// stored client size, and comes out again once the window is large enough for it. Does
// nothing while fitting is off.
void KeepOnScreen(QWidget* window, const QString& name, QWidget* design = nullptr);

// Where a window's frame goes within `available`: made no larger than it, and moved no
// further than it must be. A window that gets too narrow is given `scrollBar` pixels more
// height, if there is room, for the bar it will scroll with; one too short as much width.
QRect FitFrame(const QRect& frame, const QRect& available, int scrollBar = 0);

// The free part of a screen in logical pixels: its own available geometry, unless a test
// stands in for it.
QRect AvailableGeometry(const QScreen& screen);

// For tests: what the screens leave free (an empty function gives back the screens' own);
// every window kept on screen is fitted again at once.
void SetAvailableGeometrySource(std::function<QRect(const QScreen&)> source);

// For tests: with fitting off a window is built and shown exactly as stored, and nothing is
// remembered or restored. Takes effect for windows built afterwards.
void SetWindowFitting(bool on);
