#pragma once

#include "frame/TF_Print_Form.h"

#include <QDate>
#include <QString>

class QDateEdit;
class QPlainTextEdit;

namespace tulva::platform {
class DBRadioGroup;
class Query;
} // namespace tulva::platform

namespace tulva::boleto_issuing {
class TF_eDocImpressaoBoleto;
}

namespace tulva::receivables {

// "Impressão Boleto": the boleto of one receivable title issued, shown, printed or sent by
// e-mail, from a base date, a justification and the value it carries ("Valor Original",
// "Valor Em Aberto", "Valor Atualizado": the title query's OPCAO_VALOR 0, 1, 2).
//
// Two engines, chosen by the remittance type of the title's account: the boleto form
// (boleto_issuing::TF_eDocImpressaoBoleto, made with this window and living as long), or, for
// accounts of type "PM" and "PA", the boleto web service (boleto_web), which registers the
// boleto, stores its PDF and opens or prints it. A title of the web service without a nosso
// número gets one first (boleto_issuing::GeraNossoNumeroTitulo); a failure there is reported
// as the title's error and nothing of it goes to the service.
//
// Two modes. Interactive: errors in dialogs, the window stays open. Batch
// (ImpressaoBoletoPelaTelaTituloReceber, the titles list's boleto run): an error becomes the
// title's inconsistency (TF_Titulo_Receber_Novo::InsereInconsistencia) and every action ends by
// closing the window, so the run goes on with its next title. "Visualiza" and "Imprime" leave
// their choices on the titles list (ImprimeVisualiza and the three ImpressaoBoleto fields), which
// the run replays for its later titles.
//
// "Envia" (shown only for companies with ENVIAR_EMAIL_BOLETO 1) always works through the boleto
// form: it generates the boleto when this window has not, then queues the e-mail notice; a
// notice that queued nothing is reported as a failure.
class TF_Titulo_Receber_Novo_Detalhe_Boleto : public frame::TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto(QWidget* parent = nullptr);
    ~TF_Titulo_Receber_Novo_Detalhe_Boleto() override;

    bool NovoBoletoGerado = false;
    double SequencialTitulo = 0;
    QString FSQLPlugBoleto;
    bool ImpressaoBoletoPelaTelaTituloReceber = false;

    QDateEdit* edtDataBase = nullptr;           // "Data Base"; its minimum date is "no date"
    QPlainTextEdit* mmJustificativa = nullptr;  // "Justificativa"
    platform::DBRadioGroup* rdgValorDocumento = nullptr; // "Valor Documento"

    platform::Query* qryParametrosFinanceiro = nullptr;
    platform::Query* Q_ParametrosPlugBoleto = nullptr;
    platform::Query* Q_Obs_Banco = nullptr;
    platform::Query* Q_SolicitaPlugBoleto = nullptr;

    // The boleto form every action of this window goes through.
    boleto_issuing::TF_eDocImpressaoBoleto* eDocImpressaoBoleto = nullptr;

    // The current title: under key 10 of TULVA.CLAUSULA_IN alone (the selection GerarBoleto
    // reads), nothing generated for it yet.
    void setSequencialTitulo(double vSequencialTitulo);
    bool getNovoBoletoGerado() const { return NovoBoletoGerado; }
    // True: no base date, option 0 and the option group disabled (the date's read-only state
    // is left alone). False: today's date, editable, option 0 and the group enabled.
    void habilitaOpcaoValorDocumento(bool habilitar);
    // True: today's date, editable; option group and justification enabled. False: no date,
    // read-only; option group and justification disabled.
    void HabilitaDesabilitaComponentes(bool habilitar);

    void B_EnviaClick();
    // The base date shown, invalid when there is none.
    QDate DataBase() const;
    void setDataBase(const QDate& data);

    // The account's remittance type of a title (empty without account).
    static QString TipoRemessaTitulo(double titulo);

protected:
    void showEvent(QShowEvent* event) override;
    void B_VisualizaClick(QObject* sender) override;
    void B_ImprimeClick(QObject* sender) override;

private:
    void FormShow();
    void rdgValorDocumentoClick();
    void VisualizaImprime(bool visualiza);
    void ValidaDataBase();
    void AbreQueriesPlugBoleto();
    void RestauraSQLPlugBoleto();
    void BoletoPlugBoleto(bool visualiza);
    QDate VencimentoDaLista() const;
    // In a batch: the generation's divergence flag and check number handed to the detail.
    void GuardaVerificacao();
};

} // namespace tulva::receivables
