// The console's EPEC control: the red strip with the count of the company's notes issued in EPEC
// and not yet authorised, the timer that recounts it, and the button that opens the dialog.
#include "fiscal_docs/console/RegrasEPEC.h"
#include "fiscal_docs/console/TF_eDoc.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace tulva::fiscal_docs::console {

namespace {
// The setting of Q_Parametros as a number, 0 when absent or Null.
double Parametro(const platform::Query& q, const char* campo)
{
    // The active and empty tests come before findField so that no column is looked up without a
    // row. A company without parameters therefore reads as 0 for each setting, the same as one
    // that stores 0.
    const platform::Field* f = q.active() && !q.isEmpty() ? q.findField(QString::fromLatin1(campo)) : nullptr;
    return f ? platform::valueOrZero(f->value()) : 0;
}
} // namespace

// Builds the strip hidden and disabled and the timer stopped. HabilitarControleContingenciaEPEC
// starts the timer, and TrataIndicadoresContingencia shows the strip once there is something to
// count.
void TF_eDoc::montaAlertaEPEC(platform::FormBuilder& ui, platform::Area& corpo)
{
    using platform::Arrange;
    platform::Area alerta = corpo.panel(QStringLiteral("pnlAlerta"), Arrange::Row);
    pnlAlerta = alerta.widget();
    platform::Area vermelho = alerta.panel(QStringLiteral("pnlDocumentoContingencia"), Arrange::Row, platform::grow());
    pnlDocumentoContingencia = vermelho.widget();
    pnlDocumentoContingencia->setAutoFillBackground(true);
    // The id selector confines the red to this panel; a bare background rule would pass to the
    // label and the button inside it. It matches by object name, so renaming the panel means
    // changing it here too.
    pnlDocumentoContingencia->setStyleSheet(QStringLiteral("#pnlDocumentoContingencia { background: red; }"));
    lblTextoDocumentosPendentes = vermelho.label(QStringLiteral("lblTextoDocumentosPendentes"), TextoContingenciaEPEC(0));
    lblTextoDocumentosPendentes->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    lblTextoDocumentosPendentes->setCursor(Qt::PointingHandCursor);
    vermelho.stretch();
    btnContingencia = vermelho.button(QStringLiteral("btnContingencia"), QStringLiteral("Transmitir"), {},
                                      QStringLiteral("Visualizar e Transmitir Documentos EPEC não Autorizados"));
    pnlAlerta->hide();
    pnlAlerta->setEnabled(false);
    TimerStandBy = new QTimer(this);
    TimerStandBy->setObjectName(QStringLiteral("TimerStandBy"));
    // One minute, in force until HabilitarControleContingenciaEPEC gets a positive interval from
    // the company's settings.
    TimerStandBy->setInterval(60000);
    ui.on(btnContingencia, [this] { btnContingenciaClick(); });
    // The emission mode is read at each tick, not captured when the timer is built, so a recount
    // follows a mode changed in the meantime.
    ui.on(TimerStandBy, &QTimer::timeout, [this] { TrataIndicadoresContingencia(formaEmissaoNFe()); });
}

// Arms or stops the timer as DecisaoControleEPEC decides. An interval of 0 or less keeps the one
// already set. The timer is dealt with before the warning, so its state is settled even when the
// Abort leaves this method.
void TF_eDoc::HabilitarControleContingenciaEPEC(bool Habilitar)
{
    if (!Q_Parametros->active()) Q_Parametros->bind(QStringLiteral("codigo_empresa"), empresaDaAtiva()).open();
    const ArmeEPEC arme = DecisaoControleEPEC(static_cast<int>(Parametro(*Q_Parametros, "ATIVA_CONTROLE_EPEC")),
                                              Parametro(*Q_Parametros, "CONTROLE_EPEC_INTERVALO"), Habilitar);
    if (arme.intervaloMs > 0) TimerStandBy->setInterval(arme.intervaloMs);
    if (arme.ativo) TimerStandBy->start();
    else TimerStandBy->stop();
    if (arme.aviso) {
        platform::Messages::advertencia(*arme.aviso);
        throw platform::Abort();
    }
}

// Recounts and redraws the strip. When ContaContingenciaEPEC says no, it returns before the
// database is queried, and text and strip stay as they are.
void TF_eDoc::TrataIndicadoresContingencia(const TFormaEmissao& forma)
{
    if (!Q_Parametros->active()) Q_Parametros->bind(QStringLiteral("codigo_empresa"), empresaDaAtiva()).open();
    if (!ContaContingenciaEPEC(forma.codigo, static_cast<int>(Parametro(*Q_Parametros, "ATIVA_CONTROLE_EPEC")))) return;
    auto& banco = frame::DataModule_Library->Data_Base.connection();
    const double empresa = empresaDaAtiva();
    // Characters 21 and 22 of the access key are the document model: state (2), year and month (4)
    // and CNPJ (14) fill the first 20. The value 55 keeps NF-e and leaves out NFC-e, which is 65.
    const qint64 pendentes = static_cast<qint64>(platform::valueOrZero(banco.scalar(QStringLiteral(R"(
        SELECT count(*) FROM tulva_nfe.nota_fiscal
         WHERE chave_acesso IS NOT NULL AND substr(chave_acesso, 21, 2) = '55'
           AND situacao = 'P' AND forma_emissao = 4 AND codigo_empresa = :empresa)"),
                                                                                  {{QStringLiteral("empresa"), empresa}})));
    lblTextoDocumentosPendentes->setText(TextoContingenciaEPEC(pendentes));
    // A count of 0 hides the strip again, so it disappears by itself at the first recount after
    // the last note is authorised.
    pnlAlerta->setVisible(pendentes > 0);
    pnlAlerta->setEnabled(pendentes > 0);
}

// Sends nothing itself; it opens the dialog through a callback. The mode is compared in upper
// case, so "Normal" passes.
void TF_eDoc::btnContingenciaClick()
{
    if (formaEmissaoNFe().descricao.toUpper() != u"NORMAL") {
        platform::Messages::advertencia(QStringLiteral("A forma de emissão deve estar no Modo Normal para realizar as "
                                                       "transmissões. Por Favor Verifique"));
        return;
    }
    if (abreContingenciaEPEC) abreContingenciaEPEC();
}

} // namespace tulva::fiscal_docs::console
