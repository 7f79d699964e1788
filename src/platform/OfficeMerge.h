#pragma once

#include "platform/Zip.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace tulva::platform {

// The parts of an ODT or DOCX archive that hold text a reader sees: the body, the styles (ODT
// headers and footers), DOCX headers, footers, footnotes and endnotes.
bool isOfficeTextPart(const QString& entryName);

// Replaces each placeholder "<<NAME>>" of an office document's XML by values[NAME] (keys in
// upper case; the placeholder's name is compared in upper case), written as XML text. A
// placeholder the word processor split over several runs of one paragraph is found across
// them: the value goes into the run where the placeholder starts and the rest of it is removed
// from the runs after; the markup stays as it was. The placeholders are those of the given
// text, replaced once in one pass, so a value holding a placeholder is written as it stands.
// A name without a value, or a placeholder crossing paragraphs, is left alone.
QByteArray replacePlaceholders(const QByteArray& xml, const QHash<QString, QString>& values);

// The document's parts with replacePlaceholders applied to its text parts, the others unchanged.
QList<ZipEntry> mergeOfficeDocument(const QList<ZipEntry>& parts, const QHash<QString, QString>& values);

} // namespace tulva::platform
