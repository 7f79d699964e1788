// Rules of the remittance console and detail form that need no window.
#include "collection_files/remessa/Remessas.h"

#include "collection_files/base/Rotinas7.h"
#include "frame/ClausulaIn.h"
#include "frame/Rotinas.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Messages.h"

namespace tulva::cob::remessa {

namespace {

// Advisory-lock spaces (first half of the two-key form) of the remittance screens.
constexpr int kTravaNumeracao = 7571;
constexpr int kTravaRemessa = 7572;

} // namespace

QString SqlListaRemessas()
{
    return QStringLiteral(R"(
SELECT /*PRG# 7571*/ r.sequencial_remessa, r.codigo_empresa, r.codigo_banco, r.data, r.numero_remessa, r.nome_arquivo,
       r.data_envio, r.usuario, r.id_layout_rem, r.sequencial_conta_corrente,
       c.numero_conta, c.nome AS nome_conta_corrente,
       CASE c.tipo_remessa WHEN 'TM' THEN 'Telvarro (Manual)' WHEN 'PM' THEN 'PlugBoleto (Manual)'
                           WHEN 'PA' THEN 'PlugBoleto (Automático)' END AS desc_tipo_remessa,
       (SELECT count(*) FROM tulva_fin.instrucao_titulo i WHERE i.sequencial_remessa = r.sequencial_remessa) AS titulos,
       (SELECT coalesce(sum(t.valor), 0) FROM tulva_fin.instrucao_titulo i
          JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_receber
         WHERE i.sequencial_remessa = r.sequencial_remessa) AS valor_agregado,
       CASE WHEN CAST(:CODIGO_BANCO AS numeric) = 348 THEN to_char(r.data, 'DDMM')
            WHEN CAST(:CODIGO_BANCO AS numeric) = 623 THEN to_char(r.data, 'DDMM') || '.REM'
            WHEN coalesce(c.numeracao_remessa_anual, 0) = 0 AND CAST(:CODIGO_BANCO AS numeric) <> 748
              THEN to_char(r.data, 'DDMM') || CASE WHEN CAST(:CODIGO_BANCO AS numeric) = 707 THEN r.numero_remessa::text
                                                   ELSE to_char(r.numero_remessa, 'FM0000') END
            WHEN coalesce(c.numeracao_remessa_anual, 0) = 0
              THEN CASE WHEN extract(month FROM r.data) < 10 THEN extract(month FROM r.data)::int::text
                        ELSE substr('OND', extract(month FROM r.data)::int - 9, 1) END || to_char(r.data, 'DD')
            WHEN CAST(:CODIGO_BANCO AS numeric) = 707 THEN r.numero_remessa::text
            ELSE to_char(r.numero_remessa, 'FM0000') END AS identificador_remessa,
       CASE WHEN coalesce(c.numeracao_remessa_anual, 0) = 0 THEN to_char(r.data, 'DD') ELSE '' END
         || CASE WHEN CAST(:CODIGO_BANCO AS numeric) = 707 THEN r.numero_remessa::text
                 ELSE to_char(r.numero_remessa, 'FM0000') END AS identificador_remessa_sem_ext,
       (SELECT count(*) FROM tulva_fin.parametros_cobranca pc WHERE pc.sequencial_remessa = r.sequencial_remessa)
         AS remessa_parametro_cobranca
  FROM tulva_fin.remessa r
  LEFT JOIN tulva_fin.conta_corrente c ON c.sequencial_conta_corrente = r.sequencial_conta_corrente
 WHERE c.sequencial_conta_corrente = :SEQUENCIAL_CT_CORRENTE
   AND r.codigo_empresa = :EMPRESA
 ORDER BY r.data DESC, r.numero_remessa DESC)");
}

namespace {

// An instruction list of the detail form or the wizard: the instructions the condition selects
// whose instruction is approved (when approval is on), with their titles, payers, kinds, species
// and accounts, in title order.
QString sqlInstrucoes(const char* condicao)
{
    return QStringLiteral(R"(
SELECT /*PRG# 7572*/ i.sequencial_instrucao_receber, i.sequencial_remessa, i.codigo_instrucao_cobranca,
       i.sequencial_titulo_receber, i.data, i.usuario, i.complemento, i.sequencial_bordero,
       t.numero_titulo, t.id_integracao_plugboleto, t.data_emissao, t.valor, t.codigo_empresa, t.numero_titulo_banco,
       t.nosso_numero_bcocorrespondente, t.homologacao,
       CASE WHEN ec.impressao_vencimento_fat = 'O' THEN t.data_vencimento_original ELSE t.data_vencimento END
         AS data_vencimento_original,
       c.razao_social, ic.descricao, e.codigo_especie,
       (SELECT cc.numero_conta FROM tulva_fin.conta_corrente cc
         WHERE cc.sequencial_conta_corrente = coalesce(t.sequencial_conta_corrente, b.sequencial_conta_corrente))
         AS conta_corrente_titulo,
       0 AS seleciona,
       CASE WHEN CAST(:ENVIADO AS numeric) <> 0 THEN 'Enviado' ELSE 'Não Envio  ' END AS situacao,
       ec.id_especie_cobranca, ec.descricao AS descricao_especie_cobranca
  FROM tulva_fin.instrucao_titulo i
  JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_receber
  JOIN tulva_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
  JOIN tulva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
  LEFT JOIN tulva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca
  LEFT JOIN tulva_fin.banco b ON b.codigo_banco = t.codigo_banco
  CROSS JOIN (SELECT max(aprovacao_pagamento) AS aprovacao_pagamento FROM tulva.config_tulva) s
 WHERE %1
   AND (coalesce(s.aprovacao_pagamento, 0) = 0 OR i.situacao_aprovacao = 'A')
 ORDER BY t.numero_titulo, i.sequencial_instrucao_receber)").arg(QString::fromUtf8(condicao));
}

} // namespace

QString SqlInstrucaoTitulo()
{
    return sqlInstrucoes("i.sequencial_remessa = :SEQUENCIAL_REMESSA\n   AND coalesce(t.situacao_aprovacao, 'A') = 'A'");
}

QString SqlInstrucoesAssistente()
{
    // The wizard asks no title approval: its titles waiting for it are distributed too.
    return sqlInstrucoes("i.sequencial_remessa IN (SELECT c.numero FROM tulva.clausula_in c WHERE c.chave = 99)");
}

QString SqlResumo()
{
    return QStringLiteral(R"(
SELECT /*PRG# 7572*/ ic.codigo_instrucao_cobranca, ic.descricao AS descricao_instrucao,
       count(DISTINCT i.sequencial_titulo_receber) AS quantidade_titulo,
       sum(CASE WHEN ic.tipo_complemento = 'N' AND i.complemento ~ '^\s*[0-9]+([.,][0-9]+)?\s*$'
                THEN replace(trim(i.complemento), ',', '.')::numeric
                WHEN ic.tipo_complemento = 'N' THEN 0 ELSE t.valor END) AS valor
  FROM tulva_fin.instrucao_titulo i
  JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_receber
  JOIN tulva_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
 WHERE i.sequencial_remessa = :SEQUENCIAL_REMESSA
   AND coalesce(t.situacao_aprovacao, 'A') = 'A'
 GROUP BY ic.codigo_instrucao_cobranca, ic.descricao
 ORDER BY ic.descricao)");
}

QString SqlSituacaoRemessa()
{
    return QStringLiteral(R"(
SELECT /*PRG# 7572*/ CASE r.situacao WHEN 'G' THEN 'Gerada' WHEN 'E' THEN 'Enviada' WHEN 'F' THEN 'Falha' END AS desc_situacao,
       r.nome_arquivo, r.arquivo, r.mensagem,
       CASE c.tipo_remessa WHEN 'TM' THEN 'Telvarro (Manual)' WHEN 'PM' THEN 'PlugBoleto (Manual)'
                           WHEN 'PA' THEN 'PlugBoleto (Automático)' END AS desc_tipo_remessa,
       r.sequencial_remessa,
       (SELECT count(*) FROM tulva_fin.erros_remessa_plugboleto e WHERE e.sequencial_remessa = r.sequencial_remessa) AS qt_erros
  FROM tulva_fin.remessa r
  LEFT JOIN tulva_fin.conta_corrente c ON c.sequencial_conta_corrente = r.sequencial_conta_corrente
 WHERE r.sequencial_remessa = :SEQUENCIAL_REMESSA)");
}

QList<double> ContasAtivasPorNumero(platform::Connection& banco, double empresa, const QString& numeroConta)
{
    auto r = banco.exec(QStringLiteral(R"(
        SELECT /*PRG# 7571*/ c.sequencial_conta_corrente
          FROM tulva_fin.conta_corrente c
          JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
         WHERE c.numero_conta = :conta AND c.ativa = 'S' AND c.codigo_empresa = :empresa
         ORDER BY c.sequencial_conta_corrente)"),
        {{QStringLiteral("conta"), numeroConta.trimmed()}, {QStringLiteral("empresa"), empresa}});
    QList<double> contas;
    for (int i = 0; i < r.rowCount(); ++i) contas.append(r.value(i, 0).toDouble());
    return contas;
}

double ProximoNumeroRemessa(platform::Connection& banco, double empresa, double contaCorrente)
{
    return banco.scalar(QStringLiteral(R"(
        SELECT /*PRG# 7571*/ coalesce(max(numero_remessa), 0) + 1
          FROM tulva_fin.remessa
         WHERE codigo_empresa = :empresa AND sequencial_conta_corrente = :conta)"),
        {{QStringLiteral("empresa"), empresa}, {QStringLiteral("conta"), contaCorrente}}).toDouble();
}

double ProximoNumeroRemessaAnual(platform::Connection& banco, double empresa, double codigoBanco,
                                 double contaCorrente, const QDate& data)
{
    return banco.scalar(QStringLiteral(R"(
        SELECT /*PRG# 7572*/ coalesce(max(numero_remessa), 0) + 1
          FROM tulva_fin.remessa
         WHERE codigo_empresa = :empresa AND codigo_banco = :banco AND sequencial_conta_corrente = :conta
           AND extract(year FROM data) = :ano)"),
        {{QStringLiteral("empresa"), empresa}, {QStringLiteral("banco"), codigoBanco},
         {QStringLiteral("conta"), contaCorrente}, {QStringLiteral("ano"), data.year()}}).toDouble();
}

QString IdentificadorNovaRemessa(platform::Connection& banco, double codigoBanco, const QDateTime& data)
{
    return banco.scalar(QStringLiteral(R"(
        SELECT /*PRG# 7571*/
               CASE WHEN CAST(:banco AS numeric) = 748
                    THEN trim(CASE WHEN extract(month FROM CAST(:data AS timestamp)) < 10
                                   THEN extract(month FROM CAST(:data AS timestamp))::int::text
                                   ELSE substr('OND', extract(month FROM CAST(:data AS timestamp))::int - 9, 1) END)
                         || to_char(CAST(:data AS timestamp), 'DD')
                    ELSE to_char(CAST(:data AS timestamp), CASE WHEN CAST(:banco AS numeric) = 329 THEN 'DDMMYYYY' ELSE 'DDMM' END)
                         || CASE WHEN count(*) = 0
                                 THEN CASE WHEN CAST(:banco AS numeric) = 707 THEN '1' ELSE '001' END
                                 ELSE '' END
               END AS id
          FROM tulva_fin.remessa r
         WHERE r.codigo_banco = :banco AND r.data = :data)"),
        {{QStringLiteral("banco"), codigoBanco}, {QStringLiteral("data"), data}}).toString();
}

RemessaGravada GravaNovaRemessa(platform::Connection& banco, const NovaRemessa& nova)
{
    platform::Transaction transacao(banco);
    RemessaGravada gravada;
    gravada.sequencial = nova.sequencial;
    gravada.contaCorrente = nova.contaCorrente;
    gravada.identificador = IdentificadorNovaRemessa(banco, nova.codigoBanco, nova.data);
    if (gravada.contaCorrente <= 0) {
        const QVariant conta = banco.scalar(QStringLiteral(R"(
            SELECT /*PRG# 7571*/ c.sequencial_conta_corrente
              FROM tulva_fin.conta_corrente c
              JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
             WHERE a.codigo_banco = :banco AND c.numero_conta = :numero AND c.ativa = 'S'
               AND (c.codigo_empresa = :empresa
                    OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM tulva_fis.filial f
                                             WHERE f.codigo_empresa_filial = :empresa))
             ORDER BY c.sequencial_conta_corrente
             LIMIT 1)"),
            {{QStringLiteral("banco"), nova.codigoBanco}, {QStringLiteral("numero"), nova.numeroConta.trimmed()},
             {QStringLiteral("empresa"), nova.empresa}});
        // The default bank is remembered only with the remittance it came with: a refused post
        // leaves the company as it was.
        if (conta.isNull())
            throw platform::Error(QStringLiteral("Conta Corrente não informada ou inválida para o banco informado !"));
        gravada.contaCorrente = conta.toDouble();
    }
    banco.execute(QStringLiteral(R"(
        UPDATE /*PRG# 7571*/ tulva_fin.parametros
           SET banco_padrao = :banco
         WHERE codigo_empresa = :empresa)"),
        {{QStringLiteral("banco"), nova.codigoBanco}, {QStringLiteral("empresa"), nova.empresa}});

    // Numbers come from MAX + 1: two users adding a remittance to the same account at once
    // would both see the same maximum. The lock makes them take turns until the commit.
    banco.execute(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(:classe AS integer), hashtext(:empresa || '/' || :conta))"),
                  {{QStringLiteral("classe"), kTravaNumeracao},
                   {QStringLiteral("empresa"), QString::number(nova.empresa, 'f', 0)},
                   {QStringLiteral("conta"), QString::number(gravada.contaCorrente, 'f', 0)}});
    const bool anual = banco.scalar(QStringLiteral(
        "SELECT coalesce(numeracao_remessa_anual, 0) FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = :conta"),
        {{QStringLiteral("conta"), gravada.contaCorrente}}).toInt() == 1;
    const double proximo = anual ? ProximoNumeroRemessaAnual(banco, nova.empresa, nova.codigoBanco, gravada.contaCorrente,
                                                             nova.data.date())
                                 : ProximoNumeroRemessa(banco, nova.empresa, gravada.contaCorrente);
    gravada.numero = nova.numeroProposto >= proximo ? nova.numeroProposto : proximo;
    banco.execute(QStringLiteral(R"(
        INSERT INTO /*PRG# 7571*/ tulva_fin.remessa
               (sequencial_remessa, codigo_empresa, codigo_banco, sequencial_conta_corrente, data, numero_remessa)
        VALUES (:seq, :empresa, :banco, :conta, :data, :numero))"),
        {{QStringLiteral("seq"), gravada.sequencial}, {QStringLiteral("empresa"), nova.empresa},
         {QStringLiteral("banco"), nova.codigoBanco}, {QStringLiteral("conta"), gravada.contaCorrente},
         {QStringLiteral("data"), nova.data}, {QStringLiteral("numero"), gravada.numero}});
    transacao.commit();
    ReservaRemessa(banco, gravada.sequencial);
    return gravada;
}

void ReservaRemessa(platform::Connection& banco, double sequencialRemessa)
{
    banco.execute(QStringLiteral("SELECT pg_advisory_lock(CAST(:classe AS integer), CAST(:remessa AS integer))"),
                  {{QStringLiteral("classe"), kTravaRemessa}, {QStringLiteral("remessa"), sequencialRemessa}});
}

void LiberaRemessa(platform::Connection& banco, double sequencialRemessa)
{
    banco.execute(QStringLiteral("SELECT pg_advisory_unlock(CAST(:classe AS integer), CAST(:remessa AS integer))"),
                  {{QStringLiteral("classe"), kTravaRemessa}, {QStringLiteral("remessa"), sequencialRemessa}});
}

int ExcluiRemessasZeradas(platform::Connection& banco, double empresa, double contaCorrente, const QDate& hoje)
{
    // A remittance is stored before its first instructions arrive: another user's console must
    // not take it away meanwhile, so a remittance reserved by a live session is skipped.
    return int(banco.execute(QStringLiteral(R"(
        DELETE FROM /*PRG# 7571*/ tulva_fin.remessa r
         WHERE r.codigo_empresa = :empresa
           AND r.sequencial_conta_corrente = :conta
           AND CAST(r.data AS date) = :hoje
           AND NOT EXISTS (SELECT 1 FROM tulva_fin.instrucao_titulo i WHERE i.sequencial_remessa = r.sequencial_remessa)
           AND NOT EXISTS (SELECT 1 FROM tulva_fin.parametros_cobranca p WHERE p.sequencial_remessa = r.sequencial_remessa)
           AND pg_try_advisory_xact_lock(CAST(:classe AS integer), CAST(r.sequencial_remessa AS integer)))"),
        {{QStringLiteral("empresa"), empresa}, {QStringLiteral("conta"), contaCorrente},
         {QStringLiteral("hoje"), hoje}, {QStringLiteral("classe"), kTravaRemessa}}));
}

void ExcluiRemessa(platform::Connection& banco, double sequencialRemessa)
{
    platform::Transaction transacao(banco);
    const auto r = banco.exec(QStringLiteral(
        " select 1 from tulva_fin.instrucao_titulo where sequencial_remessa = :sequencial_remessa"),
        {{QStringLiteral("sequencial_remessa"), sequencialRemessa}});
    if (r.rowCount() > 0)
        throw platform::Error(QStringLiteral("Não é possível excluir esta Remessa pois existem instruções adicionadas.\r\n"
                                             "Exclua as instruções para continuar."));
    banco.execute(QStringLiteral("DELETE FROM tulva_fin.remessa WHERE sequencial_remessa = :seq"),
                  {{QStringLiteral("seq"), sequencialRemessa}});
    transacao.commit();
}

ExclusaoParcial VerificaExclusaoParcial(platform::Connection& banco, double sequencialRemessa,
                                        const QList<double>& selecionadas)
{
    ExclusaoParcial resultado;
    frame::LimpaClausulaIn(banco, 99);
    frame::LimpaClausulaIn(banco, 0);
    for (double s : selecionadas) frame::GravaClausulaIn(banco, 0, s);
    auto r = banco.exec(QStringLiteral(R"(
        SELECT /*PRG# 7572*/ i.sequencial_instrucao_receber, i.codigo_instrucao_cobranca, t.numero_titulo
          FROM tulva_fin.instrucao_titulo i
          JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_receber
         WHERE i.sequencial_remessa = :remessa
           AND i.sequencial_instrucao_receber IN (SELECT c.numero FROM tulva.clausula_in c WHERE c.chave = 0)
           AND (SELECT count(*) FROM tulva_fin.instrucao_titulo o
                 WHERE o.sequencial_remessa = i.sequencial_remessa
                   AND o.sequencial_titulo_receber = i.sequencial_titulo_receber)
             > (SELECT count(*) FROM tulva_fin.instrucao_titulo o
                 WHERE o.sequencial_remessa = i.sequencial_remessa
                   AND o.sequencial_titulo_receber = i.sequencial_titulo_receber
                   AND o.sequencial_instrucao_receber IN (SELECT c.numero FROM tulva.clausula_in c WHERE c.chave = 0))
         ORDER BY t.numero_titulo, i.sequencial_instrucao_receber)"),
        {{QStringLiteral("remessa"), sequencialRemessa}});
    for (int i = 0; i < r.rowCount(); ++i) {
        resultado.linhas.append(QStringLiteral("Código Instrução %1 do Título %2")
                                    .arg(texto(r.value(i, 1)), texto(r.value(i, 2))));
        resultado.instrucoes.append(r.value(i, 0).toDouble());
        frame::GravaClausulaIn(banco, 99, r.value(i, 0).toDouble());
    }
    if (!resultado.linhas.isEmpty())
        platform::Messages::advertencia(QStringLiteral("Não é permitido excluir a instrução pois existem outras "
                                                       "relacionadas nesta remessa. Por favor verifique!\r")
                                        + resultado.linhas.join(u'\r'));
    return resultado;
}

QVariant InstrucaoEnviada(platform::Connection& banco, const QList<double>& instrucoes)
{
    if (instrucoes.isEmpty()) return {};
    QVariantList chaves;
    for (double i : instrucoes) chaves.append(i);
    // The first of the list, in its order, that sits in a sent remittance.
    return banco.scalar(QStringLiteral(R"(
        SELECT l.chave
          FROM unnest(CAST(:chaves AS numeric[])) WITH ORDINALITY AS l(chave, ordem)
          JOIN tulva_fin.instrucao_titulo i ON i.sequencial_instrucao_receber = l.chave
          JOIN tulva_fin.remessa r ON r.sequencial_remessa = i.sequencial_remessa
         WHERE r.data_envio IS NOT NULL
         ORDER BY l.ordem
         LIMIT 1)"),
                        {{QStringLiteral("chaves"), platform::arrayLiteral(chaves)}});
}

QString MensagemInstrucaoEnviada(const QVariant& instrucao)
{
    return QStringLiteral("Não é permitida a exclusão da instrução %1 pois já foi gerado o arquivo!")
        .arg(QString::number(instrucao.toDouble(), 'f', 0));
}

int RemoveInstrucoesSelecionadas(platform::Connection& banco, double sequencialRemessa, const QList<double>& instrucoes)
{
    const QVariant enviada = InstrucaoEnviada(banco, instrucoes);
    if (!enviada.isNull()) {
        platform::Messages::padrao(MensagemInstrucaoEnviada(enviada), QMessageBox::Question);
        return 0;
    }
    platform::Transaction transacao(banco);
    const ExclusaoParcial parcial = VerificaExclusaoParcial(banco, sequencialRemessa, instrucoes);
    banco.execute(QStringLiteral(
        "DELETE FROM tulva.clausula_in WHERE chave = 0 AND numero IN (SELECT c.numero FROM tulva.clausula_in c WHERE c.chave = 99)"));
    frame::LimpaClausulaIn(banco, 99);
    const int antes = banco.scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.instrucao_titulo WHERE sequencial_remessa = :r"),
                                   {{QStringLiteral("r"), sequencialRemessa}}).toInt();
    banco.execute(QStringLiteral("CALL tulva_fin_pkg_instrucao_titulo.remove_instrucao_remessa()"));
    const int depois = banco.scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.instrucao_titulo WHERE sequencial_remessa = :r"),
                                    {{QStringLiteral("r"), sequencialRemessa}}).toInt();
    transacao.commit();
    Q_UNUSED(parcial);
    return antes - depois;
}

int RemoveTodasInstrucoes(platform::Connection& banco, double sequencialRemessa)
{
    platform::Transaction transacao(banco);
    const int antes = banco.scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.instrucao_titulo WHERE sequencial_remessa = :r"),
                                   {{QStringLiteral("r"), sequencialRemessa}}).toInt();
    banco.execute(QStringLiteral("CALL tulva_fin_pkg_instrucao_titulo.remove_instrucao_remessa(:r)"),
                  {{QStringLiteral("r"), sequencialRemessa}});
    const int depois = banco.scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.instrucao_titulo WHERE sequencial_remessa = :r"),
                                    {{QStringLiteral("r"), sequencialRemessa}}).toInt();
    transacao.commit();
    return antes - depois;
}

void DesfazRemessa(platform::Connection& banco, double sequencialRemessa)
{
    banco.execute(QStringLiteral("UPDATE tulva_fin.remessa SET data_envio = NULL WHERE sequencial_remessa = :r"),
                  {{QStringLiteral("r"), sequencialRemessa}});
}

QStringList ErrosRemessa(platform::Connection& banco, double sequencialRemessa)
{
    auto r = banco.exec(QStringLiteral(
        "SELECT ERP.ERRO FROM TULVA_FIN.ERROS_REMESSA_PLUGBOLETO ERP WHERE ERP.SEQUENCIAL_REMESSA = :SEQUENCIAL_REMESSA "
        "ORDER BY ERP.ID_ERROS_REMESSA_PLUGBOLETO"),
        {{QStringLiteral("SEQUENCIAL_REMESSA"), sequencialRemessa}});
    QStringList erros;
    for (int i = 0; i < r.rowCount(); ++i) erros.append(texto(r.value(i, 0)));
    return erros;
}

} // namespace tulva::cob::remessa
