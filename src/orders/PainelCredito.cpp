// The customer's credit figures and the box that shows them.
#include "orders/PainelCredito.h"

#include "platform/DBControls.h"
#include "platform/FormBuilder.h"

#include <QLabel>

namespace tulva::orders {

using namespace Qt::StringLiterals;


// A Null category matches no row in its LEFT JOIN, so the customer's row stays and the tolerance
// falls to 0 through coalesce.
QString SqlCreditoCliente()
{
    // The LATERAL block names the three function results once, so the totals below can reuse them.
    // With credit 1000, tolerance 10, debt 300 and pending 200, the tolerance is 100 and the
    // available value 1000 + 100 - 300 - 200 = 600. The credit, debt and pending columns are
    // returned as the functions give them, so a Null stays Null there but counts as 0 in the sums.
    // Several customers may share the head office's CNPJ: ORDER BY with LIMIT 1 takes the lowest
    // customer code and keeps the subquery to one value.
    return uR"(/*PRG# 0263*/
SELECT upper(trim(translate(c.inscricao_estadual, '.-/', ''))) AS inscricao_estadual, c.uf, c.tipo_pessoa, c.codigo_cliente,
       c.cgc_matriz, c.forma_analise_credito, s.descricao AS descricao_situacao, c.bloqueio_limite AS bloqueio_limite_cliente,
       coalesce(c.limite_pedido, 0) AS valor_limite_pedido,
       coalesce((SELECT m.limite_pedido FROM tulva_fin.cliente m WHERE m.cgc = c.cgc_matriz ORDER BY m.codigo_cliente LIMIT 1), 0)
         AS valor_limite_pedido_rede,
       f.credito AS valor_credito_total, coalesce(f.credito, 0) * coalesce(cat.tolerancia / 100, 0) AS valor_tolerancia_ctg,
       f.debito AS valor_debito_financeiro, f.pendentes AS valor_debito_pedidos_pendentes, f.pendentes AS valor_debito_ped_exibicao,
       coalesce(f.debito, 0) + coalesce(f.pendentes, 0) AS valor_debito_total,
       coalesce(f.credito, 0) + coalesce(f.credito, 0) * coalesce(cat.tolerancia / 100, 0) - coalesce(f.debito, 0)
         - coalesce(f.pendentes, 0) AS valor_disponivel,
       coalesce(f.credito, 0) + coalesce(f.credito, 0) * coalesce(cat.tolerancia / 100, 0) - coalesce(f.debito, 0)
         - coalesce(f.pendentes, 0) AS valor_disponivel_exibicao,
       substr(tulva_ven_pkg_pedido.vencimento_titulos(CAST(:data_entrega AS timestamp), :sequencial_condicao_pagamento,
                                                      :codigo_empresa), 1, 100) AS vencimentos,
       CAST(' ' AS varchar) AS observacao_atualizacao, 1 AS situacao_atualizacao
  FROM tulva_fin.cliente c
  LEFT JOIN tulva_fin.situacao_cliente s ON s.sequencial_situacao_cliente = c.sequencial_situacao_cliente
  LEFT JOIN tulva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = :sequencial_categoria_pedido
 CROSS JOIN LATERAL (SELECT tulva_fin_pkg_cliente.limite_credito(c.codigo_cliente) AS credito,
                            tulva_fin_pkg_cliente.valor_debito(c.codigo_cliente) AS debito,
                            tulva_fin_pkg_cliente.pedidos_pendentes(c.codigo_cliente, 0, 0) AS pendentes) f
 WHERE c.codigo_cliente = :codigo_cliente)"_s;
}

// The pointers must have been filled by MontaPainelCredito. The captions in column 0 serve both
// columns, so they stay visible.
void PainelCredito::mostraRede(bool mostra) const
{
    lblRede->setVisible(mostra);
    for (platform::DBText* e : {dbLimiteCreditoR, dbTolLimiteCreditoR, dbDebitoR, dbPedPendenteR, dbSaldoR, dbLimitePedidoR})
        e->setVisible(mostra);
}

// Covers the network texts even while they are hidden, so mostraRede can show them later without
// another reload.
void PainelCredito::recarrega() const
{
    for (platform::DBText* e : {dbLimiteCreditoC, dbTolLimiteCreditoC, dbDebitoC, dbPedPendenteC, dbSaldoC, dbLimitePedidoC,
                                dbLimiteCreditoR, dbTolLimiteCreditoR, dbDebitoR, dbPedPendenteR, dbSaldoR, dbLimitePedidoR})
        e->reload();
}

// The caller decides whether something is left; no figure is read here, so call it again whenever
// the balance changes.
void PainelCredito::pintaSaldo(bool disponivel) const
{
    for (platform::DBText* e : {dbSaldoC, dbSaldoR}) {
        // Works on a copy of the text's palette and sets it back, so the other colour roles keep
        // their values.
        QPalette p = e->palette();
        p.setColor(QPalette::WindowText, disponivel ? QColor(0, 0, 128) : QColor(Qt::red));
        e->setPalette(p);
    }
}

// The area creates the text and receives its name, caption and place; the field name is converted
// as Latin-1, so keep it plain ASCII.
platform::DBText* TextoCredito(platform::Area& area, const QString& nome, platform::DataSource* fonte, const char* campo,
                               const QString& legenda, platform::Place lugar)
{
    auto* t = area.make<platform::DBText>(nome, legenda, lugar);
    t->setDataSource(fonte);
    t->setDataField(QString::fromLatin1(campo));
    t->setFrameShape(QFrame::StyledPanel);
    return t;
}

// Returns plain pointers to widgets made through the area, so the struct can be copied freely but
// must not be used after those widgets are gone.
PainelCredito MontaPainelCredito(platform::Area& grade, platform::DataSource* figuras)
{
    using platform::at;
    PainelCredito p;
    p.lblCliente = grade.label(u"lblColunaCliente"_s, u"Cliente"_s, at(0, 1));
    p.lblRede = grade.label(u"lblColunaRede"_s, u"Rede"_s, at(0, 2));
    // Right alignment and a common minimum width keep the figures of a column lined up.
    const auto texto = [&](const QString& nome, const char* campo, int linha, int coluna) {
        platform::DBText* e = TextoCredito(grade, nome, figuras, campo, {}, at(linha, coluna));
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setMinimumWidth(100);
        return e;
    };
    // Fills the two struct members passed by reference and returns the caption. The caption's
    // object name comes from the customer text's name without its first two letters: "dbDebitoC"
    // gives "lblDebitoC". Without campoRede both columns read the same field.
    const auto linha = [&](int l, const QString& rotulo, const QString& c, const QString& r, const char* campo,
                           platform::DBText*& cliente, platform::DBText*& rede, const char* campoRede = nullptr) {
        QLabel* legenda = grade.label(u"lbl"_s + c.mid(2), rotulo, at(l, 0));
        cliente = texto(c, campo, l, 1);
        rede = texto(r, campoRede ? campoRede : campo, l, 2);
        return legenda;
    };
    linha(1, u"Limite Crédito"_s, u"dbLimiteCreditoC"_s, u"dbLimiteCreditoR"_s, "VALOR_CREDITO_TOTAL", p.dbLimiteCreditoC,
          p.dbLimiteCreditoR);
    linha(2, u"Tolerância Categ."_s, u"dbTolLimiteCreditoC"_s, u"dbTolLimiteCreditoR"_s, "VALOR_TOLERANCIA_CTG",
          p.dbTolLimiteCreditoC, p.dbTolLimiteCreditoR);
    linha(3, u"Débito"_s, u"dbDebitoC"_s, u"dbDebitoR"_s, "VALOR_DEBITO_FINANCEIRO", p.dbDebitoC, p.dbDebitoR);
    linha(4, u"Pedidos Pendentes"_s, u"dbPedPendenteC"_s, u"dbPedPendenteR"_s, "VALOR_DEBITO_PED_EXIBICAO", p.dbPedPendenteC,
          p.dbPedPendenteR);
    linha(5, u"Saldo"_s, u"dbSaldoC"_s, u"dbSaldoR"_s, "VALOR_DISPONIVEL_EXIBICAO", p.dbSaldoC, p.dbSaldoR);
    // This row's caption is kept because its wording can change, and its network text reads a
    // field of its own, the head office's limit.
    p.lblLimitePedido = linha(6, u"Limite p/ Pedido"_s, u"dbLimitePedidoC"_s, u"dbLimitePedidoR"_s, "VALOR_LIMITE_PEDIDO",
                              p.dbLimitePedidoC, p.dbLimitePedidoR, "VALOR_LIMITE_PEDIDO_REDE");
    // Replaces the generated name "lblLimitePedidoC", so a lookup by object name must use this
    // one.
    p.lblLimitePedido->setObjectName(u"lblLimitePedido"_s);
    return p;
}

} // namespace tulva::orders
