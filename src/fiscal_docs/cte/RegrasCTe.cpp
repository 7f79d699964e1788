// The CT-e lifecycle's rules over data: checks, modes, paralysis, cancellation reply, result line, status.
#include "fiscal_docs/cte/RegrasCTe.h"

#include "fiscal_docs/console/TextoResposta.h"

namespace tulva::fiscal_docs::cte {

using console::LinhaLog;

// The default covers item 0 and also any index outside the list, such as the -1 of a combo with
// nothing chosen, so callers always get a usable mode. Callers compare the code, while
// LinhaRetornoCTe compares the description.
ModoCTe ModoDoItem(int item)
{
    switch (item) {
    case 1: return {5, QStringLiteral("FS-DA")};
    case 2: return {7, QStringLiteral("SVC-RS")};
    case 3: return {8, QStringLiteral("SVC-SP")};
    default: return {1, QStringLiteral("Normal")};
    }
}

// An empty selection is reported alone. The other checks add up: a send with an open CT-e, an
// unauthorised NF-e and no reason returns three warnings in that order.
QStringList VerificaSelecaoEnvioResolveCTe(char operacao, const QList<CTeSelecionado>& selecao,
                                           const QStringList& naoAutorizadas, bool semMotivo)
{
    QStringList avisos;
    if (selecao.isEmpty()) {
        avisos << QStringLiteral("Atenção! Selecione um CTe para prosseguir! ");
        return avisos;
    }
    const QString exigida = operacao == 'E' ? QStringLiteral("D") : QStringLiteral("P");
    for (const CTeSelecionado& c : selecao) {
        // Situation and closing must both hold, for the resolve as well: a CT-e in P with fechado
        // 0 still brings the warning.
        if (c.situacao == exigida && c.fechado != 0) continue;
        avisos << (operacao == 'E'
                       ? QStringLiteral("Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão "
                                        "resolver caso tenha CTe em Processamento.")
                       : QStringLiteral("Atenção! Somente é permitido resolver CTe em Processamento!\rUtilize o botão "
                                        "enviar caso tenha CTe em Digitação."));
        // One offending CT-e is enough, so the same text is not repeated for each of them. Only
        // the loop ends; the checks below still run.
        break;
    }
    if (operacao == 'E' && !naoAutorizadas.isEmpty())
        avisos << QStringLiteral("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \r") +
                      naoAutorizadas.join(QLatin1Char(','));
    if (operacao == 'E' && semMotivo) avisos << QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! ");
    return avisos;
}

// The situation check wins over the SCAN one: with a CT-e in D and another of emission form 3,
// only the numbers not authorised are reported.
QString VerificaSelecaoCancelamentoCTe(const QList<CTeSelecionado>& selecao, bool modoNFeScan)
{
    if (selecao.isEmpty()) return QStringLiteral("Atenção! Selecione uma CTe para prosseguir! ");
    QStringList numeros;
    bool scan = false;
    for (const CTeSelecionado& c : selecao) {
        if (c.situacao != u"A") numeros << c.numero;
        if (c.formaEmissao == 3) scan = true;
    }
    if (!numeros.isEmpty())
        return QStringLiteral("Não é permitido o cancelamento da(s) CTe(s) ") + numeros.join(QLatin1Char(',')) +
               QStringLiteral(" pois somente é permitido o cancelamento de CTe Autorizadas! ");
    // With the default argument, as the console's cancellation calls it, one CT-e of form 3 is
    // enough to refuse the whole selection.
    if (scan && !modoNFeScan)
        return QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe selecionada "
                              "transmitida em Contigência SCAN ");
    return {};
}

QString VerificaSelecaoExportaXMLCTe(const QList<CTeSelecionado>& selecao)
{
    if (selecao.isEmpty()) return QStringLiteral("Atenção! Selecione uma CTe para prosseguir! ");
    QStringList numeros;
    // Only the first letter counts here, whereas the cancellation check compares the whole text.
    // An empty situation is listed as not exportable.
    for (const CTeSelecionado& c : selecao)
        if (!c.situacao.startsWith(u'A') && !c.situacao.startsWith(u'C')) numeros << c.numero;
    if (numeros.isEmpty()) return {};
    return QStringLiteral("A(s) CTe(s) ") + numeros.join(QLatin1Char(',')) +
           QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes Autorizadas "
                          "ou Canceladas! ");
}

// The codes are looked for anywhere in the text, 108 first, so a reply holding both reads as
// momentary. The word with neither code gives nothing, just like a reply without the word.
std::optional<QString> verificaParalisacaoSefaz(const QString& resposta)
{
    const bool paralisado = resposta.contains(QStringLiteral("PARALISADO"), Qt::CaseInsensitive);
    if (!paralisado) return std::nullopt;
    if (resposta.contains(QStringLiteral("108"))) return QStringLiteral("SEFAZ: Serviço paralizado Momentaneamente");
    if (resposta.contains(QStringLiteral("109"))) return QStringLiteral("SEFAZ: Serviço paralizado sem Previsão");
    return std::nullopt;
}

// Only the first two delimiters split, so the message may hold more of them: "123|135|Ok|x" with
// "|" gives protocol "123", code "135" and message "Ok|x".
RetornoCancelamentoCTe LeRetornoCancelamentoCTe(const QString& resposta, const QString& delimitador)
{
    RetornoCancelamentoCTe r;
    const qsizetype a = resposta.indexOf(delimitador);
    // The whole reply becomes the protocol and the code stays empty, so aceito() is false.
    if (a < 0) {
        r.protocolo = resposta;
        return r;
    }
    r.protocolo = resposta.left(a);
    const qsizetype b = resposta.indexOf(delimitador, a + delimitador.size());
    if (b < 0) {
        r.codigo = resposta.mid(a + delimitador.size()).trimmed();
        return r;
    }
    // The code is trimmed because aceito() compares it exactly; protocol and message stay as
    // received.
    r.codigo = resposta.mid(a + delimitador.size(), b - a - delimitador.size()).trimmed();
    r.mensagem = resposta.mid(b + delimitador.size());
    return r;
}

LinhaLog LinhaRetornoCTe(const console::TRetornoManager& retorno, const QString& numero, const QString& modo)
{
    const QString& s = retorno.situacao;
    const QString inicio = QStringLiteral("CTe: ") + numero + QStringLiteral(" : Resultado: ");
    // Must come before the test for red, which also takes P. The mode has to be written "FS-DA" as
    // ModoDoItem gives it; the status reply's "FSDA" would not match and the line would turn red.
    if (s == u"C" || (s == u"P" && modo == u"FS-DA")) return {inicio + retorno.descricaoRetorno, console::kVerde};
    const QString linha = inicio + retorno.codigoRetorno.trimmed() + QStringLiteral("  ") + retorno.descricaoRetorno;
    if (s == u"P" || s == u"D" || s == u"G") return {linha, console::kVermelho};
    if (s == u"A") return {linha, console::kVerde};
    return {linha, console::kPreto};
}

// Reads the reply from left to right, cutting the text down as it goes. The fields must therefore
// be taken in the order in which the reply brings them: environment, mode, SCAN, then the normal
// service.
StatusCTe validarStatusCTe(const QString& resposta)
{
    StatusCTe s;
    QString texto = resposta;
    // Line breaks become blanks first, so a label's value does not carry them.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    console::ApagaAte(texto, QStringLiteral("AMBIENTE="));
    s.ambiente = console::LimpaResposta(console::AntesDe(texto, QStringLiteral("MODOATUAL")));
    console::ApagaAte(texto, QStringLiteral("MODOATUAL="));
    // The mode word: the first of the four found in the first ten characters, upper-cased, taken
    // as received at its own length and matched exactly.
    struct Palavra {
        const char* busca;
        int tamanho;
        const char* exata;
        int item;
    };
    static const Palavra palavras[] = {{"NORMAL", 6, "Normal", 0}, {"FSDA", 4, "FSDA", 1}, {"SVCRS", 5, "SVCRS", 2},
                                       {"SVCSP", 5, "SVCSP", 3}};
    const QString inicio = texto.left(10).toUpper();
    for (const Palavra& p : palavras) {
        // The search is loose but the match is strict. "Normal SCAN" gives item 0; " Normal" with
        // a leading blank is found, yet its first six characters trim to "Norma", so no item is
        // set.
        if (!inicio.contains(QLatin1String(p.busca))) continue;
        if (texto.left(p.tamanho).trimmed() == QLatin1String(p.exata)) s.itemModo = p.item;
        // The first word found ends the search even when the exact match failed, leaving itemModo
        // empty so that the console keeps its combo.
        break;
    }
    console::ApagaAte(texto, QStringLiteral("SCAN="), 4);
    s.scan = console::LimpaResposta(console::AntesDe(texto, QStringLiteral("NORMAL=")));
    console::ApagaAte(texto, QStringLiteral("NORMAL="), 4);
    s.sefaz = console::LimpaResposta(console::AntesDe(texto, QStringLiteral("[Estatística]")));
    return s;
}

} // namespace tulva::fiscal_docs::cte
