// The emission modes as tables and the readers of mode, status and configuration replies.
#include "fiscal_docs/console/ModosEmissao.h"

#include "fiscal_docs/console/TextoResposta.h"

#include "platform/Error.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace tulva::fiscal_docs::console {


// The order of each list is a contract with FormaEmissao, which reads the chosen index back. For
// CT-e, index 2 is read as SVC-RS and 3 as SVC-SP, so moving an item there changes the code it
// gives. For NF-e, index 2 holds whatever `svc` carries, so that slot is recognised by its text
// instead. A family outside the enumerators gives an empty list.
QStringList ItensModo(FamiliaModo familia, const QString& svc)
{
    switch (familia) {
    case FamiliaModo::NFe: return {QStringLiteral("Normal"), QStringLiteral("FS-DA"), svc, QStringLiteral("EPEC")};
    case FamiliaModo::CTe:
        return {QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SVC-RS"), QStringLiteral("SVC-SP")};
    case FamiliaModo::MDFe: return {QStringLiteral("Normal"), QStringLiteral("Contingência")};
    case FamiliaModo::NFSe: return {QStringLiteral("Normal")};
    }
    return {};
}

// NF-e tests only index 1 by position and the rest by text, because the third item varies with the
// company: item 2 gives code 6 when its text is "SVC-AN" and 7 when it is "SVC-RS". CT-e and MDF-e
// go by index alone and ignore `texto`. An unknown item, including -1 for no selection, falls back
// to code 1.
TFormaEmissao FormaEmissao(FamiliaModo familia, int item, const QString& texto)
{
    // MotivoContingencia stays empty here; the reason is not part of the item's reading.
    const auto forma = [](qint16 codigo, const char* descricao) {
        TFormaEmissao f;
        f.codigo = codigo;
        f.descricao = QString::fromUtf8(descricao);
        return f;
    };
    switch (familia) {
    case FamiliaModo::NFe:
        if (item == 1) return forma(5, "FS-DA");
        if (texto == u"SVC-AN") return forma(6, "SVC-AN");
        if (texto == u"SVC-RS") return forma(7, "SVC-RS");
        if (texto == u"EPEC") return forma(4, "EPEC");
        return forma(1, "Normal");
    case FamiliaModo::CTe:
        if (item == 1) return forma(5, "FS-DA");
        if (item == 2) return forma(7, "SVC-RS");
        if (item == 3) return forma(8, "SVC-SP");
        return forma(1, "Normal");
    case FamiliaModo::MDFe:
        if (item == 1) return forma(2, "CONTINGENCIA");
        return forma(1, "NORMAL");
    case FamiliaModo::NFSe: break;
    }
    return forma(1, "Normal");
}

// Dropping the hyphen turns "SVC-RS" into "SVCRS" and "FS-DA" into "FSDA", the spelling
// NumeroModoStatus also recognises. The removal edits a string in place, so it runs on a copy of
// `descricao`.
QString NomeModoServidor(FamiliaModo familia, const QString& descricao)
{
    if (familia == FamiliaModo::MDFe) return descricao;
    return QString(descricao).remove(QLatin1Char('-')).trimmed();
}

// NF-e leaves the switch and takes the final return, which is thus also the path for a value
// outside the enumerators.
QString CaminhoModo(FamiliaModo familia)
{
    switch (familia) {
    case FamiliaModo::CTe: return QStringLiteral("/ManagerAPIWeb/cte/modo");
    case FamiliaModo::MDFe: return QStringLiteral("/ManagerAPIWeb/mdfe/modo");
    case FamiliaModo::NFSe: return QStringLiteral("/ManagerAPIWeb/nfse/modo");
    case FamiliaModo::NFe: break;
    }
    return QStringLiteral("/ManagerAPIWeb/nfe/modo");
}

// The text is trimmed and upper-cased before the lookup, so " sp " finds SP. Anything not in the
// set, an empty or mistyped state included, gives SVC-RS.
QString SvcDaUf(const QString& uf)
{
    static const QSet<QString> an{"AC", "AL", "AP", "DF", "ES", "MG", "PB", "RJ",
                                  "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    return an.contains(uf.trimmed().toUpper()) ? QStringLiteral("SVC-AN") : QStringLiteral("SVC-RS");
}

// These numbers are a separate scale from TFormaEmissao::codigo: Normal is 0 here and 1 there,
// SVCRS is 5 here while SVC-RS is 7 there. Since 0 is a real mode, an unknown word is reported as
// nullopt and not as 0. The comparison is exact, case included.
std::optional<int> NumeroModoStatus(const QString& palavra)
{
    if (palavra == u"Normal") return 0;
    if (palavra == u"FSDA" || palavra == u"FS") return 1;
    if (palavra == u"DPEC") return 2;
    if (palavra == u"SCAN") return 3;
    if (palavra == u"SVCAN" || palavra == u"EPEC") return 4;
    if (palavra == u"SVCRS") return 5;
    return std::nullopt;
}

// The reply is consumed from left to right: each step cuts the working text down to a marker and
// then reads what precedes the next one. The steps must keep the order of the markers in the
// reply, because a marker already cut away can't be found again.
void ValidarStatusNFeParametros(const QString& resposta, TStatusNFCe& status)
{
    QString texto = QString(resposta).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).trimmed();
    ApagaAte(texto, QStringLiteral("AMBIENTE="));
    status.Ambiente = LimpaResposta(AntesDe(texto, QStringLiteral("MODOATUAL")));
    ApagaAte(texto, QStringLiteral("MODOATUAL="));
    // The mode word stands between "MODOATUAL=" and "SCAN=", so it has to be read before the next
    // cut removes it.
    if (const auto modo = NumeroModoStatus(LimpaResposta(AntesDe(texto, QStringLiteral("SCAN="))))) status.Modo = *modo;
    // The server's layout puts 13 characters after each of these markers before the situation.
    ApagaAte(texto, QStringLiteral("SCAN="), 13);
    status.SitScan = LimpaResposta(AntesDe(texto, QStringLiteral("NORMAL=")));
    ApagaAte(texto, QStringLiteral("NORMAL="), 13);
    status.SitSefaz = LimpaResposta(AntesDe(texto, QStringLiteral("[Estatística]")));
}

// The order of the tests matters, since negative and zero days would also pass `dias < aviso`.
// With a notice of 30, 29 days gives the "Faltam 29" text and 30 gives none. A notice of 0 still
// leaves the warnings for the last day and for an expired certificate.
AvisoCertificado AvisoVencimentoCertificado(int dias, int aviso)
{
    if (dias < 0) return {QStringLiteral("O Certificado Digital expirou!"), true};
    if (dias == 0) return {QStringLiteral("O Certificado Digital Vence Hoje!"), true};
    if (dias < aviso)
        return {QStringLiteral("Faltam %1 Dia(s) para vencer o Certificado Digital!").arg(dias), true};
    return {};
}

AvisoCertificado AvisoSemDataCertificado()
{
    return {QStringLiteral("Data de Validade do Certificado não encontrada!"), false};
}

// The keys are matched exactly, so the caller passes the word in upper case. Unlike CaminhoModo,
// which falls back to the NF-e path, an unknown word gives an empty path here.
QString CaminhoGetConfig(const QString& documento)
{
    static const QHash<QString, QString> caminhos{{"NFE", "/ManagerAPIWeb/nfe/modo"},
                                                  {"NFCE", "/ManagerAPIWeb/nfce/modo"},
                                                  {"CTE", "/ManagerAPIWeb/cte/modo"},
                                                  {"MDFE", "/ManagerAPIWeb/mdfe/modo"}};
    return caminhos.value(documento);
}

// Only the first "=" separates name from value, so "Chave = a=b" yields "a=b". Lines without "="
// are skipped and the first matching name wins. A name present with no value can't be told from an
// absent one, as both return an empty string.
QString ValorConfiguracao(const QString& resposta, const QString& nome)
{
    for (const QString& linha : resposta.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts)) {
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        if (igual < 0) continue;
        if (linha.left(igual).trimmed().compare(nome, Qt::CaseInsensitive) == 0) return linha.mid(igual + 1).trimmed();
    }
    return {};
}

// With the default "|", the line "12|3519|100" has delimiters at 2 and 7, so the key is the four
// characters from 3, "3519". Without a second delimiter the key runs to the end of the line. A
// line with no delimiter is still listed, with an empty key.
QList<LinhaResultado> LinhasResultadoLote(const QString& resposta, const QString& delimitador)
{
    QList<LinhaResultado> linhas;
    const QString d = delimitador.isEmpty() ? QStringLiteral("|") : delimitador;
    for (const QString& linha : resposta.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts)) {
        LinhaResultado r;
        r.linha = linha;
        const qsizetype primeiro = linha.indexOf(d);
        if (primeiro >= 0) {
            // The step is the delimiter's full length, because a configured one may be longer than
            // one character.
            const qsizetype inicio = primeiro + d.size();
            const qsizetype segundo = linha.indexOf(d, inicio);
            r.chave = (segundo < 0 ? linha.mid(inicio) : linha.mid(inicio, segundo - inicio)).trimmed();
        }
        linhas << r;
    }
    return linhas;
}

// The line is upper-cased but `modo` is compared as it stands, so "FSDA" and "FS-DA" are different
// cases: the first is accepted without looking at the line, the second needs both "REGISTRADA" and
// "999" in it. The codes are searched anywhere in the line, not at a fixed field.
bool AceitaContingenciaNFCe(const QString& modo, const QString& linha)
{
    const QString l = linha.toUpper();
    if (modo == u"FSDA" || modo == u"Contingencia Offline") return true;
    if (modo == u"FS-DA") return l.contains(u"REGISTRADA") && l.contains(u"999");
    if (modo == u"DPEC") return l.contains(u"DPEC") && l.contains(u"124") && l.contains(u"RECEBIDO");
    if (modo == u"OFFLINE") return l.contains(u"REGISTRADA");
    return false;
}

void tratarRetornoContingenciaNFCe(const QString& chave, const QString& linha, TRetornoManager& retorno,
                                   const QString& modo, TTipoEnvioNFCe tipo, double idDocumento,
                                   const LeitorConsultaNFCe& leitor)
{
    Q_UNUSED(chave);
    try {
        const bool aceito = AceitaContingenciaNFCe(modo, linha);
        // The reader runs for a refused line too, so `retorno` then holds its plain reading.
        // Everything set below comes after it on purpose of order: the acceptance must override
        // what the reader wrote.
        leitor(linha, retorno, idDocumento);
        retorno.id_documento = idDocumento;
        if (!aceito) return;
        if (modo == u"FS-DA") {
            retorno.codigoRetorno = QStringLiteral("999");
        } else if (modo == u"DPEC") {
            retorno.codigoRetorno = QStringLiteral("124");
        } else if (modo == u"OFFLINE") {
            retorno.situacao = QStringLiteral("R");
            // Besides OFFLINE, only "FSDA" and "Contingencia Offline" get past the acceptance to
            // the last branch. FS-DA and DPEC change the return code alone and keep the situation
            // the reader found.
            retorno.descricaoSituacao = QStringLiteral("Em Digitação");
        } else if (retorno.situacao != u"REGISTRADA") {
            retorno.situacao = QStringLiteral("P");
            retorno.descricaoSituacao = QStringLiteral("Processamento");
        }
        retorno.descricaoRetorno = (tipo == TTipoEnvioNFCe::TeNFE ? QStringLiteral("NFe emitida em Contingência ")
                                                                  : QStringLiteral("NFCe emitida em Contingência ")) +
                                   modo;
        retorno.descricaoFormaEmissao = modo;
    } catch (const std::exception& e) {
        // An empty `leitor` also ends up here, as calling an empty std::function throws
        // std::bad_function_call.
        throw platform::Error(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! \r") +
                              QString::fromUtf8(e.what()));
    }
}

} // namespace tulva::fiscal_docs::console
