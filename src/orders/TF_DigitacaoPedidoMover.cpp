// "Mover Pedido": the list's order moved to another company of the user.
#include "orders/TF_DigitacaoPedidoMover.h"

#include "orders/TF_DigitacaoPedido.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace tulva::orders {

using namespace Qt::StringLiterals;

namespace {

// Q_Empresa: the user's companies but the order's, "(09) name", by that text.
const char* const kSqlEmpresa = R"(/*PRG# 0263*/
SELECT e.codigo_empresa, '(' || to_char(e.codigo_empresa, 'FM00') || ') ' || e.razao_social AS razao_social
  FROM tulva_fis.empresa e
 WHERE e.codigo_empresa IN (SELECT p.codigo_empresa FROM tulva.empresas_permitidas p WHERE p.username = tulva.usuario_banco())
   AND e.codigo_empresa <> :CODIGO_EMPRESA_ORIGEM
 ORDER BY 2)";

// A field the dataset does not have gives an empty text instead of an error, so a label built from
// two fields still appears with one half blank.
QString texto(platform::Dataset& d, const char* campo)
{
    const platform::Field* f = d.findField(QString::fromLatin1(campo));
    return f ? platform::textOf(f->value()) : QString();
}

} // namespace

// The first test that matches gives the answer: an order with romaneio 350 that is also cancelled
// is refused for the romaneio. A romaneio of 0 means none, the condition must match "CANCELADO"
// exactly, and only a `fechado` of 0 counts as open. The window below does not call this, so the
// test belongs before it is shown.
std::optional<QString> RecusaMoverPedido(double romaneio, const QString& condicaoPedido, int fechado)
{
    if (romaneio > 0)
        return u"Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no Romaneio "_s + platform::textOf(romaneio)
               + u"! Por favor verifique."_s;
    if (condicaoPedido == u"CANCELADO")
        return u"Atenção! Não é possível mover este pedido pois o mesmo encontra-se cancelado! Por favor verifique."_s;
    if (fechado == 0) return u"Atenção! Não é possível mover este pedido pois o mesmo encontra-se aberto! Por favor verifique."_s;
    return std::nullopt;
}

// Keeps a reference to the list and reads the order from its MainTable, both when shown and when
// confirmed. The list must outlive the window and stay on the same row while it is open, or the
// order moved would not be the one displayed.
TF_DigitacaoPedidoMover::TF_DigitacaoPedidoMover(TF_DigitacaoPedido& l, QWidget* parent) : TF_Single_Form5(parent), lista(l)
{
    setObjectName(u"F_DigitacaoPedidoMover"_s);
    setWindowTitle(u"Mover Pedido"_s);
    B_Confirmar = AdicionaBotao(u"B_Confirmar"_s, u"&Confirmar"_s, u"Confirmar"_s, B_Sair);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    // Not opened here: its origin company is known only when the window is shown, and FormShow
    // binds it.
    Q_Empresa = ui.query(u"Q_Empresa"_s, QString::fromUtf8(kSqlEmpresa));
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Column);
    platform::Area origem = corpo.group(u"gbPedidoOrigem"_s, u"Pedido Origem"_s, platform::Arrange::Form);
    lblEmpresa = origem.display(u"lblEmpresa"_s, u"Empresa"_s);
    lblPedido = origem.display(u"lblPedido"_s, u"Pedido"_s);
    lblAgente = origem.display(u"lblAgente"_s, u"Agente"_s);
    lblCliente = origem.display(u"lblCliente"_s, u"Cliente"_s);
    lblCategoria = origem.display(u"lblCategoria"_s, u"Categoria"_s);
    lblTotal = origem.display(u"lblTotal"_s, u"Total Pedido"_s);
    platform::Area destino = corpo.group(u"gbDestino"_s, u"Empresa Destino"_s, platform::Arrange::Column);
    cbEmpresa = destino.make<QComboBox>(u"cbEmpresa"_s);
    ui.on(B_Confirmar, [this] { B_ConfirmarClick(); });
    resize(520, 300);
}

void TF_DigitacaoPedidoMover::ExibeDadosPedido()
{
    platform::Dataset& p = *lista.MainTable;
    QString empresa = texto(p, "CODIGO_EMPRESA");
    // The name is added only if the list's company query is open and has the code; otherwise the
    // code stands alone. locate leaves that query on the row found, which is where the name is
    // then read.
    if (lista.Q_Empresa->active() && lista.Q_Empresa->locate(u"CODIGO_EMPRESA"_s, p.field(u"CODIGO_EMPRESA"_s).value()))
        empresa += u" - "_s + lista.Q_Empresa->field(u"RAZAO_SOCIAL"_s).asString();
    lblEmpresa->setText(empresa);
    lblPedido->setText(texto(p, "NUMERO_PEDIDO"));
    lblAgente->setText(texto(p, "CODIGO_ENTIDADE_REPRESENTANTE") + u" - "_s + texto(p, "NOME_FANTASIA_REPRESENTANTE"));
    lblCliente->setText(texto(p, "CODIGO_ENTIDADE_CLIENTE") + u" - "_s + texto(p, "NOME_FANTASIA_CLIENTE"));
    lblCategoria->setText(texto(p, "SEQUENCIAL_CATEGORIA_PEDIDO") + u" - "_s + texto(p, "DESCRICAO_CATEGORIA"));
    // An order without a total is shown as zero.
    lblTotal->setText(platform::formatFloat(u"#,##0.00"_s, platform::valueOrZero(p.field(u"VALOR_TOTAL_GRID"_s).value())));
}

void TF_DigitacaoPedidoMover::FormShow()
{
    TF_Single_Form5::FormShow();
    ExibeDadosPedido();
    Q_Empresa->close();
    // Closed, bound and opened at each showing, since the order may belong to another company than
    // last time and the origin must stay out of its own destinations.
    Q_Empresa->bind(u"CODIGO_EMPRESA_ORIGEM"_s, lista.MainTable->field(u"CODIGO_EMPRESA"_s).value()).open();
    // Without this, a second showing would add its companies below those of the first.
    cbEmpresa->clear();
    // The text is what the user sees; the company code travels as the item's data, and
    // B_ConfirmarClick reads the destination from there, not from the text.
    for (Q_Empresa->first(); !Q_Empresa->eof(); Q_Empresa->next())
        cbEmpresa->addItem(Q_Empresa->field(u"RAZAO_SOCIAL"_s).asString(), Q_Empresa->field(u"CODIGO_EMPRESA"_s).value());
    // The first company is preselected, so confirming without touching the box moves the order
    // there; the question names the destination code before anything happens.
    cbEmpresa->setCurrentIndex(cbEmpresa->count() > 0 ? 0 : -1);
    // No destination, nothing to confirm: the package is never called without one.
    B_Confirmar->setEnabled(cbEmpresa->count() > 0);
}

void TF_DigitacaoPedidoMover::B_ConfirmarClick()
{
    // Backs up the disabled button: with no company chosen there would be no code to pass.
    if (cbEmpresa->currentIndex() < 0) return;
    platform::Dataset& p = *lista.MainTable;
    // Taken once, so the company named in the question is the one sent to the procedure.
    const QVariant destino = cbEmpresa->currentData();
    const QString pergunta = u"O Pedido "_s + texto(p, "NUMERO_PEDIDO") + u" será cancelado na Empresa "_s + texto(p, "CODIGO_EMPRESA")
                             + u" e será movido para a Empresa "_s + platform::textOf(destino) + u". Confirma a operação?"_s;
    if (platform::Messages::padrao(pergunta, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) return;
    platform::Connection& db = frame::DataModule_Library->Data_Base.connection();
    // Opened only after the answer, so no transaction is held while the question waits on the
    // screen. If the call throws, the commit and the close below are both skipped.
    platform::Transaction unidade(db);
    db.execute(u"CALL /*PRG# 0263*/ tulva_ven_pkg_pedido.mover_pedido_empresa(:SEQUENCIAL_PEDIDO_ORIGEM, :CODIGO_EMPRESA_DESTINO)"_s,
               {{u"SEQUENCIAL_PEDIDO_ORIGEM"_s, p.field(u"SEQUENCIAL_PEDIDO"_s).value()}, {u"CODIGO_EMPRESA_DESTINO"_s, destino}});
    unidade.commit();
    close();
}

} // namespace tulva::orders
