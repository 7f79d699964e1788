// "Detalhes da Devolução": a goods return's effects on a receivable title, read-only.
#include "receivables/devolucoes/TF_AprovacaoTituloPagarDetalhe.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"
#include "receivables/ConsultaTitulo.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

namespace tulva::receivables::devolucoes {

namespace {

// One mask for the amounts in the grids and in the total labels, which copy the fields'
// displayText.
const QString kValor = QStringLiteral("##,###,##0.00");

// A name the dataset does not return is skipped silently, so renaming a column in the SQL loses
// its format without an error; keep these lists in step with the queries.
void formata(platform::Dataset& d, std::initializer_list<const char*> campos)
{
    for (const char* c : campos)
        if (platform::Field* f = d.findField(QLatin1String(c))) f->displayFormat = kValor;
}

} // namespace

// Builds the queries, sources and controls but opens no query; the data is loaded by FormShow,
// which reads the keys from the form's members. Those members must therefore be filled between
// construction and showing.
TF_AprovacaoTituloPagarDetalhe::TF_AprovacaoTituloPagarDetalhe(QWidget* parent) : TF_Consult_Form(parent)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(QStringLiteral("F_AprovacaoTituloPagarDetalhe"));
    setWindowTitle(QStringLiteral("Detalhes da Devolução"));
    // The queries run on the shared connection of DataModule_Library, which must exist before this
    // form is constructed since the pointer is dereferenced here.
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    b_detalhe = AdicionaBotao(QStringLiteral("b_detalhe"), QStringLiteral("&Título Receber"), {}, B_Sair);
    b_imprime = AdicionaBotao(QStringLiteral("b_imprime"), QStringLiteral("&Pedido"), {}, B_Sair);

    // The inner select works out the order first so that the outer one can hand it to
    // notas_pedido. DISTINCT folds repeated links to the same order into one value, as a scalar
    // subquery may give only one row; the query relies on a title being linked to a single order.
    // The agent's code is padded, so 123 reads "00000123 - " and the name.
    Q_Detalhes = ui.query(QStringLiteral("Q_Detalhes"), QStringLiteral(R"(
SELECT x.sequencial_titulo_receber, x.numero_titulo, x.sequencial_pedido, x.agente,
       substr(tulva_ven.notas_pedido(x.sequencial_pedido), 1, 100) AS nota_saida
  FROM (SELECT t.sequencial_titulo_receber, t.numero_titulo,
               (SELECT DISTINCT r.sequencial_pedido FROM tulva_fin.relacionamento_titulo_receber r
                 WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber
                   AND r.sequencial_pedido IS NOT NULL) AS sequencial_pedido,
               lpad(CAST(a.codigo_representante AS text), 8, '0') || ' - ' || a.razao_social AS agente
          FROM tulva_fin.titulo_receber t
          JOIN tulva_fin.representante a ON a.codigo_representante = t.codigo_representante
         WHERE t.sequencial_titulo_receber = :sequencial_titulo_receber) x)"));
    // The LEFT JOINs keep instructions that have no remittance or return yet, with those dates
    // null. The sequence after the date gives instructions of the same date a fixed order. The
    // grid shows observacao_resumida, the first 250 characters, rather than the whole text.
    Q_Instrucao = ui.query(QStringLiteral("Q_Instrucao"), QStringLiteral(R"(
SELECT i.data, i.codigo_instrucao_cobranca, i.usuario_criacao AS username, i.complemento, c.descricao,
       m.numero_remessa, m.data AS data_remessa, r.data AS data_retorno, i.observacao,
       substr(i.observacao, 1, 250) AS observacao_resumida
  FROM tulva_fin.instrucao_titulo i
  JOIN tulva_fin.instrucao_cobranca c ON c.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
  LEFT JOIN tulva_fin.remessa m ON m.sequencial_remessa = i.sequencial_remessa
  LEFT JOIN tulva_fin.retorno r ON r.sequencial_retorno = i.sequencial_retorno
 WHERE i.sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY i.data, i.sequencial_instrucao_receber)"));
    // Lists only items with both a returned quantity and a return discount; coalesce makes a null
    // count as 0, so it is filtered out too. Account entries are taken when their kind is missing
    // or has operation 'D', and an order without such an entry shows 0. Quoted aliases keep their
    // case and accents, so the formats and grid columns must spell them exactly this way.
    Q_Comissao = ui.query(QStringLiteral("Q_Comissao"), QStringLiteral(R"(
SELECT p.descricao AS "Produto", i.quantidade_devolvida AS "Qtd Devolvida", i.desconto_devolucao AS "Desconto",
       sum(i.desconto_devolucao) OVER () AS total_desconto, m.descricao AS "Motivo",
       coalesce(cc.valor, 0) AS "Desc. Comissão",
       CASE i.tipo_devolucao WHEN 'D' THEN 'Devolução' WHEN 'B' THEN 'Bonificação' WHEN 'Q' THEN 'Quebra de Peso'
                             WHEN 'R' THEN 'Refaturamento' END AS tipo
  FROM tulva_ven.item_pedido i
  JOIN tulva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
  LEFT JOIN tulva_ven.motivo_devolucao_venda m ON m.codigo_motivo_devolucao_venda = i.codigo_motivo_devolucao_venda
  LEFT JOIN (SELECT c.sequencial_pedido, c.valor
               FROM tulva_fin.conta_corrente_agente c
               LEFT JOIN tulva_fin.especie_comissao e ON e.id_especie_comissao = c.id_especie_comissao
              WHERE e.id_especie_comissao IS NULL OR e.operacao = 'D') cc ON cc.sequencial_pedido = i.sequencial_pedido
 WHERE i.sequencial_pedido = :sequencial_pedido
   AND coalesce(i.quantidade_devolvida, 0) <> 0 AND coalesce(i.desconto_devolucao, 0) <> 0
 ORDER BY p.descricao)"));
    // The window sums repeat the totals on each row, which lets the labels read them from
    // whichever row is current. Entries of 'D' count only in total_extorno and the rest, a null
    // tipo_liberacao included, only in the other two. A credit of 50 on base 1000 and a 'D' of 20
    // on base 400 give base 1000, commission 50 and reversal 20, with no netting.
    Q_ContaCorrente = ui.query(QStringLiteral("Q_ContaCorrente"), QStringLiteral(R"(
SELECT CASE WHEN c.tipo_liberacao = 'D' THEN 'D' ELSE 'C' END AS tipo, c.data_criacao, c.usuario_criacao,
       c.data_liberacao, c.documento, c.valor, c.valor_base, c.aliquota,
       sum(CASE WHEN c.tipo_liberacao = 'D' THEN 0 ELSE c.valor_base END) OVER () AS total_valor_base,
       sum(CASE WHEN c.tipo_liberacao = 'D' THEN 0 ELSE c.valor END) OVER () AS total_comissao,
       sum(CASE WHEN c.tipo_liberacao = 'D' THEN c.valor ELSE 0 END) OVER () AS total_extorno
  FROM tulva_fin.conta_corrente_agente c
 WHERE c.sequencial_pedido = :sequencial_pedido
 ORDER BY c.data_criacao, c.id_conta_corrente_agente)"));
    // Run from afterOpen so that the fields exist when they are looked up and the mask is applied
    // again at each opening.
    Q_Comissao->afterOpen = [](platform::Dataset& d) { formata(d, {"Desconto", "TOTAL_DESCONTO", "Desc. Comissão"}); };
    // The labels used here are created further down the constructor, so Q_ContaCorrente must not
    // be opened before they are assigned. The formats are set first because displayText depends on
    // them.
    Q_ContaCorrente->afterOpen = [this](platform::Dataset& d) {
        formata(d, {"VALOR", "VALOR_BASE", "TOTAL_VALOR_BASE", "TOTAL_COMISSAO", "TOTAL_EXTORNO"});
        // An order without account entries has no row to read; the empty text then also wipes the
        // totals of the order shown before.
        const auto total = [&d](const char* campo) { return d.isEmpty() ? QString() : d.field(QLatin1String(campo)).displayText(); };
        lblTotalValorBase->setText(total("TOTAL_VALOR_BASE"));
        lblComissao->setText(total("TOTAL_COMISSAO"));
        lblExtornoComissao->setText(total("TOTAL_EXTORNO"));
    };
    platform::DataSource* detalhes = ui.source(QStringLiteral("DS_Detalhes"), Q_Detalhes);
    platform::DataSource* conta = ui.source(QStringLiteral("DS_ContaCorrente"), Q_ContaCorrente);

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area cabecalho = corpo.panel(QStringLiteral("Panel1"), Arrange::GridCaptionsAbove);
    edtPedido = cabecalho.edit(QStringLiteral("edtPedido"), {detalhes, QStringLiteral("SEQUENCIAL_PEDIDO")},
                               QStringLiteral("Pedido"), at(1, 0));
    edtNotaFiscal = cabecalho.edit(QStringLiteral("edtNotaFiscal"), {detalhes, QStringLiteral("NOTA_SAIDA")},
                                   QStringLiteral("Nota Fiscal"), at(1, 1));
    edtTitulo = cabecalho.edit(QStringLiteral("edtTitulo"), {detalhes, QStringLiteral("NUMERO_TITULO")},
                               QStringLiteral("Título"), at(1, 2));
    edtAgente = cabecalho.edit(QStringLiteral("edtAgente"), {detalhes, QStringLiteral("AGENTE")}, QStringLiteral("Agente"),
                               at(1, 3));
    // The agent's name is the longest text of the header, so its column takes the spare width.
    cabecalho.stretchColumn(3);
    platform::Area totais = corpo.panel(QStringLiteral("Panel2"), Arrange::GridCaptionsAbove);
    lblTotalValorBase = totais.display(QStringLiteral("lblTotalValorBase"), QStringLiteral("Total Valor Base"), at(1, 0));
    lblComissao = totais.display(QStringLiteral("lblComissao"), QStringLiteral("Comissão"), at(1, 1));
    lblExtornoComissao = totais.display(QStringLiteral("lblExtornoComissao"), QStringLiteral("Extorno Comissão"), at(1, 2));
    // Column 3 holds no control: stretching it keeps the three totals together on the left instead
    // of spreading them over the panel.
    totais.stretchColumn(3);
    // The edits are bound to Q_Detalhes and serve for viewing and copying only.
    for (platform::DBEdit* e : {edtPedido, edtNotaFiscal, edtTitulo, edtAgente}) e->setReadOnly(true);

    PageControl1 = corpo.tabs(QStringLiteral("PageControl1"), grow());
    platform::Area instrucoes = corpo.page(PageControl1, QStringLiteral("tsInstrucoes"), QStringLiteral("Instruções"),
                                           Arrange::Column);
    // Kept in a member because FormShow selects this page by its widget.
    tsInstrucoes = instrucoes.widget();
    grdInstrucoes = instrucoes.grid(QStringLiteral("grdInstrucoes"), ui.source(QStringLiteral("DS_Instrucao"), Q_Instrucao),
                                    {
                                        {QStringLiteral("DATA"), QStringLiteral("Data"), 90},
                                        {QStringLiteral("USERNAME"), QStringLiteral("Usuário"), 100},
                                        {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 220},
                                        {QStringLiteral("COMPLEMENTO"), QStringLiteral("Complemento"), 110},
                                        {QStringLiteral("OBSERVACAO_RESUMIDA"), QStringLiteral("Observação"), 300},
                                    },
                                    grow());
    platform::Area itens = corpo.page(PageControl1, QStringLiteral("tsItensDevolvidos"), QStringLiteral("Itens Devolvidos"),
                                      Arrange::Column);
    // The first text of each entry is the field and the second the caption, and they can differ:
    // the field is "Qtd Devolvida", as in the SQL alias, under the caption "Qtde Devolvida".
    // Changing a caption is harmless, changing a field name breaks the link to Q_Comissao.
    grdItensDevolvidos = itens.grid(QStringLiteral("grdItensDevolvidos"), ui.source(QStringLiteral("DS_Comissao"), Q_Comissao),
                                    {
                                        {QStringLiteral("Produto"), QStringLiteral("Produto"), 220},
                                        {QStringLiteral("Qtd Devolvida"), QStringLiteral("Qtde Devolvida"), 100},
                                        {QStringLiteral("Desconto"), QStringLiteral("Desconto"), 90},
                                        {QStringLiteral("Motivo"), QStringLiteral("Motivo"), 160},
                                        {QStringLiteral("Desc. Comissão"), QStringLiteral("Desc. Comissão"), 100},
                                        {QStringLiteral("TIPO"), QStringLiteral("Tipo"), 110},
                                    },
                                    grow());
    platform::Area contaCorrente = corpo.page(PageControl1, QStringLiteral("tsContaCorrente"), QStringLiteral("Conta Corrente"),
                                              Arrange::Column);
    // VALOR is captioned as the commission and VALOR_BASE as the amount it is calculated on,
    // matching the labels fed by total_comissao and total_valor_base. Here 'D' rows show their own
    // amounts although those two totals leave them out.
    grdContaCorrente = contaCorrente.grid(QStringLiteral("grdContaCorrente"), conta,
                                          {
                                              {QStringLiteral("TIPO"), QStringLiteral("Tipo"), 40},
                                              {QStringLiteral("DATA_CRIACAO"), QStringLiteral("Data Criação"), 90},
                                              {QStringLiteral("USUARIO_CRIACAO"), QStringLiteral("Usuário"), 100},
                                              {QStringLiteral("DATA_LIBERACAO"), QStringLiteral("Liberação"), 90},
                                              {QStringLiteral("DOCUMENTO"), QStringLiteral("Documento"), 100},
                                              {QStringLiteral("VALOR"), QStringLiteral("Comissão"), 100},
                                              {QStringLiteral("VALOR_BASE"), QStringLiteral("Valor Base"), 100},
                                              {QStringLiteral("ALIQUOTA"), QStringLiteral("Alíquota"), 70},
                                          },
                                          grow());
    for (platform::DBGrid* g : {grdInstrucoes, grdItensDevolvidos, grdContaCorrente}) g->setFitColumnsToWidth(true);

    QMenu* menu = ui.menu(QStringLiteral("PopupMenu1"));
    // The item receives b_detalhe in place of a handler of its own; the click is connected once,
    // on the button, just below.
    QAction* titulo = ui.item(menu, QStringLiteral("TituloReceber1"), QStringLiteral("Título Receber"),
                              QKeySequence(Qt::CTRL | Qt::Key_T), b_detalhe);
    Q_UNUSED(titulo);
    ui.on(b_detalhe, [this] { b_detalheClick(); });
    resize(900, 560);
}

// Loads the form for the title and order held in its members. Nothing is opened and no button
// changes unless titulo_historico is set, so the caller must set it together with both keys before
// showing the form.
void TF_AprovacaoTituloPagarDetalhe::FormShow()
{
    if (!titulo_historico) return;
    // Closing before binding makes each showing run the query again with the current key, so a
    // form shown a second time does not keep the former title's rows.
    Q_Detalhes->close();
    Q_Detalhes->bind(QStringLiteral("sequencial_titulo_receber"), sequencialTituloReceber);
    Q_Detalhes->open();
    Q_Instrucao->close();
    // The parameter is written in upper case here and in lower case for Q_Detalhes, each as in its
    // own SQL; keep the spelling of a bind and its query together.
    Q_Instrucao->bind(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), sequencialTituloReceber);
    Q_Instrucao->open();
    // These two are keyed by the order, not the title. The order comes from sequencialPedido and
    // not from the one Q_Detalhes finds, so the caller has to supply a title and an order that
    // belong together. Opening them also fires the afterOpen handlers, which fill the total
    // labels.
    for (platform::Query* q : {Q_Comissao, Q_ContaCorrente}) {
        q->close();
        q->bind(QStringLiteral("sequencial_pedido"), sequencialPedido);
        q->open();
    }
    // Brings a form that is shown again back to the instructions, whichever page was left open.
    PageControl1->setCurrentWidget(tsInstrucoes);
    // The order button is turned off for this historical view, after the data has been loaded.
    b_imprime->setEnabled(false);
}

// Takes the title from the member that FormShow bound, so it does not depend on Q_Detalhes having
// found a row. The company is the current one at the time of the click, converted to the double
// the lookup expects.
void TF_AprovacaoTituloPagarDetalhe::b_detalheClick()
{
    AbreTituloReceberConsulta(frame::EmpresaAtual().toDouble(), sequencialTituloReceber);
}

void TF_AprovacaoTituloPagarDetalhe::AbreTituloReceberConsulta(double empresa, double titulo)
{
    // The namespace is required: inside the class the plain name finds this two-argument member,
    // which hides the free function of the same name.
    receivables::AbreTituloReceberConsulta(this, empresa, titulo);
}

} // namespace tulva::receivables::devolucoes
