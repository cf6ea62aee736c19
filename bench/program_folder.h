#pragma once
// Fresh program folders for the real binary, made in a temporary folder.
#include <QString>
#include <QTemporaryDir>

enum class FolderKind {
    Stores,   // the executable beside System/ holding only the two stores
    Shipped,  // everything the build assembles beside it: stores, backdrop,
              // ball pictures, voices, help page
};

// The path of the copied executable, or empty when a copy failed. The
// program writes its settings and logs on its first run in either kind.
QString makeProgramFolder(const QTemporaryDir &dir, const QString &program, FolderKind kind);
