// Where the program reads its data files: its working directory, or the folder installed
// beside its binary when the working directory lacks them, as in a terminal started anywhere.
#pragma once

#include <QString>
#include <QStringList>

// The files the program reads from its working directory.
QStringList DataFileNames();

// The folder the user started the program in, whatever the working directory is now.
QString StartFolder();

// A file named on the command line, as an absolute path against the start folder, so that
// it still names the user's file once the program has changed into its data folder. Every
// option that takes a file passes it through here; an empty name stays empty.
QString ResolveFileArgument(const QString& path);

// applicationDirPath()/../share/quorvel: found from the binary, so that a package unpacked
// into a private root works too. Needs the application object.
QString InstalledDataFolder();

// Changes into `installed` when the working directory lacks a data file and `installed`
// holds them all; returns whether it did. The working directory stays when it holds them
// (./run in data/, a desktop entry's Path=) and when neither folder does.
bool EnterDataFolder(const QString& installed);
