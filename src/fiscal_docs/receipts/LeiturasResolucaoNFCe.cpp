/*
 * Cuts the server's follow-up replies at the first two delimiters into a protocol, a code and a
 * text, and judges replies by the markers they hold. One splitter serves both readers and the
 * inutilization check, so a change to it reaches all three. The readers take a rejected or short
 * reply without raising, so the inutilization check has to be called on the raw reply as a step of
 * its own.
 */
#include "fiscal_docs/receipts/LeiturasResolucaoNFCe.h"

#include "platform/Error.h"

namespace tulva::fiscal_docs::receipts {

namespace {

// The first two fields and the rest after the second delimiter; what a short reply lacks stays
// empty.
struct TresCampos {
    QString primeiro, segundo, resto;
};
// With "|", "135|102|Ok|x" gives "135", "102" and "Ok|x": the text keeps its later delimiters. An
// empty delimiter would match at position 0, so it counts as not found and the whole reply lands
// in primeiro.
TresCampos tresCampos(const QString& resposta, const QString& delimitador)
{
    TresCampos c;
    const qsizetype um = delimitador.isEmpty() ? -1 : resposta.indexOf(delimitador);
    if (um < 0) {
        c.primeiro = resposta;
        return c;
    }
    c.primeiro = resposta.left(um);
    const qsizetype inicio = um + delimitador.size();
    const qsizetype dois = resposta.indexOf(delimitador, inicio);
    if (dois < 0) {
        c.segundo = resposta.mid(inicio);
        return c;
    }
    c.segundo = resposta.mid(inicio, dois - inicio);
    c.resto = resposta.mid(dois + delimitador.size());
    return c;
}

} // namespace

// Fills protocoloCancelamento and leaves protocolo untouched, unlike the inutilization reader.
TRetornoManager LerRetornoCancelamento(const QString& resposta, const QString& delimitador)
{
    const TresCampos c = tresCampos(resposta, delimitador);
    TRetornoManager r;
    r.protocoloCancelamento = c.primeiro;
    r.codigoRetorno = c.segundo;
    r.descricaoRetorno = c.resto;
    return r;
}

TRetornoManager LerRetornoInutilizacao(const QString& resposta, const QString& delimitador)
{
    const TresCampos c = tresCampos(resposta, delimitador);
    TRetornoManager r;
    r.protocolo = c.primeiro;
    r.codigoRetorno = c.segundo;
    r.descricaoRetorno = c.resto;
    r.retorno_completo = resposta;
    return r;
}

void ValidarRetornoInutilizacao(const QString& resposta, const QString& delimitador)
{
    const bool recusada = !resposta.contains(u"|102|") || resposta.contains(u"EXCEPTION", Qt::CaseInsensitive)
                          || resposta.contains(u"REJEICAO", Qt::CaseInsensitive)
                          || resposta.contains(QStringLiteral("Rejeição"), Qt::CaseInsensitive);
    if (recusada) throw platform::Error(tresCampos(resposta, delimitador).resto);
}

bool RejeicaoLiberaContingencia(const QString& retorno)
{
    return retorno.contains(u"DATA-HORA DE EMISSAO ATRASADA", Qt::CaseInsensitive)
           || retorno.contains(u"EspdManNFCeStandByException", Qt::CaseInsensitive);
}

} // namespace tulva::fiscal_docs::receipts
