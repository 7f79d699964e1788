/*
 * Builds the window in which an imported supplier document is completed and saved, and carries
 * data between its widgets and a MotorImportacao. One constructor serves three generations: the
 * generation and the engine's profile decide which controls exist, so several widget pointers stay
 * null in some forms and are tested before use. The grids work directly on the engine's in-memory
 * datasets, while the header boxes are copied by hand into motor_->tela before an engine step and
 * shown again by the mostra methods. The engine reaches the window through callbacks set in the
 * constructor, so the window must exist before the document is loaded.
 */
#include "entry_notes/xml_import/TF_Nota_Entrada_DE_PARA_Produtos.h"

#include "entry_notes/xml_import/DanfeImportacao.h"
#include "entry_notes/xml_import/TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "entry_notes/xml_import/RelatorioDivergencia.h"
#include "entry_notes/xml_import/OrdensCompra.h"
#include "frame/Controles.h"
#include "frame/PesquisaComum.h"
#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal5.h"

#include "platform/DBControls.h"
#include "platform/Dialogs.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QDateEdit>

#include <algorithm>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

namespace {

using platform::GridColumn;

// A column that takes no typing. The field name is plain ASCII, but the title carries accents and
// must be read as UTF-8: as Latin-1, "Código" would show two wrong characters for the "ó".
GridColumn ro(const char* campo, const char* titulo, int largura = 70)
{
    GridColumn c{QString::fromLatin1(campo), QString::fromUtf8(titulo), largura};
    c.readOnly = true;
    return c;
}

GridColumn editavel(const char* campo, const char* titulo, int largura = 60)
{
    // Like ro but open to typing and narrower by default. A column that needs more, such as a
    // footer sum or a per-row rule, gets it from the caller afterwards.
    return GridColumn{QString::fromLatin1(campo), QString::fromUtf8(titulo), largura};
}

// The oldest form's "Itens Compra": every item of the orders listed under selection key 0.
const char* const kItensCompra = R"(
SELECT i.ano_ordem_compra::text || '/' || i.numero_ordem_compra::text AS "ORDEM_COMPRA", i.codigo_material AS "CODIGO_MATERIAL",
       m.nome AS "DESCRICAO", i.quantidade AS "QUANTIDADE", m.codigo_unidade_medida AS "CODIGO_UNIDADE_MEDIDA",
       i.valor_unitario AS "VALOR_UNITARIO", i.valor_total AS "VALOR_TOTAL"
  FROM tulva_mat.item_compra i
  LEFT JOIN tulva_mat.v_material m ON m.codigo_material = i.codigo_material
 WHERE i.ano_ordem_compra::text || '/' || i.numero_ordem_compra::text IN (SELECT caracter FROM tulva.clausula_in WHERE chave = 0)
 ORDER BY i.ano_ordem_compra, i.numero_ordem_compra, i.codigo_material)";

// A date box's day as the engine keeps it, empty while the box shows no date.
QString textoData(const QDateEdit* d)
{
    // A QDateEdit always holds some date, so its minimum, 01/01/1900, stands for "empty" and can't
    // be used as a real day. 5 March 2024 gives "05/03/2024", the same format mostraCarga and
    // mostraContrato parse back.
    return d->date() == d->minimumDate() ? QString() : d->date().toString(u"dd/MM/yyyy"_s);
}

// The lookup columns hinted "Pesquisar (F3)": the item grid's (where F3 presses any lookup
// button) and the distribution's two codes.
const QStringList kColunasF3 = {u"ProdutoPara"_s, u"CfopPara"_s, u"IcmsPara"_s, u"IpiPara"_s, u"CofinsPara"_s,
                                u"CodigoContaContabil"_s, u"CodigoObjetoCusto"_s};

} // namespace

// The engine is made in the initialiser list because the body reads its profile from the first
// lines on. Nearly every callback given to it captures this window; as the window owns the engine,
// neither is used without the other.
JanelaImportacao::JanelaImportacao(Geracao geracao, platform::Connection& banco, QWidget* parent)
    : TF_DetailGrid5(parent), motor_(std::make_unique<MotorImportacao>(geracao, banco))
{
    using platform::Arrange, platform::at, platform::grow;
    const PerfilGeracao& p = motor_->perfil();
    const bool v3 = geracao == Geracao::V3;
    // Drops the first letter of the class text, so "TF_X" would name the window "F_X".
    setObjectName(QString::fromLatin1(p.classe).mid(1));
    setWindowTitle(QString::fromUtf8(p.titulo));
    setSizeGripEnabled(true);
    setWindowState(windowState() | Qt::WindowMaximized);
    // FormClose: the form frees itself on closing; one without an owner is its creator's to free.
    if (parent) setAttribute(Qt::WA_DeleteOnClose);
    // A saved note ends the form, with or without the console's hand-over (which puts its own
    // close here).
    motor_->fechaImportacao = [this] { close(); };
    B_Novo->setText(u"&Imprimir Divergencias"_s);
    EscondeBotao(B_Novo);
    B_Grava->setText(QString::fromUtf8(p.botaoGravar));
    if (Novo1) Novo1->setVisible(false);
    if (Modifica1) Modifica1->setVisible(false);

    platform::FormBuilder ui(this);
    MotorImportacao& m = *motor_;
    // A lookup column: its button runs the lookup of its field (the item-grid work fills it).
    const auto busca = [this](const char* campo, const char* titulo, int largura = 70) {
        GridColumn c = ro(campo, titulo, largura);
        const QString nome = QString::fromLatin1(campo);
        // The button looks up BotaoPesquisaClick when pressed, not now, because the handler is
        // assigned only further down. The field name is copied into the lambda for the same later
        // use.
        c.onButton = [this, nome] {
            if (BotaoPesquisaClick) BotaoPesquisaClick(nome);
        };
        if (kColunasF3.contains(nome)) c.buttonHint = u"Pesquisar (F3)"_s;
        return c;
    };
    // Every lookup button: its kind's list, the choice through the field's rules; the tax
    // lookups end silently under automatic entry taxes.
    BotaoPesquisaClick = [this](const QString& campo) {
        const int tipo = tipoPesquisa(campo);
        // A negative kind means the field has no lookup. Kinds 1 to 4 stop here while the rules
        // supply the taxes; any other kind goes on to its list.
        if (tipo < 0 || (tipo >= 1 && tipo <= 4 && motor_->impostosPelasRegras())) return;
        const QString codigo = pesquisaCampo(tipo);
        // An empty code means the user cancelled or the kind has no list, and the row stays as it
        // is. A chosen code goes through the engine, so the field's own rules run as well as the
        // assignment.
        if (!codigo.isEmpty()) motor_->aplicaPesquisa(campo, codigo);
    };
    // The memo shows the engine's lines.
    m.mostraOrdensCompra = [this] {
        // The memo is created later in this constructor, hence the test before it is filled.
        if (Memo_OrdemCompra) Memo_OrdemCompra->setPlainText(motor_->OrdensCompra.join(u'\n'));
    };
    // The data sources bind the grids to the engine's own datasets. A row the engine adds or
    // changes shows without copying, and what is typed in a grid is already in the engine.
    platform::DataSource* DataSource = ui.source(u"DataSource"_s, &m.RxMemoryData);
    platform::DataSource* Ds_Titulos = ui.source(u"Ds_Titulos"_s, &m.RxMTitulos);
    platform::DataSource* DS_DocRelacionados = ui.source(u"DS_DocRelacionados"_s, &m.RxMemoryDocRelacionados);
    platform::DataSource* DS_DistribuicaoCusto = ui.source(u"DS_DistribuicaoCusto"_s, &m.RxMDistribuicaoCusto);
    platform::DataSource* DS_OrdemCompra = ui.source(u"DS_OrdemCompra"_s, &m.RxMemoryOrdemCompra);
    platform::DataSource* DS_BO = ui.source(u"DS_BO"_s, &m.RxMemoryBO);
    platform::DataSource* DS_OcAnimais = ui.source(u"DS_OcAnimais"_s, &m.RxMemoryOcAnimais);

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    // The header: the document, the dates and the category; on the right the four link boxes.
    platform::Area topo = corpo.panel(u"Panel_Dados"_s, Arrange::Row);
    platform::Area dados = topo.nested(Arrange::Grid, grow());
    L_Documento = dados.display(u"L_Documento"_s, u"Nota Entrada"_s, at(0, 1));
    L_Remetente = dados.display(u"L_Remetente"_s, u"Remetente"_s, at(1, 1, 1, 4));
    L_Valor = dados.display(u"L_Valor"_s, u"Valor"_s, at(0, 3));
    edt_DataEmi = dados.date(u"edt_DataEmi"_s, u"Data Emissão"_s, at(2, 1));
    edt_Data = dados.date(u"edt_Data"_s, u"Data Entrada"_s, at(2, 3));
    // Both dates start empty: the entry date is the user's to type, the emission date the load's.
    for (QDateEdit* d : {edt_DataEmi, edt_Data}) {
        // QDateEdit shows its special text only while the date equals the minimum, so the minimum,
        // the blank text and the starting date have to be set together. textoData reads that state
        // back as an empty string.
        d->setMinimumDate(QDate(1900, 1, 1));
        d->setSpecialValueText(u" "_s);
        d->setDate(d->minimumDate());
    }
    edt_CategoriaEntrada = dados.make<platform::TNumEdit>(u"edt_CategoriaEntrada"_s, u"Categoria de Entrada"_s, at(3, 1));
    b_Pesquisa = dados.button(u"b_Pesquisa"_s, u"..."_s, at(3, 2));
    {
        // Every form: the category step on leaving the field; a refusal keeps the focus there. F3
        // in the field presses the lookup button.
        edt_CategoriaEntrada->onExit = [this](QWidget&) { edt_CategoriaEntradaExit(); };
        ui.on(b_Pesquisa, [this] { b_PesquisaClick(); });
        // WidgetShortcut limits this F3 to the moment the field itself has the focus. The window
        // has several F3 shortcuts; with overlapping ranges Qt would call the key ambiguous and
        // emit activated for none of them.
        auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), edt_CategoriaEntrada, nullptr, nullptr, Qt::WidgetShortcut);
        ui.on(f3, &QShortcut::activated, [this] { b_Pesquisa->click(); });
    }
    lblCategoria = dados.label(u"lblCategoria"_s, {}, at(3, 3, 1, 2));
    btnPreview = dados.button(u"btnPreview"_s, u"&DANFE"_s, at(0, 4));
    // The divergence report, one per form (its logo read once); the oldest form's DANFE key is
    // the one the XML import dialog gave it (ChaveNFe).
    motor_->B_NovoClick = [relatorio = std::make_shared<RelatorioDivergencia>(banco)](MotorImportacao& m) {
        // The report is held by a shared_ptr because std::function needs a copyable target, which
        // a lambda owning a unique_ptr is not. It lives as long as this callback does.
        relatorio->Imprime(m.CodigoEmpresa);
    };
    // The key is picked at the click and not while the window is built, since the load fills it
    // later. The connection is captured by reference and must outlive the window.
    ui.on(btnPreview, [this, &banco] { AbreDanfe(banco, motor_->CodigoEmpresa, motor_->perfil().geracao == Geracao::V1 ? motor_->ChaveNFe : motor_->nChaveAcesso); });
    if (p.preenchimentoEColunas) Label8 = dados.label(u"Label8"_s, u"*Agrupar Qtde: Não somar a quantidade ao fazer a importação"_s, at(4, 0, 1, 5));
    if (p.preenchimentoEColunas)
        lbPreenchimento = dados.label(u"lbPreenchimento"_s, u"* Preencher a Data de Entrada e Categoria para os ítens serem exibidos"_s, at(5, 0, 1, 5));
    if (!v3) {
        platform::Area oc = dados.nested(Arrange::Row, at(6, 0, 1, 5));
        Memo_OrdemCompra = oc.make<QPlainTextEdit>(u"Memo_OrdemCompra"_s);
        Memo_OrdemCompra->setEnabled(false);
        Memo_OrdemCompra->setMaximumHeight(40);
        B_OrdemCompra = oc.button(u"B_OrdemCompra"_s, u"..."_s);
        B_LimpaOC = oc.button(u"B_LimpaOC"_s, u"Limpar"_s);
        // Grouped so that mostraCarga can show or hide the four together. In V3 this block doesn't
        // run and the list stays empty, so that loop has nothing to do there.
        controlesOC_ = {oc.label(u"Label_OrdemCompra"_s, u"Ordem Compra"_s), Memo_OrdemCompra, B_OrdemCompra, B_LimpaOC};
        ui.on(B_OrdemCompra, [this] { adicionaOrdemCompraClick(); });
        ui.on(B_LimpaOC, [this] { motor_->limpaOrdensCompra(); });
    }
    if (p.passoCategoria.preenchimento) {
        // edt_CategoriaEntradaChange and the entry date's changes: the hint by the typed values;
        // in the newest form a committed entry date decides automatic entry taxes again.
        const auto dica = [this] {
            // Judged by what is in the boxes at this moment, not by the engine's copy, which is
            // updated only when a field is left.
            if (lbPreenchimento) lbPreenchimento->setVisible(faltaPreenchimento(textoData(edt_Data), edt_CategoriaEntrada->text()));
        };
        ui.on(edt_CategoriaEntrada, &QLineEdit::textChanged, dica);
        ui.on(edt_Data, &QDateEdit::dateChanged, dica);
        // dateChanged also fires for the values passed through while typing, editingFinished only
        // when the date is committed. The tax decision hangs on the latter, so it isn't made for a
        // half-typed date.
        ui.on(edt_Data, &QDateEdit::editingFinished, [this, dica, v3] {
            dica();
            if (!v3) return;
            MotorImportacao& m = *motor_;
            // The hook works on tela, so the date on screen must be copied there first. Afterwards
            // the button follows the flag the hook may have changed.
            m.tela.edt_Data = textoData(edt_Data);
            if (m.HabilitaDesabilitaImpostoEntradaAutomatico) m.HabilitaDesabilitaImpostoEntradaAutomatico(m);
            if (btnVisualizaRegrasImpostos) btnVisualizaRegrasImpostos->setVisible(m.tela.btnVisualizaRegrasImpostos);
        });
    }
    platform::Area direito = topo.panel(u"pnTopoDireito"_s, Arrange::Row);
    pnTopoDireito = direito.widget();
    if (v3) {
        platform::Area oc = direito.group(u"gbOrdemCompra"_s, u"Ordem Compra"_s, Arrange::Column);
        gbOrdemCompra = oc.as<QGroupBox>();
        oc.grid(u"grd_OC"_s, DS_OrdemCompra,
                {ro("ANO_ORDEM_COMPRA", "Ano", 40), ro("NUMERO_ORDEM_COMPRA", "Número"), ro("CODIGO_EMPENHO", "Conta Contábil"),
                 ro("PRAZO_PAGAMENTO", "Prazo Pagamento", 120)});
        b_add_ordem = oc.button(u"b_add_ordem"_s, u"+"_s, {}, u"Adiciona registro "_s);
        b_exclui_ordem = oc.button(u"b_exclui_ordem"_s, u"-"_s, {}, u"Exclui registro "_s);
        ui.on(b_add_ordem, [this] { adicionaOrdemCompraClick(); });
        ui.on(b_exclui_ordem, [this] {
            if (platform::Messages::confirmacao(u"Confirma exclusão do registro selecionado?"_s)) motor_->excluiOrdemCompra();
        });
        Memo_OrdemCompra = oc.make<QPlainTextEdit>(u"Memo_OrdemCompra"_s);
        Memo_OrdemCompra->setEnabled(false);
        // In this form the grid shows the orders. The memo exists because mostraOrdensCompra fills
        // it in every generation, and it stays out of sight.
        Memo_OrdemCompra->setVisible(false);
        platform::Area bo = direito.group(u"gbBoletimOcorrencia"_s, u"Boletim Ocorrência"_s, Arrange::Column);
        gbBoletimOcorrencia = bo.as<QGroupBox>();
        grd_BoletimOcorrencia = bo.grid(u"grd_BoletimOcorrencia"_s, DS_BO,
                {ro("ID_BOLETIM_OCORRENCIA_DEV", "B.O."), ro("DATA", "Data", 120), ro("SEQUENCIAL_PEDIDO", "Pedido"), ro("NF", "N.F."),
                 ro("TIPO_DEVOLUCAO", "Tipo Devolução")});
        // In this format text mm is the month and nn the minutes.
        m.RxMemoryBO[u"DATA"_s].displayFormat = u"dd/mm/yyyy hh:nn"_s;
        btnAdicionaBO = bo.button(u"btnAdicionaBO"_s, u"+"_s, {}, u"Adiciona registro "_s);
        btnExcluiBO = bo.button(u"btnExcluiBO"_s, u"-"_s, {}, u"Exclui registro "_s);
        ui.on(btnAdicionaBO, [this] {
            // A false answer ends the click before the search opens. After the search, escolhido
            // is still null when nothing was chosen, and no occurrence is added.
            if (!motor_->clienteBoletim()) return;
            QVariant escolhido;
            frame::TF_PesquisaGlobal5 pesquisa(this);
            pesquisa.Open(MotorImportacao::sqlPesquisaBoletim(), motor_->parametrosPesquisaBoletim(), 1, escolhido, {}, frame::pgWordSearch, 1, 1);
            if (!escolhido.isNull()) motor_->adicionaBoletim(escolhido);
        });
        ui.on(btnExcluiBO, [this] {
            // Tested before the question, so that the user isn't asked to confirm a removal from
            // an empty list.
            if (motor_->RxMemoryBO.recordCount() == 0) return;
            if (platform::Messages::confirmacao(u"Confirma exclusão do registro selecionado?"_s)) motor_->RxMemoryBO.remove();
        });
        platform::Area regra = bo.group(u"GRB_RegraFinanceira"_s, u"Regra Financeira"_s, Arrange::Column);
        GRB_RegraFinanceira = regra.as<QGroupBox>();
        cxDB_RegraFinanceira = regra.radioGroup(u"cxDB_RegraFinanceira"_s, {}, {}, {});
        // The two lists run in parallel: the first label goes with "R", the second with "C".
        // B_GravaClick selects index 0 for "R", so a new order here has to be followed there.
        cxDB_RegraFinanceira->setItems({u"Reembolso"_s, u"Compensação"_s}, {u"R"_s, u"C"_s});
        cxDB_RegraFinanceira->setColumns(2);
        platform::Area ga = direito.group(u"gbOrdemCompraAnimais"_s, u"Ordem Compra Animais"_s, Arrange::Column);
        gbOrdemCompraAnimais = ga.as<QGroupBox>();
        grd_OrdCompAnimais = ga.grid(u"grd_OrdCompAnimais"_s, DS_OcAnimais,
                {ro("ID_ORDEM_COMPRA_GADO", "Número"), ro("PECUARISTA", "Pecuarista", 120), ro("PROPRIEDADE", "Propriedade", 100),
                 ro("VALOR_TOTAL", "Valor Total")});
        m.RxMemoryOcAnimais[u"VALOR_TOTAL"_s].displayFormat = u"###,###,##0.00"_s;
        btnAdicionaOcAnimais = ga.button(u"btnAdicionaOcAnimais"_s, u"+"_s);
        btnExcluiOcAnimais = ga.button(u"btnExcluiOcAnimais"_s, u"-"_s);
        ui.on(btnAdicionaOcAnimais, [this] {
            grd_OrdCompAnimais->setFocus();
            QVariant escolhida;
            frame::TF_PesquisaGlobal5 pesquisa(this);
            pesquisa.Open(MotorImportacao::sqlPesquisaOcAnimais(), {}, 1, escolhida, {}, frame::pgWordSearch, 1, 4);
            if (!escolhida.isNull()) motor_->adicionaOcAnimais(escolhida);
        });
        ui.on(btnExcluiOcAnimais, [this] {
            if (motor_->RxMemoryOcAnimais.recordCount() == 0) return;
            if (platform::Messages::confirmacao(u"Confirma exclusão do registro selecionado?"_s)) motor_->RxMemoryOcAnimais.remove();
        });
        platform::Area cd = direito.group(u"gbContratoDespesas"_s, u"Contrato Despesas"_s, Arrange::Grid);
        gbContratoDespesas = cd.as<QGroupBox>();
        edtContrato = cd.lineEdit(u"edtContrato"_s, u"Contrato"_s, at(0, 1));
        edtContrato->setAlignment(Qt::AlignRight);
        btnContrato = cd.button(u"btnContrato"_s, u"..."_s, at(0, 2));
        txtContrato = cd.label(u"txtContrato"_s, {}, at(0, 3));
        edtParcela = cd.lineEdit(u"edtParcela"_s, u"Parcela"_s, at(1, 1));
        edtParcela->setAlignment(Qt::AlignRight);
        edtParcela->setEnabled(false); // filled by its lookup only
        btnParcela = cd.button(u"btnParcela"_s, u"..."_s, at(1, 2));
        txtValor = cd.display(u"txtValor"_s, u"Valor"_s, at(2, 1));
        edtDataVencimento = cd.date(u"edtDataVencimento"_s, u"Vencimento"_s, at(3, 1));
        // The same empty-date convention as in the header: the minimum date shows as blank,
        // textoData turns it into an empty string and mostraContrato goes back to it when there is
        // no due date.
        edtDataVencimento->setMinimumDate(QDate(1900, 1, 1));
        edtDataVencimento->setSpecialValueText(u" "_s);
        edtDataVencimento->setDate(edtDataVencimento->minimumDate());
        ui.on(btnContrato, [this] { btnContratoClick(); });
        ui.on(edtContrato, &QLineEdit::editingFinished, [this] { edtContratoExit(); });
        ui.on(btnParcela, [this] { btnParcelaClick(); });
        ui.on(edtParcela, &QLineEdit::editingFinished, [this] {
            // The round each contract step makes: box to tela, the engine's step, then tela back
            // to the boxes, because the step may have filled or cleared several of them.
            motor_->tela.edtParcela = edtParcela->text();
            motor_->edtParcelaExit();
            mostraContrato();
        });
        ui.on(edtDataVencimento, &QDateEdit::editingFinished, [this] {
            MotorImportacao& m = *motor_;
            // Both dates are refreshed before the step, so the engine compares nothing older than
            // what the screen shows.
            m.tela.edtDataVencimento = textoData(edtDataVencimento);
            m.tela.edt_Data = textoData(edt_Data);
            m.edtDataVencimentoExit();
        });
        // F3 in the contract and instalment boxes presses their lookup button when it is enabled.
        for (auto [campo, botao] : {std::pair{static_cast<QWidget*>(edtContrato), btnContrato}, std::pair{static_cast<QWidget*>(edtParcela), btnParcela}}) {
            auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), campo, nullptr, nullptr, Qt::WidgetShortcut);
            ui.on(f3, &QShortcut::activated, [botao] {
                if (botao->isEnabled()) botao->click();
            });
        }
        // Hidden until a category step says which of them apply; mostraCategoria then sets each
        // from telaCategoria.paineis.
        for (QGroupBox* g : {gbOrdemCompra, gbBoletimOcorrencia, gbOrdemCompraAnimais, gbContratoDespesas}) g->setVisible(false);
    }

    // The body: the item grid, its bands and footer; the titles, the distribution and the
    // referenced documents below it.
    platform::Area vencimentos = corpo.panel(u"pnlVencimentos"_s, Arrange::Column, grow());
    // Column order matters: a band covers the next columns in the list by count alone. A column
    // added in the wrong place shifts every band title after it.
    QList<GridColumn> itens = {ro("ProdutoDe", "Código"), ro("ProdutoDescricao", "Descrição", 200), ro("ProdutoQtde", "Qtde"),
                               editavel("UnidadeMedida", "Und", 40), ro("ProdutoUnitario", "Unitário"),
                               ro("ProdutoValor", v3 || geracao == Geracao::V2 ? "Valor Bruto" : "Valor")};
    QList<platform::GridBand> bandas;
    if (geracao != Geracao::V1) {
        GridColumn liquido = ro("ProdutoValorLiquido", "Valor Líquido", 90);
        liquido.footerSum = true;
        liquido.footerFormat = u"###,###,###,##0.00"_s;
        itens << liquido;
    }
    bandas << platform::GridBand{u"Itens"_s, int(itens.size())};
    // The count before the group starts. The band's width is the difference at its end, so columns
    // that depend on the generation are counted without listing the cases again.
    const int antesMaterial = int(itens.size());
    itens << busca("ProdutoPara", "Código") << ro("DescricaoProdutoPara", "Descrição", 160);
    if (v3) itens << busca("NotaRemessa", "Nota Remessa");
    itens << busca("UnidadeMaterial", "Und", 50);
    if (v3) itens << editavel("QtdeCxPc", "Qtde Cx/Pç");
    if (geracao != Geracao::V1) itens << ro("QuantidadeCompra", "Qtde Compra");
    itens << editavel("FatorConversao", "Fator");
    if (geracao != Geracao::V1) itens << ro("UnidadeEstoque", "Und Estoque");
    itens << ro("QuantidadeConvertida", geracao != Geracao::V1 ? "Qtde Estoque" : "Quantidade") << ro("AplicacaoDireta", "Ap.D", 40)
          << busca("CodigoAlmoxarifado", "Almox", 50);
    if (geracao != Geracao::V1) {
        GridColumn agrupar = editavel("AgruparMaterial", "Agrupar Qtde*", 80);
        agrupar.check = true;
        itens << agrupar;
    }
    // Works out to 7 columns in V1 (13 - 6), 10 in V2 (17 - 7) and 12 in V3 (19 - 7).
    bandas << platform::GridBand{u"Material"_s, int(itens.size()) - antesMaterial};
    itens << ro("CfopDe", "DE", 50) << busca("CfopPara", "PARA", 60);
    // This band's width is a fixed number, unlike the measured ones, and must be changed by hand
    // if a column joins the pair.
    bandas << platform::GridBand{u"CFOP"_s, 2};
    // A rate cell is open as its own row's situation says, asked per cell (the two newer forms).
    const auto aliquota = [&m](const char* campo, const char* titulo, ColunaAliquota coluna, const char* situacao) {
        GridColumn c = editavel(campo, titulo);
        // Where the profile doesn't ask for it, the rate stays an ordinary editable column. The
        // rule takes the engine by reference and copies the name of the situation column, because
        // it runs long after this constructor.
        if (m.perfil().itens.aliquotaPorSituacao)
            c.editable = [&m, coluna, nome = QString::fromLatin1(situacao)](const platform::GridRow& linha) {
                // Asked while painting: a failed lookup closes the cell instead of leaving the view.
                try {
                    // For AliquotaIcms the situation is the code in IcmsPara of the row being
                    // drawn, so in one column a row may be open and the next one closed.
                    return m.aliquotaEditavel(coluna, linha.value(nome).toString());
                } catch (const std::exception&) {
                    return false;
                }
            };
        return c;
    };
    int n = int(itens.size());
    itens << ro("IcmsDe", "DE", 50) << busca("IcmsPara", "PARA", 60);
    if (geracao != Geracao::V1) itens << aliquota("AliquotaIcms", "Alíq.", ColunaAliquota::Icms, "IcmsPara");
    if (v3) itens << editavel("ReducaoIcms", "% Redução");
    // Two columns in V1, three in V2 with the rate, four in V3 with the reduction too.
    bandas << platform::GridBand{u"ICMS"_s, int(itens.size()) - n};
    if (v3) {
        GridColumn formato = editavel("FORMATO_ICMS_ST_RETIDO", "Formato", 120);
        // The cell offers the rows of Q_FormatoST: it stores the ID and shows the DESCRICAO.
        formato.list = &m.Q_FormatoST;
        formato.listKeyField = u"ID"_s;
        formato.listField = u"DESCRICAO"_s;
        itens << formato << editavel("BASE_CALCULO_ICMS_ST_RETIDO", "Base Cálculo") << editavel("ALIQUOTA_ICMS_ST_RETIDO", "Alíq.")
              << editavel("ALIQUOTA_RED_ICMS_ST_RETIDO", "Alíq Red.") << editavel("VALOR_ICMS_ST_RETIDO", "Valor");
        // A fixed width again: the format, the base, the two rates and the value.
        bandas << platform::GridBand{u"ICMS ST"_s, 5};
    }
    n = int(itens.size());
    itens << ro("IpiDe", "DE", 50) << busca("IpiPara", "PARA", 60);
    if (geracao != Geracao::V1) itens << aliquota("AliquotaIPI", "Alíq.", ColunaAliquota::Ipi, "IpiPara");
    bandas << platform::GridBand{u"IPI"_s, int(itens.size()) - n};
    n = int(itens.size());
    itens << ro("CofinsDe", "DE", 50) << busca("CofinsPara", "PARA", 60);
    // Both rates ask the same situation column, CofinsPara, so in a row they open and close
    // together.
    if (geracao != Geracao::V1)
        itens << aliquota("AliquotaPis", "Alíq.PIS", ColunaAliquota::PisCofins, "CofinsPara")
              << aliquota("AliquotaCofins", "Alíq.COF", ColunaAliquota::PisCofins, "CofinsPara");
    bandas << platform::GridBand{u"PIS/COFINS"_s, int(itens.size()) - n};
    // The item grid with the rules button on its right.
    platform::Area linhaItens = vencimentos.panel(u"pnlItens"_s, Arrange::Row);
    if (geracao == Geracao::V1) {
        // The oldest form: the items on "Itens Nota", the attached orders' items on "Itens Compra".
        pgcItens = linhaItens.tabs(u"pgcItens"_s, grow());
        platform::Area nota = linhaItens.page(pgcItens, u"tsItensNota"_s, u"Itens Nota"_s, Arrange::Column);
        cxGrid1 = nota.grid(u"cxGrid1"_s, DataSource, itens, grow(), platform::GridMode::Editable);
        platform::Area compra = linhaItens.page(pgcItens, u"tsItensCompra"_s, u"Itens Compra"_s, Arrange::Column);
        qryItensCompra = ui.query(u"qryItensCompra"_s);
        // Only the text is set here; reabreItensCompra opens the query. Orders are matched by year
        // and number as one text, so order 15 of 2024 is listed when a selection row with key 0
        // holds "2024/15".
        qryItensCompra->setSql(QString::fromUtf8(kItensCompra));
        // qryItensCompraAfterOpen: the quantities and the values as the list shows them.
        qryItensCompra->afterOpen = [](platform::Dataset& q) {
            // Set after each opening, when the result's fields are there to take a format.
            q[u"QUANTIDADE"_s].displayFormat = u",0.00"_s;
            for (const QString& f : {u"VALOR_UNITARIO"_s, u"VALOR_TOTAL"_s}) q[f].displayFormat = u"###,###,##0.00"_s;
        };
        // Over the shared database, whose session holds the selection key.
        motor_->reabreItensCompra = [this] {
            // Closed first so that the opening below runs the query again and picks up orders
            // attached since the last time.
            qryItensCompra->close();
            frame::PreparaConsultaPesquisa(*qryItensCompra);
            qryItensCompra->open();
        };
        grdItensCompra = compra.grid(u"grdItensCompra"_s, ui.source(u"dsItensCompra"_s, qryItensCompra),
                                     {ro("ORDEM_COMPRA", "Ordem Compra", 90), ro("CODIGO_MATERIAL", "Código Material", 90),
                                      ro("DESCRICAO", "Descrição", 220), ro("QUANTIDADE", "Qtde Compra", 80),
                                      ro("CODIGO_UNIDADE_MEDIDA", "Unidade", 50), ro("VALOR_UNITARIO", "Valor Unitário", 90),
                                      ro("VALOR_TOTAL", "Valor Total", 90)},
                                     grow());
    } else {
        cxGrid1 = linhaItens.grid(u"cxGrid1"_s, DataSource, itens, grow(), platform::GridMode::Editable);
    }
    // The widths must add up to the number of columns: 21 in V1, 29 in V2 and 37 in V3.
    cxGrid1->setBands(bandas);
    // The window's own full list. mostraCategoria and the automatic-tax callback change flags in
    // this copy and hand it whole to setColumns, so each keeps what the other has set.
    colunasItens_ = itens;
    // F3 on a grid's lookup cell presses its button, as a click would, when the grid allows it now.
    const auto teclaF3 = [this, &ui](platform::DBGrid* grade, std::function<bool()> permite) {
        // WidgetWithChildrenShortcut, because while a cell is being edited the focus is in the
        // editor, a child of the grid, and a plain widget shortcut would not fire.
        auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), grade, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        ui.on(f3, &QShortcut::activated, [grade, permite] {
            // Asked at each key press, since the answer depends on what the load and the tax
            // decision have set by then. A cell without a button ignores the key.
            if (!permite()) return;
            const QModelIndex celula = grade->currentIndex();
            if (celula.isValid() && grade->gridModel()->hasButton(celula)) grade->gridModel()->pressButton(celula);
        });
    };
    // The item grid: in an NF-e import only and, but in the oldest form, not while automatic taxes
    // fill the mapping columns.
    teclaF3(cxGrid1, [this] {
        const MotorImportacao& m = *motor_;
        return m.TipoDocumentoImportado == u"NFe"_s && !(m.perfil().f3SemImpostoAutomatico && m.vImpostoEntradaAutomatico);
    });
    // The footer exists for the sum of ProdutoValorLiquido, a column V1 does not have.
    cxGrid1->setFooter(geracao != Geracao::V1);
    // Queued: the engine that asks is the window's own and must finish its step first.
    motor_->fechaPelaSaida = [this] { QMetaObject::invokeMethod(this, [this] { B_Sair->click(); }, Qt::QueuedConnection); };
    motor_->focaColuna = [this](const QString& campo) {
        const int coluna = cxGrid1->columnOfField(campo);
        const int linha = cxGrid1->gridModel()->currentRow();
        // No such column in the grid, or no current row, means there is no cell to go to, and the
        // focus stays where it is.
        if (coluna < 0 || linha < 0) return;
        cxGrid1->setCurrentIndex(cxGrid1->model()->index(linha, coluna));
        cxGrid1->setFocus();
    };
    if (v3) {
        // HabilitaDesabilitaColunasImpostoAuto: while automatic entry taxes fill them, the twelve
        // mapping columns take no typing and their lookup buttons are off; otherwise each is as
        // the grid was built.
        motor_->HabilitaDesabilitaColunasImpostoAuto = [this, originais = colunasItens_](MotorImportacao& m) {
            static const QStringList kColunas = {u"CfopPara"_s, u"IcmsPara"_s, u"AliquotaIcms"_s, u"IpiPara"_s, u"AliquotaIPI"_s,
                                                 u"CofinsPara"_s, u"AliquotaPis"_s, u"AliquotaCofins"_s, u"CfopDe"_s, u"IcmsDe"_s,
                                                 u"IpiDe"_s, u"CofinsDe"_s};
            const bool automatico = m.vImpostoEntradaAutomatico;
            for (GridColumn& c : colunasItens_) {
                // None of the columns mostraCategoria changes is among these twelve, so the two
                // can run in either order without undoing each other.
                if (!kColunas.contains(c.fieldName)) continue;
                for (const GridColumn& o : originais) {
                    if (o.fieldName != c.fieldName) continue;
                    // Starts from the column as built, which the lambda holds by value, and not
                    // from its current flag, which may be left from an earlier call. AliquotaIcms
                    // closes under automatic taxes and opens again after them; CfopDe, read-only
                    // from the start, stays so in both cases.
                    c.readOnly = automatico || o.readOnly;
                    c.buttonEnabled = !automatico && o.buttonEnabled;
                }
            }
            cxGrid1->setColumns(colunasItens_);
        };
    }
    if (p.regrasImposto) {
        btnVisualizaRegrasImpostos = linhaItens.button(u"btnVisualizaRegrasImpostos"_s, u"Regras"_s, {}, u"Visualizar Regras de Impostos"_s);
        // Shown later from tela.btnVisualizaRegrasImpostos, after a category step or, in V3, a
        // committed entry date.
        btnVisualizaRegrasImpostos->setVisible(false);
    }
    platform::Area baixo = vencimentos.panel(u"pnlInferior"_s, Arrange::Row, grow());
    platform::Area esquerda = baixo.nested(Arrange::Column, grow());
    platform::Area titulos = esquerda.group(u"grpTituloPagar"_s, u"Títulos a Pagar"_s, Arrange::Row, grow());
    if (v3) {
        // The newest form's titles: the supplier typed or chosen through its lookup, due date and
        // value typed on the document's rows; an advance's row is read-only (it can still be
        // removed) and blue, with "Adiantamento" under "Observação"; the footer sums the values.
        const auto naoAdiantamento = [this](const platform::GridRow& linha) {
            // Asked for each row when the grid needs it, so a change of titulosEditaveis takes
            // effect without rebuilding the columns.
            return motor_->titulosEditaveis && linha.value(u"Adiantamento"_s).toInt() != 1;
        };
        GridColumn fornecedor = editavel("Fornecedor", "Fornecedor", 70);
        fornecedor.onButton = [this] { fornecedorTituloClick(); };
        fornecedor.typedBeside = true;
        fornecedor.editable = naoAdiantamento;
        GridColumn vencimento = editavel("DataVencimento", "Data Vencimento", 90);
        vencimento.editable = naoAdiantamento;
        GridColumn valor = editavel("Valor", "Valor", 90);
        valor.editable = naoAdiantamento;
        valor.footerSum = true;
        valor.footerFormat = u"###,###,###,##0.00"_s;
        GridColumn aprovado = ro("Aprovado", "Aprovado"), sequencialTitulo = ro("SequencialTitulo", "SequencialTitulo"),
                   adiantamento = ro("Adiantamento", "Adiantamento");
        // Not shown, but still bound to their fields. "Adiantamento" is the flag that the row rule
        // above and the colouring below go by.
        aprovado.visible = sequencialTitulo.visible = adiantamento.visible = false;
        cxGrid2 = titulos.grid(u"cxGrid2"_s, Ds_Titulos,
                               {fornecedor, ro("RazaoSocial", "Razão Social", 200), vencimento, valor,
                                ro("AdiantamentoDescricao", "Observação", 110), aprovado, sequencialTitulo, adiantamento},
                               grow(), platform::GridMode::Editable);
        cxGrid2->setFooter(true);
        cxGrid2->setCellStyle([](const platform::GridRow& linha, const GridColumn&, platform::CellStyle& estilo) {
            if (linha.value(u"Adiantamento"_s).toInt() == 1) estilo.foreground = QColor(Qt::blue);
        });
        teclaF3Titulos_ = new QShortcut(QKeySequence(Qt::Key_F3), cxGrid2, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        ui.on(teclaF3Titulos_, &QShortcut::activated, [this] {
            // Acts only from the supplier column; with no current cell the column is -1 and
            // nothing matches. fornecedorTituloClick itself refuses an empty list and an advance's
            // row.
            if (cxGrid2->currentIndex().column() == cxGrid2->columnOfField(u"Fornecedor"_s)) fornecedorTituloClick();
        });
    } else {
        cxGrid2 = titulos.grid(u"cxGrid2"_s, Ds_Titulos,
                               {ro("Fornecedor", "Fornecedor"), ro("RazaoSocial", "Razão Social", 160), ro("NumeroDuplicata", "Duplicata"),
                                ro("DataVencimento", "Vencimento", 80), ro("Valor", "Valor", 80)},
                               grow());
    }
    platform::Area botoesTitulo = titulos.panel(u"pTituloPagar"_s, Arrange::Column);
    pTituloPagar = botoesTitulo.widget();
    sbInserirTitulo = botoesTitulo.button(u"sbInserirTitulo"_s, u"+"_s, {}, u"Inclui Titulo"_s);
    sbExcluirTitulo = botoesTitulo.button(u"sbExcluirTitulo"_s, u"-"_s, {}, u"Exclui Titulo"_s);
    if (v3) {
        ui.on(sbInserirTitulo, [this] {
            motor_->sbInserirTituloClick();
            cxGrid2->setFocus();
            // Puts the cursor in the supplier cell of the current row, so that the user can go on
            // typing. There may be no row at all if the engine added none.
            const int linha = cxGrid2->gridModel()->currentRow();
            if (linha >= 0) cxGrid2->setCurrentIndex(cxGrid2->model()->index(linha, cxGrid2->columnOfField(u"Fornecedor"_s)));
        });
        ui.on(sbExcluirTitulo, [this] { motor_->sbExcluirTituloClick(); });
        // PopupMenu2, the pop-up of the titles grid and of the orders grid: "&Adiciona" (Insert)
        // and "&Exclui" (Ctrl+Delete) press the titles' buttons; their keys act in those grids.
        // The base's window-wide entries of the same names give way to them.
        for (QAction* a : {Adiciona1, Exclui1}) a->setVisible(false);
        const QList<frame::ItemMenuLista> entradas = {{u"Adiciona1"_s, u"&Adiciona"_s, QKeySequence(Qt::Key_Insert), sbInserirTitulo},
                                                      {u"Exclui1"_s, u"&Exclui"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete), sbExcluirTitulo}};
        PopupMenu2 = frame::MenuDaLista(cxGrid2, u"PopupMenu2"_s, entradas);
        // From here on the two members name the entries of the titles' menu. The base's entries
        // had to be hidden before this, while the members still led to them.
        Adiciona1 = PopupMenu2->findChild<QAction*>(u"Adiciona1"_s);
        Exclui1 = PopupMenu2->findChild<QAction*>(u"Exclui1"_s);
        if (auto* ordens = findChild<platform::DBGrid*>(u"grd_OC"_s)) frame::MenuDaLista(ordens, u"PopupMenu2"_s, entradas);
        // The advances of the load, several through the dialog over this import's advances.
        motor_->abreDialogoAdiantamentos = [this](MotorImportacao& m, platform::Currency total) {
            TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 dialogo(m, this);
            dialogo.rVALOR_TOTAL = total.toDouble();
            platform::Dialogs::exec(dialogo);
        };
    }
    if (p.temDistribuicaoEOrdens) {
        platform::Area dist = esquerda.group(u"GBDistribuicao"_s, u"Distribuição Financeira"_s, Arrange::Row, grow());
        GBDistribuicao = dist.widget();
        motor_->mostraDistribuicao = [this](bool mostra) { GBDistribuicao->setVisible(mostra); };
        cxGrid5 = dist.grid(u"cxGrid5"_s, DS_DistribuicaoCusto,
                            {busca("CodigoContaContabil", "Código"), ro("ContaContabil", "Conta Contábil", 160),
                             busca("CodigoObjetoCusto", "Código"), ro("ObjetoCusto", "Objeto Custo", 120), editavel("Valor", "Valor", 80)},
                            grow(), platform::GridMode::Editable);
        // The account and cost-object cells: F3 always, as their buttons' own key.
        teclaF3(cxGrid5, [] { return true; });
        platform::Area bd = dist.nested(Arrange::Column);
        bd.button(u"BIncluirDistribuicao"_s, u"+"_s, {}, u"Inclui Distribuição Financeira"_s);
        QPushButton* excluir = bd.button(u"BExcluirDistribuicao"_s, u"-"_s, {}, u"Exclui Distribuição Financeira"_s);
        QPushButton* incluir = findChild<QPushButton*>(u"BIncluirDistribuicao"_s);
        BIncluirDistribuicao = incluir;
        BExcluirDistribuicao = excluir;
        ui.on(incluir, [this] { motor_->incluiDistribuicao(); });
        ui.on(excluir, [this] { motor_->excluiDistribuicao(); });
        motor_->focaDistribuicao = [this] {
            // With no distribution row there is no cell to take the focus, and the grid is left
            // alone.
            const int linha = cxGrid5->gridModel()->currentRow();
            if (linha < 0) return;
            cxGrid5->setCurrentIndex(cxGrid5->model()->index(linha, cxGrid5->columnOfField(u"CodigoContaContabil"_s)));
            cxGrid5->setFocus();
        };
        PopupMenu4 = ui.menu(u"PopupMenu4"_s);
        ui.item(PopupMenu4, u"Adiciona4"_s, u"&Adiciona"_s, {}, incluir);
        ui.item(PopupMenu4, u"Modifica4"_s, u"&Modifica"_s)->setVisible(false);
        ui.item(PopupMenu4, u"Exclui4"_s, u"&Exclui"_s, {}, excluir);
        cxGrid5->setContextMenuPolicy(Qt::CustomContextMenu);
        // For a scroll area such as this grid, Qt gives the position in the viewport's
        // coordinates. Mapping it from the grid itself would shift the menu by the height of the
        // header.
        ui.on(cxGrid5, &QWidget::customContextMenuRequested, [this](const QPoint& at) { PopupMenu4->popup(cxGrid5->viewport()->mapToGlobal(at)); });
    }
    platform::Area refs = baixo.group(u"grpDocReferenciados"_s, u"Documentos Referenciados"_s, Arrange::Column, grow());
    grpDocReferenciados = refs.widget();
    cxGrid3 = refs.grid(u"cxGrid3"_s, DS_DocRelacionados,
                        {ro("Mod", "Modelo", 50), ro("Nota", "Nota", 70), ro("DataEmissao", "Data Emissão", 80), ro("especie", "Espécie", 55),
                         ro("serie", "Série", 45), ro("chaveacesso", "Chave Acesso", 300)},
                        grow());
    if (geracao != Geracao::V2 && geracao != Geracao::V1) {
        pnlDocRefNaoEncontrado =
            refs.label(u"pnlDocRefNaoEncontrado"_s, u"Documento referenciado não encontrado em Notas Entrada ou a Nota de Entrada não está fechada"_s);
        pnlDocRefNaoEncontrado->setVisible(false);
    }
    // The splitter between the items and the lower area: the load gives the items their height,
    // the user drags it; the lower area takes what the window gains.
    splItens = vencimentos.make<QSplitter>(u"splItens"_s, {}, grow());
    splItens->setOrientation(Qt::Vertical);
    // The order fixes the indexes: pane 0 is the items and pane 1 the lower area, as the stretch
    // factors here and the sizes in mostraCarga expect. addWidget also moves both panels out of
    // the layout they were made in.
    splItens->addWidget(linhaItens.widget());
    splItens->addWidget(baixo.widget());
    splItens->setChildrenCollapsible(false);
    splItens->setStretchFactor(0, 0);
    splItens->setStretchFactor(1, 1);
    if (v3 || geracao == Geracao::V2) {
        pnlGerandoNota = corpo.label(u"pnlGerandoNota"_s, u"Aguarde, criando nota!"_s);
        pnlGerandoNota->setVisible(false);
    }
}

QString JanelaImportacao::pesquisaCampo(int tipo)
{
    const std::optional<ListaPesquisa> lista = motor_->listaPesquisa(tipo);
    // A kind without a list gives the same empty text as a cancelled search, so callers need only
    // one test to leave everything unchanged.
    if (!lista) return {};
    return abrePesquisaGlobal(lista->sql, lista->parametros, lista->colunaPadrao);
}

QString JanelaImportacao::abrePesquisaGlobal(const QString& sql, const platform::Params& parametros, int colunaPadrao)
{
    frame::TF_PesquisaGlobal5 pesquisa(this);
    QVariant escolhido;
    pesquisa.Open(sql, parametros, 1, escolhido, {}, frame::pgWordSearch, 3, colunaPadrao);
    // The chosen value starts null and stays so when the search is cancelled. Otherwise it becomes
    // text through textoNumero, because the callers put it in edit boxes and code fields.
    return escolhido.isNull() ? QString() : textoNumero(escolhido);
}

void JanelaImportacao::adicionaOrdemCompraClick()
{
    frame::TF_PesquisaGlobal pesquisa(this);
    pesquisa.setObjectName(u"F_PesquisaOrdemCompra"_s);
    pesquisa.Query->setSql(QString::fromUtf8(kPesquisaOrdemCompra));
    const platform::Params valores = motor_->parametrosPesquisaOrdemCompra();
    // Bound after the text is set, since the values belong to the named parameters of that text.
    for (const platform::Param& p : valores.items()) pesquisa.Query->bind(p.name, p.value);
    pesquisa.ResultField = 1;
    pesquisa.WordSearch = false;
    pesquisa.resize(750, pesquisa.height());
    QVariant escolhida;
    pesquisa.Open(escolhida);
    if (escolhida.isNull()) return;
    // The window adds no line itself: the engine owns the list of orders and takes the choice from
    // here.
    motor_->adicionaOrdemCompra(escolhida.toString());
}

void JanelaImportacao::FormShow()
{
    // The engine goes first because its step fills tela, which mostraCarga then copies to the
    // boxes. The save button comes last and is enabled only while this form has not delivered a
    // note.
    motor_->FormShow();
    mostraCarga();
    B_Grava->setEnabled(motor_->notaEntregue == 0);
}

void JanelaImportacao::mostraCarga()
{
    const MotorImportacao::Tela& t = motor_->tela;
    L_Documento->setText(t.L_Documento);
    L_Remetente->setText(t.L_Remetente);
    L_Valor->setText(t.L_Valor);
    const QDate emissao = QDate::fromString(t.edt_DataEmi, u"dd/MM/yyyy"_s);
    // A text that is no date leaves the box as it was, so at the first showing it stays blank.
    // mostraContrato does otherwise and clears its box.
    if (emissao.isValid()) edt_DataEmi->setDate(emissao);
    edt_DataEmi->setEnabled(t.edt_DataEmiHabilitado);
    const QDate entrada = QDate::fromString(t.edt_Data, u"dd/MM/yyyy"_s);
    if (entrada.isValid()) edt_Data->setDate(entrada);
    edt_CategoriaEntrada->setText(t.edt_CategoriaEntrada);
    if (pgcItens) {
        // The oldest form sizes its page control; the orders' items are an NF-e's only.
        pgcItens->setCurrentIndex(0);
        pgcItens->setTabVisible(1, motor_->TipoDocumentoImportado == u"NFe"_s);
    }
    // The items' height is the splitter's first pane (the grid or the oldest form's page control
    // fills it); the lower pane has the rest of the splitter, at least what it needs.
    int total = 0;
    for (int altura : splItens->sizes()) total += altura;
    // The panes' sizes can still add up to nothing before the first layout, so the splitter's own
    // height, less its handle, is taken when it is larger.
    total = std::max(total, splItens->height() - splItens->handleWidth());
    const int inferior = splItens->widget(1)->minimumSizeHint().height();
    // With a grid height of 300, a total of 700 and a minimum of 250 below, the panes get 300 and
    // 400. With a total of 450 they ask for 300 and 250, the minimum winning over the remaining
    // 150, and QSplitter scales both down to fit.
    splItens->setSizes({t.alturaGrade, std::max(total - t.alturaGrade, inferior)});
    pTituloPagar->setVisible(t.pTituloPagar);
    btnPreview->setVisible(t.btnPreview);
    grpDocReferenciados->setVisible(t.grpDocReferenciados);
    for (QWidget* w : controlesOC_) w->setVisible(t.controlesOrdemCompra);
    // Must follow the date and category above: filling those boxes fires the change signals that
    // work out the hint from the typed values, and the load's own decision has to be the last
    // word.
    if (lbPreenchimento) lbPreenchimento->setVisible(t.lbPreenchimento);
    if (pnlDocRefNaoEncontrado) pnlDocRefNaoEncontrado->setVisible(t.pnlDocRefNaoEncontrado);
    mostraTitulos();
}

void JanelaImportacao::fornecedorTituloClick()
{
    // The count is tested first, so the flag is read only when there is a current row. An
    // advance's row keeps its supplier.
    if (motor_->RxMTitulos.recordCount() == 0 || motor_->RxMTitulos[u"Adiantamento"_s].asInteger() == 1) return;
    const QString codigo = pesquisaCampo(6);
    if (codigo.isEmpty()) return;
    // The row has to be in edit mode before its field takes a value.
    motor_->RxMTitulos.edit();
    motor_->RxMTitulos[u"Fornecedor"_s].setValue(codigo.toDouble());
}

// The entry categories, searched by their description.
const char* const kPesquisaCategoria = R"(
SELECT numero AS "Código", descricao AS "Descrição"
  FROM tulva_mat.categoria_nota_entrada
 ORDER BY descricao)";

void JanelaImportacao::b_PesquisaClick()
{
    QVariant escolhida;
    frame::TF_PesquisaGlobal5 pesquisa(this);
    pesquisa.Open(QString::fromUtf8(kPesquisaCategoria), {}, 1, escolhida, {}, frame::pgWordSearch, 3, 2);
    if (escolhida.isNull()) return;
    edt_CategoriaEntrada->setText(textoNumero(escolhida));
    // Setting the text does not count as leaving the field, so the category step is run by hand,
    // as if the code had been typed and the field left.
    edt_CategoriaEntradaExit();
}

void JanelaImportacao::btnContratoClick()
{
    if (edtContrato->isEnabled()) edtContrato->setFocus();
    // On a refusal the boxes are shown again from tela, so they match what the engine holds, and
    // no search opens.
    if (!motor_->contratoComFornecedor()) {
        mostraContrato();
        return;
    }
    QVariant escolhido;
    frame::TF_PesquisaGlobal5 pesquisa(this);
    pesquisa.Open(MotorImportacao::sqlPesquisaContrato(), motor_->parametrosPesquisaContrato(), 1, escolhido, {}, frame::pgWordSearch, 1, 1);
    if (escolhido.isNull()) return;
    edtContrato->setText(textoNumero(escolhido));
    // A chosen contract takes the same path as a typed one, so both meet the same checks.
    edtContratoExit();
}

void JanelaImportacao::edtContratoExit()
{
    motor_->tela.edtContrato = edtContrato->text();
    // The boxes are refreshed whatever the answer; only an accepted contract moves the user on to
    // the instalment, and only if that box can take the focus.
    const bool segue = motor_->edtContratoExit();
    mostraContrato();
    if (segue && edtParcela->isEnabled()) edtParcela->setFocus();
}

void JanelaImportacao::btnParcelaClick()
{
    if (edtParcela->isEnabled()) edtParcela->setFocus();
    // Copied again, since the engine looks for instalments by tela and not by the box. The text
    // passed below is the message for a missing contract.
    motor_->tela.edtContrato = edtContrato->text();
    if (!motor_->contratoParaParcela(u"É necessário informar o contrato antes de pesquisar a parcela!"_s)) return;
    QVariant escolhido;
    frame::TF_PesquisaGlobal5 pesquisa(this);
    pesquisa.Open(MotorImportacao::sqlPesquisaParcela(), motor_->parametrosPesquisaParcela(), 1, escolhido, {}, frame::pgWordSearch, 1, 2);
    if (escolhido.isNull()) return;
    motor_->escolheParcela(escolhido);
    mostraContrato();
}

void JanelaImportacao::mostraContrato()
{
    // The contract boxes are built together, in V3 only, so this one test covers them all and lets
    // mostraCategoria call this in any form.
    if (!edtContrato) return;
    const MotorImportacao::Tela& t = motor_->tela;
    edtContrato->setText(t.edtContrato);
    txtContrato->setText(t.txtContrato);
    edtParcela->setText(t.edtParcela);
    txtValor->setText(t.txtValor);
    const QDate vencimento = QDate::fromString(t.edtDataVencimento, u"dd/MM/yyyy"_s);
    // No valid date puts the minimum back, which shows as blank, so a due date from a former
    // contract doesn't linger.
    edtDataVencimento->setDate(vencimento.isValid() ? vencimento : edtDataVencimento->minimumDate());
}

void JanelaImportacao::edt_CategoriaEntradaExit()
{
    MotorImportacao& m = *motor_;
    m.tela.edt_CategoriaEntrada = edt_CategoriaEntrada->text();
    m.tela.edt_Data = textoData(edt_Data);
    try {
        if (m.edt_CategoriaEntradaExit) m.edt_CategoriaEntradaExit(m);
    } catch (...) {
        // Shown on a refusal too: the engine may already have changed the label or asked for the
        // focus to return, and the screen must say so before the exception goes on.
        mostraCategoria();
        throw;
    }
    mostraCategoria();
}

void JanelaImportacao::mostraCategoria()
{
    const MotorImportacao& m = *motor_;
    const MotorImportacao::TelaCategoria& t = m.telaCategoria;
    lblCategoria->setText(t.lblCategoria);
    // A refused category changes the label and the focus only. The columns and panels keep the
    // state of the last accepted one.
    if (t.focoCategoria) {
        edt_CategoriaEntrada->setFocus();
        return;
    }
    // The older forms' step sets no column or panel: their hint label and titles only.
    if (!m.perfil().passoCategoria.completo) {
        if (lbPreenchimento) lbPreenchimento->setVisible(m.tela.lbPreenchimento);
        mostraTitulos();
        return;
    }
    // The grid lists its shown columns only: the declared ones are the window's.
    const auto coluna = [this](const char* campo, std::optional<bool> visivel, std::optional<bool> editavel) {
        // An unset option leaves that flag alone: QtdeCxPc gets a visibility and keeps its
        // editing, QuantidadeConvertida the reverse. The editing flag is inverted on the way, true
        // becoming readOnly = false.
        for (GridColumn& c : colunasItens_) {
            if (c.fieldName != QLatin1String(campo)) continue;
            if (visivel) c.visible = *visivel;
            if (editavel) c.readOnly = !*editavel;
        }
    };
    coluna("QtdeCxPc", t.QtdeXCPC, {});
    coluna("QuantidadeConvertida", {}, t.quantidadesEditaveis);
    coluna("QuantidadeCompra", {}, t.quantidadesEditaveis);
    coluna("NotaRemessa", t.NotaRemessa, {});
    if (t.ReducaoIcms) coluna("ReducaoIcms", *t.ReducaoIcms, {});
    // Applied once, after all the flags are set, so the grid is rebuilt a single time.
    cxGrid1->setColumns(colunasItens_);
    // When paineis is unset the groups stay as they are. They are created only in V3, so it must
    // not be set for a form without them.
    if (t.paineis) {
        gbOrdemCompra->setVisible(t.paineis->ordemCompra);
        gbBoletimOcorrencia->setVisible(t.paineis->boletimOcorrencia);
        GRB_RegraFinanceira->setVisible(t.paineis->regraFinanceira);
        gbContratoDespesas->setVisible(t.paineis->contratoDespesas);
        gbOrdemCompraAnimais->setVisible(t.paineis->ordemCompraAnimais);
    }
    if (lbPreenchimento) lbPreenchimento->setVisible(m.tela.lbPreenchimento);
    if (btnVisualizaRegrasImpostos) btnVisualizaRegrasImpostos->setVisible(m.tela.btnVisualizaRegrasImpostos);
    mostraTitulos();
    mostraContrato();
}

void JanelaImportacao::mostraTitulos()
{
    if (sbInserirTitulo) sbInserirTitulo->setEnabled(motor_->titulosEditaveis);
    if (sbExcluirTitulo) sbExcluirTitulo->setEnabled(motor_->titulosEditaveis);
}

void JanelaImportacao::B_GravaClick()
{
    // The header's boxes as they stand, then the engine's save; a refused check puts the focus on
    // its box, a card sale's return shows its financial rule locked at "Reembolso".
    MotorImportacao& m = *motor_;
    m.tela.edt_Data = textoData(edt_Data);
    m.tela.edt_DataEmi = textoData(edt_DataEmi);
    m.tela.edt_CategoriaEntrada = edt_CategoriaEntrada->text();
    // The older forms have no contract boxes, so those values of tela are left untouched there.
    if (edtContrato) m.tela.edtContrato = edtContrato->text();
    if (edtDataVencimento) m.tela.edtDataVencimento = textoData(edtDataVencimento);
    m.focaControle = [this](const QString& nome) {
        // The engine names a control by the object name given in the constructor. Those names are
        // thus part of the agreement between the two, and renaming one silently loses its focus on
        // a refusal.
        if (QWidget* w = findChild<QWidget*>(nome)) w->setFocus();
    };
    // A category typed without leaving its box: its step here, shown, before the save.
    if (m.categoriaPendente()) edt_CategoriaEntradaExit();
    const auto regra = [this, &m] {
        // isVisibleTo asks whether the group is hidden relative to this window, so the answer
        // doesn't depend on the window itself being on screen.
        if (!cxDB_RegraFinanceira || !GRB_RegraFinanceira->isVisibleTo(this)) return;
        if (m.regraFinanceira == u"R"_s) cxDB_RegraFinanceira->setItemIndex(0);
        cxDB_RegraFinanceira->setEnabled(m.regraFinanceiraHabilitada);
    };
    // Once this form has committed its note it saves no more (a failed hand-over leaves it open).
    const auto gravacao = [this, &m] { B_Grava->setEnabled(m.notaEntregue == 0); };
    try {
        if (m.B_GravaClick) m.B_GravaClick(m);
    } catch (...) {
        // Both updates run on failure as well, because the engine may have set the financial rule,
        // or even committed the note, before the exception. The exception then goes on to the
        // caller.
        regra();
        gravacao();
        throw;
    }
    regra();
    gravacao();
}

void JanelaImportacao::B_NovoClick()
{
    // "&Imprimir Divergencias": the divergence report, not the base's save-and-new (the form
    // edits no MainTable).
    if (motor_->B_NovoClick) motor_->B_NovoClick(*motor_);
}

} // namespace tulva::entry_notes::xml_import
