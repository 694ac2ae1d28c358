// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filestatus.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>

// A settings file in the INI layout ([SECTION] lines, then KEY=value lines), read and changed
// the way the classic profile functions do it, but without rewriting what it does not own:
// every line keeps its bytes and its place, and a change touches only the line of its key.
// Section and key names match without regard to case; blanks around names and values are
// ignored. The line ending of the file (CRLF or LF, as its first line has it) is kept; a new
// file gets LF. An LF file keeps every byte; in a CRLF file, a line ending in LF alone gets CRLF.
// The text is held whole, not line by line, so that even a file of millions of lines is read
// and changed in a few passes.
//
// Encodings. A file that begins with a UTF-16 byte-order mark (FF FE or FE FF, as a Windows
// editor saves "Unicode" text) is read as UTF-16 of that byte order and written back in it, with
// one mark. Any other file is taken as bytes of a text whose encoding keeps ASCII as it is
// (UTF-8, or a legacy code page such as Shift_JIS or Latin-1): its bytes above 127 are kept as
// they are, and what the arcade writes is ASCII. UTF-8 byte-order marks at the start are dropped.
//
// What is not text. A file is never written into (see isText()) when it holds
// - a NUL byte, or a control character other than tab, the line breaks (LF, VT, FF, CR) and the
//   DOS end-of-file mark (1A): binary content, or text in an encoding that is not ASCII-based
//   (UTF-16 without its mark, UTF-32);
// - after a UTF-16 mark, an odd number of bytes or a broken surrogate pair;
// - after UTF-8 marks, the bytes of a UTF-16 mark (it would read as UTF-16 once written).
// Its values are still read, as far as the layout can be found in it.
class IniFile
{
public:
    // A file larger than this is not a settings file of ours; it is not read (nor replaced).
    static constexpr qint64 MaxSize = 64 * 1024 * 1024;

    IniFile() = default;
    // Reads a file: an empty one when there is no file. Nothing when something is there that
    // cannot be read whole as a settings file (a directory, a device or pipe, a file that cannot
    // be read or is larger than MaxSize): such a thing must not be replaced by a save. `why`
    // learns the reason, or of a file that is read but is not text (nothing in the way otherwise).
    static std::optional<IniFile> read(const QString &path, FileStatus *why = nullptr);
    // Reads a file; whatever cannot be read gives an empty one.
    static IniFile load(const QString &path);
    // A file's bytes, in their encoding (above).
    static IniFile decode(const QByteArray &bytes);
    // Text as bytes of an ASCII-based encoding. UTF-8 byte-order marks at the start are dropped.
    static IniFile fromText(const QByteArray &text);

    // A number as the arcade writes it: " 100" for 100, "-5" for -5.
    static QByteArray numberText(std::int64_t n);

    // The value of the first key of that name in the first section of that name.
    std::optional<QByteArray> value(QByteArrayView section, QByteArrayView key) const;
    QByteArray value(QByteArrayView section, QByteArrayView key, const QByteArray &fallback) const;
    // Replaces the key's line with KEY=value, or adds the line after the last line of the
    // section that is not blank, or adds the section at the end of the file. The key and the
    // value hold no line break (and are UTF-8 for a UTF-16 file; the arcade writes ASCII).
    void setValue(const QByteArray &section, const QByteArray &key, const QByteArray &value);

    // The text, UTF-8 where the file is UTF-16.
    const QByteArray &text() const { return text_; }
    enum class Encoding { Bytes, Utf16LE, Utf16BE };
    Encoding encoding() const { return encoding_; }
    // Whether the file is text the arcade may write into (above).
    bool isText() const { return isText_; }
    // The file's bytes: the text in the file's encoding.
    QByteArray encoded() const;
    // Replaces the file whole or not at all. Refused (NotText) for a file that is not text.
    FileStatus save(const QString &path) const;

private:
    // A line of the text: its bytes are [begin, end), the next line starts at `next`.
    struct Line
    {
        qsizetype begin = 0, end = 0, next = 0;
    };
    Line lineAt(qsizetype begin) const;
    QByteArrayView view(const Line &line) const;
    std::optional<Line> findSection(QByteArrayView section) const;

    // Every line followed by eol_, the last one perhaps not (a file without a final line break).
    QByteArray text_;
    QByteArray eol_ = "\n";
    Encoding encoding_ = Encoding::Bytes;
    bool isText_ = true;
};
