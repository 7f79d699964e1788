// Accent removal, one character for one.
#include "platform/Accents.h"

#include <QHash>

#include <array>

namespace tulva::platform {

namespace {

// Plain character of each accented or special character, one for one.
const QHash<char16_t, char16_t>& tabelaAcentos()
{
    static const QHash<char16_t, char16_t> tabela = [] {
        QHash<char16_t, char16_t> t;
        auto por = [&t](char16_t plano, std::u16string_view letras) {
            for (char16_t c : letras) t.insert(c, plano);
        };
        por(u'A', u"ÀÁÂÃÄÅÆ");
        por(u'a', u"àáâãäåæª¦");
        por(u'C', u"Ç");
        por(u'c', u"ç¢");
        por(u'E', u"ÈÉÊË");
        por(u'e', u"èéêë");
        por(u'I', u"ÌÍÎÏ¡");
        por(u'i', u"ìíîï");
        por(u'D', u"Ð");
        por(u'N', u"Ñ");
        por(u'n', u"ñ");
        por(u'O', u"ÒÓÔÕÖØ");
        por(u'o', u"òóôõöøº°§");
        por(u'U', u"ÙÚÛ");
        por(u'u', u"ùúûµ");
        por(u'Y', u"ÝŸ");
        por(u'y', u"ýÿ¥");
        por(u'b', u"ß");
        por(u'S', u"Šœ");
        por(u'R', u"Œ");
        por(u'Z', u"Ž");
        por(u'z', u"ž");
        por(u'f', u"ƒ");
        por(u'2', u"²");
        por(u'3', u"³");
        // Quotes, apostrophes and signs a matrix printer or a bank file cannot take.
        por(u' ', u"\"'£¤¬±¶¼½¾¿Þþ÷©\u201D\u2020\u2021");
        return t;
    }();
    return tabela;
}

} // namespace

QChar SemAcento(QChar c)
{
    // The first 256 characters, where nearly every text stays, answered from an array made once
    // from the table.
    static const auto latin1 = [] {
        std::array<char16_t, 256> t{};
        for (char16_t u = 0; u < 256; ++u) t[u] = tabelaAcentos().value(u, u);
        return t;
    }();
    if (c.unicode() < 256) return QChar(latin1[c.unicode()]);
    const auto& tabela = tabelaAcentos();
    const auto it = tabela.constFind(c.unicode());
    return it != tabela.constEnd() ? QChar(*it) : c;
}

QString RemoveAcentos(const QString& texto)
{
    // The text is copied only from its first character that changes.
    qsizetype i = 0;
    while (i < texto.size() && SemAcento(texto[i]) == texto[i]) ++i;
    if (i == texto.size()) return texto;
    QString saida = texto;
    for (; i < saida.size(); ++i) saida[i] = SemAcento(saida[i]);
    return saida;
}

} // namespace tulva::platform
