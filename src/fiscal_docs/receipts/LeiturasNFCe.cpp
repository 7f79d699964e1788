// The point-of-sale receipt's readers and rules.
#include "fiscal_docs/receipts/LeiturasNFCe.h"

#include "fiscal_docs/console/TextoResposta.h"
#include "platform/Http.h"
#include "platform/Numbers.h"

namespace tulva::fiscal_docs::receipts {

using console::AntesDe;
using console::ApagaAte;
using console::LimpaResposta;

namespace {

// Takes the next field off the front of `resto`: up to the delimiter, or the whole rest.
QString corta(QString& resto, const QString& delimitador)
{
    // An empty delimiter must count as not found: indexOf would answer 0 for it, giving an empty
    // field and consuming nothing. With ";" the rest "12;34" gives "12" and leaves "34"; the next
    // call gives "34" and leaves it empty.
    const qsizetype p = delimitador.isEmpty() ? -1 : resto.indexOf(delimitador);
    QString campo;
    if (p < 0) {
        campo = resto;
        resto.clear();
    } else {
        campo = resto.left(p);
        resto.remove(0, p + delimitador.size());
    }
    return campo;
}

} // namespace

// The word is translated first and the reason then overrides it, so AUTORIZADA with a reason
// containing "Duplicidade" ends as P, not A.
QString SituacaoNFCe(const QString& situacao, const QString& motivo)
{
    const QString palavra = situacao.toUpper();
    QString letra = situacao;
    if (palavra == u"AUTORIZADA") letra = QStringLiteral("A");
    else if (palavra == u"CANCELADA") letra = QStringLiteral("C");
    else if (palavra == u"DENEGADA") letra = QStringLiteral("G");
    else if (palavra == u"REJEITADA" || palavra == u"INUTILIZADA") letra = QStringLiteral("D");

    // Entries must be in capitals, because they are searched for in the upper-cased reason. The
    // authority's message is listed with and without its accent since the search does not fold
    // accents.
    static const QStringList pendentes = {
        QStringLiteral("INDEVIDO"), QStringLiteral("EXISTE NFE JA AUTORIZADO"),
        QStringLiteral("LOTE EM PROCESSAMENTO"), QStringLiteral("DUPLICIDADE"),
        QStringLiteral("INVALIDCONTENTTYPE"), QStringLiteral("OPERATION TIMED OUT"),
        QStringLiteral("NAO CONSTA NA BASE DE DADOS DA SEFAZ"), QStringLiteral("NÃO CONSTA NA BASE DE DADOS DA SEFAZ"),
        QStringLiteral("ENVIADA"), QStringLiteral("ENVIADO")};
    const QString razao = motivo.toUpper();
    for (const QString& p : pendentes)
        if (razao.contains(p)) return QStringLiteral("P");
    // Tests the translated letter: REJEITADA has become D and turns into P, while AUTORIZADA has
    // become A and is kept.
    if (razao.contains(u"NULL") && !letra.startsWith(u'A') && !letra.startsWith(u'C') && !letra.startsWith(u'G'))
        return QStringLiteral("P");
    return letra;
}

// Each corta call consumes the front of the line, so the order of the calls is the format itself:
// moving or dropping one shifts every field after it.
TRetornoManager InterpretarConsultaManager(const QString& linha, const QString& delimitador, double idCupom)
{
    TRetornoManager r;
    r.id_documento = idCupom;
    QString resto = linha;
    r.protocolo = corta(resto, delimitador);
    r.chaveAcesso = corta(resto, delimitador);
    r.digitoChaveAcesso = r.chaveAcesso.right(1);
    r.codigoRetorno = corta(resto, delimitador);
    r.descricaoRetorno = corta(resto, delimitador);
    r.situacao = corta(resto, delimitador);
    r.eMailEnviado = corta(resto, delimitador);
    r.destinatariosEmail = corta(resto, delimitador);
    r.dataCancelamento = corta(resto, delimitador);
    r.dataAutorizacao = corta(resto, delimitador);
    r.numero_documento = corta(resto, delimitador);
    r.serie_documento = corta(resto, delimitador);
    r.protocoloCancelamento = corta(resto, delimitador);
    // The XML is taken uncut, so a delimiter inside it does no harm.
    if (!resto.trimmed().isEmpty()) r.xmlDestinatario = resto;
    // Must wait until both fields are read, as the reason can change the letter.
    r.situacao = SituacaoNFCe(r.situacao, r.descricaoRetorno);
    return r;
}

void AplicaTextoAutorizado(TRetornoManager& retorno, TTipoEnvioNFCe tipo)
{
    // A code that is not a number gives an empty optional, which equals neither 100 nor 150, so
    // the text is left alone unless the description itself is "100".
    const std::optional<int> codigo = platform::parseInt(retorno.codigoRetorno.trimmed());
    const bool c100 = retorno.descricaoRetorno == u"100" || codigo == 100;
    const bool c150 = codigo == 150;
    if (!c100 && !c150) return;
    // For a type other than teNFCE, 100 and 150 give the same text; only the NFC-e tells the late
    // authorisation apart.
    if (tipo != TTipoEnvioNFCe::teNFCE) retorno.descricaoRetorno = QStringLiteral("Autorizado o uso da NFe");
    else if (c100) retorno.descricaoRetorno = QStringLiteral("Autorizado o uso da NFCe");
    else retorno.descricaoRetorno = QStringLiteral("Autorizado o uso da NFCe, Autorização Fora Do Prazo");
}

QString LimparCDATA(QString xml)
{
    // Nine is the length of "<![CDATA["; the "<" after it already belongs to the XML, so
    // "<![CDATA[<nfe>" becomes "<nfe>". Upper-casing works on a copy and leaves the XML's letters
    // alone.
    if (xml.toUpper().contains(u"<![CDATA[<")) xml.remove(0, 9);
    // The long ending goes first because it contains "]]>": removing the short one first could
    // break it and leave "\\linedelimiter" in the XML.
    const QString fim = QStringLiteral("\\\\linedelimiter]]>");
    if (const qsizetype p = xml.indexOf(fim); p >= 0) xml.remove(p, fim.size());
    if (const qsizetype p = xml.indexOf(u"]]>"); p >= 0) xml.remove(p, 3);
    return xml;
}

TStatusNFCe ValidarStatusNFCe(const QString& retorno)
{
    TStatusNFCe s;
    // The pair goes first so that a CR LF becomes one space instead of two.
    QString texto = QString(retorno).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    texto.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    texto = texto.trimmed();
    ApagaAte(texto, QStringLiteral("AMBIENTE="));
    s.Ambiente = LimpaResposta(AntesDe(texto, QStringLiteral("MODOATUAL")));
    ApagaAte(texto, QStringLiteral("MODOATUAL="));
    // The mode ends where the next entry begins: SCAN= follows it in the server's reply, so
    // reading up to NORMAL= alone would take the SCAN line into the mode and never match.
    QString modo = AntesDe(texto, QStringLiteral("NORMAL="));
    if (const qsizetype scan = modo.indexOf(u"SCAN="); scan >= 0) modo.truncate(scan);
    modo = LimpaResposta(modo);
    if (modo == u"Normal") s.Modo = 0;
    else if (modo == u"FSDA" || modo == u"FS") s.Modo = 1;
    else if (modo == u"DPEC") s.Modo = 2;
    else if (modo == u"SCAN") s.Modo = 3;
    // Only the copy in modo was cut at SCAN=, so the entry is still in texto to be found here.
    ApagaAte(texto, QStringLiteral("SCAN="), 4);
    s.SitScan = LimpaResposta(AntesDe(texto, QStringLiteral("NORMAL=")));
    ApagaAte(texto, QStringLiteral("NORMAL="), 4);
    s.SitSefaz = LimpaResposta(AntesDe(texto, QStringLiteral("[Estatística]")));
    return s;
}

QString ModoServidorNFCe(const QString& tipoEmissao)
{
    if (tipoEmissao == u"1") return QStringLiteral("1");
    if (tipoEmissao == u"5") return QStringLiteral("FSDA");
    if (tipoEmissao == u"9") return QStringLiteral("10");
    return {};
}

// Combinations without a branch give the default request, which prints nothing: E and P act only
// on a reprint, whereas L acts on both types and merely adds the second-copy text on R.
PedidoImpressao PedidoImpressaoNFCe(const QString& chave, TTipoEnvioNFCe tipoEnvio, const QString& forma,
                                   const QString& tipo, const QString& impressora)
{
    const QString k = chave.trimmed();
    if (k.isEmpty()) return {};
    // The key goes into a query: encoded, so that a stray character cannot add parameters.
    const QString chaveUrl = QString::fromLatin1(platform::UrlEncode(k));
    if (tipoEnvio != TTipoEnvioNFCe::teNFCE)
        return {AcaoImpressao::AbrirPdf,
                QStringLiteral("/ManagerAPIWeb/nfe/imprime?chavenota=") + chaveUrl + QStringLiteral("&url=1&ModoImpressao=PDF")};
    const bool reimpressao = tipo == u"R";
    if (forma == u"E" && reimpressao) {
        QString c = QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + chaveUrl +
                    QStringLiteral("&Url=0&ModoImpressao=impressora");
        if (!impressora.trimmed().isEmpty())
            c += QStringLiteral("&Impressora=") + QString::fromLatin1(platform::UrlEncode(impressora));
        // Already percent-encoded, unlike the printer name. Joined with + because QString::arg
        // would take the %20 for a place marker.
        c += QStringLiteral("&quantidade=1&TextoLivre=SEGUNDA%20VIA");
        return {AcaoImpressao::ImpressoraServidor, c};
    }
    if (forma == u"L")
        return {AcaoImpressao::ImprimirPdf, QStringLiteral("/ManagerAPIWeb/nfce/imprime?chavenota=") + chaveUrl +
                                                (reimpressao ? QStringLiteral("&url=1&TextoLivre=SEGUNDA%20VIA")
                                                             : QStringLiteral("&url=1"))};
    if (forma == u"P" && reimpressao) return {AcaoImpressao::GerenciadorImpressao, QStringLiteral("/ManagerAPIWeb/printmanager")};
    return {};
}

bool IgnorarModo(const QString& chave, int codigoEmissao)
{
    // mid counts from 0, so 34 is the 35th character, and a key needs at least 35 to have it.
    const QString digito = chave.size() >= 35 ? chave.mid(34, 1) : QStringLiteral("0");
    // A 9 in the key with code 1 gives true, with code 9 false; the "0" of a short key can never
    // give true.
    return digito == u"9" && QString::number(codigoEmissao) != digito;
}

// Compares exact text, so the letters must come from SituacaoNFCe first. C and words not listed
// call no writer, while an empty situation counts as Digitacao.
EscritorSituacao EscritorDaSituacaoNFCe(const QString& situacao)
{
    if (situacao == u"A") return EscritorSituacao::Autorizada;
    if (situacao == u"G") return EscritorSituacao::Denegada;
    if (situacao == u"P") return EscritorSituacao::Processamento;
    if (situacao == u"D") return EscritorSituacao::DescartaDigitacao;
    if (situacao.isEmpty() || situacao == u"R" || situacao == u"ENVIADA" || situacao == u"RECEBIDA" ||
        situacao == u"REGISTRADA")
        return EscritorSituacao::Digitacao;
    return EscritorSituacao::Nenhum;
}

bool ResultadoEnvioNFCe(const QString& descricaoRetorno, const QString& situacao, int codigoEmissao)
{
    // Comes first so that an exception fails the send under a contingency code too. Without one, P
    // is false under code 1 and true under code 9.
    if (descricaoRetorno.contains(u"Exception")) return false;
    return situacao == u"A" || situacao == u"G" || codigoEmissao != 1;
}

bool FalhaStandBy(const QString& mensagem)
{
    return mensagem.contains(u"EspdManNFCeStandByException", Qt::CaseInsensitive);
}

QString MotivoLogOutrosPDVs(double sequencialAlterou, const QString& motivo)
{
    // Format 'f' with no decimals keeps a large number whole, where the default would write
    // 1234567 as 1.23457e+06. The cut covers the whole notice: for PDV 12 the fixed text and
    // number take 44 characters, leaving 212 for the reason.
    return (QStringLiteral("Tipo Emissão Alterado pelo PDV:  ") + QString::number(sequencialAlterou, 'f', 0) +
            QStringLiteral(" Motivo: ") + motivo)
        .left(256);
}

} // namespace tulva::fiscal_docs::receipts
