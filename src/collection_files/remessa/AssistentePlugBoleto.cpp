// The rules of the boleto web service's remittance wizard.
#include "collection_files/remessa/AssistentePlugBoleto.h"

#include "collection_files/remessa/Remessas.h"
#include "frame/ClausulaIn.h"
#include "platform/Database.h"
#include "platform/Error.h"

namespace tulva::cob::remessa {

QList<double> TiposInstrucaoPlugBoleto(platform::Connection& banco)
{
    const auto r = banco.exec(QStringLiteral(R"(
        SELECT ic.codigo_instrucao_cobranca
          FROM tulva_fin.instrucao_cobranca ic
         WHERE ic.ocorrencia_plugboleto IS NOT NULL
         ORDER BY ic.codigo_instrucao_cobranca)"));
    QList<double> tipos;
    for (int i = 0; i < r.rowCount(); ++i) tipos.append(r.value(i, 0).toDouble());
    return tipos;
}

QString SqlRemessasGeradas()
{
    return QStringLiteral(R"(
SELECT r.sequencial_remessa, r.codigo_empresa, r.codigo_banco, r.data, r.numero_remessa, r.nome_arquivo, r.data_envio,
       r.usuario, r.sequencial_conta_corrente, c.numero_conta, c.nome AS nome_conta_corrente,
       CASE c.tipo_remessa WHEN 'TM' THEN 'Telvarro (Manual)' WHEN 'PM' THEN 'PlugBoleto (Manual)'
                           WHEN 'PA' THEN 'PlugBoleto (Automático)' END AS desc_tipo_remessa,
       (SELECT min(ic.descricao) FROM tulva_fin.instrucao_titulo i
          JOIN tulva_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
         WHERE i.sequencial_remessa = r.sequencial_remessa) AS desc_instrucao,
       (SELECT count(*) FROM tulva_fin.instrucao_titulo i WHERE i.sequencial_remessa = r.sequencial_remessa) AS titulos,
       (SELECT coalesce(sum(t.valor), 0) FROM tulva_fin.instrucao_titulo i
          JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_receber
         WHERE i.sequencial_remessa = r.sequencial_remessa) AS valor_agregado
  FROM tulva_fin.remessa r
  LEFT JOIN tulva_fin.conta_corrente c ON c.sequencial_conta_corrente = r.sequencial_conta_corrente
 WHERE r.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE
   AND r.codigo_empresa = :CODIGO_EMPRESA
   AND r.codigo_banco = :CODIGO_BANCO
   AND CAST(r.data AS date) = :HOJE
   AND r.numero_remessa IN (SELECT k.numero FROM tulva.clausula_in k WHERE k.chave = 77)
 ORDER BY r.numero_remessa)");
}

int DesfazRemessasGeradas(platform::Connection& banco)
{
    platform::Transaction transacao(banco);
    const char* const daExecucao = R"(
        SELECT r.sequencial_remessa FROM tulva_fin.remessa r
         WHERE r.sequencial_remessa IN (SELECT k.numero FROM tulva.clausula_in k WHERE k.chave = 99)
           AND r.data_envio IS NULL)";
    banco.execute(QStringLiteral("UPDATE tulva_fin.instrucao_titulo SET sequencial_remessa = NULL WHERE sequencial_remessa IN (")
                  + QString::fromUtf8(daExecucao) + QStringLiteral(")"));
    const int remessas = int(banco.execute(QStringLiteral("DELETE FROM tulva_fin.remessa WHERE sequencial_remessa IN (")
                                           + QString::fromUtf8(daExecucao) + QStringLiteral(")")));
    transacao.commit();
    return remessas;
}

int RemoveInstrucoesAssistente(platform::Connection& banco, const QList<double>& instrucoes)
{
    const QVariant enviada = InstrucaoEnviada(banco, instrucoes);
    if (!enviada.isNull()) throw platform::Error(MensagemInstrucaoEnviada(enviada));
    QVariantList chaves;
    for (double i : instrucoes) chaves.append(i);
    platform::Transaction transacao(banco);
    banco.execute(QStringLiteral("DELETE FROM tulva.clausula_in WHERE chave = 0"));
    frame::GravaClausulaInNumeros(banco, 0, chaves);
    const int saem = banco.scalar(QStringLiteral(
        "SELECT count(*) FROM tulva_fin.instrucao_titulo WHERE sequencial_instrucao_receber IN "
        "(SELECT c.numero FROM tulva.clausula_in c WHERE c.chave = 0) AND sequencial_remessa IS NOT NULL")).toInt();
    banco.execute(QStringLiteral("CALL tulva_fin_pkg_instrucao_titulo.remove_instrucao_remessa()"));
    transacao.commit();
    return saem;
}

} // namespace tulva::cob::remessa
