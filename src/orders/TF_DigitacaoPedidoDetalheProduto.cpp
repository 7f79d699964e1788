// "Detalhe Itens": one item of the order, over the order detail's items.
#include "orders/TF_DigitacaoPedidoDetalheProduto.h"

#include "orders/TF_DigitacaoPedido.h"
#include "orders/TF_DigitacaoPedidoDetalhe.h"
#include "frame/Biblioteca.h"
#include "frame/Recusa.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace tulva::orders {

using namespace Qt::StringLiterals;

TF_DigitacaoPedidoDetalheProduto::TF_DigitacaoPedidoDetalheProduto(TF_DigitacaoPedidoDetalhe& p)
    : TF_DetailGrid5(&p), pedido(p)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(u"F_DigitacaoPedidoDetalheProduto"_s);
    setWindowTitle(u"Detalhe Itens"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::DataSource* itens = pedido.DSQ_Item_Pedido;
    const auto f = [itens](const char* nome) { return platform::Bound{itens, QString::fromLatin1(nome)}; };
    const auto texto = [itens](platform::Area& a, const QString& nome, const char* campo, const QString& legenda) {
        auto* t = a.make<platform::DBText>(nome, legenda);
        t->setDataSource(itens);
        t->setDataField(QString::fromLatin1(campo));
        t->setFrameShape(QFrame::StyledPanel);
        return t;
    };

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    PageControl1 = corpo.tabs(u"PageControl1"_s, grow());
    {
        platform::Area geral = corpo.page(PageControl1, u"TabSheet1"_s, u"Geral"_s, Arrange::Column);
        TabSheet1 = geral.widget();
        platform::Area produto = geral.panel(u"pnlProduto"_s, Arrange::Row);
        Codigo_Produto = produto.edit(u"Codigo_Produto"_s, f("CODIGO_PRODUTO"), u"Produto"_s);
        Codigo_Produto->setMaximumWidth(110);
        B_Produto = produto.button(u"B_Produto"_s, u"..."_s);
        B_Produto->setFixedWidth(26);
        DBText_Nome = texto(produto, u"DBText_Nome"_s, "NOME", {});
        produto.stretch();
        platform::Area unidade = geral.panel(u"pnlItemPedidoUnidade"_s, Arrange::Row);
        dbRgTipoUnidadeMedida = unidade.radioGroup(u"dbRgTipoUnidadeMedida"_s, f("TIPO_UNIDADE_MEDIDA"), u"Unidade"_s,
                                                   {u"Unidade"_s, u"Quilos"_s});
        dbRgTipoUnidadeMedida->setItems({u"Unidade"_s, u"Quilos"_s}, {u"U"_s, u"P"_s});
        AdrockDBRadioGroup2 = unidade.radioGroup(u"AdrockDBRadioGroup2"_s, f("MODO_EMBARQUE"), u"Forma Expedição"_s,
                                                 {u"Leitor"_s, u"Manual"_s});
        AdrockDBRadioGroup2->setItems({u"Leitor"_s, u"Manual"_s}, {u"L"_s, u"B"_s});
        DBEdit2 = unidade.numEdit(u"DBEdit2"_s, f("QUANTIDADE"), u"Quantidade"_s);
        DBEdit2->Decimals = 3;
        texto(unidade, u"DBText_Unidade"_s, "DESC_UNIDADE", {});
        unidade.stretch();
        platform::Area valores = geral.panel(u"pnlItemPedidoValores"_s, Arrange::Row);
        DBEdit3 = valores.numEdit(u"DBEdit3"_s, f("VALOR_UNITARIO"), u"Unitário"_s);
        DBEdit3->Decimals = 4;
        Label9 = valores.label(u"Label9"_s, u"Comissão"_s);
        DBEdit1 = valores.numEdit(u"DBEdit1"_s, f("COMISSAO"));
        DBEdit1->Decimals = 2;
        Label12 = valores.label(u"Label12"_s, u"%"_s);
        lbDescMedia = valores.label(u"lbDescMedia"_s, u"Peso Médio :"_s);
        lbMedia = valores.label(u"lbMedia"_s, {});
        DBText_Total = texto(valores, u"DBText_Total"_s, "VALOR_TOTAL", u"Total Item"_s);
        DBText_TotalPedido = texto(valores, u"DBText_TotalPedido"_s, "VALOR_TOTAL_GERAL_PEDIDO", u"Total Pedido"_s);
        valores.stretch();
        geral.stretch();
    }
    {
        platform::Area fat = corpo.page(PageControl1, u"TabSheet3"_s, u"Critério Faturamento"_s, Arrange::Form);
        TabSheet3 = fat.widget();
        DBEdit4 = fat.edit(u"DBEdit4"_s, f("CODIGO_PRODUTO_FATURAMENTO"), u"Produto"_s);
        texto(fat, u"DBText_NomeFaturamento"_s, "NOME_PRODUTO_FATURAMENTO", u"Descrição"_s);
        DBEdit6 = fat.edit(u"DBEdit6"_s, f("UNIDADE_MEDIDA_FATURAMENTO"), u"Unidade"_s);
        texto(fat, u"DBText_UnidadeFaturamento"_s, "DESC_UNIDADE_MEDIDA_FAT", {});
        DBEdit7 = fat.numEdit(u"DBEdit7"_s, f("QUANTIDADE_FATURAMENTO"), u"Quantidade"_s);
        DBEdit7->Decimals = 3;
        DBEdit8 = fat.numEdit(u"DBEdit8"_s, f("VALOR_UNITARIO_FATURAMENTO"), u"Valor Unitário"_s);
        DBEdit8->Decimals = 4;
        DBText8 = texto(fat, u"DBText8"_s, "VALOR_TOTAL_FATURAMENTO", u"Valor Total"_s);
    }
    {
        platform::Area obs = corpo.page(PageControl1, u"tabObs"_s, u"Observação"_s, Arrange::Column);
        tabObs = obs.widget();
        DBMemo_Obs = obs.memo(u"DBMemo_Obs"_s, f("OBSERVACAO"));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Label9, DBEdit1, Label12}) w->setVisible(false);
    FirstTabField = Codigo_Produto;

    Codigo_Produto->onExit = [this](QWidget&) { Codigo_ProdutoExit(); };
    DBEdit2->onExit = [this](QWidget&) { DBEdit2Exit(); };
    DBEdit3->onExit = [this](QWidget&) { DBEdit3Exit(); };
    DBEdit4->onExit = [this](QWidget&) { DBEdit4Exit(); };
    DBEdit7->onExit = [this](QWidget&) { CalculaValorFaturamento(); };
    DBEdit8->onExit = [this](QWidget&) { CalculaValorFaturamento(); };
}

bool TF_DigitacaoPedidoDetalheProduto::inserindo() const
{
    return pedido.Q_Item_Pedido->state() == platform::DatasetState::Insert;
}

bool TF_DigitacaoPedidoDetalheProduto::editando() const
{
    return pedido.Q_Item_Pedido->state() == platform::DatasetState::Edit;
}

QVariant TF_DigitacaoPedidoDetalheProduto::item(const char* campo) const
{
    return pedido.Q_Item_Pedido->field(QLatin1String(campo)).value();
}

void TF_DigitacaoPedidoDetalheProduto::poe(const char* campo, const QVariant& valor)
{
    platform::Query& q = *pedido.Q_Item_Pedido;
    if (q.state() == platform::DatasetState::Browse) q.edit();
    q.field(QLatin1String(campo)).setValue(valor);
}

void TF_DigitacaoPedidoDetalheProduto::FormShow()
{
    platform::Connection& banco = pedido.banco();
    const QVariant empresa = pedido.valor("CODIGO_EMPRESA");
    // The company's default warehouse, when it is one of the company's.
    Codigo_Almoxarifado = banco.scalar(uR"(
        SELECT p.almoxarifado_padrao FROM tulva_ven.parametros p
         WHERE p.codigo_empresa = :empresa
           AND EXISTS (SELECT 1 FROM tulva_mat.v_almoxarifado a
                        WHERE a.codigo_almoxarifado = p.almoxarifado_padrao AND a.codigo_empresa = p.codigo_empresa))"_s,
                                     {{u"empresa"_s, empresa}}).toDouble();
    Old_produto = item("CODIGO_PRODUTO").toString();
    sequencial_produto = item("SEQUENCIAL_PRODUTO").toDouble();
    pedido.old_sequencial_produto = sequencial_produto;
    PageControl1->setCurrentWidget(TabSheet1);
    if (editando()) {
        const QString tipo = item("TIPO_UNIDADE_MEDIDA").toString();
        if (tipo == u"UN") poe("TIPO_UNIDADE_MEDIDA", u"U"_s);
        else if (tipo == u"KG") poe("TIPO_UNIDADE_MEDIDA", u"P"_s);
    }
    CalculaMedia();

    EntradaAbertura a;
    a.fechado = pedido.valor("FECHADO").toInt();
    a.derivado = !platform::isNull(pedido.valor("SEQUENCIAL_PEDIDO_ORIGEM"));
    a.refaturamento = pedido.lista.origem == u"BO"
                      || banco.scalar(uR"(SELECT 1 FROM tulva_ven.devolucao_pedido d
                                           JOIN tulva_ven.devolucao_pedido_refaturado r ON r.id_devolucao_pedido = d.id_devolucao_pedido
                                          WHERE r.sequencial_pedido = :pedido LIMIT 1)"_s,
                                      {{u"pedido"_s, pedido.valor("SEQUENCIAL_PEDIDO")}}).isValid();
    a.quilos = item("TIPO_UNIDADE_MEDIDA").toString() == u"P";
    a.travaQuantidade = item("TRAVA_QTDE_ITEM_REFATURADO").toInt();
    a.simplificada = pedido.lista.ProcessoSimplificadoExpedicaoManual != 0;
    const BloqueioAbertura b = AberturaItem(a);
    Codigo_Produto->setEnabled(b.produto);
    B_Produto->setEnabled(b.produto);
    dbRgTipoUnidadeMedida->setEnabled(b.unidade);
    AdrockDBRadioGroup2->setEnabled(b.modo);
    DBEdit2->setEnabled(b.quantidade);
    if (b.preco) DBEdit3->setEnabled(*b.preco);

    if (editando()) Quantidade = item("QUANTIDADE").toDouble();
    vVisualizaCriterioFat = banco.scalar(u"SELECT habilita_criterio_faturamento FROM tulva_ven.parametros WHERE codigo_empresa = :empresa"_s,
                                         {{u"empresa"_s, empresa}}).toInt();
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet3), vVisualizaCriterioFat == 1);
    vUnidadeMedida = inserindo() || item("TIPO_UNIDADE_MEDIDA").toString() == u"U" ? u"UN"_s : u"KG"_s;
    // An item already stored keeps its product and unit kind.
    if (editando()) {
        for (QWidget* w : std::initializer_list<QWidget*>{dbRgTipoUnidadeMedida, AdrockDBRadioGroup2, Codigo_Produto, B_Produto})
            w->setEnabled(false);
    }
    Gravou = false;
    HabilitaFormaExpedicao();
    if (editando() && DBEdit2->isEnabled()) DBEdit2->setFocus(Qt::OtherFocusReason);
}

void TF_DigitacaoPedidoDetalheProduto::CalculaMedia()
{
    platform::Connection& banco = pedido.banco();
    const platform::Result r = banco.exec(uR"(
        SELECT coalesce(sum(coalesce(quantidade_peso, 0)), 0), coalesce(sum(coalesce(quantidade_expedido, 0)), 0)
          FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = :item)"_s,
                                          {{u"item"_s, item("SEQUENCIAL_ITEM_PEDIDO")}});
    EntradaMedia e;
    e.pesoExpedido = r.value(0, 0).toDouble();
    e.unidadesExpedidas = r.value(0, 1).toDouble();
    e.expedido = item("EXPEDIDO_ITEM").toInt() == 1;
    e.unidade = item("TIPO_UNIDADE_MEDIDA").toString() == u"U" || item("TIPO_UNIDADE_MEDIDA").toString() == u"UN";
    e.codigoUnidadeMedida = item("CODIGO_UNIDADE_MEDIDA").toString();
    e.quantidade = item("QUANTIDADE").toDouble();
    e.pesoLiquido = banco.scalar(u"SELECT peso_liquido FROM tulva_ven.produto WHERE sequencial_produto = :produto"_s,
                                 {{u"produto"_s, sequencial_produto}}).toDouble();
    // The reserved stock's average weight is the stock's reading, still to come; the net weight stands.
    const Media m = orders::CalculaMedia(e);
    xPeso = m.xPeso;
    MediaQuantidade = m.mediaQuantidade;
    MediaPeso = m.mediaPeso;
    lbDescMedia->setText(m.descricao);
    lbMedia->setText(m.texto);
}

void TF_DigitacaoPedidoDetalheProduto::Valor_Total()
{
    CalculaMedia();
    EntradaValorTotal e;
    e.valorUnitario = item("VALOR_UNITARIO").toDouble();
    e.quantidade = item("QUANTIDADE").toDouble();
    e.quilos = item("TIPO_UNIDADE_MEDIDA").toString() == u"P";
    e.codigoUnidadeMedida = item("CODIGO_UNIDADE_MEDIDA").toString();
    e.xPeso = xPeso;
    e.desconto = item("DESCONTO").toDouble();
    e.moedaEstrangeira = frame::LeConfig(pedido.banco(), u"codigo_pais_empresa"_s).toDouble() == 5860
                         && frame::LeConfig(pedido.banco(), u"moeda_estrangeira1"_s).toDouble() == TF_DigitacaoPedidoDetalhe::IndiceDolarTabela;
    poe("VALOR_TOTAL", orders::Valor_Total(e));
}

void TF_DigitacaoPedidoDetalheProduto::VerificaExpedicao()
{
    const bool unidade = item("TIPO_UNIDADE_MEDIDA").toString() == u"U";
    const QVariant expedida = pedido.banco().scalar(
        unidade ? u"SELECT coalesce(sum(coalesce(quantidade_expedido, 0)), 0) FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = :item"_s
                : u"SELECT coalesce(sum(coalesce(quantidade_peso, 0)), 0) FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = :item"_s,
        {{u"item"_s, item("SEQUENCIAL_ITEM_PEDIDO")}});
    if (const auto erro = orders::VerificaExpedicao(expedida.toDouble(), item("QUANTIDADE").toDouble(), pedido.lista.origem))
        throw platform::Error(*erro);
}

bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarFormaExpedicao()
{
    platform::Connection& banco = pedido.banco();
    const QVariant empresa = pedido.valor("CODIGO_EMPRESA");
    const int bloqueia = banco.scalar(u"SELECT bloqueia_forma_expedicao FROM tulva_ven.parametros WHERE codigo_empresa = :empresa"_s,
                                      {{u"empresa"_s, empresa}}).toInt();
    const bool listado = bloqueia == 1
                         && banco.scalar(uR"(SELECT 1 FROM tulva_ven.usuario_forma_expedicao
                                              WHERE codigo_empresa = :empresa AND upper(usuario) = upper(tulva.usuario_banco()))"_s,
                                         {{u"empresa"_s, empresa}}).isValid();
    return orders::PermiteAlterarFormaExpedicao(bloqueia, listado, pedido.valor("BLOQUEIA_FORMA_EXPEDICAO").toDouble());
}

void TF_DigitacaoPedidoDetalheProduto::HabilitaFormaExpedicao()
{
    const bool simplificada = pedido.lista.ProcessoSimplificadoExpedicaoManual != 0;
    AdrockDBRadioGroup2->setEnabled(!simplificada && PermiteAlterarFormaExpedicao() && !editando());
}

void TF_DigitacaoPedidoDetalheProduto::FocaEditAposMensagem()
{
    QWidget* alvo = inserindo() ? static_cast<QWidget*>(Codigo_Produto) : editando() ? static_cast<QWidget*>(DBEdit2) : nullptr;
    if (alvo && alvo->isEnabled() && alvo->isVisible()) alvo->setFocus(Qt::OtherFocusReason);
}

void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoExit()
{
    const QString codigo = Codigo_Produto->text().trimmed();
    if (codigo.isEmpty()) return;
    platform::Connection& banco = pedido.banco();
    New_produto = item("CODIGO_PRODUTO").toString();
    const double tabela = pedido.valor("SEQUENCIAL_TABELA_PRECO").toDouble();
    const bool porCondicao = pedido.valor("TIPO_PRECO").toString() == u"CO";
    // The product must be priced in the item's table (of the order's condition for a table by
    // condition; among the return note's materials for an order with one).
    const platform::Result p = banco.exec(uR"(
        SELECT pr.sequencial_produto, pr.descricao, pr.sequencial_linha, pr.tipo_unidade_expedicao, pr.forma_expedicao_padrao,
               coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida) AS codigo_unidade_medida, um.descricao AS desc_unidade_produto,
               m.tipo_material, pr.codigo_material, pr.permite_carregar_producao_dia
          FROM tulva_ven.produto pr
          JOIN tulva_ven.item_preco ip ON ip.sequencial_produto = pr.sequencial_produto AND ip.sequencial_tabela_preco = :tabela
          LEFT JOIN tulva_mat.unidade_medida um ON um.codigo_unidade_medida = pr.codigo_unidade_medida
          LEFT JOIN tulva_mat.material m ON m.codigo_material = pr.codigo_material
         WHERE pr.codigo_produto = CAST(:codigo AS numeric)
           AND (NOT :por_condicao OR ip.sequencial_condicao_pagamento = :condicao)
           AND (coalesce(CAST(:nota AS numeric), 0) = 0
                OR pr.codigo_material IN (SELECT e.codigo_material FROM tulva_mat.item_entrada e
                                           WHERE e.sequencial_nota_entrada = CAST(:nota AS numeric)))
         LIMIT 1)"_s,
                                          {{u"tabela"_s, tabela}, {u"codigo"_s, codigo}, {u"por_condicao"_s, porCondicao},
                                           {u"condicao"_s, pedido.valor("SEQUENCIAL_CONDICAO_PAGAMENTO")},
                                           {u"nota"_s, pedido.valor("NOTA_DEVOLUCAO")}});
    if (p.rowCount() == 0) {
        poe("CODIGO_PRODUTO", QVariant());
        poe("NOME", QVariant());
        Codigo_Produto->setFocus(Qt::OtherFocusReason);
        frame::MostraRecusa(this, {u"Este produto não pertence à tabela de preço selecionada ! "_s, {}, u"Codigo_Produto"_s,
                                   QMessageBox::Warning, {}});
    }
    const bool semNota = pedido.valor("NOTA_DEVOLUCAO").toDouble() <= 0;
    if (inserindo() && codigo != Old_produto && semNota) {
        const ModoEmbarqueProduto modo =
            ModoEmbarqueNovoProduto(p.value(0, u"tipo_material"_s).toString(), pedido.lista.ProcessoSimplificadoExpedicaoManual != 0,
                                    false, p.value(0, u"forma_expedicao_padrao"_s).toString());
        if (modo.grupoBloqueado) AdrockDBRadioGroup2->setEnabled(false);
        poe("MODO_EMBARQUE", modo.modo);
        poe("DESC_UNIDADE_PRODUTO", p.value(0, u"desc_unidade_produto"_s));
        const QString tipo = p.value(0, u"tipo_unidade_expedicao"_s).toString();
        poe("TIPO_UNIDADE_MEDIDA", tipo.isEmpty() ? u"U"_s : tipo);
        poe("CODIGO_UNIDADE_MEDIDA", p.value(0, u"codigo_unidade_medida"_s));
    }
    // The product's line must be released to the order's agent.
    const bool linhaLiberada = banco.scalar(uR"(SELECT 1 FROM tulva_ven.linha_representante
                                                 WHERE sequencial_linha = :linha AND codigo_representante = :agente)"_s,
                                            {{u"linha"_s, p.value(0, u"sequencial_linha"_s)},
                                             {u"agente"_s, pedido.valor("CODIGO_REPRESENTANTE")}})
                                   .isValid();
    if (!linhaLiberada) {
        frame::AvisaRecusa(this, {u"Este produto pertence a uma linha que não está liberada para o agente.\rVerifique as preferências "
                                  u"do cadastro do agente."_s,
                                  {}, u"Codigo_Produto"_s, QMessageBox::Warning, {}});
        poe("CODIGO_PRODUTO", QVariant());
        return;
    }
    if (Old_produto != codigo) poe("PERMITE_CARREGAR_PRODUCAO_DIA", p.value(0, u"permite_carregar_producao_dia"_s));
    poe("NOME", p.value(0, u"descricao"_s));
    // A material whose newest block row is 'B' cannot be sold.
    const QString bloqueio = banco.scalar(uR"(SELECT tipo FROM tulva_mat.historico_bloqueio_material
                                                WHERE codigo_material = :material ORDER BY data DESC LIMIT 1)"_s,
                                          {{u"material"_s, p.value(0, u"codigo_material"_s)}})
                                 .toString();
    if (bloqueio == u"B")
        frame::MostraRecusa(this, {u"Não é possível realizar esta operação com um material bloqueado"_s, {}, u"Codigo_Produto"_s,
                                   QMessageBox::Warning, u"Material bloqueado"_s});
    sequencial_produto = p.value(0, u"sequencial_produto"_s).toDouble();
    poe("SEQUENCIAL_PRODUTO", sequencial_produto);
    // The price proposal, the commission proposal, the stock boxes and the campaign's
    // availability are the item prices' and stock's steps, still to come.
    HabilitaFormaExpedicao();
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit2Exit()
{
    VerificaExpedicao();
    New_quantidade = item("QUANTIDADE").toDouble();
    if ((editando() || inserindo()) && Old_quantidade != New_quantidade) Valor_Total();
    Old_quantidade = New_quantidade;
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit3Exit()
{
    Valor_Total();
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit4Exit()
{
    const QVariant codigo = item("CODIGO_PRODUTO_FATURAMENTO");
    const platform::Result r = pedido.banco().exec(
        u"SELECT sequencial_produto, descricao FROM tulva_ven.produto WHERE codigo_produto = CAST(:codigo AS numeric) LIMIT 1"_s,
        {{u"codigo"_s, platform::isNull(codigo) ? QVariant() : QVariant(codigo.toString())}});
    poe("NOME_PRODUTO_FATURAMENTO", r.rowCount() ? r.value(0, 1) : QVariant());
}

void TF_DigitacaoPedidoDetalheProduto::CalculaValorFaturamento()
{
    poe("VALOR_TOTAL_FATURAMENTO", item("VALOR_UNITARIO_FATURAMENTO").toDouble() * item("QUANTIDADE_FATURAMENTO").toDouble());
}

void TF_DigitacaoPedidoDetalheProduto::Grava()
{
    const bool novo = inserindo();
    const QVariantMap digitado = novo ? pedido.ValoresItem() : QVariantMap();
    try {
        TF_DetailGrid5::Grava();
    } catch (...) {
        // A new item whose unit failed after its row was posted never reached the database: it
        // is given back as the new row it was, with what was typed.
        if (novo && !inserindo()) pedido.DevolveItemNovo(digitado);
        throw;
    }
    pedido.ItemGravado(*this);
}

void TF_DigitacaoPedidoDetalheProduto::B_GravaClick()
{
    if (Gravou) return;
    ExecutaOnExit();
    if (Codigo_Produto->text().trimmed().isEmpty()) {
        FocaEditAposMensagem();
        frame::MostraRecusa(this, {u"Informe os dados antes de gravar !"_s, {}, {}, QMessageBox::Warning, {}});
    }
    Valor_Total();
    Gravou = true;
    try {
        TF_DetailGrid5::B_GravaClick();
    } catch (...) {
        Gravou = false;
        throw;
    }
}

} // namespace tulva::orders
