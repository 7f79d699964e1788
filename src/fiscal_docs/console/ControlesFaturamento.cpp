// The billing-date control and the retained ICMS-ST control.
#include "fiscal_docs/console/ControlesFaturamento.h"

#include "platform/Database.h"
#include "platform/Error.h"

namespace tulva::fiscal_docs::console {

std::optional<QString> DecisaoDataFaturamento(const std::optional<QString>& situacao, const QDate& saida,
                                              const QDate& faturamento)
{
    const QString s = situacao.value_or(QString()).trimmed();
    if (!situacao || s.isEmpty() || s == u"P")
        return QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! ");
    if (s == u"F") return QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! ");
    const QString dataSaida = saida.toString(QStringLiteral("dd/MM/yyyy"));
    const QString dataFaturamento = faturamento.toString(QStringLiteral("dd/MM/yyyy"));
    if (saida < faturamento)
        return QStringLiteral("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida "
                              "na tela principal! (Data Saída Nota: %1 Data de Faturamento: %2)")
            .arg(dataSaida, dataFaturamento);
    if (saida > faturamento)
        return QStringLiteral("A Data Movimento %1 maior que a Data do Faturamento %2").arg(dataSaida, dataFaturamento);
    return std::nullopt;
}

void validarDataFaturamento(platform::Connection& banco, const QDate& faturamento, const QDate& saida, double empresa)
{
    const platform::Result r = banco.exec(QStringLiteral("SELECT situacao FROM tulva_fis.controle_data_faturamento "
                                                         "WHERE data_faturamento = :data AND codigo_empresa = :empresa"),
                                          {{QStringLiteral("data"), faturamento}, {QStringLiteral("empresa"), empresa}});
    std::optional<QString> situacao;
    if (r.rowCount() > 0) situacao = r.value(0, 0).toString();
    if (const auto erro = DecisaoDataFaturamento(situacao, saida, faturamento)) throw platform::Error(*erro);
}

void recalcularIcmsStRetido(platform::Connection& banco, double notaSaida)
{
    platform::Transaction t(banco);
    banco.execute(QStringLiteral(R"(
        WITH proprias AS (
          SELECT c.id_controle_icmsst_retido, c.sequencial_nota_entrada, c.codigo_material, ie.quantidade
            FROM tulva_ven.controle_icmsst_retido c
            JOIN tulva_mat.item_entrada ie
              ON ie.sequencial_nota_entrada = c.sequencial_nota_entrada AND ie.codigo_material = c.codigo_material
           WHERE c.sequencial_nota_saida = CAST(:nota AS numeric)),
        itens AS (
          SELECT DISTINCT sequencial_nota_entrada, codigo_material, quantidade FROM proprias
           WHERE (SELECT sequencial_nota_entrada FROM proprias ORDER BY id_controle_icmsst_retido LIMIT 1) > 0),
        outras AS (
          SELECT i.quantidade - sum(o.unidades_utilizadas) AS restante, min(o.id_controle_icmsst_retido) AS primeira
            FROM itens i
            JOIN tulva_ven.controle_icmsst_retido o
              ON o.sequencial_nota_entrada = i.sequencial_nota_entrada AND o.codigo_material = i.codigo_material
             AND o.sequencial_nota_saida <> CAST(:nota AS numeric)
           GROUP BY i.sequencial_nota_entrada, i.codigo_material, i.quantidade)
        UPDATE tulva_ven.controle_icmsst_retido c
           SET unidades_disponiveis = outras.restante
          FROM outras
         WHERE c.id_controle_icmsst_retido = outras.primeira AND outras.restante > 0)"),
                  {{QStringLiteral("nota"), QString::number(notaSaida, 'f', 0)}});
    t.commit();
}

void excluirControleIcmsSt(platform::Connection& banco, double notaSaida)
{
    platform::Transaction t(banco);
    banco.execute(QStringLiteral("DELETE FROM tulva_ven.controle_icmsst_retido WHERE sequencial_nota_saida = :p_nota_saida"),
                  {{QStringLiteral("p_nota_saida"), notaSaida}});
    t.commit();
}

} // namespace tulva::fiscal_docs::console
