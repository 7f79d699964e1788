// "Histórico Transação Pagamento": the card transactions of one order.
#include "orders/TF_HistoricoTransacaoPagamento.h"

#include "orders/ColunaLeitura.h"
#include "fiscal_docs/integrations/TextosCartao.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

#include <QHeaderView>

using namespace Qt::StringLiterals;

namespace tulva::orders {

namespace {

// The left join keeps a transaction whose return code has no registered reason, with "Motivo"
// blank; an inner join would hide it. The id comes last in the sort so that rows with equal dates
// keep a fixed order. The two codes are renamed to leave the names OPERACAO and STATUS free for
// the calculated texts.
const char* const kSqlHistorico = R"(
SELECT h.operacao AS codigo_operacao, h.data, h.data_evento, h.vigencia_autorizacao, h.valor, h.status AS codigo_status,
       m.descricao AS motivo
  FROM tulva_ven.historico_transacao_cartao h
  LEFT JOIN tulva_ven.motivo_autorizacao_pagamento m ON m.codigo_retorno = h.codigo_retorno
 WHERE h.sequencial_pedido = :SEQUENCIAL_PEDIDO
 ORDER BY h.data, h.data_evento, h.id_historico_transacao_cartao)";

} // namespace

// Only builds the window. The order number must be set before showing, because FormShow is what
// reads the rows; left unset, it is 0.
TF_HistoricoTransacaoPagamento::TF_HistoricoTransacaoPagamento(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(u"F_HistoricoTransacaoPagamento"_s);
    setWindowTitle(u"Histórico Transação Pagamento"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    Q_Historico = ui.query(u"Q_Historico"_s, QString::fromUtf8(kSqlHistorico));
    // The operation's and the status's texts, from their codes.
    Q_Historico->addCalcField(u"OPERACAO"_s, platform::FieldType::String, 30);
    Q_Historico->addCalcField(u"STATUS"_s, platform::FieldType::String, 20);
    // Fills the two text columns for each row from its codes. The handler captures nothing, so it
    // depends on the row alone and not on the window.
    Q_Historico->onCalcFields = [](platform::Dataset& d) {
        d.field(u"OPERACAO"_s).setValue(fiscal_docs::integrations::DescricaoOperacaoCartao(d.field(u"CODIGO_OPERACAO"_s).asString()));
        d.field(u"STATUS"_s).setValue(fiscal_docs::integrations::DescricaoStatusCartao(d.field(u"CODIGO_STATUS"_s).value()));
    };
    DS_Historico = ui.source(u"DS_Historico"_s, Q_Historico);
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Column);
    const auto coluna = [](const char* campo, const QString& titulo, int largura) { return ColunaLeitura(campo, titulo, largura); };
    grdHistorico = corpo.grid(u"grdHistorico"_s, DS_Historico,
                              {coluna("OPERACAO", u"Operação"_s, 170), coluna("DATA", u"Data"_s, 150),
                               coluna("DATA_EVENTO", u"Data Evento"_s, 150), coluna("VIGENCIA_AUTORIZACAO", u"Vigência"_s, 150),
                               coluna("VALOR", u"Valor"_s, 90), coluna("STATUS", u"Status"_s, 85), coluna("MOTIVO", u"Motivo"_s, 190)},
                              platform::grow());
    // The history is for consultation only, so no cell accepts an edit.
    grdHistorico->setReadOnly(true);
    grdHistorico->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    resize(1040, 360);
}

void TF_HistoricoTransacaoPagamento::FormShow()
{
    TF_Single_Form5::FormShow();
    // Closing first lets the same window serve another order: each showing binds the number last
    // given and reads again. A number set while the window is open changes nothing until the next
    // showing.
    Q_Historico->close();
    Q_Historico->bind(u"SEQUENCIAL_PEDIDO"_s, sequencialPedido_).open();
    if (platform::Field* f = Q_Historico->findField(u"VALOR"_s)) f->displayFormat = u",0.00"_s;
}

} // namespace tulva::orders
