// "Assistente - Devolução Mercadoria": the goods-return wizard and its unit of work.
#include "receivables/assistente/TF_DevolucaoMercadoriaAssistente.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"
#include "frame/ClausulaIn.h"
#include "payables/detail/TF_Titulo_Pagar_Detalhe.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "platform/DBControls.h"
#include "receivables/ConsultaTitulosReceber.h"
#include "receivables/TF_Titulo_Receber_Novo.h"
#include "receivables/devolucoes/AtualizacaoPedidoDevolvido.h"
#include "receivables/devolucoes/TF_DevolucaoDigitacaoPedido.h"
#include "receivables/devolucoes/TF_ExportacaoProdutosExpedidos.h"
#include "receivables/devolucoes/TF_DevolucaoExportacaoProdutosManual.h"
#include "receivables/devolucoes/TF_Instrucao_Titulo.h"
#include "receivables/liquidacao/TF_Recebimento_Titulo.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QIntValidator>
#include <QScopeGuard>
#include <QSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace tulva::receivables::assistente {

using namespace devolucoes;
using C = ContextoDevolucao;

namespace {

platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }

QString code(const QVariant& v) { return v.isNull() ? QString() : QString::number(v.toLongLong()); }

// The explanatory lines of each page.
const std::array<QStringList, 12> kTextos = {{
    {"Clique no Botão Atualiza Pedido Devolvido para atualizar", "os Valores de Desconto e quantidade devolvida no ",
     "Pedido que está sendo devolvido.", "Clique em Avançar  para continuar, e Cancelar para encerrar."},
    {"Clique no Botão Instrução para realizar o a Concessão de ", "Abatimento."},
    {"Clique no Botão Instrução para realizar o a Devolução ", "Integral."},
    {"Clique no Botão Baixa Título para efetuar a Baixa do(s) ", "Título(s)."},
    {"Clique no Botão Gerar Pedido para Gerar um Novo Pedido", "para os produtos devolvidos."},
    {"Clique no Botão Instrução para realizar a Instrução desejada."},
    {"Informe o motivo da Devolução:"},
    {"Clique no botão abaixo para lançar o Título a Receber:"},
    {"Se desejar tranportar os Produtos Expedidos do Pedido", "Devolvido para o Pedido a ser Refaturado, clique no",
     "botão abaixo."},
    {"Clique no Botão Instrução para realizar a Concessão de ", "Abatimento, ou no Botão Titulo Pagar para fazer um ",
     "lançamento no valor do desconto."},
    {"Informe o Pedido de Venda para Abatimento:"},
    {},
}};

bool finaliza(int pagina) { return pagina == PgInstrucaoAbatimento || pagina == PgBaixaTitulo || pagina == PgInstrucao
                                   || pagina == PgTituloReceber || pagina == PgInstrucaoTituloPagar; }

} // namespace

TF_DevolucaoMercadoriaAssistente::TF_DevolucaoMercadoriaAssistente(C& contexto, QWidget* parent)
    : TF_Global_Form(parent), c(contexto)
{
    using platform::Arrange;
    setObjectName(QStringLiteral("F_DevolucaoMercadoriaAssistente"));
    setWindowTitle(QStringLiteral("Assistente - Devolução Mercadoria"));
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint);
    Panel_ToolBar->hide();
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    PageControl1 = corpo.add(new QStackedWidget(Corpo));
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    for (int p = 0; p < 12; ++p) {
        auto* folha = new QWidget(PageControl1);
        folha->setObjectName(QStringLiteral("TabSheet%1").arg(p + 1));
        PageControl1->addWidget(folha);
        platform::Area pagina(folha, Arrange::Column);
        for (const QString& linha : kTextos[p]) {
            QLabel* l = pagina.label({}, linha);
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        platform::Area acoes = pagina.panel(QStringLiteral("PnAcoes%1").arg(p), Arrange::Row);
        switch (p) {
        case PgAtualizaPedido: B_AtualizaPedido = acoes.button("B_AtualizaPedido", "&Atualiza Pedido Devolvido"); break;
        case PgInstrucaoAbatimento: case PgInstrucaoIntegral: case PgInstrucao: case PgInstrucaoTituloPagar:
            B_Instrucao[p] = acoes.button(QStringLiteral("B_Instrucao%1").arg(p), QStringLiteral("&Instrução"));
            if (p == PgInstrucaoTituloPagar) B_TituloPagar = acoes.button("B_TituloPagar", "&Título Pagar");
            break;
        case PgBaixaTitulo: B_BaixaTitulo = acoes.button("B_BaixaTitulo", "&Baixa Título"); break;
        case PgGerarPedido: B_GerarPedido = acoes.button("B_GerarPedido", "&Gerar Pedido"); break;
        case PgMotivo:
            EditMotivo = acoes.lineEdit("EditMotivo", QStringLiteral("Motivo"));
            EditMotivo->setValidator(new QIntValidator(0, 999999999, EditMotivo));
            B_PesquisaMotivo = acoes.button("B_PesquisaMotivo", "...");
            B_PesquisaMotivo->setFixedWidth(28);
            LbMotivo = acoes.label("LbMotivo", {});
            break;
        case PgTituloReceber: B_TituloReceber = acoes.button("B_TituloReceber", "&Título a Receber"); break;
        case PgExportacao:
            B_ExportacaoExpedidos = acoes.button("B_ExportacaoExpedidos", "Exportação dos Produtos Expedidos");
            B_ExportacaoManual = acoes.button("B_ExportacaoManual", "Exportação dos Produtos - Manual");
            break;
        case PgPedidoAbatimento:
            EditPedidoAbatimento = acoes.lineEdit("EditPedidoAbatimento", QStringLiteral("Pedido"));
            EditPedidoAbatimento->setReadOnly(true);
            B_PesquisaPedido = acoes.button("B_PesquisaPedido", "...");
            B_PesquisaPedido->setFixedWidth(28);
            break;
        case PgEscolha:
            RbInstrucao = acoes.radio("RbInstrucao", QStringLiteral("Instrução"));
            RbTituloPagar = acoes.radio("RbTituloPagar", QStringLiteral("Título a Pagar"));
            RbInstrucao->setChecked(true);
            break;
        }
        acoes.stretch();
        pagina.stretch();
        platform::Area navegacao = pagina.panel(QStringLiteral("PnNavegacao%1").arg(p), Arrange::Row);
        navegacao.stretch();
        Pagina& pg = paginas[p];
        pg.folha = folha;
        if (p != PgMotivo) pg.voltar = navegacao.button(QStringLiteral("B_Voltar%1").arg(p), QStringLiteral("< &Voltar"));
        pg.avancar = navegacao.button(QStringLiteral("B_Avancar%1").arg(p),
                                      p == PgMotivo ? QStringLiteral("&Avançar>")
                                                    : finaliza(p) ? QStringLiteral("&Concluir") : QStringLiteral("&Avançar >"));
        pg.cancelar = navegacao.button(QStringLiteral("B_Cancelar%1").arg(p), QStringLiteral("&Cancelar"));
        if (pg.voltar) ui.on(pg.voltar, [this] { VoltarClick(); });
        ui.on(pg.avancar, [this] { AvancarClick(); });
        ui.on(pg.cancelar, [this] { CancelarClick(); });
    }
    ui.on(EditMotivo, &QLineEdit::editingFinished, [this] { EditMotivoExit(); });
    ui.on(B_PesquisaMotivo, [this] {
        EditMotivo->setFocus();
        QVariant escolha;
        frame::F_PesquisaGlobal2->Open(QStringLiteral(R"(SELECT codigo_motivo_devolucao_venda AS "Código", descricao AS "Descrição"
                                                            FROM tulva_ven.motivo_devolucao_venda)"), 1, escolha);
        if (!escolha.isValid() || escolha.isNull()) return;
        EditMotivo->setText(escolha.toString());
        EditMotivoExit();
    });
    ui.on(B_AtualizaPedido, [this] { B_AtualizaPedidoClick(); });
    for (int p : {int(PgInstrucaoAbatimento), int(PgInstrucaoIntegral), int(PgInstrucao), int(PgInstrucaoTituloPagar)})
        ui.on(B_Instrucao[p], [this, p] { InstrucaoClick(p); });
    ui.on(B_BaixaTitulo, [this] { B_BaixaTituloClick(); });
    ui.on(B_ExportacaoManual, [this] { B_ExportacaoManualClick(); });
    ui.on(B_PesquisaPedido, [this] {
        QVariant escolha;
        frame::F_PesquisaGlobal2->Open(QStringLiteral(R"(/* 5123 */
            SELECT p.sequencial_pedido AS "Pedido", p.codigo_empresa AS "Empresa", p.sequencial_romaneio AS "Romaneio",
                   p.data_emissao AS "Emissão"
              FROM tulva_ven.pedido p
             WHERE p.codigo_cliente = :cliente
               AND p.codigo_representante = (SELECT d.codigo_representante FROM tulva_ven.pedido d WHERE d.sequencial_pedido = :devolvido)
               AND EXISTS (SELECT 1 FROM tulva_fin.relacionamento_titulo_receber r
                             JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
                            WHERE r.sequencial_pedido = p.sequencial_pedido AND t.data_baixa IS NULL))"),
                                       {{"cliente", c.codigoCliente}, {"devolvido", c.sequencialPedido}}, 1, escolha);
        if (escolha.isValid() && !escolha.isNull()) PedidoAbatimentoInformado(escolha.toDouble());
    });
    ui.on(B_GerarPedido, [this] { B_GerarPedidoClick(); });
    ui.on(B_ExportacaoExpedidos, [this] { B_ExportacaoExpedidosClick(); });
    ui.on(B_TituloReceber, [this] { B_TituloReceberClick(); });
    ui.on(B_TituloPagar, [this] { TituloPagar(PgInstrucaoTituloPagar); });
    Pedido = new PedidoDevolucao(frame::DataModule_Library->Data_Base, c.codigoEmpresa, this);
    resize(560, 300);
}

int TF_DevolucaoMercadoriaAssistente::paginaAtual() const { return PageControl1->currentIndex(); }

void TF_DevolucaoMercadoriaAssistente::FormShow()
{
    sequencial_pedido_abatimento = 0;
    atualiza_item = false;
    const int inicio = PaginaInicial(c);
    if (inicio == PgInstrucao) {
        paginas[PgInstrucao].voltar->setEnabled(false);
        paginas[PgInstrucao].avancar->setEnabled(false);
    } else {
        paginas[PgMotivo].avancar->setEnabled(false);
    }
    paginas[PgAtualizaPedido].voltar->setEnabled(false);
    c.assistenteExecutando = 1;
    PageControl1->setCurrentIndex(inicio);
}

void TF_DevolucaoMercadoriaAssistente::vaiPara(int p)
{
    Pagina& pg = paginas[p];
    switch (p) {
    case PgAtualizaPedido:
        pg.voltar->setEnabled(!atualiza_item);
        pg.avancar->setEnabled(atualiza_item);
        break;
    case PgInstrucaoAbatimento:
        pg.avancar->setText(c.tipo == C::RetornoBonificacao ? QStringLiteral("&Avançar >") : QStringLiteral("&Concluir"));
        [[fallthrough]];
    case PgInstrucaoIntegral: case PgBaixaTitulo: case PgInstrucao: case PgTituloReceber: case PgPedidoAbatimento:
        pg.voltar->setEnabled(true);
        pg.avancar->setEnabled(false);
        break;
    case PgInstrucaoTituloPagar:
        B_Instrucao[p]->setEnabled(true);
        B_TituloPagar->setEnabled(true);
        pg.voltar->setEnabled(true);
        pg.avancar->setEnabled(false);
        break;
    case PgGerarPedido:
        pg.voltar->setEnabled(true);
        pg.avancar->setEnabled(false);
        break;
    case PgExportacao:
        B_ExportacaoManual->setVisible(frame::LeConfig(banco(), QStringLiteral("CALCULO_FATURAMENTO")).toString()
                                       == QLatin1String("METODO_E"));
        break;
    default: break;
    }
    PageControl1->setCurrentIndex(p);
}

void TF_DevolucaoMercadoriaAssistente::conclui()
{
    c.finalizada = 1;
    accept();
}

void TF_DevolucaoMercadoriaAssistente::AvancarClick()
{
    const int p = paginaAtual();
    SituacaoAssistente s;
    s.tituloPagarCriado = gerou_titulo != 0;
    s.escolhaTituloPagar = RbTituloPagar->isChecked();
    if (p == PgAtualizaPedido && c.tipo == C::RetornoBonificacao)
        s.categoriaBonificacao = banco().scalar(R"(/* Q_Verifica_Categoria */ SELECT c.operacao FROM tulva_ven.pedido p
                                                     JOIN tulva_ven.categoria_pedido c ON c.sequencial_categoria_pedido = p.sequencial_categoria_pedido
                                                    WHERE p.sequencial_pedido = :pedido)",
                                                 {{"pedido", c.sequencialPedido}}).toString() == QLatin1String("B");
    const DestinoAssistente d = Avanca(c, p, s);
    switch (d.acao) {
    case DestinoAssistente::Pagina: vaiPara(d.pagina); break;
    case DestinoAssistente::Conclui:
        if (p == PgEscolha) c.assistenteExecutando = 0;
        conclui();
        break;
    case DestinoAssistente::TituloPagar: TituloPagar(p); break;
    case DestinoAssistente::Nenhum: break;
    }
}

void TF_DevolucaoMercadoriaAssistente::VoltarClick()
{
    const int p = paginaAtual();
    const DestinoAssistente d = Volta(c, p);
    if (d.acao != DestinoAssistente::Pagina) return;
    if (p == PgTituloReceber) {
        paginas[PgInstrucaoAbatimento].voltar->setEnabled(true);
        paginas[PgInstrucaoAbatimento].avancar->setEnabled(false);
        PageControl1->setCurrentIndex(d.pagina);
        return;
    }
    if (p == PgExportacao) {
        paginas[PgGerarPedido].voltar->setEnabled(false);
        paginas[PgGerarPedido].avancar->setEnabled(true);
        PageControl1->setCurrentIndex(d.pagina);
        return;
    }
    if (d.pagina == PgAtualizaPedido || d.pagina == PgMotivo) {
        PageControl1->setCurrentIndex(d.pagina);
        return;
    }
    vaiPara(d.pagina);
}

void TF_DevolucaoMercadoriaAssistente::CancelarClick()
{
    if (paginaAtual() != PgMotivo
        && platform::Messages::padrao(QStringLiteral("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? "),
                                      QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return;
    while (!c.itens.empty()) {
        if (c.itemAtual < 0) c.itemAtual = 0;
        c.RemoveItemAtual();
    }
    c.finalizada = 0;
    reject();
}

void TF_DevolucaoMercadoriaAssistente::EditMotivoExit()
{
    const qint64 motivo = EditMotivo->text().toLongLong();
    if (motivo == 0) {
        platform::Messages::padrao(QStringLiteral("É necessário informar o motivo da Devolução! "), QMessageBox::Information);
        if (isVisible()) EditMotivo->setFocus();
        paginas[PgMotivo].avancar->setEnabled(false);
        return;
    }
    LbMotivo->setText(frame::BuscaValor(banco(), "TULVA_VEN.MOTIVO_DEVOLUCAO_VENDA", "DESCRICAO", "CODIGO_MOTIVO_DEVOLUCAO_VENDA", motivo).toString());
    paginas[PgMotivo].avancar->setEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::B_AtualizaPedidoClick()
{
    if (platform::Messages::padrao(QStringLiteral("Confirma atualização do pedido? "), QMessageBox::Question,
                                   QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    Pagina& pg = paginas[PgAtualizaPedido];
    tipo_devolucao = LetraTipoDevolucao(c);
    // The step is one savepoint: a failure leaves nothing of it and is shown, and the user may
    // try again.
    const bool ok = platform::Guarded([this] {
        AtualizaPedidoDevolvido(banco(), c, EditMotivo->text().toDouble(), sequencial_pedido_abatimento);
    });
    atualiza_item = ok;
    if (ok) platform::Messages::padrao(QStringLiteral("Processamento Concluído!"), QMessageBox::Information);
    pg.voltar->setEnabled(!ok);
    pg.avancar->setEnabled(ok);
    B_AtualizaPedido->setEnabled(!atualiza_item);
}

void TF_DevolucaoMercadoriaAssistente::TituloPagar(int p)
{
    if (p == PgInstrucaoTituloPagar) B_Instrucao[p]->setEnabled(false);
    platform::Guarded([this] {
        namespace pagar = payables;
        if (!pagar::titles::Fabricas().detalhe) pagar::detail::RegistraJanelaDetalhe();
        // The list lives for this one payable, held hidden: its return mode makes the detail fill
        // company, supplier, value and the server's date, disable "&Novo" and save inside this
        // wizard's unit (a savepoint in it); the wizard alone commits or rolls back.
        std::unique_ptr<pagar::titles::TF_Titulo_Pagar> lista(new pagar::titles::TF_Titulo_Pagar(this));
        lista->SequenciaDevolucao(c.codigoEmpresa, c.codigoFornecedor, c.valorPagar);
        platform::Query& q = *lista->Q_TituloPagar;
        const QVariant novo = q.field(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value();
        // The row is already being inserted: the detail shows it as it is.
        if (lista->F_Titulo_Pagar_Detalhe) lista->F_Titulo_Pagar_Detalhe->AlteraRegistro(q);
        // The payable made is the new row once stored. A title given up leaves some other row of
        // the company current in the list, which must not be taken for it and linked to the return.
        const bool gravado = !platform::isNull(novo)
                             && !platform::isNull(banco().scalar(
                                 "SELECT 1 FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :titulo", {{"titulo", novo}}));
        gerou_titulo = gravado ? novo.toDouble() : 0;
    });
    const bool gerou = gerou_titulo != 0;
    if (gerou)
        platform::Guarded([this] {
            banco().execute(R"(INSERT INTO tulva_ven.devolucao_pedido_pagar (id_devolucao_pedido_pagar, id_devolucao_pedido,
                                                                            sequencial_titulo_pagar)
                               VALUES (nextval('tulva_ven.sq_devolucao_pedido_pagar'), :devolucao, :titulo))",
                            {{"devolucao", c.idDevolucaoPedido}, {"titulo", gerou_titulo}});
        });
    Pagina& pg = paginas[p];
    // The order update stays as it ran: a return is never updated twice.
    B_AtualizaPedido->setEnabled(!gerou && !atualiza_item);
    paginas[PgAtualizaPedido].cancelar->setEnabled(!gerou);
    switch (p) {
    case PgAtualizaPedido:
        pg.avancar->setText(gerou ? QStringLiteral("&Concluir") : QStringLiteral("&Avançar"));
        pg.avancar->setEnabled(true);
        pg.voltar->setEnabled(!gerou);
        pg.cancelar->setEnabled(!gerou);
        break;
    case PgInstrucaoTituloPagar:
        pg.voltar->setEnabled(!gerou);
        pg.avancar->setEnabled(true);
        break;
    case PgEscolha:
        pg.avancar->setText(gerou ? QStringLiteral("&Concluir") : QStringLiteral("&Avançar"));
        pg.avancar->setEnabled(true);
        pg.voltar->setEnabled(!gerou);
        pg.cancelar->setEnabled(true);
        break;
    default: break;
    }
}

void TF_DevolucaoMercadoriaAssistente::InstrucaoClick(int p)
{
    if (B_TituloPagar) B_TituloPagar->setEnabled(false);
    const bool integral = p == PgInstrucaoIntegral;
    double pedidoTitulos = c.sequencialPedido;
    if (!integral) {
        if (tipo_devolucao == QLatin1String("O")) pedidoTitulos = sequencial_pedido_abatimento;
        else if (c.pedidoAgrupado == 1)
            if (const auto agrupado = PedidoAgrupadoDe(banco(), c.sequencialPedido)) pedidoTitulos = agrupado->sequencialPedido;
    }
    const std::optional<QVariant> preset = integral ? InstrucaoIntegralAssistente(c) : InstrucaoAssistente(c);
    {
        auto* janela = new TF_Instrucao_Titulo(this);
        const auto libera = qScopeGuard([janela] { delete janela; });
        platform::Guarded([&] {
            janela->devolucao = true;
            janela->contexto = &c;
            janela->Q_Titulo->close();
            janela->Q_Titulo->setSql(SqlTitulosAbertosPedido());
            janela->Q_Titulo->bind(QStringLiteral("SEQUENCIAL_PEDIDO"), pedidoTitulos);
            janela->Q_Titulo->open();
            if (!integral) janela->b_seleciona->setEnabled(false);
            if (preset) {
                janela->Edit_Instrucao->setText(code(*preset));
                janela->Edit_InstrucaoExit();
            }
            platform::Dialogs::exec(*janela);
            janela->devolucao = false;
        });
    }
    if (integral) {
        paginas[PgInstrucaoIntegral].voltar->setEnabled(false);
        paginas[PgInstrucaoIntegral].avancar->setEnabled(true);
        return;
    }
    for (int f : {int(PgInstrucaoAbatimento), int(PgInstrucao), int(PgInstrucaoTituloPagar)}) paginas[f].avancar->setEnabled(true);
    paginas[PgInstrucaoAbatimento].voltar->setEnabled(false);
    paginas[PgInstrucaoTituloPagar].voltar->setEnabled(false);
}

void TF_DevolucaoMercadoriaAssistente::B_BaixaTituloClick()
{
    {
        auto* console = new liquidacao::TF_Recebimento_Titulo(this);
        const auto libera = qScopeGuard([console] { delete console; });
        platform::Guarded([&] {
            console->devolucao = true;
            console->contexto = &c;
            console->devolucao_integral = (c.tipo == C::Devolucao || c.tipo == C::Refaturamento) && c.extensao == C::Integral;
            console->DBLookupComboBox1->setCurrentIndex(0);
            console->DBLookupComboBox3->setCurrentIndex(0);
            console->DataBase->setDate(QDate::currentDate());
            console->ComboBox1->setCurrentIndex(liquidacao::TF_Recebimento_Titulo::Cliente);
            console->ComboBox1Change();
            console->Edit2->setText(QString::number(qint64(c.codigoCliente)));
            console->Label2->setText(frame::BuscaValor(banco(), "TULVA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", c.codigoCliente).toString());
            for (QWidget* w : std::initializer_list<QWidget*>{console->DBLookupComboBox1, console->DBLookupComboBox3, console->DataBase,
                                                              console->ComboBox1, console->Edit2, console->Edit_Mes, console->b_cliente})
                w->setEnabled(false);
            platform::Dialogs::exec(*console);
            console->devolucao = false;
        });
    }
    paginas[PgBaixaTitulo].voltar->setEnabled(false);
    paginas[PgBaixaTitulo].avancar->setEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::B_ExportacaoManualClick()
{
    auto* janela = new TF_DevolucaoExportacaoProdutosManual(this);
    const auto libera = qScopeGuard([janela] { delete janela; });
    platform::Dialogs::exec(*janela);
}

void TF_DevolucaoMercadoriaAssistente::B_GerarPedidoClick()
{
    platform::Guarded([this] {
        Pedido->Abre(c.sequencialPedido);
        frame::LimpaClausulaIn(banco(), 0); // key 0 lists the orders saved in this return
        auto* janela = new TF_DevolucaoDigitacaoPedido(c, *Pedido, this);
        const auto libera = qScopeGuard([janela] { delete janela; });
        janela->NovoRegistro(*Pedido->Q_Pedido);
    });
    pedido = Pedido->pedido;
    paginas[PgGerarPedido].voltar->setEnabled(false);
    paginas[PgGerarPedido].avancar->setEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::B_ExportacaoExpedidosClick()
{
    const auto pedidos = [this](TF_ExportacaoProdutosExpedidos& janela) {
        janela.executandoDevolucao = true;
        janela.edtPedidoOrigem->setValue(c.sequencialPedido);
        janela.edtPedidoOrigemExit();
        janela.edtPedidoDestino->setValue(pedido);
        janela.edtPedidoDestinoExit();
    };
    if (c.tipo == C::Refaturamento && c.extensao == C::Integral) {
        if (platform::Messages::padrao(QStringLiteral("Deseja exportar todas as caixas do pedido origem (%1) para o pedido destino (%2) gerado?")
                                           .arg(qint64(c.sequencialPedido))
                                           .arg(qint64(pedido)),
                                       QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return;
        auto* janela = new TF_ExportacaoProdutosExpedidos(this);
        const auto libera = qScopeGuard([janela] { delete janela; });
        pedidos(*janela);
        janela->edtItemOrigem->setValue(0); // every item: a composed or similar origin is refused there
        janela->edtItemOrigemExit();
        janela->edtItemDestino->setValue(0);
        janela->edtItemDestinoExit();
        janela->show();
        janela->hide();
        janela->btnInsereTodosClick();
        return;
    }
    auto* janela = new TF_ExportacaoProdutosExpedidos(this);
    const auto libera = qScopeGuard([janela] { delete janela; });
    pedidos(*janela);
    platform::Dialogs::exec(*janela);
}

void TF_DevolucaoMercadoriaAssistente::B_TituloReceberClick()
{
    platform::Guarded([this] {
        // The list lives for this one title.
        std::unique_ptr<receivables::TF_Titulo_Receber_Novo> lista(new receivables::TF_Titulo_Receber_Novo(this));
        receivables::F_Titulo_Receber_Novo = lista.get();
        lista->Q_Empresa->close();
        lista->Q_Empresa->open();
        const double empresa = lista->Q_Empresa->isEmpty() ? 0 : lista->Q_Empresa->field(QStringLiteral("CODIGO_EMPRESA")).asFloat();
        platform::Query& q = *lista->Q_Titulo_Receber;
        q.close();
        receivables::DefineParametrosTitulos(q, empresa, 0, true, true, true);
        q.open();
        lista->B_Novo->click();
    });
    paginas[PgTituloReceber].avancar->setEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::PedidoAbatimentoInformado(double p)
{
    EditPedidoAbatimento->setText(QString::number(qint64(p)));
    if (p <= 0) return;
    const bool valido = banco().exec(R"(/* 5123 */ SELECT 1 FROM tulva_ven.pedido p
                                         WHERE p.sequencial_pedido = :pedido AND p.codigo_cliente = :cliente
                                           AND p.codigo_representante = (SELECT d.codigo_representante FROM tulva_ven.pedido d
                                                                          WHERE d.sequencial_pedido = :devolvido)
                                           AND EXISTS (SELECT 1 FROM tulva_fin.relacionamento_titulo_receber r
                                                         JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
                                                        WHERE r.sequencial_pedido = p.sequencial_pedido AND t.data_baixa IS NULL))",
                                     {{"pedido", p}, {"cliente", c.codigoCliente}, {"devolvido", c.sequencialPedido}}).rowCount() > 0;
    if (valido) sequencial_pedido_abatimento = p;
    paginas[PgPedidoAbatimento].avancar->setEnabled(valido);
}

int ExecutaAssistenteDevolucao(C& contexto, QWidget* parent)
{
    platform::Transaction devolucao(banco());
    contexto.finalizada = 0;
    {
        TF_DevolucaoMercadoriaAssistente assistente(contexto, parent);
        platform::Dialogs::exec(assistente);
    }
    if (contexto.finalizada == 1) devolucao.commit();
    else devolucao.rollback();
    return contexto.finalizada;
}

} // namespace tulva::receivables::assistente
