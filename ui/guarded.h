// The guard that every handler body runs in: no exception may cross Qt's own frames.
#pragma once

#include "dialogs.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <exception>

// Runs a handler body so that no exception reaches Qt: the body ends where it failed,
// nothing done so far is undone, and the message is reported.
template <typename Body>
void Guarded(QWidget* parent, Body&& body) noexcept
{
    try {
        try {
            body();
        } catch (const std::exception& e) {
            ReportError(parent, QString::fromStdString(e.what()));
        } catch (...) {
            ReportError(parent, QCoreApplication::translate("TErrorReport", "Unknown error"));
        }
    } catch (...) {
        // The report itself failed (out of memory); there is nobody left to tell.
    }
}
