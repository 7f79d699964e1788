// "Lista de Cortes de Produtos": the customer's pending and discarded cuts, discarded or rescued.
#include "orders/TF_DigitacaoPedidoListaCortesProdutos.h"

#include "orders/ColunaLeitura.h"
#include "orders/CortesPedido.h"
#include "orders/RegrasCortePedido.h"
#include "orders/TF_DigitacaoPedidoDetalhe.h"
#include "frame/Controles.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace tulva::orders {

using namespace Qt::StringLiterals;
using platform::Arrange;

namespace {

// The cuts of the customer (0: any) of every order or of the edited one (LISTA_PEDIDOS 1), with
// the raw figures the calculated fields turn into boxes, kilos and value; `condicao` tells the
// pending from the discarded.
QString sqlCortes(const char* condicao, const char* ordem)
{
    // Built once per list, the text differing only in the condition (%1) and the second sort key
    // (%2); both go in through one arg() call, so a percent sign inside the first could not be
    // taken for a marker. What is left of a cut never goes below zero: 10 cut and 4 rescued leave
    // 6, while 4 cut and 5 rescued leave 0. FLAG is the constant 0, so a list read again comes
    // back with nothing ticked. The stock function runs once per item, for the order's company and
    // the product's material.
    return QString::fromUtf8(R"(/*PRG# 8959*/
SELECT 0 AS flag, pr.codigo_produto, pr.descricao AS descricao_produto, pr.codigo_unidade_medida AS unidade_medida_produto,
       p.numero_pedido, i.tipo_unidade_medida, coalesce(i.peso_medio, 0) AS peso_medio,
       greatest(coalesce(i.quantidade_corte, 0) - coalesce(i.quantidade_resgatada, 0), 0) AS quantidade_pendente,
       i.valor_unitario, s.qtde_disponivel_producao AS disponivel_caixa, s.peso_disponivel_producao AS disponivel_peso,
       i.data_corte, i.usuario_corte, i.justificativa_corte, i.data_descarte, i.usuario_descarte, i.sequencial_item_pedido
  FROM tulva_ven.item_pedido i
  JOIN tulva_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido
  JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
 CROSS JOIN LATERAL tulva_mat_pkg_saldo_estoque.ppl_saldo_disponivel(
         p.codigo_empresa, CAST(0 AS numeric), pr.codigo_material, CAST(current_date AS date), CAST(NULL AS date)) s
 WHERE (CAST(:CODIGO_CLIENTE AS numeric) = 0 OR p.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric))
   AND (CAST(:LISTA_PEDIDOS AS integer) = 0 OR p.sequencial_pedido = CAST(:SEQUENCIAL_PEDIDO AS numeric))
   AND %1
 ORDER BY pr.codigo_produto, %2)")
        .arg(QString::fromLatin1(condicao), QString::fromLatin1(ordem));
}

// Boxes, kilos, unit and value of what is left of each cut.
void calculados(platform::Query& q, bool valor)
{
    // The cut's boxes and kilos are worked out per row by Figuras and are not columns of the
    // SELECT, so they cannot be used in its WHERE or ORDER BY.
    q.addCalcField(u"QTDE_CORTE"_s, platform::FieldType::Float);
    q.addCalcField(u"PESO_CORTE"_s, platform::FieldType::Float);
    q.addCalcField(u"CODIGO_UNIDADE_MEDIDO"_s, platform::FieldType::String, 2);
    // VALOR_TOTAL_ITEM exists only in the list that asks for it; the handler below tests the same
    // flag before writing it, so the two tests must change together.
    if (valor) q.addCalcField(u"VALOR_TOTAL_ITEM"_s, platform::FieldType::Float);
    // `valor` is captured by copy because the handler runs long after this function has returned.
    q.onCalcFields = [valor](platform::Dataset& d) {
        const auto numero = [&d](const char* c) { return platform::valueOrZero(d.field(QString::fromLatin1(c)).value()); };
        const QString tipo = d.field(u"TIPO_UNIDADE_MEDIDA"_s).asString();
        // Figuras takes the item's unit type, what is left and the average weight. Both the boxes
        // and kilos shown and the value below come from this one result, so the columns of a row
        // agree with each other.
        const FigurasCorte f = Figuras(tipo, numero("QUANTIDADE_PENDENTE"), numero("PESO_MEDIO"));
        d.field(u"QTDE_CORTE"_s).setValue(f.qtde);
        d.field(u"PESO_CORTE"_s).setValue(f.peso);
        // Only the type "P" is shown as KG; another type, or an empty one, is shown as UN.
        d.field(u"CODIGO_UNIDADE_MEDIDO"_s).setValue(tipo == u"P" ? u"KG"_s : u"UN"_s);
        if (valor)
            d.field(u"VALOR_TOTAL_ITEM"_s).setValue(ValorCorte(f, d.field(u"UNIDADE_MEDIDA_PRODUTO"_s).asString(), numero("VALOR_UNITARIO")));
    };
}

} // namespace

// Builds both lists and their handlers without reading a row: the queries are opened by FormShow,
// through AbreListas. The order's data are not copied here but taken from the detail's MainTable
// whenever they are needed, so the detail must outlive this window.
TF_DigitacaoPedidoListaCortesProdutos::TF_DigitacaoPedidoListaCortesProdutos(TF_DigitacaoPedidoDetalhe& d, QWidget* parent)
    : TF_Single_Form5(parent), detalhe(d)
{
    setObjectName(u"F_DigitacaoPedidoListaCortesProdutos"_s);
    setWindowTitle(u"Lista de Cortes de Produtos"_s);
    btnRecuperar = AdicionaBotao(u"btnRecuperar"_s, u"&Recuperar"_s, u"Recuperar Produto"_s, B_Sair);
    btnDescartar = AdicionaBotao(u"btnDescartar"_s, u"&Descartar"_s, u"Descartar Produto"_s, B_Sair);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    // Pending is decided by the database function from the cut, the rescue and the discard data of
    // the item. The oldest cuts of a product come first, whereas the discarded list below puts the
    // latest discard first.
    Q_Pendentes = ui.query(u"Q_Pendentes"_s,
                           sqlCortes("tulva_ven.pendente_corte(i.quantidade_corte, i.quantidade_resgatada, i.data_descarte, i.usuario_descarte) > 0",
                                     "i.data_corte"));
    Q_Pendentes->setCachedUpdates(true); // the ticks live in the rows read
    calculados(*Q_Pendentes, true);
    Q_Descartados = ui.query(u"Q_Descartados"_s, sqlCortes("i.data_descarte IS NOT NULL AND i.usuario_descarte IS NOT NULL", "i.data_descarte DESC"));
    calculados(*Q_Descartados, false);
    for (platform::Query* q : {Q_Pendentes, Q_Descartados})
        q->beforeOpen = [this](platform::Dataset& ds) {
            auto& q = static_cast<platform::Query&>(ds);
            q.bind(u"CODIGO_CLIENTE"_s, detalhe.MainTable->field(u"CODIGO_CLIENTE"_s).value())
                .bind(u"SEQUENCIAL_PEDIDO"_s, detalhe.MainTable->field(u"SEQUENCIAL_PEDIDO"_s).value())
                .bind(u"LISTA_PEDIDOS"_s, filtro());
        };
    Q_Pendentes->afterOpen = [this](platform::Dataset&) { Q_PendentesAfterOpen(); };
    Q_Descartados->afterOpen = [this](platform::Dataset&) {
        Q_Descartados->field(u"VALOR_UNITARIO"_s).displayFormat = u"###,##0.0000"_s;
        Q_Descartados->field(u"PESO_CORTE"_s).displayFormat = u"###,##0.000"_s;
    };

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area filtroArea = corpo.group(u"rdgTipoFiltro"_s, {}, Arrange::Row);
    rbTodos = filtroArea.radio(u"rbTodos"_s, u"Todos"_s);
    rbMeuPedido = filtroArea.radio(u"rbMeuPedido"_s, u"Meu Pedido"_s);
    filtroArea.stretch();
    // Checked before the group exists; idClicked comes from a user's click and not from
    // setChecked, so this starts no read.
    rbTodos->setChecked(true);
    // The ids repeat the values of filtro(), but the handler ignores the id it gets and the lists
    // ask filtro() again while opening.
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(rbTodos, 0);
    grupo->addButton(rbMeuPedido, 1);
    // The radio has already changed when idClicked arrives, so filtro() gives the new choice. A
    // click on the option already chosen reads the lists again too, and the ticks are lost.
    ui.on(grupo, &QButtonGroup::idClicked, [this](int) { AbreListas(); });

    pgcCortes = corpo.tabs(u"pgcCortes"_s, platform::grow());
    platform::Area pendentes = corpo.page(pgcCortes, u"tabPendentes"_s, u"Pendentes"_s, Arrange::Row);
    // Shortens the column declarations: a read-only column, summed in the footer only when the
    // last argument is true. Unit prices and line totals are left unsummed.
    const auto ro = [](const char* campo, const char* titulo, int largura, bool soma = false) {
        platform::GridColumn c = ColunaLeitura(campo, titulo, largura);
        c.footerSum = soma;
        return c;
    };
    platform::GridColumn flag{u"FLAG"_s, u"..."_s, 28};
    flag.check = true;
    flag.postAtOnce = true;
    // Kept in the grid but hidden. marcados reads the key from the query, so the rescue and the
    // discard do not depend on this column being shown.
    platform::GridColumn chave = ro("SEQUENCIAL_ITEM_PEDIDO", "Item", 60);
    chave.visible = false;
    grdPendentes = pendentes.grid(u"grdPendentes"_s, ui.source(u"DS_Pendentes"_s, Q_Pendentes),
                                  {flag, ro("CODIGO_PRODUTO", "Código", 60), ro("DESCRICAO_PRODUTO", "Descrição", 200),
                                   ro("NUMERO_PEDIDO", "Pedido", 70), ro("QTDE_CORTE", "Qtde", 60, true), ro("PESO_CORTE", "KG", 80, true),
                                   ro("CODIGO_UNIDADE_MEDIDO", "Unid.", 40), ro("VALOR_UNITARIO", "Vlr. Unit.", 80),
                                   ro("VALOR_TOTAL_ITEM", "Vlr. Total Item", 90), ro("DISPONIVEL_CAIXA", "Qtde", 60, true),
                                   ro("DISPONIVEL_PESO", "KG", 80, true), ro("DATA_CORTE", "Data Corte", 120),
                                   ro("USUARIO_CORTE", "Usuário Corte", 100), chave, ro("JUSTIFICATIVA_CORTE", "Justificativa Corte", 220)},
                                  platform::grow(), platform::GridMode::Editable);
    // The band widths follow the order of the columns: 4 + 2 + 3 + 2 + 3 = 14, the visible ones,
    // with the hidden key not counted. The two "Qtde" and "KG" pairs can only be told apart by
    // their bands, cut and stock, so a column added or moved needs these numbers changed as well.
    grdPendentes->setBands({{{}, 4}, {u"Corte"_s, 2}, {{}, 3}, {u"Estoque Diponível"_s, 2}, {{}, 3}});
    grdPendentes->setFooter(true);
    platform::Area botoes = pendentes.panel(u"pnlBotoes"_s, Arrange::Column);
    pnlBotoes = botoes.widget();
    btnSelecionarTodos = botoes.button(u"btnSelecionarTodos"_s, u"Selecionar Todos"_s);
    btnDesmarcarTodos = botoes.button(u"btnDesmarcarTodos"_s, u"Desmarcar Todos"_s);
    btnInverterSelecao = botoes.button(u"btnInverterSelecao"_s, u"Inverter Seleção"_s);
    botoes.stretch();

    platform::Area descartados = corpo.page(pgcCortes, u"tabDescartados"_s, u"Descartados"_s, Arrange::Column);
    grdDescartados = descartados.grid(u"grdDescartados"_s, ui.source(u"DS_Descartados"_s, Q_Descartados),
                                      {ro("CODIGO_PRODUTO", "Código", 60), ro("DESCRICAO_PRODUTO", "Descrição", 200),
                                       ro("NUMERO_PEDIDO", "Pedido", 70), ro("QTDE_CORTE", "Qtde", 60, true), ro("PESO_CORTE", "KG", 80, true),
                                       ro("CODIGO_UNIDADE_MEDIDO", "Unid.", 40), ro("VALOR_UNITARIO", "Vlr. Unit.", 80),
                                       ro("DATA_DESCARTE", "Data Descarte", 120), ro("USUARIO_DESCARTE", "Usuário Descarte", 110)},
                                      platform::grow());
    // Here no column is hidden: 3 + 2 + 4 covers all nine.
    grdDescartados->setBands({{{}, 3}, {u"Corte"_s, 2}, {{}, 4}});
    grdDescartados->setFooter(true);

    QMenu* menu = ui.menu(u"PopupMenu1"_s);
    Recuperar1 = ui.item(menu, u"Recuperar1"_s, u"Recuperar "_s);
    Descartar1 = ui.item(menu, u"Descartar1"_s, u"Descartar"_s);
    // The menu items call the same methods as the buttons and are not disabled along with them,
    // which is why those methods test their button first.
    ui.on(Recuperar1, [this] { btnRecuperarClick(); });
    ui.on(Descartar1, [this] { btnDescartarClick(); });
    ui.on(btnRecuperar, [this] { btnRecuperarClick(); });
    ui.on(btnDescartar, [this] { btnDescartarClick(); });
    // The last two arguments are the FLAG value to look for and the one to put in its place: 0 to
    // 1 ticks, and 1 to 0 on the next line unticks.
    ui.on(btnSelecionarTodos, [this] { frame::MarcaSelecao(*Q_Pendentes, u"FLAG"_s, 0, 1); });
    ui.on(btnDesmarcarTodos, [this] { frame::MarcaSelecao(*Q_Pendentes, u"FLAG"_s, 1, 0); });
    ui.on(btnInverterSelecao, [this] { frame::InverteSelecao(*Q_Pendentes, u"FLAG"_s); });
    resize(1100, 520);
}

int TF_DigitacaoPedidoListaCortesProdutos::filtro() const { return rbMeuPedido->isChecked() ? 1 : 0; }

void TF_DigitacaoPedidoListaCortesProdutos::FormShow()
{
    // The base's own show work comes first; then each showing starts on the pending tab with both
    // lists freshly read under the filter last chosen.
    TF_Single_Form5::FormShow();
    pgcCortes->setCurrentIndex(0);
    AbreListas();
}

// The close is what makes the open a new read: beforeOpen binds the current customer, order and
// filter, and afterOpen sets the buttons and formats again. Ticks not yet acted on are dropped,
// since FLAG returns as 0.
void TF_DigitacaoPedidoListaCortesProdutos::AbreListas()
{
    for (platform::Query* q : {Q_Pendentes, Q_Descartados}) {
        q->close();
        q->open();
    }
}

// Runs after each opening of the pending list, including the one that follows a discard. With no
// pending cut, both actions and the selection panel are disabled; the discarded list has no say in
// it.
void TF_DigitacaoPedidoListaCortesProdutos::Q_PendentesAfterOpen()
{
    const bool ha = !Q_Pendentes->isEmpty();
    btnRecuperar->setEnabled(ha);
    btnDescartar->setEnabled(ha);
    frame::HabilitaControles(pnlBotoes, ha);
    Q_Pendentes->field(u"VALOR_UNITARIO"_s).displayFormat = u"###,##0.0000"_s;
    Q_Pendentes->field(u"VALOR_TOTAL_ITEM"_s).displayFormat = u"###,##0.00"_s;
    Q_Pendentes->field(u"PESO_CORTE"_s).displayFormat = u"###,##0.000"_s;
    Q_Pendentes->field(u"DISPONIVEL_PESO"_s).displayFormat = u"###,##0.000"_s;
}

// Gives both actions their input. The rows are read by index, so the grid's current row does not
// move. With keys 501, 502 and 503 and ticks 1, 0 and 1, the result is 501 and 503; with nothing
// ticked it is empty, which the callers must refuse.
QVariantList TF_DigitacaoPedidoListaCortesProdutos::marcados() const
{
    QVariantList itens;
    platform::Query& q = *Q_Pendentes;
    const platform::Field& flag = q.field(u"FLAG"_s);
    const platform::Field& item = q.field(u"SEQUENCIAL_ITEM_PEDIDO"_s);
    for (int i = 0; i < q.recordCount(); ++i)
        if (platform::valueOrZero(q.valueAt(i, flag)) == 1) itens << q.valueAt(i, item);
    return itens;
}

void TF_DigitacaoPedidoListaCortesProdutos::btnDescartarClick()
{
    // Needed for the popup menu, which can call this while the button is disabled.
    if (!btnDescartar->isEnabled()) return;
    const QVariantList itens = marcados();
    if (itens.isEmpty()) {
        platform::Messages::padrao(u"Não há itens selecionados para realizar o descarte!"_s, QMessageBox::Warning);
        return;
    }
    if (platform::Messages::padrao(u"Os itens selecionados serão descartados e não aparecerão mais como corte a ser resgatado. Confirma Operação?"_s,
                                   QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // Reached only with at least one key and a "Yes". If this throws, the lists are not read again
    // and the ticks stay as they were.
    DescartaCortes(frame::DataModule_Library->Data_Base.connection(), itens);
    // Both lists are read, because a discarded cut leaves the first and appears in the second.
    AbreListas();
}

void TF_DigitacaoPedidoListaCortesProdutos::btnRecuperarClick()
{
    if (!btnRecuperar->isEnabled()) return;
    const QVariantList itens = marcados();
    if (itens.isEmpty()) {
        platform::Messages::padrao(u"Não há itens selecionados para recuperar!"_s, QMessageBox::Warning);
        return;
    }
    try {
        // The credit check is handed over as a callback, so ResgataCortes decides when it runs and
        // with what value, and the detail's rules stay in the detail. The cuts go into the order
        // the detail is on at this moment.
        ResgataCortes(frame::DataModule_Library->Data_Base.connection(), detalhe.MainTable->field(u"SEQUENCIAL_PEDIDO"_s).value(), itens,
                      [this](double valor) { detalhe.VerificaCreditoCliente(valor); });
    } catch (const frame::RecusaLevantada& r) {
        // Returns without reading the lists, so the ticks survive and the user can change the
        // selection and try again. Only a raised refusal is handled here; another kind of
        // exception goes on to the caller.
        frame::AvisaRecusa(this, r.recusa);
        return;
    }
    // Reached only when the rescue went through. The discarded list is left as it is; the next
    // showing reads both.
    Q_Pendentes->close();
    Q_Pendentes->open();
    close();
}

} // namespace tulva::orders
