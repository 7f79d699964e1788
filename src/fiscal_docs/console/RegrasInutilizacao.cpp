/*
 * Checks the input for voiding a range of document numbers, builds the request fields for NF-e or
 * CT-e, and interprets the server's reply. Validation comes first, because the field builders only
 * trim and copy what they are given. On the reply side, one function judges acceptance, and
 * separate readers extract the refusal reason or the protocol and text.
 */
#include "fiscal_docs/console/RegrasInutilizacao.h"

#include "platform/Numbers.h"

namespace tulva::fiscal_docs::console {

// The first failed check decides the message. The numbers are parsed up front but judged only
// after the blank checks, so an empty field gets its own message and not the one about digits. A
// range of one number, such as 10 to 10, is accepted.
std::optional<RecusaInutilizacao> ValidaInutilizacao(const EntradaInutilizacao& e, bool cte)
{
    const auto erro = [](const char* texto) { return RecusaInutilizacao{QString::fromUtf8(texto), false}; };
    const std::optional<double> inicial = platform::parseDigits(e.numeroInicial);
    const std::optional<double> final_ = platform::parseDigits(e.numeroFinal);
    if (e.numeroInicial.trimmed().isEmpty()) return erro("O Campo faixa inicial deve ser preenchido!");
    if (e.numeroFinal.trimmed().isEmpty()) return erro("O Campo faixa final deve ser preenchido!");
    if (e.serie.trimmed().isEmpty()) return erro("O Campo Série deve ser preenchido!");
    if (cte && e.emitente.trimmed().isEmpty()) return erro("O Emitente deve ser preenchido!");
    // A number typed with a sign, a point or a letter is not sent as a range.
    if (!inicial || !final_ || !platform::parseDigits(e.serie))
        return erro("A faixa de numeração e a Série devem conter somente números!");
    // Both values are known to be present here, since the check above returned otherwise. This is
    // the only refusal built with true.
    if (*final_ < *inicial)
        return RecusaInutilizacao{QStringLiteral("O campo faixa inicial não pode ser maior que o campo faixa final!"), true};
    // The length is taken untrimmed, so spaces count towards the minimum.
    if (e.motivo.size() < kMotivoMinimo)
        return erro("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!");
    return std::nullopt;
}

// The bars around 102 keep those digits inside a longer number, such as a protocol, from counting
// as acceptance.
bool InutilizacaoAceita(const QString& resposta)
{
    return !resposta.contains(u"EXCEPTION") && !resposta.toUpper().contains(u"REJEICAO") && resposta.contains(u"|102|");
}

// Drops up to two leading comma-separated parts: "a,b,c" leaves "c" and "a,b" leaves "b". Text
// without a comma comes back whole.
QString MotivoRecusaInutilizacao(const QString& resposta)
{
    QString resto = resposta;
    for (int i = 0; i < 2; ++i) {
        const qsizetype virgula = resto.indexOf(u',');
        if (virgula >= 0) resto = resto.mid(virgula + 1);
    }
    return resto;
}

// "135|102|Feita" becomes "135 102 Feita", and the protocol is "135". CT-e then skips one more
// word and returns "Feita", while NF-e looks for a comma and, finding none, returns "102 Feita".
// With no space at all, the whole reply is the protocol and the text is empty.
RetornoInutilizacao LeRetornoInutilizacao(const QString& resposta, bool cte)
{
    QString texto = resposta.trimmed();
    texto.replace(u'|', u' ').replace(u';', u' ');
    RetornoInutilizacao r;
    const qsizetype branco = texto.indexOf(u' ');
    r.protocolo = branco < 0 ? texto : texto.left(branco);
    texto = branco < 0 ? QString() : texto.mid(branco + 1);
    if (cte) {
        const qsizetype proximo = texto.indexOf(u' ');
        r.texto = proximo < 0 ? QString() : texto.mid(proximo + 1);
    } else {
        const qsizetype virgula = texto.indexOf(u',');
        r.texto = virgula < 0 ? texto : texto.mid(virgula + 1);
    }
    return r;
}

// No century is added, and text that yields no number becomes 0.
int AnoInutilizacao(const QString& doisDigitos) { return platform::parseInt(doisDigitos).value_or(0); }

CamposEdoc CamposInutilizacaoNFe(const QString& grupo, const QString& cnpj, int ano, const EntradaInutilizacao& e)
{
    return {{QStringLiteral("Grupo"), grupo},           {QStringLiteral("CNPJ"), cnpj},
            {QStringLiteral("Ano"), QString::number(ano)}, {QStringLiteral("Serie"), e.serie.trimmed()},
            {QStringLiteral("NFIni"), e.numeroInicial.trimmed()}, {QStringLiteral("NFFin"), e.numeroFinal.trimmed()},
            {QStringLiteral("Justificativa"), e.motivo}};
}

// The field names differ from the NF-e request, down to the lower-case "cnpj", and there is no
// Grupo.
CamposEdoc CamposInutilizacaoCTe(const QString& cnpj, int ano, const EntradaInutilizacao& e)
{
    CamposEdoc campos{{QStringLiteral("Ano"), QString::number(ano)},         {QStringLiteral("cnpj"), cnpj},
                      {QStringLiteral("Serie"), e.serie.trimmed()},           {QStringLiteral("CTIni"), e.numeroInicial.trimmed()},
                      {QStringLiteral("CTFin"), e.numeroFinal.trimmed()},     {QStringLiteral("Justificativa"), e.motivo}};
    QStringList linhas;
    for (const auto& [nome, valor] : campos) linhas << nome + u'=' + valor;
    // Appended after the loop so that "arquivo" repeats the other fields as name=value lines, in
    // their order, without containing itself.
    campos.append({QStringLiteral("arquivo"), linhas.join(QStringLiteral("\r\n"))});
    return campos;
}

} // namespace tulva::fiscal_docs::console
