/*
 * Turns the SAT's delimited text replies into fields and results, and its error replies into
 * exceptions. The send, consult and cancel readers share one path: error text is looked for first,
 * then the delimiter, and only then is the reply cut into fields. That order lets an error reply
 * without a delimiter surface with its own text instead of the delimiter message. Statuses are
 * compared as numbers, and the functions keep no state between calls.
 */
#include "fiscal_docs/receipts/LeiturasSAT.h"

#include "platform/Numbers.h"

#include <QStringList>

namespace tulva::fiscal_docs::receipts {

namespace {

// The two tables are read by position, so they must keep the same length and order. Ë and Ü occur
// twice in the first one, and the search stops at the first match.
const QString kDe = QStringLiteral("áçéíóúàèìòùâêîôûãõËÜÁÇÉÍÓÚÀÈÌÒÙÂÊÎÔÛÃÕËÜºª");
const QString kPara = QStringLiteral("aceiouaeiouaeiouaoeuACEIOUAEIOUAEIOUAOEU..");

// Comparing numbers lets "06000" and " 6000 " both match 6000; text that is no number matches
// nothing.
bool temStatus(const QString& stat, int codigo)
{
    const auto lido = platform::parseInt(stat.trimmed());
    return lido && *lido == codigo;
}

// The reply cut into `n` fields on the delimiter; the last takes the rest from its delimiter
// on when `comDelimitador`, after it otherwise. Fields past the reply's end stay empty.
QStringList campos(const QString& resposta, const QString& delimitador, int n, bool restoComDelimitador)
{
    QStringList saida;
    qsizetype inicio = 0;
    for (int i = 0; i < n - 1; ++i) {
        const qsizetype fim = inicio < 0 ? -1 : resposta.indexOf(delimitador, inicio);
        if (inicio < 0) saida << QString();
        else if (fim < 0) {
            saida << resposta.mid(inicio);
            inicio = -1;
        } else {
            saida << resposta.mid(inicio, fim - inicio);
            // Stepping back onto the delimiter happens only before the last field. With "|" and n
            // = 4, "P|K|06000|Ok|x" gives "P", "K", "06000" and "|Ok|x"; without
            // restoComDelimitador the last would be "Ok|x".
            inicio = (i == n - 2 && restoComDelimitador) ? fim : fim + delimitador.size();
        }
    }
    saida << (inicio < 0 ? QString() : resposta.mid(inicio));
    return saida;
}

} // namespace

ECupomNaoEncontradoSAT::ECupomNaoEncontradoSAT()
    : platform::Error(QStringLiteral("O Cupom Consultado não foi encontrado no SAT."))
{
}

QString ReplaceCaracteres(const QString& texto)
{
    QString saida = texto;
    for (QChar& c : saida) {
        const qsizetype at = kDe.indexOf(c);
        if (at >= 0) c = kPara.at(at);
    }
    return saida;
}

QString MensagemDelimitadorSAT()
{
    return QStringLiteral("O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente "
                          "do Delimitador configurado no NeverStop, por favor verifique.");
}

void ValidaExcecaoSAT(const QString& resposta, const QString& delimitador)
{
    if (!resposta.contains(u"EXCEPTION", Qt::CaseInsensitive)) return;
    QString resto = resposta;
    // "A|B|Exception x" raises " Exception x", while "A|Exception x" loses only "A|". An empty
    // delimiter skips the loop, as it would match at once and remove nothing.
    for (int i = 0; i < 2 && !delimitador.isEmpty(); ++i) {
        const qsizetype at = resto.indexOf(delimitador);
        if (at >= 0) resto = resto.mid(at + delimitador.size());
    }
    throw platform::Error(u' ' + resto);
}

RetornoEnvioSAT LerRetornoEnvioSAT(const QString& resposta, const QString& delimitador)
{
    ValidaExcecaoSAT(resposta, delimitador);
    if (resposta.isEmpty())
        throw platform::Error(QStringLiteral("Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT"));
    if (delimitador.isEmpty() || !resposta.contains(delimitador)) throw platform::Error(MensagemDelimitadorSAT());
    const QStringList c = campos(resposta, delimitador, 4, true);
    RetornoEnvioSAT r{c[0], c[1], c[2], c[3]};
    if (!temStatus(r.stat, 6000)) throw platform::Error(QStringLiteral("Problema ao Enviar CFe ao SAT: ") + resposta);
    return r;
}

QString DataConsultaSAT(const QString& campo)
{
    const QString d = QString(campo).remove(u'-');
    return d.mid(6, 2) + u'/' + d.mid(4, 2) + u'/' + d.left(4);
}

RetornoConsultaSAT LerRetornoConsultaSAT(const QString& resposta, const QString& delimitador)
{
    if (resposta.isEmpty())
        throw platform::Error(QStringLiteral("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT"));
    // Looked for before the general error check, so that a not-found reply which also holds
    // "EXCEPTION" still raises its own type, which callers can catch apart.
    if (resposta.contains(u"Nenhum registro foi encontrado", Qt::CaseInsensitive)) throw ECupomNaoEncontradoSAT();
    ValidaExcecaoSAT(resposta, delimitador);
    if (delimitador.isEmpty() || !resposta.contains(delimitador)) throw platform::Error(MensagemDelimitadorSAT());
    // Eleven fields are asked for although the tenth is the last one read: the final field takes
    // the whole rest, so asking for ten would put everything after the description into it.
    const QStringList c = campos(resposta, delimitador, 11, false);
    RetornoConsultaSAT r;
    r.chave = c[0];
    r.stat = c[2];
    r.dataEmissao = DataConsultaSAT(c[4]);
    r.horaEmissao = c[5];
    r.numeroCupom = c[6];
    // Field 10 ends at the next delimiter; field 11 and what follows are skipped.
    r.descricao = c[9];
    return r;
}

TRetornoManager ResultadoConsultaSAT(const RetornoConsultaSAT& consulta)
{
    TRetornoManager r;
    r.numero_documento = consulta.numeroCupom;
    r.chaveAcesso = consulta.chave;
    if (temStatus(consulta.stat, 6000)) {
        r.situacao = QStringLiteral("A");
        r.codigoRetorno = QStringLiteral("100");
        r.descricaoRetorno = QStringLiteral("Autorizado o uso da CFe pelo SAT.");
    } else if (temStatus(consulta.stat, 7000)) {
        r.situacao = QStringLiteral("C");
        r.codigoRetorno = QStringLiteral("101");
        r.descricaoRetorno = QStringLiteral("Cancelamento Homologado pelo SAT.");
    }
    return r;
}

TRetornoManager LerRetornoCancelamentoSAT(const QString& resposta, const QString& delimitador)
{
    ValidaExcecaoSAT(resposta, delimitador);
    if (delimitador.isEmpty() || !resposta.contains(delimitador)) throw platform::Error(MensagemDelimitadorSAT());
    const QStringList c = campos(resposta, delimitador, 3, true);
    TRetornoManager r;
    r.protocolo = c[0];
    // A refused cancel does not raise; the caller tells it by the empty situacao. The text keeps
    // its leading delimiter either way, so "P|07000|Ok" gives "|Ok".
    if (temStatus(c[1], 7000)) {
        r.situacao = QStringLiteral("C");
        r.descricaoRetorno = c[2];
    } else {
        r.descricaoRetorno = QStringLiteral("\r Problema ao Cancelar CFe pelo SAT. \r") + c[1] + QStringLiteral(": ") + c[2];
    }
    r.codigoRetorno = c[1];
    return r;
}

} // namespace tulva::fiscal_docs::receipts
