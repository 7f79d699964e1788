// The entry-note prints' rules: billing method, property, customer CNPJ, destination company.
#include "fiscal_docs/entry_prints/RegrasImpressaoEntrada.h"

#include "platform/Error.h"

namespace tulva::fiscal_docs::entry_prints {

// Turns settings, note fields and typed text into decisions without touching a window or the
// database, so callers do the lookups and pass in the results. MetodoDoCalculo comes first, since
// the method it yields drives both AbreImpressao and ExigeClienteCadastrado. The two parsers give
// Null for a blank text and throw platform::Error for one that is not a number, so a caller should
// parse before it changes anything.
MetodoFaturamento MetodoDoCalculo(const QVariant& calculoFaturamento)
{
    const QString metodo = calculoFaturamento.isNull() ? QString() : calculoFaturamento.toString().trimmed();
    if (metodo == QLatin1String("METODO_A")) return MetodoFaturamento::A;
    if (metodo == QLatin1String("METODO_C")) return MetodoFaturamento::C;
    return MetodoFaturamento::Outro;
}

AberturaImpressao AbreImpressao(MetodoFaturamento metodo, const QVariant& codigoCliente,
                                const QVariant& idPropriedadeRural)
{
    AberturaImpressao a;
    // Fifteen significant digits keep a long code whole: 1234567 gives "1234567", where Qt's
    // default of six would give "1.23457e+06".
    const QString propriedade = idPropriedadeRural.isNull() ? QString() : QString::number(idPropriedadeRural.toDouble(), 'g', 15);
    switch (metodo) {
    case MetodoFaturamento::A:
        a.propriedade = propriedade;
        a.descrevePropriedade = true;
        // A customer code of 0 is no customer.
        a.situacaoImpressao = (!codigoCliente.isNull() && codigoCliente.toDouble() != 0) ? QStringLiteral("I")
                                                                                          : QStringLiteral("G");
        break;
    case MetodoFaturamento::C:
        a.clienteVisivel = false;
        a.propriedade = propriedade;
        break;
    case MetodoFaturamento::Outro:
        // Hidden and empty: OK then clears the note's property.
        a.propriedadeVisivel = false;
        break;
    }
    return a;
}

bool ExigeClienteCadastrado(MetodoFaturamento metodo) { return metodo != MetodoFaturamento::C; }

QVariant PropriedadeDigitada(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    bool ok = false;
    // A comma counts as the decimal mark, so "12,5" gives 12.5, while "1.234,5" becomes "1.234.5"
    // and is refused.
    const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok) throw platform::Error(QStringLiteral("'%1' não é um número válido.").arg(t));
    return v;
}

QString CgcClienteNota(const QString& cgcCliente, const QString& cgcFornecedor, bool fornecedorEhCliente)
{
    // Blanks alone count as missing, but a CNPJ that is present goes back untrimmed.
    if (!cgcCliente.trimmed().isEmpty()) return cgcCliente;
    return fornecedorEhCliente ? cgcFornecedor : QString();
}

QVariant CodigoEmpresaDestino(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    bool ok = false;
    // A decimal such as "7,5" and a number too large for qlonglong both clear ok and are refused.
    const qlonglong codigo = t.toLongLong(&ok);
    if (!ok) throw platform::Error(QStringLiteral("'%1' não é um número inteiro válido.").arg(t));
    return codigo;
}

RecusaEmpresaDestino ConfereEmpresaDestino(const QString& texto, bool encontrada)
{
    // Blank text is tested first, so encontrada has no say when nothing was typed.
    if (texto.trimmed().isEmpty()) return RecusaEmpresaDestino::Vazia;
    return encontrada ? RecusaEmpresaDestino::Nenhuma : RecusaEmpresaDestino::Inexistente;
}

QString MensagemEmpresaDestino(RecusaEmpresaDestino recusa, const QString& texto)
{
    switch (recusa) {
    case RecusaEmpresaDestino::Vazia: return QStringLiteral("A empresa destino deve ser informada!");
    case RecusaEmpresaDestino::Inexistente: return QStringLiteral("A empresa %1 não existe.").arg(texto.trimmed());
    case RecusaEmpresaDestino::Nenhuma: break;
    }
    return {};
}

} // namespace tulva::fiscal_docs::entry_prints
