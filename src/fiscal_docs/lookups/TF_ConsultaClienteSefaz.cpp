// The batch customer check dialog of both twins.
#include "fiscal_docs/lookups/TF_ConsultaClienteSefaz.h"

#include "fiscal_docs/lookups/TF_ExpedicaoLogin.h"
#include "frame/Rotinas.h"
#include "platform/Dialogs.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Uncaught.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QProgressBar>
#include <QTextEdit>
#include <QTimer>

namespace tulva::fiscal_docs::lookups {

// Shows a modal window that checks the customers of one romaneio and leaves the result in public
// fields for the caller. gerenciaConsultaClienteSefaz stores the number and opens the window;
// FormShow queues the check, and executaConsultaSefaz runs it with the progress bar, label and
// result box attached. hideEvent rearms it for the next showing. validarPedidosSemConsulta is a
// separate step for the caller, which only answers yes or no and writes nothing itself.
TF_ConsultaClienteSefaz::TF_ConsultaClienteSefaz(GemeoConsulta gemeo, platform::Connection& banco, QWidget* parent)
    : frame::TF_Global_Form(parent), gemeo_(gemeo), banco_(banco)
{
    setObjectName(gemeo == GemeoConsulta::Faturamento ? QStringLiteral("F_FaturamentoConsultaClienteSefaz")
                                                      : QStringLiteral("F_ExpedicaoNovoConsultaClienteSefaz"));
    setWindowTitle(QStringLiteral("Consulta Cliente Sefaz"));
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Column);
    lblConsultandoRomaneio = corpo.label(QStringLiteral("lblConsultandoRomaneio"), QStringLiteral("Consultando Romaneio..."));
    lblConsultandoRomaneio->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
    barraProgressoConsulta = corpo.make<QProgressBar>(QStringLiteral("barraProgressoConsulta"));
    barraProgressoConsulta->setTextVisible(false);
    redtResultado = corpo.make<QTextEdit>(QStringLiteral("redtResultado"), {}, platform::grow(1));
    redtResultado->setReadOnly(true);
    redtResultado->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    redtResultado->setLineWrapMode(QTextEdit::NoWrap);
    // The result is a text table padded with spaces, so its columns line up only in a fixed-width
    // font; the system's own is used when this family is not installed.
    QFont fixa(QStringLiteral("Lucida Console"));
    fixa.setStyleHint(QFont::Monospace);
    fixa.setFixedPitch(true);
    if (!QFontDatabase::hasFamily(fixa.family())) fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    redtResultado->setFont(fixa);
    redtResultado->setPlainText(Diferencas(gemeo).caixaInicial.join(u'\n'));
    resize(620, 420);
    registro_ = std::make_unique<ConsultaSefaz>(banco_);
}

TF_ConsultaClienteSefaz::~TF_ConsultaClienteSefaz() = default;

void TF_ConsultaClienteSefaz::gerenciaConsultaClienteSefaz(double romaneio)
{
    // Set before the window opens, because the queued check reads the number from this field.
    romaneioConsulta = romaneio;
    if (!RomaneioTemPedidosAConsultar(banco_, romaneio)) {
        bloqueado = false;
        qtdeNaoConsultado = 0;
        return;
    }
    platform::Dialogs::exec(*this);
}

void TF_ConsultaClienteSefaz::FormShow()
{
    barraProgressoConsulta->setValue(0);
    lblConsultandoRomaneio->clear();
    redtResultado->clear();
    // Once per showing: the check writes occurrences and block rows, which a second activation
    // of the same showing must not write again.
    if (consultado_) return;
    consultado_ = true;
    // The zero timer lets the showing finish and the event loop start before the long check
    // begins. Guarded wraps it because an exception must not travel out through Qt's event loop.
    QTimer::singleShot(0, this, [this] { platform::Guarded([this] { executaConsultaSefaz(); }); });
}

void TF_ConsultaClienteSefaz::hideEvent(QHideEvent* event)
{
    // Rearms the check, so the same dialog object can be shown again for another romaneio.
    consultado_ = false;
    frame::TF_Global_Form::hideEvent(event);
}

void TF_ConsultaClienteSefaz::executaConsultaSefaz()
{
    VerificacaoClienteSefaz verificacao(banco_, gemeo_, *registro_);
    verificacao.setResultado(redtResultado);
    verificacao.progressoMaximo = [this](int maximo) { barraProgressoConsulta->setMaximum(maximo); };
    // One step for each order. processEvents repaints the bar during the loop, but it also
    // delivers other pending events, so their handlers can run while the check is halfway.
    verificacao.progressoPasso = [this] {
        barraProgressoConsulta->setValue(barraProgressoConsulta->value() + 1);
        QCoreApplication::processEvents();
    };
    verificacao.rotulo = [this](const QString& texto) { lblConsultandoRomaneio->setText(texto); };
    verificacao.executaConsultaSefaz(romaneioConsulta);
    // Copied only once the walk has ended; until then the dialog's fields do not reflect this run.
    bloqueado = verificacao.bloqueado;
    qtdeNaoConsultado = verificacao.qtdeNaoConsultado;
    sMsg = verificacao.sMsg;
}

bool TF_ConsultaClienteSefaz::validarPedidosSemConsulta()
{
    TF_ExpedicaoLogin login(banco_, this);
    try {
        platform::Dialogs::exec(login);
    } catch (const std::exception&) {
        return false;
    }
    // The dialog's own result would not do: the login accepts before it verifies the password, so
    // a wrong one also closes it as accepted. Conectou is what tells the two apart.
    if (!login.Conectou) return false;
    // The flag of the user who just proved the password: a supervisor may release for a clerk.
    if (frame::PermissaoFuncionario(banco_, QStringLiteral("LIBERA_PEDIDO_SEM_SINTEGRA"), login.Current_User).toInt() != 1) {
        platform::Messages::advertencia(QStringLiteral("Usuário sem permissão para Liberar Romaneio"));
        return false;
    }
    return true;
}

} // namespace tulva::fiscal_docs::lookups
