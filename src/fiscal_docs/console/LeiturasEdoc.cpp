// The readers of the emission server's replies.
#include "fiscal_docs/console/LeiturasEdoc.h"

#include "fiscal_docs/console/TextoResposta.h"

#include "platform/Error.h"
#include "platform/Numbers.h"

namespace tulva::fiscal_docs::console {

namespace {

// The reply's fields one after the other: each up to the next delimiter, the last without one
// taking the rest of the line.
class Campos {
public:
    Campos(const QString& linha, const QString& delimitador) : linha_(linha), delimitador_(delimitador) {}

    QString proximo()
    {
        if (posicao_ >= linha_.size()) return {};
        const qsizetype fim = delimitador_.isEmpty() ? -1 : linha_.indexOf(delimitador_, posicao_);
        if (fim < 0) {
            const QString resto = linha_.mid(posicao_);
            posicao_ = linha_.size();
            return resto;
        }
        const QString campo = linha_.mid(posicao_, fim - posicao_);
        posicao_ = fim + delimitador_.size();
        return campo;
    }
    QString resto() const { return linha_.mid(posicao_); }

private:
    const QString& linha_;
    const QString& delimitador_;
    qsizetype posicao_ = 0;
};

// A copy of the text deleted from the start through the marker (and `alem` characters more).
QString ApagadoAte(QString texto, const QString& marcador, int alem = 0)
{
    ApagaAte(texto, marcador, alem);
    return texto;
}

// The text before the marker, "|" and ";" made blanks, trimmed; empty when the marker is missing.
QString Antes(const QString& texto, const QString& marcador) { return LimpaResposta(AntesDe(texto, marcador)); }

} // namespace

bool validaExceptionSemRetornarExcecao(const QString& resposta)
{
    return resposta.contains(u"EXCEPTION", Qt::CaseInsensitive);
}

void validaException(const QString& resposta, const QString& delimitador)
{
    if (!validaExceptionSemRetornarExcecao(resposta)) return;
    const qsizetype primeiro = delimitador.isEmpty() ? -1 : resposta.indexOf(delimitador);
    if (primeiro < 0) throw platform::Error(resposta.trimmed());
    const QString resto = resposta.mid(primeiro + delimitador.size());
    const qsizetype segundo = resto.indexOf(delimitador);
    if (segundo < 0) throw platform::Error(resto);
    throw platform::Error(resto.left(segundo) + u' ' + resto.mid(segundo + delimitador.size()));
}

QString SituacaoDoManager(const QString& situacao, const QString& motivo, bool epec, AbaEdoc aba)
{
    const QString palavra = situacao.toUpper();
    const QString razao = motivo.toUpper();
    const bool autorizado = razao.contains(u"AUTORIZADO");
    QString letra = situacao;
    if (palavra == u"ENCERRADA") letra = QStringLiteral("E");
    else if (palavra == u"AUTORIZADA") letra = QStringLiteral("A");
    else if (palavra == u"CANCELADA") letra = QStringLiteral("C");
    else if (palavra == u"DENEGADA") letra = QStringLiteral("G");
    else if ((palavra == u"REJEITADA" || palavra == u"INUTILIZADA") && !autorizado && !epec) letra = QStringLiteral("D");
    else if ((palavra == u"REJEITADA" || palavra == u"RECEBIDA") && (autorizado || epec)) letra = QStringLiteral("P");

    // Whatever the word gave, these reasons say the document is still being processed.
    if (razao.contains(u"INDEVIDO") || razao.contains(u"EXISTE CT-E JA AUTORIZADO") || razao.contains(u"LOTE EM PROCESSAMENTO")
        || razao.contains(u"DUPLICIDADE") || (aba == AbaEdoc::MDFe && razao.contains(u"POSTERIOR A DATA/HORA")))
        letra = QStringLiteral("P");
    return letra;
}

TRetornoManager LeCamposConsulta(const QString& linha, const QString& delimitador, AbaEdoc aba)
{
    TRetornoManager r;
    const bool marcaEpec = linha.contains(u" EPEC ");
    Campos campos(linha, delimitador);
    r.protocolo = campos.proximo();
    r.chaveAcesso = campos.proximo();
    r.digitoChaveAcesso = r.chaveAcesso.right(1);
    r.formaEmissao = r.chaveAcesso.mid(34, 1);
    r.modeloDocumento = r.chaveAcesso.mid(20, 2);
    r.EPEC = r.modeloDocumento == u"55" && (marcaEpec || r.formaEmissao == u"4");
    r.codigoRetorno = campos.proximo();
    r.descricaoRetorno = campos.proximo();
    r.situacao = campos.proximo();
    r.eMailEnviado = campos.proximo();
    r.destinatariosEmail = campos.proximo();
    r.dataCancelamento = campos.proximo();
    r.dataAutorizacao = campos.proximo();
    r.numero_documento = campos.proximo();
    r.serie_documento = campos.proximo();
    r.protocoloCancelamento = campos.proximo();
    if (aba == AbaEdoc::MDFe) {
        r.dataEncerramento = campos.proximo();
        r.protocoloEncerramento = campos.proximo();
    } else if (const QString resto = campos.resto(); !resto.trimmed().isEmpty()) {
        const QString xml = resto.mid(9);
        const QString fecho = aba == AbaEdoc::CTe ? QStringLiteral("</cteProc>") : QStringLiteral("</nfeProc>");
        const qsizetype fim = xml.indexOf(fecho);
        if (fim >= 0) r.xmlDestinatario = xml.left(fim + fecho.size());
    }
    r.situacao = SituacaoDoManager(r.situacao, r.descricaoRetorno, r.EPEC, aba);
    return r;
}

bool AceitaContingencia(const QString& modo, const QString& linha)
{
    const QString m = modo.toUpper();
    const QString l = linha.toUpper();
    if (m == u"FS-DA") return l.contains(u"REGISTRADA") && l.contains(u"999");
    if (m == u"CONTINGENCIA") return l.contains(u"REGISTRADA");
    if (m == u"DPEC") return l.contains(u"DPEC") && l.contains(u"124") && l.contains(u"RECEBIDO");
    if (m == u"EPEC") return l.contains(u"EPEC") && l.contains(u"124") && (l.contains(u"RECEBIDO") || l.contains(u"ENVIAD"));
    return false;
}

void AplicaContingencia(TRetornoManager& retorno, const QString& modo, const QString& linha)
{
    const bool aceita = AceitaContingencia(modo, linha);
    // A code that is no number is no 468.
    if (retorno.EPEC && platform::parseInteger(retorno.codigoRetorno) == 468)
        retorno.descricaoRetorno += QStringLiteral("\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e "
                                                   "Realize a Trasmissão da NFe Novamente.");
    if (!aceita) return;
    const QString m = modo.toUpper();
    retorno.codigoRetorno = m == u"FS-DA" || m == u"CONTINGENCIA" ? QStringLiteral("999") : QStringLiteral("124");
    retorno.situacao = QStringLiteral("P");
    retorno.descricaoSituacao = QStringLiteral("Processamento");
    retorno.descricaoRetorno = m == u"CONTINGENCIA" ? QStringLiteral("MDFe emitido em Contingência")
                                                    : QStringLiteral("NFe emitida em Contingência ") + modo;
    retorno.descricaoFormaEmissao = modo;
}

LinhaLog LinhaRetornoDocumento(const TRetornoManager& retorno, const QString& documento, const QString& modo)
{
    const QString m = modo.toUpper();
    const QString& s = retorno.situacao;
    const bool contingencia = m == u"FS-DA" || m == u"DPEC" || m == u"SCAN" || m == u"EPEC";
    const QString curta = documento + QStringLiteral(": ") + retorno.numero_documento + QStringLiteral(" : ") + retorno.descricaoRetorno;
    const QString comCodigo = documento + QStringLiteral(": ") + retorno.numero_documento + QStringLiteral(" : Código ")
                              + retorno.codigoRetorno.trimmed() + QStringLiteral("  ") + retorno.descricaoRetorno;
    if ((s == u"P" && contingencia) || s == u"C") return {curta, kVerde};
    if (s == u"P" || s == u"D" || s == u"G") return {comCodigo, kVermelho};
    if (s != u"A") return {comCodigo, kPreto};
    return {curta, kVerde};
}

LeituraStatus validarStatus(const QString& resposta)
{
    LeituraStatus l;
    QString texto = resposta;
    texto.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    texto = texto.trimmed();
    texto = ApagadoAte(texto, QStringLiteral("AMBIENTE="));
    l.ambiente = Antes(texto, QStringLiteral("MODOATUAL"));
    texto = ApagadoAte(texto, QStringLiteral("MODOATUAL="));
    l.modo = Antes(texto, QStringLiteral("SCAN="));
    if (l.modo == u"Normal") l.itemModo = 0;
    else if (l.modo == u"FSDA" || l.modo == u"FS") l.itemModo = 1;
    else if (l.modo == u"SVCAN" || l.modo == u"SVCRS") l.itemModo = 2;
    else if (l.modo == u"EPEC") l.itemModo = 3;
    // The server writes a code and " - " before the SCAN and SEFAZ texts: four characters skipped.
    texto = ApagadoAte(texto, QStringLiteral("SCAN="), 4);
    l.scan = Antes(texto, QStringLiteral("NORMAL="));
    texto = ApagadoAte(texto, QStringLiteral("NORMAL="), 4);
    l.sefaz = Antes(texto, QStringLiteral("[Estatística]"));
    return l;
}

StatusManager ExibirStatusManager(const QString& resposta)
{
    StatusManager s;
    QString texto = ApagadoAte(resposta, QStringLiteral("AMBIENTE="));
    s.ambiente = Antes(texto, QStringLiteral("MODOATUAL"));
    texto = ApagadoAte(texto, QStringLiteral("MODOATUAL="));
    s.modo = (texto.left(10).toUpper().contains(u"NORMAL") ? texto.left(6) : texto.left(12)).trimmed();
    s.itemModo = s.modo == u"Normal" ? 0 : 1;
    s.motivoVisivel = s.itemModo == 1;
    texto = ApagadoAte(texto, QStringLiteral("NORMAL="), 4);
    s.sefaz = Antes(texto, QStringLiteral("[Estatística]"));
    return s;
}

EstiloFalha exibirFalhaComunicacao(const QString& texto)
{
    if (texto.size() >= 100) return {texto, 8, false, Qt::AlignLeft};
    return {QStringLiteral("\n\n") + texto, 12, true, Qt::AlignHCenter};
}

std::optional<QString> certificadoVencido(const QString& resposta)
{
    // Sought in the reply itself: an index into its upper-case copy would be off by one for each
    // letter that grows there ("ß" is "SS").
    const qsizetype p = resposta.indexOf(u"CERTIFICADO VENCIDO EM", 0, Qt::CaseInsensitive);
    if (p < 0) return std::nullopt;
    return QStringLiteral("Atenção! ") + resposta.mid(p, 43);
}

} // namespace tulva::fiscal_docs::console
