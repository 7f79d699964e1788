// The text forms the layouts print: numbers, fields, documents and CFOPs.
#include "layouts/base/Formatos.h"

#include "frame/Texto.h"
#include "platform/Error.h"

#include <QRegularExpression>

namespace tulva::layouts {

// Turns stored values into the text that prints, with a decimal comma for numbers and punctuation
// for documents and CFOPs. The functions keep no state, and TextoDoCampo relies on FloatToStr for
// numeric fields.
QString FloatToStr(double valor)
{
    QString s = QString::number(valor, 'g', 15);
    // Very large or small values come out in exponent form and are redone in fixed notation:
    // 0.00001 gives 1e-05, then 0.000010000000000, and prints as 0,00001.
    if (s.contains(u'e')) s = QString::number(valor, 'f', 15).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    return s.replace(u'.', u',');
}

QString TextoDoCampo(const platform::Field& campo)
{
    const QVariant v = campo.value();
    // Tested before the type, so that a null number prints as blank and not as 0.
    if (platform::isNull(v)) return {};
    switch (campo.type()) {
    case platform::FieldType::Float: case platform::FieldType::Numeric: case platform::FieldType::Currency:
    case platform::FieldType::Integer: case platform::FieldType::LargeInt:
        return FloatToStr(campo.asFloat());
    default:
        return campo.asString();
    }
}

QString Documento(const QString& digitos, const QString& tipoPessoa, const QString& estrangeiro)
{
    if (tipoPessoa == u"E") return estrangeiro;
    const auto parte = [&](int de, int n) { return digitos.mid(de - 1, n); };
    if (tipoPessoa == u"J")
        return parte(1, 2) + u'.' + parte(3, 3) + u'.' + parte(6, 3) + u'/' + parte(9, 4) + u'-' + parte(13, 2);
    // Types other than E and J end here: 11122233344 becomes 111.222.333-44.
    return parte(1, 3) + u'.' + parte(4, 3) + u'.' + parte(7, 3) + u'-' + parte(10, 2);
}

QString DocumentoTransportadora(const QString& documento, const QString& tipoPessoa)
{
    if (documento == u".") return documento;
    const bool cnpj = tipoPessoa == u"J";
    if (!cnpj && tipoPessoa != u"F") return documento;
    try {
        return cnpj ? frame::FormataCNPJ(documento) : frame::FormataCPF(documento);
    } catch (const platform::Error&) {
        return documento; // refused by the mask: as stored
    }
}

QString Cfop(const QString& codigo)
{
    const QString c = codigo.trimmed();
    // 5102 becomes 5.102; an empty code gives a lone point.
    return c.left(1) + u'.' + c.mid(1, 15);
}

} // namespace tulva::layouts
