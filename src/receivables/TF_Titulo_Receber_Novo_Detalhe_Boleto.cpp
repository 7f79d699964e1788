// "Impressão Boleto": one title's boleto through the boleto form or the boleto web service.
#include "receivables/TF_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include "boleto_issuing/ConsultaBoleto.h"
#include "boleto_issuing/NossoNumero.h"
#include "boleto_issuing/NotificacaoBoleto.h"
#include "boleto_issuing/TF_eDocImpressaoBoleto.h"
#include "boleto_web/BoletosPlugBoleto.h"
#include "boleto_web/ClientePlugBoleto.h"
#include "frame/Biblioteca.h"
#include "frame/ClausulaIn.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DatabaseError.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "receivables/TF_Titulo_Receber_Novo.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe.h"

#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tulva::receivables {

using namespace Qt::StringLiterals;
using platform::Arrange;
using platform::Messages;

namespace {

// The data module owns this connection. It is looked up at every call, so the data module must
// exist before a helper or method here runs.
platform::Connection& Banco() { return frame::DataModule_Library->Data_Base.connection(); }

// The date comes from the database server, not the workstation's clock, so a wrong local date
// cannot shift the base date rules. Methods that compare more than once keep the result in a
// local.
QDate Hoje() { return frame::DataServidor(Banco()).date(); }

// Changes the look alone: true drops the style sheet and brings back the normal field, false gives
// the grey of a locked one. Locking itself is done apart, through read-only, enabled or focus
// policy.
void Pinta(QWidget* w, bool janela)
{
    w->setStyleSheet(janela ? QString() : u"background-color: palette(button);"_s);
}

} // namespace

// Builds the controls and queries but opens none of them. The web service queries take the title
// and the screen's choices in their beforeOpen handlers, so a later close and open is enough to
// pick up what has changed since.
TF_Titulo_Receber_Novo_Detalhe_Boleto::TF_Titulo_Receber_Novo_Detalhe_Boleto(QWidget* parent) : TF_Print_Form5(parent)
{
    setObjectName(u"F_Titulo_Receber_Novo_Detalhe_Boleto"_s);
    setWindowTitle(u"Impressão Boleto"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    edtDataBase = corpo.date(u"edtDataBase"_s, u"Data Base"_s);
    // Qt shows this text in place of the minimum date, which is how the field looks blank. It has
    // to be a space, because an empty special text switches the feature off and the minimum date
    // would appear as a real one.
    edtDataBase->setSpecialValueText(u" "_s);
    edtDataBase->setMinimumDate(QDate(1899, 12, 30));
    mmJustificativa = corpo.make<QPlainTextEdit>(u"mmJustificativa"_s, u"Justificativa"_s);
    rdgValorDocumento = corpo.radioGroup(u"rdgValorDocumento"_s, {}, u"Valor Documento"_s,
                                         {u"Valor Original"_s, u"Valor Em Aberto"_s, u"Valor Atualizado"_s});
    EscondeBotao(B_Envia, false);

    qryParametrosFinanceiro = ui.query(u"qryParametrosFinanceiro"_s, uR"(
        SELECT p.enviar_email_boleto
          FROM tulva_fin.titulo_receber t
          JOIN tulva_fin.parametros p ON p.codigo_empresa = t.codigo_empresa
         WHERE t.sequencial_titulo_receber = :sequencial_titulo_receber)"_s);
    Q_ParametrosPlugBoleto = ui.query(u"Q_ParametrosPlugBoleto"_s, boleto_issuing::SqlBoletoPlugBoleto());
    Q_Obs_Banco = ui.query(u"Q_Obs_Banco"_s, boleto_issuing::SqlObservacaoBanco());
    Q_SolicitaPlugBoleto = ui.query(u"Q_SolicitaPlugBoleto"_s, uR"(
        SELECT t.sequencial_titulo_receber, t.valor, t.id_integracao_plugboleto
          FROM tulva_fin.titulo_receber t
         WHERE t.sequencial_titulo_receber = :TITULO_RECEBER)"_s);
    // Runs at every open. An absent base date goes as null, and an option group with nothing
    // chosen (index -1) counts as option 0.
    Q_ParametrosPlugBoleto->beforeOpen = [this](platform::Dataset&) {
        const QDate base = DataBase();
        Q_ParametrosPlugBoleto->bind(u"DATA_BASE"_s, base.isValid() ? QVariant(base) : QVariant());
        Q_ParametrosPlugBoleto->bind(u"OPCAO_VALOR"_s, rdgValorDocumento->itemIndex() < 0 ? 0 : rdgValorDocumento->itemIndex());
        Q_ParametrosPlugBoleto->bind(u"TITULO_RECEBER"_s, SequencialTitulo);
    };
    Q_SolicitaPlugBoleto->beforeOpen = [this](platform::Dataset&) { Q_SolicitaPlugBoleto->bind(u"TITULO_RECEBER"_s, SequencialTitulo); };
    // Takes its bank and account from the current row of Q_ParametrosPlugBoleto, so that query has
    // to be open first.
    Q_Obs_Banco->beforeOpen = [this](platform::Dataset&) {
        Q_Obs_Banco->bind(u"BANCO"_s, Q_ParametrosPlugBoleto->field(u"CODIGO_BANCO"_s).value());
        Q_Obs_Banco->bind(u"SEQUENCIAL_CONTA_CORRENTE"_s, Q_ParametrosPlugBoleto->field(u"SEQ_CONTA_CORRENTE_DEFAULT"_s).value());
    };
    for (QRadioButton* r : rdgValorDocumento->findChildren<QRadioButton*>())
        ui.on(r, &QRadioButton::clicked, [this] { rdgValorDocumentoClick(); });
    // B_Envia's enabled state is tested again here, so a click that arrives while FormShow has it
    // disabled does nothing.
    ui.on(B_Envia, [this] {
        if (B_Envia->isEnabled()) B_EnviaClick();
    });

    // The creation steps.
    NovoBoletoGerado = false;
    ImpressaoBoletoPelaTelaTituloReceber = false;
    if (F_Titulo_Receber_Novo_Detalhe) F_Titulo_Receber_Novo_Detalhe->vMostrouTelaImpressaoBoleto = false;
    // Qt's parent link destroys this form together with the window; no delete is needed.
    eDocImpressaoBoleto = new boleto_issuing::TF_eDocImpressaoBoleto(this);
    // Kept so that RestauraSQLPlugBoleto can put the statement back after a change to the query's
    // text.
    FSQLPlugBoleto = Q_ParametrosPlugBoleto->sql();
}

TF_Titulo_Receber_Novo_Detalhe_Boleto::~TF_Titulo_Receber_Novo_Detalhe_Boleto() = default;

// Turns the blank state of the field into an invalid QDate, so callers test isValid() and never
// meet the minimum date as if it had been typed.
QDate TF_Titulo_Receber_Novo_Detalhe_Boleto::DataBase() const
{
    const QDate d = edtDataBase->date();
    return d <= edtDataBase->minimumDate() ? QDate() : d;
}

// The inverse of DataBase(): an invalid date is stored as the minimum date, which the field shows
// as blank.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::setDataBase(const QDate& data)
{
    edtDataBase->setDate(data.isValid() ? data : edtDataBase->minimumDate());
}

// Use this rather than assigning SequencialTitulo: it also resets the generated flag, without
// which the next print would take the new title's boleto as already issued, and replaces the
// selection under key 10, cleared first so that the previous title does not stay in it.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::setSequencialTitulo(double vSequencialTitulo)
{
    SequencialTitulo = vSequencialTitulo;
    NovoBoletoGerado = false;
    frame::LimpaClausulaIn(Banco(), 10);
    frame::GravaClausulaIn(Banco(), 10, static_cast<qint64>(vSequencialTitulo));
}

// Mind the direction: true locks the choice and false opens it.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::habilitaOpcaoValorDocumento(bool habilitar)
{
    if (habilitar) {
        setDataBase({});
        Pinta(edtDataBase, false);
        // With no focus policy the field is skipped by Tab and by clicks, though it may not be
        // read-only.
        edtDataBase->setFocusPolicy(Qt::NoFocus);
        rdgValorDocumento->setItemIndex(0);
        rdgValorDocumento->setEnabled(false);
    } else {
        setDataBase(Hoje());
        edtDataBase->setReadOnly(false);
        Pinta(edtDataBase, true);
        edtDataBase->setFocusPolicy(Qt::StrongFocus);
        rdgValorDocumento->setItemIndex(0);
        rdgValorDocumento->setEnabled(true);
    }
}

// Unlike habilitaOpcaoValorDocumento, this sets the date's read-only state, which VisualizaImprime
// reads as "no date or justification required".
void TF_Titulo_Receber_Novo_Detalhe_Boleto::HabilitaDesabilitaComponentes(bool habilitar)
{
    setDataBase(habilitar ? Hoje() : QDate());
    edtDataBase->setReadOnly(!habilitar);
    Pinta(edtDataBase, habilitar);
    edtDataBase->setFocusPolicy(habilitar ? Qt::StrongFocus : Qt::NoFocus);
    rdgValorDocumento->setItemIndex(0);
    rdgValorDocumento->setEnabled(habilitar);
    mmJustificativa->setEnabled(habilitar);
    Pinta(mmJustificativa, habilitar);
}

// FormShow queries the database and may throw, and Qt does not support exceptions leaving an event
// handler, so it runs through platform::Guarded.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::showEvent(QShowEvent* event)
{
    TF_Print_Form5::showEvent(event);
    platform::Guarded([this] { FormShow(); });
}

// Runs at each show, so a date, justification or option set before the window appears is replaced
// here; enabled and read-only states set earlier are kept.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormShow()
{
    setDataBase(Hoje());
    mmJustificativa->clear();
    rdgValorDocumento->setItemIndex(0);
    qryParametrosFinanceiro->close();
    qryParametrosFinanceiro->bind(u"sequencial_titulo_receber"_s, SequencialTitulo);
    qryParametrosFinanceiro->open();
    // A title whose company has no settings row is treated like one with the setting off: the
    // button is disabled and hidden.
    const bool envia = !qryParametrosFinanceiro->isEmpty()
                       && qryParametrosFinanceiro->field(u"ENVIAR_EMAIL_BOLETO"_s).asInteger() == 1;
    B_Envia->setEnabled(envia);
    EscondeBotao(B_Envia, !envia);
}

// Reads the row the titles list stands on, not SequencialTitulo. Without the list, or with its
// query closed, the result is an invalid date, and callers then fall back on today.
QDate TF_Titulo_Receber_Novo_Detalhe_Boleto::VencimentoDaLista() const
{
    if (!F_Titulo_Receber_Novo || !F_Titulo_Receber_Novo->Q_Titulo_Receber->active()) return {};
    return F_Titulo_Receber_Novo->Q_Titulo_Receber->field(u"DATA_VENCIMENTO_ORIGINAL"_s).asDate();
}

// Acts for option 2 ("Valor Atualizado") alone and proposes the later of due date and today: a
// title due in 10 days gets its due date, one due 3 days ago gets today.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::rdgValorDocumentoClick()
{
    if (rdgValorDocumento->itemIndex() != 2) return;
    const QDate hoje = Hoje();
    const QDate vencimento = VencimentoDaLista();
    setDataBase(vencimento.isValid() && vencimento >= hoje ? vencimento : hoje);
}

// Enforces for option 2 the same floor that rdgValorDocumentoClick proposes, since the user can
// edit the date afterwards. With a title due in 10 days, a base date 9 days ahead is refused and
// one 10 days ahead passes; an overdue title accepts today or later.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::ValidaDataBase()
{
    if (rdgValorDocumento->itemIndex() != 2) return;
    const QDate hoje = Hoje();
    const QDate vencimento = VencimentoDaLista();
    const QDate base = DataBase();
    QString recusa;
    if (vencimento.isValid() && vencimento >= hoje) {
        if (!base.isValid() || base < vencimento) recusa = u"A Data Base não pode ser menor que a data de vencimento!"_s;
    } else if (!base.isValid() || base < hoje) {
        recusa = u"A Data Base não pode ser menor que a data corrente!"_s;
    }
    if (recusa.isEmpty()) return;
    Messages::informacao(recusa);
    // In a batch the refusal stops this title as any failure of its action does: it becomes the
    // title's inconsistency and the run goes on with the next one.
    if (ImpressaoBoletoPelaTelaTituloReceber) throw platform::Error(recusa);
    // The message has been shown, so the action is cancelled with a silent abort, which
    // VisualizaImprime passes on without reporting it again.
    platform::abortSilently();
}

// The inner join gives no row for a title without an account. The empty result is neither "PM" nor
// "PA", so such a title goes to the boleto form.
QString TF_Titulo_Receber_Novo_Detalhe_Boleto::TipoRemessaTitulo(double titulo)
{
    platform::Query q(frame::DataModule_Library->Data_Base);
    q.setSql(uR"(
        SELECT c.tipo_remessa, c.nome, c.numero_conta
          FROM tulva_fin.titulo_receber t
          JOIN tulva_fin.conta_corrente c ON c.sequencial_conta_corrente = t.sequencial_conta_corrente
         WHERE t.sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER)"_s);
    q.bind(u"SEQUENCIAL_TITULO_RECEBER"_s, titulo);
    q.open();
    return q.isEmpty() ? QString() : q.field(u"TIPO_REMESSA"_s).asString().trimmed();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_VisualizaClick(QObject*) { VisualizaImprime(true); }
void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_ImprimeClick(QObject*) { VisualizaImprime(false); }

// Checks the input, leaves the choices on the titles list, then issues through one of the two
// engines. What happens on failure depends on the mode, and the catch blocks at the end decide it.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::VisualizaImprime(bool visualiza)
{
    // Copied at each run, because the caller can set the public mode field at any time after
    // construction.
    eDocImpressaoBoleto->ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
    // A read-only date means the inputs are locked, so neither date nor justification is demanded.
    // Otherwise a text of 9 characters is refused and one of 10 passes, spaces included.
    if (!edtDataBase->isReadOnly()) {
        QString aviso;
        if (!DataBase().isValid()) aviso = u"ATENÇÃO: É necessário informar a Data Base. Por favor verifique."_s;
        else if (mmJustificativa->toPlainText().size() < 10)
            aviso = u"ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."_s;
        if (!aviso.isEmpty()) {
            Messages::advertencia(aviso);
            if (ImpressaoBoletoPelaTelaTituloReceber) return;
            platform::abortSilently();
        }
    }
    const int opcao = rdgValorDocumento->itemIndex() < 0 ? 0 : rdgValorDocumento->itemIndex();
    // Stored before the title is processed, so the choices are there for the run even when this
    // title fails.
    if (F_Titulo_Receber_Novo) {
        F_Titulo_Receber_Novo->ImprimeVisualiza = visualiza ? u"V"_s : u"I"_s;
        F_Titulo_Receber_Novo->ImpressaoBoletoDataBase = DataBase();
        F_Titulo_Receber_Novo->ImpressaoBoletoJustificativa = mmJustificativa->toPlainText();
        F_Titulo_Receber_Novo->ImpressaoBoletoValorDocumento = opcao;
    }
    eDocImpressaoBoleto->Imprimir = visualiza ? 0 : 1;
    try {
        // Stays inside the try: in a batch the refusal is a platform::Error, and the handler below
        // has to catch it to record the inconsistency.
        ValidaDataBase();
        const QString tipo = TipoRemessaTitulo(SequencialTitulo);
        if (tipo != u"PM"_s && tipo != u"PA"_s) {
            // Once a boleto was generated for this title, a further click shows or prints that one
            // instead of issuing another.
            if (NovoBoletoGerado) {
                eDocImpressaoBoleto->ImprimeBoletoGerado(SequencialTitulo, visualiza);
            } else {
                // A false result leaves the flag down, so the next click tries the generation
                // again.
                NovoBoletoGerado = eDocImpressaoBoleto->GerarBoleto(u"M"_s, visualiza ? u"V"_s : u"I"_s, opcao, DataBase(),
                                                                    mmJustificativa->toPlainText(), true, true, false);
            }
        } else {
            BoletoPlugBoleto(visualiza);
        }
        // Reached when nothing threw. The value option is locked because further clicks work on
        // the boleto just handled.
        rdgValorDocumento->setEnabled(false);
        if (ImpressaoBoletoPelaTelaTituloReceber) {
            GuardaVerificacao();
            close();
        }
    } catch (const platform::Abort&) {
        // A refusal the engine or the date check has already shown.
        if (ImpressaoBoletoPelaTelaTituloReceber) close();
        // This handler stands before the general one so that a refusal already shown is not
        // reported a second time; rethrowing keeps the action cancelled for the caller.
        throw;
    } catch (const std::exception& e) {
        if (!ImpressaoBoletoPelaTelaTituloReceber) {
            Messages::erro(platform::MensagemDe(e));
            platform::abortSilently();
        }
        // The check number is handed over on failure too, before the window closes, so the run's
        // report can still find its rows.
        GuardaVerificacao();
        if (F_Titulo_Receber_Novo) F_Titulo_Receber_Novo->InsereInconsistencia(SequencialTitulo, platform::MensagemDe(e));
        close();
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::GuardaVerificacao()
{
    if (!F_Titulo_Receber_Novo_Detalhe) return;
    // Each call overwrites the flag, while the check numbers pile up in the list. A number of 0 or
    // less means there is no check to report.
    F_Titulo_Receber_Novo_Detalhe->vErroHomologacao = eDocImpressaoBoleto->VDivergenciaHomologacao;
    // The check's rows stay for the run's report, which removes them.
    if (eDocImpressaoBoleto->VerificacaoHomologacao > 0)
        F_Titulo_Receber_Novo_Detalhe->VerificacoesHomologacao << eDocImpressaoBoleto->VerificacaoHomologacao;
}

// The order of the list matters: Q_Obs_Banco reads its parameters from Q_ParametrosPlugBoleto
// while opening.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::AbreQueriesPlugBoleto()
{
    for (platform::Query* q : {Q_ParametrosPlugBoleto, Q_Obs_Banco, Q_SolicitaPlugBoleto}) {
        q->close();
        q->open();
    }
}

// Also serves as a fresh read: BoletoPlugBoleto calls it after numbering to fetch the new values.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::RestauraSQLPlugBoleto()
{
    Q_ParametrosPlugBoleto->close();
    Q_ParametrosPlugBoleto->setSql(FSQLPlugBoleto);
    Q_ParametrosPlugBoleto->open();
}

// The order is fixed: number the title, include it in the service, read its integration id, make
// the PDF, then open or print. NovoBoletoGerado is not touched, so a second click goes through
// these steps again.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::BoletoPlugBoleto(bool visualiza)
{
    AbreQueriesPlugBoleto();
    RestauraSQLPlugBoleto();
    // Both an empty text and a lone "." count as no number. The first row decides, and the loop
    // then numbers the rows of the whole result.
    const QString numero = Q_ParametrosPlugBoleto->field(u"NUMERO_TITULO_BANCO"_s).asString().trimmed();
    if (!Q_ParametrosPlugBoleto->isEmpty() && (numero.isEmpty() || numero == u"."_s)) {
        // Each number in a unit of its own: a failure passes the database's error on, and the
        // title, still without a number, is not sent.
        for (Q_ParametrosPlugBoleto->first(); !Q_ParametrosPlugBoleto->eof(); Q_ParametrosPlugBoleto->next())
            boleto_issuing::GeraNossoNumeroTitulo(Banco(), Q_ParametrosPlugBoleto->field(u"SEQUENCIAL_TITULO_RECEBER"_s).asFloat());
        // Reopened so that the inclusion sends the numbers just assigned and starts from the first
        // row.
        RestauraSQLPlugBoleto();
    }
    boleto_web::ClientePlugBoleto cliente = boleto_web::PlugBoletoCriaHTTP();
    boleto_web::IncluirBoletosPlugBoleto(cliente, Banco(), *Q_ParametrosPlugBoleto, Q_Obs_Banco, nullptr);
    // Read again after the inclusion, so id_integracao_plugboleto is taken as it stands now and
    // not as it was when AbreQueriesPlugBoleto ran.
    Q_SolicitaPlugBoleto->close();
    Q_SolicitaPlugBoleto->open();
    boleto_web::GerarPDFBoletoPlugBoleto(cliente, Banco(), *Q_SolicitaPlugBoleto, u"FINANCEIRO"_s, u"TITULOS_RECEBER"_s,
                                         mmJustificativa->toPlainText());
    boleto_web::ImprimirBoletosPlugBoleto(cliente, *Q_SolicitaPlugBoleto, visualiza ? u"Open"_s : u"Print"_s, nullptr);
    if (F_Titulo_Receber_Novo_Detalhe) F_Titulo_Receber_Novo_Detalhe->ReabreBoletos();
}

// With a boleto already generated here, only the notice is queued, and date and justification are
// not asked for again. Otherwise the boleto is generated first.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_EnviaClick()
{
    // A notice that queued nothing (no addresses, no notification data, a company that sends
    // none) is no success: only a queued notice is reported as generated.
    const auto enviaAviso = [this] {
        return boleto_issuing::GerarNotificacaoEnvioBoleto(*eDocImpressaoBoleto, SequencialTitulo, QString(), true)
               == boleto_issuing::ResultadoAviso::Enfileirado;
    };
    if (NovoBoletoGerado) {
        if (enviaAviso()) Messages::informacao(u"Notificação de Envio de E-mail gerado com sucesso!"_s);
        else
            Messages::erro(
                u"Não foi possível gerar a notificação. Verifique se o email do destinatário para o tipo Financeiro está preenchido!"_s);
        return;
    }
    if (!DataBase().isValid()) {
        Messages::advertencia(u"ATENÇÃO: É necessário informar a Data Base. Por favor verifique."_s);
        platform::abortSilently();
    }
    if (mmJustificativa->toPlainText().size() < 10) {
        Messages::advertencia(u"ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."_s);
        platform::abortSilently();
    }
    const int opcao = rdgValorDocumento->itemIndex() < 0 ? 0 : rdgValorDocumento->itemIndex();
    // The run is asked not to queue a notice of its own: the one notice of "Envia" is queued
    // below, and the customer gets one e-mail, not two.
    NovoBoletoGerado = eDocImpressaoBoleto->GerarBoleto(u"M"_s, u"N"_s, opcao, DataBase(), mmJustificativa->toPlainText(), true,
                                                        false, false);
    // Without a boleto there is nothing to notify, so the action ends with no message of its own.
    if (!NovoBoletoGerado) return;
    if (enviaAviso()) Messages::informacao(u"Notificação de Envio de E-mail gerado com sucesso!"_s);
    else Messages::erro(u"Falha ao gerar Notificação de Envio de E-mail."_s);
}

} // namespace tulva::receivables
