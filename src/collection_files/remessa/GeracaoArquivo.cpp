// The rules of "Gerar Arquivo" that take data and give data.
#include "collection_files/remessa/GeracaoArquivo.h"

#include "collection_files/remessa/ContratoRemessa.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/StoredProc.h"

#include <QDir>
#include <QFileInfo>

namespace tulva::cob::remessa {

namespace {

// Each occurrence found is replaced and the search goes on after it in the input, so a
// replacement is never searched again.
QString substitui(const QString& texto, const QString& procurado, const QString& novo)
{
    QString resultado;
    qsizetype de = 0;
    for (qsizetype achado; (achado = texto.indexOf(procurado, de, Qt::CaseInsensitive)) >= 0; de = achado + procurado.size())
        resultado += texto.mid(de, achado - de) + novo;
    return resultado + texto.mid(de);
}

QString doisDigitos(int valor) { return FormataCampo(QString::number(valor), u'N', 2, true); }

} // namespace

QString ExpandeMascaraArquivo(const QString& padrao, const QDate& data, int numerador)
{
    QString r = substitui(padrao, QStringLiteral("<DIA>"), doisDigitos(data.day()));
    r = substitui(r, QStringLiteral("<MES>"), doisDigitos(data.month()));
    return substitui(r, QStringLiteral("<NUMERADOR>"), doisDigitos(numerador));
}

int QuantidadeRemessasDia(platform::Connection& banco, double sequencialRemessa)
{
    if (sequencialRemessa <= 0) return 1;
    // Only a counter in a proposed file name: a failed count proposes the day's first name
    // rather than ending the generation.
    QVariant n;
    try {
        n = banco.scalar(QStringLiteral(R"(
            SELECT count(*)
              FROM tulva_fin.remessa r
              JOIN tulva_fin.remessa esta ON esta.sequencial_remessa = :remessa
             WHERE r.codigo_empresa = esta.codigo_empresa
               AND r.codigo_banco = esta.codigo_banco
               AND coalesce(r.sequencial_conta_corrente, 0) = coalesce(esta.sequencial_conta_corrente, 0)
               AND r.data::date = esta.data::date)"),
            {{QStringLiteral("remessa"), sequencialRemessa}});
    } catch (const platform::DatabaseError&) {
        return 1;
    }
    return n.toInt() > 0 ? n.toInt() : 1;
}

QString NomeArquivoProposto(const NomeRemessa& n)
{
    if (!n.nomeArquivo.isEmpty()) return QFileInfo(QString(n.nomeArquivo).replace(u'\\', u'/')).fileName();
    if (!n.ignorarPrefixo) {
        if (!n.extensao.trimmed().isEmpty()) return n.prefixo + n.identificador + u'.' + n.extensao;
        if (!n.prefixoSemPonto.isEmpty()) return n.prefixoSemPonto + u'.' + n.identificadorSemExt;
        return n.identificador + u'.' + n.identificadorSemExt;
    }
    return ExpandeMascaraArquivo(n.prefixo, n.data, n.numerador) + u'.'
           + (n.ignorarExtensao ? ExpandeMascaraArquivo(n.extensao, n.data, n.numerador) : n.extensao);
}

bool NomeArquivoAceito(const QString& nome)
{
    return !nome.trimmed().isEmpty() && !nome.contains(u'/') && !nome.contains(u'\\') && !nome.contains(QStringLiteral(".."));
}

QString MontaCaminhoArquivo(const QString& pasta, const QString& nome)
{
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir() || !NomeArquivoAceito(nome)) return {};
    return pasta.endsWith(u'/') || pasta.endsWith(u'\\') ? pasta + nome : pasta + u'/' + nome;
}

QString CaminhoSalvarProposto(const QString& pastaEmpresa, const QString& proposto)
{
    return QDir(pastaEmpresa).filePath(proposto);
}

ArquivoRemessaEscolhido EscolheArquivoRemessa(const QString& pastaConta, bool aceito, const QString& resposta,
                                              const QString& anterior)
{
    using Desfecho = ArquivoRemessaEscolhido::Desfecho;
    if (!pastaConta.isEmpty()) {
        // The name typed stands even when the dialog is cancelled: a bad one is reported either way.
        const QString caminho = MontaCaminhoArquivo(pastaConta, resposta);
        if (caminho.isEmpty()) return {Desfecho::PastaInvalida, caminho, {}};
        return {aceito ? Desfecho::Gera : Desfecho::Cancelado, caminho, {}};
    }
    if (resposta.isEmpty()) return {anterior.isEmpty() ? Desfecho::PastaInvalida : Desfecho::Cancelado, anterior, {}};
    const QFileInfo escolhido(resposta);
    if (!NomeArquivoAceito(escolhido.fileName())) return {Desfecho::NomeRecusado, anterior, {}};
    return {Desfecho::Gera, resposta, escolhido.absolutePath()};
}

QString DiretorioRemessaConta(platform::Connection& banco, double contaCorrente)
{
    return banco.scalar(QStringLiteral(
        "SELECT diretorio_remessa_conta FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = :conta"),
        {{QStringLiteral("conta"), contaCorrente}}).toString();
}

QString BuscaTipoRemessa(platform::Connection& banco, double contaCorrente)
{
    return banco.scalar(QStringLiteral(
        "SELECT tipo_remessa FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = :conta"),
        {{QStringLiteral("conta"), contaCorrente}}).toString();
}

void GravaDiretoriosRemessa(platform::Connection& banco, double empresa, double contaCorrente, const QString& pasta)
{
    banco.execute(QStringLiteral(
        "UPDATE /*PRG# 7572*/ TULVA_FIN.PARAMETROS SET DIRETORIO_REMESSA = :DIRETORIO WHERE CODIGO_EMPRESA = :EMPRESA"),
        {{QStringLiteral("DIRETORIO"), pasta}, {QStringLiteral("EMPRESA"), empresa}});
    banco.execute(QStringLiteral(
        "UPDATE tulva_fin.conta_corrente SET diretorio_remessa_conta = :DIRETORIO WHERE sequencial_conta_corrente = :SEQ_CONTA"),
        {{QStringLiteral("DIRETORIO"), pasta}, {QStringLiteral("SEQ_CONTA"), contaCorrente}});
}

QVariant OcorrenciaPlugBoletoInstrucao(platform::Connection& banco, const QVariant& codigoInstrucao)
{
    return banco.scalar(QStringLiteral(
        "SELECT ocorrencia_plugboleto FROM tulva_fin.instrucao_cobranca WHERE codigo_instrucao_cobranca = :codigo"),
        {{QStringLiteral("codigo"), codigoInstrucao}});
}

bool TipoInstrucaoPlugBoletoCadastrado(platform::Connection& banco, const QVariant& ocorrencia)
{
    if (ocorrencia.isNull()) return false;
    return banco.exec(QStringLiteral("SELECT OCORRENCIA_PLUGBOLETO FROM TULVA_FIN.V_TIPO_INSTRUCAO_PLUGBOLETO\n"
                                     "WHERE OCORRENCIA_PLUGBOLETO = :CODIGO_OCORRENCIA"),
                      {{QStringLiteral("CODIGO_OCORRENCIA"), ocorrencia}}).rowCount() > 0;
}

QStringList IdsIntegracaoTitulos(platform::Connection& banco, const QList<double>& titulos)
{
    QVariantList chaves;
    for (double t : titulos) chaves.append(t);
    const auto r = banco.exec(QStringLiteral(R"(
        SELECT t.id_integracao_plugboleto
          FROM tulva_fin.titulo_receber t
         WHERE t.sequencial_titulo_receber = ANY (CAST(:titulos AS numeric[]))
         ORDER BY t.sequencial_titulo_receber)"),
                              {{QStringLiteral("titulos"), platform::arrayLiteral(chaves)}});
    QStringList ids;
    for (int i = 0; i < r.rowCount(); ++i) ids.append(r.value(i, 0).toString());
    return ids;
}

void GravaTipoRemessaTitulos(platform::Database& banco, double sequencialRemessa, double contaCorrente)
{
    // One set-based update instead of one round trip per grid row: the same titles, the same value.
    platform::replicated(banco, [&] {
        banco.connection().execute(QStringLiteral(R"(
            UPDATE tulva_fin.titulo_receber t
               SET tipo_remessa = (SELECT c.tipo_remessa FROM tulva_fin.conta_corrente c WHERE c.sequencial_conta_corrente = :conta)
             WHERE t.sequencial_titulo_receber IN (SELECT i.sequencial_titulo_receber FROM tulva_fin.instrucao_titulo i
                                                    WHERE i.sequencial_remessa = :remessa))"),
            {{QStringLiteral("conta"), contaCorrente}, {QStringLiteral("remessa"), sequencialRemessa}});
    });
}

} // namespace tulva::cob::remessa
