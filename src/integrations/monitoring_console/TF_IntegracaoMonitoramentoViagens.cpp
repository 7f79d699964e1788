// The trip-monitoring console's window.
#include "integrations/monitoring_console/TF_IntegracaoMonitoramentoViagens.h"

#include "frame/RegistraLog.h"
#include "platform/Connection.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace tulva::integrations::monitoring_console {

// Builds the widgets and the console but reads nothing from the database itself: the company, the
// romaneio and vForm are still unset at this point. FormShow does the part that depends on them.
TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(platform::Connection& banco, QWidget* parent)
    : TF_Single_Form5(parent), banco_(banco)
{
    using platform::Arrange, platform::at;
    setObjectName(QStringLiteral("F_IntegracaoMonitoramentoViagens"));
    setWindowTitle(QStringLiteral("Integração Monitoramento de Viagens"));
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area cabecalho = corpo.panel("pnlCabecalho", Arrange::Grid);
    cabecalho.label({}, QStringLiteral("Romaneio:"), at(0, 0));
    lblRomaneio = cabecalho.display("lblRomaneio", {}, at(0, 1));
    cabecalho.label({}, QStringLiteral("Transportador:"), at(0, 2));
    lblCodigoMotorista = cabecalho.display("lblCodigoMotorista", {}, at(0, 3));
    lblNomeMotorista = cabecalho.display("lblNomeMotorista", {}, at(0, 4));
    cabecalho.label({}, QStringLiteral("Placa:"), at(0, 5));
    lblPlaca = cabecalho.display("lblPlaca", {}, at(0, 6));
    platform::Area progresso = corpo.group("GroupBox1", QStringLiteral(" Progresso "), Arrange::Column, platform::grow());
    memoRetorno = progresso.make<QTextEdit>("memoRetorno");
    memoRetorno->setReadOnly(true);
    memoRetorno->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform::Area botoes = corpo.panel("Operações", Arrange::Row);
    btn_Envia = botoes.button("btn_Envia", QStringLiteral("Envia"));
    btnCorrige = botoes.button("btnCorrige", QStringLiteral("Resolve"));
    btnCancela = botoes.button("btnCancela", QStringLiteral("Cancela"));
    // The route and delivery-monitoring master-data operations exist but are never shown.
    btnEnviaCarga = botoes.button("btnEnviaCarga", QStringLiteral("Envia Carga"));
    btnEnviaPedidos = botoes.button("btnEnviaPedidos", QStringLiteral("Envia Pedidos"));
    btnProcessaRetorno = botoes.button("btnProcessaRetorno", QStringLiteral("Processa Retorno"));
    btnCancelaRota = botoes.button("btnCancelaRota", QStringLiteral("Cancelar Rotas"));
    Button1 = botoes.button("Button1", QStringLiteral("Button1"));
    // Hidden and not left out, so the pointers stay valid for code that reaches these buttons
    // through the public members.
    for (QPushButton* b : {btnEnviaCarga, btnEnviaPedidos, btnProcessaRetorno, btnCancelaRota, Button1}) b->hide();
    botoes.stretch();
    ui.on(btn_Envia, [this] { btn_EnviaClick(); });
    ui.on(btnCorrige, [this] { btnCorrigeClick(); });
    ui.on(btnCancela, [this] { btnCancelaClick(); });

    // The callback writes to memoRetorno, so the console is made after the memo exists. Handling
    // the pending events after each line lets the log repaint while an operation is still running
    // on this thread; otherwise the lines would show up together at the end.
    console_ = std::make_unique<ConsoleMonitoramento>(banco_, [this](const QString& texto, const QColor& cor) {
        frame::RegistraLog(memoRetorno, texto, cor);
        QCoreApplication::processEvents();
    });
    resize(720, 420);
}

TF_IntegracaoMonitoramentoViagens::~TF_IntegracaoMonitoramentoViagens() = default;

// Copies the opener's fields into the console, so they must be set before this call; a later
// change reaches the console only through another FormShow. Each call also replaces operacoes_,
// which makes pointers obtained earlier from operacoes() invalid.
void TF_IntegracaoMonitoramentoViagens::FormShow()
{
    console_->vCodigoEmpresa = vCodigoEmpresa;
    console_->vSequencialRomaneio = vSequencialRomaneio;
    console_->vForm = vForm;
    operacoes_ = std::make_unique<OperacoesConsole>(*console_, Q_Parametros(banco_, vCodigoEmpresa));
    // The document manager's unattended "X" send reads no header.
    const QString& layout = operacoes_->parametros().layoutIntegracao;
    // Leaves after operacoes_ is made, so the buttons work even though the header stays blank.
    // With layout "X" opened from "Faturamento" the header is read as usual.
    if (layout == u"X" && vForm != u"Faturamento") return;
    Q_Romaneio();
    // The helper is looked up for layout "T" alone; for other layouts ajudante keeps its initial
    // value.
    if (layout == u"T") operacoes_->ajudante = Q_BuscaAjudanteRomaneio(banco_, vCodigoEmpresa, vSequencialRomaneio);
}

// The joins to the orders and the vehicle are inner ones, so a missing one yields no row, while a
// driver without an employee record still shows the header with a blank name. The join repeats the
// romaneio once for each order; the columns shown are the same in all of them, so one row is
// enough.
void TF_IntegracaoMonitoramentoViagens::Q_Romaneio()
{
    // The header: a romaneio without a vehicle or without orders shows none.
    const platform::Result r = banco_.exec(QStringLiteral(R"(
        SELECT r.sequencial_romaneio, r.codigo_motorista, f.nome, replace(e.numero_placa, ' ', '')
          FROM tulva_ven.romaneio r
          JOIN tulva_ven.pedido p ON p.sequencial_romaneio = r.sequencial_romaneio
          JOIN tulva_fro.equipamento e ON e.codigo_equipamento = r.codigo_veiculo
          LEFT JOIN tulva_rh.funcionario f ON f.codigo_funcionario = r.codigo_motorista
         WHERE r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio
         ORDER BY p.sequencial_pedido
         LIMIT 1)"),
        {{QStringLiteral("codigo_empresa"), vCodigoEmpresa}, {QStringLiteral("sequencial_romaneio"), vSequencialRomaneio}});
    // The labels keep the text they had; they are not cleared.
    if (r.rowCount() == 0) return;
    // The default number format would turn 1234567 into "1.23457e+06"; 'f' with 0 decimals writes
    // the digits out.
    lblRomaneio->setText(QString::number(r.value(0, 0).toDouble(), 'f', 0));
    // A romaneio without a driver shows a blank here, since the conversion of a null would show 0.
    lblCodigoMotorista->setText(r.value(0, 1).isNull() ? QString() : QString::number(r.value(0, 1).toDouble(), 'f', 0));
    lblNomeMotorista->setText(r.value(0, 2).toString());
    lblPlaca->setText(r.value(0, 3).toString());
}

void TF_IntegracaoMonitoramentoViagens::OcultaResolve()
{
    btnCorrige->hide();
    auto* linha = qobject_cast<QBoxLayout*>(btnCorrige->parentWidget()->layout());
    // If the buttons' panel has no box layout, "Resolve" is still hidden and "Cancela" stays where
    // it is.
    if (!linha) return;
    // "Cancela" is taken out before the index is read, so the position is that of the row without
    // it. From Envia, Resolve, Cancela the row becomes Envia, Resolve; Resolve is at 1, and
    // inserting there gives Envia, Cancela, Resolve, with the last one hidden.
    linha->removeWidget(btnCancela);
    linha->insertWidget(linha->indexOf(btnCorrige), btnCancela);
}

void TF_IntegracaoMonitoramentoViagens::btn_EnviaClick()
{
    // Covers a caller that sends without having shown the window. Once operacoes_ exists, FormShow
    // is not repeated and the values copied then are used.
    if (!operacoes_) FormShow();
    operacoes_->Botao(QStringLiteral("Envia"));
}

void TF_IntegracaoMonitoramentoViagens::btnCorrigeClick()
{
    if (!operacoes_) FormShow();
    // The operation is chosen by the button's caption, "Resolve", not by the widget's name.
    operacoes_->Botao(QStringLiteral("Resolve"));
}

void TF_IntegracaoMonitoramentoViagens::btnCancelaClick()
{
    if (!operacoes_) FormShow();
    // The only one of the three that passes a question callback, so the operations can ask for
    // confirmation without depending on the window or its dialogs.
    operacoes_->Botao(QStringLiteral("Cancela"), [](const QString& pergunta) {
        return platform::Messages::confirmacao(pergunta);
    });
}

} // namespace tulva::integrations::monitoring_console
