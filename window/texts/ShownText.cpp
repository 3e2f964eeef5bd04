// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "texts/ShownText.h"

#include <QChar>
#include <QDir>
#include <QTextDocument>

namespace tessomir::texts {

namespace {

// The length of the valid UTF-8 sequence at bytes[at], with its code point in
// code; 0 when the byte there starts none (overlong forms and surrogates are
// invalid too).
std::size_t Utf8Sequence(std::string_view bytes, std::size_t at, char32_t& code) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        least = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() - at < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if ((next & 0xC0u) != 0x80u)
            return 0;
        code = (code << 6) | (next & 0x3Fu);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// Characters that would hide, reorder or break the text around them.
bool ShownAsIs(char32_t code) {
    if (code == u'\\' || !QChar::isPrint(code))
        return false;
    const QChar::Category category = QChar::category(code);
    return category != QChar::Separator_Line && category != QChar::Separator_Paragraph;
}

void AppendEscaped(QString& out, std::string_view bytes) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        out += QStringLiteral("\\x");
        out += QChar(Hex[value >> 4]);
        out += QChar(Hex[value & 0xFu]);
    }
}

} // namespace

QString ShownBytes(std::string_view bytes, std::size_t maxBytes) {
    QString out;
    std::size_t at = 0;
    while (at < bytes.size()) {
        char32_t code = 0;
        const std::size_t length = Utf8Sequence(bytes, at, code);
        const std::size_t taken = length == 0 ? 1 : length;
        if (at + taken > maxBytes)
            break;
        if (length != 0 && ShownAsIs(code))
            out += QString::fromUcs4(&code, 1);
        else
            AppendEscaped(out, bytes.substr(at, taken));
        at += taken;
    }
    if (at < bytes.size())
        out += QChar(0x2026);
    return out;
}

QString ShownPath(const std::filesystem::path& path) {
    // The file system's own bytes where it keeps bytes, UTF-8 where it keeps
    // UTF-16, name by name, with the system's own separator between them (as
    // a user reads and pastes a path there): a backslash in a name of a
    // system whose separator is / is still escaped. The native form, not the
    // generic one, which may fold the two slashes that start a network path.
    // Long enough for any real path; a name is never cut short of its end.
    const std::u8string bytes = path.u8string();
    const std::string_view whole(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::string_view separators =
        std::filesystem::path::preferred_separator == '\\' ? "/\\" : "/";
    QString shown;
    std::size_t from = 0;
    for (;;) {
        const std::size_t slash = whole.find_first_of(separators, from);
        shown += ShownBytes(whole.substr(from, slash - from), 64 * 1024);
        if (slash == std::string_view::npos)
            break;
        shown += QDir::separator();
        from = slash + 1;
    }
    return shown;
}

QString ShownInToolTip(const QString& text) {
    // A zero-width space after every 40 characters of a run: where a line
    // may break.
    constexpr int longestRun = 40;
    QString shown;
    int run = 0;
    for (const QChar c : text) {
        shown += c;
        run = c.isSpace() ? 0 : run + 1;
        if (run >= longestRun && !c.isHighSurrogate()) {
            shown += QChar(0x200B);
            run = 0;
        }
    }
    return Qt::mightBeRichText(shown) ? Qt::convertFromPlainText(shown) : shown;
}

} // namespace tessomir::texts
