// "Motivo Cancelamento Pedido": the reason of an order's cancel, the card step, then the cancel.
#include "orders/TF_DigitacaoPedidoCancelamento.h"

#include "orders/RegrasCancelamento.h"
#include "fiscal_docs/integrations/Integracoes.h"
#include "frame/Rotinas.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QComboBox>
#include <QPushButton>

namespace tulva::orders {

using namespace Qt::StringLiterals;

namespace {

// Q_Motivo: the blank entry 0 first, then the reasons but 1, by key.
const char* const kSqlMotivo = R"(/*PRG# 0263*/
SELECT 0 AS sequencial_motivo_cancelamento, ' ' AS descricao
UNION ALL
SELECT m.sequencial_motivo_cancelamento, m.descricao
  FROM tulva_ven.motivo_cancelamento m
 WHERE m.sequencial_motivo_cancelamento <> 1
 ORDER BY 1)";

// What the card step reads of the order.
const char* const kSqlCartao = R"(/*PRG# 0263*/
SELECT p.id_link, p.order_number_link, e.tipo, e.tipo_integracao_api
  FROM tulva_ven.pedido p
  LEFT JOIN tulva_fin.especie_cobranca e ON e.id_especie_cobranca = p.id_especie_cobranca
 WHERE p.sequencial_pedido = :SEQUENCIAL_PEDIDO)";

} // namespace

// Only builds the controls; the reasons are read at each FormShow, so nothing here depends on the
// order. sequencial_pedido must be set before the user confirms, since B_ConfirmarClick reads it
// at that moment.
TF_DigitacaoPedidoCancelamento::TF_DigitacaoPedidoCancelamento(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(u"F_DigitacaoPedidoCancelamento"_s);
    setWindowTitle(u"Motivo Cancelamento Pedido"_s);
    B_Confirmar = AdicionaBotao(u"B_Confirmar"_s, u"&Confirmar"_s, u"Confirmar"_s, B_Sair);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    Q_Motivo = ui.query(u"Q_Motivo"_s, QString::fromUtf8(kSqlMotivo));
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Form);
    cbMotivo = corpo.combo(u"cbMotivo"_s, u"Motivo"_s);
    cbMotivo->setMinimumWidth(300);
    ui.on(B_Confirmar, [this] { B_ConfirmarClick(); });
    resize(440, 160);
}

void TF_DigitacaoPedidoCancelamento::FormShow()
{
    TF_Single_Form5::FormShow();
    // Closing first makes a second show read the reasons again, and clearing the box keeps the
    // earlier entries from appearing twice.
    Q_Motivo->close();
    Q_Motivo->open();
    cbMotivo->clear();
    for (Q_Motivo->first(); !Q_Motivo->eof(); Q_Motivo->next())
        cbMotivo->addItem(Q_Motivo->field(u"DESCRICAO"_s).asString(), Q_Motivo->field(u"SEQUENCIAL_MOTIVO_CANCELAMENTO"_s).asInteger());
    // The key 0 comes from the query's literal row, not from the table, so it is found even when
    // the table has no reasons.
    cbMotivo->setCurrentIndex(cbMotivo->findData(0));
}

void TF_DigitacaoPedidoCancelamento::B_ConfirmarClick()
{
    // A box without a current entry has index -1; it counts as 0, so the refusal below covers it
    // together with the blank entry.
    const int motivo = cbMotivo->currentIndex() < 0 ? 0 : cbMotivo->currentData().toInt();
    if (motivo == 0) {
        platform::Messages::padrao(u"É Necessário Informar o Motivo de Cancelamento!"_s, QMessageBox::Warning);
        // The user has already seen the message; the exception ends the click before any database
        // access and before close().
        throw platform::Abort();
    }
    platform::Connection& db = frame::DataModule_Library->Data_Base.connection();
    const platform::Result linha = db.exec(QString::fromUtf8(kSqlCartao), {{u"SEQUENCIAL_PEDIDO"_s, sequencial_pedido}});
    // The charge kind is joined with LEFT JOIN, so an order without one still gives a row. No row
    // therefore means that the order itself does not exist.
    if (linha.rowCount() == 0) throw platform::Error(u"Pedido "_s + platform::textOf(sequencial_pedido) + u" não encontrado."_s);
    CartaoPedido cartao;
    cartao.idLink = platform::textOf(linha.value(0, u"ID_LINK"_s));
    cartao.orderNumberLink = platform::textOf(linha.value(0, u"ORDER_NUMBER_LINK"_s));
    cartao.tipoEspecie = platform::textOf(linha.value(0, u"TIPO"_s));
    cartao.tipoIntegracaoApi = linha.value(0, u"TIPO_INTEGRACAO_API"_s).toInt();
    // The local shared_ptr keeps the integrations alive for the whole card step, which receives
    // them by reference.
    const std::shared_ptr<fiscal_docs::integrations::Integracoes> integracoes = fiscal_docs::integrations::IntegracoesInstaladas();
    // Runs before the transaction is opened, so a refusal is raised with no database unit pending.
    const DesfechoCartao cartaoFeito =
        CancelaLinkPagamentoCartao(cartao, platform::textOf(sequencial_pedido), *integracoes);
    // A card step that stops leaves the order as it was, the window open.
    if (!cartaoFeito.cancela) throw platform::Error(cartaoFeito.erro);
    // The cancel counts from commit() on. An exception from the server's date or from the
    // procedure skips both the commit and close(), so the window stays open with the chosen
    // reason.
    platform::Transaction unidade(db);
    // The reason passed here can be neither 0, refused above, nor 1, which the query of the box
    // leaves out.
    db.execute(u"CALL /*PRG# 0263*/ tulva_ven_pkg_pedido.cancelar(:sequencial_pedido, :data, :sequencial_motivo)"_s,
               {{u"sequencial_pedido"_s, sequencial_pedido},
                {u"data"_s, frame::DataServidor(db)},
                {u"sequencial_motivo"_s, motivo}});
    unidade.commit();
    close();
}

} // namespace tulva::orders
