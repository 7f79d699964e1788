// "Histórico Transação Pagamento": the card transactions of one order.
#include "orders/TF_HistoricoTransacaoPagamento.h"

#include "orders/ColunaLeitura.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

using namespace Qt::StringLiterals;

namespace tulva::orders {

namespace {

const char* const kSqlHistorico = R"(
SELECT CASE h.operacao WHEN 'A' THEN 'Pré-Autorização Crédito' WHEN 'C' THEN 'Cancelamento'
                       WHEN 'P' THEN 'Consulta Pré-Autorização' WHEN 'F' THEN 'Consulta Faturamento'
                       WHEN 'V' THEN 'Captura de Valor' END AS operacao,
       h.data, h.data_evento, h.vigencia_autorizacao, h.valor,
       CASE h.status WHEN 1 THEN 'Pendente' WHEN 2 THEN 'Pago' WHEN 3 THEN 'Negado' WHEN 4 THEN 'Expirado'
                     WHEN 5 THEN 'Cancelado' WHEN 6 THEN 'Não Finalizado' WHEN 7 THEN 'Autorizado'
                     ELSE 'Chargeback' END AS status,
       m.descricao AS motivo
  FROM tulva_ven.historico_transacao_cartao h
  LEFT JOIN tulva_ven.motivo_autorizacao_pagamento m ON m.codigo_retorno = h.codigo_retorno
 WHERE h.sequencial_pedido = :SEQUENCIAL_PEDIDO
 ORDER BY h.data, h.data_evento, h.id_historico_transacao_cartao)";

} // namespace

TF_HistoricoTransacaoPagamento::TF_HistoricoTransacaoPagamento(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(u"F_HistoricoTransacaoPagamento"_s);
    setWindowTitle(u"Histórico Transação Pagamento"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    Q_Historico = ui.query(u"Q_Historico"_s, QString::fromUtf8(kSqlHistorico));
    DS_Historico = ui.source(u"DS_Historico"_s, Q_Historico);
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Column);
    const auto coluna = [](const char* campo, const QString& titulo, int largura) { return ColunaLeitura(campo, titulo, largura); };
    grdHistorico = corpo.grid(u"grdHistorico"_s, DS_Historico,
                              {coluna("OPERACAO", u"Operação"_s, 170), coluna("DATA", u"Data"_s, 150),
                               coluna("DATA_EVENTO", u"Data Evento"_s, 150), coluna("VIGENCIA_AUTORIZACAO", u"Vigência"_s, 150),
                               coluna("VALOR", u"Valor"_s, 90), coluna("STATUS", u"Status"_s, 110), coluna("MOTIVO", u"Motivo"_s, 190)},
                              platform::grow());
    grdHistorico->setReadOnly(true);
    resize(1040, 360);
}

void TF_HistoricoTransacaoPagamento::FormShow()
{
    TF_Single_Form5::FormShow();
    Q_Historico->close();
    Q_Historico->bind(u"SEQUENCIAL_PEDIDO"_s, sequencialPedido_).open();
    if (platform::Field* f = Q_Historico->findField(u"VALOR"_s)) f->displayFormat = u",0.00"_s;
}

} // namespace tulva::orders
