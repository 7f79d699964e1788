// "Impressão de Pedidos": the options, the print's rows, the page reports and the matrix job of the handed-over orders.
#include "orders/printing/TF_DigitacaoPedidoParametroRelatorio.h"
#include "orders/VisibilidadePedidos.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_Preview.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tulva::orders {

using namespace Qt::StringLiterals;

namespace {

// Q_Pedidos: the visible orders (the list's two ways an order is seen: without a sales team by
// the user's regions or own orders, of a team by its membership), narrowed at "/*FILTRO*/" to
// the handed-over ones; one row per item, the order's columns on each. The item's values:
// the base value as the list's (tulva_ven.valor_item_pedido); VALOR_TOTAL, for an item not
// shipped of a product weighed in KG, its net weight times the unit price to cents; the CIF
// freight shared by VALOR_TOTAL over the order's base values; IPI by the fiscal classification
// when the configuration recovers it and the company is liable; ICMS by the product's group for
// the order's category and the customer's state, "*" in PROBLEMA_CADASTRAL without that row.
const char* const kSqlPedidos = R"(
WITH p AS NOT MATERIALIZED (SELECT tulva.usuario_banco() AS p_usuario),
/*USUARIO_PEDIDOS*/,
pedidos AS MATERIALIZED (
  SELECT PEDIDO.*
    FROM p
    CROSS JOIN tulva_ven.pedido PEDIDO
    /*JUNCOES_VISIBILIDADE*/
   WHERE PEDIDO.sequencial_pedido > 0
     AND (CAST(:SOMENTE_NAO_IMPRESSOS AS integer) = 0 OR coalesce(PEDIDO.impresso, 0) = 0)
     /*VISIBILIDADE_PEDIDOS*/
     /*FILTRO*/),
itens AS (
  SELECT i.sequencial_pedido, i.sequencial_item_pedido, i.tipo_unidade_medida, i.quantidade, i.valor_unitario,
         coalesce(i.expedido, 0) AS expedido, i.quantidade_peso, i.quantidade_expedido,
         pr.codigo_produto, pr.descricao AS nome, pr.codigo_unidade_peso,
         CASE WHEN i.tipo_unidade_medida = 'U' THEN 'Und' ELSE 'Peso' END AS tipo_unidade,
         CASE WHEN i.tipo_unidade_medida = 'U' THEN CASE WHEN pr.tipo_classificacao = 'CCO' THEN 'PC' ELSE 'CX' END
              ELSE coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida) END AS tipo_unidade_medida_produto,
         CASE WHEN i.tipo_unidade_medida = 'P' THEN i.quantidade ELSE pr.peso_liquido * i.quantidade END AS peso_liquido,
         CASE WHEN i.tipo_unidade_medida = 'P' THEN i.quantidade_peso_bruto ELSE pr.peso_bruto * i.quantidade END AS peso_bruto,
         tulva_ven.valor_item_pedido(i.expedido, i.tipo_unidade_medida, coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida),
                                     i.quantidade, i.quantidade_peso, i.quantidade_expedido, i.peso_medio, pr.peso_liquido,
                                     i.valor_unitario) AS valor_base,
         gi.aliquota AS aliquota_icms, gi.encontrado AS grupo_icms,
         CASE WHEN cfg.recupera_ipi = 1 AND coalesce(e.contribuinte_ipi, 0) = 1 THEN coalesce(cf.aliquota_ipi, 0) ELSE 0 END AS aliq_ipi
    FROM pedidos b
    JOIN tulva_ven.item_pedido i ON i.sequencial_pedido = b.sequencial_pedido
    JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
    CROSS JOIN (SELECT max(c.recupera_ipi) AS recupera_ipi FROM tulva.config_tulva c) cfg
    LEFT JOIN tulva_fis.empresa e ON e.codigo_empresa = b.codigo_empresa
    LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = pr.sequencial_classificacao_fiscal
    LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = b.codigo_cliente
    LEFT JOIN tulva_mat.estado est ON est.uf = c.uf
    LEFT JOIN LATERAL (SELECT g.aliquota, 1 AS encontrado
                         FROM tulva_ven.item_grupo_icms g
                        WHERE g.sequencial_categoria_pedido = b.sequencial_categoria_pedido
                          AND g.sequencial_grupo_icms = pr.sequencial_grupo_icms
                          AND g.codigo_regiao_uf = est.codigo_regiao_uf
                        LIMIT 1) gi ON true),
valores AS (
  SELECT v.*,
         CASE WHEN b.tipo_frete = 'C'
              THEN v.valor_total / nullif(sum(v.valor_base) OVER (PARTITION BY v.sequencial_pedido), 0) * coalesce(b.valor_frete, 0)
              ELSE 0 END AS frete_item
    FROM (SELECT t.*,
                 round(CASE WHEN t.expedido <> 1 AND t.codigo_unidade_peso = 'KG'
                            THEN coalesce(t.peso_liquido, 0) * round(t.valor_unitario, 2) ELSE t.valor_base END, 2) AS valor_total
            FROM itens t) v
    JOIN pedidos b ON b.sequencial_pedido = v.sequencial_pedido),
impostos AS (
  SELECT x.*, round(x.valor_base * x.aliq_ipi / 100
                    + CASE WHEN x.aliq_ipi <> 0 THEN x.aliq_ipi / 100 * x.frete_item ELSE 0 END, 2) AS valor_ipi
    FROM valores x),
situacao AS (
  SELECT i.sequencial_pedido, count(*) AS quantia_itens, count(*) FILTER (WHERE i.expedido = 1) AS count_expedido,
         coalesce(sum(i.quantidade_peso), 0) AS quantidade_peso, coalesce(sum(i.quantidade_expedido), 0) AS quantidade_expedido,
         sum(i.valor_base) AS valor_total
    FROM itens i GROUP BY i.sequencial_pedido),
especies AS (
  SELECT ec.codigo_cliente, count(*) AS espcob_cliente
    FROM tulva_fin.especie_cobranca_cliente ec
   WHERE ec.codigo_cliente IN (SELECT b.codigo_cliente FROM pedidos b)
   GROUP BY ec.codigo_cliente)
SELECT /*PRG# 0263*/ b.numero_pedido, b.sequencial_pedido, b.data_emissao, b.data_entrega, b.data_faturamento,
       b.ordem_carregamento, b.sequencial_romaneio, b.usuario_digitacao, coalesce(b.impresso, 0) AS impresso,
       CAST(b.codigo_empresa AS varchar) || ' - ' || em.razao_social AS razao_social_empresa,
       em.cgc AS cnpj_empresa, c.cpf_cnpj AS cgc_cliente,
       left(nc.nome, 60) AS nome_cliente, b.codigo_cliente,
       c.endereco || ' - ' || c.numero || ' - ' || c.bairro AS endereco_cliente,
       c.endereco || ', ' || c.numero AS cliente_endereco_numero, c.bairro AS cliente_bairro,
       c.cidade AS cliente_cidade, c.uf AS cliente_uf, c.cep AS cliente_cep, c.fone AS fone_cliente,
       rep.razao_social AS razao_social_representante, rep.nome_fantasia AS nome_fantasia_representante,
       cat.descricao AS descricao_categoria, t.descricao AS descricao_tabela_preco,
       cp.descricao AS descricao_condicao_pagamento,
       CAST(es.id_especie_cobranca AS varchar) || ' - ' || es.descricao AS descricao_especie_cobranca,
       es.descricao AS especie_cobranca,
       tulva_ven.situacao_pedido_lista(
         coalesce(b.fechado, 0), b.situacao, coalesce(s.quantia_itens, 0),
         /*PEDIDO_MIX*/,
         coalesce(s.valor_total, 0), coalesce(ecr.pedido_minimo, 0), coalesce(pa.corte_automatico_pedido, 0),
         coalesce(esp.espcob_cliente, 0), b.situacao_sintegra, coalesce(s.count_expedido, 0),
         coalesce(s.quantidade_expedido, 0), coalesce(s.quantidade_peso, 0)) AS situacao_ped,
       CASE WHEN nullif(trim(b.observacao_pedido), '') IS NOT NULL THEN 'PEDIDO: ' || b.observacao_pedido ELSE '' END
       || CASE WHEN nullif(trim(b.observacao), '') IS NOT NULL THEN E'\n\nEXPEDIÇÃO: ' || b.observacao ELSE '' END
       || CASE WHEN nullif(trim(b.observacao_nota), '') IS NOT NULL THEN E'\n\nFATURAMENTO: ' || b.observacao_nota ELSE '' END
         AS observacoes_concatenadas,
       it.sequencial_item_pedido,
       row_number() OVER (PARTITION BY b.sequencial_pedido ORDER BY it.sequencial_item_pedido) AS item,
       it.codigo_produto, it.nome, it.codigo_produto || ' ' || it.nome AS cod_nome_produto,
       it.tipo_unidade, it.tipo_unidade_medida_produto, it.quantidade, it.valor_unitario,
       it.peso_liquido, it.peso_bruto, it.valor_total,
       coalesce(it.aliquota_icms, 0) AS aliq_icms, it.aliq_ipi, it.valor_ipi,
       round(it.valor_base + it.valor_ipi + it.frete_item, 2) AS total_item,
       max(scale(trim_scale(it.valor_unitario))) OVER (PARTITION BY b.sequencial_pedido) AS qtde_decimal,
       CASE WHEN it.sequencial_item_pedido IS NULL THEN NULL WHEN it.grupo_icms IS NULL THEN '*' ELSE '' END AS problema_cadastral,
       max(CASE WHEN it.sequencial_item_pedido IS NOT NULL AND it.grupo_icms IS NULL THEN 1 ELSE 0 END)
         OVER (PARTITION BY b.sequencial_pedido) AS divergencia,
       sum(it.quantidade) OVER (PARTITION BY b.sequencial_pedido) AS tot_quantidade,
       sum(it.peso_liquido) OVER (PARTITION BY b.sequencial_pedido) AS tot_peso_liquido,
       sum(it.peso_bruto) OVER (PARTITION BY b.sequencial_pedido) AS tot_peso_bruto,
       sum(it.valor_total) OVER (PARTITION BY b.sequencial_pedido) AS tot_valor_total,
       sum(it.valor_ipi) OVER (PARTITION BY b.sequencial_pedido) AS tot_valor_ipi,
       sum(round(it.valor_base + it.valor_ipi + it.frete_item, 2)) OVER (PARTITION BY b.sequencial_pedido) AS tot_total_item
  FROM pedidos b
  LEFT JOIN impostos it ON it.sequencial_pedido = b.sequencial_pedido
  LEFT JOIN situacao s ON s.sequencial_pedido = b.sequencial_pedido
  LEFT JOIN especies esp ON esp.codigo_cliente = b.codigo_cliente
  LEFT JOIN tulva_fis.empresa em ON em.codigo_empresa = b.codigo_empresa
  LEFT JOIN tulva_ven.parametros pa ON pa.codigo_empresa = b.codigo_empresa
  LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = b.codigo_cliente
  LEFT JOIN LATERAL tulva_fin_pkg_cliente.retorna_nome_cliente(b.codigo_cliente, b.codigo_empresa) nc(nome) ON true
  LEFT JOIN tulva_fin.representante rep ON rep.codigo_representante = b.codigo_representante
  LEFT JOIN tulva_fin.especie_cobranca_repres ecr ON ecr.codigo_representante = b.codigo_representante
                                                 AND ecr.id_especie_cobranca = b.id_especie_cobranca
  LEFT JOIN tulva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = b.sequencial_categoria_pedido
  LEFT JOIN tulva_ven.tabela_preco t ON t.sequencial_tabela_preco = b.sequencial_tabela_preco
  LEFT JOIN tulva_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = b.sequencial_condicao_pagamento
  LEFT JOIN tulva_fin.especie_cobranca es ON es.id_especie_cobranca = b.id_especie_cobranca
 ORDER BY b.sequencial_pedido, it.sequencial_item_pedido)";

// Makes a titled box with one radio button per text and returns the button group through botoes. A
// button's id is its index in itens, so the order of the texts is part of the contract: layout()
// and formato() return these indexes, and the option rules receive them. With the layout list,
// "Venda (Matricial)" is 1 and "Distribuição" is 2; moving a text changes what a stored index
// selects.
QGroupBox* grupoRadio(QWidget* dono, const QString& nome, const QString& titulo, const QStringList& itens, QButtonGroup*& botoes)
{
    auto* g = new QGroupBox(titulo, dono);
    g->setObjectName(nome);
    auto* l = new QVBoxLayout(g);
    // Child of the box, so the pointer handed back through botoes is valid as long as the box
    // lives and needs no delete.
    botoes = new QButtonGroup(g);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], g);
        // The index is appended to the box's name without a separator: the third button of
        // RadioGroup1 is named "RadioGroup12".
        r->setObjectName(nome + QString::number(i));
        l->addWidget(r);
        // The id is given explicitly because Qt numbers buttons added without one from -2
        // downwards, and checkedId() would then no longer match the index.
        botoes->addButton(r, i);
    }
    return g;
}

} // namespace

// Builds the widgets first, then connects the clicks, then applies a first set of options.
// aplicaOpcoes dereferences both button groups and CheckBox2, so it has to stay after their
// creation. The options set here do not depend on modelo yet; FormShow computes them again with
// it.
TF_DigitacaoPedidoParametroRelatorio::TF_DigitacaoPedidoParametroRelatorio(const QString& empresa, const QString& modelo,
                                                                           QWidget* parent)
    : TF_Print_Form5(parent), MODELO_IMPRESSAO_PEDIDO(modelo)
{
    setObjectName(u"F_DigitacaoPedidoParametroRelatorio"_s);
    setWindowTitle(u"Impressão de Pedidos"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    Q_Pedidos = ui.query(u"Q_Pedidos"_s, ComVisibilidadePedidos(QString::fromUtf8(kSqlPedidos)));
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Column);
    {
        platform::Area e = corpo.group(u"gbEmpresa"_s, u"Empresa"_s, platform::Arrange::Row);
        lblEmpresa = e.label(u"lblEmpresa"_s, empresa);
    }
    platform::Area opcoesArea = corpo.nested(platform::Arrange::Row);
    RadioGroup1 = opcoesArea.add(grupoRadio(Corpo, u"RadioGroup1"_s, u"Layout"_s,
                                            {u"Venda"_s, u"Venda (Matricial)"_s, u"Distribuição"_s}, layouts_));
    RadioGroup2 = opcoesArea.add(grupoRadio(Corpo, u"RadioGroup2"_s, u"Formato Página"_s,
                                            {u"Contínuo"_s, u"Um por Página"_s, u"Dois por Página"_s}, formatos_));
    CheckBox2 = corpo.check(u"CheckBox2"_s, u"Somente Pedidos não Impressos"_s);
    corpo.stretch();
    // idClicked is emitted for a user's click or a call of click(), not for setChecked(). That
    // lets aplicaOpcoes move the selection from inside these handlers without calling them again;
    // a toggled signal would re-enter them.
    ui.on(layouts_, &QButtonGroup::idClicked, [this](int) { RadioGroup1Click(); });
    ui.on(formatos_, &QButtonGroup::idClicked, [this](int) { RadioGroup2Click(); });
    opcoes = OpcoesAbertura(QString());
    aplicaOpcoes();
}

TF_DigitacaoPedidoParametroRelatorio::~TF_DigitacaoPedidoParametroRelatorio() = default;

// checkedId() is -1 while nothing is checked. The constructor's call of aplicaOpcoes checks a
// button in both groups, so callers can count on an index of the lists.
int TF_DigitacaoPedidoParametroRelatorio::layout() const { return layouts_->checkedId(); }
int TF_DigitacaoPedidoParametroRelatorio::formato() const { return formatos_->checkedId(); }

// Goes through click() and not setChecked(), so that RadioGroup1Click runs and the layout's rules
// are applied to opcoes. Qt ignores click() on a disabled button, so while the options are locked
// the call changes nothing. indice has to be 0 to 2, as button() returns null for an id it doesn't
// know.
void TF_DigitacaoPedidoParametroRelatorio::setLayout(int indice)
{
    layouts_->button(indice)->click();
}

// Follows the same path as setLayout, through RadioGroup2Click, so a call from code can also bring
// up the notice a user would get for that format.
void TF_DigitacaoPedidoParametroRelatorio::setFormato(int indice)
{
    formatos_->button(indice)->click();
}

// Copies opcoes to the widgets. opcoes is what the print reads, and the buttons only mirror it, so
// code that changes opcoes has to call this afterwards. If a rule keeps format 0 after a click on
// 2, button 0 is checked again here and the exclusive group clears the other.
void TF_DigitacaoPedidoParametroRelatorio::aplicaOpcoes()
{
    layouts_->button(opcoes.layout)->setChecked(true);
    formatos_->button(opcoes.formato)->setChecked(true);
    RadioGroup1->setEnabled(!opcoes.travadas);
    RadioGroup2->setEnabled(!opcoes.travadas);
    // Only the enabled state is set and the tick stays as it was. A disabled box may therefore
    // still be checked, which is why AbrePedidos tests both.
    CheckBox2->setEnabled(opcoes.somenteNaoImpressosHabilitado);
}

// Runs on every showing and replaces opcoes with the opening options of the company's model, so a
// layout or format picked during an earlier showing is not kept.
void TF_DigitacaoPedidoParametroRelatorio::FormShow()
{
    TF_Print_Form5::FormShow();
    opcoes = OpcoesAbertura(MODELO_IMPRESSAO_PEDIDO);
    aplicaOpcoes();
}

void TF_DigitacaoPedidoParametroRelatorio::RadioGroup1Click()
{
    // At this point the button group already holds the clicked layout while opcoes still holds the
    // previous choice; EscolheLayout gets both and its result replaces opcoes as a whole.
    opcoes = EscolheLayout(opcoes, layout());
    aplicaOpcoes();
}

void TF_DigitacaoPedidoParametroRelatorio::RadioGroup2Click()
{
    const std::optional<QString> aviso = EscolheFormato(opcoes, formato());
    // The widgets are brought in line with opcoes before the message is shown, so the window
    // behind it already displays the format that applies, not the one just clicked.
    aplicaOpcoes();
    if (aviso) platform::Messages::padrao(*aviso, QMessageBox::Information);
}

// Brings the rows up to date for one print. Both the page reports and the matrix job read
// Q_Pedidos as left here, and MarcaImpressos later takes its orders from the same rows.
void TF_DigitacaoPedidoParametroRelatorio::AbrePedidos()
{
    // Decides by the report that results from model and layout, not by the layout button alone. A
    // tick left over from "Distribuição" has no effect once "Venda" is chosen, and model B, which
    // replaces the chosen layout, is not narrowed either.
    const bool somenteNaoImpressos = RelatorioEscolhido(MODELO_IMPRESSAO_PEDIDO, opcoes.layout) == RelatorioPedido::Distribuicao
                                     && CheckBox2->isEnabled() && CheckBox2->isChecked();
    Q_Pedidos->close();
    // Bound on every opening, with 0 as well. With 0 the statement's condition is true for any
    // order; with 1 it keeps those whose impresso is null or 0.
    Q_Pedidos->bind(u"SOMENTE_NAO_IMPRESSOS"_s, somenteNaoImpressos ? 1 : 0);
    Q_Pedidos->open();
}

// Expects Q_Pedidos open, since the report is built over that very query and not over a copy made
// here. Callers have to handle the null result of the matrix layout; Imprime does so by taking its
// matrix branch before it calls this.
std::unique_ptr<RelatorioPedidos> TF_DigitacaoPedidoParametroRelatorio::Relatorio()
{
    const RelatorioPedido tipo = RelatorioEscolhido(MODELO_IMPRESSAO_PEDIDO, opcoes.layout);
    if (tipo == RelatorioPedido::Matricial) return nullptr;
    platform::Connection* db = &frame::DataModule_Library->Data_Base.connection();
    // Model B ignores the format on screen: with "Contínuo" (0) in opcoes.formato it still
    // receives FormatoUmPorPagina. The other reports take opcoes.formato as it is.
    const int formatoRelatorio = tipo == RelatorioPedido::ModeloB ? int(FormatoUmPorPagina) : opcoes.formato;
    // The logo function is kept by the report and runs after this method has returned, so it
    // captures the connection pointer by value. A reference to the local variable db would dangle
    // by then.
    auto r = std::make_unique<RelatorioPedidos>(tipo, formatoRelatorio, *Q_Pedidos, [db] { return frame::LogotipoEmpresa(*db); });
    // Goes together with the page count test in Imprime: a print without orders is to yield no
    // pages, which ends the job there without printing or marking.
    r->printIfEmpty = false;
    return r;
}

// Folds the item rows into one entry per order, starting a new one when the key differs from the
// row before. This relies on the statement's ORDER BY sequencial_pedido; unsorted rows would split
// an order into several entries. Rows for order 7 item 1, order 7 item 2 and order 9 without items
// give two entries, with two items and none. The cursor is left at the end.
std::vector<PedidoMatricial> TF_DigitacaoPedidoParametroRelatorio::PedidosMatriciais()
{
    std::vector<PedidoMatricial> pedidos;
    const auto texto = [this](const char* campo) { return Q_Pedidos->field(QLatin1String(campo)).asString(); };
    QVariant atual;
    for (Q_Pedidos->first(); !Q_Pedidos->eof(); Q_Pedidos->next()) {
        const QVariant chave = Q_Pedidos->field(u"SEQUENCIAL_PEDIDO"_s).value();
        // The test for an empty list covers the first row, when atual holds no key yet.
        if (pedidos.empty() || chave != atual) {
            atual = chave;
            PedidoMatricial p;
            p.numeroPedido = texto("NUMERO_PEDIDO");
            p.dataEmissao = Q_Pedidos->field(u"DATA_EMISSAO"_s).value().toDate();
            p.codigoCliente = texto("CODIGO_CLIENTE");
            p.nomeCliente = texto("NOME_CLIENTE");
            p.vendedor = texto("NOME_FANTASIA_REPRESENTANTE");
            p.enderecoNumero = texto("CLIENTE_ENDERECO_NUMERO");
            p.bairro = texto("CLIENTE_BAIRRO");
            p.cidade = texto("CLIENTE_CIDADE");
            p.uf = texto("CLIENTE_UF");
            p.fone = texto("FONE_CLIENTE");
            p.condicaoPagamento = texto("DESCRICAO_CONDICAO_PAGAMENTO");
            p.especieCobranca = texto("ESPECIE_COBRANCA");
            // Taken from the order's first row, which is enough because the statement computes it
            // over the whole order. It is the largest number of decimals in use among the unit
            // prices: 2.50 and 1.125 give 3, as trailing zeros don't count.
            p.qtdeDecimal = Q_Pedidos->field(u"QTDE_DECIMAL"_s).asInteger();
            pedidos.push_back(std::move(p));
        }
        // An order without items comes from the left join as a single row with null item columns.
        // The order itself was added above and stays, with an empty item list; without this test
        // it would get a blank item.
        if (Q_Pedidos->field(u"SEQUENCIAL_ITEM_PEDIDO"_s).isNull()) continue;
        // back() is this row's order, because the block above has just added it whenever the key
        // changed.
        pedidos.back().itens.push_back({texto("CODIGO_PRODUTO"), texto("NOME"), texto("TIPO_UNIDADE_MEDIDA_PRODUTO"),
                                        Q_Pedidos->field(u"QUANTIDADE"_s).asFloat(), Q_Pedidos->field(u"VALOR_UNITARIO"_s).asFloat()});
    }
    return pedidos;
}

// Collects the keys from the rows already loaded instead of querying again, so the orders marked
// are the ones that were printed, even if others have become visible since. It has to run before
// Q_Pedidos is closed or reopened.
void TF_DigitacaoPedidoParametroRelatorio::MarcaImpressos()
{
    QVariantList pedidos;
    for (Q_Pedidos->first(); !Q_Pedidos->eof(); Q_Pedidos->next()) {
        const QVariant chave = Q_Pedidos->field(u"SEQUENCIAL_PEDIDO"_s).value();
        // Comparing with the last key is enough to drop repeats, since the rows of an order are
        // adjacent: 7, 7, 9 becomes 7, 9.
        if (pedidos.isEmpty() || pedidos.last() != chave) pedidos << chave;
    }
    // Without orders it leaves before a transaction is opened.
    if (pedidos.isEmpty()) return;
    platform::Connection& db = frame::DataModule_Library->Data_Base.connection();
    platform::Transaction unidade(db);
    // The keys travel as one array parameter, so a single UPDATE covers the whole job whatever its
    // size.
    db.execute(u"UPDATE tulva_ven.pedido SET impresso = 1 WHERE sequencial_pedido = ANY (CAST(:PEDIDOS AS numeric[]))"_s,
               {{u"PEDIDOS"_s, platform::arrayLiteral(pedidos)}});
    unidade.commit();
}

// Runs a whole job: opens the rows, then either composes matrix pages as positioned text or
// renders a page report, and marks the orders as its last step. Each way out before MarcaImpressos
// leaves IMPRESSO untouched.
void TF_DigitacaoPedidoParametroRelatorio::Imprime(bool visualiza)
{
    // Asked before the query is opened, so a cancelled dialog costs no database work. For a
    // preview the printer is not asked here; the page preview receives PrintDialog1 itself.
    if (!visualiza && !PrintDialog1.Execute(false)) return;
    AbrePedidos();
    const RelatorioPedido tipo = RelatorioEscolhido(MODELO_IMPRESSAO_PEDIDO, opcoes.layout);
    if (tipo == RelatorioPedido::Matricial) {
        // The pages and the printer's line count below both derive from opcoes.formato. They have
        // to stay in step, or text composed for one page height would be sent to another.
        const std::vector<PaginaMatricial> paginas = PaginasMatriciais(PedidosMatriciais(), opcoes.formato);
        platform::MatrixPrinter p;
        p.TamanhoQteLinhas = LinhasPaginaMatricial(opcoes.formato);
        p.TamanhoQteColunas = kColunasMatricial;
        p.TamanhoQteLPP = platform::LinesPerInch::Seis;
        p.FonteTamanhoPadrao = platform::Pitch::S10cpp;
        p.title = u"Impressão de Pedidos"_s;
        p.OpcoesPreview.Preview = visualiza;
        // Applied only to a direct print, since the dialog was confirmed only in that case.
        if (!visualiza) PrintDialog1.applyTo(p);
        p.Abrir();
        for (std::size_t i = 0; i < paginas.size(); ++i) {
            // Page breaks go between pages: three pages make two calls, so the job neither begins
            // nor ends with a blank sheet.
            if (i > 0) p.Novapagina();
            for (const TextoPosicionado& t : paginas[i]) p.Imp(t.linha, t.coluna, t.texto);
        }
        // Fechar's result tells whether the job left. For a preview closed without printing it has
        // to be false, or the orders would be marked unprinted.
        if (p.Fechar()) MarcaImpressos();
        return;
    }
    const std::unique_ptr<RelatorioPedidos> relatorio = Relatorio();
    // Rendered once, and the same pages serve preview and printer, so what the user saw is what is
    // printed. The rows and the time passed in are not read again in between.
    const platform::RenderedReport paginas = relatorio->render(frame::DataServidor());
    if (paginas.pageCount() == 0) return;
    if (visualiza) {
        frame::TF_Preview preview(this);
        const std::optional<platform::PrinterChoice> escolha = preview.Execute(paginas, relatorio->title, true, PrintDialog1);
        // No choice means the preview was closed without printing; leaving here is what keeps
        // those orders unmarked.
        if (!escolha) return;
        platform::printPages(paginas, *escolha, relatorio->title);
    } else {
        platform::printPages(paginas, PrintDialog1, relatorio->title);
    }
    // Reached only after printPages has returned, from either branch. An exception thrown while
    // printing skips the marking.
    MarcaImpressos();
}

void TF_DigitacaoPedidoParametroRelatorio::B_VisualizaClick(QObject*) { Imprime(true); }

void TF_DigitacaoPedidoParametroRelatorio::B_ImprimeClick(QObject*) { Imprime(false); }

} // namespace tulva::orders
